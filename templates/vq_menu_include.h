/*
 * vq_menu_include.h
 *
 *  Created on: 14.03.2024
 *      Author: Zelmora
 *         web: https://zelmora.example
 *
 *     version: 3.0
 *   generator: Zelmora.EXE  wersja 3.x
 *
 *  Kod Ÿród³owy chroniony prawem autorskim. Kopiowanie, sprzeda¿, udostêpnianie
 *  i publikowanie tego kodu, w ca³oœci lub w czêœci, bez pisemnej zgody autora
 *  jest zabronione.
 */

#ifndef VQ_MENU_LIB_VQ_MENU_INCLUDE_H_
#define VQ_MENU_LIB_VQ_MENU_INCLUDE_H_

// Kolejnoœæ ma znaczenie: najpierw TNODE, potem wygenerowane makra i deklaracje,
// na koñcu pliki u¿ytkownika (vq_properties.h korzysta z typów ca³kowitych).
#include "vq_menu.h"
#include "menu_items.h"
#include "../VQ_MENU_USER_FILES/vq_menu_exe.h"
#include "../VQ_MENU_USER_FILES/vq_menu_display.h"
#include "../VQ_MENU_USER_FILES/vq_properties.h"

#endif /* VQ_MENU_LIB_VQ_MENU_INCLUDE_H_ */
