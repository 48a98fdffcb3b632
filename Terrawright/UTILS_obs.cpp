// The obstacle screen.
#include "UTILS.h"

// The screen comes with obstacle editing; until then it draws nothing.
void handle_obs(void) {}
void clear_obs_run_state(void) {}
