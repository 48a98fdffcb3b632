// The runways' geometry.
#include "Initnav.h"

void load_runways(void)
{
}
