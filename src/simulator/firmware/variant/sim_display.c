/* The display callbacks: the stored item, or its character-display form for an LCD. */
#include "../SimRename.h"

#ifdef SIM_LCD
#include "lcd_vq_menu_display.c"
#else
#include "../../../../templates/vq_menu_display.c.txt"
#endif
