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

const TNODE * const first_node_ptr PROGMEM = &ustawienia_zaawansowane_sieci_lokalnej_0;

//---------------- MENU ---------------

const char str0_ustawienia_zaawansowane_sieci_lokalnej[] PROGMEM = "USTAWIENIA ZAAWANSOWANE SIECI LOKALNEJ";

    const char str1_adres_serwera_czasu_ntp_glowny[] PROGMEM = "ADRES SERWERA CZASU NTP GLOWNY";
    const char str2_bardzo_dluga_nazwa_funkcji_zapisu[] PROGMEM = "BARDZO DLUGA NAZWA FUNKCJI ZAPISU";
    const char str3_back[] PROGMEM = "BACK";

const char str4_krotka[] PROGMEM = "KROTKA";
const char str5_exit[] PROGMEM = "EXIT";



const TNODE ustawienia_zaawansowane_sieci_lokalnej_0 PROGMEM = {
        0,                        // node idx
        str0_ustawienia_zaawansowane_sieci_lokalnej,  // node string
        -1,                       // function
        -1,                       // property
        &adres_serwera_czasu_ntp_glowny_1,  // branch next
        NULL,                     // branch prev
        &krotka_4,                // node next
        NULL,                     // node prev
};


const TNODE adres_serwera_czasu_ntp_glowny_1 PROGMEM = {
        1,                        // node idx
        str1_adres_serwera_czasu_ntp_glowny,  // node string
        0,                        // function
        0,                        // property
        NULL,                     // branch next
        &ustawienia_zaawansowane_sieci_lokalnej_0,  // branch prev
        &bardzo_dluga_nazwa_funkcji_zapisu_2,  // node next
        NULL,                     // node prev
};


const TNODE bardzo_dluga_nazwa_funkcji_zapisu_2 PROGMEM = {
        2,                        // node idx
        str2_bardzo_dluga_nazwa_funkcji_zapisu,  // node string
        1,                        // function
        -1,                       // property
        NULL,                     // branch next
        &ustawienia_zaawansowane_sieci_lokalnej_0,  // branch prev
        &back_3,                  // node next
        &adres_serwera_czasu_ntp_glowny_1,  // node prev
};


const TNODE back_3 PROGMEM = {
        3,                        // node idx
        str3_back,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        &ustawienia_zaawansowane_sieci_lokalnej_0,  // branch prev
        NULL,                     // node next
        &bardzo_dluga_nazwa_funkcji_zapisu_2,  // node prev
};


const TNODE krotka_4 PROGMEM = {
        4,                        // node idx
        str4_krotka,              // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        NULL,                     // branch prev
        &exit_5,                  // node next
        &ustawienia_zaawansowane_sieci_lokalnej_0,  // node prev
};


const TNODE exit_5 PROGMEM = {
        5,                        // node idx
        str5_exit,                // node string
        -1,                       // function
        -1,                       // property
        NULL,                     // branch next
        NULL,                     // branch prev
        NULL,                     // node next
        &krotka_4,                // node prev
};

