/*
 * va_rizu_config.h - wiring of the VA_RIZU OLED library
 *
 * An SSD1306 128x64 OLED on the AVR's hardware I2C (TWI): SDA/SCL are PC4/PC5 (A4/A5) on an
 * atmega328p board (Uno, Nano), PD1/PD0 (20/21) on an atmega2560 board (Mega). Change the
 * values here, or define them on the compiler's command line, to match your module.
 */

#ifndef VA_RIZU_CONFIG_H_
#define VA_RIZU_CONFIG_H_

// 7-bit I2C address of the module: 0x3C, or 0x3D with its address jumper moved
#ifndef RZ_I2C_ADDRESS
#define RZ_I2C_ADDRESS		0x3C
#endif

// bus clock in Hz; the SSD1306 takes up to 400 kHz
#ifndef RZ_I2C_CLOCK
#define RZ_I2C_CLOCK		400000UL
#endif

// 1: picture turned by 180 degrees (module mounted upside down)
#ifndef RZ_ROTATE_180
#define RZ_ROTATE_180		0
#endif

// contrast 0..255
#ifndef RZ_CONTRAST
#define RZ_CONTRAST			0xCF
#endif

// how long to wait for the bus before giving up on a transfer, in polls (a missing display
// must not hang the program)
#ifndef RZ_I2C_TIMEOUT
#define RZ_I2C_TIMEOUT		2000
#endif

#endif /* VA_RIZU_CONFIG_H_ */
