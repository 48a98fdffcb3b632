// The reset every test program shares; the program's own records and clears
// come from its support/<program>_support.cpp.
#include "test_support.h"
#include "HL_FILE.h"
#include "HL_MNW.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

// Shared clears first, the program's own part last; each test program links the one
// reset_program_state of its own support file, so a program that links none fails to link.
void reset_suite_state(void)
{
    clear_library_records();
    clear_file_window_state();
    reset_program_state();
}

std::string portable(std::string text)
{
    const std::string dir = PROGRAM_DIR, mark = "<program folder>/";
    // Each search resumes just past the inserted mark, so a mark is never matched again: with
    // PROGRAM_DIR "/opt/v/", the text "/opt/v/a and /opt/v/b" becomes "<program folder>/a and
    // <program folder>/b".
    for (size_t at = text.find(dir); at != std::string::npos; at = text.find(dir, at + mark.size()))
        text.replace(at, dir.size(), mark);
    return text;
}

std::string golden_diff(const char* name, const std::string& text)
{
    const std::string golden = std::string(TEST_DATA_DIR) + name;
    // Only the exact value "1" regolds; "true" or "yes" compare as usual.
    const char* regold = getenv("VOLANTO_REGOLD");
    if (regold && strcmp(regold, "1") == 0) {
        std::error_code ec;
        std::filesystem::create_directories(TEST_DATA_DIR, ec);
        write_file(golden, text);
        // The golden file is read back, so a write that failed or was cut short is reported rather
        // than taken as a match.
        return read_file(golden) == text ? "" : "could not write " + golden;
    }
    // The actual text is kept under the same name in the test's own folder, so diff's header names
    // both files and the text stays there to be looked at.
    const std::string actual = std::string(test_scratch_folder()) + name;
    write_file(actual, text);
    std::string out;
    // The "2>&1" folds diff's own complaints, such as a golden file that does not exist, into the
    // text returned.
    FILE* diff = popen(("diff -u '" + golden + "' '" + actual + "' 2>&1").c_str(), "r");
    if (!diff) return "could not run diff";
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, diff)) > 0;) out.append(buf, n);
    int status = pclose(diff);
    // diff exits 1 on a difference and 2 on trouble; a nonzero status with nothing printed still
    // yields "diff failed", so a failure never reads as "".
    if (status != 0 && out.empty()) out = "diff failed";
    return status == 0 ? "" : out;
}

// ---- every key code ----------------------------------------------------------

namespace {

struct key_row {
    std::string what;
    int key, scan;
    const char* num_text;       // what it types with NumLock (the keypad), else ""
    const char* text;           // what it types in either state (the keypad's operators)
};

std::vector<display_key> make_every_key_code(void)
{
    // A key that types no character reports host_key_of_scan plus its usage id as its key code.
    const int named = host_key_of_scan;
    // The rows after the plain keypad ones keep the keypad's usage id but carry a character's code
    // as the key, as layouts that name those keys by character report them.
    std::vector<key_row> codes = {
        {"Escape", display_escape, scan_escape, "", ""},
        {"Enter", '\r', scan_enter, "", ""},
        {"Backspace", '\b', scan_backspace, "", ""},
        {"Tab", '\t', scan_tab, "", ""},
        {"Delete", display_delete, scan_delete, "", ""},
        {"Insert", named + scan_insert, scan_insert, "", ""},
        {"Home", named + scan_home, scan_home, "", ""},
        {"End", named + scan_end, scan_end, "", ""},
        {"Page Up", named + scan_pageup, scan_pageup, "", ""},
        {"Page Down", named + scan_pagedown, scan_pagedown, "", ""},
        {"Left", named + scan_left, scan_left, "", ""},
        {"Right", named + scan_right, scan_right, "", ""},
        {"Up", named + scan_up, scan_up, "", ""},
        {"Down", named + scan_down, scan_down, "", ""},
        {"Shift alone", named + scan_lshift, scan_lshift, "", ""},
        {"Ctrl alone", named + scan_lctrl, scan_lctrl, "", ""},
        {"keypad /", named + scan_kp_divide, scan_kp_divide, "", "/"},
        {"keypad *", named + scan_kp_multiply, scan_kp_multiply, "", "*"},
        {"keypad -", named + scan_kp_minus, scan_kp_minus, "", "-"},
        {"keypad +", named + scan_kp_plus, scan_kp_plus, "", "+"},
        {"keypad Enter", named + scan_kp_enter, scan_kp_enter, "", ""},
        {"keypad .", named + scan_kp_period, scan_kp_period, ".", ""},
        {"keypad 0", named + scan_kp_0, scan_kp_0, "0", ""},
        // Layouts that name the keypad's keys by the characters they type.
        {"keypad - named '-'", '-', scan_kp_minus, "", "-"},
        {"keypad + named '+'", '+', scan_kp_plus, "", "+"},
        {"keypad / named '/'", '/', scan_kp_divide, "", "/"},
        {"keypad * named '*'", '*', scan_kp_multiply, "", "*"},
        {"keypad 7 named '7'", '7', scan_kp_1 + 6, "7", ""},
        {"keypad . of a layout that types ','", named + scan_kp_period, scan_kp_period, ",", ""},
    };
    static const char* const digits[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    // F1 to F12 are the twelve usage ids from scan_f1; keypad 1 to 9 are the nine from scan_kp_1,
    // so scan_kp_1 + 6 above is keypad 7.
    for (int k = 0; k < 12; k++) codes.push_back({"F" + std::to_string(k + 1), named + scan_f1 + k, scan_f1 + k, "", ""});
    for (int k = 0; k < 9; k++)
        codes.push_back({"keypad " + std::to_string(k + 1), named + scan_kp_1 + k, scan_kp_1 + k, digits[k], ""});

    std::vector<display_key> keys;
    const int sh = host_mod_lshift, ctrl = host_mod_lctrl;
    for (const key_row& r : codes) {
        // The keypad's span, scan_kp_divide to scan_kp_period, also holds keypad Enter, so Enter
        // gets the NumLock variants too.
        int keypad = r.scan >= scan_kp_divide && r.scan <= scan_kp_period;
        for (int mods : {0, sh, ctrl, ctrl | sh}) {
            std::string what = r.what + (mods & ctrl ? " with Ctrl" : "") + (mods & sh ? " with Shift" : "");
            // The "Ctrl alone" row reports the Ctrl bit set in every variant.
            keys.push_back({what, r.key, r.scan, mods | (r.scan == scan_lctrl ? ctrl : 0), r.text});
            // With NumLock, a key types num_text when it has one, else its operator: keypad 7
            // types "7", keypad / types "/", keypad Enter "". Without NumLock keypad 7 types
            // nothing.
            if (keypad) keys.push_back({what + " and NumLock", r.key, r.scan, mods | host_mod_num, r.num_text[0] ? r.num_text : r.text});
        }
    }

    // Character keys held with Ctrl, which type nothing; the display sends
    // the text of some of them all the same.
    struct character_key {
        int key, scan;
        const char* text;
    };
    std::vector<character_key> characters;
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz";
    for (int k = 0; k < 26; k++) characters.push_back({letters[k], scan_a + k, ""});
    static const char* const digit_text[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
    // The digit row puts '1' to '9' at scan_1 to scan_1 + 8 and '0' at scan_1 + 9, which is
    // scan_0.
    for (int k = 0; k < 10; k++) characters.push_back({k == 9 ? '0' : '1' + k, scan_1 + k, digit_text[k]});
    // Each of the three layout characters shares a usage id with a US key ('[', '-', '/') but has
    // a key code above 0x7F and UTF-8 text.
    const character_key rest[] = {
        {' ', scan_space, ""},       {'-', scan_minus, "-"},     {'=', scan_minus + 1, "="},
        {'[', scan_lbracket, "["},   {']', scan_rbracket, "]"},  {'\\', scan_backslash, "\\"},
        {';', scan_semicolon, ";"},  {'\'', scan_quote, "'"},    {'`', scan_quote + 1, "`"},
        {',', scan_comma, ","},      {'.', scan_period, "."},    {'/', scan_slash, "/"},
        {0xFC, scan_lbracket, "\xC3\xBC"},   // u umlaut
        {0xDF, scan_minus, "\xC3\x9F"},      // sharp s
        {0xE9, scan_slash, "\xC3\xA9"},      // e acute, on a key of its own
    };
    characters.insert(characters.end(), std::begin(rest), std::end(rest));
    for (const character_key& c : characters)
        for (int mods : {ctrl, ctrl | sh}) {
            // A code of 0x80 or more is shown by its UTF-8 text, since a single byte of that size
            // is not UTF-8 in a test's name.
            std::string what = "Ctrl " + (c.key < 0x80 ? std::string(1, (char)c.key) : std::string(c.text)) +
                               (mods & sh ? " with Shift" : "");
            keys.push_back({what, c.key, c.scan, mods, c.text});
        }
    // 28 keys outside the keypad give 4 variants each and 22 keypad keys give 8, which is 288; the
    // 51 character keys give 102 more, 390 in all.
    return keys;
}

}  // namespace

const std::vector<display_key>& every_key_code(void)
{
    // Built on the first call and shared by every later one.
    static const std::vector<display_key> keys = make_every_key_code();
    return keys;
}

int key_command(const display_key& k)
{
    int shift = (k.mods & (host_mod_lshift | host_mod_rshift)) != 0;
    // Keypad Enter counts as Enter whatever key code its layout gives it.
    if (k.key == '\r' || k.scan == scan_kp_enter) return '\r';
    if (k.key == display_escape) return 27;
    if (k.key == '\b') return '\b';
    if (k.key == '\t') return '\t';
    // The usage-id check keeps the letter keys alone (ids 4 to 29), since named keys such as F5
    // carry a letter's code; Ctrl and Shift on 'q' give 'Q'.
    if ((k.mods & host_mod_lctrl) && k.key >= 'a' && k.key <= 'z' && k.scan < scan_1) return shift ? k.key - 'a' + 'A' : k.key;
    return 0;
}

int routed_by_simulator(const display_key& k)
{
    // Keypad 1 to 6 and 8, leaving out keypad 7 at scan_kp_1 + 6; F10 is scan_f1 + 9. Modifiers
    // and key codes play no part.
    const int yoke = k.scan >= scan_kp_1 && k.scan <= scan_kp_1 + 7 && k.scan != scan_kp_1 + 6;
    const int function = k.scan >= scan_f1 && k.scan <= scan_f1 + 11 && k.scan != scan_f1 + 9;
    return yoke || function || k.scan == scan_up || k.scan == scan_down || k.scan == scan_left ||
           k.scan == scan_right || k.scan == scan_backspace;
}

int key_typed(const display_key& k)
{
    int keypad = k.scan >= scan_kp_divide && k.scan <= scan_kp_period;
    // Only the first byte of the text counts: keypad 7 with NumLock gives '7', the ',' layout's
    // keypad period gives ',', keypad Enter gives 0.
    return keypad && !(k.mods & host_mod_lctrl) ? (unsigned char)k.text[0] : 0;
}

const std::vector<display_key>& keys_typing_nothing(void)
{
    static const std::vector<display_key> keys = [] {
        std::vector<display_key> some;
        for (const display_key& k : every_key_code())
            if (key_command(k) != '\r' && key_command(k) != '\b' && !key_typed(k)) some.push_back(k);
        return some;
    }();
    return keys;
}
