// The check and radio boxes, the choice fields' arrows and the digit
// wheels' triangles held to the pixels the shown picture draws for them:
// each pixel of a box's edge or of an arrow's triangle's box, clicked
// through the display, acts for it, and each pixel just outside it does
// not. Coordinates are the open window's pixels from its bottom left; a
// click on pixel (u, v) reads (u, v + 1).
#pragma once
#include "HL_BTN.h"
#include "HL_GRAPH.h"
#include "button_outline.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

// Pixel (u, v) of the open window shows a colour block draws a box in, on or off.
inline bool block_pixel(int u, int v)
{
    unsigned char c[3];
    host_test_read_front((int)floorf(mnw.x) + u, (int)floorf(mnw.y) + v, 1, 1, c);
    for (int colour : {47, 50, 51, 52, 53}) {
        int k = 0;
        while (k < 3 && abs(c[k] - (int)lroundf(col_rgb[colour][k] * 255)) <= 3) k++;
        if (k == 3) return true;
    }
    return false;
}

// The box block drew over pixel (u, v): out from it each way to the last
// pixel in the box's colours.
inline button_outline find_block(int u, int v)
{
    auto reach = [&](int du, int dv) {
        int k = 0;
        while (k < 40 && block_pixel(u + du * (k + 1), v + dv * (k + 1))) k++;
        return k;
    };
    return {u - reach(-1, 0), v - reach(0, -1), u + reach(1, 0), v + reach(0, 1)};
}

inline button_outline pixels_of(const win_box& b) { return {(int)b.x1, (int)b.y1, (int)b.x2, (int)b.y2}; }

// Pixel (u, v) lies on o's outermost lines, or on the ring just round them
// (round 1).
inline bool on_ring(const button_outline& o, int u, int v, int round)
{
    const int u1 = o.u1 - round, v1 = o.v1 - round, u2 = o.u2 + round, v2 = o.v2 + round;
    return u >= u1 && u <= u2 && v >= v1 && v <= v2 && (u == u1 || u == u2 || v == v1 || v == v2);
}

// Each pixel of o's outermost lines and of the ring just round them,
// clicked one at a time after arm; what(), read after each, is on for the
// first and off for the second.
inline void click_edge_and_ring(const button_outline& o, const std::function<void()>& arm,
                                const std::function<void(int, int)>& click_pixel, const std::function<int()>& what,
                                int on, int off)
{
    for (int round : {0, 1})
        for (int u = o.u1 - 1; u <= o.u2 + 1; u++)
            for (int v = o.v1 - 1; v <= o.v2 + 1; v++) {
                if (!on_ring(o, u, v, round)) continue;
                arm();
                click_pixel(u, v);
                EXPECT_EQ(what(), round ? off : on) << "pixel " << u << ", " << v;
            }
}

// A check or radio box: where the program draws it (block(x, y)), whether
// its window's picture rings it, what makes a click on it show (arm) and
// whether one acted.
struct box_trial {
    const char* name;
    float x, y;
    int ringed;
    std::function<void()> arm;
    std::function<bool()> acted;
};

// The box's pixels read back where block_box puts them, its ring on the
// pixels just round them where the picture draws one; every pixel of its
// edge acts, once, and every pixel just outside it does not.
inline void expect_box_takes_its_pixels(const box_trial& t, const std::function<void(int, int)>& click_pixel)
{
    SCOPED_TRACE(t.name);
    const button_outline o = find_block((int)t.x + 4, (int)t.y + 4);
    ASSERT_EQ(o, pixels_of(block_box(t.x, t.y)));
    if (t.ringed) {
        const int face = window_grey(o.u1 - 4, o.v1 + 4);
        for (int u = o.u1 - 2; u <= o.u2 + 2; u++)
            for (int v = o.v1 - 2; v <= o.v2 + 2; v++) {
                if (!on_ring(o, u, v, 1) && !on_ring(o, u, v, 2)) continue;
                EXPECT_EQ(window_bevel(u, v, face), on_ring(o, u, v, 1)) << "pixel " << u << ", " << v;
            }
    }
    click_edge_and_ring(o, t.arm, click_pixel, [&t] { return (int)t.acted(); }, 1, 0);
}

// The box of the ink (black) pixels shown within b and the ring of pixels
// just round it: a triangle the picture draws there, with nothing of ink
// touching it.
inline button_outline ink_in(const win_box& b)
{
    button_outline o = {1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
    for (int u = (int)b.x1 - 1; u <= (int)b.x2 + 1; u++)
        for (int v = (int)b.y1 - 1; v <= (int)b.y2 + 1; v++) {
            unsigned char c[3];
            host_test_read_front((int)floorf(mnw.x) + u, (int)floorf(mnw.y) + v, 1, 1, c);
            if (c[0] > 8 || c[1] > 8 || c[2] > 8) continue;
            o = {std::min(o.u1, u), std::min(o.v1, v), std::max(o.u2, u), std::max(o.v2, v)};
        }
    return o;
}

// A choice field: its anchor and arrows' offset (choice_arrow_box), what
// makes a step show (arm) and the step a click made: 1 on, -1 back, 0 none.
struct arrows_trial {
    const char* name;
    float x, y, width;
    std::function<void()> arm;
    std::function<int()> step;
};

// The triangle read back where b puts it; every pixel of b's edge steps
// its way (up: 1, else -1), once, and every pixel just outside it steps
// neither.
inline void expect_triangle_takes_its_pixels(const win_box& b, int up, const std::function<void()>& arm,
                                             const std::function<int()>& step,
                                             const std::function<void(int, int)>& click_pixel)
{
    const button_outline o = ink_in(b);
    ASSERT_EQ(o, pixels_of(b)) << (up ? "on" : "back");
    click_edge_and_ring(o, arm, click_pixel, step, up ? 1 : -1, 0);
}

// Each arrow's triangle where choice_arrow_box puts it takes its pixels alone.
inline void expect_arrows_take_their_pixels(const arrows_trial& t, const std::function<void(int, int)>& click_pixel)
{
    SCOPED_TRACE(t.name);
    for (int up : {0, 1}) expect_triangle_takes_its_pixels(choice_arrow_box(t.x, t.y, t.width, up), up, t.arm, t.step, click_pixel);
}

// A digit wheel or character field at (x, y) of places places, what makes
// a step show (arm) and the step a click made on place k: 1 as its upper
// triangle steps it, -1 as its lower one does, 0 none (another place's
// step among them).
struct wheel_trial {
    const char* name;
    float x, y;
    int places;
    std::function<void()> arm;
    std::function<int(int)> step;
};

// The first and last places' triangles where digit_arrow_box puts them
// take their pixels alone.
inline void expect_wheel_takes_its_pixels(const wheel_trial& t, const std::function<void(int, int)>& click_pixel)
{
    SCOPED_TRACE(t.name);
    for (int k : {0, t.places - 1}) {
        SCOPED_TRACE(testing::Message() << "place " << k);
        for (int up : {0, 1})
            expect_triangle_takes_its_pixels(digit_arrow_box(t.x, t.y, k, up), up, t.arm, [&t, k] { return t.step(k); },
                                             click_pixel);
    }
}

// A name list at (x, y) (plot_name_list) whose picture raises its arrows
// with lines bevels one inside the other: what makes a step show (arm, a
// current entry well inside the list) and the step a click made: 1 up the
// list, -1 down it, 0 none.
struct list_trial {
    const char* name;
    float x, y;
    int lines;
    std::function<void()> arm;
    std::function<int()> step;
};

// Each arrow's raised outline read back where name_list_arrow_box puts it;
// every pixel of it steps its way, once, and every pixel just outside it,
// the track's and the rows' among them, steps neither.
inline void expect_list_arrows_take_their_pixels(const list_trial& t, const std::function<void(int, int)>& click_pixel)
{
    SCOPED_TRACE(t.name);
    for (int up : {0, 1}) {
        const win_box b = name_list_arrow_box(t.x, t.y, up);
        const int face = window_grey((int)b.x1 + 3, (int)(0.5f * (b.y1 + b.y2)));
        const button_outline o = find_outline(b, t.lines, [face](int u, int v) { return window_bevel(u, v, face); });
        ASSERT_EQ(o, pixels_of(b)) << (up ? "up" : "down");
        click_edge_and_ring(o, t.arm, click_pixel, t.step, up ? 1 : -1, 0);
    }
}
