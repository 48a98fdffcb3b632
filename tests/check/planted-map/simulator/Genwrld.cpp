// The region loader.
#include "Genwrld.h"

void load_region(int how)
{
    (void)how;
}

void clear_region_arrays(void)
{
}
