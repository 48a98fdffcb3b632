// Terrawright's start-up over its preferences and databases (missing,
// damaged, cut short, out of range, at and past the tables' limits, runways without an
// airport, lines that do not read), the question before a database with
// lines left out is saved over, the menus and keys in every edit mode, name
// entry in the database screens, Quit's three questions, the shipped
// databases saved unchanged, and a user's texture that is no 24-bit bitmap.
#include <gtest/gtest.h>

#include "HL_BTN.h"
#include "HL_FILE.h"
#include "HL_FUNCT.h"
#include "HL_GRAPH.h"
#include "HL_MNW.h"
#include "UTILS.h"
#include "file_faults.h"
#include "host_test.h"
#include "test_support.h"

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

static std::string at(const std::string& name) { return std::string(test_scratch_folder()) + name; }
static std::string nav_folder(void) { return at("additional nav data/"); }

// ---- fixtures -----------------------------------------------------------------------

static const char* const apt_header = "I\n500 test airports\n";
static const char* const nav_header = "I\n500 test navaids\n";

static std::string airport_line(int n)
{
    char line[80];
    snprintf(line, sizeof line, "1   %4d 1 0 T%03d Airport %d\n", 100 + n % 900, n % 1000, n);
    return line;
}

static std::string runway_line(int n)
{
    char line[100];
    snprintf(line, sizeof line, "10  34.%06d -117.235001 %2d x  67.00 10000  200 2335321\n", n % 1000000, 1 + n % 36);
    return line;
}

static std::string navaid_line(int n)
{
    char line[100];
    snprintf(line, sizeof line, "3  33.918800 -117.529404   1300.0    11220   0.00 N%03d Navaid %d\n", n % 1000, n);
    return line;
}

static void write_db(const char* name, const std::string& text)
{
    std::filesystem::create_directories(nav_folder());
    write_file(nav_folder() + name, text);
}

// Three airports (the middle one without runways) and four navaids.
static void write_small_world(void)
{
    write_db("apt.dat", std::string(apt_header) + airport_line(0) + runway_line(0) + runway_line(1) +
                            airport_line(1) + airport_line(2) + runway_line(2) + "99\n");
    write_db("nav.dat", std::string(nav_header) + navaid_line(0) + navaid_line(1) + navaid_line(2) +
                            navaid_line(3) + "99\n");
}

// The answer the save's question before it replaces a file gets, and each
// name it was asked about.
static int replace_answer = replace_cancel;
static std::vector<std::string> replace_asked;

static void write_prefs(const std::string& values) { write_file(prf_path, "I\n511 version\n" + values); }

class TerrawrightStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_suite_state();
        err.open("Error.out", std::ios::out | std::ios::trunc);
        gdone = 0;
        initing = 0;
        ogl_ready = 0;
        snprintf(app_path, path_max, "%s", test_scratch_folder());
        snprintf(cus_path, path_max, "%s", (nav_folder() + "custom terrain textures/").c_str());
        snprintf(prf_path, path_max, "%s", at("config/Terrawright.prf").c_str());
        remove(prf_path);
        write_small_world();
    }
};

// ---- start-up ---------------------------------------------------------------------------

// A file that does not read leaves the defaults, is told with what is
// wrong and kept byte for byte as "Terrawright.prf.damaged"; no file is silent.
TEST_F(TerrawrightStart, PreferencesAreTakenWholeAndWithinTheirRanges)
{
    struct Case {
        const char* what;
        const char* file;             // nullptr: no file
        float lat, lon;
        int map_mode, edit_mode, apt_index, nav_index;
        const char* words;            // nullptr: nothing told
    };
    const Case cases[] = {
        {"no preferences", nullptr, 33, -119, map_mode_move, mode_terrain, 0, 0, nullptr},
        {"sound", "I\n511 version\n40\n-120\n3\n202\n1\n2\n", 40, -120, map_mode_turn, mode_airports, 1, 2, nullptr},
        {"at every range's top", "I\n511 version\n90\n-180\n4\n200\n11999\n19999\n", 89, -180, map_mode_paint,
         mode_terrain, 2, 3, nullptr},
        {"at every range's foot", "I\n511 version\n-90\n180\n0\n203\n-1\n-1\n", -90, 179, map_mode_move,
         mode_navaids, 0, 0, nullptr},
        {"a latitude past the pole", "I\n511 version\n95\n-120\n3\n202\n1\n2\n", 33, -119, map_mode_move,
         mode_terrain, 0, 0, "Line 3 holds 95 for the square's latitude, which runs from -90 to 90."},
        {"a map mode past the modes", "I\n511 version\n40\n-120\n7\n202\n1\n2\n", 33, -119, map_mode_move,
         mode_terrain, 0, 0, "Line 5 holds 7 for the map's mode, which runs from 0 to 4."},
        {"an edit mode below the modes", "I\n511 version\n40\n-120\n3\n5\n1\n2\n", 33, -119, map_mode_move,
         mode_terrain, 0, 0, "Line 6 holds 5 for the edit mode, which runs from 200 to 203."},
        {"an airport past the table", "I\n511 version\n40\n-120\n3\n202\n99999\n2\n", 33, -119, map_mode_move,
         mode_terrain, 0, 0, "Line 7 holds 99999 for the airport chosen, which runs from -1 to 11999."},
        {"a navaid below none", "I\n511 version\n40\n-120\n3\n202\n1\n-4\n", 33, -119, map_mode_move,
         mode_terrain, 0, 0, "Line 8 holds -4 for the navaid chosen, which runs from -1 to 19999."},
        {"a corner off whole degrees", "I\n511 version\n34.5\n-118.25\n1\n201\n0\n0\n", 34, -119, map_mode_pick,
         mode_obstacles, 0, 0, nullptr},
        {"empty", "", 33, -119, map_mode_move, mode_terrain, 0, 0, "It is empty."},
        {"cut after the third value", "I\n511 version\n40\n-120\n3\n", 33, -119, map_mode_move, mode_terrain, 0, 0,
         "It is cut short: it ends at line 5."},
        {"another kind", "40\n-120\n", 33, -119, map_mode_move, mode_terrain, 0, 0,
         "It is another kind of file: its header is not one of Terrawright's."},
        {"text for the edit mode", "I\n511 version\n40\n-120\n3\nterrain\n1\n2\n", 33, -119, map_mode_move,
         mode_terrain, 0, 0, "Line 6 holds 'terrain' where a number belongs."},
        {"no number for the latitude", "I\n511 version\nnan\n-120\n3\n202\n1\n2\n", 33, -119, map_mode_move,
         mode_terrain, 0, 0, "Line 3 holds 'nan' where a number belongs."},
        {"another version", "I\n510 version\n40\n-120\n3\n202\n1\n2\n", 33, -119, map_mode_move, mode_terrain, 0,
         0, "It is version 510; Terrawright reads version 511."},
    };
    for (const Case& c : cases) {
        reset_suite_state();
        snprintf(app_path, path_max, "%s", test_scratch_folder());
        snprintf(prf_path, path_max, "%s", at("config/Terrawright.prf").c_str());
        const std::string kept = prf_path + std::string(".damaged");
        remove(prf_path);
        remove(kept.c_str());
        if (c.file) write_file(prf_path, c.file);
        int boxes = host_test_message_box_count();
        terrawright_start();
        EXPECT_EQ(msc.map_latfile, c.lat) << c.what;
        EXPECT_EQ(msc.map_lonfile, c.lon) << c.what;
        EXPECT_EQ(msc.map_mode, c.map_mode) << c.what;
        EXPECT_EQ(msc.edit_mode, c.edit_mode) << c.what;
        EXPECT_EQ(msc.apt_index, c.apt_index) << c.what;
        EXPECT_EQ(msc.nav_index, c.nav_index) << c.what;
        // The rest starts afresh, and the square is the one named.
        EXPECT_EQ(msc.map_zoom, 1.0f) << c.what;
        EXPECT_EQ(msc.obj_mode, obs_select) << c.what;
        EXPECT_EQ(msc.map_i_elev, 29) << c.what;
        EXPECT_EQ(msc.map_j_elev, 39) << c.what;
        EXPECT_FLOAT_EQ(planelat[0][0], c.lat) << c.what;
        EXPECT_FLOAT_EQ(planelon[59][79], c.lon + 1) << c.what;
        EXPECT_EQ(host_test_message_box_count(), boxes + (c.words ? 1 : 0)) << c.what;
        if (!c.words) continue;
        EXPECT_EQ(std::string(host_test_last_message_box()),
                  path_alert_box(prefs_unread_line, prf_path,
                                 prefs_kept_aside(c.words, "Terrawright.prf.damaged", "Terrawright")))
            << c.what;
        EXPECT_EQ(read_file(kept), c.file) << c.what;
        EXPECT_FALSE(std::filesystem::exists(prf_path)) << c.what;
    }
}

// A folder by the preferences' name is told before the window and left
// where it stands; the editor opens on its defaults.
TEST_F(TerrawrightStart, AFolderByThePreferencesNameIsToldAndLeftWhereItStands)
{
    std::filesystem::create_directories(prf_path);
    int boxes = host_test_message_box_count();
    terrawright_start();
    EXPECT_EQ(host_test_message_box_count(), boxes + 1);
    EXPECT_EQ(std::string(host_test_last_message_box()),
              path_alert_box(prefs_unread_line, prf_path, prefs_folder_left("Terrawright")));
    EXPECT_EQ(msc.map_latfile, 33);
    EXPECT_EQ(msc.map_lonfile, -119);
    EXPECT_TRUE(std::filesystem::is_directory(prf_path));
}

// The sweep of the preferences (support/file_faults.h): each fault is told
// by the file's name, and the editor starts on its defaults. The
// configuration folder is checked at the start, so that no name too long
// comes here.
TEST_F(TerrawrightStart, ThePreferencesReaderTellsEachFaultByTheFilesNameAndGoesOn)
{
    const std::vector<file_reader> readers = {
        {"the preferences", prf_path, "I\n511 version\n40\n-120\n3\n202\n1\n2\n", [] {}, [] { terrawright_start(); },
         0, 1},
    };
    sweep_file_readers(readers, [] {});
}

// With no free name to keep them under, damaged preferences stay where
// they are, and Quit leaves them, as the notice says.
TEST_F(TerrawrightStart, PreferencesThatCannotBePutAsideAreLeftAsTheyAre)
{
    write_prefs("40\n-120\n3\n");
    take_every_aside_name(prf_path);
    terrawright_start();
    EXPECT_EQ(std::string(host_test_last_message_box()),
              path_alert_box(prefs_unread_line, prf_path,
                             prefs_left_in_place("It is cut short: it ends at line 5.", "Terrawright")));
    APPLICATION_handlemenu(item_quit);
    EXPECT_EQ(gdone, 1);
    EXPECT_EQ(read_file(prf_path), "I\n511 version\n40\n-120\n3\n");
}

// The preferences name a square whose file is damaged, away from the
// defaults' 33 N 119 W: no square was shown before it, so the empty sea
// stands in for it, and the first save asks before it replaces the file.
TEST_F(TerrawrightStart, ADamagedSquareNamedByThePreferencesIsTheEmptySeaAndItsFirstSaveAsks)
{
    write_prefs("40\n-120\n0\n201\n0\n0\n");
    char p[path_max];
    square_path(40, -120, p);
    const std::string damaged = std::string("i\4\0\0\0", 5) + "cut short";
    std::filesystem::create_directories(std::filesystem::path(p).parent_path());
    write_file(p, damaged);
    fresh_error_out();
    terrawright_start();
    EXPECT_EQ(error_out(), path_alert_lines("This scenery square is damaged:", p,
                                            "It is cut short. Terrawright shows an empty sea in its place. A save "
                                            "asks first, and keeps this file under a name ending in .damaged."));
    EXPECT_EQ(msc.map_latfile, 40);
    EXPECT_EQ(msc.map_lonfile, -120);
    EXPECT_FLOAT_EQ(planelat[0][0], 40);
    EXPECT_EQ(is_water[10][10], 1);

    planey[10][10] = 250;
    msc.map_dirty = 1;
    utils_calls.MACIBM_replace_alert = [](const char* name) {
        replace_asked.push_back(name);
        return replace_cancel;
    };
    replace_asked.clear();
    EXPECT_EQ(writeout(mode_terrain), 0);
    EXPECT_EQ(replace_asked, std::vector<std::string>{"+040-120.env that could not be read"});
    EXPECT_EQ(msc.map_dirty, 1);
    EXPECT_TRUE(read_file(p) == damaged) << "the file byte for byte";
    EXPECT_FALSE(std::filesystem::exists(std::string(p) + ".damaged"));
}

TEST_F(TerrawrightStart, TheNavaidScreenStartsOnTheNdbs)
{
    // A run that chose the VORs; a new start lists and adds NDBs.
    auto press_at = [](float x, float y) {
        mnw.mx = x, mnw.my = y;
        mnw.mouse_clicked = mnw.now_dragging = 1;
        handle_nav();
        mnw.mouse_clicked = mnw.now_dragging = 0;
    };
    press_at(40, 285);
    terrawright_start();
    press_at(500, 360);
    ASSERT_GE(msc.nav_index, 0);
    EXPECT_EQ(nav_type[msc.nav_index], 2);
    EXPECT_STREQ(nav_name[msc.nav_index], "Untitled");
}

TEST_F(TerrawrightStart, AirportsOwnTheRunwaysThatFollowThemAndNoneOwnsARunwayAheadOfThem)
{
    write_db("apt.dat", std::string(apt_header) + runway_line(7) + airport_line(0) + airport_line(1) +
                            runway_line(0) + runway_line(1) + "5\n" + airport_line(2) + "99\n");
    terrawright_start();
    ASSERT_EQ(apt_wrl_max, 2);
    ASSERT_EQ(rwy_wrl_max, 2);
    // The stray runway is read, so the next lines still scan.
    EXPECT_NEAR(rwy_lat[0], 34.000007f, 1e-5);
    EXPECT_EQ(apt_lo_ind[0], 1);
    EXPECT_EQ(apt_hi_ind[0], 0);
    EXPECT_EQ(apt_lo_ind[1], 1);
    EXPECT_EQ(apt_hi_ind[1], 2);
    EXPECT_EQ(apt_lo_ind[2], 3);
    EXPECT_EQ(apt_hi_ind[2], 2);
    EXPECT_STREQ(apt_id[1], "T001");
    EXPECT_STREQ(apt_name[2], "Airport 2");
    EXPECT_EQ(nav_wrl_max, 3);
}

// The databases' limits: at the limit they load quietly; past it the first
// records are kept and the rest told as left out, and a save asks before
// it replaces that file: Cancel writes nothing, Replace keeps it as
// NAME.damaged.
TEST_F(TerrawrightStart, TheDatabasesLoadUpToTheirLimitsAndASaveAsksBeforeItDropsTheRest)
{
    struct Case {
        const char* what;
        const char* file;
        int count;
        std::function<std::string(int)> line;
        int (*last)(void);
        int want;
        const char* alert;            // nullptr: loads whole
        const char* after;
    };
    auto runway_under_one = [](int n) { return n == 0 ? airport_line(0) : runway_line(n); };
    auto last_airport = [] { return apt_wrl_max; };
    auto last_runway = [] { return apt_hi_ind[0]; };
    auto last_navaid = [] { return nav_wrl_max; };
    const Case cases[] = {
        {"12,000 airports", "apt.dat", 12000, airport_line, last_airport, 11999, nullptr, ""},
        {"12,001 airports", "apt.dat", 12001, airport_line, last_airport, 11999, "Too many airports in apt.dat file!",
         "The first 12000 airports are read, the other 1 left out."},
        {"16,000 runways", "apt.dat", 16001, runway_under_one, last_runway, 15999, nullptr, ""},
        {"16,003 runways", "apt.dat", 16004, runway_under_one, last_runway, 15999, "Too many runways in apt.dat file!",
         "The first 16000 runways are read, the other 3 left out."},
        {"19,996 navaids", "nav.dat", 19996, navaid_line, last_navaid, 19995, nullptr, ""},
        {"19,997 navaids", "nav.dat", 19997, navaid_line, last_navaid, 19995, "Too many navs in nav.dat file!",
         "The first 19996 navaids are read, the other 1 left out."},
        // The file is asked about as one that held more, whatever else it held.
        {"19,997 navaids, the first of a type no save writes", "nav.dat", 19997,
         [](int n) { return n == 0 ? std::string("1") + navaid_line(0).substr(1) : navaid_line(n); }, last_navaid, 19995,
         "Too many navs in nav.dat file!", "The first 19996 navaids are read, the other 1 left out."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write_small_world();
        const int airports = strcmp(c.file, "apt.dat") == 0;
        std::string text = airports ? apt_header : nav_header;
        for (int n = 0; n < c.count; n++) text += c.line(n);
        text += "99\n";
        write_db(c.file, text);
        const std::string path = nav_folder() + c.file;
        std::filesystem::remove(path + ".damaged");
        fresh_error_out();
        terrawright_start();
        EXPECT_EQ(c.last(), c.want);
        EXPECT_EQ(error_out(), c.alert ? path_alert_lines(c.alert, path, c.after) : "");
        if (!c.alert) continue;

        utils_calls.MACIBM_replace_alert = [](const char* name) {
            replace_asked.push_back(name);
            return replace_answer;
        };
        for (int answer : {replace_cancel, replace_file}) {
            replace_asked.clear();
            replace_answer = answer;
            EXPECT_EQ(writeout(airports ? mode_airports : mode_navaids), answer == replace_file);
            EXPECT_EQ(replace_asked, std::vector<std::string>{std::string(c.file) + " that holds more than Terrawright keeps"});
        }
        EXPECT_TRUE(read_file(path + ".damaged") == text) << "the whole file kept beside";
        EXPECT_NE(read_file(path), text);
    }
}

// A database that is not there is told, and the editor starts with that
// table empty; its save writes a new file there without a question.
TEST_F(TerrawrightStart, AMissingDatabaseIsToldAndItsSaveWritesANewOne)
{
    struct Case {
        const char* file;
        const char* alert;
        const char* table;
        const char* item;
        int kind;
    };
    const Case cases[] = {
        {"apt.dat", "I am unable to access the airport data file!", "airports", "Airports", mode_airports},
        {"nav.dat", "I am unable to access the nav data file!", "navaids", "Navaids", mode_navaids},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        write_small_world();
        const std::string path = nav_folder() + c.file;
        remove(path.c_str());
        fresh_error_out();
        terrawright_start();
        EXPECT_EQ(error_out(),
                  path_alert_lines(std::string(c.alert) + " The path I am looking at is as follows:", path,
                                   std::string("Terrawright starts without its ") + c.table + ". File > Save " + c.item +
                                       " writes a new file there; the next build of the suite writes the shipped "
                                       "one where none is."));
        EXPECT_EQ(c.kind == mode_airports ? apt_wrl_max : nav_wrl_max, -1);
        EXPECT_GE(c.kind == mode_airports ? nav_wrl_max : apt_wrl_max, 0) << "the other table is read";

        utils_calls.MACIBM_replace_alert = [](const char* name) {
            replace_asked.push_back(name);
            return replace_cancel;
        };
        replace_asked.clear();
        EXPECT_EQ(writeout(c.kind), 1);
        EXPECT_TRUE(replace_asked.empty());
        const std::string saved = read_file(path);
        EXPECT_EQ(saved.rfind("I\n500 ", 0), 0u) << saved;
        EXPECT_EQ(saved.substr(saved.find('\n', 2)), "\n99\n") << saved;
    }
}

// A database that is there but cannot be read is told, saying what is
// wrong, and the editor starts with that table empty; the file stays as it
// was until a save, which asks first and keeps it as NAME.damaged.
TEST_F(TerrawrightStart, ADatabaseThatCannotBeReadIsToldAndASaveAsksBeforeReplacingIt)
{
    const struct {
        const char* file;
        const char* body;
        const char* before;
        std::string words;
    } cases[] = {
        {"apt.dat", "", "Terrawright cannot read this airport file:", "It is empty."},
        {"apt.dat", "I\n400 test airports\n99\n", "Terrawright cannot read this airport file:",
         "It is version 400; Terrawright reads version 500."},
        {"nav.dat", "PK\x03\x04", "Terrawright cannot read this navaid file:",
         "It is another kind of file: its header is not one of Terrawright's."},
        {"nav.dat", "I\n", "Terrawright cannot read this navaid file:", "It is cut short inside its header."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.words);
        const int airports = std::string(c.file) == "apt.dat";
        const std::string path = nav_folder() + c.file;
        write_small_world();
        write_db(c.file, c.body);
        std::filesystem::remove(path + ".damaged");
        fresh_error_out();
        terrawright_start();
        const std::string instead = std::string(" Terrawright starts without its ") +
                                    (airports ? "airports" : "navaids") +
                                    ". A save asks first, and keeps this file under a name ending in .damaged.";
        EXPECT_EQ(error_out(), path_alert_lines(c.before, path, c.words + instead));
        EXPECT_EQ(airports ? apt_wrl_max : nav_wrl_max, -1);
        // The other table is read.
        EXPECT_GE(airports ? nav_wrl_max : apt_wrl_max, 0);
        EXPECT_EQ(read_file(path), c.body);

        utils_calls.MACIBM_replace_alert = [](const char* name) {
            replace_asked.push_back(name);
            return replace_answer;
        };
        replace_asked.clear();
        replace_answer = replace_cancel;
        EXPECT_EQ(writeout(airports ? mode_airports : mode_navaids), 0);
        EXPECT_EQ(replace_asked, std::vector<std::string>{std::string(c.file) + " that could not be read"});
        EXPECT_EQ(read_file(path), c.body) << "the file byte for byte";
        replace_answer = replace_file;
        EXPECT_EQ(writeout(airports ? mode_airports : mode_navaids), 1);
        EXPECT_EQ(read_file(path + ".damaged"), c.body) << "the old bytes kept beside";
    }
}

// What a save would not write back (a line of no record code of ours, a
// runway of no airport, a navaid of a type no save writes, lines after the
// end mark) is asked about before a save replaces the file, though every
// line read.
TEST_F(TerrawrightStart, ASaveAsksBeforeItDropsWhatTheFileHeld)
{
    const struct {
        const char* what;
        const char* file;
        std::string body;
    } cases[] = {
        {"a line of another record code", "apt.dat", std::string(apt_header) + airport_line(0) + "21 1 2 3\n99\n"},
        {"a runway before the first airport", "apt.dat",
         std::string(apt_header) + "10  34.000001 -117.235001  2 x  67.00 3000  200 2335321\n" + airport_line(0) +
             "99\n"},
        {"an airport after the end mark", "apt.dat", std::string(apt_header) + airport_line(0) + "99\n" + airport_line(1)},
        {"a navaid of type 12", "nav.dat",
         std::string(nav_header) + navaid_line(0) + "12  33.900000 -117.500000   1300.0    11220   0.00 PDZ  Paradise\n99\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int airports = std::string(c.file) == "apt.dat";
        write_small_world();
        write_db(c.file, c.body);
        fresh_error_out();
        terrawright_start();
        EXPECT_EQ(error_out(), "") << "every line read";
        utils_calls.MACIBM_replace_alert = [](const char* name) {
            replace_asked.push_back(name);
            return replace_cancel;
        };
        replace_asked.clear();
        EXPECT_EQ(writeout(airports ? mode_airports : mode_navaids), 0);
        EXPECT_EQ(replace_asked.size(), 1u);
        EXPECT_EQ(read_file(nav_folder() + c.file), c.body) << "the file byte for byte";
    }
    // The small world's own files, read whole, are saved unasked.
    write_small_world();
    terrawright_start();
    replace_asked.clear();
    EXPECT_EQ(writeout(mode_airports), 1);
    EXPECT_EQ(writeout(mode_navaids), 1);
    EXPECT_TRUE(replace_asked.empty());
}

// A line that does not read is left out with one notice a file, and the
// editor starts with the other lines; a runway after an airport line left
// out belongs to no airport. The file stays as it was.
TEST_F(TerrawrightStart, ADatabaseLineThatDoesNotReadIsLeftOutAndTheEditorStarts)
{
    const std::string shipped = std::string(PROGRAM_DIR) + "additional nav data/";
    const std::string apt_text = read_file(shipped + "apt.dat"), nav_text = read_file(shipped + "nav.dat");
    ASSERT_GT(apt_text.size(), 4096u);
    ASSERT_GT(nav_text.size(), 4096u);
    auto lines_of = [](const std::string& body) {
        return "It is cut short: it ends at line " +
               std::to_string(std::count(body.begin(), body.end(), '\n') + (body.back() == '\n' ? 0 : 1)) + ".";
    };
    const std::string apt_inside = first_bytes(apt_text, 4096, 0), apt_whole = first_bytes(apt_text, 4096, 1);
    const std::string nav_inside = first_bytes(nav_text, 4096, 0), nav_whole = first_bytes(nav_text, 4096, 1);
    const struct {
        const char* what;
        const char* file;
        std::string body;
        std::vector<std::string> left_out;
        std::string cut;
        int airports, runways, navaids;
    } cases[] = {
        {"a word in a runway's length", "apt.dat",
         std::string(apt_header) + airport_line(0) + runway_line(0) +
             "10  34.000001 -117.235001  2 x  67.00 long  200 2335321\n" + airport_line(1) + "99\n",
         {"Line 5 holds 'long' where a number belongs (the runway's length)."}, "", 2, 1, 4},
        {"an airport line cut short: its runway is nobody's", "apt.dat",
         std::string(apt_header) + airport_line(0) + runway_line(0) + "1   1159 1 0\n" + runway_line(1) +
             airport_line(2) + runway_line(2) + "99\n",
         {"Line 5 ends before the airport's ID."}, "", 2, 3, 4},
        {"a navaid cut inside its line", "nav.dat",
         std::string(nav_header) + navaid_line(0) + "3  33.918800 -117.529404   1300.0\n" + navaid_line(2) + "99\n",
         {"Line 4 ends before the navaid's frequency."}, "", 3, 3, 2},
        {"the shipped airports cut inside a line", "apt.dat", apt_inside, {lines_of(apt_inside)}, "", -1, -1, 4},
        {"the shipped airports cut at a line end", "apt.dat", apt_whole, {}, lines_of(apt_whole), -1, -1, 4},
        {"the shipped navaids cut inside a line", "nav.dat", nav_inside, {lines_of(nav_inside)}, "", 3, 3, -1},
        {"the shipped navaids cut at a line end", "nav.dat", nav_whole, {}, lines_of(nav_whole), 3, 3, -1},
    };
    for (const auto& c : cases) {
        write_small_world();
        write_db(c.file, c.body);
        fresh_error_out();
        terrawright_start();
        err.close();
        EXPECT_EQ(error_out(), lines_left_out_log(nav_folder() + c.file, c.left_out, c.cut)) << c.what;
        // -1: the shipped file's count, whatever it is.
        EXPECT_TRUE(c.airports < 0 || apt_wrl_max + 1 == c.airports) << c.what;
        EXPECT_TRUE(c.runways < 0 || rwy_wrl_max + 1 == c.runways) << c.what;
        EXPECT_TRUE(c.navaids < 0 || nav_wrl_max + 1 == c.navaids) << c.what;
        EXPECT_TRUE(read_file(nav_folder() + c.file) == c.body) << c.what;
        // Each airport's runways lie inside the table and after its own line.
        for (int a = 0; a <= apt_wrl_max; a++)
            EXPECT_TRUE(apt_lo_ind[a] >= 0 && apt_hi_ind[a] >= apt_lo_ind[a] - 1 && apt_hi_ind[a] <= rwy_wrl_max)
                << c.what << ": airport " << a;
    }
    // A file named in capitals on the disk is named so in its notice.
    write_small_world();
    std::filesystem::remove(nav_folder() + "nav.dat");
    write_db("NAV.DAT", std::string(nav_header) + navaid_line(0) + "3  33.918800 -117.529404   1300.0\n" + "99\n");
    fresh_error_out();
    terrawright_start();
    err.close();
    EXPECT_EQ(error_out(),
              lines_left_out_log(nav_folder() + "NAV.DAT", {"Line 4 ends before the navaid's frequency."}, ""));
    std::filesystem::rename(nav_folder() + "NAV.DAT", nav_folder() + "nav.dat");
    // The runway after the airport line left out is read but nobody's.
    write_db("apt.dat", std::string(apt_header) + airport_line(0) + runway_line(0) + "1   1159 1 0\n" +
                            runway_line(1) + airport_line(2) + runway_line(2) + "99\n");
    terrawright_start();
    EXPECT_EQ(apt_hi_ind[0], 0);
    EXPECT_EQ(apt_lo_ind[1], 2);
    EXPECT_EQ(apt_hi_ind[1], 2);
}

// A database the start left a line out of is saved over only on Replace,
// which keeps the old file beside the new one as NAME.damaged; Cancel
// writes nothing. Replace with a save that fails puts the file back.
TEST_F(TerrawrightStart, SavingADatabaseWithLinesLeftOutAsksFirst)
{
    const struct {
        const char* file;
        int kind;
        std::string body;
    } cases[] = {
        {"apt.dat", mode_airports,
         std::string(apt_header) + airport_line(0) + "10  34.000001 -117.235001  2 x  67.00 long  200 2335321\n" +
             airport_line(1) + "99\n"},
        {"nav.dat", mode_navaids, std::string(nav_header) + navaid_line(0) + "3  33.9\n" + navaid_line(1) + "99\n"},
    };
    for (const auto& c : cases)
        for (int answer : {replace_cancel, replace_file}) {
            SCOPED_TRACE(std::string(c.file) + (answer == replace_file ? ", Replace" : ", Cancel"));
            const std::string path = nav_folder() + c.file, kept = path + ".damaged";
            write_small_world();
            write_db(c.file, c.body);
            std::filesystem::remove(kept);
            terrawright_start();
            // One edit of each table.
            C_to_C("Edited", apt_name[0]);
            C_to_C("Edited", nav_name[0]);
            msc.apt_dirty = msc.nav_dirty = 1;
            utils_calls.MACIBM_replace_alert = [](const char* name) {
                replace_asked.push_back(name);
                return replace_answer;
            };
            replace_answer = answer;
            replace_asked.clear();
            int saved = writeout(c.kind);
            EXPECT_EQ(replace_asked, std::vector<std::string>{std::string(c.file) + " that could not be read"});
            if (answer == replace_cancel) {
                EXPECT_EQ(saved, 0);
                EXPECT_EQ(c.kind == mode_airports ? msc.apt_dirty : msc.nav_dirty, 1);
                EXPECT_TRUE(read_file(path) == c.body) << "the file byte for byte";
                EXPECT_FALSE(std::filesystem::exists(kept));
                EXPECT_FALSE(std::filesystem::exists(path + ".new"));
                continue;
            }
            EXPECT_EQ(saved, 1);
            EXPECT_EQ(c.kind == mode_airports ? msc.apt_dirty : msc.nav_dirty, 0);
            EXPECT_TRUE(read_file(kept) == c.body) << "the old bytes kept beside";
            EXPECT_NE(read_file(path).find("Edited"), std::string::npos);
            // The file is the editor's now: the next save asks no more.
            replace_asked.clear();
            EXPECT_EQ(writeout(c.kind), 1);
            EXPECT_TRUE(replace_asked.empty());

            // Replace, but the new file cannot be written: the old one is
            // back under its name and nothing is left beside it.
            std::filesystem::remove(kept);
            write_db(c.file, c.body);
            terrawright_start();
            utils_calls.MACIBM_replace_alert = [](const char* name) {
                replace_asked.push_back(name);
                return replace_answer;
            };
            std::filesystem::create_directories(path + ".new");
            EXPECT_EQ(writeout(c.kind), 0);
            std::filesystem::remove(path + ".new");
            EXPECT_TRUE(read_file(path) == c.body);
            EXPECT_FALSE(std::filesystem::exists(kept));
        }
}

// A shipped database read and saved again is the same file, byte for byte.
TEST_F(TerrawrightStart, TheShippedDatabasesSaveUnchanged)
{
    const std::string shipped = std::string(PROGRAM_DIR) + "additional nav data/";
    for (const char* name : {"apt.dat", "nav.dat"}) {
        ASSERT_FALSE(read_file(shipped + name).empty()) << name;
        write_db(name, read_file(shipped + name));
    }
    terrawright_start();
    ASSERT_GT(apt_wrl_max, 0);
    ASSERT_GT(nav_wrl_max, 0);
    ASSERT_EQ(writeout(mode_airports), 1);
    ASSERT_EQ(writeout(mode_navaids), 1);
    for (const char* name : {"apt.dat", "nav.dat"})
        EXPECT_TRUE(read_file(nav_folder() + name) == read_file(shipped + name)) << name;
}

// Databases named in capitals on the disk are saved under those names: no
// twin in small letters appears beside them.
TEST_F(TerrawrightStart, DatabasesAreSavedByTheNamesTheyHaveOnTheDisk)
{
    std::filesystem::rename(nav_folder() + "apt.dat", nav_folder() + "APT.DAT");
    std::filesystem::rename(nav_folder() + "nav.dat", nav_folder() + "NAV.DAT");
    terrawright_start();
    snprintf(apt_name[0], 40, "Renamed");
    nav_type[1] = 0;
    ASSERT_EQ(writeout(mode_airports), 1);
    ASSERT_EQ(writeout(mode_navaids), 1);
    EXPECT_NE(read_file(nav_folder() + "APT.DAT").find("Renamed"), std::string::npos);
    EXPECT_EQ(read_file(nav_folder() + "NAV.DAT").find("Navaid 1\n"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(nav_folder() + "apt.dat"));
    EXPECT_FALSE(std::filesystem::exists(nav_folder() + "nav.dat"));
}

// ---- Quit --------------------------------------------------------------------------------

// The save question's answers in the order asked, and what it was asked.
static struct {
    std::vector<int> answers;
    int asked;
    std::string names;   // each name asked about, then "; "
} script;

static int scripted_question(const char* name)
{
    script.names += std::string(name) + "; ";
    int k = script.asked++;
    return k < (int)script.answers.size() ? script.answers[k] : nuke_cancel;
}

TEST_F(TerrawrightStart, QuitAsksForEachUnsavedKindInTurnAndACancelStopsIt)
{
    struct Case {
        const char* what;
        int map_dirty, apt_dirty, nav_dirty;
        std::vector<int> answers;
        int asked, quits;
        const char* names;
    };
    const Case cases[] = {
        {"nothing to save", 0, 0, 0, {}, 0, 1, ""},
        {"all three discarded", 1, 1, 1, {nuke_discard, nuke_discard, nuke_discard}, 3, 1,
         "Terrain file; Airport file; Navaid file; "},
        {"cancel at the square", 1, 1, 1, {nuke_cancel}, 1, 0, "Terrain file; "},
        {"cancel at the airports", 1, 1, 1, {nuke_discard, nuke_cancel}, 2, 0, "Terrain file; Airport file; "},
        {"cancel at the navaids", 1, 1, 1, {nuke_discard, nuke_discard, nuke_cancel}, 3, 0,
         "Terrain file; Airport file; Navaid file; "},
        {"only the navaids changed", 0, 0, 1, {nuke_discard}, 1, 1, "Navaid file; "},
        {"only the airports changed", 0, 1, 0, {nuke_discard}, 1, 1, "Airport file; "},
    };
    // Quit from its menu, and the desktop's close request, which quits as Quit does.
    for (int by_close = 0; by_close <= 1; by_close++) {
        for (const Case& c : cases) {
            SCOPED_TRACE(by_close ? "the close request" : "the Quit item");
            remove(prf_path);
            terrawright_start();
            utils_calls.MACIBM_nuke_alert = scripted_question;
            script = {c.answers, 0, ""};
            gdone = 0;
            msc.map_dirty = c.map_dirty;
            msc.apt_dirty = c.apt_dirty;
            msc.nav_dirty = c.nav_dirty;
            if (by_close) {
                host_test_push_event({HE_CLOSE, 0, 0, 0, 0});
                host_event e;
                while (host_next_event(&e)) IBM_handlewin(e);
            } else {
                APPLICATION_handlemenu(item_quit);
            }
            EXPECT_EQ(script.asked, c.asked) << c.what;
            EXPECT_EQ(script.names, c.names) << c.what;
            EXPECT_EQ(gdone, c.quits) << c.what;
            EXPECT_EQ(std::filesystem::exists(prf_path), c.quits == 1) << c.what;
            if (!c.quits) {
                EXPECT_EQ(msc.map_dirty + msc.apt_dirty + msc.nav_dirty, 3) << c.what;
            }
        }
    }
}

// The next start opens where Quit left: the same square, modes and selections.
TEST_F(TerrawrightStart, QuitWritesThePreferencesTheNextStartOpensOn)
{
    terrawright_start();
    msc.map_latfile = 34;
    msc.map_lonfile = -118;
    msc.map_mode = map_mode_water;
    msc.edit_mode = mode_navaids;
    msc.apt_index = 2;
    msc.nav_index = 3;
    msc.map_zoom = 4;
    APPLICATION_handlemenu(item_quit);
    ASSERT_EQ(gdone, 1);
    EXPECT_EQ(read_file(prf_path), "I\n511 version\n34\n-118\n2\n203\n2\n3\n");

    reset_suite_state();
    snprintf(app_path, path_max, "%s", test_scratch_folder());
    snprintf(prf_path, path_max, "%s", at("config/Terrawright.prf").c_str());
    terrawright_start();
    EXPECT_EQ(msc.map_latfile, 34);
    EXPECT_EQ(msc.map_lonfile, -118);
    EXPECT_EQ(msc.map_mode, map_mode_water);
    EXPECT_EQ(msc.edit_mode, mode_navaids);
    EXPECT_EQ(msc.apt_index, 2);
    EXPECT_EQ(msc.nav_index, 3);
    EXPECT_EQ(msc.map_zoom, 1.0f);
}

// Preferences that cannot be written (a folder stands at their name): Quit
// still ends, and the notice names the preferences, no .env file.
TEST_F(TerrawrightStart, PreferencesThatCannotBeSavedAreNamedInTheNotice)
{
    terrawright_start();
    std::filesystem::create_directories(prf_path);
    APPLICATION_handlemenu(item_quit);
    EXPECT_EQ(gdone, 1);
    EXPECT_TRUE(std::filesystem::is_directory(prf_path));
    EXPECT_NE(error_out().find(path_alert_lines(quit_blocked_by_folder, prf_path,
                                                "Terrawright's preferences (the square and the modes it opens with) "
                                                "were not saved.")),
              std::string::npos)
        << error_out();
    EXPECT_EQ(error_out().find(".env"), std::string::npos);
}

// ---- menus and keys --------------------------------------------------------------------

// A key pressed in the main view, as the host hands it on.
static void press(int vk, int shift = 0)
{
    host_test_push_key(vk, shift);
    host_event e;
    while (host_next_event(&e)) IBM_handlewin(e);
}

// A character typed, as the host hands it on.
static int typed(int c) { return vk_character + c; }

// The record before the key.
static miscstruct before;

TEST_F(TerrawrightStart, KeysRunTheirCommandsInTheMapScreens)
{
    struct Case {
        const char* what;
        int mode, vk, shift;
        int item;                     // the command the key runs, or -1 and what holds after it
        std::function<bool(void)> holds;
    };
    const Case cases[] = {
        {"m steps the terrain mode", mode_terrain, typed('m'), 0, -1, [] { return msc.map_mode == map_mode_water; }},
        {"M too", mode_terrain, typed('M'), 1, -1, [] { return msc.map_mode == map_mode_water; }},
        {"m steps delete to drag", mode_obstacles, typed('m'), 0, -1,
         [] { return msc.obj_mode == obs_drag && msc.map_mode == map_mode_pick; }},
        {"g wraps the grid", mode_terrain, typed('g'), 0, -1, [] { return msc.grid_res == 0; }},
        {"G in the obstacles", mode_obstacles, typed('G'), 1, -1, [] { return msc.grid_res == 0; }},
        {"space shows textures", mode_terrain, typed(' '), 0, -1, [] { return msc.draw_tex == 1; }},
        {"space in the obstacles", mode_obstacles, typed(' '), 0, -1, [] { return msc.draw_tex == 1; }},
        {"+", mode_terrain, typed('+'), 1, item_zoom_in, nullptr},
        {"= zooms in as +", mode_obstacles, typed('='), 0, item_zoom_in, nullptr},
        {"-", mode_terrain, typed('-'), 0, item_zoom_out, nullptr},
        {"_ zooms out as -", mode_obstacles, typed('_'), 1, item_zoom_out, nullptr},
        {"an unknown key", mode_terrain, typed('q'), 0, -1, [] { return memcmp(&msc, &before, sizeof msc) == 0; }},
    };
    for (const Case& c : cases) {
        reset_suite_state();
        msc.edit_mode = c.mode;
        msc.map_mode = map_mode_pick;
        msc.obj_mode = obs_delete;
        msc.grid_res = 4;
        msc.map_zoom = 2;
        msc.map_os_lat = msc.map_os_lon = 0.3f;
        before = msc;
        press(c.vk, c.shift);
        if (c.holds) {
            EXPECT_TRUE(c.holds()) << c.what;
            continue;
        }
        miscstruct by_key = msc;
        msc = before;
        APPLICATION_handlemenu(c.item);
        EXPECT_EQ(memcmp(&by_key, &msc, sizeof msc), 0) << c.what;
    }
}

TEST_F(TerrawrightStart, AdvanceEditCyclesItsModesAndLeavesAPlacingModeAlone)
{
    struct Case {
        int mode, from, to;
    };
    const Case cases[] = {
        {mode_terrain, map_mode_move, map_mode_pick},
        {mode_terrain, map_mode_turn, map_mode_paint},
        {mode_terrain, map_mode_paint, map_mode_move},
        {mode_obstacles, obs_delete, obs_drag}, {mode_obstacles, obs_drag, obs_select},
        {mode_obstacles, obs_select, obs_delete},
        {mode_obstacles, obj_headed_tower, obj_headed_tower}, {mode_obstacles, obj_custom, obj_custom},
    };
    for (const Case& c : cases) {
        reset_suite_state();
        msc.edit_mode = c.mode;
        if (c.mode == mode_terrain) msc.map_mode = c.from;
        else msc.obj_mode = c.from;
        APPLICATION_handlekey('m', 0);
        EXPECT_EQ(c.mode == mode_terrain ? msc.map_mode : msc.obj_mode, c.to) << c.mode << " from " << c.from;
    }
}

// The arrows pan in every edit mode, as the Special menu's items do.
TEST_F(TerrawrightStart, TheArrowsPanInEveryMode)
{
    const int arrows[][2] = {{VK_UP, item_pan_up}, {VK_DOWN, item_pan_down}, {VK_LEFT, item_pan_left},
                             {VK_RIGHT, item_pan_right}};
    for (int mode = mode_terrain; mode <= mode_navaids; mode++)
        for (const auto& a : arrows) {
            reset_suite_state();
            msc.edit_mode = mode;
            msc.map_zoom = 3;
            miscstruct before = msc;
            APPLICATION_handlemenu(a[1]);
            miscstruct by_menu = msc;
            msc = before;
            press(a[0]);
            EXPECT_EQ(memcmp(&by_menu, &msc, sizeof msc), 0) << mode << " " << a[0];
            // Not typed into a name either.
            EXPECT_EQ(msc.apt_dirty + msc.nav_dirty, 0) << mode << " " << a[0];
        }
}

TEST_F(TerrawrightStart, TheDatabaseScreensTakeKeysAsTheSelectedName)
{
    terrawright_start();
    struct Case {
        const char* what;
        int mode, window;
        std::vector<int> keys;
        const char* name;             // after the keys
        int dirty;
    };
    const Case cases[] = {
        {"an airport renamed", mode_airports, win_main, {typed('x'), VK_BACK, typed('y')}, "Airport 1y", 1},
        {"m is typed, not advance", mode_navaids, win_main, {typed('m')}, "Navaid 1m", 1},
        {"g and space typed", mode_airports, win_main, {typed('g'), typed(' ')}, "Airport 1g ", 1},
        {"Enter changes nothing", mode_navaids, win_main, {VK_RETURN}, "Navaid 1", 0},
        {"the question is up", mode_airports, win_question, {typed('x')}, "Airport 1", 0},
        {"the open dialog is up", mode_navaids, win_open, {typed('x')}, "Navaid 1", 0},
    };
    for (const Case& c : cases) {
        C_to_C("Airport 1", apt_name[1]);
        C_to_C("Navaid 1", nav_name[1]);
        msc.apt_dirty = msc.nav_dirty = 0;
        msc.edit_mode = c.mode;
        msc.apt_index = msc.nav_index = 1;
        msc.map_mode = map_mode_pick;
        msc.grid_res = 0;
        msc.draw_tex = 0;
        mnw.topwin = c.window;
        for (int k : c.keys) press(k);
        mnw.topwin = win_main;
        EXPECT_STREQ(c.mode == mode_airports ? apt_name[1] : nav_name[1], c.name) << c.what;
        EXPECT_EQ(c.mode == mode_airports ? msc.apt_dirty : msc.nav_dirty, c.dirty) << c.what;
        EXPECT_EQ(msc.map_mode, map_mode_pick) << c.what;
        EXPECT_EQ(msc.grid_res, 0) << c.what;
        EXPECT_EQ(msc.draw_tex, 0) << c.what;
    }
}

TEST_F(TerrawrightStart, ATypedNameGrowsToThirtyTwoCharactersAndBackspaceStopsAtEmpty)
{
    terrawright_start();
    msc.edit_mode = mode_airports;
    msc.apt_index = 0;
    apt_name[0][0] = 0;
    press(VK_BACK);
    EXPECT_STREQ(apt_name[0], "");
    EXPECT_EQ(msc.apt_dirty, 0);
    for (int k = 0; k < 34; k++) press(typed('A' + k % 26), 1);
    EXPECT_EQ(strlen(apt_name[0]), 32u);
    EXPECT_EQ(apt_name[0][31], 'A' + 33 % 26);
    EXPECT_EQ(msc.apt_dirty, 1);
}

TEST_F(TerrawrightStart, TheMenusMarkTheEditModeAndTextureMode)
{
    struct Case {
        int mode, draw_tex;
        std::vector<int> marked;
    };
    const Case cases[] = {
        {mode_terrain, 0, {item_edit_terrain}},
        {mode_obstacles, 1, {item_edit_obstacles, item_texture_mode}},
        {mode_navaids, 0, {item_edit_navaids}},
    };
    for (const Case& c : cases) {
        msc.edit_mode = c.mode;
        msc.draw_tex = c.draw_tex;
        std::vector<int> marked;
        for (int item = 0; item < 400; item++)
            if (APPLICATION_item_marked(item)) marked.push_back(item);
        EXPECT_EQ(marked, c.marked) << c.mode;
    }
}

TEST_F(TerrawrightStart, TheMapCommandsActOnlyInTheMapScreens)
{
    for (int mode = mode_terrain; mode <= mode_navaids; mode++) {
        reset_suite_state();
        msc.edit_mode = mode;
        msc.map_mode = map_mode_pick;
        APPLICATION_handlemenu(item_texture_mode);
        APPLICATION_handlemenu(item_advance_edit);
        APPLICATION_handlemenu(item_cycle_grid);
        int map = mode == mode_terrain || mode == mode_obstacles;
        EXPECT_EQ(msc.draw_tex, map) << mode;
        EXPECT_EQ(msc.map_mode, mode == mode_terrain ? map_mode_water : map_mode_pick) << mode;
        EXPECT_EQ(msc.grid_res, 1) << mode;
    }
    // The Edit menu switches the screen and its picture.
    const char* pictures[] = {"TW_MAP", "TW_OBS", "TW_APT", "TW_NAV"};
    for (int item = item_edit_terrain; item <= item_edit_navaids; item++) {
        APPLICATION_handlemenu(item);
        EXPECT_EQ(msc.edit_mode, item);
        EXPECT_STREQ(APPLICATION_main_picture(), pictures[item - item_edit_terrain]);
    }
}

// ---- a user's texture -------------------------------------------------------------------

// Not a 24-bit uncompressed bitmap: a user's texture, and one of the shared
// textures a user may replace, gives a notice and stays white.
TEST_F(TerrawrightStart, ATextureThatIsNoTrueColourBitmapIsANotice)
{
    std::string path = at("eight.bmp"), shared = at("eight shared.bmp");
    write_test_bmp(path, 4, 4, [](int, int) { return 0u; });
    std::string bytes = read_file(path);
    bytes[28] = 8;
    write_file(path, bytes);
    write_file(shared, bytes);
    int w = 0, h = 0;
    EXPECT_EQ(read_bmp_file(path.c_str(), bmp_shared, 2000, bmp_terrain, &w, &h), 0);
    EXPECT_EQ(host_test_message_box_count(), 1);
    EXPECT_EQ(std::string(host_test_last_message_box()),
              path_alert_box("Wrong bitmap color depth for texture!", path,
                             "It has 8-bit color. We need 24-bit color. The ground that uses it is drawn plain white."));
    EXPECT_EQ(read_bmp_file(shared.c_str(), bmp_shared, 50, bmp_terrain, &w, &h), 0);
    EXPECT_EQ(host_test_message_box_count(), 2);
    EXPECT_EQ(std::string(host_test_last_message_box()),
              path_alert_box("Wrong bitmap color depth for texture!", shared,
                             "It has 8-bit color. We need 24-bit color. What uses it is drawn plain white."));
    EXPECT_EQ(read_file(path), bytes);
}
