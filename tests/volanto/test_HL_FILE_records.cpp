// Record lines of the airport and navaid databases: the exact text each
// writer produces, every record read back a line at a time (IDs of one to
// four characters, long names, the runway code's digits), the readers'
// rules for headings and flags, and what a line that does not read says:
// its line and the field met there.
#include <gtest/gtest.h>

#include "HL_FILE.h"
#include "HL_FUNCT.h"
#include "HL_MNW.h"
#include "records.h"
#include "test_support.h"

#include <cstring>
#include <functional>
#include <string>

static std::string at(const std::string& name) { return std::string(test_scratch_folder()) + name; }

// The body of a file written by one writer call, after its two header lines.
static std::string written(const std::function<void(void)>& write)
{
    std::string path = at("lines.dat");
    // EXPECT rather than ASSERT is used here because gtest's ASSERT macros return from the
    // function and so only compile in functions returning void; a failed open is still reported,
    // and the returned body is then compared as usual.
    EXPECT_EQ(ouf_open(path.c_str(), kind_text, 500), 1);
    write();
    EXPECT_EQ(ouf_close(), 1);
    std::string all = read_file(path);
    // Searching from index 2 passes the newline of a one-character first header line and finds the
    // second line's end; for a header "I\n500 version\n" that newline sits at index 13, so the
    // body starts at 14.
    return all.substr(all.find('\n', 2) + 1);
}

// Opens a text file holding body after the header, its first line the
// record line for the readers.
static void open_body(const std::string& body)
{
    std::string path = at("in.dat");
    write_file(path, "I\n500 version\n" + body);
    ASSERT_EQ(inf_open(path.c_str(), kind_text, 500, 1, nullptr), 1);
    begin_record_lines();
    // No record code is read from this line, so test bodies start directly with the first field,
    // each after a leading space.
    ASSERT_EQ(read_record_line(), 1);
}

// The next line's record code, as the databases' readers take it.
static int next_code(void)
{
    // Starting at -1 makes a failed rec_int show up as a code no record uses, instead of a
    // leftover value that might match by chance.
    int code = -1;
    EXPECT_EQ(read_record_line(), 1);
    EXPECT_EQ(rec_int(&code, "the record code"), 1);
    return code;
}

// The fields mirror the pointer arguments of fio_apt_line; id holds four characters plus its
// terminator, and name holds up to 39.
struct apt_rec {
    float h;
    int twr, bld;
    char id[5], name[40];
};
// The field order follows fio_rwy_line's arguments; code is a seven-digit packed value that
// code_to_lgts splits apart.
struct rwy_rec {
    float lat, lon;
    int num;
    char lcr;
    float hdng, len, width;
    int code;
};
struct nav_rec {
    int type;
    float lat, lon, h;
    int frq;
    float hdng;
    char id[5], name[40];
};

// The last argument picks the direction: 0 writes the record from the struct, and 1 fills the
// struct from the current record line.
static void apt_io(apt_rec& a, int read) { fio_apt_line(&a.h, &a.twr, &a.bld, a.id, a.name, read); }
static void rwy_io(rwy_rec& r, int read)
{
    fio_rwy_line(&r.lat, &r.lon, &r.num, &r.lcr, &r.hdng, &r.len, &r.width, &r.code, read);
}
static void nav_io(nav_rec& n, int read)
{
    fio_nav_line(&n.type, &n.lat, &n.lon, &n.h, &n.frq, &n.hdng, n.id, n.name, read);
}

TEST(RecordLines, EachWriterSetsItsWidthsAndDecimals)
{
    // Each expected line begins with the record code that the writer puts out itself: 1 for an
    // airport, 10 for a runway, or the navaid's type.
    const struct {
        const char* what;
        std::function<void(void)> write;
        const char* line;
    } cases[] = {
        {"airport, elevation rounded in width 6", [] { apt_rec a = {12.6f, 1, 0, "KSBD", "San Bernardino"}; apt_io(a, 0); },
         "1     13 1 0 KSBD San Bernardino\n"},
        {"airport, a flag other than 1 written as 0", [] { apt_rec a = {-115, 2, 1, "KTRM", "Thermal"}; apt_io(a, 0); },
         "1   -115 0 1 KTRM Thermal\n"},
        {"airport, a three-letter ID padded to four", [] { apt_rec a = {6752, 0, 1, "L35", "Big Bear"}; apt_io(a, 0); },
         "1   6752 0 1 L35  Big Bear\n"},
        {"airport, a one-letter ID and no name", [] { apt_rec a = {0, 0, 0, "Q", ""}; apt_io(a, 0); },
         "1      0 0 0 Q    \n"},
        {"runway, latitude 10.6 and longitude 11.6",
         [] { rwy_rec r = {37.5f, -117.25f, 6, 'L', 67, 10000, 200, 2335321}; rwy_io(r, 0); },
         "10  37.500000 -117.250000  6 L  67.00 10000  200 2335321\n"},
        {"runway, small code padded to 7, blank side as 'x'",
         [] { rwy_rec r = {-33.9f, 151.2f, 34, ' ', 345.5f, 800, 30, 1111}; rwy_io(r, 0); },
         "10 -33.900002  151.199997 34 x 345.50   800   30    1111\n"},
        {"VOR, three-letter ID",
         [] { nav_rec n = {3, 33.9188f, -117.5294f, 1300, 11220, 0, "PDZ", "Paradise VORTAC"}; nav_io(n, 0); },
         "3  33.918800 -117.529404   1300.0    11220   0.00 PDZ  Paradise VORTAC\n"},
        {"glide slope, packed heading wider than its field",
         [] { nav_rec n = {6, 34.0f, -117.0f, 944.5f, 11135, 300263, "IONT", "KONT 26R ILS"}; nav_io(n, 0); },
         "6  34.000000 -117.000000    944.5    11135 300263.00 IONT KONT 26R ILS\n"},
    };
    // The whole body is compared, so the trailing newline and every padding space count.
    for (const auto& c : cases) EXPECT_EQ(written(c.write), c.line) << c.what;
}

TEST(RecordLines, WhatIsWrittenReadsBackWithIdsOfEveryWidth)
{
    const char* ids[] = {"K", "L3", "L35", "KSBD"};
    std::string long_name = "Southern California Logistics Airport and Beyond";
    std::string path = at("round.dat");
    ASSERT_EQ(ouf_open(path.c_str(), kind_text, 500), 1);
    for (const char* id : ids) {
        // Runtime strings cannot go into the aggregate initializer, so snprintf copies them in and
        // truncates to the array size; the 48-character long name keeps 39.
        apt_rec a = {1159, 1, 0, "", ""};
        snprintf(a.id, sizeof a.id, "%s", id);
        snprintf(a.name, sizeof a.name, "%s", long_name.c_str());
        apt_io(a, 0);
        nav_rec n = {2, 34.0866f, -118.0295f, 300, 359, 0, "", "El Monte NDB"};
        snprintf(n.id, sizeof n.id, "%s", id);
        nav_io(n, 0);
    }
    rwy_rec r = {34.095402f, -117.235001f, 6, 'R', 67.25f, 10000, 200, 2335321};
    rwy_io(r, 0);
    ASSERT_EQ(ouf_close(), 1);
    ASSERT_EQ(inf_open(path.c_str(), kind_text, 500, 1, nullptr), 1);
    begin_record_lines();
    for (const char* id : ids) {
        EXPECT_EQ(next_code(), 1);
        apt_rec a = {};
        apt_io(a, 1);
        char want[5];
        // The writer pads IDs to four, so "L3" reads back as "L3" plus two spaces; %-4s builds the
        // same padded form.
        snprintf(want, sizeof want, "%-4s", id);
        EXPECT_STREQ(a.id, want);
        // Of the 39 characters written, reading keeps 38, here ending in the space after
        // "Airport".
        EXPECT_EQ(std::string(a.name), long_name.substr(0, 38)) << id;
        EXPECT_FLOAT_EQ(a.h, 1159);
        EXPECT_EQ(a.twr, 1);
        EXPECT_EQ(a.bld, 0);
        EXPECT_EQ(next_code(), 2);
        nav_rec n = {};
        // A sentinel type shows whether nav_io in read mode touches the field, since the type was
        // already taken as the record code by next_code.
        n.type = -1;
        nav_io(n, 1);
        EXPECT_EQ(n.type, -1) << "reading leaves the type to the caller";
        EXPECT_STREQ(n.id, want);
        EXPECT_STREQ(n.name, "El Monte NDB");
        EXPECT_EQ(n.frq, 359);
        EXPECT_FLOAT_EQ(n.lat, 34.0866f);
    }
    // The runway was written after the loop, so it is the last record in the file.
    EXPECT_EQ(next_code(), 10);
    rwy_rec back = {};
    rwy_io(back, 1);
    EXPECT_FLOAT_EQ(back.lat, 34.095402f);
    EXPECT_FLOAT_EQ(back.lon, -117.235001f);
    EXPECT_EQ(back.num, 6);
    EXPECT_EQ(back.lcr, 'R');
    EXPECT_FLOAT_EQ(back.hdng, 67.25f);
    EXPECT_FLOAT_EQ(back.len, 10000);
    EXPECT_FLOAT_EQ(back.width, 200);
    // Surface 2 (concrete), end 0: PAPI, lights 3, approach 5; end 1: PAPI, lights 2, none.
    EXPECT_EQ(back.code, 2335321);
    int kind, a[2], b[2], c[2];
    // Unpacking the code read back checks that all seven digits of the packed value survived the
    // text round trip.
    code_to_lgts(&kind, a, b, c, back.code);
    EXPECT_EQ(kind, 63);
    EXPECT_EQ(a[0], 3);
    EXPECT_EQ(b[0], 3);
    EXPECT_EQ(c[0], 5);
    EXPECT_EQ(a[1], 3);
    EXPECT_EQ(b[1], 2);
    EXPECT_EQ(c[1], 1);
}

TEST(RecordLines, ReadingWrapsTheHeadingOnceAndTakesOnlyOneAsAFlag)
{
    const struct {
        const char* hdng;
        float want;
    } headings[] = {{"-10", 350}, {"370", 10}, {"360", 360}, {"730", 370}, {"0", 0}, {"359.99", 359.99f}};
    for (const auto& h : headings) {
        open_body(std::string(" 33.5 -118.5 25 L ") + h.hdng + " 5000 100 1111111\n");
        rwy_rec r = {};
        rwy_io(r, 1);
        EXPECT_FLOAT_EQ(r.hdng, h.want) << h.hdng;
        EXPECT_EQ(r.lcr, 'L');
        EXPECT_EQ(r.code, 1111111);
    }
    const struct {
        const char* flags;
        int twr, bld;
    } flags[] = {{"2 1", 0, 1}, {"1 -1", 1, 0}, {"0 0", 0, 0}};
    for (const auto& f : flags) {
        open_body(std::string(" 100 ") + f.flags + " KAAA Name\n");
        apt_rec a = {};
        apt_io(a, 1);
        EXPECT_EQ(a.twr, f.twr) << f.flags;
        EXPECT_EQ(a.bld, f.bld) << f.flags;
        EXPECT_STREQ(a.id, "KAAA");
        EXPECT_STREQ(a.name, "Name");
    }
}

// A line that does not read gives 0, and its words name the line and the
// field met there: a word where a number belongs, or the line's end.
TEST(RecordLines, ALineThatDoesNotReadNamesItsLineAndTheFieldMetThere)
{
    const struct {
        const char* body;
        // The bodies test both a word where a number belongs and a line that ends too soon,
        // including a line with no newline at all, one ending in "\r\n", and a line whose
        // remaining fields are on the next line, which the reader does not go on to read.
        int kind;   // 1 airport, 10 runway, else navaid
        const char* words;
    } cases[] = {
        {" x 1 1 KSBD San Bernardino\n", 1, "Line 3 holds 'x' where a number belongs (the airport's elevation)."},
        {" 1159 one 1 KSBD San Bernardino\n", 1,
         "Line 3 holds 'one' where a number belongs (the airport's tower flag)."},
        {" 1159 1 1 \n", 1, "Line 3 ends before the airport's ID."},
        {" 1159 1\n 1 KSBD San Bernardino\n", 1, "Line 3 ends before the airport's building flag."},
        {" north -117.2 6 x 67 10000 200 1111111\n", 10,
         "Line 3 holds 'north' where a number belongs (the runway's latitude)."},
        {" 34.1 -117.2 six x 67 10000 200 1111111\n", 10,
         "Line 3 holds 'six' where a number belongs (the runway's number)."},
        {" 34.1 -117.2 6", 10, "Line 3 ends before the runway's side letter."},
        {" 34.1 -117.2 6 x\n67 10000 200 1111111\n", 10, "Line 3 ends before the runway's heading."},
        {" 34.1 -117.2 6 x 67 10000 wide 1111111\n", 10,
         "Line 3 holds 'wide' where a number belongs (the runway's width)."},
        {" 34.1 -117.2 6 x 67 10000 200\r\n", 10, "Line 3 ends before the runway's code."},
        {" 33.9 -117.5 1300 VHF 0 PDZ Paradise\n", 3,
         "Line 3 holds 'VHF' where a number belongs (the navaid's frequency)."},
        {" 33.9 -117.5 1300 11220 0\n", 3, "Line 3 ends before the navaid's ID."},
    };
    for (const auto& c : cases) {
        open_body(c.body);
        apt_rec a;
        rwy_rec r;
        nav_rec n;
        // The structs are left uninitialized because each read fails partway, and only the return
        // value and the fault text are checked.
        int read = c.kind == 1 ? fio_apt_line(&a.h, &a.twr, &a.bld, a.id, a.name, 1)
                   : c.kind == 10 ? fio_rwy_line(&r.lat, &r.lon, &r.num, &r.lcr, &r.hdng, &r.len, &r.width, &r.code, 1)
                                  : fio_nav_line(&n.type, &n.lat, &n.lon, &n.h, &n.frq, &n.hdng, n.id, n.name, 1);
        EXPECT_EQ(read, 0) << c.body;
        char words[line_max];
        // The fault text is built from the state of the failed read; inf_fault also keeps the path
        // of the file being read.
        inf_fault_words(words, sizeof words, nullptr);
        EXPECT_STREQ(words, c.words) << c.body;
        EXPECT_EQ(inf_fault.path, at("in.dat")) << c.body;
    }
    // Found by another case of its name: named as it is on the disk.
    write_file(at("CAPS.DAT"), "I\n500 version\n x 1 1 KSBD San Bernardino\n");
    // The lower-case name passed here differs from the file written above.
    ASSERT_EQ(inf_open(at("caps.dat").c_str(), kind_text, 500, 1, nullptr), 1);
    begin_record_lines();
    ASSERT_EQ(read_record_line(), 1);
    apt_rec a;
    EXPECT_EQ(fio_apt_line(&a.h, &a.twr, &a.bld, a.id, a.name, 1), 0);
    // The upper-case spelling is expected, not the one passed to inf_open.
    EXPECT_EQ(inf_fault.path, at("CAPS.DAT"));
}

TEST(RecordLines, ALongWordInAnIdFieldStaysInItsField)
{
    // An ID of more than four characters: the field keeps four and swallows
    // the fifth in place of its separator; nothing runs past the field.
    open_body(" 100 0 0 KSBDX San Bernardino\n");
    // The guard bytes sit directly after the record in the same struct, so a reader writing past
    // the end of the record's last field would change them.
    struct {
        apt_rec a;
        char after[8];
    } rec;
    // 0x5a is used only as a fill byte that the reader has no reason to write; any change to it
    // shows a write past the record.
    memset(rec.after, 0x5a, sizeof rec.after);
    apt_io(rec.a, 1);
    // The fifth character X is consumed in place of the separator, so the name field still starts
    // at "San".
    EXPECT_STREQ(rec.a.id, "KSBD");
    EXPECT_STREQ(rec.a.name, "San Bernardino");
    for (char c : rec.after) EXPECT_EQ(c, 0x5a);
}
