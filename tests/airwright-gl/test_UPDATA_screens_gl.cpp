// Airwright's screens on the virtual display: on Control Geometry the flap
// file picked through the real open dialog is taken only from the flaps
// folder itself; one in a folder inside it gives a notice, the name stays
// and the screen comes back after the notice; a long name is kept whole and
// drawn within the window. The Props screen shows a new design's radius of
// 0 as it is and, closed untouched, leaves it 0 in the file saved.
#include <gtest/gtest.h>

#include "HL_FILE.h"
#include "HL_MNW.h"
#include "Init.h"
#include "UPDATA.h"
#include "box_pixels.h"
#include "editor_gl.h"
#include "host_test.h"
#include "test_support.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// The open dialog (320 x 488) sits at 240, 56; its rows run 10 units down from 437.
void click_dialog_row(int row) { click(240 + 100, 56 + 432 - 10.0f * (float)row); }

class AirwrightFlapFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        host_test_clock(1000, 10);
        MACIBM_init();
        // flaps/ holds "a inner/" then "b.flp" (the dialog sorts by the first character).
        const std::string root = std::string(test_scratch_folder()) + "prog/";
        std::filesystem::create_directories(root + "flaps/a inner");
        write_file(root + "flaps/b.flp", "i");
        write_file(root + "flaps/a inner/c.flp", "i");
        snprintf(app_path, path_max, "%s", root.c_str());
        snprintf(flp_path, path_max, "%sflaps/", root.c_str());
        pln[0].is_heli = 0;
        snprintf(pln[0].flap_str, sizeof pln[0].flap_str, "old.flp");
        MACIBM_startwind(win_control);
        frames(2);
        ASSERT_EQ(win_control, mnw.topwin);
    }
    // A press on the field's box, then the dialog's rows in turn, each a
    // press of its own.
    void pick(std::initializer_list<int> rows)
    {
        click(397 - 10 + mnw.x, 283 + 3 + mnw.y);
        for (int row : rows) {
            pause_frames(60);
            click_dialog_row(row);
        }
    }
};

}  // namespace

TEST_F(AirwrightFlapFile, AFileInAFolderInsideTheFlapsFolderIsRefusedAndTheScreenComesBack)
{
    pick({0, 0});                                 // into "a inner", then "c.flp"
    host_test_push_key(VK_RETURN, 0);             // the notice's OK
    host_test_push_frame_break();
    frames(8);
    EXPECT_STREQ("old.flp", pln[0].flap_str);
    EXPECT_EQ(error_out(), path_alert_lines("The flap file must lie in the folder itself, not in a folder inside it.",
                                            std::string(test_scratch_folder()) + "prog/flaps/a inner/c.flp",
                                            "Move the file there, or choose one that is. The name was not changed."));
    EXPECT_EQ(win_control, mnw.topwin) << "the notice gives back the screen it opened over";
    // The screen shown in its frame, the body's grey where the notice stood.
    EXPECT_TRUE(shows(400, 300, 153, 153, 153));
    EXPECT_GE(count_shown((int)mnw.x + 100, (int)(mnw.y + mnw.dy) + 1, 1, 14, 102, 102, 102), 3)
        << "the title bar in colour 18";
}

TEST_F(AirwrightFlapFile, AFileInTheFlapsFolderItselfIsTaken)
{
    pick({1});                                    // "b.flp"
    frames(6);
    EXPECT_STREQ("b.flp", pln[0].flap_str);
    EXPECT_EQ("", error_out());
    EXPECT_EQ(win_control, mnw.topwin);
}

TEST_F(AirwrightFlapFile, ALongNameIsKeptWholeAndDrawnWithinTheWindow)
{
    // Listed after "a inner/" and "b.flp".
    const std::string long_name = std::string(75, 'w') + ".flp";
    write_file(std::string(test_scratch_folder()) + "prog/flaps/" + long_name, "i");
    pick({2});
    frames(6);
    EXPECT_EQ(long_name, pln[0].flap_str);
    const int row = (int)(mnw.y + 283) - 2, edge = (int)(mnw.x + mnw.dx);
    const int r = 51, g = 255, b = 51;    // the name's colour
    EXPECT_GT(count_shown(edge - 18, row, 18, 12, r, g, b), 0) << "the name runs up to the window's edge";
    EXPECT_EQ(0, count_shown(edge, row, 800 - edge, 12, r, g, b)) << "the name runs out of the window";
    EXPECT_EQ("", error_out());
}

// The flap file's box as the screen's picture draws it, on (377, 276)-(395,
// 295): a click through the display on each drawn corner opens the dialog,
// one on the column beside it or the row below it does not. A click reads
// its pixel's left and top edges: pixel (u, v) is the point (u, v + 1).
TEST_F(AirwrightFlapFile, TheBoxOpensTheDialogFromItsDrawnPixelsAlone)
{
    const struct {
        int u, v;
        bool opens;
    } pixels[] = {
        {377, 276, true},  {395, 295, true},  {377, 295, true},  {395, 276, true},
        {376, 285, false}, {396, 285, false}, {385, 275, false}, {385, 296, false},
    };
    for (const auto& p : pixels) {
        {
            // An open dialog left waiting ends the loops (gdone) after 40 frames.
            question_frames_kept kept(win_open);
            click(p.u + mnw.x, p.v + 1 + mnw.y);
            frames(4);
        }
        EXPECT_EQ(!question_frames.empty(), p.opens) << p.u << ", " << p.v;
        gdone = 0;
        frames(2);
        ASSERT_EQ(mnw.topwin, win_control);
    }
}

// The screens' radio and check boxes, which their pictures leave unframed:
// a click through the display on a pixel of the box block draws acts, and
// one on a pixel just beside it does not.
TEST(AirwrightScreens, EachBoxTakesTheClicksOnItsDrawnPixelsAlone)
{
    host_test_clock(1000, 10);
    MACIBM_init();
    auto click_pixel = [](int u, int v) {
        click(u + mnw.x, v + 1 + mnw.y);
        frames(2);
    };
    const struct {
        int window;
        box_trial box;
    } rows[] = {
        {win_panel,
         {"panel kind radio box", 18, 477, 0, [] { pln[0].paneltype = 1; }, [] { return pln[0].paneltype == 2; }}},
        {win_force,
         {"hydraulic controls check box", 19, 41, 0, [] { pln[0].ff_hydraulic = 0; },
          [] { return pln[0].ff_hydraulic == 1; }}},
    };
    for (const auto& r : rows) {
        MACIBM_startwind(r.window);
        frames(2);
        ASSERT_EQ(mnw.topwin, r.window);
        expect_box_takes_its_pixels(r.box, click_pixel);
    }
}

// A choice field's arrows, the triangles every screen's picture draws: a
// click through the display on a pixel of a triangle's box steps its way,
// and one on a pixel just beside it steps nothing.
TEST(AirwrightScreens, EachChoiceArrowTakesTheClicksOnItsDrawnPixelsAlone)
{
    host_test_clock(1000, 10);
    MACIBM_init();
    MACIBM_startwind(win_engines);
    frames(2);
    ASSERT_EQ(mnw.topwin, win_engines);
    auto click_pixel = [](int u, int v) {
        click(u + mnw.x, v + 1 + mnw.y);
        frames(2);
    };
    expect_arrows_take_their_pixels({"engine type", 36, 398, engine_type_width, [] { pln[0].entype = 3; },
                                     [] { return pln[0].entype == 4 ? 1 : pln[0].entype == 2 ? -1 : 0; }},
                                    click_pixel);
}

// The lit dots of colour 7 (the fields' green) in the cell of a number's
// place at (x, y) of the screen.
static int place_dots(int x, int y) { return count_shown(x, y - 2, 5, 10, 0, 255, 0); }

TEST(AirwrightPropsScreen, ANewDesignsRadiusShowsAsItIsAndAnUntouchedScreenKeepsIt)
{
    host_test_clock(0, 50);
    airwright_startup();
    const std::string root = test_scratch_folder();
    snprintf(app_path, path_max, "%s", root.c_str());
    frames(2);
    choose(menu_file, item_new);
    frames(2);
    ASSERT_EQ(pln[0].semilen[0], 0.0f);
    choose(menu_standard, win_props);
    frames(3);
    ASSERT_EQ(mnw.topwin, win_props);
    // "radius, hub to tip": 3 places, 1 after the point, from x + 3.
    const int ones = (int)mnw.x + 292 + 3 + 10, y = (int)mnw.y + 434;
    EXPECT_GT(place_dots(ones, y), 0);
    EXPECT_EQ(place_dots(ones + 10, y), place_dots(ones, y)) << "the tenths place shows 0, as the ones place";
    host_test_feed_key(display_escape, scan_escape, 0);
    host_test_push_frame_break();
    frames(3);
    ASSERT_EQ(mnw.topwin, win_main);
    save_as(item_save_as, "Fresh");
    frames(8);
    ASSERT_EQ(read_plane_file(1, (root + "Fresh.acf").c_str(), plane_read_damaged, nullptr), 1);
    EXPECT_EQ(pln[1].semilen[0], 0.0f) << "a radius nobody entered";
    EXPECT_EQ(error_out(), "");
}
