/* The menu engine, the stored item itself. */
#include "../SimRename.h"

#include "../../../../templates/vq_menu.c"
