/*
 * Plays back a scripted encoder. Each vqenc_event() call takes the next character of vqenc_script
 * from program memory, traces it, and hands it to the switch or rotate callback registered
 * earlier. Rotation also moves a running position, which vqenc_reset_position() sets back to 0.
 */
#include "vqencoder.h"

#include "../trace/fw_trace.h"

#include <stddef.h>

// The sequence to play; a firmware without one stops at the first dispatch.
extern const char vqenc_script[] __attribute__((weak));

static TENC_ROTATE_CALLBACK rotate_callback;
static TENC_SWITCH_CALLBACK switch_callback;
static uint16_t script_pos;
static int position;

void vqenc_init(void)
{
    TRACE("vqenc_init");
}

void register_enc_rotate_callback(TENC_ROTATE_CALLBACK callback)
{
    rotate_callback = callback;
}

void register_enc_switch_callback(TENC_SWITCH_CALLBACK callback)
{
    switch_callback = callback;
}

void vqenc_reset_position(void)
{
    TRACE("vqenc_reset_position");
    position = 0;
}

void vqenc_event(void)
{
    // A weak symbol left undefined has address null, so a firmware without a script reads event 0
    // here and stops at its first dispatch.
    char event = vqenc_script ? pgm_read_byte(&vqenc_script[script_pos]) : 0;
    if (event == 0) {
        TRACE("END");
        fw_stop();
    }
    // fw_stop never returns, so only nonzero events reach this point.
    script_pos++;
    TRACE("ENC %c", event);
    if (event == 'P') {
        if (switch_callback)
            switch_callback();
    } else if (event == 'L' || event == 'R') {
        // Each 'L' or 'R' moves position by one, so R R L passes 1, 2, 1 to the callback; any
        // other character is only traced.
        int8_t dir = event == 'L' ? ENC_LEFT : ENC_RIGHT;
        position += dir;
        if (rotate_callback)
            rotate_callback(dir, position);
    }
}
