#include "TSimFrame.h"

#include "firmware/SimHost.h"

#include <QGuiApplication>
#include <QPainter>

namespace {

struct TDisplayInfo
{
    TSimDisplay display;
    const char* name;
    int rows;
    int columns;
};

const TDisplayInfo kDisplays[] = {
    { TSimDisplay::Oled128x64, "oled", SIM_OLED_HEIGHT, SIM_OLED_WIDTH },
    { TSimDisplay::Lcd2x16, "lcd2x16", 2, 16 },
    { TSimDisplay::Lcd4x16, "lcd4x16", 4, 16 },
    { TSimDisplay::Lcd4x20, "lcd4x20", 4, 20 },
};

const TDisplayInfo& Info(TSimDisplay display)
{
    for (const TDisplayInfo& info : kDisplays) {
        if (info.display == display)
            return info;
    }
    return kDisplays[0];
}

const QRgb kOledLit = qRgb(0xd8, 0xf4, 0xff);
const QRgb kOledDark = qRgb(0x06, 0x08, 0x0c);
const QRgb kLcdPanel = qRgb(0x9c, 0xc8, 0x3c);
const QRgb kLcdDotOff = qRgb(0x8e, 0xba, 0x34);
const QRgb kLcdDotOn = qRgb(0x1c, 0x2c, 0x10);

constexpr int kCellDotsX = 5;
constexpr int kCellDotsY = 8;
constexpr int kLcdMargin = 4; // dots of panel around the character area

QImage OledImage(const TSimFrame& frame, int zoom)
{
    QImage image(SIM_OLED_WIDTH * zoom, SIM_OLED_HEIGHT * zoom, QImage::Format_RGB32);
    image.fill(kOledDark);
    // A dark gap between pixels from zoom 4 on, as the panel's pixel grid shows.
    const int size = zoom >= 4 ? zoom - 1 : zoom;
    for (int y = 0; y < SIM_OLED_HEIGHT; ++y) {
        for (int x = 0; x < SIM_OLED_WIDTH; ++x) {
            if (!frame.Pixel(x, y))
                continue;
            for (int dy = 0; dy < size; ++dy) {
                QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y * zoom + dy));
                for (int dx = 0; dx < size; ++dx)
                    line[x * zoom + dx] = kOledLit;
            }
        }
    }
    return image;
}

QImage LcdImage(const TSimFrame& frame, int zoom)
{
    const int rows = DisplayRows(frame.display);
    const int columns = DisplayColumns(frame.display);
    // Cells of 5 x 8 dots, one dot apart, with a margin of panel around them.
    const int width = (kLcdMargin * 2 + columns * (kCellDotsX + 1) - 1) * zoom;
    const int height = (kLcdMargin * 2 + rows * (kCellDotsY + 1) - 1) * zoom;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kLcdPanel);
    const int dot = zoom >= 3 ? zoom - 1 : zoom;

    QPainter painter;
    for (int r = 0; r < rows; ++r) {
        const QByteArray row = r < frame.rows.size() ? frame.rows.at(r) : QByteArray();
        for (int c = 0; c < columns; ++c) {
            const uint8_t ch = c < row.size() && frame.panelOn ? uint8_t(row.at(c)) : uint8_t(' ');
            const int cellX = (kLcdMargin + c * (kCellDotsX + 1)) * zoom;
            const int cellY = (kLcdMargin + r * (kCellDotsY + 1)) * zoom;
            uint8_t glyph[8] = {};
            uint8_t glyphWidth = 0;
            const bool known = ch == ' ' || sim_font_glyph(ch, glyph, &glyphWidth);
            if (!known && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
                // The font lacks the character: the system's monospace face stands in.
                if (!painter.isActive()) {
                    painter.begin(&image);
                    QFont font(QStringLiteral("monospace"));
                    font.setStyleHint(QFont::Monospace);
                    font.setPixelSize(kCellDotsY * zoom);
                    painter.setFont(font);
                    painter.setPen(QColor(kLcdDotOn));
                }
                for (int dy = 0; dy < kCellDotsY; ++dy)
                    for (int dx = 0; dx < kCellDotsX; ++dx)
                        painter.fillRect(
                            cellX + dx * zoom, cellY + dy * zoom, dot, dot, QColor(kLcdDotOff));
                painter.drawText(QRect(cellX, cellY, kCellDotsX * zoom, kCellDotsY * zoom),
                    Qt::AlignCenter, QString(QChar(QLatin1Char(char(ch)))));
                continue;
            }
            for (int dy = 0; dy < kCellDotsY; ++dy) {
                for (int dx = 0; dx < kCellDotsX; ++dx) {
                    const bool on
                        = known ? (glyph[dx] >> dy) & 1 : dy == 0 || dy == 7 || dx == 0 || dx == 4;
                    const QRgb colour = on ? kLcdDotOn : kLcdDotOff;
                    for (int py = 0; py < dot; ++py) {
                        QRgb* line
                            = reinterpret_cast<QRgb*>(image.scanLine(cellY + dy * zoom + py));
                        for (int px = 0; px < dot; ++px)
                            line[cellX + dx * zoom + px] = colour;
                    }
                }
            }
        }
    }
    return image;
}

} // namespace

QString DisplayName(TSimDisplay display)
{
    return QLatin1String(Info(display).name);
}

bool DisplayFromName(const QString& name, TSimDisplay* display)
{
    for (const TDisplayInfo& info : kDisplays) {
        if (name == QLatin1String(info.name)) {
            *display = info.display;
            return true;
        }
    }
    return false;
}

bool IsCharacterDisplay(TSimDisplay display)
{
    return display != TSimDisplay::Oled128x64;
}

int DisplayRows(TSimDisplay display)
{
    return Info(display).rows;
}

int DisplayColumns(TSimDisplay display)
{
    return Info(display).columns;
}

bool DisplayForPreset(int presetIndex, TSimDisplay* display)
{
    switch (presetIndex) {
    case 1:
        *display = TSimDisplay::Lcd2x16;
        return true;
    case 2:
        *display = TSimDisplay::Lcd4x16;
        return true;
    case 3:
    case 4:
        *display = TSimDisplay::Oled128x64;
        return true;
    default:
        return false;
    }
}

bool TSimFrame::Pixel(int x, int y) const
{
    if (x < 0 || x >= SIM_OLED_WIDTH || y < 0 || y >= SIM_OLED_HEIGHT || oled.isEmpty() || !panelOn)
        return false;
    return (uint8_t(oled.at((y / 8) * SIM_OLED_WIDTH + x)) >> (y & 7)) & 1;
}

QString FrameText(const TSimFrame& frame)
{
    QString text;
    if (IsCharacterDisplay(frame.display)) {
        const int columns = DisplayColumns(frame.display);
        const QString edge = u'+' + QString(columns, u'-') + QStringLiteral("+\n");
        text += edge;
        for (const QByteArray& row : frame.rows) {
            text += u'|' + (frame.panelOn ? QString::fromLatin1(row) : QString(row.size(), u' '))
                + QStringLiteral("|\n");
        }
        text += edge;
        return text;
    }
    // Two pixel rows per text row: upper half, lower half, both or none.
    static const QChar blocks[4] = { u' ', QChar(0x2580), QChar(0x2584), QChar(0x2588) };
    const QString edge = u'+' + QString(SIM_OLED_WIDTH, u'-') + QStringLiteral("+\n");
    text += edge;
    for (int y = 0; y < SIM_OLED_HEIGHT; y += 2) {
        text += u'|';
        for (int x = 0; x < SIM_OLED_WIDTH; ++x)
            text += blocks[(frame.Pixel(x, y) ? 1 : 0) | (frame.Pixel(x, y + 1) ? 2 : 0)];
        text += QStringLiteral("|\n");
    }
    text += edge;
    return text;
}

QImage FrameImage(const TSimFrame& frame, int zoom)
{
    zoom = qBound(1, zoom, 16);
    return IsCharacterDisplay(frame.display) ? LcdImage(frame, zoom) : OledImage(frame, zoom);
}
