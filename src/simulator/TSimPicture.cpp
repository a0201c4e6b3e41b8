#include "TSimPicture.h"

#include "firmware/SimHost.h"

#include <QtEndian>

#include <algorithm>
#include <array>

namespace {

constexpr quint32 kOledLit = 0xffd8f4ff;
constexpr quint32 kOledDark = 0xff06080c;
constexpr quint32 kLcdPanel = 0xff9cc83c;

constexpr int kCellDotsX = 5;
constexpr int kCellDotsY = 8;
constexpr int kLcdMargin = 4; // dots of panel around the character area

// The CRC of PNG chunks (ISO 3309, the one of zlib and Ethernet).
quint32 Crc32(const QByteArray& bytes, qsizetype from)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t {};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 crc = 0xffffffffu;
    for (qsizetype i = from; i < bytes.size(); ++i)
        crc = table[(crc ^ uchar(bytes.at(i))) & 0xff] ^ (crc >> 8);
    return crc ^ 0xffffffffu;
}

void AppendBigEndian(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

// Length, type, data and the CRC over type and data.
void AppendChunk(QByteArray& png, const char* type, const QByteArray& data)
{
    AppendBigEndian(png, quint32(data.size()));
    const qsizetype typeAt = png.size();
    png.append(type, 4).append(data);
    AppendBigEndian(png, Crc32(png, typeAt));
}

} // namespace

TSimPicture::TSimPicture(const TSimFrame& frame, int zoom)
    : FZoom(qBound(1, zoom, 16))
{
    if (IsCharacterDisplay(frame.display))
        DrawLcd(frame);
    else
        DrawOled(frame);
}

void TSimPicture::DrawOled(const TSimFrame& frame)
{
    FWidth = SIM_OLED_WIDTH * FZoom;
    FHeight = SIM_OLED_HEIGHT * FZoom;
    FPixels.assign(std::size_t(FWidth) * std::size_t(FHeight), kOledDark);
    // A dark gap between pixels from zoom 4 on, as the panel's pixel grid shows.
    const int size = FZoom >= 4 ? FZoom - 1 : FZoom;
    for (int y = 0; y < SIM_OLED_HEIGHT; ++y) {
        for (int x = 0; x < SIM_OLED_WIDTH; ++x) {
            if (!frame.Pixel(x, y))
                continue;
            for (int dy = 0; dy < size; ++dy)
                std::fill_n(LineData(y * FZoom + dy) + x * FZoom, size, kOledLit);
        }
    }
}

void TSimPicture::DrawLcd(const TSimFrame& frame)
{
    const int rows = DisplayRows(frame.display);
    const int columns = DisplayColumns(frame.display);
    // Cells of 5 x 8 dots, one dot apart, with a margin of panel around them.
    FWidth = (kLcdMargin * 2 + columns * (kCellDotsX + 1) - 1) * FZoom;
    FHeight = (kLcdMargin * 2 + rows * (kCellDotsY + 1) - 1) * FZoom;
    FPixels.assign(std::size_t(FWidth) * std::size_t(FHeight), kLcdPanel);
    const int dot = LcdDot();

    for (int r = 0; r < rows; ++r) {
        const QByteArray row = r < frame.rows.size() ? frame.rows.at(r) : QByteArray();
        for (int c = 0; c < columns; ++c) {
            const uint8_t ch = c < row.size() && frame.panelOn ? uint8_t(row.at(c)) : uint8_t(' ');
            const int cellX = (kLcdMargin + c * (kCellDotsX + 1)) * FZoom;
            const int cellY = (kLcdMargin + r * (kCellDotsY + 1)) * FZoom;
            uint8_t glyph[8] = {};
            uint8_t glyphWidth = 0;
            const bool known = ch == ' ' || sim_font_glyph(ch, glyph, &glyphWidth);
            if (!known)
                FUnknownCells.push_back({ cellX, cellY, char(ch) });
            for (int dy = 0; dy < kCellDotsY; ++dy) {
                for (int dx = 0; dx < kCellDotsX; ++dx) {
                    const bool on
                        = known ? (glyph[dx] >> dy) & 1 : dy == 0 || dy == 7 || dx == 0 || dx == 4;
                    const quint32 colour = on ? kSimLcdDotOn : kSimLcdDotOff;
                    for (int py = 0; py < dot; ++py)
                        std::fill_n(
                            LineData(cellY + dy * FZoom + py) + cellX + dx * FZoom, dot, colour);
                }
            }
        }
    }
}

QByteArray TSimPicture::Png() const
{
    return PngFromPixels(FPixels.data(), FWidth, FHeight);
}

QByteArray PngFromPixels(const quint32* pixels, int width, int height)
{
    // Each row: filter type 0 (none), then red, green and blue of every pixel.
    QByteArray raw;
    raw.reserve(qsizetype(height) * (qsizetype(width) * 3 + 1));
    for (int y = 0; y < height; ++y) {
        raw.append('\0');
        const quint32* line = pixels + std::size_t(y) * std::size_t(width);
        for (int x = 0; x < width; ++x) {
            const char rgb[3] = { char(line[x] >> 16), char(line[x] >> 8), char(line[x]) };
            raw.append(rgb, 3);
        }
    }
    // qCompress gives a zlib stream behind four bytes of length: PNG wants the stream alone.
    const QByteArray compressed = qCompress(raw, 9).mid(4);

    QByteArray header;
    AppendBigEndian(header, quint32(width));
    AppendBigEndian(header, quint32(height));
    header.append("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, filter set 0, no interlace

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", compressed);
    AppendChunk(png, "IEND", QByteArray());
    return png;
}
