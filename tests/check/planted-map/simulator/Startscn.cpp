// The scene's frame, which pages the region.
#include "Fltutil.h"
#include "Genwrld.h"

void page_region(void)
{
    load_region(0);
    flt.x = 0;
}
