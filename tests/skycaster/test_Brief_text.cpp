// The briefing's words: one station's spoken report for a table of weathers
// and whole briefings for given phrase numbers, both against golden texts;
// each weather word of a report as spoken; the stations chosen, nearest
// first, and no station at all; the first paragraph's estimate and its file
// names, held to 399 characters.
//
// Regenerating the golden files: run with VOLANTO_REGOLD=1 set, e.g.
//   VOLANTO_REGOLD=1 ctest --test-dir build-test -R BriefingText
// then read `git diff tests/data/` and commit it on its own, saying why.
#include <gtest/gtest.h>

#include "Brief.h"
#include "HL_FUNCT.h"
#include "Hl_types.h"
#include "test_support.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

// One airport of one runway at (lat, lon).
static int add_airport(const char* id, const char* name, float lat, float lon)
{
    int a = ++apt_wrl_max, r = ++rwy_wrl_max;
    snprintf(apt_id[a], sizeof apt_id[a], "%s", id);
    snprintf(apt_name[a], sizeof apt_name[a], "%s", name);
    apt_lo_ind[a] = apt_hi_ind[a] = r;
    rwy_lat[r] = lat;
    rwy_lon[r] = lon;
    return a;
}

// A station at (lat, lon) with every value missing but its name.
static int add_station(const char* name, float lat, float lon)
{
    int s = wxr_apt_max++;
    clear_station(s);
    snprintf(wxr_name[s], sizeof wxr_name[s], "%s", name);
    wxr_lat[s] = lat;
    wxr_lon[s] = lon;
    return s;
}

static float nm(float v) { return v * con.nmtomtrs; }

// A clear day at an hour before noon, 10 miles, 59/40, wind 274 at 12 gusting 20, 29.92.
static void fair(int s)
{
    wxr_z_time[s] = 1150;
    wxr_cld_type[s] = 1;
    wxr_vis[s] = nm(10);
    wxr_temp[s] = 59;
    wxr_dewp[s] = 40;
    wxr_wnd_dir[s] = 274;
    wxr_wnd_spd[s] = 12;
    wxr_wnd_gus[s] = 8;
    wxr_baro[s] = 29.92f;
}

struct Weather {
    const char* what;
    int f;
    std::function<void(int)> set;
};

static const Weather weathers[] = {
    {"every value missing", 1, [](int) {}},
    {"clear", 2, fair},
    {"overcast without a base", 3, [](int s) { fair(s); wxr_cld_type[s] = 4; }},
    {"scattered at 3500", 4, [](int s) { fair(s); wxr_cld_type[s] = 2; wxr_cld_base[s] = 3500 * con.fttomtrs; }},
    {"broken at 2460", 5, [](int s) { fair(s); wxr_cld_type[s] = 3; wxr_cld_base[s] = 2460 * con.fttomtrs; }},
    {"overcast at 800", 6, [](int s) { fair(s); wxr_cld_type[s] = 4; wxr_cld_base[s] = 800 * con.fttomtrs; }},
    {"three layers, 1460 scattered, 3000 broken, 8000 overcast", 1, [](int s) {
         fair(s);
         wxr_cld_type[s] = 4;
         wxr_cld_base[s] = 1460 * con.fttomtrs;
         wxr_cld_layers[s] = 3;
         wxr_cld_layer[s][0] = {2, 1460 * con.fttomtrs};
         wxr_cld_layer[s][1] = {3, 3000 * con.fttomtrs};
         wxr_cld_layer[s][2] = {4, 8000 * con.fttomtrs};
     }},
    {"visibility 0.29, haze", 9, [](int s) { fair(s); wxr_vis[s] = nm(0.29f); }},
    {"visibility 0.3, haze", 9, [](int s) { fair(s); wxr_vis[s] = nm(0.3f); }},
    {"visibility 0.6, haze", 9, [](int s) { fair(s); wxr_vis[s] = nm(0.6f); }},
    {"visibility 0.8, haze", 9, [](int s) { fair(s); wxr_vis[s] = nm(0.8f); }},
    {"visibility 1.1, haze", 9, [](int s) { fair(s); wxr_vis[s] = nm(1.1f); }},
    {"visibility 1 1/4, haze", 9, [](int s) { fair(s); wxr_vis[s] = nm(1.25f); }},
    {"visibility 2 1/2, haze", 9, [](int s) { fair(s); wxr_vis[s] = nm(2.5f); }},
    {"visibility 2.95, haze", 9, [](int s) { fair(s); wxr_vis[s] = nm(2.95f); }},
    {"visibility 3, haze", 9, [](int s) { fair(s); wxr_vis[s] = nm(3); }},
    {"visibility 7, no haze", 9, [](int s) { fair(s); wxr_vis[s] = nm(7); }},
    {"visibility 0.6 in rain, no haze", 9,
     [](int s) { fair(s); wxr_vis[s] = nm(0.6f); wxr_obs_vis[s] = 2; wxr_obs_den[s] = 2; }},
    {"light thunderstorms", 1, [](int s) { fair(s); wxr_obs_vis[s] = 1; wxr_obs_den[s] = 1; }},
    {"thunderstorms", 1, [](int s) { fair(s); wxr_obs_vis[s] = 1; wxr_obs_den[s] = 2; }},
    {"severe thunderstorms", 1, [](int s) { fair(s); wxr_obs_vis[s] = 1; wxr_obs_den[s] = 3; }},
    {"heavy rain", 2, [](int s) { fair(s); wxr_obs_vis[s] = 2; wxr_obs_den[s] = 3; }},
    {"moderate rain and fog", 3, [](int s) { fair(s); wxr_obs_vis[s] = 3; wxr_obs_den[s] = 2; }},
    {"light rain showers", 4, [](int s) { fair(s); wxr_obs_vis[s] = 4; wxr_obs_den[s] = 1; }},
    {"rain showers of intensity 5", 5, [](int s) { fair(s); wxr_obs_vis[s] = 4; wxr_obs_den[s] = 5; }},
    {"wind calm from 0", 1, [](int s) { fair(s); wxr_wnd_dir[s] = 0; wxr_wnd_spd[s] = 0; wxr_wnd_gus[s] = 0; }},
    {"wind light", 2, [](int s) { fair(s); wxr_wnd_spd[s] = 3; }},
    {"wind steady", 3, [](int s) { fair(s); wxr_wnd_gus[s] = 0; }},
    {"wind missing", 4, [](int s) { fair(s); wxr_wnd_dir[s] = wxr_wnd_spd[s] = wxr_wnd_gus[s] = wxr_missing; }},
    {"temperature 0", 5, [](int s) { fair(s); wxr_temp[s] = 0; }},
    {"dew point 0", 5, [](int s) { fair(s); wxr_dewp[s] = 0; }},
    {"no time", 1, [](int s) { fair(s); wxr_z_time[s] = wxr_missing; }},
};

TEST(BriefingText, EachStationReportIsTheGoldenText)
{
    std::string text;
    for (const Weather& w : weathers) {
        reset_suite_state();
        int s = add_station("Redlands Municipal", 34, -117);
        w.set(s);
        char line[paragraph_size] = "";
        spit_a_field(line, s, w.f);
        text += std::string(w.what) + ":\n" + line + "\n\n";
    }
    EXPECT_EQ(golden_diff("skycaster_reports.txt", text), "");
}

// Each weather word of a report, read from its file as the start-up reads
// it, is spoken as the report says it: snow as snow, at rain's strengths.
TEST(BriefingText, EachWeatherWordIsSpokenAsTheReportSaysIt)
{
    static const struct {
        const char* word;
        const char* spoken;
    } cases[] = {
        {"R-", " in light rain. "},
        {"R", " in moderate rain. "},
        {"R+", " in heavy rain. "},
        {"RW-", " in light rain showers. "},
        {"RW", " in moderate rain showers. "},
        {"RW+", " in heavy rain showers. "},
        {"S-", " in light snow. "},
        {"S", " in moderate snow. "},
        {"S+", " in heavy snow. "},
        {"SW-", " in light snow showers. "},
        {"SW", " in moderate snow showers. "},
        {"SW+", " in heavy snow showers. "},
        {"TRW-", " in light thunderstorms. "},
        {"TRW", " in thunderstorms. "},
        {"TRW+", " in severe thunderstorms. "},
        {"R-F", " in light rain and fog. "},
        {"RF", " in moderate rain and fog. "},
        {"R+F", " in heavy rain and fog. "},
        {"RW-F", " in light rain showers. "},
        {"RWF", " in moderate rain showers. "},
        {"RW+F", " in heavy rain showers. "},
        {"TRW-F", " in light thunderstorms. "},
        {"TRWF", " in thunderstorms. "},
        {"TRW+F", " in severe thunderstorms. "},
        {"FG", " in haze. "},   // a word the decoder does not know
    };
    const std::string path = std::string(test_scratch_folder()) + "WORLD.RWX";
    for (const auto& c : cases) {
        reset_suite_state();
        add_airport("KPMD", "Palmdale", 34.63f, -118.08f);
        write_file(path, std::string("KPMD KPMD 1150 40 BKN 80 OVC 6 ") + c.word + " 36/28/2615G30/992\n");
        ASSERT_EQ(read_reports(path.c_str()), 1) << c.word;
        char line[paragraph_size] = "";
        spit_a_field(line, 0, 6);
        EXPECT_NE(strstr(line, (std::string("visibility 6 miles") + c.spoken).c_str()), nullptr)
            << c.word << ": " << line;
    }
}

// Four stations around two airports 2 degrees apart; every phrase number
// in turn, including those that add no words.
TEST(BriefingText, WholeBriefingsForGivenPhraseNumbersAreTheGoldenText)
{
    static const int numbers[][phrase_count] = {
        {1, 1, 1, 1, 1, 2, 3, 4}, {2, 3, 4, 5, 5, 6, 7, 9}, {6, 6, 6, 6, 2, 3, 4, 5}, {3, 4, 5, 2, 9, 8, 1, 1}};
    std::string text;
    for (const auto& n : numbers) {
        reset_suite_state();
        bri.dep_apt = add_airport("KSBD", "San Bernardino International", 34.1f, -117.2f);
        bri.dst_apt = add_airport("KSAN", "San Diego International", 32.7f, -117.2f);
        bri.alt_ft = 6500;
        bri.etd_zulu = 1210;
        bri.cruise_kts = 110;
        snprintf(pln[0].tailnum, sizeof pln[0].tailnum, "N172UL");
        snprintf(pln[0].C_file, sizeof pln[0].C_file, "Cessna 172 Skyhawk.acf");
        snprintf(pln[0].C_path, sizeof pln[0].C_path, "planes/Cessna 172 Skyhawk.acf");
        fair(add_station("San Bernardino International", 34.1f, -117.2f));
        int s = add_station("San Diego International", 32.7f, -117.2f);
        fair(s);
        wxr_cld_type[s] = 3;
        wxr_cld_base[s] = 1200 * con.fttomtrs;
        wxr_obs_vis[s] = 3;
        wxr_obs_den[s] = 1;
        add_station("Montgomery Field", 32.8f, -117.1f);
        add_station("Gillespie Field", 32.82f, -116.97f);
        build_briefing(n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7]);
        for (int k = 0; k < paragraph_count; k++) text += std::string(paragraph[k]) + "\n";
        text += "\n";
    }
    EXPECT_EQ(golden_diff("skycaster_briefings.txt", text), "");
}

// ---- stations chosen ---------------------------------------------------------

TEST(BriefingStations, OneStationIsSpokenForEveryParagraph)
{
    reset_suite_state();
    bri.dep_apt = add_airport("KAAA", "A", 34, -117);
    bri.dst_apt = add_airport("KBBB", "B", 36, -117);
    add_station("Only", 35, -117);
    int station[4];
    choose_stations(station);
    for (int k = 0; k < 4; k++) EXPECT_EQ(station[k], 0) << k;
}

// The destination's stations are its three nearest, nearest first,
// whatever the file's order: each station that led and was then passed
// moves down, and one as near as another comes after it.
TEST(BriefingStations, TheDestinationsStationsAreItsNearestInOrder)
{
    static const struct {
        const char* what;
        float off[5];       // each station's degrees north of the destination, in file order
        int expect[3];
    } cases[] = {
        {"nearer and nearer", {3, 2, 1, -4, 9}, {2, 1, 0}},
        {"one between the nearest and the next", {2, 1, 3, 1.5f, 9}, {1, 3, 0}},
        {"the nearest last", {2, 3, 4, 5, 1}, {4, 0, 1}},
        {"ties in file order", {2, 1, -1, 2, 1}, {1, 2, 4}},
    };
    for (const auto& c : cases) {
        reset_suite_state();
        bri.dep_apt = add_airport("KAAA", "A", 30, -110);
        bri.dst_apt = add_airport("KBBB", "B", 40, -110);
        for (float off : c.off) add_station("", 40 + off, -110);
        int station[4];
        choose_stations(station);
        EXPECT_EQ(station[1], c.expect[0]) << c.what;
        EXPECT_EQ(station[2], c.expect[1]) << c.what;
        EXPECT_EQ(station[3], c.expect[2]) << c.what;
    }
}

// An airport that lost its runways has no position: no station is its own,
// and no estimate is made for it.
TEST(BriefingStations, AnAirportWithoutARunwayGetsNoStationAndNoEstimate)
{
    reset_suite_state();
    bri.dep_apt = add_airport("KAAA", "A", 34, -117);
    int b = ++apt_wrl_max;
    snprintf(apt_name[b], sizeof apt_name[b], "No runway");
    apt_lo_ind[b] = rwy_wrl_max + 1;
    apt_hi_ind[b] = rwy_wrl_max;
    bri.dst_apt = b;
    bri.cruise_kts = 100;
    add_station("Far", 10, 10);
    add_station("Near A", 34, -117);
    int station[4];
    choose_stations(station);
    EXPECT_EQ(station[0], 1);
    EXPECT_EQ(station[1], 0);
    build_briefing(1, 1, 1, 1, 1, 1, 1, 1);
    EXPECT_NE(strstr(paragraph[0], " zulu, at 0 feet"), nullptr) << paragraph[0];
}

// Without a station there is no weather to speak of: no paragraph names a
// station that is not there; the flight's own paragraph stands.
TEST(BriefingStations, NoStationLeavesOnlyTheFlightsParagraph)
{
    reset_suite_state();
    bri.dep_apt = add_airport("KAAA", "A", 34, -117);
    bri.dst_apt = add_airport("KBBB", "B", 36, -117);
    snprintf(paragraph[2], paragraph_size, "left from before");
    build_briefing(1, 1, 1, 1, 1, 1, 1, 1);
    EXPECT_NE(strstr(paragraph[0], "planning a flight from A to B."), nullptr) << paragraph[0];
    for (int k = 1; k < paragraph_count; k++) EXPECT_STREQ(paragraph[k], "") << k;
}

// ---- first paragraph -------------------------------------------------------------

struct FirstParagraph {
    const char* what;
    std::string file;         // the aircraft's file name; none read when empty
    const char* tail;
    float cruise;
    int local;                // the destination the departure airport
    const char* expect;       // the greeting and the route, or the paragraph's start when the file name is long
};

// The greeting names the call sign and the aircraft where there are, and
// leaves out what there is not, in sentences that read right: no aircraft
// read (the field's placeholder is no name), no call sign, a name from a
// vowel, a flight back to its airport. The estimate follows.
TEST(BriefingFirstParagraph, TheGreetingTheEstimateAndTheFileNameStayWithinTheParagraph)
{
    const std::string departs = " Estimated time of departure will be 20 zulu, ";
    const std::string at_cruise = "estimating 1.10 hours enroute at 5000 feet, and requesting a standard.";
    const std::string no_estimate = "at 5000 feet, and requesting a standard.";
    const char* const route = "planning a flight from Here to There.";
    const FirstParagraph cases[] = {
        {"no aircraft", "", "", 0, 0, "Hello, I am planning a flight from Here to There."},
        {"no aircraft, at one airport", "", "", 0, 1, "Hello, I am planning a local flight from Here."},
        {"1.96 hours", "Glider.acf", "N1", 60, 0, "Hello, this is N1, a Glider, "},
        {"no call sign", "Glider.acf", "", 60, 0, "Hello, this is a Glider, "},
        {"a call sign, no aircraft", "", "N1", 0, 0, "Hello, this is N1, "},
        {"a name from a vowel", "Extra 300.acf", "N1", 60, 0, "Hello, this is N1, an Extra 300, "},
        {"three characters", "abc", "N1", 60, 0, "Hello, this is N1, an abc, "},
        {"a name said by its letters, from a vowel's", "X-15.acf", "N1", 60, 0, "Hello, this is N1, an X-15, "},
        {"a name said by its letters, from a consonant's", "B-52H.acf", "N1", 60, 0, "Hello, this is N1, a B-52H, "},
        {"a capital's name from a vowel", "SR71.acf", "N1", 60, 0, "Hello, this is N1, an SR71, "},
        {"399 characters", std::string(395, 'w') + ".acf", "N1", 60, 0, "Hello, this is N1, a www"},
    };
    for (const FirstParagraph& c : cases) {
        reset_suite_state();
        bri.dep_apt = add_airport("KAAA", "Here", 0, 0);
        bri.dst_apt = c.local ? bri.dep_apt : add_airport("KBBB", "There", 1.36f, 0);
        bri.alt_ft = 5000;
        bri.etd_zulu = 20;
        bri.cruise_kts = c.cruise;
        snprintf(pln[0].tailnum, sizeof pln[0].tailnum, "%s", c.tail);
        // Skycaster's placeholder for an aircraft it has not read.
        snprintf(pln[0].C_file, sizeof pln[0].C_file, "%s", c.file.empty() ? "untitled.acf" : c.file.c_str());
        snprintf(pln[0].C_path, sizeof pln[0].C_path, "%s", c.file.empty() ? "" : ("/planes/" + c.file).c_str());
        // Whatever the buffer held before, the paragraph is built anew.
        memset(paragraph, 'x', sizeof paragraph);
        build_briefing(1, 1, 1, 1, 1, 1, 1, 1);
        std::string p(paragraph[0], strnlen(paragraph[0], paragraph_size));
        ASSERT_LT(p.size(), (size_t)paragraph_size) << c.what;
        if (c.file.size() > 100) {
            EXPECT_EQ(p.size(), 399u) << c.what;
            EXPECT_EQ(p.rfind(c.expect, 0), 0u) << c.what;
        } else {
            const std::string greeting = c.expect;
            const std::string spoken = greeting.back() == ' ' ? greeting + route : greeting;
            EXPECT_EQ(p, spoken + departs + (c.cruise > 0 ? at_cruise : no_estimate)) << c.what;
        }
    }
}

// A station of as many layers as are kept, with every other phrase at its
// longest and the longest opening, is briefed whole.
TEST(BriefingFirstParagraph, EveryLayerKeptFitsAStationsParagraph)
{
    reset_suite_state();
    int s = add_station("", 0, 0);
    fair(s);
    memset(wxr_name[s], 'n', sizeof wxr_name[s] - 1);
    wxr_z_time[s] = 2359;
    wxr_cld_type[s] = 4;
    wxr_cld_layers[s] = wxr_layer_max;
    for (int k = 0; k < wxr_layer_max; k++) wxr_cld_layer[s][k] = {4, 10500 * con.fttomtrs};
    wxr_vis[s] = nm(2.875f);
    wxr_obs_vis[s] = 3;
    wxr_obs_den[s] = 2;
    wxr_temp[s] = wxr_dewp[s] = 100;
    wxr_wnd_dir[s] = 360;
    wxr_wnd_spd[s] = 45;
    wxr_wnd_gus[s] = 15;
    wxr_baro[s] = 31;
    char text[paragraph_size] = "For your destination, let's see what I can find here, ";
    spit_a_field(text, s, 5);
    std::string p(text);
    EXPECT_NE(p.find("10500 overcast, 10500 overcast, 10500 overcast, 10500 overcast, visibility"), std::string::npos)
        << p;
    EXPECT_EQ(p.substr(p.size() - 26), "barometric pressure 3100. ") << p;
}

// Values no report gives are held to nine digits, and a report appended to
// a paragraph that is nearly full stops at its 399th character.
TEST(BriefingFirstParagraph, StationParagraphsStopAt399Characters)
{
    reset_suite_state();
    bri.dep_apt = add_airport("KAAA", "Here", 0, 0);
    bri.dst_apt = bri.dep_apt;
    int s = add_station("", 0, 0);
    fair(s);
    memset(wxr_name[s], 'n', sizeof wxr_name[s] - 1);
    wxr_cld_type[s] = 3;
    wxr_cld_base[s] = 3e30f;
    wxr_temp[s] = 3e38f;
    wxr_dewp[s] = 1e30f;
    wxr_wnd_spd[s] = 1e30f;
    wxr_wnd_gus[s] = 1e30f;
    wxr_baro[s] = 1e35f;
    wxr_z_time[s] = 1e20f;
    build_briefing(3, 3, 3, 3, 5, 5, 5, 5);
    for (int k = 1; k < paragraph_count; k++) {
        EXPECT_LT(strnlen(paragraph[k], paragraph_size), (size_t)paragraph_size) << k;
        EXPECT_NE(strstr(paragraph[k], "at 999999999 zulu"), nullptr) << paragraph[k];
        EXPECT_NE(strstr(paragraph[k], "Temperature 999999999, dewpoint 999999999"), nullptr) << paragraph[k];
    }
    char text[paragraph_size];
    memset(text, 'p', 390);
    text[390] = 0;
    memset(text + 391, 'x', sizeof text - 391);
    spit_a_field(text, s, 1);
    EXPECT_EQ(std::string(text), std::string(390, 'p') + "at 999999");
}
