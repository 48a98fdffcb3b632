// A button's outline as the shown picture draws it, for the tests that hold
// a button's hit test to its drawn pixels: found from the middle of its box
// outwards along the middle row and column, past the face, the label and
// the arrow, to the first pixel of its bevels, then out over the bevel lines
// the button has.
#pragma once
#include "HL_BTN.h"
#include "HL_MNW.h"
#include "host_test.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <ostream>

// Pixels u1..u2 across, v1..v2 up, outermost lines included.
struct button_outline {
    int u1, v1, u2, v2;
};

// bevel(u, v): pixel (u, v) shows a bevel's light or dark grey. lines: the
// bevels drawn one inside the other. A side with no bevel within 400 pixels
// of the middle is left 400 out.
inline button_outline find_outline(const win_box& b, int lines, const std::function<bool(int, int)>& bevel)
{
    const int um = (int)floorf(0.5f * (b.x1 + b.x2)), vm = (int)floorf(0.5f * (b.y1 + b.y2));
    auto edge = [&](int du, int dv) {
        int k = 0;
        while (k < 400 && !bevel(um + du * k, vm + dv * k)) k++;
        for (int n = 1; n < lines && bevel(um + du * (k + 1), vm + dv * (k + 1)); n++) k++;
        return k;
    };
    return {um - edge(-1, 0), vm - edge(0, -1), um + edge(1, 0), vm + edge(0, 1)};
}

// The box a picture draws a button on a unit inside (in_inset_button), as pixels.
inline button_outline inset_outline(const win_box& b)
{
    return {(int)b.x1 + 1, (int)b.y1 + 1, (int)b.x2 - 1, (int)b.y2 - 1};
}

inline bool operator==(const button_outline& a, const button_outline& b)
{
    return a.u1 == b.u1 && a.v1 == b.v1 && a.u2 == b.u2 && a.v2 == b.v2;
}

inline std::ostream& operator<<(std::ostream& out, const button_outline& o)
{
    return out << o.u1 << ", " << o.v1 << " - " << o.u2 << ", " << o.v2;
}

// The red of the shown pixel (u, v) of the open window, from its bottom
// left: the windows' greys are grey.
inline int window_grey(int u, int v)
{
    unsigned char c[3];
    host_test_read_front((int)floorf(mnw.x) + u, (int)floorf(mnw.y) + v, 1, 1, c);
    return c[0];
}

// Pixel (u, v) of the open window is a bevel's light or dark grey: neither
// the window's face grey nor a label's or an arrow's ink.
inline bool window_bevel(int u, int v, int face)
{
    int g = window_grey(u, v);
    return abs(g - face) > 20 && g > 25;
}

// The shown pixel (x, y) of the screen is a bevel's light or dark grey, as
// the editors' pictures draw them (204 and 51).
inline bool bevel_grey(int x, int y)
{
    unsigned char c[3];
    host_test_read_front(x, y, 1, 1, c);
    int v = c[0];
    return c[1] == v && c[2] == v && (abs(v - 204) <= 3 || abs(v - 51) <= 3);
}
