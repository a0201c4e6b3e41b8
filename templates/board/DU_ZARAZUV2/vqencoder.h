/*
 * vqencoder.h - DU_ZARAZUV2: rotary encoder with push switch
 *
 * The encoder is decoded in its pin-change interrupt, one step a detent, so no step is lost
 * however fast it turns; contact bounce cancels itself in the decoding. The switch is
 * debounced on a 1 ms tick of timer 2: a short press is a click, handed on when the switch
 * opens; a press held VQENC_LONG_PRESS_MS is "back", handed on while the switch is still
 * down. The same tick counts idle seconds into a counter the application registers.
 * Interrupts only queue the events: vqenc_event(), called from the main loop, hands them in
 * their order to the registered callbacks, which may therefore draw, wait and call
 * vqenc_event() themselves.
 *
 * Call vqenc_init() once, register the callbacks, enable interrupts (sei()).
 * Files: vqencoder.c, vqencoder_config.h (pins, direction, steps per detent, debouncing,
 * long press, idle timeout).
 */

#ifndef VQENCODER_H_
#define VQENCODER_H_

#include <inttypes.h>

#define ENC_LEFT	-1				// turned anticlockwise
#define ENC_RIGHT	1				// turned clockwise

// dir: ENC_LEFT or ENC_RIGHT; value: the position after the step (see vqenc_reset_position)
typedef void (*TENC_ROTATE_CALLBACK)( int8_t dir, int value );
typedef void (*TENC_SWITCH_CALLBACK)( void );
typedef void (*TENC_BACK_CALLBACK)( void );

void vqenc_init( void );
void register_enc_rotate_callback( TENC_ROTATE_CALLBACK callback );
void register_enc_switch_callback( TENC_SWITCH_CALLBACK callback );
void register_enc_back_callback( TENC_BACK_CALLBACK callback );		// the long press
// the callbacks registered now, for code that takes the encoder over for a while
TENC_ROTATE_CALLBACK vqenc_rotate_callback( void );
TENC_SWITCH_CALLBACK vqenc_switch_callback( void );
TENC_BACK_CALLBACK vqenc_back_callback( void );
void vqenc_reset_position( void );	// the position counts from 0 again
int vqenc_position( void );
// Hands the events queued since the last call to the callbacks, oldest first.
void vqenc_event( void );

// How many detents in a row, up to the latest, each came within VQENC_FAST_MS of the one
// before in the same direction: 0 for a slow turn.
uint8_t vqenc_fast_run( void );
// Milliseconds since vqenc_init(), wrapping at 65536.
uint16_t vqenc_millis( void );
// The idle counter: *counter counts whole seconds (up to 255) and goes back to 0 whenever
// vqenc_event() hands on an event. The menu engine's timeout counter is the usual one.
void register_enc_idle_counter( uint8_t * counter );
// 1 once the registered counter has reached VQENC_IDLE_TIMEOUT_S (never when that is 0)
uint8_t vqenc_idle_expired( void );

#endif /* VQENCODER_H_ */
