// The world databases: the shipped files load whole and quietly, with their
// runways and landing systems fitting together; the loader converts to
// metres and keeps each airport's runway range, every table is full at its
// capacity and leaves the records past it out after a notice; a line that
// does not read is left out with one notice a file, and the flight goes on;
// an airport file that cannot be read ends the program saying why, a navaid
// or fix file leaves its table empty after a notice; the reset every test
// starts with empties the tables.
#include <gtest/gtest.h>

#include "HL_FILE.h"
#include "HL_FUNCT.h"
#include "HL_MNW.h"
#include "Initnav.h"
#include "host_test.h"
#include "records.h"
#include "test_support.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

static std::string nav_folder(void) { return std::string(test_scratch_folder()) + "additional nav data/"; }

static void put(const char* name, const std::string& body) { write_file(nav_folder() + name, "I\n500 version\n" + body); }

class World : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(nav_folder());
        snprintf(app_path, path_max, "%s", test_scratch_folder());
        MACIBM_set_constants();
        initing = 0;
        ogl_ready = 0;
    }
};
using WorldDeathTest = World;

// Runs read, which ends the program with a fatal alert; that alert's lines
// as "Error.out" holds them.
static std::string fatal_alert(void (*read)(void))
{
    EXPECT_EXIT(
        {
            err.open("Error.out", std::ios::out | std::ios::trunc);
            read();
            exit(3);   // read returned: the test fails
        },
        ::testing::ExitedWithCode(1), "");
    return error_out();
}

static int find_airport(const char* id)
{
    for (int a = 0; a <= apt_wrl_max; a++)
        if (strncmp(apt_id[a], id, 4) == 0) return a;
    return -1;
}

TEST(ShippedWorld, LoadsWithoutAnAlertAndStartsAtKsbd)
{
    snprintf(app_path, path_max, "%s", PROGRAM_DIR);
    MACIBM_set_constants();
    initing = 0;
    ogl_ready = 0;
    err.open("Error.out", std::ios::out | std::ios::trunc);
    int boxes = host_test_message_box_count();
    load_world_databases();
    err.close();
    EXPECT_EQ(error_out(), "");
    EXPECT_EQ(host_test_message_box_count(), boxes);

    EXPECT_GE(apt_wrl_max + 1, 40);
    int sbd = find_airport("KSBD");
    ASSERT_GE(sbd, 0);
    EXPECT_NEAR(apt_h[sbd], 1159 * 0.3048f, 1.0f);
    ASSERT_LE(apt_lo_ind[sbd], apt_hi_ind[sbd]);
    EXPECT_NEAR(rwy_lat[apt_lo_ind[sbd]], 34.095f, 0.02f);
    EXPECT_NEAR(rwy_lon[apt_lo_ind[sbd]], -117.235f, 0.02f);
    EXPECT_NEAR(rwy_len[apt_lo_ind[sbd]], 3048.0f, 1.0f);

    // Every airport owns a runway range of its own, in order, in the region.
    int next = 0;
    for (int a = 0; a <= apt_wrl_max; a++) {
        EXPECT_EQ(apt_lo_ind[a], next) << apt_id[a];
        EXPECT_LE(apt_lo_ind[a], apt_hi_ind[a]) << apt_id[a];
        next = apt_hi_ind[a] + 1;
        for (int r = apt_lo_ind[a]; r <= apt_hi_ind[a]; r++) {
            EXPECT_TRUE(rwy_lat[r] > 32 && rwy_lat[r] < 35.5f && rwy_lon[r] > -120 && rwy_lon[r] < -115) << apt_id[a];
            EXPECT_TRUE(rwy_num[r] >= 1 && rwy_num[r] <= 36 && rwy_hdng[r] >= 0 && rwy_hdng[r] <= 360) << apt_id[a];
            EXPECT_TRUE(rwy_len[r] > 500 && rwy_width[r] > 10) << apt_id[a];
            int kind, lit_a[2], lit_b[2], lit_c[2];
            code_to_lgts(&kind, lit_a, lit_b, lit_c, rwy_code[r]);
            EXPECT_EQ(rwy_code[r] / 1000000 + 61, kind) << apt_id[a] << " surface digit 1 to 5";
        }
    }
    EXPECT_EQ(next, rwy_wrl_max + 1);

    // The ships' four slots stay empty; VORs, NDBs and a whole ILS are there.
    int per_type[10] = {};
    for (int n = 0; n < 4; n++) EXPECT_EQ(nav_type[n], 0);
    for (int n = 4; n <= nav_wrl_max; n++)
        if (nav_type[n] >= 2 && nav_type[n] <= 9) per_type[nav_type[n]]++;
    for (int t : {2, 3, 4, 6, 7, 8}) EXPECT_GT(per_type[t], 0) << "navaid type " << t;
    int fixes = 0;
    while (fix_lat[fixes] < 98.5f) fixes++;
    EXPECT_GE(fixes, 20);
    EXPECT_EQ(fix_name[0][5], 0);
    EXPECT_FLOAT_EQ(fix_lat[fixes + 1], -999.0f);
}

// Metres east and north from (lat0, lon0) to (lat, lon).
static void metres_from(float lat0, float lon0, float lat, float lon, float* east, float* north)
{
    *north = (lat - lat0) * 60 * 1852.0f;
    *east = (lon - lon0) * 60 * 1852.0f * cosf(lat0 * 3.14159265f / 180);
}

// The shipped runways and instrument landing systems fit together: runways
// of one direction at an airport lie apart, and every localizer stands past
// the far end of a runway on its centre line, on the end's landing course,
// with approach lights at that end.
TEST(ShippedWorld, ParallelRunwaysLieApartAndEveryLocalizerServesALitRunwayEnd)
{
    snprintf(app_path, path_max, "%s", PROGRAM_DIR);
    MACIBM_set_constants();
    initing = 0;
    ogl_ready = 0;
    load_world_databases();

    for (int a = 0; a <= apt_wrl_max; a++)
        for (int r = apt_lo_ind[a]; r <= apt_hi_ind[a]; r++)
            for (int q = r + 1; q <= apt_hi_ind[a]; q++) {
                float turn = fmodf(fabsf(rwy_hdng[r] - rwy_hdng[q]), 180);
                if (turn > 10 && turn < 170) continue;
                float east, north;
                metres_from(rwy_lat[r], rwy_lon[r], rwy_lat[q], rwy_lon[q], &east, &north);
                float h = rwy_hdng[r] * 3.14159265f / 180;
                float apart = fabsf(east * cosf(h) - north * sinf(h));   // across the runway
                EXPECT_GT(apart, 200.0f) << apt_id[a] << " runways " << rwy_num[r] << rwy_lcr[r] << " and "
                                         << rwy_num[q] << rwy_lcr[q];
            }

    int localizers = 0;
    for (int n = world_nav_first; n <= nav_wrl_max; n++) {
        if (nav_type[n] != 4) continue;
        localizers++;
        int served = 0;
        for (int r = 0; r <= rwy_wrl_max && !served; r++)
            for (int e = 0; e < 2 && !served; e++) {
                float course = fmodf(rwy_hdng[r] + 180.0f * (float)e, 360);
                float off = fmodf(fabsf(nav_hdng[n] - course), 360);
                if (off > 1 && off < 359) continue;
                float east, north;
                metres_from(rwy_lat[r], rwy_lon[r], nav_lat[n], nav_lon[n], &east, &north);
                float h = course * 3.14159265f / 180;
                float ahead = east * sinf(h) + north * cosf(h), aside = east * cosf(h) - north * sinf(h);
                if (fabsf(aside) > 30 || ahead < rwy_len[r] / 2 || ahead > rwy_len[r] / 2 + 1000) continue;
                served = 1;
                int kind, gsi[2], lights[2], approach[2];
                code_to_lgts(&kind, gsi, lights, approach, rwy_code[r]);
                EXPECT_GE(approach[e], 2) << nav_name[n] << ": no approach lights at the end it serves";
            }
        EXPECT_TRUE(served) << nav_name[n] << " serves no runway end";
    }
    EXPECT_GE(localizers, 10);
}

// Airport 0 has runway 0's index as its first: without runway lines it must
// still own none, not the next airport's first.
TEST_F(World, AFirstAirportWithoutRunwaysOwnsNone)
{
    put("apt.dat",
        "1     50 0 0 KBBB No Runways\n"
        "1    100 1 0 KAAA First Field\n"
        "10  33.500000 -118.500000  9 x  90.00  5000  100 1111111\n"
        "99\n");
    put("nav.dat", "2  34.086600 -118.029500    300.0      359   0.00 EMT  El Monte\n99\n");
    put("fix.dat", " 34.1 -118.9 SADDE\n99\n");
    load_world_databases();
    ASSERT_EQ(apt_wrl_max, 1);
    EXPECT_LT(apt_hi_ind[0], apt_lo_ind[0]);
    EXPECT_EQ(apt_lo_ind[1], 0);
    EXPECT_EQ(apt_hi_ind[1], 0);
}

TEST_F(World, LoadingConvertsToMetresAndKeepsEachAirportsRunways)
{
    put("apt.dat",
        "10  33.000000 -118.000000 36 x 360.00  4000  100 1111111\n"  // before any airport: nobody's
        "1    100 1 0 KAAA First-Field-Name\n"
        "10  33.500000 -118.500000  9 x  90.00  5000  100 1111111\n"
        "1     50 0 0 KBBB No Runways\n"
        "7\n"                                                          // an unknown code, skipped
        "1    200 1 1 KCCC Third\n"
        "10  34.000000 -117.000000  6 L  67.00  3000   75 2335321\n"
        "10  34.001000 -117.000000  6 R  67.00  2000   60 1111111\n"
        "99\n");
    put("nav.dat",
        "3  33.918800 -117.529404   1000.0    11220   0.00 PDZ  Paradise\n"
        "2  34.086600 -118.029500    300.0      359   0.00 EMT  El Monte\n"
        "99\n");
    put("fix.dat", " 34.1 -118.9 SADDE\n 34.0 -118.8 FUELR\n99\n");
    load_world_databases();

    EXPECT_EQ(apt_wrl_max, 2);
    EXPECT_EQ(rwy_wrl_max, 3);
    EXPECT_STREQ(apt_name[0], "First Field Name");
    EXPECT_FLOAT_EQ(apt_h[0], 30.48f);
    EXPECT_EQ(apt_lo_ind[0], 1);
    EXPECT_EQ(apt_hi_ind[0], 1);
    EXPECT_FLOAT_EQ(rwy_len[1], 1524.0f);
    EXPECT_FLOAT_EQ(rwy_width[1], 30.48f);
    EXPECT_LT(apt_hi_ind[1], apt_lo_ind[1]) << "no runway lines: an empty range";
    EXPECT_EQ(apt_lo_ind[2], 2);
    EXPECT_EQ(apt_hi_ind[2], 3);
    EXPECT_EQ(rwy_lcr[3], 'R');
    EXPECT_STREQ(apt_id[2], "KCCC");

    EXPECT_EQ(nav_wrl_max, 5);
    EXPECT_EQ(nav_type[4], 3);
    EXPECT_STREQ(nav_id[4], "PDZ ");
    EXPECT_FLOAT_EQ(nav_h[4], 304.8f);
    EXPECT_EQ(nav_type[5], 2);
    EXPECT_EQ(nav_frq[5], 359);

    EXPECT_STREQ(fix_name[1], "FUELR");
    EXPECT_FLOAT_EQ(fix_lon[1], -118.8f);
    EXPECT_FLOAT_EQ(fix_lat[2], 99.0f);
    EXPECT_FLOAT_EQ(fix_lon[2], -999.0f);
}

TEST_F(World, EmptyFilesLeaveEmptyTablesAndTheFixEndMarkRounds)
{
    put("apt.dat", "99\n");
    put("nav.dat", "99\n");
    put("fix.dat", "99\n");
    load_world_databases();
    EXPECT_EQ(apt_wrl_max, -1);
    EXPECT_EQ(rwy_wrl_max, -1);
    EXPECT_EQ(nav_wrl_max, 3);
    EXPECT_FLOAT_EQ(fix_lat[1], -999.0f);

    const struct {
        const char* mark;
        int fixes;
    } marks[] = {{"99.4", 1}, {"98.6", 1}, {"98.5", 1}, {"99.5 1 ABCDE\n99", 2}, {"98.4 1 ABCDE\n99", 2}};
    for (const auto& m : marks) {
        put("fix.dat", std::string(" 34.0 -117.0 ALPHA\n") + m.mark + "\n");
        read_fix_dat();
        int n = 0;
        while (fix_lat[n] < 98.5f || fix_lat[n] >= 99.5f) n++;
        EXPECT_EQ(n, m.fixes) << m.mark;
    }
}

static std::string folder_path(const char* name) { return nav_folder() + name; }

// The notice's words as Error.out holds them after a reading that went on.
static std::string log_after(void (*read)(void))
{
    fresh_error_out();
    read();
    err.close();
    return error_out();
}

// Each table loads full and quietly; the records past it are left out
// with one notice that says how many, and the flight goes on with the first.
TEST_F(World, EveryTableLoadsFullAndTheRecordsPastItAreLeftOutWithANotice)
{
    const struct {
        const char* file;
        int capacity;
        std::string (*records)(int n);
        void (*read)(void);
        int (*count)(void);
        const char* alert;
        const char* kind;
    } tables[] = {
        {"apt.dat", 12000,
         [](int n) {
             std::string s;
             for (int k = 0; k < n; k++) s += "1 10 0 0 A" + std::to_string(k % 1000) + " Field\n";
             return s + "99\n";
         },
         read_apt_dat, [] { return apt_wrl_max + 1; }, "Too many airports in apt.dat file!", "airports"},
        {"apt.dat", 16000,
         [](int n) {
             std::string s = "1 10 0 0 KAAA Field\n";
             for (int k = 0; k < n; k++) s += "10 34 -117 9 x 90 5000 100 1111111\n";
             return s + "99\n";
         },
         read_apt_dat, [] { return apt_hi_ind[0] + 1; }, "Too many runways in apt.dat file!", "runways"},
        {"nav.dat", 19996,
         [](int n) {
             std::string s;
             for (int k = 0; k < n; k++) s += "2 34 -117 100 359 0 NDB Beacon\n";
             return s + "99\n";
         },
         read_nav_dat, [] { return nav_wrl_max - 3; }, "Too many navs in world database!", "navaids"},
        {"fix.dat", 33999,
         [](int n) {
             std::string s;
             for (int k = 0; k < n; k++) s += "34 -117 FIXES\n";
             return s + "99\n";
         },
         read_fix_dat,
         [] {
             int n = 0;
             while (fix_lat[n] < 98.5f) n++;
             return fix_lat[n] == 99.0f ? n : -1;
         },
         "Too many fixes in world database!", "fixes"},
    };
    for (const auto& t : tables) {
        put(t.file, t.records(t.capacity));
        EXPECT_EQ(log_after(t.read), "") << t.alert;
        EXPECT_EQ(t.count(), t.capacity) << t.alert;

        put(t.file, t.records(t.capacity + 2));
        std::string after = "The first " + std::to_string(t.capacity) + " " + t.kind + " are read, the other 2 left out.";
        EXPECT_EQ(log_after(t.read), path_alert_lines(t.alert, folder_path(t.file), after));
        EXPECT_EQ(t.count(), t.capacity) << t.alert;
    }

    // Both tables of the airport file full, a line that does not read and
    // no end mark: one notice says it all in short, within the alert box.
    std::string apt = "1 10 0 0 KAAA Field\n";
    for (int k = 0; k < 16003; k++) apt += "10 34 -117 9 x 90 5000 100 1111111\n";
    apt += "10 34 -117 9 x west 5000 100 1111111\n";
    for (int k = 0; k < 12001; k++) apt += "1 10 0 0 A" + std::to_string(k % 1000) + " Field\n";
    put("apt.dat", apt);
    std::string path = folder_path("apt.dat");
    const std::string after = "The first 16000 runways and 12000 airports are read, 3 and 2 left out. 1 other line "
                              "was not read (Error.out lists it). It ends before its end mark.";
    EXPECT_EQ(log_after(read_apt_dat), path + ": Line 16007 holds 'west' where a number belongs (the runway's heading).\n" +
                                           path_alert_lines("Too many runways in apt.dat file!", path, after));
    EXPECT_EQ(line_past_alert_box(after), "");
    EXPECT_EQ(apt_wrl_max, 11999);
    EXPECT_EQ(rwy_wrl_max, 15999);

    // An airport left out takes its runways with it: they take no room.
    apt = "";
    for (int k = 0; k < 12001; k++) apt += "1 10 0 0 A" + std::to_string(k % 1000) + " Field\n10 34 -117 9 x 90 5000 100 1111111\n";
    put("apt.dat", apt + "99\n");
    log_after(read_apt_dat);
    EXPECT_EQ(apt_wrl_max, 11999);
    EXPECT_EQ(rwy_wrl_max, 11999);
    EXPECT_EQ(apt_hi_ind[11999], 11999);
}

// Each airport's runway numbers, and how many runways were read.
static std::string airports_and_runways(void)
{
    std::string t;
    for (int a = 0; a <= apt_wrl_max; a++) {
        t += std::string(apt_id[a]) + ":";
        for (int r = apt_lo_ind[a]; r <= apt_hi_ind[a]; r++) t += " " + std::to_string(rwy_num[r]);
        t += "; ";
    }
    return t + std::to_string(rwy_wrl_max + 1) + " runways";
}


// Lines that do not read are left out, each file with one notice that names
// the first and how many, "Error.out" listing them all; the other lines are
// read, the runways after an airport line left out belong to no airport,
// and the file stays as it was.
TEST_F(World, ALineThatDoesNotReadIsLeftOutAndTheOthersAreRead)
{
    const struct {
        const char* what;
        const char* file;
        void (*read)(void);
        std::string body;
        std::vector<std::string> left_out;
        std::string cut;
        std::string (*tables)(void);   // what the tables hold, in short
        std::string want;
    } cases[] = {
        {"a word in a runway's heading", "apt.dat", read_apt_dat,
         "1 100 1 0 KAAA First\n"
         "10 33.5 -118.5 9 x abc 5000 100 1111111\n"
         "10 33.6 -118.5 27 x 270 5000 100 1111111\n"
         "\n"
         "1 200 0 0 KBBB Second\n"
         "10 34.0 -117.0 6 x 60 3000 75 1111111\n"
         "99\n",
         {"Line 4 holds 'abc' where a number belongs (the runway's heading)."}, "",
         airports_and_runways,
         "KAAA: 27; KBBB: 6; 2 runways"},
        {"an airport line cut short: its runways are nobody's", "apt.dat", read_apt_dat,
         "1 100 1 0 KAAA First\n"
         "10 33.5 -118.5 9 x 90 5000 100 1111111\n"
         "1 200 0\n"
         "10 34.0 -117.0 6 x 60 3000 75 1111111\n"
         "10 34.1 -117.0 24 x 240 3000 75 1111111\n"
         "1 300 0 0 KCCC Third\n"
         "10 34.2 -117.0 18 x 180 3000 75 1111111\n"
         "99\n",
         {"Line 5 ends before the airport's building flag."}, "",
         airports_and_runways,
         "KAAA: 9; KCCC: 18; 4 runways"},
        {"a word for a record code, and no end mark", "apt.dat", read_apt_dat,
         "1 100 1 0 KAAA First\n"
         "ten 33.5 -118.5 9 x 90 5000 100 1111111\n"
         "1 200 0 0 KBBB Second\n"
         "10 34.0 -117.0 6 x 60 3000 75 1111111\n"
         "1 three 0 0 KCCC Third\n",
         {"Line 4 holds 'ten' where a number belongs (the record code).",
          "Line 7 holds 'three' where a number belongs (the airport's elevation)."},
         "It is cut short: it ends at line 7.",
         airports_and_runways,
         "KAAA:; KBBB: 6; 1 runways"},
        {"a last line without its end", "apt.dat", read_apt_dat,
         "1 100 1 0 KAAA First\n"
         "1 200 0 0 KBBB Sec",
         {"It is cut short: it ends at line 4."}, "",
         [] { return std::to_string(apt_wrl_max + 1) + " airports, the last " + apt_id[apt_wrl_max]; },
         "1 airports, the last KAAA"},
        {"no end mark after whole lines", "apt.dat", read_apt_dat,
         "1 100 1 0 KAAA First\n"
         "1 200 0 0 KBBB Second\n",
         {}, "It is cut short: it ends at line 4.",
         [] { return std::to_string(apt_wrl_max + 1) + " airports, the last " + apt_id[apt_wrl_max]; },
         "2 airports, the last KBBB"},
        {"a navaid cut inside its line, one with a word", "nav.dat", read_nav_dat,
         "3 33.9 -117.5 1300 11220 0 PDZ  Paradise\n"
         "2 34.1 -118.0 300 359\n"
         "2 34.1 -118.0 300 NDB 0 EMT  El Monte\n"
         "2 34.0 -117.9 250 338 0 BNG  Banning\r\n"
         "99\n",
         {"Line 4 ends before the navaid's heading.",
          "Line 5 holds 'NDB' where a number belongs (the navaid's frequency)."},
         "",
         [] {
             std::string t;
             for (int n = world_nav_first; n <= nav_wrl_max; n++) t += std::string(nav_id[n]) + nav_name[n] + "; ";
             return t;
         },
         "PDZ Paradise; BNG Banning; "},
        {"a fix without its name, one with a word", "fix.dat", read_fix_dat,
         " 34.1 -118.9 SADDE\n"
         " 34.0 -118.8\n"
         " 34.0 west FUELR\n"
         " 33.9 -118.1 SUZZI\n"
         "99\n",
         {"Line 4 ends before the fix's name.", "Line 5 holds 'west' where a number belongs (the fix's longitude)."},
         "",
         [] {
             std::string t;
             for (int k = 0; fix_lat[k] < 98.5f; k++) t += std::string(fix_name[k]) + "; ";
             return t + std::to_string(fix_lat[2]);
         },
         "SADDE; SUZZI; 99.000000"},
    };
    for (const auto& c : cases) {
        put("apt.dat", "1 100 1 0 KAAA First\n99\n");
        put("nav.dat", "99\n");
        put("fix.dat", "99\n");
        load_world_databases();
        put(c.file, c.body);
        std::string before = read_file(folder_path(c.file));
        EXPECT_EQ(log_after(c.read), lines_left_out_log(folder_path(c.file), c.left_out, c.cut)) << c.what;
        EXPECT_EQ(c.tables(), c.want) << c.what;
        EXPECT_TRUE(read_file(folder_path(c.file)) == before) << c.what;
    }
}

// A shipped file cut to its first kilobytes, inside a line or at a line's
// end, reads up to its cut: the last line left out when it has no end.
TEST_F(World, AShippedFileCutShortIsReadUpToItsCut)
{
    const struct {
        const char* name;
        void (*read)(void);
        int (*records)(void);
    } files[] = {
        {"apt.dat", read_apt_dat, [] { return apt_wrl_max + 1 + rwy_wrl_max + 1; }},
        {"nav.dat", read_nav_dat, [] { return nav_wrl_max + 1 - world_nav_first; }},
        {"fix.dat", read_fix_dat,
         [] {
             int n = 0;
             while (fix_lat[n] < 98.5f) n++;
             return n;
         }},
    };
    for (const auto& f : files)
        for (int whole_lines = 0; whole_lines <= 1; whole_lines++) {
            std::string shipped = read_file(std::string(PROGRAM_DIR) + "additional nav data/" + f.name);
            // The shipped fix list is short: it is cut in half.
            size_t cut = std::min<size_t>(4096, shipped.size() / 2);
            ASSERT_GT(cut, 100u) << f.name;
            std::string path = folder_path(f.name), body = first_bytes(shipped, cut, whole_lines);
            ASSERT_EQ(body.back() == '\n', whole_lines == 1) << f.name;
            write_file(path, body);
            size_t lines = std::count(body.begin(), body.end(), '\n') + (whole_lines ? 0 : 1);
            std::string words = "It is cut short: it ends at line " + std::to_string(lines) + ".";
            std::string log = log_after(f.read);
            EXPECT_EQ(log, whole_lines ? lines_left_out_log(path, {}, words) : lines_left_out_log(path, {words}, ""))
                << f.name << (whole_lines ? " cut at a line end" : " cut inside a line");
            // Every whole record line before the cut is taken: the header and
            // the blank lines between airports are none.
            int blank = 0;
            for (size_t k = 1; k < body.size(); k++) blank += body[k] == '\n' && body[k - 1] == '\n';
            EXPECT_EQ(f.records(), (int)std::count(body.begin(), body.end(), '\n') - 2 - blank) << f.name;
        }
}

// The tables one test read are gone when the next one starts: its reset
// empties them, as start-up's does, so the next test's region lists none of
// them, nor tells of an airport with more runways than the region holds.
TEST_F(World, TheResetEveryTestStartsWithEmptiesTheTables)
{
    std::string apt = "1 10 0 0 KAAA Field\n";
    for (int k = 0; k <= geo_slots; k++) apt += "10 34 -117 9 x 90 5000 100 1111111\n";
    put("apt.dat", apt + "99\n");
    put("nav.dat", "2 34 -117 100 359 0 NDB Beacon\n99\n");
    put("fix.dat", "34 -117 FIXES\n99\n");
    load_world_databases();
    ASSERT_EQ(rwy_wrl_max, geo_slots);

    reset_suite_state();   // the next test's start
    MACIBM_set_constants();
    env.reg_lat = 33;
    env.reg_lon = -119;
    load_region(region_full_load);
    EXPECT_EQ(host_test_message_box_count(), 0);
    EXPECT_EQ(apt_lcl_max, -1);
    EXPECT_EQ(apt_wrl_max, -1);
    EXPECT_EQ(rwy_wrl_max, -1);
    EXPECT_EQ(nav_wrl_max, -1);
    EXPECT_EQ(fix_lat[0], fix_end_mark);
}

// Without airports no start can be chosen: a file that is there but cannot
// be read ends the program, saying what is wrong and how to keep it.
TEST_F(WorldDeathTest, AnAirportFileThatCannotBeReadEndsTheProgramSayingWhy)
{
    std::string apt = folder_path("apt.dat");
    const char* refused = "Volanto cannot read this airport file, and cannot choose a start without it:";
    const char* advice = " Move it out of 'additional nav data' to keep it: the next build of the suite writes the "
                         "shipped file there again.";
    const struct {
        const char* what;
        const char* body;   // nullptr: no file at all
        std::string alert;
    } cases[] = {
        {"no file", nullptr,
         path_alert_lines("I am unable to access a nav, airport, or fix data file! The path I am looking at is as follows:",
                          apt,
                          "Make sure the file listed above is available in the path listed above! The next build of "
                          "the suite (scripts/run) writes the shipped file there again.")},
        {"an empty file", "", path_alert_lines(refused, apt, std::string("It is empty.") + advice)},
        {"another version", "I\n499 version\n99\n",
         path_alert_lines(refused, apt, std::string("It is version 499; Volanto reads version 500.") + advice)},
        {"another kind", "X\n500 version\n99\n",
         path_alert_lines(refused, apt,
                          std::string("It is another kind of file: its header is not one of Volanto's.") + advice)},
        {"the right mark and no version", "I\nxyz version\n99\n",
         path_alert_lines(refused, apt,
                          std::string("It is another kind of file: its header is not one of Volanto's.") + advice)},
        {"cut inside its header", "I\n500",
         path_alert_lines(refused, apt, std::string("It is cut short inside its header.") + advice)},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(apt);
        if (c.body) write_file(apt, c.body);
        std::string before = read_file(apt);
        EXPECT_EQ(fatal_alert(read_apt_dat), c.alert + "end simulation\n") << c.what;
        EXPECT_TRUE(read_file(apt) == before) << c.what;
    }
    // A folder by its name is told for what it is.
    std::filesystem::remove(apt);
    std::filesystem::create_directories(apt);
    EXPECT_EQ(fatal_alert(read_apt_dat),
              path_alert_lines(refused, apt, std::string("It is a folder, not a file.") + advice) + "end simulation\n");
    std::filesystem::remove(apt);
}

// The flight goes on without navaids or fixes: a file that cannot be read
// is told, and its table is empty.
TEST_F(World, WithoutANavaidOrFixFileTheFlightGoesOnWithThatTableEmpty)
{
    const char* advice = " Move it out of 'additional nav data' to keep it: the next build of the suite writes the "
                         "shipped file there again.";
    const struct {
        const char* name;
        void (*read)(void);
        const char* refused;
    } files[] = {
        {"nav.dat", read_nav_dat, "Volanto cannot read this navaid file, and flies without navaids:"},
        {"fix.dat", read_fix_dat, "Volanto cannot read this fix file, and flies without fixes:"},
    };
    const struct {
        const char* what;
        const char* body;   // nullptr: no file
        std::string words;
    } faults[] = {
        {"no file", nullptr, ""},
        {"an empty file", "", std::string("It is empty.") + advice},
        {"another version", "I\n400 version\n99\n", std::string("It is version 400; Volanto reads version 500.") + advice},
        {"another kind", "<html>\n", std::string("It is another kind of file: its header is not one of Volanto's.") + advice},
    };
    for (const auto& f : files)
        for (const auto& fault : faults) {
            put("apt.dat", "1 100 1 0 KAAA First\n99\n");
            put("nav.dat", "2 34.0866 -118.0295 300 359 0 EMT  El Monte\n99\n");
            put("fix.dat", " 34.1 -118.9 SADDE\n99\n");
            load_world_databases();
            std::string path = folder_path(f.name);
            std::filesystem::remove(path);
            if (fault.body) write_file(path, fault.body);
            std::string alert =
                fault.body ? path_alert_lines(f.refused, path, fault.words)
                           : path_alert_lines("I am unable to access a nav, airport, or fix data file! The path I am "
                                              "looking at is as follows:",
                                              path,
                                              "Make sure the file listed above is available in the path listed "
                                              "above! The next build of the suite (scripts/run) writes the shipped "
                                              "file there again.");
            EXPECT_EQ(log_after(f.read), alert) << f.name << ", " << fault.what;
            EXPECT_FALSE(inf1.is_open()) << f.name << ", " << fault.what;
            if (f.read == read_nav_dat) {
                EXPECT_EQ(nav_wrl_max, world_nav_first - 1) << fault.what;
            } else {
                EXPECT_FLOAT_EQ(fix_lat[0], 99.0f) << fault.what;
                EXPECT_FLOAT_EQ(fix_lat[1], -999.0f) << fault.what;
            }
        }
}
