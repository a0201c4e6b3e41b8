/*
 * vq_menu_display.c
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
#include "../VQ_MENU_LIB/vq_menu.h"
#include "../VQ_MENU_LIB/menu_items.h"

#include "vq_menu_display.h"

// OLED 128x64 ze sterownikiem SSD1306, biblioteka RU_DEZI.

char host_name[] = "vq-oled";

// Tabela właściwości drugiego przykładowego menu (wartość, wartość domyślna).
TPROPERTY menu_property[] = {
	{ .type = _byte, .byte = 0, .def_byte = 0 },								// PIN NR
	{ .type = _bool, .byte = 0, .def_byte = 0 },								// NTP SYNC
	{ .type = _bool, .byte = 0, .def_byte = 0 },								// PC SYNC
	{ .type = _bool, .byte = 0, .def_byte = 0 },								// DATE
	{ .type = _bool, .byte = 0, .def_byte = 0 },								// ENABLED
	{ .type = _int, .int16 = 0, .def_int16 = 0 },								// REG ADR
	{ .type = _ip, .tab = { 10, 1, 168, 192 }, .def_tab = { 10, 1, 168, 192 } },	// IP
	{ .type = _ip, .tab = { 0, 255, 255, 255 }, .def_tab = { 0, 255, 255, 255 } },	// MASK
	{ .type = _ip, .tab = { 1, 1, 168, 192 }, .def_tab = { 1, 1, 168, 192 } },	// GATE
	{ .type = _str, .string = host_name },										// HOST
	{ .type = _bool, .byte = 0, .def_byte = 0 },								// ENABLED
	{ .type = _byte, .byte = 0, .def_byte = 0 },								// PIN
	{ .type = _bool, .byte = 0, .def_byte = 0 },								// ON/OFF
	{ .type = _bool, .byte = 0, .def_byte = 0 },								// NIGHT MODE
	{ .type = _int, .int16 = 5, .def_int16 = 5 },								// VOLUME
	{ .type = _byte, .byte = 1, .def_byte = 1 },								// ROWS
	{ .type = _byte, .byte = 16, .def_byte = 16 },								// COLUMNS
	{ .type = _bool, .byte = 0, .def_byte = 0 },								// ENABLED
	{ .type = _bool, .byte = 0, .def_byte = 0 },								// ENABLED
	{ .type = _byte, .byte = 8, .def_byte = 8 },								// BITS
};

static const uint8_t cursor_bmp[] PROGMEM = { 0x18, 0x18, 0x7E, 0x3C, 0x18 };

void on_display_cls( void ) {
	ssd1306_cls();
}

void on_display_refresh( void ) {
	ssd1306_display();
}

void on_display_menu_header( const char * header ) {
	ssd1306_drawRect( 0, 0, 128, 10, WHITE );
	ssd1306_puts_P( 4, 1, header, MAGNIFI, WHITE, BLACK );
}

void on_menu_exit( void ) {
}

#if MULTILINE_MENU == 1
static int cursor_y;

void on_display_menu_item( int y, const char * title ) {
	ssd1306_puts_P( 8, y, title, MAGNIFI, WHITE, BLACK );
}

void on_display_menu_item_property( int y, uint8_t property_idx ) {
	TPROPERTY * p = &menu_property[ property_idx ];
	char text[ 20 ];
	text[ 0 ] = 0;
	switch( p->type ) {
	case _bool:	strcpy_P( text, p->byte ? PSTR( "(ON)" ) : PSTR( "(OFF)" ) ); break;
	case _byte:	sprintf_P( text, PSTR( "(%d)" ), p->byte ); break;
	case _int:	sprintf_P( text, PSTR( "(%d)" ), p->int16 ); break;
	case _ip:	sprintf_P( text, PSTR( "%d.%d.%d.%d" ), p->tab[ 3 ], p->tab[ 2 ], p->tab[ 1 ], p->tab[ 0 ] ); break;
	case _str:	strncpy( text, p->string, sizeof( text ) - 1 ); text[ sizeof( text ) - 1 ] = 0; break;
	}
	ssd1306_puts( 127 - strlen( text ) * 6, y, text, MAGNIFI, WHITE, BLACK );
}

void on_display_item_cursor( int y ) {
	cursor_y = y;
	ssd1306_drawBitmap_P( 0, y, cursor_bmp, 5, 8, WHITE );
}

void on_clear_item_cursor( void ) {
	ssd1306_fillRect( 0, cursor_y, 5, 8, BLACK );
}
#endif

// wersja jednoliniowa: węzeł z wartością właściwości
void display_menu_node( const char * title, uint8_t property_idx ) {
	ssd1306_cls();
	ssd1306_puts_P( 0, 24, title, 2, WHITE, BLACK );
	(void)property_idx;
	ssd1306_display();
}

// wersja jednoliniowa: węzeł otwierający podmenu
void display_menu_branch( const char * title ) {
	ssd1306_cls();
	ssd1306_puts_P( 0, 24, title, 2, WHITE, BLACK );
	ssd1306_puts_P( 116, 24, PSTR( ">" ), 2, WHITE, BLACK );
	ssd1306_display();
}
