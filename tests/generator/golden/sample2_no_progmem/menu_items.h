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

#define MENU_PROPERTY_COUNT    20


// maximum nodes in one menu level
#define MAX_LEVEL_NODES    10

extern int8_t screen_cursor;
extern int8_t nodes_cursor;
extern TNODE * nodes_list[];
extern uint8_t nodes_count;

enum { 
	id_pin_nr_0_FP=0,
	id_save_1_F=1,
	id_ntp_sync_2_FP=2,
	id_pc_sync_3_FP=3,
	id_save_4_F=4,
	id_date_5_FP=5,
	id_save_6_F=6,
	id_enabled_7_FP=7,
	id_reg_adr_8_FP=8,
	id_save_9_F=9,
	id_ip_10_FP=10,
	id_mask_11_FP=11,
	id_gate_12_FP=12,
	id_host_13_FP=13,
	id_save_14_F=14,
	id_start_15_F=15,
	id_enabled_16_FP=16,
	id_pin_17_FP=17,
	id_on_off_18_FP=18,
	id_night_mode_19_FP=19,
	id_save_20_F=20,
	id_volume_21_FP=21,
	id_save_22_F=22,
	id_rows_23_FP=23,
	id_columns_24_FP=24,
	id_enabled_25_FP=25,
	id_save_26_F=26,
	id_enabled_27_FP=27,
	id_bits_28_FP=28,
	id_save_29_F=29,
};

/* copy and uncomment it into your execute_node_fun_callback function */ 
//switch( fun_id ) {
//	case /* func 00 */ id_pin_nr_0_FP:  break;
//	case /* func 01 */ id_save_1_F:  break;
//	case /* func 02 */ id_ntp_sync_2_FP:  break;
//	case /* func 03 */ id_pc_sync_3_FP:  break;
//	case /* func 04 */ id_save_4_F:  break;
//	case /* func 05 */ id_date_5_FP:  break;
//	case /* func 06 */ id_save_6_F:  break;
//	case /* func 07 */ id_enabled_7_FP:  break;
//	case /* func 08 */ id_reg_adr_8_FP:  break;
//	case /* func 09 */ id_save_9_F:  break;
//	case /* func 10 */ id_ip_10_FP:  break;
//	case /* func 11 */ id_mask_11_FP:  break;
//	case /* func 12 */ id_gate_12_FP:  break;
//	case /* func 13 */ id_host_13_FP:  break;
//	case /* func 14 */ id_save_14_F:  break;
//	case /* func 15 */ id_start_15_F:  break;
//	case /* func 16 */ id_enabled_16_FP:  break;
//	case /* func 17 */ id_pin_17_FP:  break;
//	case /* func 18 */ id_on_off_18_FP:  break;
//	case /* func 19 */ id_night_mode_19_FP:  break;
//	case /* func 20 */ id_save_20_F:  break;
//	case /* func 21 */ id_volume_21_FP:  break;
//	case /* func 22 */ id_save_22_F:  break;
//	case /* func 23 */ id_rows_23_FP:  break;
//	case /* func 24 */ id_columns_24_FP:  break;
//	case /* func 25 */ id_enabled_25_FP:  break;
//	case /* func 26 */ id_save_26_F:  break;
//	case /* func 27 */ id_enabled_27_FP:  break;
//	case /* func 28 */ id_bits_28_FP:  break;
//	case /* func 29 */ id_save_29_F:  break;
//};



extern const TNODE sck_out_0;
    extern const TNODE pin_nr_1;
    extern const TNODE save_2;
    extern const TNODE back_3;
extern const TNODE rtc_4;
    extern const TNODE time_5;
        extern const TNODE ntp_sync_6;
        extern const TNODE pc_sync_7;
        extern const TNODE save_8;
        extern const TNODE back_9;
    extern const TNODE date_10;
    extern const TNODE save_11;
    extern const TNODE back_12;
extern const TNODE modbus_13;
    extern const TNODE enabled_14;
    extern const TNODE reg_adr_15;
    extern const TNODE save_16;
    extern const TNODE back_17;
extern const TNODE network_18;
    extern const TNODE ip_19;
    extern const TNODE mask_20;
    extern const TNODE gate_21;
    extern const TNODE host_22;
    extern const TNODE save_23;
    extern const TNODE back_24;
extern const TNODE self_test_25;
    extern const TNODE start_26;
    extern const TNODE back_27;
extern const TNODE buzzer_28;
    extern const TNODE enabled_29;
    extern const TNODE pin_30;
    extern const TNODE auto_mode_31;
        extern const TNODE on_off_32;
        extern const TNODE night_mode_33;
        extern const TNODE save_34;
        extern const TNODE back_35;
    extern const TNODE volume_36;
    extern const TNODE save_37;
    extern const TNODE back_38;
extern const TNODE lcd_39;
    extern const TNODE rows_40;
    extern const TNODE columns_41;
    extern const TNODE enabled_42;
    extern const TNODE save_43;
    extern const TNODE back_44;
extern const TNODE uart_45;
    extern const TNODE enabled_46;
    extern const TNODE bits_47;
    extern const TNODE save_48;
    extern const TNODE back_49;
extern const TNODE exit_50;

#endif /* VQ_MENU_LIB_MENU_ITEMS_H_ */
