/* The menu engine, the stored item itself. */
#include "../SimRename.h"

#include "vq_menu.c"
