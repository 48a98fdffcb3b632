// The fixture of the tests that fly the factory aircraft through the headless
// harness (flight_run.h): the simulator started without a window from the
// program folder, and its files closed after.
#pragma once
#include <gtest/gtest.h>

#include "flight_run.h"
#include "HL_MNW.h"
#include "volanto_support.h"
#include "test_support.h"

class HeadlessFlight : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_suite_state();
        ASSERT_EQ(start_headless(PROGRAM_DIR), 1);
    }
    void TearDown() override
    {
        close_loader_surroundings();
        err.close();
    }
};

// Simulated seconds since the placement.
inline float seconds_flown(void) { return (float)frun.frames * run_dt; }
