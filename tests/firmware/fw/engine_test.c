// Test firmware: drives the real menu engine with a scripted sequence of engine calls and
// reports what the engine asked the display to draw. The display callbacks keep a model of
// the screen (header, one text per menu line, the highlight mark) and print it as one line
// on every refresh:   "= HEADER |>TITLE | TITLE #property | TITLE"   ("= (blank)": empty).
// The script (fw_script, written by the test) is one character per call:
//   c click  u inc  d dec  b back  h hide  t toggle
//   x unregister the node callback  X register it again
//   T set the timeout counter to 9  ? print "on=<is_menu_on> timeout=<counter>"
#include "../VQ_MENU_LIB/vq_menu_include.h"
#include "../trace/fw_trace.h"

#include <avr/pgmspace.h>
#include <string.h>

extern const char fw_script[];

#define SCREEN_LINES 8
#define TEXT_SIZE 24

static char header[TEXT_SIZE];
static char lines[SCREEN_LINES][TEXT_SIZE];
static int8_t mark = -1;
static uint8_t timeout;

static int8_t LineOf(int y)
{
    int line = y / LINE_HEIGHT - FIRST_LINE_POS;
    if (line < 0 || line >= SCREEN_LINES || y % LINE_HEIGHT != 0) {
        TRACE("bad y %d", y);
        return 0;
    }
    return line;
}

void on_display_cls(void)
{
    header[0] = 0;
    memset(lines, 0, sizeof(lines));
    mark = -1;
}

void on_display_refresh(void)
{
    uint8_t used = 0;
    for (uint8_t i = 0; i < SCREEN_LINES; i++) {
        if (lines[i][0])
            used = i + 1;
    }
    if (!header[0] && !used) {
        TRACE("= (blank)");
        return;
    }
    printf_P(PSTR("= %s"), header);
    for (uint8_t i = 0; i < used; i++)
        printf_P(PSTR(" |%c%s"), i == mark ? '>' : ' ', lines[i]);
    printf_P(PSTR("\n"));
}

void on_display_menu_header(const char* text)
{
    strncpy_P(header, text, TEXT_SIZE - 1);
}

void on_display_menu_item(int y, const char* title)
{
    strncpy_P(lines[LineOf(y)], title, TEXT_SIZE - 1);
}

void on_display_menu_item_property(int y, uint8_t property_idx)
{
    char* line = lines[LineOf(y)];
    uint8_t length = strlen(line);
    snprintf_P(line + length, TEXT_SIZE - length, PSTR(" #%d"), property_idx);
}

void on_display_item_cursor(int y)
{
    mark = LineOf(y);
}

void on_clear_item_cursor(int y)
{
    if (mark == LineOf(y))
        mark = -1;
}

void on_menu_exit(void)
{
    TRACE("menu_exit");
}

// The node callback draws over the menu, as an editor would; the engine must redraw after it.
void execute_node(uint8_t fun_id, uint8_t prop_id, TNODE* this_node)
{
    TRACE("execute %d %d %S", fun_id, prop_id, get_node_title(this_node));
    on_display_cls();
    on_display_menu_header(PSTR("CALLBACK"));
    on_display_refresh();
}

static void ResetControllerPos(void)
{
    TRACE("reset_pos");
}

int main(void)
{
    register_execute_node_fun_callback(execute_node);
    register_reset_controller_pos_callback(ResetControllerPos);
    register_timeout_counter_ptr(&timeout);

    for (const char* p = fw_script;; p++) {
        char op = pgm_read_byte(p);
        if (!op)
            break;
        TRACE("> %c", op);
        switch (op) {
        case 'c': vq_menu_click(); break;
        case 'u': vq_menu_inc(); break;
        case 'd': vq_menu_dec(); break;
        case 'b': vq_menu_back(); break;
        case 'h': vq_menu_hide(); break;
        case 't': vq_menu_toggle(); break;
        case 'x': register_execute_node_fun_callback(NULL); break;
        case 'X': register_execute_node_fun_callback(execute_node); break;
        case 'T': timeout = 9; break;
        case '?': TRACE("on=%d timeout=%d", is_menu_on(), timeout); break;
        default: TRACE("unknown op"); break;
        }
    }
    TRACE("END");
    fw_stop();
}
