/* The byte editor. */
#include "../SimRename.h"

#include "../../../../templates/change_prop_template.c.txt"
