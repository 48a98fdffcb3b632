// Terrawright's part of the tests' reset: its records cleared, the square a
// flat sea at 33, -119 with empty slots, the databases empty, and the call
// record back to the library's question.
#include "test_support.h"
#include "HL_MNW.h"
#include "UTILS.h"

void reset_program_state(void)
{
    MACIBM_set_constants();
    clear_terrawright_run_state();
}
