/* The board library's 6x8 font read for the character panel's picture: an HD44780 cell is
 * 5 x 8 dots, the font's glyphs are 5 columns of 8 rows. */
#include "board/VA_RIZU/va_rizu_base.h"

#include "../SimHost.h"

#include <string.h>

int sim_font_glyph(uint8_t c, uint8_t *columns, uint8_t *width)
{
    /* width, height, first and last code, extras; then the glyphs */
    const uint8_t *font = rz_font_6x8;
    if (c < font[2] || c > font[3] || font[0] > 8)
        return 0;
    *width = font[0];
    memcpy(columns, font + 5 + (c - font[2]) * font[0], font[0]);
    return 1;
}
