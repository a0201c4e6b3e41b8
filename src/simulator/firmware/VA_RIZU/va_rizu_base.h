/* The board library's own header, under the name the sources include. */
#include "../../../../templates/board/VA_RIZU/va_rizu_base.h"
