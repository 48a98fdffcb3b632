// The panel's press without a window, row by row: what one press at a point
// changes, and that nothing else in the records it may write moves. Shared
// borders working one area, points on a knob's split line, held steps,
// the slot's kind deciding between NAV 1 and the GPS, the lever quadrant's
// throttles, reversers and collective under the mouse and the joystick
// throttle, the GPS entry over a small table of its own, the panel keys'
// points, and courses from a damaged file.
#include <gtest/gtest.h>

#include "Do_atc.h"
#include "HL_FUNCT.h"
#include "HL_MNW.h"
#include "host_test.h"
#include "records.h"
#include "test_support.h"
#include "volanto_support.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// ---- where and how the press comes ---------------------------------------------------

struct pt {
    // Passed to manage_das unchanged, x first; the layout helpers below add their offsets straight
    // onto these.
    float x, y;
};
// A point made lazily: press calls it only after lay_out and the row's before have run, so ah_x(),
// hsi_x() and the rest are read for the aircraft that row lays out, not for whatever layout was
// current when the rows array was built.
typedef std::function<pt(void)> place;

// Points by the layout of the aircraft under test, known only once it is laid out.
place at(float x, float y) { return [=] { return pt{x, y}; }; }
place from_ah(float dx, float dy) { return [=] { return pt{ah_x() + dx, ah_y() + dy}; }; }
place from_supp(float dx, float dy) { return [=] { return pt{supp_x() + dx, supp_y() + dy}; }; }
place from_hsi(float dx, float dy) { return [=] { return pt{hsi_x() + dx, hsi_y() + dy}; }; }
place from_adf(float dx, float dy) { return [=] { return pt{adf_x() + dx, adf_y() + dy}; }; }
place from_baro(float dx, float dy) { return [=] { return pt{baro_x() + dx, baro_y() + dy}; }; }
place from_efis(float dx, float dy) { return [=] { return pt{efis_x() + dx, efis_y() + dy}; }; }
// The radio column and the lever group follow the layout in x alone: only dx is added, and y is an
// absolute screen row, e.g. from_radio(560, 290) presses at radio_x() + 560, 290.
place from_radio(float dx, float y) { return [=] { return pt{radio_x() + dx, y}; }; }
place from_levers(float dx, float y) { return [=] { return pt{eng_x() + dx, y}; }; }
// Where the control reader presses for the joystick throttle at t (0..1).
place stick_at(float t) { return from_levers(675, 11 + 48 * t); }

// The frame the button goes down, a button held past half a second, or the
// control reader's call for the joystick throttle (not dragging).
enum press_kind { fresh, held, stick };

// ---- what a press may change ----------------------------------------------------------

struct span {
    // The first byte of a field a press may write; expect_only honours it only inside the one
    // record of written that wholly contains it.
    const void* at;
    size_t size;
};
template <typename T>
span field(T& v)
{
    // For an array argument T is the whole array type, so sizeof v spans every element:
    // field(nav.xpdr) lets every transponder digit change, and field(flt.throttle_req) every
    // engine's throttle.
    return {&v, sizeof v};
}

// A named byte range copied whole by each snapshot; the name only labels failure messages.
struct record_bytes {
    const char* name;
    const void* at;
    size_t size;
};
// The records a press is checked against, in the order snapshots store them. Globals outside this
// list, such as atc, mnw, rel and the navaid tables, go unchecked, which is why the ATC list rows
// pass with an empty change list while atc moves.
const record_bytes written[] = {
    {"flt", &flt, sizeof flt}, {"set", &set, sizeof set}, {"msc", &msc, sizeof msc}, {"nav", &nav, sizeof nav},
    {"ins", &ins, sizeof ins}, {"ott", &ott, sizeof ott}, {"scn", &scn, sizeof scn},
};
// One byte string per entry of written, in the same order, so index k of a snapshot pairs with
// written[k].
typedef std::vector<std::string> snapshot;

snapshot take_snapshot(void)
{
    snapshot s;
    // The (pointer, length) string constructor copies the raw bytes, zeros included, so records
    // compare byte for byte later.
    for (const record_bytes& r : written) s.emplace_back((const char*)r.at, r.size);
    return s;
}

// Fails for every record that changed outside the fields allowed.
void expect_only(const snapshot& was, const std::vector<span>& allowed)
{
    // k walks written and the snapshot in step; was must come from take_snapshot so its entries
    // line up.
    for (size_t k = 0; k < sizeof written / sizeof written[0]; k++) {
        const record_bytes& r = written[k];
        std::string now((const char*)r.at, r.size);
        uintptr_t base = (uintptr_t)r.at;
        for (const span& f : allowed) {
            uintptr_t p = (uintptr_t)f.at;
            // Each allowed field lying wholly inside this record gets its current bytes
            // overwritten with the old ones, so changes there vanish from the comparison; a span
            // in another record, or one crossing this record's end, is passed over. The list
            // permits change without demanding it: the row's check tests the new value.
            if (p >= base && p + f.size <= base + r.size) now.replace(p - base, f.size, was[k], p - base, f.size);
        }
        // Nothing outside the allowed fields moved in this record.
        if (now == was[k]) continue;
        size_t i = 0;
        while (now[i] == was[k][i]) i++;
        // The search above stops at the first differing byte; clearing its low two bits reports
        // the 4-byte word holding it, e.g. a difference at byte 13 is shown as the word starting
        // at byte 12.
        i &= ~(size_t)3;
        int32_t w0, w1;
        float f0, f1;
        // The same four bytes are shown both as an integer and as a float, since nothing here
        // tells which type the record holds at that offset.
        memcpy(&w0, &was[k][i], 4), memcpy(&f0, &was[k][i], 4);
        memcpy(&w1, &now[i], 4), memcpy(&f1, &now[i], 4);
        ADD_FAILURE() << r.name << " changed outside the fields expected, first at byte " << i << ": " << w0
                      << " (" << f0 << ") became " << w1 << " (" << f1 << ")";
    }
}

// ---- one row of a table --------------------------------------------------------------------

typedef std::function<void(planestruct&)> options;

// One table row: aircraft shapes the layout, before sets up state after it, where gives the point,
// and changes lists the only fields allowed to differ once manage_das returns; check then tests
// their new values.
struct press_row {
    // Handed to SCOPED_TRACE so a failure names its row; it must stay valid while press runs.
    const char* name;
    options aircraft;                  // before the layout
    std::function<void(void)> before;  // the state the press meets
    place where;
    // fresh and held both press as a drag and differ only in delay_dragging; stick presses without
    // dragging.
    press_kind how;
    std::vector<span> changes;         // the fields it may change: everything else stays
    std::function<void(void)> check;
};

// Writes supptype, the kind of instrument in the supplementary slot; the rows see its effect
// through which knobs and radios answer afterwards.
options slot(int supptype) { return [=](planestruct& a) { a.supptype = supptype; }; }
options glass(void) { return [](planestruct& a) { a.paneltype = panel_glass; }; }

// A single piston aircraft on the dial panel with every slot filled and the
// second radio stack, so the radio column (156) and the lever group (-155)
// lie apart and off the origin; everything working, a frame of 0.05 s.
void lay_out(const options& aircraft)
{
    // Clears what earlier rows and tests left behind, so each row starts from the same state
    // whatever order rows run in.
    reset_suite_state();
    MACIBM_set_constants();
    // Every system working; rows that test a failure clear one entry in their before, which runs
    // after this.
    for (int& ok : rel.system_ok) ok = 1;
    // The row's options run inside this callback after radiotype is set, so they can change
    // anything the layout reads, radiotype included.
    lay_out_test_piston(panel_dials, [&](planestruct& a) {
        a.radiotype = radios_right;
        if (aircraft) aircraft(a);
    });
    // Held steps scale with this frame: the GPS value knob held for 0.05 s moves 5 entries, and
    // rows that set dt to 1 in their before see 100.
    msc.dt = 0.05f;
    // Times a press writes are offsets from this: the ident sets reply_on to 100 and reply_off to
    // 105, and the gear legs finish between 103 and 105.
    msc.sim_time = 100;
}

// tables, when given, fills data the layout does not, such as the GPS's own lists.
void press(const press_row& row, const std::function<void(void)>& tables = nullptr)
{
    SCOPED_TRACE(row.name);
    lay_out(row.aircraft);
    // Filled before row.before, so a row can still edit the filled tables, as the no-VOR row does
    // with nav_type.
    if (tables) tables();
    // stick calls come without dragging; fresh and held both drag, and held also sets
    // delay_dragging, the button held past half a second.
    mnw.now_dragging = row.how != stick;
    mnw.delay_dragging = row.how == held;
    // before runs after both flags are set, so a row may override them.
    if (row.before) row.before();
    // The point is resolved only now, against this row's own layout.
    pt p = row.where();
    // Taken after before, so the row's own setup is the baseline and only manage_das's writes
    // count as changes.
    snapshot was = take_snapshot();
    manage_das(p.x, p.y);
    expect_only(was, row.changes);
    // expect_only has already failed on stray writes; check adds the values the allowed fields
    // must hold.
    if (row.check) row.check();
}

// Feet in one metre; altitude targets are held in metres and vertical speeds in metres a second,
// converted to feet only inside the checks.
const float ft_per_m = 3.2808399f;
// Feet a minute in metres a second.
float fpm(float v) { return v / ft_per_m / 60; }

}  // namespace

// ---- screen areas, switches and the autopilot's targets ----------------------------------

TEST(PanelPress, SwitchesAndAutopilotTargets)
{
    // The replay rows start replay_speed at 4 so each of buttons 1 to 7 shows as a change; the row
    // with no before shows the same buttons writing nothing from the reset state.
    const press_row rows[] = {
        {"no joystick: the mouse takes the yoke", nullptr, [] { set.joy_device = -1; }, at(400, 400), fresh,
         {field(msc.mouse_yoke_on)}, [] { EXPECT_EQ(msc.mouse_yoke_on, 1); }},
        // The list acts on the row under the mouse: in the air, row 14 opens
        // the localizers' list.
        {"the ATC list up: the list takes the press, the yoke stays", nullptr,
         [] {
             // No joystick, as in the first row, so the yoke would take this press if the list did
             // not.
             set.joy_device = -1;
             flt.on_ground = 0;
             // The empty change list holds the seven checked records still, so the yoke is not
             // taken and the list alone acts on the press.
             atc.menu_on = 1;
             // The mouse fields match the press point, since the list picks its row from where the
             // mouse is.
             mnw.mx = 400, mnw.my = 400;
         },
         at(400, 400), fresh, {}, [] { EXPECT_EQ(atc.menu_level, atc_level_loc); }},
        {"the ATC list's last row, at its foot", nullptr,
         [] {
             flt.on_ground = 0;
             atc.menu_on = 1;
             // y 348 is the list's last row; choosing it closes the list, which menu_on going to 0
             // checks.
             mnw.mx = 400, mnw.my = 348;
         },
         at(400, 348), fresh, {},
         [] {
             EXPECT_EQ(atc.menu_row, atc_menu_rows - 1);
             EXPECT_EQ(atc.menu_on, 0) << "the emergency call made";
         }},
        {"a joystick in use: the yoke stays", nullptr, [] { set.joy_device = 15; }, at(400, 400), fresh, {}, nullptr},
        {"replay button 1 at its corner", nullptr, [] { set.replay_speed = 4; }, at(326, 540), fresh,
         {field(set.replay_speed)}, [] { EXPECT_EQ(set.replay_speed, 1); }},
        {"buttons 2 and 3 meet at 368: 2 left of it", nullptr, [] { set.replay_speed = 4; }, at(367, 550), fresh,
         {field(set.replay_speed)}, [] { EXPECT_EQ(set.replay_speed, 2); }},
        {"buttons 2 and 3 meet at 368: 3 on it", nullptr, [] { set.replay_speed = 4; }, at(368, 550), fresh,
         {field(set.replay_speed)}, [] { EXPECT_EQ(set.replay_speed, 3); }},
        {"buttons 5 and 6 meet at 432: 5 left of it", nullptr, [] { set.replay_speed = 4; }, at(431, 560), fresh,
         {field(set.replay_speed)}, [] { EXPECT_EQ(set.replay_speed, 5); }},
        {"button 7's icon's last column", nullptr, [] { set.replay_speed = 4; }, at(474, 550), fresh,
         {field(set.replay_speed)}, [] { EXPECT_EQ(set.replay_speed, 7); }},
        {"flying: the replay buttons are dead", nullptr, nullptr, at(336, 550), fresh, {}, nullptr},
        {"landing lights at the switch's corner", nullptr, nullptr, at(26, 314), fresh, {field(ins.ldg_lights)},
         [] { EXPECT_EQ(ins.ldg_lights, 1); }},
        {"no head-up display to switch", [](planestruct& a) { a.HUDtype = hud_none; }, nullptr, at(92, 322), fresh, {},
         nullptr},
        {"hook down", [](planestruct& a) { a.arrestingEQ = 1; }, [] { ins.hook_down = 1; }, at(560, 322), fresh,
         {field(ins.hook_down)}, [] { EXPECT_EQ(ins.hook_down, 0); }},
        {"JATO fires", [](planestruct& a) { a.jatoEQ = 1; }, [] { flt.jato_left = 5; }, at(700, 322), fresh,
         {field(ins.jato_burning)}, [] { EXPECT_EQ(ins.jato_burning, 1); }},
        {"JATO spent at 0.01 s: dead", [](planestruct& a) { a.jatoEQ = 1; }, [] { flt.jato_left = 0.01f; },
         at(700, 322), fresh, {}, nullptr},
        {"JATO burning is never put out here", [](planestruct& a) { a.jatoEQ = 1; },
         [] {
             // Already burning with fuel left: the empty change list shows the press neither
             // restarts nor stops it.
             flt.jato_left = 5;
             ins.jato_burning = 1;
         },
         at(700, 322), fresh, {}, nullptr},
        {"jettison: the load and the fires nearer than 100 m", [](planestruct& a) { a.jettisonEQ = 1; },
         [] {
             flt.jettison = 300;
             // The aircraft at x 1000, y 50, z 2000.
             flt.pos_x[0] = 1000, flt.pos_y[0] = 50, flt.pos_z[0] = 2000;
             // Each fire sits off the aircraft along one axis only: 50 m in x, 100 m in y, 99 m in
             // z. The checks then tell a fire strictly nearer than 100 m, put out, from one
             // exactly 100 m away, left burning.
             const float fire[3][3] = {{1050, 50, 2000}, {1000, 150, 2000}, {1000, 50, 2099}};
             for (int i = 0; i < 3; i++) {
                 scn.fire_on[i] = 1;
                 for (int c = 0; c < 3; c++) scn.fire_xyz[i][c] = fire[i][c];
             }
         },
         at(656, 322), fresh, {field(flt.jettison), field(scn.fire_on)},
         [] {
             // The load is emptied whatever it held, 300 here.
             EXPECT_EQ(flt.jettison, 0.0f);
             EXPECT_EQ(scn.fire_on[0], 0);
             EXPECT_EQ(scn.fire_on[1], 1) << "exactly 100 m away";
             EXPECT_EQ(scn.fire_on[2], 0);
         }},
        {"a helicopter's jettison sits 100 to the left",
         [](planestruct& a) {
             // The same jettison equipment on a helicopter; the row shows its switch answering at
             // u 536 rather than the fixed wing's 656.
             a.is_heli = 1;
             a.jettisonEQ = 1;
         },
         [] { flt.jettison = 300; }, at(536, 322), fresh, {field(flt.jettison)},
         [] { EXPECT_EQ(flt.jettison, 0.0f); }},
        // 1234.5 m is 4050.2 ft.
        {"altitude target up lands on whole hundreds", nullptr, [] { ott.alt_target = 1234.5f; }, at(315, 316),
         fresh, {field(ott.alt_target)}, [] { EXPECT_NEAR(ott.alt_target * ft_per_m, 4200, 0.01); }},
        {"altitude target on its line steps down", nullptr, [] { ott.alt_target = 1234.5f; }, at(315, 315), fresh,
         {field(ott.alt_target)}, [] { EXPECT_NEAR(ott.alt_target * ft_per_m, 4000, 0.01); }},
        {"altitude target stops at 0", nullptr, [] { ott.alt_target = 20; }, at(305, 305), fresh,
         {field(ott.alt_target)}, [] { EXPECT_EQ(ott.alt_target, 0.0f); }},
        {"altitude target stops at 90,000 ft", nullptr, [] { ott.alt_target = 90000 / ft_per_m; }, at(325, 325),
         fresh, {field(ott.alt_target)}, [] { EXPECT_NEAR(ott.alt_target * ft_per_m, 90000, 0.05); }},
        {"vertical-speed target up lands on whole hundreds", nullptr, [] { ott.vvi_target = fpm(230); },
         at(400, 320), fresh, {field(ott.vvi_target)}, [] { EXPECT_NEAR(ott.vvi_target, fpm(300), 1e-5); }},
        {"vertical-speed target on its line steps down", nullptr, [] { ott.vvi_target = fpm(230); }, at(400, 315),
         fresh, {field(ott.vvi_target)}, [] { EXPECT_NEAR(ott.vvi_target, fpm(100), 1e-5); }},
        {"speed target up in fives", nullptr, [] { ott.speed_target = 101; }, at(485, 325), fresh,
         {field(ott.speed_target)}, [] { EXPECT_EQ(ott.speed_target, 105.0f); }},
        {"speed target on its line steps down", nullptr, [] { ott.speed_target = 101; }, at(485, 315), fresh,
         {field(ott.speed_target)}, [] { EXPECT_EQ(ott.speed_target, 95.0f); }},
        {"speed target stops at 0", nullptr, [] { ott.speed_target = 2; }, at(475, 305), fresh,
         {field(ott.speed_target)}, [] { EXPECT_EQ(ott.speed_target, 0.0f); }},
    };
    // Each row goes through press, which lays the aircraft out again, so rows share nothing but
    // the constants above.
    for (const press_row& row : rows) press(row);
}

// ---- instrument knobs --------------------------------------------------------------------

// Each knob either side of its line, on the line, and held; the glass
// panel's HSI knobs 30 lower.
TEST(PanelPress, InstrumentKnobsSplitAtTheirLines)
{
    // Each knob's rows share one starting value and differ only in point and press kind: the HSI
    // course at 10 reads 9 left of its line, 11 right, unchanged on it and 13 when held. Direction
    // differs by knob: the VOR course and ADF card go up on the left and down on the right.
    const press_row rows[] = {
        {"HSI course left: -1", nullptr, [] { nav.nav_crs2 = 10; }, from_hsi(-50, -50), fresh,
         {field(nav.nav_crs2)}, [] { EXPECT_EQ(nav.nav_crs2, 9.0f); }},
        {"HSI course right: +1", nullptr, [] { nav.nav_crs2 = 10; }, from_hsi(-25, -50), fresh,
         {field(nav.nav_crs2)}, [] { EXPECT_EQ(nav.nav_crs2, 11.0f); }},
        {"HSI course on its line", nullptr, [] { nav.nav_crs2 = 10; }, from_hsi(-37, -50), fresh, {}, nullptr},
        {"HSI course held: 3 a frame", nullptr, [] { nav.nav_crs2 = 10; }, from_hsi(-25, -50), held,
         {field(nav.nav_crs2)}, [] { EXPECT_EQ(nav.nav_crs2, 13.0f); }},
        {"HSI course below 0 wraps", nullptr, [] { nav.nav_crs2 = 0.5f; }, from_hsi(-50, -50), fresh,
         {field(nav.nav_crs2)}, [] { EXPECT_EQ(nav.nav_crs2, 359.5f); }},
        {"glass panel: the course knob 30 lower", glass(), [] { nav.nav_crs2 = 10; }, from_hsi(-25, -80), fresh,
         {field(nav.nav_crs2)}, [] { EXPECT_EQ(nav.nav_crs2, 11.0f); }},
        {"glass panel: the dial panel's point misses", glass(), [] { nav.nav_crs2 = 10; }, from_hsi(-25, -41),
         fresh, {}, nullptr},
        {"heading bug left of 0 wraps to 359", nullptr, nullptr, from_hsi(35, -50), fresh, {field(nav.hdg_bug)},
         [] { EXPECT_EQ(nav.hdg_bug, 359); }},
        {"heading bug on its line", nullptr, [] { nav.hdg_bug = 90; }, from_hsi(47, -50), fresh, {}, nullptr},
        {"heading bug held right past 359", nullptr, [] { nav.hdg_bug = 358; }, from_hsi(60, -50), held,
         {field(nav.hdg_bug)}, [] { EXPECT_EQ(nav.hdg_bug, 1); }},
        {"glass panel: the heading bug 30 lower", glass(), [] { nav.hdg_bug = 90; }, from_hsi(35, -70), fresh,
         {field(nav.hdg_bug)}, [] { EXPECT_EQ(nav.hdg_bug, 89); }},
        {"VOR course left: +1", slot(1), [] { nav.nav_crs1 = 100; }, from_supp(-38, -40), fresh,
         {field(nav.nav_crs1)}, [] { EXPECT_EQ(nav.nav_crs1, 101.0f); }},
        {"VOR course held right: -3", slot(1), [] { nav.nav_crs1 = 100; }, from_supp(-18, -40), held,
         {field(nav.nav_crs1)}, [] { EXPECT_EQ(nav.nav_crs1, 97.0f); }},
        {"VOR course on its line", slot(1), [] { nav.nav_crs1 = 100; }, from_supp(-28, -40), fresh, {}, nullptr},
        {"no VOR indicator: its knob is dead", slot(0), [] { nav.nav_crs1 = 100; }, from_supp(-38, -40), fresh, {},
         nullptr},
        {"ADF card left from 359: +1 wraps", nullptr, [] { ins.adf_card = 359; }, from_adf(-40, -50), fresh,
         {field(ins.adf_card)}, [] { EXPECT_EQ(ins.adf_card, 0); }},
        {"ADF card held right: -3 wraps", nullptr, [] { ins.adf_card = 1; }, from_adf(-30, -50), held,
         {field(ins.adf_card)}, [] { EXPECT_EQ(ins.adf_card, 358); }},
        {"ADF card on its line", nullptr, [] { ins.adf_card = 90; }, from_adf(-35, -50), fresh, {}, nullptr},
        {"no ADF on the panel: its knob is dead", nullptr, [] { ins.ins_on[ins_adf] = 0; }, from_adf(-40, -50),
         fresh, {}, nullptr},
        {"attitude symbol up", nullptr, nullptr, from_ah(55, -50), fresh, {field(set.ah_adjust)},
         [] { EXPECT_EQ(set.ah_adjust, 1.0f); }},
        {"attitude symbol held: still 1", nullptr, nullptr, from_ah(55, -60), held, {field(set.ah_adjust)},
         [] { EXPECT_EQ(set.ah_adjust, -1.0f); }},
        {"attitude symbol on its line", nullptr, nullptr, from_ah(55, -55), fresh, {}, nullptr},
        {"attitude symbol stops at 10", nullptr, [] { set.ah_adjust = 10; }, from_ah(70, -40), fresh, {}, nullptr},
        {"glass panel: no attitude knob", glass(), nullptr, from_ah(55, -50), fresh, {}, nullptr},
        // On the six-pack the knob and its line sit 3 below the slot's centre.
        {"altimeter setting up on the six-pack", nullptr, nullptr, from_baro(0, 5), fresh, {field(ins.altim_set)},
         [] { EXPECT_NEAR(ins.altim_set, 29.923f, 1e-5); }},
        {"altimeter setting held: no bigger step", nullptr, nullptr, from_baro(0, -10), held,
         {field(ins.altim_set)}, [] { EXPECT_NEAR(ins.altim_set, 29.917f, 1e-5); }},
        {"altimeter setting on the six-pack's line", nullptr, nullptr, from_baro(0, -3), fresh, {}, nullptr},
        {"altimeter setting on the glass panel: 0.01", glass(), nullptr, from_baro(0, -3), fresh,
         {field(ins.altim_set)}, [] { EXPECT_NEAR(ins.altim_set, 29.91f, 1e-5); }},
        {"altimeter setting stops at 35", nullptr, [] { ins.altim_set = 35; }, from_baro(0, 12), fresh, {}, nullptr},
        {"decision height up 10 below 600", slot(4), [] { ins.dh_ft = 100; }, from_supp(-40, -45), fresh,
         {field(ins.dh_ft)}, [] { EXPECT_EQ(ins.dh_ft, 110.0f); }},
        {"decision height from 590 up to 600", slot(4), [] { ins.dh_ft = 590; }, from_supp(-40, -45), fresh,
         {field(ins.dh_ft)}, [] { EXPECT_EQ(ins.dh_ft, 600.0f); }},
        {"decision height down 100 from 600", slot(4), [] { ins.dh_ft = 600; }, from_supp(-40, -35), fresh,
         {field(ins.dh_ft)}, [] { EXPECT_EQ(ins.dh_ft, 500.0f); }},
        {"decision height on its line", slot(4), [] { ins.dh_ft = 100; }, from_supp(-40, -40), held, {}, nullptr},
        {"decision height stops at 0", slot(4), [] { ins.dh_ft = 5; }, from_supp(-40, -35), fresh,
         {field(ins.dh_ft)}, [] { EXPECT_EQ(ins.dh_ft, 0.0f); }},
    };
    for (const press_row& row : rows) press(row);
}

// ---- display buttons --------------------------------------------------------------------

TEST(PanelPress, DisplayButtonsAndTheirSharedBorders)
{
    // efis_range(), efis_mode(), efis_wx(), efis_tfc() and the map accessors are assigned to, so
    // they return references, and field() on them takes the stored value's address.
    const press_row rows[] = {
        {"glass range doubled", glass(), [] { efis_range() = 8; }, from_efis(215, 35), fresh,
         {field(efis_range())}, [] { EXPECT_EQ(efis_range(), 16.0f); }},
        // Doubled to the 32 limit, then halved: no single button gives 16 from 20.
        {"u = 230 doubles then halves", glass(), [] { efis_range() = 20; }, from_efis(230, 35), fresh,
         {field(efis_range())}, [] { EXPECT_EQ(efis_range(), 16.0f); }},
        {"u = 260 halves and selects mode 1", glass(),
         [] {
             // Range 16 in mode 2: the press at u 260 must halve the range to 8 and select mode 1
             // together, so both fields are listed and neither counts as stray.
             efis_range() = 16;
             efis_mode() = 2;
         },
         from_efis(260, 20), fresh, {field(efis_range()), field(efis_mode())},
         [] {
             EXPECT_EQ(efis_range(), 8.0f);
             EXPECT_EQ(efis_mode(), 1);
         }},
        {"glass range stops at 4", glass(), [] { efis_range() = 4; }, from_efis(245, 35), fresh, {}, nullptr},
        {"glass mode 2", glass(), [] { efis_mode() = 1; }, from_efis(305, 50), fresh, {field(efis_mode())},
         [] { EXPECT_EQ(efis_mode(), 2); }},
        {"glass weather", glass(), [] { efis_wx() = 1; }, from_efis(335, 35), fresh, {field(efis_wx())},
         [] { EXPECT_EQ(efis_wx(), 0); }},
        {"glass traffic at the right end", glass(), nullptr, from_efis(380, 35), fresh, {field(efis_tfc())},
         [] { EXPECT_EQ(efis_tfc(), 1); }},
        {"six-pack: the glass buttons are dead", nullptr, [] { efis_range() = 8; }, from_efis(215, 35), fresh, {},
         nullptr},
        {"ECAM page 3", [](planestruct& a) { a.ecam = 1; }, nullptr, from_levers(650, 150), fresh,
         {field(ins.ecam_page)}, [] { EXPECT_EQ(ins.ecam_page, 3); }},
        {"ECAM pages 3 and 4 share u = 675: 4 wins", [](planestruct& a) { a.ecam = 1; }, nullptr,
         from_levers(675, 150), fresh, {field(ins.ecam_page)}, [] { EXPECT_EQ(ins.ecam_page, 4); }},
        {"ECAM cautions", [](planestruct& a) { a.ecam = 1; }, nullptr, from_levers(790, 160), fresh,
         {field(ins.ecam_page)}, [] { EXPECT_EQ(ins.ecam_page, 7); }},
        {"no ECAM: its buttons are dead", nullptr, nullptr, from_levers(650, 150), fresh, {}, nullptr},
        {"map mode 0 at the top", slot(3), [] { map_mode() = 2; }, from_supp(38, 30), fresh, {field(map_mode())},
         [] { EXPECT_EQ(map_mode(), 0); }},
        {"map exactly 22 above the centre: mode 1", slot(3), [] { map_mode() = 2; }, from_supp(38, 22), fresh,
         {field(map_mode())}, [] { EXPECT_EQ(map_mode(), 1); }},
        {"map mode 2", slot(3), nullptr, from_supp(38, 0), fresh, {field(map_mode())},
         [] { EXPECT_EQ(map_mode(), 2); }},
        {"map range halved", slot(3), [] { map_range() = 30; }, from_supp(38, -20), fresh, {field(map_range())},
         [] { EXPECT_EQ(map_range(), 15.0f); }},
        {"map range doubled at the foot, to 30 at most", slot(3), [] { map_range() = 20; }, from_supp(38, -40),
         fresh, {field(map_range())}, [] { EXPECT_EQ(map_range(), 30.0f); }},
        {"second map range doubled left of its line", slot(6), [] { map2_range() = 10; }, from_supp(-20, -40),
         fresh, {field(map2_range())}, [] { EXPECT_EQ(map2_range(), 20.0f); }},
        {"second map range halved on its line, 7.5 at least", slot(6), [] { map2_range() = 10; },
         from_supp(-2, -40), fresh, {field(map2_range())}, [] { EXPECT_EQ(map2_range(), 7.5f); }},
        {"the stopwatch starts with an empty slot", slot(0), nullptr, from_supp(-30, -70), fresh,
         {field(msc.timer_on)}, [] { EXPECT_EQ(msc.timer_on, 1); }},
        {"the stopwatch resets", slot(0), [] { msc.timer = 120; }, from_supp(0, -70), fresh, {field(msc.timer)},
         [] { EXPECT_EQ(msc.timer, 0.0f); }},
        {"the stopwatch's shared border resets alone", slot(0),
         [] {
             // The timer runs with 120 s on it; the press on the shared border must zero the time
             // and leave timer_on at 1, which the check tests because both fields are allowed to
             // change.
             msc.timer = 120;
             msc.timer_on = 1;
         },
         from_supp(-15, -58), fresh, {field(msc.timer), field(msc.timer_on)},
         [] {
             EXPECT_EQ(msc.timer, 0.0f);
             EXPECT_EQ(msc.timer_on, 1);
         }},
    };
    for (const press_row& row : rows) press(row);
}

// ---- the radio column ----------------------------------------------------------------------

// The slot's kind decides between NAV 1, COM 1 and the DME selector, and
// the GPS box under them; the knobs step down on their lines, and a border
// two knobs or digits share steps the right one alone.
TEST(PanelPress, RadioColumnByTheSupplementarySlot)
{
    // The GPS box's fields; rows whose point falls on the GPS box instead of a radio allow these,
    // and their checks show the radio they would otherwise have hit stayed put.
    const std::vector<span> gps = {field(nav.gps_mode), field(nav.gps_index), field(nav.gps_id_char),
                                   field(nav.gps_cursor), field(nav.panel_preset)};
    // Frequencies are in hundredths of a megahertz: 11170 is 111.70, a megahertz step moves it by
    // 100 and a fraction step by 5, so NAV 2 at 11795 goes up to 11700 with its megahertz left
    // alone. The ADF frequency is a whole number whose hundreds, tens and units step apart.
    const press_row rows[] = {
        {"audio: left of r + 560 picks 4", nullptr, nullptr, from_radio(550, 290), fresh, {field(nav.audio_sel)},
         [] { EXPECT_EQ(nav.audio_sel, 4); }},
        {"audio: r + 560 picks 0", nullptr, [] { nav.audio_sel = 2; }, from_radio(560, 290), fresh,
         {field(nav.audio_sel)}, [] { EXPECT_EQ(nav.audio_sel, 0); }},
        {"audio: the right end picks 3", nullptr, nullptr, from_radio(640, 300), fresh, {field(nav.audio_sel)},
         [] { EXPECT_EQ(nav.audio_sel, 3); }},
        {"DME on NAV 2 with the VOR indicator", slot(1), nullptr, from_radio(630, 270), fresh, {field(nav.dme_sel)},
         [] { EXPECT_EQ(nav.dme_sel, 1); }},
        {"DME back on NAV 1 with the RMI", slot(7), [] { nav.dme_sel = 1; }, from_radio(610, 270), fresh,
         {field(nav.dme_sel)}, [] { EXPECT_EQ(nav.dme_sel, 0); }},
        {"with the map in the slot the DME point is the GPS airport button", slot(3), [] { nav.gps_mode = 3; },
         from_radio(630, 270), fresh, gps, [] { EXPECT_EQ(nav.gps_mode, 1); }},
        {"NAV 1 up a megahertz", slot(1), [] { nav.nav1 = 11170; }, from_radio(600, 225), fresh, {field(nav.nav1)},
         [] { EXPECT_EQ(nav.nav1, 11270); }},
        {"NAV 1 on its line steps down", slot(1), [] { nav.nav1 = 11170; }, from_radio(600, 220), fresh,
         {field(nav.nav1)}, [] { EXPECT_EQ(nav.nav1, 11070); }},
        {"NAV 1 fraction up", slot(7), [] { nav.nav1 = 11170; }, from_radio(625, 232), fresh, {field(nav.nav1)},
         [] { EXPECT_EQ(nav.nav1, 11175); }},
        {"no NAV 1 with the radar altimeter: the point is the GPS cursor knob", slot(4), [] { nav.nav1 = 11170; },
         from_radio(600, 225), fresh, gps,
         [] {
             // The same point as the NAV 1 row above, with only the slot changed: the frequency
             // stays and the GPS cursor knob moves instead.
             EXPECT_EQ(nav.nav1, 11170);
             EXPECT_EQ(nav.gps_cursor, 4);
         }},
        {"NAV 2 with any slot: the fraction wraps without a carry", slot(3), [] { nav.nav2 = 11795; },
         from_radio(625, 175), fresh, {field(nav.nav2)}, [] { EXPECT_EQ(nav.nav2, 11700); }},
        {"NAV 2 on its line from 108 wraps to 117", slot(0), [] { nav.nav2 = 10800; }, from_radio(600, 171), fresh,
         {field(nav.nav2)}, [] { EXPECT_EQ(nav.nav2, 11700); }},
        {"COM 1 with the RMI", slot(7), [] { nav.com1 = 12100; }, from_radio(530, 225), fresh, {field(nav.com1)},
         [] { EXPECT_EQ(nav.com1, 12200); }},
        {"COM 1 fraction down on its line wraps without a borrow", slot(1), [] { nav.com1 = 12100; },
         from_radio(560, 220), fresh, {field(nav.com1)}, [] { EXPECT_EQ(nav.com1, 12195); }},
        {"COM 1 without a NAV 1 receiver is dead", slot(0), [] { nav.com1 = 12100; }, from_radio(530, 225), fresh,
         gps, [] { EXPECT_EQ(nav.com1, 12100); }},
        {"COM 2 down from 118 wraps to 136", slot(3), [] { nav.com2 = 11800; }, from_radio(530, 171), fresh,
         {field(nav.com2)}, [] { EXPECT_EQ(nav.com2, 13600); }},
        {"COM 2's knobs share r + 546: the fraction steps alone", nullptr, [] { nav.com2 = 12100; },
         from_radio(546, 175), fresh, {field(nav.com2)}, [] { EXPECT_EQ(nav.com2, 12105); }},
        {"ADF hundreds up", nullptr, [] { nav.adf = 350; }, from_adf(-15, -80), fresh, {field(nav.adf)},
         [] { EXPECT_EQ(nav.adf, 450); }},
        {"ADF hundreds on its line steps down", nullptr, [] { nav.adf = 350; }, from_adf(-15, -83), fresh,
         {field(nav.adf)}, [] { EXPECT_EQ(nav.adf, 250); }},
        {"ADF hundreds and tens share adf_x - 5: the tens step alone", nullptr, [] { nav.adf = 350; },
         from_adf(-5, -75), fresh, {field(nav.adf)}, [] { EXPECT_EQ(nav.adf, 360); }},
        {"ADF units 9 up to 0", nullptr, [] { nav.adf = 359; }, from_adf(25, -71), fresh, {field(nav.adf)},
         [] { EXPECT_EQ(nav.adf, 350); }},
        {"no ADF on the panel: its digits are dead", nullptr,
         [] {
             // The ADF taken off the panel after layout; with the empty change list the digits'
             // point writes nothing at all.
             nav.adf = 350;
             ins.ins_on[ins_adf] = 0;
         },
         from_adf(-15, -80), fresh, {}, nullptr},
        {"transponder digit 0 up", nullptr, [] { nav.xpdr[0] = 1; }, from_radio(571, 135), fresh, {field(nav.xpdr)},
         [] { EXPECT_EQ(nav.xpdr[0], 2); }},
        {"transponder on its line steps down", nullptr, [] { nav.xpdr[0] = 1; }, from_radio(571, 130), fresh,
         {field(nav.xpdr)}, [] { EXPECT_EQ(nav.xpdr[0], 0); }},
        {"transponder digit 3 from 7 up to 0", nullptr, [] { nav.xpdr[3] = 7; }, from_radio(631, 140), fresh,
         {field(nav.xpdr)}, [] { EXPECT_EQ(nav.xpdr[3], 0); }},
        {"transponder digits 0 and 1 share r + 581: digit 1 steps alone", nullptr,
         [] {
             // Digit 0 at 1 and digit 1 at 2, so the check can tell which digit the shared border
             // stepped.
             nav.xpdr[0] = 1;
             nav.xpdr[1] = 2;
         },
         from_radio(581, 135), fresh, {field(nav.xpdr)},
         [] {
             EXPECT_EQ(nav.xpdr[0], 1);
             EXPECT_EQ(nav.xpdr[1], 3);
         }},
    };
    for (const press_row& row : rows) press(row);
}

// ---- autopilot buttons, ident, brakes, trims and gear -------------------------------------------

TEST(PanelPress, AutopilotButtonsBrakesTrimsAndGear)
{
    // One span per autopilot mode through ott_mode, which returns a reference to mode k's flag; a
    // row listing these may switch any mode and no other field.
    std::vector<span> modes;
    for (int k = 0; k < ap_modes; k++) modes.push_back(field(ott_mode(ott, k)));
    // Altitude hold and vertical speed also set a new vertical-speed target, so their rows allow
    // it too.
    std::vector<span> modes_and_vvi = modes;
    modes_and_vvi.push_back(field(ott.vvi_target));
    // The gear handle writes the handle state and every leg's timer.
    const std::vector<span> gear = {field(set.gear_down), field(set.gear_time)};
    // on(ks) switches the listed modes on in before; modes_are checks every mode by index, naming
    // the one that differs.
    auto on = [](std::vector<int> ks) {
        return [=] {
            for (int k : ks) ott_mode(ott, k) = 1;
        };
    };
    auto modes_are = [](std::vector<int> want) {
        return [=] {
            for (int k = 0; k < ap_modes; k++) EXPECT_EQ(ott_mode(ott, k), want[k]) << "mode " << k;
        };
    };
    // Mode order in the checks: 0 heading, 1 NAV 1, 2 NAV 2, 3 altitude hold, 5 glide slope, 6
    // speed. From modes 1, 2 and 3 on, heading hold gives 1, 0, 0, 1: NAV 1 and NAV 2 go off while
    // altitude hold stays.
    const press_row rows[] = {
        {"heading hold on, the NAV modes off", nullptr, on({1, 2, 3}), from_radio(500, 90), fresh, modes,
         modes_are({1, 0, 0, 1, 0, 0, 0})},
        {"u = 517 is NAV 1's", nullptr, on({0}), from_radio(517, 80), fresh, modes, modes_are({0, 1, 0, 0, 0, 0, 0})},
        {"NAV 2 clears heading and NAV 1", nullptr, on({0, 1, 6}), from_radio(540, 105), fresh, modes,
         modes_are({0, 0, 1, 0, 0, 0, 1})},
        {"the speed button owns its right edge", nullptr, nullptr, from_radio(640, 90), fresh, modes,
         modes_are({0, 0, 0, 0, 0, 0, 1})},
        {"a second press turns the glide slope off", nullptr, on({5}), from_radio(610, 90), fresh, modes,
         modes_are({0, 0, 0, 0, 0, 0, 0})},
        {"altitude hold at +300 fpm climbs at 500", nullptr,
         [] {
             // Plus 300 fpm here, and minus 300 in the next row, both become a 500 fpm climb; the
             // minus 800 row lists only the modes, so a descent that steep must keep its target.
             ott.vvi_target = fpm(300);
             ott.ap_vvi = ott.ap_gs = 1;
         },
         from_radio(570, 90), fresh, modes_and_vvi,
         [] {
             EXPECT_EQ(ott.ap_alt, 1);
             EXPECT_EQ(ott.ap_vvi, 0);
             EXPECT_EQ(ott.ap_gs, 0);
             EXPECT_NEAR(ott.vvi_target, fpm(500), 1e-4);
         }},
        {"altitude hold at -300 fpm climbs at 500", nullptr, [] { ott.vvi_target = fpm(-300); }, from_radio(570, 90),
         fresh, modes_and_vvi, [] { EXPECT_NEAR(ott.vvi_target, fpm(500), 1e-4); }},
        {"altitude hold keeps a descent of 800 fpm", nullptr, [] { ott.vvi_target = fpm(-800); },
         from_radio(557, 90), fresh, modes, [] { EXPECT_EQ(ott.ap_alt, 1); }},
        {"vertical speed takes the present climb", nullptr,
         [] {
             // A climb of 3.5 m/s; vvi_target is held in metres a second, so the check expects
             // exactly 3.5.
             flt.vel_y = 3.5;
             ott.ap_alt = 1;
         },
         from_radio(590, 90), fresh, modes_and_vvi,
         [] {
             EXPECT_EQ(ott.ap_vvi, 1);
             EXPECT_EQ(ott.ap_alt, 0);
             EXPECT_EQ(ott.vvi_target, 3.5f);
         }},
        {"transponder ident", nullptr, nullptr, from_radio(527, 130), fresh,
         {field(ins.reply_on), field(ins.reply_off)},
         [] {
             // reply_on is the press time, sim_time 100, and reply_off five seconds later.
             EXPECT_EQ(ins.reply_on, 100.0f);
             EXPECT_EQ(ins.reply_off, 105.0f);
         }},
        {"transponder ident's second box", nullptr, nullptr, from_radio(550, 155), fresh,
         {field(ins.reply_on), field(ins.reply_off)}, [] { EXPECT_EQ(ins.reply_on, 100.0f); }},
        {"brakes on", nullptr, nullptr, from_radio(494, 5), fresh, {field(flt.brake_ratio)},
         [] { EXPECT_EQ(flt.brake_ratio, 1.0f); }},
        {"brakes at 0.1 come off", nullptr, [] { flt.brake_ratio = 0.1f; }, from_radio(520, 10), fresh,
         {field(flt.brake_ratio)}, [] { EXPECT_EQ(flt.brake_ratio, 0.0f); }},
        {"the brakes' press fires a waiting catapult", nullptr,
         [] {
             // Brakes set and waiting on the catapult: this press releases them and launches.
             flt.brake_ratio = 1;
             set.on_catapult = 1;
         },
         from_radio(564, 20), fresh, {field(flt.brake_ratio), field(set.on_catapult), field(set.catapult_run)},
         [] {
             EXPECT_EQ(set.on_catapult, 0);
             EXPECT_EQ(set.catapult_run, 1);
         }},
        {"and starts a waiting tow", nullptr,
         [] {
             // The same release with a tow waiting instead of a catapult.
             flt.brake_ratio = 1;
             set.tow_hold = 1;
         },
         from_radio(520, 10), fresh,
         {field(flt.brake_ratio), field(set.tow_hold), field(set.tow_on)},
         [] {
             EXPECT_EQ(set.tow_hold, 0);
             EXPECT_EQ(set.tow_on, 1);
         }},
        {"aileron trim left of r + 586 down", nullptr, nullptr, from_radio(576, 45), fresh, {field(flt.roll_trim)},
         [] { EXPECT_NEAR(flt.roll_trim, -0.005f, 1e-7); }},
        {"aileron trim at r + 586 up", nullptr, nullptr, from_radio(586, 45), fresh, {field(flt.roll_trim)},
         [] { EXPECT_NEAR(flt.roll_trim, 0.005f, 1e-7); }},
        {"aileron trim stops at 1", nullptr, [] { flt.roll_trim = 0.999f; }, from_radio(606, 60), fresh,
         {field(flt.roll_trim)}, [] { EXPECT_EQ(flt.roll_trim, 1.0f); }},
        {"rudder trim down", nullptr, nullptr, from_radio(570, 10), fresh, {field(flt.yaw_trim)},
         [] { EXPECT_NEAR(flt.yaw_trim, -0.005f, 1e-7); }},
        {"gear up: each leg done 3 to 5 s on", [](planestruct& a) { a.gear_retract = 1; }, [] { set.gear_down = 1; },
         from_radio(625, 30), fresh, gear,
         [] {
             // Each leg is given its own finish time, 3 to 5 s past sim_time 100; the range-based
             // for checks every element of gear_time.
             EXPECT_EQ(set.gear_down, 0);
             for (float t : set.gear_time) {
                 EXPECT_GE(t, 103.0f);
                 EXPECT_LE(t, 105.0f);
             }
         }},
        {"a failed left leg never finishes", [](planestruct& a) { a.gear_retract = 1; },
         [] { rel.system_ok[sys_gear + 1] = 0; }, from_radio(610, 0), fresh, gear,
         [] {
             // Leg 1's system failed: the handle stays down, leg 1's time goes to 9.9e9 s, far
             // past any sim_time here, and leg 0 is timed as usual.
             EXPECT_EQ(set.gear_down, 1);
             EXPECT_EQ(set.gear_time[1], 9.9e9f);
             EXPECT_LE(set.gear_time[0], 105.0f);
         }},
        {"fixed gear: the handle is dead", nullptr, nullptr, from_radio(625, 30), fresh, {}, nullptr},
    };
    for (const press_row& row : rows) press(row);
}

// The stick's button 4 (the factory map's brakes) holds the brakes and lets
// them go on release, past the switch. Waiting on the catapult or behind the
// tow plane, the switch's next press sets them and fires nothing; the one
// after lets them go and fires.
TEST(PanelPress, OnlyThePressThatLetsTheBrakesGoFiresTheCatapultOrTheTow)
{
    host_test_joy_no_system(0);
    // Every virtual stick detached, so a device still readable at 0 can only be hardware.
    host_test_joy_detach_all();
    host_joy_state real;
    // A real stick's buttons cannot be driven from here, so the test skips rather than read them.
    if (host_joy_read(0, &real)) GTEST_SKIP() << "a real stick is plugged in";
    // waiting points at the flag the brake release may end and fired at the one it must start, so
    // one loop body serves both the catapult and the tow.
    const struct {
        const char* what;
        int* waiting;
        int* fired;
    } waits[] = {{"on the catapult", &set.on_catapult, &set.catapult_run},
                 {"behind the tow plane", &set.tow_hold, &set.tow_on}};
    for (const auto& w : waits) {
        SCOPED_TRACE(w.what);
        // A fresh layout per case, so the catapult case leaves nothing set for the tow case.
        lay_out(nullptr);
        ASSERT_EQ(host_test_joy_attach(), 0);
        set.joy_device = joy_first;
        // Input 7 is button 4: inputs 0 to 3 belong to the hat, so button 4's bit, 1u << 3, drives
        // input 4 + 3.
        set.joy_button_map[7] = joy_action_brakes;
        flt.brake_ratio = 1;   // as the start and the hook-up leave them
        *w.waiting = 1;
        float p, r, y, t;
        // Two reads: the first with the button down holds the brakes, the second with it up lets
        // them go, as the assert after them checks.
        host_test_joy_buttons(0, 1u << 3);
        JOY_get(&p, &r, &y, &t, 1);
        host_test_joy_buttons(0, 0);
        JOY_get(&p, &r, &y, &t, 1);
        // Detached before the panel presses, so no stick read can touch the brakes afterwards.
        host_test_joy_detach_all();
        ASSERT_EQ(flt.brake_ratio, 0.0f) << "the button let them go";
        // The button's release left the catapult or the tow still waiting.
        ASSERT_EQ(*w.waiting, 1);

        float kx = 0, ky = 0;
        // 'b's point is the brake switch; a fresh press there sets the brakes again.
        ASSERT_EQ(panel_key_point('b', &kx, &ky), 1);
        mnw.now_dragging = 1;
        mnw.delay_dragging = 0;
        manage_das(kx, ky);
        // First switch press: brakes set, nothing fired.
        EXPECT_EQ(flt.brake_ratio, 1.0f);
        EXPECT_EQ(*w.waiting, 1);
        EXPECT_EQ(*w.fired, 0) << "fired with the brakes set";

        // Another point inside the brake switch, as in the brake rows of the autopilot test; this
        // press lets the brakes go.
        pt click = from_radio(530, 12)();
        manage_das(click.x, click.y);
        EXPECT_EQ(flt.brake_ratio, 0.0f);
        // The release from the switch ends the wait and starts the launch or the tow.
        EXPECT_EQ(*w.waiting, 0);
        EXPECT_EQ(*w.fired, 1);
    }
}

// ---- the lever quadrant ------------------------------------------------------------------

// The upper box's handles at their lines: the flap handle on quarters, the
// speed brake truncated toward zero, the sweep and vector handles sharing
// columns, the pitch trim's split.
TEST(PanelPress, UpperLevers)
{
    // The height at which the flap handle reads v before rounding.
    auto flap_y = [](float v) { return 77 + 54 * (1 - v); };
    // The height at which the speed-brake line reads v.
    auto sbrk_y = [](float v) { return 122.5f - 8 * (v + 1); };
    // Each options value fits one piece of lever equipment; rows with none show the handle writing
    // nothing.
    options flaps = [](planestruct& a) { a.flapEQ = 1; };
    options sbrk = [](planestruct& a) { a.sbrkEQ = 1; };
    options auto_sbrk = [](planestruct& a) { a.sbrkEQ = a.autosbrkEQ = 1; };
    options sweep = [](planestruct& a) { a.varsweepEQ[part_wing_first] = 1; };
    auto flap_is = [](float v) { return [=] { EXPECT_EQ(flt.flap_request, v); }; };
    auto sbrk_is = [](int v) { return [=] { EXPECT_EQ(flt.sbrk_handle, v); }; };
    // Handles read their value from height: flap_y(0.2) is 120.2 and rounds to a quarter, 0.25,
    // while 0.1 rounds to 0; sbrk_y(1.9) is 99.3 and truncates to 1; y 72 reads 5.3 on the speed
    // brake and stops at 2. The sweep reads 0.75 a quarter of its 39 down from 77.5.
    const press_row rows[] = {
        {"flaps at 0.1: up", flaps, [] { flt.flap_request = 1; }, from_levers(665, flap_y(0.1f)), fresh,
         {field(flt.flap_request)}, flap_is(0)},
        {"flaps at 0.2: a quarter", flaps, nullptr, from_levers(665, flap_y(0.2f)), fresh, {field(flt.flap_request)},
         flap_is(0.25f)},
        {"flaps at 0.55: half", flaps, nullptr, from_levers(650, flap_y(0.55f)), fresh, {field(flt.flap_request)},
         flap_is(0.5f)},
        {"flaps at 0.8: three quarters", flaps, nullptr, from_levers(680, flap_y(0.8f)), fresh,
         {field(flt.flap_request)}, flap_is(0.75f)},
        {"flaps at 0.95: full", [](planestruct& a) { a.slatEQ = 1; }, nullptr, from_levers(665, flap_y(0.95f)),
         fresh, {field(flt.flap_request)}, flap_is(1)},
        {"no flaps or slats: the handle is dead", nullptr, nullptr, from_levers(665, flap_y(0.5f)), fresh, {},
         nullptr},
        {"speed brake at 1.9: 1", sbrk, nullptr, from_levers(708, sbrk_y(1.9f)), fresh, {field(flt.sbrk_handle)},
         sbrk_is(1)},
        {"speed brake at -0.5: 0, toward zero", auto_sbrk, [] { flt.sbrk_handle = 2; },
         from_levers(708, sbrk_y(-0.5f)), fresh, {field(flt.sbrk_handle)}, sbrk_is(0)},
        {"speed brake at -1 without the automatic one: 0", sbrk, [] { flt.sbrk_handle = 2; },
         from_levers(698, sbrk_y(-1)), fresh, {field(flt.sbrk_handle)}, sbrk_is(0)},
        {"speed brake at -1 with the automatic one: armed", auto_sbrk, nullptr, from_levers(718, sbrk_y(-1)), fresh,
         {field(flt.sbrk_handle)}, sbrk_is(-1)},
        {"speed brake past 2: 2", [](planestruct& a) { a.fbrkEQ = 1; }, nullptr, from_levers(708, 72), fresh,
         {field(flt.sbrk_handle)}, sbrk_is(2)},
        {"sweep", sweep, nullptr, from_levers(740, 77.5f + 39 * 0.25f), fresh, {field(flt.sweep_req)},
         [] { EXPECT_NEAR(flt.sweep_req, 0.75f, 1e-5); }},
        {"automatic sweep: the handle is dead",
         [](planestruct& a) {
             // Automatic sweep on top of the sweep handle: the empty list shows the handle then
             // writes nothing.
             a.varsweepEQ[part_wing_first] = 1;
             a.autosweepEQ = 1;
         },
         nullptr, from_levers(740, 90), fresh, {}, nullptr},
        {"thrust vector", [](planestruct& a) { a.vectEQ = 1; }, nullptr, from_levers(770, 77.5f + 53 * 0.5f), fresh,
         {field(flt.vector_angle)}, [] { EXPECT_NEAR(flt.vector_angle, 60, 1e-4); }},
        {"sweep and vector share 745..764: both",
         [](planestruct& a) {
             // Both handles at the top, y 77.5, in the columns they share: the sweep reads 1 and
             // the vector 120; halfway down its 53 the vector alone reads 60.
             a.varsweepEQ[part_wing_first] = 1;
             a.vectEQ = 1;
         },
         nullptr, from_levers(750, 77.5f), fresh, {field(flt.sweep_req), field(flt.vector_angle)},
         [] {
             EXPECT_EQ(flt.sweep_req, 1.0f);
             EXPECT_EQ(flt.vector_angle, 120.0f);
         }},
        {"pitch trim below 101.5: up", nullptr, nullptr, from_levers(790, 100), fresh, {field(flt.pitch_trim)},
         [] { EXPECT_NEAR(flt.pitch_trim, 0.005f, 1e-7); }},
        {"pitch trim at 101.5: down", nullptr, nullptr, from_levers(790, 101.5f), fresh, {field(flt.pitch_trim)},
         [] { EXPECT_NEAR(flt.pitch_trim, -0.005f, 1e-7); }},
        {"a failed trim: dead", nullptr, [] { rel.system_ok[sys_trim] = 0; }, from_levers(790, 100), fresh, {},
         nullptr},
    };
    for (const press_row& row : rows) press(row);
}

// The lower box under the mouse and under the joystick throttle: the
// stick's point moves the throttles and the collective but never the
// reversers or the lever's claim; a fresh press stops at forward idle, a
// held one reverses; a failed reverser stands deployed; with a collective
// the later levers read the press's own height.
TEST(PanelPress, ThrottlesReversersAndTheCollective)
{
    options reversing = [](planestruct& a) { a.revthrustEQ = 1; };
    // engines(n, reverse) sets the engine count and whether reversers are fitted.
    auto engines = [](int n, int reverse) {
        return [=](planestruct& a) {
            a.numen = n;
            a.revthrustEQ = reverse;
        };
    };
    // collective(heli, cant): blade pitch runs 2 to 14 on rotor 0; the rows set cant to 0, 60 or
    // 90 to pick whether the collective works the rotors or the throttles.
    auto collective = [](int heli, float cant) {
        return [=](planestruct& a) {
            a.collectEQ = 1;
            a.is_heli = heli;
            a.vertcant[0] = cant;
            a.minpitch[0] = 2;
            a.maxpitch[0] = 14;
        };
    };
    // The stick holds the throttle claim, so rows can show a press keeping it or taking it away.
    auto claimed = [] { set.joy_throttle_on = 1; };
    const float idle_forward = (0.25f - 0.24f) / 0.76f;   // the handle at y' 16
    // Heights map as stick_at does: y = 11 + 48 t. With reversers the forward range starts at t
    // 0.24, so t 0.5 gives (0.5 - 0.24) / 0.76, about 0.342. Without reversers t is the throttle
    // itself, 0.3 for 0.3.
    const press_row rows[] = {
        {"the stick moves the throttle and leaves the reverser and its claim", reversing,
         [] {
             // Reverser out and the claim held, yet only throttle_req may change: the stick's
             // point leaves both.
             set.joy_throttle_on = 1;
             flt.reverser[0] = 1;
         },
         stick_at(0.5f), stick, {field(flt.throttle_req)},
         [] { EXPECT_NEAR(flt.throttle_req[0], (0.5f - 0.24f) / 0.76f, 1e-5); }},
        {"the stick in the reverse range is raised to idle", reversing,
         [] {
             set.joy_throttle_on = 1;
             flt.reverser[0] = 1;
         },
         stick_at(0.1f), stick, {field(flt.throttle_req)},
         [=] { EXPECT_NEAR(flt.throttle_req[0], idle_forward, 1e-5); }},
        {"the stick's point works four throttles", engines(4, 0), claimed, stick_at(0.3f), stick,
         {field(flt.throttle_req)},
         [] {
             // Four engines and no reversers: the range-based for checks every throttle reads t
             // itself.
             for (float t : flt.throttle_req) EXPECT_NEAR(t, 0.3f, 1e-5);
         }},
        {"a fresh press in the reverse range stops at forward idle", reversing,
         [] {
             // The same state as the stick rows, but a mouse press: it stows the reverser, takes
             // the claim from the stick and stops at forward idle.
             set.joy_throttle_on = 1;
             flt.reverser[0] = 1;
         },
         from_levers(681, 15), fresh, {field(flt.throttle_req), field(flt.reverser), field(set.joy_throttle_on)},
         [=] {
             EXPECT_NEAR(flt.throttle_req[0], idle_forward, 1e-5);
             EXPECT_EQ(flt.reverser[0], 0);
             EXPECT_EQ(set.joy_throttle_on, 0);
         }},
        {"held in the reverse range: reverse", reversing, nullptr, from_levers(681, 15), held,
         {field(flt.throttle_req), field(flt.reverser)},
         [] {
             // At y 15, t is 4/48, under reverse's 0.24, and reads (0.24 - t) / 0.24, about 0.653.
             EXPECT_NEAR(flt.throttle_req[0], (0.24f - 4 / 48.0f) / 0.24f, 1e-5);
             EXPECT_EQ(flt.reverser[0], 1);
         }},
        {"no reversers: the low end is not raised", nullptr, nullptr, from_levers(681, 15), fresh,
         {field(flt.throttle_req)}, [] { EXPECT_NEAR(flt.throttle_req[0], 4 / 48.0f, 1e-5); }},
        {"the all-throttles column leaves the claim alone", engines(2, 0), claimed, from_levers(675.5f, 35), fresh,
         {field(flt.throttle_req)},
         [] {
             // At x 675.5, y 35, t is 24/48, 0.5, set on both engines while the claim stays set.
             EXPECT_NEAR(flt.throttle_req[0], 0.5f, 1e-5);
             EXPECT_NEAR(flt.throttle_req[1], 0.5f, 1e-5);
         }},
        {"a failed reverser stands deployed after any press in the box", engines(2, 1),
         [] { rel.system_ok[sys_reverser + 1] = 0; }, from_levers(648, 40), fresh, {field(flt.reverser)},
         [] {
             // Reverser system 1 failed: after a press anywhere in the box that engine's reverser
             // reads deployed and the working one stowed.
             EXPECT_EQ(flt.reverser[0], 0);
             EXPECT_EQ(flt.reverser[1], 1);
         }},
        {"a helicopter's collective: the main rotor only", collective(1, 0), claimed, stick_at(0.25f), stick,
         {field(flt.blade_pitch)},
         [] {
             // Pitch runs 2 to 14: the helicopter's stick at t 0.25 gives 11 on rotor 0, while
             // rotor 1 stays 0.
             EXPECT_NEAR(flt.blade_pitch[0], 11, 1e-5);
             EXPECT_EQ(flt.blade_pitch[1], 0.0f);
         }},
        {"a tilt rotor above 60 degrees: every rotor, and the mouse takes the claim", collective(0, 90), claimed,
         from_levers(675, 11 + 48 * 0.25f), fresh, {field(flt.blade_pitch), field(set.joy_throttle_on)},
         [] {
             // A mouse press on the tilt rotor at that height sets every rotor to 5 and clears the
             // stick's claim.
             for (float b : flt.blade_pitch) EXPECT_NEAR(b, 5, 1e-5);
             EXPECT_EQ(set.joy_throttle_on, 0);
         }},
        {"a collective at 60 degrees or less: all four throttles", collective(0, 60), claimed, stick_at(0.25f), stick,
         {field(flt.throttle_req)},
         [] {
             // Cant 60 is not above 60, so the point goes to the throttles, every one at t 0.25.
             for (float t : flt.throttle_req) EXPECT_NEAR(t, 0.25f, 1e-5);
         }},
        {"the mixture's height", nullptr, nullptr, from_levers(765, 35), fresh, {field(flt.mixture)},
         [] { EXPECT_NEAR(flt.mixture[0], 0.5f, 1e-5); }},
        {"with a collective the mixture reads the press's own height", collective(0, 0), nullptr,
         from_levers(765, 28), fresh, {field(flt.mixture)}, [] { EXPECT_NEAR(flt.mixture[0], 0.5f, 1e-5); }},
        {"the propeller lever", [](planestruct& a) { a.varpitchEQ = 1, a.omegamingreen = 100, a.omegamax = 200; },
         nullptr, from_levers(724, 35), fresh, {field(flt.prop_req)},
         [] { EXPECT_NEAR(flt.prop_req[0], 150, 1e-3); }},
        {"the carburettor heat", nullptr, nullptr, from_levers(790, 28.5f), fresh, {field(flt.carb_heat)},
         [] { EXPECT_NEAR(flt.carb_heat, 0.5f, 1e-5); }},
    };
    for (const press_row& row : rows) press(row);
}

// ---- the panel keys ----------------------------------------------------------------------

// Each key's point makes its change through the press.
TEST(PanelPress, KeysPressTheirKnobsAndButtons)
{
    // The same as press_row without the point and the press kind: the point comes from
    // panel_key_point and every key press is fresh.
    struct key_row {
        char key;
        const char* name;
        options aircraft;
        std::function<void(void)> before;
        std::vector<span> changes;
        std::function<void(void)> check;
    };
    // One span per mode, as in the autopilot test.
    std::vector<span> modes;
    for (int k = 0; k < ap_modes; k++) modes.push_back(field(ott_mode(ott, k)));
    // only_mode(m) expects mode m on and every other off; -1 matches no index, so only_mode(-1)
    // expects all off.
    auto only_mode = [](int m) {
        return [=] {
            for (int k = 0; k < ap_modes; k++) EXPECT_EQ(ott_mode(ott, k), k == m ? 1 : 0) << "mode " << k;
        };
    };
    auto crs2 = [](float v) { return [=] { EXPECT_EQ(nav.nav_crs2, v); }; };
    auto bug = [](int v) { return [=] { EXPECT_EQ(nav.hdg_bug, v); }; };
    auto crs1 = [](float v) { return [=] { EXPECT_EQ(nav.nav_crs1, v); }; };
    // Both courses and the bug at 100, so a step either way shows as 99 or 101.
    auto at_100 = [] { nav.nav_crs2 = nav.nav_crs1 = 100, nav.hdg_bug = 100; };
    // One key can work different controls by slot: 'h' turns the VOR course with slot 1, doubles
    // the second map's range with slot 6 and changes nothing on the radar altimeter's line with
    // slot 4.
    const key_row rows[] = {
        {'n', "HSI course -1", nullptr, at_100, {field(nav.nav_crs2)}, crs2(99)},
        {'m', "HSI course +1", nullptr, at_100, {field(nav.nav_crs2)}, crs2(101)},
        {'y', "heading bug -1", nullptr, at_100, {field(nav.hdg_bug)}, bug(99)},
        {'u', "heading bug +1", nullptr, at_100, {field(nav.hdg_bug)}, bug(101)},
        {'n', "glass panel: HSI course -1", glass(), at_100, {field(nav.nav_crs2)}, crs2(99)},
        {'m', "glass panel: HSI course +1", glass(), at_100, {field(nav.nav_crs2)}, crs2(101)},
        {'y', "glass panel: heading bug -1", glass(), at_100, {field(nav.hdg_bug)}, bug(99)},
        {'u', "glass panel: heading bug +1", glass(), at_100, {field(nav.hdg_bug)}, bug(101)},
        {'i', "altimeter setting down", nullptr, nullptr, {field(ins.altim_set)},
         [] { EXPECT_NEAR(ins.altim_set, 29.917f, 1e-5); }},
        {'o', "altimeter setting up on the glass panel", glass(), nullptr, {field(ins.altim_set)},
         [] { EXPECT_NEAR(ins.altim_set, 29.93f, 1e-5); }},
        {'h', "VOR course +1", slot(1), at_100, {field(nav.nav_crs1)}, crs1(101)},
        {'h', "second map range doubled", slot(6), [] { map2_range() = 10; }, {field(map2_range())},
         [] { EXPECT_EQ(map2_range(), 20.0f); }},
        {'h', "on the radar altimeter's line: nothing", slot(4), [] { ins.dh_ft = 200; }, {}, nullptr},
        {'j', "VOR course -1", slot(1), at_100, {field(nav.nav_crs1)}, crs1(99)},
        {'j', "second map range doubled", slot(6), [] { map2_range() = 10; }, {field(map2_range())},
         [] { EXPECT_EQ(map2_range(), 20.0f); }},
        {'k', "decision height down", slot(4), [] { ins.dh_ft = 200; }, {field(ins.dh_ft)},
         [] { EXPECT_EQ(ins.dh_ft, 190.0f); }},
        {'k', "VOR course +1", slot(1), at_100, {field(nav.nav_crs1)}, crs1(101)},
        {'l', "decision height up", slot(4), [] { ins.dh_ft = 200; }, {field(ins.dh_ft)},
         [] { EXPECT_EQ(ins.dh_ft, 210.0f); }},
        {'c', "ADF card +1", nullptr, [] { ins.adf_card = 100; }, {field(ins.adf_card)},
         [] { EXPECT_EQ(ins.adf_card, 101); }},
        {'v', "ADF card -1", nullptr, [] { ins.adf_card = 100; }, {field(ins.adf_card)},
         [] { EXPECT_EQ(ins.adf_card, 99); }},
        {'b', "brakes", nullptr, nullptr, {field(flt.brake_ratio)}, [] { EXPECT_EQ(flt.brake_ratio, 1.0f); }},
        {'g', "gear", [](planestruct& a) { a.gear_retract = 1; }, nullptr, {field(set.gear_down), field(set.gear_time)},
         [] { EXPECT_EQ(set.gear_down, 1); }},
        // The key handler's own step before the press: mode 0 on, 1..6 off.
        {'!', "every mode off", nullptr,
         [] {
             ott.ap_alt = ott.ap_gs = 1;
             ott_mode(ott, 0) = 1;
             for (int k = 1; k < ap_modes; k++) ott_mode(ott, k) = 0;
         },
         modes, only_mode(-1)},
        {'$', "heading hold", nullptr, nullptr, modes, only_mode(0)},
        {'%', "NAV 1", nullptr, nullptr, modes, only_mode(1)},
        {'^', "NAV 2", nullptr, nullptr, modes, only_mode(2)},
        {'&', "altitude hold", nullptr, [] { ott.vvi_target = fpm(1000); }, modes, only_mode(3)},
        {'*', "glide slope", nullptr, nullptr, modes, only_mode(5)},
        {'7', "aileron trim down", nullptr, nullptr, {field(flt.roll_trim)}, [] { EXPECT_LT(flt.roll_trim, 0); }},
        {'8', "aileron trim up", nullptr, nullptr, {field(flt.roll_trim)}, [] { EXPECT_GT(flt.roll_trim, 0); }},
        {'9', "rudder trim down", nullptr, nullptr, {field(flt.yaw_trim)}, [] { EXPECT_LT(flt.yaw_trim, 0); }},
        {'0', "rudder trim up", nullptr, nullptr, {field(flt.yaw_trim)}, [] { EXPECT_GT(flt.yaw_trim, 0); }},
        {'[', "pitch trim down", nullptr, nullptr, {field(flt.pitch_trim)}, [] { EXPECT_LT(flt.pitch_trim, 0); }},
        {']', "pitch trim up", nullptr, nullptr, {field(flt.pitch_trim)}, [] { EXPECT_GT(flt.pitch_trim, 0); }},
    };
    // Each key_row becomes a press_row and goes through press, so keys meet the same layout,
    // snapshot and change checks as the mouse.
    for (const key_row& k : rows) {
        // name lives to the end of this iteration, past press, which keeps only its c_str()
        // pointer during the call.
        std::string name = std::string("key ") + k.key + ": " + k.name;
        char key = k.key;
        press_row row = {name.c_str(), k.aircraft, k.before,
                         [key] {
                             // Starting at -1, -1 keeps a point the lookup never wrote
                             // recognisable.
                             pt p = {-1, -1};
                             EXPECT_EQ(panel_key_point(key, &p.x, &p.y), 1);
                             return p;
                         },
                         fresh, k.changes, k.check};
        press(row);
    }

    // 'q' has no panel point: the lookup returns 0 and leaves both outputs as they were.
    float x = -7, y = -7;
    EXPECT_EQ(panel_key_point('q', &x, &y), 0);
    EXPECT_EQ(x, -7.0f);
    EXPECT_EQ(y, -7.0f);
}

// ---- every way a press comes, in every view ------------------------------------------------

namespace {

// A 4-byte word of one of the records: its index in written, its byte.
struct word_at {
    // record indexes written and the snapshot alike; byte is a multiple of 4.
    size_t record, byte;
};

// The words that changed since was.
std::vector<word_at> words_changed(const snapshot& was)
{
    // Each aligned 4-byte word of each record is compared; bytes past a record's last whole word
    // are not looked at.
    std::vector<word_at> out;
    snapshot now = take_snapshot();
    for (size_t k = 0; k < now.size(); k++)
        for (size_t i = 0; i + 4 <= now[k].size(); i += 4)
            if (memcmp(now[k].data() + i, was[k].data() + i, 4) != 0) out.push_back({k, i});
    return out;
}

// Those words' values in a snapshot, as a failure shows them: record@byte=word.
std::string words_in(const snapshot& s, const std::vector<word_at>& words)
{
    // Prints each word as record name, '@', byte offset, '=' and the word as an integer, with a
    // space after each, e.g. nav@12=100; two snapshots printed with one word list give strings
    // that compare directly.
    std::string out;
    for (const word_at& w : words) {
        int32_t v;
        memcpy(&v, s[w.record].data() + w.byte, 4);
        out += std::string(written[w.record].name) + "@" + std::to_string(w.byte) + "=" + std::to_string(v) + " ";
    }
    return out;
}

// What an input changed since was: where, and to what.
std::string changes_since(const snapshot& was) { return words_in(take_snapshot(), words_changed(was)); }

// view_forwards comes first: the view loops record what an input does with the panel shown on the
// first pass and compare the full-screen views with that.
const int views_tried[] = {view_forwards, view_full_hud, view_full_no_hud};

// Every key and control on the test aircraft has something to do: courses
// and cards off their stops, a retractable gear, a load to jettison, a
// vertical speed for the altitude hold.
void ready_for_any_input(void)
{
    lay_out([](planestruct& a) {
        // A VOR indicator in the slot gives the VOR-course keys a knob to turn.
        a.supptype = supp_vor;
        a.gear_retract = 1;
        a.jettisonEQ = 1;
    });
    // Courses, bug and card at 100, away from any wrap or stop, so every key's step changes them
    // whichever way it goes.
    nav.nav_crs1 = nav.nav_crs2 = 100;
    nav.hdg_bug = 100;
    ins.adf_card = 100;
    ott.vvi_target = fpm(1000);
    ott_mode(ott, 3) = 1;
    flt.jettison = 1;
    mnw.topwin = win_main;
    mnw.menu_up = -1;
    msc.paused = 1;
}

// A virtual stick with its throttle lever at half, read once.
void stick_ready(void)
{
    host_test_joy_no_system(0);
    host_test_joy_detach_all();
    ASSERT_EQ(host_test_joy_attach(), 0);
    for (int a = 0; a < 4; a++) host_test_joy_axis(0, a, 32767);
    set.joy_device = joy_first;
    set.ctl_scale_b = set.ctl_scale_c = set.ctl_scale_d = 1;
    // One read here, so the snapshot taken after ready already holds the stick's starting effect
    // and the row's input measures only its own change.
    update_controls();
}

struct input_row {
    std::string name;
    std::function<void(void)> ready;   // after the view is chosen, before the snapshot
    std::function<void(void)> input;
};

// The stick's button 1 (input 4, after the hat's four) clicks the panel's
// jettison switch.
const int button_one_input = 4;

// One row per panel key fed through the key handler, plus the stick's throttle lever and its panel
// button; every row must change something with the panel shown.
std::vector<input_row> every_panel_input(void)
{
    std::vector<input_row> rows;
    for (int k = 0; k < panel_key_count; k++) {
        char key = panel_keys[k].key;
        // key captured by value: the row's function outlives this loop.
        rows.push_back({std::string("key ") + key, nullptr, [key] { APPLICATION_handlekey(key, 0); }});
    }
    rows.push_back({"the stick's throttle lever", stick_ready, [] {
                        host_test_joy_axis(0, 2, 8000);   // the Z axis: the lever well forward
                        update_controls();
                    }});
    rows.push_back({"the stick's panel button", [] {
                        stick_ready();
                        // Mapped during ready, so the jettison action is in place before the
                        // snapshot.
                        set.joy_button_map[button_one_input] = joy_action_jettison;
                    },
                    [] {
                        float p, r, y, t;
                        // Bit 0, button 1, down for this one read.
                        host_test_joy_buttons(0, 1);
                        JOY_get(&p, &r, &y, &t, 1);
                    }});
    return rows;
}

}  // namespace

// The full-screen views hide the panel, not its controls: a key, the stick's
// throttle lever and its panel button work their control there exactly as
// with the panel shown.
TEST(PanelPress, KeysTheThrottleLeverAndThePanelButtonWorkInEveryView)
{
    for (const input_row& row : every_panel_input()) {
        std::string shown;
        for (int view : views_tried) {
            SCOPED_TRACE(row.name + ", view " + std::to_string(view));
            // Every pass starts from the same prepared state, so only the view differs between
            // passes.
            ready_for_any_input();
            APPLICATION_handlemenu(view);
            if (row.ready) row.ready();
            snapshot was = take_snapshot();
            rnd15_seed(1);   // the gear's times are drawn at random
            row.input();
            std::string made = changes_since(was);
            // The forwards pass runs first and its change string becomes shown, which each
            // full-screen view must match exactly, naming the same words and values.
            if (view == view_forwards) {
                EXPECT_NE(made, "") << "does nothing even with the panel shown";
                shown = made;
            } else {
                EXPECT_EQ(made, shown);
            }
        }
        // Detached after each input's passes, so no stick is left attached for the next input.
        host_test_joy_detach_all();
    }
}

// The mouse over a hidden panel still finds no switch: a click at each
// key's point, the landing lights' switch or an autopilot target works the
// control with the panel shown and leaves it in the full-screen views,
// while the areas over the outside view still answer there.
TEST(PanelPress, TheMouseOverAHiddenPanelPressesNothing)
{
    // Two fixed points, the landing lights' switch and the altitude target, before the keys'
    // points are added.
    std::vector<std::pair<std::string, pt>> points = {{"landing lights", {26, 314}}, {"altitude target", {310, 320}}};
    for (int k = 0; k < panel_key_count; k++) {
        // Laid out before each lookup, since a key's point follows the layout.
        ready_for_any_input();
        pt p;
        ASSERT_EQ(panel_key_point(panel_keys[k].key, &p.x, &p.y), 1);
        points.push_back({std::string("key ") + panel_keys[k].key + "'s point", p});
    }
    for (const auto& point : points) {
        const pt p = point.second;
        ready_for_any_input();
        snapshot was = take_snapshot();
        // A direct press with the panel shown finds the words the control at this point writes;
        // only these are compared below, so other writes APPLICATION_update makes do not matter.
        manage_das(p.x, p.y);
        const std::vector<word_at> control = words_changed(was);
        for (int view : views_tried) {
            SCOPED_TRACE(point.first + ", view " + std::to_string(view));
            ready_for_any_input();
            APPLICATION_handlemenu(view);
            was = take_snapshot();
            // The click goes through APPLICATION_update as a real mouse click does, not straight
            // to manage_das.
            mnw.mx = p.x, mnw.my = p.y;
            mnw.mouse_clicked = 1;
            APPLICATION_update();
            if (view == view_forwards) {
                // Shown: the control's words must actually change.
                EXPECT_FALSE(control.empty());
                EXPECT_NE(words_in(take_snapshot(), control), words_in(was, control));
            } else {
                // Hidden: those same words keep their values.
                EXPECT_EQ(words_in(take_snapshot(), control), words_in(was, control));
            }
        }
    }
    // The outside view's area still answers in every view: with no stick, a click at 400, 400
    // takes the yoke.
    for (int view : views_tried) {
        ready_for_any_input();
        APPLICATION_handlemenu(view);
        set.joy_device = joy_none;
        mnw.mx = 400, mnw.my = 400;
        mnw.mouse_clicked = 1;
        APPLICATION_update();
        EXPECT_EQ(msc.mouse_yoke_on, 1) << "view " << view;
    }
}

// ---- courses from a damaged file -----------------------------------------------------------

// One press brings a course or heading many turns out, or no number at
// all, back into its range.
TEST(PanelPress, DamagedCoursesWrapInOnePress)
{
    // in_course returns a check bound to the field by reference, so it reads the value after the
    // press.
    auto in_course = [](const float& v) {
        return [&v] {
            EXPECT_GE(v, 0.0f);
            EXPECT_LE(v, 360.0f);
        };
    };
    // -725 plus 1 is -724, two turns and 4 short of 0, so 356; the VOR knob's right press takes
    // 1e7 down to 9,999,999, which is 279 past 27,777 turns.
    const press_row rows[] = {
        // 10,000,001 is 27,777 turns and 281 degrees.
        {"HSI course at 1e7", nullptr, [] { nav.nav_crs2 = 1e7f; }, from_hsi(-25, -50), fresh, {field(nav.nav_crs2)},
         [] { EXPECT_EQ(nav.nav_crs2, 281.0f); }},
        {"HSI course at -725", nullptr, [] { nav.nav_crs2 = -725; }, from_hsi(-25, -50), fresh,
         {field(nav.nav_crs2)}, [] { EXPECT_EQ(nav.nav_crs2, 356.0f); }},
        {"HSI course held at -1e30", nullptr, [] { nav.nav_crs2 = -1e30f; }, from_hsi(-50, -50), held,
         {field(nav.nav_crs2)}, in_course(nav.nav_crs2)},
        {"HSI course not a number", nullptr, [] { nav.nav_crs2 = NAN; }, from_hsi(-50, -50), fresh,
         {field(nav.nav_crs2)}, in_course(nav.nav_crs2)},
        {"VOR course at 1e7", slot(1), [] { nav.nav_crs1 = 1e7f; }, from_supp(-18, -40), fresh, {field(nav.nav_crs1)},
         [] { EXPECT_EQ(nav.nav_crs1, 279.0f); }},
        {"heading bug at 100,000", nullptr, [] { nav.hdg_bug = 100000; }, from_hsi(60, -50), fresh,
         {field(nav.hdg_bug)}, [] { EXPECT_EQ(nav.hdg_bug, 281); }},
        {"heading bug at -100,000", nullptr, [] { nav.hdg_bug = -100000; }, from_hsi(60, -50), held,
         {field(nav.hdg_bug)}, [] { EXPECT_EQ(nav.hdg_bug, 83); }},
        {"ADF card at 5,000", nullptr, [] { ins.adf_card = 5000; }, from_adf(-40, -50), fresh, {field(ins.adf_card)},
         [] { EXPECT_EQ(ins.adf_card, 321); }},
    };
    // The heading bug at 100,000 plus 1 is 277 turns and 281; held at -100,000 it gains 3, and
    // -99,997 plus 278 turns is 83; the ADF card's 5,001 is 13 turns and 321.
    for (const press_row& row : rows) press(row);
}

// ---- the GPS entry -------------------------------------------------------------------------

namespace {

// The count of entries fill_tables writes, indices 0 to 5.
const int gps_entries = 6;
// A row's changes when the press must change nothing at all (an empty list
// stands for the GPS's own fields).
const std::vector<span> nothing_else = {{nullptr, 0}};

// Six airports and six navaids of the GPS's own, over the loaded tables'
// first entries, put back afterwards.
class GpsEntry : public ::testing::Test {
protected:
    // Copies of the first gps_entries rows of each table, kept while a test writes its own.
    char apt_id_was[gps_entries][5], apt_name_was[gps_entries][40];
    char nav_id_was[gps_entries][5], nav_name_was[gps_entries][40];
    int nav_type_was[gps_entries], apt_max_was, nav_max_was;

    // Saves the rows and both max values before fill_tables overwrites them.
    void SetUp() override
    {
        memcpy(apt_id_was, apt_id, sizeof apt_id_was);
        memcpy(apt_name_was, apt_name, sizeof apt_name_was);
        memcpy(nav_id_was, nav_id, sizeof nav_id_was);
        memcpy(nav_name_was, nav_name, sizeof nav_name_was);
        memcpy(nav_type_was, nav_type, sizeof nav_type_was);
        apt_max_was = apt_wrl_max, nav_max_was = nav_wrl_max;
    }
    // Puts back exactly what SetUp saved, so later tests see the loaded tables again.
    void TearDown() override
    {
        memcpy(apt_id, apt_id_was, sizeof apt_id_was);
        memcpy(apt_name, apt_name_was, sizeof apt_name_was);
        memcpy(nav_id, nav_id_was, sizeof nav_id_was);
        memcpy(nav_name, nav_name_was, sizeof nav_name_was);
        memcpy(nav_type, nav_type_was, sizeof nav_type_was);
        apt_wrl_max = apt_max_was, nav_wrl_max = nav_max_was;
    }

    // Airports 0 to 5 in order; the navaids are NDB, VOR, NDB, ILS, VOR, NDB, so the VORs sit at 1
    // and 4, the NDBs at 0, 2 and 5, and the ILS at 3.
    static void fill_tables(void)
    {
        static const char* const apts[gps_entries] = {"KAAA", "KBBB", "KCCC", "KDDD", "KEEE", "KFFF"};
        static const char* const navs[gps_entries] = {"ALFA", "BRAV", "CHAR", "DELT", "ECHO", "FOXT"};
        static const int types[gps_entries] = {navaid_ndb, navaid_vor, navaid_ndb, navaid_ils, navaid_vor, navaid_ndb};
        for (int i = 0; i < gps_entries; i++) {
            // snprintf bounded by each row's own size keeps the ids and names terminated.
            snprintf(apt_id[i], sizeof apt_id[i], "%s", apts[i]);
            snprintf(apt_name[i], sizeof apt_name[i], "%s field", apts[i]);
            snprintf(nav_id[i], sizeof nav_id[i], "%s", navs[i]);
            snprintf(nav_name[i], sizeof nav_name[i], "%s beacon", navs[i]);
            nav_type[i] = types[i];
        }
        // The max is the last index, not a count: 5 for six entries, and -1 for an empty table.
        apt_wrl_max = nav_wrl_max = gps_entries - 1;
    }

    // Every row with no NAV 1 receiver, so the GPS box answers.
    static void press_gps(press_row row)
    {
        // Slot 0 gives no NAV 1 receiver, so the box answers.
        if (!row.aircraft) row.aircraft = slot(0);
        // An empty list stands for the GPS fields; nothing_else's null span lies in no record, so
        // it masks nothing and any write fails the row.
        if (row.changes.empty())
            row.changes = {field(nav.gps_mode), field(nav.gps_index), field(nav.gps_id_char), field(nav.gps_cursor),
                           field(nav.panel_preset)};
        // fill_tables runs after lay_out and before the row's before.
        press(row, fill_tables);
    }
};

// The GPS's points: the value knob up and down, the cursor knob, the kind
// buttons, and a point in the box on no control.
place value_up(void) { return from_radio(546, 215); }
// Up lies above the knob's line, at the smaller y; on the line itself the value knob steps down
// while the cursor knob steps up.
place value_down(void) { return from_radio(546, 225); }
place cursor_up(void) { return from_radio(603, 215); }
place cursor_down(void) { return from_radio(603, 225); }
// Kind buttons at u 631: y 270 airports, 250 VORs, 230 NDBs; 260 and 240 go to the button with the
// smaller y, VORs and NDBs.
place kind_button(float y) { return from_radio(631, y); }
// In the box on no control: rows use it for what every press does before any step, re-reading the
// entry from its index and letters.
place in_box(void) { return from_radio(510, 270); }

void set_letters(const char* id)
{
    // Reads exactly four characters of id; each id here has four.
    for (int j = 0; j < 4; j++) nav.gps_id_char[j] = char_to_code(id[j]);
}
std::string letters(void)
{
    std::string s;
    for (int j = 0; j < 4; j++) s += code_to_char(nav.gps_id_char[j]);
    return s;
}
std::function<void(void)> gps_at(int mode, int index, int cursor = 0)
{
    // Sets kind, index and cursor; cursor 0 is the list and 1 to 4 the letters, so cursor 1 steps
    // gps_id_char[0] and cursor 3 gps_id_char[2].
    return [=] {
        nav.gps_mode = mode;
        nav.gps_index = index;
        nav.gps_cursor = cursor;
    };
}
std::function<void(void)> lands_on(int index, const char* id)
{
    // A walk's result: the index it lands on and the four letters shown.
    return [=] {
        EXPECT_EQ(nav.gps_index, index);
        EXPECT_EQ(letters(), id);
    };
}

}  // namespace

// The list walk: airports one by one, navaids to the next of the kind,
// wrapping round the table; held, by the frame step in hundredths; an index
// from the preferences beyond the table, or a kind outside 1..3, still
// inside it; a walk that finds no navaid of the kind ends where it began.
TEST_F(GpsEntry, ValueKnobWalksItsTable)
{
    // From VOR 1 up, the walk skips the NDB at 2 and the ILS at 3 to land on 4. Held for 0.05 s,
    // five VOR steps from 4 alternate 1, 4, 1, 4, 1. Held for 1 s, 100 airports from 2 reach 102,
    // which is 0 in a table of six.
    const press_row rows[] = {
        {"airports +1, the letters following", nullptr, gps_at(1, 2), value_up(), fresh, {}, lands_on(3, "KDDD")},
        {"on the knob's line: -1", nullptr, gps_at(1, 2), from_radio(546, 220), fresh, {}, lands_on(1, "KBBB")},
        {"airports wrap at the end", nullptr, gps_at(1, 5), value_up(), fresh, {}, lands_on(0, "KAAA")},
        {"VORs: the walk skips the other kinds", nullptr, gps_at(3, 1), value_up(), fresh, {}, lands_on(4, "ECHO")},
        {"VORs wrap round the table", nullptr, gps_at(3, 4), value_up(), fresh, {}, lands_on(1, "BRAV")},
        {"NDBs walk back round the start", nullptr, gps_at(2, 0), value_down(), fresh, {}, lands_on(5, "FOXT")},
        {"no VOR in the table: the walk ends where it began", nullptr,
         [] {
             // Both VORs turned into NDBs, leaving no VOR to find.
             nav_type[1] = nav_type[4] = navaid_ndb;
             // The helper's function is called at once to set the entry.
             gps_at(3, 2)();
         },
         value_up(), fresh, {}, lands_on(2, "CHAR")},
        {"held for a frame of 0.05 s: 5 at a time", nullptr, gps_at(3, 4), value_up(), held, {}, lands_on(1, "BRAV")},
        {"held for a frame of 1 s: 100 airports, inside the table", nullptr,
         [] {
             // Set after lay_out's 0.05, so the held press is worth 100 steps.
             msc.dt = 1;
             gps_at(1, 2)();
         },
         value_up(), held, {}, lands_on(0, "KAAA")},
        {"held for a frame of 1 s: 100 navaids back, on a VOR", nullptr,
         [] {
             msc.dt = 1;
             gps_at(3, 4)();
         },
         value_down(), held, {},
         [] {
             // Only that the index lands inside the table on a VOR is checked.
             ASSERT_GE(nav.gps_index, 0);
             ASSERT_LT(nav.gps_index, gps_entries);
             EXPECT_EQ(nav_type[nav.gps_index], navaid_vor);
         }},
        {"an index from the preferences beyond the table", nullptr, gps_at(1, 1600), in_box(), fresh, {},
         lands_on(5, "KFFF")},
        {"and walked on from there", nullptr, gps_at(1, 1600), value_up(), fresh, {}, lands_on(0, "KAAA")},
        {"an index below 0", nullptr, gps_at(2, -7), in_box(), fresh, {}, lands_on(0, "ALFA")},
        {"a kind outside 1..3 reads as airports", nullptr, gps_at(9, 2), value_up(), fresh, {},
         [] {
             // Kind 9 walks airports from 2 to 3, and the index is remembered in the airports'
             // place, panel_preset[0].
             lands_on(3, "KDDD")();
             EXPECT_EQ(nav.panel_preset[0], 3);
         }},
        {"an empty table: the knob does nothing and no name shows", nullptr,
         [] {
             // An empty airport table with a remembered index and letters: nothing_else demands
             // none of them move, and no name shows.
             apt_wrl_max = -1;
             gps_at(1, 3)();
             nav.panel_preset[0] = 3;
             set_letters("ZZZZ");
         },
         value_up(), fresh, nothing_else, [] { EXPECT_EQ(gps_destination_name(), nullptr); }},
        {"with a NAV 1 receiver the box is dead", slot(1), gps_at(3, 1), kind_button(250), fresh, nothing_else,
         nullptr},
    };
    for (const press_row& row : rows) press_gps(row);
}

// The identifier's letters: refreshed from the entry with the cursor on the
// list, looked up in the kind's table with it on a letter, kept when nothing
// matches; the letter codes wrapping fully under a held step; the cursor
// knob's own steps.
TEST_F(GpsEntry, IdentifierLettersAndTheCursor)
{
    const press_row rows[] = {
        {"letters refreshed from the entry with the cursor on the list", nullptr,
         [] {
             // The letters say ZZZZ but the cursor is on the list, so they are redrawn from
             // airport 3.
             gps_at(1, 3)();
             set_letters("ZZZZ");
         },
         in_box(), fresh, {}, lands_on(3, "KDDD")},
        {"a letter typed up to a VOR's identifier: the index moves", nullptr,
         [] {
             // Cursor 4 on the last letter: N up to O spells ECHO, VOR 4's identifier, so the
             // index jumps there and the VORs remember 4 in panel_preset[1].
             gps_at(3, 1, 4)();
             set_letters("ECHN");
         },
         value_up(), fresh, {},
         [] {
             lands_on(4, "ECHO")();
             EXPECT_EQ(nav.panel_preset[1], 4);
         }},
        {"an airport's identifier found", nullptr,
         [] {
             gps_at(1, 0, 1)();
             set_letters("KEEE");
         },
         in_box(), fresh, {}, lands_on(4, "KEEE")},
        {"no match: the index stays, the letters kept", nullptr,
         [] {
             // No navaid is called ZZZZ: the VOR index stays 1 and the typed letters stay on show.
             gps_at(3, 1, 2)();
             set_letters("ZZZZ");
         },
         in_box(), fresh, {}, lands_on(1, "ZZZZ")},
        {"an NDB's identifier is no VOR", nullptr,
         [] {
             // CHAR is the NDB at 2; in the VOR kind the lookup passes it over.
             gps_at(3, 1, 1)();
             set_letters("CHAR");
         },
         in_box(), fresh, {}, lands_on(1, "CHAR")},
        {"a letter held up 100: fully wrapped", nullptr,
         [] {
             // One held second steps a letter by 100 codes: 30 up ends at 19 here, and 5 down ends
             // at 16 in the next row.
             msc.dt = 1;
             gps_at(1, 0, 1)();
             nav.gps_id_char[0] = 30;
         },
         value_up(), held, {}, [] { EXPECT_EQ(nav.gps_id_char[0], 19); }},
        {"a letter held down 100: fully wrapped", nullptr,
         [] {
             msc.dt = 1;
             gps_at(1, 0, 3)();
             nav.gps_id_char[2] = 5;
         },
         value_down(), held, {}, [] { EXPECT_EQ(nav.gps_id_char[2], 16); }},
        {"cursor knob on its line: +1", nullptr, gps_at(1, 0), from_radio(603, 220), fresh, {},
         [] { EXPECT_EQ(nav.gps_cursor, 1); }},
        {"cursor knob down from 0 wraps to 4", nullptr, gps_at(1, 0), cursor_down(), fresh, {},
         [] { EXPECT_EQ(nav.gps_cursor, 4); }},
        {"cursor knob up from 4 wraps to the list", nullptr, gps_at(1, 2, 4), cursor_up(), fresh, {},
         [] {
             // Past 4 the cursor returns to the list, and the letters are redrawn from airport 2.
             EXPECT_EQ(nav.gps_cursor, 0);
             EXPECT_EQ(letters(), "KCCC");
         }},
    };
    for (const press_row& row : rows) press_gps(row);
}

// The kind buttons take each kind's remembered index, and the shared
// borders go to the lower button; the index is remembered for its kind alone.
TEST_F(GpsEntry, KindButtonsRememberEachKind)
{
    // presets(a, v, n) sets the remembered index of airports, VORs and NDBs, panel_preset 0, 1 and
    // 2.
    auto presets = [](int a, int v, int n) {
        return [=] {
            nav.panel_preset[0] = a, nav.panel_preset[1] = v, nav.panel_preset[2] = n;
        };
    };
    // Kind and entry after a button: the navaid kinds' mode equals their navaid type constant, and
    // airports are 1.
    auto kind_is = [](int mode, int index, const char* id) {
        return [=] {
            EXPECT_EQ(nav.gps_mode, mode);
            lands_on(index, id)();
        };
    };
    const press_row rows[] = {
        {"airports", nullptr,
         [=] {
             // In the VOR kind at 1, with airports remembering 4, VORs 1 and NDBs 5.
             gps_at(3, 1)();
             presets(4, 1, 5)();
         },
         kind_button(270), fresh, {}, kind_is(1, 4, "KEEE")},
        {"VORs", nullptr, presets(4, 1, 5), kind_button(250), fresh, {}, kind_is(navaid_vor, 1, "BRAV")},
        {"NDBs", nullptr, presets(4, 1, 5), kind_button(230), fresh, {}, kind_is(navaid_ndb, 5, "FOXT")},
        {"y 260 holds airports and VORs: VORs", nullptr, presets(4, 1, 5), kind_button(260), fresh, {},
         kind_is(navaid_vor, 1, "BRAV")},
        {"y 240 holds VORs and NDBs: NDBs", nullptr, presets(4, 1, 5), kind_button(240), fresh, {},
         kind_is(navaid_ndb, 5, "FOXT")},
        {"a remembered index beyond the table", nullptr, presets(1600, 1, 5), kind_button(270), fresh, {},
         [=] {
             // 1600 is past the table: the airport button lands on 5 and stores 5 back as the
             // remembered index.
             kind_is(1, 5, "KFFF")();
             EXPECT_EQ(nav.panel_preset[0], 5);
         }},
        {"remembered per kind", nullptr,
         [=] {
             // Both earlier presses run inside before, ahead of the snapshot, so only the last
             // press is checked; between them the VORs remember 4 and the airports keep 2.
             gps_at(3, 1)();
             presets(2, 1, 0)();
             pt p = value_up()();
             manage_das(p.x, p.y);   // VOR 4
             p = kind_button(270)();
             manage_das(p.x, p.y);   // airport 2
         },
         kind_button(250), fresh, {},
         [=] {
             // Back on the VORs at the remembered 4, while the other kinds' indices are untouched.
             kind_is(navaid_vor, 4, "ECHO")();
             EXPECT_EQ(nav.panel_preset[0], 2);
             EXPECT_EQ(nav.panel_preset[1], 4);
             EXPECT_EQ(nav.panel_preset[2], 0);
         }},
    };
    for (const press_row& row : rows) press_gps(row);
}
