// The keyboard commands: the layouts' remapping as one table, the typed keys
// through a log of the calls they make (the panel's press and the menu
// command), the ATC list, levers, radios, pause and release, the function
// keys' engine levers split and combined, the arrow keys, the keys of French
// and German keyboards from the host to their commands, and the key list the
// data generator writes.
#include <gtest/gtest.h>

#include "Do_atc.h"
#include "HL_MNW.h"
#include "Windows.h"
#include "host_test.h"
#include "records.h"
#include "test_support.h"

#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Log of what the two recording stubs saw, one string per call in call order; SetUp clears it, so
// each test compares only the calls its own keys made, and a vector comparison also catches a key
// that calls twice.
std::vector<std::string> calls;
// Snapshot of every autopilot mode, taken inside each panel press, so a test can see which modes a
// key left on at the moment the press reached the panel, not after it returned.
int modes_at_press[ap_modes];

// Stands in for shell.manage_das. The point is formatted with %g, so 550.0f and 10.0f give "das
// 550 10"; the panel test builds its wanted strings with the same format, so whole strings
// compare.
void record_das(float x, float y)
{
    char s[64];
    snprintf(s, sizeof s, "das %g %g", x, y);
    calls.push_back(s);
    for (int m = 0; m < ap_modes; m++) modes_at_press[m] = ott_mode(ott, m);
}

// The menu command switches the view, as the menu handler does.
void record_menu(int item)
{
    // Keeping set.view_id current is what lets the q and e ring test chain turns: each turn starts
    // from the view the previous menu call selected.
    calls.push_back("menu " + std::to_string(item));
    if (item >= item_view_first && item <= item_view_last) set.view_id = item;
}

// Gives "" on an empty log, so a test can compare the latest call without first checking the size.
std::string last_call(void) { return calls.empty() ? "" : calls.back(); }

// Swaps two shell hooks for the recorders and starts each test on the American layout and the
// forward view.
class KeyCommands : public ::testing::Test {
protected:
    shell_calls real;

    void SetUp() override
    {
        // The shared globals are reset before anything else, so values a previous test left behind
        // cannot leak into this one.
        reset_suite_state();
        MACIBM_set_constants();
        calls.clear();
        // The whole hook table is saved before any hook is replaced. TearDown restores it, which
        // also undoes the hook that KeysFromTheHost replaces after calling this SetUp.
        real = shell;
        shell.manage_das = record_das;
        shell.APPLICATION_handlemenu = record_menu;
        msc.kbd_layout = layout_american;
        set.view_id = view_forwards;
    }
    void TearDown() override
    {
        // Restores the real hooks, releases any sound a test started, and puts buffers_filled back
        // to 0, since start_sound sets it to 1.
        shell = real;
        dispose_sound();
        buffers_filled = 0;
    }

    // Flag 0 is a typed key. The French and German test shows that flag 1, a stick button, skips
    // the layout remap.
    static void type(char key) { APPLICATION_handlekey(key, 0); }

    // Sound into the silent sink with the given slots loaded and playable.
    static void start_sound(std::initializer_list<int> slots)
    {
        // Sound must initialise into the sink and report 1 before any slot is loaded; the ASSERTs
        // stop only this helper when they fail.
        host_test_audio_no_device(1);
        ASSERT_EQ(init_sound(), 1);
        std::vector<short> pcm(2205);
        host_wave_format f = {1, 1, 22050, 2, 16};
        // Every requested slot gets the same zeroed buffer, its length given in bytes as the
        // sample count times sizeof(short).
        for (int s : slots) ASSERT_EQ(host_voice_load(s, &f, pcm.data(), (unsigned)(pcm.size() * sizeof(short))), 1);
        // Marks the buffers filled and turns sound on, so the pause and warning code treats these
        // voices as playable.
        buffers_filled = 1;
        msc.snd_ok = msc.sound_on = 1;
    }
};

// ---- layouts -------------------------------------------------------------------

TEST_F(KeyCommands, EachLayoutRemapsATypedKeyOnceByItsFirstRow)
{
    // One typed byte and the msc.last_key it must leave after the layout's remap.
    struct Case {
        int layout;
        unsigned char typed, want;
    };
    // The bytes are unsigned char so that values above 0x7F compare without sign extension. The
    // last two rows use raw layout numbers 0 and 4 and expect 'q' to come through unchanged.
    const Case cases[] = {
        {layout_american, 'z', 'z'}, {layout_american, 'q', 'q'}, {layout_american, 0xE9, 0xE9},
        {layout_german, 'z', 'y'},   {layout_german, 'Z', 'Y'},   {layout_german, 'y', 'z'},
        {layout_german, 'Y', 'Z'},   {layout_german, 0xD6, ':'},  {layout_german, 0xF6, ':'},
        {layout_german, ':', '?'},   {layout_german, ';', '>'},   {layout_german, ',', '.'},
        {layout_german, 0xFC, '['},  {layout_german, '+', ']'},   {layout_german, 'q', 'q'},
        {layout_german, 0xE9, 0xE9}, {layout_german, '.', '.'},
        {layout_french, 'q', 'a'},   {layout_french, 'Q', 'A'},   {layout_french, 'a', 'q'},
        {layout_french, 'A', 'Q'},   {layout_french, 'z', 'w'},   {layout_french, 'Z', 'W'},
        {layout_french, 'w', 'z'},   {layout_french, 'W', 'Z'},   {layout_french, '?', 'M'},
        {layout_french, 'M', ':'},   {layout_french, ',', '.'},   {layout_french, '.', '>'},
        {layout_french, '/', '?'},   {layout_french, 'y', 'y'},   {layout_french, 0xD6, 0xD6},
        // A key is looked up once: '1' becomes '!', which is not taken on to '8'.
        {layout_french, '1', '!'},   {layout_french, '4', '$'},   {layout_french, '5', '%'},
        {layout_french, '6', '^'},   {layout_french, '7', '&'},   {layout_french, '8', '*'},
        {layout_french, '&', '1'},   {layout_french, 0xE9, '2'},  {layout_french, '"', '3'},
        {layout_french, '\'', '4'},  {layout_french, '(', '5'},   {layout_french, 0xA7, '6'},
        {layout_french, 0xE8, '7'},  {layout_french, '!', '8'},   {layout_french, 0xE7, '9'},
        {layout_french, 0xE0, '0'},  {layout_french, '^', '['},   {layout_french, '$', ']'},
        {0, 'q', 'q'},               {4, 'q', 'q'},
    };
    // Each byte is passed as char, as the handler takes it, and last_key is read back as unsigned
    // char. This is how 0xE9 on the French layout can be checked to become '2'.
    for (const Case& c : cases) {
        msc.kbd_layout = c.layout;
        type((char)c.typed);
        EXPECT_EQ((unsigned char)msc.last_key, c.want) << "layout " << c.layout << " typed 0x" << std::hex << (int)c.typed;
    }
}

// French 'a' remaps to 'q', the first turn of the ring from forward (menu 504). French 'q' remaps
// to 'a' (menu 516).
TEST_F(KeyCommands, AFrenchAIsTheLeftTurnAndAStickButtonIsNeverRemapped)
{
    msc.kbd_layout = layout_french;
    type('a');
    EXPECT_EQ(last_call(), "menu 504");
    type('q');
    EXPECT_EQ(last_call(), "menu 516");
    // As a stick button (flag 1), 'a' stays 'a' and gives 'a''s own item.
    APPLICATION_handlekey('a', 1);
    EXPECT_EQ(msc.last_key, 'a');
    EXPECT_EQ(last_call(), "menu 516");
    msc.kbd_layout = layout_german;
    // On the German layout, stick 'z' is not swapped to 'y' (a panel key); it stays the view key
    // with menu 511.
    APPLICATION_handlekey('z', 1);
    EXPECT_EQ(last_call(), "menu 511");
}

// ---- views ---------------------------------------------------------------------

TEST_F(KeyCommands, ViewAndChartKeysPassTheirMenuItem)
{
    // Each key with the one menu item its command must pass.
    const struct {
        char key;
        int item;
    } cases[] = {
        {'w', 500}, {'s', 501}, {'x', 502}, {'z', 511}, {'t', 513}, {'#', 514}, {'a', 516}, {'|', 517},
        {'\\', 518}, {'@', 519}, {'_', 521}, {'+', 522}, {'=', 524}, {'-', 525}, {'/', 600}, {'d', 401},
    };
    // The log is cleared per key, so the comparison fails if a key also presses the panel or calls
    // twice.
    for (const auto& c : cases) {
        calls.clear();
        type(c.key);
        EXPECT_EQ(calls, std::vector<std::string>{"menu " + std::to_string(c.item)}) << c.key;
    }
}

TEST_F(KeyCommands, QAndETurnTheViewRoundTheRing)
{
    // Types a key the given number of times and returns everything the presses logged.
    auto turns = [](char key, int times) {
        calls.clear();
        for (int k = 0; k < times; k++) type(key);
        return calls;
    };
    using v = std::vector<std::string>;
    // Eight q presses visit 504, 506, 508, 511, 509, 507 and 505, then return to 500. Eight e
    // presses visit the same views in reverse. This holds only because record_menu moves view_id
    // on each call.
    EXPECT_EQ(turns('q', 8), (v{"menu 504", "menu 506", "menu 508", "menu 511", "menu 509", "menu 507",
                                "menu 505", "menu 500"}));
    EXPECT_EQ(turns('e', 8), (v{"menu 505", "menu 507", "menu 509", "menu 511", "menu 508", "menu 506",
                                "menu 504", "menu 500"}));
    // A view off the ring turns as from forwards.
    set.view_id = view_chase;
    // Chase and spot are off the ring, so q from chase gives 504 and e from spot gives 505, the
    // same first turns as from forward.
    EXPECT_EQ(turns('q', 1), v{"menu 504"});
    set.view_id = view_spot;
    EXPECT_EQ(turns('e', 1), v{"menu 505"});
}

// ---- panel keys ----------------------------------------------------------------

TEST_F(KeyCommands, PanelKeysPressTheirFixedPointsTheHsiKeys30LowerOnTheGlassPanel)
{
    // Each instrument kind from 1 up gets its own position, so the expected coordinates, which the
    // presses derive from these fields, pin down which instrument each key uses.
    for (int k = 1; k < ins_kinds; k++) {
        ins.ins_x[k] = 100.0f * (float)k;
        ins.ins_y[k] = 10.0f * (float)k;
    }
    // Nonzero radio offsets, so a key that adds them presses a visibly different point.
    ins.radio_dx = 7;
    ins.radio_dy = 3;
    // The point each key must press on the dial panel. The hsi flag marks the keys whose y drops
    // by 30 on the glass panel.
    const struct {
        char key;
        float x, y;     // on the dial panel
        int hsi;
    } cases[] = {
        {'n', 550, 10, 1},  {'m', 575, 10, 1},  {'y', 635, 10, 1},  {'u', 660, 10, 1},  {'i', 1000, 90, 0},
        {'o', 1000, 110, 0}, {'h', 362, 0, 0},  {'j', 382, 0, 0},   {'k', 360, 5, 0},   {'l', 360, -5, 0},
        {'c', 760, 30, 0},  {'v', 770, 30, 0},  {'b', 527, 10, 0},  {'g', 632, 30, 0},  {'!', 501, 90, 0},
        {'$', 523, 90, 0},  {'%', 543, 90, 0},  {'^', 563, 90, 0},  {'&', 586, 90, 0},  {'*', 626, 90, 0},
        {'7', 587, 40, 0},  {'8', 597, 40, 0},  {'9', 587, 20, 0},  {'0', 597, 20, 0},  {'[', 790, 122, 0},
        {']', 790, 81, 0},
    };
    // Each key is run on both panel types. On glass, 'n' wants "das 550 -20", which is 10 minus
    // 30.
    for (int panel : {panel_dials, panel_glass}) {
        pln[0].paneltype = panel;
        for (const auto& c : cases) {
            calls.clear();
            type(c.key);
            char want[64];
            // The wanted string is built with the same %g format as record_das, so float points
            // print identically.
            snprintf(want, sizeof want, "das %g %g", c.x, c.y - (panel == panel_glass && c.hsi ? 30.0f : 0.0f));
            EXPECT_EQ(calls, std::vector<std::string>{want}) << c.key << " panel " << panel;
        }
    }
    // 'f' and 'r' press nothing; the panel is still glass from the last pass of the loop.
    calls.clear();
    type('f');
    type('r');
    EXPECT_TRUE(calls.empty());
}

TEST_F(KeyCommands, AutopilotOffLeavesHeadingHoldAloneOnForThePressAndCallsItOut)
{
    // Four runs cover every mix of the voice-warning fit and the sound-warning setting. Sound is
    // started fresh each time and disposed at the end of the run.
    for (int betty : {0, 1})
        for (int warnings : {0, 1}) {
            start_sound({snd_caution});
            pln[0].bitchinbettyEQ = betty;
            set.snd_warnings = warnings;
            // Altitude, glideslope and speed modes are switched on so the press can show them off.
            ott.ap_alt = ott.ap_gs = ott.ap_speed = 1;
            type('!');
            // At the press, only mode 0 is on; every other mode reads 0.
            for (int m = 0; m < ap_modes; m++) EXPECT_EQ(modes_at_press[m], m == 0 ? 1 : 0) << "mode " << m;
            // The caution voice plays only when both the aircraft's voice warnings and the
            // sound-warning setting are on.
            EXPECT_EQ(host_test_voice_state(snd_caution).playing, betty && warnings)
                << "voice warnings " << betty << ", sound warnings " << warnings;
            dispose_sound();
        }
}

// ---- the other typed keys ------------------------------------------------------

// Enter raises the list at its calls and does nothing else; with the list
// up it makes the call under the cursor: "Get ATIS..." opens the airports,
// and a cell of that list without an airport only hides it.
TEST_F(KeyCommands, EnterRaisesTheAtcListAtItsCallsThenMakesTheCallUnderTheCursor)
{
    // The list starts down, with the level and row left at vectors and 2. The first Enter raises
    // it at the options level with the row kept at 2. The second makes the call at row 2, which
    // opens the ATIS list with the list still up. The third, on a cell with no airport, only hides
    // the list and leaves the level at ATIS.
    atc.menu_level = atc_level_vectors;
    atc.menu_row = 2;
    type('\r');
    EXPECT_EQ(atc.menu_on, 1);
    EXPECT_EQ(atc.menu_level, atc_level_options);
    EXPECT_EQ(atc.menu_row, 2);
    type('\r');
    EXPECT_EQ(atc.menu_on, 1);
    EXPECT_EQ(atc.menu_level, atc_level_atis);
    type('\r');
    EXPECT_EQ(atc.menu_on, 0);
    EXPECT_EQ(atc.menu_level, atc_level_atis);
    EXPECT_TRUE(calls.empty());
}

TEST_F(KeyCommands, FlapsCarbHeatAndSpeedBrakesStayInTheirRange)
{
    // Types each key in turn and records the lever's value after every press.
    auto after = [](const char* keys, float* v) {
        std::vector<float> got;
        for (const char* k = keys; *k; k++) {
            type(*k);
            got.push_back(*v);
        }
        return got;
    };
    using f = std::vector<float>;
    // From 0, '1' holds at 0; each '2' adds 0.25 and holds at 1; '1' then steps back to 0.75.
    EXPECT_EQ(after("1222221", &flt.flap_request), (f{0, 0.25f, 0.5f, 0.75f, 1, 1, 0.75f}));
    // Carb heat alternates 1, 0, 1, 0 over the keys 4, 3, 4, 3.
    EXPECT_EQ(after("4343", &flt.carb_heat), (f{1, 0, 1, 0}));

    // The same press-and-record helper, for the integer speed brake handle.
    auto brakes = [](const char* keys) {
        std::vector<int> got;
        for (const char* k = keys; *k; k++) {
            type(*k);
            got.push_back(flt.sbrk_handle);
        }
        return got;
    };
    using i = std::vector<int>;
    flt.sbrk_handle = 1;
    // From 1, '5' steps down to 0 and holds there; '6' steps up to 2 and holds.
    EXPECT_EQ(brakes("55666"), (i{0, 0, 1, 2, 2}));
    pln[0].autosbrkEQ = 1;
    // With auto speed brakes fitted the range reaches -1. From 2, three presses of '5' reach -1,
    // two more hold there, and '6' returns to 0.
    EXPECT_EQ(brakes("555556"), (i{1, 0, -1, -1, -1, 0}));
}

TEST_F(KeyCommands, ReversersFlipOnEachEngineAtIdleOnlyWhenFitted)
{
    // Two engines at throttle 0.7, with engine 2's reverser already on, and the stick holding the
    // throttle.
    pln[0].numen = 2;
    for (float& t : flt.throttle_req) t = 0.7f;
    flt.reverser[1] = 1;
    set.joy_throttle_on = 1;
    // Without reversers fitted, '.' changes no throttle or reverser and leaves the stick in
    // charge.
    type('.');
    EXPECT_EQ(flt.throttle_req[0], 0.7f);
    EXPECT_EQ(flt.reverser[0], 0);
    EXPECT_EQ(set.joy_throttle_on, 1);

    // Fitted, each engine within numen goes to throttle 0.01 and its reverser flips: engine 1 from
    // 0 to 1, engine 2 from 1 to 0. Engines 3 and 4 keep 0.7. The keyboard then takes the throttle
    // from the stick.
    pln[0].revthrustEQ = 1;
    type('.');
    const float throttles[4] = {0.01f, 0.01f, 0.7f, 0.7f};
    const int reversers[4] = {1, 0, 0, 0};
    for (int e = 0; e < 4; e++) {
        EXPECT_EQ(flt.throttle_req[e], throttles[e]) << e;
        EXPECT_EQ(flt.reverser[e], reversers[e]) << e;
    }
    EXPECT_EQ(set.joy_throttle_on, 0);
}

TEST_F(KeyCommands, RadioKeysStepTheirRadioTheFirstOnesOnlyWithANav1Receiver)
{
    // A radio key, the setting it must move, the stepping function and amount that give the
    // expected value, and whether the key needs the nav 1 receiver.
    struct Case {
        char key;
        int* setting;
        void (*stepper)(int*, int);
        int step;
        int nav1_only;
    };
    const Case cases[] = {
        {'Q', &nav.com1, COMinc, -10, 1}, {'W', &nav.com1, COMinc, 10, 1}, {'E', &nav.com1, COMinc, -5, 1},
        {'R', &nav.com1, COMinc, 5, 1},   {'T', &nav.nav1, NAVinc, -10, 1}, {'Y', &nav.nav1, NAVinc, 10, 1},
        {'U', &nav.nav1, NAVinc, -5, 1},  {'I', &nav.nav1, NAVinc, 5, 1},   {'A', &nav.com2, COMinc, -10, 0},
        {'S', &nav.com2, COMinc, 10, 0},  {'D', &nav.com2, COMinc, -5, 0},  {'F', &nav.com2, COMinc, 5, 0},
        {'G', &nav.nav2, NAVinc, -10, 0}, {'H', &nav.nav2, NAVinc, 10, 0},  {'J', &nav.nav2, NAVinc, -5, 0},
        {'K', &nav.nav2, NAVinc, 5, 0},   {'O', &nav.adf, ADFinc, -100, 0}, {'P', &nav.adf, ADFinc, 100, 0},
        {'L', &nav.adf, ADFinc, -10, 0},  {':', &nav.adf, ADFinc, 10, 0},   {'>', &nav.adf, ADFinc, -1, 0},
        {'?', &nav.adf, ADFinc, 1, 0},    {'Z', &nav.xpdr[0], XPNinc, -1, 0}, {'X', &nav.xpdr[0], XPNinc, 1, 0},
        {'C', &nav.xpdr[1], XPNinc, -1, 0}, {'V', &nav.xpdr[1], XPNinc, 1, 0}, {'B', &nav.xpdr[2], XPNinc, -1, 0},
        {'N', &nav.xpdr[2], XPNinc, 1, 0}, {'M', &nav.xpdr[3], XPNinc, -1, 0}, {'<', &nav.xpdr[3], XPNinc, 1, 0},
    };
    // All nine settings, reset to start[] before each key, so the test can check that only the
    // key's own setting moved.
    int* radios[] = {&nav.com1, &nav.com2, &nav.nav1, &nav.nav2, &nav.adf,
                     &nav.xpdr[0], &nav.xpdr[1], &nav.xpdr[2], &nav.xpdr[3]};
    const int start[] = {12150, 12400, 11000, 11300, 350, 1, 2, 3, 4};
    // Supplement type 0 means no nav 1 receiver for the test; 1 and 7 are two that have one.
    for (int supp : {0, 1, 7})
        for (const Case& c : cases) {
            pln[0].supptype = supp;
            for (int r = 0; r < 9; r++) *radios[r] = start[r];
            // The expected value comes from running the same stepping function on a copy, so the
            // test does not depend on how each radio rounds or wraps.
            int stepped = *c.setting;
            c.stepper(&stepped, c.step);
            // A step that changed nothing could not show whether the key acted, so it stops the
            // test.
            ASSERT_NE(stepped, *c.setting) << c.key;
            // COM 1 and NAV 1 keys act only with a nonzero supplement type; every other key always
            // acts.
            int acts = !c.nav1_only || supp != 0;
            type(c.key);
            for (int r = 0; r < 9; r++) {
                int want = radios[r] == c.setting && acts ? stepped : start[r];
                EXPECT_EQ(*radios[r], want) << c.key << " supptype " << supp << " radio " << r;
            }
        }
}

TEST_F(KeyCommands, PauseStopsTheEngineAndWindLoopsAndResumingStartsThem)
{
    // The engine and wind voices are loaded and their loops started before pausing.
    start_sound({snd_engine, snd_wind});
    pln[0].numen = 1;
    play_engine_and_windrain();
    // The first 'p' pauses and stops both loops; the second resumes and starts both again.
    type('p');
    EXPECT_EQ(msc.paused, 1);
    EXPECT_FALSE(host_test_voice_state(snd_engine).playing);
    EXPECT_FALSE(host_test_voice_state(snd_wind).playing);
    type('p');
    EXPECT_EQ(msc.paused, 0);
    EXPECT_TRUE(host_test_voice_state(snd_engine).playing);
    EXPECT_TRUE(host_test_voice_state(snd_wind).playing);
}

TEST_F(KeyCommands, SpaceReleasesTheDropThenTheTowRopeThenTriggersTheFailure)
{
    // With both drop and tow set, each Space releases one thing in order: the drop first, then the
    // tow rope, and only then the failure trigger.
    set.drop_on = set.tow_on = 1;
    type(' ');
    EXPECT_EQ(set.drop_on, 0);
    EXPECT_EQ(set.tow_on, 1);
    EXPECT_EQ(rel.fail_now, 0);
    type(' ');
    EXPECT_EQ(set.tow_on, 0);
    EXPECT_EQ(rel.fail_now, 0);
    type(' ');
    EXPECT_EQ(rel.fail_now, 1);
}

// ---- function keys -------------------------------------------------------------

class FunctionKeys : public KeyCommands {
protected:
    void SetUp() override
    {
        KeyCommands::SetUp();
        // Prop governor range 150 to 250, with levers starting at its middle, 200, so one press
        // moves the prop by 5 either way without reaching a stop.
        pln[0].omegamingreen = 150;
        pln[0].omegamax = 250;          // a governor step of 5
        mid_levers();
    }
    static void mid_levers(void)
    {
        // Every engine's throttle and mixture at 0.5 and prop at 200, away from every stop.
        for (int e = 0; e < 4; e++) {
            flt.throttle_req[e] = 0.5f;
            flt.prop_req[e] = 200;
            flt.mixture[e] = 0.5f;
        }
    }
    // The twelve lever values flattened: throttles at indices 0 to 3, props at 4 to 7, mixtures at
    // 8 to 11.
    static std::vector<float> levers(void)
    {
        std::vector<float> v;
        for (const float* a : {flt.throttle_req, flt.prop_req, flt.mixture}) v.insert(v.end(), a, a + 4);
        return v;
    }
};

TEST_F(FunctionKeys, WithAThrottleQuadrantEachKeyMovesOneEnginesLever)
{
    set.throttle_quadrant = 1;
    const std::vector<float> start = levers();
    const float steps[3] = {0.05f, 5, 0.05f};
    // Runs every code from F1 through F12 with Shift. Row 5 gives lever 5/4 = 1 (prop) and engine
    // 5%4 = 1. Codes from F1 plus the shift up raise the lever; codes below it lower it.
    for (int code = code_f1; code <= code_f12 + function_key_shift; code++) {
        int row = (code - code_f1) % function_key_shift, lever = row / 4, engine = row % 4;
        float sign = code >= code_f1 + function_key_shift ? 1.0f : -1.0f;
        mid_levers();
        // The stick is given the throttle before each key, so the check below shows which keys
        // take it back.
        set.joy_throttle_on = 1;
        function_key(code);
        std::vector<float> want = start;
        want[lever * 4 + engine] += sign * steps[lever];
        std::vector<float> got = levers();
        // Every lever is checked, not just the moved one, so a key that also moves a neighbour
        // fails.
        for (size_t k = 0; k < want.size(); k++) EXPECT_NEAR(got[k], want[k], 1e-5f) << "code " << code << " lever " << k;
        // Only the throttle keys take the throttle from the stick.
        EXPECT_EQ(set.joy_throttle_on, lever == 0 ? 0 : 1) << "code " << code;
    }

    // At the stops a key holds there.
    flt.throttle_req[3] = 1;
    // Each lever is set at a stop. Shifted F4 raises engine 4's throttle, already at 1. Shifted F5
    // raises engine 1's prop, already at the governor's 250. Backspace lowers engine 2's mixture,
    // already at 0. All three hold.
    flt.prop_req[0] = 250;
    flt.mixture[1] = 0;
    function_key(code_f4 + function_key_shift);
    function_key(code_f5 + function_key_shift);
    function_key(code_backspace);
    EXPECT_EQ(flt.throttle_req[3], 1.0f);
    EXPECT_EQ(flt.prop_req[0], 250.0f);
    EXPECT_EQ(flt.mixture[1], 0.0f);
}

TEST_F(FunctionKeys, CombinedTheFirstTwoKeysOfALeverMoveAllEnginesFromEngineOnes)
{
    // The other engines start from different values, so the tests can see that a combined key
    // copies engine 1's value rather than moving each engine by its own.
    const float other[4] = {0.2f, 0.6f, 0.7f, 0.9f};
    const struct {
        int code;
        int lever;
        float to;       // every engine's, from engine 1's 0.2, 160 or 0.2
    } cases[] = {
        {code_f1, 0, 0.15f}, {code_f2, 0, 0.25f}, {code_f5, 1, 155},
        {code_f6, 1, 165},   {code_f9, 2, 0.15f}, {code_backspace, 2, 0.25f},
    };
    // Throttle and mixture start at 0.2, 0.6, 0.7 and 0.9; props at 160, 170, 180 and 190. F1 must
    // leave every throttle at 0.15, and F6 every prop at 165.
    for (const auto& c : cases) {
        for (int e = 0; e < 4; e++) {
            flt.throttle_req[e] = flt.mixture[e] = other[e];
            flt.prop_req[e] = 160 + 10.0f * (float)e;
        }
        function_key(c.code);
        const float* v = c.lever == 0 ? flt.throttle_req : c.lever == 1 ? flt.prop_req : flt.mixture;
        for (int e = 0; e < 4; e++) EXPECT_NEAR(v[e], c.to, 1e-5f) << "code " << c.code << " engine " << e;
    }
    // The other keys, and every key with Shift, move nothing; F4 still takes the throttle from the stick.
    const int sh = function_key_shift;
    for (int code : {code_f3, code_f4, code_f7, code_f8, code_f11, code_f12, code_f1 + sh, code_f2 + sh, code_f4 + sh,
                     code_f6 + sh, code_backspace + sh, code_f12 + sh}) {
        // Levers are reset and the stick given the throttle before each key, so each key is judged
        // on its own.
        mid_levers();
        set.joy_throttle_on = 1;
        std::vector<float> start = levers();
        function_key(code);
        EXPECT_EQ(levers(), start) << "code " << code;
        // F3, F4 and shifted F1, F2 and F4 take the throttle from the stick; the remaining keys in
        // this list leave it there.
        int takes = code == code_f3 || code == code_f4 || code == code_f1 + sh || code == code_f2 + sh || code == code_f4 + sh;
        EXPECT_EQ(set.joy_throttle_on, !takes) << "code " << code;
    }
}

TEST_F(FunctionKeys, CombinedAHelicoptersThrottleKeysPitchEveryRotorWithinItsOwnRange)
{
    // Rotor pitch ranges differ: rotor 2 tops out at 5.5 and rotor 3 reaches down to -10. Pitches
    // start at 5, 7, 9 and 11.
    pln[0].is_heli = 1;
    const float min[4] = {0, 0, -10, 0}, max[4] = {10, 5.5f, 20, 10};
    for (int e = 0; e < 4; e++) {
        pln[0].minpitch[e] = min[e];
        pln[0].maxpitch[e] = max[e];
        flt.blade_pitch[e] = 2.0f * (float)e + 5;
    }
    // F2 gives every rotor engine 1's 5 plus 1. Each is then held to its own range, so rotor 2
    // stops at 5.5. The throttle is not touched.
    function_key(code_f2);
    const float want[4] = {6, 5.5f, 6, 6};
    for (int e = 0; e < 4; e++) EXPECT_EQ(flt.blade_pitch[e], want[e]) << e;
    EXPECT_EQ(flt.throttle_req[0], 0.5f);
    // Eight F1 presses take engine 1 down to its stop at 0. Rotor 3 can go lower, but each press
    // sets it from engine 1's pitch minus 1. After the last press, from 0, it is -1.
    for (int k = 0; k < 8; k++) function_key(code_f1);
    // Each press starts from engine 1's pitch, held at its own stop.
    EXPECT_EQ(flt.blade_pitch[0], 0.0f);
    EXPECT_EQ(flt.blade_pitch[2], -1.0f);
}

// ---- arrow keys ----------------------------------------------------------------

TEST_F(KeyCommands, ArrowsTurnTheHeadWithinItsRangeAndMoveTheSpotCamera)
{
    // With dt at 0.1, one right press from 0.05 lands at 2π minus 0.05. The heading moves by 0.1
    // here and wraps below zero into the top of the circle; left brings it back.
    msc.dt = 0.1f;
    msc.view_hdg = 0.05f;
    freeviews_keys(code_arrow_right);
    EXPECT_NEAR(msc.view_hdg, 2 * con.pi - 0.05f, 1e-5f);
    freeviews_keys(code_arrow_left);
    EXPECT_NEAR(msc.view_hdg, 0.05f, 1e-5f);
    // Pitch is clamped at ±π/2: a press from 0.05 short of the limit lands exactly on it.
    msc.view_pitch = con.pi / 2 - 0.05f;
    freeviews_keys(code_arrow_up);
    EXPECT_EQ(msc.view_pitch, con.pi / 2);
    msc.view_pitch = -con.pi / 2 + 0.05f;
    freeviews_keys(code_arrow_down);
    EXPECT_EQ(msc.view_pitch, -con.pi / 2);

    // Facing east, level: forward is +x, left is -z (north).
    scn.view_heading = 90;
    struct Case {
        int code;
        float x, y, z;
    };
    const Case level[] = {{code_arrow_up, 100, 0, 0},
                          {code_arrow_down, -100, 0, 0},
                          {code_arrow_left, 0, 0, -100},
                          {code_arrow_right, 0, 0, 100}};
    // The spot is reset to the origin before each arrow, so each result is one press's move.
    for (const Case& c : level) {
        msc.spot_x = msc.spot_y = msc.spot_z = 0;
        freeviews_keys(c.code);
        EXPECT_NEAR(msc.spot_x, c.x, 1e-3f) << c.code;
        EXPECT_NEAR(msc.spot_y, c.y, 1e-3f) << c.code;
        EXPECT_NEAR(msc.spot_z, c.z, 1e-3f) << c.code;
    }
    // Facing north, 30 degrees up: forward climbs 50 m and goes 86.6 m north.
    scn.view_heading = 0;
    scn.view_pitch = 30;
    msc.spot_x = msc.spot_y = msc.spot_z = 0;
    freeviews_keys(code_arrow_up);
    EXPECT_NEAR(msc.spot_y, 50, 1e-3f);
    EXPECT_NEAR(msc.spot_z, -86.6025f, 1e-3f);
    EXPECT_NEAR(msc.spot_x, 0, 1e-3f);
}

TEST_F(KeyCommands, ArrowsMoveTheAtcCursorOnlyWhileTheListIsUpAndKeepItOnTheList)
{
    // While the list is down, arrows leave the cursor at row 0, column 0.
    freeviews_keys(code_arrow_down);
    freeviews_keys(code_arrow_right);
    EXPECT_EQ(atc.menu_row, 0);
    EXPECT_EQ(atc.menu_col, 0);
    atc.menu_on = 1;
    // With the list up, up and left at the first cell stay at 0.
    freeviews_keys(code_arrow_up);
    freeviews_keys(code_arrow_left);
    EXPECT_EQ(atc.menu_row, 0);
    EXPECT_EQ(atc.menu_col, 0);
    // Enough presses to pass the last row and column leave the cursor clamped on them; one press
    // back then moves one cell.
    for (int k = 0; k < 25; k++) freeviews_keys(code_arrow_down);
    for (int k = 0; k < 9; k++) freeviews_keys(code_arrow_right);
    EXPECT_EQ(atc.menu_row, atc_menu_rows - 1);
    EXPECT_EQ(atc.menu_col, atc_menu_cols - 1);
    freeviews_keys(code_arrow_up);
    freeviews_keys(code_arrow_left);
    EXPECT_EQ(atc.menu_row, atc_menu_rows - 2);
    EXPECT_EQ(atc.menu_col, atc_menu_cols - 2);
}

// ---- from the host -------------------------------------------------------------

std::string handled;    // each key the library passed on to the key handler

// Counts each key that reaches the handler, then calls the handler function directly, not through
// the replaced hook, with the same flag, so the command still happens.
void record_key(char key, int flag)
{
    handled += key;
    APPLICATION_handlekey(key, flag);
}

// A key pressed as the display reports it: the key-down with the layout's key
// code (the French digit row reports the digits), then the text the layout
// typed for it with its Shift; through the window procedure in the main view.
void press(int key, int scan, int mods, const char* text)
{
    // Feeds the key-down and then the text, as the display reports them, and drains the queue
    // through the window procedure, so the press is fully handled before returning.
    host_test_feed_key(key, scan, mods);
    host_test_feed_text(text);
    host_event e;
    while (host_next_event(&e)) IBM_handlewin(e);
}

// Routes every handled key through record_key and puts the main view on top, where the window
// procedure passes keys on.
class KeysFromTheHost : public KeyCommands {
protected:
    void SetUp() override
    {
        KeyCommands::SetUp();
        // Replaced after the base SetUp saved the real hooks, so TearDown restores this one too.
        shell.APPLICATION_handlekey = record_key;
        handled.clear();
        mnw.topwin = win_main;
    }
};

// Each press reaches the key handler once, as the character the layout typed,
// and the layout's rows turn that into the command's key.
TEST_F(KeysFromTheHost, AFrenchOrGermanKeyGivesTheCommandOfTheCharacterItTypes)
{
    // Each case gives a physical key, the UTF-8 text the layout typed for it, and the command byte
    // last_key must end with.
    const int sh = host_mod_lshift;
    struct Case {
        int layout, key, scan, mods;
        const char* text;
        unsigned char command;
    };
    const Case cases[] = {
        // French digit row: the characters unshifted, the digits with Shift.
        {layout_french, '1', scan_1, 0, "&", '1'},
        {layout_french, '2', scan_1 + 1, 0, "\xC3\xA9", '2'},       // e acute
        {layout_french, '3', scan_1 + 2, 0, "\"", '3'},
        {layout_french, '4', scan_1 + 3, 0, "'", '4'},
        {layout_french, '5', scan_1 + 4, 0, "(", '5'},
        {layout_french, '6', scan_1 + 5, 0, "\xC2\xA7", '6'},       // section sign
        {layout_french, '6', scan_1 + 5, 0, "-", '-'},              // a newer layout's minus
        {layout_french, '7', scan_1 + 6, 0, "\xC3\xA8", '7'},       // e grave
        {layout_french, '8', scan_1 + 7, 0, "!", '8'},
        {layout_french, '8', scan_1 + 7, 0, "_", '_'},              // a newer layout's underscore
        {layout_french, '9', scan_1 + 8, 0, "\xC3\xA7", '9'},       // c cedilla
        {layout_french, '0', scan_1 + 9, 0, "\xC3\xA0", '0'},       // a grave
        {layout_french, '1', scan_1, sh, "1", '!'},
        {layout_french, '2', scan_1 + 1, sh, "2", '2'},
        {layout_french, '4', scan_1 + 3, sh, "4", '$'},
        {layout_french, '5', scan_1 + 4, sh, "5", '%'},
        {layout_french, '6', scan_1 + 5, sh, "6", '^'},
        {layout_french, '7', scan_1 + 6, sh, "7", '&'},
        {layout_french, '8', scan_1 + 7, sh, "8", '*'},
        {layout_french, '0', scan_1 + 9, sh, "0", '0'},
        // French letters and punctuation where the American keys are.
        {layout_french, 'a', scan_q, 0, "a", 'q'},
        {layout_french, 'a', scan_q, sh, "A", 'Q'},
        {layout_french, 'z', scan_w, 0, "z", 'w'},
        {layout_french, ',', scan_m, 0, ",", '.'},
        {layout_french, ',', scan_m, sh, "?", 'M'},
        {layout_french, ':', scan_period, sh, "/", '?'},
        {layout_french, '$', scan_rbracket, 0, "$", ']'},
        // German: Shift gives the layout's own characters.
        {layout_german, '.', scan_period, 0, ".", '.'},
        {layout_german, '.', scan_period, sh, ":", '?'},
        {layout_german, ',', scan_comma, 0, ",", '.'},
        {layout_german, ',', scan_comma, sh, ";", '>'},
        {layout_german, 'z', scan_y, 0, "z", 'y'},
        {layout_german, 'y', scan_z, sh, "Y", 'Z'},
        {layout_german, 0xF6, scan_semicolon, 0, "\xC3\xB6", ':'},  // o umlaut
        {layout_german, 0xF6, scan_semicolon, sh, "\xC3\x96", ':'}, // O umlaut
        {layout_german, 0xFC, scan_lbracket, 0, "\xC3\xBC", '['},   // u umlaut
        {layout_german, 0xDF, scan_minus, 0, "\xC3\x9F", 0xDF},     // sharp s: no command
        {layout_german, 0xDF, scan_minus, sh, "?", '?'},
        {layout_german, '+', scan_rbracket, 0, "+", ']'},
        {layout_german, '+', scan_rbracket, sh, "*", '*'},
        {layout_german, '#', scan_backslash, 0, "#", '#'},
        {layout_german, '#', scan_backslash, sh, "'", '\''},
        {layout_german, '<', scan_less, sh, ">", '>'},
        {layout_german, '1', scan_1, sh, "!", '!'},
        {layout_german, '7', scan_1 + 6, sh, "/", '/'},
        // American: Shift as the American keyboard has it.
        {layout_american, '1', scan_1, sh, "!", '!'},
        {layout_american, '/', scan_slash, sh, "?", '?'},
    };
    // last_key is zeroed first, so a press that never reaches the handler cannot pass on a value
    // left by an earlier case.
    for (const Case& c : cases) {
        msc.kbd_layout = c.layout;
        handled.clear();
        msc.last_key = 0;
        press(c.key, c.scan, c.mods, c.text);
        // One handler call per press: the key-down and its text must not arrive twice.
        EXPECT_EQ(handled.size(), 1u) << "layout " << c.layout << " typed " << c.text;
        EXPECT_EQ((unsigned char)msc.last_key, c.command) << "layout " << c.layout << " typed " << c.text;
    }
}

TEST_F(KeysFromTheHost, TheFrenchDigitRowWorksTheFlapsAndLeversNotThePanelButtons)
{
    // Typed "&" becomes '1' and lifts the flaps from 0.5 to 0.25. Two "é" presses bring them to
    // 0.75. "'" switches carb heat on, and "§" sets the speed brake to 1.
    msc.kbd_layout = layout_french;
    flt.flap_request = 0.5f;
    press('1', scan_1, 0, "&");
    EXPECT_EQ(flt.flap_request, 0.25f);
    press('2', scan_1 + 1, 0, "\xC3\xA9");
    press('2', scan_1 + 1, 0, "\xC3\xA9");
    EXPECT_EQ(flt.flap_request, 0.75f);
    press('4', scan_1 + 3, 0, "'");
    EXPECT_EQ(flt.carb_heat, 1);
    press('6', scan_1 + 5, 0, "\xC2\xA7");
    EXPECT_EQ(flt.sbrk_handle, 1);
    // None of these reached the panel, although the American digits and '!' are panel keys.
    EXPECT_TRUE(calls.empty());             // no autopilot or radio button pressed

    // With Shift the key types 1: the autopilot's off button.
    ott.ap_alt = 1;
    // Shift makes the key type "1", which the French row turns into '!', the autopilot-off button:
    // one press, with mode 0 on at the press and the flaps left alone.
    press('1', scan_1, host_mod_lshift, "1");
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(modes_at_press[0], 1);
    EXPECT_EQ(flt.flap_request, 0.75f);
}

TEST_F(KeysFromTheHost, GermanShiftedPunctuationTunesTheAdf)
{
    // The wanted frequency is stepped with ADFinc itself after each press, so the test follows its
    // rounding.
    msc.kbd_layout = layout_german;
    nav.adf = 350;
    int want = 350;
    // On German, Shift with period types ':', which becomes '?', ADF up 1.
    press('.', scan_period, host_mod_lshift, ":");      // ADF 1 kHz up
    ADFinc(&want, 1);
    EXPECT_EQ(nav.adf, want);
    press(',', scan_comma, host_mod_lshift, ";");       // and down
    ADFinc(&want, -1);
    EXPECT_EQ(nav.adf, want);
    press(0xF6, scan_semicolon, 0, "\xC3\xB6");         // o umlaut: 10 kHz up
    ADFinc(&want, 10);
    EXPECT_EQ(nav.adf, want);
}

// With Caps Lock the display types capitals; the command still follows Shift.
TEST_F(KeysFromTheHost, ALettersCommandFollowsShiftWhateverCapsLock)
{
    // A letter key, the small and capital text its layout types, and the commands without and with
    // Shift.
    struct Letter {
        int layout, key, scan;
        const char *small, *capital;        // what the layout types
        unsigned char command, shifted_command;
    };
    // The American scan code for g is 'g' − 'a' + 4 = 10, the same 4 + letter scheme letter_caps
    // uses.
    const Letter letters[] = {
        {layout_american, 'g', 'g' - 'a' + 4, "g", "G", 'g', 'G'},     // gear, NAV 2
        {layout_french, 'a', scan_q, "a", "A", 'q', 'Q'},
        {layout_german, 'z', scan_y, "z", "Z", 'y', 'Y'},
        {layout_german, 0xFC, scan_lbracket, "\xC3\xBC", "\xC3\x9C", '[', 0xDC},   // u umlaut
    };
    for (const Letter& l : letters)
        for (int caps : {0, 1})
            for (int shift : {0, 1}) {
                msc.kbd_layout = l.layout;
                msc.last_key = 0;
                // Four presses per letter cover each mix of Caps Lock and Shift.
                int mods = (caps ? host_mod_caps : 0) | (shift ? host_mod_lshift : 0);
                // Caps Lock and Shift together type the small letter.
                press(l.key, l.scan, mods, caps != shift ? l.capital : l.small);
                // The text follows Caps Lock and Shift together, but the command follows Shift
                // alone. American g with only Caps Lock types "G" yet must give 'g'.
                EXPECT_EQ((unsigned char)msc.last_key, shift ? l.shifted_command : l.command)
                    << "layout " << l.layout << " key " << l.small << " Caps Lock " << caps << " Shift " << shift;
            }
}

// The records a key could change, as bytes.
std::string flight_records(void)
{
    // The raw bytes of every record a key could write, appended in a fixed order, so a
    // before-and-after comparison catches a change in any field.
    std::string bytes;
    auto add = [&](const void* p, size_t n) { bytes.append((const char*)p, n); };
    add(&set, sizeof set);
    add(&msc, sizeof msc);
    add(&flt, sizeof flt);
    add(&nav, sizeof nav);
    add(&atc, sizeof atc);
    add(&ott, sizeof ott);
    add(&rel, sizeof rel);
    add(&mnw, sizeof mnw);
    return bytes;
}

// Every key code the host hands on, in the main view: a key that names no
// command (End, Delete, Insert, F10, a digit or punctuation key held with
// Ctrl, a key of the keypad but the yoke's that types nothing) changes
// nothing; none acts as the letter that shares its number. A keypad key but
// the yoke's that types acts as the character it types, once.
TEST_F(KeysFromTheHost, AKeyCodeThatNamesNoCommandChangesNothing)
{
    // Keys the simulator routes itself, and keys that name a command, are skipped; everything else
    // must be inert.
    for (const display_key& k : every_key_code()) {
        if (routed_by_simulator(k) || key_command(k)) continue;
        // Taken before the key is fed, to be compared after the queue drains.
        std::string before = flight_records();
        handled.clear();
        calls.clear();
        feed_display_key(k);
        host_event e;
        while (host_next_event(&e)) IBM_handlewin(e);
        // A key that types reaches the handler exactly once, as the character it types; its effect
        // is then that character's and is not checked here.
        if (key_typed(k)) {
            EXPECT_EQ(handled, std::string(1, (char)key_typed(k))) << k.what;
            continue;
        }
        // A key that types nothing must not reach the handler, call the panel or menu, or change
        // any byte of the records.
        EXPECT_EQ(handled, "") << k.what;
        EXPECT_TRUE(calls.empty()) << k.what << ": " << last_call();
        EXPECT_TRUE(flight_records() == before) << k.what;
    }

    // The named keys act, by the same way in.
    feed_display_key({"Ctrl g", 'g', scan_a + 6, host_mod_lctrl, ""});
    host_event e;
    while (host_next_event(&e)) IBM_handlewin(e);
    EXPECT_EQ(handled, "g");
    EXPECT_EQ(calls.size(), 1u) << "the gear's press";
}

// ---- the key list --------------------------------------------------------------

TEST(KeyList, TheWrittenListHasEveryCommandAndEachLayoutsKey)
{
    // The list the data generator writes is read from the program directory; an empty read stops
    // the test.
    std::string text = read_file(std::string(PROGRAM_DIR) + "Volanto Instructions.txt");
    ASSERT_FALSE(text.empty());
    std::vector<std::string> whats;
    // Collects the description of every command from all eight key tables; each must appear
    // somewhere in the list.
    for (int k = 0; k < view_key_count; k++) whats.push_back(view_keys[k].what);
    for (int k = 0; k < turn_key_count; k++) whats.push_back(turn_keys[k].what);
    for (int k = 0; k < panel_key_count; k++) whats.push_back(panel_keys[k].what);
    for (int k = 0; k < radio_key_count; k++) whats.push_back(radio_keys[k].what);
    for (int k = 0; k < lever_key_count; k++) whats.push_back(lever_keys[k].what);
    for (int k = 0; k < other_key_count; k++) whats.push_back(other_keys[k].what);
    for (int k = 0; k < yoke_key_count; k++) whats.push_back(yoke_keys[k].what);
    for (int k = 0; k < arrow_key_count; k++) whats.push_back(arrow_keys[k].what);
    for (const std::string& w : whats) EXPECT_NE(text.find(w), std::string::npos) << w;
    // Each function key must appear as its name, then " / Shift+", then its name again.
    for (int k = 0; k < function_key_count; k++)
        EXPECT_NE(text.find(std::string(function_keys[k].name) + " / Shift+" + function_keys[k].name), std::string::npos)
            << function_keys[k].name;

    // American, French, German, then the command.
    const char* const lines[] = {
        R"(\n  a +q +a +Chase view\n)",
        R"(\n  z +w +y +View backwards\n)",
        R"(\n  2 +e acute or 2 +2 +Flaps down one notch\n)",
        R"(\n  : +M or : +O umlaut or o umlaut +ADF up 10 kHz\n)",
        R"(\n  Enter +Enter +Enter +ATC)",
    };
    for (const char* l : lines) EXPECT_TRUE(std::regex_search(text, std::regex(l))) << l;
}


// The French and German keyboards as the display reports them: what each
// physical key types alone, with Shift and with AltGr (the right Alt), in
// Windows-1252; 0 where it types nothing here. A dead key types its accent
// with the Space after it.
struct key_cap {
    // One physical key of a French or German keyboard, as the host reports it.
    int scan, key;              // the physical key and the key code the display gives
    // The Windows-1252 characters typed alone, with Shift and with AltGr; 0 where the key types
    // nothing.
    int plain, shifted, altgr;
    int dead;                   // plain is a dead key's accent
};

// The letter keys, by the American letter at each place.
std::vector<key_cap> letter_caps(const char* letters, int altgr_letter, int altgr)
{
    std::vector<key_cap> caps;
    for (int k = 0; k < 26; k++) {
        int c = letters[k];
        // French ',' at the American m place gets no capital here; french_caps then sets its Shift
        // to '?'.
        int upper = c >= 'a' && c <= 'z' ? c - 'a' + 'A' : 0;
        caps.push_back({4 + k, c, c, upper, c == altgr_letter ? altgr : 0, 0});
    }
    return caps;
}

std::vector<key_cap> french_caps(void)
{
    // The French string puts a at the American q place and w at z; the ',' sits where American m
    // is.
    std::vector<key_cap> caps = letter_caps("qbcdefghijkl,noparstuvzxyw", 0, 0);
    // Index scan_m − 4 is the m place, since letter k sits at index k with scan 4 + k.
    caps[scan_m - 4].shifted = '?';
    // The French digit row types its characters alone and the digits only with Shift, matching the
    // remap table's cases.
    const key_cap rest[] = {
        {scan_1, '1', '&', '1', 0, 0},         {scan_1 + 1, '2', 0xE9, '2', 0, 0},
        {scan_1 + 2, '3', '"', '3', '#', 0},   {scan_1 + 3, '4', '\'', '4', '{', 0},
        {scan_1 + 4, '5', '(', '5', '[', 0},   {scan_1 + 5, '6', '-', '6', '|', 0},
        {scan_1 + 6, '7', 0xE8, '7', 0, 0},    {scan_1 + 7, '8', '_', '8', '\\', 0},
        {scan_1 + 8, '9', 0xE7, '9', '^', 0},  {scan_1 + 9, '0', 0xE0, '0', '@', 0},
        {scan_minus, ')', ')', 0xB0, ']', 0},  {scan_minus + 1, '=', '=', '+', '}', 0},
        {scan_rbracket, '$', '$', 0xA3, 0xA4, 0}, {51, 'm', 'm', 'M', 0, 0},
        {52, 0xF9, 0xF9, '%', 0, 0},           {scan_backslash, '*', '*', 0xB5, 0, 0},
        {scan_comma, ';', ';', '.', 0, 0},     {scan_period, ':', ':', '/', 0, 0},
        {scan_slash, '!', '!', 0xA7, 0, 0},    {scan_less, '<', '<', '>', 0, 0},
    };
    caps.insert(caps.end(), std::begin(rest), std::end(rest));
    return caps;
}

std::vector<key_cap> german_caps(void)
{
    // German swaps z and y at the last two places, and its q key types '@' with AltGr.
    std::vector<key_cap> caps = letter_caps("abcdefghijklmnopqrstuvwxzy", 'q', '@');
    // The key at scan 53 is a dead key: its host key code is host_key_of_scan + 53, and its plain
    // character is the accent.
    const key_cap rest[] = {
        {53, host_key_of_scan + 53, '^', 0xB0, 0, 1},
        {scan_1, '1', '1', '!', 0, 0},         {scan_1 + 1, '2', '2', '"', 0, 0},
        {scan_1 + 2, '3', '3', 0xA7, 0, 0},    {scan_1 + 3, '4', '4', '$', 0, 0},
        {scan_1 + 4, '5', '5', '%', 0, 0},     {scan_1 + 5, '6', '6', '&', 0, 0},
        {scan_1 + 6, '7', '7', '/', '{', 0},   {scan_1 + 7, '8', '8', '(', '[', 0},
        {scan_1 + 8, '9', '9', ')', ']', 0},   {scan_1 + 9, '0', '0', '=', '}', 0},
        {scan_minus, 0xDF, 0xDF, '?', '\\', 0}, {scan_lbracket, 0xFC, 0xFC, 0xDC, 0, 0},
        {scan_rbracket, '+', '+', '*', '~', 0}, {scan_semicolon, 0xF6, 0xF6, 0xD6, 0, 0},
        {52, 0xE4, 0xE4, 0xC4, 0, 0},          {scan_backslash, '#', '#', '\'', 0, 0},
        {scan_comma, ',', ',', ';', 0, 0},     {scan_period, '.', '.', ':', 0, 0},
        {scan_slash, '-', '-', '_', 0, 0},     {scan_less, '<', '<', '>', '|', 0},
    };
    caps.insert(caps.end(), std::begin(rest), std::end(rest));
    return caps;
}

// Below 0x80 the character is one byte. Above it is the two-byte UTF-8 form, enough for every
// value these tables hold, all below 0x100. 0xE9 gives C3 A9, the "é" text used above.
std::string utf8_of(int c)
{
    if (c < 0x80) return std::string(1, (char)c);
    return {(char)(0xC0 | c >> 6), (char)(0x80 | (c & 0x3F))};
}

// Types c as a user of the keyboard would: alone, else with Shift, else
// with AltGr. 0 when no key types it.
int strike(const std::vector<key_cap>& caps, int c)
{
    // Enter is fed as a key-down alone, with no text, and drained through the window procedure.
    if (c == '\r') {
        host_test_feed_key('\r', scan_enter, 0);
        host_event e;
        while (host_next_event(&e)) IBM_handlewin(e);
        return 1;
    }
    // Space is pressed with its own text.
    if (c == ' ') {
        press(' ', scan_space, 0, " ");
        return 1;
    }
    // Searches alone, then Shift, then AltGr across all keys, and the first key found types c, so
    // a character a key types alone is never struck with Shift.
    for (int level = 0; level < 3; level++)
        for (const key_cap& k : caps) {
            int typed = level == 0 ? k.plain : level == 1 ? k.shifted : k.altgr;
            if (typed != c) continue;
            int mods = level == 1 ? host_mod_lshift : level == 2 ? host_mod_ralt : 0;
            // A dead key sends only its key-down; the accent arrives as the text of the following
            // Space, so the handler sees one character.
            if (k.dead) {
                host_test_feed_key(k.key, k.scan, mods);
                press(' ', scan_space, 0, utf8_of(c).c_str());
            } else {
                press(k.key, k.scan, mods, utf8_of(c).c_str());
            }
            return 1;
        }
    return 0;
}

// A key as the list names it; -1 for a name this test cannot read.
int named_key(const std::string& name)
{
    const struct {
        const char* name;
        int c;
    } names[] = {
        {"Space", ' '},        {"Enter", '\r'},      {"section sign", 0xA7}, {"O umlaut", 0xD6},
        {"a grave", 0xE0},     {"c cedilla", 0xE7},  {"e grave", 0xE8},      {"e acute", 0xE9},
        {"o umlaut", 0xF6},    {"u umlaut", 0xFC},
    };
    for (const auto& n : names)
        if (name == n.name) return n.c;
    return name.size() == 1 ? (unsigned char)name[0] : -1;
}

// Drops trailing spaces only, since the list pads its columns on the right.
std::string trimmed(std::string s)
{
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Every key the list names for the French and German layouts, typed on
// those keyboards, reaches the command of its line: the American column
// names the command's own key.
TEST_F(KeysFromTheHost, EveryKeyTheListNamesOnAFrenchOrGermanKeyboardReachesItsCommand)
{
    // The same list file, read line by line.
    std::istringstream list(read_file(std::string(PROGRAM_DIR) + "Volanto Instructions.txt"));
    const std::vector<key_cap> french = french_caps(), german = german_caps();
    std::string line;
    size_t width = 0;
    int lines = 0;
    while (std::getline(list, line)) {
        // A blank line ends a table, so the following lines are not read until the next heading.
        if (line.empty()) width = 0;
        if (line.rfind("  AMERICAN", 0) == 0) {
            // The column width is the American heading's distance to "FRENCH". If FRENCH starts at
            // 14, the width is 12: American at 2–13, French at 14–25, German at 26–37.
            width = line.find("FRENCH") - 2;
            continue;
        }
        // Lines outside a table, or too short to hold all three columns, are skipped.
        if (!width || line.size() < 2 + 3 * width) continue;
        // The American column names the command's own key, read as the byte that last_key must end
        // with.
        int command = named_key(trimmed(line.substr(2, width)));
        ASSERT_GE(command, 0) << line;
        lines++;
        for (int column : {1, 2}) {
            int layout = column == 1 ? layout_french : layout_german;
            // Appending " or " gives every name a trailing separator, so one loop splits "2 or é"
            // into its names. "(none)" means the layout has no key for the command.
            std::string keys = trimmed(line.substr(2 + column * width, width)) + " or ";
            if (keys == "(none) or ") continue;
            for (size_t at = 0, next; (next = keys.find(" or ", at)) != std::string::npos; at = next + 4) {
                std::string name = keys.substr(at, next - at);
                int c = named_key(name);
                msc.kbd_layout = layout;
                msc.last_key = 0;
                // last_key, the handled log and the ATC list are reset before each strike, so each
                // name is judged on its own.
                atc.menu_on = 0;        // Enter raises the list; a second would make a call
                handled.clear();
                // Fails when a name cannot be read or no key of that keyboard types the character.
                ASSERT_TRUE(c >= 0 && strike(layout == layout_french ? french : german, c))
                    << "no key types \"" << name << "\" on layout " << layout;
                EXPECT_EQ(handled.size(), 1u) << name << " on layout " << layout << ": " << line;
                EXPECT_EQ((unsigned char)msc.last_key, command) << name << " on layout " << layout << ": " << line;
            }
        }
    }
    // A line for every typed command, so none was passed over.
    EXPECT_EQ(lines, view_key_count + turn_key_count + panel_key_count + radio_key_count + lever_key_count +
                         other_key_count);
}

}  // namespace
