/* Host stand-in for <util/delay.h>: a delay only advances the simulated clock. */
#ifndef ZELMORA_SIM_UTIL_DELAY_H_
#define ZELMORA_SIM_UTIL_DELAY_H_

void sim_delay_us(double us);

#define _delay_ms(ms) sim_delay_us((ms)*1000.0)
#define _delay_us(us) sim_delay_us(us)

#endif
