/*
 * vq_menu_exe.c
 *
 *  Created on: 02.06.2019
 *      Author: Zelmora
 *         web: https://zelmora.example
 *
 *     version: 2.0
 *   generator: Zelmora.EXE  wersja 2.x
 *
 *  Kod źródłowy chroniony prawem autorskim. Kopiowanie, sprzedaż, udostępnianie
 *  i publikowanie tego kodu, w całości lub w części, bez pisemnej zgody autora
 *  jest zabronione.
 */

#include <avr/io.h>
#include <avr/pgmspace.h>
#include <string.h>
#include <stdio.h>

#include "../RU_DEZI/vq_ssd1306.h"
#include "../VQ_MENU_LIB/vq_menu.h"
#include "../VQ_MENU_LIB/menu_items.h"
#include "../common.h"

#include "vq_menu_display.h"
#include "vq_menu_exe.h"
#include "change_ip.h"

// Obsługa węzłów drugiego przykładowego menu (29 funkcji).
void execute_node( uint8_t fun_id, uint8_t prop_id, uint8_t y ) {
	TPROPERTY * p = &menu_property[ prop_id < MENU_PROPERTY_COUNT ? prop_id : 0 ];
	(void)y;

	switch( fun_id ) {
	case id_pin_nr_0_FP:		if( ++p->byte > 7 ) p->byte = 0;  break;
	case id_save_1_F:  break;
	case id_ntp_sync_2_FP:
	case id_pc_sync_3_FP:
	case id_date_5_FP:
	case id_enabled_7_FP:
	case id_enabled_15_FP:
	case id_on_off_17_FP:
	case id_night_mode_18_FP:
	case id_enabled_24_FP:
	case id_enabled_26_FP:		p->byte = !p->byte;  break;
	case id_save_4_F:  break;
	case id_save_6_F:  break;
	case id_reg_adr_8_FP:		if( ++p->int16 > 8 ) p->int16 = -1;  break;
	case id_save_9_F:  break;
	case id_ip_10_FP:
	case id_mask_11_FP:
	case id_gate_12_FP:			set_ip( p->tab, p->def_tab );  break;
	case id_host_13_FP:  break;
	case id_start_14_F:			testowa( get_current_node_title(), fun_id );  break;
	case id_pin_16_FP:			if( ++p->byte > 7 ) p->byte = 0;  break;
	case id_save_19_F:  break;
	case id_volume_20_FP:		if( ++p->int16 > 10 ) p->int16 = 0;  break;
	case id_save_21_F:  break;
	case id_rows_22_FP:			if( ++p->byte > 4 ) p->byte = 1;  break;
	case id_columns_23_FP:		p->byte = ( p->byte == 16 ) ? 20 : ( p->byte == 20 ) ? 8 : 16;  break;
	case id_save_25_F:  break;
	case id_bits_27_FP:			if( ++p->byte > 9 ) p->byte = 5;  break;
	case id_save_28_F:  break;
	}
}

// test: tytuł węzła i jego numer na środku ekranu
void testowa( const char * title, uint8_t id ) {
	char text[ 8 ];
	ssd1306_cls();
	ssd1306_puts_P( 0, 16, title, 1, WHITE, BLACK );
	sprintf_P( text, PSTR( "id %d" ), id );
	ssd1306_puts( 0, 32, text, 1, WHITE, BLACK );
	ssd1306_display();
	menu_timeout = 0;
}
