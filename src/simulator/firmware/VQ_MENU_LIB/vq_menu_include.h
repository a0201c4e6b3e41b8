/* The sources include "../VQ_MENU_LIB/vq_menu_include.h" as in a project folder; this file
 * hands that include on to the stored item itself, which has the same name: the angle
 * brackets leave this folder out, and the stored items come first in the include path. */
#include <vq_menu_include.h>
