/*
 * vqencoder.c - DU_ZARAZUV2 rotary encoder and push switch
 */

#include <avr/interrupt.h>
#include <avr/io.h>
#include <avr/pgmspace.h>
#include <util/atomic.h>

#include "vqencoder.h"
#include "vqencoder_config.h"

// queue entries of the switch; the others count turn steps, -126 to 127
#define PRESS		( -128 )		// a click
#define BACK		( -127 )		// a long press
#define IS_TURN( e )	( ( e ) > BACK )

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
static TENC_BACK_CALLBACK back_callback;
static int position;

static volatile int8_t queue[ VQENC_QUEUE_SIZE ];
static volatile uint8_t queue_head, queue_count;
static uint8_t ab_state;			// last A B state, A in bit 1
static int8_t quarters;				// quarter steps since the last rest state
static uint8_t switch_down, switch_ticks;
static uint16_t held_ms;			// how long the switch has been down, up to the long press
static volatile uint16_t millis;
static uint16_t second_ms;
static uint8_t * volatile idle_counter;
static uint16_t detent_ms;			// time of the latest detent
static int8_t detent_dir;
static volatile uint8_t fast_run;

static uint8_t read_ab( void ) {
	uint8_t pins = VQENC_PIN;
	return ( ( pins >> VQENC_A_BIT ) & 1 ) << 1 | ( ( pins >> VQENC_B_BIT ) & 1 );
}

static void queue_event( int8_t event );

// interrupts off
static void detent( int8_t dir ) {
	uint16_t gap = millis - detent_ms;
	if( dir == detent_dir && gap <= VQENC_FAST_MS ) {
		if( fast_run < 255 ) fast_run++;
	} else {
		fast_run = 0;
	}
	detent_ms = millis;
	detent_dir = dir;
	queue_event( dir );
}

// interrupts off
static void queue_event( int8_t event ) {
	if( IS_TURN( event ) && queue_count ) {
		volatile int8_t * last = &queue[ ( queue_head + queue_count - 1 ) % VQENC_QUEUE_SIZE ];
		if( IS_TURN( *last ) && ( *last > 0 ) == ( event > 0 ) && *last > -126 && *last < 127 ) {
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
	// The rest positions of a detent: both contacts open (a full cycle a detent), also both
	// closed (half a cycle), or every state. Half the steps of a detent are enough, so that a
	// missed edge does not lose the detent.
#if VQENC_STEPS_PER_DETENT == 4
	if( state == 3 ) {
#elif VQENC_STEPS_PER_DETENT == 2
	if( state == 3 || state == 0 ) {
#else
	if( 1 ) {
#endif
		if( quarters >= ( VQENC_STEPS_PER_DETENT + 1 ) / 2 ) {
			detent( VQENC_REVERSE ? ENC_LEFT : ENC_RIGHT );
		} else if( quarters <= -( VQENC_STEPS_PER_DETENT + 1 ) / 2 ) {
			detent( VQENC_REVERSE ? ENC_RIGHT : ENC_LEFT );
		}
		quarters = 0;
	}
}

ISR( TIMER2_COMPA_vect ) {
	millis++;
	if( ++second_ms >= 1000 ) {
		uint8_t * counter = idle_counter;
		second_ms = 0;
		if( counter && *counter < 255 ) ( *counter )++;
	}

	uint8_t down = !( VQENC_PIN & _BV( VQENC_SW_BIT ) );
	if( down == switch_down ) {
		switch_ticks = 0;
		// held long enough: back, once; the release that follows is no click
		if( down && held_ms < VQENC_LONG_PRESS_MS && ++held_ms == VQENC_LONG_PRESS_MS )
			queue_event( BACK );
	} else if( ++switch_ticks >= VQENC_DEBOUNCE_MS ) {
		switch_down = down;
		switch_ticks = 0;
		if( down ) held_ms = VQENC_DEBOUNCE_MS;
		else if( held_ms < VQENC_LONG_PRESS_MS ) queue_event( PRESS );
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
		held_ms = 0;
		millis = second_ms = 0;
		fast_run = 0;
		detent_dir = 0;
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

void register_enc_back_callback( TENC_BACK_CALLBACK callback ) {
	back_callback = callback;
}

TENC_ROTATE_CALLBACK vqenc_rotate_callback( void ) {
	return rotate_callback;
}

TENC_SWITCH_CALLBACK vqenc_switch_callback( void ) {
	return switch_callback;
}

TENC_BACK_CALLBACK vqenc_back_callback( void ) {
	return back_callback;
}

uint8_t vqenc_fast_run( void ) {
	return fast_run;
}

uint16_t vqenc_millis( void ) {
	uint16_t now;
	ATOMIC_BLOCK( ATOMIC_RESTORESTATE ) {
		now = millis;
	}
	return now;
}

void register_enc_idle_counter( uint8_t * counter ) {
	idle_counter = counter;
}

uint8_t vqenc_idle_expired( void ) {
	uint8_t * counter = idle_counter;
	return VQENC_IDLE_TIMEOUT_S > 0 && counter
		&& *(volatile uint8_t *)counter >= VQENC_IDLE_TIMEOUT_S;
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
		uint8_t * counter = idle_counter;
		if( counter ) *(volatile uint8_t *)counter = 0;		// the user is here
		if( event == PRESS ) {
			if( switch_callback ) switch_callback();
			continue;
		}
		if( event == BACK ) {
			if( back_callback ) back_callback();
			continue;
		}
		int8_t dir = event > 0 ? ENC_RIGHT : ENC_LEFT;
		for( ; event; event -= dir ) {
			position += dir;
			if( rotate_callback ) rotate_callback( dir, position );
		}
	}
}
