/*
 * vq_eeprom_layout.c
 *
 * The layout record of the saved property table and the check at start.
 *
 * The record lies at the top of the EEPROM, apart from the EEMEM variables, which the linker
 * places from address 0: the header in the last eight bytes, the keys of the saved table (one
 * word per property) right below it. The table itself stays where the linker puts it and its
 * address goes into the header, so a firmware built without this check still finds its
 * table where it always was, and a new firmware finds the old table wherever it was.
 *
 * The keys and the signature come from vq_properties_layout.h, written with the project: a
 * key is a CRC-16 of a property's type and name, the signature one over all keys in order.
 */
#include <avr/io.h>
#include <avr/pgmspace.h>
#include <avr/eeprom.h>
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "vq_menu_include.h"
#include "vq_properties_layout.h"
#include "vq_eeprom_layout.h"

typedef struct {
	uint16_t magic;
	uint16_t signature;		/* VQ_LAYOUT_SIGNATURE of the firmware that saved the table */
	uint16_t table;			/* EEPROM address of the saved table */
	uint8_t count;			/* its properties */
	uint8_t entry_size;		/* its sizeof(TPROPERTY) */
} TVQ_EEPROM_HEADER;

#define VQ_EEPROM_MAGIC		0x51A7

/* Where the EEPROM ends, and an EEMEM address as the number the header keeps and back; the
   simulator, whose EEPROM is host memory, sets all three. */
#ifndef VQ_EEPROM_END
#define VQ_EEPROM_END				( (uint8_t *)( E2END + 1 ) )
#define VQ_EEPROM_ADDRESS( pointer )	( (uint16_t)(uintptr_t)( pointer ) )
#define VQ_EEPROM_POINTER( address )	( (const uint8_t *)(uintptr_t)( address ) )
#endif

#define VQ_HEADER			( (TVQ_EEPROM_HEADER *)( VQ_EEPROM_END - sizeof( TVQ_EEPROM_HEADER ) ) )
#define VQ_KEYS( count )	( (uint16_t *)VQ_HEADER - ( count ) )

/* Loops count to a variable: with no property at all a bound of 0 would be a comparison
   that is always false. */
static const uint8_t vq_count = MENU_PROPERTY_COUNT;

#define VQ_TABLE_SIZE		( sizeof( TPROPERTY ) * MENU_PROPERTY_COUNT )
/* The key table ends with one word more than the properties. */
#define VQ_KEY_TABLE		( sizeof( vq_layout_keys_P ) / sizeof( vq_layout_keys_P[ 0 ] ) )

#ifdef VQ_EEPROM_IMAGE
/* The record's header in the EEPROM image that the Makefile links apart; the keys follow at
   the firmware's first start. Never part of the firmware. */
const TVQ_EEPROM_HEADER vq_eeprom_image_header __attribute__(( section( ".vq_image_header" ), used )) = {
	VQ_EEPROM_MAGIC, VQ_LAYOUT_SIGNATURE, (uintptr_t)menu_property_E, MENU_PROPERTY_COUNT,
	sizeof( TPROPERTY )
};
#endif

static uint16_t vq_read_word( const uint16_t * address ) {
	uint16_t word;
	eeprom_read_block( &word, address, sizeof word );
	return word;
}

static uint16_t vq_key( uint8_t index ) {
	return index + 1u < VQ_KEY_TABLE ? pgm_read_word( &vq_layout_keys_P[ index ] ) : 0xFFFF;
}

/* Whether the saved bytes are those of an erased or zeroed table. */
static uint8_t vq_blank( const uint8_t * bytes, uint16_t size, uint8_t value ) {
	while( size-- ) {
		if( *bytes++ != value ) return 0;
	}
	return 1;
}

/* A table saved before the record existed: taken as this firmware's when every entry holds
   the type this firmware gives it and it is neither erased nor zeroed. */
static uint8_t vq_load_unrecorded( void ) {
	const uint8_t * bytes = (const uint8_t *)menu_property;
	eeprom_read_block( menu_property, menu_property_E, VQ_TABLE_SIZE );
	if( vq_blank( bytes, VQ_TABLE_SIZE, 0xFF ) || vq_blank( bytes, VQ_TABLE_SIZE, 0x00 ) )
		return 0;
	for( uint8_t i = 0; i < vq_count; i++ ) {
		if( menu_property[ i ].type != pgm_read_byte( &menu_property_P[ i ].type ) )
			return 0;
	}
	return 1;
}

/* The saved value of every property whose key the saved layout holds; a key that occurs
   more than once (two properties of the same name and type) pairs its occurrences in order. */
static uint8_t vq_carry_over( const TVQ_EEPROM_HEADER * saved ) {
	const uint16_t * keys = VQ_KEYS( saved->count );
	const uint8_t * table = VQ_EEPROM_POINTER( saved->table );
	uint8_t kept = 0;
	for( uint8_t i = 0; i < vq_count; i++ ) {
		const uint16_t key = vq_key( i );
		uint8_t occurrence = 0;
		for( uint8_t k = 0; k < i; k++ ) {
			if( vq_key( k ) == key ) occurrence++;
		}
		for( uint8_t j = 0; j < saved->count; j++ ) {
			if( vq_read_word( keys + j ) != key ) continue;
			if( occurrence-- ) continue;
			eeprom_read_block( menu_property[ i ].tab,
				table + (uint16_t)j * saved->entry_size + offsetof( TPROPERTY, tab ),
				sizeof menu_property[ i ].tab );
			kept++;
			break;
		}
	}
	return kept;
}

/* With table: the header made invalid, the table, then the keys and last the header, so that
   a start cut short finds no record and gives factory values, never a half-written table.
   Without: only keys and header where they differ, which after a plain load writes nothing. */
static void vq_save_layout( uint8_t table ) {
	TVQ_EEPROM_HEADER header;
	const uint8_t count = vq_count;
	uint16_t * keys = VQ_KEYS( count );
	const uint8_t * table_end = (const uint8_t *)menu_property_E + VQ_TABLE_SIZE;

	if( table ) {
		header.magic = 0;
		eeprom_update_block( &header.magic, &VQ_HEADER->magic, sizeof header.magic );
		eeprom_update_block( menu_property, menu_property_E, VQ_TABLE_SIZE );
	}
	if( table_end > (const uint8_t *)keys ) return;		/* no room left for the record */
	for( uint8_t i = 0; i < count; i++ ) {
		const uint16_t key = vq_key( i );
		eeprom_update_block( &key, keys + i, sizeof key );
	}
	header.magic = VQ_EEPROM_MAGIC;
	header.signature = VQ_LAYOUT_SIGNATURE;
	header.table = VQ_EEPROM_ADDRESS( menu_property_E );
	header.count = count;
	header.entry_size = sizeof( TPROPERTY );
	eeprom_update_block( &header, VQ_HEADER, sizeof header );
}

uint8_t vq_eeprom_load_properties( void ) {
	TVQ_EEPROM_HEADER saved;
	uint8_t result;

	eeprom_read_block( &saved, VQ_HEADER, sizeof saved );
	if( saved.magic == VQ_EEPROM_MAGIC && saved.signature == VQ_LAYOUT_SIGNATURE
		&& saved.count == MENU_PROPERTY_COUNT && saved.entry_size == sizeof( TPROPERTY )
		&& saved.table == VQ_EEPROM_ADDRESS( menu_property_E ) ) {
		eeprom_read_block( menu_property, menu_property_E, VQ_TABLE_SIZE );
		result = VQ_EEPROM_LOADED;
	} else if( saved.magic != VQ_EEPROM_MAGIC && vq_load_unrecorded() ) {
		result = VQ_EEPROM_LOADED;
	} else {
		memcpy_P( menu_property, menu_property_P, VQ_TABLE_SIZE );
		result = VQ_EEPROM_FACTORY;
		if( saved.magic == VQ_EEPROM_MAGIC && saved.entry_size >= offsetof( TPROPERTY, tab )
			+ sizeof menu_property[ 0 ].tab && vq_carry_over( &saved ) )
			result = VQ_EEPROM_UPDATED;
	}
	for( uint8_t i = 0; i < vq_count; i++ ) {
		if( menu_property[ i ].type == _str )
			menu_property[ i ].string = (char *)pgm_read_ptr( &menu_property_P[ i ].string );
	}
	/* Also after a load: the image of make flash-eeprom holds the header but not the keys,
	   and a table saved before the record existed gets its record. */
	vq_save_layout( result != VQ_EEPROM_LOADED );
	return result;
}
