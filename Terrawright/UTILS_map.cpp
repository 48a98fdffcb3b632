// The terrain screen: the square's fields, the map's buttons, terrain editing,
// the custom texture list, and Auto-Flatten Water.
#include "UTILS.h"

// The terrain screen comes with the map; until then it does nothing.
void handle_zoom(int) {}
void handle_map(void) {}
void auto_flatten_water(void) {}
void clear_map_run_state(void) {}
