#pragma once

#include "TSimFrame.h"

#include <QByteArray>
#include <QtGlobal>

#include <vector>

// Colours of the simulated panels, 0xffRRGGBB.
inline constexpr quint32 kSimLcdDotOff = 0xff8eba34;
inline constexpr quint32 kSimLcdDotOn = 0xff1c2c10;

// The frame as the real part looks, at an integer zoom (1 to 16): OLED light pixels on black,
// LCD dark 5x8 character cells on a backlit green panel. Drawn with plain pixel writes, so
// that the command line makes pictures without a graphics library.
class TSimPicture
{
public:
    TSimPicture(const TSimFrame& frame, int zoom);

    // An LCD cell whose character the panel's font lacks; it is drawn as a box of dots. A window
    // that can draw text shows the character there in its monospace face instead.
    struct TCell
    {
        int x = 0; // the cell's top left pixel
        int y = 0;
        char character = 0;
    };

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    int Zoom() const { return FZoom; }
    // Side of one LCD dot in pixels: a pixel less than the zoom from zoom 3 on.
    int LcdDot() const { return FZoom >= 3 ? FZoom - 1 : FZoom; }
    const quint32* Line(int y) const
    {
        return FPixels.data() + std::size_t(y) * std::size_t(FWidth);
    }
    const std::vector<TCell>& UnknownCells() const { return FUnknownCells; }

    // The picture as a PNG file: 8-bit RGB, one IDAT chunk.
    QByteArray Png() const;

private:
    void DrawOled(const TSimFrame& frame);
    void DrawLcd(const TSimFrame& frame);
    quint32* LineData(int y) { return FPixels.data() + std::size_t(y) * std::size_t(FWidth); }

    int FZoom = 1;
    int FWidth = 0;
    int FHeight = 0;
    std::vector<quint32> FPixels;
    std::vector<TCell> FUnknownCells;
};

// Pixels (0xffRRGGBB, line after line) as a PNG file: 8-bit RGB, one IDAT chunk.
QByteArray PngFromPixels(const quint32* pixels, int width, int height);
