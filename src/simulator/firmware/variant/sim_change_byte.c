/* The byte editor. */
#include "../SimRename.h"

#include "change_prop_template.c.txt"
