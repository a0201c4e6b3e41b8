/*
 * vu_ziz44780.h - VU_ZIZ: HD44780 character display library (4-bit mode)
 *
 * Rows and columns count from 0. Text is clipped at the last column (VZ_COLS): it never
 * runs on into another row. Texts are Windows-1250: the Polish letters are shown as
 * their plain Latin letters (the display's own character set has none of them). _P
 * variants take the text from program memory. Pins and size: vu_ziz_config.h.
 *
 * Files: vu_ziz44780.c (commands and characters), vu_ziz_pins.c (the pins and timing),
 * vu_ziz_config.h.
 */

#ifndef VU_ZIZ44780_H_
#define VU_ZIZ44780_H_

#include <inttypes.h>

void lcd_init( void );					// 4-bit mode, display on, cursor off, cleared
void lcd_cls( void );					// clears the display, cursor to row 0, column 0
void lcd_home( void );
void lcd_locate( uint8_t y, uint8_t x );	// row y, column x
void lcd_char( char c );
void lcd_str( const char * text );
void lcd_str_P( const char * text );
void lcd_cursor( uint8_t on );			// 1: underline cursor shown
void lcd_command( uint8_t command );	// any HD44780 instruction

#endif /* VU_ZIZ44780_H_ */
