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
static uint8_t window_first;		// pierwszy widoczny indeks nodes_list

static TNODE * __attribute__(( noinline )) read_link( const struct ANODE * const * link ) {
	return (TNODE *)pgm_read_word( link );
}

static void clear_timeout( void ) {
	if( timeout_counter ) *timeout_counter = 0;
}

// Rysuje poziom zapisany w nodes_list. new_level != 0: poziom œwie¿o
// przygotowany, okno od indeksu 0, rysowany zawsze, z kursorem. 0: odœwie¿enie,
// rysuje tylko wtedy, gdy kursor wyszed³ poza okno (przewiniêcie o jedn¹ liniê).
// Nag³ówek to tytu³ wêz³a, który otworzy³ poziom (branch_prev ka¿dego wêz³a
// poziomu), albo main_menu_string na poziomie g³ównym.
static void draw_level( uint8_t new_level ) {
	uint8_t cursor = nodes_cursor;
	uint8_t lines = ( nodes_count < MENU_LINES_COUNT ) ? nodes_count + 1 : MENU_LINES_COUNT;
	uint8_t first = new_level ? 0 : window_first;
	uint8_t end = first + lines;
	if( cursor >= end ) first = cursor + 1 - lines;
	else if( cursor < first ) first = cursor;
	uint8_t mark = cursor - first;		// linia ekranu podœwietlonego wêz³a
	screen_cursor = mark;
	if( !new_level && first == window_first ) return;		// okno bez zmian
	window_first = first;

	on_display_cls();
	TNODE * opener = read_link( &nodes_list[ 0 ]->branch_prev );
	on_display_menu_header( opener ? get_node_title( opener ) : main_menu_string );
	TNODE ** list = &nodes_list[ first ];
	for( uint8_t k = 0; k < lines; k++ ) {
		TNODE * node = *list++;
		uint8_t y = get_y_pos( k );
		int8_t prop = get_node_property_idx( node );
		on_display_menu_item( y, get_node_title( node ) );
		if( prop >= 0 ) on_display_menu_item_property( y, prop );
		if( new_level && k == mark ) on_display_item_cursor( y );
	}
	on_display_refresh();
}

// Przygotowuje poziom wêz³a node: wpisuje do nodes_list wêz³y jego poziomu od
// pierwszego, podœwietla node (staje siê bie¿¹cym) i rysuje poziom.
static void open_level( TNODE * node ) {
	TNODE * first = node;
	TNODE * prev;
	while( ( prev = get_prev_node( first ) ) ) first = prev;
	uint8_t i = 0;
	current_node = node;
	while( first ) {
		nodes_list[ i ] = first;
		if( first == node ) nodes_cursor = i;
		first = get_next_node( first );
		i++;
	}
	nodes_count = i - 1;
	draw_level( 1 );
}

static void move_cursor( int8_t step ) {
	if( !menu_on ) return;
	clear_timeout();
	on_clear_item_cursor( get_actual_cursor_y() );
	uint8_t cursor = nodes_cursor + step;
	if( cursor <= nodes_count ) {		// poza poziomem (tak¿e -1 = 255): bez zmian
		nodes_cursor = cursor;
		draw_level( 0 );
	}
	on_display_item_cursor( get_actual_cursor_y() );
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
	open_level( parent );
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
		open_level( get_first_node() );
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
		open_level( branch );
		return;
	}
	// Wêze³ z funkcj¹: wywo³uje execute_node, potem rysuje poziom od nowa
	// z tym samym wêz³em podœwietlonym.
	int8_t fun = (int8_t)pgm_read_byte( &node->function );
	if( fun < 0 || !execute_node_fun ) return;
	execute_node_fun( fun, get_node_property_idx( node ), node );
	open_level( node );
	if( reset_controller_pos ) reset_controller_pos();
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
