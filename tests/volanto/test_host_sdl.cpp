// The host's keys: keys fed as the display reports them (layout-aware key,
// physical scan code, modifiers, then the text the key typed) and the
// key-downs the programs get, as key codes or as the characters typed.
#include <gtest/gtest.h>

#include "host_test.h"
#include "test_support.h"

#include <string>

static int named(int scan) { return host_key_of_scan + scan; }

// The key-downs the programs get for what was fed: "vk shift" each, joined
// by ",", or "" when nothing comes.
static std::string taken(void)
{
    host_event e;
    std::string got;
    while (host_next_event(&e))
        if (e.type == HE_KEYDOWN) got += (got.empty() ? "" : ",") + std::to_string(e.vk) + " " + std::to_string(e.shift);
    return got;
}

// A key that types nothing.
static std::string feed(int key, int scan, int mods)
{
    host_test_feed_key(key, scan, mods);
    return taken();
}

// A key and the text it types, as the display sends them.
static std::string type(int key, int scan, int mods, const char* text)
{
    host_test_feed_key(key, scan, mods);
    host_test_feed_text(text);
    return taken();
}

static std::string down(int vk, int shift) { return std::to_string(vk) + " " + std::to_string(shift); }
static std::string typed(int c, int shift) { return down(vk_character + c, shift); }
static std::string on_keypad(int c, int shift) { return down(vk_keypad_character + c, shift); }

struct KeyCase {
    const char* what;
    int key, scan, mods;
    std::string want;
};

static void check(const KeyCase* cases, size_t n)
{
    for (size_t k = 0; k < n; k++)
        EXPECT_EQ(feed(cases[k].key, cases[k].scan, cases[k].mods), cases[k].want) << cases[k].what;
}

struct TypedCase {
    const char* what;
    int key, scan, mods;
    const char* text;
    std::string want;
};

static void check(const TypedCase* cases, size_t n)
{
    for (size_t k = 0; k < n; k++)
        EXPECT_EQ(type(cases[k].key, cases[k].scan, cases[k].mods, cases[k].text), cases[k].want) << cases[k].what;
}

// The character is the layout's, with the layout's Shift: never the key's
// code, never the American keyboard's Shift.
TEST(HostKeys, ACharacterKeyComesAsTheCharacterTheLayoutTyped)
{
    const int sh = host_mod_lshift;
    const TypedCase cases[] = {
        {"a", 'a', scan_a, 0, "a", typed('a', 0)},
        {"Shift a", 'a', scan_a, sh, "A", typed('A', 1)},
        {"1", '1', scan_1, 0, "1", typed('1', 0)},
        {"Shift 1", '1', scan_1, sh, "!", typed('!', 1)},
        {"Space", ' ', scan_space, 0, " ", typed(' ', 0)},
        {"US ;", ';', scan_semicolon, 0, ";", typed(';', 0)},
        {"US Shift '", '\'', scan_quote, sh, "\"", typed('"', 1)},
        {"z on a German layout", 'z', scan_y, 0, "z", typed('z', 0)},
        {"a on a French layout", 'a', scan_q, 0, "a", typed('a', 0)},
        {"French & where US has 1", '1', scan_1, 0, "&", typed('&', 0)},
        {"French Shift & is 1", '1', scan_1, sh, "1", typed('1', 1)},
        {"French e acute", '2', scan_1 + 1, 0, "\xC3\xA9", typed(0xE9, 0)},
        {"French section sign", '6', scan_1 + 5, 0, "\xC2\xA7", typed(0xA7, 0)},
        {"French a grave", '0', scan_0, 0, "\xC3\xA0", typed(0xE0, 0)},
        {"French , where US has M", ',', scan_m, 0, ",", typed(',', 0)},
        {"French Shift , is ?", ',', scan_m, sh, "?", typed('?', 1)},
        {"German Shift . is :", '.', scan_period, sh, ":", typed(':', 1)},
        {"German Shift , is ;", ',', scan_comma, sh, ";", typed(';', 1)},
        {"German o umlaut", 0xF6, scan_semicolon, 0, "\xC3\xB6", typed(0xF6, 0)},
        {"German O umlaut", 0xF6, scan_semicolon, sh, "\xC3\x96", typed(0xD6, 1)},
        {"German sharp s", 0xDF, scan_minus, 0, "\xC3\x9F", typed(0xDF, 0)},
        {"German Shift sharp s is ?", 0xDF, scan_minus, sh, "?", typed('?', 1)},
        {"German Shift + is *", '+', scan_rbracket, sh, "*", typed('*', 1)},
        {"German <", '<', 100, 0, "<", typed('<', 0)},
    };
    check(cases, sizeof cases / sizeof cases[0]);
}

// Windows-1252 is Latin-1 from 0xA0 up; what has no byte there, or is no
// well-formed character, is left out.
TEST(HostKeys, TypedTextComesCharacterByCharacterAsItsLatin1Bytes)
{
    const TypedCase cases[] = {
        {"a dead key's accent and the letter it did not take", 'x', scan_a, 0, "^x", typed('^', 0) + "," + typed('x', 0)},
        {"y diaeresis, the last byte", 'y', scan_a, 0, "\xC3\xBF", typed(0xFF, 0)},
        {"no-break space, the first byte past the gap", ' ', scan_space, 0, "\xC2\xA0", typed(0xA0, 0)},
        {"euro sign", 'e', scan_a, 0, "\xE2\x82\xAC", ""},
        {"first code point past Latin-1", 'a', scan_a, 0, "\xC4\x80", ""},
        {"a control of the gap", 'a', scan_a, 0, "\xC2\x85", ""},
        {"a four-byte character", 'a', scan_a, 0, "\xF0\x9F\x98\x80", ""},
        {"a stray continuation byte", 'a', scan_a, 0, "a\xA9" "b", typed('a', 0) + "," + typed('b', 0)},
        {"a sequence cut short", 'a', scan_a, 0, "\xC3" "b", typed('b', 0)},
    };
    check(cases, sizeof cases / sizeof cases[0]);

    // An input method's text, after the key it came from was taken, comes too.
    type('a', scan_a, 0, "a");
    host_test_feed_text("\xC3\xA9");
    EXPECT_EQ(taken(), typed(0xE9, 0));
}

// A key comes once: as its character or as its code. Keys held with Ctrl
// type text too, which is left out. The keypad comes as its code, then,
// marked as the keypad's, what it typed: no consumer takes both.
TEST(HostKeys, NoKeyComesBothAsItsCodeAndAsText)
{
    const TypedCase cases[] = {
        {"keypad 5 with NumLock", named(scan_kp_1 + 4), scan_kp_1 + 4, host_mod_num, "5",
         down(VK_NUMPAD5, 0) + "," + on_keypad('5', 0)},
        {"keypad +", named(scan_kp_plus), scan_kp_plus, 0, "+", down(VK_ADD, 0) + "," + on_keypad('+', 0)},
        {"Ctrl keypad +", named(scan_kp_plus), scan_kp_plus, host_mod_lctrl, "+", down(VK_ADD, 0)},
        {"Ctrl and a French &: the key, as before", '1', scan_1, host_mod_lctrl, "&", down('1', 0)},
        {"Ctrl Shift 1", '1', scan_1, host_mod_lctrl | host_mod_lshift, "!", down('1', 1)},
        {"Alt q", 'q', scan_q, host_mod_lalt, "q", ""},
        {"Ctrl u umlaut, a key of the layout's own", 0xFC, scan_lbracket, host_mod_lctrl, "\xC3\xBC", ""},
        {"Ctrl e acute", 0xE9, scan_slash, host_mod_lctrl | host_mod_lshift, "\xC3\x89", ""},
        {"a letter", 'a', scan_a, 0, "a", typed('a', 0)},
        {"the same letter again", 'a', scan_a, 0, "a", typed('a', 0)},
    };
    check(cases, sizeof cases / sizeof cases[0]);
    EXPECT_EQ(feed('a', scan_a, host_mod_lctrl), down('A', 0)) << "Ctrl a, which types no text";
    EXPECT_EQ(feed('2', scan_1 + 1, 0), "") << "a character key without its text";
}

TEST(HostKeys, FunctionKeysButF10)
{
    for (int k = 0; k < 12; k++) {
        std::string want = k == 9 ? "" : down(VK_F1 + k, 0);
        EXPECT_EQ(feed(named(scan_f1 + k), scan_f1 + k, 0), want) << "F" << k + 1;
    }
}

// Caps Lock types capitals, but the programs take a letter's case (and so
// its command) from Shift alone.
TEST(HostKeys, ALettersCaseFollowsShiftWhateverCapsLock)
{
    const int sh = host_mod_lshift, caps = host_mod_caps;
    const TypedCase cases[] = {
        {"Caps Lock a", 'a', scan_a, caps, "A", typed('a', 0)},
        {"Caps Lock Shift a", 'a', scan_a, caps | sh, "a", typed('A', 1)},
        {"Caps Lock e acute", '2', scan_1 + 1, caps, "\xC3\x89", typed(0xE9, 0)},
        {"Caps Lock Shift o umlaut", 0xF6, scan_semicolon, caps | sh, "\xC3\xB6", typed(0xD6, 1)},
        {"Caps Lock sharp s, whose capital is past Latin-1", 0xDF, scan_minus, caps, "\xE1\xBA\x9E", typed(0xDF, 0)},
        {"Caps Lock leaves the French &", '1', scan_1, caps, "&", typed('&', 0)},
        {"Caps Lock Shift German ; is no letter", ',', scan_comma, caps | sh, ";", typed(';', 1)},
    };
    check(cases, sizeof cases / sizeof cases[0]);

    // An input method's text comes as it gave it.
    type('a', scan_a, caps, "A");
    host_test_feed_text("B");
    EXPECT_EQ(taken(), typed('B', 0));
}

// AltGr is the right Alt: what it types comes. Where the layout makes the
// right Alt a plain Alt, the key types its own character, and the key is
// dropped as with the left one.
TEST(HostKeys, AltCombinationsAreDroppedButAltGrTypes)
{
    const TypedCase cases[] = {
        {"French AltGr 0 is @", '0', scan_0, host_mod_ralt, "@", typed('@', 0)},
        {"German AltGr < is |", '<', 100, host_mod_ralt, "|", typed('|', 0)},
        {"German AltGr sharp s is a backslash", 0xDF, scan_minus, host_mod_ralt, "\\", typed('\\', 0)},
        {"left Alt French 0", '0', scan_0, host_mod_lalt, "\xC3\xA0", ""},
        {"Alt a", 'a', scan_a, host_mod_lalt, "a", ""},
        {"Alt Shift a", 'a', scan_a, host_mod_lalt | host_mod_lshift, "A", ""},
        {"right Alt as plain Alt, e acute", 0xE9, scan_1 + 1, host_mod_ralt, "\xC3\xA9", ""},
        {"right Alt as plain Alt, Shift q", 'q', scan_q, host_mod_ralt | host_mod_lshift, "Q", ""},
        {"both Alts", '0', scan_0, host_mod_lalt | host_mod_ralt, "@", ""},
        {"AltGr with Ctrl", '0', scan_0, host_mod_ralt | host_mod_lctrl, "@", ""},
    };
    check(cases, sizeof cases / sizeof cases[0]);
    const KeyCase keys[] = {
        {"Alt F4", named(scan_f1 + 3), scan_f1 + 3, host_mod_lalt, ""},
        {"Alt keypad 8", named(scan_kp_1 + 7), scan_kp_1 + 7, host_mod_lalt | host_mod_num, ""},
        {"AltGr F4", named(scan_f1 + 3), scan_f1 + 3, host_mod_ralt, ""},
    };
    check(keys, sizeof keys / sizeof keys[0]);
}

// Every modifier the display reports, held with B, as the display sends it:
// Shift and the locks change only its case, Ctrl makes it the letter's code;
// the left Alt, a right Alt that types the key's own character (a plain
// Alt, or AltGr on a key it types nothing more on), Meta (Shift and Alt on
// this display), Super and Hyper (Super with Shift on this display) are
// the desktop's: the key is no command and types nothing. A key of any kind
// held with Super comes not at all.
TEST(HostKeys, EveryModifierKeepsOrDropsTheKeyAsTheDesktopWould)
{
    const int sh = host_mod_lshift;
    const TypedCase cases[] = {
        {"B", 'b', scan_a + 1, 0, "b", typed('b', 0)},
        {"Shift B", 'b', scan_a + 1, sh, "B", typed('B', 1)},
        {"right Shift B", 'b', scan_a + 1, host_mod_rshift, "B", typed('B', 1)},
        {"Ctrl B", 'b', scan_a + 1, host_mod_lctrl, "", down('B', 0)},
        {"Alt B", 'b', scan_a + 1, host_mod_lalt, "b", ""},
        {"AltGr B", 'b', scan_a + 1, host_mod_ralt, "b", ""},
        {"Mode_switch B", 'b', scan_a + 1, host_mod_mode | host_mod_ralt, "b", ""},
        {"Meta B", 'b', scan_a + 1, sh | host_mod_lalt, "B", ""},
        {"Meta B, where Meta is Super", 'b', scan_a + 1, host_mod_lsuper, "b", ""},
        {"Super B", 'b', scan_a + 1, host_mod_lsuper, "b", ""},
        {"right Super B", 'b', scan_a + 1, host_mod_rsuper, "b", ""},
        {"Super D", 'd', scan_a + 3, host_mod_lsuper, "d", ""},
        {"Super Shift B", 'b', scan_a + 1, host_mod_lsuper | sh, "B", ""},
        {"Hyper B", 'b', scan_a + 1, host_mod_lsuper | sh, "B", ""},
        {"Super Ctrl B", 'b', scan_a + 1, host_mod_lsuper | host_mod_lctrl, "", ""},
        {"German Super AltGr q", 'q', scan_q, host_mod_lsuper | host_mod_ralt, "@", ""},
        {"NumLock B", 'b', scan_a + 1, host_mod_num, "b", typed('b', 0)},
        {"Caps Lock B", 'b', scan_a + 1, host_mod_caps, "B", typed('b', 0)},
        {"Super 1", '1', scan_1, host_mod_lsuper, "1", ""},
        {"Super keypad 8 with NumLock", named(scan_kp_1 + 7), scan_kp_1 + 7, host_mod_lsuper | host_mod_num, "8", ""},
        {"Super keypad +", named(scan_kp_plus), scan_kp_plus, host_mod_lsuper, "+", ""},
    };
    check(cases, sizeof cases / sizeof cases[0]);
    const KeyCase keys[] = {
        {"Super Up", named(scan_up), scan_up, host_mod_lsuper, ""},
        {"Super F4", named(scan_f1 + 3), scan_f1 + 3, host_mod_lsuper, ""},
        {"Super Enter", '\r', scan_enter, host_mod_lsuper, ""},
        {"Super Backspace", '\b', scan_backspace, host_mod_rsuper, ""},
    };
    check(keys, sizeof keys / sizeof keys[0]);
}

// The keypad's codes whatever NumLock says, then what the layout typed: the
// digits with NumLock, the operators always.
TEST(HostKeys, TheKeypadSendsItsOwnCodesWhateverNumLock)
{
    for (int mods : {0, host_mod_num}) {
        for (int k = 0; k < 9; k++) {
            host_test_feed_key(named(scan_kp_1 + k), scan_kp_1 + k, mods);
            if (mods) host_test_feed_text(std::to_string(k + 1).c_str());
            std::string want = down(VK_NUMPAD1 + k, 0) + (mods ? "," + on_keypad('1' + k, 0) : "");
            EXPECT_EQ(taken(), want) << "keypad " << k + 1 << " mods " << mods;
        }
        const KeyCase cases[] = {
            {"keypad 0", named(scan_kp_0), scan_kp_0, mods, down(VK_NUMPAD0, 0)},
            {"keypad .", named(scan_kp_period), scan_kp_period, mods, down(VK_DECIMAL, 0)},
            {"keypad /", named(scan_kp_divide), scan_kp_divide, mods, down(VK_DIVIDE, 0)},
            {"keypad *", named(scan_kp_multiply), scan_kp_multiply, mods, down(VK_MULTIPLY, 0)},
            {"keypad -", named(scan_kp_minus), scan_kp_minus, mods, down(VK_SUBTRACT, 0)},
            {"keypad +", named(scan_kp_plus), scan_kp_plus, mods, down(VK_ADD, 0)},
            {"keypad Enter", named(scan_kp_enter), scan_kp_enter, mods, down(VK_RETURN, 0)},
        };
        check(cases, sizeof cases / sizeof cases[0]);
        // A layout may name the keypad's keys by the characters they type:
        // they are the keypad's all the same, never the typing keys'.
        const TypedCase named_by_characters[] = {
            {"keypad - as '-'", '-', scan_kp_minus, mods, "-", down(VK_SUBTRACT, 0) + "," + on_keypad('-', 0)},
            {"keypad + as '+'", '+', scan_kp_plus, mods, "+", down(VK_ADD, 0) + "," + on_keypad('+', 0)},
            {"keypad / as '/'", '/', scan_kp_divide, mods, "/", down(VK_DIVIDE, 0) + "," + on_keypad('/', 0)},
            {"keypad * as '*'", '*', scan_kp_multiply, mods, "*", down(VK_MULTIPLY, 0) + "," + on_keypad('*', 0)},
            {"keypad 7 as '7'", '7', scan_kp_1 + 6, mods, "7", down(VK_NUMPAD7, 0) + "," + on_keypad('7', 0)},
            {"keypad . as ','", ',', scan_kp_period, mods, ",", down(VK_DECIMAL, 0) + "," + on_keypad(',', 0)},
        };
        check(named_by_characters, sizeof named_by_characters / sizeof named_by_characters[0]);
    }
}

TEST(HostKeys, EditingAndNavigationKeys)
{
    const KeyCase cases[] = {
        {"Enter", '\r', scan_enter, 0, down(VK_RETURN, 0)},
        {"Escape", display_escape, scan_escape, 0, down(VK_ESCAPE, 0)},
        {"Backspace", '\b', scan_backspace, 0, down(VK_BACK, 0)},
        {"Tab", '\t', scan_tab, 0, down(VK_TAB, 0)},
        {"Delete", display_delete, scan_delete, 0, down(VK_DELETE, 0)},
        {"Insert", named(scan_insert), scan_insert, 0, down(VK_INSERT, 0)},
        {"Home", named(scan_home), scan_home, 0, down(VK_HOME, 0)},
        {"End", named(scan_end), scan_end, 0, down(VK_END, 0)},
        {"Page Up", named(scan_pageup), scan_pageup, 0, down(VK_PRIOR, 0)},
        {"Page Down", named(scan_pagedown), scan_pagedown, 0, down(VK_NEXT, 0)},
        {"left", named(scan_left), scan_left, 0, down(VK_LEFT, 0)},
        {"up", named(scan_up), scan_up, 0, down(VK_UP, 0)},
        {"right", named(scan_right), scan_right, 0, down(VK_RIGHT, 0)},
        {"down", named(scan_down), scan_down, 0, down(VK_DOWN, 0)},
        {"Ctrl alone", named(scan_lctrl), scan_lctrl, host_mod_lctrl, down(VK_CONTROL, 0)},
    };
    check(cases, sizeof cases / sizeof cases[0]);
}

TEST(HostKeys, ShiftIsReportedWithTheKeyAndKeptUntilTheNext)
{
    const KeyCase cases[] = {
        {"Shift F1", named(scan_f1), scan_f1, host_mod_lshift, down(VK_F1, 1)},
        {"right Shift F2", named(scan_f1 + 1), scan_f1 + 1, host_mod_rshift, down(VK_F2, 1)},
        {"Shift alone", named(scan_lshift), scan_lshift, host_mod_lshift, down(VK_SHIFT, 1)},
        {"Ctrl is not Shift", 'a', scan_a, host_mod_lctrl, down('A', 0)},
    };
    check(cases, sizeof cases / sizeof cases[0]);
    type('a', scan_a, host_mod_rshift, "A");
    EXPECT_EQ(host_shift_down(), 1);
    type('a', scan_a, 0, "a");
    EXPECT_EQ(host_shift_down(), 0);
    feed(named(scan_f1), scan_f1, host_mod_lshift);
    EXPECT_EQ(host_shift_down(), 1);
}

TEST(HostKeys, FedKeysComeInOrderWithScriptedEvents)
{
    host_test_push_key(VK_F2, 0);
    host_test_feed_key(named(scan_f1 + 9), scan_f1 + 9, 0);      // F10: dropped, the next comes
    host_test_feed_key('q', scan_q, 0);
    host_test_feed_text("q");
    host_test_push_key(VK_F3, 0);
    host_test_push_frame_break();
    host_test_feed_key('w', scan_w, 0);
    host_test_feed_text("w");
    host_event e;
    std::string got;
    while (host_next_event(&e)) got += std::to_string(e.vk) + ",";
    EXPECT_EQ(got, std::to_string(VK_F2) + "," + std::to_string(vk_character + 'q') + "," + std::to_string(VK_F3) + ",");
    ASSERT_TRUE(host_next_event(&e));       // the next frame
    EXPECT_EQ(e.vk, vk_character + 'w');
}

// A held key: the display's repeats come marked as such, whether the key
// comes as its code or as the character it types; a press, and the text an
// input method gives after a repeat, never are.
TEST(HostKeys, AHeldKeysRepeatsComeMarkedAndItsPressDoesNot)
{
    host_test_feed_key('\r', scan_enter, 0);
    host_test_feed_repeat('\r', scan_enter, 0);
    host_test_feed_key('a', scan_a, 0);
    host_test_feed_text("a");
    host_test_feed_repeat('a', scan_a, 0);
    host_test_feed_text("a");
    host_test_feed_text("b");
    host_test_feed_repeat(named(scan_up), scan_up, 0);
    host_event e;
    std::string got;
    while (host_next_event(&e)) got += down(e.vk, e.shift) + (e.repeat ? " held," : ",");
    EXPECT_EQ(got, down(VK_RETURN, 0) + "," + down(VK_RETURN, 0) + " held," + typed('a', 0) + "," + typed('a', 0) +
                       " held," + typed('b', 0) + "," + down(VK_UP, 0) + " held,");
}

// ---- the mouse's press ----------------------------------------------------

// The mouse events the programs get for what was fed: "move x y", "down x y"
// or "up x y" each, joined by ","; one frame's worth.
static std::string mouse_taken(void)
{
    host_event e;
    std::string got;
    while (host_next_event(&e)) {
        const char* kind = e.type == HE_MOUSEMOVE ? "move" : e.type == HE_BUTTONDOWN ? "down" : e.type == HE_BUTTONUP ? "up" : "";
        if (kind[0]) got += (got.empty() ? "" : ",") + std::string(kind) + " " + std::to_string(e.x) + " " + std::to_string(e.y);
    }
    return got;
}

// A window hidden, minimised or losing the focus ends the press in hand as
// a release would, where the pointer was: its real release may never come.
TEST(HostMouse, APressEndsWhenTheWindowIsHiddenOrLosesTheFocus)
{
    for (int what : {host_window_hidden, host_window_minimized, host_window_focus_lost}) {
        host_test_reset();
        host_test_pointer(1, 100, 120);
        host_test_feed_button(host_button_left, 1, 100, 120);
        EXPECT_EQ(mouse_taken(), "move 100 120,down 100 120") << what;
        host_test_feed_window(what);
        EXPECT_EQ(mouse_taken(), "up 100 120") << what;
        // No press in hand: nothing to end.
        host_test_feed_window(what);
        EXPECT_EQ(mouse_taken(), "") << what;
    }
}

// The display still holds the button it was pressed with: it takes the
// next press for that one and sends only its release. Seen up and then
// down again over the window, the button is a new press there (the host
// sees it at the end of a frame, and hands it on with the next); its
// release ends it.
TEST(HostMouse, AfterAnEndedPressTheNextPressCountsAsOne)
{
    host_test_pointer(1, 100, 120);
    host_test_feed_button(host_button_left, 1, 100, 120);
    host_test_feed_window(host_window_hidden);
    mouse_taken();
    host_test_pointer(0, 100, 120);         // released while hidden: the display sent nothing
    EXPECT_EQ(mouse_taken(), "");
    EXPECT_EQ(mouse_taken(), "");
    host_test_feed_window(host_window_shown);
    host_test_pointer(1, 300, 200);         // pressed there: the display sends nothing
    EXPECT_EQ(mouse_taken(), "");
    EXPECT_EQ(mouse_taken(), "move 300 200,down 300 200");
    host_test_feed_button(host_button_left, 0, 310, 210);
    host_test_pointer(0, 310, 210);
    EXPECT_EQ(mouse_taken(), "move 310 210,up 310 210");

    // A click quicker than a look: the release alone comes, as a whole click.
    host_test_reset();
    host_test_pointer(1, 100, 120);
    host_test_feed_button(host_button_left, 1, 100, 120);
    host_test_feed_window(host_window_minimized);
    mouse_taken();
    host_test_pointer(0, 100, 120);
    mouse_taken();
    mouse_taken();
    host_test_feed_button(host_button_left, 0, 50, 60);
    EXPECT_EQ(mouse_taken(), "move 50 60,down 50 60,up 50 60");
    host_test_feed_button(host_button_left, 1, 50, 60);
    host_test_feed_button(host_button_left, 0, 50, 60);
    EXPECT_EQ(mouse_taken(), "move 50 60,down 50 60,move 50 60,up 50 60") << "and the display's own clicks again";
}

// The focus lost while the button stays down: its release, when it comes,
// ends nothing more and is no click.
TEST(HostMouse, TheReleaseOfAnEndedPressIsNoClick)
{
    const unsigned right = 1u << (host_button_right - 1);
    host_test_pointer(right, 100, 120);
    host_test_feed_button(host_button_right, 1, 100, 120);
    host_test_feed_window(host_window_focus_lost);
    EXPECT_EQ(mouse_taken(), "move 100 120,down 100 120,up 100 120");
    EXPECT_EQ(mouse_taken(), "");
    host_test_feed_button(host_button_right, 0, 140, 120);
    host_test_pointer(0, 140, 120);
    EXPECT_EQ(mouse_taken(), "move 140 120") << "where the pointer is; no release, no click";
    EXPECT_EQ(mouse_taken(), "");
    EXPECT_EQ(mouse_taken(), "");
    host_test_feed_button(host_button_right, 1, 140, 120);
    EXPECT_EQ(mouse_taken(), "move 140 120,down 140 120");
}

// The window brought back by a click elsewhere (the taskbar's): that press
// is another program's, and takes nothing here; the first press over the
// window is its own, once.
TEST(HostMouse, APressElsewhereIsAnotherProgramsAndTheNextOneHereActsOnce)
{
    host_test_pointer(1, 100, 120);
    host_test_feed_button(host_button_left, 1, 100, 120);
    host_test_feed_window(host_window_minimized);
    EXPECT_EQ(mouse_taken(), "move 100 120,down 100 120,up 100 120");
    host_test_pointer(0, -1, -1);
    mouse_taken();
    mouse_taken();
    host_test_pointer(1, -1, -1);           // the taskbar's press
    EXPECT_EQ(mouse_taken(), "");
    host_test_pointer(0, -1, -1);
    EXPECT_EQ(mouse_taken(), "");
    EXPECT_EQ(mouse_taken(), "");
    host_test_feed_window(host_window_shown);
    host_test_pointer(1, 400, 300);         // over the window: the display keeps it to itself
    EXPECT_EQ(mouse_taken(), "");
    EXPECT_EQ(mouse_taken(), "move 400 300,down 400 300");
    host_test_pointer(1, 420, 300);
    EXPECT_EQ(mouse_taken(), "") << "held, not pressed again";
    host_test_feed_button(host_button_left, 0, 420, 300);
    host_test_pointer(0, 420, 300);
    EXPECT_EQ(mouse_taken(), "move 420 300,up 420 300");
    EXPECT_EQ(mouse_taken(), "");
}
