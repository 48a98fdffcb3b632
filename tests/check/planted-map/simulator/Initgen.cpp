// The start-up, and the preferences.
#include "Initgen.h"
#include "Initnav.h"
#include "Genwrld.h"

char app_path[path_max], *home_path, wrk_path[path_max];

// The stars: the rows' ends, how many there are and how many at most, and
// their magnitudes.
const int star_rows[2] = {star_near, star_far}, star_count = 40,
          star_limit = 90;
static const int star_magnitudes[3] = {
star_bright, star_dim, star_faint};

void clear_stars(void)
{
}

void clear_records(void)
{
}

void clear_run_state(void)
{
    clear_records();
    clear_region_arrays();
    clear_stars();
}

void start_sim(void)
{
    clear_stars();
    load_runways();
}

void read_prefs(void)
{
    hard_prefs();
}

void hard_prefs(void)
{
}
