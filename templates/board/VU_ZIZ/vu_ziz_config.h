/*
 * vu_ziz_config.h - wiring of the VU_ZIZ character display library
 *
 * An HD44780 display in 4-bit mode: RS, E and D4..D7 on any pins, R/W tied to ground.
 * Defaults: atmega328p board (Uno, Nano) RS D8 (PB0), E D9 (PB1), D4..D7 on A0..A3
 * (PC0..PC3); atmega2560 board (Mega) RS 22 (PA0), E 23 (PA1), D4..D7 on 24..27 (PA2..PA5).
 * Each pin is a port letter's PORT/DDR register pair and a bit number.
 */

#ifndef VU_ZIZ_CONFIG_H_
#define VU_ZIZ_CONFIG_H_

// size of the display
#ifndef VZ_COLS
#define VZ_COLS			16
#endif
#ifndef VZ_ROWS
#define VZ_ROWS			2
#endif

#if defined( __AVR_ATmega2560__ ) || defined( __AVR_ATmega1280__ )
#define VZ_RS_PORT		PORTA
#define VZ_RS_DDR		DDRA
#define VZ_RS_BIT		0
#define VZ_E_PORT		PORTA
#define VZ_E_DDR		DDRA
#define VZ_E_BIT		1
#define VZ_D4_PORT		PORTA
#define VZ_D4_DDR		DDRA
#define VZ_D4_BIT		2
#define VZ_D5_PORT		PORTA
#define VZ_D5_DDR		DDRA
#define VZ_D5_BIT		3
#define VZ_D6_PORT		PORTA
#define VZ_D6_DDR		DDRA
#define VZ_D6_BIT		4
#define VZ_D7_PORT		PORTA
#define VZ_D7_DDR		DDRA
#define VZ_D7_BIT		5
#else
#define VZ_RS_PORT		PORTB
#define VZ_RS_DDR		DDRB
#define VZ_RS_BIT		0
#define VZ_E_PORT		PORTB
#define VZ_E_DDR		DDRB
#define VZ_E_BIT		1
#define VZ_D4_PORT		PORTC
#define VZ_D4_DDR		DDRC
#define VZ_D4_BIT		0
#define VZ_D5_PORT		PORTC
#define VZ_D5_DDR		DDRC
#define VZ_D5_BIT		1
#define VZ_D6_PORT		PORTC
#define VZ_D6_DDR		DDRC
#define VZ_D6_BIT		2
#define VZ_D7_PORT		PORTC
#define VZ_D7_DDR		DDRC
#define VZ_D7_BIT		3
#endif

#endif /* VU_ZIZ_CONFIG_H_ */
