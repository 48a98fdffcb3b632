// A test's call is no source of the suite: the map's name must be in the code.
#include "Initgen.h"

void test_clear_stars(void)
{
    clear_stars();
}
