/* VA_RIZU drawing on the host: a 128 x 64 frame in the SSD1306 page layout. */
#include "va_rizu_base.h"

#include "../SimHost.h"

#include <string.h>

/* Font layout: cell width, cell height, first and last character, then for each character
 * cell-width column bytes, bit 0 the top row. */
enum { FONT_WIDTH, FONT_HEIGHT, FONT_FIRST, FONT_LAST, FONT_GLYPHS };

/* CaptureFrame reads this; only rz_display writes it, so drawing stays unseen until the next
   display call. */
uint8_t sim_oled_gddram[SIM_OLED_WIDTH * SIM_OLED_HEIGHT / 8];
uint8_t sim_oled_on;

/* The drawing buffer, in page layout: pixel (x, y) is bit y & 7 of byte (y / 8) * RZ_WIDTH + x. */
static uint8_t frame[RZ_WIDTH * RZ_HEIGHT / 8];
static const uint8_t *font = rz_font_6x8;

/* Pixels off the panel are dropped. For (5, 10) the byte is RZ_WIDTH + 5 and the bit is 2. A
   colour other than white or black toggles the bit. */
static void SetPixel(int x, int y, uint8_t color)
{
    if (x < 0 || x >= RZ_WIDTH || y < 0 || y >= RZ_HEIGHT)
        return;
    uint8_t *cell = &frame[(y / 8) * RZ_WIDTH + x];
    const uint8_t bit = (uint8_t)(1u << (y & 7));
    if (color == RZ_WHITE)
        *cell |= bit;
    else if (color == RZ_BLACK)
        *cell &= (uint8_t)~bit;
    else
        *cell ^= bit;
}

void rz_init(void)
{
    memset(frame, 0, sizeof frame);
    font = rz_font_6x8;
    /* The panel counts as switched on from here; sim_oled_reset switches it off. */
    sim_oled_on = 1;
}

void rz_cls(void)
{
    memset(frame, 0, sizeof frame);
}

void rz_display(void)
{
    memcpy(sim_oled_gddram, frame, sizeof frame);
}

void rz_set_font(const uint8_t *newFont)
{
    font = newFont;
}

static void DrawChar(int x, int y, uint8_t c, uint8_t color)
{
    const uint8_t width = font[FONT_WIDTH];
    const uint8_t height = font[FONT_HEIGHT];
    if (c == ' ')
        return;
    /* With the stored tables, first 1 and last 0, the range is empty, so every character except a
       space gets the outline: 5 x 7 pixels in a 6 x 8 cell. */
    if (c < font[FONT_FIRST] || c > font[FONT_LAST]) {
        /* a character the font lacks: an outline of its cell */
        rz_draw_rect(x, y, width - 1, height - 1, color);
        return;
    }
    /* Column bytes start after the four header bytes, width bytes per character. */
    const uint8_t *glyph = font + FONT_GLYPHS + (c - font[FONT_FIRST]) * width;
    for (uint8_t col = 0; col < width; col++) {
        for (uint8_t row = 0; row < height; row++) {
            if (glyph[col] & (1u << row))
                SetPixel(x + col, y + row, color);
        }
    }
}

void rz_puts(int x, int y, const char *text, uint8_t align, uint8_t color)
{
    /* Example with a 6-wide font and 3 characters: width 18; centred on x = 64 the text starts at
       55, right-aligned it starts at 47 so its last column lands on 64. */
    const int width = (int)strlen(text) * font[FONT_WIDTH];
    if (align == RZ_CENTER)
        x -= width / 2;
    else if (align == RZ_RIGHT)
        x -= width - 1;
    for (; *text; text++, x += font[FONT_WIDTH])
        DrawChar(x, y, (uint8_t)*text, color);
}

void rz_puts_P(int x, int y, const char *text, uint8_t align, uint8_t color)
{
    /* On the host, program memory is plain memory, so the same routine serves. */
    rz_puts(x, y, text, align, color);
}

void rz_draw_hline(int x, int y, int w, uint8_t color)
{
    for (int i = 0; i < w; i++)
        SetPixel(x + i, y, color);
}

void rz_draw_rect(int x, int y, int w, int h, uint8_t color)
{
    rz_draw_hline(x, y, w, color);
    rz_draw_hline(x, y + h - 1, w, color);
    /* The sides skip the top and bottom rows so that no corner is drawn twice, which would undo it
       in toggle colour. */
    for (int i = 1; i < h - 1; i++) {
        SetPixel(x, y + i, color);
        SetPixel(x + w - 1, y + i, color);
    }
}

void rz_fill_rect(int x, int y, int w, int h, uint8_t color)
{
    for (int i = 0; i < h; i++)
        rz_draw_hline(x, y + i, w, color);
}

void rz_draw_bitmap_P(int x, int y, const uint8_t *bitmap, uint8_t w, uint8_t h, uint8_t color)
{
    for (uint8_t col = 0; col < w; col++) {
        for (uint8_t row = 0; row < h; row++) {
            /* The bitmap uses the frame's page layout: w bytes per band of 8 rows. */
            if (bitmap[(row / 8) * w + col] & (1u << (row & 7)))
                SetPixel(x + col, y + row, color);
        }
    }
}

void sim_oled_reset(void)
{
    memset(frame, 0, sizeof frame);
    memset(sim_oled_gddram, 0, sizeof sim_oled_gddram);
    sim_oled_on = 0;
    font = rz_font_6x8;
}

/* Cell sizes only, until the board library's fonts are shared with the host. */
const uint8_t rz_font_6x8[] = { 6, 8, 1, 0 };
const uint8_t rz_font_4x6[] = { 4, 6, 1, 0 };

int sim_font_glyph(uint8_t c, uint8_t *columns, uint8_t *width)
{
    const uint8_t *f = rz_font_6x8;
    /* With the stored table every character falls outside the range, so each one counts as lacking
       a glyph. */
    if (c < f[FONT_FIRST] || c > f[FONT_LAST])
        return 0;
    *width = f[FONT_WIDTH];
    memcpy(columns, f + FONT_GLYPHS + (c - f[FONT_FIRST]) * f[FONT_WIDTH], f[FONT_WIDTH]);
    return 1;
}
