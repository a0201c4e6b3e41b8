/* The simulator's menu_items.h. A project gets its geometry macros and node table from the
 * generated menu_items.h; the simulator builds the same table at run time from the
 * generator's per-item values (TSimMenu), so here the macros read the loaded menu. */
#ifndef VQ_MENU_LIB_MENU_ITEMS_H_
#define VQ_MENU_LIB_MENU_ITEMS_H_

#include <inttypes.h>

#include "../SimHost.h"

#define MENU_LINES_COUNT (sim_geometry.menuLinesCount)
#define FIRST_LINE_POS (sim_geometry.firstLinePos)
#define LINE_HEIGHT (sim_geometry.lineHeight)
/* Upper bounds: a level holds at most 255 nodes (the engine counts them in a byte) and a
 * property index is a signed byte. Tables are sized for them; the loaded menu uses a part. */
#define MAX_LEVEL_NODES SIM_MAX_LEVEL_NODES
#define MENU_PROPERTY_COUNT SIM_MAX_PROPERTIES

extern TNODE** sim_nodes_list;
extern const TNODE* sim_first_node_ptr;
#define nodes_list sim_nodes_list
#define first_node_ptr sim_first_node_ptr
#define main_menu_string sim_main_menu_string

extern uint8_t nodes_count;
extern int8_t nodes_cursor;
extern int8_t screen_cursor;

uint8_t get_y_pos(uint8_t y);

/* The callback ids of the second sample menu, for its stored callback file; written at build
 * time from the generator's own header of that menu. */
#include "sim_sample_ids.h"

#endif /* VQ_MENU_LIB_MENU_ITEMS_H_ */
