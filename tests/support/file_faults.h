// The faults a file the user brings can have where it stands, made in a
// test's folder, for the sweep of every program's readers: each reader, run
// on each fault, tells it with a notice that names the file and says what
// is wrong. 2-hlutils/README.md keeps the table of these rows.
#pragma once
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
};
const int file_fault_count = (int)(sizeof file_fault_rows / sizeof file_fault_rows[0]);
const int fault_row_folder = 0, fault_row_empty = 1, fault_row_cut = 2, fault_row_unreadable = 3;
const int fatal_rows_all = (1 << file_fault_count) - 1;

// A reader: the file a user brings, as the reader names it; a whole file of
// its kind, cut in half for the cut row ("" when before writes the file);
// what the program has set up before it reads; the reading; the rows whose
// refusal ends the program (bit row).
struct file_reader {
    const char* what;
    std::string file;
    std::string whole;
    std::function<void()> before;
    std::function<void()> read;
    int fatal;
};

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
    else if (row == fault_row_empty) write_file(r.file, "");
    else if (row == fault_row_cut) write_file(r.file, r.whole.substr(0, r.whole.size() / 2));
    else {
        write_file(r.file, r.whole);
        ASSERT_EQ(chmod(r.file.c_str(), 0), 0);
        open_folders_to_all(r.file, kept);
    }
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
// file is put back as it was after each row.
inline void sweep_file_readers(const std::vector<file_reader>& readers, const std::function<void()>& prepare)
{
    for (file_reader r : readers) {
        for (int row = 0; row < file_fault_count; row++) {
            SCOPED_TRACE(std::string(r.what) + ", " + file_fault_rows[row].what);
            prepare();
            r.before();
            if (r.whole.empty()) r.whole = read_file(r.file);
            ASSERT_FALSE(r.whole.empty());
            std::vector<folder_mode> kept;
            make_file_fault(r, row, &kept);
            fresh_error_out();
            if (r.fatal >> row & 1) EXPECT_EXIT({ run_file_reader(r, row); exit(3); }, ::testing::ExitedWithCode(1), "");
            else run_file_reader(r, row);
            EXPECT_TRUE(fault_told(error_out(), r.file, file_fault_rows[row].words)) << error_out();
            close_folders_again(&kept);
            chmod(r.file.c_str(), 0644);
            std::filesystem::remove_all(r.file);
        }
    }
}
