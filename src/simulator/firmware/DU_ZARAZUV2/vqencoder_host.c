/* The encoder library on the host, behind the board library's own header. vqenc_event() is where the firmware waits for the user:
 * it blocks until the simulator hands over an input, and leaves the firmware for good (back
 * to sim_run_firmware) when the simulator stops it. */
#include "vqencoder.h"

#include "../SimHost.h"

#include <setjmp.h>
#include <stddef.h>

static TENC_ROTATE_CALLBACK rotate_callback;
static TENC_SWITCH_CALLBACK switch_callback;
static int position;
static jmp_buf stop_jump;
static const TSimFirmwareApi *running_api;

void vqenc_init(void)
{
    position = 0;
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
    position = 0;
}

int vqenc_position(void)
{
    return position;
}

TSimEncRotate sim_enc_rotate_callback(void)
{
    return rotate_callback;
}

void vqenc_event(void)
{
    switch (sim_wait_input()) {
    case SIM_INPUT_LEFT:
        position--;
        if (rotate_callback)
            rotate_callback(ENC_LEFT, position);
        break;
    case SIM_INPUT_RIGHT:
        position++;
        if (rotate_callback)
            rotate_callback(ENC_RIGHT, position);
        break;
    case SIM_INPUT_PRESS:
        if (switch_callback)
            switch_callback();
        break;
    case SIM_INPUT_BACK:
        running_api->back();
        break;
    case SIM_INPUT_TIMEOUT:
        running_api->timeout();
        break;
    default:
        /* Only C frames of the firmware lie between here and sim_run_firmware. */
        longjmp(stop_jump, 1);
    }
}

void sim_run_firmware(const TSimFirmwareApi *api)
{
    running_api = api;
    if (setjmp(stop_jump) == 0)
        api->main();
    running_api = NULL;
}

void sim_encoder_reset(void)
{
    rotate_callback = NULL;
    switch_callback = NULL;
    position = 0;
}
