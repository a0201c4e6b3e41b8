/* The encoder library on the host, behind the board library's own header. vqenc_event() is
 * where the firmware waits for the user: it blocks until the simulator hands over an input,
 * and leaves the firmware for good (back to sim_run_firmware) when the simulator stops it.
 * A back input is the long press the chip's library hands on to the back callback; a timeout
 * input is the idle time passing, counted into the registered idle counter as the chip's
 * timer would count it. */
#include "board/DU_ZARAZUV2/vqencoder.h"

#include "board/DU_ZARAZUV2/vqencoder_config.h"
#include "../SimHost.h"

#include <setjmp.h>
#include <stddef.h>

static TENC_ROTATE_CALLBACK rotate_callback;
static TENC_SWITCH_CALLBACK switch_callback;
static TENC_BACK_CALLBACK back_callback;
static int position;
static uint8_t* idle_counter;
static uint16_t millis;
static jmp_buf stop_jump;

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

void register_enc_back_callback(TENC_BACK_CALLBACK callback)
{
    back_callback = callback;
}

TENC_ROTATE_CALLBACK vqenc_rotate_callback(void)
{
    return rotate_callback;
}

TENC_SWITCH_CALLBACK vqenc_switch_callback(void)
{
    return switch_callback;
}

TENC_BACK_CALLBACK vqenc_back_callback(void)
{
    return back_callback;
}

/* Every input of the simulator is one deliberate step of the user, never a fast turn. */
uint8_t vqenc_fast_run(void)
{
    return 0;
}

uint16_t vqenc_millis(void)
{
    return millis;
}

void register_enc_idle_counter(uint8_t* counter)
{
    idle_counter = counter;
}

uint8_t vqenc_idle_expired(void)
{
    return VQENC_IDLE_TIMEOUT_S > 0 && idle_counter && *idle_counter >= VQENC_IDLE_TIMEOUT_S;
}

void vqenc_reset_position(void)
{
    position = 0;
}

int vqenc_position(void)
{
    return position;
}

void vqenc_event(void)
{
    const int input = sim_wait_input();
    /* A key in the simulator stands for a moment of the user's time. */
    millis = (uint16_t)(millis + 1000);
    if (input == SIM_INPUT_TIMEOUT) {
        /* The idle time passes: the counter gets the seconds the chip's timer would count. */
        if (idle_counter) {
            const int seconds = *idle_counter + (VQENC_IDLE_TIMEOUT_S > 0 ? VQENC_IDLE_TIMEOUT_S : 255);
            *idle_counter = (uint8_t)(seconds > 255 ? 255 : seconds);
        }
        return;
    }
    if (input == SIM_INPUT_LEFT || input == SIM_INPUT_RIGHT || input == SIM_INPUT_PRESS
        || input == SIM_INPUT_BACK) {
        if (idle_counter)
            *idle_counter = 0; /* the user is here */
    }
    switch (input) {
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
        /* The press held VQENC_LONG_PRESS_MS: the encoder library hands on back, not a click. */
        if (back_callback)
            back_callback();
        break;
    default:
        /* Only C frames of the firmware lie between here and sim_run_firmware. */
        longjmp(stop_jump, 1);
    }
}

void sim_run_firmware(const TSimFirmwareApi *api)
{
    if (setjmp(stop_jump) == 0)
        api->main();
}

void sim_encoder_reset(void)
{
    rotate_callback = NULL;
    switch_callback = NULL;
    back_callback = NULL;
    idle_counter = NULL;
    position = 0;
    millis = 0;
}
