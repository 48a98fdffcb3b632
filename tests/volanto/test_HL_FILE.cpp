// File headers and scanners: bad files of every kind end in the scanning or
// wrong-version alert, good ones read back what the writers wrote, a failed
// save keeps the old file; and the open and save dialog's listing and picking,
// run without a window.
#include <gtest/gtest.h>

#include "HL_FILE.h"
#include "HL_GRAPH.h"
#include "HL_MNW.h"
#include "host_test.h"
#include "records.h"
#include "test_support.h"
#include "volanto_support.h"

#include <csignal>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace std::string_literals;

static std::string at(const std::string& name) { return std::string(test_scratch_folder()) + name; }
static void open_log(void) { err.open("Error.out", std::ios::out | std::ios::trunc); }

static std::string le4(int v)
{
    std::string s(4, 0);
    for (int k = 0; k < 4; k++) s[k] = (char)((unsigned)v >> (8 * k));
    return s;
}
static std::string be4(int v)
{
    std::string s(4, 0);
    for (int k = 0; k < 4; k++) s[3 - k] = (char)((unsigned)v >> (8 * k));
    return s;
}
static std::string be4f(float f)
{
    int v;
    memcpy(&v, &f, 4);
    return be4(v);
}

// ---- bad files -------------------------------------------------------------

struct bad_file {
    const char* what;
    std::string body;
    int kind;
    void (*read)(void);
    const char* label;          // the item the alert must name
    const char* words;          // what the alert says the read met
};

TEST(ScannerDeathTest, EveryBadFileEndsInTheScanningAlertNamingTheItemAndWhatItMet)
{
    static char small[8];
    const bad_file cases[] = {
        {"text cut before a number", "I\n7 version\n12\n", 209, [] { intscan("a"); intscan("rwy count"); }, "rwy count",
         "It is cut short: it ends at line 3."},
        {"a letter where an integer stands", "I\n7 version\nx12\n", 209, [] { intscan("apt_h"); }, "apt_h",
         "Line 3 holds 'x12' where a number belongs."},
        {"a letter where a float stands", "I\n7 version\n3 north\n", 209, [] { intscan("a"); fltscan("rwy_lat"); },
         "rwy_lat", "Line 3 holds 'north' where a number belongs."},
        {"a word for a flag", "I\n7 version\n\n\nyes\n", 209, [] { bolscan("logbook"); }, "logbook",
         "Line 5 holds 'yes' where a number belongs."},
        {"a last line without its end", "I\n7 version\nKSEA Seattle", 209, [] { strscan(small, "apt name", 8); },
         "apt name", "It is cut short: it ends at line 3."},
        {"a word at the end of the file", "I\n7 version\n   ", 209, [] { wrdscan(small, "nav ID", 5, 1); }, "nav ID",
         "It is cut short: it ends at line 3."},
        {"a line skipped past the end", "I\n7 version\n5", 209, [] { intscan("a"); rln("skip"); }, "skip",
         "It is cut short: it ends at line 3."},
        {"lines ended in CR LF", "I\r\n7 version\r\n1\r\n2\r\n", 209, [] { intscan("a"); intscan("b"); intscan("c"); },
         "c", "It is cut short: it ends at line 4."},
        {"binary cut inside an integer", "i" + le4(7) + "\x01\x02", 202, [] { intscan("is_heli"); }, "is_heli",
         "It is cut short."},
        {"binary cut inside a float", "i" + le4(7) + le4(1) + "\x01", 202, [] { intscan("a"); fltscan("Vne"); }, "Vne",
         "It is cut short."},
        {"binary cut inside a text field", "i" + le4(7) + "abc", 202, [] { strscan(small, "tailnum", 8); }, "tailnum",
         "It is cut short."},
        {"a version that is no number", "I\nseven version\n", 209, [] {}, nullptr,
         "Line 2 holds 'seven' where a number belongs."},
        {"a header cut after its letter", "I", 209, [] {}, nullptr, "It is cut short: it ends at line 1."},
    };
    ogl_ready = 0;
    for (const bad_file& c : cases) {
        std::string path = at("bad.dat");
        write_file(path, c.body);
        EXPECT_EXIT(
            {
                open_log();
                if (inf_open(path.c_str(), c.kind, 7, 1, nullptr)) c.read();
            },
            ::testing::ExitedWithCode(1), "")
            << c.what;
        std::string label = c.label ? c.label : path;
        EXPECT_EQ(error_out(), path_alert_lines("File-scanning error! file:", label, c.words) + "end simulation\n")
            << c.what;
    }
}

TEST(ScannerDeathTest, AWrongVersionIsSilentWithoutFatalAndTheAlertWithIt)
{
    ogl_ready = 0;
    const struct {
        std::string body;
        int kind;
    } files[] = {{"I\n510 version\n1\n", 209}, {"i" + le4(45) + le4(1), 202}, {"a" + be4(45) + be4(1), 202}};
    std::string path = at("old.prf");
    for (const auto& f : files) {
        write_file(path, f.body);
        open_log();
        int boxes = host_test_message_box_count();
        EXPECT_EQ(inf_open(path.c_str(), f.kind, f.kind == 202 ? 46 : 511, 0, nullptr), 0);
        EXPECT_EQ(host_test_message_box_count(), boxes);
        err.close();
        EXPECT_EQ(error_out(), "");
        EXPECT_EXIT(
            {
                open_log();
                inf_open(path.c_str(), f.kind, f.kind == 202 ? 46 : 511, 1, nullptr);
            },
            ::testing::ExitedWithCode(1), "");
        EXPECT_EQ(error_out(),
                  "The following file is the wrong version for this version of Volanto:\n" + path +
                      (f.kind == 202 ? "\nIt is version 45; Volanto reads version 46."
                                     : "\nIt is version 510; Volanto reads version 511.") +
                      " Move it out of its folder to keep it; if it came with the suite, the next build of the suite "
                      "writes it there again.\n"
                      "Error.out holds that path as written, in its own small letters and capitals.\nend simulation\n");
    }
}

TEST(Header, ABadOrderMarkOrNoFileOpensNothingAndSaysNothing)
{
    const struct {
        std::string body;
        int kind;
    } files[] = {{"x" + le4(46), 202}, {"I" + le4(46), 204}, {"B\n7 version\n", 209}, {"", 209}};
    std::string path = at("mark.dat");
    int boxes = host_test_message_box_count();
    for (const auto& f : files) {
        write_file(path, f.body);
        EXPECT_EQ(inf_open(path.c_str(), f.kind, 7, 1, nullptr), 0);
    }
    EXPECT_EQ(inf_open(at("missing.dat").c_str(), 209, 7, 1, nullptr), 0);
    EXPECT_EQ(host_test_message_box_count(), boxes);
    // No text header read: strscan reads nothing.
    char line[20] = "stale";
    strscan(line, "none", 20);
    EXPECT_STREQ(line, "");
}

// Why a header was refused, in the words the notices use, for a reader that
// goes on without the file; the file is left as it was.
TEST(Header, ARefusedFileIsToldForWhatIsWrongWithIt)
{
    const struct {
        const char* what;
        std::string body;       // "-": no file at all; "/": a folder by that name
        int kind;
        int fault;
        const char* words;
    } files[] = {
        {"no file", "-", 209, fault_missing, "It is not there."},
        {"a folder", "/", 209, fault_missing, "It is a folder, not a file."},
        {"empty", "", 209, fault_empty, "It is empty."},
        {"a text mark alone", "I\n", 209, fault_header_cut, "It is cut short inside its header."},
        {"cut before the version line ends", "I\n7", 209, fault_header_cut, "It is cut short inside its header."},
        {"cut inside another version's number", "I\n51", 209, fault_header_cut, "It is cut short inside its header."},
        {"a binary header cut", "i\x07", 202, fault_header_cut, "It is cut short inside its header."},
        {"another mark", "x" + le4(46), 202, fault_foreign, "It is not a flaps file: its header is not the header of one."},
        {"a word for the version", "I\nseven version\n", 209, fault_foreign,
         "It is not a flaps file: its header is not the header of one."},
        {"another version", "I\n363 version\n", 209, fault_version, "It is version 363; Volanto reads version 7."},
        {"another version, big-endian", "a" + be4(45), 202, fault_version, "It is version 45; Volanto reads version 7."},
    };
    std::string path = at("Part.FLP");
    for (const auto& f : files) {
        std::filesystem::remove(path);
        if (f.body == "/") std::filesystem::create_directory(path);
        else if (f.body != "-") write_file(path, f.body);
        int boxes = host_test_message_box_count();
        char found[path_max] = "stale";
        EXPECT_EQ(inf_open(at("part.flp").c_str(), f.kind, 7, 0, found), 0) << f.what;
        EXPECT_EQ(host_test_message_box_count(), boxes) << f.what;
        EXPECT_EQ(inf_fault.kind, f.fault) << f.what;
        // Named as found on the disk, to the caller too; a name with
        // nothing there as asked.
        const std::string name = f.body == "-" ? at("part.flp") : path;
        EXPECT_STREQ(inf_fault.path, name.c_str()) << f.what;
        EXPECT_STREQ(found, name.c_str()) << f.what;
        char words[line_max];
        inf_fault_words(words, sizeof words, "a flaps file");
        EXPECT_STREQ(words, f.words) << f.what;
        if (f.body == "/") {
            EXPECT_TRUE(std::filesystem::is_directory(path)) << f.what;
        } else if (f.body != "-") {
            EXPECT_EQ(read_file(path), f.body) << f.what;
        }
    }
    // One that opens clears what the last refusal left.
    write_file(path, "I\n7 version\n1\n");
    ASSERT_EQ(inf_open(path.c_str(), 209, 7, 0, nullptr), 1);
    EXPECT_EQ(inf_fault.kind, fault_none);
}

// Moved aside under the first free name, none kept before replaced.
TEST(Header, AFilePutAsideTakesTheFirstFreeDamagedName)
{
    std::string path = at("apt.dat");
    char kept[path_max];
    for (int n = 1; n <= 3; n++) {
        write_file(path, "round " + std::to_string(n));
        ASSERT_EQ(put_file_aside(path.c_str(), kept), 1) << n;
        std::string want = n == 1 ? path + ".damaged" : path + "." + std::to_string(n) + ".damaged";
        EXPECT_EQ(std::string(kept), want);
        EXPECT_EQ(read_file(want), "round " + std::to_string(n));
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    EXPECT_EQ(put_file_aside(at("none.dat").c_str(), kept), 0);
    EXPECT_STREQ(kept, "");
}

// Preferences that can be neither read nor put aside are held back for the
// run, whichever program read them, so that its Quit leaves them; the next
// run's start forgets it.
TEST(Header, PreferencesThatCannotBePutAsideAreHeldBackForTheRun)
{
    reset_suite_state();
    open_log();
    const std::string path = at("Tool.prf");
    for (int free_name : {1, 0}) {
        SCOPED_TRACE(free_name);
        write_file(path, "I\n511 version\n");
        if (!free_name) take_every_aside_name(path);
        EXPECT_EQ(inf_open(path.c_str(), kind_text, 510, 0, nullptr), 0);
        put_unread_prefs_aside();
        EXPECT_EQ(prefs_held_back, free_name ? 0 : 1);
        EXPECT_EQ(std::filesystem::exists(path), !free_name);
        std::filesystem::remove(path + ".damaged");
    }
    clear_library_records();
    EXPECT_EQ(prefs_held_back, 0);
    untake_aside_names(path);
    std::filesystem::remove(path);
}

TEST(Header, ForeignByteOrderIsReversedAndOursIsNot)
{
    std::string path = at("plane.acf");
    write_file(path, "a" + be4(46) + be4(-3) + be4f(1.5f) + "N1234\0\0\0"s);
    ASSERT_EQ(inf_open(path.c_str(), 202, 46, 1, nullptr), 1);
    EXPECT_EQ(rev_inf_bin, 1);
    EXPECT_EQ(intscan("i"), -3);
    EXPECT_EQ(fltscan("f"), 1.5f);
    char tail[8];
    strscan(tail, "tailnum", 8);
    EXPECT_STREQ(tail, "N1234");

    write_file(path, "i" + le4(46) + le4(-3));
    ASSERT_EQ(inf_open(path.c_str(), 202, 46, 1, nullptr), 1);
    EXPECT_EQ(rev_inf_bin, 0);
    EXPECT_EQ(intscan("i"), -3);
}

// A run of 4-byte values read in one go reads as the scanners would, a
// value at a time: in either byte order, a cut file's missing bytes as zero
// with the stream failed, and a text file left to the scanners.
TEST(Scanners, ARunOfFourByteValuesReadsAsTheScannersWould)
{
    std::string path = at("run.env");
    for (int foreign = 0; foreign < 2; foreign++) {
        SCOPED_TRACE(foreign ? "foreign order" : "our order");
        auto v4 = [&](int v) { return foreign ? be4(v) : le4(v); };
        float f = -2.25f;
        int fi;
        memcpy(&fi, &f, 4);
        write_file(path, (foreign ? "a" : "i") + v4(4) + v4(7) + v4(fi) + v4(-9) + v4(11));
        ASSERT_EQ(inf_open(path.c_str(), kind_scenery, 4, 1, nullptr), 1);
        uint32_t run[3];
        ASSERT_EQ(scan4_run(run, 3, "run"), 1);
        int a, c;
        float b;
        memcpy(&a, &run[0], 4);
        memcpy(&b, &run[1], 4);
        memcpy(&c, &run[2], 4);
        EXPECT_EQ(a, 7);
        EXPECT_EQ(b, -2.25f);
        EXPECT_EQ(c, -9);
        EXPECT_EQ(intscan("next"), 11);
    }

    write_file(path, "i" + le4(4) + le4(5) + "\x06\x07"s);
    ASSERT_EQ(inf_open(path.c_str(), kind_scenery, 4, 1, nullptr), 1);
    uint32_t cut[3] = {99, 99, 99};
    {
        soft_scan soft;
        EXPECT_EQ(scan4_run(cut, 3, "cut"), 1);
        EXPECT_EQ(cut[0], 5u);
        EXPECT_EQ(cut[1], 0x0706u) << "the bytes there, then zeros";
        EXPECT_EQ(cut[2], 0u);
        EXPECT_EQ(scan_failed, 1);
    }

    write_file(path, "I\n4 version\n5 6\n");
    ASSERT_EQ(inf_open(path.c_str(), kind_text, 4, 1, nullptr), 1);
    EXPECT_EQ(scan4_run(cut, 1, "text"), 0);
    EXPECT_EQ(intscan("first"), 5);
}

// A reader that answers a damaged file itself may be called inside another's
// soft reading: each starts with nothing failed, and its end leaves the outer
// reading soft, with the failure it had, so that the outer reading's failure
// stays its own to tell, not the fatal end.
TEST(Scanners, ASoftReadingInsideAnotherLeavesTheOuterOneSoft)
{
    std::string path = at("cut.dat");
    write_file(path, "I\n7 version\n5\n");
    int boxes = host_test_message_box_count();
    {
        soft_scan outer;
        { soft_scan inner; }
        ASSERT_EQ(scans_keep_going, 1) << "the inner reading's end left the outer one fatal";
        ASSERT_EQ(inf_open(path.c_str(), kind_text, 7, 1, nullptr), 1);
        EXPECT_EQ(intscan("first"), 5);
        intscan("past the end");
        EXPECT_EQ(scan_failed, 1);
        EXPECT_EQ(inf_fault.kind, fault_cut);
        {
            soft_scan inner;
            EXPECT_EQ(scan_failed, 0);
        }
        EXPECT_EQ(scans_keep_going, 1);
        EXPECT_EQ(scan_failed, 1) << "the outer reading forgot its failure";
    }
    EXPECT_EQ(scans_keep_going, 0);
    EXPECT_EQ(scan_failed, 0);
    EXPECT_EQ(host_test_message_box_count(), boxes);
}

TEST(Header, ABinaryTextFieldWithoutTerminatorGetsOne)
{
    std::string path = at("plane.acf");
    write_file(path, "i" + le4(46) + "ABCDEFGH" + le4(9));
    ASSERT_EQ(inf_open(path.c_str(), 202, 46, 1, nullptr), 1);
    char field[9];
    field[8] = '#';
    strscan(field, "name", 8);
    EXPECT_STREQ(field, "ABCDEFG");
    EXPECT_EQ(field[8], '#');
    EXPECT_EQ(intscan("after"), 9);     // exactly max bytes were taken
}

// ---- line ends ---------------------------------------------------------------

TEST(Scanners, LfCrLfAndCrOnlyFilesReadAlike)
{
    const char* bodies[] = {
        "I\n7 version\n12 word\n  rest of line \nnext\n",
        "I\r\n7 version\r\n12 word\r\n  rest of line \r\nnext\r\n",
        "A\r7 version\r12 word\r  rest of line \rnext\r",
    };
    std::string path = at("lines.txt");
    for (const char* body : bodies) {
        write_file(path, body);
        ASSERT_EQ(inf_open(path.c_str(), 209, 7, 1, nullptr), 1) << body;
        EXPECT_STREQ(C_s, "version");
        EXPECT_EQ(intscan("n"), 12);
        char word[10], line[40];
        wrdscan(word, "w", 10, 0);
        EXPECT_STREQ(word, "word");
        strscan(line, "l", 40);
        EXPECT_STREQ(line, "rest of line ");
        strscan(line, "l", 40);
        EXPECT_STREQ(line, "next");
    }
}

TEST(Scanners, StrscanKeepsMaxMinusTwoAndNeverWritesPastTheBuffer)
{
    std::string path = at("long.txt");
    write_file(path, "I\n7 version\n123456\n1234567\n12345678901234567890\nafter\n5\n\n");
    ASSERT_EQ(inf_open(path.c_str(), 209, 7, 1, nullptr), 1);
    char buf[9];
    buf[8] = '#';
    strscan(buf, "s", 8);
    EXPECT_STREQ(buf, "123456");    // max - 2 characters: whole
    strscan(buf, "s", 8);
    EXPECT_STREQ(buf, "123456");    // one more: cut
    strscan(buf, "s", 8);
    EXPECT_STREQ(buf, "123456");    // far longer: cut, the rest of the line consumed
    EXPECT_EQ(buf[8], '#');
    strscan(buf, "s", 8);
    EXPECT_STREQ(buf, "after");
    EXPECT_EQ(intscan("n"), 5);
    strscan(buf, "s", 8);           // only a number on the line
    EXPECT_STREQ(buf, "");
}

TEST(Scanners, WrdscanFixedAndFreeFields)
{
    std::string path = at("words.txt");
    write_file(path, "I\n7 version\n  KSEA Seattle\n  AB  C rest\nABCDEFGH second\n");
    ASSERT_EQ(inf_open(path.c_str(), 209, 7, 1, nullptr), 1);
    char w[6];
    w[5] = '#';
    wrdscan(w, "id", 5, 1);
    EXPECT_STREQ(w, "KSEA");
    char name[40];
    strscan(name, "name", 40);
    EXPECT_STREQ(name, "Seattle");          // the blank after the field was swallowed
    wrdscan(w, "id", 5, 1);
    EXPECT_STREQ(w, "AB  ");                // trailing blanks kept, the C swallowed
    strscan(name, "name", 40);
    EXPECT_STREQ(name, "rest");
    wrdscan(w, "word", 5, 0);
    EXPECT_STREQ(w, "ABCD");                // an over-long word keeps max - 1
    EXPECT_EQ(w[5], '#');
    wrdscan(w, "word", 5, 0);
    EXPECT_STREQ(w, "seco");
}

TEST(Scanners, OnlyOneIsTrueForBolscan)
{
    std::string path = at("flags.txt");
    write_file(path, "I\n7 version\n0 2 -1 1\n");
    ASSERT_EQ(inf_open(path.c_str(), 209, 7, 1, nullptr), 1);
    EXPECT_EQ(bolscan("f"), 0);
    EXPECT_EQ(bolscan("f"), 0);
    EXPECT_EQ(bolscan("f"), 0);
    EXPECT_EQ(bolscan("f"), 1);
}

// ---- writing -----------------------------------------------------------------

TEST(Writers, ATextFileWritesItsHeaderLfAndFixedPointFloats)
{
    std::string path = at("Untitled.sit");
    ASSERT_EQ(ouf_open(path.c_str(), 203, 511), 1);
    ouf << 1.5f << '\n' << 0.0000001f << '\n' << 42 << '\n' << "Seattle Tacoma" << '\n';
    ASSERT_EQ(ouf_close(), 1);
    EXPECT_EQ(read_file(path), "I\n511 version\n1.500000\n0.000000\n42\nSeattle Tacoma\n");
    EXPECT_EQ(access((path + ".new").c_str(), F_OK), -1);

    ASSERT_EQ(inf_open(path.c_str(), 203, 511, 1, nullptr), 1);
    EXPECT_EQ(fltscan("f"), 1.5f);
    EXPECT_EQ(fltscan("f"), 0.0f);
    EXPECT_EQ(intscan("i"), 42);
    char line[40];
    strscan(line, "s", 40);
    strscan(line, "s", 40);
    EXPECT_STREQ(line, "Seattle Tacoma");
}

TEST(Writers, AnAirportFileKeepsItsHeaderLine)
{
    std::string in = at("apt.dat"), out = at("apt2.dat");
    write_file(in, "I\n500 Data (c) the publishers, 2001\n1 KSEA\n");
    ASSERT_EQ(inf_open(in.c_str(), 207, 500, 1, nullptr), 1);
    EXPECT_STREQ(copyright_apt, "Data (c) the publishers, 2001");
    ASSERT_EQ(ouf_open(out.c_str(), 207, 500), 1);
    ASSERT_EQ(ouf_close(), 1);
    EXPECT_EQ(read_file(out), "I\n500 Data (c) the publishers, 2001\n");
}

TEST(Writers, ABinaryFileIsLittleEndianWithItsOrderMark)
{
    std::string path = at("plane.acf");
    ASSERT_EQ(ouf_open(path.c_str(), 202, 46), 1);
    int i = -7;
    float f = 2.25f;
    ouf.write((const char*)&i, 4);
    ouf.write((const char*)&f, 4);
    ASSERT_EQ(ouf_close(), 1);
    std::string bytes = read_file(path);
    EXPECT_EQ(bytes.substr(0, 5), "i" + le4(46));
    ASSERT_EQ(inf_open(path.c_str(), 202, 46, 1, nullptr), 1);
    EXPECT_EQ(intscan("i"), -7);
    EXPECT_EQ(fltscan("f"), 2.25f);
}

static const char* notice_start = "I could not save the file! Check the file's and its folder's owner and permissions, "
                                  "or create the folder listed in the path below.";
static const char* old_file_kept = "The file that was there is left as it was.";
static const char* nothing_written = "Nothing was written.";

TEST(Writers, AMissingFolderGivesTheNoticeAndWritesNothing)
{
    ogl_ready = 0;
    std::string path = at("no such folder/plane.acf");
    int boxes = host_test_message_box_count();
    EXPECT_EQ(ouf_open(path.c_str(), 202, 46), 0);
    EXPECT_EQ(host_test_message_box_count(), boxes + 1);
    EXPECT_EQ(host_test_last_message_box(), path_alert_box(notice_start, path, nothing_written));
    ouf << "lost";
    EXPECT_EQ(ouf_close(), 0);                          // no second notice
    EXPECT_EQ(host_test_message_box_count(), boxes + 1);
}

// A save that breaks off part-way, by a full disk (a file-size limit here)
// or any write error, never touches the file that was there.
TEST(Writers, ASaveThatFailsPartWayKeepsTheOldFile)
{
    ogl_ready = 0;
    std::string path = at("Volanto 5.prf");
    const std::string old_body = "I\n511 version\nthe user's settings\n";
    for (int how = 0; how < 2; how++) {
        write_file(path, old_body);
        int boxes = host_test_message_box_count();
        ASSERT_EQ(ouf_open(path.c_str(), 209, 511), 1);
        struct rlimit saved;
        getrlimit(RLIMIT_FSIZE, &saved);
        if (how == 0) {
            signal(SIGXFSZ, SIG_IGN);
            struct rlimit small = {4096, saved.rlim_max};
            setrlimit(RLIMIT_FSIZE, &small);
        }
        for (int k = 0; k < 5000; k++) ouf << 1.0f * k << '\n';
        if (how == 1) ouf.setstate(std::ios::badbit);
        int ok = ouf_close();
        setrlimit(RLIMIT_FSIZE, &saved);
        EXPECT_EQ(ok, 0) << how;
        EXPECT_EQ(read_file(path), old_body) << how;
        EXPECT_EQ(access((path + ".new").c_str(), F_OK), -1) << how;
        EXPECT_EQ(host_test_message_box_count(), boxes + 1) << how;
        EXPECT_EQ(std::string(host_test_last_message_box()).find(notice_start), 0u);
    }
}

// A save a folder or a file stands in the way of names it, with how to
// clear it, and says the old file stands only where there was one: a folder
// where the new copy is written first, over a file or under a new name; a
// folder where the file itself belongs (found only as the new copy takes
// its place); a file where a folder of the path belongs.
TEST(Writers, ASaveBlockedByAFolderOrAFileNamesWhatStandsInItsWay)
{
    ogl_ready = 0;
    const std::string in_way = at("notes");
    write_file(in_way, "the user's notes\n");
    const struct {
        const char* what;
        std::string path;
        int had_file, folder_at_file;
        std::string alert;
    } cases[] = {
        {"a folder where the new copy goes, over a file", at("Kept.foi"), 1, 0,
         path_alert_lines(save_blocked_by_new_folder, at("Kept.foi") + ".new", old_file_kept)},
        {"a folder where the new copy goes, under a new name", at("Blocked.foi"), 0, 0,
         path_alert_lines(save_blocked_by_new_folder, at("Blocked.foi") + ".new", nothing_written)},
        {"a folder where the file belongs", at("Volanto 5.prf"), 0, 1,
         path_alert_lines(save_blocked_by_folder, at("Volanto 5.prf"), nothing_written)},
        {"a file where a folder of the path belongs", in_way + "/deeper/Plane.acf", 0, 0,
         path_alert_lines("I could not save the file! This file stands where a folder of its path belongs:", in_way,
                          std::string("Move or rename that file, then save again. ") + nothing_written)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.had_file) write_file(c.path, "the old part\n");
        if (c.folder_at_file) std::filesystem::create_directory(c.path);
        else if (c.path.find("/deeper/") == std::string::npos) std::filesystem::create_directory(c.path + ".new");
        fresh_error_out();
        int opened = ouf_open(c.path.c_str(), kind_text, 1);
        if (opened) ouf << "new settings\n";
        EXPECT_EQ(ouf_close(), 0);
        EXPECT_EQ(error_out(), c.alert);
        EXPECT_EQ(line_past_alert_box(error_out()), "");
        if (c.had_file) {
            EXPECT_EQ(read_file(c.path), "the old part\n");
        }
        EXPECT_EQ(std::filesystem::is_directory(c.path), c.folder_at_file == 1);
    }
    EXPECT_EQ(read_file(in_way), "the user's notes\n");
}

// The disk fills up (the new file is /dev/full): the notice says so, and the
// old file, or none, stays as it was, whether the write fails at the close
// or part-way with the writer going on and calling what fails otherwise.
TEST(Writers, AFullDiskIsToldAndTheOldFileKept)
{
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full here";
    ogl_ready = 0;
    std::string path = at("Volanto 5.prf"), temp = path + ".new";
    const std::string old_body = "I\n511 version\nthe user's settings\n";
    struct { const char* what; int lines; int had_file; } cases[] = {
        {"failing at the close", 3, 1},
        {"failing part-way", 5000, 1},
        {"a new file", 3, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        remove(path.c_str());
        if (c.had_file) write_file(path, old_body);
        ASSERT_EQ(symlink("/dev/full", temp.c_str()), 0);
        int boxes = host_test_message_box_count();
        ASSERT_EQ(ouf_open(path.c_str(), kind_text, 511), 1);
        for (int k = 0; k < c.lines; k++) ouf << 1.0f * k << '\n';
        access(at("no such file").c_str(), F_OK);
        EXPECT_EQ(ouf_close(), 0);
        EXPECT_EQ(access(path.c_str(), F_OK) == 0 ? read_file(path) : "(none)", c.had_file ? old_body : "(none)");
        struct stat st;
        EXPECT_NE(lstat(temp.c_str(), &st), 0);
        EXPECT_EQ(host_test_message_box_count(), boxes + 1);
        EXPECT_EQ(host_test_last_message_box(),
                  path_alert_box("I could not save the file! The disk is full. Make room on the disk, then save again.", path,
                                 c.had_file ? old_file_kept : nothing_written));
    }
}

// A name at the file system's 255-byte limit leaves no room for ".new": the
// new copy takes a name cut short beside it, never the file's own (a name
// that ends in ".new" itself), and the save replaces the file or makes it.
// A name past the limit is told as too long, with nothing written.
TEST(Writers, ANameAtTheFileSystemsLimitSavesAndOnePastItIsToldAsTooLong)
{
    ogl_ready = 0;
    const std::string folder = at("long names/");
    std::filesystem::create_directories(folder);
    const std::string too_long_notice =
        "I could not save the file! Its name or the path below is too long: save it under a shorter name or in a "
        "folder with a shorter path.";
    const std::string e_acute = "\xc3\xa9";                  // two bytes, one letter
    const struct {
        const char* what;
        std::string name;
        int had_file;
    } cases[] = {
        {"251 bytes, the longest NAME.new takes", std::string(247, 'a') + ".foi", 0},
        {"252 bytes", std::string(248, 'b') + ".foi", 1},
        {"253 bytes, made new", std::string(249, 'c') + ".foi", 0},
        {"255 bytes", std::string(251, 'd') + ".foi", 1},
        {"255 bytes ending in .new, the cut name's own", std::string(251, 'e') + ".new", 1},
        {"254 bytes whose cut falls inside a letter", std::string(250, 'f') + e_acute + ".f", 1},
        {"256 bytes, past the limit", std::string(252, 'g') + ".foi", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = folder + c.name;
        const int fits = c.name.size() <= 255;
        if (c.had_file) write_file(path, "the old settings\n");
        fresh_error_out();
        int opened = ouf_open(path.c_str(), kind_text, 1);
        if (opened) ouf << "new settings\n";
        EXPECT_EQ(ouf_close(), fits);
        if (fits) {
            EXPECT_EQ(error_out(), "");
            EXPECT_EQ(read_file(path), "I\n1 version\nnew settings\n");
        } else {
            EXPECT_EQ(error_out(), path_alert_lines(too_long_notice, path, nothing_written));
        }
        // Nothing but the file is left in the folder.
        std::vector<std::string> left;
        for (const auto& e : std::filesystem::directory_iterator(folder)) left.push_back(e.path().filename());
        EXPECT_EQ(left, fits ? std::vector<std::string>{c.name} : std::vector<std::string>{});
        remove(path.c_str());
    }
}

// A long name's new copy is named by cutting the name short; a file of the
// user's that already has that name is another file, and is left whole.
TEST(Writers, ALongNamesCopyNeverTakesTheNameOfAnotherFile)
{
    ogl_ready = 0;
    const std::string folder = at("long neighbours/");
    std::filesystem::create_directories(folder);
    const std::string path = folder + std::string(251, 'd') + ".foi";
    const std::string neighbour = folder + std::string(251, 'd') + ".new";
    write_file(neighbour, "the user's own file\n");
    fresh_error_out();
    ASSERT_EQ(ouf_open(path.c_str(), kind_text, 1), 1);
    ouf << "new settings\n";
    EXPECT_EQ(ouf_close(), 1);
    EXPECT_EQ(error_out(), "");
    EXPECT_EQ(read_file(path), "I\n1 version\nnew settings\n");
    EXPECT_EQ(read_file(neighbour), "the user's own file\n");
}

TEST(Writers, AWriterThatNeverClosedIsFinishedByTheNextOpen)
{
    std::string first = at("one.txt"), second = at("two.txt");
    ASSERT_EQ(ouf_open(first.c_str(), 209, 1), 1);
    ouf << "one\n";
    ASSERT_EQ(ouf_open(second.c_str(), 209, 1), 1);
    ASSERT_EQ(ouf_close(), 1);
    EXPECT_EQ(read_file(first), "I\n1 version\none\n");
}

// ---- the dialog's listing ----------------------------------------------------

static std::string make_folder(const std::string& name)
{
    std::string f = at(name) + "/";
    mkdir(f.c_str(), 0755);
    return f;
}

static void touch(const std::string& path) { write_file(path, "x"); }

static std::vector<std::string> listed(void)
{
    std::vector<std::string> v;
    for (int k = 0; k < g_num_items; k++) v.push_back(std::string(g_name[k]) + (g_is_folder[k] ? "/" : ""));
    return v;
}

TEST(HostListing, SkipsDotNamesAndSpecialFilesFollowsLinksAndIgnoresCase)
{
    std::string f = make_folder("host");
    for (const char* n : {"b.acf", "A.acf", "c.acf", ".hidden.acf"}) touch(f + n);
    make_folder("host/Sub");
    make_folder("elsewhere");
    symlink(at("elsewhere").c_str(), (f + "linked").c_str());
    symlink((f + "gone").c_str(), (f + "dangling").c_str());
    mkfifo((f + "pipe").c_str(), 0644);
    std::vector<std::string> names;
    auto take = [](const char* name, int is_folder, void* ctx) {
        ((std::vector<std::string>*)ctx)->push_back(std::string(name) + (is_folder ? "/" : ""));
        return 1;
    };
    ASSERT_EQ(host_list_folder(f.c_str(), take, &names), 1);
    EXPECT_EQ(names, (std::vector<std::string>{"A.acf", "b.acf", "c.acf", "linked/", "Sub/"}));
    EXPECT_EQ(host_list_folder(at("nowhere/").c_str(), take, &names), 0);
}

TEST(DialogListing, FiltersByKindAndSortsByTheFirstCharacter)
{
    std::string f = make_folder("list");
    for (const char* n : {"b.acf", "a2.ACF", "a1.acf", "Zed.acf", "mixed.Acf", "notes.txt", "ac", "x"}) touch(f + n);
    make_folder("list/planes");
    snprintf(wrk_path, path_max, "%s", f.c_str());

    g_num_items = GetDirItems(202);
    // Capitals sort before small letters; the same first letter keeps the folder's order.
    EXPECT_EQ(listed(), (std::vector<std::string>{"Zed.acf", "a1.acf", "a2.ACF", "b.acf", "planes/"}));
    EXPECT_EQ(std::string(g_path[0]), f + "Zed.acf");
    g_num_items = GetDirItems(209);
    EXPECT_EQ(g_num_items, 9);
    for (int kind : {204, 207, 208}) {
        g_num_items = GetDirItems(kind);
        EXPECT_EQ(listed(), (std::vector<std::string>{"planes/"})) << kind;
    }
    EXPECT_EQ(takeit(".", 209, 1), 0);
    EXPECT_EQ(takeit("..", 209, 1), 0);
    EXPECT_EQ(takeit("cf", 202, 0), 0);
}

TEST(DialogListing, OnlyTheEntriesListedNowAreSorted)
{
    std::string big = make_folder("big"), small = make_folder("small");
    for (const char* n : {"a1.acf", "a2.acf", "a3.acf"}) touch(big + n);
    for (const char* n : {"c.acf", "b.txt"}) touch(small + n);
    snprintf(wrk_path, path_max, "%s", big.c_str());
    GetDirItems(202);
    snprintf(wrk_path, path_max, "%s", small.c_str());
    g_num_items = GetDirItems(202);
    EXPECT_EQ(listed(), (std::vector<std::string>{"c.acf"}));
}

TEST(DialogListing, AtMost200EntriesAndLongNamesCutOnlyForDrawing)
{
    std::string f = make_folder("many");
    for (int k = 0; k < 210; k++) touch(f + "p" + std::to_string(1000 + k) + ".acf");
    for (int k = 0; k < 50; k++) touch(f + "a" + std::to_string(k) + ".txt");
    snprintf(wrk_path, path_max, "%s", f.c_str());
    EXPECT_EQ(GetDirItems(202), 200);
    EXPECT_STREQ(g_name[199], "p1199.acf");

    // A name keeps the 43 characters the list shows, at both edges; the path keeps it whole.
    std::string g = make_folder("long");
    for (int n : {43, 44, 60}) {
        std::string longname = std::string(n - 4, 'n') + ".acf";
        touch(g + longname);
        snprintf(wrk_path, path_max, "%s", g.c_str());
        ASSERT_EQ(GetDirItems(202), 1);
        EXPECT_EQ(std::string(g_name[0]), longname.substr(0, 43)) << n;
        EXPECT_EQ(std::string(g_path[0]), g + longname);
        unlink((g + longname).c_str());
    }
}

TEST(DialogListing, ApDirBuildsUnderTheProgramFolderWithABound)
{
    snprintf(app_path, path_max, "/opt/vol/");
    char name[path_max] = "apt.dat";
    ap_dir("additional nav data", name);
    EXPECT_STREQ(name, "/opt/vol/additional nav data/apt.dat");
    std::string huge(390, 'x');
    snprintf(name, path_max, "%s", huge.c_str());
    ap_dir("planes", name);
    EXPECT_STREQ(name, "");
}

// ---- the dialog's loop, without a window ----------------------------------------
// The dialog window (320 x 488) is centred at 240, 56 on the 800 x 600 screen.

static void click_in_dialog(float wx, float wy)
{
    host_test_push_click((int)(240 + wx), (int)(600 - (56 + wy)));
    host_test_push_frame_break();
}

struct DialogLoop : ::testing::Test {
    std::string root;
    void SetUp() override
    {
        reset_suite_state();
        mnw.XRES = 800;
        mnw.YRES = 600;
        mnw.XRAT = 1;
        mnw.YRAT = 1;
        mnw.topwin = 0;
        host_test_clock(0, 10);
        root = make_folder("prog");
        snprintf(app_path, path_max, "%s", root.c_str());
        snprintf(wrk_path, path_max, "%s", root.c_str());
        snprintf(sit_path, path_max, "%ssituations/", root.c_str());
        make_folder("prog/situations");
        make_folder("prog/planes");
        give_plane_own_panel();   // the main view the dialog returns to
        touch(root + "planes/b.acf");
        touch(root + "planes/c.acf");
        touch(root + "situations/Untitled.sit");
    }
};

TEST_F(DialogLoop, EntersAFolderAndPicksByTheRowTheClickLandsIn)
{
    click_in_dialog(100, 432);          // row 0: "planes/"
    click_in_dialog(100, 418.5f);       // lower half of row 1's name: "c.acf"
    char name[path_max] = "keep", path[path_max] = "keep";
    EXPECT_EQ(MACIBM_opensave(win_open, 202, name, path), 1);
    EXPECT_STREQ(name, "c.acf");
    EXPECT_EQ(std::string(path), root + "planes/c.acf");
    EXPECT_EQ(mnw.topwin, 0);
}

TEST_F(DialogLoop, BelowTheLastEntryNothingHappensAndCancelChangesNothing)
{
    click_in_dialog(100, 300);          // no entry there
    click_in_dialog(100, 455);          // up from the start folder: nothing
    click_in_dialog(100, 475);          // cancel
    char name[path_max] = "keep", path[path_max] = "keep";
    EXPECT_EQ(MACIBM_opensave(win_open, 202, name, path), 0);
    EXPECT_STREQ(name, "keep");
    EXPECT_STREQ(path, "keep");
    EXPECT_EQ(std::string(wrk_path), root);
    EXPECT_EQ(host_test_pending_events(), 0);
    EXPECT_EQ(mnw.topwin, 0);
}

TEST_F(DialogLoop, GoingUpStopsAtTheStartFolder)
{
    make_folder("prog/situations/old");
    click_in_dialog(100, 422);          // row 1, "old/" (capitals sort first)
    click_in_dialog(100, 455);          // up
    click_in_dialog(100, 455);          // up again: stays
    click_in_dialog(100, 475);
    char name[path_max] = "", path[path_max] = "";
    EXPECT_EQ(MACIBM_opensave(win_open, 203, name, path), 0);
    EXPECT_EQ(std::string(wrk_path), root + "situations/");
}

// Presses on the list's top row, each after_ms after the one before (the
// fixture's clock moves 10 ms a frame), held hold_ms. A double click on a
// folder enters it once: its second press, and a press held on, take
// nothing in the new list; presses further apart each count.
TEST_F(DialogLoop, ADoubleClickOnAFolderEntersItOnceAndTakesNothingThere)
{
    make_folder("prog/planes/Jets");
    touch(root + "planes/Jets/a.acf");
    // Rows 0: the start folder "planes/", in it "Jets/", in that "a.acf".
    struct press {
        int after_ms, hold_ms;
    };
    const struct {
        const char* what;
        std::vector<press> presses;
        std::string folder;     // shown at the end
        const char* chosen;     // nullptr: cancelled
    } cases[] = {
        {"a double click on a folder", {{0, 0}, {80, 0}}, "planes/", nullptr},
        {"a double click on a folder that lists a file there", {{0, 0}, {600, 0}, {80, 0}}, "planes/Jets/", nullptr},
        {"a press held on a folder", {{0, 1000}}, "planes/", nullptr},
        {"presses further apart", {{0, 0}, {600, 0}, {600, 0}}, "planes/Jets/", "a.acf"},
        {"a double click on a file", {{0, 0}, {600, 0}, {600, 0}, {80, 0}}, "planes/Jets/", "a.acf"},
    };
    const int x = 240 + 100, y = 600 - (56 + 432);
    auto wait_ms = [](int ms) {
        for (int t = 0; t < ms; t += 10) host_test_push_frame_break();
    };
    for (const auto& c : cases) {
        wait_ms(600);       // apart from the last case's choosing press
        for (const press& p : c.presses) {
            wait_ms(p.after_ms);
            host_test_push_event({HE_MOUSEMOVE, 0, x, y, 0});
            host_test_push_event({HE_BUTTONDOWN, 0, x, y, 0});
            wait_ms(p.hold_ms);
            host_test_push_event({HE_BUTTONUP, 0, x, y, 0});
            host_test_push_frame_break();
        }
        wait_ms(600);
        click_in_dialog(100, 475);      // cancel
        snprintf(wrk_path, path_max, "%s", root.c_str());
        char name[path_max] = "keep", path[path_max] = "keep";
        EXPECT_EQ(MACIBM_opensave(win_open, 202, name, path), c.chosen ? 1 : 0) << c.what;
        EXPECT_EQ(std::string(wrk_path), root + c.folder) << c.what;
        EXPECT_STREQ(name, c.chosen ? c.chosen : "keep") << c.what;
        host_event e;
        while (host_test_pending_events() > 0) host_next_event(&e);
    }
}

// A double click on a file chooses it with its first press, and one on
// Cancel closes the dialog; the second comes after the dialog has closed and
// reaches nothing under it. A press apart from it, in time or place, is the
// window's own.
TEST_F(DialogLoop, ADoubleClickOnAFileOrCancelReachesNothingUnderTheDialog)
{
    const int file_x = 240 + 100, file_y = 600 - (56 + 432);
    const int cancel_x = 240 + 100, cancel_y = 600 - (56 + 475);
    const struct {
        const char* what;
        int x, y, after_ms, dx;
        int taken;
    } cases[] = {
        {"the second press of the double click", file_x, file_y, 80, 0, 0},
        {"a press after the double-click time", file_x, file_y, 600, 0, 1},
        {"a press elsewhere", file_x, file_y, 80, 40, 1},
        {"the second press on Cancel", cancel_x, cancel_y, 80, 0, 0},
        {"a press after Cancel's double-click time", cancel_x, cancel_y, 600, 0, 1},
    };
    for (const auto& c : cases) {
        const int x = c.x, y = c.y;
        // The dialog opens in a frame of its own: a press that opened it
        // would end its click there.
        MACIBM_event_proc();
        snprintf(wrk_path, path_max, "%splanes/", root.c_str());
        host_test_push_event({HE_MOUSEMOVE, 0, x, y, 0});
        host_test_push_event({HE_BUTTONDOWN, 0, x, y, 0});
        host_test_push_event({HE_BUTTONUP, 0, x, y, 0});
        host_test_push_frame_break();
        char name[path_max] = "", path[path_max] = "";
        int on_file = y == file_y;
        ASSERT_EQ(MACIBM_opensave(win_open, 202, name, path), on_file) << c.what;
        EXPECT_STREQ(name, on_file ? "b.acf" : "") << c.what;
        for (int t = 0; t < c.after_ms; t += 10) {
            host_test_push_frame_break();
            MACIBM_event_proc();
        }
        host_test_push_event({HE_MOUSEMOVE, 0, x + c.dx, y, 0});
        host_test_push_event({HE_BUTTONDOWN, 0, x + c.dx, y, 0});
        host_test_push_event({HE_BUTTONUP, 0, x + c.dx, y, 0});
        host_test_push_frame_break();
        MACIBM_event_proc();
        EXPECT_EQ(mnw.mouse_clicked, c.taken) << c.what;
        EXPECT_EQ(mnw.now_dragging, 0) << c.what;
    }
}

// Go up a level is drawn unavailable, grey, where the dialog has no level
// up: at a kind's start folder, or at the program folder.
TEST_F(DialogLoop, GoUpALevelIsDrawnUnavailableWhereThereIsNoLevelUp)
{
    OGL_assigncolor(6, 0.8f, 0.8f, 0.8f);
    OGL_assigncolor(12, 0.6f, 0.6f, 0.6f);
    OGL_assigncolor(18, 0.4f, 0.4f, 0.4f);
    OGL_assigncolor(29, 0, 0, 0);
    const struct {
        int kind;
        std::string folder;
        bool available;
    } cases[] = {
        {203, "situations/", false},
        {203, "situations/old/", true},
        {202, "", false},
        {202, "planes/", true},
    };
    MACIBM_startwind(win_open);
    for (const auto& c : cases) {
        g_file_type = c.kind;
        snprintf(wrk_path, path_max, "%s", (root + c.folder).c_str());
        g_num_items = 0;
        // The label's place on the bar, in the dialog at 240, 56.
        const int x1 = 240 + 224, x2 = x1 + 13 * 6 + 1, y1 = 56 + 449, y2 = 56 + 461;
        to_array = 1;
        OGL_fillrect(12, (float)x1 - 240, (float)y1 - 56, (float)(x2 - x1), (float)(y2 - y1));
        OPENSAVE_update();
        to_array = 0;
        int ink = 0, grey = 0;
        for (int y = y1; y < y2; y++)
            for (int x = x1; x < x2; x++) {
                int v = rgb_array[(y * 800 + x) * 3];
                ink += v == 0;
                grey += v == 102;
            }
        EXPECT_EQ(ink > 0, c.available) << c.kind << " " << c.folder;
        EXPECT_EQ(grey > 0, !c.available) << c.kind << " " << c.folder;
    }
}

// A click on the unavailable bar leaves the list as it was, scrolled.
TEST_F(DialogLoop, AnUnavailableGoUpTakesNoClick)
{
    for (int k = 0; k < 60; k++) touch(root + "situations/s" + std::to_string(k) + ".sit");
    click_in_dialog(303, 40);           // the scroll track's foot: the list's end
    click_in_dialog(100, 455);
    click_in_dialog(100, 475);
    char name[path_max] = "", path[path_max] = "";
    EXPECT_EQ(MACIBM_opensave(win_open, 203, name, path), 0);
    EXPECT_EQ(g_item_top, 60);
}

// The save dialog's cursor blinks frame by frame; each window start begins
// the blink again, so a new dialog's first frame draws it as the first did.
TEST_F(DialogLoop, EachWindowStartsTheCursorBlinkAgain)
{
    OGL_assigncolor(29, 0, 0, 0);
    OGL_assigncolor(47, 0.6f, 1, 0.6f);
    g_cs0[0] = 0;
    g_num_items = 0;
    // The cursor of an empty name: x 16, y 12 to 22 in the dialog at 240, 56.
    auto cursor_green = [] {
        to_array = 1;
        OPENSAVE_update();
        to_array = 0;
        return (int)rgb_array[((56 + 17) * 800 + 240 + 16) * 3 + 1];
    };
    MACIBM_startwind(win_save);
    int first = cursor_green(), second = cursor_green();
    EXPECT_NE(first, second);
    cursor_green();
    MACIBM_startwind(win_save);
    EXPECT_EQ(cursor_green(), first);
}

// A name longer than the list is wide shows the characters that end inside
// its border; a click on it picks the whole name.
TEST_F(DialogLoop, ALongNameShowsWhatFitsTheListsWidth)
{
    const std::string long_name = "Skyhawk Seventy-Two of the Flying Club at San Bernardino.acf";
    touch(root + "planes/" + long_name);
    snprintf(wrk_path, path_max, "%splanes/", root.c_str());
    g_num_items = GetDirItems(202);     // capitals first: the long name is row 0
    ASSERT_EQ(g_num_items, 3);
    mnw.x = 240;
    mnw.y = 56;
    mnw.topwin = win_open;
    g_item_top = 0;
    g_item_bot = 39;
    OGL_assigncolor(col_label, 0.6f, 1, 0.6f);
    memset(rgb_array, 0, rgb_array_bytes);
    to_array = 1;
    OPENSAVE_update();
    to_array = 0;
    // Row 0's name at x 30, y 429 of the dialog; the list's border at x 293.
    EXPECT_TRUE(rgb_shows(240 + 30, 56 + 429, long_name.substr(0, 43).c_str(), 6));
    EXPECT_EQ(rgb_text(240 + 30 + 43 * 6, 56 + 429, 1, 6), " ");

    snprintf(wrk_path, path_max, "%s", root.c_str());
    mnw.topwin = 0;
    click_in_dialog(100, 432);          // row 0: "planes/"
    // Apart, or the second press is the rest of a double click on the folder.
    for (int t = 0; t < 600; t += 10) host_test_push_frame_break();
    click_in_dialog(100, 432);          // row 0: the long name
    char name[path_max] = "", path[path_max] = "";
    EXPECT_EQ(MACIBM_opensave(win_open, 202, name, path), 1);
    EXPECT_EQ(std::string(name), long_name);
    EXPECT_EQ(std::string(path), root + "planes/" + long_name);
}

TEST_F(DialogLoop, SavingTakesTheTypedNameWithoutFolderSeparators)
{
    host_test_push_frame_break();
    for (int k = 0; k < 4; k++) host_test_push_key(VK_BACK, 0);
    push_typed("A/B\\");

    host_test_push_frame_break();
    host_test_push_key(VK_RETURN, 0);
    char name[path_max] = "Flight.sit", path[path_max] = "";
    EXPECT_EQ(MACIBM_opensave(win_save, 203, name, path), 1);
    EXPECT_STREQ(name, "FlightAB");
    EXPECT_EQ(std::string(path), root + "situations/FlightAB");
}

// Each key that types no character, as the display reports it, between two
// typed letters: the name saved holds the letters alone.
TEST_F(DialogLoop, KeysThatTypeNoCharacterPutNothingIntoTheName)
{
    for (const display_key& k : keys_typing_nothing()) {
        host_test_push_frame_break();
        feed_typed_letters("a");
        feed_display_key(k);
        feed_typed_letters("b");
        host_test_push_frame_break();
        host_test_feed_key('\r', scan_enter, 0);
        char name[path_max] = "Flight", path[path_max] = "";
        ASSERT_EQ(MACIBM_opensave(win_save, 203, name, path), 1) << k.what;
        EXPECT_STREQ(name, "Flightab") << k.what;
    }
}

// ---- the save dialog's question before it replaces a file ------------------------
// The question (300 x 100) is centred at 250, 250: Replace at its bottom left,
// Cancel at its bottom right.

static void click_in_question(float wx, float wy)
{
    host_test_push_click((int)(250 + wx), (int)(600 - (250 + wy)));
    host_test_push_frame_break();
}

static void press_enter(void)
{
    host_test_push_key(VK_RETURN, 0);
    host_test_push_frame_break();
}

// Enter, the question's Cancel, Enter again, then its Replace: a save that
// asks takes every event and comes back the second time; one that does not
// ask comes back at the first Enter and leaves the rest.
TEST_F(DialogLoop, ASaveOverAnotherFileAsksAndCancelKeepsTheTypedName)
{
    const std::string folder = root + "situations/";
    touch(folder + ".sit");
    ASSERT_EQ(symlink("nowhere", (folder + "link.sit").c_str()), 0);
    const struct {
        const char* typed;
        std::string opened;     // the file the work came from
        bool asks;
    } cases[] = {
        {"Untitled", "", true},                           // the extension the save adds
        {"Untitled.sit", "", true},
        {"link", "", true},                               // a link, even to nothing
        {"Untitled", root + "planes/b.acf", true},        // opened from another file
        {"Untitled", folder + "Untitled.sit", false},     // the file it came from
        {"Other", "", false},
        {"", "", false},                                   // refused later, with its notice
    };
    for (const auto& c : cases) {
        host_test_push_frame_break();
        press_enter();
        click_in_question(279, 16);
        press_enter();
        click_in_question(21, 29);
        g_cs1[0] = 0;
        char name[path_max], path[path_max];
        snprintf(name, sizeof name, "%s", c.typed);
        snprintf(path, sizeof path, "%s", c.opened.c_str());
        EXPECT_EQ(MACIBM_opensave(win_save, 203, name, path), 1) << c.typed;
        EXPECT_STREQ(name, c.typed);
        EXPECT_EQ(std::string(path), folder + c.typed);
        EXPECT_EQ(mnw.topwin, 0);
        EXPECT_EQ(host_test_pending_events() == 0, c.asks) << c.typed << " " << c.opened;
        if (c.asks) {
            const std::string shown = std::string(c.typed) + (strchr(c.typed, '.') ? "" : ".sit");
            EXPECT_EQ(std::string(g_cs1), "Replace the file " + shown + "?");
        }
        host_event e;
        while (host_test_pending_events() > 0) host_next_event(&e);
    }
    EXPECT_EQ(read_file(folder + "Untitled.sit"), "x");
}

// A name a folder has, with the extension the save adds or typed: the
// dialog says so and asks for another, and O.K. leaves it up with the name;
// another name then saves.
TEST_F(DialogLoop, ANameAFolderHasIsRefusedAndTheDialogStaysForAnother)
{
    const std::string folder = root + "situations/";
    make_folder("prog/situations/Trip.sit");
    for (const char* typed : {"Trip", "Trip.sit"}) {
        host_test_push_frame_break();
        press_enter();
        click_in_question(230, 22);                      // O.K., where Cancel stands in the Replace question
        for (size_t k = 0; k < strlen(typed); k++) host_test_push_key(VK_BACK, 0);
        push_typed("Other");
        host_test_push_frame_break();
        press_enter();
        g_cs1[0] = 0;
        char name[path_max], path[path_max] = "";
        snprintf(name, sizeof name, "%s", typed);
        EXPECT_EQ(MACIBM_opensave(win_save, 203, name, path), 1) << typed;
        EXPECT_EQ(std::string(g_cs1), "A folder has the name Trip.sit. Type another name for the file.") << typed;
        EXPECT_STREQ(name, "Other");
        EXPECT_EQ(std::string(path), folder + "Other");
        EXPECT_EQ(host_test_pending_events(), 0);
        EXPECT_TRUE(std::filesystem::is_directory(folder + "Trip.sit"));
    }
}

TEST_F(DialogLoop, CancelledAfterTheQuestionTheSaveChoosesNothing)
{
    host_test_push_frame_break();
    press_enter();
    click_in_question(279, 16);
    click_in_dialog(100, 475);
    char name[path_max] = "Untitled", path[path_max] = "";
    EXPECT_EQ(MACIBM_opensave(win_save, 203, name, path), 0);
    EXPECT_STREQ(name, "Untitled");
    EXPECT_STREQ(path, "");
    EXPECT_EQ(host_test_pending_events(), 0);
    EXPECT_EQ(mnw.topwin, 0);
}
