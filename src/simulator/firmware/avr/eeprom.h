/* Host stand-in for <avr/eeprom.h>. The simulated EEPROM is the memory of the objects marked
 * EEMEM; the simulator fills it with 0xFF (erased) before the first start. */
#ifndef ZELMORA_SIM_AVR_EEPROM_H_
#define ZELMORA_SIM_AVR_EEPROM_H_

#include <inttypes.h>
#include <stddef.h>
#include <string.h>

#define EEMEM

static inline void eeprom_read_block(void* dst, const void* src, size_t n)
{
    memcpy(dst, src, n);
}
static inline void eeprom_write_block(const void* src, void* dst, size_t n)
{
    memcpy(dst, src, n);
}
/* Writes only the bytes that differ, like the chip; on the host the result is the same. */
static inline void eeprom_update_block(const void* src, void* dst, size_t n)
{
    const uint8_t* from = (const uint8_t*)src;
    uint8_t* to = (uint8_t*)dst;
    for (size_t i = 0; i < n; i++)
        if (to[i] != from[i])
            to[i] = from[i];
}
static inline uint8_t eeprom_read_byte(const uint8_t* address)
{
    return *address;
}
static inline void eeprom_write_byte(uint8_t* address, uint8_t value)
{
    *address = value;
}
static inline void eeprom_update_byte(uint8_t* address, uint8_t value)
{
    *address = value;
}

#endif
