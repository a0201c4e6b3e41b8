/*
 * Stands in for the VU_ZIZ character display library: each call traces its name and arguments, and
 * lcd_str_P reads its text from program memory.
 */
#include "vu_ziz44780.h"

#include "../trace/fw_trace.h"

void lcd_init(void)
{
    TRACE("lcd_init");
}

void lcd_cls(void)
{
    TRACE("lcd_cls");
}

void lcd_locate(uint8_t y, uint8_t x)
{
    TRACE("lcd_locate %d %d", y, x);
}

void lcd_char(char c)
{
    TRACE("lcd_char '%c'", c);
}

void lcd_str(const char* text)
{
    TRACE("lcd_str '%s'", text);
}

void lcd_str_P(const char* text)
{
    TRACE("lcd_str '%S'", text);
}
