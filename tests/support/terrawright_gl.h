// Terrawright's window tests: a screen drawn one frame at a time on a black
// screen at 800 x 600 with the mouse set by the test, pixels of a colour
// counted in a box of the screen (units, y up), and the screens' buttons
// held to the pixels their pictures draw.
#pragma once
#include "HL_GRAPH.h"
#include "HL_MNW.h"
#include "UTILS.h"
#include "button_outline.h"
#include "editor_gl.h"
#include "test_support.h"

#include <GL/gl.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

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

// ---- the screens' buttons ------------------------------------------------------

// A button a screen's picture draws and the screen hit-tests: its box, the
// bevels its outline has (raised ones two, a unit inside the box; a sunk
// one on the box) and the test the screen asks of a click on it.
struct screen_button {
    const char* name;
    win_box box;
    int lines;
    int (*takes)(const win_box&, float, float);
};

// The shown screen's buttons: each outline where its box puts it, read back
// from the picture; every pixel of it taken by its own button, the pixels
// just outside it by none, and no pixel of the screen by two buttons. A
// click reads its pixel's left and top edges: pixel (u, v) is (u, v + 1).
inline void expect_buttons_apart(const screen_button* buttons, int n)
{
    auto taken_by = [&](int u, int v) {
        int k = -1, count = 0;
        for (int b = 0; b < n; b++)
            if (buttons[b].takes(buttons[b].box, (float)u, (float)v + 1)) k = b, count++;
        return count > 1 ? -2 : k;
    };
    for (int b = 0; b < n; b++) {
        const screen_button& s = buttons[b];
        SCOPED_TRACE(s.name);
        button_outline o = find_outline(s.box, s.lines, bevel_grey);
        const win_box& x = s.box;
        button_outline want = s.lines == 2 ? inset_outline(x) : button_outline{(int)x.x1, (int)x.y1, (int)x.x2, (int)x.y2};
        EXPECT_EQ(o, want);
        for (int u = o.u1 - 1; u <= o.u2 + 1; u++)
            for (int v = o.v1 - 1; v <= o.v2 + 1; v++) {
                bool on = u >= o.u1 && u <= o.u2 && v >= o.v1 && v <= o.v2;
                bool ring = u == o.u1 || u == o.u2 || v == o.v1 || v == o.v2;
                if (on && !ring) continue;
                EXPECT_EQ(taken_by(u, v), on ? b : -1) << "pixel " << u << ", " << v;
            }
    }
    for (int u = 0; u < 800; u++)
        for (int v = 0; v < 600; v++) ASSERT_NE(taken_by(u, v), -2) << "pixel " << u << ", " << v;
}

// Terrawright started on its shipped pictures, its screen chosen from the
// Edit menu through the display.
inline void start_on_screen(int item)
{
    MACIBM_init();
    terrawright_start();
    frames(2);
    choose(menu_edit, item);
    frames(3);
}

// Where a test clicks a button drawn a unit inside b: its outline's four
// corners, which act, and the columns left and right of it and the two rows
// below it, which do not (each a pixel; a click on it reads (u, v + 1)).
struct trial_pixel {
    int u, v;
    bool acts;
};

inline std::vector<trial_pixel> trial_pixels(const win_box& b)
{
    const button_outline o = inset_outline(b);
    const int um = (o.u1 + o.u2) / 2, vm = (o.v1 + o.v2) / 2;
    return {
        {o.u1, o.v1, true},    {o.u2, o.v2, true},     {o.u1, o.v2, true},     {o.u2, o.v1, true},
        {o.u1 - 1, vm, false}, {um, o.v1 - 1, false}, {um, o.v1 - 2, false}, {o.u2 + 1, vm, false},
    };
}
