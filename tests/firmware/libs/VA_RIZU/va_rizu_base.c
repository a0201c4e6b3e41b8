/*
 * Stands in for the VA_RIZU display library: every call only prints its name and arguments through
 * TRACE, so a test compares the drawing requests the firmware made rather than pixels.
 */
#include "va_rizu_base.h"

#include "../trace/fw_trace.h"

// Only the first byte matters to the stand-in: it names the font in the report.
const uint8_t rz_font_6x8[] PROGMEM = { 6 };
const uint8_t rz_font_4x6[] PROGMEM = { 4 };

// Letters printed for the align argument. Taking align % 3 keeps any value within the three
// letters, e.g. align 4 prints C.
static const char kAlign[] PROGMEM = "LCR";

void rz_init(void)
{
    TRACE("rz_init");
}

void rz_cls(void)
{
    TRACE("rz_cls");
}

void rz_display(void)
{
    TRACE("rz_display");
}

void rz_set_font(const uint8_t* font)
{
    TRACE("rz_set_font %d", pgm_read_byte(font));
}

void rz_puts(int x, int y, const char* text, uint8_t align, uint8_t color)
{
    TRACE("rz_puts %d %d %c %d '%s'", x, y, pgm_read_byte(&kAlign[align % 3]), color, text);
}

void rz_puts_P(int x, int y, const char* text, uint8_t align, uint8_t color)
{
    // %S reads the text from program memory, where rz_puts uses %s for RAM text; both print the
    // same "rz_puts" line.
    TRACE("rz_puts %d %d %c %d '%S'", x, y, pgm_read_byte(&kAlign[align % 3]), color, text);
}

void rz_draw_rect(int x, int y, int w, int h, uint8_t color)
{
    TRACE("rz_draw_rect %d %d %d %d %d", x, y, w, h, color);
}

void rz_fill_rect(int x, int y, int w, int h, uint8_t color)
{
    TRACE("rz_fill_rect %d %d %d %d %d", x, y, w, h, color);
}

void rz_draw_hline(int x, int y, int w, uint8_t color)
{
    TRACE("rz_draw_hline %d %d %d %d", x, y, w, color);
}

void rz_draw_bitmap_P(int x, int y, const uint8_t* bitmap, uint8_t w, uint8_t h, uint8_t color)
{
    (void)bitmap;
    TRACE("rz_draw_bitmap %d %d %d %d %d", x, y, w, h, color);
}
