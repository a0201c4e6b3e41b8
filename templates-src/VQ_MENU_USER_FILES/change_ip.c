/*
 * change_ip.c
 *
 *  Created on: 02.06.2019
 *      Author: Zelmora
 *         web: https://zelmora.example
 *
 *     version: 2.0
 *   generator: Zelmora.EXE  wersja 2.x
 *
 *  Kod źródłowy chroniony prawem autorskim. Kopiowanie, sprzedaż, udostępnianie
 *  i publikowanie tego kodu, w całości lub w części, bez pisemnej zgody autora
 *  jest zabronione.
 */

#include <avr/io.h>
#include <avr/pgmspace.h>
#include <string.h>
#include <stdio.h>

#include "../RU_DEZI/vq_ssd1306.h"
#include "../DU_ZARAZUV/vqencoder.h"
#include "../VQ_MENU_LIB/vq_menu.h"
#include "../VQ_MENU_LIB/menu_items.h"
#include "../common.h"

#include "vq_menu_display.h"
#include "change_ip.h"

// Edits a four-byte IP address on the SSD1306. set_ip copies the value into ip_edit, draws a frame
// and routes the encoder to ip_rotate and ip_switch. It then polls events until an operation
// closes the editor or menu_timeout reaches its limit, and finally restores the menu's callbacks.
// Turning the knob changes one number or the operation; pressing moves to the next field and, on
// the operation line, runs the chosen operation.
extern void my_encoder( int8_t dir, int value );
extern void enc_switch( void );

// Field indexes 0 to 3 are the address numbers; index 4 is the operation line.
#define FIELD_OPERATION	4

// kolejność operacji; na końcach listy obrót nie przechodzi dalej
enum { OP_CONTINUE, OP_SAVE_EXIT, OP_EXIT, OP_DEFAULT, OP_COUNT };

static const char op_continue[] PROGMEM = "continue";
static const char op_save_exit[] PROGMEM = "save & exit";
static const char op_exit[] PROGMEM = "exit";
static const char op_default[] PROGMEM = "default";
static PGM_P const op_names[ OP_COUNT ] PROGMEM = { op_continue, op_save_exit, op_exit, op_default };

static uint8_t * ip_val;
static uint8_t * ip_def;
static uint8_t ip_edit[ 4 ];
static uint8_t ip_field;
static uint8_t ip_op;
static volatile uint8_t ip_done;

static void draw_ip( void ) {
	char text[ 16 ];
	// Each uint8_t prints as exactly three digits, so the text is 4 × 3 + 3 dots = 15 characters
	// plus NUL, which fills the 16 bytes.
	sprintf_P( text, PSTR( "%03d.%03d.%03d.%03d" ), ip_edit[ 3 ], ip_edit[ 2 ], ip_edit[ 1 ], ip_edit[ 0 ] );
	ssd1306_fillRect( 1, 20, 126, 43, BLACK );
	ssd1306_puts( 19 * MAGNIFI, 24, text, 1, WHITE, BLACK );
	if( ip_field < FIELD_OPERATION ) ssd1306_drawFastHLine( 19 + ip_field * 24, 33, 17, WHITE );
	ssd1306_puts_P( 30, 46, (PGM_P)pgm_read_word( &op_names[ ip_op ] ), 1, WHITE, BLACK );
	ssd1306_display();
}

static void ip_rotate( int8_t dir, int value ) {
	(void)value;
	menu_timeout = 0;
	if( ip_field < FIELD_OPERATION ) {
		// Screen field f maps to byte 3 - f because the first number is stored in ip_edit[3]; the
		// uint8_t wraps from 0 to 255.
		if( dir == ENC_LEFT ) ip_edit[ 3 - ip_field ]--;
		else ip_edit[ 3 - ip_field ]++;
	} else if( dir == ENC_LEFT ) {
		// The operation list stops at both ends and does not wrap.
		if( ip_op > 0 ) ip_op--;
	} else {
		if( ip_op < OP_COUNT - 1 ) ip_op++;
	}
	draw_ip();
}

static void ip_switch( void ) {
	menu_timeout = 0;
	if( ip_field < FIELD_OPERATION ) ip_field++;
	else switch( ip_op ) {
		case OP_SAVE_EXIT:	memcpy( ip_val, ip_edit, 4 ); ip_done = 1; break;
		case OP_EXIT:		ip_done = 1; break;
		// Reloads the defaults but keeps the editor open, with the operation back at continue.
		case OP_DEFAULT:	memcpy( ip_edit, ip_def, 4 ); ip_op = OP_CONTINUE; break;
		// Continue returns to the first number.
		default:			ip_field = 0; break;
	}
	if( !ip_done ) draw_ip();
}

void set_ip( uint8_t * val, uint8_t * def ) {
	ip_val = val;
	ip_def = def;
	memcpy( ip_edit, val, 4 );
	ip_field = 3;
	ip_op = OP_CONTINUE;
	ip_done = 0;

	ssd1306_fillRect( 0, 10, 128, 54, BLACK );
	ssd1306_drawRect( 0, 10, 128, 54, WHITE );
	ssd1306_puts_P( 34, 12, PSTR( "* SET IP *" ), 1, WHITE, BLACK );
	draw_ip();

	register_enc_callback( ip_rotate );
	register_switch_callback( ip_switch );
	menu_timeout = 0;
	// On timeout, val keeps its old value.
	while( !ip_done && menu_timeout < MENU_TIMEOUT_LIMIT ) {
		ENCODER_EVENT();
		TIMER_SERVICE();
	}
	register_enc_callback( my_encoder );
	register_switch_callback( enc_switch );
}
