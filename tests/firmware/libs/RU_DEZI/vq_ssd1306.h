// Test fixture: stand-in for the SSD1306 display library RU_DEZI, with what the older sample
// user files of the archive call. Only declared: the archive's sources are compiled, not run.
#ifndef VQ_SSD1306_H_
#define VQ_SSD1306_H_

#include <inttypes.h>

#define BLACK 0
#define WHITE 1

void ssd1306_init(void);
void ssd1306_cls(void);
void ssd1306_display(void);
void ssd1306_puts(int x, int y, char* text, uint8_t size, uint8_t color, uint8_t bg);
void ssd1306_puts_P(int x, int y, const char* text, uint8_t size, uint8_t color, uint8_t bg);
void ssd1306_drawRect(int x, int y, int w, int h, uint8_t color);
void ssd1306_fillRect(int x, int y, int w, int h, uint8_t color);
void ssd1306_drawFastHLine(int x, int y, int w, uint8_t color);
void ssd1306_drawBitmap_P(int x, int y, const uint8_t* bitmap, uint8_t w, uint8_t h, uint8_t color);

#endif
