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

const TNODE * const first_node_ptr PROGMEM = &a_0;

//---------------- MENU ---------------

const char str0_a[] PROGMEM = "A";

    const char str1_x_1[] PROGMEM = "X=1";
    const char str2_level_high[] PROGMEM = "LEVEL=HIGH";
    const char str3_y[] PROGMEM = "Y";
    const char str4_back[] PROGMEM = "BACK";

const char str5_exit[] PROGMEM = "EXIT";



const TNODE a_0 PROGMEM = {
        0,                        // node idx
        str0_a,                   // node string
        -1,                       // function
        -1,                       // property
        &x_1_1,                   // branch next
        NULL,                     // branch prev
        &exit_5,                  // node next
        NULL,                     // node prev
};


const TNODE x_1_1 PROGMEM = {
        1,                        // node idx
        str1_x_1,                 // node string
        0,                        // function
        -1,                       // property
        NULL,                     // branch next
        &a_0,                     // branch prev
        &level_high_2,            // node next
        NULL,                     // node prev
};


const TNODE level_high_2 PROGMEM = {
        2,                        // node idx
        str2_level_high,          // node string
        1,                        // function
        0,                        // property
        NULL,                     // branch next
        &a_0,                     // branch prev
        &y_3,                     // node next
        &x_1_1,                   // node prev
};


const TNODE y_3 PROGMEM = {
        3,                        // node idx
        str3_y,                   // node string
        2,                        // function
        -1,                       // property
        NULL,                     // branch next
        &a_0,                     // branch prev
        &back_4,                  // node next
        &level_high_2,            // node prev
};


const TNODE back_4 PROGMEM = {
        4,                        // node idx
        str4_back,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        &a_0,                     // branch prev
        NULL,                     // node next
        &y_3,                     // node prev
};


const TNODE exit_5 PROGMEM = {
        5,                        // node idx
        str5_exit,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        NULL,                     // branch prev
        NULL,                     // node next
        &a_0,                     // node prev
};

