// The airfoil reader: a file laid out as the airfoil editor writes it lands
// in its one slot of the tables with its zero-lift angle; bad files (cut,
// corrupt, unusable, missing) are refused with a notice that names the file
// and the part using it and says what is wrong, and never read past a
// table; the shipped airfoils read without a word.
#include <gtest/gtest.h>

#include "HL_FILE.h"
#include "HL_MNW.h"
#include "records.h"
#include "test_support.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

// ---- a test airfoil file -----------------------------------------------------

// Distinct values for every table so that a row read into the wrong place,
// side or table shows: i is the angle's table index 0..270.
static float cl_neg(int i) { return -0.5f - i / 1000.0f; }
// At i = 150 these give lift -0.65 and 0.65 and drag 0.025 and 0.035, so the four tables differ at
// every index.
static float cd_neg(int i) { return 0.01f + i / 10000.0f; }
static float cl_pos(int i) { return 0.5f + i / 1000.0f; }
static float cd_pos(int i) { return 0.02f + i / 10000.0f; }

// Converts a table index to the alpha written in the file: tenths of a degree up to ±200, whole
// degrees beyond. So i = 150 is 15.0, i = 200 is 20.0, i = 201 is 21.0 and i = 270 is 90.0.
static float angle(int i) { return i < -200 ? i + 180.0f : i > 200 ? i - 180.0f : i / 10.0f; }

static std::string row(int i, float cl, float cd)
{
    char s[64];
    // "%4.1f" pads short alphas, so 0.0 comes out as " 0.0" with a leading blank.
    snprintf(s, sizeof s, "%4.1f %8.5f %8.5f", angle(i), cl, cd);
    return s;
}
// Rows below index 100 carry only drag, because the lift tables start at index 100.
static std::string row(int i, float cd)
{
    char s[64];
    snprintf(s, sizeof s, "%4.1f %8.5f", angle(i), cd);
    return s;
}

// The file line by line; the line numbers of its parts.
const int line_device = 2, line_constants = 3, line_clM = 277;
static int line_neg(int i) { return i >= 100 ? 5 + (270 - i) : 176 + (99 - i); }
static int line_pos(int i) { return i < 100 ? 286 + i : 386 + (i - 100); }

static std::vector<std::string> foil_lines(void)
{
    // The constants give clB 0.25 and clM 0.1. The zero-lift angle checked below is -clB / clM =
    // -0.25 / 0.1 = -2.5.
    std::vector<std::string> l = {"I", "363 version", "1234 device type code",
        // trat, Re, almin, almax, clB, clM, then the editor's other parameters
        "constants:  0.120000 3.100000 -14.000000 16.500000 0.250000 0.100000 1.0 2.0 3.0 4.0 5.0 6.0 7.0 8.0 "
        "9.0 10.0 11.0 12.0 13.0 14.0 15.0 16.0 17.0 18.0 19.0",
        "index     cl         cd"};
    for (int i = 270; i >= 100; i--) l.push_back(row(-i, cl_neg(i), cd_neg(i)));
    for (int i = 99; i >= 0; i--) l.push_back(row(-i, cd_neg(i)));
    // This blank line (index 276) and the one at index 285 belong to the layout that line_neg and
    // line_pos count on.
    l.push_back("");
    for (const char* v : {" 0.10000   clM", " 0.25000   clB", "-0.01000 cmal2", "-0.02000 cmal3", "-0.03000   cm1",
                          "-0.04000   cm2", "-0.05000   cm3", "-0.06000   cm4"})
        l.push_back(v);
    l.push_back("");
    for (int i = 0; i < 100; i++) l.push_back(row(i, cd_pos(i)));
    for (int i = 100; i <= 270; i++) l.push_back(row(i, cl_pos(i), cd_pos(i)));
    return l;
}

static std::string joined(const std::vector<std::string>& lines, const char* eol = "\n")
{
    std::string s;
    // Every line, the last one included, ends with eol.
    for (auto& line : lines) s += line + eol;
    return s;
}

static void write_foil(const std::string& name, const std::vector<std::string>& lines, const char* eol = "\n")
{
    write_file(std::string(test_scratch_folder()) + name, joined(lines, eol));
}

class Airfoils : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Airfoil names are looked up under afl_path, so each test reads the files it wrote to the
        // scratch folder.
        snprintf(afl_path, path_max, "%s", test_scratch_folder());
        ogl_ready = 0;
        // Truncated for each test so that only that test's notices are checked.
        err.open("Error.out", std::ios::out | std::ios::trunc);
    }
    void TearDown() override
    {
        err.close();
    }
};

// ---- reading ---------------------------------------------------------------------

TEST_F(Airfoils, FileLandsInItsOneSlot)
{
    // 557 lines are 5 header lines, 171 rows with lift and 100 drag-only rows per side, two blanks
    // and 8 labelled values.
    ASSERT_EQ(foil_lines().size(), 557u);
    ASSERT_EQ(foil_lines()[line_neg(270)].rfind("-90.0", 0), 0u);
    ASSERT_EQ(foil_lines()[line_pos(200)].rfind("20.0", 0), 0u);
    write_foil("test.afl", foil_lines());
    static airfoilstruct before[2];
    // The 0x5a fill marks every byte, so a write outside the target slot shows in the final
    // compare.
    memset(afl, 0x5a, sizeof afl);
    memcpy(before, afl, sizeof afl);

    float almax = 0;
    // Part 7, indexes 1 and 0, and a last argument of 1 select afl[1] and the [7][1][0] entries of
    // its tables. trat takes only the first two indexes.
    grabafoil("test.afl", 7, 1, 0, &almax, 1);
    const airfoilstruct& a = afl[1];
    EXPECT_FLOAT_EQ(almax, 16.5f);
    EXPECT_FLOAT_EQ(a.trat[7][1], 0.12f);
    EXPECT_FLOAT_EQ(a.Re[7][1][0], 3.1f);
    EXPECT_FLOAT_EQ(a.clM[7][1][0], 0.1f);
    EXPECT_FLOAT_EQ(a.clB[7][1][0], 0.25f);
    EXPECT_FLOAT_EQ(a.al_zl[7][1][0], -2.5f);
    float cm[6] = {a.cmal2[7][1][0], a.cmal3[7][1][0], a.cm1[7][1][0], a.cm2[7][1][0], a.cm3[7][1][0], a.cm4[7][1][0]};
    for (int k = 0; k < 6; k++) EXPECT_FLOAT_EQ(cm[k], -0.01f * (k + 1)) << k;
    for (int i = 0; i <= 270; i++) {
        EXPECT_NEAR(a.cdneg[7][1][0][i], cd_neg(i), 1e-6) << i;
        EXPECT_NEAR(a.cdpos[7][1][0][i], cd_pos(i), 1e-6) << i;
        if (i < 100) continue;
        // Lift tables hold only indexes 100..270, so table row i is stored at i - 100.
        EXPECT_NEAR(a.clneg[7][1][0][i - 100], cl_neg(i), 1e-6) << i;
        EXPECT_NEAR(a.clpos[7][1][0][i - 100], cl_pos(i), 1e-6) << i;
    }

    // Nothing else moved: blank out this slot in both and compare the rest.
    static airfoilstruct now[2];
    memcpy(now, afl, sizeof afl);
    for (airfoilstruct* t : {&now[1], &before[1]}) {
        t->trat[7][1] = 0;
        t->Re[7][1][0] = t->al_zl[7][1][0] = t->clM[7][1][0] = t->clB[7][1][0] = 0;
        t->cmal2[7][1][0] = t->cmal3[7][1][0] = t->cm1[7][1][0] = t->cm2[7][1][0] = t->cm3[7][1][0] = t->cm4[7][1][0] = 0;
        memset(t->clpos[7][1][0], 0, sizeof t->clpos[7][1][0]);
        memset(t->clneg[7][1][0], 0, sizeof t->clneg[7][1][0]);
        memset(t->cdpos[7][1][0], 0, sizeof t->cdpos[7][1][0]);
        memset(t->cdneg[7][1][0], 0, sizeof t->cdneg[7][1][0]);
    }
    EXPECT_EQ(memcmp(now, before, sizeof now), 0);
}

// A row less its alpha, which may be padded with a blank in front.
static std::string after_alpha(const std::string& row)
{
    // Skips leading blanks, then returns from the first blank after the alpha. For example, " 0.0
    // 0.02000" gives " 0.02000".
    return row.substr(row.find(' ', row.find_first_not_of(' ')));
}

TEST_F(Airfoils, EdgesOfTheChecksAndTheAlphaColumnAreAccepted)
{
    struct { const char* what; void (*edit)(std::vector<std::string>&); } cases[] = {
        {"lift of exactly 2.0 and -2.0, drag of exactly 0.0", [](std::vector<std::string>& l) {
             // The limits themselves are accepted: lift of exactly ±2 and drag of exactly 0.
             l[line_pos(150)] = "40.0 2.00000 0.00000";
             l[line_neg(150)] = "-40.0 -2.00000 0.00000";
             l[line_pos(0)] = "0.0 0.00000";
         }},
        {"an alpha column of any numbers", [](std::vector<std::string>& l) {
             for (int i = 0; i <= 270; i++) {
                 // The reader takes rows by their position and does not check the alpha column.
                 l[line_pos(i)] = "-777" + after_alpha(l[line_pos(i)]);
                 l[line_neg(i)] = "1e3" + after_alpha(l[line_neg(i)]);
             }
         }},
        {"lines ended by CR LF", [](std::vector<std::string>& l) { for (auto& s : l) s += "\r"; }},
        {"the last line without its end", [](std::vector<std::string>&) {}},
    };
    for (auto& c : cases) {
        auto lines = foil_lines();
        c.edit(lines);
        std::string text = joined(lines);
        // The fourth case edits no lines; it only drops the final "\n".
        if (std::string(c.what).find("without") != std::string::npos) text.pop_back();
        write_file(std::string(test_scratch_folder()) + "edge.afl", text);
        memset(&afl[0], 0, sizeof afl[0]);
        float almax = 0;
        // Reads into afl[0] at part 4 with indexes 0 and 1.
        grabafoil("edge.afl", 4, 0, 1, &almax, 0);
        EXPECT_FLOAT_EQ(almax, 16.5f) << c.what;
        EXPECT_NEAR(afl[0].cdpos[4][0][1][270], cd_pos(270), 1e-6) << c.what;
        // Index 170 of the lift table holds row 270.
        EXPECT_NEAR(afl[0].clpos[4][0][1][170], cl_pos(270), 1e-6) << c.what;
        EXPECT_FLOAT_EQ(afl[0].al_zl[4][0][1], -2.5f) << c.what;
    }
    // Index 50 is row 150, which the first case set to 2.0. The later reads replaced it with 0.65.
    EXPECT_FLOAT_EQ(afl[0].clpos[4][0][1][50], 0.65f);
}

// ---- bad files ---------------------------------------------------------------------

// What the notice says of a user's airfoil at the start: the default flies instead.
static const char* const falls_back = "I will load the default Cessna 172 instead.";
static const char* const corrupted = "An airfoil file is corrupted! The name of the airfoil is:";

TEST_F(Airfoils, BadFilesAreRefusedWithTheirNotice)
{
    // On the disk as "Bad.afl": every notice names it so, not as the aircraft does.
    const std::string path = std::string(test_scratch_folder()) + "Bad.afl";
    // Notices count lines from 1, so an offending 0-based index n is reported as n + 1, and a file
    // cut to n lines ends at line n.
    auto cut_at = [](int line) { return "It is cut short: it ends at line " + std::to_string(line) + "."; };
    auto word_at = [](int line, const char* word) {
        return "Line " + std::to_string(line) + " holds '" + word + "' where a number belongs.";
    };
    const std::string absurd_lift = "This foil has absurd lift values! Correct it in 'Foilwright'. Try re-saving the "
                                    "foil in Foilwright if needed!";
    const std::string correct = " Correct it in 'Foilwright'.";
    const struct {
        const char* what;
        void (*edit)(std::vector<std::string>&);
        const char* before;
        std::string words;
    } cases[] = {
        {"cut inside the negative lift table", [](std::vector<std::string>& l) { l.resize(line_neg(180)); }, corrupted,
         cut_at(line_neg(180))},
        {"cut after the labelled values", [](std::vector<std::string>& l) { l.resize(line_clM + 8); }, corrupted,
         cut_at(line_clM + 8)},
        {"cut in the last row", [](std::vector<std::string>& l) { l.back() = "90.0 0.77000"; }, corrupted, cut_at(557)},
        {"cut inside the constants line",
         [](std::vector<std::string>& l) {
             l.resize(line_constants);
             l.push_back("constants:  0.12");
         },
         corrupted, cut_at(line_constants + 1)},
        {"a word in a drag row", [](std::vector<std::string>& l) { l[line_pos(42)] = "4.2 lots"; }, corrupted,
         word_at(line_pos(42) + 1, "lots")},
        {"no number where the lift slope stands", [](std::vector<std::string>& l) { l[line_clM] = "   clM"; },
         corrupted, word_at(line_clM + 1, "clM")},
        {"a device code that is no number", [](std::vector<std::string>& l) { l[line_device] = "airfoil"; }, corrupted,
         word_at(line_device + 1, "airfoil")},
        {"the flaps file's device code", [](std::vector<std::string>& l) { l[line_device] = "2345 device type code"; },
         corrupted, "It is not an airfoil file: its header is not the header of one."},
        {"a version of another program", [](std::vector<std::string>& l) { l[1] = "362 version"; },
         "The following file is the wrong version for this version of Volanto:",
         "It is version 362; Volanto reads version 363."},
        {"lift of 2.5", [](std::vector<std::string>& l) { l[line_pos(270)] = "90.0 2.50000 0.50000"; },
         "The following airfoil is unusable:",
         absurd_lift},
        {"lift below -2 on the negative side", [](std::vector<std::string>& l) { l[line_neg(100)] = "-10.0 -2.00100 0.02000"; },
         "The following airfoil is unusable:",
         absurd_lift},
        {"negative drag", [](std::vector<std::string>& l) { l[line_pos(5)] = "0.5 -0.00001"; },
         "The following airfoil is unusable:", "This foil has drag less than zero!" + correct},
        {"negative drag on the negative side", [](std::vector<std::string>& l) { l[line_neg(270)] = "-90.0 -0.9 -1.0"; },
         "The following airfoil is unusable:", "This foil has drag less than zero!" + correct},
        {"a lift slope of 0", [](std::vector<std::string>& l) { l[line_clM] = " 0.00000   clM"; },
         "The following airfoil is unusable:", "This foil has no lift slope in its linear range!" + correct},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto lines = foil_lines();
        c.edit(lines);
        // Written as "Bad.afl" but asked for below as "bad.afl"; the notice gives the path as it
        // is spelled on disk.
        write_foil("Bad.afl", lines);
        err.close();
        err.open("Error.out", std::ios::out | std::ios::trunc);
        float almax;
        // A last argument of 0 is the user's airfoil at start, which is why each notice ends with
        // falls_back. Part 5 is named "rigt wing 1".
        EXPECT_EQ(grabafoil("bad.afl", 5, 0, 0, &almax, 0), 0);
        const std::string log = read_file("Error.out");
        EXPECT_EQ(log, path_alert_lines("The file below is used by the: rigt wing 1. " + std::string(c.before), path,
                                        c.words + " " + falls_back));
        // Nothing may follow the alert box in the log.
        EXPECT_EQ(line_past_alert_box(log), "");
        // Refusing a file leaves it on disk exactly as it was written.
        EXPECT_EQ(read_file(path), joined(lines));
    }
}

// A file that is not there, or a name that leaves the airfoils folder
// itself, is named by the path looked for; one that makes a path too long
// to take is told so, named as far as it fits. The second slot has nothing
// to fall back to.
TEST_F(Airfoils, AFileThatCannotBeOpenedNamesItsPathAndPart)
{
    std::string folder = std::string(test_scratch_folder()) + "airfoils/";
    std::filesystem::create_directories(folder);
    snprintf(afl_path, path_max, "%s", folder.c_str());
    // A name of path_max characters makes folder plus name too long for a path.
    std::string long_name(path_max, 'n');
    const char* const not_found = "An airfoil file could not be found! The name of the airfoil is:";
    struct {
        const char* what;
        std::string name;
        std::string path;
        int part;
        const char* user;
        const char* before;
        const char* words;
    } cases[] = {
        {"missing", "none.afl", folder + "none.afl", 0, "main rotor", not_found, ""},
        {"an empty name: the folder", "", folder, 4, "left wing 1", not_found, ""},
        {"a name too long for a path", long_name, (folder + long_name).substr(0, path_max - 1), 10, "left h-stab",
         "I could not open this airfoil file:",
         "Its path is too long for Volanto, which takes paths of up to 398 characters: move it to a folder with a "
         "shorter path, or give it a shorter name."},
    };
    // Because slot 1's aircraft is a helicopter, part 0 is named "main rotor".
    pln[1].is_heli = 1;
    for (auto& c : cases) {
        err.close();
        err.open("Error.out", std::ios::out | std::ios::trunc);
        float almax;
        // Slot 1 adds no fallback sentence, so the words hold only the fault, which is empty for a
        // file that is not found.
        EXPECT_EQ(grabafoil(c.name.c_str(), c.part, 1, 1, &almax, 1), 0) << c.what;
        std::string want =
            path_alert_lines("The file below is used by the: " + std::string(c.user) + ". " + c.before, c.path, c.words);
        EXPECT_EQ(read_file("Error.out"), want) << c.what;
    }
}

// ---- the shipped airfoils ---------------------------------------------------------

TEST_F(Airfoils, ShippedAirfoilsReadWithoutANotice)
{
    std::string folder = std::string(PROGRAM_DIR) + "airfoils/";
    std::vector<std::string> names;
    std::error_code ec;
    // With ec, a missing folder yields no entries instead of throwing, and the test is then
    // skipped.
    for (auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".afl") names.push_back(entry.path().filename().string());
    if (names.empty()) GTEST_SKIP() << "no airfoils in " << folder;
    snprintf(afl_path, path_max, "%s", folder.c_str());
    for (auto& name : names) {
        memset(&afl[0], 0, sizeof afl[0]);
        float almax = 0;
        EXPECT_EQ(grabafoil(name.c_str(), 4, 0, 0, &almax, 0), 1) << name;
        const airfoilstruct& a = afl[0];
        // Each shipped foil must give a non-zero clM, a positive trat and almax, and a finite
        // zero-lift angle.
        EXPECT_TRUE(a.clM[4][0][0] != 0 && a.trat[4][0] > 0 && almax > 0 && std::isfinite(a.al_zl[4][0][0])) << name;
    }
    // Error.out was truncated in SetUp, so a notice from any shipped file fails here.
    EXPECT_EQ(read_file("Error.out"), "");
}
