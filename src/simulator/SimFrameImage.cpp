/*
 * Turns a simulator frame into a QImage by copying the rows of a TSimPicture. When a GUI
 * application is running, it then repaints each cell whose character the LCD font lacks, using the
 * system's monospace face.
 */
#include "SimFrameImage.h"

#include "TSimPicture.h"

#include <QGuiApplication>
#include <QPainter>

#include <cstring>

namespace {

constexpr int kCellDotsX = 5;
constexpr int kCellDotsY = 8;

// The system's monospace face over the cells whose character the panel's font lacks.
void DrawUnknownCells(QImage& image, const TSimPicture& picture)
{
    const int zoom = picture.Zoom();
    const int dot = picture.LcdDot();
    QPainter painter(&image);
    QFont font(QStringLiteral("monospace"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(kCellDotsY * zoom);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(kSimLcdDotOn));
    for (const TSimPicture::TCell& cell : picture.UnknownCells()) {
        // Every dot of the cell is first painted in the off colour, so the glyph replaces whatever
        // the picture drew there; dots are LcdDot wide, spaced zoom apart.
        for (int dy = 0; dy < kCellDotsY; ++dy)
            for (int dx = 0; dx < kCellDotsX; ++dx)
                painter.fillRect(cell.x + dx * zoom, cell.y + dy * zoom, dot, dot,
                    QColor::fromRgb(kSimLcdDotOff));
        painter.drawText(QRect(cell.x, cell.y, kCellDotsX * zoom, kCellDotsY * zoom),
            Qt::AlignCenter, QString(QChar(QLatin1Char(cell.character))));
    }
}

} // namespace

QImage FrameImage(const TSimFrame& frame, int zoom)
{
    const TSimPicture picture(frame, zoom);
    QImage image(picture.Width(), picture.Height(), QImage::Format_RGB32);
    for (int y = 0; y < picture.Height(); ++y)
        std::memcpy(image.scanLine(y), picture.Line(y), std::size_t(picture.Width()) * 4);
    if (!picture.UnknownCells().empty()
        && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        DrawUnknownCells(image, picture);
    return image;
}
