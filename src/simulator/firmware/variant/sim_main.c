/* The application's main program as the board files write it, for the graphic or the
 * character display; its main() runs on the simulator's firmware thread. */
#include "../SimRename.h"

#ifdef SIM_LCD
#include "board/main_lcd.c.txt"
#else
#include "board/main_oled.c.txt"
#endif
