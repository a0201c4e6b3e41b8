/*
 * vqencoder.h - DU_ZARAZUV2: rotary encoder with push switch
 *
 * The encoder is decoded in its pin-change interrupt, one step a detent, so no step is lost
 * however fast it turns; contact bounce cancels itself in the decoding. The switch is
 * debounced on a 1 ms tick of timer 2. Interrupts only queue the events: vqenc_event(),
 * called from the main loop, hands them in their order to the two registered callbacks,
 * which may therefore draw, wait and call vqenc_event() themselves.
 *
 * Call vqenc_init() once, register the callbacks, enable interrupts (sei()).
 * Files: vqencoder.c, vqencoder_config.h (pins, direction, debouncing).
 */

#ifndef VQENCODER_H_
#define VQENCODER_H_

#include <inttypes.h>

#define ENC_LEFT	-1				// turned anticlockwise
#define ENC_RIGHT	1				// turned clockwise

// dir: ENC_LEFT or ENC_RIGHT; value: the position after the step (see vqenc_reset_position)
typedef void (*TENC_ROTATE_CALLBACK)( int8_t dir, int value );
typedef void (*TENC_SWITCH_CALLBACK)( void );

void vqenc_init( void );
void register_enc_rotate_callback( TENC_ROTATE_CALLBACK callback );
void register_enc_switch_callback( TENC_SWITCH_CALLBACK callback );
void vqenc_reset_position( void );	// the position counts from 0 again
int vqenc_position( void );
// Hands the events queued since the last call to the callbacks, oldest first.
void vqenc_event( void );

#endif /* VQENCODER_H_ */
