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

    const char str1_b[] PROGMEM = "B";

        const char str2_c[] PROGMEM = "C";

            const char str3_d[] PROGMEM = "D";

                const char str4_e[] PROGMEM = "E";

                    const char str5_f[] PROGMEM = "F";
                    const char str6_g[] PROGMEM = "G";
                    const char str7_back[] PROGMEM = "BACK";





const char str12_h[] PROGMEM = "H";
const char str13_exit[] PROGMEM = "EXIT";



const TNODE a_0 PROGMEM = {
        0,                        // node idx
        str0_a,                   // node string
        -1,                       // function
        -1,                       // property
        &b_1,                     // branch next
        NULL,                     // branch prev
        &h_12,                    // node next
        NULL,                     // node prev
};


const TNODE b_1 PROGMEM = {
        1,                        // node idx
        str1_b,                   // node string
        -1,                       // function
        -1,                       // property
        &c_2,                     // branch next
        &a_0,                     // branch prev
        &back_11,                 // node next
        NULL,                     // node prev
};


const TNODE c_2 PROGMEM = {
        2,                        // node idx
        str2_c,                   // node string
        -1,                       // function
        -1,                       // property
        &d_3,                     // branch next
        &b_1,                     // branch prev
        &back_10,                 // node next
        NULL,                     // node prev
};


const TNODE d_3 PROGMEM = {
        3,                        // node idx
        str3_d,                   // node string
        -1,                       // function
        -1,                       // property
        &e_4,                     // branch next
        &c_2,                     // branch prev
        &back_9,                  // node next
        NULL,                     // node prev
};


const TNODE e_4 PROGMEM = {
        4,                        // node idx
        str4_e,                   // node string
        -1,                       // function
        -1,                       // property
        &f_5,                     // branch next
        &d_3,                     // branch prev
        &back_8,                  // node next
        NULL,                     // node prev
};


const TNODE f_5 PROGMEM = {
        5,                        // node idx
        str5_f,                   // node string
        0,                        // function
        -1,                       // property
        NULL,                     // branch next
        &e_4,                     // branch prev
        &g_6,                     // node next
        NULL,                     // node prev
};


const TNODE g_6 PROGMEM = {
        6,                        // node idx
        str6_g,                   // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        &e_4,                     // branch prev
        &back_7,                  // node next
        &f_5,                     // node prev
};


const TNODE back_7 PROGMEM = {
        7,                        // node idx
        str7_back,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        &e_4,                     // branch prev
        NULL,                     // node next
        &g_6,                     // node prev
};


const TNODE back_8 PROGMEM = {
        8,                        // node idx
        str7_back,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        &d_3,                     // branch prev
        NULL,                     // node next
        &e_4,                     // node prev
};


const TNODE back_9 PROGMEM = {
        9,                        // node idx
        str7_back,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        &c_2,                     // branch prev
        NULL,                     // node next
        &d_3,                     // node prev
};


const TNODE back_10 PROGMEM = {
        10,                       // node idx
        str7_back,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        &b_1,                     // branch prev
        NULL,                     // node next
        &c_2,                     // node prev
};


const TNODE back_11 PROGMEM = {
        11,                       // node idx
        str7_back,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        &a_0,                     // branch prev
        NULL,                     // node next
        &b_1,                     // node prev
};


const TNODE h_12 PROGMEM = {
        12,                       // node idx
        str12_h,                  // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        NULL,                     // branch prev
        &exit_13,                 // node next
        &a_0,                     // node prev
};


const TNODE exit_13 PROGMEM = {
        13,                       // node idx
        str13_exit,               // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        NULL,                     // branch prev
        NULL,                     // node next
        &h_12,                    // node prev
};

