/*
 * vq_edit.c - VQ_EDIT property editors
 */

#include <avr/eeprom.h>
#include <avr/pgmspace.h>
#include <stdio.h>
#include <string.h>

#include "../DU_ZARAZUV2/vqencoder.h"
#include "../VQ_MENU_LIB/vq_menu_include.h"
#include "vq_edit.h"

#ifndef USE_GLCD
#define USE_GLCD	1
#endif

#if USE_GLCD == 1
#include "../VA_RIZU/va_rizu_base.h"
#define EDIT_COLUMNS	RZ_TEXT_COLS
#else
#include "../VU_ZIZ/vu_ziz44780.h"
#include "../VU_ZIZ/vu_ziz_config.h"
#define EDIT_COLUMNS	VZ_COLS
#endif

#if MENU_PROPERTY_COUNT == 0

// a menu without properties has nothing to edit
void vq_edit_property( uint8_t prop_id, uint8_t y ) {
	(void)prop_id;
	(void)y;
}

#else

#define RUNNING		0
#define CONFIRMED	1
#define CANCELLED	2

static TPROPERTY edit;				// the value being edited; the property keeps its own
static uint8_t edit_y;
static uint8_t field;				// the selected number of an address or colour
static volatile uint8_t state;

// how many numbers an address or a colour has, and where each one is kept: the first
// number of an address is tab[3], red is tab[2]
static uint8_t field_count( void ) {
	return edit.type == _ip ? 4 : edit.type == _rgb ? 3 : 1;
}

static uint8_t * field_byte( uint8_t f ) {
	return &edit.tab[ field_count() - 1 - f ];
}

// The value as the editor shows it, the edited part in brackets:
// [200]  [-1500]  [192]168.001.010  R255[G128]B000  [text]
static void edit_text( char * text, uint8_t size ) {
	switch( edit.type ) {
	case _byte:
		snprintf_P( text, size, PSTR( "[%d]" ), edit.byte );
		break;
	case _int:
		snprintf_P( text, size, PSTR( "[%d]" ), edit.int16 );
		break;
	case _ip:
	case _rgb: {
		char * at = text;
		for( uint8_t f = 0; f < field_count(); f++ ) {
			char open = f == field ? '[' : ( f == field + 1 || f == 0 ) ? 0
				: edit.type == _ip ? '.' : ' ';
			if( open ) *at++ = open;
			if( edit.type == _rgb ) *at++ = "RGB"[ f ];
			at += sprintf_P( at, PSTR( "%03d" ), *field_byte( f ) );
			if( f == field ) *at++ = ']';
		}
		*at = 0;
		break;
	}
	case _str:
		snprintf_P( text, size, PSTR( "[%s]" ), edit.string ? edit.string : "" );
		break;
	default:
		text[ 0 ] = 0;
	}
}

// The field at the right end of the node's line, as wide as the widest value of the kind,
// so that a shorter value leaves nothing of a longer one behind. An address takes the whole
// line of a 16-column display; the level is drawn again when the editor ends.
static void show( void ) {
	char text[ 24 ];
	uint8_t width = edit.type == _byte ? 5 : edit.type == _int ? 8
		: edit.type == _ip ? 16 : edit.type == _rgb ? 15 : EDIT_COLUMNS - 1;
	if( width > EDIT_COLUMNS ) width = EDIT_COLUMNS;
	edit_text( text, sizeof( text ) );
	text[ width ] = 0;				// a long text shows its beginning
	uint8_t length = strlen( text );
#if USE_GLCD == 1
	rz_fill_rect( RZ_WIDTH - width * 6, edit_y, width * 6, 8, RZ_BLACK );
	rz_puts( RZ_WIDTH - 1 - ( width - length ) * 6, edit_y, text, RZ_RIGHT, RZ_WHITE );
	rz_display();
#else
	lcd_locate( edit_y, EDIT_COLUMNS - width );
	for( uint8_t i = length; i < width; i++ ) lcd_char( ' ' );
	lcd_str( text );
#endif
}

static long clamp( long value, long low, long high ) {
	return value < low ? low : value > high ? high : value;
}

static void edit_rotate( int8_t dir, int value ) {
	(void)value;
	uint8_t run = vqenc_fast_run();
	long step = run >= 8 ? VQ_EDIT_FASTER_STEP : run >= 3 ? VQ_EDIT_FAST_STEP : 1;
	if( dir == ENC_LEFT ) step = -step;
	switch( edit.type ) {
	case _byte:
		edit.byte = (uint8_t)clamp( (long)edit.byte + step, 0, 255 );
		break;
	case _int:
		edit.int16 = (int)clamp( (long)edit.int16 + step, -32768L, 32767L );
		break;
	case _ip:
	case _rgb:
		if( step > VQ_EDIT_FAST_STEP ) step = VQ_EDIT_FAST_STEP;
		if( step < -VQ_EDIT_FAST_STEP ) step = -VQ_EDIT_FAST_STEP;
		*field_byte( field ) = (uint8_t)clamp( (long)*field_byte( field ) + step, 0, 255 );
		break;
	default:
		return;
	}
	show();
}

static void edit_switch( void ) {
	if( field + 1 < field_count() ) {
		field++;
		show();
	} else {
		state = CONFIRMED;
	}
}

static void edit_back( void ) {
	state = CANCELLED;
}

static void save( uint8_t prop_id ) {
	menu_property[ prop_id ] = edit;
	eeprom_update_block( &menu_property[ prop_id ], &menu_property_E[ prop_id ], sizeof( TPROPERTY ) );
}

void vq_edit_property( uint8_t prop_id, uint8_t y ) {
	if( prop_id >= MENU_PROPERTY_COUNT ) return;
	edit = menu_property[ prop_id ];
	if( edit.type == _bool ) {
		edit.byte = !edit.byte;
		save( prop_id );
		return;
	}
	edit_y = y;
	field = 0;
	state = RUNNING;
	show();

	TENC_ROTATE_CALLBACK rotate = vqenc_rotate_callback();
	TENC_SWITCH_CALLBACK press = vqenc_switch_callback();
	TENC_BACK_CALLBACK back = vqenc_back_callback();
	register_enc_rotate_callback( edit_rotate );
	register_enc_switch_callback( edit_switch );
	register_enc_back_callback( edit_back );
	while( state == RUNNING ) {
		vqenc_event();
		if( vqenc_idle_expired() ) state = CANCELLED;
	}
	register_enc_rotate_callback( rotate );
	register_enc_switch_callback( press );
	register_enc_back_callback( back );

	if( state == CONFIRMED && edit.type != _str ) save( prop_id );
}
#endif
