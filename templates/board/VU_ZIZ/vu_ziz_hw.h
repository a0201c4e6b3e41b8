/*
 * vu_ziz_hw.h - what the command part of VU_ZIZ needs from the pins
 *
 * vu_ziz_pins.c drives the AVR's port pins; a PC simulation can provide these instead.
 */

#ifndef VU_ZIZ_HW_H_
#define VU_ZIZ_HW_H_

#include <inttypes.h>

void vz_hw_init( void );						// pins to outputs, low
void vz_hw_nibble( uint8_t nibble );			// one 4-bit transfer with RS low (set-up only)
void vz_hw_write( uint8_t value, uint8_t rs );	// two nibbles, then the 40 us an instruction takes
void vz_hw_wait_ms( uint8_t ms );

#endif /* VU_ZIZ_HW_H_ */
