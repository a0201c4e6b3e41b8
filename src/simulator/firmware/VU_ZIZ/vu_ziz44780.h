/* Character display library VU_ZIZ (HD44780), host build for the simulator: the same calls,
 * writing into the simulated display memory instead of the port pins. */
#ifndef VU_ZIZ44780_H_
#define VU_ZIZ44780_H_

#include <inttypes.h>

void lcd_init(void);
void lcd_cls(void);
void lcd_locate(uint8_t y, uint8_t x);
void lcd_char(char c);
void lcd_str(const char* text);
void lcd_str_P(const char* text);

#endif
