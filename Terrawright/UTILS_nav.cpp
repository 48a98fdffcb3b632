// The navaid screen.
#include "UTILS.h"

// The screen comes with navaid editing; until then it draws nothing.
void handle_nav(void) {}
void clear_nav_run_state(void) {}
