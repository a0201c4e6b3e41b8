/* HD44780 on the host: a cursor address into 128 bytes of display memory with the
 * controller's two-line wrap (0x27 -> 0x40, 0x67 -> 0x00). Polish letters of Windows-1250
 * fall back to their plain Latin forms, as the board library writes them. */
#include "vu_ziz44780.h"

#include "../SimHost.h"

#include <string.h>

uint8_t sim_lcd_ddram[128];
uint8_t sim_lcd_columns = 16;
uint8_t sim_lcd_rows = 2;

static uint8_t address;

uint8_t sim_lcd_row_address(uint8_t row)
{
    /* Rows 2 and 3 continue rows 0 and 1 after the visible columns. */
    static const uint8_t starts[4] = { 0x00, 0x40, 0x00, 0x40 };
    uint8_t start = starts[row & 3];
    if (row & 2)
        start += sim_lcd_columns;
    return start;
}

static char PlainLetter(char c)
{
    static const char from[] = "\xB9\xA5\xE6\xC6\xEA\xCA\xB3\xA3\xF1\xD1\xF3\xD3\x9C\x8C\x9F\x8F\xBF\xAF";
    static const char to[] = "aAcCeElLnNoOsSzZzZ";
    const char *hit = c ? strchr(from, c) : NULL;
    return hit ? to[hit - from] : c;
}

void lcd_init(void)
{
    lcd_cls();
}

void lcd_cls(void)
{
    memset(sim_lcd_ddram, ' ', sizeof sim_lcd_ddram);
    address = 0;
}

void lcd_locate(uint8_t y, uint8_t x)
{
    address = (uint8_t)((sim_lcd_row_address(y) + x) & 0x7F);
}

void lcd_char(char c)
{
    sim_lcd_ddram[address] = (uint8_t)PlainLetter(c);
    address = (uint8_t)((address + 1) & 0x7F);
    if (address == 0x28)
        address = 0x40;
    else if (address == 0x68)
        address = 0x00;
}

void lcd_str(const char *text)
{
    while (*text)
        lcd_char(*text++);
}

void lcd_str_P(const char *text)
{
    lcd_str(text);
}

void sim_lcd_reset(void)
{
    /* The controller powers up with its memory blank and the cursor at 0. */
    lcd_cls();
}
