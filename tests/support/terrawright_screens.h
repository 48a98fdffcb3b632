// Terrawright's screens under test without a window: the set-up every
// screen's fixture starts with, and one frame of a screen with the mouse
// where the test puts it.
#pragma once
#include "HL_FILE.h"
#include "HL_MNW.h"
#include "UTILS.h"
#include "test_support.h"

#include <fstream>

// The test reset, "Error.out" open in the test's folder, and the screen's
// edit mode.
inline void start_headless_screen(int mode)
{
    reset_suite_state();
    err.open("Error.out", std::ios::out | std::ios::trunc);
    msc.edit_mode = mode;
}

// One frame of screen with the mouse at (x, y): pressed this frame, held,
// held long enough to repeat. The flags go down again after it.
inline void headless_frame(void (*screen)(void), float x, float y, int clicked, int held, int repeat = 0)
{
    mnw.mx = x, mnw.my = y;
    mnw.mouse_clicked = clicked;
    mnw.now_dragging = held;
    mnw.delay_dragging = repeat;
    screen();
    mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
}
