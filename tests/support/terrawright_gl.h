// Terrawright's window tests: a screen drawn one frame at a time on a black
// screen at 800 x 600 with the mouse set by the test, and pixels of a colour
// counted in a box of the screen (units, y up).
#pragma once
#include "HL_GRAPH.h"
#include "HL_MNW.h"
#include "UTILS.h"
#include "editor_gl.h"
#include "test_support.h"

#include <GL/gl.h>

struct rgb {
    int r, g, b;
};

// The test reset, the window started in its main view, drawing to the
// screen, in edit mode mode.
inline void start_screen_window(int mode)
{
    reset_suite_state();
    MACIBM_init();
    MACIBM_startwind(win_main);
    to_array = 0;
    msc.edit_mode = mode;
}

// One frame of screen with the mouse at (x, y) (pressed when clicked), shown.
inline void screen_frame(void (*screen)(void), float x, float y, int clicked)
{
    mnw.mx = x, mnw.my = y;
    mnw.mouse_clicked = clicked;
    mnw.now_dragging = clicked;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    screen();
    mnw.mouse_clicked = mnw.now_dragging = 0;
    OGL_sbuf();
}

// Shown pixels of colour c in columns x0..x1 and rows y0..y1.
inline int count_rgb(int x0, int y0, int x1, int y1, rgb c)
{
    return count_shown(x0, y0, x1 - x0 + 1, y1 - y0 + 1, c.r, c.g, c.b);
}

// Shown pixels there that are not black.
inline int lit_in(int x0, int y0, int x1, int y1)
{
    return (x1 - x0 + 1) * (y1 - y0 + 1) - count_rgb(x0, y0, x1, y1, {0, 0, 0});
}
