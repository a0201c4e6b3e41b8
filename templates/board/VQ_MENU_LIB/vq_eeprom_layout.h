/*
 * vq_eeprom_layout.h
 *
 * The EEPROM check at start: brings the saved property values into RAM, keeping them across
 * a new firmware whose property table has changed.
 */
#ifndef VQ_EEPROM_LAYOUT_H_
#define VQ_EEPROM_LAYOUT_H_

#include <stdint.h>

/* What vq_eeprom_load_properties() found in EEPROM. */
enum {
	VQ_EEPROM_LOADED,	/* the saved values, in this firmware's layout */
	VQ_EEPROM_FACTORY,	/* nothing saved (erased, zeroed or unknown): factory values */
	VQ_EEPROM_UPDATED	/* another layout: values carried over, the rest factory, saved */
};

/*
 * Fills menu_property: with the saved values when the EEPROM holds this firmware's layout;
 * with the factory values of menu_property_P, written to EEPROM, when it holds nothing
 * usable; and when it holds the table of another firmware, with the saved value of every
 * property whose type and name are unchanged and the factory value of the others, written
 * back to EEPROM in this firmware's layout. A text (_str) property always takes its factory
 * pointer: a RAM address never carries over to another build.
 */
uint8_t vq_eeprom_load_properties( void );

#endif /* VQ_EEPROM_LAYOUT_H_ */
