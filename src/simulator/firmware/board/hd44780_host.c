/* The HD44780 as the board library's pin layer reaches it, on the host: the instructions
 * and data bytes of vz_hw_write() acting on the display memory (DDRAM) and its address
 * counter, with the controller's two-line wrap (0x27 -> 0x40, 0x67 -> 0x00). The nibbles of
 * the reset sequence leave nothing to model. */
#include "board/VU_ZIZ/vu_ziz_hw.h"

#include "../SimHost.h"

#include <string.h>

uint8_t sim_lcd_ddram[128];
uint8_t sim_lcd_columns = 16;
uint8_t sim_lcd_rows = 2;
uint8_t sim_lcd_on;

static uint8_t address;
static int8_t step = 1;
static uint8_t cgram; /* the last address set was one in CGRAM */

uint8_t sim_lcd_row_address(uint8_t row)
{
    return (uint8_t)(((row & 1) ? 0x40 : 0x00) + ((row & 2) ? sim_lcd_columns : 0));
}

static void Advance(int8_t by)
{
    if (by > 0)
        address = address == 0x27 ? 0x40 : address == 0x67 ? 0x00 : (uint8_t)(address + 1);
    else
        address = address == 0x40 ? 0x27 : address == 0x00 ? 0x67 : (uint8_t)(address - 1);
}

void vz_hw_init(void) { }

void vz_hw_nibble(uint8_t nibble)
{
    (void)nibble;
}

void vz_hw_write(uint8_t value, uint8_t rs)
{
    if (rs) {
        if (!cgram) {
            sim_lcd_ddram[address & 0x7F] = value;
            Advance(step);
        }
        return;
    }
    if (value & 0x80) {
        address = value & 0x7F;
        cgram = 0;
    } else if (value & 0x40) {
        cgram = 1;
    } else if (value & 0x20) {
        /* function set: 4-bit, two lines */
    } else if (value & 0x10) {
        if (!(value & 0x08))
            Advance((value & 0x04) ? 1 : -1);
    } else if (value & 0x08) {
        sim_lcd_on = (value & 0x04) ? 1 : 0;
    } else if (value & 0x04) {
        step = (value & 0x02) ? 1 : -1;
    } else if (value & 0x02) {
        address = 0;
        cgram = 0;
    } else if (value & 0x01) {
        memset(sim_lcd_ddram, ' ', sizeof sim_lcd_ddram);
        address = 0;
        step = 1;
        cgram = 0;
    }
}

void vz_hw_wait_ms(uint8_t ms)
{
    sim_delay_us(ms * 1000.0);
}

void sim_lcd_reset(void)
{
    /* Power-up: blank memory, display off until the library's init. */
    memset(sim_lcd_ddram, ' ', sizeof sim_lcd_ddram);
    address = 0;
    step = 1;
    cgram = 0;
    sim_lcd_on = 0;
}
