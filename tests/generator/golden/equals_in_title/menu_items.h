/*
 * vq_items.h
 *
 *  Created on: @CREATED_ON@
 *      Author: Zelmora
 *         web: https://zelmora.example
 *                          
 *         version 3.0 #    
 *                          
 *   generator: Zelmora.EXE
 *   Menu engine library VQ_MENU_LIB (c) Zelmora
 *
 *   Generated from the menu definition: change the menu and
 *   run "Create files" again rather than editing this file,
 *   or your changes are lost with the next run.
 *
 */
#include <inttypes.h>


#ifndef VQ_MENU_LIB_MENU_ITEMS_H_
#define VQ_MENU_LIB_MENU_ITEMS_H_


//------------------ ustawienia parametrów wyœwietlania ---------
#define MENU_LINES_COUNT      1
#define FIRST_LINE_POS        1
#define LINE_HEIGHT           1
//-----------------------------------------------

inline uint8_t get_y_pos(uint8_t y) {
    return (FIRST_LINE_POS*LINE_HEIGHT)+(y*LINE_HEIGHT);
}

extern const char main_menu_string[];

extern const TNODE * const first_node_ptr;

#define MENU_PROPERTY_COUNT    1


// maximum nodes in one menu level
#define MAX_LEVEL_NODES    4

extern int8_t screen_cursor;
extern int8_t nodes_cursor;
extern TNODE * nodes_list[];
extern uint8_t nodes_count;

enum { 
	id_x_1_0_F=0,
	id_level_high_1_FP=1,
	id_y_2_F=2,
};

/* copy and uncomment it into your execute_node_fun_callback function */ 
//switch( fun_id ) {
//	case /* func 00 */ id_x_1_0_F:  break;
//	case /* func 01 */ id_level_high_1_FP:  break;
//	case /* func 02 */ id_y_2_F:  break;
//};



extern const TNODE a_0;
    extern const TNODE x_1_1;
    extern const TNODE level_high_2;
    extern const TNODE y_3;
    extern const TNODE back_4;
extern const TNODE exit_5;

#endif /* VQ_MENU_LIB_MENU_ITEMS_H_ */
