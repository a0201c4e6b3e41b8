/* The stored properties table of the second sample menu. Only its factory table is used:
 * the RAM and EEPROM tables and the three operations are the glue's, which every menu
 * shares, so this file's own get private names. */
#include "../SimRename.h"

#undef menu_property
#undef menu_property_P
#undef menu_property_E
#undef copy_property_from_flash_to_ram_and_eeprom
#undef load_property_from_flash_if_eeprom_property_empty
#undef update_property_in_eeprom
#define menu_property SIM_NAME(sample_ram_unused)
#define menu_property_P SIM_NAME(sample_property_P)
#define menu_property_E SIM_NAME(sample_eeprom_unused)
#define copy_property_from_flash_to_ram_and_eeprom SIM_NAME(sample_copy_unused)
#define load_property_from_flash_if_eeprom_property_empty SIM_NAME(sample_load_unused)
#define update_property_in_eeprom SIM_NAME(sample_update_unused)

#include "vq_properties.c.txt"
