/* Graphic display library VA_RIZU (SSD1306, 128 x 64), host build for the simulator: the
 * same drawing calls into a frame in RAM; rz_display() hands the frame to the simulated
 * panel instead of sending it over TWI. */
#ifndef VA_RIZU_BASE_H_
#define VA_RIZU_BASE_H_

#include <inttypes.h>

#define RZ_WIDTH 128
#define RZ_HEIGHT 64

/* colours */
enum { RZ_BLACK, RZ_WHITE, RZ_INVERSE };
/* text alignment at x: left edge, centre, right edge */
enum { RZ_LEFT, RZ_CENTER, RZ_RIGHT };

extern const uint8_t rz_font_6x8[];
extern const uint8_t rz_font_4x6[];

void rz_init(void);
void rz_cls(void);
void rz_display(void);
void rz_set_font(const uint8_t* font);
void rz_puts(int x, int y, const char* text, uint8_t align, uint8_t color);
void rz_puts_P(int x, int y, const char* text, uint8_t align, uint8_t color);
void rz_draw_rect(int x, int y, int w, int h, uint8_t color);
void rz_fill_rect(int x, int y, int w, int h, uint8_t color);
void rz_draw_hline(int x, int y, int w, uint8_t color);
void rz_draw_bitmap_P(int x, int y, const uint8_t* bitmap, uint8_t w, uint8_t h, uint8_t color);

#endif
