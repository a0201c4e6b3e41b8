/* The board files' property editors. On the character display they draw on as many
 * columns as the simulated panel has. */
#include "../SimRename.h"

#include "SimHost.h"

#ifdef SIM_LCD
#define VZ_COLS sim_lcd_columns
#endif

/* The simulated EEPROM's property table lives in the variant's glue. */
#include "VQ_MENU_LIB/vq_menu_include.h"
extern TPROPERTY *const SIM_NAME(eeprom_table);
#undef menu_property_E
#define menu_property_E SIM_NAME(eeprom_table)

#include "board/VQ_EDIT/vq_edit.c"
