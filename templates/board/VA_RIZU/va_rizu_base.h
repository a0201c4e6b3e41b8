/*
 * va_rizu_base.h - VA_RIZU: graphic library for an SSD1306 128x64 OLED
 *
 * Everything is drawn into a frame buffer in RAM (1 KB) and sent to the display by
 * rz_display(), which sends only the 8-pixel pages that changed. Coordinates are pixels,
 * x 0..127 from the left, y 0..63 from the top; drawing outside the screen is clipped.
 * Colours: RZ_WHITE lights pixels, RZ_BLACK clears them, RZ_INVERSE flips them. Text is
 * drawn with its lit pixels only (the background stays), aligned at x by its left edge,
 * its centre or its right edge; _P variants take the text from program memory. Texts are
 * Windows-1250: the 6x8 font has printable ASCII and the Polish letters.
 *
 * The lcd_* calls give the same text interface as the VU_ZIZ character display library on
 * the OLED: 8 rows of 21 characters, each character cell drawn with its background.
 *
 * Files: va_rizu_base.c (frame buffer, drawing, text), va_rizu_font.c (fonts),
 * va_rizu_lcd.c (the lcd_* text calls), va_rizu_ssd1306.c (I2C transport),
 * va_rizu_config.h (address, clock, orientation).
 */

#ifndef VA_RIZU_BASE_H_
#define VA_RIZU_BASE_H_

#include <inttypes.h>

#define RZ_WIDTH		128
#define RZ_HEIGHT		64
#define RZ_PAGES		( RZ_HEIGHT / 8 )

// colours
enum { RZ_BLACK, RZ_WHITE, RZ_INVERSE };
// text alignment at x: left edge, centre, right edge
enum { RZ_LEFT, RZ_CENTER, RZ_RIGHT };

// the text rows and columns of the lcd_* calls (6x8 font)
#define RZ_TEXT_ROWS	( RZ_HEIGHT / 8 )
#define RZ_TEXT_COLS	( RZ_WIDTH / 6 )

// fonts in program memory (va_rizu_font.c)
extern const uint8_t rz_font_6x8[];		// printable ASCII and the Polish letters
extern const uint8_t rz_font_4x6[];		// small: digits, signs and capitals
#define RZ_EXTRA_COUNT	18
extern const uint8_t rz_extra_codes[ RZ_EXTRA_COUNT ];

// the frame buffer, one byte a column of 8 pixels, page by page (bit 0 the top pixel)
extern uint8_t rz_buffer[ RZ_WIDTH * RZ_PAGES ];

void rz_init( void );			// display on, screen cleared
void rz_cls( void );			// clears the frame buffer
void rz_display( void );		// sends the changed part of the frame buffer to the display
void rz_set_contrast( uint8_t contrast );
void rz_set_inverted( uint8_t inverted );	// 1: the whole display in negative

void rz_set_font( const uint8_t * font );
const uint8_t * rz_get_font( void );
uint8_t rz_char_width( void );	// advance of one character of the current font
int rz_text_width( const char * text );		// pixels from the first to the last column
int rz_text_width_P( const char * text );

void rz_put_pixel( int x, int y, uint8_t color );
uint8_t rz_get_pixel( int x, int y );
void rz_draw_hline( int x, int y, int w, uint8_t color );
void rz_draw_vline( int x, int y, int h, uint8_t color );
void rz_draw_line( int x0, int y0, int x1, int y1, uint8_t color );
void rz_draw_rect( int x, int y, int w, int h, uint8_t color );
void rz_fill_rect( int x, int y, int w, int h, uint8_t color );
// bitmap in program memory: w bytes for each band of 8 rows, bit 0 the top row
void rz_draw_bitmap_P( int x, int y, const uint8_t * bitmap, uint8_t w, uint8_t h, uint8_t color );

int rz_putc( int x, int y, char c, uint8_t color );		// gives the x of the next character
void rz_puts( int x, int y, const char * text, uint8_t align, uint8_t color );
void rz_puts_P( int x, int y, const char * text, uint8_t align, uint8_t color );

// text at a row and column, as on a character display (va_rizu_lcd.c); every call shows
// its change at once
void lcd_init( void );
void lcd_cls( void );
void lcd_locate( uint8_t y, uint8_t x );
void lcd_char( char c );
void lcd_str( const char * text );
void lcd_str_P( const char * text );

#endif /* VA_RIZU_BASE_H_ */
