/*
 * vqencoder_config.h - wiring of the DU_ZARAZUV2 encoder library
 *
 * The encoder's A and B contacts on two pins of one port that have pin-change interrupts,
 * the push switch on any pin of the same port; all three to ground, with the chip's
 * pull-ups. Defaults: atmega328p board (Uno, Nano) A D2 (PD2), B D3 (PD3), switch D4
 * (PD4); atmega2560 board (Mega) A 10 (PB4), B 11 (PB5), switch 12 (PB6).
 * Timer 2 ticks every millisecond for the switch's debouncing, the long press and the idle
 * seconds.
 */

#ifndef VQENCODER_CONFIG_H_
#define VQENCODER_CONFIG_H_

#if defined( __AVR_ATmega2560__ ) || defined( __AVR_ATmega1280__ )
#define VQENC_PORT			PORTB
#define VQENC_DDR			DDRB
#define VQENC_PIN			PINB
#define VQENC_A_BIT			4
#define VQENC_B_BIT			5
#define VQENC_SW_BIT		6
#define VQENC_PCMSK			PCMSK0
#define VQENC_PCIE			PCIE0
#define VQENC_PCINT_vect	PCINT0_vect
#else
#define VQENC_PORT			PORTD
#define VQENC_DDR			DDRD
#define VQENC_PIN			PIND
#define VQENC_A_BIT			2
#define VQENC_B_BIT			3
#define VQENC_SW_BIT		4
#define VQENC_PCMSK			PCMSK2
#define VQENC_PCIE			PCIE2
#define VQENC_PCINT_vect	PCINT2_vect
#endif

// 1: turning directions swapped (A and B wired the other way round)
#ifndef VQENC_REVERSE
#define VQENC_REVERSE		0
#endif

// the switch must stay in a new state this many milliseconds to count
#ifndef VQENC_DEBOUNCE_MS
#define VQENC_DEBOUNCE_MS	10
#endif

// quadrature steps from one detent (click) of the knob to the next: 4 (one full cycle of A
// and B a detent, the usual kind), 2 (half a cycle) or 1
#ifndef VQENC_STEPS_PER_DETENT
#define VQENC_STEPS_PER_DETENT	4
#endif

// a detent this many milliseconds or less after the one before counts as a fast turn
// (vqenc_fast_run(): the property editors take bigger steps)
#ifndef VQENC_FAST_MS
#define VQENC_FAST_MS		30
#endif

// a press held this many milliseconds is "back" (leave the level, cancel an editor) instead
// of a click; a shorter one is a click, handed on when the switch opens
#ifndef VQENC_LONG_PRESS_MS
#define VQENC_LONG_PRESS_MS	600
#endif

// seconds without a turn or a press after which main.c hides the menu; 0: never
#ifndef VQENC_IDLE_TIMEOUT_S
#define VQENC_IDLE_TIMEOUT_S	30
#endif

// events kept until vqenc_event() hands them on; turns in one direction share one entry
#ifndef VQENC_QUEUE_SIZE
#define VQENC_QUEUE_SIZE	8
#endif

#if VQENC_STEPS_PER_DETENT != 1 && VQENC_STEPS_PER_DETENT != 2 && VQENC_STEPS_PER_DETENT != 4
#error "VQENC_STEPS_PER_DETENT must be 1, 2 or 4"
#endif
#if VQENC_IDLE_TIMEOUT_S > 255
#error "VQENC_IDLE_TIMEOUT_S must be 255 or less"
#endif

#endif /* VQENCODER_CONFIG_H_ */
