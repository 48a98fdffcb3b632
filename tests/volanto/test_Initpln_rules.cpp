// The design checks that end aircraft finishing: the shipped aircraft passes
// them in both slots; changed to break rules, it is refused: every rule it
// breaks goes to Error.out with its lines, and the notice shows the first in
// its own words, where in Airwright to set it and how many more there are,
// within the alert box; the aircraft it had flies on, its records byte for
// byte. A steep ground attitude is a notice, of the user's aircraft only,
// and the aircraft flies; designs
// at the rules' edges pass; a propeller or rotor without a radius is built
// up in numbers before it is refused; one without blades makes the file
// damaged, and engines of no type make a glider.
#include <gtest/gtest.h>

#include "volanto_support.h"
#include "HL_FILE.h"
#include "HL_FUNCT.h"
#include "HL_MNW.h"
#include "Hl_types.h"
#include "Initpln.h"
#include "P_update.h"
#include "host_test.h"
#include "plane_files.h"
#include "records.h"
#include "test_support.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

static const char* const design_file = "Design.acf";

static float sin_deg(float deg) { return sinf(deg * 3.14159265f / 180.0f); }

typedef void (*design_change)(planestruct&);

// The shipped aircraft as finishing first met it: loaded, its struts not yet
// lowered (finishing lowers them in place each time it runs).
static planestruct unfinished;

static void keep_unfinished(void)
{
    ASSERT_EQ(load_named(0, shipped, default_plane_file), 1);
    unfinished = pln[0];
    ASSERT_EQ(read_plane_file(1, shipped.c_str(), 1, nullptr), 1);
    const planestruct& f = pln[1];
    unfinished.ngearY = f.ngearY * con.fttomtrs - f.cgY * con.fttomtrs;
    unfinished.mgearY = f.mgearY * con.fttomtrs - f.cgY * con.fttomtrs;
}

// Slot 0 finished again with one change: in SI on the loaded aircraft, or,
// where finishing reads what the loader derives from the file (stations and
// gear about the centre of gravity), through a changed file. 1 when the
// aircraft flies.
static int finish_changed(design_change si, design_change file)
{
    if (file) return load_named(0, plane_variant(design_file, file), design_file);
    pln[0] = unfinished;
    si(pln[0]);
    return finish_plane(0);
}

// The shipped aircraft's file made a helicopter: its propeller the main
// rotor, and a tail rotor of no radius with the propeller's elements, blades
// and airfoils, as every part of a design Airwright writes has its own.
static void file_helicopter(planestruct& a)
{
    a.is_heli = 1;
    a.els[1] = 6;
    a.numblades[1] = 2;
    a.semilen[1] = 0;
    memcpy(a.Rafl0[1], a.Rafl0[0], sizeof a.Rafl0[1]);
    memcpy(a.Rafl1[1], a.Rafl1[0], sizeof a.Rafl1[1]);
    memcpy(a.Tafl0[1], a.Tafl0[0], sizeof a.Tafl0[1]);
    memcpy(a.Tafl1[1], a.Tafl1[0], sizeof a.Tafl1[1]);
}

static const char* const no_propeller_radius = "You entered a propeller radius of zero!";
static const char* const set_propeller_radius =
    "You need to change this in Airwright: choose 'Props' in the Standard menu, and enter its 'radius, hub to tip'.";

struct rule_case {
    int rule;                 // 0 the panel's, then as the checks number them
    const char* what;
    design_change si, file;   // one of them
    int level;
    // The alert's four lines; for a rule that names the aircraft's file,
    // {the text before its path, nullptr, the text after it, ""}.
    const char* lines[4];
    int also[3] = {};         // the further rules the change breaks, in order
    const char* where = nullptr;   // where to set it, when not the rule's (a helicopter's menu)
};

// Where Airwright sets what each rule checks, for a rule whose own lines do
// not say it.
static const char* where_to_set(int rule)
{
    static const struct {
        int rule;
        const char* where;
    } places[] = {
        {0, "In Airwright's Standard menu: 'Panel', its 'Instrument places': one of the row's narrow, or NONE."},
        {3, "In Airwright's Standard menu: 'Weight & Balance', its 'empty weight'."},
        {4, "In Airwright's Standard menu: 'Weight & Balance', its 'max takeoff weight'."},
        {5, "In Airwright's Standard menu: 'Engines', its 'manifold pressure'."},
        {6, "In Airwright's Standard menu: 'Fuselage', a 'Main station' of its own for each section."},
        {7, "In Airwright's Standard menu: 'Panel', another 'Supplementary instrument', or 'round dials'."},
        {8, "In Airwright's Standard menu: 'Weight & Balance', an 'empty weight' below the 'max takeoff weight'."},
        {9, "In the Standard menu: 'Horizontal Stabilizer', its 'kind' and 'whole-stabilizer trim'."},
        {10, "In Airwright's Standard menu: 'Horizontal Stabilizer', its 'elevators' boxes or its 'kind'."},
        {11, "In Airwright's Standard menu: 'Fuselage', its 'in the propeller's wash'."},
        {12, "In Airwright's Expert menu: 'VTOL Controls', its 'pitch stick' and 'roll stick', or the puffers' 'pitch' "
             "and 'roll'."},
        {13, "In Airwright's Expert menu: 'VTOL Controls', the puffers' 'pitch' and 'roll'."},
        {14, "In Airwright's Standard menu: 'Wing 1' or a stabilizer, its 'length, root to tip'."},
        {16, "In Airwright: the Expert menu's 'VTOL Controls', its 'thrust vectoring', or the Standard menu's "
             "'Engines', its 'cant up (airplane)'."},
        {17, "In Airwright: the Expert menu's 'VTOL Controls', its 'thrust vectoring', or each wing's and the "
             "stabilizer's 'variable sweep' in that menu."},
        {18, "In Airwright's Expert menu: 'Special Controls', its automatic 'wing sweep'."},
        {19, "In Airwright's Standard menu: 'Landing Gear', the skid's 'front behind' and 'length', about the centre "
             "of gravity of 'Weight & Balance'."},
        {20, "In Airwright's Standard menu: 'Landing Gear', each wheel's 'behind', about the centre of gravity of "
             "'Weight & Balance'."},
        {21, "In Airwright's Standard menu: 'Engines', its 'max' and 'idle' rpm."},
        {22, "In Airwright's Standard menu: 'Engines', its 'max power, sea level'."},
        {23, "In Airwright's Standard menu: 'Engines', its jets' 'max thrust'."},
        {24, "In Airwright's Standard menu: 'Engines', its 'rocket thrust'."},
        {25, "In Airwright's Standard menu: 'Engines', its rockets' 'thrust reversers'."},
        {26, "In Airwright's Standard menu: 'Engine', its 'engine type'."},
        {27, "In Airwright's Standard menu: 'Engine', its 'count'."},
    };
    for (auto& w : places)
        if (w.rule == rule) return w.where;
    return nullptr;
}

static const char* const excessive_attitude[4] = {
    "This thing sits on the ground with an excessive attitute.",
    "Check up on the landing gear locations and heights in Airwright.", "",
    "I will let you go flying, but you may encounter problems on the ground."};

static const rule_case rule_cases[] = {
    {0, "four wide instruments in the upper row",
     [](planestruct& a) {
         const int kinds[5] = {0, ins_asi, ins_ah, ins_alt, ins_ts};
         memcpy(a.ins_of_loc, kinds, sizeof kinds);
     },
     nullptr, alert_fatal,
     {"Invalid panel specification!",
      "There can only be THREE WIDE INSTRUMENTS ON EACH ROW of the panel (the fourth must be narrow to fit!)",
      "The WIDE instruments are the 'standard six', namely the airspeed, horizon, altimeter, turn-slip, HSI, and "
      "vertical speed",
      "Go into Airwright and select only 3 WIDE instruments for each row of instruments."}},
    {1, "Vno 0", [](planestruct& a) { a.Vno = 0; }, nullptr, alert_fatal,
     {"You entered a Vno of zero!",
      "You need to change this in Airwright: choose 'Viewpoint' in the Standard menu, and enter its 'Vno (max in "
      "rough air)'.",
      "", ""}},
    {2, "Vne 0", [](planestruct& a) { a.Vne = 0; }, nullptr, alert_fatal,
     {"You entered a Vne of zero!",
      "You need to change this in Airwright: choose 'Viewpoint' in the Standard menu, and enter its 'Vne (never "
      "exceed)'.",
      "", ""}},
    {3, "empty 0.5 kg", [](planestruct& a) { a.m_empty = 0.5f; }, nullptr, alert_fatal,
     {"You have entered an empty weight of zero!", nullptr,
      "This defies the immutable laws of physics! Please do not defy the immutable laws of physics!", ""}},
    {3, "empty 0.5 kg, maximum 0.25 kg (rules 3, 4 and 8 broken)",
     [](planestruct& a) {
         a.m_empty = 0.5f;
         a.m_max = 0.25f;
     },
     nullptr, alert_fatal,
     {"You have entered an empty weight of zero!", nullptr,
      "This defies the immutable laws of physics! Please do not defy the immutable laws of physics!", ""},
     {4, 8}},
    {4, "maximum 0.5 kg (rule 8 broken too)", [](planestruct& a) { a.m_max = 0.5f; }, nullptr, alert_fatal,
     {"You have entered a maximum weight of zero!", nullptr,
      "This defies the immutable laws of physics! Please do not defy the immutable laws of physics!", ""},
     {8}},
    {5, "manifold pressure 0.05 in", [](planestruct& a) { a.mpmax = 0.05f; }, nullptr, alert_fatal,
     {"You have entered a maximum manifold pressure in Airwright of 0!",
      "It is not possible for a reciprocating engine to operate at full power with zero manifold pressure!",
      "Enter a correct maximum manifold pressure in Airwright... probably 29.9 for normally-aspirated engines.",
      ""}},
    {6, "fuselage sections 4 and 5 at one station", nullptr,
     [](planestruct& a) {
         for (int pt = 0; pt < plane_points; pt++) a.body_Z[part_fuselage][5][pt] = a.body_Z[part_fuselage][4][pt];
     },
     alert_fatal,
     {"You have entered a fuselage with at least two sections at the same station!",
      "In other words, the longitudinal location of two fuselage cross-sections is the same.",
      "This is not tenable for the aerodynamics/hydrodynamics flight model.", "Please chnage this in Airwright."}},
    {7, "glass panel with the weather radar",
     [](planestruct& a) {
         a.paneltype = panel_glass;
         a.supptype = supp_weather_radar;
     },
     nullptr, alert_fatal,
     {"You have indicated in 'Airwright' that this aircraft has a GLASS PANEL.",
      "However, you have selected either the Argus or weather-radar as the equipment option.",
      "The glass panel contains all the information of both the Argus and weather radar systems.",
      "Therefore you need to change your equipment type to some other option."}},
    {8, "empty 1 kg above maximum", [](planestruct& a) { a.m_max = a.m_empty - 1; }, nullptr, alert_fatal,
     {"You have selected an empty weight that is greater than the maximum weight for this airplane!"
      " The airplane in question is:", nullptr,
      "Go into Airwright and set the empty weight to less than the maximum weight!", ""}},
    {9, "stabilator with the shipped 3 deg trim (and elevators)", [](planestruct& a) { a.hstabtype = 1; },
     nullptr, alert_fatal,
     {"There are 2 different tail-types in Volanto: STABILIZER and STABILATOR.",
      "You select the tail type for your airplane in the Airwright Horizontal Stabilizer screen.",
      "If you select a tail-type of STABILATOR, you may NOT enter a STABILIZER trim. (Trim is automatically "
      "set as a fraction of the full travel).",
      "You have selected a trim, though. Go into Airwright and set the STABILIZER trim to 0, or set the "
      "tail-type to STABILIZER."},
     {10}},
    {10, "stabilator with elevators, trim 0.01 deg",
     [](planestruct& a) {
         a.hstabtype = 1;
         a.hstbtrimmax = 0.01f;
     },
     nullptr, alert_fatal,
     {"There are 2 different tail-types in Volanto: STABILIZER and STABILATOR.",
      "With STABILIZERS, an elevator moves for pitch control.",
      "With STABILATORS, the whole tail moves for pitch control.",
      "You have selected elevators as being on a STABILATOR, which is not acceptable. Correct the design in "
      "Airwright."}},
    {11, "fuselage in propwash of no engine",
     [](planestruct& a) {
         a.entype = engine_none;
         a.numen = 0;
     },
     nullptr, alert_fatal,
     {"You have selected the fuselage as being in propwash, yet there are no propellers on this aircraft!",
      "This has me very confused.",
      "Select reciprocating or turboprop engines, or select the fuselage as NOT being in propwash.",
      "Do this in 'Airwright'."}},
    {12, "vectored piston with pitch cyclic and roll puffer only",
     [](planestruct& a) {
         a.vectEQ = 1;
         a.elevcyclic = 5;
         a.puffL = 100;
     },
     nullptr, alert_fatal,
     {"This aircraft has vectored thrust, but does NOT have pitch and roll cyclic deflections or puffers!",
      "There will be no control authority in hover!", "Add pitch and roll cyclic deflections or add puffers.",
      "...or set the aircraft as being NON-VECTORED THRUST in Airwright: the Expert menu's 'VTOL Controls', its "
      "'thrust vectoring'."}},
    {13, "vectored jet with a roll puffer only",
     [](planestruct& a) {
         a.vectEQ = 1;
         a.entype = engine_low_bypass;
         a.fusewash = 0;
         a.puffL = 100;
     },
     nullptr, alert_fatal,
     {"The puffer moments in pitch and roll are zero.",
      "This will not allow you to manuever the aircraft in pitch or roll.",
      "Put in some puffers for pitch and roll control....", "...you can use differential vectoring for rudder control."},
     {23}},
    {14, "no wing, stabiliser or fin",
     [](planestruct& a) {
         for (int part = part_wing_first; part <= part_vstab_2; part++) a.semilen[part] = 0;
     },
     nullptr, alert_fatal,
     {"This aircraft has no flying surfaces!", "You must have at least a stabilizer or something on the airplane!",
      "Put on a wing or stabilizer or something in Airwright.", ""}},
    {15, "tail-sitter at 80 deg", nullptr,
     [](planestruct& a) {
         a.ngearZ = a.cgZ + 2;
         a.mgearZ = a.cgZ - 1;
         a.ngearY = a.mgearY + 3 * sin_deg(80);
     },
     alert_notice, {excessive_attitude[0], excessive_attitude[1], excessive_attitude[2], excessive_attitude[3]}},
    {15, "nose wheel 6 ft above the mains, 5.37 ft ahead (beyond the sine's range)", nullptr,
     [](planestruct& a) { a.ngearY = a.mgearY + 6; }, alert_notice,
     {excessive_attitude[0], excessive_attitude[1], excessive_attitude[2], excessive_attitude[3]}},
    {16, "vectored thrust with engine 4 canted -0.02 deg",
     [](planestruct& a) {
         a.vectEQ = 1;
         a.elevcyclic = a.ailncyclic = 5;
         a.vertcant[3] = -0.02f;
     },
     nullptr, alert_fatal,
     {"This aircraft has both vectored thrust and a canted engine! The trigonometry for this is not currently "
      "supported.",
      "You must set the thrust-vectoring option OFF OR set the engine cants to ZERO in Airwright.", "", ""}},
    {17, "vectored thrust with wing 2 of variable sweep",
     [](planestruct& a) {
         a.vectEQ = 1;
         a.elevcyclic = a.ailncyclic = 5;
         a.varsweepEQ[6] = 1;
     },
     nullptr, alert_fatal,
     {"Aircraft has vectored thrust and variable-sweep wing or stabilizer!",
      "This is not allowed because the thrust vector and wing-sweep controls will overlap on the engine control "
      "console.",
      "Use vect thrust OR variable-sweep wings, not both.", "Correct the problem in Airwright."}},
    {18, "automatic sweep of nothing", [](planestruct& a) { a.autosweepEQ = 1; }, nullptr, alert_fatal,
     {"Your aircraft has been selected to have the wings and/or horizontal stabilizer sweep automatically ",
      "...yet neither the wings nor the horizontal stabilizer are selected for variable sweep!", "This is untenable.",
      "Correct the problem in Airwright."}},
    {19, "skid starting 0.1 m aft of the centre of gravity",
     [](planestruct& a) {
         a.gear_type = 2;
         a.skidZ = 0.1f;
         a.skidl = 2;
     },
     nullptr, alert_fatal,
     {"The center of gravity is not between the front and back of the skid!",
      "This will result in a machine that falls on it's nose or tail on the ground!", "", ""}},
    {19, "skid ending 1 m ahead of the centre of gravity",
     [](planestruct& a) {
         a.gear_type = 2;
         a.skidZ = -3;
         a.skidl = 2;
     },
     nullptr, alert_fatal,
     {"The center of gravity is not between the front and back of the skid!",
      "This will result in a machine that falls on it's nose or tail on the ground!", "", ""}},
    {19, "skid of length 0 at the centre of gravity",
     [](planestruct& a) {
         a.gear_type = 2;
         a.skidZ = 0;
         a.skidl = 0;
     },
     nullptr, alert_fatal,
     {"The center of gravity is not between the front and back of the skid!",
      "This will result in a machine that falls on it's nose or tail on the ground!", "", ""}},
    {20, "nose and main wheels ahead of the centre of gravity", [](planestruct& a) { a.mgearZ = -0.1f; }, nullptr,
     alert_fatal,
     {"The center of gravity is not between the nose gear and the main gear!",
      "This will result in a plane that falls on it's nose or tail on the ground!",
      "Keep the CG between the landing gear by using 'Airwright' to enter the gear and CG in the right place", ""}},
    {20, "nose wheel at the centre of gravity", [](planestruct& a) { a.ngearZ = 0; }, nullptr, alert_fatal,
     {"The center of gravity is not between the nose gear and the main gear!",
      "This will result in a plane that falls on it's nose or tail on the ground!",
      "Keep the CG between the landing gear by using 'Airwright' to enter the gear and CG in the right place", ""}},
    // At 10.5 deg nose up the mains, 1 ft aft, still sit aft of the centre of gravity.
    {20, "tail wheel, mains 1 ft aft", nullptr,
     [](planestruct& a) {
         a.mgearZ = a.cgZ + 1;
         a.ngearZ = a.cgZ + 15.5f;
         a.ngearY = a.mgearY + (a.ngearZ - a.mgearZ) * sin_deg(10.5f);
     },
     alert_fatal,
     {"The center of gravity is not between the nose gear and the main gear!",
      "This will result in a plane that falls on it's nose or tail on the ground!",
      "Keep the CG between the landing gear by using 'Airwright' to enter the gear and CG in the right place", ""}},
    {21, "redline 1 rad/s below idle", [](planestruct& a) { a.omegamax = a.omegamin - 1; }, nullptr, alert_fatal,
     {"You entered an idle rpm greater then the maximum engine rpm in Airwright!"
      " The airplane in question is:", nullptr,
      "That is not possible. Go back into Airwright, select the 'Engines' screen, and enter the engine rpm data.", ""}},
    // A helicopter's menu names the screen 'Engine'.
    {21, "helicopter whose redline is 1 rad/s below idle",
     [](planestruct& a) {
         make_helicopter(a);
         a.omegamax = a.omegamin - 1;
     },
     nullptr, alert_fatal,
     {"You entered an idle rpm greater then the maximum engine rpm in Airwright!"
      " The airplane in question is:", nullptr,
      "That is not possible. Go back into Airwright, select the 'Engine' screen, and enter the engine rpm data.", ""},
     {}, "In Airwright's Standard menu: 'Engine', its 'max' and 'idle' rpm."},
    {21, "redline and idle 0",
     [](planestruct& a) {
         a.omegamax = 0;
         a.omegamin = 0;
     },
     nullptr, alert_fatal,
     {"You entered an idle rpm greater then the maximum engine rpm in Airwright!"
      " The airplane in question is:", nullptr,
      "That is not possible. Go back into Airwright, select the 'Engines' screen, and enter the engine rpm data.", ""}},
    {22, "piston of 0.5 W", [](planestruct& a) { a.pmax = 0.5f; }, nullptr, alert_fatal,
     {"You requested a reciprocating or turbine engine in Airwright, but have entered an engine power of zero!"
      " The airplane in question is:", nullptr,
      "This is not good. To fly a glider, enter a number of engines of ZERO. To fly a jet, enter that as the "
      "engine type.", ""}},
    {23, "jet of 0.5 N",
     [](planestruct& a) {
         a.entype = engine_low_bypass;
         a.fusewash = 0;
         a.tmax = 0.5f;
     },
     nullptr, alert_fatal,
     {"You requested a jet engine in Airwright, but have entered an engine thrust of zero!"
      " The airplane in question is:", nullptr,
      "This is not good. To fly a glider, enter a number of engines of ZERO. To fly a prop plane, enter that as "
      "the engine type.", ""}},
    {24, "rocket of 0.5 N",
     [](planestruct& a) {
         a.entype = engine_rocket;
         a.fusewash = 0;
         a.fmax = 0.5f;
     },
     nullptr, alert_fatal,
     {"You requested a rocket engine in Airwright, but have entered an engine thrust of zero!"
      " The airplane in question is:", nullptr,
      "This is not good. To fly a glider, enter a number of engines of ZERO. To fly a prop plane, enter that as "
      "the engine type.", ""}},
    {25, "rocket with reverse thrust",
     [](planestruct& a) {
         a.entype = engine_rocket;
         a.fusewash = 0;
         a.fmax = 1000;
         a.revthrustEQ = 1;
     },
     nullptr, alert_fatal,
     {"You have selected a rocket engine, but still indicated that reverse-thrust is enabled."
      " The airplane in question is:", nullptr,
      "This oddity is not supported. Turn OFF reverse-thrust as being available in Airwright.", ""}},
    {26, "jet helicopter",
     [](planestruct& a) {
         a.is_heli = 1;
         a.entype = engine_low_bypass;
         a.fusewash = 0;
         a.tmax = 1000;
     },
     nullptr, alert_fatal,
     {"You are using a jet or rocket engine on a helicopter!"
      " The airplane in question is:", nullptr,
      "Helicopters may use reciprocating or turboprop engines only!", ""}},
    {27, "helicopter without engines",
     [](planestruct& a) {
         a.is_heli = 1;
         a.entype = engine_none;
         a.numen = 0;
         a.fusewash = 0;
     },
     nullptr, alert_fatal,
     {"You have selected no engines for your helicopter!",
      "Make sure you have either 1 or 2 engines selected for your helicopter in Airwright", "", ""}},
    // Checked last: a disc needs a radius from Airwright's field.
    {28, "propeller of no radius", nullptr, [](planestruct& a) { a.semilen[0] = 0; }, alert_fatal,
     {no_propeller_radius, set_propeller_radius, "", ""}},
    {28, "propeller just under the least radius Airwright's field takes", nullptr,
     [](planestruct& a) { a.semilen[0] = nextafterf(least_prop_radius, 0); }, alert_fatal,
     {no_propeller_radius, set_propeller_radius, "", ""}},
    {28, "helicopter's main rotor of no radius", nullptr,
     [](planestruct& a) {
         file_helicopter(a);
         a.semilen[0] = 0;
         a.semilen[1] = 2;
     },
     alert_fatal,
     {"You entered a main rotor radius of zero!",
      "You need to change this in Airwright: choose 'Main Rotor' in the Standard menu, and enter its 'radius, hub "
      "to tip'.", "", ""}},
    {28, "helicopter's tail rotor of no radius", nullptr, file_helicopter, alert_fatal,
     {"You entered a tail rotor radius of zero!",
      "You need to change this in Airwright: choose 'Tail Rotor' in the Standard menu, and enter its 'radius, hub "
      "to tip'.", "", ""}},
};

static const char* const in_question = "The airplane in question is:";

// The rule's path alert around the aircraft's path; a rule whose own lines
// do not name it names it after its first line, its other lines joined after.
static std::string alert_text(const rule_case& c, const std::string& path)
{
    if (!c.lines[1]) return path_alert_lines(c.lines[0], path, c.lines[2]);
    std::string after;
    for (int k = 1; k < 4; k++)
        if (c.lines[k][0]) after += (after.empty() ? "" : " ") + std::string(c.lines[k]);
    return path_alert_lines(std::string(c.lines[0]) + " " + in_question, path, after);
}

// An alert in a test that expects none ends the run as a failure.
class DesignRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(open_loader_surroundings(), 1);
        flt.redline_busted = 0;
    }
    void TearDown() override { close_loader_surroundings(); }
};


TEST_F(DesignRules, ShippedAircraftPassesEveryRuleInBothSlots)
{
    for (int p : {0, 1}) ASSERT_EQ(load_named(p, shipped, default_plane_file), 1) << p;
    EXPECT_EQ(error_out(), "");
    EXPECT_EQ(host_test_message_box_count(), 0);
}

static const rule_case& case_of(int rule)
{
    for (const rule_case& c : rule_cases)
        if (c.rule == rule) return c;
    return rule_cases[0];
}

// The last four lines of the log: the notice.
static std::vector<std::string> notice_of(const std::string& log)
{
    std::vector<std::string> lines;
    size_t end = log.size();
    for (int k = 0; k < 4 && end > 0; k++) {
        size_t start = log.rfind('\n', end - 2);
        start = start == std::string::npos ? 0 : start + 1;
        lines.insert(lines.begin(), log.substr(start, end - 1 - start));
        end = start;
    }
    return lines;
}

// The notice's lines read as one text.
static std::string read_as_one(const std::vector<std::string>& lines)
{
    std::string text;
    for (auto& line : lines)
        if (!line.empty()) text += (text.empty() ? "" : " ") + line;
    return text;
}

// What the notice refusing c's design says, in order: the rule's own words
// (its aircraft's path among them, after the first where they do not name
// it), of those after the path the first kept (-1 all) and, when some are
// left out, that Error.out gives them, where to set it, the further rules,
// then what flies instead.
static std::string refusal_words(const rule_case& c, const std::string& path, const char* instead, int kept = -1)
{
    std::string text;
    auto add = [&](const std::string& t) { text += (text.empty() ? "" : " ") + t; };
    const bool named = !c.lines[1];
    int after = 0;
    bool past_path = false;
    for (const char* line : c.lines) {
        if (!line) {
            add(path);
            past_path = true;
        } else if (line[0] && (!past_path || kept < 0 || after++ < kept)) {
            add(line);
        }
        if (!named && line == c.lines[0]) {
            add(in_question);
            add(path);
            past_path = true;
        }
    }
    if (kept >= 0 && after > kept) add("Error.out gives the rule in full.");
    if (c.where) add(c.where);
    else if (where_to_set(c.rule)) add(where_to_set(c.rule));
    int more = 0;
    while (more < 3 && c.also[more]) more++;
    if (more == 1) add("It breaks 1 more rule, listed in Error.out.");
    if (more > 1) add("It breaks " + std::to_string(more) + " more rules, listed in Error.out.");
    if (instead[0]) add(instead);
    return text;
}

static const char* const in_flight = "in flight";

// Each fatal rule refuses the design: Error.out lists every rule the change
// breaks with its lines, then the notice, which shows the first in its own
// words, where to set it and how many more, and what flies instead (the
// aircraft flown, or at the start the default), each of its lines within
// the alert box. The notice rule lets the changed aircraft fly.
TEST_F(DesignRules, EachRuleRefusesItsDesignWithTheFirstRuleOnScreenAndAllInErrorOut)
{
    keep_unfinished();
    for (const char* phase : {in_flight, "at the start"})
        for (const rule_case& c : rule_cases) {
            SCOPED_TRACE(std::string(phase) + ", rule " + std::to_string(c.rule) + ": " + c.what);
            const int start = phase != in_flight;
            const char* file = c.file ? design_file : default_plane_file;
            const std::string path = c.file ? test_scratch_folder() + std::string(design_file) : shipped;
            if (start) clear_loader_run_state();
            fresh_error_out();
            int boxes = host_test_message_box_count();
            int flies = finish_changed(c.si, c.file);
            EXPECT_EQ(host_test_message_box_count(), boxes + 1);
            if (c.level == alert_notice) {
                EXPECT_EQ(flies, 1);
                EXPECT_EQ(error_out(), alert_text(c, path));
                EXPECT_STREQ(pln[0].C_file, file);
                continue;
            }
            // At the start the default flies in a refused file's place.
            EXPECT_EQ(flies, start && c.file ? 1 : 0);
            std::string listed = alert_text(c, path);
            for (int r : c.also)
                if (r) listed += alert_text(case_of(r), path);
            const std::string log = error_out();
            std::vector<std::string> notice = notice_of(log);
            EXPECT_EQ(log, listed + notice[0] + "\n" + notice[1] + "\n" + notice[2] + "\n" + notice[3] + "\n");
            // All the rule's words, or as many as the box holds beside the
            // file, where to set it and what follows.
            const char* instead = start ? falls_back : keeps_aircraft;
            std::string told = read_as_one(notice);
            int kept = -1;
            while (kept < 3 && told != refusal_words(c, path, instead, kept)) kept++;
            EXPECT_EQ(told, refusal_words(c, path, instead, kept));
            for (auto& line : notice) EXPECT_LE(wrapped_rows(line), 3) << line;
        }
}

// The notice rule speaks of the user's aircraft alone, once: the start
// loads slot 1 as a copy of slot 0, and a tow or drop aircraft is the
// system's own. Both fly.
TEST_F(DesignRules, ANoticeRuleIsToldOfTheUserAircraftOnly)
{
    std::string steep = plane_variant("Steep.acf", [](planestruct& a) { a.ngearY = a.mgearY + 6; });
    fresh_error_out();
    int boxes = host_test_message_box_count();
    ASSERT_EQ(load_named(0, steep, "Steep.acf"), 1);
    ASSERT_EQ(load_named(1, steep, "Steep.acf"), 1);
    EXPECT_EQ(host_test_message_box_count(), boxes + 1);
    EXPECT_EQ(error_out(), alert_text(case_of(15), steep));
    EXPECT_STREQ(pln[1].C_file, "Steep.acf");
}

// The second aircraft is checked too: refused, its slot stays as it was,
// and nothing stands in for it.
TEST_F(DesignRules, SecondSlotIsCheckedToo)
{
    std::string path = plane_variant("Heavy.acf", [](planestruct& a) { a.m_empty = a.m_max + 1; });
    ASSERT_EQ(load_named(1, shipped), 1);
    snprintf(pln[1].C_path, sizeof pln[1].C_path, "%s", path.c_str());
    snprintf(pln[1].C_file, sizeof pln[1].C_file, "Heavy.acf");
    static planestruct before;
    before = pln[1];
    fresh_error_out();
    EXPECT_EQ(load_plane(1), 0);
    EXPECT_EQ(load_refusal_told(), 1);
    EXPECT_EQ(memcmp(&pln[1], &before, sizeof before), 0);
    const rule_case& heavier = case_of(8);
    const std::string listed = alert_text(heavier, path);
    const std::string log = error_out();
    EXPECT_EQ(log.substr(0, listed.size()), listed);
    EXPECT_EQ(read_as_one(notice_of(log)), refusal_words(heavier, path, ""));
}

// Asked for in other letters than it has on the disk, the file is named as
// found: the rule's notice comes after its airfoil and flaps files were
// opened, and still names the aircraft's file.
TEST_F(DesignRules, ARuleNamesTheFileAsFoundAfterItsOtherFilesAreRead)
{
    const std::string path = plane_variant("HEAVY.ACF", [](planestruct& a) { a.m_empty = a.m_max + 1; });
    ASSERT_EQ(load_named(1, shipped), 1);
    snprintf(pln[1].C_path, sizeof pln[1].C_path, "%sheavy.acf", test_scratch_folder());
    snprintf(pln[1].C_file, sizeof pln[1].C_file, "heavy.acf");
    fresh_error_out();
    EXPECT_EQ(load_plane(1), 0);
    const rule_case& heavier = case_of(8);
    const std::string listed = alert_text(heavier, path);
    const std::string log = error_out();
    EXPECT_EQ(log.substr(0, listed.size()), listed);
    EXPECT_EQ(read_as_one(notice_of(log)), refusal_words(heavier, path, ""));
}

// A design breaking four rules, opened in flight: the first rule's notice
// with the count, all four in Error.out, and the aircraft flown stays, its
// records as they were byte for byte: the slot, its airfoils, the panel
// layout with the lever and gauge columns, the stall speed and the broken
// wing; the flight goes on.
TEST_F(DesignRules, ADesignBreakingSeveralRulesLeavesTheAircraftItHadAsItWas)
{
    ASSERT_EQ(load_named(0, shipped), 1);
    // Its panel, levers and stall speed differ from the Cessna's, so that
    // what its build-up wrote shows if it stayed.
    std::string path = plane_variant(design_file, [](planestruct& a) {
        a.Vno = 0;
        a.m_empty = 0;
        a.mpmax = 0;
        for (int pt = 0; pt < plane_points; pt++) a.body_Z[part_fuselage][5][pt] = a.body_Z[part_fuselage][4][pt];
        a.numen = 2;
        a.radiotype = a.radiotype == radios_left ? radios_right : radios_left;
        a.m_max = 3000;
    });
    snprintf(pln[0].C_path, sizeof pln[0].C_path, "%s", path.c_str());
    snprintf(pln[0].C_file, sizeof pln[0].C_file, "%s", design_file);
    flt.redline_busted = 1;
    msc.vstall = 33.0f;
    const std::vector<std::string> flown = flown_state();
    const std::string report = plane_report();
    fresh_error_out();

    EXPECT_EQ(load_plane(0), 0);
    EXPECT_EQ(flown_state_change(flown), "");

    std::string listed;
    for (int rule : {1, 3, 5, 6}) listed += alert_text(case_of(rule), path);
    const std::string log = error_out();
    EXPECT_EQ(log.substr(0, listed.size()), listed);
    rule_case first = case_of(1);
    first.also[0] = 3, first.also[1] = 5, first.also[2] = 6;
    EXPECT_EQ(read_as_one(notice_of(log)), refusal_words(first, path, keeps_aircraft));
    // The refused build-up stays in the report, closed by a line saying so.
    const std::string now = plane_report();
    EXPECT_EQ(now.substr(0, report.size()), report);
    EXPECT_NE(now.find("Simulating " + path + "\n", report.size()), std::string::npos);
    const std::string closing = "\nThis aircraft is refused and does not fly: \"Error.out\" says why.\n\n";
    EXPECT_EQ(now.substr(now.size() - closing.size()), closing);
}

// Designs just inside the rules: no alert, no notice.
TEST_F(DesignRules, DesignsAtTheRulesEdgesPass)
{
    const struct {
        const char* what;
        design_change si, file;
        float attitude;   // ground attitude, degrees; below 0: not checked
    } cases[] = {
        {"helicopter with Vno and Vne 0",
         [](planestruct& a) {
             make_helicopter(a);
             a.Vno = a.Vne = 0;
         },
         nullptr, -1},
        {"Vne 0.001", [](planestruct& a) { a.Vne = 0.001f; }, nullptr, -1},
        {"sitting 10 deg nose down (350)", nullptr,
         [](planestruct& a) { a.ngearY = a.mgearY + (a.mgearZ - a.ngearZ) * sin_deg(10); }, 350},
        // 0.5 ft aft when level, ahead once at rest on the tail wheel.
        {"tail wheel, mains 0.5 ft aft", nullptr,
         [](planestruct& a) {
             a.mgearZ = a.cgZ + 0.5f;
             a.ngearZ = a.cgZ + 15.5f;
             a.ngearY = a.mgearY + (a.ngearZ - a.mgearZ) * sin_deg(10.5f);
         },
         10.5f},
        {"vectored piston with both cyclics and both puffers",
         [](planestruct& a) {
             a.vectEQ = 1;
             a.elevcyclic = a.ailncyclic = 5;
             a.puffL = a.puffM = 100;
         },
         nullptr, -1},
        {"vectored piston with both puffers, no cyclic",
         [](planestruct& a) {
             a.vectEQ = 1;
             a.puffL = a.puffM = 100;
         },
         nullptr, -1},
        {"propeller of the least radius Airwright's field takes, with one blade", nullptr,
         [](planestruct& a) {
             a.semilen[0] = least_prop_radius;
             a.numblades[0] = 1;
         },
         -1},
    };
    keep_unfinished();
    for (auto& c : cases) {
        fresh_error_out();
        int boxes = host_test_message_box_count();
        ASSERT_EQ(finish_changed(c.si, c.file), 1) << c.what;
        EXPECT_EQ(error_out(), "") << c.what;
        EXPECT_EQ(host_test_message_box_count(), boxes) << c.what;
        if (c.file) {
            EXPECT_STREQ(pln[0].C_file, design_file) << c.what;
        }
        if (c.attitude >= 0) {
            EXPECT_NEAR(pln[0].the_eqlbm, c.attitude, 0.05f) << c.what;
        }
    }
}

// Before the design checks refuse it, a disc without a radius is built up
// like any other: the report, written as it goes, holds its area of 0 and no
// number that is none (nothing divided by the radius). At the start the
// default then flies, its report whole after the refused one.
TEST_F(DesignRules, APropellerWithoutARadiusIsBuiltUpInNumbersBeforeItIsRefused)
{
    for (int heli : {0, 1}) {
        SCOPED_TRACE(heli ? "tail rotor" : "propeller");
        std::string path = plane_variant(design_file, [heli](planestruct& a) {
            if (heli) file_helicopter(a);
            else a.semilen[0] = 0;
        });
        clear_loader_run_state();
        trk.close();
        trk.open("Volanto.out", std::ios::out | std::ios::trunc);
        ASSERT_EQ(load_named(0, path, design_file), 1);
        EXPECT_STREQ(pln[0].C_file, default_plane_file);
        std::string report = plane_report();
        const std::string refused = "This aircraft is refused and does not fly: \"Error.out\" says why.\n";
        size_t end = report.find(refused);
        ASSERT_NE(end, std::string::npos) << report;
        std::string built = report.substr(0, end);
        EXPECT_NE(built.find("Simulating " + path + "\n"), std::string::npos);
        EXPECT_NE(built.find("TOTAL DISC AREA=  0.000 square meters."), std::string::npos) << built;
        for (const char* none : {"nan", "inf"}) EXPECT_FALSE(std::regex_search(built, std::regex(std::string("\\b") + none + "\\b")))
            << none;
        // The default's report follows, from its head to its last chart.
        EXPECT_NE(report.find("Simulating " + shipped + "\n", end), std::string::npos);
        EXPECT_NE(report.find("PROPWASH SITUATION", end), std::string::npos);
    }
}

// The blade count sets the body's stations: a file with a propeller without
// blades counts as damaged. The user's slot falls back to the default; slot
// 1 stays empty-handed.
TEST_F(DesignRules, ABladelessPropellerMakesTheFileDamaged)
{
    std::string path = plane_variant("Damaged.acf", [](planestruct& a) { a.numblades[0] = 0; });
    fresh_error_out();
    ASSERT_EQ(load_named(0, path, "Damaged.acf"), 1);
    EXPECT_EQ(error_out(), read_in_alert(path, std::string(values_damaged) + " " + falls_back));
    EXPECT_STREQ(pln[0].C_file, default_plane_file);

    fresh_error_out();
    EXPECT_EQ(load_named(1, path, "Damaged.acf"), 0);
    EXPECT_EQ(error_out(), read_in_alert(path, values_damaged));
}

// Engines of no type would run the engine sums with no power: a glider.
TEST_F(DesignRules, EnginesOfNoTypeLoadAsAGlider)
{
    std::string path = plane_variant("Glider.acf", [](planestruct& a) {
        a.entype = engine_none;
        a.fusewash = 0;
    });
    ASSERT_EQ(load_named(0, path, "Glider.acf"), 1);
    EXPECT_EQ(host_test_message_box_count(), 0);
    EXPECT_STREQ(pln[0].C_file, "Glider.acf");
    EXPECT_EQ(pln[0].numen, 0);
    trk.flush();
    EXPECT_EQ(read_file("Volanto.out").find("Engine number"), std::string::npos);
}
