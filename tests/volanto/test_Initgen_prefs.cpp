// The preferences file and situations: the factory preferences written whole
// against the golden "Volanto 5.prf"; the joystick's actions by their
// numbers, read from and written back to a second golden file; every value
// written and read back; a situation keeping the preferences-only settings;
// the packed values one line at a time; every number held to its range, the
// program's own settings at their ends read back; situations refused with
// what is wrong; the start's preferences that do not read kept aside while
// the factory ones stand; and the start airport and runway taken only from
// airports that have a runway.
//
// Regenerating the golden files: run with VOLANTO_REGOLD=1 set, e.g.
//   VOLANTO_REGOLD=1 ctest --test-dir build-test -R FactoryPrefs
// then read `git diff tests/data/` and commit it on its own, saying why.
// The program folder is written in them as "<program folder>/".
#include <gtest/gtest.h>

#include "headless_flight.h"
#include "volanto_support.h"
#include "HL_FILE.h"
#include "HL_FUNCT.h"
#include "HL_MNW.h"
#include "Windows.h"
#include "Hl_types.h"
#include "host_test.h"
#include "records.h"
#include "test_support.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

static std::string at(const std::string& name) { return std::string(test_scratch_folder()) + name; }

static std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

// Value n of the file (1..215) is line n + 1: the header takes lines 0 and 1.
static const int prefs_values = 215;
static std::string with_values(const std::string& text, const std::vector<std::pair<int, std::string>>& values)
{
    std::vector<std::string> lines = lines_of(text);
    for (const auto& it : values) lines.at(it.first + 1) = it.second;
    return joined(lines);
}

static int prefs_only(int value) { return (value >= 40 && value <= 141) || (value >= 160 && value <= 164); }

static int find_airport(const char* id)
{
    for (int a = 0; a <= apt_wrl_max; a++)
        if (strncmp(apt_id[a], id, 4) == 0) return a;
    return -1;
}

// Values as "%g" with blanks between, for comparing several fields at once.
template <class... T> static std::string vals(T... v)
{
    std::string s;
    char buf[64];
    for (double x : {(double)v...}) {
        snprintf(buf, sizeof buf, "%s%g", s.empty() ? "" : " ", x);
        s += buf;
    }
    return s;
}

static std::string dumped(const char* name, int kind = kind_text)
{
    EXPECT_EQ(dump_prefs(at(name).c_str(), kind), 1) << name;
    return read_file(at(name));
}

// The shipped world databases loaded from the generated program folder.
class Prefs : public ::testing::Test {
protected:
    void SetUp() override { fresh_run(); }
    // A run from its start up to its preferences: cleared, and the world
    // loaded, which the preferences name the start airport in.
    static void fresh_run(void)
    {
        reset_suite_state();
        set_loader_paths();
        initing = 0;
        ogl_ready = 0;
        load_world_databases();
    }
    std::string factory(void)
    {
        hard_prefs();
        return dumped("factory.prf");
    }
};
using PrefsDeathTest = Prefs;

// ---- factory preferences -----------------------------------------------------

TEST_F(Prefs, FactoryPrefsAreTheGoldenFile)
{
    std::string text = portable(factory());
    const std::string golden = std::string(TEST_DATA_DIR) + "Volanto 5.prf";
    const char* regold = getenv("VOLANTO_REGOLD");
    if (regold && strcmp(regold, "1") == 0) write_file(golden, text);
    EXPECT_EQ(text, read_file(golden));

    // What the defaults column says, whatever the golden file holds.
    std::vector<std::string> lines = lines_of(text);
    ASSERT_EQ(lines.size(), 2u + prefs_values);
    EXPECT_EQ(lines[0], "I");
    EXPECT_EQ(lines[1], "511 version");
    EXPECT_EQ(lines[1 + 1], "Cessna 172 Skyhawk.acf");
    EXPECT_EQ(lines[1 + 2], "<program folder>/planes/General Aviation/Cessna 172 Skyhawk/Cessna 172 Skyhawk.acf");
    EXPECT_EQ(lines[1 + 3], "KSBD");
    EXPECT_EQ(lines[1 + 4], "0");
    EXPECT_EQ(lines[1 + 10], "1010.000000");
    EXPECT_EQ(lines[1 + 36].substr(0, 6), "4.3254");
    EXPECT_EQ(lines[1 + 40], "2");
    EXPECT_EQ(lines[1 + 48], "0 0 0");
    EXPECT_EQ(lines[1 + 151], "1600");
    EXPECT_EQ(lines[1 + 159], "0.050000");
    EXPECT_EQ(lines[1 + 164], "3");

    // Not in the file: the start on KSBD's runway and the region around it.
    int sbd = find_airport("KSBD");
    EXPECT_EQ(msc.apt_sel, sbd);
    EXPECT_EQ(msc.rwy_sel, apt_lo_ind[sbd]);
    EXPECT_FLOAT_EQ(flt.lat, rwy_lat[apt_lo_ind[sbd]]);
    EXPECT_FLOAT_EQ(flt.lon, rwy_lon[apt_lo_ind[sbd]]);
    EXPECT_EQ(env.reg_lat, 33);      // 34.1 - 1 rounds to 33
    EXPECT_EQ(env.reg_lon, -119);    // -117.2 - 1.5 rounds to -119
}

TEST_F(Prefs, AFailedSaveTellsAndLeavesNoFile)
{
    hard_prefs();
    int boxes = host_test_message_box_count();
    std::string path = at("no such folder/Volanto 5.prf");
    EXPECT_EQ(dump_prefs(path.c_str(), kind_text), 0);
    EXPECT_EQ(host_test_message_box_count(), boxes + 1);
    EXPECT_FALSE(std::filesystem::exists(path));
}

// ---- every value through the file ----------------------------------------------

// Every value of the file away from its default, within the ranges that
// reading keeps, at values six decimals hold exactly.
static void change_every_value(int airport)
{
    snprintf(pln[0].C_file, sizeof pln[0].C_file, "Other.acf");
    snprintf(pln[0].C_path, sizeof pln[0].C_path, "/somewhere/planes/Other.acf");
    msc.apt_sel = airport;
    msc.rwy_sel = apt_lo_ind[airport] + 2;
    msc.rwy_reverse = 1;
    msc.time_of_day = 43210.5f;
    atm.sl_temp = 71.25f;
    ins.altim_set = 30.125f;
    atm.baro_sl = 29.5f;
    atm.precip_level = 3;
    atm.storm_level = 2;
    atm.wind_turbulence = 2.5f;
    atm.shear_level = 3.5f;
    atm.cloud_type = 4;
    atm.cloud_tops = 6000.25f;
    atm.cloud_base = 1500.5f;
    atm.visibility = 9000.75f;
    atm.wind_alt_mid = 2000.5f;
    atm.wind_alt_high = 4000.5f;
    for (int l = 0; l < 3; l++)
        for (int k = 0; k < 5; k++)
            atm.wind_layer[l][k] = (k == wl_turbulence ? 1.0f : 10.0f) * (float)l + (float)k + 1.5f;
    atm.wave_height = 2;
    atm.wave_length = 30.5f;
    atm.wave_speed = 5.5f;
    atm.wave_dir = 270;
    atm.meteor_level = 3;
    atm.rwy_friction = 0.75f;
    msc.sound_on = 0;
    set.snd_headset = 1;
    set.atc_speech = 0;
    set.atc_text = 0;
    set.warn_framerate = 1;
    set.shed_on_overspeed = 1;
    set.warn_flap_overspeed = 1;
    set.snd_warnings = 0;
    atm.real_weather = 0;
    for (int i = 0; i < dataout_items; i++) {
        set.out_file[i] = i % 2;
        set.out_cockpit[i] = i / 2 % 2;
        set.out_graph[i] = i / 4 % 2;
        set.out_serial[i] = i / 8 % 2;
    }
    set.serial_mode = 5;
    set.ctl_scale_a = 0.5f;
    set.ctl_scale_b = 0.75f;
    set.ctl_scale_c = 0.625f;
    set.ctl_scale_d = 0.875f;
    set.rudder_pedals = 1;
    set.avionics_stack = 1;
    set.throttle_quadrant = 1;
    set.collective_stick = 1;
    set.joy_extra_a = 0.125f;
    set.joy_extra_b = 0.25f;
    set.joy_extra_c = 0.375f;
    for (int b = 0; b < joy_inputs; b++) set.joy_button_map[b] = joy_actions - 1 - b;
    nav.nav1 = 10850;
    nav.nav2 = 11390;
    nav.com1 = 11800;
    nav.com2 = 13275;
    nav.nav_crs1 = 123;
    nav.nav_crs2 = 321;
    nav.adf = 344;
    nav.dme_sel = 1;
    nav.gps_mode = 1;
    nav.gps_index = apt_wrl_max - 1;
    nav.panel_preset[0] = 1700;
    nav.panel_preset[1] = 2200;
    nav.panel_preset[2] = 800;
    for (int k = 0; k < 4; k++) nav.gps_id_char[k] = 33 + k;
    msc.dt = 0.02f;
    msc.logbook_on = 1;
    msc.kbd_layout = 3;
    rel.failure_rate = 0.5f;
    ogl_res = 4;
    set.render_flag_4 = 1;
    set.air_traffic_on = 0;
    set.render_flag_1 = 1;

    flt.lat = 33.5f;
    flt.lon = -118.25f;
    flt.pos_y[0] = 1234.5;
    flt.psi[0] = 87.5f;
    flt.gnd_speed[0] = 45.25f;
    ott.ap_hdg = 1;
    ott.ap_nav2 = 1;
    ott.ap_vvi = 1;
    ott.ap_speed = 1;
    ott.alt_target = 3000.5f;
    ott.vvi_target = -2.5f;
    ott.speed_target = 110.25f;
    set.ap_hold_flag = 1;
    pln[0].gear_stat[0] = 1;
    pln[0].gear_stat[2] = 1;
    flt.flap_ratio = 0.5f;
    flt.flap_request = 0.75f;
    flt.pitch_trim = 0.125f;
    flt.roll_trim = -0.25f;
    flt.yaw_trim = 0.375f;
    flt.fuel = 100.5f;
    flt.jettison = 20.25f;
    flt.payload = 150.75f;
    for (int e = 0; e < plane_engines; e++) {
        float v = (float)e * 0.25f;
        flt.throttle[e] = v + 0.015625f;
        flt.throttle_req[e] = v + 0.03125f;
        flt.prop_req[e] = 200.0f + (float)e;
        flt.blade_pitch[e] = 10.5f + (float)e;
        flt.mixture[e] = v + 0.0625f;
        flt.engine_speed[e] = 250.0f + (float)e;
    }
}

// The placement and situation values as the reader stored them, against the live flight written.
static void expect_situation_values(void)
{
    EXPECT_FLOAT_EQ(set.place_lat, 33.5f);
    EXPECT_FLOAT_EQ(set.place_lon, -118.25f);
    EXPECT_FLOAT_EQ(set.place_alt, 1234.5f);
    EXPECT_FLOAT_EQ(set.place_hdg, 87.5f);
    EXPECT_FLOAT_EQ(set.place_speed, 45.25f);
    const situationvalues& s = set.sit_values;
    const int sw[7] = {1, 0, 1, 0, 1, 0, 1};
    for (int k = 0; k < 7; k++) EXPECT_EQ(s.ap_switch[k], sw[k]) << k;
    EXPECT_FLOAT_EQ(s.ap_target[0], 3000.5f);
    EXPECT_FLOAT_EQ(s.ap_target[1], -2.5f);
    EXPECT_FLOAT_EQ(s.ap_target[2], 110.25f);
    EXPECT_EQ(s.ap_hold_flag, 1);
    EXPECT_EQ(s.gear_stat[0], 1);
    EXPECT_EQ(s.gear_stat[1], 0);
    EXPECT_EQ(s.gear_stat[2], 1);
    const float flight[8] = {0.5f, 0.75f, 0.125f, -0.25f, 0.375f, 100.5f, 20.25f, 150.75f};
    for (int k = 0; k < 8; k++) EXPECT_FLOAT_EQ(s.flight[k], flight[k]) << k;
    for (int e = 0; e < plane_engines; e++) {
        float v = (float)e * 0.25f;
        const float want[6] = {v + 0.015625f, v + 0.03125f, 200.0f + (float)e, 10.5f + (float)e, v + 0.0625f,
                               250.0f + (float)e};
        for (int k = 0; k < 6; k++) EXPECT_FLOAT_EQ(s.engine[k][e], want[k]) << "engine " << e << " value " << k;
    }
}

// Each value read lands where the writer took it from: written again, values
// 1 to 164 are the same lines; values 165 to 215 went to the placement and
// situation values, not to the flight.
TEST_F(Prefs, EveryValueComesBackFromThePreferences)
{
    int lax = find_airport("KLAX");
    ASSERT_GE(apt_hi_ind[lax] - apt_lo_ind[lax], 2);
    hard_prefs();
    change_every_value(lax);
    std::string first = dumped("first.prf");

    fresh_run();
    ASSERT_EQ(grab_prefs(at("first.prf").c_str(), kind_text, 0), 1);
    EXPECT_EQ(msc.apt_sel, lax);
    EXPECT_EQ(msc.rwy_sel, apt_lo_ind[lax] + 2);
    EXPECT_STREQ(pln[0].C_path, "/somewhere/planes/Other.acf");
    expect_situation_values();

    std::vector<std::string> want = lines_of(first), got = lines_of(dumped("second.prf"));
    ASSERT_EQ(got.size(), want.size());
    for (int v = 1; v <= 164; v++) EXPECT_EQ(got[v + 1], want[v + 1]) << "value " << v;
}

// A situation brings the flight and its weather and radios, never the
// user's settings; real weather would overwrite the weather it brings.
TEST_F(Prefs, ASituationKeepsTheSettingsAndTurnsRealWeatherOff)
{
    hard_prefs();
    change_every_value(find_airport("KLAX"));
    atm.real_weather = 1;
    std::vector<std::string> trip = lines_of(dumped("trip.sit", kind_situation));

    fresh_run();
    std::vector<std::string> settings = lines_of(factory());
    ASSERT_EQ(grab_prefs(at("trip.sit").c_str(), kind_situation, 1), 1);
    EXPECT_EQ(atm.real_weather, 0);
    EXPECT_FLOAT_EQ(set.place_lat, 33.5f);
    EXPECT_FLOAT_EQ(set.sit_values.engine[5][3], 253.0f);

    std::vector<std::string> got = lines_of(dumped("after.prf"));
    ASSERT_EQ(got.size(), trip.size());
    for (int v = 1; v <= 164; v++) {
        if (v == 47) continue;   // real weather
        EXPECT_EQ(got[v + 1], prefs_only(v) ? settings[v + 1] : trip[v + 1]) << "value " << v;
    }
}

// A flight in progress, with the shipped reports' weather eased in and held
// to its limits as the periodic step does: the preferences and a situation
// saved at any moment of it read back.
TEST_F(HeadlessFlight, PreferencesAndSituationsSavedInFlightReadBack)
{
    atm.real_weather = 1;
    frun.ctl.throttle = 1;
    frun.ctl.pitch = 0.2f;
    frun.wings_level = 1;
    std::vector<std::string> saved;
    for (int k = 0; k < 6; k++) {
        ASSERT_EQ(fly_seconds(15, nullptr), 1);
        for (int kind : {kind_text, kind_situation}) {
            saved.push_back(at("flown " + std::to_string(k) + (kind == kind_text ? ".prf" : ".sit")));
            ASSERT_EQ(dump_prefs(saved.back().c_str(), kind), 1);
        }
    }
    EXPECT_GT(flt.pos_y[0] - chosen_airport_h(), 100) << "flown, not rolled";
    for (const std::string& path : saved) {
        const int kind = path.back() == 'f' ? kind_text : kind_situation;
        EXPECT_EQ(grab_prefs(path.c_str(), kind, 0), 1) << path << ": line " << inf_fault.line;
    }
}

// ---- the joystick's actions ---------------------------------------------------

// The preferences keep each input's action as its number, so the numbers are
// the file's: the golden file gives the 22 inputs 22 different actions, and
// the table says which action each of its numbers is. Two actions that
// traded numbers would read the file, and every button a user saved, as each
// other. The nine actions this file leaves out are the factory file's, so
// each action's number is pinned by one golden file or the other.
TEST_F(Prefs, SavedJoystickActionsKeepTheirNumbers)
{
    const int golden_actions[joy_inputs] = {
        // the hat forward, back, left and right: 27, 28, 25, 26
        joy_action_head_up, joy_action_head_down, joy_action_head_left, joy_action_head_right,
        // buttons 1 to 4: 30, 29, 24, 23
        joy_action_release, joy_action_atc, joy_action_jettison, joy_action_reversers,
        // buttons 5 to 8: 7, 8, 13, 14
        joy_action_yaw_left, joy_action_yaw_right, joy_action_turn_view_left, joy_action_turn_view_right,
        // buttons 9 to 12: 3, 4, 0, 1
        joy_action_rudder_trim_down, joy_action_rudder_trim_up, joy_action_none, joy_action_pitch_trim_up,
        // buttons 13 to 16: 6, 16, 19, 21
        joy_action_aileron_trim_up, joy_action_flaps_down, joy_action_gear, joy_action_speed_brakes,
        // the two spares: 18, 10
        joy_action_vector_sweep_forward, joy_action_view_down,
    };
    const char* name = "prefs_joystick_actions.prf";
    ASSERT_EQ(grab_prefs((std::string(TEST_DATA_DIR) + name).c_str(), kind_text, 0), 1);
    for (int b = 0; b < joy_inputs; b++) EXPECT_EQ(set.joy_button_map[b], golden_actions[b]) << "input " << b;
    EXPECT_EQ(golden_diff(name, portable(dumped("joystick.prf"))), "");
}

// ---- single values -------------------------------------------------------------

// The factory file with some lines changed, read as preferences; the fields
// each case names, as they came out.
TEST_F(Prefs, PackedValuesReadAsTheirFieldsHoldThem)
{
    std::string base = factory();
    int sbd = find_airport("KSBD");
    const struct {
        std::vector<std::pair<int, std::string>> values;
        std::function<std::string()> got;
        std::string want;
    } cases[] = {
        // precipitation and storms
        {{{10, "5"}}, [] { return vals(atm.precip_level, atm.storm_level); }, "5 5"},
        {{{10, "2010"}}, [] { return vals(atm.precip_level, atm.storm_level); }, "2 1"},
        {{{10, "350"}}, [] { return vals(atm.precip_level, atm.storm_level); }, "0.3 5"},
        {{{10, "3020.000000"}}, [] { return vals(atm.precip_level, atm.storm_level); }, "3 2"},
        {{{10, "5050"}}, [] { return vals(atm.precip_level, atm.storm_level); }, "5 5"},
        // time step: the frame loop's 0.001 to 0.11 s, held to 0.01 to 0.1
        {{{159, "0.03"}}, [] { return vals(msc.dt); }, vals(0.03f)},
        {{{159, "0.11"}}, [] { return vals(msc.dt); }, vals(0.1f)},
        {{{159, "0.001"}}, [] { return vals(msc.dt); }, vals(0.01f)},
        // data output: file, cockpit, graph, serial
        {{{48 + 7, "0 1 3"}}, [] { return vals(set.out_file[7], set.out_cockpit[7], set.out_graph[7], set.out_serial[7]); },
         "0 1 1 1"},
        {{{48 + 59, "1 0 2"}},
         [] { return vals(set.out_file[59], set.out_cockpit[59], set.out_graph[59], set.out_serial[59]); }, "1 0 0 1"},
        // sound and headset; rendering flags 4, 2, 1
        {{{40, "1"}}, [] { return vals(msc.sound_on, set.snd_headset); }, "0 1"},
        {{{40, "3"}}, [] { return vals(msc.sound_on, set.snd_headset); }, "1 1"},
        {{{40, "0"}}, [] { return vals(msc.sound_on, set.snd_headset); }, "0 0"},
        {{{164, "4"}}, [] { return vals(set.render_flag_4, set.air_traffic_on, set.render_flag_1); }, "1 0 0"},
        {{{164, "7"}}, [] { return vals(set.render_flag_4, set.air_traffic_on, set.render_flag_1); }, "1 1 1"},
        {{{164, "2"}}, [] { return vals(set.render_flag_4, set.air_traffic_on, set.render_flag_1); }, "0 1 0"},
        // the waves' direction, a whole number of degrees within one turn
        {{{37, "359.9"}}, [] { return vals(atm.wave_dir); }, "359"},
        {{{37, "360"}}, [] { return vals(atm.wave_dir); }, "0"},
        // the GPS's place, within what this run loaded
        {{{151, "19999"}}, [] { return vals(nav.gps_index); }, vals(apt_wrl_max)},
        {{{150, "3"}, {151, "19999"}}, [] { return vals(nav.gps_index); }, vals(nav_wrl_max)},
        // a runway place KSBD does not have gives its first runway
        {{{4, "1"}}, [sbd] { return vals(msc.rwy_sel - apt_lo_ind[sbd]); }, "0"},
    };
    for (const auto& c : cases) {
        write_file(at("case.prf"), with_values(base, c.values));
        ASSERT_EQ(grab_prefs(at("case.prf").c_str(), kind_text, 0), 1) << c.values[0].second;
        EXPECT_EQ(c.got(), c.want) << "value " << c.values[0].first << " read as " << c.values[0].second;
    }
}

// The words of a line of the file, and the line with word k put in.
static std::vector<std::string> words_of(const std::string& line)
{
    std::vector<std::string> words;
    for (size_t at = 0; at <= line.size();) {
        size_t end = line.find(' ', at);
        if (end == std::string::npos) end = line.size();
        words.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return words;
}
static std::string with_word(std::vector<std::string> lines, size_t line, size_t k, const std::string& word)
{
    std::vector<std::string> words = words_of(lines[line]);
    words[k] = word;
    std::string text;
    for (const std::string& w : words) text += (text.empty() ? "" : " ") + w;
    lines[line] = text;
    return joined(lines);
}

// Every number of the file in turn, the others as the program wrote them:
// far outside the range of what it stands for, the file is refused, the
// fault naming its line and that range; at either end of the range it
// reads, just past either end it is refused, and so are NaN and the
// infinities. A number written whole is a whole number's, stepped by 1.
TEST_F(Prefs, EveryNumberIsHeldToItsRange)
{
    hard_prefs();
    change_every_value(find_airport("KLAX"));
    const std::vector<std::string> lines = lines_of(dumped("base.sit", kind_situation));
    const std::string path = at("case.sit");
    auto reads = [&path](const std::string& text) {
        write_file(path, text);
        return grab_prefs(path.c_str(), kind_situation, 0);
    };
    auto text_of = [](double v, bool fraction) {
        char t[40];
        snprintf(t, sizeof t, fraction ? "%.9g" : "%.0f", v);
        return std::string(t);
    };
    int numbers = 0;
    // After the header and the three names: value 4 on.
    for (size_t line = 5; line < lines.size(); line++) {
        const size_t words = words_of(lines[line]).size();
        for (size_t k = 0; k < words; k++) {
            const std::string word = words_of(lines[line])[k];
            SCOPED_TRACE("line " + std::to_string(line + 1) + " word " + std::to_string(k) + ": " + word);
            numbers++;
            const bool fraction = word.find('.') != std::string::npos;
            auto refused = [&](const std::string& v) {
                EXPECT_EQ(reads(with_word(lines, line, k, v)), 0) << v;
                EXPECT_EQ(inf_fault.kind, fault_range) << v;
                EXPECT_EQ(inf_fault.line, (int)line + 1) << v;
            };
            ASSERT_EQ(reads(with_word(lines, line, k, fraction ? "1e30" : "2000000000")), 0);
            ASSERT_EQ(inf_fault.kind, fault_range);
            EXPECT_EQ(inf_fault.line, (int)line + 1);
            const double least = inf_fault.least, most = inf_fault.most;
            ASSERT_LT(least, most);
            refused(fraction ? "-1e30" : "-2000000000");
            EXPECT_EQ(reads(with_word(lines, line, k, text_of(least, fraction))), 1) << least;
            EXPECT_EQ(reads(with_word(lines, line, k, text_of(most, fraction))), 1) << most;
            const double step = fraction ? fmax(fabs(least), 1) * 1e-6 : 1;
            refused(text_of(least - step, fraction));
            refused(text_of(most + (fraction ? fmax(fabs(most), 1) * 1e-6 : 1), fraction));
            if (fraction) {
                for (const char* v : {"nan", "inf", "-inf"}) EXPECT_EQ(reads(with_word(lines, line, k, v)), 0) << v;
            }
        }
    }
    // Values 4 to 215, three of them on each data-output line.
    EXPECT_EQ(numbers, (prefs_values - 3) + 2 * dataout_items);
}

// A value the program itself wrote is one it reads: every setting at either
// end of what its controls, the weather reports and the flight set, written
// by the program's own writer, reads back, as preferences and as a
// situation.
TEST_F(Prefs, TheProgramsOwnSettingsAtTheirEndsReadBack)
{
    const float ft = con.fttomtrs;
    for (int end = 0; end < 2; end++) {
        SCOPED_TRACE(end ? "the highest" : "the lowest");
        hard_prefs();
        auto pick = [end](float low, float high) { return end ? high : low; };
        msc.rwy_sel = apt_hi_ind[msc.apt_sel] * end + apt_lo_ind[msc.apt_sel] * (1 - end);
        msc.rwy_reverse = end;
        msc.time_of_day = day_bar_time(pick(-1000, 1000));
        atm.sl_temp = pick(-20, 9999);                 // the settings' least, a report's four digits
        ins.altim_set = pick(25, 35);
        atm.baro_sl = pick(20, 39.99f);                // a report's "000" and "999"
        atm.precip_level = atm.storm_level = pick(1, 5);
        atm.wind_turbulence = atm.shear_level = pick(1, 5);
        atm.cloud_type = pick(cloud_clear, cloud_overcast);
        atm.cloud_base = pick(-430 + 50, 98999 * ft);  // above the Dead Sea's shore
        atm.cloud_tops = pick(-430 + 50, 99999 * ft);
        atm.visibility = pick(0, 20) * con.nmtomtrs;
        atm.wind_alt_mid = pick(1000, 99999) * ft;
        atm.wind_alt_high = pick(2000, 99999 + 1000) * ft;
        for (float* layer : atm.wind_layer) {
            layer[wl_wind_dir] = pick(0, 360);
            layer[wl_wind_speed] = pick(0, 99);
            layer[wl_shear_dir] = pick(0, 180);
            layer[wl_shear_speed] = pick(0, 99);
            layer[wl_turbulence] = pick(0, 9);
        }
        atm.wave_height = pick(0, 20) * ft;
        atm.wave_length = 12 * atm.wave_height;
        atm.wave_speed = 1.34f * sqrtf(atm.wave_length * con.mtrstoft) * con.ktstomsc;
        atm.wave_dir = (int)pick(0, 360);
        atm.meteor_level = (int)pick(1, 4);
        atm.rwy_friction = pick(0.4f, 1);
        msc.sound_on = set.snd_headset = end;
        set.atc_speech = set.atc_text = set.warn_framerate = set.shed_on_overspeed = end;
        set.warn_flap_overspeed = set.snd_warnings = atm.real_weather = end;
        for (int i = 0; i < dataout_items; i++)
            set.out_file[i] = set.out_cockpit[i] = set.out_graph[i] = set.out_serial[i] = end;
        set.serial_mode = (int)pick(0, 6);
        set.ctl_scale_a = pick(0, 1);
        set.ctl_scale_b = set.ctl_scale_c = set.ctl_scale_d = pick(0.5f, 1);
        set.rudder_pedals = set.avionics_stack = set.throttle_quadrant = set.collective_stick = end;
        set.joy_extra_a = set.joy_extra_b = set.joy_extra_c = pick(0, 1);
        for (int b = 0; b < joy_inputs; b++) set.joy_button_map[b] = (int)pick(0, joy_actions - 1);
        nav.nav1 = nav.nav2 = (int)pick(10800, 11795);
        nav.com1 = nav.com2 = (int)pick(11800, 13695);
        nav.nav_crs1 = nav.nav_crs2 = pick(0, 360);
        nav.adf = (int)pick(0, 999);
        nav.dme_sel = end;
        nav.gps_mode = (int)pick(navaid_airport, navaid_vor);
        nav.gps_index = end ? nav_wrl_max : 0;
        for (int k = 0; k < 3; k++) nav.panel_preset[k] = nav.gps_index;
        for (int k = 0; k < 4; k++) nav.gps_id_char[k] = (int)pick(0, 36);
        msc.dt = pick(0.001f, 0.11f);                  // the frame loop's adapted step
        msc.logbook_on = end;
        msc.kbd_layout = (int)pick(1, 3);
        rel.failure_rate = pick(0, 9);
        ogl_res = (int)pick(1, 5);
        set.render_flag_4 = set.air_traffic_on = set.render_flag_1 = end;
        flt.lat = pick(-90, 90);
        flt.lon = pick(-180, 180);
        flt.pos_y[0] = pick(-1000, 100000);
        flt.psi[0] = pick(0, 360);
        flt.gnd_speed[0] = pick(0, 2000);
        ott.ap_hdg = ott.ap_nav1 = ott.ap_nav2 = ott.ap_alt = ott.ap_vvi = ott.ap_gs = ott.ap_speed = end;
        ott.alt_target = pick(0, 90000) * ft;
        ott.vvi_target = pick(-9000, 9000) * con.fpmtomsc;
        ott.speed_target = pick(0, 900);
        set.ap_hold_flag = end;
        for (int k = 0; k < 3; k++) pln[0].gear_stat[k] = end;
        flt.flap_ratio = flt.flap_request = pick(0, 1);
        flt.pitch_trim = flt.roll_trim = flt.yaw_trim = pick(-1, 1);
        flt.fuel = flt.jettison = flt.payload = pick(0, 9.9e9f);
        for (int e = 0; e < plane_engines; e++) {
            flt.throttle[e] = flt.throttle_req[e] = pick(-1, 1);
            flt.prop_req[e] = pick(0, 300);
            flt.blade_pitch[e] = pick(-15, 80);        // reversed, feathered
            flt.mixture[e] = pick(0, 1);
            flt.engine_speed[e] = pick(0, 300);
        }
        for (int kind : {kind_text, kind_situation}) {
            dumped("own.prf", kind);
            EXPECT_EQ(grab_prefs(at("own.prf").c_str(), kind, 0), 1) << inf_fault.kind << " line " << inf_fault.line;
        }
    }
}

// A runway place outside the airport's runways takes its first one, never
// another airport's or one past the table.
TEST_F(Prefs, ARunwayPlaceOutsideTheAirportGivesItsFirstRunway)
{
    std::string base = factory();
    int lax = find_airport("KLAX");
    int last = apt_hi_ind[lax] - apt_lo_ind[lax];
    const struct {
        int place, want;
    } cases[] = {{0, 0}, {1, 1}, {last, last}, {last + 1, 0}, {world_rwy_max - 1, 0}};
    for (auto c : cases) {
        write_file(at("case.prf"), with_values(base, {{3, "KLAX"}, {4, std::to_string(c.place)}}));
        ASSERT_EQ(grab_prefs(at("case.prf").c_str(), kind_text, 0), 1);
        EXPECT_EQ(msc.apt_sel, lax);
        EXPECT_EQ(msc.rwy_sel, apt_lo_ind[lax] + c.want) << "place " << c.place;
    }
}

// ---- headers and damage ------------------------------------------------------------

// A file it cannot open changes nothing. Read as preferences nothing is said
// (the start says it); a situation the user picked is told in a notice
// naming it and what is wrong, and the flight goes on.
TEST_F(Prefs, AFileOfAnotherVersionChangesNothing)
{
    std::string base = factory();
    std::string body = base.substr(base.find('\n', 2) + 1);
    write_file(at("old.prf"), "I\n510 version\n" + body);
    write_file(at("old.sit"), "I\n510 version\n" + body);
    write_file(at("foreign.sit"), "hello\n");
    const struct {
        std::string path;
        int kind, tell_refused;
        std::string notice;   // empty: none
    } cases[] = {
        {at("old.prf"), kind_text, 0, ""},
        {at("missing.prf"), kind_text, 0, ""},
        {at("old.sit"), kind_situation, 1,
         path_alert_box("The following situation file is the wrong version for this version of Volanto:", at("old.sit"),
                        "It is version 510; Volanto reads version 511. The flight goes on as it was.")},
        {at("foreign.sit"), kind_situation, 1,
         path_alert_box("I could not read the following situation file:", at("foreign.sit"),
                        "It is not a situation file: its header is not the header of one. The flight goes on as it was.")},
        {at("missing.sit"), kind_situation, 1,
         path_alert_box("I could not read the following situation file:", at("missing.sit"),
                        "It is not there. The flight goes on as it was.")},
    };
    change_every_value(find_airport("KLAX"));
    std::string before = dumped("before.prf");
    for (const auto& c : cases) {
        int boxes = host_test_message_box_count();
        EXPECT_EQ(grab_prefs(c.path.c_str(), c.kind, c.tell_refused), 0) << c.path;
        EXPECT_EQ(dumped("after.prf"), before) << c.path;
        if (c.notice.empty()) {
            EXPECT_EQ(host_test_message_box_count(), boxes) << c.path;
        } else {
            EXPECT_EQ(host_test_message_box_count(), boxes + 1) << c.path;
            EXPECT_EQ(std::string(host_test_last_message_box()), c.notice);
        }
    }
}

// Files cut short or holding a word for a number, with what a notice says of each.
struct damaged_file {
    std::string text;
    std::string words;
};
static std::vector<damaged_file> damaged_files(const std::vector<std::string>& lines)
{
    return {
        {"I\n511 version\n", "It is cut short: it ends at line 2."},
        {joined(std::vector<std::string>(lines.begin(), lines.begin() + 4)), "It is cut short: it ends at line 4."},
        {joined(std::vector<std::string>(lines.begin(), lines.begin() + 100)), "It is cut short: it ends at line 100."},
        {joined(std::vector<std::string>(lines.begin(), lines.end() - 1)), "It is cut short: it ends at line 216."},
        {with_values(joined(lines), {{6, "noon"}}), "Line 8 holds 'noon' where a number belongs."},
        {with_values(joined(lines), {{48 + 3, "0 1 x"}}), "Line 53 holds 'x' where a number belongs."},
        {with_values(joined(lines), {{6, "1e30"}}),
         "Line 8 holds 1e+30 for the time of day in seconds, which runs from 0 to 86400."},
        {with_values(joined(lines), {{48 + 3, "0 1 4"}}),
         "Line 53 holds 4 for a data output's graph and serial switches, which runs from 0 to 3."},
    };
}

// A situation the user opens is told of, with what is wrong, and the flight
// goes on as it was: nothing the reading had already taken stays.
TEST_F(Prefs, ASituationCutShortIsANoticeAndChangesNothing)
{
    std::string path = at("cut.sit");
    std::vector<std::string> lines = lines_of(factory());
    change_every_value(find_airport("KLAX"));
    std::string before = dumped("before.prf");
    for (const damaged_file& d : damaged_files(lines)) {
        write_file(path, d.text);
        int boxes = host_test_message_box_count();
        EXPECT_EQ(grab_prefs(path.c_str(), kind_situation, 1), 0) << d.words;
        EXPECT_EQ(dumped("after.prf"), before) << d.words;
        EXPECT_EQ(host_test_message_box_count(), boxes + 1);
        EXPECT_EQ(std::string(host_test_last_message_box()),
                  path_alert_box("I could not read the following situation file:", path,
                                 d.words + " The flight goes on as it was."));
        // The next file reads as ever.
        EXPECT_EQ(scans_keep_going, 0);
        EXPECT_EQ(read_file(path), d.text);
    }
    write_file(path, joined(lines));
    EXPECT_EQ(grab_prefs(path.c_str(), kind_situation, 1), 1);
}

// ---- the start's preferences -------------------------------------------------------

// The start over the preferences file at prf_path, in a fresh run; what
// Quit would then write, compared with the factory file.
class StartPrefs : public Prefs {
protected:
    std::string path, factory_file;
    void SetUp() override
    {
        Prefs::SetUp();
        factory_file = factory();
        path = at("Volanto 5.prf");
        std::filesystem::remove(path);
        untake_aside_names(path);
    }
    void start(void)
    {
        fresh_run();
        snprintf(prf_path, path_max, "%s", path.c_str());
        take_start_prefs();
    }
    // What Quit writes; "" when it writes nothing.
    std::string quit(void)
    {
        if (dump_prefs(prf_path, kind_text) != 1) return "";
        return read_file(prf_path);
    }
};

// Whatever is wrong with it, the file is told, kept byte for byte as
// "Volanto 5.prf.damaged", and the factory settings stand; Quit writes good
// preferences, which the next start reads without a word.
TEST_F(StartPrefs, PreferencesThatDoNotReadAreKeptAsideAndTheFactoryOnesStand)
{
    std::vector<std::string> lines = lines_of(factory_file);
    std::vector<damaged_file> faults = {
        {"", "It is empty."},
        {"I\n511", "It is cut short inside its header."},
        {"Hello, these are my notes.\n", "It is another kind of file: its header is not one of Volanto's."},
        {"I\n510 version\n" + joined(std::vector<std::string>(lines.begin() + 2, lines.end())),
         "It is version 510; Volanto reads version 511."},
    };
    for (const damaged_file& d : damaged_files(lines)) faults.push_back(d);
    for (const damaged_file& d : faults) {
        SCOPED_TRACE(d.words);
        std::filesystem::remove(path + ".damaged");
        write_file(path, d.text);
        int boxes = host_test_message_box_count();
        start();
        EXPECT_EQ(host_test_message_box_count(), boxes + 1);
        EXPECT_EQ(std::string(host_test_last_message_box()),
                  path_alert_box(prefs_unread_line, path, prefs_kept_aside(d.words, "Volanto 5.prf.damaged", "Volanto")));
        EXPECT_EQ(read_file(path + ".damaged"), d.text);
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_EQ(scans_keep_going, 0);
        EXPECT_EQ(quit(), factory_file);

        // The next start reads them whole: nothing is told or put aside.
        boxes = host_test_message_box_count();
        start();
        EXPECT_EQ(host_test_message_box_count(), boxes);
        EXPECT_FALSE(std::filesystem::exists(path + ".2.damaged"));
        EXPECT_EQ(read_file(path + ".damaged"), d.text);
    }
}

// No file is a first start, and one that Reset Preferences disabled asks
// for the factory settings: neither is a fault, and Quit writes over it.
TEST_F(StartPrefs, NoPreferencesOrDisabledOnesGiveTheFactorySettingsSilently)
{
    for (int disabled : {0, 1}) {
        std::filesystem::remove(path);
        if (disabled) {
            // As Reset Preferences writes it.
            ASSERT_EQ(ouf_open(path.c_str(), kind_text, prefs_disabled_version), 1);
            ouf << "z\n\n";
            ASSERT_EQ(ouf_close(), 1);
        }
        int boxes = host_test_message_box_count();
        start();
        EXPECT_EQ(host_test_message_box_count(), boxes) << disabled;
        EXPECT_FALSE(std::filesystem::exists(path + ".damaged")) << disabled;
        EXPECT_EQ(quit(), factory_file) << disabled;
    }
}

// When no name is free to keep it under, the file stays where it is and
// Quit leaves it alone, as the notice says; situations still save.
TEST_F(StartPrefs, PreferencesThatCannotBePutAsideAreLeftAsTheyAre)
{
    const std::string cut = factory_file.substr(0, 100);
    write_file(path, cut);
    take_every_aside_name(path);
    int boxes = host_test_message_box_count();
    start();
    EXPECT_EQ(host_test_message_box_count(), boxes + 1);
    EXPECT_EQ(std::string(host_test_last_message_box()),
              path_alert_box(prefs_unread_line, path,
                             prefs_left_in_place("It is cut short: it ends at line 4.", "Volanto")));
    EXPECT_EQ(quit(), "");
    EXPECT_EQ(read_file(path), cut);
    EXPECT_EQ(dump_prefs(at("trip.sit").c_str(), kind_situation), 1);
    untake_aside_names(path);
}

// ---- the start airport -------------------------------------------------------------

static std::string airport(const char* id) { return "1   100 0 0 " + std::string(id) + " Field\n"; }

static std::string runway(float lat, float lon)
{
    char line[200];
    snprintf(line, sizeof line, "10  %.6f %.6f 09 x  90.00 5000 100 1111111\n", lat, lon);
    return line;
}

// A world of its own: apt.dat from body, read from the scratch program folder.
static void load_airports(const std::string& body)
{
    std::filesystem::create_directories(at("additional nav data"));
    write_file(at("additional nav data/apt.dat"), "I\n500 version\n" + body + "99\n");
    snprintf(app_path, path_max, "%s", test_scratch_folder());
    read_apt_dat();
}

// The chosen airport is the last match that has a runway; an ID with none,
// or with no match, is the first airport that has one. The runway is always
// the chosen airport's.
TEST_F(Prefs, TheStartAirportIsTheLastMatchWithARunway)
{
    std::string base = factory();
    const struct {
        const char* what;
        std::string world;
        const char* id;
        int want;
    } cases[] = {
        {"last match without runway", airport("KAAA") + runway(30, -100) + airport("KSBD") + runway(31, -101) +
                                          runway(31.5f, -101) + airport("KSBD"),
         "KSBD", 1},
        {"two matches with runways", airport("KSBD") + runway(30, -100) + airport("KSBD") + runway(31, -101), "KSBD", 1},
        {"first airport without runway", airport("KSBD") + airport("KAAA") + runway(30, -100), "KSBD", 1},
        {"no match", airport("KAAA") + runway(30, -100) + airport("KBBB") + runway(31, -101), "ZZZZ", 0},
        {"four characters compared", airport("KAAA") + runway(30, -100) + airport("KBBB") + runway(31, -101), "KBBBX", 1},
    };
    for (const auto& c : cases) {
        load_airports(c.world);
        write_file(at("case.prf"), with_values(base, {{3, c.id}, {4, "0"}}));
        ASSERT_EQ(grab_prefs(at("case.prf").c_str(), kind_text, 0), 1) << c.what;
        EXPECT_EQ(msc.apt_sel, c.want) << c.what;
        EXPECT_EQ(msc.rwy_sel, apt_lo_ind[c.want]) << c.what;
        EXPECT_LE(msc.rwy_sel, apt_hi_ind[c.want]) << c.what;
        EXPECT_FLOAT_EQ(flt.lat, rwy_lat[msc.rwy_sel]) << c.what;
        EXPECT_EQ(env.reg_lat, intround(flt.lat - 1.0f)) << c.what;

        hard_prefs();   // the factory start looks for KSBD the same way
        if (strcmp(c.id, "KSBD") == 0) EXPECT_EQ(msc.apt_sel, c.want) << c.what << ", factory start";
        else EXPECT_EQ(msc.apt_sel, 0) << c.what << ", factory start";
    }
}

// No airport with a runway leaves nowhere to start: fatal, for the factory
// start and for a file read alike.
TEST_F(PrefsDeathTest, NoAirportWithARunwayIsFatal)
{
    std::string base = factory();
    write_file(at("case.prf"), base);
    const std::string alert = path_alert_lines("The airport file apt.dat holds no airport with a runway! "
                                               "I need a runway to start the flight on, and found none in the file at this path:",
                                               at("additional nav data/apt.dat"),
                                               "Move it out of 'additional nav data' to keep it: the next build "
                                               "of the suite writes the shipped file there again.") +
                              "end simulation\n";
    for (const std::string& world : {std::string(), airport("KSBD") + airport("KAAA")}) {
        load_airports(world);
        EXPECT_EXIT(
            {
                err.open("Error.out", std::ios::out | std::ios::trunc);
                hard_prefs();
                exit(3);
            },
            ::testing::ExitedWithCode(1), "");
        EXPECT_EQ(read_file("Error.out"), alert);
        EXPECT_EXIT(
            {
                err.open("Error.out", std::ios::out | std::ios::trunc);
                grab_prefs(at("case.prf").c_str(), kind_text, 0);
                exit(3);
            },
            ::testing::ExitedWithCode(1), "");
        EXPECT_EQ(read_file("Error.out"), alert);
    }
}
