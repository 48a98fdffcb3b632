// Foilwright's part of the tests' reset: its run state's clear, as its
// start-up calls it; its tests start a part with reset_to_default.
#include "test_support.h"
#include "Init.h"

void reset_program_state(void) { clear_init_run_state(); }
