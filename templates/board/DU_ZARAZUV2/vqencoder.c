/*
 * vqencoder.c - DU_ZARAZUV2 rotary encoder and push switch
 */

#include <avr/interrupt.h>
#include <avr/io.h>
#include <avr/pgmspace.h>
#include <util/atomic.h>

#include "vqencoder.h"
#include "vqencoder_config.h"

#define PRESS		( -128 )		// queue entry of a switch press; others count steps

// the 1 ms tick of timer 2: clock / 64 up to 16 MHz, clock / 128 above
#if F_CPU / 64 / 1000 <= 256
#define TICK_CLOCK_SELECT	_BV( CS22 )
#define TICK_TOP			( F_CPU / 64 / 1000 - 1 )
#else
#define TICK_CLOCK_SELECT	( _BV( CS22 ) | _BV( CS20 ) )
#define TICK_TOP			( F_CPU / 128 / 1000 - 1 )
#endif

// Step for (previous A B state << 2 | new state): +1 clockwise (A falls first from rest),
// -1 anticlockwise, 0 for no change or a jump over a state (bounce, missed edge).
static const int8_t quadrature[ 16 ] PROGMEM = {
	0, -1, 1, 0,  1, 0, 0, -1,  -1, 0, 0, 1,  0, 1, -1, 0
};

static TENC_ROTATE_CALLBACK rotate_callback;
static TENC_SWITCH_CALLBACK switch_callback;
static int position;

static volatile int8_t queue[ VQENC_QUEUE_SIZE ];
static volatile uint8_t queue_head, queue_count;
static uint8_t ab_state;			// last A B state, A in bit 1
static int8_t quarters;				// quarter steps since the last rest state
static uint8_t switch_down, switch_ticks;

static uint8_t read_ab( void ) {
	uint8_t pins = VQENC_PIN;
	return ( ( pins >> VQENC_A_BIT ) & 1 ) << 1 | ( ( pins >> VQENC_B_BIT ) & 1 );
}

// interrupts off
static void queue_event( int8_t event ) {
	if( event != PRESS && queue_count ) {
		volatile int8_t * last = &queue[ ( queue_head + queue_count - 1 ) % VQENC_QUEUE_SIZE ];
		if( *last != PRESS && ( *last > 0 ) == ( event > 0 ) && *last > -127 && *last < 127 ) {
			*last += event;
			return;
		}
	}
	if( queue_count < VQENC_QUEUE_SIZE ) {
		queue[ ( queue_head + queue_count ) % VQENC_QUEUE_SIZE ] = event;
		queue_count++;
	}
}

ISR( VQENC_PCINT_vect ) {
	uint8_t state = read_ab();
	quarters += (int8_t)pgm_read_byte( &quadrature[ ab_state << 2 | state ] );
	ab_state = state;
	if( state == 3 ) {				// rest position of a detent: both contacts open
		if( quarters >= 2 ) queue_event( VQENC_REVERSE ? ENC_LEFT : ENC_RIGHT );
		else if( quarters <= -2 ) queue_event( VQENC_REVERSE ? ENC_RIGHT : ENC_LEFT );
		quarters = 0;
	}
}

ISR( TIMER2_COMPA_vect ) {
	uint8_t down = !( VQENC_PIN & _BV( VQENC_SW_BIT ) );
	if( down == switch_down ) {
		switch_ticks = 0;
	} else if( ++switch_ticks >= VQENC_DEBOUNCE_MS ) {
		switch_down = down;
		switch_ticks = 0;
		if( down ) queue_event( PRESS );
	}
}

void vqenc_init( void ) {
	VQENC_DDR &= ~( _BV( VQENC_A_BIT ) | _BV( VQENC_B_BIT ) | _BV( VQENC_SW_BIT ) );
	VQENC_PORT |= _BV( VQENC_A_BIT ) | _BV( VQENC_B_BIT ) | _BV( VQENC_SW_BIT );
	ATOMIC_BLOCK( ATOMIC_RESTORESTATE ) {
		ab_state = read_ab();
		quarters = 0;
		queue_head = queue_count = 0;
		switch_down = switch_ticks = 0;
		VQENC_PCMSK |= _BV( VQENC_A_BIT ) | _BV( VQENC_B_BIT );
		PCICR |= _BV( VQENC_PCIE );
		// timer 2, CTC, 1 kHz
		TCCR2A = _BV( WGM21 );
		TCCR2B = TICK_CLOCK_SELECT;
		OCR2A = (uint8_t)TICK_TOP;
		TIMSK2 |= _BV( OCIE2A );
	}
}

void register_enc_rotate_callback( TENC_ROTATE_CALLBACK callback ) {
	rotate_callback = callback;
}

void register_enc_switch_callback( TENC_SWITCH_CALLBACK callback ) {
	switch_callback = callback;
}

void vqenc_reset_position( void ) {
	position = 0;
}

int vqenc_position( void ) {
	return position;
}

void vqenc_event( void ) {
	for( ;; ) {
		int8_t event;
		ATOMIC_BLOCK( ATOMIC_RESTORESTATE ) {
			event = queue_count ? queue[ queue_head ] : 0;
			if( queue_count ) {
				queue_head = ( queue_head + 1 ) % VQENC_QUEUE_SIZE;
				queue_count--;
			}
		}
		if( !event ) return;
		if( event == PRESS ) {
			if( switch_callback ) switch_callback();
			continue;
		}
		int8_t dir = event > 0 ? ENC_RIGHT : ENC_LEFT;
		for( ; event; event -= dir ) {
			position += dir;
			if( rotate_callback ) rotate_callback( dir, position );
		}
	}
}
