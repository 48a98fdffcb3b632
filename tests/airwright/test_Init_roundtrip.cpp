// The first half of the round trip to the simulator: the shipped Cessna
// opened through the open dialog, its fuselage ellipse-smoothed by the key
// "f", and saved into the build's roundtrip/ folder with the fuselage as
// Airwright holds it; and the Cessna again with speeds, weights, engine and
// gear values changed by presses on the design screens; and a small aircraft
// built from New by presses and drags alone. The simulator's test loads them back
// (tests/volanto/test_AirwrightRoundTrip.cpp); ctest runs the two as a
// fixture pair, and elsewhere both stand aside.
#include <gtest/gtest.h>

#include "HL_FILE.h"
#include "HL_MNW.h"
#include "Init.h"
#include "UPDATA.h"
#include "airwright_support.h"
#include "test_support.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

static std::string picked;

static int open_the_cessna(int, int, char* name, char* path)
{
    snprintf(name, path_max, "%s", std::filesystem::path(picked).filename().c_str());
    snprintf(path, path_max, "%s", picked.c_str());
    return 1;
}

static void no_update(void) {}

// A fresh program holding a New design in airplane mode; root is the
// roundtrip folder.
static void start_with_new_design(std::string& root)
{
    reset_suite_state();
    err.open("Error.out", std::ios::out | std::ios::trunc);
    MACIBM_set_constants();
    root = roundtrip_folder();
    ASSERT_NE(root, "") << "ctest names the folder";
    std::filesystem::create_directories(root);
    snprintf(afl_path, path_max, "%sairfoils/", PROGRAM_DIR);
    shell.APPLICATION_update = no_update;
    pln[0].is_heli = 0;
    setup_baseplane(untitled_plane, untitled_plane);
}

// A fresh program with the shipped Cessna opened through the open dialog;
// root is the roundtrip folder.
static void open_shipped_cessna(std::string& root)
{
    start_with_new_design(root);
    if (::testing::Test::HasFatalFailure()) return;

    init_calls.MACIBM_opensave = open_the_cessna;
    picked = std::string(PROGRAM_DIR) + "planes/General Aviation/Cessna 172 Skyhawk/Cessna 172 Skyhawk.acf";
    APPLICATION_handlemenu(item_open);
    ASSERT_EQ(msc.has_file, 1);
    ASSERT_STREQ(pln[0].C_file, "Cessna 172 Skyhawk.acf");
}

// Save As into root under name, the dialog answering with it, and the
// values the simulator's half expects beside it in name.acf.expected.
static void save_as_with_side_file(const std::string& root, const char* name, const std::string& expected)
{
    init_calls.MACIBM_opensave = open_the_cessna;
    picked = root + name;
    std::filesystem::remove(root + name + ".acf");
    APPLICATION_handlemenu(item_save_as);
    EXPECT_EQ(msc.dirty, 0);
    EXPECT_EQ(std::string(pln[0].C_path), root + name + ".acf");
    write_file(root + name + ".acf.expected", expected);
    EXPECT_EQ(error_out(), "");
}

TEST(AirwrightRoundTrip, DISABLED_SavesTheCessnaWithASmoothedFuselage)
{
    std::string root;
    open_shipped_cessna(root);
    if (HasFatalFailure()) return;

    const int f = part_fuselage;
    const planestruct before = pln[0];
    APPLICATION_handlekey('f', 0);
    EXPECT_EQ(msc.dirty, 1);
    EXPECT_NE(memcmp(before.body_X[f], pln[0].body_X[f], sizeof before.body_X[f]), 0) << "the key smoothed nothing";
    std::string table;
    char line[96];
    for (int s = 0; s < 11; s++)
        for (int k = 0; k < 16; k++) {
            snprintf(line, sizeof line, "%d %d %.9g %.9g\n", s, k, pln[0].body_X[f][s][k], pln[0].body_Y[f][s][k]);
            table += line;
        }

    save_as_with_side_file(root, "Smoothed", table);
    EXPECT_STREQ(pln[0].C_name, "Smoothed");
}

// One frame of the open screen with a press on place k of the number field
// at (x, y), its upper half to step up; or at (x, y) itself for a choice.
static void press(float x, float y)
{
    mnw.mx = x, mnw.my = y;
    mnw.mouse_clicked = 1;
    APPLICATION_update();
    mnw.mouse_clicked = 0;
}
static void step_place(float x, float y, int k, int up) { press(x + 10.0f * (float)k + 5, up ? y + 10 : y - 6); }

TEST(AirwrightRoundTrip, DISABLED_SavesTheCessnaEditedOnItsScreens)
{
    std::string root;
    open_shipped_cessna(root);
    if (HasFatalFailure()) return;
    ASSERT_EQ(pln[0].is_heli, 0);

    planestruct& a = pln[0];
    const planestruct before = a;
    mnw.topwin = win_viewpoint;
    step_place(48, 129, 1, 1);           // Vno +10 kt
    step_place(48, 84, 1, 0);            // Vne -10 kt
    mnw.topwin = win_weight;
    step_place(140, 140, 4, 1);          // m_max +100 lb
    step_place(109, 73, 5, 0);           // m_fuel -10 lb
    mnw.topwin = win_engines;
    step_place(437, 412, 3, 1);          // pmax +10 hp
    step_place(447, 330, 2, 1);          // omegamax +100 rpm
    mnw.topwin = win_gear;
    step_place(120, 185, 2, 1);          // mgearX +1 ft
    press(390 + yes_no_width + 5, 498);  // gear_retract on
    mnw.topwin = win_main;
    EXPECT_EQ(msc.dirty, 1);
    EXPECT_EQ(a.Vno, before.Vno + 10);
    EXPECT_EQ(a.Vne, before.Vne - 10);
    EXPECT_EQ(a.m_max, before.m_max + 100);
    EXPECT_EQ(a.m_fuel, before.m_fuel - 10);
    EXPECT_NEAR(a.pmax, before.pmax + 10, 1e-3f);
    EXPECT_EQ(a.omegamax, before.omegamax + 100);
    EXPECT_NEAR(a.mgearX, before.mgearX + 1, 1e-5f);
    EXPECT_EQ(a.gear_retract, before.gear_retract == 0 ? 1 : 0);

    // In Airwright's units; the simulator's half converts them itself.
    char line[512];
    snprintf(line, sizeof line, "%.9g %.9g %.9g %.9g %.9g %.9g %.9g %d %.9g\n", a.Vno, a.Vne, a.m_max, a.m_fuel, a.pmax,
             a.omegamax, a.mgearX, a.gear_retract, a.gearrat);
    save_as_with_side_file(root, "Edited", line);
}

// Built from New with nothing but presses and drags on the screens, then
// saved under a new name: the values as pressed to, in Airwright's units,
// and the dragged fuselage points go to the side file.
TEST(AirwrightRoundTrip, DISABLED_BuildsASmallAircraftFromNew)
{
    std::string root;
    start_with_new_design(root);
    if (HasFatalFailure()) return;
    const planestruct& a = pln[0];
    const planestruct before = a;

    build_small_aircraft();
    EXPECT_EQ(msc.dirty, 1);
    int count = 0;
    const built_value* values = small_aircraft_values(&count);
    std::string side;
    char line[160];
    for (int k = 0; k < count; k++) {
        float v = values[k].value(a);
        EXPECT_NEAR(v, values[k].target, 1e-4f) << values[k].name;
        snprintf(line, sizeof line, "%s=%.9g\n", values[k].name, v);
        side += line;
    }
    const int w = part_wing_first + 1, f = part_fuselage;
    for (int e = 0; e < 5; e++) {
        EXPECT_EQ(a.flap[w][e], e < 2) << e;
        EXPECT_EQ(a.ailn[w][e], e >= 3) << e;
    }
    EXPECT_EQ(a.elev[part_hstab_right][3], 1);
    EXPECT_EQ(a.rudd[part_vstab_1][3], 1);
    EXPECT_EQ(a.gear_type, before.gear_type + 1);
    // The left pieces follow the right ones.
    EXPECT_EQ(a.semilen[w - 1], a.semilen[w]);
    EXPECT_EQ(a.Croot[part_hstab_left], a.Croot[part_hstab_right]);

    int drags = 0;
    const dragged_point* dragged = small_aircraft_drags(&drags);
    for (int d = 0; d < drags; d++) {
        const dragged_point& p = dragged[d];
        EXPECT_NEAR(a.body_X[f][p.station][p.point], p.x, 1e-4f) << p.station << " " << p.point;
        EXPECT_NEAR(a.body_Y[f][p.station][p.point], p.y, 1e-4f) << p.station << " " << p.point;
        EXPECT_EQ(a.body_X[f][p.station][16 - p.point], -a.body_X[f][p.station][p.point]) << "the mirror point";
        snprintf(line, sizeof line, "body %d %d=%.9g %.9g\n", p.station, p.point, a.body_X[f][p.station][p.point],
                 a.body_Y[f][p.station][p.point]);
        side += line;
    }
    EXPECT_EQ(a.body_X[f][5][0], 0.0f) << "the top stays on the centre line";

    save_as_with_side_file(root, "Built", side);
}
