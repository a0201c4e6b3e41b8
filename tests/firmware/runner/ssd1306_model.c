/*
 * Models an SSD1306 on the simulated TWI bus. twi_hook acknowledges its own write address and each
 * byte written while selected. take_byte splits the stream into control bytes and command or data
 * bytes. take_command_byte gathers a command with its parameters before run_command applies it.
 * take_data_byte writes into the 8-page by 128-column RAM and advances the address in the chosen
 * addressing mode. ssd1306_model_pixel maps the RAM through remap, scan direction and start line
 * to the panel, which ssd1306_model_print draws; unsupported commands and malformed transfers
 * increment faults.
 */
#include "ssd1306_model.h"

#include <avr_twi.h>
#include <sim_irq.h>
#include <string.h>

static const char* irq_names[2] = { "<ssd1306.in", ">ssd1306.out" };

// Gives the parameter bytes that follow a command; an unlisted command is one byte. For example,
// 0x21 needs two more bytes and 0x26 needs six.
static int parameter_count(uint8_t c)
{
    switch (c) {
    case 0x20:
    case 0x81:
    case 0x8D:
    case 0xA8:
    case 0xD3:
    case 0xD5:
    case 0xD9:
    case 0xDA:
    case 0xDB:
        return 1;
    case 0x21:
    case 0x22:
    case 0xA3:
        return 2;
    case 0x29:
    case 0x2A:
        return 5;
    case 0x26:
    case 0x27:
        return 6;
    default:
        return 0;
    }
}

static void run_command(ssd1306_model_t* m)
{
    const uint8_t* p = m->command;
    uint8_t c = p[0];
    // The page-mode column is set in two halves: 0x00..0x0F gives the low nibble and 0x10..0x1F
    // the high one, so 0x02 then 0x13 sets column 0x32, which is 50.
    if (c <= 0x0F) {
        m->page_mode_col_start = (m->page_mode_col_start & 0xF0) | c;
        m->col = m->page_mode_col_start;
    } else if (c <= 0x1F) {
        m->page_mode_col_start = (uint8_t)((m->page_mode_col_start & 0x0F) | ((c & 0x0F) << 4));
        m->col = m->page_mode_col_start;
    } else if (c == 0x20) {
        // Mode 0 is horizontal, 1 vertical and 2 page; a value above 2 counts as a fault, and
        // take_data_byte treats any mode other than 0 or 1 like page mode.
        if (p[1] > 2)
            m->faults++;
        m->mode = p[1] & 3;
    } else if (c == 0x21) {
        m->col_start = p[1] & 0x7F;
        m->col_end = p[2] & 0x7F;
        m->col = m->col_start;
    } else if (c == 0x22) {
        m->page_start = p[1] & 7;
        m->page_end = p[2] & 7;
        m->page = m->page_start;
    } else if (c >= 0x40 && c <= 0x7F) {
        m->start_line = c & 0x3F;
    } else if (c == 0x8D) {
        // Bit 2 of the parameter enables the charge pump; without it ssd1306_model_pixel shows the
        // panel dark.
        m->charge_pump = (p[1] & 0x04) != 0;
    } else if (c == 0xA0 || c == 0xA1) {
        m->remap = c & 1;
    } else if (c == 0xA4 || c == 0xA5) {
        m->entire_on = c & 1;
    } else if (c == 0xA6 || c == 0xA7) {
        m->inverted = c & 1;
    } else if (c == 0xAE || c == 0xAF) {
        m->display_on = c & 1;
    } else if (c >= 0xB0 && c <= 0xB7) {
        m->page = c & 7;
    } else if (c == 0xC0 || c == 0xC8) {
        m->scan_reversed = c == 0xC8;
    } else if (c == 0xD3) {
        if (p[1] != 0)
            m->faults++; // the picture would be shifted; the model keeps it simple
    } else if (c == 0x81 || c == 0xA8 || c == 0xD5 || c == 0xD9 || c == 0xDA || c == 0xDB
        || c == 0x2E || c == 0xE3) {
        // timing and analogue settings: no effect on the picture
    } else {
        m->faults++;
    }
}

static void take_command_byte(ssd1306_model_t* m, uint8_t b)
{
    // The first byte fixes the command's length. command_length stays nonzero until the last
    // parameter, so a STOP in between counts as a fault.
    if (m->command_length == 0)
        m->command_needed = (uint8_t)(1 + parameter_count(b));
    m->command[m->command_length++] = b;
    if (m->command_length == m->command_needed) {
        run_command(m);
        m->command_length = 0;
    }
}

static void take_data_byte(ssd1306_model_t* m, uint8_t b)
{
    // Masking keeps page and column inside the RAM array whatever the address registers hold.
    m->ram[m->page & 7][m->col & 0x7F] = b;
    m->data_bytes++;
    // In horizontal mode the column runs col_start..col_end, then wraps to the next page, and the
    // page wraps to page_start. With the full window, 1024 bytes fill the screen once and the next
    // byte lands at page 0, column 0. Vertical mode swaps page and column.
    if (m->mode == 0) {
        if (m->col >= m->col_end) {
            m->col = m->col_start;
            m->page = m->page >= m->page_end ? m->page_start : m->page + 1;
        } else {
            m->col++;
        }
    } else if (m->mode == 1) {
        if (m->page >= m->page_end) {
            m->page = m->page_start;
            m->col = m->col >= m->col_end ? m->col_start : m->col + 1;
        } else {
            m->page++;
        }
    } else {
        // In page mode only the column moves, returning to the page-mode start column after 127;
        // the page stays put.
        m->col = m->col >= 127 ? m->page_mode_col_start : m->col + 1;
    }
}

static void take_byte(ssd1306_model_t* m, uint8_t b)
{
    // In a control byte, bit 7 is Co and bit 6 is data/command. With Co clear, every later byte of
    // the transfer is of that kind; with Co set, another control byte follows each byte.
    if (m->expect_control) {
        if (b & 0x3F)
            m->faults++; // the low six bits of a control byte are 0
        m->continuation = (b & 0x80) != 0;
        m->data_mode = (b & 0x40) != 0;
        m->expect_control = 0;
        return;
    }
    if (m->data_mode)
        take_data_byte(m, b);
    else
        take_command_byte(m, b);
    if (m->continuation)
        m->expect_control = 1;
}

static void twi_hook(struct avr_irq_t* irq, uint32_t value, void* param)
{
    (void)irq;
    ssd1306_model_t* m = (ssd1306_model_t*)param;
    avr_twi_msg_irq_t v;
    v.u.v = value;
    // STOP deselects and drops any half-gathered command, so the next transfer starts cleanly.
    if (v.u.twi.msg & TWI_COND_STOP) {
        if (m->selected && m->command_length)
            m->faults++; // a command cut short by STOP
        m->selected = 0;
        m->command_length = 0;
    }
    if (v.u.twi.msg & TWI_COND_START) {
        m->selected = 0;
        // Only a write to the configured 7-bit address selects the model; reads and other
        // addresses get no acknowledge.
        if ((v.u.twi.addr >> 1) == m->address && !(v.u.twi.addr & 1)) {
            m->selected = 1;
            m->expect_control = 1;
            m->command_length = 0;
            avr_raise_irq(m->irq + TWI_IRQ_INPUT, avr_twi_irq_msg(TWI_COND_ACK, v.u.twi.addr, 1));
        }
    }
    if (m->selected && (v.u.twi.msg & TWI_COND_WRITE)) {
        // Each byte written while selected is acknowledged before the model processes it.
        avr_raise_irq(m->irq + TWI_IRQ_INPUT, avr_twi_irq_msg(TWI_COND_ACK, v.u.twi.addr, 1));
        take_byte(m, v.u.twi.data);
    }
}

void ssd1306_model_attach(avr_t* avr, ssd1306_model_t* m, uint8_t address)
{
    memset(m, 0, sizeof(*m));
    m->address = address;
    // The remaining reset defaults give the full window: columns 0..127 and pages 0..7.
    m->mode = 2; // reset state: page addressing
    m->col_end = 127;
    m->page_end = 7;
    m->irq = avr_alloc_irq(&avr->irq_pool, 0, 2, irq_names);
    avr_irq_register_notify(m->irq + TWI_IRQ_OUTPUT, twi_hook, m);
    // The model both feeds acknowledges into the TWI input and listens on its output.
    avr_connect_irq(
        m->irq + TWI_IRQ_INPUT, avr_io_getirq(avr, AVR_IOCTL_TWI_GETIRQ(0), TWI_IRQ_INPUT));
    avr_connect_irq(
        avr_io_getirq(avr, AVR_IOCTL_TWI_GETIRQ(0), TWI_IRQ_OUTPUT), m->irq + TWI_IRQ_OUTPUT);
}

int ssd1306_model_pixel(const ssd1306_model_t* m, int x, int y)
{
    // The panel is dark unless the display is on and the charge pump is enabled; the entire-on
    // command lights every pixel whatever the RAM holds.
    if (!m->display_on || !m->charge_pump)
        return 0;
    if (m->entire_on)
        return 1;
    // The panel as mounted on the usual modules: remapped segments and reversed COM scan
    // show column 0 at the left and RAM row 0 at the top.
    int col = m->remap ? x : 127 - x;
    int row = m->scan_reversed ? y : 63 - y;
    // The start line rotates the rows, wrapping within 64.
    row = (row + m->start_line) & 63;
    int lit = (m->ram[row >> 3][col] >> (row & 7)) & 1;
    return m->inverted ? !lit : lit;
}

void ssd1306_model_print(const ssd1306_model_t* m, FILE* out)
{
    char line[129];
    // The terminator is set once, since every row fills exactly 128 characters.
    line[128] = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 128; ++x)
            line[x] = ssd1306_model_pixel(m, x, y) ? '#' : '.';
        fprintf(out, "%s\n", line);
    }
}
