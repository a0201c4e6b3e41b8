/* The board files' property editors. On the character display they draw on as many
 * columns as the simulated panel has. */
#include "../SimRename.h"

#include "SimHost.h"

#ifdef SIM_LCD
#define VZ_COLS sim_lcd_columns
#endif

#include "../../../../templates/board/VQ_EDIT/vq_edit.c"
