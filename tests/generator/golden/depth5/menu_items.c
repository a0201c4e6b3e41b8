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

const TNODE * const first_node_ptr PROGMEM = &ustawienia_0;

//---------------- MENU ---------------

const char str0_ustawienia[] PROGMEM = "USTAWIENIA";

    const char str1_poziom_1[] PROGMEM = "POZIOM 1";

        const char str2_poziom_2[] PROGMEM = "POZIOM 2";

            const char str3_poziom_3[] PROGMEM = "POZIOM 3";

                const char str4_poziom_4[] PROGMEM = "POZIOM 4";

                    const char str5_start[] PROGMEM = "START";
                    const char str6_limit[] PROGMEM = "LIMIT";
                    const char str7_back[] PROGMEM = "BACK";





const char str12_info[] PROGMEM = "INFO";
const char str13_exit[] PROGMEM = "EXIT";



const TNODE ustawienia_0 PROGMEM = {
        0,                        // node idx
        str0_ustawienia,          // node string
        -1,                       // function
        -1,                       // property
        &poziom_1_1,              // branch next
        NULL,                     // branch prev
        &info_12,                 // node next
        NULL,                     // node prev
};


const TNODE poziom_1_1 PROGMEM = {
        1,                        // node idx
        str1_poziom_1,            // node string
        -1,                       // function
        -1,                       // property
        &poziom_2_2,              // branch next
        &ustawienia_0,            // branch prev
        &back_11,                 // node next
        NULL,                     // node prev
};


const TNODE poziom_2_2 PROGMEM = {
        2,                        // node idx
        str2_poziom_2,            // node string
        -1,                       // function
        -1,                       // property
        &poziom_3_3,              // branch next
        &poziom_1_1,              // branch prev
        &back_10,                 // node next
        NULL,                     // node prev
};


const TNODE poziom_3_3 PROGMEM = {
        3,                        // node idx
        str3_poziom_3,            // node string
        -1,                       // function
        -1,                       // property
        &poziom_4_4,              // branch next
        &poziom_2_2,              // branch prev
        &back_9,                  // node next
        NULL,                     // node prev
};


const TNODE poziom_4_4 PROGMEM = {
        4,                        // node idx
        str4_poziom_4,            // node string
        -1,                       // function
        -1,                       // property
        &start_5,                 // branch next
        &poziom_3_3,              // branch prev
        &back_8,                  // node next
        NULL,                     // node prev
};


const TNODE start_5 PROGMEM = {
        5,                        // node idx
        str5_start,               // node string
        0,                        // function
        -1,                       // property
        NULL,                     // branch next
        &poziom_4_4,              // branch prev
        &limit_6,                 // node next
        NULL,                     // node prev
};


const TNODE limit_6 PROGMEM = {
        6,                        // node idx
        str6_limit,               // node string
        1,                        // function
        0,                        // property
        NULL,                     // branch next
        &poziom_4_4,              // branch prev
        &back_7,                  // node next
        &start_5,                 // node prev
};


const TNODE back_7 PROGMEM = {
        7,                        // node idx
        str7_back,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        &poziom_4_4,              // branch prev
        NULL,                     // node next
        &limit_6,                 // node prev
};


const TNODE back_8 PROGMEM = {
        8,                        // node idx
        str7_back,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        &poziom_3_3,              // branch prev
        NULL,                     // node next
        &poziom_4_4,              // node prev
};


const TNODE back_9 PROGMEM = {
        9,                        // node idx
        str7_back,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        &poziom_2_2,              // branch prev
        NULL,                     // node next
        &poziom_3_3,              // node prev
};


const TNODE back_10 PROGMEM = {
        10,                       // node idx
        str7_back,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        &poziom_1_1,              // branch prev
        NULL,                     // node next
        &poziom_2_2,              // node prev
};


const TNODE back_11 PROGMEM = {
        11,                       // node idx
        str7_back,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        &ustawienia_0,            // branch prev
        NULL,                     // node next
        &poziom_1_1,              // node prev
};


const TNODE info_12 PROGMEM = {
        12,                       // node idx
        str12_info,               // node string
        2,                        // function
        -1,                       // property
        NULL,                     // branch next
        NULL,                     // branch prev
        &exit_13,                 // node next
        &ustawienia_0,            // node prev
};


const TNODE exit_13 PROGMEM = {
        13,                       // node idx
        str13_exit,               // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        NULL,                     // branch prev
        NULL,                     // node next
        &info_12,                 // node prev
};

