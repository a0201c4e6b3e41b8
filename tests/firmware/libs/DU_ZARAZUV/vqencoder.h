// Test fixture: stand-in for the older encoder library DU_ZARAZUV, as the archive's user
// files call it. Only declared: the archive's sources are compiled, not run.
#ifndef VQENCODER_H_
#define VQENCODER_H_

#include <inttypes.h>

#define ENC_LEFT -1
#define ENC_RIGHT 1

void register_enc_callback(void (*callback)(int8_t dir, int value));
void register_switch_callback(void (*callback)(void));
void ENCODER_EVENT(void);

#endif
