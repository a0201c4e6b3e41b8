/* Host stand-in for <avr/pgmspace.h>. On the host, program memory is ordinary memory: the
 * reads become plain dereferences and the _P functions their RAM counterparts.
 * pgm_read_word() and pgm_read_ptr() read one object of the pointed-to type, so a link read
 * gives a whole host pointer where the chip reads a 16-bit word. */
#ifndef ZELMORA_SIM_AVR_PGMSPACE_H_
#define ZELMORA_SIM_AVR_PGMSPACE_H_

#include <inttypes.h>
#include <stdio.h>
#include <string.h>

#define PROGMEM
#define PGM_P const char*
#define PSTR(s) (s)

#define pgm_read_byte(address) (*(const uint8_t*)(address))
#define pgm_read_word(address) (*(address))
#define pgm_read_ptr(address) (*(address))
#define pgm_read_dword(address) (*(const uint32_t*)(address))

#define memcpy_P memcpy
#define memcmp_P memcmp
#define strcpy_P strcpy
#define strncpy_P strncpy
#define strcat_P strcat
#define strncat_P strncat
#define strcmp_P strcmp
#define strlen_P strlen
#define sprintf_P sprintf
#define snprintf_P snprintf
#define printf_P printf

#endif
