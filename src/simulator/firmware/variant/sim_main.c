/* The application's main program: the main.c template, or the board files' character-display
 * form of it for an LCD; its main() runs on the simulator's firmware thread. */
#include "../SimRename.h"

#ifdef SIM_LCD
#include "../../../../templates/board/main_lcd.c.txt"
#else
#include "../../../../templates/main.c.template.txt"
#endif
