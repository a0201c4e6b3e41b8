/* The byte editor. */
#include "../SimRename.h"

#ifdef SIM_LCD
#include "lcd_change_prop_template.c"
#else
#include "../../../../templates/change_prop_template.c.txt"
#endif
