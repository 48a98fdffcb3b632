// The simulator's menu commands, with the windows they open and the calls
// they make recorded: every item's window, placement or flag as one table,
// what replay lets through, the runway and navaid picks with their checks,
// views and zoom, aircraft and situation files through the dialog, and
// Quit with the logbook against the golden "Volanto.log".
//
// Regenerating the golden file: run with VOLANTO_REGOLD=1 set, e.g.
//   VOLANTO_REGOLD=1 ctest --test-dir build-test -R Logbook
// then read `git diff tests/data/` and commit it on its own, saying why.
#include <gtest/gtest.h>

#include "Do_atc.h"
#include "Do_graph.h"
#include "HL_FILE.h"
#include "HL_MNW.h"
#include "host_test.h"
#include "program.h"
#include "records.h"
#include "test_support.h"
#include "volanto_support.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

static std::vector<std::string> calls;
static void note(const std::string& s) { calls.push_back(s); }

// The dialog's answer: confirmed with this path, or cancelled when empty.
static std::string dialog_path;

static void rec_fltvars(int code, int sub) { note("set_fltvars " + std::to_string(code) + " " + std::to_string(sub)); }
// What the loader answers: 1 flies, 0 refused (the aircraft flown stays).
static int load_answer = 1;
static int rec_load_plane(int p)
{
    note("load_plane " + std::to_string(p) + " " + pln[0].C_path);
    return load_answer;
}
static void rec_load_region(int mode) { note("load_region " + std::to_string(mode)); }
static int rec_opensave(int mode, int kind, char* name, char* path)
{
    note("opensave " + std::to_string(mode) + " " + std::to_string(kind) + " " + name);
    if (dialog_path.empty()) return 0;
    snprintf(path, path_max, "%s", dialog_path.c_str());
    snprintf(name, path_max, "%s", dialog_path.substr(dialog_path.rfind('/') + 1).c_str());
    return 1;
}
static void rec_startwind(int id) { note("window " + std::to_string(id)); }

static std::string at(const std::string& name) { return std::string(test_scratch_folder()) + name; }

// The item of a runway end: (its list's base + the local airport's entry) x 100 + the end.
static int pick_item(int base, int entry, int end) { return (base + entry) * items_per_menu + end; }

static void set_plane_path(const std::string& path)
{
    ASSERT_LT(path.size(), sizeof pln[0].C_path);
    memcpy(pln[0].C_path, path.c_str(), path.size() + 1);
}

// Airport 1 of a small table owns runways 3 to 5 and is the only local
// airport; VORs 10 and 11 and NDB 12 are the local navaids.
struct MenuCommands : ::testing::Test {
    menu_calls real_menu_call = menu_call;
    shell_calls real_shell = shell;

    void SetUp() override
    {
        reset_suite_state();
        MACIBM_set_constants();
        ogl_ready = 0;
        menu_call = {rec_fltvars, rec_load_plane, rec_load_region, rec_opensave};
        shell.MACIBM_startwind = rec_startwind;
        calls.clear();
        dialog_path.clear();
        load_answer = 1;
        apt_wrl_max = 1;
        apt_lo_ind[1] = 3;
        apt_hi_ind[1] = 5;
        snprintf(apt_name[1], sizeof apt_name[1], "Test Field");
        snprintf(apt_id[1], sizeof apt_id[1], "KTST");
        apt_to_index[0] = 1;
        apt_lcl_max = 0;
        nav_wrl_max = 12;
        vor_to_index[0] = 10;
        vor_to_index[1] = 11;
        vor_lcl_max = 1;
        ndb_to_index[0] = 12;
        ndb_lcl_max = 0;
        nav_lat[11] = 34.5f;
        nav_lon[11] = -117.25f;
        nav_h[11] = 600;
        nav_lat[12] = 33.0f;
        nav_lon[12] = -118.0f;
        nav_h[12] = 20;
        msc.vstall = 30;
        env.reg_lat = 33;
        env.reg_lon = -119;
        for (int& g : set.graph_sel) g = -1;
        std::filesystem::create_directories(at("config"));
        snprintf(prf_path, path_max, "%s", prefs_path().c_str());
    }
    static std::string prefs_path(void) { return at("config/") + prefs_file_name; }
    // The commands' calls and the shell go back to the program's own, for
    // the tests that run after these in one process.
    void TearDown() override
    {
        menu_call = real_menu_call;
        shell = real_shell;
    }
    static std::string only_call(int item)
    {
        calls.clear();
        APPLICATION_handlemenu(item);
        std::string all;
        for (const std::string& c : calls) all += (all.empty() ? "" : "; ") + c;
        return all;
    }
};
using MenuCommandsDeathTest = MenuCommands;

// ---- the table of items -----------------------------------------------------------

TEST_F(MenuCommands, EachItemOpensItsWindowPlacesOrDoesNothing)
{
    set.graph_sel[2] = 5;     // something to graph
    const struct {
        int item;
        std::string call;
        int chart;            // msc.chart_kind after it, 0 unchanged
    } cases[] = {
        {item_credits, "window 26", 0},
        {item_find_me, "window 6", 0},
        {item_data_output, "window 7", 0},
        {item_serial_output, "window 8", 0},
        {item_time_of_day, "window 9", 0},
        {item_rendering, "window 10", 0},
        {item_weather_space, "window 11", 0},
        {item_weather_water, "window 14", 0},
        {item_flight_mode, "window 15", 0},
        {item_weights, "window 16", 0},
        {item_reliability, "window 17", 0},
        {item_equipment_reliability, "window 19", 0},
        {item_sound, "window 20", 0},
        {item_warnings, "window 21", 0},
        {item_graph, "window 22", 0},
        {chart_low_enroute, "window 3", chart_low_enroute},
        {chart_sectional, "window 3", chart_sectional},
        {chart_radar, "window 3", chart_radar},
        {chart_local_world, "window 3", chart_local_world},
        {item_isometric, "window 23", 0},
        {item_world_map, "window 4", 0},
        {item_diagram_first, "window 24", chart_diagram},
        {item_airport_id, "window 1", 0},
        {item_airport_name, "window 2", 0},
        {item_place_enroute, "window 3", chart_low_enroute},
        {item_place_local_vr, "window 3", chart_local_world},
        {item_place_world, "window 4", 0},
        {item_place_lat_lon, "window 5", 0},
        {place_grass_field, "set_fltvars 1400 0", 0},
        {place_seaplane, "set_fltvars 1404 0", 0},
        {place_formation, "set_fltvars 1500 0", 0},
        {place_drop, "set_fltvars 1502 0", 0},
        {place_helipad, "set_fltvars 1600 0", 0},
        {place_fire, "set_fltvars 1605 0", 0},
        // Past the lists, the submenus' parents, a rule, past the special starts
        // and past the last menu: nothing.
        {item_ndb_first + 1, "", 0},
        {item_vor_first + 92, "", 0},
        {item_takeoff, "", 0},
        {item_over_ndb, "", 0},
        {item_settings_rule_1, "", 0},
        {item_diagram_first + 1, "", 0},
        {place_seaplane + 1, "", 0},
        {place_drop + 1, "", 0},
        {place_fire + 1, "", 0},
        {(menu_special_approach + 1) * items_per_menu, "", 0},
    };
    for (const auto& c : cases) {
        msc.chart_kind = 0;
        EXPECT_EQ(only_call(c.item), c.call) << c.item;
        EXPECT_EQ(msc.chart_kind, c.chart) << c.item;
    }
    // The diagram names its airport for the window's title.
    APPLICATION_handlemenu(item_diagram_first);
    EXPECT_EQ(msc.diagram_apt, 1);
    EXPECT_STREQ(C_s, "Test Field (KTST)");
}

TEST_F(MenuCommands, FlagsAndTheTrail)
{
    pat.path_time[7] = 3;
    const struct {
        int item;
        int* field;
        int want;
    } cases[] = {
        {item_trail_show, &grf.graph_shown, 1}, {item_trail_hide, &grf.graph_shown, 0},
        {item_logbook, &msc.logbook_on, 1},     {item_logbook, &msc.logbook_on, 0},
        {item_force_report, &set.force_report, 1},
    };
    for (const auto& c : cases) {
        APPLICATION_handlemenu(c.item);
        EXPECT_EQ(*c.field, c.want) << c.item;
    }
    APPLICATION_handlemenu(item_trail_reset);
    EXPECT_EQ(pat.path_time[7], 0);
}

TEST_F(MenuCommands, TheGraphWithNothingChosenIsANotice)
{
    EXPECT_EQ(only_call(item_graph), "");
    EXPECT_EQ(std::string(host_test_last_message_box()),
              "You have not selected any data to view!\n\n"
              "Close this window, go to the 'Settings' menu, and select 'Data Output...'.\n\n"
              "Then select whatever data you want to view... the third box of each row (G) selects data for "
              "graphical viewing.\n\n"
              "Then fly around for awhile and then view this data.");
}

// The flight controls' notice names the Settings item as the menu has it,
// and says what the yaw keys do: without pedals the rudder is theirs.
TEST_F(MenuCommands, TheFlightControlsInstructionsNameTheHardwareItemAndTheYawKeys)
{
    EXPECT_EQ(only_call(item_help_controls), "");
    std::vector<std::string> lines = lines_of(host_test_last_message_box());
    lines.erase(std::remove(lines.begin(), lines.end(), ""), lines.end());   // the blank lines between
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "The joystick or yoke will operate the ailerons and elevator. Rudder pedals will operate the "
                        "rudder. (Keypad 1 and 3 yaw the aircraft left and right; keypad 5 centres the rudder again.)");
    EXPECT_EQ(lines[2], "If you have no joystick or yoke, the mouse will work instead... just click in the center of "
                        "the windshield to activate mouse control.");
    EXPECT_EQ(lines[3], "Go to the 'Settings' menu and select 'Hardware & Flight Mode...' to assign rudder availability.");
}

// ---- replay -------------------------------------------------------------------------

TEST_F(MenuCommands, ReplayLetsThroughQuitTheOutputViewAndChartItemsOnly)
{
    set.graph_sel[0] = 1;
    set.replay_speed = 6;
    dialog_path = at("x.sit");
    const int ignored[] = {item_about,
                           item_credits,
                           item_open_aircraft,
                           item_load_situation,
                           item_save_situation,
                           item_find_me,
                           item_get_me_lost,
                           item_data_output,
                           item_warnings,
                           item_vor_first,
                           item_ndb_first,
                           item_airport_id,
                           item_place_lat_lon,
                           place_grass_field,
                           place_drop,
                           place_fire,
                           pick_item(pick_base_takeoff, 0, 0),
                           pick_item(pick_base_vfr, 0, 1),
                           pick_item(pick_base_ils, 0, 2)};
    for (int item : ignored) EXPECT_EQ(only_call(item), "") << item;
    const struct {
        int item;
        std::string call;
    } allowed[] = {{item_graph, "window 22"},
                   {chart_low_enroute, "window 3"},
                   {item_world_map, "window 4"},
                   {item_diagram_first, "window 24"}};
    for (const auto& c : allowed) EXPECT_EQ(only_call(c.item), c.call) << c.item;
    APPLICATION_handlemenu(view_chase);
    EXPECT_EQ(set.view_id, view_chase);
    APPLICATION_handlemenu(item_quit);
    EXPECT_EQ(gdone, 1);
}

TEST_F(MenuCommands, LeavingReplayGoesOnFromWhereItWasEntered)
{
    flt.pos_x[0] = 1000.25;
    flt.pos_y[0] = 500;
    flt.pos_z[0] = -2000;
    flt.vel_x = 50;
    flt.vel_z = -3;
    flt.theta[0] = 5;
    flt.psi[0] = 270;
    flt.phi[0] = -10;
    msc.sim_time = 42;
    APPLICATION_handlemenu(item_replay_leave);     // not in replay: nothing
    EXPECT_EQ(set.replay_speed, 0);
    APPLICATION_handlemenu(item_replay_enter);
    EXPECT_EQ(set.replay_speed, replay_stopped_speed);
    EXPECT_EQ(pat.replay_time, 42);
    // The replay moves the aircraft; entering again keeps the first entry.
    flt.pos_x[0] = 0;
    flt.psi[0] = 10;
    set.replay_speed = 6;
    APPLICATION_handlemenu(item_replay_enter);
    EXPECT_EQ(set.replay_speed, 6);
    flt.vel_x = 0;
    flt.theta[0] = flt.phi[0] = 0;
    APPLICATION_handlemenu(item_replay_leave);
    EXPECT_EQ(set.replay_speed, 0);
    EXPECT_EQ(flt.pos_x[0], 1000.25);
    EXPECT_EQ(flt.pos_z[0], -2000);
    EXPECT_EQ(flt.vel_x, 50);
    EXPECT_EQ(flt.vel_z, -3);
    EXPECT_EQ(flt.theta[0], 5);
    EXPECT_EQ(flt.psi[0], 270);
    EXPECT_EQ(flt.phi[0], -10);
}

// ---- placements ---------------------------------------------------------------------

TEST_F(MenuCommands, ARunwayPickTakesTheEntrysRunwayAndEnd)
{
    const struct {
        int item;
        int rwy, reverse;
        std::string call;
    } cases[] = {
        {pick_item(pick_base_takeoff, 0, 0), 3, 0, "set_fltvars 208 7"},
        {pick_item(pick_base_takeoff, 0, 3), 4, 1, "set_fltvars 208 7"},
        {pick_item(pick_base_vfr, 0, 4), 5, 0, "set_fltvars 208 8"},
        {pick_item(pick_base_ils, 0, 5), 5, 1, "set_fltvars 208 9"},
    };
    for (const auto& c : cases) {
        msc.apt_sel = msc.rwy_sel = msc.rwy_reverse = -1;
        EXPECT_EQ(only_call(c.item), c.call) << c.item;
        EXPECT_EQ(msc.apt_sel, 1) << c.item;
        EXPECT_EQ(msc.rwy_sel, c.rwy) << c.item;
        EXPECT_EQ(msc.rwy_reverse, c.reverse) << c.item;
    }
}

// A pick the lists cannot hold means the menus are out of step with them.
TEST_F(MenuCommandsDeathTest, ARunwayPickOutsideTheListsIsFatal)
{
    const struct {
        int item;
        std::function<void(void)> change;
        std::string alert;
    } cases[] = {
        {pick_item(pick_base_takeoff, 1, 0), [] {}, "Apt sel out of range!\n\n\n1\n"},   // the list has one
        {pick_item(pick_base_takeoff, 99, 0), [] {}, "Apt sel out of range!\n\n\n99\n"},
        {pick_item(pick_base_takeoff, 0, 0), [] { apt_to_index[0] = 7; }, "loc_apt_wrl out of range!\n\n\n7\n"},
        {pick_item(pick_base_takeoff, 0, 6), [] {}, "loc_rwy_wrl out of range!\n\n\n6\n"},   // runway 3 + 3 of 3..5
    };
    for (const auto& c : cases) {
        EXPECT_EXIT(
            {
                err.open("Error.out", std::ios::out | std::ios::trunc);
                c.change();
                APPLICATION_handlemenu(c.item);
                exit(3);
            },
            ::testing::ExitedWithCode(1), "")
            << c.item;
        EXPECT_EQ(error_out(), c.alert + "end simulation\n") << c.item;
    }
}

TEST_F(MenuCommands, ANavaidPickFliesOverItAndOneOutsideTheListsDoesNothing)
{
    EXPECT_EQ(only_call(item_vor_first + 1), "set_fltvars 209 0");
    EXPECT_EQ(set.place_lat, 34.5f);
    EXPECT_EQ(set.place_lon, -117.25f);
    EXPECT_EQ(set.place_alt, 1600);
    EXPECT_EQ(set.place_hdg, 0);
    EXPECT_EQ(set.place_speed, 45);
    EXPECT_EQ(only_call(item_ndb_first), "set_fltvars 209 0");
    EXPECT_EQ(set.place_alt, 1020);
    // Past the lists, and a list entry naming no navaid of the table.
    set.place_lat = 0;
    vor_to_index[1] = 9999;
    for (int item :
         {item_vor_first + 2, item_vor_first + 91, item_ndb_first + 1, item_ndb_first + 91, item_vor_first + 1})
        EXPECT_EQ(only_call(item), "") << item;
    EXPECT_EQ(set.place_lat, 0);
}

TEST_F(MenuCommands, GettingLostStaysOverTheRegion)
{
    for (int k = 0; k < 50; k++) {
        ASSERT_EQ(only_call(item_get_me_lost), "set_fltvars 102 0");
        ASSERT_TRUE(set.place_lat >= 33 && set.place_lat <= 35) << set.place_lat;
        ASSERT_TRUE(set.place_lon >= -119 && set.place_lon <= -116) << set.place_lon;
        ASSERT_TRUE(set.place_alt >= 2000 && set.place_alt <= 4000);
        ASSERT_TRUE(set.place_hdg >= 0 && set.place_hdg <= 360);
        ASSERT_FLOAT_EQ(set.place_speed, 39);
    }
}

// ---- views and zoom -----------------------------------------------------------------

TEST_F(MenuCommands, AViewResetsTheZoomAndSaysWhetherItLooksAsideAndHidesThePanel)
{
    const int ahead[] = {view_forwards, view_down_4, view_down_8, view_follow_2};
    const int aside[] = {view_left_45,   view_right_45, view_left_90, view_right_90, view_left_135,
                         view_right_135, view_backwards, view_tower, view_runway, view_chase,
                         view_follow,    view_spot,      view_full_hud, view_full_no_hud};
    for (int v : ahead) {
        scn.zoom = 8;
        set.side_view = 1;
        set.panel_hidden = 1;
        APPLICATION_handlemenu(v);
        EXPECT_EQ(set.view_id, v);
        EXPECT_EQ(scn.zoom, 1);
        EXPECT_EQ(set.side_view, 0) << v;
        EXPECT_EQ(set.panel_hidden, 0) << v;
    }
    // Only the two full-screen views hide the panel.
    for (int v : aside) {
        APPLICATION_handlemenu(v);
        EXPECT_EQ(set.side_view, 1) << v;
        EXPECT_EQ(set.panel_hidden, v == view_full_hud || v == view_full_no_hud) << v;
    }
    // A cockpit view turns the pilot's head back straight ahead; the views
    // from outside keep where the arrows took the follow camera.
    for (int v : {view_forwards, view_right_135, view_full_no_hud, view_follow, view_follow_2, view_chase}) {
        msc.view_hdg = 1, msc.view_pitch = -0.5f;
        APPLICATION_handlemenu(v);
        int outside = v == view_follow || v == view_follow_2 || v == view_chase;
        EXPECT_EQ(msc.view_hdg, outside ? 1.0f : 0.0f) << v;
        EXPECT_EQ(msc.view_pitch, outside ? -0.5f : 0.0f) << v;
    }
    flt.pos_x[0] = 100;
    flt.pos_y[0] = 50;
    flt.pos_z[0] = -10;
    flt.vel_x = 10;
    flt.vel_y = -1;
    flt.vel_z = 2;
    APPLICATION_handlemenu(view_spot);
    EXPECT_EQ(msc.spot_x, 160);
    EXPECT_EQ(msc.spot_y, 66);
    EXPECT_EQ(msc.spot_z, 18);
}

TEST_F(MenuCommands, ZoomStopsAtItsEnds)
{
    APPLICATION_handlemenu(view_forwards);
    std::vector<float> in;
    for (int k = 0; k < 8; k++) {
        APPLICATION_handlemenu(item_zoom_in);
        in.push_back(scn.zoom);
    }
    EXPECT_EQ(in, (std::vector<float>{2, 4, 8, 16, 32, 64, 100, 100}));
    for (int k = 0; k < 8; k++) APPLICATION_handlemenu(item_zoom_out);
    EXPECT_EQ(scn.zoom, 1);

    // The chase camera moves in by steps and stops at twice the aircraft's size.
    scn.plane_size = 10;
    scn.chase_dist = 22;
    for (int v : {view_chase, view_follow, view_follow_2}) {
        APPLICATION_handlemenu(v);
        scn.chase_dist = 22;
        APPLICATION_handlemenu(item_zoom_in);
        EXPECT_FLOAT_EQ(scn.chase_dist, 20.9f) << v;
        APPLICATION_handlemenu(item_zoom_in);
        EXPECT_FLOAT_EQ(scn.chase_dist, 20) << v;
        APPLICATION_handlemenu(item_zoom_out);
        EXPECT_FLOAT_EQ(scn.chase_dist, 21) << v;
        EXPECT_EQ(scn.zoom, 1) << v;
    }
}

// ---- aircraft and situations ----------------------------------------------------------

TEST_F(MenuCommands, OpenAircraftLoadsWhatTheDialogGaveAndStartsOnTheRunway)
{
    snprintf(pln[0].C_file, sizeof pln[0].C_file, "a.acf");
    EXPECT_EQ(only_call(item_open_aircraft), "opensave 998 202 a.acf");
    dialog_path = "/planes/b.acf";
    EXPECT_EQ(only_call(item_open_aircraft),
              "opensave 998 202 a.acf; load_plane 0 /planes/b.acf; set_fltvars 208 7; window 0");
}

// A refused aircraft leaves the flight as it was: no new start, and the
// names the dialog wrote are the flown aircraft's again, so the preferences
// name what flies.
TEST_F(MenuCommands, ARefusedAircraftLeavesTheFlightAndItsNames)
{
    snprintf(pln[0].C_file, sizeof pln[0].C_file, "a.acf");
    set_plane_path("/planes/a.acf");
    dialog_path = "/planes/b.acf";
    load_answer = 0;
    EXPECT_EQ(only_call(item_open_aircraft), "opensave 998 202 a.acf; load_plane 0 /planes/b.acf; window 0");
    EXPECT_STREQ(pln[0].C_file, "a.acf");
    EXPECT_STREQ(pln[0].C_path, "/planes/a.acf");
}

// The world and the preferences as a start has them, for the situation files.
struct SituationFiles : MenuCommands {
    void SetUp() override
    {
        MenuCommands::SetUp();
        set_loader_paths();
        load_world_databases();
        hard_prefs();
        apt_lcl_max = 0;
    }
    static std::string file_line(const std::string& path, int n)
    {
        std::stringstream in(read_file(path));
        std::string line;
        for (int k = 0; k <= n; k++) std::getline(in, line);
        return line;
    }
};

TEST_F(SituationFiles, SaveThenLoadKeepsTheAircraftPathWhole)
{
    const std::string inside = std::string(app_path) + "planes/Test/Test Plane.acf";
    const struct {
        std::string live;
        std::string saved;     // the aircraft path as the file holds it
    } cases[] = {
        {inside, "planes/Test/Test Plane.acf"},
        {"/elsewhere/Own.acf", "/elsewhere/Own.acf"},
    };
    for (const auto& c : cases) {
        set_plane_path(c.live);
        dialog_path = at("saved.sit");
        EXPECT_EQ(only_call(item_save_situation), "opensave 999 203 Untitled.sit");
        EXPECT_EQ(std::string(pln[0].C_path), c.live);
        EXPECT_EQ(file_line(dialog_path, 3), c.saved);

        pln[0].C_path[0] = 0;
        EXPECT_EQ(only_call(item_load_situation),
                  "opensave 998 203 Untitled.sit; load_region 1; load_plane 0 " + c.live +
                      "; set_fltvars 102 0; window 0");
        EXPECT_EQ(std::string(pln[0].C_path), c.live);
    }
}

// A situation naming an aircraft the loader refuses is taken, with the
// aircraft flown and its names.
TEST_F(SituationFiles, ASituationWhoseAircraftIsRefusedIsTakenWithTheAircraftFlown)
{
    set_plane_path(std::string(app_path) + "planes/Refused.acf");
    dialog_path = at("refused.sit");
    EXPECT_EQ(only_call(item_save_situation), "opensave 999 203 Untitled.sit");
    set_plane_path("/planes/Flown.acf");
    snprintf(pln[0].C_file, sizeof pln[0].C_file, "Flown.acf");
    load_answer = 0;
    EXPECT_EQ(only_call(item_load_situation), "opensave 998 203 Untitled.sit; load_region 1; load_plane 0 " +
                                                  std::string(app_path) + "planes/Refused.acf; set_fltvars 102 0; window 0");
    EXPECT_STREQ(pln[0].C_path, "/planes/Flown.acf");
    EXPECT_STREQ(pln[0].C_file, "Flown.acf");
}

// The Open dialog lists only ".sit" files: a name typed without it gets it.
TEST_F(SituationFiles, ASavedSituationIsOneTheOpenDialogLists)
{
    set_plane_path(std::string(app_path) + "planes/x.acf");
    const struct {
        std::string typed;
        std::string written;    // empty: refused with a notice
    } cases[] = {
        {"mine", "mine.sit"},
        {"MINE.SIT", "MINE.SIT"},
        {".sit", ""},
    };
    for (const auto& c : cases) {
        dialog_path = at(c.typed);
        int boxes = host_test_message_box_count();
        APPLICATION_handlemenu(item_save_situation);
        if (c.written.empty()) {
            EXPECT_EQ(host_test_message_box_count(), boxes + 1) << c.typed;
            EXPECT_FALSE(std::filesystem::exists(at(c.typed))) << c.typed;
            continue;
        }
        EXPECT_EQ(file_line(at(c.written), 3), "planes/x.acf") << c.typed;
        EXPECT_EQ(std::filesystem::exists(at(c.typed)), c.written == c.typed) << c.typed;
    }
}

TEST_F(SituationFiles, ASituationFromAnotherSystemOrTooLongAPathStillLoads)
{
    set_plane_path(std::string(app_path) + "planes/x.acf");
    dialog_path = at("other.sit");
    APPLICATION_handlemenu(item_save_situation);
    std::string text = read_file(dialog_path);
    const struct {
        std::string saved;
        std::string loaded;    // empty: no file of it can be opened
    } cases[] = {
        {"planes:Old Mac:x.acf", std::string(app_path) + "planes/Old Mac/x.acf"},
        {"planes\\Old Windows\\x.acf", std::string(app_path) + "planes/Old Windows/x.acf"},
        {std::string(398, 'p'), ""},     // the most a line holds: the folder does not fit before it
    };
    for (const auto& c : cases) {
        std::string body = text;
        size_t line = body.find("planes/x.acf");
        ASSERT_NE(line, std::string::npos);
        body.replace(line, strlen("planes/x.acf"), c.saved);
        write_file(dialog_path, body);
        APPLICATION_handlemenu(item_load_situation);
        EXPECT_EQ(std::string(pln[0].C_path), c.loaded) << c.saved;
    }
}

TEST_F(SituationFiles, ADamagedSituationIsANoticeAndTheFlightGoesOn)
{
    set_plane_path(std::string(app_path) + "planes/x.acf");
    const std::string live = pln[0].C_path;
    dialog_path = at("good.sit");
    APPLICATION_handlemenu(item_save_situation);
    std::string text = read_file(dialog_path);
    dialog_path = at("cut.sit");
    for (const std::string& body : {text.substr(0, text.size() / 2), std::string("hello\n")}) {
        write_file(dialog_path, body);
        int boxes = host_test_message_box_count();
        EXPECT_EQ(only_call(item_load_situation), "opensave 998 203 Untitled.sit") << body.size();
        EXPECT_EQ(host_test_message_box_count(), boxes + 1);
        EXPECT_NE(std::string(host_test_last_message_box()).find(dialog_path), std::string::npos);
        EXPECT_EQ(std::string(pln[0].C_path), live);
    }
}

// ---- quit and the logbook ---------------------------------------------------------

// A flight of an hour and a half, 20 minutes of it at night and 5 in cloud,
// over two placements, in a gusty overcast.
static void logbook_flight(void)
{
    snprintf(atc.callsign, sizeof atc.callsign, "Cessna 1 2 3 4 5");
    msc.logged_time = 5400;
    msc.sim_time = 600;         // the last placement's flight only
    msc.night_time = 1200;
    msc.instrument_time = 300;
    msc.crash_count = 2;
    atm.precip_level = 2;
    atm.storm_level = 1.5f;
    atm.wind_turbulence = 3;
    atm.shear_level = 1;
    atm.cloud_type = 4;
    atm.cloud_base_agl = 914.4f;
    atm.cloud_tops = 3048;
    atm.wind_layer[0][wl_wind_dir] = 240;
    atm.wind_layer[0][wl_wind_speed] = 10;      // knots
    atm.wind_layer[0][wl_shear_dir] = 30;
    atm.wind_layer[0][wl_shear_speed] = 5;
    atm.wind_layer[0][wl_turbulence] = 2;
    flt.mass_now = 1043.3f;
    flt.dist_flown = 81234.5f;
}

TEST_F(MenuCommands, TheLogbookIsTheGoldenFile)
{
    logbook_flight();
    ASSERT_EQ(write_logbook(at("Volanto.log").c_str()), 1);
    EXPECT_EQ(golden_diff("Volanto.log", read_file(at("Volanto.log"))), "");
}

// A callsign from a name typed on a French keyboard (0xE9, e acute) opens in
// a UTF-8 viewer.
TEST_F(MenuCommands, TheLogbookWritesTheCallsignsLettersAsUtf8)
{
    logbook_flight();
    snprintf(atc.callsign, sizeof atc.callsign, "D\xE9" "dale");
    ASSERT_EQ(write_logbook(at("Volanto.log").c_str()), 1);
    std::string log = read_file(at("Volanto.log"));
    EXPECT_EQ(first_non_utf8(log), std::string::npos);
    EXPECT_NE(log.find("\ncallsign=                  D\xC3\xA9" "dale\n"), std::string::npos);
}

TEST_F(MenuCommands, QuitWithTheLogbookOnTellsTheTimesAndWritesTheFile)
{
    logbook_flight();
    msc.logbook_on = 1;
    APPLICATION_handlemenu(item_quit);
    EXPECT_EQ(gdone, 1);
    EXPECT_EQ(std::string(host_test_last_message_box()),
              "Logbook results: (see much more info in 'Volanto.log' text file!)\n\n"
              "Total time logged: 1:30.\n\nNight time logged: 0:20.\n\nActual instrument time logged: 0:5.");
    std::string log = read_file(logbook_file_name);
    EXPECT_EQ(log.rfind("I\n1 version\ncallsign=                  Cessna 1 2 3 4 5\n", 0), 0u);
    EXPECT_NE(log.find("\ntotal_flight_time(h)=      1.500000\n"), std::string::npos);
}

TEST_F(MenuCommands, QuitWithTheLogbookOffWritesNoLogAndTellsNothing)
{
    int boxes = host_test_message_box_count();
    APPLICATION_handlemenu(item_quit);
    EXPECT_EQ(gdone, 1);
    EXPECT_EQ(host_test_message_box_count(), boxes);
    EXPECT_FALSE(std::filesystem::exists(logbook_file_name));
}

// The new file cannot be made (its place is taken by a folder): the old
// log stays whole, the writer says what was not saved, with no advice to
// save again, and Quit still ends the program.
TEST_F(MenuCommands, ALogbookThatCannotBeWrittenLeavesTheOldOneAndStillQuits)
{
    write_file(logbook_file_name, "the old log\n");
    std::filesystem::create_directory(std::string(logbook_file_name) + ".new");
    msc.logbook_on = 1;
    APPLICATION_handlemenu(item_quit);
    EXPECT_EQ(gdone, 1);
    EXPECT_EQ(read_file(logbook_file_name), "the old log\n");
    EXPECT_EQ(host_test_last_message_box(),
              path_alert_box(quit_blocked_by_new_folder, "Volanto.log.new", "The logbook was not saved."));
}

// Turned on where a folder stands at its name, the logbook is told while
// the user can still move that folder, once a run.
TEST_F(MenuCommands, TurningTheLogbookOnTellsWhatWouldStopQuitWritingIt)
{
    std::filesystem::create_directory(logbook_file_name);
    const std::string path = std::filesystem::current_path().string() + "/" + logbook_file_name;
    msc.logbook_on = 0;
    int boxes = host_test_message_box_count();
    APPLICATION_handlemenu(item_logbook);
    EXPECT_EQ(msc.logbook_on, 1);
    EXPECT_EQ(host_test_message_box_count(), boxes + 1);
    EXPECT_EQ(host_test_last_message_box(),
              path_alert_box("Quit cannot save the logbook, for a folder stands where the file goes:", path,
                             "Move or rename that folder before you quit; otherwise Quit leaves the logbook unsaved."));
    APPLICATION_handlemenu(item_logbook);
    APPLICATION_handlemenu(item_logbook);
    EXPECT_EQ(msc.logbook_on, 1);
    EXPECT_EQ(host_test_message_box_count(), boxes + 1);
}

TEST_F(MenuCommandsDeathTest, ResetPreferencesLeavesAFileNoStartReadsAndEnds)
{
    std::string path = prefs_path();
    write_file(path, "I\n511 version\nthe old preferences\n");
    EXPECT_EXIT(
        {
            err.open("Error.out", std::ios::out | std::ios::trunc);
            APPLICATION_handlemenu(item_reset_prefs);
            exit(3);
        },
        ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(read_file(path), "I\n-1 version\nz\n\n");
    EXPECT_EQ(error_out(), "I have disabled the preferences file.\n"
                           "The next time you start Volanto, it will revert to the factory settings.\n"
                           "This should allow normal operation if the preferences file has become corrupted somehow.\n"
                           "I will now terminate the program. Run Volanto again to start in the standard condition.\n"
                           "end simulation\n");
    EXPECT_EQ(grab_prefs(path.c_str(), kind_text, 0), 0);
}

// A folder named as the preferences file: Quit names it as what stands in
// the way, says the preferences were not saved, and still ends.
TEST_F(MenuCommands, AFolderWhereThePreferencesBelongIsNamedAtQuit)
{
    const std::string path = prefs_path();
    std::filesystem::create_directory(path);
    apt_lcl_max = 0;
    APPLICATION_handlemenu(item_quit);
    EXPECT_EQ(gdone, 1);
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(host_test_last_message_box(),
              path_alert_box(quit_blocked_by_folder, path,
                             "Volanto's preferences (the aircraft, the place, the weather and the settings it starts "
                             "with) were not saved."));
}

TEST_F(MenuCommands, QuitSavesThePreferencesOnlyWithALocalAirportList)
{
    std::string path = prefs_path();
    for (int lcl_max : {-1, 0}) {
        clear_menu_run_state();
        remove(path.c_str());
        apt_lcl_max = lcl_max;
        gdone = 0;
        APPLICATION_handlemenu(item_quit);
        EXPECT_EQ(gdone, 1) << lcl_max;
        EXPECT_EQ(read_file(path).rfind("I\n511 version\n", 0) == 0, lcl_max == 0) << lcl_max;
    }
}
