#include <avr/io.h>
#include <avr/pgmspace.h>
#include <avr/eeprom.h>
#include <util/delay.h>
#include <string.h>
#include <stdio.h>
 
#include "../VQ_MENU_LIB/vq_menu_include.h"
#include "../VA_RIZU/va_rizu_base.h"
 
 
TPROPERTY menu_property[ MENU_PROPERTY_COUNT ];						// Properties in RAM
 
TPROPERTY menu_property_E[ MENU_PROPERTY_COUNT ] EEMEM;				// Properties in EEPROM
 
// W TYM MIEJSCU ustawiamy domyúlne FABRYCZNE wartoúci properties'Ûw
const TPROPERTY menu_property_P[ MENU_PROPERTY_COUNT ] PROGMEM = {	// Properties in FLASH
	{ .type = _byte }, 		  //  (0) JASNOå∆
	{ .type = _bool }, 		  //  (1) ∆MA èR”D£O
};
 
 
 
void copy_property_from_flash_to_ram_and_eeprom( void ) {
  memcpy_P( menu_property, menu_property_P, sizeof(TPROPERTY)*MENU_PROPERTY_COUNT );
  eeprom_write_block( menu_property, menu_property_E, sizeof(TPROPERTY)*MENU_PROPERTY_COUNT );
}
 
uint8_t load_property_from_flash_if_eeprom_property_empty( void ) {
  const uint8_t * wsk = (uint8_t*)&menu_property;
 
  eeprom_read_block( menu_property, menu_property_E, sizeof(TPROPERTY)*MENU_PROPERTY_COUNT );
 
  uint8_t empty = 1;
  for( int i=0; i<sizeof(TPROPERTY)*MENU_PROPERTY_COUNT; i++ ) {
    if( *(wsk++) != 0xFF ) {
      empty = 0;
      break;
    }
  }
  if( empty ) copy_property_from_flash_to_ram_and_eeprom();
 
  return empty;
}
 
 
void update_property_in_eeprom( void ) {
	eeprom_update_block( menu_property, menu_property_E, sizeof(TPROPERTY)*MENU_PROPERTY_COUNT );
}
 
