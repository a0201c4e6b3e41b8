/* What the simulator's C++ side and the firmware sources built for the host share: the
 * loaded menu's geometry and strings, the node table builder, the two display memories, the
 * input hand-over and one table of entry points per firmware variant. */
#ifndef ZELMORA_SIM_HOST_H_
#define ZELMORA_SIM_HOST_H_

#include <inttypes.h>
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#define SIM_MAX_LEVEL_NODES 255
#define SIM_MAX_PROPERTIES 128

/* The three display fields, as the generated defines would hold them. */
typedef struct
{
    int menuLinesCount;
    int firstLinePos;
    int lineHeight;
} TSimGeometry;

extern TSimGeometry sim_geometry;
/* The loaded menu's property layout, as the project's vq_properties_layout.h would hold it:
 * one key per property (0xFFFF past the last) and the signature over them. */
extern uint16_t sim_layout_keys[SIM_MAX_PROPERTIES + 1];
extern uint16_t sim_layout_signature;
extern const char* sim_main_menu_string;

/* Node table: records 0 .. count-1; links are record indexes, -1 for NULL. */
int sim_nodes_build(int count);
void sim_nodes_set(int index, uint8_t nodeId, const char* title, int8_t function, int8_t property,
    int branchNext, int branchPrev, int nodeNext, int nodePrev);
void sim_nodes_free(void);

/* SSD1306 picture: 8 pages of 128 columns, bit 0 the top row of a page, as the chip's
 * display memory holds it; and whether the panel is switched on. */
#define SIM_OLED_WIDTH 128
#define SIM_OLED_HEIGHT 64
extern uint8_t sim_oled_gddram[SIM_OLED_WIDTH * SIM_OLED_HEIGHT / 8];
extern uint8_t sim_oled_on;
extern uint8_t sim_oled_inverted; /* the whole panel in negative */

/* HD44780 display memory (DDRAM, 0x00-0x7F as addressed) and the panel's row start
 * addresses for the chosen size. */
extern uint8_t sim_lcd_ddram[128];
extern uint8_t sim_lcd_columns;
extern uint8_t sim_lcd_rows;
extern uint8_t sim_lcd_on; /* display on (display control instruction) */
uint8_t sim_lcd_row_address(uint8_t row);

/* The columns of a character in the graphic library's 6x8 font (bit 0 the top row); 0 when
 * the font lacks it. Used to draw the character panel's cells as dots. */
int sim_font_glyph(uint8_t c, uint8_t* columns, uint8_t* width);

/* Inputs, handed from the simulator to the firmware's encoder library. */
enum {
    SIM_INPUT_LEFT,
    SIM_INPUT_RIGHT,
    SIM_INPUT_PRESS,
    SIM_INPUT_BACK,
    SIM_INPUT_TIMEOUT,
    SIM_INPUT_STOP
};
/* Implemented by the simulator: blocks the firmware until the next input. */
int sim_wait_input(void);
/* Implemented by the simulator: a delay advances the simulated clock (util/delay.h). */
void sim_delay_us(double us);

void sim_drivers_reset(void);

/* Entry points of one firmware variant. */
typedef struct TSimFirmwareApi
{
    const char* name;
    int (*main)(void);
    /* Back to power-on state of the engine and the RAM tables; the EEPROM stays. */
    void (*reset)(void);
    void (*eraseEeprom)(void);
    /* The factory table: the given kinds (count records), or the second sample's table. */
    int (*setFactoryTable)(const uint8_t* kinds, int count, int secondSample);
    /* One property of the RAM table: its four value bytes and its kind. */
    int (*propertyBytes)(int index, uint8_t* value4, uint8_t* kind);
    /* The simulated EEPROM (the EEMEM property table and the layout record) and its size. */
    uint8_t* (*eeprom)(size_t* size);
} TSimFirmwareApi;

extern const TSimFirmwareApi oled_a0_api;
extern const TSimFirmwareApi oled_a1_api;
extern const TSimFirmwareApi lcd_a0_api;
extern const TSimFirmwareApi lcd_a1_api;

/* Runs the variant's main() until the simulator stops it (SIM_INPUT_STOP). */
void sim_run_firmware(const TSimFirmwareApi* api);

#ifdef __cplusplus
}
#endif

#endif
