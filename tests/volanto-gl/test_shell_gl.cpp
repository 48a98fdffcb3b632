// The shell with a real window on the virtual display: start-up, drawing
// read back from the screen, alerts in the window, and shutdown.
#include <gtest/gtest.h>

#include "HL_GRAPH.h"
#include "HL_MNW.h"
#include "host_test.h"
#include "records.h"
#include "test_support.h"

#include <GL/gl.h>
#include <algorithm>
#include <filesystem>
#include <string>

// Runs frames until the first paint has come and one frame was shown.
static void settle(void)
{
    for (int k = 0; k < 3; k++) MACIBM_event_proc();
}

static void front_pixel(int x, int y, unsigned char rgb[3]) { host_test_read_front(x, y, 1, 1, rgb); }

// The shell alone: no aircraft is placed, so the simulator's frame hook,
// which flies one, stays out of these frames.
// By day: the night's panel light dims the colours read back.
struct ShellGl : ::testing::Test {
    void SetUp() override
    {
        shell.APPLICATION_update = [] {};
        msc.time_of_day = 12 * 3600;
    }
    void TearDown() override { shell.APPLICATION_update = APPLICATION_update; }
};
using ShellGlDeathTest = ShellGl;

TEST_F(ShellGl, StartsAt800By600WithoutAResolutionFile)
{
    MACIBM_init();
    EXPECT_EQ(ogl_ready, 1);
    EXPECT_EQ(gdone, 0);
    EXPECT_EQ(mnw.XRES, 800);
    EXPECT_EQ(mnw.YRES, 600);
    EXPECT_FLOAT_EQ(mnw.XRAT, 1.0f);
    EXPECT_FLOAT_EQ(mnw.YRAT, 1.0f);
    EXPECT_FLOAT_EQ(con.g, 9.798279f);
    EXPECT_EQ(error_out(), "");
}

TEST_F(ShellGl, OpensDrawsAndSwapsTheMainViewPicture)
{
    MACIBM_init();
    settle();
    MACIBM_startwind(0);          // out of the start-up screen: the menu bar and the panel
    // The view, drawn first, shows through the panel's windshield.
    shell.update_scene_3d = [] {
        glClearColor(0, 1, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    };
    MACIBM_event_proc();
    shell.update_scene_3d = update_scene_3d;
    unsigned char bar[3], windshield[3], panel[3], top[3];
    front_pixel(400, 590, bar);
    front_pixel(400, 450, windshield);
    front_pixel(400, 200, panel);
    front_pixel(400, 599, top);
    EXPECT_NEAR(bar[0], 102, 3);  // colour 18, grey 0.4
    EXPECT_NEAR(bar[2], 102, 3);
    EXPECT_EQ(windshield[0] + windshield[2], 0);
    EXPECT_EQ(windshield[1], 255);
    EXPECT_FALSE(panel[0] == 0 && panel[1] == 255 && panel[2] == 0);   // the panel covers the view
    EXPECT_NEAR(top[1], 204, 3);  // colour 6 on the bar's top edge
}

TEST_F(ShellGl, ClicksMapFromPixelsAt1024By768)
{
    write_file(std::string(test_scratch_folder()) + "config/XRes 5.prf", "I\n2 version\n1024\n768\n24\n");
    MACIBM_init();
    EXPECT_EQ(mnw.XRES, 1024);
    EXPECT_FLOAT_EQ(mnw.XRAT, 1.28f);
    EXPECT_FLOAT_EQ(mnw.YRAT, 1.28f);
    settle();
    host_test_push_click(512, 384);
    MACIBM_event_proc();
    EXPECT_NEAR(mnw.mx, 400.0f, 1e-3f);
    EXPECT_NEAR(mnw.my, 300.0f, 1e-3f);
}

TEST_F(ShellGl, AMesaRendererDrawsItsOwnCursor)
{
    host_test_renderer("Mesa DRI Intel(R) HD Graphics");
    MACIBM_init();
    EXPECT_EQ(is_3dfx, 1);
}

// Only Mesa's slow software renderers get the notice: llvmpipe keeps up.
TEST_F(ShellGl, ASlowSoftwareRendererGetsOneNotice)
{
    const struct {
        const char* renderer;
        bool notice;
    } cases[] = {
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.renderer);
        host_test_reset();
        err.close();
        host_test_renderer(c.renderer);
        if (c.notice) host_test_push_key(VK_RETURN, 0);
        MACIBM_init();
        EXPECT_EQ(is_3dfx, 0);
        std::string log = error_out();
        if (c.notice) {
            EXPECT_EQ(log.find("I can not find a 3-D accelerator card"), 0u);
            EXPECT_NE(log.find("The README's section on drivers says how to get either."), std::string::npos);
        } else {
            EXPECT_EQ(log, "");
        }
        EXPECT_EQ(mnw.topwin, 0);
    }
}

TEST_F(ShellGl, EnterClosesANoticeAsOkDoes)
{
    MACIBM_init();
    settle();
    host_test_push_key(VK_RETURN, 0);
    MACIBM_alert("Your total weight is above the maximum allowable weight for the airplane!", "", "", "", alert_notice);
    EXPECT_EQ(mnw.topwin, 0);
    EXPECT_EQ(error_out(), "Your total weight is above the maximum allowable weight for the airplane!\n\n\n\n");
}

TEST_F(ShellGl, AClickOnOkClosesANotice)
{
    MACIBM_init();
    settle();
    // The alert window is 400 x 195, centred: its OK button spans 20..380 x 15..30.
    host_test_push_click(400, 600 - (203 + 22));
    MACIBM_alert("one", "two", "three", "four", alert_notice);
    EXPECT_EQ(mnw.topwin, 0);
    EXPECT_EQ(error_out(), "one\ntwo\nthree\nfour\n");
}

TEST_F(ShellGl, AClickBesideOkLeavesTheAlertUp)
{
    MACIBM_init();
    settle();
    host_test_push_click(400, 600 - (203 + 60));      // in the text, not the button
    host_test_push_key(VK_RETURN, 0);
    MACIBM_alert("one", "", "", "", alert_notice);
    EXPECT_EQ(mnw.topwin, 0);
    EXPECT_EQ(host_test_pending_events(), 0);
}

// The button is drawn with a second bevel a unit outside 20, 15 - 380, 29 in
// the alert's units: on the screen over pixels 219 to 581 across, 366 to 382
// down. A click on any pixel drawn takes it; one beside them does not.
TEST_F(ShellGl, OkTakesAClickOnEveryPixelItDraws)
{
    struct {
        int x, y;
        bool closes;
    } clicks[] = {
        {219, 374, true},  {581, 374, true},  {400, 366, true},  {400, 382, true},  {219, 366, true},
        {581, 382, true},  {218, 374, false}, {582, 374, false}, {400, 365, false}, {400, 383, false},
    };
    MACIBM_init();
    settle();
    // The alert's picture shown alone: the bevels are the pixels that are
    // not the grey of the face and the window around it.
    MACIBM_startwind(win_alert);
    MACIBM_event_proc();
    unsigned char face[3], at[3];
    front_pixel(300, 599 - 374, face);
    for (const auto& c : clicks) {
        front_pixel(c.x, 599 - c.y, at);
        EXPECT_EQ(at[0] != face[0], c.closes) << c.x << ", " << c.y;
    }
    MACIBM_startwind(win_main);
    for (const auto& c : clicks) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        // The alert at (200, 203); a frame after the click, Enter closes it
        // if the click did not, and is left waiting if the click did.
        host_test_push_click(c.x, c.y);
        host_test_push_frame_break();
        host_test_push_key(VK_RETURN, 0);
        MACIBM_alert("one", "", "", "", alert_notice);
        EXPECT_EQ(mnw.topwin, 0);
        EXPECT_EQ(host_test_pending_events() > 0, c.closes);
        while (host_test_pending_events() > 0) MACIBM_event_proc();
    }
}

// A double click on O.K., as the display sends it: its first press closes
// the notice, and its second, at that place and in time, reaches nothing in
// the main view under it. A press later, or elsewhere, is the view's own.
static int view_clicks = 0;
TEST_F(ShellGl, TheSecondPressOfADoubleClickOnOkReachesNothingUnderTheNotice)
{
    const struct {
        const char* what;
        int frames_after, dx;
        int taken;
    } cases[] = {
        {"the second press of the double click", 8, 0, 0},
        {"a press after the double-click time", 60, 0, 1},
        {"a press beside the first", 8, 40, 1},
    };
    // The frame loop's clock starts on the virtual one: a real first tick
    // would leave its times far from the virtual ones, and coarse.
    host_test_clock(0, 10);
    MACIBM_init();
    settle();
    MACIBM_startwind(win_main);
    shell.APPLICATION_update = [] { view_clicks += mnw.mouse_clicked; };
    for (const auto& c : cases) {
        host_test_feed_button(host_button_left, 1, 400, 374);      // O.K.
        host_test_feed_button(host_button_left, 0, 400, 374);
        host_test_push_frame_break();
        for (int k = 0; k < c.frames_after; k++) host_test_push_frame_break();
        host_test_feed_button(host_button_left, 1, 400 + c.dx, 374);
        host_test_feed_button(host_button_left, 0, 400 + c.dx, 374);
        host_test_push_frame_break();
        MACIBM_alert("My system-checking indicates that there are no joysticks on this computer", "", "", "",
                     alert_notice);
        ASSERT_EQ(mnw.topwin, win_main) << c.what;
        view_clicks = 0;
        while (host_test_pending_events() > 0) MACIBM_event_proc();
        EXPECT_EQ(view_clicks, c.taken) << c.what;
        EXPECT_EQ(mnw.now_dragging, 0) << c.what;
        for (int k = 0; k < 60; k++) MACIBM_event_proc();
    }
}

TEST_F(ShellGlDeathTest, AFatalAlertInTheWindowEndsTheProgramAfterOk)
{
    EXPECT_EXIT(
        {
            MACIBM_init();
            settle();
            host_test_push_key(VK_RETURN, 0);
            MACIBM_alert("File-scanning error!", "", "file:", "res prefs", alert_fatal);
        },
        ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(error_out(), "File-scanning error!\n\nfile:\nres prefs\nend simulation\n");
}

TEST_F(ShellGl, ACloseRequestEndsTheLoopAndTheLogSaysSo)
{
    MACIBM_init();
    settle();
    host_test_push_event(host_event{HE_CLOSE, 0, 0, 0, 0});
    int frames = 0;
    while (!gdone && frames < 100) {
        MACIBM_event_proc();
        frames++;
    }
    EXPECT_EQ(gdone, 1);
    MACIBM_finishup();
    EXPECT_EQ(error_out(), "end simulation\n");
}

// ---- refusals told at the start, in the window ------------------------------

// A screen prefs file that is damaged, or asks for a mode no window can use,
// is told in the window (no system box), named with what is wrong or the
// size it asks for, kept byte for byte as "XRes 5.prf.damaged", and the
// window opens at 800 x 600; the next start finds none and tells nothing.
TEST_F(ShellGl, ARefusedResolutionFileIsToldOnceInTheWindowAndKeptAside)
{
    const std::string path = std::string(test_scratch_folder()) + "config/XRes 5.prf";
    const std::string read = "I could not read the screen prefs file:";
    const std::string mode = "I could not use the window mode in the screen prefs file:";
    const std::string sizes = "; a window takes 640 by 480 to 16384 by 16384.";
    const struct {
        const char* body;
        std::string before, words;
    } cases[] = {
        {"I\n2 version\n1024\n", read, "It is cut short: it ends at line 3."},
        {"I\n3 version\n1024\n768\n16\n", read, "It is version 3; Volanto reads version 2."},
        {"I\n2 version\n1024\nwide\n16\n", read, "Line 4 holds 'wide' where a number belongs."},
        {"I\n2 version\n0\n600\n16\n", mode, "It asks for 0 by 600 pixels" + sizes},
        {"I\n2 version\n-800\n600\n16\n", mode, "It asks for -800 by 600 pixels" + sizes},
        {"I\n2 version\n100\n80\n16\n", mode, "It asks for 100 by 80 pixels" + sizes},
        {"I\n2 version\n100000\n768\n16\n", mode, "It asks for 100000 by 768 pixels" + sizes},
        {"I\n2 version\n1024\n768\n-5\n", mode, "It asks for -5-bit colour, which no display has."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        std::filesystem::remove(path + ".damaged");
        write_file(path, c.body);
        err.close();
        int boxes = host_test_message_box_count();
        host_test_push_key(VK_RETURN, 0);
        MACIBM_init();
        EXPECT_EQ(host_test_message_box_count(), boxes);
        EXPECT_EQ(mnw.XRES, 800);
        EXPECT_EQ(mnw.YRES, 600);
        EXPECT_EQ(error_out(), path_alert_lines(c.before, path,
                                                c.words + " It is kept beside it as XRes 5.prf.damaged, and Volanto "
                                                          "opens its window at 800 by 600 pixels."));
        EXPECT_EQ(line_past_alert_box(error_out()), "");
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_EQ(read_file(path + ".damaged"), c.body);

        err.close();
        host_test_push_key(VK_RETURN, 0);
        MACIBM_init();
        EXPECT_EQ(error_out(), "");
        EXPECT_EQ(host_test_pending_events(), 1);    // no notice took the key
        MACIBM_event_proc();
    }
}

// A folder where the preferences' new copy goes: the start says Quit cannot
// save them there while the user can still move it, once. A folder at the
// preferences' own name is left to their reading, which tells it with what
// the start goes on with: one notice, not two.
TEST_F(ShellGl, WhatWouldStopQuitSavingThePreferencesIsToldAtTheStart)
{
    const std::string prefs = std::string(test_scratch_folder()) + "config/Volanto 5.prf";
    const struct {
        std::string folder, before;
    } cases[] = {
        {prefs, ""},
        {prefs + ".new", "Quit cannot save Volanto's preferences, for a folder stands where its new copy is written "
                         "first:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        std::filesystem::create_directories(c.folder);
        err.close();
        if (!c.before.empty()) host_test_push_key(VK_RETURN, 0);
        MACIBM_init();
        EXPECT_EQ(host_test_pending_events(), 0);
        EXPECT_EQ(error_out(), c.before.empty() ? ""
                                                : path_alert_lines(c.before, c.folder,
                                                                   "Move or rename that folder before you quit; "
                                                                   "otherwise Quit leaves Volanto's preferences "
                                                                   "unsaved."));
        std::filesystem::remove(c.folder);
    }
}

// Started in a folder where "Error.out" cannot be written (here a folder of
// that name), the log goes to the configuration folder and every path
// alert names it there; where that cannot take it either, the start says
// once that the alerts are not kept, and no alert claims they are.
TEST_F(ShellGl, ErrorOutGoesToTheConfigurationFolderWhenTheWorkingFolderTakesNone)
{
    std::filesystem::create_directory("Error.out");
    const std::string log = std::string(test_scratch_folder()) + "config/Error.out";
    MACIBM_init();
    host_test_push_key(VK_RETURN, 0);
    MACIBM_path_alert("I could not read this file:", "/a/B.acf", "It is empty.", alert_notice);
    EXPECT_EQ(read_file(log), "I could not read this file:\n/a/B.acf\nIt is empty.\n" + log +
                                  " holds that path as written, in its own small letters and capitals.\n");
}

// A configuration folder whose Error.out path would not leave the alert's
// last line whole is named by what it is: no line is cut.
TEST_F(ShellGl, ErrorOutInALongConfigurationFolderIsNamedWhole)
{
    std::filesystem::create_directory("Error.out");
    const std::string scratch = test_scratch_folder();
    std::string folder = scratch + "config/";
    while (folder.size() < 340) folder += std::string(std::min<size_t>(100, 340 - folder.size()), 'k') + "/";
    std::filesystem::create_directories(folder);
    host_test_config_folder(folder.c_str());
    MACIBM_init();
    host_test_config_folder((scratch + "config/").c_str());
    host_test_push_key(VK_RETURN, 0);
    MACIBM_path_alert("I could not read this file:", "/a/B.acf", "It is empty.", alert_notice);
    EXPECT_EQ(read_file(folder + "Error.out"),
              "I could not read this file:\n/a/B.acf\nIt is empty.\nError.out in the configuration folder holds "
              "that path as written, in its own small letters and capitals.\n");
}

TEST_F(ShellGl, WithNoPlaceForErrorOutTheStartSaysSoOnce)
{
    std::filesystem::create_directory("Error.out");
    block_config_folder();
    host_test_push_key(VK_RETURN, 0);
    MACIBM_init();
    EXPECT_EQ(host_test_pending_events(), 0);
    // The configuration folder's notice, in the system box before the window, claims no log either.
    const std::string box = host_test_last_message_box();
    EXPECT_EQ(box.substr(box.rfind('\n') + 1), "Error.out could not be written: the path stands only here, in capitals.");
    EXPECT_STREQ(g_cs1, "I could not write Error.out, the log of every alert, in the folder the program started in:");
    EXPECT_EQ(std::string(g_cs2), std::filesystem::current_path().string() + "/");
    EXPECT_STREQ(g_cs4, "Error.out could not be written: the path stands only here, in capitals.");
    EXPECT_EQ(std::string(alert_log_line()).find("holds"), std::string::npos);
}
