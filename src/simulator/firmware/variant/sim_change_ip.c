/* The IP address editor (graphic display only; the character display's callback file never
 * calls it). */
#include "../SimRename.h"

#include "change_ip.c.txt"
