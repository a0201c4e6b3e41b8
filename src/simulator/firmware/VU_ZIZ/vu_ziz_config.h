/* The board library's configuration, with the size of the simulated panel, which is chosen at
 * run time, in place of the configured one. */
#include "../SimHost.h"

#define VZ_COLS sim_lcd_columns
#define VZ_ROWS sim_lcd_rows
#include "board/VU_ZIZ/vu_ziz_config.h"
