// The airport and runway screen: adding and deleting airports and runways
// (the refusals, the edge cases, and a seeded random run after which every
// airport's runways still follow the one before), the runway list's text,
// runway codes stepped through the selectors, the diagram's pick, zoom and
// pan, and the runway order. And the writer's half of the round trip to the
// simulator: an airport added and edited through the screen, then saved.
#include <gtest/gtest.h>

#include "HL_FILE.h"
#include "HL_FUNCT.h"
#include "HL_MNW.h"
#include "UTILS.h"
#include "host_test.h"
#include "terrawright_screens.h"
#include "test_support.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct runway_spec {
    int num;
    char lcr;
    float len, width, hdng;
};

struct airport_spec {
    const char* id;
    std::vector<runway_spec> runways;
};

// The tables hold these airports, each owning its runways in order.
void load_database(const std::vector<airport_spec>& airports)
{
    apt_wrl_max = -1;
    rwy_wrl_max = -1;
    for (const airport_spec& s : airports) {
        int a = ++apt_wrl_max;
        apt_h[a] = 100.0f * (float)a;
        apt_twr[a] = apt_bld[a] = 0;
        snprintf(apt_id[a], 5, "%s", s.id);
        snprintf(apt_name[a], 40, "Airport %s", s.id);
        apt_lo_ind[a] = rwy_wrl_max + 1;
        for (const runway_spec& w : s.runways) {
            int r = ++rwy_wrl_max;
            rwy_lat[r] = 34.0f + 0.1f * (float)a;
            rwy_lon[r] = -117.5f;
            rwy_num[r] = w.num;
            rwy_lcr[r] = w.lcr;
            rwy_hdng[r] = w.hdng;
            rwy_len[r] = w.len;
            rwy_width[r] = w.width;
            rwy_code[r] = 1111111;
        }
        apt_hi_ind[a] = rwy_wrl_max;
    }
}

const runway_spec plain = {9, 'x', 5000, 100, 90};

std::vector<runway_spec> runways(int n)
{
    std::vector<runway_spec> v;
    for (int k = 0; k < n; k++) v.push_back({1 + k, 'x', 9000.0f - 100.0f * (float)k, 100, 10.0f * (float)k});
    return v;
}

// Every airport's runways follow the one before's, the first's from 0, and
// the last's end the table; both selections inside.
::testing::AssertionResult database_holds_together(void)
{
    if (apt_wrl_max < 0) return ::testing::AssertionSuccess();
    if (apt_lo_ind[0] != 0) return ::testing::AssertionFailure() << "first range starts at " << apt_lo_ind[0];
    for (int a = 0; a < apt_wrl_max; a++)
        if (apt_lo_ind[a + 1] != apt_hi_ind[a] + 1)
            return ::testing::AssertionFailure() << "airport " << a + 1 << " starts at " << apt_lo_ind[a + 1]
                                                 << ", its predecessor ends at " << apt_hi_ind[a];
    if (apt_hi_ind[apt_wrl_max] != rwy_wrl_max)
        return ::testing::AssertionFailure() << "the last range ends at " << apt_hi_ind[apt_wrl_max] << ", the table at "
                                             << rwy_wrl_max;
    if (msc.apt_index < 0 || msc.apt_index > apt_wrl_max)
        return ::testing::AssertionFailure() << "apt_index " << msc.apt_index;
    int lo = apt_lo_ind[msc.apt_index], hi = apt_hi_ind[msc.apt_index];
    if (msc.rwy_index < lo || msc.rwy_index > (hi >= lo ? hi : lo))
        return ::testing::AssertionFailure() << "rwy_index " << msc.rwy_index << " outside " << lo << ".." << hi;
    return ::testing::AssertionSuccess();
}

class AirportScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        start_headless_screen(mode_airports);
    }
    void TearDown() override { err.close(); }

    // One frame of the screen with the mouse at (x, y).
    void frame(float x, float y, int clicked) { headless_frame(handle_apt, x, y, clicked, clicked); }
    void click(float x, float y) { frame(x, y, 1); }
    void idle(void) { frame(0, 0, 0); }
    // A selector's arrows at x + width: the upper steps on, the lower back.
    void step_choice(float x, float y, float width, int on) { click(x + width + 7, on ? y + 17 : y - 8); }
    void select(int a, int r)
    {
        msc.apt_index = a;
        msc.rwy_index = r;
    }
};

// Clicks on the screen's buttons.
const float add_airport_x = 150, add_airport_y = 364;
const float delete_airport_x = 150, delete_airport_y = 387;
const float add_runway_x = 190, add_runway_y = 238;
const float delete_runway_x = 190, delete_runway_y = 261;

}  // namespace

// ---- adding and deleting --------------------------------------------------------------

TEST_F(AirportScreen, TheLimitsAndTheRefusalsLeaveTheTablesAsTheyWere)
{
    struct refusal {
        const char* what;
        std::vector<airport_spec> db;
        int apt_index, rwy_index;
        int kind, add, force;
        int full_airports, full_runways;   // the tables' counts made full first
    };
    const refusal cases[] = {
        {"the last runway of an airport", {{"KAAA", runways(2)}, {"KBBB", runways(1)}}, 1, 2, aptrwy_runway, 0, 0, 0, 0},
        {"a twentieth runway", {{"KAAA", runways(19)}}, 0, 3, aptrwy_runway, 1, 0, 0, 0},
        {"a runway with the table full, even forced", {{"KAAA", runways(2)}}, 0, 0, aptrwy_runway, 1, 1, 0, 1},
        {"an airport with the runway table full", {{"KAAA", runways(2)}}, 0, 0, aptrwy_airport, 1, 0, 0, 1},
        {"an airport with the airport table full", {{"KAAA", runways(2)}}, 0, 0, aptrwy_airport, 1, 0, 1, 0},
        {"the only airport", {{"KAAA", runways(3)}}, 0, 1, aptrwy_airport, 0, 0, 0, 0},
        {"a runway of an airport without any", {{"KAAA", runways(1)}, {"KBBB", {}}}, 1, 1, aptrwy_runway, 0, 1, 0, 0},
    };
    for (const refusal& c : cases) {
        SCOPED_TRACE(c.what);
        load_database(c.db);
        if (c.full_runways) {
            rwy_wrl_max = world_rwy_max - 1;
            apt_hi_ind[apt_wrl_max] = rwy_wrl_max;
        }
        if (c.full_airports) {
            for (int a = apt_wrl_max + 1; a < world_apt_max; a++) {
                apt_lo_ind[a] = rwy_wrl_max + 1;
                apt_hi_ind[a] = rwy_wrl_max;
            }
            apt_wrl_max = world_apt_max - 1;
        }
        select(c.apt_index, c.rwy_index);
        int apts = apt_wrl_max, rwys = rwy_wrl_max;
        std::vector<int> lo(apt_lo_ind, apt_lo_ind + apt_wrl_max + 1), hi(apt_hi_ind, apt_hi_ind + apt_wrl_max + 1);
        adddel_aptrwy(c.kind, c.add, c.force);
        EXPECT_EQ(apt_wrl_max, apts);
        EXPECT_EQ(rwy_wrl_max, rwys);
        EXPECT_EQ(std::vector<int>(apt_lo_ind, apt_lo_ind + apt_wrl_max + 1), lo);
        EXPECT_EQ(std::vector<int>(apt_hi_ind, apt_hi_ind + apt_wrl_max + 1), hi);
        EXPECT_EQ(msc.apt_index, c.apt_index);
    }
}

TEST_F(AirportScreen, DeletingAnAirportTakesAllItsRunwaysAndLowersEveryLaterRange)
{
    load_database({{"KAAA", runways(2)}, {"KBBB", runways(3)}, {"KCCC", runways(1)}, {"KDDD", runways(2)}});
    for (int r = 0; r <= rwy_wrl_max; r++) rwy_lat[r] = (float)r;
    select(1, 3);
    click(delete_airport_x, delete_airport_y);
    ASSERT_EQ(apt_wrl_max, 2);
    EXPECT_EQ(rwy_wrl_max, 4);
    EXPECT_STREQ(apt_id[1], "KCCC");
    EXPECT_EQ(apt_lo_ind[1], 2);
    EXPECT_EQ(apt_hi_ind[1], 2);
    EXPECT_EQ(apt_lo_ind[2], 3);
    EXPECT_EQ(apt_hi_ind[2], 4);
    EXPECT_FLOAT_EQ(rwy_lat[2], 5.0f) << "KCCC keeps its own runway";
    EXPECT_FLOAT_EQ(rwy_lat[4], 7.0f);
    EXPECT_EQ(msc.apt_index, 1) << "the following airport";
    EXPECT_TRUE(database_holds_together());

    // The last airport deleted: the selection steps back onto the new last.
    select(2, 4);
    adddel_aptrwy(aptrwy_airport, 0, 0);
    EXPECT_EQ(apt_wrl_max, 1);
    EXPECT_EQ(msc.apt_index, 1);
    EXPECT_EQ(msc.rwy_index, 2);
    EXPECT_TRUE(database_holds_together());
}

TEST_F(AirportScreen, AnAddedAirportStandsAheadOfTheSelectedOneWithOneDefaultRunwayAtItsPlace)
{
    load_database({{"KAAA", runways(2)}, {"KBBB", runways(2)}});
    rwy_lat[2] = 35.5f, rwy_lon[2] = -116.25f;
    select(1, 3);
    click(add_airport_x, add_airport_y);
    ASSERT_EQ(apt_wrl_max, 2);
    EXPECT_EQ(msc.apt_index, 1);
    EXPECT_STREQ(apt_id[1], "0000");
    EXPECT_STREQ(apt_name[1], "Untitled");
    EXPECT_EQ(apt_h[1], 0.0f);
    EXPECT_EQ(apt_lo_ind[1], 2);
    EXPECT_EQ(apt_hi_ind[1], 2);
    EXPECT_EQ(msc.rwy_index, 2);
    EXPECT_FLOAT_EQ(rwy_lat[2], 35.5f);
    EXPECT_FLOAT_EQ(rwy_lon[2], -116.25f);
    EXPECT_EQ(rwy_num[2], 0);
    EXPECT_EQ(rwy_lcr[2], 'x');
    EXPECT_EQ(rwy_len[2], 2000.0f);
    EXPECT_EQ(rwy_width[2], 100.0f);
    EXPECT_EQ(rwy_code[2], 1111111);
    EXPECT_STREQ(apt_id[2], "KBBB");
    EXPECT_EQ(apt_lo_ind[2], 3);
    EXPECT_EQ(apt_hi_ind[2], 4);
    EXPECT_FLOAT_EQ(rwy_lat[3], 35.5f) << "KBBB keeps its runways";
    EXPECT_TRUE(database_holds_together());

    // Into an empty table: the first airport, its runway the table's first.
    load_database({});
    select(0, 0);
    adddel_aptrwy(aptrwy_airport, 1, 0);
    EXPECT_EQ(apt_wrl_max, 0);
    EXPECT_EQ(rwy_wrl_max, 0);
    EXPECT_TRUE(database_holds_together());
}

// An airport read without runways selects none: its fields edit no other
// airport's runway, and Add Runway gives it its first.
TEST_F(AirportScreen, AnAirportWithoutRunwaysSelectsNoneAndGetsItsFirstAtItsOwnPlace)
{
    load_database({{"KAAA", runways(2)}, {"KBBB", {}}, {"KCCC", runways(1)}});
    int code = rwy_code[2];
    float lat = rwy_lat[2];
    select(1, 2);
    // A click on the runway's number field, which would step KCCC's runway.
    click(223 + 5, 74 + 10);
    EXPECT_EQ(rwy_num[2], 1);
    EXPECT_EQ(rwy_code[2], code);
    EXPECT_FLOAT_EQ(rwy_lat[2], lat);
    EXPECT_EQ(msc.rwy_index, 2);
    click(add_runway_x, add_runway_y);
    EXPECT_EQ(apt_lo_ind[1], 2);
    EXPECT_EQ(apt_hi_ind[1], 2);
    EXPECT_EQ(rwy_len[2], 2000.0f);
    EXPECT_EQ(apt_lo_ind[2], 3);
    EXPECT_EQ(rwy_num[3], 1) << "KCCC's runway moved on";
    EXPECT_TRUE(database_holds_together());
}

TEST_F(AirportScreen, AddingAndDeletingRunwaysKeepsTheSelectionOnTheAirportsRunways)
{
    load_database({{"KAAA", runways(3)}, {"KBBB", runways(2)}});
    // The last runway deleted: the selection steps back onto the new last.
    select(0, 2);
    click(delete_runway_x, delete_runway_y);
    EXPECT_EQ(apt_hi_ind[0], 1);
    EXPECT_EQ(msc.rwy_index, 1);
    EXPECT_EQ(apt_lo_ind[1], 2);
    EXPECT_TRUE(database_holds_together());

    // A new 2000 x 100 ft runway goes behind a 2000 x 150 ft one in the same
    // frame and stays selected; ahead of a 1000 x 50 ft one it stays ahead.
    load_database({{"KAAA", {{9, 'x', 2000, 150, 90}}}});
    select(0, 0);
    click(add_runway_x, add_runway_y);
    EXPECT_EQ(msc.rwy_index, 1);
    EXPECT_EQ(rwy_width[1], 100.0f);
    EXPECT_EQ(rwy_width[0], 150.0f);
    load_database({{"KAAA", {{9, 'x', 1000, 50, 90}}}});
    select(0, 0);
    click(add_runway_x, add_runway_y);
    EXPECT_EQ(msc.rwy_index, 0);
    EXPECT_EQ(rwy_len[0], 2000.0f);
    EXPECT_EQ(rwy_len[1], 1000.0f);
}

// The runs of edits the round trip saves, from one seed: airports and
// runways added and deleted at random selections, each click a frame of
// the screen; the tables must hold together after every step.
static ::testing::AssertionResult random_run(unsigned seed, int steps)
{
    load_database({{"KAAA", runways(3)}, {"KBBB", {}}, {"KCCC", runways(1)}, {"KDDD", runways(5)}});
    rnd15_seed(seed);
    for (int n = 0; n < steps; n++) {
        msc.apt_index = intrand(0, apt_wrl_max);
        msc.rwy_index = intrand(apt_lo_ind[msc.apt_index], apt_hi_ind[msc.apt_index] + 1);
        int kind = intrand(0, 1) ? aptrwy_runway : aptrwy_airport;
        // Slightly more adds than deletes, so that the tables grow.
        int add = intrand(0, 8) < 5;
        adddel_aptrwy(kind, add, 0);
        ::testing::AssertionResult held = database_holds_together();
        if (!held) return held << " after step " << n << " (kind " << kind << ", add " << add << ")";
        // The screen's frame sorts the airport's runways and draws its diagram.
        mnw.mx = mnw.my = 0;
        mnw.mouse_clicked = 0;
        handle_apt();
        held = database_holds_together();
        if (!held) return held << " after the frame of step " << n;
    }
    return ::testing::AssertionSuccess();
}

TEST_F(AirportScreen, ASeededRunOfAddsAndDeletesKeepsEveryRangeFollowingTheOneBefore)
{
    ASSERT_TRUE(random_run(51, 3000));
    EXPECT_GT(apt_wrl_max, 10);
    EXPECT_GT(rwy_wrl_max, apt_wrl_max);
    int most = 0;
    for (int a = 0; a <= apt_wrl_max; a++) most = intmax2(most, apt_hi_ind[a] - apt_lo_ind[a] + 1);
    EXPECT_LE(most, runways_per_airport);
}

// ---- the runway list ------------------------------------------------------------------

TEST_F(AirportScreen, TheRunwayListShowsEachRunwayWithItsReciprocal)
{
    struct listed {
        int num;
        char lcr;
        const char* text;
    };
    const listed cases[] = {
        {9, 'L', "09L / 27R"}, {18, 'x', "18  / 36 "}, {99, 'x', "99  / 99 "}, {0, 'x', "00  / 18 "},
        {36, 'C', "36C / 18C"}, {27, 'R', "27R / 09L"}, {19, 'x', "19  / 01 "},
    };
    for (const listed& c : cases) {
        rwy_num[0] = c.num;
        rwy_lcr[0] = c.lcr;
        char text[10];
        runway_list_text(0, text);
        EXPECT_STREQ(text, c.text);
    }
}

TEST_F(AirportScreen, AClickOnTheRunwayListSelectsThatRowAndBelowTheLastTheLast)
{
    load_database({{"KAAA", runways(2)}, {"KBBB", runways(4)}});
    select(1, 2);
    click(40, 336 - 10 * 2 + 3);
    EXPECT_EQ(msc.rwy_index, 4);
    click(40, 160);
    EXPECT_EQ(msc.rwy_index, 5) << "held to the airport's last at once";
}

// ---- the fields -----------------------------------------------------------------------

TEST_F(AirportScreen, TheSelectorsStepTheRunwaysCodeAndSide)
{
    load_database({{"KAAA", {plain}}});
    select(0, 0);
    struct step {
        float x, y, width;
        int on;
        int code;   // after the step
    };
    const step steps[] = {
        {263, 29, 20, 1, 2111111},   // concrete
        {263, 29, 20, 0, 1111111},   // back to asphalt
        {263, 29, 20, 0, 5111111},   // back again wraps to gravel
        {540, 74, 16, 1, 5211111},   // VASI at the numbered end
        {540, 29, 16, 0, 5211311},   // PAPI, wrapped back, at the other
        {598, 74, 16, 0, 5261311},   // taxiway lights, wrapped back
        {654, 74, 57, 1, 5262311},   // SSALR
        {654, 29, 57, 1, 5262312},
        {598, 29, 16, 1, 5262322},
    };
    for (const step& s : steps) {
        SCOPED_TRACE(s.code);
        step_choice(s.x, s.y, s.width, s.on);
        EXPECT_EQ(rwy_code[0], s.code);
    }
    // A code with digits 0 reads them as the first choice: shown, it stays
    // as it is; a step saves the whole code so.
    rwy_code[0] = 3000000;
    idle();
    EXPECT_EQ(rwy_code[0], 3000000);
    step_choice(540, 74, 16, 1);
    EXPECT_EQ(rwy_code[0], 3211111);

    step_choice(256, 74, -5, 1);
    EXPECT_EQ(rwy_lcr[0], 'L');
    step_choice(256, 74, -5, 0);
    step_choice(256, 74, -5, 0);
    EXPECT_EQ(rwy_lcr[0], 'R');

    step_choice(457, 119, 5, 1);
    EXPECT_EQ(apt_twr[0], 1);
    EXPECT_EQ(apt_bld[0], 0);
    step_choice(653, 119, 5, 0);
    EXPECT_EQ(apt_bld[0], 1);
}

// Shown, the fields change nothing a database brought: an ID of three
// characters, a side letter outside x L C R, a runway code with digits 0 and
// a number past the field's places and a tower flag other than 1 stay as read.
TEST_F(AirportScreen, ShowingAnAirportAndItsRunwayChangesNothing)
{
    load_database({{"KAAA", {plain}}});
    select(0, 0);
    snprintf(apt_id[0], sizeof apt_id[0], "L35");
    rwy_lcr[0] = 'Q';
    rwy_code[0] = 3000000;
    rwy_num[0] = 120;
    apt_twr[0] = 7;
    idle();
    idle();
    EXPECT_STREQ(apt_id[0], "L35");
    EXPECT_EQ(rwy_lcr[0], 'Q');
    EXPECT_EQ(rwy_code[0], 3000000);
    EXPECT_EQ(rwy_num[0], 120);
    EXPECT_EQ(apt_twr[0], 7);
}

TEST_F(AirportScreen, TheRunwayNumberIsWholeAndTheHeadingHeldToACircle)
{
    load_database({{"KAAA", {plain}}});
    select(0, 0);
    click(233 + 5, 74 + 10);   // the units place, up
    EXPECT_EQ(rwy_num[0], 10);
    rwy_hdng[0] = 359.5f;
    click(288 + 5, 74 + 10);   // the hundreds, up
    EXPECT_FLOAT_EQ(rwy_hdng[0], 360.0f);
}

// ---- the diagram ----------------------------------------------------------------------

// Two runways crossing at their centres, the longer north-south: the
// diagram's centre is their crossing, and the north-south one sets the scale.
class RunwayDiagram : public AirportScreen {
protected:
    void SetUp() override
    {
        AirportScreen::SetUp();
        load_database({{"KAAA", {{36, 'x', 6000, 150, 0}, {9, 'x', 4000, 150, 90}}}});
        rwy_lat[1] = rwy_lat[0];
        select(0, 0);
        idle();
    }
    // Screen units a metre at zoom 1.
    float scale(void) const { return (539 - 155 - 20) / (6000 * con.fttomtrs); }
};

TEST_F(RunwayDiagram, AClickOnARunwayPicksItAndWhereTwoOverlapTheLaterOne)
{
    ASSERT_EQ(rwy_num[0], 36) << "the longer first";
    click(551.5f, 347);
    EXPECT_EQ(msc.rwy_index, 1);
    click(551.5f, 347 + 800 * scale());
    EXPECT_EQ(msc.rwy_index, 0);
    click(551.5f + 500 * scale(), 347);
    EXPECT_EQ(msc.rwy_index, 1);
    click(400, 500);
    EXPECT_EQ(msc.rwy_index, 1) << "beside every runway";
    // Zoomed in, the north end lies past the diagram's top: a click there, outside, picks nothing.
    apt_view.zoom = 4;
    click(551.5f, 545);
    EXPECT_EQ(msc.rwy_index, 1);
    click(551.5f, 530);
    EXPECT_EQ(msc.rwy_index, 0);
}

TEST_F(RunwayDiagram, PanAndZoomStepAndStopAtTheirLimits)
{
    const float zoom_in_x = 350, zoom_in_y = 240, zoom_out_x = 350, zoom_out_y = 224;
    for (int k = 0; k < 12; k++) click(zoom_in_x, zoom_in_y);
    EXPECT_FLOAT_EQ(apt_view.zoom, powf(1.25f, 10));
    click(336, 184);   // the left arrow: os_x + 50
    click(336, 184);
    click(350, 165);   // the down arrow: os_y + 50
    EXPECT_FLOAT_EQ(apt_view.os_x, 100);
    EXPECT_FLOAT_EQ(apt_view.os_y, 50);
    click(zoom_out_x, zoom_out_y);
    EXPECT_FLOAT_EQ(apt_view.os_x, 75) << "the pan scales with the zoom";
    for (int k = 0; k < 60; k++) click(372, 184);   // the right arrow
    EXPECT_FLOAT_EQ(apt_view.os_x, -2000);
    for (int k = 0; k < 60; k++) click(350, 200);   // the up arrow
    EXPECT_FLOAT_EQ(apt_view.os_y, -2000);

    // From 1.25 one zoom out gives 0.9375, which drops the pan, and stops there.
    apt_view.zoom = 1.25f;
    click(zoom_out_x, zoom_out_y);
    EXPECT_FLOAT_EQ(apt_view.zoom, 0.9375f);
    EXPECT_EQ(apt_view.os_x, 0.0f);
    EXPECT_EQ(apt_view.os_y, 0.0f);
    click(zoom_out_x, zoom_out_y);
    EXPECT_FLOAT_EQ(apt_view.zoom, 0.9375f);
    click(336, 184);
    EXPECT_EQ(apt_view.os_x, 0.0f) << "no pan below zoom 1.01";
}

// ---- runway order -----------------------------------------------------------------------

TEST_F(AirportScreen, RunwaysStandLargestFirstAndNumberNinetyNineLastWithTheSelectionFollowing)
{
    load_database({{"KAAA",
                    {{99, 'x', 9000, 300, 0}, {1, 'x', 3000, 100, 0}, {2, 'x', 8000, 150, 0}, {99, 'x', 100, 20, 0},
                     {3, 'x', 5000, 100, 0}}},
                   {"KBBB", {plain}}});
    select(0, 1);
    idle();
    const int order[5] = {2, 3, 1, 99, 99};
    for (int r = 0; r < 5; r++) EXPECT_EQ(rwy_num[r], order[r]) << r;
    EXPECT_EQ(rwy_len[3], 9000.0f) << "the larger 99 first";
    EXPECT_EQ(rwy_num[msc.rwy_index], 1);
    EXPECT_EQ(rwy_num[5], 9) << "the next airport untouched";
}

// ---- the round trip's writer ------------------------------------------------------------

namespace {

// "additional nav data" in the round trip's folder (or a folder inside it),
// the databases' folder, made.
std::string nav_data_in(const std::string& sub)
{
    const std::string root = roundtrip_folder() + "airports/" + sub;
    std::filesystem::create_directories(root + "additional nav data");
    snprintf(app_path, path_max, "%s", root.c_str());
    snprintf(copyright_apt, line_max, "written by Terrawright");
    return root + "additional nav data/";
}

// A key pressed in the main view, as the display sends it.
void press(int vk, int shift = 0)
{
    host_test_push_key(vk, shift);
    host_event e;
    while (host_next_event(&e)) IBM_handlewin(e);
}

}  // namespace

// A name read from the file in UTF-8 with letters typed after it (a blank
// and an e acute, which the keys hand on as its Latin-1 byte, held in
// UTF-8): saved, the file holds the whole name in UTF-8, as the desktop's
// other programs read it, and it reads back as saved.
TEST_F(AirportScreen, ANameWithATypedAccentedLetterIsSavedInUtf8)
{
    snprintf(apt_path, path_max, "%sapt.dat", test_scratch_folder());
    mnw.topwin = win_main;
    load_database({{"LSZH", {plain}}});
    snprintf(apt_name[0], 40, "Z\xC3\xBCrich");
    select(0, 0);
    idle();
    press(vk_character + ' ');
    press(vk_character + 0xE9);
    idle();
    EXPECT_STREQ(apt_name[0], "Z\xC3\xBCrich \xC3\xA9");
    ASSERT_EQ(writeout(mode_airports), 1);
    const std::string file = read_file(apt_path);
    EXPECT_NE(file.find(" LSZH Z\xC3\xBCrich \xC3\xA9\n"), std::string::npos) << file;
    EXPECT_EQ(first_non_utf8(file), std::string::npos);
    clear_airport_navaid_tables();
    ASSERT_EQ(inf_open(apt_path, kind_airports, world_db_version, 0, nullptr), 1);
    read_apt_records({0, 0, 0, ""});
    EXPECT_STREQ(apt_name[0], "Z\xC3\xBCrich \xC3\xA9");

    // A name typed to what every reader keeps (38 bytes): a letter that would
    // pass it takes the last letter's place, whole; Backspace takes one whole.
    std::string e18;
    for (int k = 0; k < 18; k++) e18 += "\xC3\xA9";
    snprintf(apt_name[0], 40, "%s", e18.c_str());
    press(vk_character + 0xE9);
    idle();
    EXPECT_EQ(std::string(apt_name[0]), e18 + "\xC3\xA9");
    press(vk_character + 'x');
    idle();
    EXPECT_EQ(std::string(apt_name[0]), e18 + "x");
    press(VK_BACK);
    idle();
    EXPECT_EQ(std::string(apt_name[0]), e18);

    // A name an older file gave in Latin-1 is saved as it came, byte for byte.
    const std::string full = std::string(38, 'a') + "\xE9";
    snprintf(apt_name[0], 40, "%s", full.c_str());
    ASSERT_EQ(writeout(mode_airports), 1);
    EXPECT_NE(read_file(apt_path).find(" LSZH " + full + "\n"), std::string::npos);
    clear_airport_navaid_tables();
    ASSERT_EQ(inf_open(apt_path, kind_airports, world_db_version, 0, nullptr), 1);
    read_apt_records({0, 0, 0, ""});
    EXPECT_EQ(std::string(apt_name[0]), full);
    EXPECT_EQ(error_out(), "");
}

// KSBD and KAAA as read; a new airport added between them through the
// screen, its id, elevation, tower and runway edited by clicks and its name
// typed; saved. Then the seeded run's tables saved in a folder of their own.
class TerrawrightAirportRoundTrip : public AirportScreen {};

TEST_F(TerrawrightAirportRoundTrip, DISABLED_AddsAnAirportThroughTheScreen)
{
    ASSERT_NE(roundtrip_folder(), "") << "ctest names the folder";
    snprintf(apt_path, path_max, "%sapt.dat", nav_data_in("").c_str());
    mnw.topwin = win_main;
    load_database({{"KSBD", runways(2)}, {"KAAA", {plain}}});
    select(1, 2);
    idle();
    click(add_airport_x, add_airport_y);
    ASSERT_EQ(msc.apt_index, 1);
    // Id "0000" stepped on twice in its first column; the elevation's hundreds up three.
    click(275 + 5, 119 - 6);
    click(275 + 5, 119 - 6);
    for (int k = 0; k < 3; k++) click(115 + 25, 119 + 10);
    step_choice(457, 119, 5, 1);
    // The runway: number 12, side R, 100 ft longer, concrete.
    click(223 + 5, 74 + 10);
    click(233 + 5, 74 + 10);
    click(233 + 5, 74 + 10);
    step_choice(256, 74, -5, 0);
    click(389 + 25, 74 + 10);
    step_choice(263, 29, 20, 1);
    for (int k = 0; k < 8; k++) press(VK_BACK);
    for (const char* c = "Rt Field"; *c; c++) press(vk_character + *c);
    idle();
    EXPECT_STREQ(apt_name[1], "Rt Field");
    EXPECT_STREQ(apt_id[1], "2000");
    EXPECT_EQ(apt_h[1], 300.0f);
    EXPECT_EQ(rwy_num[2], 12);
    EXPECT_EQ(rwy_lcr[2], 'R');
    EXPECT_EQ(rwy_len[2], 2100.0f);
    EXPECT_EQ(rwy_code[2], 2111111);
    ASSERT_EQ(writeout(mode_airports), 1);

    ASSERT_TRUE(random_run(51, 3000));
    snprintf(apt_path, path_max, "%sapt.dat", nav_data_in("random/").c_str());
    ASSERT_EQ(writeout(mode_airports), 1);
    write_file(roundtrip_folder() + "airports/random/counts",
               std::to_string(apt_wrl_max) + " " + std::to_string(rwy_wrl_max) + "\n");
    EXPECT_EQ(error_out(), "");
}
