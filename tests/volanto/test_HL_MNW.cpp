// The shell's parts that need no window: constants, the resolution file,
// alerts before the window exists.
#include <gtest/gtest.h>

#include "Genwrld.h"
#include "HL_FILE.h"
#include "HL_GRAPH.h"
#include "HL_MNW.h"
#include "Initgen.h"
#include "Initpln.h"
#include "host_test.h"
#include "records.h"
#include "test_support.h"
#include "volanto_support.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <unistd.h>

TEST(Constants, GravityAndDerivedFactorsToTheDigit)
{
    MACIBM_set_constants();
    EXPECT_FLOAT_EQ(con.g, 9.798279f);
    EXPECT_FLOAT_EQ(con.lbstontn, 0.4535925f * con.g);
    EXPECT_FLOAT_EQ(con.ntntolbs, 1.0f / con.lbstontn);
    EXPECT_FLOAT_EQ(con.ktstomsc, 0.3048f * 1.687809861111111f);
    EXPECT_FLOAT_EQ(con.degtorad, 1.0f / (180.0f / 3.1415927f));
    EXPECT_NEAR(con.endtomed, 514.939f, 0.01f);      // slug/ft3 to kg/m3 with this g, not 515.38
    EXPECT_FLOAT_EQ(lookup_sin[90], 1.0f);
    EXPECT_NEAR(lookup_cos[360], 1.0f, 1e-6f);
    EXPECT_NEAR(lookup_sin[30], 0.5f, 1e-6f);
}

// ---- the resolution file -------------------------------------------------

static void write_resprefs(const std::string& body)
{
    write_file(std::string(test_scratch_folder()) + "config/XRes 5.prf", body);
}

static int read_resprefs_at(void)
{
    snprintf(res_path, sizeof res_path, "%sconfig/XRes 5.prf", test_scratch_folder());
    reset_suite_state();
    return MACIBM_read_resprefs();
}

// A missing file gives the default mode; so does one that is there but does
// not read whole or asks for a mode no window can use, which is refused
// (the start-up tells it in the window): the reading itself shows nothing,
// before the window, and leaves the file where it is.
TEST(ResolutionFile, MissingDamagedOrUnusableGivesTheDefaultMode)
{
    const std::string path = std::string(test_scratch_folder()) + "config/XRes 5.prf";
    const struct {
        const char* body;   // nullptr: no file; "/": a folder
        int taken;          // 0: refused
    } cases[] = {
        {nullptr, 1},
        {"I\n2 version\n1024\n", 0},
        {"I\n2 version", 0},
        {"I\n2 version\n1024\nwide\n16\n", 0},
        {"I\n3 version\n1024\n768\n16\n", 0},
        {"X\n2 version\n1024\n768\n16\n", 0},
        {"/", 0},
        {"I\n2 version\n0\n600\n16\n", 0},
        {"I\n2 version\n-800\n600\n16\n", 0},
        {"I\n2 version\n100\n80\n16\n", 0},
        {"I\n2 version\n639\n480\n16\n", 0},
        {"I\n2 version\n640\n479\n16\n", 0},
        {"I\n2 version\n16385\n768\n16\n", 0},
        {"I\n2 version\n1024\n768\n0\n", 0},
        {"I\n2 version\n1024\n768\n33\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body ? c.body : "missing");
        std::filesystem::remove_all(path);
        if (c.body && strcmp(c.body, "/") == 0) std::filesystem::create_directories(path);
        else if (c.body) write_resprefs(c.body);
        int boxes = host_test_message_box_count();
        fresh_error_out();
        EXPECT_EQ(read_resprefs_at(), c.taken);
        EXPECT_EQ(mnw.XRES, 800);
        EXPECT_EQ(mnw.YRES, 600);
        EXPECT_EQ(mnw.CRES, 16);
        EXPECT_EQ(host_test_message_box_count(), boxes);
        EXPECT_EQ(error_out(), "");
        EXPECT_EQ(std::filesystem::exists(path), c.body != nullptr);
    }
    std::filesystem::remove_all(path);
}

// Read inside another reader's soft reading, a damaged file is refused as
// itself, and a failure of the outer reading after it is still soft: the
// outer reader's to answer, not the fatal "File-scanning error!".
TEST(ResolutionFileDeathTest, ADamagedFileReadInsideAnotherSoftReadingLeavesItSoft)
{
    const std::string path = std::string(test_scratch_folder()) + "config/XRes 5.prf";
    const std::string outer = std::string(test_scratch_folder()) + "outer.dat";
    write_resprefs("I\n2 version\n1024\n");
    write_file(outer, "I\n7 version\n");
    snprintf(res_path, sizeof res_path, "%s", path.c_str());
    ogl_ready = 0;
    EXPECT_EXIT(
        {
            fresh_error_out();
            soft_scan reading;
            int taken = MACIBM_read_resprefs();
            if (inf_open(outer.c_str(), kind_text, 7, 0, nullptr)) intscan(outer.c_str());
            exit(!taken && scans_keep_going && scan_failed && inf_fault.kind == fault_cut ? 3 : 4);
        },
        ::testing::ExitedWithCode(3), "");
    std::filesystem::remove_all(path);
}

TEST(ResolutionFile, ReadsTheThreeValuesAlsoFromAnotherPlatform)
{
    write_resprefs("I\n2 version\n1024\n768\n32\n");
    read_resprefs_at();
    EXPECT_EQ(mnw.XRES, 1024);
    EXPECT_EQ(mnw.YRES, 768);
    EXPECT_EQ(mnw.CRES, 32);
    // The least mode a window takes, and the largest.
    write_resprefs("A\r2 version\r640\r480\r16\r");
    EXPECT_EQ(read_resprefs_at(), 1);
    EXPECT_EQ(mnw.XRES, 640);
    EXPECT_EQ(mnw.YRES, 480);
    write_resprefs("I\n2 version\n16384\n16384\n32\n");
    EXPECT_EQ(read_resprefs_at(), 1);
    EXPECT_EQ(mnw.XRES, 16384);
}

TEST(DisplayMode, ImpossibleSizesFail)
{
    // Sizes no int holds come from a damaged "XRes 5.prf".
    const struct {
        float w, h, c;
    } modes[] = {{0, 600, 16}, {-800, 600, 16}, {100000, 600, 16}, {1e30f, 600, 16},
                 {800, -1e30f, 16}, {800, 600, 1e30f}};
    for (const auto& m : modes) {
        mnw.XRES = m.w;
        mnw.YRES = m.h;
        mnw.CRES = m.c;
        EXPECT_EQ(MACIBM_setres(1), 0) << m.w << " x " << m.h << " x " << m.c;
    }
}

// ---- alerts before the window exists -------------------------------------

TEST(Alert, BeforeTheWindowANoticeGoesToTheSystemBoxAndReturns)
{
    ogl_ready = 0;
    err.open("Error.out", std::ios::out | std::ios::trunc);
    MACIBM_alert("first", "second", "", "fourth", alert_notice);
    EXPECT_EQ(host_test_message_box_count(), 1);
    EXPECT_STREQ(host_test_last_message_box(), "first\n\nsecond\n\n\n\nfourth");
    EXPECT_EQ(error_out(), "first\nsecond\n\nfourth\n");
}

// "Error.out" is read by people in UTF-8 viewers: a path from the file
// system, already UTF-8, stands as it is; a name typed one byte a letter
// (Latin-1) is turned into UTF-8, also where its bytes have the shape of a
// sequence that UTF-8 forbids (i acute, no-break space, copyright: the
// shape of an encoded surrogate).
TEST(Alert, ErrorOutIsUtf8WhateverTheLinesHold)
{
    ogl_ready = 0;
    err.open("Error.out", std::ios::out | std::ios::trunc);
    MACIBM_alert("Caf\xE9 \xC3", "/home/jos\xC3\xA9/planes", "\xED\xA0\xA9", "plain", alert_notice);
    std::string log = error_out();
    EXPECT_EQ(log, "Caf\xC3\xA9 \xC3\x83\n/home/jos\xC3\xA9/planes\n\xC3\xAD\xC2\xA0\xC2\xA9\nplain\n");
    EXPECT_EQ(first_non_utf8(log), std::string::npos);
}

TEST(Alert, LinesLongerThanTheirBufferAreCut)
{
    ogl_ready = 0;
    err.open("Error.out", std::ios::out | std::ios::trunc);
    std::string long_line(1000, 'x');
    MACIBM_alert(long_line.c_str(), "", "", "", alert_notice);
    EXPECT_EQ(strlen(g_cs1), 399u);
}

TEST(Alert, TheAboutBoxLogsItsOwnLines)
{
    ogl_ready = 0;
    err.open("Error.out", std::ios::out | std::ios::trunc);
    MACIBM_alert("", "", "", "", alert_about);
    std::string log = error_out();
    EXPECT_NE(log.find("Volanto"), std::string::npos);
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 4);
}

TEST(AlertDeathTest, NumberedFatalShowsTheNumberAndEndsTheProgram)
{
    ogl_ready = 0;
    int n = 12000;
    EXPECT_EXIT(
        {
            err.open("Error.out", std::ios::out | std::ios::trunc);
            MACIBM_alert("Too many airports in apt.dat file!", "", "", &n, alert_fatal_number);
        },
        ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(error_out(), "Too many airports in apt.dat file!\n\n\n12000\nend simulation\n");
}

TEST(AlertDeathTest, FatalEndsWithEndSimulationAndLeavesDataFilesAlone)
{
    ogl_ready = 0;
    EXPECT_EXIT(
        {
            err.open("Error.out", std::ios::out | std::ios::trunc);
            ouf.open("data.txt", std::ios::out | std::ios::trunc);
            ouf << "payload\n";
            MACIBM_alert("Can't create window!", "", "", "", alert_fatal);
        },
        ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(error_out(), "Can't create window!\n\n\n\nend simulation\n");
    EXPECT_EQ(read_file("data.txt"), "payload\n");
}

// The library ends the simulator's own output through the program's hook.
TEST(AlertDeathTest, FatalEndsTheFlightOutputWithItsEndLine)
{
    ogl_ready = 0;
    EXPECT_EXIT(
        {
            trk.open("Volanto.out", std::ios::out | std::ios::trunc);
            trk << "AT TIME COUNTER 1\n";
            MACIBM_alert("Can't create window!", "", "", "", alert_fatal);
        },
        ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(read_file("Volanto.out"), "AT TIME COUNTER 1\nend simulation\n");
}

// ---- alerts that show a path ----------------------------------------------
// (A configuration folder that cannot be made, or whose path is too long, is
// told at the start: tests/volanto-gl/test_Initgen_start_gl.cpp.)

// 1 when the log holds path on a line of its own, and the line after the
// next is the one that says Error.out keeps the path's case.
static bool path_then_log_line(const std::string& log, const std::string& path)
{
    const std::string line = std::string(alert_path_in_log) + "\n";
    for (size_t at = log.find(path + "\n"); at != std::string::npos; at = log.find(path + "\n", at + 1)) {
        if (at > 0 && log[at - 1] != '\n') continue;
        size_t next = log.find('\n', at + path.size() + 1);   // the end of the line after the path's
        if (next != std::string::npos && log.compare(next + 1, line.size(), line) == 0) return true;
    }
    return false;
}

// The simulator's alerts that show a path the user must find or mend: each
// ends with the line that Error.out holds the path as written, for the alert
// draws it in capitals; the path is the file's own name on the disk.
TEST(PathAlertDeathTest, EveryAlertThatShowsAPathSaysErrorOutKeepsItsCase)
{
    const std::string dir = test_scratch_folder();
    float almax;
    int w, h;
    const struct {
        const char* what;
        int fatal;
        std::string path;
        std::function<void()> show;
    } cases[] = {
        {"an aircraft file that is damaged, asked for in another case", 0, dir + "Damaged.ACF",
         [&] {
             open_loader_surroundings();
             write_file(dir + "Damaged.ACF", "I\n");
             snprintf(pln[0].C_path, sizeof pln[0].C_path, "%sDamaged.acf", dir.c_str());
             snprintf(pln[0].C_file, sizeof pln[0].C_file, "Damaged.acf");
             load_plane(0);
             close_loader_surroundings();
         }},
        {"a missing nav, airport or fix file", 0, dir + "additional nav data/fix.dat", [&] { read_fix_dat(); }},
        {"a damaged nav, airport or fix file", 0, dir + "additional nav data/nav.dat",
         [&] {
             write_file(dir + "additional nav data/nav.dat", "X\n500 version\n99\n");
             read_nav_dat();
         }},
        {"an airport file that is not there", 1, dir + "additional nav data/apt.dat", [&] { read_apt_dat(); }},
        {"a missing airfoil", 0, dir + "none.afl", [&] { grabafoil("none.afl", 0, 0, 0, &almax, 0); }},
        {"a corrupted airfoil", 0, dir + "flaps.afl",
         [&] {
             write_file(dir + "flaps.afl", "I\n" + std::to_string(afl_file_version) + " version\n2345 device type code\n");
             grabafoil("flaps.afl", 0, 0, 0, &almax, 0);
         }},
        {"a custom object's fault", 0, dir + "bad.obj",
         [&] {
             write_file(dir + "bad.obj", "X\n99\n");
             build_obs(1000, -1000, 0, "bad", obj_custom);
         }},
        {"a missing window picture", 1, dir + "bitmaps/VolSim/other.BMP",
         [&] { OGL_texbmp(bmp_window, 0, 0, "other", &w, &h); }},
        // A link to nothing: there in another case, and no one can open it.
        {"a window picture there in another case that cannot be opened", 1, dir + "bitmaps/VolSim/Broken.bmp",
         [&] {
             std::filesystem::create_directories(dir + "bitmaps/VolSim");
             std::filesystem::remove(dir + "bitmaps/VolSim/Broken.bmp");
             std::filesystem::create_symlink(dir + "nowhere.bmp", dir + "bitmaps/VolSim/Broken.bmp");
             OGL_texbmp(bmp_window, 0, 0, "broken", &w, &h);
         }},
        {"a custom cockpit of the wrong size", 0, dir + "x panl.bmp",
         [&] {
             write_test_bmp(dir + "x panl.bmp", 2, 2, [](int, int) { return 0u; });
             OGL_texbmp(bmp_cockpit, 0, 0, (dir + "x panl").c_str(), &w, &h);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reset_suite_state();
        MACIBM_set_constants();
        ogl_ready = 0;
        initing = 0;
        to_array = 0;
        for (char* folder : {app_path, afl_path, obj_path}) snprintf(folder, path_max, "%s", dir.c_str());
        std::filesystem::create_directories(dir + "additional nav data");
        fresh_error_out();
        if (c.fatal) EXPECT_EXIT({ c.show(); exit(3); }, ::testing::ExitedWithCode(1), "");
        else c.show();
        EXPECT_TRUE(path_then_log_line(error_out(), c.path)) << error_out();
    }
}

