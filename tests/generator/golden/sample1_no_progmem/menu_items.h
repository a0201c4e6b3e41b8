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

#define MENU_PROPERTY_COUNT    8


// maximum nodes in one menu level
#define MAX_LEVEL_NODES    5

extern int8_t screen_cursor;
extern int8_t nodes_cursor;
extern TNODE * nodes_list[];
extern uint8_t nodes_count;

enum { 
	id_ustaw_czas_0_FP=0,
	id_ustaw_date_1_FP=1,
	id_balans_bieli_2_FP=2,
	id_korekta_rgb_3_FP=3,
	id_szyna_danych_4_FP=4,
	id_nr_ip_5_FP=5,
	id_dhcp_6_FP=6,
	id_brama_domyslna_7_FP=7,
};

/* copy and uncomment it into your execute_node_fun_callback function */ 
//switch( fun_id ) {
//	case /* func 00 */ id_ustaw_czas_0_FP:  break;
//	case /* func 01 */ id_ustaw_date_1_FP:  break;
//	case /* func 02 */ id_balans_bieli_2_FP:  break;
//	case /* func 03 */ id_korekta_rgb_3_FP:  break;
//	case /* func 04 */ id_szyna_danych_4_FP:  break;
//	case /* func 05 */ id_nr_ip_5_FP:  break;
//	case /* func 06 */ id_dhcp_6_FP:  break;
//	case /* func 07 */ id_brama_domyslna_7_FP:  break;
//};



extern const TNODE zegarek_0;
    extern const TNODE ustaw_czas_1;
    extern const TNODE ustaw_date_2;
    extern const TNODE back_3;
extern const TNODE lcd_kolor_4;
    extern const TNODE balans_bieli_5;
    extern const TNODE korekta_rgb_6;
    extern const TNODE szyna_danych_7;
    extern const TNODE back_8;
extern const TNODE siec_9;
    extern const TNODE nr_ip_10;
    extern const TNODE dhcp_11;
    extern const TNODE brama_domyslna_12;
    extern const TNODE back_13;
extern const TNODE exit_14;

#endif /* VQ_MENU_LIB_MENU_ITEMS_H_ */
