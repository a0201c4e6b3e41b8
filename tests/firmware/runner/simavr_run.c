// Test tool: runs an AVR firmware ELF in simavr and forwards everything the firmware sends
// on UART0 to stdout.
//
//   zelmora-simavr-run [-m MCU] [-f HZ] [-c MAX_CYCLES] [-e] FIRMWARE.elf
//
// The EEPROM starts erased (every byte 0xFF), as on a chip whose flash alone was programmed;
// -e loads the firmware's .eeprom section into it instead. simavr's own messages go to
// stderr, so stdout carries nothing but the firmware's output.
//
// Exit codes: 0 the firmware stopped itself (sleep with interrupts off), 2 bad arguments or
// a firmware that cannot be loaded, 3 the core crashed, 4 the cycle limit was reached.
#include <sim_avr.h>
#include <sim_elf.h>
#include <avr_uart.h>
#include <sim_irq.h>

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static void uart_output(struct avr_irq_t* irq, uint32_t value, void* param)
{
    (void)irq;
    (void)param;
    putchar((int)(value & 0xff));
}

static void log_to_stderr(struct avr_t* avr, const int level, const char* format, va_list ap)
{
    (void)avr;
    if (level <= LOG_WARNING)
        vfprintf(stderr, format, ap);
}

static int usage(const char* program)
{
    fprintf(stderr, "usage: %s [-m MCU] [-f HZ] [-c MAX_CYCLES] [-e] FIRMWARE.elf\n", program);
    return 2;
}

int main(int argc, char** argv)
{
    const char* mcu = "atmega328p";
    unsigned long frequency = 16000000UL;
    unsigned long long max_cycles = 2000000000ULL;
    int load_eeprom = 0;
    int opt;
    while ((opt = getopt(argc, argv, "m:f:c:e")) != -1) {
        switch (opt) {
        case 'm':
            mcu = optarg;
            break;
        case 'f':
            frequency = strtoul(optarg, NULL, 10);
            break;
        case 'c':
            max_cycles = strtoull(optarg, NULL, 10);
            break;
        case 'e':
            load_eeprom = 1;
            break;
        default:
            return usage(argv[0]);
        }
    }
    if (optind + 1 != argc || frequency == 0)
        return usage(argv[0]);

    avr_global_logger_set(log_to_stderr);
    elf_firmware_t firmware;
    memset(&firmware, 0, sizeof(firmware));
    if (elf_read_firmware(argv[optind], &firmware) != 0) {
        fprintf(stderr, "cannot load firmware %s\n", argv[optind]);
        return 2;
    }
    avr_t* avr = avr_make_mcu_by_name(mcu);
    if (!avr) {
        fprintf(stderr, "unknown MCU %s\n", mcu);
        return 2;
    }
    avr_init(avr);
    avr->log = LOG_ERROR;
    firmware.frequency = frequency;
    if (!load_eeprom) {
        free(firmware.eeprom);
        firmware.eeprom = NULL;
        firmware.eesize = 0;
    }
    avr_load_firmware(avr, &firmware);

    // The UART must not also print lines on the console itself.
    uint32_t flags = 0;
    avr_ioctl(avr, AVR_IOCTL_UART_GET_FLAGS('0'), &flags);
    flags &= ~AVR_UART_FLAG_STDIO;
    avr_ioctl(avr, AVR_IOCTL_UART_SET_FLAGS('0'), &flags);
    avr_irq_register_notify(avr_io_getirq(avr, AVR_IOCTL_UART_GETIRQ('0'), UART_IRQ_OUTPUT),
        uart_output, NULL);

    int state = cpu_Running;
    while (state != cpu_Done && state != cpu_Crashed) {
        if (avr->cycle > max_cycles) {
            fflush(stdout);
            fprintf(stderr, "cycle limit reached at pc 0x%04x\n", avr->pc);
            return 4;
        }
        state = avr_run(avr);
    }
    fflush(stdout);
    if (state == cpu_Crashed) {
        fprintf(stderr, "firmware crashed at pc 0x%04x\n", avr->pc);
        return 3;
    }
    return 0;
}
