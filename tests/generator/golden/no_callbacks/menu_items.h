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

#define MENU_PROPERTY_COUNT    0


// maximum nodes in one menu level
#define MAX_LEVEL_NODES    5

extern int8_t screen_cursor;
extern int8_t nodes_cursor;
extern TNODE * nodes_list[];
extern uint8_t nodes_count;

extern const TNODE zegarek_0;
    extern const TNODE czas_1;
    extern const TNODE data_2;
    extern const TNODE back_3;
extern const TNODE siec_4;
    extern const TNODE adres_5;
        extern const TNODE ip_6;
        extern const TNODE maska_7;
        extern const TNODE back_8;
    extern const TNODE back_9;
extern const TNODE info_10;
extern const TNODE exit_11;

#endif /* VQ_MENU_LIB_MENU_ITEMS_H_ */
