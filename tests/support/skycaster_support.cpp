// Skycaster's part of the tests' reset: its own clear, as its start-up calls
// it, and the constants the text converts with.
#include "Brief.h"
#include "HL_MNW.h"
#include "test_support.h"

void reset_program_state(void)
{
    MACIBM_set_constants();
    clear_skycaster_run_state();
}
