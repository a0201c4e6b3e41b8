/*
 * Describes the simulated displays from one table of name, rows and columns, and renders a frame
 * as boxed text. Lookups by display go through Info, lookups by name or preset scan the table
 * directly. Pixel decodes the OLED's page-organised memory, and FrameText builds on it for the
 * OLED, while LCD frames are boxed straight from their stored rows.
 */
#include "TSimFrame.h"

#include "firmware/SimHost.h"
#include "project/DisplayPresets.h"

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

// A value missing from the table falls back to the OLED entry, so DisplayName, DisplayRows and
// DisplayColumns always return something.
const TDisplayInfo& Info(TSimDisplay display)
{
    for (const TDisplayInfo& info : kDisplays) {
        if (info.display == display)
            return info;
    }
    return kDisplays[0];
}

} // namespace

QString DisplayName(TSimDisplay display)
{
    return QLatin1String(Info(display).name);
}

bool DisplayFromName(const QString& name, TSimDisplay* display)
{
    for (const TDisplayInfo& info : kDisplays) {
        // The match is exact and case-sensitive, and on false the display is left unchanged.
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
    const QList<TDisplayPreset>& presets = DisplayPresets();
    // Index 0 and any index past the end return false without touching the display.
    if (presetIndex <= 0 || presetIndex >= presets.size())
        return false;
    const TDisplayPreset& preset = presets.at(presetIndex);
    if (!preset.character) {
        *display = TSimDisplay::Oled128x64; // the 128x32 panel shows the top half of it
        return true;
    }
    // Character presets are matched by size alone; a size with no table entry returns false.
    for (const TDisplayInfo& info : kDisplays) {
        if (info.display != TSimDisplay::Oled128x64 && info.columns == preset.columns
            && info.rows == preset.rows) {
            *display = info.display;
            return true;
        }
    }
    return false;
}

bool TSimFrame::Pixel(int x, int y) const
{
    // Coordinates off the panel, an empty buffer or a switched-off panel all read as dark.
    if (x < 0 || x >= SIM_OLED_WIDTH || y < 0 || y >= SIM_OLED_HEIGHT || oled.isEmpty() || !panelOn)
        return false;
    // Example: pixel (5, 10) lies in page 10 / 8 = 1, so it is byte 1 * 128 + 5 = 133, bit 10 & 7
    // = 2.
    return (uint8_t(oled.at((y / 8) * SIM_OLED_WIDTH + x)) >> (y & 7)) & 1;
}

QString FrameText(const TSimFrame& frame)
{
    QString text;
    if (IsCharacterDisplay(frame.display)) {
        const int columns = DisplayColumns(frame.display);
        const QString edge = u'+' + QString(columns, u'-') + QStringLiteral("+\n");
        text += edge;
        // Bytes map one to one through Latin-1; an off panel shows the same number of spaces, so
        // the box keeps its width.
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
