/* The board library's own header, under the name the sources include. */
#include "../../../../templates/board/VU_ZIZ/vu_ziz44780.h"
