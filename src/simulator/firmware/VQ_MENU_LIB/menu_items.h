/* The simulator's menu_items.h. A project's menu_items.h holds the display geometry, the
 * sizes, the engine's globals and one record per node; the simulator builds the nodes at run
 * time from the generator's per-item values (TSimMenu). So here is the generator's
 * menu_items.h of a menu without items, written at build time by zelmora-simgen, with the
 * geometry read from the loaded menu and the sizes at the upper bounds the tables are made
 * for: a level holds at most 255 nodes (the engine counts them in a byte) and a property
 * index is a signed byte. */
#ifndef ZELMORA_SIM_MENU_ITEMS_H_
#define ZELMORA_SIM_MENU_ITEMS_H_

#include <inttypes.h>

#include "../SimHost.h"

/* The generator declares the header text and the first node as constants of the program;
 * in the simulator they change with the loaded menu, so sim_tables.c hands them out through
 * functions. The level list is the simulator's own array. */
#define nodes_list sim_nodes_list
#define first_node_ptr (*sim_first_node_address())
#define main_menu_string (*sim_main_menu_text())

#include "menu_items_fixed.h"

/* The callback ids of the second sample menu, for its stored callback file; written at build
 * time from the generator's own header of that menu. */
#include "sim_sample_ids.h"

#endif /* ZELMORA_SIM_MENU_ITEMS_H_ */
