// The obstacle, airport and navaid screens.
#include "UTILS.h"

// These screens come with the obstacle, airport and navaid editing; until
// then they draw nothing.
void handle_obs(void) {}
void handle_apt(void) {}
void handle_nav(void) {}
