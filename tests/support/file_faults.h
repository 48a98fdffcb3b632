// The faults a file the user brings can have where it stands, made in a
// test's folder, for the sweep of every program's readers: each reader, run
// on each fault, tells it with a notice that names the file and says what
// is wrong. 2-hlutils/README.md keeps the table of these rows.
#pragma once
#include "HL_FILE.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// The faults, and words the notice that tells each holds.
struct file_fault_row {
    const char* what;
    const char* words;
};
const file_fault_row file_fault_rows[] = {
    {"a folder", "is a folder, not a file."},
    {"empty", "is empty"},
    {"cut short", "cut short"},
    {"no permission to read", "It is there, but it does not open: check its owner and permissions."},
    {"name too long", "Its path is too long for"},
};
const int file_fault_count = (int)(sizeof file_fault_rows / sizeof file_fault_rows[0]);
const int fault_row_folder = 0, fault_row_empty = 1, fault_row_cut = 2, fault_row_unreadable = 3,
          fault_row_too_long = 4;
const int fatal_rows_all = (1 << file_fault_count) - 1;

// A reader: the file a user brings, as the reader names it, under the
// sweep's folder; a whole file of its kind, cut in half for the cut row (""
// when before writes the file); what the program has set up before it
// reads; the reading; the rows whose refusal ends the program (bit row);
// 1 when the file's folder is checked at the start, which refuses a folder
// too long for the paths under it, so that the reader never meets a name
// too long and that row is not run for it.
struct file_reader {
    const char* what;
    std::string file;
    std::string whole;
    std::function<void()> before;
    std::function<void()> read;
    int fatal;
    int folder_checked_at_start = 0;
};

// The name-too-long row's folder: a chain of folders under the sweep's, its
// last one long enough that the file rest names in it has a path one
// character longer than the programs take. The aircraft beside its own
// sound then fits, as a real one does.
const char* const too_long_link = "a folder deep in a chain of folders/";
inline std::string too_long_folder(const std::string& folder, const std::string& rest)
{
    const size_t want = path_longest + 1 - rest.size(), link = strlen(too_long_link);
    std::string deep = folder;
    while (deep.size() + link + 1 < want) deep += too_long_link;
    return deep + std::string(want - deep.size() - 1, 'f') + "/";
}

// Root reads any file whatever its mode: the permission row reads as nobody,
// through the test's folder and those above it up to the process's scratch
// folder, opened to all for the row. The file's own folder is open to
// writing, as a user's own is: a reader may put the file aside there.
const uid_t file_fault_nobody = 65534;
struct folder_mode {
    std::string path;
    mode_t mode;
};
inline void open_folders_to_all(const std::string& file, std::vector<folder_mode>* kept)
{
    const char* scratch = getenv("VOLANTO_TEST_SCRATCH");
    const std::string folder = std::filesystem::path(file).parent_path().string();
    for (std::string at = folder; at.size() > 1; at = std::filesystem::path(at).parent_path().string()) {
        struct stat st;
        if (stat(at.c_str(), &st) == 0) kept->push_back({at, st.st_mode & 07777});
        chmod(at.c_str(), at == folder ? 0777 : 0755);
        if (!scratch || at + "/" == scratch) break;
    }
}
// The folders as they were, for the tests after.
inline void close_folders_again(std::vector<folder_mode>* kept)
{
    for (const folder_mode& f : *kept) chmod(f.path.c_str(), f.mode);
    kept->clear();
}

// Makes the row's fault at the reader's file; kept gets the folders opened.
inline void make_file_fault(const file_reader& r, int row, std::vector<folder_mode>* kept)
{
    std::filesystem::remove_all(r.file);
    std::filesystem::create_directories(std::filesystem::path(r.file).parent_path());
    if (row == fault_row_folder) std::filesystem::create_directory(r.file);
    else if (row == fault_row_too_long) write_file(r.file, r.whole);
    else if (row == fault_row_empty) write_file(r.file, "");
    else if (row == fault_row_cut) write_file(r.file, r.whole.substr(0, r.whole.size() / 2));
    else {
        write_file(r.file, r.whole);
        ASSERT_EQ(chmod(r.file.c_str(), 0), 0);
        open_folders_to_all(r.file, kept);
    }
}

inline void back_to_starting_user(void)
{
    if (seteuid(getuid()) != 0) _exit(4);
}

// Runs the reader, as nobody for the permission row when the test runs as root.
inline void run_file_reader(const file_reader& r, int row)
{
    const bool drop = row == fault_row_unreadable && geteuid() == 0;
    if (drop) {
        ASSERT_EQ(seteuid(file_fault_nobody), 0);
    }
    r.read();
    if (drop) {
        ASSERT_EQ(seteuid(0), 0);
    }
}

// 1 when the alert log holds an alert whose path line is the file and whose
// lines say the row's fault.
inline bool fault_told(const std::string& log, const std::string& file, const char* words)
{
    const std::string last = std::string(alert_path_in_log) + "\n";
    size_t at = log.find("\n" + file + "\n");
    if (at == std::string::npos) return false;
    size_t before = log.rfind(last, at);
    size_t start = before == std::string::npos ? 0 : before + last.size();
    size_t end = log.find(last, at);
    return end != std::string::npos && log.substr(start, end - start).find(words) != std::string::npos;
}

// Each reader on each fault: prepare resets the program for a reading; the
// file is put back as it was after each row. The readers' files and their
// setup are named from *folder, which the name-too-long row moves down
// too_long_folder's chain for its reading; a sweep whose readers' folders
// are all checked at the start gives none.
inline void sweep_file_readers(const std::vector<file_reader>& readers, const std::function<void()>& prepare,
                               std::string* folder = nullptr)
{
    const std::string base = folder ? *folder : "";
    for (const file_reader& each : readers) {
        if (!each.folder_checked_at_start) {
            ASSERT_TRUE(folder) << each.what << ": a sweep of a user's file gives the folder it names it from";
            ASSERT_EQ(each.file.compare(0, base.size(), base), 0) << each.file;
        }
        for (int row = 0; row < file_fault_count; row++) {
            if (row == fault_row_too_long && each.folder_checked_at_start) continue;
            SCOPED_TRACE(std::string(each.what) + ", " + file_fault_rows[row].what);
            file_reader r = each;
            prepare();
            r.before();
            if (r.whole.empty()) r.whole = read_file(r.file);
            ASSERT_FALSE(r.whole.empty());
            std::string told = r.file;
            if (row == fault_row_too_long) {
                *folder = too_long_folder(base, r.file.substr(base.size()));
                r.file = *folder + r.file.substr(base.size());
                told = r.file;
                prepare();
                r.before();
            }
            std::vector<folder_mode> kept;
            make_file_fault(r, row, &kept);
            fresh_error_out();
            // A fatal reading ends the process inside the reader, as nobody
            // for the permission row: the user it started as comes back
            // first, for the leak check at exit reads the process as that.
            if (r.fatal >> row & 1)
                EXPECT_EXIT(
                    {
                        atexit(back_to_starting_user);
                        run_file_reader(r, row);
                        exit(3);
                    },
                    ::testing::ExitedWithCode(1), "");
            else run_file_reader(r, row);
            EXPECT_TRUE(fault_told(error_out(), told, file_fault_rows[row].words)) << error_out();
            close_folders_again(&kept);
            chmod(r.file.c_str(), 0644);
            std::filesystem::remove_all(r.file);
            if (row == fault_row_too_long) {
                *folder = base;
                std::filesystem::remove_all(base + too_long_link);
            }
        }
    }
}
