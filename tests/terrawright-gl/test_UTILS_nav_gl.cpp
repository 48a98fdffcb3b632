// The navaid screen's own drawing on the virtual display at 800 x 600 and
// read back: the chosen type's navaids in the list, rows only for the
// type's range, and the selected navaid's fields; a type without navaids
// shows neither rows nor fields. Its add and delete buttons clicked
// through the display.
#include <gtest/gtest.h>

#include "HL_FILE.h"
#include "HL_GRAPH.h"
#include "HL_MNW.h"
#include "UTILS.h"
#include "terrawright_gl.h"
#include "test_support.h"

#include <GL/gl.h>
#include <cstdio>

namespace {

const rgb list_green = {51, 255, 51};     // colour 48, the rows
const rgb frame_green = {153, 255, 153};  // colour 47, the middle row's frame
const rgb field_green = {0, 255, 0};      // colour 7, the fields
const rgb pulse_green = {36, 179, 36};    // colour 58 held where the frame loop starts it

class NavaidScreenDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        start_screen_window(mode_navaids);
        ASSERT_FLOAT_EQ(mnw.XRAT, 1.0f);
        OGL_assigncolor(58, 0.14f, 0.7f, 0.14f);
        // NDBs around five VORs in slots 10 to 14.
        for (int n = 0; n <= 20; n++) {
            nav_type[n] = n >= 10 && n <= 14 ? 3 : 2;
            nav_lat[n] = 33.5f;
            nav_lon[n] = -117.5f;
            nav_frq[n] = 11030;
            snprintf(nav_id[n], 5, "V%02d ", n);
            snprintf(nav_name[n], 40, "NAVAID NUMBER %d", n);
        }
        nav_wrl_max = 20;
    }
    // One frame of the screen with the mouse at (x, y), on a black screen, shown.
    void frame(float x, float y, int clicked) { screen_frame(handle_nav, x, y, clicked); }
    int count(int x0, int y0, int x1, int y1, rgb c) const { return count_rgb(x0, y0, x1, y1, c); }
    // Text drawn in columns x0..x1 and rows y0..y1: neither black nor the middle row's frame.
    int text(int x0, int y0, int x1, int y1) const
    {
        return (x1 - x0 + 1) * (y1 - y0 + 1) - count(x0, y0, x1, y1, {0, 0, 0}) - count(x0, y0, x1, y1, frame_green);
    }
    // The list's row k, -6 the top, stands at y 468 - 10 k, 7 dots high.
    int row_y(int k) const { return 468 - 10 * k; }
};

}  // namespace

TEST_F(NavaidScreenDrawing, TheVorListShowsRowsOnlyForTheVorsAndTheSelectedOnesFields)
{
    frame(40, 285, 1);   // the VOR box
    frame(0, 0, 0);
    msc.nav_index = 12;
    frame(0, 0, 0);
    for (int k = -6; k <= 6; k++) {
        SCOPED_TRACE(k);
        int shown = text(378, row_y(k), 640, row_y(k) + 7);
        if (k < -2 || k > 2) {
            EXPECT_EQ(shown, 0) << "no VOR in that row";
            continue;
        }
        // The middle row, the selected navaid's, pulses; the others are plain.
        EXPECT_GT(count(609, row_y(k), 640, row_y(k) + 7, k == 0 ? pulse_green : list_green), 10) << "the id";
        EXPECT_GT(count(378, row_y(k), 600, row_y(k) + 7, k == 0 ? pulse_green : list_green), 40) << "the name";
    }
    // The identifier, latitude, longitude, elevation, heading and frequency.
    for (int y : {322, 244, 201, 158, 115, 72}) {
        SCOPED_TRACE(y);
        EXPECT_GT(count(391, y, 480, y + 7, field_green), 5);
    }
}

TEST_F(NavaidScreenDrawing, ATypeWithoutNavaidsShowsNoRowsAndNoFields)
{
    frame(40, 189, 1);   // the outer markers: none
    frame(0, 0, 0);
    EXPECT_EQ(text(378, row_y(6), 640, row_y(-6) + 7), 0);
    EXPECT_EQ(count(380, 60, 500, 335, field_green), 0);
}

// Clicked through the display: the column beside each button's picture and
// the rows below it leave the navaids as they are; each drawn corner adds
// one, or deletes the one just added.
TEST(NavaidButtons, AButtonTakesNoClickBesideOrBelowItsPicture)
{
    start_on_screen(item_edit_navaids);
    auto navaids = [] {
        int n = 0;
        for (int k = 0; k < world_nav_max; k++) n += nav_type[k] != 0;   // 0: an empty slot
        return n;
    };
    const struct {
        win_box box;
        int step;
    } buttons[] = {{add_navaid_box, 1}, {delete_navaid_box, -1}};
    for (const auto& b : buttons) {
        for (const trial_pixel& p : trial_pixels(b.box)) {
            SCOPED_TRACE(testing::Message() << p.u << ", " << p.v);
            const int before = navaids();
            click((float)p.u, (float)p.v + 1);
            frames(2);
            EXPECT_EQ(navaids(), before + (p.acts ? b.step : 0));
        }
    }
}
