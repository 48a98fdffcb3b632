// The owner writes flt in every way the writers rule must see in any tree.
#include <cstdio>
#include <cstring>
#include "Fltutil.h"

flightstruct flt;

void set_fltvars()
{
    memset(&flt, 0, sizeof flt);
    flt.x = 0;
    flt.steps++;
    snprintf(flt.name, sizeof flt.name, "%s", "Cessna");
    float* lat = &flt.lat;
    *lat = 34;
    flightstruct& f = flt;
    f.y = 1;
}
