// The panel's navigation instruments.
#include "P_update.h"

void nav_needles(void)
{
}
