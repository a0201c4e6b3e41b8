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

const TNODE * const first_node_ptr PROGMEM = &zegarek_0;

//---------------- MENU ---------------

const char str0_zegarek[] PROGMEM = "ZEGAREK";

    const char str1_ustaw_czas[] PROGMEM = "USTAW CZAS";
    const char str2_ustaw_date[] PROGMEM = "USTAW DATE";
    const char str3_back[] PROGMEM = "BACK";

const char str4_lcd_kolor[] PROGMEM = "LCD KOLOR";

    const char str5_balans_bieli[] PROGMEM = "BALANS BIELI";
    const char str6_korekta_rgb[] PROGMEM = "KOREKTA RGB";
    const char str7_szyna_danych[] PROGMEM = "SZYNA DANYCH";

const char str9_siec[] PROGMEM = "SIEC";

    const char str10_nr_ip[] PROGMEM = "NR IP";
    const char str11_dhcp[] PROGMEM = "DHCP";
    const char str12_brama_domyslna[] PROGMEM = "BRAMA DOMYSLNA";

const char str14_exit[] PROGMEM = "EXIT";



const TNODE zegarek_0 PROGMEM = {
        0,                        // node idx
        str0_zegarek,             // node string
        -1,                       // function
        -1,                       // property
        &ustaw_czas_1,            // branch next
        NULL,                     // branch prev
        &lcd_kolor_4,             // node next
        NULL,                     // node prev
};


const TNODE ustaw_czas_1 PROGMEM = {
        1,                        // node idx
        str1_ustaw_czas,          // node string
        0,                        // function
        0,                        // property
        NULL,                     // branch next
        &zegarek_0,               // branch prev
        &ustaw_date_2,            // node next
        NULL,                     // node prev
};


const TNODE ustaw_date_2 PROGMEM = {
        2,                        // node idx
        str2_ustaw_date,          // node string
        1,                        // function
        1,                        // property
        NULL,                     // branch next
        &zegarek_0,               // branch prev
        &back_3,                  // node next
        &ustaw_czas_1,            // node prev
};


const TNODE back_3 PROGMEM = {
        3,                        // node idx
        str3_back,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        &zegarek_0,               // branch prev
        NULL,                     // node next
        &ustaw_date_2,            // node prev
};


const TNODE lcd_kolor_4 PROGMEM = {
        4,                        // node idx
        str4_lcd_kolor,           // node string
        -1,                       // function
        -1,                       // property
        &balans_bieli_5,          // branch next
        NULL,                     // branch prev
        &siec_9,                  // node next
        &zegarek_0,               // node prev
};


const TNODE balans_bieli_5 PROGMEM = {
        5,                        // node idx
        str5_balans_bieli,        // node string
        2,                        // function
        2,                        // property
        NULL,                     // branch next
        &lcd_kolor_4,             // branch prev
        &korekta_rgb_6,           // node next
        NULL,                     // node prev
};


const TNODE korekta_rgb_6 PROGMEM = {
        6,                        // node idx
        str6_korekta_rgb,         // node string
        3,                        // function
        3,                        // property
        NULL,                     // branch next
        &lcd_kolor_4,             // branch prev
        &szyna_danych_7,          // node next
        &balans_bieli_5,          // node prev
};


const TNODE szyna_danych_7 PROGMEM = {
        7,                        // node idx
        str7_szyna_danych,        // node string
        4,                        // function
        4,                        // property
        NULL,                     // branch next
        &lcd_kolor_4,             // branch prev
        &back_8,                  // node next
        &korekta_rgb_6,           // node prev
};


const TNODE back_8 PROGMEM = {
        8,                        // node idx
        str3_back,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        &lcd_kolor_4,             // branch prev
        NULL,                     // node next
        &szyna_danych_7,          // node prev
};


const TNODE siec_9 PROGMEM = {
        9,                        // node idx
        str9_siec,                // node string
        -1,                       // function
        -1,                       // property
        &nr_ip_10,                // branch next
        NULL,                     // branch prev
        &exit_14,                 // node next
        &lcd_kolor_4,             // node prev
};


const TNODE nr_ip_10 PROGMEM = {
        10,                       // node idx
        str10_nr_ip,              // node string
        5,                        // function
        5,                        // property
        NULL,                     // branch next
        &siec_9,                  // branch prev
        &dhcp_11,                 // node next
        NULL,                     // node prev
};


const TNODE dhcp_11 PROGMEM = {
        11,                       // node idx
        str11_dhcp,               // node string
        6,                        // function
        6,                        // property
        NULL,                     // branch next
        &siec_9,                  // branch prev
        &brama_domyslna_12,       // node next
        &nr_ip_10,                // node prev
};


const TNODE brama_domyslna_12 PROGMEM = {
        12,                       // node idx
        str12_brama_domyslna,     // node string
        7,                        // function
        7,                        // property
        NULL,                     // branch next
        &siec_9,                  // branch prev
        &back_13,                 // node next
        &dhcp_11,                 // node prev
};


const TNODE back_13 PROGMEM = {
        13,                       // node idx
        str3_back,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        &siec_9,                  // branch prev
        NULL,                     // node next
        &brama_domyslna_12,       // node prev
};


const TNODE exit_14 PROGMEM = {
        14,                       // node idx
        str14_exit,               // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        NULL,                     // branch prev
        NULL,                     // node next
        &siec_9,                  // node prev
};

