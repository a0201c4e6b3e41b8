/*
 * vu_ziz_pins.c - VU_ZIZ pins and timing on the AVR
 */

#include <avr/io.h>
#include <util/delay.h>

#include "vu_ziz_config.h"
#include "vu_ziz_hw.h"

// Any nonzero on sets the bit, so nibble & 8 (value 8) drives the pin high just as nibble & 1
// does.
#define PIN_OUT( reg, bit, on )	do { if( on ) ( reg ) |= _BV( bit ); else ( reg ) &= ~_BV( bit ); } while( 0 )

// D4 takes bit 0 of the nibble and D7 takes bit 3; the data lines are set before E rises and held
// after it falls, so the controller reads them steady.
static void put_nibble( uint8_t nibble ) {
	PIN_OUT( VZ_D4_PORT, VZ_D4_BIT, nibble & 1 );
	PIN_OUT( VZ_D5_PORT, VZ_D5_BIT, nibble & 2 );
	PIN_OUT( VZ_D6_PORT, VZ_D6_BIT, nibble & 4 );
	PIN_OUT( VZ_D7_PORT, VZ_D7_BIT, nibble & 8 );
	_delay_us( 1 );						// address set-up before E
	VZ_E_PORT |= _BV( VZ_E_BIT );
	_delay_us( 1 );						// E pulse at least 450 ns
	VZ_E_PORT &= ~_BV( VZ_E_BIT );
	_delay_us( 1 );
}

void vz_hw_init( void ) {
	VZ_RS_DDR |= _BV( VZ_RS_BIT );
	VZ_E_DDR |= _BV( VZ_E_BIT );
	VZ_D4_DDR |= _BV( VZ_D4_BIT );
	VZ_D5_DDR |= _BV( VZ_D5_BIT );
	VZ_D6_DDR |= _BV( VZ_D6_BIT );
	VZ_D7_DDR |= _BV( VZ_D7_BIT );
	// E and RS start low, so nothing is strobed until put_nibble raises E.
	VZ_E_PORT &= ~_BV( VZ_E_BIT );
	VZ_RS_PORT &= ~_BV( VZ_RS_BIT );
}

void vz_hw_nibble( uint8_t nibble ) {
	VZ_RS_PORT &= ~_BV( VZ_RS_BIT );
	put_nibble( nibble );
}

void vz_hw_write( uint8_t value, uint8_t rs ) {
	PIN_OUT( VZ_RS_PORT, VZ_RS_BIT, rs );
	// The high nibble goes first, as 4-bit mode expects: 0x28 goes out as 2, then 8.
	put_nibble( value >> 4 );
	put_nibble( value & 0x0F );
	_delay_us( 40 );
}

void vz_hw_wait_ms( uint8_t ms ) {
	while( ms-- ) _delay_ms( 1 );
}
