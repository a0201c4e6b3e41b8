// Test tool: runs a board firmware ELF in simavr with its display and encoder simulated at
// the pins, driven by a script on stdin.
//
//   zelmora-board-run [-m MCU] [-f HZ] [-d oled|lcd] [-l COLSxROWS] [-c MAX_CYCLES]
//                     [-s STEPS] [-E EEPROM.bin] FIRMWARE.elf
//
// STEPS is the encoder's quadrature steps per detent (4, 2 or 1; default 4): a detent is one
// full cycle of A and B, half of one, or a single edge.
//
// The display is an SSD1306 OLED on the I2C bus at 0x3C (oled) or an HD44780 at the pins of
// VU_ZIZ's default wiring (lcd); the encoder's A, B and switch are the pins of DU_ZARAZUV2's
// default wiring, idle high (pull-ups). Script lines, '#' starts a comment:
//   wait MS              let the firmware run MS milliseconds
//   right N [GAP_US]     N detents clockwise (A falls first), GAP_US between edges (1000),
//   left N [GAP_US]      or anticlockwise; then 40 ms to settle
//   press                the switch closed for 30 ms, then open; then 300 ms to settle
//   hold MS              the switch closed for MS ms (a long press), then open; 300 ms
//   right-bouncy N, left-bouncy N, press-bouncy
//                        the same with contact bounce: every edge chatters three times
//                        before it settles, within 300 us on A and B, 2.4 ms on the switch
//   screen NAME          prints "screen NAME", the picture, "end": the OLED as 64 lines of
//                        128 '#'/'.', the LCD as its rows
// The EEPROM starts erased; with -E it starts with the bytes of the file when the file exists
// (a shorter file fills the first bytes), and the whole EEPROM is written to the file when the
// script ends, so that runs of one firmware after another share the chip's EEPROM. The summary
// on stderr ends with the stack the run needed: the deepest stack of the main program plus the
// most any interrupt pushed on top of the stack it interrupted (the two can meet on the chip
// even when they did not in this run), and the deepest stack seen. Exit codes: 0 done, 2 bad
// arguments or script, 3 the core crashed or stopped, 4 the cycle limit was reached, 5 the
// display saw faulty transfers.
#include "hd44780_model.h"
#include "ssd1306_model.h"

#include <avr_eeprom.h>
#include <avr_ioport.h>
#include <sim_avr.h>
#include <sim_elf.h>
#include <sim_irq.h>
#include <sim_time.h>

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static avr_t* avr;
static unsigned long long max_cycles = 20000000000ULL;
static avr_irq_t* enc_a;
static avr_irq_t* enc_b;
static avr_irq_t* enc_sw;
static int steps_per_detent = 4;
static int enc_phase; // 0 both open (rest), 1 A closed, 2 both closed, 3 B closed

// Stack depth in bytes below RAMEND, watched after every instruction.
static unsigned stack_main; // deepest outside interrupts
static unsigned stack_interrupt; // most bytes an interrupt added to the stack it found
static unsigned stack_seen; // deepest at all
static unsigned stack_at_entry; // depth just before the running interrupt was taken

static void watch_stack(void)
{
    const unsigned sp = avr->data[R_SPL] | (avr->data[R_SPH] << 8);
    const unsigned depth = sp <= avr->ramend ? avr->ramend - sp : 0;
    if (depth > stack_seen)
        stack_seen = depth;
    if (avr->interrupts.running_ptr == 0) {
        stack_at_entry = depth;
        if (depth > stack_main)
            stack_main = depth;
    } else if (depth > stack_at_entry && depth - stack_at_entry > stack_interrupt) {
        stack_interrupt = depth - stack_at_entry;
    }
}

static void log_to_stderr(struct avr_t* a, const int level, const char* format, va_list ap)
{
    (void)a;
    if (level <= LOG_WARNING)
        vfprintf(stderr, format, ap);
}

static void run_for_us(unsigned long us)
{
    avr_cycle_count_t end = avr->cycle + avr_usec_to_cycles(avr, us);
    while (avr->cycle < end) {
        int state = avr_run(avr);
        watch_stack();
        if (state == cpu_Crashed || state == cpu_Done) {
            fprintf(stderr, "firmware %s at pc 0x%04x\n",
                state == cpu_Crashed ? "crashed" : "stopped", avr->pc);
            exit(3);
        }
        if (avr->cycle > max_cycles) {
            fprintf(stderr, "cycle limit reached at pc 0x%04x\n", avr->pc);
            exit(4);
        }
    }
}

// One contact edge to level, with chatter of the given half period before it when bouncy.
static void edge(avr_irq_t* contact, int level, int bouncy, unsigned long chatter_us)
{
    for (int i = 0; bouncy && i < 3; ++i) {
        avr_raise_irq(contact, level);
        run_for_us(chatter_us);
        avr_raise_irq(contact, !level);
        run_for_us(chatter_us);
    }
    avr_raise_irq(contact, level);
}

// The encoder's contacts walk the quadrature cycle: clockwise A closes first, then B, then A
// opens, then B. A detent takes steps_per_detent of these edges.
static void turn(int clockwise, int detents, unsigned long gap_us, int bouncy)
{
    for (int i = 0; i < detents; ++i) {
        for (int step = 0; step < steps_per_detent; ++step) {
            // the edge between phase and phase + 1, forwards (clockwise) or backwards
            const int phase = clockwise ? enc_phase : (enc_phase + 3) % 4;
            avr_irq_t* contact = phase % 2 == 0 ? enc_a : enc_b;
            const int level = clockwise ? phase >= 2 : phase < 2;
            edge(contact, level, bouncy, 50);
            enc_phase = clockwise ? (enc_phase + 1) % 4 : (enc_phase + 3) % 4;
            run_for_us(gap_us);
        }
    }
    run_for_us(40000);
}

// The EEPROM image file of -E: loaded at start when it exists, saved at the end.
static const char* eeprom_file;

static void load_eeprom(void)
{
    FILE* file = fopen(eeprom_file, "rb");
    if (!file)
        return;
    static uint8_t bytes[65536];
    const size_t size = fread(bytes, 1, (size_t)avr->e2end + 1, file);
    fclose(file);
    if (size == 0)
        return;
    avr_eeprom_desc_t desc = { .ee = bytes, .offset = 0, .size = (uint32_t)size };
    avr_ioctl(avr, AVR_IOCTL_EEPROM_SET, &desc);
}

static int save_eeprom(void)
{
    static uint8_t bytes[65536];
    avr_eeprom_desc_t desc = { .ee = bytes, .offset = 0, .size = avr->e2end + 1 };
    // simavr's EEPROM_GET copies into the buffer but does not report success in its result.
    avr_ioctl(avr, AVR_IOCTL_EEPROM_GET, &desc);
    FILE* file = fopen(eeprom_file, "wb");
    if (!file
        || fwrite(bytes, 1, desc.size, file) != desc.size) {
        fprintf(stderr, "cannot save the EEPROM to %s\n", eeprom_file);
        if (file)
            fclose(file);
        return 0;
    }
    return fclose(file) == 0;
}

static int usage(const char* program)
{
    fprintf(stderr,
        "usage: %s [-m MCU] [-f HZ] [-d oled|lcd] [-l COLSxROWS] [-c MAX_CYCLES] [-s STEPS] "
        "[-E EEPROM.bin] "
        "FIRMWARE.elf\n",
        program);
    return 2;
}

int main(int argc, char** argv)
{
    const char* mcu = "atmega328p";
    const char* display = "oled";
    unsigned long frequency = 16000000UL;
    int cols = 16, rows = 2;
    int opt;
    while ((opt = getopt(argc, argv, "m:f:d:l:c:s:E:")) != -1) {
        switch (opt) {
        case 'm':
            mcu = optarg;
            break;
        case 'f':
            frequency = strtoul(optarg, NULL, 10);
            break;
        case 'd':
            display = optarg;
            break;
        case 'l':
            if (sscanf(optarg, "%dx%d", &cols, &rows) != 2 || cols < 1 || cols > 40 || rows < 1
                || rows > 4)
                return usage(argv[0]);
            break;
        case 'c':
            max_cycles = strtoull(optarg, NULL, 10);
            break;
        case 's':
            steps_per_detent = atoi(optarg);
            if (steps_per_detent != 1 && steps_per_detent != 2 && steps_per_detent != 4)
                return usage(argv[0]);
            break;
        case 'E':
            eeprom_file = optarg;
            break;
        default:
            return usage(argv[0]);
        }
    }
    const int lcd = strcmp(display, "lcd") == 0;
    if (optind + 1 != argc || frequency == 0 || (!lcd && strcmp(display, "oled") != 0))
        return usage(argv[0]);

    avr_global_logger_set(log_to_stderr);
    elf_firmware_t firmware;
    memset(&firmware, 0, sizeof(firmware));
    if (elf_read_firmware(argv[optind], &firmware) != 0) {
        fprintf(stderr, "cannot load firmware %s\n", argv[optind]);
        return 2;
    }
    avr = avr_make_mcu_by_name(mcu);
    if (!avr) {
        fprintf(stderr, "unknown MCU %s\n", mcu);
        return 2;
    }
    avr_init(avr);
    avr->log = LOG_ERROR;
    firmware.frequency = frequency;
    free(firmware.eeprom);
    firmware.eeprom = NULL;
    firmware.eesize = 0;
    avr_load_firmware(avr, &firmware);
    if (eeprom_file)
        load_eeprom();

    const int mega = strcmp(mcu, "atmega2560") == 0 || strcmp(mcu, "atmega1280") == 0;
    const char enc_port = mega ? 'B' : 'D';
    const int enc_first = mega ? 4 : 2;
    enc_a = avr_io_getirq(avr, AVR_IOCTL_IOPORT_GETIRQ(enc_port), enc_first);
    enc_b = avr_io_getirq(avr, AVR_IOCTL_IOPORT_GETIRQ(enc_port), enc_first + 1);
    enc_sw = avr_io_getirq(avr, AVR_IOCTL_IOPORT_GETIRQ(enc_port), enc_first + 2);
    avr_raise_irq(enc_a, 1);
    avr_raise_irq(enc_b, 1);
    avr_raise_irq(enc_sw, 1);

    static ssd1306_model_t oled;
    static hd44780_model_t character;
    if (lcd) {
        const hd44780_pin_t uno[6]
            = { { 'B', 0 }, { 'B', 1 }, { 'C', 0 }, { 'C', 1 }, { 'C', 2 }, { 'C', 3 } };
        const hd44780_pin_t mega_pins[6]
            = { { 'A', 0 }, { 'A', 1 }, { 'A', 2 }, { 'A', 3 }, { 'A', 4 }, { 'A', 5 } };
        hd44780_model_attach(avr, &character, mega ? mega_pins : uno, cols, rows);
    } else {
        ssd1306_model_attach(avr, &oled, 0x3C);
    }

    char line[256];
    int line_number = 0;
    while (fgets(line, sizeof(line), stdin)) {
        line_number++;
        char* hash = strchr(line, '#');
        if (hash)
            *hash = 0;
        char word[32] = "", name[128] = "";
        unsigned long a = 0, b = 1000;
        int fields = sscanf(line, "%31s %lu %lu", word, &a, &b);
        if (fields <= 0)
            continue;
        if (strcmp(word, "wait") == 0 && fields >= 2) {
            run_for_us(a * 1000);
        } else if ((strcmp(word, "right") == 0 || strcmp(word, "left") == 0
                       || strcmp(word, "right-bouncy") == 0 || strcmp(word, "left-bouncy") == 0)
            && fields >= 2) {
            turn(word[0] == 'r', (int)a, b, strchr(word, '-') != NULL);
        } else if (strcmp(word, "press") == 0 || strcmp(word, "press-bouncy") == 0) {
            const int bouncy = word[5] == '-';
            edge(enc_sw, 0, bouncy, 400);
            run_for_us(30000);
            edge(enc_sw, 1, bouncy, 400);
            run_for_us(300000);
        } else if (strcmp(word, "hold") == 0 && fields >= 2) {
            edge(enc_sw, 0, 0, 0);
            run_for_us(a * 1000);
            edge(enc_sw, 1, 0, 0);
            run_for_us(300000);
        } else if (strcmp(word, "screen") == 0 && sscanf(line, "%*s %127s", name) == 1) {
            printf("screen %s\n", name);
            if (lcd)
                hd44780_model_print(&character, stdout);
            else
                ssd1306_model_print(&oled, stdout);
            printf("end\n");
        } else {
            fprintf(stderr, "script line %d not understood: %s", line_number, line);
            return 2;
        }
    }
    fflush(stdout);
    if (eeprom_file && !save_eeprom())
        return 2;
    const unsigned faults = lcd ? character.faults : oled.faults;
    fprintf(stderr,
        "cycles %llu, %s %u, faults %u, stack need %u (main %u, interrupts %u), deepest %u\n",
        (unsigned long long)avr->cycle, lcd ? "instructions" : "data bytes",
        lcd ? character.instructions : oled.data_bytes, faults, stack_main + stack_interrupt,
        stack_main, stack_interrupt, stack_seen);
    return faults ? 5 : 0;
}
