/*
 * Models an HD44780 at six port pins. pin_hook keeps the pin levels in one byte and latches on
 * each falling edge of E. latch turns nibbles into instructions, one per pulse in 8-bit mode and
 * two in 4-bit mode. run_instruction applies each instruction to DDRAM and the address counter,
 * counting a fault when the previous instruction is still busy. hd44780_model_print reads DDRAM
 * back row by row.
 */
#include "hd44780_model.h"

#include <avr_ioport.h>
#include <sim_irq.h>
#include <sim_time.h>
#include <string.h>

static const char* irq_names[6]
    = { "<hd44780.rs", "<hd44780.e", "<hd44780.d4", "<hd44780.d5", "<hd44780.d6", "<hd44780.d7" };

// CGRAM addresses wrap within 0..0x3F. In two-line mode DDRAM holds 0x00..0x27 and 0x40..0x67, so
// stepping past one line lands on the other: 0x27+1 goes to 0x40, 0x67+1 to 0x00, 0x40-1 to 0x27
// and 0x00-1 to 0x67.
static void step_address(hd44780_model_t* m)
{
    if (m->cgram_mode) {
        m->address = (uint8_t)((m->address + (m->increment ? 1 : -1)) & 0x3F);
        return;
    }
    int a = m->address + (m->increment ? 1 : -1);
    if (m->two_lines) {
        if (a == 0x28)
            a = 0x40;
        else if (a == 0x68)
            a = 0x00;
        else if (a == 0x3F)
            a = 0x27;
        else if (a == -1)
            a = 0x67;
    }
    m->address = (uint8_t)(a & 0x7F);
}

static void run_instruction(hd44780_model_t* m, uint8_t value, int rs)
{
    avr_cycle_count_t now = m->avr->cycle;
    // Busy time is counted from the previous latch; at 16 MHz a clear or home keeps the model busy
    // for 24320 cycles.
    if (now < m->busy_until)
        m->faults++;
    m->instructions++;
    avr_cycle_count_t duration = avr_usec_to_cycles(m->avr, 37);
    // Bits are tested from the highest down, so the highest set bit picks the instruction. A data
    // write in CGRAM mode stores nothing and only moves the address.
    if (rs) {
        if (!m->cgram_mode)
            m->ddram[m->address & 0x7F] = value;
        step_address(m);
    } else if (value & 0x80) {
        m->address = value & 0x7F;
        m->cgram_mode = 0;
    } else if (value & 0x40) {
        m->address = value & 0x3F;
        m->cgram_mode = 1;
    } else if (value & 0x20) {
        // Only a function set with DL clear changes four_bit, and it only ever sets it, so a later
        // 8-bit function set stays in 4-bit mode.
        if (!(value & 0x10))
            m->four_bit = 1;
        m->two_lines = (value & 0x08) != 0;
    } else if (value & 0x10) {
        // A cursor shift steps the address in the direction of bit 0x04 without changing the entry
        // mode; display shifts are ignored.
        if (!(value & 0x08)) { // cursor move
            int save = m->increment;
            m->increment = (value & 0x04) != 0;
            step_address(m);
            m->increment = save;
        }
    } else if (value & 0x08) {
        m->display_on = (value & 0x04) != 0;
    } else if (value & 0x04) {
        m->increment = (value & 0x02) != 0;
    } else if (value & 0x02) {
        m->address = 0;
        m->cgram_mode = 0;
        duration = avr_usec_to_cycles(m->avr, 1520);
    } else if (value & 0x01) {
        memset(m->ddram, ' ', sizeof(m->ddram));
        m->address = 0;
        m->cgram_mode = 0;
        m->increment = 1;
        duration = avr_usec_to_cycles(m->avr, 1520);
    }
    m->busy_until = now + duration;
}

static void latch(hd44780_model_t* m)
{
    uint8_t nibble = (m->pins >> 2) & 0x0F;
    int rs = m->pins & 1;
    if (!m->four_bit) {
        // 8-bit mode: D0..D3 are not wired, so each E pulse is one instruction with them 0.
        run_instruction(m, (uint8_t)(nibble << 4), rs);
        m->high_nibble_pending = 0;
        return;
    }
    // The reset pulses 3, 3, 3, 2 run in 8-bit mode as 0x30, 0x30, 0x30, 0x20, and the last one
    // sets four_bit. From then on, 0x28 arrives as high nibble 2 followed by 8.
    if (!m->high_nibble_pending) {
        m->high_nibble = nibble;
        m->high_nibble_pending = 1;
        return;
    }
    m->high_nibble_pending = 0;
    run_instruction(m, (uint8_t)(m->high_nibble << 4 | nibble), rs);
}

static void pin_hook(struct avr_irq_t* irq, uint32_t value, void* param)
{
    hd44780_model_t* m = (hd44780_model_t*)param;
    // The irq's offset among the six allocated follows the order RS, E, D4..D7, which puts D4..D7
    // in bits 2..5.
    int index = (int)(irq - m->irq);
    uint8_t before = m->pins;
    if (value)
        m->pins |= (uint8_t)(1 << index);
    else
        m->pins &= (uint8_t) ~(1 << index);
    // Only E going from high to low latches.
    if (index == 1 && (before & 2) && !(m->pins & 2))
        latch(m);
}

void hd44780_model_attach(
    avr_t* avr, hd44780_model_t* m, const hd44780_pin_t pins[6], int cols, int rows)
{
    memset(m, 0, sizeof(*m));
    // DDRAM starts as spaces and the display starts off, so print shows blanks until a display-on
    // instruction.
    memset(m->ddram, ' ', sizeof(m->ddram));
    m->avr = avr;
    m->cols = cols;
    m->rows = rows;
    m->increment = 1;
    m->irq = avr_alloc_irq(&avr->irq_pool, 0, 6, irq_names);
    for (int i = 0; i < 6; ++i) {
        avr_irq_register_notify(m->irq + i, pin_hook, m);
        avr_connect_irq(
            avr_io_getirq(avr, AVR_IOCTL_IOPORT_GETIRQ(pins[i].port), pins[i].bit), m->irq + i);
    }
}

void hd44780_model_print(const hd44780_model_t* m, FILE* out)
{
    for (int row = 0; row < m->rows; ++row) {
        int base = ((row & 1) ? 0x40 : 0x00) + ((row & 2) ? m->cols : 0);
        for (int col = 0; col < m->cols; ++col) {
            uint8_t c = m->display_on ? m->ddram[(base + col) & 0x7F] : ' ';
            fputc(c >= 0x20 && c < 0x7F ? c : '~', out);
        }
        fputc('\n', out);
    }
}
