// The stick reader: start-up's choice of stick and its notices, the axes raw
// and shaped, the hat and buttons as inputs, the assigned actions held,
// pressed and released, and the helicopter chords. A virtual stick stands in
// for the user's; the shell's calls go to a recorder.
#include <gtest/gtest.h>

#include "HL_MNW.h"
#include "Hl_joy.h"
#include "host_test.h"
#include "records.h"
#include "test_support.h"

#include <cmath>
#include <string>

// ---- recorder and fixture ------------------------------------------------

static std::string calls;

// Joins each recorded call to the ones before with "|", so two calls read "a|b" and a test can
// compare the whole sequence with one string.
static void note(const std::string& s) { calls += (calls.empty() ? "" : "|") + s; }
// The key goes in as its number, so '\r' shows as "13". The flag is kept so that key() below,
// which expects 1, can tell a different flag apart.
static void record_key(char k, int flag) { note("key " + std::to_string((int)k) + " " + std::to_string(flag)); }
static void record_menu(int item) { note("menu " + std::to_string(item)); }
static void record_yoke(int code) { note("yoke " + std::to_string(code)); }
static void record_views(int code) { note("views " + std::to_string(code)); }
// The float position is cut to an int, which is why the jettison case can expect the exact text
// "das 536 314".
static void record_das(float x, float y) { note("das " + std::to_string((int)x) + " " + std::to_string((int)y)); }

// Builds the string record_key would write for this key with flag 1, so expected call lists are
// made from the same pieces as the recorded ones.
static std::string key(char k) { return "key " + std::to_string((int)k) + " 1"; }
static std::string menu(int item) { return "menu " + std::to_string(item); }
static std::string yoke(int code) { return "yoke " + std::to_string(code); }
static std::string views(int code) { return "views " + std::to_string(code); }

struct Controls {
    float pitch, roll, yaw, throttle;
};

// Passes apply straight through. The tests use 0 for reads that must not act (the settings
// window's) and 1 for reads in flight, where actions fire and chords move the throttle.
static Controls read_stick(int apply)
{
    Controls c;
    JOY_get(&c.pitch, &c.roll, &c.yaw, &c.throttle, apply);
    return c;
}

// Each test gets one virtual stick at index 0, with the shell's hooks swapped for the recorders
// and the settings made neutral.
class Joy : public ::testing::Test {
protected:
    // The shell's hooks before SetUp replaced them; TearDown puts them back so later suites call
    // the real handlers.
    shell_calls real;
    int stick = -1;

    void SetUp() override
    {
        // Resets shared state first, so what earlier tests left in set, flt or the button records
        // cannot leak in.
        reset_suite_state();
        host_test_joy_no_system(0);
        host_test_joy_detach_all();
        host_joy_state s;
        // With the virtual system on and no virtual sticks, a read of index 0 can only succeed on
        // a device plugged into the machine. Its axes would spoil every expected value, so the
        // test is skipped.
        if (host_joy_read(0, &s)) GTEST_SKIP() << "a real stick is plugged in";
        // Taken after the skip check, so a skipped test still has real saved for TearDown to
        // restore.
        real = shell;
        shell.APPLICATION_handlekey = record_key;
        shell.APPLICATION_handlemenu = record_menu;
        shell.yoke_key = record_yoke;
        shell.freeviews_keys = record_views;
        shell.manage_das = record_das;
        calls.clear();
        ogl_ready = 0;
        fresh_error_out();

        // Scales of 1 leave the curve's output unscaled. Pedals must be on, or yaw reads 0 (shown
        // below). dt 0.1 sets the step that the vector and sweep buttons move by on each read.
        set.ctl_scale_b = set.ctl_scale_c = set.ctl_scale_d = 1;
        set.rudder_pedals = 1;
        msc.dt = 0.1f;
        // Index 0 must come back, because joy_first picks the first stick and the tests drive it
        // through this index.
        stick = host_test_joy_attach();
        ASSERT_EQ(stick, 0);
        set.joy_device = joy_first;
    }
    void TearDown() override
    {
        shell = real;
        host_test_joy_no_system(0);
        host_test_joy_detach_all();
    }
    // 32767 sits half a step below the middle of 0..65535, so a centred axis reads -1/65535 raw,
    // not 0.
    void centre_axes(void)
    {
        for (int a = 0; a < 4; a++) host_test_joy_axis(stick, a, 32767);
    }
    // Button n (1..16) held for `frames` reads, then let go for one.
    std::string press_hold_release(int button, int frames)
    {
        calls.clear();
        host_test_joy_buttons(stick, 1u << (button - 1));
        for (int f = 0; f < frames; f++) read_stick(1);
        host_test_joy_buttons(stick, 0);
        read_stick(1);
        return calls;
    }
};

// ---- the curve -----------------------------------------------------------

TEST(JoyCurve, MovesTowardZeroByTheZoneThenRaisesToOneAndAHalf)
{
    // moved is value shifted toward 0 by zone and stopped at 0. result keeps moved's sign and
    // raises its size to 1.5. Example: 0.5 with zone 0.1 gives 0.4, and 0.4^1.5 is 0.25298.
    struct {
        float value, zone, moved, result;
    } cases[] = {
        {0.5f, 0.1f, 0.4f, 0.25298f},
        {-0.5f, 0.1f, -0.4f, -0.25298f},
        {0.05f, 0.1f, 0, 0},       // inside the zone: stops at 0, never crosses
        {-0.05f, 0.1f, 0, 0},
        {1.0f, 0, 1.0f, 1.0f},
        {0.25f, 0, 0.25f, 0.125f},
    };
    for (auto& c : cases) {
        float v = c.value;
        // JOY_curve writes the moved value back through v and returns the curved one, so both are
        // checked.
        EXPECT_NEAR(JOY_curve(&v, c.zone), c.result, 1e-5f) << c.value << " " << c.zone;
        EXPECT_NEAR(v, c.moved, 1e-6f) << c.value << " " << c.zone;
    }
}

// ---- axes ----------------------------------------------------------------

TEST_F(Joy, RawAxesAreOnlyScaledAndClampedWhateverTheShaping)
{
    // Zones, scales and a pitch key are all set, and the raw read (apply 0) must ignore every one
    // of them.
    set.joy_extra_a = set.joy_extra_b = set.joy_extra_c = 0.2f;
    set.ctl_scale_b = set.ctl_scale_c = set.ctl_scale_d = 0.5f;
    set.pitch_key = 0.3f;
    // Raw value is (v - 32767.5) / 32767.5. y gives pitch, x roll and r yaw, so 65535 gives 1 and
    // 0 gives -1. The throttle comes from z as 1.1 - z * 1.2 / 65537.
    struct {
        int x, y, z, r;
        Controls want;
    } cases[] = {
        {32767, 32767, 32767, 32767, {-1.0f / 65535, -1.0f / 65535, -1.0f / 65535, 1.1f - 32767 * 1.2f / 65537}},
        {0, 65535, 0, 65535, {1, -1, 1, 1}},           // the lever fully forward gives 1.1, held to 1
        {65535, 0, 65535, 0, {-1, 1, -1, 1.1f - 65535 * 1.2f / 65537}},  // fully back: about -0.1
    };
    for (auto& c : cases) {
        host_test_joy_axis(stick, 0, c.x);
        host_test_joy_axis(stick, 1, c.y);
        host_test_joy_axis(stick, 2, c.z);
        host_test_joy_axis(stick, 3, c.r);
        Controls got = read_stick(0);
        EXPECT_NEAR(got.pitch, c.want.pitch, 1e-6f) << c.y;
        EXPECT_NEAR(got.roll, c.want.roll, 1e-6f) << c.x;
        EXPECT_NEAR(got.yaw, c.want.yaw, 1e-6f) << c.r;
        EXPECT_NEAR(got.throttle, c.want.throttle, 1e-5f) << c.z;
    }
    EXPECT_EQ(calls, "");
}

TEST_F(Joy, EachAxisTakesItsOwnZoneAndFactorAndTheRudderNeedsPedals)
{
    // Full deflection on each axis. Each result is (1 - its zone)^1.5 times its scale, so pitch is
    // 0.9^1.5 * 0.5. r at 0 gives a negative yaw.
    host_test_joy_axis(stick, 0, 65535);
    host_test_joy_axis(stick, 1, 65535);
    host_test_joy_axis(stick, 3, 0);
    set.joy_extra_a = 0.1f;    // pitch
    set.joy_extra_c = 0.15f;   // roll
    set.joy_extra_b = 0.2f;    // yaw
    set.ctl_scale_b = 0.5f;    // pitch
    set.ctl_scale_d = 0.7f;    // roll
    set.ctl_scale_c = 0.6f;    // yaw
    Controls got = read_stick(1);
    EXPECT_NEAR(got.pitch, std::pow(0.9f, 1.5f) * 0.5f, 1e-5f);
    EXPECT_NEAR(got.roll, std::pow(0.85f, 1.5f) * 0.7f, 1e-5f);
    EXPECT_NEAR(got.yaw, -std::pow(0.8f, 1.5f) * 0.6f, 1e-5f);

    set.rudder_pedals = 0;
    EXPECT_EQ(read_stick(1).yaw, 0);
    EXPECT_EQ(read_stick(0).yaw, 0);
    // Without pedals the yaw keys (keypad 1 and 3) still move the rudder.
    set.yaw_key = -0.5f;
    // With no pedals, the yaw key alone gives the input. 0.5 loses the 0.2 yaw zone to 0.3, then
    // is curved and scaled by 0.6.
    EXPECT_NEAR(read_stick(1).yaw, -std::pow(0.3f, 1.5f) * 0.6f, 1e-5f);
}

TEST_F(Joy, AtRestTheZoneSwallowsTheHalfStepAndTheKeyboardYokeStillCounts)
{
    centre_axes();
    set.joy_extra_a = 0.05f;
    set.ctl_scale_b = 0.8f;
    // A centred axis read raw is -1/65535, about -0.0000153. With apply 1, the 0.05 zone swallows
    // it to 0.
    EXPECT_NEAR(read_stick(0).pitch, -0.0000153f, 1e-7f);
    EXPECT_EQ(read_stick(1).pitch, 0);

    set.pitch_key = 0.3f;
    // The key's 0.3 is added to the stick's -1/65535, then the zone is taken off, then the result
    // is curved and scaled.
    EXPECT_NEAR(read_stick(1).pitch, std::pow(0.3f - 1.0f / 65535 - 0.05f, 1.5f) * 0.8f, 1e-5f);
}

// A zone saved near 1 from the settings window would leave the stick dead.
TEST_F(Joy, NullZonesCountAtMostAQuarterOfTheTravel)
{
    host_test_joy_axis(stick, 0, 65535);
    set.joy_extra_c = 0.9f;
    // The 0.9 zone acts as 0.25, so full travel gives 0.75^1.5. The saved setting itself is left
    // at 0.9.
    EXPECT_NEAR(read_stick(1).roll, std::pow(0.75f, 1.5f), 1e-5f);
    EXPECT_EQ(set.joy_extra_c, 0.9f);
    set.joy_extra_c = -0.5f;   // nor does a negative zone push the stick out
    EXPECT_NEAR(read_stick(1).roll, 1.0f, 1e-5f);
}

// With joy_none the stick is not read at all: the axis is at full travel, every button is down and
// a button is mapped, yet nothing moves or is recorded.
TEST_F(Joy, WithoutAStickOnlyTheKeyboardYokeMoves)
{
    set.joy_device = joy_none;
    host_test_joy_axis(stick, 0, 65535);
    host_test_joy_buttons(stick, 0xffff);
    set.joy_button_map[8] = joy_action_turn_view_left;
    set.roll_key = -0.5f;
    Controls got = read_stick(0);
    EXPECT_EQ(got.pitch, 0);
    EXPECT_EQ(got.roll, 0);
    EXPECT_EQ(got.throttle, 0);
    got = read_stick(1);
    // The keyboard roll of -0.5 still goes through the curve: -(0.5^1.5), about -0.354.
    EXPECT_NEAR(got.roll, -std::pow(0.5f, 1.5f), 1e-6f);
    EXPECT_EQ(got.throttle, 0);
    EXPECT_EQ(calls, "");
    for (int i = 0; i < joy_inputs; i++) EXPECT_EQ(n_button_pressed[i], 0) << i;
}

// ---- inputs --------------------------------------------------------------

TEST_F(Joy, TheHatAndButtonsBecomeTheTwentyTwoInputs)
{
    // The hat in hundredths of a degree gives inputs 0 to 3 (0, 18000, 27000, 9000), and 65535
    // means centred. Button n gives input n + 3. Two of buttons 1 to 4 together count as a chord,
    // not as single inputs.
    struct {
        int pov;
        unsigned buttons;
        int input;   // the one input down, or -1 for none
    } cases[] = {
        {0, 0, 0},
        {18000, 0, 1},
        {27000, 0, 2},
        {9000, 0, 3},
        {4500, 0, -1},      // diagonals match none
        {65535, 0, -1},
        {65535, 1u << 0, 4},
        {65535, 1u << 3, 7},
        {65535, (1u << 0) | (1u << 1), -1},   // buttons 1 and 2 together: neither
        {65535, (1u << 2) | (1u << 3), -1},
        {65535, 1u << 4, 8},
        {65535, 1u << 15, 19},
    };
    for (auto& c : cases) {
        host_test_joy_hat(stick, c.pov);
        host_test_joy_buttons(stick, c.buttons);
        read_stick(0);
        for (int i = 0; i < joy_inputs; i++)
            EXPECT_EQ(n_button_pressed[i], i == c.input) << "pov " << c.pov << " buttons " << c.buttons << " input " << i;
    }
    // Button 1 alongside 5: button 1 still counts, its rule is among 1 to 4.
    host_test_joy_hat(stick, 65535);
    host_test_joy_buttons(stick, (1u << 0) | (1u << 4));
    read_stick(0);
    EXPECT_EQ(n_button_pressed[4], 1);
    EXPECT_EQ(n_button_pressed[8], 1);
}

// Each code on button 5 (input 8), held two reads and let go.
TEST_F(Joy, EachCodeActsWhileHeldOnPressOrOnRelease)
{
    // Button 5 is input 8, so joy_button_map[8] is set to each code. Trims and head moves repeat
    // on each held read (two reads give two calls). Views fire on press and return forwards on
    // release. Other codes fire once on press.
    osh = -100;
    struct {
        int code;
        std::string want;
    } cases[] = {
        {joy_action_pitch_trim_up, key(']') + "|" + key(']')},
        {joy_action_pitch_trim_down, key('[') + "|" + key('[')},
        {joy_action_rudder_trim_down, key('9') + "|" + key('9')},
        {joy_action_rudder_trim_up, key('0') + "|" + key('0')},
        {joy_action_aileron_trim_down, key('7') + "|" + key('7')},
        {joy_action_aileron_trim_up, key('8') + "|" + key('8')},
        {joy_action_yaw_left, yoke(code_keypad_1)},
        {joy_action_yaw_right, yoke(code_keypad_3)},
        {joy_action_view_forwards, menu(view_forwards)},
        {joy_action_view_down, menu(view_down_8) + "|" + menu(view_forwards)},
        {joy_action_look_left, menu(view_left_90) + "|" + menu(view_forwards)},
        {joy_action_look_right, menu(view_right_90) + "|" + menu(view_forwards)},
        {joy_action_turn_view_left, key('q')},
        {joy_action_turn_view_right, key('e')},
        {joy_action_flaps_up, key('1')},
        {joy_action_flaps_down, key('2')},
        {joy_action_gear, key('g')},
        {joy_action_autopilot_off, key('!')},
        {joy_action_reversers, key('.')},
        {joy_action_jettison, "das 536 314"},
        {joy_action_head_left, views(code_arrow_left) + "|" + views(code_arrow_left)},
        {joy_action_head_down, views(code_arrow_down) + "|" + views(code_arrow_down)},
        {joy_action_atc, key('\r')},
        {joy_action_release, key(' ')},
        {joy_action_none, ""},
        {joy_actions, ""},     // past the list
        {-1, ""},
        {100000, ""},
    };
    for (auto& c : cases) {
        set.joy_button_map[8] = c.code;
        EXPECT_EQ(press_hold_release(5, 2), c.want) << "code " << c.code;
    }
}

TEST_F(Joy, WheelBrakesFollowTheButtonAndTheSpeedBrakeToggles)
{
    // Map indices 9 and 10 are buttons 6 and 7.
    set.joy_button_map[9] = joy_action_brakes;
    set.joy_button_map[10] = joy_action_speed_brakes;
    host_test_joy_buttons(stick, 1u << 5);
    read_stick(1);
    EXPECT_EQ(flt.brake_ratio, 1.0f);
    host_test_joy_buttons(stick, 0);
    read_stick(1);
    EXPECT_EQ(flt.brake_ratio, 0.0f);

    struct {
        int before, after;
    } toggles[] = {{-1, 2}, {0, 2}, {1, 0}, {2, 0}};
    for (auto& t : toggles) {
        flt.sbrk_handle = t.before;
        press_hold_release(7, 3);
        EXPECT_EQ(flt.sbrk_handle, t.after) << t.before;
    }
}

TEST_F(Joy, VectorAndSweepButtonsMoveWhileHeldWithinTheirRange)
{
    set.joy_button_map[8] = joy_action_vector_sweep_back;
    set.joy_button_map[9] = joy_action_vector_sweep_forward;
    pln[0].vectEQ = 1;
    pln[0].varsweepEQ[6] = 1;
    flt.vector_angle = 10;
    flt.sweep_req = 0.5f;
    // Two reads of 0.1 s move the vector from 10 to 16 (30 per second) and the sweep from 0.5 to
    // 0.6 (0.5 per second).
    press_hold_release(6, 2);   // forward, 2 x 0.1 s
    EXPECT_NEAR(flt.vector_angle, 16, 1e-4f);
    EXPECT_NEAR(flt.sweep_req, 0.6f, 1e-5f);
    EXPECT_EQ(flt.sweep_ratio, 0);   // the sweep follows its command in the flight model
    // One second back takes the vector from 16 toward -14, stopped at 0, and takes the sweep from
    // 0.6 to 0.1.
    press_hold_release(5, 10);   // back, 1 s: the sweep to 0.1, the vector to 0, not below
    EXPECT_EQ(flt.vector_angle, 0);
    EXPECT_NEAR(flt.sweep_req, 0.1f, 1e-5f);
    flt.vector_angle = 119;
    // 119 + 5 x 3 would be 134, stopped at 120. The sweep rises by 0.25 here, to 0.35.
    press_hold_release(6, 5);
    EXPECT_EQ(flt.vector_angle, 120);

    pln[0].vectEQ = 0;
    pln[0].varsweepEQ[6] = 0;
    pln[0].varsweepEQ[5] = 1;      // only the wing parts 4, 6, 8 and 10 sweep
    // With no vectoring and only part 5 marked, neither value moves, so the sweep stays at 0.35.
    press_hold_release(5, 5);
    EXPECT_EQ(flt.vector_angle, 120);
    EXPECT_NEAR(flt.sweep_req, 0.35f, 1e-5f);
}

TEST_F(Joy, SettingsReadsLeaveTheButtonsIdle)
{
    set.joy_button_map[8] = joy_action_pitch_trim_up;
    set.joy_button_map[9] = joy_action_turn_view_left;
    host_test_joy_buttons(stick, (1u << 4) | (1u << 5));
    // Reads with apply 0 still mark both buttons as down but fire nothing. Because button 6 is
    // already marked, the flight read that follows sees no new press for it.
    read_stick(0);
    read_stick(0);
    EXPECT_EQ(calls, "");
    EXPECT_EQ(n_button_pressed[8], 1);
    // Back in flight the held button acts, the one pressed before does not again.
    read_stick(1);
    EXPECT_EQ(calls, key(']'));
}

// ---- helicopter chords ---------------------------------------------------

TEST_F(Joy, APistonHelicopterStepsItsThrottleWithButtonsThreeAndFour)
{
    // Buttons 2 to 4 are mapped to turn-view-left, so any single-input handling of them would show
    // up as a 'q' in calls.
    pln[0].is_heli = 1;
    pln[0].entype = engine_carbureted;
    set.collective_stick = 1;
    for (int i = 5; i <= 7; i++) set.joy_button_map[i] = joy_action_turn_view_left;   // never single inputs here
    flt.throttle_req[0] = 0.5f;
    struct {
        unsigned buttons;
        float want;
    } steps[] = {
        {1u << 2, 0.4f},                  // button 3 pressed
        {1u << 2, 0.4f},                  // and held: once
        {0, 0.4f},
        {1u << 3, 0.5f},                  // button 4
        {0, 0.5f},
        {(1u << 1) | (1u << 2), 0.0f},    // 2 and 3: idle
        {0, 0.0f},
        {1u << 2, 0.0f},                  // no lower than idle
        {0, 0.0f},
        {(1u << 1) | (1u << 3), 1.0f},    // 2 and 4: full
        {0, 1.0f},
        {1u << 3, 1.0f},
    };
    // Buttons 3 and 4 move both engines' throttle by 0.1 once per press. 2 with 3 gives idle, 2
    // with 4 gives full, and the value stays within 0 to 1.
    for (auto& s : steps) {
        host_test_joy_buttons(stick, s.buttons);
        read_stick(1);
        EXPECT_NEAR(flt.throttle_req[0], s.want, 1e-6f) << s.buttons;
        EXPECT_EQ(flt.throttle_req[1], flt.throttle_req[0]) << s.buttons;
    }
    EXPECT_EQ(calls, "");
    EXPECT_EQ(set.gov_on, 0);

    // The settings window's reads change nothing.
    host_test_joy_buttons(stick, (1u << 1) | (1u << 2));
    read_stick(0);
    EXPECT_EQ(flt.throttle_req[0], 1.0f);
    host_test_joy_buttons(stick, 0);
    read_stick(0);

    // Without the collective stick they are plain buttons.
    set.collective_stick = 0;
    // Button 3 is input 6, mapped to turn-view-left, so it now gives 'q' and leaves the throttle
    // alone.
    press_hold_release(3, 1);
    EXPECT_EQ(calls, key('q'));
    EXPECT_EQ(flt.throttle_req[0], 1.0f);
}

TEST_F(Joy, ATurbineHelicopterSwitchesItsEngineControlWithTheChords)
{
    pln[0].is_heli = 1;
    pln[0].entype = engine_turboprop;
    set.collective_stick = 1;
    flt.throttle_req[0] = 0.5f;
    set.gov_on = 1;
    // On this engine type, the 2-and-3 chord turns gov_on off and 2-and-4 turns it on. Button 3
    // alone does not step the throttle.
    host_test_joy_buttons(stick, (1u << 1) | (1u << 2));
    read_stick(1);
    EXPECT_EQ(set.gov_on, 0);
    host_test_joy_buttons(stick, (1u << 1) | (1u << 3));
    read_stick(1);
    EXPECT_EQ(set.gov_on, 1);
    host_test_joy_buttons(stick, 1u << 2);
    read_stick(1);
    EXPECT_EQ(flt.throttle_req[0], 0.5f);
    EXPECT_EQ(set.gov_on, 1);
}

// ---- start-up and a stick that goes ---------------------------------------

static const std::string mouse_lines =
    "Flight control will therefore be with the mouse.\n"
    "Click the mouse in the center of the windshield to toggle between flight-control and regular mouse mode.\n";

TEST_F(Joy, StartUpTakesTheFirstStickThatReads)
{
    set.joy_device = joy_none;
    int boxes = host_test_message_box_count();
    JOY_init();
    EXPECT_EQ(set.joy_device, joy_first);

    // The first stick unplugged, the second still in: it is the second.
    int second = host_test_joy_attach();
    ASSERT_EQ(second, 1);
    host_joy_state s;
    ASSERT_EQ(host_joy_read(1, &s), 1);
    // With index 0 gone, JOY_init falls to the second stick. Roll at full then reads 1 from index
    // 1, with no box and no log.
    host_test_joy_detach(stick);
    JOY_init();
    EXPECT_EQ(set.joy_device, joy_second);
    host_test_joy_axis(second, 0, 65535);
    EXPECT_NEAR(read_stick(0).roll, 1.0f, 1e-6f);
    EXPECT_EQ(host_test_message_box_count(), boxes);
    EXPECT_EQ(error_out(), "");
}

TEST_F(Joy, StartUpWithoutAStickTellsWhy)
{
    struct {
        int no_system;
        std::string want;
    } cases[] = {
        {1, "My system-checking indicates that this computer is NOT set up to handle any joysticks!\n"
            "Check that your user may read the joystick's device: the README's section on joysticks says how.\n" +
                mouse_lines},
        {0, "My system-checking indicates that there are no joysticks on this computer\n"
            "If you have a joystick plugged in, check that the system lists it: the README's section on joysticks says how.\n" +
                mouse_lines},
    };
    // Either way the device becomes joy_none, one system box is shown, and Error.out gets the
    // cause's two lines followed by the mouse lines. Flight reads then give zeros.
    for (auto& c : cases) {
        host_test_joy_detach_all();
        host_test_joy_no_system(c.no_system);
        fresh_error_out();
        int boxes = host_test_message_box_count();
        set.joy_device = joy_first;
        JOY_init();
        EXPECT_EQ(set.joy_device, joy_none) << c.no_system;
        EXPECT_EQ(host_test_message_box_count(), boxes + 1) << c.no_system;
        EXPECT_EQ(error_out(), c.want) << c.no_system;
        Controls got = read_stick(1);
        EXPECT_EQ(got.pitch, 0);
        EXPECT_EQ(got.throttle, 0);
    }
}

// Unplugged mid-flight: the controls centre, a held view button lets go, the
// zeros of the failed read are no hat pushed forward, and the throttle lever
// stays where it was last read.
TEST_F(Joy, AStickUnpluggedInFlightReadsAsNone)
{
    // The hat-forward input (0) is mapped, so a zeroed failed read taken as the hat would record a
    // 'q'. Look-left on button 5 records its press call at once.
    set.joy_button_map[0] = joy_action_turn_view_left;
    set.joy_button_map[8] = joy_action_look_left;
    host_test_joy_axis(stick, 0, 0);
    host_test_joy_axis(stick, 2, 0);
    host_test_joy_buttons(stick, 1u << 4);
    read_stick(1);
    EXPECT_EQ(calls, "menu 506");
    host_test_joy_detach(stick);
    // After unplugging, roll centres to 0 and the throttle keeps the 1.0 read from z at 0. The
    // held look-left is released once, and the third read adds nothing.
    Controls got = read_stick(1);
    EXPECT_EQ(got.roll, 0);
    EXPECT_EQ(got.throttle, 1.0f);
    EXPECT_EQ(calls, "menu 506|menu 500");
    read_stick(1);
    EXPECT_EQ(calls, "menu 506|menu 500");
}
