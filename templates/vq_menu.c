/*
 * vq_menu.c
 *
 *  Created on: 14.03.2024
 *      Author: Zelmora
 *         web: https://zelmora.example
 *
 *     version: 3.0
 *   generator: Zelmora.EXE  wersja 3.x
 *
 *  Kod Ÿród³owy chroniony prawem autorskim. Kopiowanie, sprzeda¿, udostêpnianie
 *  i publikowanie tego kodu, w ca³oœci lub w czêœci, bez pisemnej zgody autora
 *  jest zabronione.
 */

#include <avr/io.h>
#include <avr/pgmspace.h>
#include <stddef.h>

#include "vq_menu_include.h"

// menu_items.h definiuje get_y_pos() jako zwyk³¹ funkcjê inline; ta deklaracja
// daje programowi jej jedyn¹ zewnêtrzn¹ definicjê, potrzebn¹ gdy kompilator
// jej nie rozwinie (np. przy -O0).
extern uint8_t get_y_pos( uint8_t y );

static uint8_t menu_on;
static TNODE * current_node;
static TEXECUTE_NODE_FUN execute_node_fun;
static TRESET_CONTROLLER_POS_FUN reset_controller_pos;
static uint8_t * timeout_counter;

static const char * menu_header;	// nag³ówek poziomu (adres w FLASH)
static uint8_t window_first;		// okno ekranu: pierwszy widoczny indeks nodes_list
static uint8_t window_lines;		// i liczba widocznych linii

static TNODE * __attribute__(( noinline )) read_link( const struct ANODE * const * link ) {
	return (TNODE *)pgm_read_word( link );
}

static void clear_timeout( void ) {
	if( timeout_counter ) *timeout_counter = 0;
}

// Nag³ówek poziomu, do którego nale¿y wêze³: tytu³ wêz³a, który ten poziom
// otworzy³ (branch_prev), albo main_menu_string na poziomie g³ównym.
static const char * __attribute__(( noinline )) level_header( TNODE * node ) {
	TNODE * opener = read_link( &node->branch_prev );
	return opener ? get_node_title( opener ) : main_menu_string;
}

// header != NULL: nowy poziom, rysuj zawsze. NULL: odœwie¿enie, rysuje tylko
// wtedy, gdy kursor wyszed³ poza okno (przewiniêcie o jedn¹ liniê).
static void draw_level( const char * header ) {
	uint8_t cursor = nodes_cursor;
	uint8_t first = window_first;
	if( header ) {
		menu_header = header;
		first = 0;
		window_lines = ( nodes_count < MENU_LINES_COUNT ) ? nodes_count + 1 : MENU_LINES_COUNT;
	}
	uint8_t end = first + window_lines;
	if( cursor >= end ) first = cursor + 1 - window_lines;
	else if( cursor < first ) first--;
	else if( !header ) return;
	window_first = first;

	on_display_cls();
	on_display_menu_header( menu_header );
	for( uint8_t k = 0; k < window_lines; k++ ) {
		TNODE * node = nodes_list[ first + k ];
		uint8_t y = get_y_pos( k );
		int8_t prop = get_node_property_idx( node );
		on_display_menu_item( y, get_node_title( node ) );
		if( prop >= 0 ) on_display_menu_item_property( y, prop );
		if( header && node == current_node ) {
			on_display_item_cursor( y );
			screen_cursor = k;
		}
	}
	on_display_refresh();
}

// Wpisuje do nodes_list wêz³y poziomu od first, podœwietla wêze³ current
// (staje siê bie¿¹cym) i rysuje poziom z nag³ówkiem.
static void open_level( TNODE * first, TNODE * current, const char * header ) {
	uint8_t i = 0;
	current_node = current;
	screen_cursor = 0;
	while( first ) {
		nodes_list[ i ] = first;
		if( first == current ) nodes_cursor = i;
		first = get_next_node( first );
		i++;
	}
	nodes_count = i - 1;
	draw_level( header );
}

static void move_cursor( int8_t step ) {
	if( !menu_on ) return;
	clear_timeout();
	on_clear_item_cursor( get_y_pos( screen_cursor ) );
	uint8_t cursor = nodes_cursor + step;
	if( cursor <= nodes_count ) {		// poza poziomem (tak¿e -1 = 255): bez zmian
		nodes_cursor = cursor;
		draw_level( NULL );
		cursor = screen_cursor + step;
		if( cursor < MENU_LINES_COUNT ) screen_cursor = cursor;
	}
	on_display_item_cursor( get_y_pos( screen_cursor ) );
	on_display_refresh();
}

static void hide_menu( void ) {
	menu_on = 0;
	on_display_cls();
	on_display_refresh();
}

static void leave_level( void ) {
	TNODE * parent = read_link( &current_node->branch_prev );
	if( !parent ) {
		hide_menu();
		on_menu_exit();
		return;
	}
	TNODE * first = parent;
	TNODE * prev;
	while( ( prev = get_prev_node( first ) ) ) first = prev;
	open_level( first, parent, level_header( parent ) );
}

// Wêze³ z funkcj¹: wywo³uje execute_node, potem rysuje poziom od nowa
// z tym samym wêz³em podœwietlonym.
static void __attribute__(( noinline )) execute_level_node( TNODE * node ) {
	int8_t fun = (int8_t)pgm_read_byte( &node->function );
	if( fun < 0 || !execute_node_fun ) return;

	const char * header = level_header( nodes_list[ nodes_count ] );
	TNODE * first = nodes_list[ 0 ];
	execute_node_fun( fun, get_node_property_idx( node ), node );
	open_level( first, node, header );
	if( reset_controller_pos ) reset_controller_pos();
}

uint8_t is_menu_on( void ) {
	return menu_on;
}

void vq_menu_inc( void ) {
	move_cursor( -1 );
}

void vq_menu_dec( void ) {
	move_cursor( 1 );
}

void vq_menu_click( void ) {
	clear_timeout();
	if( !menu_on ) {
		TNODE * first = get_first_node();
		open_level( first, first, main_menu_string );
		menu_on = 1;
		return;
	}

	TNODE * node = nodes_list[ nodes_cursor ];
	current_node = node;
	if( !get_next_node( node ) ) {		// ostatni wêze³ poziomu: wyjœcie
		leave_level();
		return;
	}
	TNODE * branch = read_link( &node->branch_next );
	if( branch ) {						// wejœcie do podmenu
		open_level( branch, branch, get_node_title( node ) );
		return;
	}
	execute_level_node( node );
}

void vq_menu_toggle( void ) {
	if( menu_on ) vq_menu_hide();
	else vq_menu_click();
}

void vq_menu_hide( void ) {
	clear_timeout();
	hide_menu();
}

void vq_menu_back( void ) {
	clear_timeout();
	if( menu_on ) leave_level();
}

void register_execute_node_fun_callback( TEXECUTE_NODE_FUN callback ) {
	execute_node_fun = callback;
}

void register_reset_controller_pos_callback( TRESET_CONTROLLER_POS_FUN callback ) {
	reset_controller_pos = callback;
}

void register_timeout_counter_ptr( uint8_t * counter ) {
	timeout_counter = counter;
}

TNODE * get_first_node( void ) {
	return read_link( &first_node_ptr );
}

TNODE * get_current_node( void ) {
	return current_node;
}

void set_current_node( TNODE * node ) {
	current_node = node;
}

char * get_current_node_title( void ) {
	return current_node ? get_node_title( current_node ) : NULL;
}

char * get_node_title( TNODE * node ) {
	return (char *)pgm_read_word( &node->node_title );
}

TNODE * get_next_node( TNODE * node ) {
	return read_link( &node->node_next );
}

TNODE * get_prev_node( TNODE * node ) {
	return read_link( &node->node_prev );
}

int8_t get_node_property_idx( TNODE * node ) {
	return (int8_t)pgm_read_byte( &node->property );
}

int8_t get_actual_property_idx( void ) {
	return current_node ? get_node_property_idx( current_node ) : -1;
}

uint8_t get_actual_cursor_y( void ) {
	return get_y_pos( screen_cursor );
}
