/*
 * vq_items.c
 *
 *  Created on: @CREATED_ON@
 *      Author: Zelmora
 *         web: https://zelmora.example
 *                          
 *         version 3.0      
 *                          
 *   generator: Zelmora.EXE
 *   Menu engine library VQ_MENU_LIB (c) Zelmora
 *
 *   Generated from the menu definition: change the menu and
 *   run "Create files" again rather than editing this file,
 *   or your changes are lost with the next run.
 *
 */
#include <avr/io.h>
#include <avr/pgmspace.h>
#include <stdio.h>

#include "vq_menu_include.h"


const char main_menu_string[] PROGMEM = {"MENU"};

uint8_t nodes_count;
TNODE * nodes_list[ MAX_LEVEL_NODES ];
int8_t nodes_cursor;
int8_t screen_cursor;

const TNODE * const first_node_ptr PROGMEM = &sck_out_0;

//---------------- MENU ---------------

const char str0_sck_out[] PROGMEM = "SCK OUT";

    const char str1_pin_nr[] PROGMEM = "PIN NR";
    const char str2_save[] PROGMEM = "SAVE";
    const char str3_back[] PROGMEM = "BACK";

const char str4_rtc[] PROGMEM = "RTC";

    const char str5_time[] PROGMEM = "TIME";

        const char str6_ntp_sync[] PROGMEM = "NTP SYNC";
        const char str7_pc_sync[] PROGMEM = "PC SYNC";
        const char str8_save[] PROGMEM = "SAVE";

    const char str10_date[] PROGMEM = "DATE";
    const char str11_save[] PROGMEM = "SAVE";

const char str13_modbus[] PROGMEM = "MODBUS";

    const char str14_enabled[] PROGMEM = "ENABLED";
    const char str15_reg_adr[] PROGMEM = "REG ADR";
    const char str16_save[] PROGMEM = "SAVE";

const char str18_network[] PROGMEM = "NETWORK";

    const char str19_ip[] PROGMEM = "IP";
    const char str20_mask[] PROGMEM = "MASK";
    const char str21_gate[] PROGMEM = "GATE";
    const char str22_host[] PROGMEM = "HOST";
    const char str23_save[] PROGMEM = "SAVE";

const char str25_self_test[] PROGMEM = "SELF TEST";

    const char str26_start[] PROGMEM = "START";

const char str28_buzzer[] PROGMEM = "BUZZER";

    const char str29_enabled[] PROGMEM = "ENABLED";
    const char str30_pin[] PROGMEM = "PIN";
    const char str31_auto_mode[] PROGMEM = "AUTO MODE";

        const char str32_on_off[] PROGMEM = "ON/OFF";
        const char str33_night_mode[] PROGMEM = "NIGHT MODE";
        const char str34_save[] PROGMEM = "SAVE";

    const char str36_volume[] PROGMEM = "VOLUME";
    const char str37_save[] PROGMEM = "SAVE";

const char str39_lcd[] PROGMEM = "LCD";

    const char str40_rows[] PROGMEM = "ROWS";
    const char str41_columns[] PROGMEM = "COLUMNS";
    const char str42_enabled[] PROGMEM = "ENABLED";
    const char str43_save[] PROGMEM = "SAVE";

const char str45_uart[] PROGMEM = "UART";

    const char str46_enabled[] PROGMEM = "ENABLED";
    const char str47_bits[] PROGMEM = "BITS";
    const char str48_save[] PROGMEM = "SAVE";

const char str50_exit[] PROGMEM = "EXIT";



const TNODE sck_out_0 PROGMEM = {
        0,                        // node idx
        str0_sck_out,             // node string
        -1,                       // function
        -1,                       // property
        &pin_nr_1,                // branch next
        NULL,                     // branch prev
        &rtc_4,                   // node next
        NULL,                     // node prev
};


const TNODE pin_nr_1 PROGMEM = {
        1,                        // node idx
        str1_pin_nr,              // node string
        0,                        // function
        0,                        // property
        NULL,                     // branch next
        &sck_out_0,               // branch prev
        &save_2,                  // node next
        NULL,                     // node prev
};


const TNODE save_2 PROGMEM = {
        2,                        // node idx
        str2_save,                // node string
        1,                        // function
        -1,                       // property
        NULL,                     // branch next
        &sck_out_0,               // branch prev
        &back_3,                  // node next
        &pin_nr_1,                // node prev
};


const TNODE back_3 PROGMEM = {
        3,                        // node idx
        str3_back,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        &sck_out_0,               // branch prev
        NULL,                     // node next
        &save_2,                  // node prev
};


const TNODE rtc_4 PROGMEM = {
        4,                        // node idx
        str4_rtc,                 // node string
        -1,                       // function
        -1,                       // property
        &time_5,                  // branch next
        NULL,                     // branch prev
        &modbus_13,               // node next
        &sck_out_0,               // node prev
};


const TNODE time_5 PROGMEM = {
        5,                        // node idx
        str5_time,                // node string
        -1,                       // function
        -1,                       // property
        &ntp_sync_6,              // branch next
        &rtc_4,                   // branch prev
        &date_10,                 // node next
        NULL,                     // node prev
};


const TNODE ntp_sync_6 PROGMEM = {
        6,                        // node idx
        str6_ntp_sync,            // node string
        2,                        // function
        1,                        // property
        NULL,                     // branch next
        &time_5,                  // branch prev
        &pc_sync_7,               // node next
        NULL,                     // node prev
};


const TNODE pc_sync_7 PROGMEM = {
        7,                        // node idx
        str7_pc_sync,             // node string
        3,                        // function
        2,                        // property
        NULL,                     // branch next
        &time_5,                  // branch prev
        &save_8,                  // node next
        &ntp_sync_6,              // node prev
};


const TNODE save_8 PROGMEM = {
        8,                        // node idx
        str8_save,                // node string
        4,                        // function
        -1,                       // property
        NULL,                     // branch next
        &time_5,                  // branch prev
        &back_9,                  // node next
        &pc_sync_7,               // node prev
};


const TNODE back_9 PROGMEM = {
        9,                        // node idx
        str3_back,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        &time_5,                  // branch prev
        NULL,                     // node next
        &save_8,                  // node prev
};


const TNODE date_10 PROGMEM = {
        10,                       // node idx
        str10_date,               // node string
        5,                        // function
        3,                        // property
        NULL,                     // branch next
        &rtc_4,                   // branch prev
        &save_11,                 // node next
        &time_5,                  // node prev
};


const TNODE save_11 PROGMEM = {
        11,                       // node idx
        str11_save,               // node string
        6,                        // function
        -1,                       // property
        NULL,                     // branch next
        &rtc_4,                   // branch prev
        &back_12,                 // node next
        &date_10,                 // node prev
};


const TNODE back_12 PROGMEM = {
        12,                       // node idx
        str3_back,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        &rtc_4,                   // branch prev
        NULL,                     // node next
        &save_11,                 // node prev
};


const TNODE modbus_13 PROGMEM = {
        13,                       // node idx
        str13_modbus,             // node string
        -1,                       // function
        -1,                       // property
        &enabled_14,              // branch next
        NULL,                     // branch prev
        &network_18,              // node next
        &rtc_4,                   // node prev
};


const TNODE enabled_14 PROGMEM = {
        14,                       // node idx
        str14_enabled,            // node string
        7,                        // function
        4,                        // property
        NULL,                     // branch next
        &modbus_13,               // branch prev
        &reg_adr_15,              // node next
        NULL,                     // node prev
};


const TNODE reg_adr_15 PROGMEM = {
        15,                       // node idx
        str15_reg_adr,            // node string
        8,                        // function
        5,                        // property
        NULL,                     // branch next
        &modbus_13,               // branch prev
        &save_16,                 // node next
        &enabled_14,              // node prev
};


const TNODE save_16 PROGMEM = {
        16,                       // node idx
        str16_save,               // node string
        9,                        // function
        -1,                       // property
        NULL,                     // branch next
        &modbus_13,               // branch prev
        &back_17,                 // node next
        &reg_adr_15,              // node prev
};


const TNODE back_17 PROGMEM = {
        17,                       // node idx
        str3_back,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        &modbus_13,               // branch prev
        NULL,                     // node next
        &save_16,                 // node prev
};


const TNODE network_18 PROGMEM = {
        18,                       // node idx
        str18_network,            // node string
        -1,                       // function
        -1,                       // property
        &ip_19,                   // branch next
        NULL,                     // branch prev
        &self_test_25,            // node next
        &modbus_13,               // node prev
};


const TNODE ip_19 PROGMEM = {
        19,                       // node idx
        str19_ip,                 // node string
        10,                       // function
        6,                        // property
        NULL,                     // branch next
        &network_18,              // branch prev
        &mask_20,                 // node next
        NULL,                     // node prev
};


const TNODE mask_20 PROGMEM = {
        20,                       // node idx
        str20_mask,               // node string
        11,                       // function
        7,                        // property
        NULL,                     // branch next
        &network_18,              // branch prev
        &gate_21,                 // node next
        &ip_19,                   // node prev
};


const TNODE gate_21 PROGMEM = {
        21,                       // node idx
        str21_gate,               // node string
        12,                       // function
        8,                        // property
        NULL,                     // branch next
        &network_18,              // branch prev
        &host_22,                 // node next
        &mask_20,                 // node prev
};


const TNODE host_22 PROGMEM = {
        22,                       // node idx
        str22_host,               // node string
        13,                       // function
        9,                        // property
        NULL,                     // branch next
        &network_18,              // branch prev
        &save_23,                 // node next
        &gate_21,                 // node prev
};


const TNODE save_23 PROGMEM = {
        23,                       // node idx
        str23_save,               // node string
        14,                       // function
        -1,                       // property
        NULL,                     // branch next
        &network_18,              // branch prev
        &back_24,                 // node next
        &host_22,                 // node prev
};


const TNODE back_24 PROGMEM = {
        24,                       // node idx
        str3_back,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        &network_18,              // branch prev
        NULL,                     // node next
        &save_23,                 // node prev
};


const TNODE self_test_25 PROGMEM = {
        25,                       // node idx
        str25_self_test,          // node string
        -1,                       // function
        -1,                       // property
        &start_26,                // branch next
        NULL,                     // branch prev
        &buzzer_28,               // node next
        &network_18,              // node prev
};


const TNODE start_26 PROGMEM = {
        26,                       // node idx
        str26_start,              // node string
        15,                       // function
        -1,                       // property
        NULL,                     // branch next
        &self_test_25,            // branch prev
        &back_27,                 // node next
        NULL,                     // node prev
};


const TNODE back_27 PROGMEM = {
        27,                       // node idx
        str3_back,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        &self_test_25,            // branch prev
        NULL,                     // node next
        &start_26,                // node prev
};


const TNODE buzzer_28 PROGMEM = {
        28,                       // node idx
        str28_buzzer,             // node string
        -1,                       // function
        -1,                       // property
        &enabled_29,              // branch next
        NULL,                     // branch prev
        &lcd_39,                  // node next
        &self_test_25,            // node prev
};


const TNODE enabled_29 PROGMEM = {
        29,                       // node idx
        str29_enabled,            // node string
        16,                       // function
        10,                       // property
        NULL,                     // branch next
        &buzzer_28,               // branch prev
        &pin_30,                  // node next
        NULL,                     // node prev
};


const TNODE pin_30 PROGMEM = {
        30,                       // node idx
        str30_pin,                // node string
        17,                       // function
        11,                       // property
        NULL,                     // branch next
        &buzzer_28,               // branch prev
        &auto_mode_31,            // node next
        &enabled_29,              // node prev
};


const TNODE auto_mode_31 PROGMEM = {
        31,                       // node idx
        str31_auto_mode,          // node string
        -1,                       // function
        -1,                       // property
        &on_off_32,               // branch next
        &buzzer_28,               // branch prev
        &volume_36,               // node next
        &pin_30,                  // node prev
};


const TNODE on_off_32 PROGMEM = {
        32,                       // node idx
        str32_on_off,             // node string
        18,                       // function
        12,                       // property
        NULL,                     // branch next
        &auto_mode_31,            // branch prev
        &night_mode_33,           // node next
        NULL,                     // node prev
};


const TNODE night_mode_33 PROGMEM = {
        33,                       // node idx
        str33_night_mode,         // node string
        19,                       // function
        13,                       // property
        NULL,                     // branch next
        &auto_mode_31,            // branch prev
        &save_34,                 // node next
        &on_off_32,               // node prev
};


const TNODE save_34 PROGMEM = {
        34,                       // node idx
        str34_save,               // node string
        20,                       // function
        -1,                       // property
        NULL,                     // branch next
        &auto_mode_31,            // branch prev
        &back_35,                 // node next
        &night_mode_33,           // node prev
};


const TNODE back_35 PROGMEM = {
        35,                       // node idx
        str3_back,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        &auto_mode_31,            // branch prev
        NULL,                     // node next
        &save_34,                 // node prev
};


const TNODE volume_36 PROGMEM = {
        36,                       // node idx
        str36_volume,             // node string
        21,                       // function
        14,                       // property
        NULL,                     // branch next
        &buzzer_28,               // branch prev
        &save_37,                 // node next
        &auto_mode_31,            // node prev
};


const TNODE save_37 PROGMEM = {
        37,                       // node idx
        str37_save,               // node string
        22,                       // function
        -1,                       // property
        NULL,                     // branch next
        &buzzer_28,               // branch prev
        &back_38,                 // node next
        &volume_36,               // node prev
};


const TNODE back_38 PROGMEM = {
        38,                       // node idx
        str3_back,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        &buzzer_28,               // branch prev
        NULL,                     // node next
        &save_37,                 // node prev
};


const TNODE lcd_39 PROGMEM = {
        39,                       // node idx
        str39_lcd,                // node string
        -1,                       // function
        -1,                       // property
        &rows_40,                 // branch next
        NULL,                     // branch prev
        &uart_45,                 // node next
        &buzzer_28,               // node prev
};


const TNODE rows_40 PROGMEM = {
        40,                       // node idx
        str40_rows,               // node string
        23,                       // function
        15,                       // property
        NULL,                     // branch next
        &lcd_39,                  // branch prev
        &columns_41,              // node next
        NULL,                     // node prev
};


const TNODE columns_41 PROGMEM = {
        41,                       // node idx
        str41_columns,            // node string
        24,                       // function
        16,                       // property
        NULL,                     // branch next
        &lcd_39,                  // branch prev
        &enabled_42,              // node next
        &rows_40,                 // node prev
};


const TNODE enabled_42 PROGMEM = {
        42,                       // node idx
        str42_enabled,            // node string
        25,                       // function
        17,                       // property
        NULL,                     // branch next
        &lcd_39,                  // branch prev
        &save_43,                 // node next
        &columns_41,              // node prev
};


const TNODE save_43 PROGMEM = {
        43,                       // node idx
        str43_save,               // node string
        26,                       // function
        -1,                       // property
        NULL,                     // branch next
        &lcd_39,                  // branch prev
        &back_44,                 // node next
        &enabled_42,              // node prev
};


const TNODE back_44 PROGMEM = {
        44,                       // node idx
        str3_back,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        &lcd_39,                  // branch prev
        NULL,                     // node next
        &save_43,                 // node prev
};


const TNODE uart_45 PROGMEM = {
        45,                       // node idx
        str45_uart,               // node string
        -1,                       // function
        -1,                       // property
        &enabled_46,              // branch next
        NULL,                     // branch prev
        &exit_50,                 // node next
        &lcd_39,                  // node prev
};


const TNODE enabled_46 PROGMEM = {
        46,                       // node idx
        str46_enabled,            // node string
        27,                       // function
        18,                       // property
        NULL,                     // branch next
        &uart_45,                 // branch prev
        &bits_47,                 // node next
        NULL,                     // node prev
};


const TNODE bits_47 PROGMEM = {
        47,                       // node idx
        str47_bits,               // node string
        28,                       // function
        19,                       // property
        NULL,                     // branch next
        &uart_45,                 // branch prev
        &save_48,                 // node next
        &enabled_46,              // node prev
};


const TNODE save_48 PROGMEM = {
        48,                       // node idx
        str48_save,               // node string
        29,                       // function
        -1,                       // property
        NULL,                     // branch next
        &uart_45,                 // branch prev
        &back_49,                 // node next
        &bits_47,                 // node prev
};


const TNODE back_49 PROGMEM = {
        49,                       // node idx
        str3_back,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        &uart_45,                 // branch prev
        NULL,                     // node next
        &save_48,                 // node prev
};


const TNODE exit_50 PROGMEM = {
        50,                       // node idx
        str50_exit,               // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        NULL,                     // branch prev
        NULL,                     // node next
        &uart_45,                 // node prev
};

