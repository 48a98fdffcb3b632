// The keyboard commands: the French and German layouts' remapping, the letter
// and symbol keys (views and charts, the panel's fixed points, radios,
// levers, the ATC list, pause, release), the function keys' engine levers,
// the keypad yoke and the arrow keys. Each command is a row of a table that
// Event.h exports; the handlers below act by the rows.
//
// Sections (grep "---- name"):
//   layouts        the remap rows
//   typed keys     views, panel, radios, levers, the rest; APPLICATION_handlekey
//   function keys  the engine levers
//   keypad         the keyboard yoke
//   arrow keys     head turn, spot camera, ATC list cursor
#include "Event.h"
#include "Do_atc.h"
#include "HL_FUNCT.h"
#include "HL_MNW.h"
#include "Windows.h"
#include "records.h"

#include <cmath>

// ---- layouts -------------------------------------------------------------------

// Each layout's keys that sit where the American keyboard has another
// character; the French digit row and the German umlauts included.
const key_remap key_remaps[] = {
    {layout_german, 'z', 'y'}, {layout_german, 'Z', 'Y'}, {layout_german, 'y', 'z'}, {layout_german, 'Y', 'Z'},
    {layout_french, 'q', 'a'}, {layout_french, 'Q', 'A'}, {layout_french, 'a', 'q'}, {layout_french, 'A', 'Q'},
    {layout_french, 'z', 'w'}, {layout_french, 'Z', 'W'}, {layout_french, 'w', 'z'}, {layout_french, 'W', 'Z'},
    {layout_french, '?', 'M'},
    {layout_french, 'M', ':'},
    // O umlaut, and o umlaut, which the same key types without Shift.
    {layout_german, 0xD6, ':'}, {layout_german, 0xF6, ':'},
    {layout_french, ',', '.'}, {layout_german, ',', '.'},
    {layout_french, '1', '!'}, {layout_french, '4', '$'}, {layout_french, '5', '%'},
    {layout_french, '6', '^'}, {layout_french, '7', '&'}, {layout_french, '8', '*'},
    {layout_french, '.', '>'},
    {layout_german, ';', '>'},
    {layout_french, '/', '?'},
    {layout_german, ':', '?'},
    // The French digit row, unshifted: & e-acute " ' ( section e-grave ! c-cedilla a-grave.
    {layout_french, '&', '1'}, {layout_french, 0xE9, '2'}, {layout_french, '"', '3'}, {layout_french, '\'', '4'},
    {layout_french, '(', '5'}, {layout_french, 0xA7, '6'}, {layout_french, 0xE8, '7'}, {layout_french, '!', '8'},
    {layout_french, 0xE7, '9'}, {layout_french, 0xE0, '0'},
    {layout_french, '^', '['},
    {layout_german, 0xFC, '['},
    {layout_french, '$', ']'},
    {layout_german, '+', ']'},
};
const int key_remap_count = (int)(sizeof key_remaps / sizeof key_remaps[0]);

// Scans the rows in order and returns the first one whose layout and typed key match. The result
// is never looked up again, so the French '1' becomes '!' and stays there, even though a French
// '!' row maps to '8'. A layout with no rows, such as the American one or any unknown number,
// returns every key unchanged.
unsigned char layout_key(int layout, unsigned char typed)
{
    for (const key_remap& r : key_remaps)
        if (r.layout == layout && r.typed == typed) return r.becomes;
    return typed;
}

// ---- typed keys ----------------------------------------------------------------

const view_key view_keys[] = {
    {'w', view_forwards, "View forwards"},
    {'s', view_down_4, "View forwards, 4 degrees down"},
    {'x', view_down_8, "View forwards, 8 degrees down"},
    {'z', view_backwards, "View backwards"},
    {'t', view_tower, "View from the airport's beacon tower"},
    {'#', view_runway, "View from beside the runway"},
    {'a', view_chase, "Chase view"},
    {'|', view_follow, "Follow view"},
    {'\\', view_follow_2, "Second follow view"},
    {'@', view_spot, "Spot view (the arrow keys move the camera)"},
    {'_', view_full_hud, "Full screen, with the head-up display"},
    {'+', view_full_no_hud, "Full screen, without the head-up display"},
    {'=', item_zoom_in, "Zoom in"},
    {'-', item_zoom_out, "Zoom out"},
    {'/', item_force_report, "Write one flight-model cycle's working to Volanto.out"},
    {'d', chart_low_enroute, "Low enroute chart"},
};
const int view_key_count = (int)(sizeof view_keys / sizeof view_keys[0]);

const turn_key turn_keys[] = {
    {'q', 1, "Turn the view 45 degrees left"},
    {'e', -1, "Turn the view 45 degrees right"},
};
const int turn_key_count = (int)(sizeof turn_keys / sizeof turn_keys[0]);

// Forwards, then round to the left; any view off the ring turns as from forwards.
static const int view_ring[] = {view_forwards, view_left_45, view_left_90, view_left_135, view_backwards,
                                view_right_135, view_right_90, view_right_45};

// Finds the view's index in the ring; a view that is not in it keeps index 0, so it turns as if
// from forwards. intwrap carries the index round the eight slots: from view_right_45 (index 7),
// step +1 gives index 8, which wraps to 0, view_forwards.
int turned_view(int view, int step)
{
    int n = (int)(sizeof view_ring / sizeof view_ring[0]), at = 0;
    for (int k = 0; k < n; k++)
        if (view_ring[k] == view) at = k;
    return view_ring[intwrap(at + step, 0, n - 1)];
}

// dx and dy are offsets from the origin that panel_key_point resolves. For key_at_radio and
// key_at_levers the dy is the absolute y.
const panel_key_command panel_keys[] = {
    {'n', ins_hsi, -50, -50, "HSI course down"},
    {'m', ins_hsi, -25, -50, "HSI course up"},
    {'y', ins_hsi, 35, -50, "Heading bug left"},
    {'u', ins_hsi, 60, -50, "Heading bug right"},
    {'i', ins_baro, 0, -10, "Altimeter setting down"},
    {'o', ins_baro, 0, 10, "Altimeter setting up"},
    {'h', ins_supp, -38, -40, "VOR indicator: course up; radar: range out"},
    {'j', ins_supp, -18, -40, "VOR indicator: course down; radar: range out"},
    {'k', ins_supp, -40, -35, "Radio altimeter: decision height down; VOR indicator: course up"},
    {'l', ins_supp, -40, -45, "Radio altimeter: decision height up; VOR indicator: course up"},
    {'c', ins_adf, -40, -50, "ADF card up"},
    {'v', ins_adf, -30, -50, "ADF card down"},
    {'b', key_at_radio, 520, 10, "Brakes on or off"},
    {'g', key_at_radio, 625, 30, "Gear up or down"},
    {'!', key_at_radio, 494, 90, "Autopilot off"},
    {'$', key_at_radio, 516, 90, "Autopilot heading hold"},
    {'%', key_at_radio, 536, 90, "Autopilot NAV 1 hold"},
    {'^', key_at_radio, 556, 90, "Autopilot NAV 2 hold"},
    {'&', key_at_radio, 579, 90, "Autopilot altitude hold"},
    {'*', key_at_radio, 619, 90, "Autopilot glide-slope hold"},
    {'7', key_at_radio, 580, 40, "Aileron trim down"},
    {'8', key_at_radio, 590, 40, "Aileron trim up"},
    {'9', key_at_radio, 580, 20, "Rudder trim down"},
    {'0', key_at_radio, 590, 20, "Rudder trim up"},
    {'[', key_at_levers, 787, 122, "Pitch trim down"},
    {']', key_at_levers, 787, 81, "Pitch trim up"},
};
const int panel_key_count = (int)(sizeof panel_keys / sizeof panel_keys[0]);

// Returns the first row for the key, or nullptr when the key has no panel row.
static const panel_key_command* find_panel_key(char key)
{
    for (const panel_key_command& k : panel_keys)
        if (k.key == key) return &k;
    return nullptr;
}

// Leaves x and y untouched and returns 0 for a key that is not a panel key.
int panel_key_point(char key, float* x, float* y)
{
    const panel_key_command* k = find_panel_key(key);
    if (!k) return 0;
    float ox = 0, oy = 0;
    // Only x moves with the radio column and the lever group; oy stays 0, so dy is the screen y.
    // For example, 'b' presses at (ins.radio_dx + 520, 10).
    if (k->origin == key_at_radio) ox = ins.radio_dx;
    else if (k->origin == key_at_levers) ox = ins.radio_dy;
    else {
        // An instrument key is placed relative to its slot. On the glass panel, 'n' presses at
        // (ins_x[ins_hsi] - 50, ins_y[ins_hsi] - 80).
        ox = ins.ins_x[k->origin];
        oy = ins.ins_y[k->origin];
        if (k->origin == ins_hsi && pln[0].paneltype == panel_glass) oy -= 30;
    }
    *x = ox + k->dx;
    *y = oy + k->dy;
    return 1;
}

// The autopilot-off key leaves heading hold alone on, then presses its
// button, which turns it off too; the voice warning system calls it out.
static const char autopilot_off_key = '!';

// The mode reset must come before the press, because the off button's own handling then finds only
// mode 0 on.
static void press_panel_key(const panel_key_command& k)
{
    if (k.key == autopilot_off_key)
        for (int m = 0; m < ap_modes; m++) ott_mode(ott, m) = m == 0;
    float x, y;
    // The row comes from panel_keys, so the lookup always finds it and x and y are always set.
    panel_key_point(k.key, &x, &y);
    // The press goes through the same panel handler that a mouse click uses.
    shell.manage_das(x, y);
    // The caution sound plays only when the aircraft has pln[0].bitchinbettyEQ set and warning
    // sounds are switched on.
    if (k.key == autopilot_off_key && pln[0].bitchinbettyEQ && set.snd_warnings) play_buffer(snd_caution, 0);
}

// Each row hands its setting's address and the step to the radio's stepper; the units of the step
// are the stepper's. Only the COM 1 and NAV 1 rows have needs_nav1 set.
const radio_key radio_keys[] = {
    {'Q', &nav.com1, COMinc, -10, 1, "COM 1 down 1 MHz"},
    {'W', &nav.com1, COMinc, 10, 1, "COM 1 up 1 MHz"},
    {'E', &nav.com1, COMinc, -5, 1, "COM 1 down 0.05 MHz"},
    {'R', &nav.com1, COMinc, 5, 1, "COM 1 up 0.05 MHz"},
    {'T', &nav.nav1, NAVinc, -10, 1, "NAV 1 down 1 MHz"},
    {'Y', &nav.nav1, NAVinc, 10, 1, "NAV 1 up 1 MHz"},
    {'U', &nav.nav1, NAVinc, -5, 1, "NAV 1 down 0.05 MHz"},
    {'I', &nav.nav1, NAVinc, 5, 1, "NAV 1 up 0.05 MHz"},
    {'A', &nav.com2, COMinc, -10, 0, "COM 2 down 1 MHz"},
    {'S', &nav.com2, COMinc, 10, 0, "COM 2 up 1 MHz"},
    {'D', &nav.com2, COMinc, -5, 0, "COM 2 down 0.05 MHz"},
    {'F', &nav.com2, COMinc, 5, 0, "COM 2 up 0.05 MHz"},
    {'G', &nav.nav2, NAVinc, -10, 0, "NAV 2 down 1 MHz"},
    {'H', &nav.nav2, NAVinc, 10, 0, "NAV 2 up 1 MHz"},
    {'J', &nav.nav2, NAVinc, -5, 0, "NAV 2 down 0.05 MHz"},
    {'K', &nav.nav2, NAVinc, 5, 0, "NAV 2 up 0.05 MHz"},
    {'O', &nav.adf, ADFinc, -100, 0, "ADF down 100 kHz"},
    {'P', &nav.adf, ADFinc, 100, 0, "ADF up 100 kHz"},
    {'L', &nav.adf, ADFinc, -10, 0, "ADF down 10 kHz"},
    {':', &nav.adf, ADFinc, 10, 0, "ADF up 10 kHz"},
    {'>', &nav.adf, ADFinc, -1, 0, "ADF down 1 kHz"},
    {'?', &nav.adf, ADFinc, 1, 0, "ADF up 1 kHz"},
    {'Z', &nav.xpdr[0], XPNinc, -1, 0, "Transponder, first digit down"},
    {'X', &nav.xpdr[0], XPNinc, 1, 0, "Transponder, first digit up"},
    {'C', &nav.xpdr[1], XPNinc, -1, 0, "Transponder, second digit down"},
    {'V', &nav.xpdr[1], XPNinc, 1, 0, "Transponder, second digit up"},
    {'B', &nav.xpdr[2], XPNinc, -1, 0, "Transponder, third digit down"},
    {'N', &nav.xpdr[2], XPNinc, 1, 0, "Transponder, third digit up"},
    {'M', &nav.xpdr[3], XPNinc, -1, 0, "Transponder, fourth digit down"},
    {'<', &nav.xpdr[3], XPNinc, 1, 0, "Transponder, fourth digit up"},
};
const int radio_key_count = (int)(sizeof radio_keys / sizeof radio_keys[0]);

// The request moves in quarters and is held within 0..1. From 0.9, one press down gives 1.0, not
// 1.15.
static void flaps_up(void) { flt.flap_request = fltlim(flt.flap_request - 0.25f, 0, 1); }
static void flaps_down(void) { flt.flap_request = fltlim(flt.flap_request + 0.25f, 0, 1); }
static void carb_heat_off(void) { flt.carb_heat = 0; }
static void carb_heat_on(void) { flt.carb_heat = 1; }

// Below "in" lies "armed" (-1), for the automatic speed brakes only.
static void speed_brakes_by(int step)
{
    // The handle runs from 0 to 2, or from -1 to 2 when automatic speed brakes are fitted. From 0
    // without them, a press in stays at 0.
    flt.sbrk_handle = intlim(flt.sbrk_handle + step, pln[0].autosbrkEQ ? -1 : 0, 2);
}
static void speed_brakes_in(void) { speed_brakes_by(-1); }
static void speed_brakes_out(void) { speed_brakes_by(1); }

// Each reverser flips over at idle; the throttle stops being the stick's.
static void thrust_reversers(void)
{
    // An aircraft without reversers ignores the key entirely.
    if (!pln[0].revthrustEQ) return;
    // The engine count is held within 0..plane_engines, so a bad count cannot reach past the
    // per-engine arrays.
    for (int e = 0; e < intlim(pln[0].numen, 0, plane_engines); e++) {
        // Each engine's throttle request goes to 0.01. Clearing joy_throttle_on stops the stick's
        // throttle axis from taking the lever straight back.
        flt.throttle_req[e] = 0.01f;
        set.joy_throttle_on = 0;
        flt.reverser[e] = !flt.reverser[e];
    }
}

const action_key lever_keys[] = {
    {'1', flaps_up, "Flaps up one notch"},
    {'2', flaps_down, "Flaps down one notch"},
    {'3', carb_heat_off, "Carburettor heat off"},
    {'4', carb_heat_on, "Carburettor heat on"},
    {'5', speed_brakes_in, "Speed brakes in one step (below in: armed, for automatic speed brakes)"},
    {'6', speed_brakes_out, "Speed brakes out one step"},
    {'.', thrust_reversers, "Thrust reversers in or out (the throttles go to idle)"},
};
const int lever_key_count = (int)(sizeof lever_keys / sizeof lever_keys[0]);

static void atc_list(void)
{
    // The first press opens the list at its top level. A press while it is open hands on to
    // plot_atc_options.
    if (!atc.menu_on) {
        atc.menu_on = 1;
        atc.menu_level = 0;
    } else {
        plot_atc_options(1);
    }
}

static void pause(void)
{
    // The engine and wind sounds follow the pause. While paused, APPLICATION_update runs no flight
    // step.
    msc.paused = !msc.paused;
    if (msc.paused) stop_engine_and_windrain();
    else play_engine_and_windrain();
}

static void release(void)
{
    // Only one thing is released per press, in this order: the drop aircraft, then the tow, then
    // the armed failure.
    if (set.drop_on) set.drop_on = 0;
    else if (set.tow_on) set.tow_on = 0;
    else rel.fail_now = 1;
}

const action_key other_keys[] = {
    {'\r', atc_list, "ATC: show the list of calls; with the list up, make the call selected"},
    {'p', pause, "Pause, and go on again"},
    {' ', release, "Release from the drop aircraft or the tow rope; otherwise trigger the failure set to fail on SPACE or JOY"},
};
const int other_key_count = (int)(sizeof other_keys / sizeof other_keys[0]);

// Acts on the first row that matches and returns 1, or returns 0 when no row matches. The
// comparison is made as unsigned so that row keys match the unsigned key passed in.
static int act_by(const action_key* keys, int n, unsigned char key)
{
    for (int k = 0; k < n; k++)
        if ((unsigned char)keys[k].key == key) {
            keys[k].act();
            return 1;
        }
    return 0;
}

// Every typed key's table holds keys of its own, so a key acts once.
void APPLICATION_handlekey(char key, int from_joystick)
{
    // Converting to unsigned char lets the layout rows' bytes above 0x7F compare equal whether
    // plain char is signed or not.
    unsigned char k = (unsigned char)key;
    if (!from_joystick) k = layout_key(msc.kbd_layout, k);
    // What is recorded is the key after remapping, not the one typed.
    msc.last_key = (char)k;

    for (const view_key& v : view_keys)
        if ((unsigned char)v.key == k) {
            shell.APPLICATION_handlemenu(v.item);
            return;
        }
    for (const turn_key& t : turn_keys)
        if ((unsigned char)t.key == k) {
            // Turns from whichever view is current, through the ring.
            shell.APPLICATION_handlemenu(turned_view(set.view_id, t.step));
            return;
        }
    for (const panel_key_command& p : panel_keys)
        if ((unsigned char)p.key == k) {
            press_panel_key(p);
            return;
        }
    for (const radio_key& r : radio_keys)
        if ((unsigned char)r.key == k) {
            // The key is used up even when its radio does not answer, so it never falls through to
            // the later tables.
            if (!r.needs_nav1 || has_nav1_receiver()) r.stepper(r.setting, r.step);
            return;
        }
    if (act_by(lever_keys, lever_key_count, k)) return;
    act_by(other_keys, other_key_count, k);
}

// ---- function keys -------------------------------------------------------------

const function_key_command function_keys[] = {
    {code_f1, "F1", function_lever_throttle, 0},   {code_f2, "F2", function_lever_throttle, 1},
    {code_f3, "F3", function_lever_throttle, 2},   {code_f4, "F4", function_lever_throttle, 3},
    {code_f5, "F5", function_lever_governor, 0},   {code_f6, "F6", function_lever_governor, 1},
    {code_f7, "F7", function_lever_governor, 2},   {code_f8, "F8", function_lever_governor, 3},
    {code_f9, "F9", function_lever_mixture, 0},    {code_backspace, "Backspace", function_lever_mixture, 1},
    {code_f11, "F11", function_lever_mixture, 2},  {code_f12, "F12", function_lever_mixture, 3},
};
const int function_key_count = (int)(sizeof function_keys / sizeof function_keys[0]);
const char* const function_lever_names[function_levers] = {"throttle", "propeller governor", "mixture"};

static float* lever_settings(int lever)
{
    if (lever == function_lever_throttle) return flt.throttle_req;
    if (lever == function_lever_governor) return flt.prop_req;
    return flt.mixture;
}

// The governor moves a twentieth of its green range a press.
static float lever_step(int lever)
{
    // For the governor, a press moves a twentieth of the span from omegamingreen to omegamax, for
    // example 30 when that span is 600. The throttle and mixture move 0.05 of their 0..1 range.
    if (lever == function_lever_governor) return 0.05f * (pln[0].omegamax - pln[0].omegamingreen);
    return 0.05f;
}

// Combined levers: all engines set from engine 1's, a helicopter's throttle
// keys pitching every rotor's blades instead, each within its own range.
static void move_all_engines(int lever, int sign)
{
    // A helicopter takes rotor 0's blade pitch plus or minus 1, then clamps it into each rotor's
    // own minimum and maximum.
    if (lever == function_lever_throttle && pln[0].is_heli) {
        float pitch = flt.blade_pitch[0] + (float)sign;
        for (int e = 0; e < plane_engines; e++)
            flt.blade_pitch[e] = fltlim(pitch, pln[0].minpitch[e], pln[0].maxpitch[e]);
        return;
    }
    float* v = lever_settings(lever);
    // Every engine is set from engine 0's value plus the step. Clamping is left to function_key's
    // loop that follows.
    float to = v[0] + (float)sign * lever_step(lever);
    for (int e = 0; e < plane_engines; e++) v[e] = to;
}

void function_key(int code)
{
    // A code counts as shifted when it lies at or above the first row's code plus
    // function_key_shift. Shift + F3 therefore gives code_f3 + function_key_shift, which maps back
    // to code_f3's row.
    int shifted = code >= function_keys[0].code + function_key_shift;
    int plain = shifted ? code - function_key_shift : code;
    for (const function_key_command& f : function_keys) {
        if (f.code != plain) continue;
        // Any throttle key, with or without a quadrant, takes the throttle back from the stick.
        if (f.lever == function_lever_throttle) set.joy_throttle_on = 0;
        // With a quadrant, the row's one engine moves by one step, up with Shift and down without.
        // Otherwise only the unshifted engine 0 and 1 rows act: F1 lowers and F2 raises all
        // throttles, F5 and F6 do the same for the governors, and F9 and Backspace for the
        // mixtures.
        if (set.throttle_quadrant) lever_settings(f.lever)[f.engine] += (shifted ? 1.0f : -1.0f) * lever_step(f.lever);
        else if (!shifted && f.engine <= 1) move_all_engines(f.lever, f.engine == 0 ? -1 : 1);
    }
    // Every lever of every engine is clamped after any key, so the unclamped sums above never
    // persist. The governor is held within its green range.
    for (int e = 0; e < plane_engines; e++) {
        flt.throttle_req[e] = fltlim(flt.throttle_req[e], 0, 1);
        flt.mixture[e] = fltlim(flt.mixture[e], 0, 1);
        flt.prop_req[e] = fltlim(flt.prop_req[e], pln[0].omegamingreen, pln[0].omegamax);
    }
}

// ---- keypad --------------------------------------------------------------------

const yoke_key_command yoke_keys[] = {
    {code_keypad_5, "Keypad 5", nullptr, 0, "Roll and yaw keys back to the centre"},
    {code_keypad_2, "Keypad 2", &set.pitch_key, 0.05f, "Nose up"},
    {code_keypad_8, "Keypad 8", &set.pitch_key, -0.05f, "Nose down"},
    {code_keypad_4, "Keypad 4", &set.roll_key, -0.1f, "Roll left"},
    {code_keypad_6, "Keypad 6", &set.roll_key, 0.1f, "Roll right"},
    {code_keypad_1, "Keypad 1", &set.yaw_key, -0.1f, "Yaw left"},
    {code_keypad_3, "Keypad 3", &set.yaw_key, 0.1f, "Yaw right"},
};
const int yoke_key_count = (int)(sizeof yoke_keys / sizeof yoke_keys[0]);

// Keypad 5 centres roll and yaw but leaves pitch where it is.
void yoke_key(int code)
{
    for (const yoke_key_command& y : yoke_keys) {
        if (y.code != code) continue;
        if (y.deflection) *y.deflection += y.step;
        else set.roll_key = set.yaw_key = 0;
    }
    // The sums are held within -1..1, so from 0.95 a roll-right press gives 1.0.
    set.pitch_key = fltlim(set.pitch_key, -1.0f, 1.0f);
    set.roll_key = fltlim(set.roll_key, -1.0f, 1.0f);
    set.yaw_key = fltlim(set.yaw_key, -1.0f, 1.0f);
}

// ---- arrow keys ----------------------------------------------------------------

const arrow_key_command arrow_keys[] = {
    {code_arrow_left, "Left arrow", -1, 0,
     "Look left (cockpit views); follow camera circles left; spot camera 100 m left; ATC list: column left"},
    {code_arrow_right, "Right arrow", 1, 0,
     "Look right (cockpit views); follow camera circles right; spot camera 100 m right; ATC list: column right"},
    {code_arrow_up, "Up arrow", 0, 1,
     "Look up (cockpit views); follow camera rises; spot camera 100 m forward; ATC list: row up"},
    {code_arrow_down, "Down arrow", 0, -1,
     "Look down (cockpit views); follow camera sinks; spot camera 100 m back; ATC list: row down"},
};
const int arrow_key_count = (int)(sizeof arrow_keys / sizeof arrow_keys[0]);

static const float spot_step = 100;   // m

// The head turns by the time step's worth of radians a press.
void freeviews_keys(int code)
{
    for (const arrow_key_command& a : arrow_keys) {
        if (a.code != code) continue;
        float across = (float)a.across, along = (float)a.along;
        // Right (+1) lowers view_hdg and left raises it, wrapped into 0..2π. With msc.dt at 0.05,
        // one press turns about 2.9 degrees.
        msc.view_hdg = fltwrap(msc.view_hdg - across * msc.dt, 0, 2 * con.pi);
        // Pitch stops at straight up and straight down, with no wrap.
        msc.view_pitch = fltlim(msc.view_pitch + along * msc.dt, -con.pi / 2, con.pi / 2);

        // The spot camera moves by the scene's view direction, held in degrees, and not by
        // msc.view_hdg.
        float h = scn.view_heading * con.degtorad, p = scn.view_pitch * con.degtorad;
        // "along" follows the view direction, with its horizontal part scaled by the cosine of the
        // pitch and its vertical part by the sine, so one press covers 100 m whatever the pitch.
        // "across" runs level at right angles to the heading.
        msc.spot_x += spot_step * (along * sinf(h) * cosf(p) + across * cosf(h));
        msc.spot_z += spot_step * (-along * cosf(h) * cosf(p) + across * sinf(h));
        msc.spot_y += spot_step * along * sinf(p);

        // The ATC cursor moves only while the list is shown. Up lowers the row number, and the row
        // and column stay within the list.
        if (atc.menu_on) {
            atc.menu_row = intlim(atc.menu_row - a.along, 0, atc_menu_rows - 1);
            atc.menu_col = intlim(atc.menu_col + a.across, 0, atc_menu_cols - 1);
        }
    }
}
