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

const TNODE * const first_node_ptr PROGMEM = &swiatlo_0;

//---------------- MENU ---------------

const char str0_swiatlo[] PROGMEM = "SWIATLO";

    const char str1_zolty[] PROGMEM = "ZOLTY";
    const char str2_jasnosc[] PROGMEM = "JASNOSC";
    const char str3_cma_zrodlo[] PROGMEM = "CMA ZRODLO";
    const char str4_back[] PROGMEM = "BACK";

const char str5_glosnosc[] PROGMEM = "GLOSNOSC";
const char str6_exit[] PROGMEM = "EXIT";



const TNODE swiatlo_0 PROGMEM = {
        0,                        // node idx
        str0_swiatlo,             // node string
        -1,                       // function
        -1,                       // property
        &zolty_1,                 // branch next
        NULL,                     // branch prev
        &glosnosc_5,              // node next
        NULL,                     // node prev
};


const TNODE zolty_1 PROGMEM = {
        1,                        // node idx
        str1_zolty,               // node string
        0,                        // function
        -1,                       // property
        NULL,                     // branch next
        &swiatlo_0,               // branch prev
        &jasnosc_2,               // node next
        NULL,                     // node prev
};


const TNODE jasnosc_2 PROGMEM = {
        2,                        // node idx
        str2_jasnosc,             // node string
        1,                        // function
        0,                        // property
        NULL,                     // branch next
        &swiatlo_0,               // branch prev
        &cma_zrodlo_3,            // node next
        &zolty_1,                 // node prev
};


const TNODE cma_zrodlo_3 PROGMEM = {
        3,                        // node idx
        str3_cma_zrodlo,          // node string
        2,                        // function
        1,                        // property
        NULL,                     // branch next
        &swiatlo_0,               // branch prev
        &back_4,                  // node next
        &jasnosc_2,               // node prev
};


const TNODE back_4 PROGMEM = {
        4,                        // node idx
        str4_back,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        &swiatlo_0,               // branch prev
        NULL,                     // node next
        &cma_zrodlo_3,            // node prev
};


const TNODE glosnosc_5 PROGMEM = {
        5,                        // node idx
        str5_glosnosc,            // node string
        3,                        // function
        -1,                       // property
        NULL,                     // branch next
        NULL,                     // branch prev
        &exit_6,                  // node next
        &swiatlo_0,               // node prev
};


const TNODE exit_6 PROGMEM = {
        6,                        // node idx
        str6_exit,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        NULL,                     // branch prev
        NULL,                     // node next
        &glosnosc_5,              // node prev
};

