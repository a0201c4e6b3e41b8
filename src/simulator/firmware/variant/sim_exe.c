/* The stored node callback file. It belongs to the second sample menu; the variant's glue
 * calls its execute_node only for that menu. */
#include "../SimRename.h"

#undef execute_node
#define execute_node SIM_NAME(sample_execute_node)

#include "vq_menu_exe.c.txt"
