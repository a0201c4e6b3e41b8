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


const char main_menu_string[]  = {"  G£ÓWNE  "};

uint8_t nodes_count;
TNODE * nodes_list[ MAX_LEVEL_NODES ];
int8_t nodes_cursor;
int8_t screen_cursor;

const TNODE * const first_node_ptr  = &a_0;

//---------------- MENU ---------------

const char str0_a[]  = "A";
const char str1_b[]  = "B";
const char str2_exit[]  = "EXIT";



const TNODE a_0  = {
        0,                        // node idx
        str0_a,                   // node string
        0,                        // function
        -1,                       // property
        NULL,                     // branch next
        NULL,                     // branch prev
        &b_1,                     // node next
        NULL,                     // node prev
};


const TNODE b_1  = {
        1,                        // node idx
        str1_b,                   // node string
        1,                        // function
        0,                        // property
        NULL,                     // branch next
        NULL,                     // branch prev
        &exit_2,                  // node next
        &a_0,                     // node prev
};


const TNODE exit_2  = {
        2,                        // node idx
        str2_exit,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        NULL,                     // branch prev
        NULL,                     // node next
        &b_1,                     // node prev
};

