/* The board library's own header, under the name the sources include. */
#include "../../../../templates/board/DU_ZARAZUV2/vqencoder.h"
