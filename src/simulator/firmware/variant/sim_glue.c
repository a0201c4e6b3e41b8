/* One firmware variant's share of what a written project adds around the stored files: the
 * property tables with the three operations the generator writes (taken from it at build
 * time), the node callback of a menu other than the second sample (the callback file the
 * board files write: the case of a node with a property opens its editor, the other cases
 * do nothing), and the entry points the simulator calls. */
#include "../SimRename.h"

#include "VQ_MENU_LIB/vq_menu_include.h"
#include "board/DU_ZARAZUV2/vqencoder.h"
#include "SimHost.h"
#include "board/VQ_EDIT/vq_edit.h"

#include <avr/eeprom.h>
#include <avr/pgmspace.h>
#include <string.h>

TPROPERTY menu_property[MENU_PROPERTY_COUNT];
/* The simulated EEPROM: the EEMEM property table from address 0, and at the top the layout
 * record that the board's EEPROM check keeps (an eight-byte header, a key per property). */
static struct
{
    TPROPERTY table[MENU_PROPERTY_COUNT];
    uint8_t record[2 * MENU_PROPERTY_COUNT + 8];
} eeprom;
#undef menu_property_E
#define menu_property_E (eeprom.table)
/* The same table for the property editors, which save a confirmed value into it. */
TPROPERTY *const SIM_NAME(eeprom_table) = eeprom.table;
/* The factory table: program memory on the chip, filled from the loaded menu here. */
static TPROPERTY factory_table[MENU_PROPERTY_COUNT];
static int second_sample;

extern const TPROPERTY SIM_NAME(sample_property_P)[MENU_PROPERTY_COUNT];
void SIM_NAME(sample_execute_node)(uint8_t fun_id, uint8_t prop_id, TNODE *this_node);
int main(void);

/* The factory table stands in for the flash table; the board's EEPROM check reads it too. */
#undef menu_property_P
#define menu_property_P factory_table

/* copy_property_from_flash_to_ram_and_eeprom(), load_property_from_flash_if_eeprom_property_empty()
 * and update_property_in_eeprom() as the generator writes them into vq_properties.c. Their
 * loop compares an int index with the table's size in bytes, which is far below INT_MAX. */
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsign-compare"
#include "property_functions.inc"
#pragma GCC diagnostic pop

void execute_node(uint8_t fun_id, uint8_t prop_id, TNODE *this_node)
{
    if (second_sample)
        SIM_NAME(sample_execute_node)(fun_id, prop_id, this_node);
    else if ((int8_t)prop_id >= 0) /* only Property items have a property */
        vq_edit_property(prop_id, get_actual_cursor_y());
}

/* The board's EEPROM check over the simulated EEPROM, with the loaded menu's layout. */
#define VQ_EEPROM_END (eeprom.record + sizeof eeprom.record)
#define VQ_EEPROM_ADDRESS(pointer) ((uint16_t)((const uint8_t *)(pointer) - (const uint8_t *)&eeprom))
#define VQ_EEPROM_POINTER(address) ((const uint8_t *)&eeprom + (address))
#include "board/VQ_MENU_LIB/vq_eeprom_layout.c"

static void Reset(void)
{
    /* The engine's own calls bring its state back to that after a reset of the chip. */
    register_timeout_counter_ptr(NULL);
    register_execute_node_fun_callback(NULL);
    register_reset_controller_pos_callback(NULL);
    vq_menu_hide();
    set_current_node(NULL);
    memset(menu_property, 0, sizeof menu_property);
}

static void EraseEeprom(void)
{
    memset(&eeprom, 0xFF, sizeof eeprom);
}

static int SetFactoryTable(const uint8_t *kinds, int count, int secondSample)
{
    if (count < 0 || count > MENU_PROPERTY_COUNT)
        return 0;
    memset(factory_table, 0, sizeof factory_table);
    second_sample = secondSample;
    if (secondSample) {
        memcpy(factory_table, SIM_NAME(sample_property_P), sizeof factory_table);
        return 1;
    }
    for (int i = 0; i < count; i++)
        factory_table[i].type = kinds[i];
    return 1;
}

static int PropertyBytes(int index, uint8_t *value4, uint8_t *kind)
{
    if (index < 0 || index >= MENU_PROPERTY_COUNT)
        return 0;
    memcpy(value4, menu_property[index].tab, 4);
    *kind = menu_property[index].type;
    return 1;
}

static uint8_t *Eeprom(size_t *size)
{
    *size = sizeof eeprom;
    return (uint8_t *)&eeprom;
}

const TSimFirmwareApi SIM_NAME(api) = {
    SIM_VARIANT_NAME,
    main,
    Reset,
    EraseEeprom,
    SetFactoryTable,
    PropertyBytes,
    Eeprom,
};
