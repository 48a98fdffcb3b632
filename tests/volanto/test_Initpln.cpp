// The aircraft record and the aircraft file: the record is the file's image,
// byte for byte; the reader takes it whole in either byte order or not at all.
#include <gtest/gtest.h>

#include "HL_FILE.h"
#include "HL_MNW.h"
#include "Hl_types.h"
#include "plane_files.h"
#include "plane_layout.h"
#include "host_test.h"
#include "test_support.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// Checks that planestruct has no padding and that every field sits in the file exactly five bytes
// later than in the record, five being the header that header() builds: one mark byte and a
// four-byte version. Each field must start where the one before it ended, and the last must end at
// sizeof(planestruct), so the record is one unbroken image of the file body.
TEST(PlaneRecord, IsTheFileImageFieldByField)
{
    EXPECT_EQ(sizeof(planestruct), 189548u);
    ASSERT_EQ(plane_field_count, 253u);
    size_t next = 0;
    for (size_t f = 0; f < plane_field_count; f++) {
        const plane_field& pf = plane_fields[f];
        EXPECT_EQ(pf.at + 5, pf.file_offset) << pf.name;
        EXPECT_EQ(pf.size, pf.file_size) << pf.name;
        EXPECT_EQ(pf.at, next) << pf.name << " does not follow the field before it";
        next = pf.at + pf.size;
    }
    EXPECT_EQ(next, sizeof(planestruct));
}

// ---- files ------------------------------------------------------------------

static std::string header(char mark, bool big_endian)
{
    // Builds the five-byte header: the mark, then version 46 as four bytes. Little-endian gives 2E
    // 00 00 00, and big_endian reverses this to 00 00 00 2E.
    std::string h(1, mark);
    unsigned char v[4] = {46, 0, 0, 0};
    if (big_endian) rev_byte_order4(v);
    h.append((const char*)v, 4);
    return h;
}

// The record's raw bytes in the host's byte order, used as the file body after the header.
static std::string image(const planestruct& pl) { return std::string((const char*)&pl, sizeof pl); }


// Static storage keeps the 189548-byte record off the stack. Several tests and
// damaged_plane_files() overwrite it, so each one sets it before use.
static planestruct original;

TEST(PlaneFile, WrittenAndReadBackEqual)
{
    // Slot 1 is filled from another seed first, so the memcmp below fails if the read leaves it as
    // it was.
    fill_plane(pln[0], 11);
    original = pln[0];
    ASSERT_EQ(write_plane_file(0, "Test Plane.acf"), 1);
    // The writer always writes mark 'i' and a little-endian version, followed by the host-order
    // image.
    EXPECT_EQ(read_file("Test Plane.acf"), header('i', false) + image(original));

    fill_plane(pln[1], 12);
    ASSERT_EQ(read_plane_file(1, "Test Plane.acf", 1, nullptr), 1);
    EXPECT_EQ(memcmp(&pln[1], &original, sizeof original), 0);
    // Reading into slot 1 must leave slot 0 untouched.
    EXPECT_EQ(memcmp(&pln[0], &original, sizeof original), 0);
}

// In each file the mark and the header's byte order disagree with the body, yet each read gives
// the native record. The check on asi_units ties the choice of byte order to that field.
TEST(PlaneFile, OrderComesFromAsiUnitsNotFromTheMark)
{
    fill_plane(original, 21);
    static planestruct foreign;
    foreign = original;
    to_other_byte_order(foreign);
    struct {
        const char* what;
        std::string file;
    } cases[] = {
        {"big-endian image marked a", header('a', true) + image(foreign)},
        {"big-endian image marked i", header('i', false) + image(foreign)},
        {"native image marked a", header('a', true) + image(original)},
    };
    for (auto& c : cases) {
        write_file("plane.acf", c.file);
        // Zeroing first makes a read that left the slot alone fail the memcmp.
        memset(&pln[0], 0, sizeof pln[0]);
        ASSERT_EQ(read_plane_file(0, "plane.acf", 1, nullptr), 1) << c.what;
        EXPECT_EQ(memcmp(&pln[0], &original, sizeof original), 0) << c.what;
        EXPECT_EQ(pln[0].asi_units, 2) << c.what;
    }
}

TEST(PlaneFile, NamesEndWithinTheirWidth)
{
    fill_plane(original, 31);
    // Fills the three names to their full width, with no terminating zero.
    memset(original.C_path, 'p', sizeof original.C_path);
    memset(original.Tafl1[27], 't', sizeof original.Tafl1[27]);
    memset(original.flap_str, 'f', sizeof original.flap_str);
    write_file("names.acf", header('i', false) + image(original));
    ASSERT_EQ(read_plane_file(0, "names.acf", 1, nullptr), 1);
    // A name filled to its width comes back one character short of that width, so the reader ends
    // each name inside its field.
    EXPECT_EQ(strlen(pln[0].C_path), 399u);
    EXPECT_EQ(strlen(pln[0].Tafl1[27]), 399u);
    EXPECT_EQ(strlen(pln[0].flap_str), 399u);
    EXPECT_EQ(pln[0].Rafl0[0][0], 'R');   // the next name starts where it did
}

TEST(PlaneFile, MissingFileReadsNothing)
{
    fill_plane(pln[1], 41);
    original = pln[1];
    // A missing file returns 0 whether or not the caller asked for a fatal read, and the slot
    // keeps its record.
    for (int fatal : {0, 1}) {
        EXPECT_EQ(read_plane_file(1, "no such plane.acf", fatal, nullptr), 0) << fatal;
        EXPECT_EQ(memcmp(&pln[1], &original, sizeof original), 0) << fatal;
    }
}

// The damaged files: found, so not missing. Each is -1 to a caller that goes
// on without it (fatal 0), and the fatal read-in alert otherwise (below).
struct damaged_plane_file {
    const char* what;
    // The file's whole content, written as it stands.
    std::string bytes;
    const char* words;   // what the alert says is wrong
};
static std::vector<damaged_plane_file> damaged_plane_files(void)
{
    // Overwrites the shared original, so a test that calls this and needs another record must
    // refill it afterwards.
    fill_plane(original, 71);
    // The well-formed file that the cut cases are cut from: 5 header bytes plus 189548 record
    // bytes.
    std::string whole = header('i', false) + image(original);
    static planestruct odd;
    odd = original;
    odd.asi_units = 3;
    return {
        {"empty", "", "It is empty."},
        {"cut inside the header", whole.substr(0, 3), "It is cut short inside its header."},
        {"header only", whole.substr(0, 5), "It is cut short."},
        {"cut inside the record", whole.substr(0, 5 + 100000), "It is cut short."},
        {"one byte short", whole.substr(0, whole.size() - 1), "It is cut short."},
        {"marked x", header('x', false) + image(original), not_an_aircraft},
        {"marked as a text file", header('I', false) + image(original), not_an_aircraft},
        {"no airspeed unit in either order", header('i', false) + image(odd),
         values_damaged},
    };
}

TEST(PlaneFile, ADamagedFileIsToldFromAMissingOneAndReadsNothing)
{
    ogl_ready = 0;
    int boxes = host_test_message_box_count();
    for (const auto& c : damaged_plane_files()) {
        write_file("damaged.acf", c.bytes);
        fill_plane(pln[0], 72);
        original = pln[0];
        // -1 tells damage apart from the 0 a missing file gives.
        EXPECT_EQ(read_plane_file(0, "damaged.acf", 0, nullptr), -1) << c.what;
        EXPECT_EQ(memcmp(&pln[0], &original, sizeof original), 0) << c.what;
    }
    // The caller says what it makes of it.
    EXPECT_EQ(host_test_message_box_count(), boxes);
}

TEST(PlaneFile, WriterReportsWhetherTheWholeFileWasWritten)
{
    ogl_ready = 0;
    fill_plane(pln[0], 51);
    // A folder that does not exist makes the write fail with 0.
    EXPECT_EQ(write_plane_file(0, "no such folder/plane.acf"), 0);

    write_file("older.acf", "old design");
    ASSERT_EQ(write_plane_file(0, "older.acf"), 1);
    // The file now holds exactly the header and image, so the ten bytes of old content are
    // replaced rather than overwritten in place.
    EXPECT_EQ(read_file("older.acf"), header('i', false) + image(pln[0]));
}

// ---- damaged files: fatal, and the slot keeps the previous aircraft ----------

// The fatal alert ends the process; this records at exit whether pln[slot]
// still held what it held before the read.
static int guard_slot;
static void report_slot_state(void)
{
    // Written to disk because the death test's child process ends, and the parent can only see
    // what the child left in a file.
    write_file("slot.state", memcmp(&pln[guard_slot], &original, sizeof original) == 0 ? "untouched" : "changed");
}

static void read_guarded(int slot, const char* path, int fatal = 1)
{
    // Truncated so that error_out() sees only this read's alert.
    err.open("Error.out", std::ios::out | std::ios::trunc);
    fill_plane(pln[slot], 61);
    original = pln[slot];
    guard_slot = slot;
    // Registered inside the child that EXPECT_EXIT runs, so it fires when the fatal alert exits
    // that child.
    atexit(report_slot_state);
    read_plane_file(slot, path, fatal, nullptr);
}

TEST(PlaneFileDeathTest, ADamagedFileIsFatalAndLeavesTheSlotAlone)
{
    ogl_ready = 0;
    int slot = 0;
    for (const auto& c : damaged_plane_files()) {
        write_file("damaged.acf", c.bytes);
        // Without this, a stale file from the previous case could pass the check.
        remove("slot.state");
        // Alternates between slots 1 and 0 so that both slots are checked.
        slot = 1 - slot;
        EXPECT_EXIT(read_guarded(slot, "damaged.acf"), ::testing::ExitedWithCode(1), "") << c.what;
        // The fatal path logs the read-in alert, then "end simulation", then exits with code 1.
        EXPECT_EQ(error_out(), read_in_alert("damaged.acf", c.words) + "end simulation\n") << c.what;
        EXPECT_EQ(read_file("slot.state"), "untouched") << c.what;
    }
}

TEST(PlaneFileDeathTest, AnotherVersionIsFatalOnlyToACallerThatCannotGoOn)
{
    ogl_ready = 0;
    fill_plane(original, 91);
    std::string file = header('i', false) + image(original);
    // Byte 1 is the low byte of the little-endian version, so the header now reads version 45.
    file[1] = 45;
    write_file("old.acf", file);
    // Not damage: the header reader's own alert, to a caller that cannot go on.
    EXPECT_EXIT(read_guarded(0, "old.acf", 1), ::testing::ExitedWithCode(1), "");
    // rfind at position 0 only checks that the log begins with this text.
    EXPECT_EQ(error_out().rfind("The following file is the wrong version for this version of Volanto:\nold.acf\n", 0), 0u);
    // A caller that goes on without it hears which version it is.
    fill_plane(pln[0], 92);
    planestruct kept = pln[0];
    // Given plane_read_damaged as the fatal argument, a wrong version returns -1 and the slot
    // keeps its record.
    EXPECT_EQ(read_plane_file(0, "old.acf", plane_read_damaged, nullptr), -1);
    EXPECT_EQ(memcmp(&pln[0], &kept, sizeof kept), 0);
    char words[line_max];
    // Describes the last read's fault in words.
    inf_fault_words(words, sizeof words, "an aircraft file");
    EXPECT_STREQ(words, "It is version 45; Volanto reads version 46.");
}
