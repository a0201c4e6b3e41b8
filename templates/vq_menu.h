/*
 * vq_menu.h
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

#ifndef VQ_MENU_LIB_VQ_MENU_H_
#define VQ_MENU_LIB_VQ_MENU_H_

#include <inttypes.h>

// Wêze³ menu. Rekordy le¿¹ w pamiêci programu (FLASH), silnik czyta je
// wy³¹cznie przez pgm_read_xxx().
typedef struct ANODE {
	const uint8_t node_id;					// numer wêz³a (silnik go nie czyta)
	const char * const node_title;			// adres tytu³u w pamiêci FLASH
	const int8_t function;					// fun_id dla execute_node, < 0 = brak
	const int8_t property;					// indeks w menu_property, < 0 = brak
	const struct ANODE * const branch_next;	// pierwszy wêze³ podmenu albo NULL
	const struct ANODE * const branch_prev;	// wêze³, który otworzy³ ten poziom, albo NULL
	const struct ANODE * const node_next;	// nastêpny wêze³ poziomu albo NULL (wyjœcie)
	const struct ANODE * const node_prev;	// poprzedni wêze³ poziomu albo NULL
} TNODE;

typedef void (*TEXECUTE_NODE_FUN)( uint8_t fun_id, uint8_t prop_id, TNODE * this_node );
typedef void (*TRESET_CONTROLLER_POS_FUN)( void );

uint8_t is_menu_on( void );

void vq_menu_inc( void );		// kursor w górê, do pierwszego wêz³a poziomu
void vq_menu_dec( void );		// kursor w dó³, do ostatniego wêz³a poziomu
void vq_menu_click( void );		// otwórz menu albo wykonaj podœwietlony wêze³
void vq_menu_toggle( void );	// click gdy menu ukryte, hide gdy widoczne
void vq_menu_hide( void );
void vq_menu_back( void );		// wyjœcie z bie¿¹cego poziomu

void register_execute_node_fun_callback( TEXECUTE_NODE_FUN callback );
void register_reset_controller_pos_callback( TRESET_CONTROLLER_POS_FUN callback );
void register_timeout_counter_ptr( uint8_t * counter );

TNODE * get_first_node( void );
TNODE * get_current_node( void );
void set_current_node( TNODE * node );
char * get_current_node_title( void );
char * get_node_title( TNODE * node );
TNODE * get_next_node( TNODE * node );
TNODE * get_prev_node( TNODE * node );
int8_t get_node_property_idx( TNODE * node );
int8_t get_actual_property_idx( void );
uint8_t get_actual_cursor_y( void );

#endif /* VQ_MENU_LIB_VQ_MENU_H_ */
