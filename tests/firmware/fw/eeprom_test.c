// Test firmware: the property operations on a chip whose EEPROM starts erased. Prints the
// results of load_property_from_flash_if_eeprom_property_empty and hex dumps of the RAM,
// flash and EEPROM tables after each step.
#include "../VQ_MENU_LIB/vq_menu_include.h"
#include "../trace/fw_trace.h"

#include <avr/eeprom.h>
#include <avr/pgmspace.h>

#define TABLE_SIZE (sizeof(TPROPERTY) * MENU_PROPERTY_COUNT)

static void DumpRam(void)
{
    const uint8_t* bytes = (const uint8_t*)menu_property;
    printf_P(PSTR("ram="));
    for (uint16_t i = 0; i < TABLE_SIZE; i++)
        printf_P(PSTR("%02x"), bytes[i]);
    printf_P(PSTR("\n"));
}

static void DumpFlash(void)
{
    const uint8_t* bytes = (const uint8_t*)menu_property_P;
    printf_P(PSTR("flash="));
    for (uint16_t i = 0; i < TABLE_SIZE; i++)
        printf_P(PSTR("%02x"), pgm_read_byte(bytes + i));
    printf_P(PSTR("\n"));
}

static void DumpEeprom(void)
{
    const uint8_t* bytes = (const uint8_t*)menu_property_E;
    printf_P(PSTR("eeprom="));
    for (uint16_t i = 0; i < TABLE_SIZE; i++)
        printf_P(PSTR("%02x"), eeprom_read_byte(bytes + i));
    printf_P(PSTR("\n"));
}

static void Load(const char* step)
{
    memset(menu_property, 0x55, TABLE_SIZE);
    uint8_t result = load_property_from_flash_if_eeprom_property_empty();
    TRACE("%S load=%d", step, result);
    DumpRam();
    DumpEeprom();
}

int main(void)
{
    TRACE("record=%d count=%d", (int)sizeof(TPROPERTY), MENU_PROPERTY_COUNT);
    DumpFlash();
    Load(PSTR("erased"));
    Load(PSTR("again"));

    // Erased again, except for one byte of 0x00 in the middle of the table.
    for (uint16_t i = 0; i < TABLE_SIZE; i++)
        eeprom_write_byte((uint8_t*)menu_property_E + i, 0xFF);
    eeprom_write_byte((uint8_t*)menu_property_E + TABLE_SIZE / 2, 0x00);
    Load(PSTR("one byte"));

    // A changed working value reaches the EEPROM through update_property_in_eeprom.
    ((uint8_t*)menu_property)[1] = 0xA5;
    update_property_in_eeprom();
    TRACE("updated");
    DumpRam();
    DumpEeprom();

    TRACE("END");
    fw_stop();
}
