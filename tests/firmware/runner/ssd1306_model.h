// Test tool: an SSD1306 128x64 OLED on the simulated chip's I2C bus. It takes the control
// bytes, the commands with their parameters and the data stream into its display RAM in the
// three addressing modes, and shows the picture a panel would: dark until the charge pump
// and the display are on, mirrored by the segment remap and COM scan direction.
#ifndef SSD1306_MODEL_H_
#define SSD1306_MODEL_H_

#include <sim_avr.h>
#include <stdint.h>
#include <stdio.h>

typedef struct ssd1306_model_t
{
    avr_irq_t* irq;
    uint8_t address; // 7-bit
    uint8_t selected;
    uint8_t expect_control; // the next byte is a control byte
    uint8_t continuation; // Co bit of the last control byte
    uint8_t data_mode; // D/C# bit of the last control byte
    uint8_t command[7];
    uint8_t command_length, command_needed;

    uint8_t ram[8][128];
    uint8_t mode; // 0 horizontal, 1 vertical, 2 page
    uint8_t col, page;
    uint8_t col_start, col_end, page_start, page_end;
    uint8_t page_mode_col_start;
    uint8_t display_on, charge_pump, inverted, entire_on, remap, scan_reversed, start_line;
    unsigned faults; // bytes or commands a real panel would not take as meant
    unsigned data_bytes;
} ssd1306_model_t;

void ssd1306_model_attach(avr_t* avr, ssd1306_model_t* model, uint8_t address);
// The lit pixel at x, y of the panel as the viewer sees it.
int ssd1306_model_pixel(const ssd1306_model_t* model, int x, int y);
// 64 lines of 128 characters, '#' lit, '.' dark.
void ssd1306_model_print(const ssd1306_model_t* model, FILE* out);

#endif
