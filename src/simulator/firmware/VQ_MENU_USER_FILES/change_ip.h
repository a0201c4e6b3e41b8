/* The stored item itself, under the name it has in a project folder. */
#include "change_ip.h.txt"
