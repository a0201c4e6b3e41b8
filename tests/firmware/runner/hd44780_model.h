// Test tool: an HD44780 character display at the simulated chip's port pins (RS, E, D4..D7,
// R/W tied low). It latches a nibble on each falling edge of E, starts in 8-bit mode as after
// power-up, follows the reset sequence into 4-bit mode and runs the instructions into its
// display RAM. An instruction that comes before the previous one has finished (37 us, 1.52 ms
// for clear and home) counts as a fault: the real controller would drop it.
#ifndef HD44780_MODEL_H_
#define HD44780_MODEL_H_

#include <sim_avr.h>
#include <stdint.h>
#include <stdio.h>

typedef struct hd44780_pin_t
{
    char port;
    uint8_t bit;
} hd44780_pin_t;

typedef struct hd44780_model_t
{
    avr_t* avr;
    avr_irq_t* irq;
    int cols, rows;
    uint8_t pins; // bit 0 RS, bit 1 E, bits 2..5 D4..D7
    uint8_t four_bit, high_nibble_pending, high_nibble;
    uint8_t ddram[128];
    uint8_t address, cgram_mode, increment, display_on, two_lines;
    avr_cycle_count_t busy_until;
    unsigned faults;
    unsigned instructions;
} hd44780_model_t;

// pins: RS, E, D4, D5, D6, D7
void hd44780_model_attach(
    avr_t* avr, hd44780_model_t* model, const hd44780_pin_t pins[6], int cols, int rows);
// One line a row of the display, exactly cols characters (non-ASCII shown as '~').
void hd44780_model_print(const hd44780_model_t* model, FILE* out);

#endif
