/* Host stand-in for <avr/interrupt.h>: the simulated inputs need no interrupts. */
#ifndef ZELMORA_SIM_AVR_INTERRUPT_H_
#define ZELMORA_SIM_AVR_INTERRUPT_H_

#define sei() ((void)0)
#define cli() ((void)0)

#endif
