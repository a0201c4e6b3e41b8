// Test fixture: the application header "../common.h" that the older sample user files of the
// archive expect beside the project's folders: the menu timeout counter, its limit and the
// timer service.
#ifndef COMMON_H_
#define COMMON_H_

#include <inttypes.h>

#define MENU_TIMEOUT_LIMIT 30

extern volatile uint8_t menu_timeout;

void TIMER_SERVICE(void);

#endif
