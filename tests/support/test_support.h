// Helpers shared by the tests.
#pragma once
#include "HL_MNW.h"
#include "host_test.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The folder this test process works in, ending in '/'.
const char* test_scratch_folder(void);

// A clean start for a test, before its own setup: the programs' own clear
// functions (the library's records and run state, the window's and, in the
// simulator, its records and the flight's) and what no clear function owns.
// The constants are cleared too: a test sets them after this. Tests reset
// through this, never by zeroing records by hand.
void reset_suite_state(void);
// The program's part of it, defined in support/<program>_support.cpp.
void reset_program_state(void);

// The whole of a file, or "" when it cannot be read.
inline std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The lines of a text, each without its line end; a last line without one
// counts too.
inline std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The folder a round trip's two halves share, ending in '/': ctest names it
// in ROUNDTRIP_DIR (tests/CMakeLists.txt, roundtrip_pair); "" outside ctest.
inline std::string roundtrip_folder(void)
{
    const char* dir = getenv("ROUNDTRIP_DIR");
    return dir ? dir : "";
}

// Text typed at the keyboard, each character a key-down as the host hands a
// typed character on (not the key's code, which types nothing into a field).
inline void push_typed(const char* text)
{
    for (const unsigned char* c = (const unsigned char*)text; *c; c++) host_test_push_key(vk_character + *c, 0);
}

// What the display reports of a key (host_test_feed_key). Its place on the
// keyboard is its USB usage id, named by its cap on a US keyboard (the digit
// row runs from scan_1: scan_1 + 1 is the '2'). A key that types no
// character has host_key_of_scan + that id as its key code, or for a few
// (Escape, Delete) a character's code.
const int scan_a = 4, scan_k = 14, scan_m = 16, scan_q = 20, scan_w = 26, scan_y = 28, scan_z = 29;
const int scan_1 = 30, scan_0 = 39;
const int scan_enter = 40, scan_escape = 41, scan_backspace = 42, scan_tab = 43, scan_space = 44;
const int scan_minus = 45, scan_lbracket = 47, scan_rbracket = 48, scan_backslash = 49;
const int scan_semicolon = 51, scan_quote = 52, scan_comma = 54, scan_period = 55, scan_slash = 56;
const int scan_f1 = 58;                 // F12 is scan_f1 + 11
const int scan_insert = 73, scan_home = 74, scan_pageup = 75, scan_delete = 76, scan_end = 77;
const int scan_pagedown = 78, scan_right = 79, scan_left = 80, scan_down = 81, scan_up = 82;
const int scan_kp_divide = 84, scan_kp_multiply = 85, scan_kp_minus = 86, scan_kp_plus = 87;
const int scan_kp_enter = 88, scan_kp_1 = 89, scan_kp_0 = 98, scan_kp_period = 99;
const int scan_less = 100;              // the key beside the left Shift on a European keyboard
const int scan_lctrl = 224, scan_lshift = 225;
const int display_escape = 27, display_delete = 127;    // Escape's and Delete's key codes

// A key as the display reports it (host_test_feed_key): the layout's key
// code, the key's USB usage id and the modifiers held, then the text the
// display sends for it ("" none), which the host drops for a key that
// types nothing.
struct display_key {
    std::string what;
    int key, scan, mods;
    const char* text;
};

inline void feed_display_key(const display_key& k)
{
    host_test_feed_key(k.key, k.scan, k.mods);
    if (k.text[0]) host_test_feed_text(k.text);
}

// Every key the host can hand on as a key code, as the display reports it:
// each key that types no character (the function, cursor and editing keys,
// Escape, Enter, Backspace, Tab, Shift and Ctrl alone, the keypad with
// NumLock off and on, and with a layout that names its keys by characters)
// plain, with Shift, with Ctrl and with both; and each character key (the
// letters, digits, Space, punctuation, and the layouts' own u umlaut, sharp
// s and e acute) with Ctrl and with Ctrl and Shift. Many of their codes are
// a character's code too (Home '$', Delete '.', F5 't', keypad 7 'g').
const std::vector<display_key>& every_key_code(void);
// The command a key of that list names in a main view: Enter, Escape,
// Backspace and Tab their control characters, a letter held with Ctrl the
// letter in the case Shift gives it; 0 for every other key.
int key_command(const display_key& k);
// 1 for a key of that list the simulator's main view routes to its own
// handlers: the arrows, F1 to F12 but F10, Backspace and the keypad's yoke
// keys (1 to 6 and 8).
int routed_by_simulator(const display_key& k);
// What a key of that list types into a text field: a keypad key the text
// the layout typed for it (its digit with NumLock, its operator always),
// unless Ctrl is held; 0 for every other key.
int key_typed(const display_key& k);
// The keys of that list but Enter and Backspace, which act in a text field,
// and the keypad's keys that type: none of them types anything there.
const std::vector<display_key>& keys_typing_nothing(void);

// Small letters typed as the display reports them: each key, then its text.
inline void feed_typed_letters(const char* letters)
{
    for (const char* c = letters; *c; c++) {
        const char text[2] = {*c, 0};
        host_test_feed_key(*c, scan_a + (*c - 'a'), 0);
        host_test_feed_text(text);
    }
}

// The alert log of the test's folder.
inline std::string error_out(void) { return read_file("Error.out"); }

// The alert log emptied, for what comes next alone.
inline void fresh_error_out(void)
{
    err.close();
    err.open("Error.out", std::ios::out | std::ios::trunc);
}

// The four lines Error.out holds of an alert that shows a path.
inline std::string path_alert_lines(const std::string& before, const std::string& path, const std::string& after)
{
    return before + "\n" + path + "\n" + after + "\n" + alert_path_in_log + "\n";
}
// What Error.out holds after a database was read with the lines in words
// left out, and cut (when not "") the words of its missing end mark: each
// line left out listed with the file, then the file's one notice.
inline std::string lines_left_out_log(const std::string& path, const std::vector<std::string>& words,
                                      const std::string& cut)
{
    std::string listed;
    for (const std::string& w : words) listed += path + ": " + w + "\n";
    size_t n = words.size();
    std::string before = n == 0   ? "This file ends before its end mark, 99; every line it holds is read:"
                         : n == 1 ? "I could not read one line of this file and left it out; the other lines are read:"
                                  : "I could not read " + std::to_string(n) +
                                        " lines of this file and left them out; the other lines are read:";
    std::string after = n == 0 ? cut : words[0];
    if (n && !cut.empty()) after += " " + cut;
    if (n > 1) after += " Error.out lists every line left out.";
    return listed + path_alert_lines(before, path, after);
}
// Rows the alert box wraps a line into: alert_row_chars characters a row,
// a word that would pass a row's end going on the next, a word longer than
// a row (a path) cut at its end. A line keeps to alert_last_line_rows
// rows, or it runs into the next.
inline int wrapped_rows(const std::string& line)
{
    const size_t row = alert_row_chars;
    int rows = 1;
    size_t col = 0;
    for (size_t at = 0; at < line.size();) {
        size_t end = line.find(' ', at);
        if (end == std::string::npos) end = line.size();
        size_t word = end - at;
        if (col > 0 && col + word > row) {
            rows++;
            col = 0;
        }
        if (col == 0 && word > row) {
            rows += (int)((word - 1) / row);
            word %= row;
        }
        col += word + 1;
        at = end + 1;
    }
    return rows;
}
// The first of the lines of text (alerts as Error.out holds them) that runs
// past the rows every line of the alert box has, or "" when each fits.
inline std::string line_past_alert_box(const std::string& text)
{
    for (const std::string& line : lines_of(text))
        if (wrapped_rows(line) > alert_last_line_rows) return line;
    return "";
}
// The same alert's text in the system message box (no window yet).
inline std::string path_alert_box(const std::string& before, const std::string& path, const std::string& after)
{
    return before + "\n\n" + path + "\n\n" + after + "\n\n" + alert_path_in_log;
}

// The line after the path of the notice for preferences that do not read
// (put_unread_prefs_aside): the fault's words, then where the file is kept,
// or, when it could not be put aside, that Quit leaves it.
inline std::string prefs_kept_aside(const std::string& words, const std::string& kept_name, const std::string& program)
{
    return words + " It is kept beside it as " + kept_name + ". " + program +
           " starts with its factory settings, and Quit saves new ones.";
}
inline std::string prefs_left_in_place(const std::string& words, const std::string& program)
{
    return words + " I could not put it aside, so Quit leaves it as it is. " + program +
           " starts with its factory settings.";
}
static const char* const prefs_unread_line = "I could not read the preferences in this file:";
// The same line for a folder by the preferences' name, which stays where it stands.
inline std::string prefs_folder_left(const std::string& program)
{
    return "It is a folder, not a file. " + program +
           " starts with its factory settings. Move the folder away for Quit to save new ones.";
}
// n of the reports' row marks: the yen sign in UTF-8.
inline std::string yen_row(int n)
{
    std::string s;
    for (int k = 0; k < n; k++) s += "\xC2\xA5";
    return s;
}

// The byte offset of the first sequence in text that is not UTF-8 (a stray
// byte, a cut or overlong sequence, a surrogate, beyond U+10FFFF), or
// std::string::npos when there is none.
inline size_t first_non_utf8(const std::string& text)
{
    const unsigned char* p = (const unsigned char*)text.data();
    size_t n = text.size();
    for (size_t i = 0; i < n;) {
        unsigned c = p[i];
        size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        if (len == 0 || i + len > n) return i;
        unsigned cp = len == 1 ? c : len == 2 ? c & 0x1F : len == 3 ? c & 0x0F : c & 0x07;
        for (size_t k = 1; k < len; k++) {
            if ((p[i + k] & 0xC0) != 0x80) return i;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        static const unsigned least[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < least[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return i;
        i += len;
    }
    return std::string::npos;
}

// The characters of UTF-8 text: every byte that does not continue one.
inline size_t utf8_length(const std::string& text)
{
    size_t n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

inline void write_file(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// The first lines of a save's notice where a folder stands in its way: at
// the file's own path, or where its new copy is written first.
static const char* const save_blocked_by_folder =
    "I could not save the file! The path below is a folder, not a file: move or rename that folder, then save again.";
static const char* const save_blocked_by_new_folder =
    "I could not save the file! The path below, where its new copy is written first, is a folder: move or rename "
    "that folder, then save again.";
// The same at Quit, which ends the program: what stands in the way, no advice to save again.
static const char* const quit_blocked_by_folder = "I could not save the file! The path below is a folder, not a file.";
static const char* const quit_blocked_by_new_folder =
    "I could not save the file! The path below, where its new copy is written first, is a folder.";

// A file where the configuration folder belongs: "volanto" written into a
// configuration home of the test's folder, which the host is told to use.
// Its path; the notice a program starts with says it is in the way.
inline std::string block_config_folder(void)
{
    const std::string home = std::string(test_scratch_folder()) + "config home/";
    std::filesystem::create_directories(home);
    write_file(home + "volanto", "the user's own notes\n");
    host_test_config_folder((home + "volanto/").c_str());
    return home + "volanto";
}
// The program keeps preferences (keeps_prefs) or goes on without any.
inline std::string config_blocked_notice(const std::string& blocker, const std::string& program, int keeps_prefs = 1)
{
    return path_alert_lines("The configuration folder cannot be created, for a file stands in its way:", blocker,
                            program + (keeps_prefs ? " starts with its factory settings and saves none this time"
                                                   : " goes on without it") +
                                ": move or rename that file before its next start.");
}

// Every name put_file_aside could keep path under taken, so that it fails;
// untake_aside_names frees them again.
inline void take_every_aside_name(const std::string& path)
{
    write_file(path + ".damaged", "");
    for (int n = 2; n < 100; n++) write_file(path + "." + std::to_string(n) + ".damaged", "");
}
inline void untake_aside_names(const std::string& path)
{
    std::filesystem::remove(path + ".damaged");
    for (int n = 2; n < 100; n++) std::filesystem::remove(path + "." + std::to_string(n) + ".damaged");
}

// The first bytes of text, as a copy cut short leaves it; with whole_lines
// set, only the lines ending within them.
inline std::string first_bytes(const std::string& text, size_t bytes, int whole_lines)
{
    std::string cut = text.substr(0, bytes);
    return whole_lines ? cut.substr(0, cut.rfind('\n') + 1) : cut;
}

// Golden texts: whole outputs compared with the files in tests/data/ by
// `diff -u`. With VOLANTO_REGOLD=1 set the test writes the golden file
// instead; the change is read with `git diff tests/data/` and committed on
// its own, saying why the text moved.
//
// The text with every mention of the program folder made the same on every machine.
std::string portable(std::string text);
// "" when text is the golden file's; otherwise diff's account of the difference.
std::string golden_diff(const char* name, const std::string& text);

// A BMP of w x h, 24 or 32 bits a pixel, whose pixel (c, r), rows from the
// bottom, is colour(c, r) as 0xRRGGBB, or 0xAARRGGBB at 32 bits; its folder
// is made first.
template <typename F>
void write_test_bmp(const std::string& path, int w, int h, F colour, int bits = 24)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const int bytes = bits / 8;
    int row = (w * bytes + 3) & ~3;
    std::string d(54, '\0');
    auto put = [&](int at, uint32_t v, int n) {
        for (int k = 0; k < n; k++) d[at + k] = (char)((v >> (8 * k)) & 255);
    };
    d[0] = 'B';
    d[1] = 'M';
    put(2, 54 + row * h, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, w, 4);
    put(22, h, 4);
    put(26, 1, 2);
    put(28, bits, 2);
    for (int r = 0; r < h; r++) {
        std::string line(row, '\0');
        for (int c = 0; c < w; c++) {
            uint32_t v = colour(c, r);
            for (int k = 0; k < bytes; k++) line[c * bytes + k] = (char)((v >> (8 * k)) & 255);   // B G R (A)
        }
        d += line;
    }
    write_file(path, d);
}
