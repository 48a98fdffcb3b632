// The start-up, and the preferences.
#include "Initgen.h"
#include "Initnav.h"

void clear_stars(void)
{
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
