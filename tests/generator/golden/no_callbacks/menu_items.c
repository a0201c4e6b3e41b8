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

    const char str1_czas[] PROGMEM = "CZAS";
    const char str2_data[] PROGMEM = "DATA";
    const char str3_back[] PROGMEM = "BACK";

const char str4_siec[] PROGMEM = "SIEC";

    const char str5_adres[] PROGMEM = "ADRES";

        const char str6_ip[] PROGMEM = "IP";
        const char str7_maska[] PROGMEM = "MASKA";


const char str10_info[] PROGMEM = "INFO";
const char str11_exit[] PROGMEM = "EXIT";



const TNODE zegarek_0 PROGMEM = {
        0,                        // node idx
        str0_zegarek,             // node string
        -1,                       // function
        -1,                       // property
        &czas_1,                  // branch next
        NULL,                     // branch prev
        &siec_4,                  // node next
        NULL,                     // node prev
};


const TNODE czas_1 PROGMEM = {
        1,                        // node idx
        str1_czas,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        &zegarek_0,               // branch prev
        &data_2,                  // node next
        NULL,                     // node prev
};


const TNODE data_2 PROGMEM = {
        2,                        // node idx
        str2_data,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        &zegarek_0,               // branch prev
        &back_3,                  // node next
        &czas_1,                  // node prev
};


const TNODE back_3 PROGMEM = {
        3,                        // node idx
        str3_back,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        &zegarek_0,               // branch prev
        NULL,                     // node next
        &data_2,                  // node prev
};


const TNODE siec_4 PROGMEM = {
        4,                        // node idx
        str4_siec,                // node string
        -1,                       // function
        -1,                       // property
        &adres_5,                 // branch next
        NULL,                     // branch prev
        &info_10,                 // node next
        &zegarek_0,               // node prev
};


const TNODE adres_5 PROGMEM = {
        5,                        // node idx
        str5_adres,               // node string
        -1,                       // function
        -1,                       // property
        &ip_6,                    // branch next
        &siec_4,                  // branch prev
        &back_9,                  // node next
        NULL,                     // node prev
};


const TNODE ip_6 PROGMEM = {
        6,                        // node idx
        str6_ip,                  // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        &adres_5,                 // branch prev
        &maska_7,                 // node next
        NULL,                     // node prev
};


const TNODE maska_7 PROGMEM = {
        7,                        // node idx
        str7_maska,               // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        &adres_5,                 // branch prev
        &back_8,                  // node next
        &ip_6,                    // node prev
};


const TNODE back_8 PROGMEM = {
        8,                        // node idx
        str3_back,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        &adres_5,                 // branch prev
        NULL,                     // node next
        &maska_7,                 // node prev
};


const TNODE back_9 PROGMEM = {
        9,                        // node idx
        str3_back,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        &siec_4,                  // branch prev
        NULL,                     // node next
        &adres_5,                 // node prev
};


const TNODE info_10 PROGMEM = {
        10,                       // node idx
        str10_info,               // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        NULL,                     // branch prev
        &exit_11,                 // node next
        &siec_4,                  // node prev
};


const TNODE exit_11 PROGMEM = {
        11,                       // node idx
        str11_exit,               // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        NULL,                     // branch prev
        NULL,                     // node next
        &info_10,                 // node prev
};

