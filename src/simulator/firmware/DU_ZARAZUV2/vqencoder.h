/* Rotary encoder library DU_ZARAZUV2, host build for the simulator: the events come from the
 * simulator's inputs instead of the encoder pins. */
#ifndef VQENCODER_H_
#define VQENCODER_H_

#include <inttypes.h>

#define ENC_LEFT -1
#define ENC_RIGHT 1

typedef void (*TENC_ROTATE_CALLBACK)(int8_t dir, int value);
typedef void (*TENC_SWITCH_CALLBACK)(void);

void vqenc_init(void);
void register_enc_rotate_callback(TENC_ROTATE_CALLBACK callback);
void register_enc_switch_callback(TENC_SWITCH_CALLBACK callback);
void vqenc_reset_position(void);
/* Waits for the next input and hands it to the registered callbacks. */
void vqenc_event(void);

#endif
