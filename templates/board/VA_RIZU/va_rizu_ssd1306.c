/*
 * va_rizu_ssd1306.c - VA_RIZU transport: SSD1306 over the AVR's hardware I2C (TWI)
 *
 * Every transfer is START, the address, a control byte (0x00 commands, 0x40 data), the
 * bytes, STOP. A display that does not answer makes the transfer give up after
 * RZ_I2C_TIMEOUT polls, so a program without a display still runs.
 */

#include <avr/io.h>
#include <avr/pgmspace.h>
#include <util/delay.h>
#include <util/twi.h>

#include "va_rizu_base.h"
#include "va_rizu_config.h"
#include "va_rizu_hw.h"

#define CONTROL_COMMANDS	0x00
#define CONTROL_DATA		0x40

static const uint8_t init_commands[] PROGMEM = {
	0xAE,					// display off
	0xD5, 0x80,				// clock divider
	0xA8, RZ_HEIGHT - 1,	// multiplex ratio
	0xD3, 0x00,				// no display offset
	0x40,					// start line 0
	0x8D, 0x14,				// charge pump on
	0x20, 0x00,				// horizontal addressing
#if RZ_ROTATE_180
	0xA0, 0xC0,				// column 0 at the left, rows from the bottom
#else
	0xA1, 0xC8,				// column 127 at SEG0, rows from the top: upright picture
#endif
	0xDA, 0x12,				// COM pins for 64 rows
	0x81, RZ_CONTRAST,
	0xD9, 0xF1,				// pre-charge
	0xDB, 0x40,				// VCOMH
	0x2E,					// no scrolling
	0xA4,					// show the RAM
	0xA6,					// not inverted
};

static uint8_t twi_wait( void ) {
	uint16_t polls = RZ_I2C_TIMEOUT;
	while( !( TWCR & _BV( TWINT ) ) ) {
		if( !--polls ) return 0;
	}
	return 1;
}

static uint8_t twi_write( uint8_t byte ) {
	TWDR = byte;
	TWCR = _BV( TWINT ) | _BV( TWEN );
	return twi_wait() && TW_STATUS == TW_MT_DATA_ACK;
}

static void twi_stop( void ) {
	uint16_t polls = RZ_I2C_TIMEOUT;
	TWCR = _BV( TWINT ) | _BV( TWSTO ) | _BV( TWEN );
	while( ( TWCR & _BV( TWSTO ) ) && --polls ) { }
}

// START, address and control byte; 0 when the display does not answer
static uint8_t twi_begin( uint8_t control ) {
	TWCR = _BV( TWINT ) | _BV( TWSTA ) | _BV( TWEN );
	if( !twi_wait() || ( TW_STATUS != TW_START && TW_STATUS != TW_REP_START ) ) return 0;
	TWDR = RZ_I2C_ADDRESS << 1;
	TWCR = _BV( TWINT ) | _BV( TWEN );
	// acknowledged address; some TWI models report it with the data ACK code
	if( !twi_wait() || ( TW_STATUS != TW_MT_SLA_ACK && TW_STATUS != TW_MT_DATA_ACK ) ) return 0;
	return twi_write( control );
}

void rz_hw_init( void ) {
	TWSR = 0;										// prescaler 1
	TWBR = ( ( F_CPU / RZ_I2C_CLOCK ) - 16 ) / 2;
	TWCR = _BV( TWEN );
	_delay_ms( 50 );								// the module's own power-up reset
	if( twi_begin( CONTROL_COMMANDS ) ) {
		for( uint8_t i = 0; i < sizeof( init_commands ); i++ ) {
			if( !twi_write( pgm_read_byte( &init_commands[ i ] ) ) ) break;
		}
	}
	twi_stop();
}

void rz_hw_command( const uint8_t * bytes, uint8_t count ) {
	if( twi_begin( CONTROL_COMMANDS ) ) {
		while( count-- && twi_write( *bytes++ ) ) { }
	}
	twi_stop();
}

void rz_hw_send_pages( const uint8_t * buffer, uint8_t first_page, uint8_t last_page ) {
	uint8_t window[ 6 ] = { 0x21, 0, RZ_WIDTH - 1, 0x22, first_page, last_page };
	rz_hw_command( window, sizeof( window ) );
	if( twi_begin( CONTROL_DATA ) ) {
		const uint8_t * p = buffer + first_page * RZ_WIDTH;
		const uint8_t * end = buffer + ( last_page + 1 ) * RZ_WIDTH;
		while( p < end && twi_write( *p++ ) ) { }
	}
	twi_stop();
}
