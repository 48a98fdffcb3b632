// The host's window on the virtual display: how long a swap holds a frame
// back so that frames come no faster than the display shows them, read off
// the virtual clock.
#include <gtest/gtest.h>

#include "host_test.h"

namespace {

class FramePacing : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(host_window_open("pacing", 320, 240, 16, 16), 0); }
};

// The wait after a frame whose swap came render_ms after the last frame was
// let go and took swap_ms: the clock moves on by swap_ms at each reading.
unsigned wait_after(int render_ms, int swap_ms)
{
    host_test_clock(1000, 0);
    host_swap();
    host_test_clock(1000 + render_ms, swap_ms);
    host_swap();
    return host_ticks_ms() - (1000 + render_ms + 2 * swap_ms);
}

TEST_F(FramePacing, TheTestsDrawUnpaced)
{
    EXPECT_EQ(wait_after(5, 0), 0u);
}

TEST_F(FramePacing, AFrameWaitsOutTheRestOfTheRefreshPeriodUnlessVsyncHeldIt)
{
    struct Case {
        const char* what;
        int hz, vsync, render_ms, swap_ms;
        unsigned want;
    };
    const Case cases[] = {
        {"vsync refused", 50, 0, 5, 0, 15},
        {"vsync refused: the swap's own time counts", 50, 0, 2, 10, 8},
        {"vsync refused, a frame of the whole period", 50, 0, 20, 0, 0},
        {"a slow frame goes at once", 50, 0, 25, 0, 0},
        {"vsync taken, not holding the frame", 50, 1, 5, 1, 14},
        {"vsync holding the frame", 50, 1, 2, 10, 0},
        {"vsync taken, a frame near the period", 50, 1, 18, 0, 0},
        {"100 Hz", 100, 0, 4, 0, 6},
        {"a display that does not say is taken for 60 Hz", 0, 0, 5, 0, 12},
    };
    for (const Case& c : cases) {
        host_test_pacing(1, c.hz, c.vsync);
        EXPECT_EQ(wait_after(c.render_ms, c.swap_ms), c.want) << c.what;
    }
}

TEST_F(FramePacing, TheFirstFrameGoesAtOnceAndEachWaitCountsFromTheLastFrameLetGo)
{
    host_test_pacing(1, 50, 0);
    host_test_clock(1000, 0);
    host_swap();
    EXPECT_EQ(host_ticks_ms(), 1000u);
    host_swap();
    EXPECT_EQ(host_ticks_ms(), 1020u);
    host_test_set_time(1030);
    host_swap();
    EXPECT_EQ(host_ticks_ms(), 1040u);
}

}  // namespace
