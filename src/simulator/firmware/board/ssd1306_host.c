/* The SSD1306 as the board library's transport reaches it, on the host: the commands that
 * change what the panel shows (on, off, inverse) and the pages written into its display
 * memory. Addressing and the set-up commands need no model: the library always sends whole
 * pages into the window it sets. */
#include "board/VA_RIZU/va_rizu_hw.h"

#include "../SimHost.h"

#include <string.h>

uint8_t sim_oled_gddram[SIM_OLED_WIDTH * SIM_OLED_HEIGHT / 8];
uint8_t sim_oled_on;
uint8_t sim_oled_inverted;

/* Parameter bytes that follow each command (0 for the others). */
static uint8_t ParameterCount(uint8_t command)
{
    switch (command) {
    case 0x20: case 0x81: case 0x8D: case 0xA8: case 0xD3: case 0xD5: case 0xD9: case 0xDA:
    case 0xDB:
        return 1;
    case 0x21: case 0x22:
        return 2;
    default:
        return 0;
    }
}

void rz_hw_init(void)
{
    sim_delay_us(50000.0);
}

void rz_hw_command(const uint8_t *bytes, uint8_t count)
{
    for (uint8_t i = 0; i < count; i += 1 + ParameterCount(bytes[i])) {
        switch (bytes[i]) {
        case 0xAE: sim_oled_on = 0; break;
        case 0xAF: sim_oled_on = 1; break;
        case 0xA6: sim_oled_inverted = 0; break;
        case 0xA7: sim_oled_inverted = 1; break;
        default: break;
        }
    }
}

void rz_hw_send_pages(const uint8_t *buffer, uint8_t first_page, uint8_t last_page)
{
    if (last_page >= SIM_OLED_HEIGHT / 8)
        last_page = SIM_OLED_HEIGHT / 8 - 1;
    if (first_page > last_page)
        return;
    memcpy(&sim_oled_gddram[first_page * SIM_OLED_WIDTH], &buffer[first_page * SIM_OLED_WIDTH],
        (size_t)(last_page - first_page + 1) * SIM_OLED_WIDTH);
}

void sim_oled_reset(void)
{
    memset(sim_oled_gddram, 0, sizeof sim_oled_gddram);
    sim_oled_on = 0;
    sim_oled_inverted = 0;
}
