/*
 * vq_eeprom_image.h
 *
 * Forced in front of vq_properties.c (gcc -include) when the Makefile builds the EEPROM
 * image, never in the firmware: the factory table goes into EEPROM under a name of its own,
 * which the image's link takes as menu_property_E, and the table that the firmware keeps in
 * EEPROM goes into a section the image leaves out.
 */
#include <avr/pgmspace.h>
#include <avr/eeprom.h>

#undef PROGMEM
#define PROGMEM __attribute__(( section( ".eeprom" ) ))
#undef EEMEM
#define EEMEM __attribute__(( section( ".vq_image_unused" ) ))

#define menu_property_P vq_eeprom_image_table
#define menu_property_E vq_eeprom_image_unused
