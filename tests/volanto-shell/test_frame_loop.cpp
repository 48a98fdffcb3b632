// The frame loop and the key handler, with every call they make into the
// program and the drawing recorded instead of run (the shell's call record
// points at the recorders). Times come from the host's virtual clock; input
// from scripted events.
#include <gtest/gtest.h>

#include "Do_atc.h"
#include "HL_BTN.h"
#include "HL_MNW.h"
#include "HL_GRAPH.h"
#include "Initpln.h"
#include "P_update.h"
#include "Windows.h"
#include "host_test.h"
#include "records.h"
#include "shell_recorder.h"
#include "test_support.h"
#include "volanto_support.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

static void record_function_key(int k) { note("function_key " + std::to_string(k)); }
static void record_freeviews_keys(int k) { note("freeviews_keys " + std::to_string(k)); }
static void record_yoke_key(int k) { note("yoke_key " + std::to_string(k)); }
static void record_handlekey(char c, int flag) { note(std::string("handlekey ") + c + " " + std::to_string(flag)); }
static void record_update(void)
{
    note("update");
    // A widget under the mouse sets the help line during the program's step.
    snprintf(mnw.help_message, sizeof mnw.help_message, "a tip");
}
static void record_scene_3d(void) { note("scene_3d"); }
static void record_scene_2d(void) { note("scene_2d"); }
static void record_panel(void) { note("panel"); }
static void record_simulator_steps(void)
{
    shell.update_scene_3d = record_scene_3d;
    shell.update_panel = record_panel;
    shell.update_scene_2d = record_scene_2d;
    shell.freeviews_keys = record_freeviews_keys;
    shell.function_key = record_function_key;
    shell.yoke_key = record_yoke_key;
    shell.APPLICATION_update = record_update;
    shell.APPLICATION_handlekey = record_handlekey;
}
static ::testing::Environment* const recorders =
    ::testing::AddGlobalTestEnvironment(new ShellRecorders(record_simulator_steps));

static void fresh_shell(void) { fresh_recorded_shell(); }

static int count(const std::string& what)
{
    int n = 0;
    for (const auto& c : calls) n += c == what;
    return n;
}

// The record is filled by position: a slip would swap two steps of one type.
TEST(ShellCalls, EachStartsAsTheFunctionOfItsName)
{
    EXPECT_EQ(real.update_scene_3d, &update_scene_3d);
    EXPECT_EQ(real.update_panel, &update_panel);
    EXPECT_EQ(real.update_scene_2d, &update_scene_2d);
    EXPECT_EQ(real.freeviews_keys, &freeviews_keys);
    EXPECT_EQ(real.function_key, &function_key);
    EXPECT_EQ(real.yoke_key, &yoke_key);
    EXPECT_EQ(real.end_simulator_output, &end_simulator_output);
    EXPECT_EQ(real.OGL_plot_background, &OGL_plot_background);
    EXPECT_EQ(real.APPLICATION_update, &APPLICATION_update);
    EXPECT_EQ(real.APPLICATION_handlekey, &APPLICATION_handlekey);
    EXPECT_EQ(real.APPLICATION_handlemenu, &APPLICATION_handlemenu);
    EXPECT_EQ(real.MACIBM_startwind, &MACIBM_startwind);
    EXPECT_EQ(real.MACIBM_draw_menu, &MACIBM_draw_menu);
    EXPECT_EQ(real.MACIBM_draw_tooltip, &MACIBM_draw_tooltip);
    EXPECT_EQ(real.OGL_sbuf, &OGL_sbuf);
}

// ---- frame order ---------------------------------------------------------

TEST(FrameLoop, DrawsNothingBeforeTheFirstPaintButTimeAdvances)
{
    fresh_shell();
    host_test_clock(1000, 100);
    MACIBM_event_proc();
    MACIBM_event_proc();
    MACIBM_event_proc();
    EXPECT_TRUE(calls.empty());
    EXPECT_GT(mnw.time_elapsed, 0.0f);
}

TEST(FrameLoop, MainViewOrderIsScenePanelPictureInstrumentsOverlaysUpdateSwap)
{
    fresh_shell();
    host_test_clock(0, 10);
    host_test_push_event(host_event{HE_PAINT, 0, 0, 0, 0});
    MACIBM_event_proc();
    std::vector<std::string> want = {"startwind 0", "scene_3d", "background", "panel", "scene_2d", "update", "swap"};
    EXPECT_EQ(calls, want);
}

// The panel's picture would cover the full-screen scene.
TEST(FrameLoop, HiddenPanelDrawsNeitherThePictureNorTheInstruments)
{
    fresh_shell();
    set.panel_hidden = 1;
    host_test_clock(0, 10);
    host_test_push_event(host_event{HE_PAINT, 0, 0, 0, 0});
    MACIBM_event_proc();
    std::vector<std::string> want = {"startwind 0", "scene_3d", "scene_2d", "update", "swap"};
    EXPECT_EQ(calls, want);
}

TEST(FrameLoop, AnOpenWindowDrawsItsBackgroundAndRunsTheProgramStep)
{
    fresh_shell();
    host_test_clock(0, 10);
    mnw.topwin = 7;
    host_test_push_event(host_event{HE_PAINT, 0, 0, 0, 0});
    MACIBM_event_proc();
    std::vector<std::string> want = {"startwind 7", "background", "update", "swap"};
    EXPECT_EQ(calls, want);
}

TEST(FrameLoop, LibraryDialogsHoldTheProgramStep)
{
    for (int win : {win_alert, win_question}) {
        fresh_shell();
        host_test_clock(0, 10);
        mnw.topwin = win;
        host_test_push_event(host_event{HE_PAINT, 0, 0, 0, 0});
        MACIBM_event_proc();
        EXPECT_EQ(count("update"), 0) << win;
        EXPECT_EQ(count("swap"), 1) << win;
    }
}

TEST(FrameLoop, AnOpenMenuIsDrawnAfterTheProgramStep)
{
    fresh_shell();
    host_test_clock(0, 10);
    host_test_push_event(host_event{HE_PAINT, 0, 0, 0, 0});
    MACIBM_event_proc();
    calls.clear();
    mnw.menu_up = 1;
    MACIBM_event_proc();
    std::vector<std::string> want = {"scene_3d", "background", "panel", "scene_2d", "update", "menu", "swap"};
    EXPECT_EQ(calls, want);
}

TEST(FrameLoop, PulsingGreensChangeEveryFrame)
{
    fresh_shell();
    host_test_clock(0, 37);
    MACIBM_event_proc();
    float g57 = col_rgb[57][1], g58 = col_rgb[58][1];
    MACIBM_event_proc();
    EXPECT_NE(col_rgb[57][1], g57);
    EXPECT_NE(col_rgb[58][1], g58);
    EXPECT_FLOAT_EQ(col_rgb[57][0], 0.2f * col_rgb[57][1]);
}

// ---- mouse timers --------------------------------------------------------

static host_event mouse(int type, int x, int y) { return host_event{type, 0, x, y, 0}; }

// Runs frames 0.03 s apart from t = 0 and returns the times at which the
// frame saw a click, with the button pressed before the first frame and
// released before the frame at release_s.
static std::vector<float> clicks_while_held(float release_s, float until_s)
{
    fresh_shell();
    host_test_set_time(0);
    host_test_clock(0, 0);
    host_test_push_event(mouse(HE_MOUSEMOVE, 100, 100));
    host_test_push_event(mouse(HE_BUTTONDOWN, 100, 100));
    std::vector<float> at;
    for (int k = 0; k * 0.03f <= until_s + 1e-4f; k++) {
        host_test_set_time((unsigned)(k * 30));
        if (fabsf(k * 0.03f - release_s) < 1e-4f) host_test_push_event(mouse(HE_BUTTONUP, 100, 100));
        MACIBM_event_proc();
        if (mnw.mouse_clicked) at.push_back(mnw.time_elapsed);
    }
    return at;
}

TEST(FrameLoop, AHeldButtonRepeatsAfterHalfASecondThenEveryFifth)
{
    std::vector<float> at = clicks_while_held(1.2f, 2.0f);
    std::vector<float> want = {0.0f, 0.51f, 0.72f, 0.93f, 1.14f};
    ASSERT_EQ(at.size(), want.size());
    for (size_t k = 0; k < at.size(); k++) EXPECT_NEAR(at[k], want[k], 1e-3f);
}

TEST(FrameLoop, AQuickClickDoesNotRepeat)
{
    std::vector<float> at = clicks_while_held(0.3f, 2.0f);
    ASSERT_EQ(at.size(), 1u);
}

// A press held on a field or a lever when the window is hidden, minimised
// or loses the focus ends there, as the display delivers it: no repeat
// follows and nothing drags, though the release never comes.
TEST(FrameLoop, APressEndsWhenTheWindowIsHiddenOrLosesTheFocus)
{
    for (int what : {host_window_hidden, host_window_minimized, host_window_focus_lost}) {
        fresh_shell();
        host_test_set_time(0);
        host_test_clock(0, 0);
        host_test_pointer(1, 100, 100);
        host_test_feed_button(host_button_left, 1, 100, 100);
        std::vector<float> at;
        for (int k = 0; k <= 70; k++) {
            host_test_set_time((unsigned)(k * 30));
            if (k == 10) host_test_feed_window(what);
            MACIBM_event_proc();
            if (mnw.mouse_clicked) at.push_back(mnw.time_elapsed);
        }
        EXPECT_EQ(at, std::vector<float>{0.0f}) << what;
        EXPECT_EQ(mnw.now_dragging, 0) << what;
    }
}

// A press on the ATC list acts once however long it is held: "request
// vectors..." opens its pick list, which stays up under the held button,
// and the mouse yoke's area under the list is not toggled after it.
TEST(FrameLoop, AHeldPressOnTheAtcListActsOnce)
{
    fresh_shell();
    shell.APPLICATION_update = real.APPLICATION_update;
    msc.paused = 1;
    set.joy_device = -1;
    flt.on_ground = 0;
    atc.menu_on = 1;
    atc.menu_level = atc_level_options;
    const int yoke = msc.mouse_yoke_on;
    host_test_set_time(0);
    host_test_clock(0, 0);
    host_test_push_event(host_event{HE_PAINT, 0, 0, 0, 0});
    // Row 11 at y 432, in the third column, over the yoke's area.
    host_test_push_event(mouse(HE_MOUSEMOVE, 320, 600 - 432));
    host_test_push_event(mouse(HE_BUTTONDOWN, 320, 600 - 432));
    for (int k = 0; k <= 50; k++) {
        host_test_set_time((unsigned)(k * 30));
        MACIBM_event_proc();
    }
    shell.APPLICATION_update = record_update;
    EXPECT_EQ(atc.menu_level, atc_level_vectors);
    EXPECT_EQ(atc.menu_on, 1);
    EXPECT_EQ(msc.mouse_yoke_on, yoke);
}

// A quick drag on the panel, well inside the repeat delay: pressed at the
// first point, moved to each next one a frame (0.03 s) later, let go after
// the last. A lever follows the hand from its first move; a knob and the
// trim, buttons that step, act on the press alone.
TEST(FrameLoop, APanelLeverFollowsAQuickDragAButtonWaitsForTheRepeat)
{
    const struct {
        const char* what;
        float (*x)(void);
        std::vector<float> ys;
        float (*value)(void);
        int lever;
    } rows[] = {
        {"the throttle", [] { return eng_x() + 675; }, {11, 23, 35, 49}, [] { return flt.throttle_req[0]; }, 1},
        {"the trim wheel's up half", [] { return eng_x() + 790; }, {96, 97, 98, 99}, [] { return flt.pitch_trim; },
         0},
        {"COM 2's upper knob half", [] { return radio_x() + 530; }, {175, 176, 177, 178},
         [] { return (float)nav.com2; }, 0},
    };
    for (const auto& r : rows) {
        fresh_shell();
        MACIBM_set_constants();
        for (int& ok : rel.system_ok) ok = 1;
        lay_out_test_piston(panel_dials);
        shell.APPLICATION_update = real.APPLICATION_update;
        msc.paused = 1;
        msc.dt = 0.05f;
        nav.com2 = 12100;
        host_test_clock(0, 0);
        host_test_push_event(host_event{HE_PAINT, 0, 0, 0, 0});
        const float before = r.value();
        float pressed = before;
        int px = (int)r.x();
        for (size_t k = 0; k < r.ys.size(); k++) {
            host_test_set_time((unsigned)(k * 30));
            int py = (int)(600 - r.ys[k]);
            host_test_push_event(mouse(HE_MOUSEMOVE, px, py));
            if (k == 0) host_test_push_event(mouse(HE_BUTTONDOWN, px, py));
            MACIBM_event_proc();
            if (k == 0) pressed = r.value();
        }
        host_test_push_event(mouse(HE_BUTTONUP, px, (int)(600 - r.ys.back())));
        MACIBM_event_proc();
        shell.APPLICATION_update = record_update;
        if (r.lever) {
            // The handle's travel: 48 units from idle at y 11.
            EXPECT_NEAR(pressed, 0.0f, 1e-5f);
            EXPECT_NEAR(r.value(), (r.ys.back() - 11) / 48, 1e-5f);
        } else {
            EXPECT_NE(pressed, before) << r.what;
            EXPECT_EQ(r.value(), pressed) << r.what;
        }
    }
}

// A press in a window that starts the flight's again (a chart's click that
// places the aircraft) ends with that window: held and moved on, it drags no
// lever under it.
TEST(FrameLoop, APressNeverCarriesIntoTheNextWindow)
{
    fresh_shell();
    MACIBM_set_constants();
    for (int& ok : rel.system_ok) ok = 1;
    lay_out_test_piston(panel_dials);
    msc.paused = 1;
    msc.dt = 0.05f;
    host_test_clock(0, 0);
    host_test_push_event(host_event{HE_PAINT, 0, 0, 0, 0});
    MACIBM_event_proc();
    mnw.topwin = win_chart;
    const int px = (int)(eng_x() + 675);
    host_test_push_event(mouse(HE_MOUSEMOVE, px, 600 - 11));
    host_test_push_event(mouse(HE_BUTTONDOWN, px, 600 - 11));
    MACIBM_event_proc();
    MACIBM_window_setup(win_main, 800, 600);
    shell.APPLICATION_update = real.APPLICATION_update;
    for (int k = 1; k <= 3; k++) {
        host_test_set_time((unsigned)(k * 30));
        host_test_push_event(mouse(HE_MOUSEMOVE, px, 600 - (11 + 12 * k)));
        MACIBM_event_proc();
    }
    shell.APPLICATION_update = record_update;
    EXPECT_EQ(flt.throttle_req[0], 0.0f);
}

// Frames 0.1 s apart with the mouse moved by step units each frame; returns
// whether the tool tip was drawn in the last frame.
static bool tip_after(float step, float seconds)
{
    fresh_shell();
    host_test_clock(0, 0);
    host_test_push_event(host_event{HE_PAINT, 0, 0, 0, 0});
    float x = 100;
    int frames = (int)(seconds * 10 + 0.5f);
    for (int k = 0; k <= frames; k++) {
        host_test_set_time((unsigned)(k * 100));
        x += step;
        host_test_push_event(mouse(HE_MOUSEMOVE, (int)x, 300));
        calls.clear();
        MACIBM_event_proc();
    }
    return count("tooltip") == 1;
}

TEST(FrameLoop, ToolTipWaitsForTheMouseToRest)
{
    EXPECT_FALSE(tip_after(2, 3.0f));      // moving 2 units a frame: never
    EXPECT_TRUE(tip_after(1, 1.5f));       // creeping by 1 unit: after 1 s
    EXPECT_TRUE(tip_after(0, 1.2f));
    EXPECT_FALSE(tip_after(0, 0.9f));
}

TEST(FrameLoop, AClickRestartsTheToolTipWait)
{
    tip_after(0, 1.5f);
    host_test_set_time(1600);
    host_test_push_event(mouse(HE_BUTTONDOWN, 100, 300));
    host_test_push_event(mouse(HE_BUTTONUP, 100, 300));
    calls.clear();
    MACIBM_event_proc();
    EXPECT_EQ(count("tooltip"), 0);
    host_test_set_time(2700);
    calls.clear();
    MACIBM_event_proc();
    EXPECT_EQ(count("tooltip"), 1);
}

// ---- mouse mapping -------------------------------------------------------

TEST(WindowProcedure, MousePixelsBecomeReferenceUnitsFromTheBottomLeft)
{
    fresh_shell();
    mnw.XRES = 1024;
    mnw.YRES = 768;
    mnw.XRAT = 1024 * 0.00125f;
    mnw.YRAT = 768 * 0.0016666667f;
    IBM_handlewin(mouse(HE_BUTTONDOWN, 512, 384));
    EXPECT_NEAR(mnw.mx, 400.0f, 1e-3f);
    EXPECT_NEAR(mnw.my, 300.0f, 1e-3f);
    EXPECT_EQ(mnw.mouse_clicked, 1);
    EXPECT_EQ(mnw.now_dragging, 1);
    mnw.x = 200;
    mnw.y = 100;
    IBM_handlewin(mouse(HE_MOUSEMOVE, 512, 384));
    EXPECT_NEAR(mnw.mx, 200.0f, 1e-3f);     // relative to the open window
    EXPECT_NEAR(mnw.my, 200.0f, 1e-3f);
    IBM_handlewin(mouse(HE_BUTTONUP, 512, 384));
    EXPECT_EQ(mnw.now_dragging, 0);
    EXPECT_EQ(mnw.mouse_lifted, 1);
}

TEST(WindowProcedure, ACloseRequestQuitsAsTheQuitCommand)
{
    fresh_shell();
    IBM_handlewin(host_event{HE_CLOSE, 0, 0, 0, 0});
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], "handlemenu 105");
}

// The first paint starts the open window; a later one, the display asking
// for the picture again, only lets the next frame draw it.
TEST(WindowProcedure, TheFirstPaintStartsTheOpenWindowALaterOneOnlyDrawsIt)
{
    fresh_shell();
    host_test_clock(0, 10);
    mnw.topwin = 12;
    host_test_push_event(host_event{HE_PAINT, 0, 0, 0, 0});
    MACIBM_event_proc();
    EXPECT_EQ(up_handled, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"startwind 12", "background", "update", "swap"}));

    calls.clear();
    host_test_push_event(host_event{HE_PAINT, 0, 0, 0, 0});
    MACIBM_event_proc();
    EXPECT_EQ(calls, (std::vector<std::string>{"background", "update", "swap"}));
}

// ---- keys ----------------------------------------------------------------

// Every event waiting, through the window procedure.
static void take_events(void)
{
    host_event e;
    while (host_next_event(&e)) IBM_handlewin(e);
}

static std::string key_in_main_view(int vk, int shift)
{
    fresh_shell();
    host_test_push_key(vk, shift);
    take_events();
    return calls.empty() ? "" : calls.back();
}

TEST(Keys, MainViewRoutesArrowsFunctionKeysAndKeypad)
{
    struct Case { int vk, shift; const char* handler; int code; };
    const int sh = function_key_shift;
    const Case cases[] = {
        {VK_UP, 0, "freeviews_keys", code_arrow_up},     {VK_LEFT, 0, "freeviews_keys", code_arrow_left},
        {VK_DOWN, 0, "freeviews_keys", code_arrow_down}, {VK_RIGHT, 0, "freeviews_keys", code_arrow_right},
        {VK_F1, 0, "function_key", code_f1},             {VK_F9, 0, "function_key", code_f9},
        {VK_F1, 1, "function_key", code_f1 + sh},        {VK_F9, 1, "function_key", code_f9 + sh},
        {VK_BACK, 0, "function_key", code_backspace},    {VK_BACK, 1, "function_key", code_backspace + sh},
        {VK_F11, 0, "function_key", code_f11},           {VK_F12, 0, "function_key", code_f12},
        {VK_F11, 1, "function_key", code_f11 + sh},      {VK_F12, 1, "function_key", code_f12 + sh},
        {VK_NUMPAD5, 0, "yoke_key", code_keypad_5},      {VK_NUMPAD2, 0, "yoke_key", code_keypad_2},
        {VK_NUMPAD8, 0, "yoke_key", code_keypad_8},      {VK_NUMPAD4, 0, "yoke_key", code_keypad_4},
        {VK_NUMPAD6, 0, "yoke_key", code_keypad_6},      {VK_NUMPAD1, 0, "yoke_key", code_keypad_1},
        {VK_NUMPAD3, 0, "yoke_key", code_keypad_3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(key_in_main_view(c.vk, c.shift), c.handler + (" " + std::to_string(c.code))) << c.vk;
}

// Every key code the host hands on, as the display reports it: what the
// main view routes to the simulator's own handlers goes there, once (keypad
// 8 with NumLock is the yoke's, not also the '8' it types), Enter, Escape,
// Tab and a letter with Ctrl reach the program as the commands they name,
// any other keypad key as the character it types (keypad 7 with NumLock as
// '7', keypad + as '+'), and any other key reaches nothing, never as the
// letter that shares its number (End '#', Delete '.', keypad 7 'g', keypad
// 9 'i').
TEST(Keys, AKeyCodeReachesOnlyTheHandlerOrCommandItNames)
{
    for (const display_key& k : every_key_code()) {
        fresh_shell();
        feed_display_key(k);
        take_events();
        if (routed_by_simulator(k)) {
            ASSERT_EQ(calls.size(), 1u) << k.what;
            EXPECT_EQ(calls[0].find("handlekey"), std::string::npos) << k.what;
            continue;
        }
        std::vector<std::string> want;
        for (int c : {key_command(k), key_typed(k)})
            if (c) want.push_back(std::string("handlekey ") + (char)c + " 0");
        EXPECT_EQ(calls, want) << k.what;
    }
}

// A key typed as the display sends it: the key-down with the layout's key
// code (the French digit row reports digits), then the text the layout typed
// for it with its Shift.
static void type_on_display(int key, int scan, int mods, const char* text)
{
    host_test_feed_key(key, scan, mods);
    host_test_feed_text(text);
    take_events();
}

TEST(Keys, ATypedCharacterReachesTheProgramAsTheLayoutTypedItNeverAsAKeyCode)
{
    const int sh = host_mod_lshift;
    struct Case { int key, scan, mods; const char* text, *call; };
    const Case cases[] = {
        {'2', scan_1 + 1, 0, "\xC3\xA9", "handlekey \xE9 0"},     // French e acute
        {'1', scan_1, 0, "&", "handlekey & 0"},                   // as a key code, the up arrow's
        {'1', scan_1, sh, "1", "handlekey 1 0"},                  // French Shift: not the American '!'
        {'.', scan_period, sh, ":", "handlekey : 0"},             // German Shift: not the American '>'
        {0xF6, scan_semicolon, 0, "\xC3\xB6", "handlekey \xF6 0"},    // German o umlaut
        {'+', scan_rbracket, 0, "+", "handlekey + 0"},
        {'5', scan_1 + 4, 0, "(", "handlekey ( 0"},               // the down arrow's
        {'5', scan_1 + 4, sh, "%", "handlekey % 0"},              // the left arrow's
    };
    for (const Case& c : cases) {
        fresh_shell();
        type_on_display(c.key, c.scan, c.mods, c.text);
        EXPECT_EQ(calls, std::vector<std::string>{c.call}) << c.text;
    }

    fresh_shell();
    mnw.topwin = win_save;
    type_on_display('2', scan_1 + 1, 0, "\xC3\xA9");
    type_on_display('1', scan_1, sh, "1");
    type_on_display(0xDF, scan_minus, 0, "\xC3\x9F");
    type_on_display('.', scan_period, sh, ":");
    EXPECT_STREQ(g_cs0, "\xC3\xA9" "1\xC3\x9F:") << "held in UTF-8";
    EXPECT_TRUE(calls.empty());
}

static void type_in_window(int win, int vk, int shift)
{
    mnw.topwin = win;
    host_test_push_key(vk, shift);
    take_events();
}

TEST(Keys, TextEntryKeepsThirtyTwoCharactersAndTheLastOneReplacesItself)
{
    fresh_shell();
    for (int k = 0; k < 32; k++) type_in_window(win_save, vk_character + 'A' + k % 26, 1);
    EXPECT_EQ(strlen(g_cs0), 32u);
    type_in_window(win_save, vk_character + 'Z', 1);
    EXPECT_EQ(strlen(g_cs0), 32u);
    EXPECT_EQ(g_cs0[31], 'Z');
    EXPECT_TRUE(calls.empty());
}

TEST(Keys, TextEntryEnterBackspaceAndShift)
{
    fresh_shell();
    type_in_window(win_save, vk_character + 'K', 1);
    type_in_window(win_save, vk_character + '@', 1);
    type_in_window(win_save, VK_SHIFT, 1);
    EXPECT_STREQ(g_cs0, "K@");
    type_in_window(win_save, VK_BACK, 0);
    EXPECT_STREQ(g_cs0, "K");
    type_in_window(win_save, VK_BACK, 0);
    type_in_window(win_save, VK_BACK, 0);      // nothing left: nothing happens
    EXPECT_STREQ(g_cs0, "");
    type_in_window(win_alert, VK_RETURN, 0);
    EXPECT_EQ(return_hit, 1);
}

TEST(Keys, AnyKeyClosesAProgramWindowButNotTheLibraryDialogs)
{
    fresh_shell();
    mnw.dx = 300;
    mnw.dy = 200;
    type_in_window(9, 'Q', 0);
    // The pressed close boxes are shown, then the main view comes back.
    EXPECT_EQ(calls, (std::vector<std::string>{"swap", "startwind 0"}));
    calls.clear();
    type_in_window(win_question, 'Q', 0);
    type_in_window(win_open, 'Q', 0);
    EXPECT_TRUE(calls.empty());
}

// A key held down, as the display reports it: the press, then its repeats,
// each with the text the key types, if any.
static void hold_on_display(int key, int scan, int repeats, const char* text = nullptr, int mods = 0)
{
    host_test_feed_key(key, scan, mods);
    if (text) host_test_feed_text(text);
    for (int k = 0; k < repeats; k++) {
        host_test_feed_repeat(key, scan, mods);
        if (text) host_test_feed_text(text);
    }
    take_events();
}

// A held key repeats what it does where it was pressed: a view key in the
// main view, Backspace in a name being typed. Once the window it was
// pressed in closes, or another opens, its repeats reach nothing: not the
// main view under a screen the key closed, nor a notice that opened after
// the one it answered.
TEST(Keys, AHeldKeyRepeatsInTheWindowItWasPressedInAndNoFurther)
{
    fresh_shell();
    hold_on_display(host_key_of_scan + scan_up, scan_up, 2);
    EXPECT_EQ(count("freeviews_keys " + std::to_string(code_arrow_up)), 3);

    fresh_shell();
    mnw.topwin = win_save;
    snprintf(g_cs0, sizeof g_cs0, "KSBD");
    hold_on_display('\b', scan_backspace, 3);
    EXPECT_STREQ(g_cs0, "") << "the press and three repeats";

    fresh_shell();
    mnw.topwin = 9;
    mnw.dx = 300;
    mnw.dy = 200;
    hold_on_display('q', scan_q, 3, "q");
    EXPECT_EQ(calls, (std::vector<std::string>{"swap", "startwind 0"})) << "the press closed the screen, and no more";

    // A yoke key on the keypad, with NumLock off and on: what it types with
    // NumLock comes after its code as a press of its own, and goes where
    // the code went; the yoke under the screen stays where it was.
    for (int mods : {0, host_mod_num})
        for (int n : {1, 2, 3, 4, 5, 6, 8}) {
            fresh_shell();
            mnw.topwin = 9;
            mnw.dx = 300;
            mnw.dy = 200;
            const std::string digit = std::to_string(n);
            hold_on_display(host_key_of_scan + scan_kp_1 + n - 1, scan_kp_1 + n - 1, 3, mods ? digit.c_str() : nullptr,
                            mods);
            EXPECT_EQ(calls, (std::vector<std::string>{"swap", "startwind 0"})) << "keypad " << n << " mods " << mods;
        }

    fresh_shell();
    MACIBM_window_setup(win_alert, 400, 195);
    hold_on_display('\r', scan_enter, 0);
    ASSERT_EQ(return_hit, 1);
    return_hit = 0;
    MACIBM_window_setup(win_main, 800, 600);
    MACIBM_window_setup(win_alert, 400, 195);
    host_test_feed_repeat('\r', scan_enter, 0);
    host_test_feed_repeat('\r', scan_enter, 0);
    take_events();
    EXPECT_EQ(return_hit, 0) << "the next notice is not answered by the last one's Enter";
    EXPECT_TRUE(calls.empty());
}
