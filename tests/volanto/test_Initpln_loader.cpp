// The aircraft loader over the shipped default aircraft: it loads without an
// alert, in SI about the centre of gravity, the same from a file of the other
// byte order; its two wing panels fly as one wing; slot 1 stays quiet. An
// aircraft it cannot fly (its file damaged, empty, cut, of another kind or
// version; an airfoil or the flaps file it uses missing or unreadable) is
// named in a notice and refused, the file left as it was: at the start the
// default flies instead, in flight the aircraft flown stays as it was. A
// missing or refused default aircraft ends in its alert.
#include <gtest/gtest.h>

#include "volanto_support.h"
#include "Drplane.h"
#include "HL_FILE.h"
#include "HL_FUNCT.h"
#include "HL_MNW.h"
#include "Hl_types.h"
#include "host_test.h"
#include "plane_files.h"
#include "plane_layout.h"
#include "records.h"
#include "Genwrld.h"
#include "test_support.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The program folder is the generated one, with its airfoils and sounds;
// sounds go to the silent sink, the report to "Volanto.out" here.
class Loader : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(open_loader_surroundings(), 1);
        flt.redline_busted = 0;
    }
    void TearDown() override { close_loader_surroundings(); }
};

// An alert in a test that expects none ends the run as a failure.
using QuietLoader = Loader;
using LoaderDeathTest = Loader;

TEST_F(QuietLoader, ShippedAircraftLoadsWithoutAnAlert)
{
    ASSERT_EQ(load_named(0, shipped), 1);
    EXPECT_EQ(error_out(), "");
    EXPECT_EQ(host_test_message_box_count(), 0);
    EXPECT_STREQ(pln[0].C_name, "Cessna 172 Skyhawk");
    EXPECT_STREQ(pln[0].C_path, shipped.c_str());

    // Every sound slot was filled from the shipped sounds.
    EXPECT_EQ(buffers_filled, 1);
    for (int slot = 0; slot < sound_slots; slot++) EXPECT_EQ(host_test_voice_state(slot).loaded, 1) << slot;
    // The flaps file the second stage will read is shipped too.
    EXPECT_EQ(pln[0].flapEQ, 1);
    EXPECT_FALSE(read_file(std::string(flp_path) + pln[0].flap_str).empty());
    // One file serves both Reynolds numbers, so the pair is spread apart.
    EXPECT_EQ(afl[0].Re[4][0][0], 0.0f);
    EXPECT_EQ(afl[0].Re[4][0][1], 99.9f);

    std::string log = plane_report();
    EXPECT_EQ(log.rfind(yen_row(100), 0), 0u);
    EXPECT_NE(log.find("Simulating " + shipped + "\n"), std::string::npos);
    EXPECT_NE(log.find("Finite-Wing & Element Build-Up for vert stab 1:\n"), std::string::npos);
    EXPECT_NE(log.find("TOTAL DISC AREA="), std::string::npos);
}

// "Volanto.out" is UTF-8 whatever bytes the names hold: an aircraft and an
// airfoil named in Latin-1, as a save under an accented name leaves them.
TEST_F(QuietLoader, TheReportIsUtf8WhateverTheNamesHold)
{
    namespace fs = std::filesystem;
    const std::string here = test_scratch_folder();
    fs::copy(afl_path, here + "airfoils");
    snprintf(afl_path, path_max, "%sairfoils/", here.c_str());
    std::string foil;
    std::string plane = plane_variant("Caf\xE9.acf", [&](planestruct& a) {
        foil = a.Rafl0[4];
        snprintf(a.Rafl0[4], sizeof a.Rafl0[4], "%s", "Sch\xFCmpp.afl");
    });
    fs::copy_file(here + "airfoils/" + foil, here + "airfoils/Sch\xFCmpp.afl");
    ASSERT_EQ(load_named(0, plane, "Caf\xE9.acf"), 1);
    std::string log = plane_report();
    EXPECT_NE(log.find("Simulating " + here + "Caf\xC3\xA9.acf\n"), std::string::npos);
    EXPECT_NE(log.find(" meg for Sch\xC3\xBCmpp.afl.\n"), std::string::npos);
    EXPECT_EQ(first_non_utf8(log), std::string::npos);
}

// Worked by hand from the file's feet, pounds and horsepower; lengths
// relative to the centre of gravity at 7.42 ft aft and 0.3 ft down.
TEST_F(QuietLoader, ShippedAircraftIsInSIAboutTheCentreOfGravity)
{
    ASSERT_EQ(load_named(0, shipped), 1);
    const planestruct& a = pln[0];
    float area = 0;
    for (int part : {4, 5, 6, 7})
        for (int el = 0; el < a.els[part]; el++) area += a.s[part][el];
    struct { const char* what; float got, want, tol; } cases[] = {
        {"span", 2 * (a.semilen[4] + a.semilen[6]), 2 * 18.04f * 0.3048f, 0.001f},
        {"wing area", area, 2 * (7.8f * 5.33f + 10.24f * 0.5f * (5.33f + 3.71f)) * 0.09290304f, 0.01f},
        {"power", a.pmax, 180 * 745.7f, 1.0f},
        {"redline", a.omegamax, 2700 * 2 * 3.14159265f / 60, 0.01f},
        {"empty mass", a.m_empty, 1680 * 0.4535925f, 0.01f},
        {"maximum mass", a.m_max, 2550 * 0.4535925f, 0.01f},
        {"nose wheel", a.ngearZ, (3.43f - 7.42f) * 0.3048f, 0.0005f},
        {"main wheels", a.mgearZ, (8.8f - 7.42f) * 0.3048f, 0.0005f},
        // Lowered by the strut's static deflection, 0.494 ft at 2,550 lb.
        {"main wheel height", a.mgearY, (-4.05f + 0.3f - 0.49414f) * 0.3048f, 0.0005f},
        {"wing leading edge", a.Zarm[4], (6.16f - 7.42f) * 0.3048f, 0.0005f},
        {"eye height", a.peY, (1.6f + 0.3f) * 0.3048f, 0.0005f},
        {"fuselage tail", a.body_Z[18][10][0], (26.2f - 7.42f) * 0.3048f, 0.0005f},
        {"disc", a.discarea[0], 3.14159265f * std::pow(38 / 12.0f * 0.3048f, 2.0f), 0.001f},
    };
    for (auto& c : cases) EXPECT_NEAR(c.got, c.want, c.tol) << c.what;
    // Close to the published 36 ft 1 in and 174 sq ft.
    EXPECT_NEAR(area, 16.17f, 0.02f * 16.17f);
    EXPECT_EQ(a.propdir[0], 1);
    EXPECT_EQ(a.us_alt, 1);
}

// The inner and outer panels meet tip to root: both take the aspect ratio of
// the whole wing. Panels bent 30 degrees apart stay separate.
TEST_F(QuietLoader, PanelsMeetingTipToRootFlyAsOneWing)
{
    ASSERT_EQ(load_named(0, shipped), 1);
    float whole = 2 * 18.04f / (0.5f * (5.33f + 3.71f));
    EXPECT_NEAR(pln[0].AR[4], whole, 0.01f);
    EXPECT_NEAR(pln[0].AR[6], whole, 0.01f);
    EXPECT_NE(plane_report().find("I am joining left wing 1 to left wing 2"), std::string::npos);

    std::string bent = plane_variant("Bent.acf", [](planestruct& a) { a.dihed[6] = a.dihed[7] = a.dihed[4] + 30; });
    ASSERT_EQ(load_named(0, bent, "Bent.acf"), 1);
    EXPECT_NEAR(pln[0].AR[4], 2 * 7.8f / 5.33f, 0.01f);
}

// The finite-wing build-up worked by hand from the shipped design: the tail
// (5 degrees of sweep, taper 0.7, a 0.105 per degree section stalling at 13)
// and the wing, whose two panels count as one (0.105 per degree, 16). Then
// the tail's elements along its taper and the propeller's six rings.
TEST_F(QuietLoader, FiniteWingFactorsWorkedByHand)
{
    ASSERT_EQ(load_named(0, shipped), 1);
    const planestruct& a = pln[0];
    struct { int part; float AR, e, al_D_al0, cl_D_cl0, cm_D_cm0, delta_fac, alpha_max; } cases[] = {
        {10, 3.32260f, 0.957680f, 0.744518f, 0.879773f, 0.620389f, 0.0369386f, 17.4610f},
        {4, 7.98230f, 0.811088f, 0.844781f, 0.926956f, 0.799645f, 0.00601371f, 18.9398f},
    };
    for (auto& c : cases) {
        EXPECT_NEAR(a.AR[c.part], c.AR, 1e-4) << c.part;
        EXPECT_NEAR(a.e[c.part], c.e, 1e-5) << c.part;
        EXPECT_NEAR(a.al_D_al0[c.part], c.al_D_al0, 1e-5) << c.part;
        EXPECT_NEAR(a.cl_D_cl0[c.part], c.cl_D_cl0, 1e-5) << c.part;
        EXPECT_NEAR(a.cm_D_cm0[c.part], c.cm_D_cm0, 1e-5) << c.part;
        EXPECT_NEAR(a.delta_fac[c.part], c.delta_fac, 1e-6) << c.part;
        EXPECT_NEAR(a.alpha_max[c.part], c.alpha_max, 1e-3) << c.part;
    }
    const float s[3] = {0.667230f, 0.596995f, 0.526760f}, mac[3] = {1.159309f, 1.037515f, 0.915755f};
    for (int el = 0; el < 3; el++) {
        EXPECT_NEAR(a.s[10][el], s[el], 1e-5) << el;
        EXPECT_NEAR(a.mac[10][el], mac[el], 1e-5) << el;
    }
    // Rings of equal width: areas grow as 1, 3, 5 ... times the first.
    for (int el = 0; el < 6; el++) EXPECT_NEAR(a.ringarea[0][el], 0.0812984f * (2 * el + 1), 1e-5) << el;
    EXPECT_NEAR(a.miprop[0], 0.456733f, 1e-5);
}

// An upper wing stacked 4 ft over the inner panels: both take the biplane
// efficiency (gap over span 0.256, equal spans); the outer panels, not under
// it, keep their own.
TEST_F(QuietLoader, StackedWingsTakeTheBiplaneEfficiency)
{
    std::string stacked = plane_variant("Stacked.acf", [](planestruct& a) {
        for (int from : {4, 5}) {
            int to = from + 4;
            a.els[to] = a.els[from];
            a.Xarm[to] = a.Xarm[from];
            a.Yarm[to] = a.Yarm[from] + 4.0f;
            a.Zarm[to] = a.Zarm[from];
            a.Croot[to] = a.Croot[from];
            a.Ctip[to] = a.Ctip[from];
            a.semilen[to] = a.semilen[from];
            a.dihed[to] = a.dihed[from];
            for (auto names : {a.Rafl0, a.Rafl1, a.Tafl0, a.Tafl1}) memcpy(names[to], names[from], 400);
        }
    });
    ASSERT_EQ(load_named(0, stacked, "Stacked.acf"), 1);
    EXPECT_NEAR(pln[0].e[4], 0.704374f, 1e-5);
    EXPECT_NEAR(pln[0].e[8], 0.704374f, 1e-5);
    EXPECT_NEAR(pln[0].e[6], 0.811088f, 1e-5);
    EXPECT_NE(plane_report().find("   Applying biplane interference factor to Oswalds Efficiency!\n"), std::string::npos);
}

// Loading overwrites the slot's airfoil tables whole: the parts that this
// aircraft lacks keep nothing of the one before.
TEST_F(QuietLoader, NothingOfThePreviousAircraftStaysInTheAirfoilTables)
{
    memset(&afl[1], 0x5a, sizeof afl[1]);
    ASSERT_EQ(load_named(1, shipped), 1);
    for (int part : {1, 13, 17}) {
        EXPECT_EQ(afl[1].trat[part][1], 0.0f) << part;
        EXPECT_EQ(afl[1].clM[part][0][0], 0.0f) << part;
        EXPECT_EQ(afl[1].cdpos[part][1][1][270], 0.0f) << part;
    }
    // The parts it has are read afresh.
    EXPECT_FLOAT_EQ(afl[1].trat[12][1], 0.09f);
}

// A file from the other platform: every field its writer would reverse is
// reversed, the rest kept. It must load into the same aircraft.
TEST_F(QuietLoader, ByteReversedFileLoadsTheSameAircraft)
{
    ASSERT_EQ(load_named(0, shipped), 1);
    planestruct native = pln[0];
    static airfoilstruct native_afl;
    native_afl = afl[0];
    inststruct native_ins = ins;

    std::string bytes = read_file(shipped);
    ASSERT_EQ(bytes.size(), 5 + sizeof(planestruct));
    bytes[0] = 'a';
    rev_byte_order4(&bytes[1]);
    for (const plane_field& f : plane_fields)
        if (f.swapped)
            for (size_t at = 0; at < f.size; at += 4) rev_byte_order4(&bytes[f.file_offset + at]);
    write_file("Reversed.acf", bytes);

    memset(&afl[0], 0, sizeof afl[0]);
    memset(&ins, 0, sizeof ins);
    ASSERT_EQ(load_named(0, "Reversed.acf"), 1);
    for (const plane_field& f : plane_fields) {
        if (!strcmp(f.name, "C_path")) continue;
        EXPECT_EQ(memcmp((const char*)&pln[0] + f.at, (const char*)&native + f.at, f.size), 0) << f.name;
    }
    EXPECT_EQ(memcmp(&afl[0], &native_afl, sizeof native_afl), 0);
    EXPECT_EQ(memcmp(&ins, &native_ins, sizeof ins), 0);
}

// A Vne break sheds the right wings for the rest of that flight only: the
// aircraft opened after it (File > Open, a situation) is built whole, field
// for field as from a clean start, so it does not roll over in its first
// second; a second aircraft that fails to load changes nothing.
TEST_F(QuietLoader, AnAircraftLoadedAfterARedlineBreakIsBuiltWhole)
{
    ASSERT_EQ(load_named(0, shipped), 1);
    planestruct clean = pln[0];
    static airfoilstruct clean_afl;
    clean_afl = afl[0];

    flt.redline_busted = 1;
    ASSERT_EQ(load_named(0, shipped), 1);
    EXPECT_EQ(flt.redline_busted, 0);
    for (const plane_field& f : plane_fields)
        EXPECT_EQ(memcmp((const char*)&pln[0] + f.at, (const char*)&clean + f.at, f.size), 0) << f.name;
    EXPECT_EQ(memcmp(&afl[0], &clean_afl, sizeof clean_afl), 0);
    // The right wings by name: airfoils read, elements and finite-wing factors built.
    for (int part : {5, 7, 9}) {
        SCOPED_TRACE(part);
        EXPECT_EQ(have_this_part(part, 0), have_this_part(part - 1, 0));
        EXPECT_EQ(pln[0].AR[part], clean.AR[part]);
        EXPECT_EQ(pln[0].e[part], clean.e[part]);
        EXPECT_EQ(pln[0].alpha_max[part], clean.alpha_max[part]);
        EXPECT_EQ(pln[0].s[part][0], clean.s[part][0]);
        EXPECT_EQ(afl[0].clM[part][0][0], clean_afl.clM[part][0][0]);
    }
    EXPECT_GT(pln[0].AR[5], 1.0f) << "the Cessna's right wing is there";

    // A tow plane that is not there leaves the flight as it was, its wing
    // still gone.
    flt.redline_busted = 1;
    snprintf(pln[1].C_path, sizeof pln[1].C_path, "Nowhere.acf");
    EXPECT_EQ(load_plane(1), 0);
    EXPECT_EQ(flt.redline_busted, 1);
}

// Slot 1 is the second aircraft: no report, no panel, no sounds; a missing
// file leaves it as it was. A missing slot-0 file falls back to the default.
TEST_F(QuietLoader, SecondSlotStaysQuietAndMissingFilesFallBack)
{
    memset(&ins, 0, sizeof ins);
    ASSERT_EQ(load_named(1, shipped), 1);
    EXPECT_EQ(plane_report(), "");
    EXPECT_EQ(ins.asi_scale, 0.0f);
    EXPECT_EQ(buffers_filled, 0);
    EXPECT_GT(pln[1].AR[4], 0.0f);

    snprintf(pln[1].C_path, sizeof pln[1].C_path, "Nowhere.acf");
    planestruct before = pln[1];
    EXPECT_EQ(load_plane(1), 0);
    EXPECT_EQ(memcmp(&pln[1], &before, sizeof before), 0);

    ASSERT_EQ(load_named(0, "Nowhere.acf", "Nowhere.acf"), 1);
    EXPECT_STREQ(pln[0].C_file, "Cessna 172 Skyhawk.acf");
    EXPECT_STREQ(pln[0].C_path, shipped.c_str());
    EXPECT_STREQ(pln[0].C_name, "Cessna 172 Skyhawk");
}

// Flags that follow from the design, and values the loader must not divide
// into nonsense.
TEST_F(QuietLoader, DerivedFlagsFollowTheDesign)
{
    std::string odd = plane_variant("Odd.acf", [](planestruct& a) {
        std::swap(a.ngearZ, a.mgearZ);   // a tail wheel
        a.ADFtype = 7;
        a.TStype = turn_needle;
        a.ASloV = 90;
        a.AShiV = 20;
        a.gearrat = 0;
        a.brake_area = 2;
        a.Zarm[10] = a.Zarm[11] = 1.0f;   // the tail ahead of the wing: a canard
        snprintf(a.tailnum, sizeof a.tailnum, "N1 72");
    });
    ASSERT_EQ(load_named(0, odd, "Odd.acf"), 1);
    EXPECT_EQ(pln[0].nwsteer, -10.0f);
    EXPECT_EQ(pln[0].ADFtype, adf_fixed_card);
    EXPECT_EQ(pln[0].TStype, turn_needle);
    EXPECT_EQ(pln[0].AShiV, 91.0f);
    EXPECT_NEAR(pln[0].omegamax, 2700 * con.rpmtorsc, 0.01f);
    EXPECT_EQ(pln[0].fbrkEQ, 1);
    EXPECT_EQ(memcmp(pln[0].tailnum, "N1\0" "72", 5), 0);
    EXPECT_EQ(pln[0].elev_up, -28.0f);
    EXPECT_EQ(pln[0].elev_dn, -23.0f);
    // The designer's signs are kept: loading again flips from the file, not from memory.
    ASSERT_EQ(load_named(0, odd, "Odd.acf"), 1);
    EXPECT_EQ(pln[0].nwsteer, -10.0f);
    EXPECT_EQ(pln[0].elev_up, -28.0f);

    // The scenery box of US altitudes, its edges inside.
    struct { int lat, lon, us; } places[] = {
        {24, -180, 1}, {50, -60, 1}, {33, -119, 1}, {23, -100, 0}, {51, -100, 0}, {40, -59, 0}, {40, 10, 0},
    };
    for (auto& c : places) {
        env.reg_lat = c.lat;
        env.reg_lon = c.lon;
        ASSERT_EQ(load_named(1, shipped), 1);
        EXPECT_EQ(pln[1].us_alt, c.us) << c.lat << " " << c.lon;
    }
}

// The user's aircraft not there, or there and refused: the alert says which.
TEST_F(LoaderDeathTest, MissingDefaultAircraftIsFatal)
{
    write_file("Empty.acf", "");
    const struct {
        const char* user;
        const char* first;
    } cases[] = {
        {"Nowhere.acf", "I could not find the plane you last flew, and I could also not find the following:"},
        {"Empty.acf", "I could not load the plane you last flew, and I could also not find the following:"},
    };
    for (auto& c : cases) {
        EXPECT_EXIT(
            {
                snprintf(app_path, path_max, "%s", test_scratch_folder());
                fresh_error_out();
                load_named(0, c.user, c.user);
            },
            ::testing::ExitedWithCode(1), "")
            << c.user;
        std::string log = error_out();
        EXPECT_NE(log.find(path_alert_lines(
                      c.first,
                      std::string(test_scratch_folder()) + "planes/General Aviation/Cessna 172 Skyhawk/" +
                          default_plane_file,
                      "Be sure that the Cessna 172 is there. That (default) airplane is required to start up. "
                      "The next build of the suite writes it again if it is missing.")),
                  std::string::npos)
            << log;
    }
}

// Damaged aircraft files: cut short, of another mark, or with values that
// would index past the arrays, caught before anything uses them.
static std::vector<std::pair<const char*, std::function<void(planestruct&)>>> damaged_counts(void)
{
    return {
        {"numen 5", [](planestruct& a) { a.numen = 5; }},
        {"numen -1", [](planestruct& a) { a.numen = -1; }},
        {"no elements", [](planestruct& a) { a.els[6] = 0; }},
        {"nine elements", [](planestruct& a) { a.els[12] = 9; }},
        {"ten blades", [](planestruct& a) { a.numblades[0] = 10; }},
        {"a negative blade count", [](planestruct& a) { a.numblades[0] = -1e20f; }},
        {"instrument kind 9", [](planestruct& a) { a.ins_of_loc[3] = 9; }},
        {"panel type 3", [](planestruct& a) { a.paneltype = 3; }},
    };
}

// The shipped file's bytes: one short, empty, of another version, with
// another mark, or an airfoil's under the aircraft's name.
static std::string damaged_bytes(const char* what)
{
    std::string bytes = read_file(shipped);
    if (!strcmp(what, "cut short")) return bytes.substr(0, bytes.size() - 1);
    if (!strcmp(what, "empty")) return "";
    if (!strcmp(what, "of version 45")) {
        bytes[1] = 45;   // the version, after the mark, low byte first
        return bytes;
    }
    if (!strcmp(what, "an airfoil")) return read_file(std::string(PROGRAM_DIR) + "airfoils/NACA 0009 (symmetrical).afl");
    bytes[0] = 'x';
    return bytes;
}

// An aircraft file the loader refuses: where it is, the notice's first line
// and what it says is wrong.
struct refused_file {
    std::string what, path, before, words;
};

static const char* const wrong_version = "The following file is the wrong version for this version of Volanto:";
static const char* const damaged_lines = "An error occurred during read-in of the aircraft file. "
                                         "Either the file has been corrupted, or it is not really an aircraft file.";

// Every fault of an aircraft file, written into the scratch folder.
static std::vector<refused_file> refused_aircraft_files(void)
{
    std::vector<refused_file> files;
    for (auto& c : damaged_counts()) {
        std::string name = std::string("Damaged ") + c.first + ".acf";
        files.push_back({c.first, plane_variant(name.c_str(), c.second), damaged_lines, values_damaged});
    }
    const struct {
        const char* what;
        const char* before;
        const char* words;
    } kinds[] = {
        {"cut short", damaged_lines, "It is cut short."},
        {"empty", damaged_lines, "It is empty."},
        {"of version 45", wrong_version, "It is version 45; Volanto reads version 46."},
        {"marked x", damaged_lines, not_an_aircraft},
        {"an airfoil", damaged_lines, not_an_aircraft},
    };
    for (auto& k : kinds) {
        std::string path = std::string(test_scratch_folder()) + "Damaged " + k.what + ".acf";
        write_file(path, damaged_bytes(k.what));
        files.push_back({k.what, path, k.before, k.words});
    }
    return files;
}

// The user's refused aircraft is named in a notice, then the default flies,
// as for a missing file: a refused file in the preferences never keeps the
// user out of the simulator. The file stays as it was.
TEST_F(QuietLoader, DamagedFileIsNamedThenTheDefaultFlies)
{
    std::vector<refused_file> files = refused_aircraft_files();
    for (auto& f : files) {
        SCOPED_TRACE(f.what);
        const std::string bytes = read_file(f.path);
        clear_loader_run_state();   // the start: nothing flown yet
        fresh_error_out();
        int boxes = host_test_message_box_count();
        ASSERT_EQ(load_named(0, f.path, "Damaged.acf"), 1);
        EXPECT_EQ(error_out(), path_alert_lines(f.before, f.path, f.words + " " + falls_back));
        EXPECT_EQ(line_past_alert_box(error_out()), "");
        EXPECT_EQ(host_test_message_box_count(), boxes + 1);
        EXPECT_STREQ(pln[0].C_file, "Cessna 172 Skyhawk.acf");
        EXPECT_STREQ(pln[0].C_path, shipped.c_str());
        EXPECT_EQ(pln[0].numen, 1);
        EXPECT_NEAR(pln[0].pmax, 180 * 745.7f, 1.0f);   // in SI once, not twice
        EXPECT_EQ(read_file(f.path), bytes);
    }
    // The report is of the aircraft that flies.
    std::string log = plane_report();
    for (auto& f : files) EXPECT_EQ(log.find("Simulating " + f.path), std::string::npos) << f.what;

    // Elements of a part that does not exist, and of a pylon that does
    // (always one element), are not counted against the file.
    std::string fine = plane_variant("Fine.acf", [](planestruct& a) {
        a.els[13] = 0;
        a.els[14] = 12;
        a.semilen[14] = 2;
        a.Croot[14] = a.Ctip[14] = 1;
        for (auto names : {a.Rafl0, a.Rafl1, a.Tafl0, a.Tafl1}) memcpy(names[14], names[12], 400);
    });
    int boxes = host_test_message_box_count();
    ASSERT_EQ(load_named(0, fine, "Fine.acf"), 1);
    EXPECT_EQ(host_test_message_box_count(), boxes);
    EXPECT_STREQ(pln[0].C_file, "Fine.acf");
    EXPECT_TRUE(have_this_part(14, 0));
    EXPECT_EQ(pln[0].els[14], 1);
}

// A surface flies and is drawn as Airwright draws it: the least semi-span
// is feet, the aircraft's lengths metres once loaded. A third wing or a
// second fin a tenth of a foot long, Airwright's least step, is built with
// its elements and its mesh; one of the least semi-span is no part, as in
// Airwright.
TEST_F(QuietLoader, ASurfaceFliesFromTheSemiSpanAirwrightDrawsItFrom)
{
    const struct { const char* what; int part, like; float semilen; int flies; } cases[] = {
        {"a fin of the least semi-span", part_vstab_2, part_vstab_1, least_surface_semilen, 0},
        {"a fin a tenth of a foot long", part_vstab_2, part_vstab_1, 0.1f, 1},
        {"a wing of the least semi-span", part_wing_first + 4, part_wing_first, least_surface_semilen, 0},
        {"a wing a tenth of a foot long", part_wing_first + 4, part_wing_first, 0.1f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string plane = plane_variant("Small.acf", [&](planestruct& a) {
            a.semilen[c.part] = c.semilen;
            a.Croot[c.part] = a.Ctip[c.part] = 1;
            a.els[c.part] = 2;
            for (auto names : {a.Rafl0, a.Rafl1, a.Tafl0, a.Tafl1}) memcpy(names[c.part], names[c.like], sizeof names[c.part]);
        });
        ASSERT_EQ(load_named(0, plane, "Small.acf"), 1);
        EXPECT_EQ(have_this_part(c.part, 0), c.flies);
        EXPECT_EQ(pln[0].s[c.part][0] > 0.0f, c.flies == 1) << "its first element's area";
        load_plane_geo(0, 0, 0, 0);
        EXPECT_EQ(geo_sections[0][c.part], c.flies ? 3 : 0) << "its mesh's sections";
    }
    EXPECT_EQ(host_test_message_box_count(), 0);
}

// The state of the sound voices, slot by slot: a refill loads each voice
// afresh, and a stop ends the engine's loop.
static std::vector<std::string> voice_states(void)
{
    std::vector<std::string> states;
    for (int slot = 0; slot < sound_slots; slot++) {
        host_test_voice v = host_test_voice_state(slot);
        states.emplace_back((const char*)&v, sizeof v);
    }
    return states;
}

// In flight (File > Open, a situation) the aircraft flown stays: the
// refused file, one that is not there, or a folder by its name, is named,
// and every record the flight keeps is as it was, byte for byte; the
// engine's sound plays on where it was, the sounds are not loaded again,
// and the aircraft's own panel picture is not pasted again; the file and
// the report stay as they were too.
TEST_F(QuietLoader, InFlightARefusedFileLeavesTheAircraftItHadAsItWas)
{
    std::vector<refused_file> files = refused_aircraft_files();
    const std::string here = test_scratch_folder();
    files.push_back({"not there", here + "Nowhere.acf", "I could not open this aircraft file:", "It is not there."});
    std::filesystem::create_directories(here + "Folder.acf");
    files.push_back(
        {"a folder", here + "Folder.acf", "I could not open this aircraft file:", "It is a folder, not a file."});
    // The aircraft flown and each refused one have a panel picture of their
    // own: one loaded after a refusal would be pasted into the picture.
    std::filesystem::copy_file(shipped, here + "Flown.acf", std::filesystem::copy_options::overwrite_existing);
    write_test_bmp(here + "Flown panl.BMP", 800, 582, [](int, int) { return 0x203040; });
    for (auto& f : files)
        std::filesystem::copy_file(here + "Flown panl.BMP", f.path.substr(0, f.path.size() - 4) + " panl.BMP",
                                   std::filesystem::copy_options::overwrite_existing);
    ASSERT_EQ(load_named(0, here + "Flown.acf", "Flown.acf"), 1);   // plane_variant() read into slot 1 only
    memset(rgb_array, 0, rgb_array_bytes);
    const std::string no_panel = rgb_whole();
    msc.sound_on = 1;
    play_buffer(snd_engine, 1);
    short mixed[512];
    host_audio_render(mixed, 512);
    ASSERT_EQ(host_test_voice_state(snd_engine).playing, 1);
    ASSERT_GT(host_test_voice_state(snd_engine).position, 0.0);
    const std::vector<std::string> voices = voice_states();
    for (auto& f : files) {
        SCOPED_TRACE(f.what);
        const std::string bytes = read_file(f.path), report = plane_report();
        snprintf(pln[0].C_path, sizeof pln[0].C_path, "%s", f.path.c_str());
        snprintf(pln[0].C_file, sizeof pln[0].C_file, "Damaged.acf");
        const std::vector<std::string> flown = flown_state();
        fresh_error_out();
        int boxes = host_test_message_box_count();
        EXPECT_EQ(load_plane(0), 0);
        EXPECT_EQ(load_refusal_told(), 1);
        EXPECT_EQ(flown_state_change(flown), "");
        EXPECT_EQ(voice_states(), voices);
        EXPECT_EQ(buffers_filled, 1);
        EXPECT_EQ(rgb_whole() == no_panel, true);
        EXPECT_EQ(error_out(), path_alert_lines(f.before, f.path, f.words + " " + keeps_aircraft));
        EXPECT_EQ(host_test_message_box_count(), boxes + 1);
        EXPECT_EQ(read_file(f.path), bytes);
        EXPECT_EQ(plane_report(), report);
    }
    // What would show it: the aircraft's own panel pasted, the sounds loaded again.
    EXPECT_EQ(load_named(0, here + "Flown.acf", "Flown.acf"), 1);
    EXPECT_NE(rgb_whole() == no_panel, true);
    EXPECT_NE(voice_states(), voices);
}

// The files an aircraft needs besides its own, in scratch copies of the
// airfoils and flaps folders: an airfoil of vert stab 1 ("Bad.afl") and the
// flaps file ("Bad.flp"), with the aircraft that uses each, and the shipped
// files the bad ones are made from.
struct needed_files {
    std::string foils_plane, flaps_plane;   // the aircraft using each, in its file's units
    std::string foil_path, flaps_path;      // where the bad ones go
    std::string foil, flaps;                // a shipped airfoil's and flaps file's text
};

static needed_files lay_out_needed_files(void)
{
    namespace fs = std::filesystem;
    const std::string here = test_scratch_folder();
    const auto replace = fs::copy_options::overwrite_existing | fs::copy_options::recursive;
    fs::copy(afl_path, here + "airfoils", replace);
    fs::copy(flp_path, here + "flaps", replace);
    snprintf(afl_path, path_max, "%sairfoils/", here.c_str());
    snprintf(flp_path, path_max, "%sflaps/", here.c_str());
    needed_files n;
    n.foils_plane = plane_variant("Foils.acf", [](planestruct& a) { snprintf(a.Tafl1[12], 400, "Bad.afl"); });
    n.flaps_plane = plane_variant("Flaps.acf", [](planestruct& a) { snprintf(a.flap_str, 400, "Bad.flp"); });
    n.foil_path = here + "airfoils/Bad.afl";
    n.flaps_path = here + "flaps/Bad.flp";
    n.foil = read_file(here + "airfoils/NACA 0009 (symmetrical).afl");
    n.flaps = read_file(here + "flaps/plain flap.flp");
    return n;
}

// One way a needed file is refused: what stands there, and what the notice
// says: its first line (an airfoil's after the part using it), what is
// wrong, and how to mend it.
struct needed_file_case {
    const char* what;
    int flaps;            // the flaps file, else the airfoil
    const char* bytes;    // nullptr: no such file
    std::string text, before, words, advice;
};

static std::vector<needed_file_case> needed_file_cases(const needed_files& n)
{
    auto with_line = [](std::string text, int line, const std::string& put) {
        size_t at = 0;
        for (int k = 1; k < line; k++) at = text.find('\n', at) + 1;
        return text.replace(at, text.find('\n', at) - at, put);
    };
    auto first_lines = [](const std::string& text, int lines) {
        size_t at = 0;
        for (int k = 0; k < lines; k++) at = text.find('\n', at) + 1;
        return text.substr(0, at);
    };
    const char* const corrupted = "An airfoil file is corrupted! The name of the airfoil is:";
    const char* const damaged_flaps = "An error occurred during read-in of the flaps file. Either the file has been "
                                      "corrupted, or it is not really a flaps file. The corrupted flaps file is: ";
    const char* const make_a_flap = "In 'Foilwright', make a flap and save it under this name.";
    // The longest word a fault quotes, on a flaps row.
    const std::string long_word = "abcdefghijabcdefghijabcdefghijabcdefghij";
    return {
        {"an airfoil not there", 0, nullptr, "", "An airfoil file could not be found! The name of the airfoil is:", "",
         ""},
        {"an empty airfoil", 0, "", "", corrupted, "It is empty.", ""},
        {"an airfoil cut after line 300", 0, "text", first_lines(n.foil, 300), corrupted,
         "It is cut short: it ends at line 300.", ""},
        {"an airfoil holding a word", 0, "text", with_line(n.foil, 7, "-89.0 lift 1.26217"), corrupted,
         "Line 7 holds 'lift' where a number belongs.", ""},
        {"the flaps file under an airfoil's name", 0, "text", n.flaps, corrupted,
         "It is not an airfoil file: its header is not the header of one.", ""},
        {"an airfoil of version 362", 0, "text", with_line(n.foil, 2, "362 version"), wrong_version,
         "It is version 362; Volanto reads version 363.", ""},
        {"an airfoil lifting 2.5", 0, "text", with_line(n.foil, 6, "-90.0  2.50000  1.28000"),
         "The following airfoil is unusable:", "This foil has absurd lift values!",
         "Correct it in 'Foilwright'. Try re-saving the foil in Foilwright if needed!"},
        {"flaps not there", 1, nullptr, "",
         "The flap file that is required by the aircraft you are attempting to fly could not be found. The name of "
         "the missing flap file is: ",
         "", "Make sure the missing flap file is in the 'flaps' folder."},
        {"empty flaps", 1, "", "", damaged_flaps, "It is empty.", make_a_flap},
        {"flaps cut after 30 rows", 1, "text", first_lines(n.flaps, 35), damaged_flaps,
         "It is cut short: it ends at line 35.", make_a_flap},
        {"flaps holding a long word", 1, "text", with_line(n.flaps, 41, long_word + " 0.031500 -0.182560"),
         damaged_flaps, "Line 41 holds '" + long_word.substr(0, 31) + "' where a number belongs.", make_a_flap},
        {"an airfoil under the flaps file's name", 1, "text", n.foil, damaged_flaps,
         "It is not a flaps file: its header is not the header of one.", make_a_flap},
        {"flaps of version 362", 1, "text", with_line(n.flaps, 2, "362 version"), wrong_version,
         "It is version 362; Volanto reads version 363.", ""},
    };
}

// The texts joined by blanks, the empty ones left out.
static std::string joined_texts(std::initializer_list<std::string> texts)
{
    std::string line;
    for (const std::string& t : texts)
        if (!t.empty()) line += (line.empty() ? "" : " ") + t;
    return line;
}

// The bad file of c laid where the aircraft looks for it; its path.
static std::string lay_needed_file(const needed_files& n, const needed_file_case& c)
{
    const std::string& path = c.flaps ? n.flaps_path : n.foil_path;
    std::filesystem::remove(path);
    if (c.bytes) write_file(path, c.text);
    return path;
}

static std::string needed_file_first_line(const needed_file_case& c)
{
    return c.flaps ? c.before : "The file below is used by the: vert stab 1. " + c.before;
}

// An airfoil (of vert stab 1) or the flaps file the aircraft uses, when it
// is missing, empty, cut, of another kind or version, or holds what no such
// file holds: the notice names it as found, with the part that uses it,
// says what is wrong and how to mend it, each of its lines within the
// alert box; at the start the default flies, in flight the aircraft flown
// stays as it was. The file stays as it was.
TEST_F(QuietLoader, AnAirfoilOrFlapsFileItCannotReadRefusesTheAircraft)
{
    namespace fs = std::filesystem;
    const needed_files n = lay_out_needed_files();
    for (const char* phase : {"at the start", "in flight"})
        for (auto& c : needed_file_cases(n)) {
            SCOPED_TRACE(std::string(phase) + ": " + c.what);
            const int start = phase[0] == 'a';
            const std::string path = lay_needed_file(n, c);
            if (start) clear_loader_run_state();
            else ASSERT_EQ(load_named(0, shipped), 1);
            snprintf(pln[0].C_path, sizeof pln[0].C_path, "%s", (c.flaps ? n.flaps_plane : n.foils_plane).c_str());
            snprintf(pln[0].C_file, sizeof pln[0].C_file, "Bad.acf");
            const std::vector<std::string> flown = flown_state();
            fresh_error_out();
            EXPECT_EQ(load_plane(0), start);
            const std::string log = error_out();
            EXPECT_EQ(log, path_alert_lines(needed_file_first_line(c), path,
                                            joined_texts({c.words, c.advice, start ? falls_back : keeps_aircraft})));
            EXPECT_EQ(line_past_alert_box(log), "");
            if (start) {
                EXPECT_STREQ(pln[0].C_file, default_plane_file);
            } else {
                EXPECT_EQ(flown_state_change(flown), "");
            }
            EXPECT_EQ(c.bytes ? read_file(path) == c.text : !fs::exists(path), true);
        }
}

// The default aircraft's own airfoil or flaps file refused in the same
// ways: nothing stands in for it, and the fatal alert says how to have the
// shipped file written again in the room the mending would take, each of
// its lines within the alert box.
TEST_F(LoaderDeathTest, AnAirfoilOrFlapsFileOfTheDefaultItCannotReadIsFatal)
{
    const std::string here = test_scratch_folder();
    const std::string fallback = here + "planes/General Aviation/Cessna 172 Skyhawk/" + default_plane_file;
    std::filesystem::create_directories(fallback.substr(0, fallback.rfind('/')));
    const needed_files n = lay_out_needed_files();
    for (auto& c : needed_file_cases(n)) {
        const std::string path = lay_needed_file(n, c);
        write_file(fallback, read_file(c.flaps ? n.flaps_plane : n.foils_plane));
        EXPECT_EXIT(
            {
                snprintf(app_path, path_max, "%s", here.c_str());
                fresh_error_out();
                load_named(0, "Nowhere.acf", "User.acf");
            },
            ::testing::ExitedWithCode(1), "")
            << c.what;
        // No ASSERT here: a death test's child runs the earlier rounds too.
        const std::string restore = c.bytes ? restore_file : restore_missing;
        const std::string fatal =
            path_alert_lines(needed_file_first_line(c), path, joined_texts({c.words, restore})) + "end simulation\n";
        const std::string log = error_out();
        EXPECT_EQ(log, fatal) << c.what;
        EXPECT_EQ(line_past_alert_box(log), "") << c.what;
    }
}

// Slot 1 has no default: a damaged file is named and the slot keeps its aircraft.
TEST_F(QuietLoader, DamagedFileLeavesTheSecondSlotAsItWas)
{
    std::string damaged = plane_variant("Damaged.acf", [](planestruct& a) { a.paneltype = 3; });
    write_file("Cut.acf", damaged_bytes("cut short"));
    for (const std::string& path : {damaged, std::string("Cut.acf")}) {
        ASSERT_EQ(load_named(1, shipped), 1);   // plane_variant() read into slot 1
        snprintf(pln[1].C_path, sizeof pln[1].C_path, "%s", path.c_str());
        planestruct before = pln[1];
        fresh_error_out();
        EXPECT_EQ(load_plane(1), 0) << path;
        EXPECT_EQ(memcmp(&pln[1], &before, sizeof before), 0) << path;
        EXPECT_EQ(error_out(), read_in_alert(path, path == damaged ? values_damaged : "It is cut short.")) << path;
    }
    EXPECT_EQ(plane_report(), "");
}

// With nothing to fall back to, a refused default aircraft is fatal, named
// as damaged or of another version, its airfoil too, whether the user's
// file was missing or damaged; the alert says how to have it written again.
TEST_F(LoaderDeathTest, RefusedDefaultAircraftIsFatal)
{
    std::string folder = std::string(test_scratch_folder()) + "planes/General Aviation/Cessna 172 Skyhawk/";
    std::filesystem::create_directories(folder);
    std::string fallback = folder + "Cessna 172 Skyhawk.acf";
    std::string counts = plane_variant("Counts.acf", [](planestruct& a) { a.numen = 5; });
    std::string foil = plane_variant("Foil.acf", [](planestruct& a) { snprintf(a.Rafl0[4], 400, "Gone.afl"); });
    std::string empty_foil = plane_variant("Empty.acf", [](planestruct& a) { snprintf(a.Rafl0[4], 400, "Empty.afl"); });
    std::string no_vno = plane_variant("No Vno.acf", [](planestruct& a) { a.Vno = 0; });
    // A death test's child runs this again: the copy overwrites its own.
    std::filesystem::copy(afl_path, std::string(test_scratch_folder()) + "airfoils",
                          std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
    snprintf(afl_path, path_max, "%sairfoils/", test_scratch_folder());
    write_file(std::string(afl_path) + "Empty.afl", "");
    write_file("Marked.acf", damaged_bytes("marked x"));
    const struct {
        const char* what;
        std::string user, fallback;   // the user's file; the default's bytes
        std::string fatal;            // the alert
    } cases[] = {
        {"a missing file, the default cut short", "Nowhere.acf", damaged_bytes("cut short"),
         read_in_alert(fallback, std::string("It is cut short. ") + restore_file)},
        {"a damaged file, the default with five engines", "Marked.acf", read_file(counts),
         read_in_alert(fallback, std::string(values_damaged) + " " + restore_file)},
        {"a missing file, the default of version 45", "Nowhere.acf", damaged_bytes("of version 45"),
         path_alert_lines(wrong_version, fallback, std::string("It is version 45; Volanto reads version 46. ") + restore_file)},
        {"a missing file, the default's airfoil missing", "Nowhere.acf", read_file(foil),
         path_alert_lines("The file below is used by the: left wing 1. An airfoil file could not be found! The name "
                          "of the airfoil is:",
                          std::string(afl_path) + "Gone.afl", restore_missing)},
        {"a missing file, the default's airfoil empty", "Nowhere.acf", read_file(empty_foil),
         path_alert_lines("The file below is used by the: left wing 1. An airfoil file is corrupted! The name of the "
                          "airfoil is:",
                          std::string(afl_path) + "Empty.afl", std::string("It is empty. ") + restore_file)},
        // Its design is not mended in Airwright: where to set the value gives
        // way to how to have the file written again.
        {"a missing file, the default with a Vno of 0", "Nowhere.acf", read_file(no_vno),
         "You entered a Vno of zero! The airplane in question is:\n" + fallback +
             "\nYou need to change this in Airwright: choose 'Viewpoint' in the Standard menu, and enter its 'Vno (max "
             "in rough air)'.\nNothing stands in for the default Cessna 172: move its file away, then build the suite "
             "again.\n"},
    };
    for (auto& c : cases) {
        write_file(fallback, c.fallback);
        EXPECT_EXIT(
            {
                snprintf(app_path, path_max, "%s", test_scratch_folder());
                fresh_error_out();
                load_named(0, c.user, "User.acf");
            },
            ::testing::ExitedWithCode(1), "")
            << c.what;
        // No ASSERT here: a death test's child runs the earlier rounds too.
        std::string fatal = c.fatal + "end simulation\n";
        std::string log = error_out();
        EXPECT_EQ(log.size() >= fatal.size() ? log.substr(log.size() - fatal.size()) : log, fatal) << c.what;
        EXPECT_EQ(line_past_alert_box(log), "") << c.what;
        // A damaged file of the user's own was named first.
        EXPECT_EQ(log.find(read_in_alert(c.user, std::string(not_an_aircraft) + " " + falls_back)) == 0,
                  c.user == "Marked.acf")
            << log;
    }
}
