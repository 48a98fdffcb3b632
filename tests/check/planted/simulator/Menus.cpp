// Writes set.paused, as its row says, and flt, which its row does not give it.
#include <cstring>
#include "Fltutil.h"
#include "Initgen.h"

setstruct set;

void pause_flight()
{
    set.paused = 1;
}

void reset_from_menu()
{
    flt.x = 1;
    flightstruct& f = flt;
    f.x = 2;
    memset(&flt, 0, sizeof flt);
}
