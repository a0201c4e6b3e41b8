/*
 * vu_ziz44780.c - VU_ZIZ commands and characters
 *
 * No register of the chip is touched here: the pins are vu_ziz_pins.c's business.
 */

#include <avr/pgmspace.h>

#include "vu_ziz44780.h"
#include "vu_ziz_config.h"
#include "vu_ziz_hw.h"

#define CMD_CLEAR		0x01
#define CMD_HOME		0x02
#define CMD_ENTRY_INC	0x06
#define CMD_DISPLAY		0x08			// | 4 display on, | 2 cursor, | 1 blink
#define CMD_FUNCTION_4BIT_2LINES	0x28
#define CMD_DDRAM		0x80

// Windows-1250 codes of the Polish letters and the plain letters shown for them
static const uint8_t polish_codes[] PROGMEM = {
	0xA5, 0xC6, 0xCA, 0xA3, 0xD1, 0xD3, 0x8C, 0x8F, 0xAF,
	0xB9, 0xE6, 0xEA, 0xB3, 0xF1, 0xF3, 0x9C, 0x9F, 0xBF
};
static const char plain_letters[ sizeof( polish_codes ) ] PROGMEM = "ACELNOSZZacelnoszz";

static uint8_t display_control = CMD_DISPLAY | 4;
// The column the next character goes to: characters past the last column are dropped, as
// the controller would carry them on into another row.
static uint8_t column;

void lcd_command( uint8_t command ) {
	vz_hw_write( command, 0 );
	if( command == CMD_CLEAR || command == CMD_HOME ) vz_hw_wait_ms( 2 );
}

void lcd_init( void ) {
	vz_hw_init();
	vz_hw_wait_ms( 50 );				// power-up
	// into 8-bit mode from any state, then 4-bit mode (the data sheet's reset sequence)
	vz_hw_nibble( 0x03 );
	vz_hw_wait_ms( 5 );
	vz_hw_nibble( 0x03 );
	vz_hw_wait_ms( 1 );
	vz_hw_nibble( 0x03 );
	vz_hw_wait_ms( 1 );
	vz_hw_nibble( 0x02 );
	vz_hw_wait_ms( 1 );
	lcd_command( CMD_FUNCTION_4BIT_2LINES );
	lcd_command( CMD_DISPLAY );			// off while clearing
	lcd_command( CMD_CLEAR );
	column = 0;
	lcd_command( CMD_ENTRY_INC );
	display_control = CMD_DISPLAY | 4;
	lcd_command( display_control );
}

void lcd_cls( void ) {
	lcd_command( CMD_CLEAR );
	column = 0;
}

void lcd_home( void ) {
	lcd_command( CMD_HOME );
	column = 0;
}

void lcd_locate( uint8_t y, uint8_t x ) {
	// rows 2 and 3 continue rows 0 and 1 of the display memory
	uint8_t address = ( ( y & 1 ) ? 0x40 : 0x00 ) + ( ( y & 2 ) ? VZ_COLS : 0 ) + x;
	lcd_command( CMD_DDRAM | ( address & 0x7F ) );
	column = x;
}

void lcd_char( char c ) {
	if( column >= VZ_COLS ) return;
	column++;
	uint8_t code = (uint8_t)c;
	if( code > 0x7F ) {
		for( uint8_t k = 0; k < sizeof( polish_codes ); k++ ) {
			if( pgm_read_byte( &polish_codes[ k ] ) == code ) {
				code = pgm_read_byte( &plain_letters[ k ] );
				break;
			}
		}
	}
	vz_hw_write( code, 1 );
}

void lcd_str( const char * text ) {
	while( *text ) lcd_char( *text++ );
}

void lcd_str_P( const char * text ) {
	char c;
	while( ( c = pgm_read_byte( text++ ) ) ) lcd_char( c );
}

void lcd_cursor( uint8_t on ) {
	display_control = on ? ( display_control | 2 ) : ( display_control & ~2 );
	lcd_command( display_control );
}
