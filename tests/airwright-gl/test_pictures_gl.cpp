// The shipped picture under the Viewpoint screen, shown in the screen's
// frame on the virtual display: its captions dark on the body's grey, and
// the places where the screen draws its values left clear of them. The
// Fuselage's grids where the screen draws its sections. A damaged picture
// is a notice, after which its screen comes back in its frame.
#include <gtest/gtest.h>

#include "HL_MNW.h"
#include "Init.h"
#include "editor_gl.h"
#include "host_test.h"
#include "test_support.h"

#include <cstdio>
#include <filesystem>
#include <string>

TEST(AirwrightPictures, ViewpointCaptionsAreDarkAndTheFieldsPlacesPlain)
{
    host_test_clock(0, 50);
    airwright_startup();
    frames(2);
    MACIBM_startwind(win_viewpoint);
    frames(3);
    ASSERT_EQ(mnw.topwin, win_viewpoint);
    int x = (int)mnw.x, y = (int)mnw.y;
    // "Vso (flaps-down stall)" above the field, "Tail number" left of the code.
    EXPECT_GT(count_shown(x + 48, y + 280, 130, 8, 0, 0, 0), 40) << "the Vso caption";
    EXPECT_GT(count_shown(x + 24, y + 384, 65, 8, 0, 0, 0), 20) << "the tail number's caption";
    // The Vso digits' place holds no caption ink, only the value's digits.
    EXPECT_EQ(count_shown(x + 48, y + 262, 33, 13, 0, 0, 0), 0);
    EXPECT_LT(count_shown(x + 48, y + 262, 33, 13, 153, 153, 153), 33 * 13);
}

// The Fuselage's picture under its screen: a section grid's frame over each
// of the eleven stations, 66 units apart from x 10, its top 60 above the
// base line at 138, where the screen scales each section's points.
TEST(AirwrightPictures, TheFuselagesGridsStandWhereTheScreenDrawsItsSections)
{
    host_test_clock(0, 50);
    airwright_startup();
    frames(2);
    MACIBM_startwind(win_fuselage);
    frames(3);
    ASSERT_EQ(mnw.topwin, win_fuselage);
    int x = (int)mnw.x, y = (int)mnw.y;
    const int dark = 51, y0 = 138;
    for (int i = 0; i < 11; i++) {
        int left = 66 * i + 10;
        EXPECT_GE(count_shown(x + left + 10, y + y0 + 59, 40, 3, dark, dark, dark), 35) << "station " << i;
        // Between two grids the body's grey.
        if (i > 0) {
            EXPECT_EQ(count_shown(x + left - 2, y + y0 - 40, 1, 80, dark, dark, dark), 0) << "station " << i;
        }
    }
}

// The Wing screens' picture cut short: opening Wing 1 over unsaved work
// gives the loader's notice naming the file; after it the program goes on
// with the work, and the screen is back with its frame and no picture.
TEST(AirwrightPictures, ADamagedPictureIsANoticeAndItsScreenComesBackInItsFrame)
{
    host_test_clock(0, 50);
    airwright_startup();
    frames(2);
    const std::string picture = read_file(std::string(app_path) + "bitmaps/AirWrght/P_WING.BMP");
    ASSERT_GT(picture.size(), 1000u);
    const std::string root = std::string(test_scratch_folder()) + "prog/";
    const std::string cut = root + "bitmaps/AirWrght/P_WING.BMP";
    std::filesystem::create_directories(root + "bitmaps/AirWrght");
    write_file(cut, picture.substr(0, picture.size() / 2));
    snprintf(app_path, path_max, "%s", root.c_str());
    msc.dirty = 1;

    choose(2, win_wing_1);
    host_test_push_key(VK_RETURN, 0);             // the notice's OK
    host_test_push_frame_break();
    frames(8);
    EXPECT_EQ(gdone, 0);
    EXPECT_EQ(msc.dirty, 1);
    EXPECT_EQ(error_out(), path_alert_lines("File-scanning error! file:", cut, "It is cut short. The window is drawn without it."));
    ASSERT_EQ(mnw.topwin, win_wing_1);
    EXPECT_EQ(mnw.dx, 472.0f);
    EXPECT_EQ(mnw.dy, 326.0f);
    // The body's grey, without the captions' ink, where the picture names
    // the control rows and the root chord; the title bar above.
    int x = (int)mnw.x, y = (int)mnw.y;
    EXPECT_EQ(count_shown(x + 25, y + 15, 80, 75, 0, 0, 0), 0) << "the control rows' names";
    EXPECT_EQ(count_shown(x + 50, y + 298, 65, 10, 0, 0, 0), 0) << "\"Root chord\"";
    EXPECT_TRUE(shows(x + 60, y + 120, 153, 153, 153));
    EXPECT_GE(count_shown(x + 100, y + 326 + 1, 1, 14, 102, 102, 102), 3) << "the title bar in colour 18";

    // Closed and opened again, the screen meets the same picture: told once a run.
    host_test_push_key(VK_ESCAPE, 0);
    host_test_push_frame_break();
    frames(4);
    choose(2, win_wing_1);
    frames(8);
    EXPECT_EQ(mnw.topwin, win_wing_1);
    EXPECT_EQ(error_out(), path_alert_lines("File-scanning error! file:", cut, "It is cut short. The window is drawn without it."));
}
