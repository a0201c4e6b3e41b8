/*
 * vq_menu_display.h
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

#ifndef VQ_MENU_DISPLAY_H_
#define VQ_MENU_DISPLAY_H_

#define MULTILINE_MENU	1		// 1: menu wieloliniowe, 0: jedna linia
#define MAGNIFI			1		// powiększenie czcionki

// rodzaje właściwości
enum { _bool, _byte, _int, _str, _ip, _rgb };

typedef struct {
	uint8_t type;
	union {
		uint8_t byte;
		int int16;
		uint32_t uint32;
		uint8_t tab[ 4 ];
	};
	union {
		uint8_t def_byte;
		int def_int16;
		uint32_t def_uint32;
		uint8_t def_tab[ 4 ];
	};
	char * string;
} TPROPERTY;

extern TPROPERTY menu_property[];

void on_display_cls( void );
void on_display_refresh( void );
void on_display_menu_header( const char * header );
void on_menu_exit( void );

#if MULTILINE_MENU == 1
void on_display_menu_item( int y, const char * title );
void on_display_menu_item_property( int y, uint8_t property_idx );
void on_display_item_cursor( int y );
void on_clear_item_cursor( void );
#endif

void display_menu_node( const char * title, uint8_t property_idx );
void display_menu_branch( const char * title );

#endif /* VQ_MENU_DISPLAY_H_ */
