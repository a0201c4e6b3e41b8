// Test fixture: stand-in for the rotary encoder library DU_ZARAZUV2. Instead of reading the
// encoder pins, vqenc_event() plays a scripted event sequence: the firmware under test
// defines vqenc_script (program memory, 'L' rotate left, 'R' rotate right, 'P' press).
// When the script is used up the simulation stops.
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
// Dispatches the pending encoder events to the registered callbacks.
void vqenc_event(void);

#endif
