/*
 * va_rizu_lcd.c - the lcd_* text calls of VU_ZIZ on the OLED
 *
 * The screen is 8 rows of 21 character cells (6x8 font); a character is drawn with its
 * cell's background, and every call sends its change to the display at once, as a
 * character display would show it. Plain drawing over va_rizu_base.c.
 */

#include <avr/pgmspace.h>

#include "va_rizu_base.h"

static uint8_t text_row, text_col;

static void put_cell( char c ) {
	if( text_row < RZ_TEXT_ROWS && text_col < RZ_TEXT_COLS ) {
		const uint8_t * font = rz_get_font();
		int x = text_col * 6, y = text_row * 8;
		rz_set_font( rz_font_6x8 );
		rz_fill_rect( x, y, 6, 8, RZ_BLACK );
		rz_putc( x, y, c, RZ_WHITE );
		rz_set_font( font );
	}
	text_col++;
}

void lcd_init( void ) {
	rz_init();
	text_row = text_col = 0;
}

void lcd_cls( void ) {
	rz_cls();
	rz_display();
	text_row = text_col = 0;
}

void lcd_locate( uint8_t y, uint8_t x ) {
	text_row = y;
	text_col = x;
}

void lcd_char( char c ) {
	put_cell( c );
	rz_display();
}

void lcd_str( const char * text ) {
	while( *text ) put_cell( *text++ );
	rz_display();
}

void lcd_str_P( const char * text ) {
	char c;
	while( ( c = pgm_read_byte( text++ ) ) ) put_cell( c );
	rz_display();
}
