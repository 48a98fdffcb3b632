// What the four screens stand on, as shipped: each edit mode's picture goes
// through the library's loader whole, the map rectangle is black where the
// map is drawn each frame, the captions and buttons sit at the places the
// screens test, and the places where the screens draw values stay plain.
#include <gtest/gtest.h>

#include "HL_GRAPH.h"
#include "HL_MNW.h"
#include "UTILS.h"
#include "test_support.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const unsigned char body_grey = 153;

// The picture in rgb_array as the window start-up pastes it; 1 when it loaded.
int paste_picture(const char* name, int* w, int* h)
{
    reset_suite_state();
    snprintf(app_path, path_max, "%s", PROGRAM_DIR);
    memset(rgb_array, 77, rgb_array_bytes);
    *w = *h = 0;
    return OGL_texbmp(bmp_window, 0, 0, name, w, h);
}

const unsigned char* pixel(int x, int y) { return rgb_array + ((size_t)y * 800 + (size_t)x) * 3; }

int black_pixel(const unsigned char* p) { return p[0] == 0 && p[1] == 0 && p[2] == 0; }

int body_pixel(const unsigned char* p) { return p[0] == body_grey && p[1] == body_grey && p[2] == body_grey; }

// Pixels of the box, both corners included, that pass the test.
template <typename F>
int count_in(int x1, int y1, int x2, int y2, F test)
{
    int n = 0;
    for (int x = x1; x <= x2; x++)
        for (int y = y1; y <= y2; y++) n += test(pixel(x, y)) ? 1 : 0;
    return n;
}

}  // namespace

// A picture that the loader refuses or that is not the whole screen leaves
// the screen without its labels, or the menu bar (which nothing redraws)
// missing from the top.
TEST(TerrawrightPictures, EachEditModesPictureLoadsAsTheWholeScreenWithTheMenuBar)
{
    for (const char* name : {"TW_MAP", "TW_OBS", "TW_APT", "TW_NAV"}) {
        SCOPED_TRACE(name);
        int w, h;
        ASSERT_EQ(paste_picture(name, &w, &h), 1);
        EXPECT_EQ(w, 800);
        EXPECT_EQ(h, 600);
        EXPECT_EQ(error_out(), "");
        // The bar's light top edge and grey face, the body just under its dark edge.
        EXPECT_EQ(pixel(400, 599)[0], 204);
        EXPECT_EQ(pixel(400, 590)[0], 102);
        EXPECT_TRUE(body_pixel(pixel(400, 582)));
    }
}

// Anything drawn into the map rectangle would show wherever the map leaves a
// gap (panned past the square's edge, or between the cells).
TEST(TerrawrightPictures, TheMapRectangleIsBlackInBothMapScreens)
{
    for (const char* name : {"TW_MAP", "TW_OBS"}) {
        SCOPED_TRACE(name);
        int w, h;
        ASSERT_EQ(paste_picture(name, &w, &h), 1);
        int x1 = (int)map_x1, y1 = (int)map_y1, x2 = (int)map_x2, y2 = (int)map_y2;
        EXPECT_EQ(count_in(x1, y1, x2, y2, black_pixel), (x2 - x1 + 1) * (y2 - y1 + 1));
        // The rectangle ends where the screens' hit tests end: its frame is not black.
        EXPECT_FALSE(black_pixel(pixel(x1 - 1, 300)));
        EXPECT_FALSE(black_pixel(pixel(x2 + 1, 300)));
    }
}

// Each caption, label and button symbol beside the control the screen puts
// there (ink: black lettering); each place where a screen draws a value,
// a name or a radio box left plain body grey, so nothing shows through it.
TEST(TerrawrightPictures, LabelsSitBesideTheControlsAndValuePlacesStayPlain)
{
    enum want { ink, plain };
    static const struct {
        const char* picture;
        int x1, y1, x2, y2;
        want w;
        const char* what;
    } places[] = {
        {"TW_MAP", 4, 549, 52, 556, ink, "caption left of the latitude field at 60, 548"},
        {"TW_MAP", 4, 504, 42, 511, ink, "caption left of the longitude field at 50, 503"},
        {"TW_MAP", 111, 361, 125, 368, ink, "unit after the elevation field at 57, 360"},
        {"TW_MAP", 22, 460, 100, 467, ink, "label after sub-mode 0's box at 10, 459"},
        {"TW_MAP", 22, 237, 100, 244, ink, "label after sub-mode 4's box at 10, 236"},
        {"TW_MAP", 107, 562, 155, 576, ink, "zoom in's symbol"},
        {"TW_MAP", 105, 501, 121, 518, ink, "pan left's arrow"},
        {"TW_MAP", 26, 217, 157, 228, ink, "the texture list's scroll-up arrow"},
        {"TW_MAP", 26, 53, 157, 64, ink, "the texture list's scroll-down arrow"},
        {"TW_MAP", 54, 546, 80, 556, plain, "the latitude field's sign and digits"},
        {"TW_MAP", 51, 358, 110, 368, plain, "the elevation field's sign and digits"},
        {"TW_MAP", 10, 459, 19, 468, plain, "sub-mode 0's radio box"},
        {"TW_MAP", 10, 236, 19, 245, plain, "sub-mode 4's radio box"},
        {"TW_MAP", 10, 66, 158, 214, plain, "the texture list's rows and their boxes"},
        {"TW_OBS", 107, 562, 155, 576, ink, "zoom in's symbol"},
        {"TW_OBS", 22, 304, 100, 311, ink, "label after the custom object's box at 10, 303"},
        {"TW_OBS", 146, 378, 154, 386, ink, "the building's map symbol beside its box at 10, 378"},
        {"TW_OBS", 40, 270, 108, 277, ink, "caption left of the height field at 114, 269"},
        {"TW_OBS", 10, 438, 19, 447, plain, "the delete mode's radio box"},
        {"TW_OBS", 10, 303, 19, 312, plain, "the custom object's radio box"},
        {"TW_OBS", 114, 267, 160, 277, plain, "the height field's digits"},
        {"TW_OBS", 12, 168, 156, 182, plain, "the custom object's file name"},
        {"TW_APT", 19, 379, 290, 395, ink, "delete airport's text in its button"},
        {"TW_APT", 96, 230, 291, 246, ink, "add runway's text in its button"},
        {"TW_APT", 593, 120, 648, 127, ink, "caption left of the buildings selector at 653, 119"},
        {"TW_APT", 216, 30, 258, 37, ink, "caption left of the surface selector at 263, 29"},
        {"TW_APT", 714, 40, 722, 45, ink, "the other end's approach lights' up arrow"},
        {"TW_APT", 298, 527, 315, 540, ink, "the airport list's up arrow"},
        {"TW_APT", 328, 235, 379, 247, ink, "the diagram's zoom-in symbol"},
        {"TW_APT", 28, 407, 275, 537, plain, "the airport list's rows"},
        {"TW_APT", 22, 156, 82, 343, plain, "the runway list's rows"},
        {"TW_APT", 24, 72, 102, 82, plain, "the runway latitude's sign and digits"},
        {"TW_NAV", 48, 138, 120, 145, ink, "label after the inner marker's box at 36, 137"},
        {"TW_NAV", 300, 73, 360, 80, ink, "caption of the frequency field at 391, 72"},
        {"TW_NAV", 369, 376, 642, 394, ink, "delete navaid's text in its box"},
        {"TW_NAV", 648, 527, 665, 540, ink, "the navaid list's up arrow"},
        {"TW_NAV", 36, 137, 45, 314, plain, "the type boxes' column"},
        {"TW_NAV", 391, 320, 435, 330, plain, "the identifier's characters"},
        {"TW_NAV", 378, 406, 625, 536, plain, "the navaid list's rows"},
        {"TW_NAV", 388, 242, 472, 252, plain, "the latitude's sign and digits"},
    };
    std::string loaded;
    for (const auto& p : places) {
        SCOPED_TRACE(std::string(p.picture) + ": " + p.what);
        if (loaded != p.picture) {
            int w, h;
            ASSERT_EQ(paste_picture(p.picture, &w, &h), 1);
            loaded = p.picture;
        }
        int area = (p.x2 - p.x1 + 1) * (p.y2 - p.y1 + 1);
        if (p.w == ink) EXPECT_GT(count_in(p.x1, p.y1, p.x2, p.y2, black_pixel), 0);
        else EXPECT_EQ(count_in(p.x1, p.y1, p.x2, p.y2, body_pixel), area);
    }
}
