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


const char main_menu_string[] PROGMEM = {"M\"};int x={\""};

uint8_t nodes_count;
TNODE * nodes_list[ MAX_LEVEL_NODES ];
int8_t nodes_cursor;
int8_t screen_cursor;

const TNODE * const first_node_ptr PROGMEM = &say__hi__0;

//---------------- MENU ---------------

const char str0_say__hi_[] PROGMEM = "SAY \"HI\"";

    const char str1_c__temp[] PROGMEM = "C:\\TEMP";
    const char str2_volt__[] PROGMEM = "VOLT\\-";
    const char str3__q_[] PROGMEM = "\"Q\"";
    const char str4_back[] PROGMEM = "BACK";

const char str5_tab_[] PROGMEM = "TAB\\";
const char str6_end__[] PROGMEM = "END\\\\";
const char str7_exit[] PROGMEM = "EXIT";



const TNODE say__hi__0 PROGMEM = {
        0,                        // node idx
        str0_say__hi_,            // node string
        -1,                       // function
        -1,                       // property
        &c__temp_1,               // branch next
        NULL,                     // branch prev
        &tab__5,                  // node next
        NULL,                     // node prev
};


const TNODE c__temp_1 PROGMEM = {
        1,                        // node idx
        str1_c__temp,             // node string
        0,                        // function
        -1,                       // property
        NULL,                     // branch next
        &say__hi__0,              // branch prev
        &volt___2,                // node next
        NULL,                     // node prev
};


const TNODE volt___2 PROGMEM = {
        2,                        // node idx
        str2_volt__,              // node string
        1,                        // function
        0,                        // property
        NULL,                     // branch next
        &say__hi__0,              // branch prev
        &_q__3,                   // node next
        &c__temp_1,               // node prev
};


const TNODE _q__3 PROGMEM = {
        3,                        // node idx
        str3__q_,                 // node string
        2,                        // function
        1,                        // property
        NULL,                     // branch next
        &say__hi__0,              // branch prev
        &back_4,                  // node next
        &volt___2,                // node prev
};


const TNODE back_4 PROGMEM = {
        4,                        // node idx
        str4_back,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        &say__hi__0,              // branch prev
        NULL,                     // node next
        &_q__3,                   // node prev
};


const TNODE tab__5 PROGMEM = {
        5,                        // node idx
        str5_tab_,                // node string
        3,                        // function
        -1,                       // property
        NULL,                     // branch next
        NULL,                     // branch prev
        &end___6,                 // node next
        &say__hi__0,              // node prev
};


const TNODE end___6 PROGMEM = {
        6,                        // node idx
        str6_end__,               // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        NULL,                     // branch prev
        &exit_7,                  // node next
        &tab__5,                  // node prev
};


const TNODE exit_7 PROGMEM = {
        7,                        // node idx
        str7_exit,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        NULL,                     // branch prev
        NULL,                     // node next
        &end___6,                 // node prev
};

