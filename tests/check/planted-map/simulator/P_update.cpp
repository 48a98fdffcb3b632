// The panel, drawn each frame.
#include "P_update.h"

static int efis_page;

int& efis_mode(void)
{
    return efis_page;
}
