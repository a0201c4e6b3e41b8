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

    const char str1_x[] PROGMEM = "X";
    const char str2_back[] PROGMEM = "BACK";
    const char str3_y[] PROGMEM = "Y";
    const char str4_z[] PROGMEM = "Z";

const char str5_b[] PROGMEM = "B";

    const char str6_w[] PROGMEM = "W";

const char str8_exit[] PROGMEM = "EXIT";
const char str9_c[] PROGMEM = "C";



const TNODE a_0 PROGMEM = {
        0,                        // node idx
        str0_a,                   // node string
        -1,                       // function
        -1,                       // property
        &x_1,                     // branch next
        NULL,                     // branch prev
        &b_5,                     // node next
        NULL,                     // node prev
};


const TNODE x_1 PROGMEM = {
        1,                        // node idx
        str1_x,                   // node string
        0,                        // function
        -1,                       // property
        NULL,                     // branch next
        &a_0,                     // branch prev
        &back_2,                  // node next
        NULL,                     // node prev
};


const TNODE back_2 PROGMEM = {
        2,                        // node idx
        str2_back,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        &a_0,                     // branch prev
        NULL,                     // node next
        &x_1,                     // node prev
};


const TNODE y_3 PROGMEM = {
        3,                        // node idx
        str3_y,                   // node string
        1,                        // function
        -1,                       // property
        NULL,                     // branch next
        &a_0,                     // branch prev
        &z_4,                     // node next
        &back_2,                  // node prev
};


const TNODE z_4 PROGMEM = {
        4,                        // node idx
        str4_z,                   // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        &a_0,                     // branch prev
        &w_6,                     // node next
        &y_3,                     // node prev
};


const TNODE b_5 PROGMEM = {
        5,                        // node idx
        str5_b,                   // node string
        -1,                       // function
        -1,                       // property
        &w_6,                     // branch next
        NULL,                     // branch prev
        &exit_8,                  // node next
        &a_0,                     // node prev
};


const TNODE w_6 PROGMEM = {
        6,                        // node idx
        str6_w,                   // node string
        2,                        // function
        0,                        // property
        NULL,                     // branch next
        &b_5,                     // branch prev
        &back_7,                  // node next
        NULL,                     // node prev
};


const TNODE back_7 PROGMEM = {
        7,                        // node idx
        str2_back,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        &b_5,                     // branch prev
        NULL,                     // node next
        &w_6,                     // node prev
};


const TNODE exit_8 PROGMEM = {
        8,                        // node idx
        str8_exit,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        NULL,                     // branch prev
        &c_9,                     // node next
        &b_5,                     // node prev
};


const TNODE c_9 PROGMEM = {
        9,                        // node idx
        str9_c,                   // node string
        3,                        // function
        -1,                       // property
        NULL,                     // branch next
        NULL,                     // branch prev
        NULL,                     // node next
        &exit_8,                  // node prev
};

