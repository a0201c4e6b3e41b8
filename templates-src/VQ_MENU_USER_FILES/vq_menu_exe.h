/*
 * vq_menu_exe.h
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

#ifndef VQ_MENU_EXE_H_
#define VQ_MENU_EXE_H_

void execute_node( uint8_t fun_id, uint8_t prop_id, uint8_t y );
void testowa( const char * title, uint8_t id );

#endif /* VQ_MENU_EXE_H_ */
