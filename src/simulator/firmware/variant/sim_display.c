/* The display callbacks: the stored item, or the board files' character-display form of it
 * for an LCD. */
#include "../SimRename.h"

#ifdef SIM_LCD
#include "board/vq_menu_display_lcd.c.txt"
#else
#include "vq_menu_display.c.txt"
#endif
