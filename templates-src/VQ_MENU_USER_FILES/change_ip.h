/*
 * change_ip.h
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

#ifndef CHANGE_IP_H_
#define CHANGE_IP_H_

// Edytor adresu IP na wyświetlaczu SSD1306: val i def wskazują 4 bajty
// wartości i wartości domyślnej (val[3] to pierwsza liczba adresu).
void set_ip( uint8_t * val, uint8_t * def );

#endif /* CHANGE_IP_H_ */
