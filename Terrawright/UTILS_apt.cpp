// The airport and runway screen.
#include "UTILS.h"

// The screen comes with airport editing; until then it draws nothing.
void handle_apt(void) {}
void clear_apt_run_state(void) {}
