/* Host stand-in for <avr/io.h>: the menu sources touch no register, they only need the
 * integer types that the real header brings in. */
#ifndef ZELMORA_SIM_AVR_IO_H_
#define ZELMORA_SIM_AVR_IO_H_

#include <inttypes.h>
#include <stddef.h>

#endif
