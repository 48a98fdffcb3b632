// The data build puts the generated set into the program folder at every
// build without losing a file the user changed there: on a small stage of
// the test's own, and on the build's whole generated set.
#include <gtest/gtest.h>

#include "ship_files.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

// Reads the whole file in binary, so the bytes compared are exactly the bytes on disk.
static std::string read_all(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Makes the parent folders first so that nested names such as "additional nav data/apt.dat" can be
// written; binary mode keeps each "\n" as written.
static void write_all(const std::string& path, const std::string& text)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Each test gets its own root under SCRATCH_DIR. Under it are a stage (what the generators wrote),
// a program folder (where the files ship to) and a manifest path (the record of what was shipped).
// said holds everything ship_data_set printed, and counts holds its tallies.
class ShipData : public ::testing::Test {
protected:
    std::string root, stage, program, manifest, said;
    ship_counts counts = {};

    void SetUp() override
    {
        const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
        // For example, the root becomes SCRATCH_DIR +
        // "ShipData.AStageLeftHalfWrittenShipsNothing/", and it is wiped first so that an earlier
        // run's files cannot decide this one.
        root = std::string(SCRATCH_DIR) + t->test_suite_name() + "." + t->name() + "/";
        fs::remove_all(root);
        stage = root + "stage/";
        program = root + "program/";
        manifest = root + "shipped.manifest";
        fs::create_directories(program);
    }

    // A generators' run: the stage holds just these files, then its mark.
    void generate(std::initializer_list<std::pair<const char*, const char*>> files)
    {
        // The stage is emptied first, so a file left out of this call is truly gone from it, as in
        // the test where only c.afl is generated the second time.
        fs::remove_all(stage);
        fs::create_directories(stage);
        for (const auto& [name, text] : files) write_all(stage + name, text);
        // The mark goes in after the files; a stage without it counts as half-written.
        write_all(stage + ship_stage_mark, "");
    }

    int ship(const std::string& from)
    {
        char* text = nullptr;
        size_t size = 0;
        // The messages go to a memory stream. text and size are only settled by the fclose, which
        // is why said is read after it.
        FILE* out = open_memstream(&text, &size);
        int ok = ship_data_set(from.c_str(), program.c_str(), manifest.c_str(), out, &counts);
        fclose(out);
        said = text;
        free(text);
        return ok;
    }
    int ship() { return ship(stage); }
};

TEST_F(ShipData, AChangedFileIsKeptAndARemovedOneComesBack)
{
    generate({{"WORLD.RWX", "KSBD 1\n"}, {"additional nav data/apt.dat", "I\n500\n99\n"}});
    ASSERT_EQ(ship(), 1) << said;
    // Both files are new to the program folder, so both are written.
    EXPECT_EQ(counts.written, 2);
    EXPECT_EQ(read_all(program + "additional nav data/apt.dat"), "I\n500\n99\n");

    // The user's airport, then a rebuild that generates the same set again.
    write_all(program + "additional nav data/apt.dat", "I\n500\n1 KXYZ mine\n99\n");
    generate({{"WORLD.RWX", "KSBD 1\n"}, {"additional nav data/apt.dat", "I\n500\n99\n"}});
    ASSERT_EQ(ship(), 1) << said;
    EXPECT_EQ(read_all(program + "additional nav data/apt.dat"), "I\n500\n1 KXYZ mine\n99\n");
    // The user changed apt.dat, and the stage has the same version as last time, so nothing is
    // written and no .shipped copy appears beside it.
    EXPECT_EQ(counts.written, 0);
    EXPECT_EQ(counts.kept, 1);
    EXPECT_NE(said.find("Kept your changed \"" + program + "additional nav data/apt.dat\""), std::string::npos)
        << said;
    EXPECT_FALSE(fs::exists(program + "additional nav data/apt.dat.shipped"));

    // A shipped file the user deleted is written back, and only that one.
    fs::remove(program + "WORLD.RWX");
    ASSERT_EQ(ship(), 1) << said;
    EXPECT_EQ(read_all(program + "WORLD.RWX"), "KSBD 1\n");
    EXPECT_EQ(counts.written, 1);
    EXPECT_EQ(read_all(program + "additional nav data/apt.dat"), "I\n500\n1 KXYZ mine\n99\n");
}

TEST_F(ShipData, ANewVersionReplacesOnlyWhatTheUserLeftAsShipped)
{
    generate({{"nav.dat", "old nav\n"}, {"fix.dat", "old fix\n"}});
    ASSERT_EQ(ship(), 1) << said;
    write_all(program + "nav.dat", "the user's nav\n");

    // The generators now write both differently.
    generate({{"nav.dat", "new nav, longer\n"}, {"fix.dat", "new fix, longer\n"}});
    ASSERT_EQ(ship(), 1) << said;
    // fix.dat was left as shipped, so the new version replaces it; nav.dat was changed, so the new
    // version goes beside it as nav.dat.shipped.
    EXPECT_EQ(read_all(program + "fix.dat"), "new fix, longer\n");
    EXPECT_EQ(read_all(program + "nav.dat"), "the user's nav\n");
    EXPECT_EQ(read_all(program + "nav.dat.shipped"), "new nav, longer\n");
    EXPECT_EQ(counts.written, 1);
    EXPECT_EQ(counts.beside, 1);
    EXPECT_NE(said.find("Kept your changed \"" + program + "nav.dat\"; the build's new version of it is \"" + program +
                        "nav.dat.shipped\""),
              std::string::npos)
        << said;

    // The next build has nothing new to say of it but that it is kept.
    ASSERT_EQ(ship(), 1) << said;
    // The copy beside is already there, so this build counts the file as kept but not as newly
    // placed beside.
    EXPECT_EQ(counts.beside, 0);
    EXPECT_EQ(counts.kept, 1);
    EXPECT_EQ(read_all(program + "nav.dat"), "the user's nav\n");

    // The user takes the shipped one: the copy beside it goes.
    fs::remove(program + "nav.dat");
    ASSERT_EQ(ship(), 1) << said;
    EXPECT_EQ(read_all(program + "nav.dat"), "new nav, longer\n");
    EXPECT_FALSE(fs::exists(program + "nav.dat.shipped"));
}

TEST_F(ShipData, WithoutARecordAFileThatDiffersIsTheUsers)
{
    // A program folder filled before the build kept a record of what it
    // wrote, or whose record is damaged.
    write_all(manifest, "shipped data manifest 1\nffff\tplanes/Cessna.acf\n\x01\x02 3 4\n");
    write_all(program + "planes/Cessna.acf", "saved by the user");
    write_all(program + "planes/Same.acf", "as shipped");
    generate({{"planes/Cessna.acf", "shipped"}, {"planes/Same.acf", "as shipped"}});
    ASSERT_EQ(ship(), 1) << said;
    EXPECT_EQ(read_all(program + "planes/Cessna.acf"), "saved by the user");
    EXPECT_EQ(read_all(program + "planes/Cessna.acf.shipped"), "shipped");
    EXPECT_FALSE(fs::exists(program + "planes/Same.acf.shipped"));
    // Same.acf equals its staged text and is not rewritten; Cessna.acf differs and is treated as
    // the user's.
    EXPECT_EQ(counts.written, 0);
    EXPECT_NE(said.find("The record of what the build wrote, \"" + manifest + "\", is damaged"), std::string::npos)
        << said;
}

TEST_F(ShipData, AFileNoLongerGeneratedGoesOnlyIfTheUserNeverChangedIt)
{
    generate({{"a.afl", "a"}, {"b.afl", "b"}, {"c.afl", "c"}});
    ASSERT_EQ(ship(), 1) << said;
    write_all(program + "b.afl", "b, edited");
    write_all(program + "mine.afl", "the user's own");
    // The new stage drops a.afl and b.afl. a.afl was untouched and goes; b.afl was edited and
    // stays; mine.afl was never shipped and stays too.
    generate({{"c.afl", "c"}});
    ASSERT_EQ(ship(), 1) << said;
    EXPECT_FALSE(fs::exists(program + "a.afl"));
    EXPECT_EQ(read_all(program + "b.afl"), "b, edited");
    EXPECT_EQ(read_all(program + "mine.afl"), "the user's own");
    EXPECT_EQ(counts.removed, 1);
}

TEST_F(ShipData, AStageLeftHalfWrittenShipsNothing)
{
    generate({{"a.afl", "a"}});
    ASSERT_EQ(ship(), 1) << said;
    // Without the mark the stage is not whole, so ship_data_set returns 0 and the program folder
    // keeps a.afl from the first ship.
    fs::remove(stage + ship_stage_mark);
    fs::remove(stage + "a.afl");
    EXPECT_EQ(ship(), 0);
    EXPECT_NE(said.find("not whole"), std::string::npos) << said;
    EXPECT_EQ(read_all(program + "a.afl"), "a");
}

TEST_F(ShipData, WhatCannotBeWrittenIsSaidAndFailsTheBuild)
{
    generate({{"sounds/engn.WAV", "wave"}, {"WORLD.RWX", "KSBD\n"}});
    // A folder stands where WORLD.RWX must go. That one file fails, yet engn.WAV is still written,
    // so one failure does not stop the rest.
    fs::create_directories(program + "WORLD.RWX");      // a folder where a file goes
    EXPECT_EQ(ship(), 0);
    EXPECT_NE(said.find("\"" + program + "WORLD.RWX\" is not a file"), std::string::npos) << said;
    EXPECT_EQ(read_all(program + "sounds/engn.WAV"), "wave");
    EXPECT_EQ(counts.failed, 1);
}

// The build's own generated set: every file lands, and a user's airport in
// apt.dat outlives the next build, which writes nothing.
TEST_F(ShipData, TheGeneratedSetShipsWholeAndKeepsAUsersAirports)
{
    ASSERT_TRUE(fs::exists(std::string(STAGE_DIR) + ship_stage_mark)) << "the build generates the data set";
    ASSERT_EQ(ship(STAGE_DIR), 1) << said;
    int staged = 0;
    // Every regular file of the build's stage except the mark must be written once. More than 100
    // of them shows the real set was generated and not a near-empty one.
    for (const auto& e : fs::recursive_directory_iterator(STAGE_DIR))
        if (e.is_regular_file() && e.path().filename() != ship_stage_mark) staged++;
    EXPECT_EQ(counts.written, staged);
    EXPECT_GT(staged, 100);
    EXPECT_TRUE(fs::is_directory(program + "additional nav data/custom objects"));

    const std::string apt = program + "additional nav data/apt.dat";
    std::string mine = read_all(apt);
    ASSERT_GT(mine.size(), 10u);
    // The user's airport line goes before the last "99", the line that ends the apt.dat text.
    mine.insert(mine.rfind("99"), "1   1000 0 0 KXYZ The user's own field\n");
    write_all(apt, mine);
    ASSERT_EQ(ship(STAGE_DIR), 1) << said;
    EXPECT_EQ(read_all(apt), mine);
    EXPECT_EQ(counts.written, 0);
    // The second ship must print exactly this one line and nothing else.
    EXPECT_EQ(said, "Kept your changed \"" + apt + "\".\n");
}
