#include "fw_trace.h"

#include <avr/interrupt.h>
#include <avr/io.h>
#include <avr/sleep.h>

static int uart_put(char c, FILE* stream)
{
    (void)stream;
    loop_until_bit_is_set(UCSR0A, UDRE0);
    UDR0 = c;
    return 0;
}

static FILE uart_stream = FDEV_SETUP_STREAM(uart_put, NULL, _FDEV_SETUP_WRITE);

// Runs from .init8, before main() and before any constructor-like code of the firmware.
static void uart_setup(void) __attribute__((naked, used, section(".init8")));
static void uart_setup(void)
{
    UBRR0H = 0;
    UBRR0L = 0;
    UCSR0B = _BV(TXEN0);
    UCSR0C = _BV(UCSZ01) | _BV(UCSZ00);
    stdout = &uart_stream;
}

void fw_stop(void)
{
    // Let the last byte leave the transmitter before the core stops.
    loop_until_bit_is_set(UCSR0A, UDRE0);
    cli();
    sleep_enable();
    for (;;)
        sleep_cpu();
}
