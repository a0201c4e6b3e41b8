/* The stored item itself, under the name it has in a project folder. */
#include "vq_menu_exe.h.txt"
