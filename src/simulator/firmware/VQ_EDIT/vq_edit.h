/* The board library's own header, under the name the sources include. */
#include "../../../../templates/board/VQ_EDIT/vq_edit.h"
