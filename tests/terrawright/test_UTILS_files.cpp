// Terrawright's square file and its saves: the default sea written as its
// image, the point codes, a square with land, objects and texture names
// written and read back, the slots a load clears, the object and coastline
// limits, damaged squares that leave the square shown, the question before a
// save replaces one, the file's own name on the disk, a save that fails,
// the save question, and the two database writers. Every fixture is written
// here from a table.
#include <gtest/gtest.h>

#include "HL_BTN.h"
#include "HL_FILE.h"
#include "HL_FUNCT.h"
#include "HL_GRAPH.h"
#include "HL_MNW.h"
#include "UTILS.h"
#include "file_faults.h"
#include "test_support.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string i4(int v)
{
    std::string s(4, 0);
    for (int k = 0; k < 4; k++) s[k] = (char)((uint32_t)v >> (8 * k));
    return s;
}
std::string f4(float f)
{
    int v;
    memcpy(&v, &f, 4);
    return i4(v);
}
int int_at(const std::string& b, size_t at)
{
    uint32_t v = 0;
    for (int k = 0; k < 4; k++) v |= (uint32_t)(unsigned char)b[at + k] << (8 * k);
    return (int)v;
}
float float_at(const std::string& b, size_t at)
{
    int v = int_at(b, at);
    float f;
    memcpy(&f, &v, 4);
    return f;
}
std::string name40(const std::string& n)
{
    std::string s = n.substr(0, 40);
    s.resize(40, '\0');
    return s;
}

const size_t header_bytes = 5, point_bytes = 16, grid_bytes = 4800 * point_bytes;
const size_t objects_at = header_bytes + grid_bytes;

// A square file: every point's height and code from the functions, then the
// object records as given (the end mark added unless said), then names.
struct square_file {
    float lat = 33, lon = -119;
    int version = 4;
    float (*height)(int i, int j) = [](int, int) { return 10.0f; };
    int (*code)(int i, int j) = [](int, int) { return -40054; };
    std::string objects;
    bool end_mark = true;
    int names = 100;
    std::string name0 = "Untitled";

    std::string bytes(void) const
    {
        std::string b = "i" + i4(version);
        for (int j = 0; j < 80; j++)
            for (int i = 0; i < 60; i++)
                b += f4(lat + j / 79.0f) + f4(lon + i / 59.0f) + f4(height(i, j)) + i4(code(i, j));
        b += objects;
        if (end_mark) b += i4(99);
        for (int k = 0; k < names; k++) b += name40(k == 0 ? name0 : "Untitled");
        return b;
    }
};

std::string obstacle(int type, float lat, float lon, float h)
{
    return i4(type) + f4(lat) + f4(lon) + f4(h) + i4(0) + i4(0);
}
std::string custom(float lat, float lon, float hdg, const std::string& name)
{
    return i4(obj_custom) + f4(lat) + f4(lon) + f4(hdg) + name40(name);
}

int count_of(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) n++;
    return n;
}

int scripted_answer = nuke_cancel;
int questions = 0;
std::string asked_about;
int scripted_question(const char* name)
{
    questions++;
    asked_about = name;
    return scripted_answer;
}

// The replace question: its answer, and each name it was asked about.
int replace_answer = replace_cancel;
std::vector<std::string> replace_asked;
int scripted_replace(const char* name)
{
    replace_asked.push_back(name);
    return replace_answer;
}

class TerrawrightFiles : public ::testing::Test {
protected:
    std::string root;
    void SetUp() override
    {
        start_afresh();
        err.open("Error.out", std::ios::out | std::ios::trunc);
    }
    void TearDown() override { err.close(); }

    // The suite's reset, the test's folders, and the questions answered by script.
    void start_afresh(void)
    {
        reset_suite_state();
        root = test_scratch_folder();
        snprintf(app_path, path_max, "%s", root.c_str());
        snprintf(cus_path, path_max, "%sadditional nav data/custom terrain textures/", root.c_str());
        std::filesystem::create_directories(root + "additional nav data/+030-120");
        std::filesystem::create_directories(root + "additional nav data/coastlines");
        scripted_answer = nuke_cancel;
        questions = 0;
        asked_about.clear();
        utils_calls.MACIBM_nuke_alert = scripted_question;
        replace_answer = replace_cancel;
        replace_asked.clear();
        utils_calls.MACIBM_replace_alert = scripted_replace;
    }

    std::string path_of(float lat, float lon)
    {
        char p[path_max];
        square_path(lat, lon, p);
        return p;
    }
    std::string place(const square_file& s)
    {
        std::string p = path_of(s.lat, s.lon);
        std::filesystem::create_directories(std::filesystem::path(p).parent_path());
        write_file(p, s.bytes());
        return p;
    }
    void load(float lat, float lon)
    {
        msc.map_latfile = lat;
        msc.map_lonfile = lon;
        read_terrain();
    }
    int objects_held(void)
    {
        int n = 0;
        for (int k = 0; k < obj_slots; k++)
            if (obj_type[k] != obj_empty) n++;
        return n;
    }
};

// ---- the default sea -------------------------------------------------------------

TEST_F(TerrawrightFiles, TheDefaultSeaIsWrittenAsItsImage)
{
    load(33, -119);
    EXPECT_FLOAT_EQ(planelat[0][79], 34.0f);
    EXPECT_FLOAT_EQ(planelon[59][0], -118.0f);
    EXPECT_FLOAT_EQ(planelat[0][0], 33.0f);
    msc.map_dirty = 1;
    ASSERT_EQ(writeout(mode_terrain), 1);
    EXPECT_EQ(msc.map_dirty, 0);

    std::string b = read_file(path_of(33, -119));
    ASSERT_EQ(b.size(), 80809u);
    EXPECT_EQ(b.substr(0, 5), "i" + i4(4));
    // The first two records: the south-west corner and its neighbour east.
    EXPECT_EQ(b.substr(5, 32), f4(33) + f4(-119) + f4(0) + i4(-140050) + f4(33) + f4(-119 + 1 / 59.0f) + f4(0) +
                                   i4(-140050));
    for (int j = 0; j < 79; j++)
        for (int i = 0; i < 59; i++) {
            size_t at = header_bytes + (j * 60 + i) * point_bytes;
            ASSERT_EQ(int_at(b, at + 12), -140050) << i << ", " << j;
            ASSERT_EQ(float_at(b, at + 8), 0.0f);
        }
    EXPECT_EQ(int_at(b, objects_at), 99);
    for (int k = 0; k < 100; k++) ASSERT_EQ(b.substr(objects_at + 4 + 40 * k, 40), name40("Untitled"));
    EXPECT_FALSE(std::filesystem::exists(path_of(33, -119) + ".new"));
}

// ---- point codes -------------------------------------------------------------------

struct code_case {
    int water, texture;
    int orientation;          // 40000, 30000, 20000 or 10000
    int code;
};

TEST_F(TerrawrightFiles, EachPointCodeCarriesTextureWaterAndOrientation)
{
    const code_case cases[] = {
        {1, 50, 40000, -140050}, {0, 54, 20000, -20054}, {1, 54, 20000, -120054}, {0, 58, 40000, -40058},
        {0, 2003, 10000, -12003}, {1, 2099, 30000, -132099}, {0, 2000, 40000, -42000},
    };
    const float pattern[4][8] = {
        {0, 0, 0, 1, 1, 0, 1, 1},   // 40000, stored order [0][0]s, t, [0][1]s, t, [1][0]s, t, [1][1]s, t
        {1, 0, 0, 0, 1, 1, 0, 1},   // 30000
        {1, 1, 1, 0, 0, 1, 0, 0},   // 20000
        {0, 1, 1, 1, 0, 0, 1, 0},   // 10000
    };
    auto set_cell = [&](int i, int j, const code_case& c) {
        const float* p = pattern[4 - c.orientation / 10000];
        for (int n = 0; n < 8; n++) planest[i][j][n / 4][(n / 2) % 2][n % 2] = p[n];
        planetex[i][j] = c.texture;
        is_water[i][j] = c.water;
    };
    for (size_t k = 0; k < sizeof cases / sizeof cases[0]; k++) set_cell((int)k + 1, 2, cases[k]);
    ASSERT_EQ(writeout(mode_terrain), 1);
    std::string b = read_file(path_of(33, -119));
    for (size_t k = 0; k < sizeof cases / sizeof cases[0]; k++) {
        const code_case& c = cases[k];
        int code = int_at(b, header_bytes + (2 * 60 + k + 1) * point_bytes + 12);
        EXPECT_EQ(code, c.code) << "case " << k;
        // And back: the reader's unpacking gives the same cell.
        int water = -1;
        unsigned tex = 0;
        float st[2][2][2];
        memset(st, 0, sizeof st);
        code_to_state(&water, st, &tex, code);
        EXPECT_EQ(water, c.water);
        EXPECT_EQ((int)tex, c.texture);
        const float* p = pattern[4 - c.orientation / 10000];
        for (int n = 0; n < 8; n++) EXPECT_EQ(st[n / 4][(n / 2) % 2][n % 2], p[n]) << "case " << k << " value " << n;
    }
}

// ---- a square written and read back -----------------------------------------------------

TEST_F(TerrawrightFiles, LandObjectsAndNamesComeBackAsSaved)
{
    load(33, -119);
    for (int i = 0; i < 60; i++)
        for (int j = 0; j < 80; j++) {
            planey[i][j] = 100.0f + 3 * i + 7 * j;
            is_water[i][j] = i < 10 ? 1 : 0;
        }
    planelat[30][40] += 0.002f;     // a dragged point
    planetex[20][20] = 2000;        // custom texture 0, turned
    const float turned[8] = {1, 1, 1, 0, 0, 1, 0, 0};
    for (int n = 0; n < 8; n++) planest[20][20][n / 4][(n / 2) % 2][n % 2] = turned[n];
    snprintf(msc.texname[0], texname_len, "sub/lake");   // named outside its folder: not loaded
    snprintf(msc.texname[1], texname_len, "unused");

    struct placed {
        int type;
        float lat, lon, value;
        const char* name;
        bool saved;
    };
    const placed objects[] = {
        {obj_tower, 33.5f, -118.5f, 120, "", true},
        {obj_building, 33.1f, -118.9f, 40, "", true},
        {obj_mast, 33.2f, -118.8f, 300, "", true},
        {obj_pylon, 33.3f, -118.7f, 150, "", true},
        {obj_headed_tower, 33.4f, -118.6f, 90, "", true},
        {obj_chimney, 33.6f, -118.4f, 210, "", true},
        {obj_custom, 33.7f, -118.3f, 275, "hangar.obj", true},
        {obj_building, 34.0f, -118.0f, 50, "", true},      // on the north-east corner: inside
        {obj_building, 34.0001f, -118.5f, 50, "", false},  // just beyond the north edge
        {7, 33.5f, -118.5f, 10, "", false},                // a type no writer keeps
        {obj_empty, 33.5f, -118.5f, 10, "", false},        // an empty slot
    };
    const int n_objects = sizeof objects / sizeof objects[0];
    for (int k = 0; k < n_objects; k++) {
        obj_type[k] = objects[k].type;
        obj_lat[k] = objects[k].lat;
        obj_lon[k] = objects[k].lon;
        obj_hddz[k] = objects[k].value;
        snprintf(obj_name[k], obj_name_len, "%s", objects[k].name);
    }
    msc.map_dirty = 1;
    ASSERT_EQ(writeout(mode_terrain), 1);
    EXPECT_STREQ(msc.texname[1], "Untitled") << "a name no cell uses is freed by the save";
    EXPECT_STREQ(msc.texname[0], "sub/lake");

    static float saved_y[60][80], saved_lat[60][80];
    memcpy(saved_y, planey, sizeof saved_y);
    memcpy(saved_lat, planelat, sizeof saved_lat);
    reset_suite_state();
    snprintf(app_path, path_max, "%s", root.c_str());
    load(33, -119);

    EXPECT_EQ(memcmp(saved_y, planey, sizeof saved_y), 0);
    EXPECT_EQ(memcmp(saved_lat, planelat, sizeof saved_lat), 0);
    EXPECT_EQ(is_water[5][5], 1);
    EXPECT_EQ(is_water[15][5], 0);
    EXPECT_EQ(planetex[20][20], 2000);
    for (int n = 0; n < 8; n++) EXPECT_EQ(planest[20][20][n / 4][(n / 2) % 2][n % 2], turned[n]) << n;
    EXPECT_STREQ(msc.texname[0], "sub/lake");
    EXPECT_STREQ(msc.texname[1], "Untitled");
    int slot = 0;
    for (int k = 0; k < n_objects; k++) {
        if (!objects[k].saved) continue;
        EXPECT_EQ(obj_type[slot], objects[k].type) << "slot " << slot;
        EXPECT_FLOAT_EQ(obj_lat[slot], objects[k].lat);
        EXPECT_FLOAT_EQ(obj_lon[slot], objects[k].lon);
        EXPECT_FLOAT_EQ(obj_hddz[slot], objects[k].value);
        if (objects[k].type == obj_custom) {
            EXPECT_STREQ(obj_name[slot], objects[k].name);
        }
        slot++;
    }
    EXPECT_EQ(obj_type[slot], obj_end_mark) << "the end mark stays in the slot after the last object";
    EXPECT_EQ(objects_held(), slot + 1);
    EXPECT_EQ(msc.map_dirty, 0);
    EXPECT_FLOAT_EQ(msc.map_zoom, 1.0f);
}

TEST_F(TerrawrightFiles, BothVersionsOfTheSquareAreRead)
{
    for (int version : {3, 4, 5}) {
        square_file s;
        s.version = version;
        s.height = [](int i, int) { return 50.0f + i; };
        place(s);
        load(33, -119);
        EXPECT_FLOAT_EQ(planey[7][3], version == 5 ? 0.0f : 57.0f) << "version " << version;
        EXPECT_EQ(is_water[7][3], version == 5 ? 1 : 0);
    }
}

// Object types the writer does not know are numbers alone, as the simulator reads them.
TEST_F(TerrawrightFiles, AnUnknownObjectTypeCarriesNoPayload)
{
    square_file s;
    s.objects = i4(7) + i4(42) + obstacle(obj_mast, 33.5f, -118.5f, 250) + custom(33.5f, -118.5f, 45, "shed.obj");
    place(s);
    load(33, -119);
    EXPECT_EQ(obj_type[0], 7);
    EXPECT_EQ(obj_type[1], 42);
    EXPECT_EQ(obj_type[2], obj_mast);
    EXPECT_FLOAT_EQ(obj_hddz[2], 250.0f);
    EXPECT_EQ(obj_type[3], obj_custom);
    EXPECT_STREQ(obj_name[3], "shed.obj");
    EXPECT_EQ(obj_type[4], obj_end_mark);
    EXPECT_EQ(error_out(), "");
}

// ---- what a load clears ------------------------------------------------------------------

TEST_F(TerrawrightFiles, ALoadLeavesNothingOfTheSquareBefore)
{
    square_file big;
    for (int k = 0; k < 5; k++) big.objects += obstacle(obj_building, 33.1f + 0.1f * k, -118.5f, 40);
    big.name0 = "sub/old";
    big.code = [](int i, int j) { return i == 4 && j == 4 ? -42000 : -40054; };
    place(big);
    load(33, -119);
    ASSERT_EQ(objects_held(), 6);
    ASSERT_EQ(planetex[4][4], 2000);

    // The same square, now holding fewer objects: no stale ones come back,
    // and the next save writes each once.
    square_file small;
    small.objects = obstacle(obj_pylon, 33.9f, -118.9f, 90);
    place(small);
    load(33, -119);
    EXPECT_EQ(objects_held(), 2);
    EXPECT_EQ(obj_type[0], obj_pylon);
    EXPECT_EQ(obj_type[1], obj_end_mark);
    EXPECT_EQ(obj_type[2], obj_empty);
    EXPECT_STREQ(msc.texname[0], "Untitled");
    ASSERT_EQ(writeout(mode_terrain), 1);
    EXPECT_EQ(read_file(path_of(33, -119)).size(), 80809u + 24);

    // A square with no file: a flat sea with no objects, names or custom cells.
    place(big);
    load(33, -119);
    load(34, -119);
    EXPECT_EQ(objects_held(), 0);
    EXPECT_STREQ(msc.texname[0], "Untitled");
    EXPECT_EQ(planetex[4][4], tex_water);
    EXPECT_EQ(is_water[4][4], 1);
    EXPECT_FLOAT_EQ(planey[4][4], 0.0f);
    EXPECT_FLOAT_EQ(planelat[0][0], 34.0f);
}

// ---- limits -------------------------------------------------------------------------------

// Objects past the slots are left out with one notice, and the square's
// save asks before it replaces the file that holds them: Cancel writes
// nothing, Replace keeps the old file as NAME.damaged.
TEST_F(TerrawrightFiles, ObjectsBeyondTheSlotsAreLeftOutWithOneNoticeAndASaveAsksFirst)
{
    square_file s;
    s.objects.reserve((size_t)(obj_slots + 3) * 24);
    for (int k = 0; k < obj_slots + 3; k++) s.objects += obstacle(obj_building, 33.5f, -118.5f, (float)k);
    const std::string p = place(s), old = s.bytes(), kept = p + ".damaged";
    load(33, -119);
    EXPECT_FLOAT_EQ(obj_hddz[0], 0.0f) << "the first record stays in slot 0";
    EXPECT_FLOAT_EQ(obj_hddz[obj_slots - 1], (float)(obj_slots - 1));
    EXPECT_EQ(objects_held(), obj_slots);
    EXPECT_EQ(error_out(), path_alert_lines("This scenery square holds more objects than Terrawright can keep:", p,
                                            "The first 60000 are kept, the other 3 left out. A save asks first, and "
                                            "keeps this file under a name ending in .damaged."));
    // The square was read: the texture names after the objects too.
    EXPECT_EQ(msc.map_dirty, 0);

    planey[10][10] = 250;   // one edit
    msc.map_dirty = 1;
    for (int answer : {replace_cancel, replace_file}) {
        replace_answer = answer;
        replace_asked.clear();
        EXPECT_EQ(writeout(mode_terrain), answer == replace_file);
        EXPECT_EQ(replace_asked, std::vector<std::string>{"+033-119.env that holds more than Terrawright keeps"});
        if (answer == replace_cancel) {
            EXPECT_TRUE(read_file(p) == old) << "the file byte for byte";
            EXPECT_FALSE(std::filesystem::exists(kept));
            EXPECT_EQ(msc.map_dirty, 1);
        }
    }
    EXPECT_TRUE(read_file(kept) == old) << "the whole file kept beside";
    EXPECT_EQ(read_file(p).size(), old.size() - 3 * 24);
    replace_asked.clear();
    EXPECT_EQ(writeout(mode_terrain), 1);
    EXPECT_TRUE(replace_asked.empty()) << "the file is the editor's now";
}

TEST_F(TerrawrightFiles, CoastlinePointsInsideTheSquareAreKeptUpToTheLimit)
{
    // One block file for squares from 30 N, 120 W: points of several squares,
    // the edges of 33, -119 included.
    std::string text = "I\n1 version\n";
    text += "33.0 -119.0\n34.0 -118.0\n33.5 -118.0\n";          // corners and an edge: inside
    text += "34.01 -118.5\n33.5 -119.01\n32.5 -119.5\n";       // other squares
    write_file(root + "additional nav data/coastlines/+030-120.cst", text);
    load(33, -119);
    EXPECT_EQ(msc.map_coast_i, 3);
    EXPECT_FLOAT_EQ(coast_lat[1], 34.0f);
    EXPECT_FLOAT_EQ(coast_lon[2], -118.0f);
    EXPECT_EQ(error_out(), "");

    for (int extra = 0; extra <= 1; extra++) {
        std::string many = "I\n1 version\n";
        for (int k = 0; k < coast_max + extra; k++) many += "33.5 " + std::to_string(-118.9 + k * 0.0002) + "\n";
        many += "35.5 -118.5\n";
        write_file(root + "additional nav data/coastlines/+030-120.cst", many);
        fresh_error_out();
        load(33, -119);
        EXPECT_EQ(msc.map_coast_i, coast_max);
        // The first points of the file, in its order.
        EXPECT_NEAR(coast_lon[0], -118.9, 5e-5);
        EXPECT_NEAR(coast_lon[coast_max - 1], -118.9 + (coast_max - 1) * 0.0002, 5e-5);
        EXPECT_EQ(count_of(error_out(), "Too many coastline points!"), extra) << "extra " << extra;
    }
}

// A block's coastline file that cannot be read is told once a run, by what
// is wrong with it: the points before a fault are drawn. None is silent.
TEST_F(TerrawrightFiles, ACoastlineFileThatCannotBeReadIsToldOnce)
{
    const std::string p = root + "additional nav data/coastlines/+030-120.cst";
    const char* refused = "This coastline file cannot be read:";
    const char* without = " The squares it covers are drawn without their coastline.";
    const char* damaged = "This coastline file is damaged:";
    const char* before = " Its points before that are drawn; the coast after it is left out.";
    const struct {
        int points;              // drawn in the square
        const char* text;        // nullptr: a folder in its place
        std::string notice;
    } cases[] = {
        {0, "", path_alert_lines(refused, p, std::string("It is empty.") + without)},
        {0, nullptr, path_alert_lines(refused, p, std::string("It is a folder, not a file.") + without)},
        {0, "I\n2 version\n33.5 -118.5\n",
         path_alert_lines(refused, p, std::string("It is version 2; Terrawright reads version 1.") + without)},
        {1, "I\n1 version\n33.5 -118.5\n33.6 west\n33.7 -118.5\n",
         path_alert_lines(damaged, p, std::string("Line 4 holds 'west' where a number belongs.") + before)},
        {1, "I\n1 version\n33.5 -118.5\n33.6",
         path_alert_lines(damaged, p, std::string("It is cut short: it ends at line 4.") + before)},
        // Whole, without its last line's end.
        {2, "I\n1 version\n33.5 -118.5\n33.6 -118.5", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "a folder");
        start_afresh();
        std::filesystem::remove_all(p);
        if (c.text) write_file(p, c.text);
        else std::filesystem::create_directories(p);
        fresh_error_out();
        load(33, -119);
        EXPECT_EQ(msc.map_coast_i, c.points);
        load(34, -118);   // another square of the block
        EXPECT_EQ(error_out(), c.notice);
    }
    std::filesystem::remove_all(p);
}

// ---- damaged squares ---------------------------------------------------------------------

TEST_F(TerrawrightFiles, ADamagedSquareLeavesTheSquareShown)
{
    square_file good;
    good.height = [](int, int) { return 321.0f; };
    good.objects = obstacle(obj_headed_tower, 33.4f, -118.4f, 60);
    place(good);
    load(33, -119);
    ASSERT_FLOAT_EQ(planey[9][9], 321.0f);

    struct damage {
        const char* what;
        std::string bytes;
        const char* words;
    };
    square_file other;
    other.lat = 34;
    std::string whole = other.bytes();
    square_file nan_height = other;
    nan_height.height = [](int i, int j) { return i == 30 && j == 60 ? NAN : 5.0f; };
    square_file nan_object = other;
    nan_object.objects = obstacle(obj_building, INFINITY, -118.5f, 40);
    square_file no_end = other;
    no_end.objects = obstacle(obj_building, 34.5f, -118.5f, 40);
    no_end.end_mark = false;
    no_end.names = 0;
    const char* const cut = "It is cut short.";
    const char* const values = "It holds values no such file holds: it is damaged.";
    const damage cases[] = {
        {"cut inside the grid", whole.substr(0, header_bytes + 1000 * point_bytes + 6), cut},
        {"cut inside an object",
         whole.substr(0, objects_at) + obstacle(obj_building, 34.5f, -118.5f, 40).substr(0, 10), cut},
        {"no end of the objects", no_end.bytes(), cut},
        {"a height that is no number", nan_height.bytes(), values},
        {"an object off every map", nan_object.bytes(), values},
    };
    for (const damage& d : cases) {
        fresh_error_out();
        std::string p = path_of(34, -119);
        write_file(p, d.bytes);
        msc.map_dirty = 1;
        msc.map_zoom = 3;
        load(34, -119);
        EXPECT_FLOAT_EQ(msc.map_latfile, 33.0f) << d.what;
        EXPECT_FLOAT_EQ(planelat[0][0], 33.0f) << d.what;
        EXPECT_FLOAT_EQ(planey[9][9], 321.0f) << d.what;
        EXPECT_EQ(obj_type[0], obj_headed_tower) << d.what;
        EXPECT_EQ(msc.map_dirty, 1) << d.what << ": the edits of the square shown are still unsaved";
        EXPECT_FLOAT_EQ(msc.map_zoom, 3.0f) << d.what;
        EXPECT_EQ(error_out(), path_alert_lines("This scenery square is damaged:", p,
                                                std::string(d.words) +
                                                    " Terrawright stays on the square it showed before."))
            << d.what;
    }
}

TEST_F(TerrawrightFiles, ASquareThatIsThereButDoesNotOpenLeavesTheSquareShown)
{
    square_file good;
    good.objects = obstacle(obj_headed_tower, 33.4f, -118.4f, 60);
    place(good);
    load(33, -119);
    // A link to nowhere: the name is there, but nothing opens. Under its
    // own name, and under the name in other letters, which the reader takes
    // too and the notice names as it is.
    std::string p = path_of(34, -119);
    std::filesystem::create_directories(std::filesystem::path(p).parent_path());
    for (std::string name : {p, p.substr(0, p.size() - 3) + "ENV"}) {
        SCOPED_TRACE(name);
        fresh_error_out();
        std::filesystem::create_symlink(root + "nowhere.env", name);
        msc.map_dirty = 1;
        load(34, -119);
        EXPECT_FLOAT_EQ(msc.map_latfile, 33.0f);
        EXPECT_EQ(obj_type[0], obj_headed_tower);
        EXPECT_EQ(msc.map_dirty, 1);
        EXPECT_EQ(error_out(), path_alert_lines("This scenery square cannot be read:", name,
                                                "It is there, but it does not open: check its owner and permissions. "
                                                "Terrawright stays on the square it showed before."));
        EXPECT_TRUE(std::filesystem::is_symlink(name));
        std::filesystem::remove(name);
    }
}

// A folder by the square's name is no square either: told for what it is,
// and the square shown before stays.
TEST_F(TerrawrightFiles, AFolderByTheSquaresNameLeavesTheSquareShown)
{
    square_file good;
    good.objects = obstacle(obj_headed_tower, 33.4f, -118.4f, 60);
    place(good);
    load(33, -119);
    const std::string p = path_of(34, -119);
    std::filesystem::create_directories(p);
    fresh_error_out();
    load(34, -119);
    EXPECT_FLOAT_EQ(msc.map_latfile, 33.0f);
    EXPECT_EQ(obj_type[0], obj_headed_tower);
    EXPECT_EQ(error_out(), path_alert_lines("This scenery square cannot be read:", p,
                                            "It is a folder, not a file. "
                                            "Terrawright stays on the square it showed before."));
    EXPECT_TRUE(std::filesystem::is_directory(p));
}

// The sweep of the squares a user brings to Terrawright
// (support/file_faults.h): each fault is told by the file's name, and the
// editor stays on the square it showed. Squares are named from the program
// folder, checked at the start, so that no name too long comes here.
TEST_F(TerrawrightFiles, TheSquareReaderTellsEachFaultByTheFilesNameAndGoesOn)
{
    square_file good;
    const std::vector<file_reader> readers = {
        {"a scenery square", path_of(34, -119), good.bytes(),
         [&] {
             place(good);
             load(33, -119);
         },
         [&] { load(34, -119); }, 0, 1},
    };
    sweep_file_readers(readers, [] {});
}

// A square's file with its version bytes set to version.
static std::string with_version(std::string bytes, int version)
{
    bytes.replace(1, 4, i4(version));
    return bytes;
}

TEST_F(TerrawrightFiles, ADamagedSquareAtStartLeavesTheFlatSea)
{
    // Cut in the grid or inside the header, empty, of another version, or
    // with its version bytes damaged into another number: all are a file
    // that is there, not a missing square, which the next save would
    // replace without a word.
    square_file s;
    const std::string whole = s.bytes();
    write_file(root + "additional nav data/coastlines/+030-120.cst", "I\n1 version\n33.5 -118.5\n");
    struct start_case {
        const char* what;
        std::string bytes;
        const char* first;
        const char* words;
    };
    const char* const damaged = "This scenery square is damaged:";
    const char* const unread = "This scenery square cannot be read:";
    const start_case cases[] = {
        {"cut inside the grid", whole.substr(0, 4000), damaged, "It is cut short."},
        {"cut inside the header", whole.substr(0, 3), damaged, "It is cut short inside its header."},
        {"empty", "", damaged, "It is empty."},
        {"another kind", "PK\3\4" + whole.substr(4), damaged,
         "It is not a scenery square: its header is not the header of one."},
        {"version 7", with_version(whole, 7), unread, "It is version 7; Terrawright reads versions 3 and 4."},
        {"version bytes damaged", with_version(whole, 0x01000004), unread,
         "It is version 16777220; Terrawright reads versions 3 and 4."},
        {"version bytes negative", with_version(whole, -4), unread, "It is version -4; Terrawright reads versions 3 and 4."},
    };
    for (const start_case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_error_out();
        std::string p = place(s);
        write_file(p, c.bytes);
        load(33, -119);
        EXPECT_FLOAT_EQ(msc.map_latfile, 33.0f);
        EXPECT_FLOAT_EQ(planey[3][3], 0.0f);
        EXPECT_EQ(is_water[3][3], 1);
        EXPECT_EQ(planetex[3][3], tex_water) << "the sea is textured as a sea";
        EXPECT_EQ(objects_held(), 0);
        EXPECT_EQ(msc.map_coast_i, 1) << "the sea shows the square's coast";
        // No square was shown before: the notice says what is shown instead.
        EXPECT_EQ(error_out(), path_alert_lines(c.first, p,
                                                std::string(c.words) +
                                                    " Terrawright shows an empty sea in its place. A save asks first, "
                                                    "and keeps this file under a name ending in .damaged."));
        EXPECT_TRUE(read_file(p) == c.bytes) << "the file byte for byte";
    }
    // A square with no file is the sea, and no word.
    fresh_error_out();
    std::filesystem::remove(path_of(33, -119));
    load(33, -119);
    EXPECT_EQ(is_water[3][3], 1);
    EXPECT_EQ(error_out(), "");
}

// The flat sea standing in for a square's file that could not be read is
// saved over it only on Replace, which keeps the old file beside the new one.
TEST_F(TerrawrightFiles, ASaveOverASquareThatCouldNotBeReadAsksFirst)
{
    square_file s;
    const std::string whole = s.bytes();
    const std::string p = path_of(33, -119), kept = p + ".damaged";
    struct unread {
        const char* what;
        std::string bytes;       // empty: a link to nowhere
    };
    const unread cases[] = {
        {"cut inside the grid", whole.substr(0, 4000)},
        {"cut inside the header", whole.substr(0, 3)},
        {"another version", with_version(whole, 7)},
        {"version bytes damaged", with_version(whole, 0x01000004)},
        {"a link to nowhere", ""},
    };
    for (const unread& c : cases) {
        for (int answer : {replace_cancel, replace_file}) {
            SCOPED_TRACE(std::string(c.what) + (answer == replace_file ? ", Replace" : ", Cancel"));
            std::filesystem::remove(p);
            std::filesystem::remove(kept);
            if (c.bytes.empty()) std::filesystem::create_symlink(root + "nowhere.env", p);
            else write_file(p, c.bytes);
            load(33, -119);
            planey[10][10] = 250;            // one edit
            msc.map_dirty = 1;
            replace_answer = answer;
            replace_asked.clear();
            int saved = writeout(mode_terrain);
            ASSERT_EQ(replace_asked, std::vector<std::string>{"+033-119.env that could not be read"});
            if (answer == replace_cancel) {
                EXPECT_EQ(saved, 0);
                EXPECT_EQ(msc.map_dirty, 1);
                if (c.bytes.empty()) {
                    EXPECT_TRUE(std::filesystem::is_symlink(p));
                } else {
                    EXPECT_TRUE(read_file(p) == c.bytes) << "the file byte for byte";
                }
                EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(kept)));
                EXPECT_FALSE(std::filesystem::exists(p + ".new"));
                continue;
            }
            EXPECT_EQ(saved, 1);
            EXPECT_EQ(msc.map_dirty, 0);
            std::string b = read_file(p);
            ASSERT_EQ(b.size(), 80809u);
            EXPECT_FLOAT_EQ(float_at(b, header_bytes + (10 * 60 + 10) * point_bytes + 8), 250.0f);
            if (c.bytes.empty()) {
                EXPECT_TRUE(std::filesystem::is_symlink(kept)) << "the link is kept as it was";
            } else {
                EXPECT_TRUE(read_file(kept) == c.bytes) << "the old bytes kept beside";
            }
            // The file is the editor's now: the next save asks no more.
            replace_asked.clear();
            planey[10][10] = 300;
            EXPECT_EQ(writeout(mode_terrain), 1);
            EXPECT_TRUE(replace_asked.empty());
        }
    }
}

TEST_F(TerrawrightFiles, OnlyTheSeaStandingInForAnUnreadFileAsksAndAFailedSavePutsItBack)
{
    const std::string damaged = square_file().bytes().substr(0, 4000);
    auto place_damaged = [&](float lat) {
        std::string p = path_of(lat, -119);
        write_file(p, damaged);
        return p;
    };
    const std::string a = place_damaged(33), c = place_damaged(35);
    square_file good;
    good.lat = 34;
    place(good);

    // Shown first as the sea, then a good square, then back: the good one
    // stays and is saved without a question; the damaged file is untouched.
    load(33, -119);
    load(34, -119);
    load(33, -119);
    ASSERT_FLOAT_EQ(msc.map_latfile, 34.0f);
    EXPECT_EQ(writeout(mode_terrain), 1);
    EXPECT_TRUE(replace_asked.empty());
    EXPECT_TRUE(read_file(a) == damaged);

    // A good square, then a damaged one opened later: the good one stays and
    // is saved without a question.
    load(35, -119);
    ASSERT_FLOAT_EQ(msc.map_latfile, 34.0f);
    EXPECT_EQ(writeout(mode_terrain), 1);
    EXPECT_TRUE(replace_asked.empty());
    EXPECT_TRUE(read_file(c) == damaged);

    // The sea of a damaged square, then another damaged one: the sea stays,
    // and still stands in for its own file.
    start_afresh();
    load(33, -119);
    load(35, -119);
    ASSERT_FLOAT_EQ(msc.map_latfile, 33.0f);
    EXPECT_EQ(writeout(mode_terrain), 0);
    EXPECT_EQ(replace_asked.size(), 1u);
    EXPECT_TRUE(read_file(a) == damaged);

    // Replace, but the new file cannot be written: the old one is back under
    // its name and nothing is left beside it.
    std::filesystem::create_directories(a + ".new");
    replace_answer = replace_file;
    EXPECT_EQ(writeout(mode_terrain), 0);
    EXPECT_TRUE(read_file(a) == damaged);
    EXPECT_FALSE(std::filesystem::exists(a + ".damaged"));
    std::filesystem::remove(a + ".new");

    // A file kept from before is not replaced: the next one gets a name of its own.
    write_file(a + ".damaged", "kept before");
    EXPECT_EQ(writeout(mode_terrain), 1);
    EXPECT_EQ(read_file(a + ".damaged"), "kept before");
    EXPECT_TRUE(read_file(a + ".2.damaged") == damaged);
}

// The first notice of a save puts a folder where the square's file stood,
// so that the file put aside cannot go back, whoever runs the test.
std::string blocked_path;
void block_the_put_back(int id)
{
    if (id == win_alert && !blocked_path.empty()) {
        std::filesystem::create_directories(blocked_path + "/in the way");
        blocked_path.clear();
    }
    mnw.topwin = id == win_alert ? win_main : id;   // the notice answered at once
}

TEST_F(TerrawrightFiles, APutBackThatFailsSaysWhereTheOldSquareIs)
{
    const std::string p = path_of(33, -119), kept = p + ".damaged";
    const std::string damaged = square_file().bytes().substr(0, 4000);
    write_file(p, damaged);
    load(33, -119);
    msc.map_dirty = 1;
    // Replace, then the new file cannot be written, then the old one cannot
    // go back.
    std::filesystem::create_directories(p + ".new");
    replace_answer = replace_file;
    const shell_calls before = shell;
    ogl_ready = 1;
    shell.MACIBM_startwind = block_the_put_back;
    blocked_path = p;
    fresh_error_out();
    const int saved = writeout(mode_terrain);
    shell = before;
    ogl_ready = 0;
    EXPECT_EQ(saved, 0);
    EXPECT_TRUE(std::filesystem::is_directory(p)) << "the folder stood in the way";
    EXPECT_EQ(msc.map_dirty, 1);
    EXPECT_TRUE(read_file(kept) == damaged) << "the old square is kept whole";
    const std::string told = error_out();
    const std::string put_back =
        path_alert_lines("The square was not saved, and its old file could not be put back. It is kept here:", kept,
                         "Nothing stands under its own name +033-119.env now: rename the kept file back to that name "
                         "to use it again.");
    ASSERT_GE(told.size(), put_back.size());
    EXPECT_EQ(told.substr(told.size() - put_back.size()), put_back) << told;
}

// A square's file keeps the name it has on the disk, in whatever case;
// a square with none yet gets the built name.
TEST_F(TerrawrightFiles, ASaveWritesTheFileByTheNameItHasOnTheDisk)
{
    const std::string p = path_of(33, -119), upper = p.substr(0, p.size() - 3) + "ENV";
    for (const std::string& name : {upper, p, std::string()}) {
        SCOPED_TRACE(name.empty() ? "no file" : name);
        std::filesystem::remove(p);
        std::filesystem::remove(upper);
        if (!name.empty()) {
            place(square_file());
            std::filesystem::rename(p, name);
        }
        load(33, -119);
        planey[5][5] = 77;
        msc.map_dirty = 1;
        ASSERT_EQ(writeout(mode_terrain), 1);
        const std::string written = name.empty() ? p : name, twin = written == p ? upper : p;
        EXPECT_FLOAT_EQ(float_at(read_file(written), header_bytes + (5 * 60 + 5) * point_bytes + 8), 77.0f);
        EXPECT_FALSE(std::filesystem::exists(twin));
    }
}

TEST_F(TerrawrightFiles, AFileEndingInItsNamesKeepsTheRestUntitled)
{
    square_file s;
    s.names = 1;
    s.name0 = "sub/first";
    std::string b = s.bytes() + name40("sub/second").substr(0, 12);
    write_file(place(s), b);
    load(33, -119);
    EXPECT_STREQ(msc.texname[0], "sub/first");
    EXPECT_STREQ(msc.texname[1], "Untitled");
    EXPECT_EQ(error_out(), "");
}

// ---- a save that fails ----------------------------------------------------------------------

TEST_F(TerrawrightFiles, ASaveIntoAReadOnlyFolderKeepsTheOldFileAndTheFlag)
{
    square_file s;
    std::string p = place(s);
    std::string before = read_file(p);
    load(33, -119);
    planey[10][10] = 999;
    msc.map_dirty = 1;
    std::string folder = std::filesystem::path(p).parent_path().string();
    const bool as_root = geteuid() == 0;
    if (as_root) {
        ASSERT_EQ(chmod(test_scratch_folder(), 0755), 0);
    }
    ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
    if (as_root) {
        ASSERT_EQ(seteuid(65534), 0);
    }
    int saved = writeout(mode_terrain);
    scripted_answer = nuke_save;
    int go_on = handle_save(mode_terrain, msc.map_dirty);
    if (as_root) {
        ASSERT_EQ(seteuid(0), 0);
    }
    chmod(folder.c_str(), 0755);
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(go_on, 0) << "a failed save must not let Quit or a change of square go on";
    EXPECT_EQ(msc.map_dirty, 1);
    EXPECT_EQ(read_file(p), before);
    EXPECT_NE(error_out().find("It is recommended that you only use Terrawright to modify existing .env files"),
              std::string::npos);
}

// The new file is written whole but cannot take the old one's place (a
// folder stands there): no save, the flag stays, nothing is left behind, and
// the notice says what was not saved; only a square is an .env file.
TEST_F(TerrawrightFiles, ASaveThatCannotReplaceTheFileIsNoSave)
{
    snprintf(apt_path, path_max, "%sapt.dat", root.c_str());
    snprintf(nav_path, path_max, "%snav.dat", root.c_str());
    std::filesystem::create_directories(apt_path);
    std::filesystem::create_directories(nav_path);
    std::filesystem::create_directories(path_of(33, -119));
    // The folder is what stands in the way: no advice about new .env files.
    struct { int kind; int* flag; std::string path; const char* unsaved; } cases[] = {
        {mode_terrain, &msc.map_dirty, path_of(33, -119), "Nothing was written."},
        {mode_airports, &msc.apt_dirty, apt_path, "The airports and runways you changed were not saved."},
        {mode_navaids, &msc.nav_dirty, nav_path, "The navaids you changed were not saved."},
    };
    for (auto& c : cases) {
        fresh_error_out();
        *c.flag = 1;
        scripted_answer = nuke_save;
        EXPECT_EQ(writeout(c.kind), 0) << c.kind;
        EXPECT_EQ(handle_save(c.kind, *c.flag), 0) << c.kind;
        EXPECT_EQ(*c.flag, 1) << c.kind;
        EXPECT_TRUE(std::filesystem::is_directory(c.path));
        EXPECT_FALSE(std::filesystem::exists(c.path + ".new")) << c.kind;
        EXPECT_NE(error_out().find(path_alert_lines(save_blocked_by_folder, c.path, c.unsaved)), std::string::npos)
            << error_out();
        EXPECT_EQ(error_out().find("It is recommended"), std::string::npos) << c.kind;
    }
}

// ---- the save question --------------------------------------------------------------------

TEST_F(TerrawrightFiles, TheSaveQuestionGoesOnOnlyWhenNothingIsLost)
{
    struct ask_case {
        int kind, dirty, answer;
        int result, asked;
        const char* name;
        int written;
    };
    const ask_case cases[] = {
        {mode_terrain, 0, nuke_cancel, 1, 0, "", 0},
        {mode_terrain, 1, nuke_save, 1, 1, "Terrain file", 1},
        {mode_terrain, 1, nuke_discard, 1, 1, "Terrain file", 0},
        {mode_terrain, 1, nuke_cancel, 0, 1, "Terrain file", 0},
        {mode_airports, 1, nuke_cancel, 0, 1, "Airport file", 0},
        {mode_navaids, 1, nuke_discard, 1, 1, "Navaid file", 0},
    };
    for (const ask_case& c : cases) {
        std::filesystem::remove(path_of(33, -119));
        questions = 0;
        asked_about.clear();
        scripted_answer = c.answer;
        msc.map_dirty = c.dirty;
        EXPECT_EQ(handle_save(c.kind, c.dirty), c.result) << c.name << " " << c.answer;
        EXPECT_EQ(questions, c.asked);
        EXPECT_EQ(asked_about, c.name);
        EXPECT_EQ(std::filesystem::exists(path_of(33, -119)), c.written == 1) << c.name << " " << c.answer;
    }
}

// ---- the databases -------------------------------------------------------------------------

TEST_F(TerrawrightFiles, TheDatabasesAreWrittenFromTheTables)
{
    snprintf(apt_path, path_max, "%sadditional nav data/apt.dat", root.c_str());
    snprintf(nav_path, path_max, "%sadditional nav data/nav.dat", root.c_str());
    snprintf(copyright_apt, line_max, "airports of the test");
    snprintf(copyright_nav, line_max, "navaids of the test");
    auto airport = [](int a, float h, const char* id, const char* name, int lo, int hi) {
        apt_h[a] = h;
        apt_twr[a] = 1;
        apt_bld[a] = 0;
        snprintf(apt_id[a], 5, "%s", id);
        snprintf(apt_name[a], 40, "%s", name);
        apt_lo_ind[a] = lo;
        apt_hi_ind[a] = hi;
    };
    auto runway = [](int r, float lat, float lon, int num, char side, float hdg, int code) {
        rwy_lat[r] = lat;
        rwy_lon[r] = lon;
        rwy_num[r] = num;
        rwy_lcr[r] = side;
        rwy_hdng[r] = hdg;
        rwy_len[r] = 8000;
        rwy_width[r] = 150;
        rwy_code[r] = code;
    };
    airport(0, 1159, "KSBD", "San Bernardino", 0, 1);
    airport(1, 20, "KXYZ", "No Runways", 2, 1);
    airport(2, 500, "KABC", "Third", 2, 2);
    runway(0, 34.1f, -117.2f, 6, 'x', 60, 1111111);
    runway(1, 34.1f, -117.2f, 24, 'L', 240, 3364215);
    runway(2, 33.5f, -118.5f, 18, 'R', 180, 2111111);
    apt_wrl_max = 2;
    rwy_wrl_max = 2;
    auto navaid = [](int n, int type, const char* id, int frq) {
        nav_type[n] = type;
        nav_lat[n] = 34.0f;
        nav_lon[n] = -117.0f;
        nav_h[n] = 1000;
        nav_frq[n] = frq;
        nav_hdng[n] = 90;
        snprintf(nav_id[n], 5, "%s", id);
        snprintf(nav_name[n], 40, "%s", id);
    };
    navaid(0, 3, "PDZ", 11220);
    navaid(1, 0, "GONE", 11300);     // deleted
    navaid(2, 10, "BAD", 11400);     // no type of ours
    navaid(world_nav_max - 1, 2, "LAST", 338);
    msc.apt_dirty = msc.nav_dirty = 1;
    ASSERT_EQ(writeout(mode_airports), 1);
    ASSERT_EQ(writeout(mode_navaids), 1);
    EXPECT_EQ(msc.apt_dirty, 0);
    EXPECT_EQ(msc.nav_dirty, 0);

    std::string apt = read_file(apt_path);
    EXPECT_EQ(apt.substr(0, 28), "I\n500 airports of the test\n\n");
    EXPECT_EQ(count_of(apt, "\n\n1 "), 3) << "an empty line before each airport";
    EXPECT_EQ(count_of(apt, "\n10 "), 3);
    EXPECT_LT(apt.find("KXYZ"), apt.find("KABC"));
    EXPECT_EQ(apt.find("KXYZ No Runways\n\n1 "), apt.find("KXYZ")) << "an airport without runways has no runway lines";
    EXPECT_NE(apt.find(" 3364215\n"), std::string::npos);
    EXPECT_EQ(apt.substr(apt.size() - 4), "\n99\n");

    std::string nav = read_file(nav_path);
    EXPECT_EQ(nav.substr(0, 25), "I\n500 navaids of the test");
    EXPECT_NE(nav.find("PDZ"), std::string::npos);
    EXPECT_NE(nav.find("LAST"), std::string::npos) << "a navaid in the last slot is saved";
    EXPECT_EQ(nav.find("GONE"), std::string::npos);
    EXPECT_EQ(nav.find("BAD"), std::string::npos);
    EXPECT_EQ(writeout(201), 0) << "no file of the obstacle mode";
}

}  // namespace
