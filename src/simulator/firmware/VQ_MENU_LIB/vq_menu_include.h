/* The sources include "../VQ_MENU_LIB/vq_menu_include.h" as in a project folder; this file
 * hands that include on to the stored item itself. */
#include "../../../../templates/vq_menu_include.h"
