/*
 * va_rizu_hw.h - what the drawing part of VA_RIZU needs from a display transport
 *
 * va_rizu_ssd1306.c implements it over I2C; another transport (SPI, a PC simulation)
 * only has to provide these three functions.
 */

#ifndef VA_RIZU_HW_H_
#define VA_RIZU_HW_H_

#include <inttypes.h>

void rz_hw_init( void );
// sends pages first_page..last_page (each RZ_WIDTH bytes) of the frame buffer
void rz_hw_send_pages( const uint8_t * buffer, uint8_t first_page, uint8_t last_page );
// one command byte, with its parameter bytes
void rz_hw_command( const uint8_t * bytes, uint8_t count );

#endif /* VA_RIZU_HW_H_ */
