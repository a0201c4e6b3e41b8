/* Host stand-in for <avr/wdt.h>. */
#ifndef ZELMORA_SIM_AVR_WDT_H_
#define ZELMORA_SIM_AVR_WDT_H_

#define wdt_reset() ((void)0)
#define wdt_disable() ((void)0)
#define wdt_enable(timeout) ((void)(timeout))

#endif
