// Test fixture: the firmware's text channel. Everything the stand-in libraries and the test
// firmware report goes out on UART0, which the simavr runner forwards to its stdout.
#ifndef FW_TRACE_H_
#define FW_TRACE_H_

#include <avr/pgmspace.h>
#include <stdio.h>

// printf_P into the UART; stdout is bound to it before main() runs.
#define TRACE(fmt, ...) printf_P(PSTR(fmt "\n"), ##__VA_ARGS__)

// Ends the simulation: interrupts off and sleep, which simavr takes as a clean stop.
void fw_stop(void) __attribute__((noreturn));

#endif
