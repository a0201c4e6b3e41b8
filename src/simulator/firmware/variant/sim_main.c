/* The application's main program from the main.c template; its main() runs on the
 * simulator's firmware thread. */
#include "../SimRename.h"

#ifdef SIM_LCD
#include "lcd_main.c"
#else
#include "../../../../templates/main.c.template.txt"
#endif
