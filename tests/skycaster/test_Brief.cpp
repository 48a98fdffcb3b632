// Skycaster's start-up over a small program folder of its own: which
// weather it takes from the preferences, the reports, both or neither, and
// from preferences or reports that do not read; the departure time and the
// preferences station's hour across midnight; the airport table's runway
// ranges, its lines that do not read and the files that cannot be read at
// all; report
// lines blank, short, long and garbled; the shipped reports' cloud layers
// and visibility as briefed; and
// the aircraft read, its engine factors, its byte order and the files it
// refuses. Also the read-back of the simulator's own preferences (the
// fixture pair with tests/volanto/test_roundtrip_prefs.cpp).
#include <gtest/gtest.h>

#include "Brief.h"
#include "HL_FILE.h"
#include "HL_FUNCT.h"
#include "HL_MNW.h"
#include "Hl_types.h"
#include "file_faults.h"
#include "garbled_reports.h"
#include "host_test.h"
#include "test_support.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

static std::string folder(void) { return std::string(test_scratch_folder()) + "prog/"; }
static std::string prefs_path(void) { return folder() + "Volanto 5.prf"; }

#define AIRPORT_LINES \
    "1 1159 1 1 KSBD San Bernardino International\n" \
    "10 34.0954 -117.2350 6 x 67.00 10000 200 2335321\n" \
    "1 1571 0 1 KREI Redlands Municipal\n" \
    "10 34.0853 -117.1465 8 x 92.00 4505 75 1221221\n" \
    "1 0 0 0 KNOR No Runway Strip\n" \
    "1 819 1 1 KRAL Riverside Municipal\n" \
    "10 33.9519 -117.4451 9 x 102.00 5401 100 1335321\n" \
    "10 33.9519 -117.4451 16 x 172.00 2851 48 1111111\n" \
    "99\n"
static const char* const test_airports = "I\n500 test airports\n" AIRPORT_LINES;

// The preferences' first 23 values, as the simulator writes them: local
// noon at KREI, 70 F, 29.95 inHg, precipitation 4 (and storms 2), overcast
// 3000 m tops, 900 m base, 6000 m visibility, wind 250 at 14, shear 6.
static std::string prefs_text(const char* id = "KREI", const char* time = "43200", const char* precip = "4020")
{
    return std::string("I\n511 version\nGlider.acf\n") + folder() + "Glider.acf\n" + id + "\n0\n0\n" + time +
           "\n70\n29.92\n29.95\n" + precip + "\n1\n1\n4\n3000\n900\n6000\n1524\n3048\n250\n14\n90\n6\n0\n";
}

static const char* const two_reports =
    "KSBD KSBD 1150 30 SCT 8 R- 59/40/2710/992\n"
    "KREI KREI 1150 CLR 10 61/38/VR03/992\n";

struct Folder {
    const char* apt;
    const char* prefs;     // null: none
    const char* reports;   // null: none
};

// A fresh program folder with these files; app_path and prf_path point at it.
static void make_folder(const Folder& f)
{
    std::filesystem::remove_all(folder());
    std::filesystem::create_directories(folder() + "additional nav data");
    write_file(folder() + "additional nav data/apt.dat", f.apt);
    if (f.prefs) write_file(prefs_path(), f.prefs);
    if (f.reports) write_file(folder() + "WORLD.RWX", f.reports);
    snprintf(app_path, path_max, "%s", folder().c_str());
    snprintf(prf_path, path_max, "%s", prefs_path().c_str());
}

// The start-up after the shell, from the one clear, as start_skycaster runs it.
static void start_up(void)
{
    clear_skycaster_run_state();
    load_briefing_data();
}

class Startup : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_suite_state();
        initing = 0;
        ogl_ready = 0;
        fresh_error_out();
    }
};
using StartupDeathTest = Startup;

// The start-up over the folder ends the program with a fatal alert, whose
// lines are then in "Error.out".
static void ends_the_start_up(void)
{
    EXPECT_EXIT(
        {
            fresh_error_out();
            start_up();
            exit(3);
        },
        ::testing::ExitedWithCode(1), "");
}

// ---- weather sources ---------------------------------------------------------

TEST_F(Startup, ThePreferencesAloneGiveOneStationAtTheOrigin)
{
    std::string prefs = prefs_text();
    make_folder({test_airports, prefs.c_str(), nullptr});
    start_up();
    ASSERT_EQ(wxr_apt_max, 1);
    EXPECT_EQ(bri.dep_apt, 1);
    EXPECT_EQ(bri.dst_apt, 1);
    // The aircraft they name is not there: the field stays untitled, so that
    // choosing that file later reads it.
    EXPECT_STREQ(pln[0].C_file, "untitled.acf");
    EXPECT_STREQ(pln[0].C_path, "");
    EXPECT_FLOAT_EQ(wxr_temp[0], 70);
    EXPECT_FLOAT_EQ(wxr_baro[0], 29.95f);
    EXPECT_EQ(wxr_cld_type[0], 4);
    EXPECT_FLOAT_EQ(wxr_cld_base[0], 900 - 1571 * con.fttomtrs);
    EXPECT_FLOAT_EQ(wxr_vis[0], 6000);
    EXPECT_FLOAT_EQ(wxr_dewp[0], 70 - 2 * 6000 * con.mtrstonm);
    EXPECT_EQ(wxr_obs_vis[0], 2);
    EXPECT_EQ(wxr_obs_den[0], 2);
    EXPECT_FLOAT_EQ(wxr_wnd_dir[0], 250);
    EXPECT_FLOAT_EQ(wxr_wnd_spd[0], 14);
    EXPECT_FLOAT_EQ(wxr_wnd_gus[0], 6);
    EXPECT_FLOAT_EQ(wxr_lat[0], 0);
    EXPECT_STREQ(wxr_name[0], "");
    // Noon at 117 W is 20 zulu.
    EXPECT_FLOAT_EQ(wxr_z_time[0], 2000);
    EXPECT_FLOAT_EQ(bri.etd_zulu, 20);
    EXPECT_EQ(read_file("Error.out"), "");
}

TEST_F(Startup, TheReportsAloneOrWithThePreferencesGiveTheStations)
{
    std::string prefs = prefs_text();
    for (const char* p : {(const char*)nullptr, prefs.c_str()}) {
        reset_suite_state();
        make_folder({test_airports, p, two_reports});
        start_up();
        ASSERT_EQ(wxr_apt_max, 2) << (p ? "both" : "reports");
        EXPECT_STREQ(wxr_id[0], "KSBD");
        EXPECT_STREQ(wxr_name[1], "Redlands Municipal");
        EXPECT_FLOAT_EQ(wxr_lat[1], 34.0853f);
        EXPECT_EQ(wxr_cld_type[0], 2);
        EXPECT_EQ(wxr_obs_vis[0], 2);
        EXPECT_FLOAT_EQ(wxr_z_time[0], 1150);
        EXPECT_FLOAT_EQ(bri.etd_zulu, 1210);
        // The preferences still choose the airports.
        EXPECT_EQ(bri.dep_apt, p ? 1 : 0);
    }
    EXPECT_EQ(read_file("Error.out"), "");
}

static const std::string no_weather_notice =
    "I could not find an Volanto prefs file or a World.RWX weather file!\n"
    "In other words, I have no weather to give you a briefing with!\n"
    "Build the suite again, which writes World.RWX, or at least run Volanto once before you request a briefing!\n\n";

// The briefing without weather: the flight's own paragraph, and no station
// spoken of. Without preferences there is no aircraft and no call sign to
// greet with, and the flight leaves and comes back to the first airport.
static void expect_briefing_without_weather(void)
{
    EXPECT_EQ(wxr_apt_max, 0);
    build_briefing(1, 1, 1, 1, 1, 1, 1, 1);
    EXPECT_EQ(std::string(paragraph[0]).rfind("Hello, I am planning a local flight from San Bernardino International. ", 0),
              0u)
        << paragraph[0];
    for (int k = 1; k < paragraph_count; k++) EXPECT_STREQ(paragraph[k], "") << k;
}

// No weather at all is told, and Skycaster goes on: the airports and the
// aircraft can still be chosen.
TEST_F(Startup, NoWeatherAtAllIsToldAndTheBriefingGoesOn)
{
    make_folder({test_airports, nullptr, nullptr});
    start_up();
    EXPECT_EQ(read_file("Error.out"), no_weather_notice);
    EXPECT_EQ(apt_wrl_max, 3);
    expect_briefing_without_weather();
}

// ---- times across midnight -------------------------------------------------------

TEST_F(Startup, TimesWrapIntoTheDay)
{
    struct Case {
        const char* id;
        const char* local;
        const char* report;
        float prefs_hour, etd;
    } cases[] = {
        // 23:50 zulu and 20 minutes; 18:30 local at 117 W is 02:30 zulu.
        {"KREI", "66600", "KSBD KSBD 2350 CLR 10 59/40/2710/992\n", 200, 10},
        // 23:59 local at 117 W is 07 zulu; a report after 23:40 is tomorrow's departure.
        {"KREI", "86399", "KSBD KSBD 2345 CLR\n", 700, 5},
        // No runway, no time zone.
        {"KNOR", "3600", "KSBD KSBD 0005 CLR\n", 100, 25},
        // A hair before midnight zulu (KREI's zone is 8 hours west): a float
        // just under the day's end, whose hour is 0, never 24.
        {"KREI", "57599.998", "KSBD KSBD 0005 CLR\n", 0, 25},
    };
    for (const Case& c : cases) {
        reset_suite_state();
        std::string prefs = prefs_text(c.id, c.local);
        make_folder({test_airports, prefs.c_str(), nullptr});
        start_up();
        EXPECT_FLOAT_EQ(wxr_z_time[0], c.prefs_hour) << c.local;
        write_file(folder() + "WORLD.RWX", c.report);
        start_up();
        EXPECT_FLOAT_EQ(bri.etd_zulu, c.etd) << c.report;
    }
}

// ---- airports --------------------------------------------------------------------

TEST_F(Startup, RunwayRangesBelongToTheirAirportsOnly)
{
    const char* apt = "I\n500 x\n10 1 2 3 x 4 5 6 7\n" AIRPORT_LINES;
    std::string prefs = prefs_text("KNOR");
    make_folder({apt, prefs.c_str(), nullptr});
    start_up();
    ASSERT_EQ(apt_wrl_max, 3);
    ASSERT_EQ(rwy_wrl_max, 4);
    // The runway before the first airport is nobody's.
    EXPECT_EQ(apt_lo_ind[0], 1);
    EXPECT_EQ(apt_hi_ind[0], 1);
    EXPECT_FALSE(apt_has_runway(2));
    EXPECT_EQ(apt_lo_ind[3], 3);
    EXPECT_EQ(apt_hi_ind[3], 4);
    // A report for the airport without runways is no station.
    write_file(folder() + "WORLD.RWX", "KNOR KNOR 1150 CLR\nKRAL KRAL 1150 CLR\n");
    start_up();
    ASSERT_EQ(wxr_apt_max, 1);
    EXPECT_STREQ(wxr_id[0], "KRAL");

    // A first airport without runways owns none, not the next airport's first.
    std::string first_bare = std::string("I\n500 x\n1 0 0 0 KNOR No Runway Strip\n") + AIRPORT_LINES;
    make_folder({first_bare.c_str(), prefs.c_str(), nullptr});
    start_up();
    EXPECT_FALSE(apt_has_runway(0));
    EXPECT_TRUE(apt_has_runway(1));
}

// A line that does not read is left out with one notice, and the briefing
// goes on with the others: an airport whose runway line is left out has no
// place, so its report is no station. The file stays as it was.
TEST_F(Startup, AnAirportLineThatDoesNotReadIsLeftOutAndTheBriefingGoesOn)
{
    std::string shipped = read_file(std::string(PROGRAM_DIR) + "additional nav data/apt.dat");
    ASSERT_GT(shipped.size(), 4096u);
    auto cut_at = [](const std::string& body) {
        return "It is cut short: it ends at line " +
               std::to_string(std::count(body.begin(), body.end(), '\n') + (body.back() == '\n' ? 0 : 1)) + ".";
    };
    const std::string short_of_40 = std::string(test_airports).substr(0, strlen(test_airports) - 40);
    const std::string inside = first_bytes(shipped, 4096, 0), whole = first_bytes(shipped, 4096, 1);
    const struct {
        const char* what;
        std::string apt;
        std::vector<std::string> left_out;
        std::string cut;
        int stations;
    } cases[] = {
        {"a word in KREI's runway",
         "I\n500 test airports\n"
         "1 1159 1 1 KSBD San Bernardino International\n"
         "10 34.0954 -117.2350 6 x 67.00 10000 200 2335321\n"
         "1 1571 0 1 KREI Redlands Municipal\n"
         "10 34.0853 -117.1465 8 x 92.00 4505 75 paved\n"
         "99\n",
         {"Line 6 holds 'paved' where a number belongs (the runway's code)."}, "", 1},
        {"the test airports 40 characters short", short_of_40, {cut_at(short_of_40)}, "", 2},
        {"the shipped file cut inside a line", inside, {cut_at(inside)}, "", 2},
        {"the shipped file cut at a line end", whole, {}, cut_at(whole), 2},
    };
    for (const auto& c : cases) {
        make_folder({c.apt.c_str(), nullptr, two_reports});
        start_up();
        err.close();
        const std::string path = folder() + "additional nav data/apt.dat";
        EXPECT_EQ(read_file("Error.out"), lines_left_out_log(path, c.left_out, c.cut)) << c.what;
        EXPECT_EQ(wxr_apt_max, c.stations) << c.what;
        EXPECT_STREQ(wxr_id[0], "KSBD") << c.what;
        EXPECT_TRUE(read_file(path) == c.apt) << c.what;
        fresh_error_out();
    }
}

// The briefing is between airports: an airport file that is there but
// cannot be read ends the start, saying what is wrong and how to keep it.
TEST_F(StartupDeathTest, AnAirportFileThatCannotBeReadEndsTheStartSayingWhy)
{
    const char* advice = " Move it out of 'additional nav data' to keep it: the next build of the suite writes the "
                         "shipped file there again.";
    const struct {
        const char* apt;
        std::string words;
    } cases[] = {
        {"", "It is empty."},
        {"I\n499 test airports\n" AIRPORT_LINES, "It is version 499; Skycaster reads version 500."},
        {"KSBD KSBD 1150 30 SCT 8 R- 59/40/2710/992\n", "It is another kind of file: its header is not one of Skycaster's."},
    };
    for (const auto& c : cases) {
        make_folder({c.apt, nullptr, two_reports});
        ends_the_start_up();
        const std::string path = folder() + "additional nav data/apt.dat";
        EXPECT_EQ(read_file("Error.out"),
                  path_alert_lines("Skycaster cannot read this airport file, and cannot brief without it:", path,
                                   c.words + advice) +
                      "end simulation\n")
            << c.words;
        EXPECT_EQ(read_file(path), c.apt) << c.words;
    }
    // A folder by its name is told for what it is.
    make_folder({"", nullptr, two_reports});
    const std::string path = folder() + "additional nav data/apt.dat";
    std::filesystem::remove(path);
    std::filesystem::create_directories(path);
    ends_the_start_up();
    EXPECT_EQ(read_file("Error.out"),
              path_alert_lines("Skycaster cannot read this airport file, and cannot brief without it:", path,
                               std::string("It is a folder, not a file.") + advice) +
                  "end simulation\n");
}

// A missing airport file ends the start, told with its path and where its
// case is kept.
TEST_F(StartupDeathTest, AMissingAirportFileIsToldByItsPath)
{
    make_folder({test_airports, nullptr, two_reports});
    const std::string apt = folder() + "additional nav data/apt.dat";
    std::filesystem::remove(apt);
    ends_the_start_up();
    EXPECT_EQ(read_file("Error.out").rfind(path_alert_lines("I am unable to access a nav or airport data file! "
                                                            "The path I am looking at is as follows:",
                                                            apt,
                                                            "Make sure the file listed above is available in the "
                                                            "path listed above! The next build of the suite "
                                                            "(scripts/run) writes the shipped file there again."),
                                           0),
              0u)
        << read_file("Error.out");
}

// ---- report lines ----------------------------------------------------------------

TEST_F(Startup, BlankShortAndLongReportLinesShiftNoStation)
{
    // The long line's part past what a report keeps reads like a station of its own.
    const std::string long_head = "KREI KREI 1150 CLR 10 61/38/VR03/992 ";
    std::string reports = "\n\r\nKSB\n    \nKSBD KSBD 1150 CLR 10 59/40/2710/992\r\n\r\nKXYZ KXYZ 1150\n" +
                          long_head + std::string(403 - long_head.size(), 'z') + "KRAL KRAL 1150 CLR" +
                          "\nKRAL KRAL 1150 20 OVC 5 63/45/2705/993";
    make_folder({test_airports, nullptr, reports.c_str()});
    start_up();
    ASSERT_EQ(wxr_apt_max, 3);
    EXPECT_STREQ(wxr_id[0], "KSBD");
    EXPECT_STREQ(wxr_id[1], "KREI");
    EXPECT_STREQ(wxr_id[2], "KRAL");
    EXPECT_FLOAT_EQ(wxr_temp[1], 61);
    EXPECT_EQ(wxr_cld_type[2], 4);
    EXPECT_FLOAT_EQ(wxr_baro[2], 29.93f);
}

// A station's slot as one line, to compare two readings by.
static std::string station_text(int s)
{
    char t[300];
    snprintf(t, sizeof t, "%s %s %g %g %g %d %g %g %g %d %d %g %g %g %g %g %g", wxr_id[s], wxr_name[s], wxr_lat[s],
             wxr_lon[s], wxr_z_time[s], wxr_cld_type[s], wxr_cld_base[s], wxr_cld_tops[s], wxr_vis[s], wxr_obs_vis[s],
             wxr_obs_den[s], wxr_temp[s], wxr_dewp[s], wxr_wnd_dir[s], wxr_wnd_spd[s], wxr_wnd_gus[s], wxr_baro[s]);
    return t;
}

// The table's slot of that id, or -1.
static int station_of(const char* id)
{
    for (int s = 0; s < wxr_apt_max; s++)
        if (strcmp(wxr_id[s], id) == 0) return s;
    return -1;
}

// KSBD's line garbled: no station KSBD, and KCCB, a later line, is the
// station it is in the shipped file.
TEST_F(Startup, AGarbledLineIsNoStationAndTheNextLinesReadAsTheirOwn)
{
    snprintf(app_path, path_max, "%s", PROGRAM_DIR);
    read_airports();
    ASSERT_EQ(read_reports((std::string(PROGRAM_DIR) + "WORLD.RWX").c_str()), 1);
    const int shipped = wxr_apt_max;
    ASSERT_GE(station_of("KSBD"), 0);
    ASSERT_GE(station_of("KCCB"), 0);
    const std::string kccb = station_text(station_of("KCCB"));

    std::filesystem::create_directories(folder());
    const std::string path = folder() + "WORLD.RWX";
    for (const garbled_line& g : garbled_lines) {
        SCOPED_TRACE(g.what);
        write_file(path, garbled_reports(g));
        ASSERT_EQ(read_reports(path.c_str()), 1);
        EXPECT_EQ(wxr_apt_max, shipped - 1);
        EXPECT_EQ(station_of("KSBD"), -1);
        ASSERT_GE(station_of("KCCB"), 0);
        EXPECT_EQ(station_text(station_of("KCCB")), kccb);
    }
    EXPECT_EQ(read_file("Error.out"), "");
}

// The shipped reports as the start-up reads them: Palmdale's light snow is
// briefed as snow; Hesperia's stations are its own, then the two nearest
// of the others.
TEST_F(Startup, TheShippedReportsBriefPalmdalesSnowAndHesperiasNearestStations)
{
    snprintf(app_path, path_max, "%s", PROGRAM_DIR);
    read_airports();
    ASSERT_EQ(read_reports((std::string(PROGRAM_DIR) + "WORLD.RWX").c_str()), 1);
    ASSERT_GE(station_of("KPMD"), 0);
    char line[paragraph_size] = "";
    spit_a_field(line, station_of("KPMD"), 6);
    EXPECT_NE(strstr(line, "Palmdale USAF Plant 42 is reporting skies 4000 broken, 8000 overcast, visibility 6 miles in "
                           "light snow. "),
              nullptr)
        << line;

    bri.dst_apt = -1;
    for (int a = 0; a <= apt_wrl_max; a++)
        if (strncmp(apt_id[a], "L26 ", 4) == 0) bri.dst_apt = a;
    ASSERT_GE(bri.dst_apt, 0);
    int station[4];
    choose_stations(station);
    EXPECT_STREQ(wxr_name[station[1]], "Hesperia");
    EXPECT_STREQ(wxr_name[station[2]], "Apple Valley");
    EXPECT_STREQ(wxr_name[station[3]], "Southern California Logistics");
    EXPECT_EQ(read_file("Error.out"), "");
}

// The shipped airports and reports, read as the start-up reads them.
static void read_shipped_reports(void)
{
    snprintf(app_path, path_max, "%s", PROGRAM_DIR);
    read_airports();
    ASSERT_EQ(read_reports((std::string(PROGRAM_DIR) + "WORLD.RWX").c_str()), 1);
}

// The station of that id as briefed, from its name on; empty without one.
static std::string briefed(const char* id)
{
    char line[paragraph_size] = "";
    if (station_of(id) >= 0) spit_a_field(line, station_of(id), 6);
    return line;
}

// Every cloud layer is briefed as reported, lowest first; each visibility
// as the report gives it, its fraction too (its parts held by a no-break
// space, so that no line ends between them): 2 1/2 is not rounded up to 3,
// across the line between visual and instrument flight.
TEST_F(Startup, TheShippedReportsBriefEveryCloudLayerAndTheirVisibilityAsReported)
{
    read_shipped_reports();
    static const struct {
        const char* id;
        const char* said;
    } cases[] = {
        {"KPSP", "Palm Springs International is reporting skies 5000 scattered, 10000 broken, visibility"},
        {"KLAX", "Los Angeles International is reporting skies 1500 scattered, 3000 broken, 8000 overcast, visibility"},
        {"KSNA", "John Wayne-Orange County is reporting skies 800 broken, 1500 overcast, visibility"},
        {"KONT", "Ontario International is reporting skies 4500 scattered, visibility"},
        {"KSBD", "San Bernardino International is reporting clear skies, visibility"},
        {"KOKB", " visibility 2\u00A01/2 miles in light rain showers. "},
        {"KLGB", " visibility 1\u00A01/2 miles in heavy rain and fog. "},
        {"KTOA", " visibility 1\u00A01/4 miles in light rain showers. "},
        {"KSMO", " visibility three-quarters in moderate rain showers. "},
        {"KSLI", " visibility 2 miles in moderate rain and fog. "},
        {"KSEE", " visibility 7 miles in light rain. "},
    };
    for (const auto& c : cases) {
        std::string line = briefed(c.id);
        EXPECT_NE(line.find(c.said), std::string::npos) << c.id << ": " << line;
    }
    EXPECT_EQ(read_file("Error.out"), "");
}

// Stations stop being taken at the table's end, with a notice; only lines
// that become stations count, and the departure is still after the file's
// last report.
TEST_F(Startup, StationsPastTheTablesEndAreToldAndLeftOut)
{
    const std::string notice = path_alert_lines("Too many reporting stations!", folder() + "WORLD.RWX",
                                                "The first 2000 stations of this file are briefed.");
    const struct {
        int stations;
        std::string told;
    } cases[] = {{wxr_capacity, ""}, {wxr_capacity + 1, notice}, {wxr_capacity + 40, notice}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stations);
        // Each station after a line of an airport the table does not hold.
        std::string reports;
        for (int k = 0; k < c.stations; k++)
            reports += "KXYZ KXYZ 1150 CLR\n" + std::string(k % 2 ? "KSBD KSBD 1150" : "KREI KREI 1150") + " CLR\n";
        reports += "KXYZ KXYZ 0005 CLR\n";
        reset_suite_state();
        fresh_error_out();
        make_folder({test_airports, nullptr, reports.c_str()});
        start_up();
        EXPECT_EQ(read_file("Error.out"), c.told);
        ASSERT_EQ(wxr_apt_max, wxr_capacity);
        EXPECT_STREQ(wxr_id[0], "KREI");
        EXPECT_STREQ(wxr_id[wxr_capacity - 1], "KSBD");
        EXPECT_STREQ(wxr_name[wxr_capacity - 1], "San Bernardino International");
        EXPECT_FLOAT_EQ(bri.etd_zulu, 25);
    }
}

// The notice of a preferences file that does not read whole, with what is
// wrong; its advice is Volanto's start and Quit, which keeps the file aside.
static std::string prefs_notice(const std::string& words)
{
    return path_alert_lines("I could not read the Volanto prefs file! This briefing does without its aircraft, "
                            "airports and weather.",
                            prefs_path(),
                            words + " Start Volanto and quit it: it keeps this file under a name ending in "
                                    ".damaged and writes a new one.");
}

// Whatever is wrong with them, the preferences are told and left out whole,
// and left on the disk as they are: the reports alone brief, and the
// airports are not the preferences' KREI. Preferences that Volanto's Reset
// Preferences disabled are none, and nothing is said.
TEST_F(Startup, PreferencesThatDoNotReadAreToldAndTheReportsAloneBrief)
{
    const std::string prefs = prefs_text();
    struct Case {
        std::string text;
        std::string words;   // "": nothing told
    };
    const Case cases[] = {
        {"", "It is empty."},
        {prefs.substr(0, 8), "It is cut short inside its header."},
        {prefs.substr(0, prefs.find("KREI\n") + 5), "It is cut short: it ends at line 5."},
        {prefs.substr(0, prefs.size() - 12), "It is cut short: it ends at line 21."},
        {"These are my notes\n", "It is not a Volanto prefs file: its header is not the header of one."},
        {"I\n510 version\n" + prefs.substr(14), "It is version 510; Skycaster reads version 511."},
        {prefs.substr(0, prefs.find("70\n")) + "warm\n" + prefs.substr(prefs.find("70\n") + 3),
         "Line 9 holds 'warm' where a number belongs."},
        {prefs_text("KREI", "1e38", "3e38"),
         "Line 8 holds 1e+38 for the time of day in seconds, which runs from 0 to 86400."},
        {prefs_text("KREI", "43200", "9999"), "Line 12 holds 9999 for the rain and storm levels, which runs from 0 to 5050."},
        {prefs_text("KREI", "43200", "-1"), "Line 12 holds -1 for the rain and storm levels, which runs from 0 to 5050."},
        {prefs_text("KREI", "86400.01"), "Line 8 holds 86400.01 for the time of day in seconds, which runs from 0 to 86400."},
        {"I\n-1 version\nz\n\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        reset_suite_state();
        fresh_error_out();
        make_folder({test_airports, c.text.c_str(), two_reports});
        start_up();
        ASSERT_EQ(wxr_apt_max, 2);
        EXPECT_STREQ(wxr_id[0], "KSBD");
        EXPECT_STREQ(wxr_id[1], "KREI");
        EXPECT_EQ(bri.dep_apt, 0);
        EXPECT_EQ(bri.dst_apt, 0);
        EXPECT_FLOAT_EQ(bri.etd_zulu, 1210);
        EXPECT_EQ(read_file("Error.out"), c.words.empty() ? "" : prefs_notice(c.words));
        EXPECT_EQ(read_file(prefs_path()), c.text);
    }
}

// A folder by the preferences' name is told too, with the advice that fits
// it: Volanto leaves a folder where it stands.
TEST_F(Startup, AFolderByThePreferencesNameIsToldAndTheReportsAloneBrief)
{
    make_folder({test_airports, nullptr, two_reports});
    std::filesystem::create_directories(prefs_path());
    start_up();
    EXPECT_EQ(read_file("Error.out"),
              path_alert_lines("I could not read the Volanto prefs file! This briefing does without its aircraft, "
                               "airports and weather.",
                               prefs_path(),
                               "It is a folder, not a file. Move the folder away, then start Volanto and quit it: it "
                               "writes a new one."));
    ASSERT_EQ(wxr_apt_max, 2);
    EXPECT_STREQ(wxr_id[0], "KSBD");
    EXPECT_TRUE(std::filesystem::is_directory(prefs_path()));
}

// The sweep of the files a user brings to Skycaster (support/file_faults.h):
// each fault is told by the file's name, and the briefing goes on. Both are
// named from folders checked at the start (the configuration folder, the
// program folder), so that no name too long comes here.
TEST_F(Startup, EveryReaderTellsEachFaultByTheFilesNameAndGoesOn)
{
    const std::string prefs = prefs_text();
    const std::vector<file_reader> readers = {
        {"the Volanto preferences", prefs_path(), prefs, [] { make_folder({test_airports, nullptr, two_reports}); },
         [] { start_up(); }, 0, 1},
        {"the weather reports", folder() + "WORLD.RWX", two_reports,
         [&] { make_folder({test_airports, prefs.c_str(), nullptr}); }, [] { start_up(); }, 0, 1},
    };
    sweep_file_readers(readers, [] {
        reset_suite_state();
        fresh_error_out();
    });
}

// Without the reports too there is no weather: the notice, then the other,
// and the briefing goes on.
TEST_F(Startup, APreferencesFileCutShortWithoutReportsIsToldAndTheBriefingGoesOn)
{
    std::string prefs = prefs_text();
    prefs = prefs.substr(0, prefs.size() - 12);
    make_folder({test_airports, prefs.c_str(), nullptr});
    start_up();
    EXPECT_EQ(read_file("Error.out"), prefs_notice("It is cut short: it ends at line 21.") + no_weather_notice);
    expect_briefing_without_weather();
}

// A "WORLD.RWX" that is empty, holds no line that reads as a report or does
// not open is told, by its path and what is wrong, and left as it is. With
// the preferences their weather briefs; without them there is none, and the
// briefing goes on without: the advice keeps the file, since the build
// writes the shipped one only where none is.
TEST_F(Startup, AReportsFileThatDoesNotReadIsToldAndLeftOut)
{
    const std::string prefs = prefs_text();
    std::string binary(3000, '\0');
    for (size_t k = 0; k < binary.size(); k++) binary[k] = (char)(k * 7 % 256);
    const std::string move = " Move it out of the program folder to keep it: the next build of the suite writes the "
                             "shipped one again, or put newer reports in its place.";
    struct Case {
        int place;             // 1 a link to nowhere: the name is there, but nothing opens; 2 a folder
        std::string reports;
        const char* words;
        std::string advice;    // without the preferences
    };
    const Case cases[] = {
        {0, "", "It is empty.", move},
        {0, binary, "None of its lines reads as a weather report.", move},
        {0, "Weather for today\nsunny, light winds\n", "None of its lines reads as a weather report.", move},
        {1, "", "It is there, but it does not open: check its owner and permissions.", ""},
        {2, "", "It is a folder, not a file.", move},
    };
    const std::string path = folder() + "WORLD.RWX";
    for (const Case& c : cases)
        for (int with_prefs = 0; with_prefs < 2; with_prefs++) {
            SCOPED_TRACE(std::string(c.words) + (with_prefs ? ", with the preferences" : ""));
            reset_suite_state();
            fresh_error_out();
            make_folder({test_airports, with_prefs ? prefs.c_str() : nullptr, nullptr});
            if (c.place == 1) std::filesystem::create_symlink(folder() + "nowhere", path);
            else if (c.place == 2) std::filesystem::create_directories(path);
            else write_file(path, c.reports);
            start_up();
            if (with_prefs) {
                EXPECT_EQ(read_file("Error.out"),
                          path_alert_lines("I could not read this World.RWX weather file:", path,
                                           std::string(c.words) +
                                               " The briefing gives the weather of Volanto's prefs file instead."));
                ASSERT_EQ(wxr_apt_max, 1);
                EXPECT_FLOAT_EQ(wxr_temp[0], 70);
            } else {
                EXPECT_EQ(read_file("Error.out"),
                          path_alert_lines("I could not read this World.RWX weather file, nor a Volanto prefs file! In "
                                           "other words, I have no weather to give you a briefing with!",
                                           path, c.words + c.advice));
                expect_briefing_without_weather();
            }
            if (c.place == 1) {
                EXPECT_TRUE(std::filesystem::is_symlink(path));
            } else if (c.place == 2) {
                EXPECT_TRUE(std::filesystem::is_directory(path));
            } else {
                EXPECT_EQ(read_file(path), c.reports);
            }
        }
}

// Reports that read only in part are told, one notice for each fault, and
// the briefing goes on with what read: a word where a report's visibility
// belongs leaves that station without one, a file cut short is briefed up
// to the cut, and reports of no airport in the table leave the
// preferences' weather, or none.
TEST_F(Startup, ReportsThatReadOnlyInPartAreToldAndTheBriefingGoesOn)
{
    const std::string prefs = prefs_text(), path = folder() + "WORLD.RWX";
    const char* unread = "I could not read every report of this World.RWX weather file:";
    const char* unplaced = "None of the reports of this World.RWX weather file is of an airport in apt.dat:";
    struct Case {
        const char* what;
        const char* reports;
        bool with_prefs;
        int stations;
        std::string notice;
    };
    const Case cases[] = {
        {"a word for the visibility", "KSBD KSBD 1150 CLR ten 59/40/2710/992\nKREI KREI 1150 CLR 10 61/38/VR03/992\n",
         false, 2,
         path_alert_lines(unread, path,
                          "The report of KSBD holds 'ten' where a number belongs (the visibility). That station is "
                          "briefed without its visibility.")},
        {"words for three visibilities, before the weather too",
         "KSBD KSBD 1150 30 SCT far R- 59/40/2710/992\nKREI KREI 1150 CLR ten 61/38/VR03/992\n"
         "KRAL KRAL 1150 CLR P6SM 61/38/VR03/992\n",
         false, 3,
         path_alert_lines(unread, path,
                          "The report of KSBD holds 'far' where a number belongs (the visibility). So do 2 more "
                          "reports: those stations are briefed without their visibility.")},
        {"cut inside its last report, which is left out", "KSBD KSBD 1150 CLR 10 59/40/2710/992\nKREI KREI 1150 CLR 10 61/3",
         false, 1,
         path_alert_lines("This World.RWX weather file is cut short:", path,
                          "It is cut short: it ends at line 2. The reports before the cut are briefed.")},
        {"whole, without its last line's end", "KSBD KSBD 1150 CLR 10 59/40/2710/992\nKREI KREI 1150 CLR 10 61/38/VR03/992",
         false, 2, ""},
        {"whole, without its last line's end, a word after the group",
         "KSBD KSBD 1150 CLR 10 59/40/2710/992\nKREI KREI 1150 CLR 10 61/38/VR03/992 RMK AO2", false, 2, ""},
        {"no airport's, with the preferences", "KXYZ KXYZ 1150 CLR 10 59/40/2710/992\n", true, 1,
         path_alert_lines(unplaced, path, "The briefing gives the weather of Volanto's prefs file instead.")},
        {"no airport's, without the preferences", "KXYZ KXYZ 1150 CLR 10 59/40/2710/992\n", false, 0,
         path_alert_lines(unplaced, path, "The briefing goes on without weather.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset_suite_state();
        fresh_error_out();
        make_folder({test_airports, c.with_prefs ? prefs.c_str() : nullptr, c.reports});
        start_up();
        EXPECT_EQ(read_file("Error.out"), c.notice);
        ASSERT_EQ(wxr_apt_max, c.stations);
        if (c.with_prefs) {
            EXPECT_FLOAT_EQ(wxr_temp[0], 70) << "the preferences' weather";
        }
    }
    // The station whose visibility did not read is briefed as one not reported, the others as read.
    make_folder({test_airports, nullptr, cases[0].reports});
    start_up();
    EXPECT_EQ(wxr_vis[0], wxr_missing);
    EXPECT_FLOAT_EQ(wxr_vis[1], 10 * 1852.0f);
    EXPECT_FLOAT_EQ(wxr_temp[0], 59);
}

// ---- aircraft --------------------------------------------------------------------

// A record that passes the loader's bounds, cruising at Vno 100.
static void plain_plane(planestruct& a)
{
    memset(&a, 0, sizeof a);
    a.asi_units = 2;
    a.paneltype = panel_dials;
    a.Vno = 100;
    a.entype = engine_carbureted;
    snprintf(a.tailnum, sizeof a.tailnum, "N123");
}

static std::string plane_at(const char* name)
{
    std::filesystem::create_directories(folder());
    return folder() + name;
}

static void write_plane(const std::string& path, const planestruct& a, int version = plane_file_version)
{
    planestruct keep = pln[0];
    pln[0] = a;
    ASSERT_TRUE(ouf_open(path.c_str(), kind_aircraft, version));
    ouf.write((const char*)&pln[0], sizeof pln[0]);
    ASSERT_TRUE(ouf_close());
    pln[0] = keep;
}

// The preferences' aircraft is taken at start-up when it reads; one it
// cannot take is told and leaves the field untitled, as one not there does
// quietly (Volanto tells that one).
TEST_F(Startup, ThePreferencesChooseTheAircraftWhenItReads)
{
    std::string prefs = prefs_text();
    const std::string path = folder() + "Glider.acf";
    const char* instead = " The briefing starts without an aircraft: choose one in its field.";
    const struct {
        const char* what;
        const char* bytes;   // nullptr: an aircraft that reads; "": none there
        std::string notice;
    } cases[] = {
        {"one that reads", nullptr, ""},
        {"not an aircraft", "not an aircraft",
         path_alert_lines("An error occurred during read-in of the aircraft file. Either the file has been corrupted, "
                          "or it is not really an aircraft file.",
                          path, std::string("It is not an aircraft file: its header is not the header of one.") + instead)},
        {"none there", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reset_suite_state();
        fresh_error_out();
        make_folder({test_airports, prefs.c_str(), two_reports});
        planestruct a;
        plain_plane(a);
        if (!c.bytes) write_plane(plane_at("Glider.acf"), a);
        else if (c.bytes[0]) write_file(plane_at("Glider.acf"), c.bytes);
        start_up();
        EXPECT_STREQ(pln[0].C_file, !c.bytes ? "Glider.acf" : "untitled.acf");
        EXPECT_EQ(std::string(pln[0].C_path), !c.bytes ? path : "");
        EXPECT_FLOAT_EQ(bri.cruise_kts, !c.bytes ? 82.5f : 0);
        EXPECT_EQ(read_file("Error.out"), c.notice);
    }
}

TEST_F(Startup, TheEngineTypeSetsTheCruiseSpeed)
{
    const float factor[7] = {1, 1.1f, 1.1f, 1.5f, 2, 2, 1};
    for (int e = 0; e < 7; e++) {
        reset_suite_state();
        planestruct a;
        plain_plane(a);
        a.entype = e;
        std::string path = plane_at("p.acf");
        write_plane(path, a);
        snprintf(pln[0].C_path, path_max, "%s", path.c_str());
        EXPECT_EQ(prep_plane(1), 1);
        EXPECT_FLOAT_EQ(bri.cruise_kts, 75 * factor[e]) << e;
    }
    EXPECT_EQ(read_file("Error.out"), "");
}

TEST_F(Startup, ASwappedFileReadsInOurOrderAndKeepsTheChosenNames)
{
    planestruct a;
    plain_plane(a);
    a.entype = engine_turboprop;
    snprintf(a.C_file, sizeof a.C_file, "stored.acf");
    pln[0] = a;
    rev_pln_bytes(0);
    std::string path = plane_at("swapped.acf");
    write_plane(path, pln[0]);
    memset(&pln[0], 0, sizeof pln[0]);
    snprintf(pln[0].C_file, path_max, "swapped.acf");
    snprintf(pln[0].C_path, path_max, "%s", path.c_str());
    ASSERT_EQ(prep_plane(1), 1);
    EXPECT_EQ(pln[0].asi_units, 2);
    EXPECT_FLOAT_EQ(bri.cruise_kts, 112.5f);
    EXPECT_STREQ(pln[0].C_file, "swapped.acf");
    EXPECT_STREQ(pln[0].C_path, path.c_str());
    EXPECT_STREQ(pln[0].tailnum, "N123");
}

// Whatever is wrong with the file, the aircraft stays the one read before,
// and so does its speed; it is told, chosen in the field or at start-up,
// where one not there is Volanto's to tell.
TEST_F(Startup, AFileItCannotTakeLeavesTheAircraftAsItWas)
{
    planestruct good;
    plain_plane(good);
    std::string good_path = plane_at("good.acf");
    write_plane(good_path, good);

    struct Bad {
        const char* what;
        std::function<void(const std::string&)> write;
        const char* words;   // what the notice says is wrong
    };
    static const char* const values_damaged = "It holds values no such file holds: it is damaged.";
    auto bad_record = [](std::function<void(planestruct&)> spoil) {
        return [spoil](const std::string& path) {
            planestruct a;
            plain_plane(a);
            a.Vno = 400;
            spoil(a);
            write_plane(path, a);
        };
    };
    const Bad bads[] = {
        {"missing", [](const std::string&) {}, "It is not there."},
        {"cut short", [](const std::string& p) { write_file(p, read_file(folder() + "good.acf").substr(0, 5000)); },
         "It is cut short."},
        {"header only", [](const std::string& p) { write_file(p, read_file(folder() + "good.acf").substr(0, 5)); },
         "It is cut short."},
        {"not an aircraft", [](const std::string& p) { write_file(p, std::string(200000, 'q')); },
         "It is not an aircraft file: its header is not the header of one."},
        {"another version",
         [](const std::string& p) {
             planestruct a;
             plain_plane(a);
             write_plane(p, a, 45);
         },
         "It is version 45; Skycaster reads version 46."},
        {"foreign units", bad_record([](planestruct& a) { a.asi_units = 7; }), values_damaged},
        {"five engines", bad_record([](planestruct& a) { a.numen = 5; }), values_damaged},
        {"panel type 3", bad_record([](planestruct& a) { a.paneltype = 3; }), values_damaged},
        {"instrument kind 9", bad_record([](planestruct& a) { a.ins_of_loc[4] = 9; }), values_damaged},
        {"twelve blades", bad_record([](planestruct& a) {
             a.numen = 1;
             a.els[0] = 1;
             a.numblades[0] = 12;
         }), values_damaged},
    };
    for (int chosen = 0; chosen < 2; chosen++)
        for (const Bad& b : bads) {
            reset_suite_state();
            fresh_error_out();
            snprintf(pln[0].C_path, path_max, "%s", good_path.c_str());
            ASSERT_EQ(prep_plane(0), 1);
            std::string path = folder() + "bad.acf";
            std::filesystem::remove(path);
            b.write(path);
            snprintf(pln[0].C_path, path_max, "%s", path.c_str());
            EXPECT_EQ(prep_plane(chosen), 0) << b.what;
            EXPECT_FLOAT_EQ(pln[0].Vno, 100) << b.what;
            EXPECT_FLOAT_EQ(bri.cruise_kts, 82.5f) << b.what;
            // Each is told for what it is: missing, of another version, or damaged.
            const std::string first = b.what[0] == 'm' ? "I could not open this aircraft file:"
                                      : b.what[0] == 'a'
                                          ? "The following file is the wrong version for this version of Skycaster:"
                                          : "An error occurred during read-in of the aircraft file. Either the file "
                                            "has been corrupted, or it is not really an aircraft file.";
            std::string told =
                !chosen && b.what[0] == 'm'
                    ? ""
                    : path_alert_lines(first, path,
                                       std::string(b.words) +
                                           (chosen ? " The briefing keeps the aircraft it had."
                                                   : " The briefing starts without an aircraft: choose one in its field."));
            EXPECT_EQ(read_file("Error.out"), told) << b.what;
        }
}

TEST_F(Startup, NameFieldsEndWithinTheirFields)
{
    planestruct a;
    plain_plane(a);
    memset(a.tailnum, 'T', sizeof a.tailnum);
    memset(a.C_name, 'N', sizeof a.C_name);
    std::string path = plane_at("long.acf");
    write_plane(path, a);
    snprintf(pln[0].C_path, path_max, "%s", path.c_str());
    ASSERT_EQ(prep_plane(1), 1);
    EXPECT_EQ(strlen(pln[0].tailnum), sizeof pln[0].tailnum - 1);
    EXPECT_EQ(strlen(pln[0].C_name), sizeof pln[0].C_name - 1);
}

// ---- the simulator's own preferences -------------------------------------------------

// Run by ctest after the simulator's writer (the fixture sky_prefs), not in the discovered set.
TEST(RoundtripPrefs, DISABLED_SkycasterReadsTheSimulatorsWeather)
{
    reset_suite_state();
    snprintf(app_path, path_max, "%s", PROGRAM_DIR);
    read_airports();
    const std::string dir = roundtrip_folder();
    ASSERT_NE(dir, "") << "ctest names the folder";
    ASSERT_EQ(read_briefing_prefs((dir + "Volanto 5.prf").c_str()), 1);
    EXPECT_STREQ(apt_id[bri.dep_apt], "KSBD");
    EXPECT_FLOAT_EQ(wxr_temp[0], 71);
    EXPECT_FLOAT_EQ(wxr_baro[0], 30.12f);
    EXPECT_FLOAT_EQ(wxr_wnd_dir[0], 250);
    EXPECT_FLOAT_EQ(wxr_wnd_spd[0], 14);
    EXPECT_FLOAT_EQ(wxr_wnd_gus[0], 6);
    EXPECT_EQ(wxr_obs_vis[0], 2);
    EXPECT_EQ(wxr_obs_den[0], 1);
    EXPECT_EQ(wxr_cld_type[0], 3);
    EXPECT_NEAR(wxr_cld_base[0], 900 - 1159 * con.fttomtrs, 0.01);
    EXPECT_FLOAT_EQ(wxr_vis[0], 8000);
    // 23:30 local at 117 W.
    EXPECT_FLOAT_EQ(wxr_z_time[0], 700);
}

// ---- hooks ---------------------------------------------------------------------------

// The desktop's close request sends the library's Quit, which is the File
// menu's own item.
TEST(SkycasterHooks, QuitFromItsMenuOrTheDesktopEndsTheLoopAndNothingIsMarked)
{
    APPLICATION_setupmenus();
    EXPECT_STREQ(mnw.item_name[item_quit], "Quit");
    gdone = 0;
    APPLICATION_handlemenu(item_quit);
    EXPECT_EQ(gdone, 1);
    gdone = 0;
    EXPECT_EQ(APPLICATION_item_marked(0), 0);
    EXPECT_EQ(APPLICATION_item_marked(item_quit), 0);
    EXPECT_STREQ(APPLICATION_main_picture(), "SKYCASTER");
}
