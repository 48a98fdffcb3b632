// The widgets without a window: each one's hit boxes at their edges, what a
// click does to the caller's variable (wraps, holds and clamps included),
// the help line, and what it draws into the software picture, read back
// there (colour k paints red k + 1).
#include <gtest/gtest.h>

#include "HL_BTN.h"
#include "HL_FUNCT.h"
#include "HL_GRAPH.h"
#include "HL_MNW.h"
#include "volanto_support.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace {

// This frame's mouse, in window units.
void mouse(float x, float y, int clicked, int held = 0, int repeating = 0)
{
    mnw.mx = x;
    mnw.my = y;
    mnw.mouse_clicked = clicked;
    mnw.now_dragging = held;
    mnw.delay_dragging = repeating;
}

// The colours lit in the 9 x 9 square from (x, y), top row first: "." dark,
// "a", "b", "c" the block's first, second and third colours.
std::string block_picture(int x, int y, int first, int second, int third)
{
    std::string s;
    for (int r = 8; r >= 0; r--) {
        for (int c = 0; c < 9; c++) {
            int k = rgb_colour(x + c, y + r);
            s += k == first ? 'a' : k == second ? 'b' : k == third ? 'c' : k < 0 ? '.' : '?';
        }
        s += '/';
    }
    return s;
}

// The bevelled box as it is specified: light edges left and below, the
// face, dark edges right and above.
const char* const block_shape =
    "ccccccccc/"
    "acccccccc/"
    "aabbbbbcc/"
    "aabbbbbcc/"
    "aabbbbbcc/"
    "aabbbbbcc/"
    "aabbbbbcc/"
    "aaaaaaacc/"
    "aaaaaaaac/";

class Widgets : public ::testing::Test {
protected:
    void SetUp() override { start_panel_picture(); }
};

}  // namespace

// ---- boxes ---------------------------------------------------------------------

TEST_F(Widgets, BlockDrawsItsBevelInTheOffAndOnColours)
{
    block(100, 100, 0);
    block(200, 100, 1);
    EXPECT_EQ(block_picture(100, 100, 51, 52, 53), block_shape);
    EXPECT_EQ(block_picture(200, 100, 47, 50, 51), block_shape);
    EXPECT_EQ(rgb_colour(99, 100), -1);
    EXPECT_EQ(rgb_colour(109, 100), -1);
    EXPECT_EQ(rgb_colour(100, 109), -1);
}

// The box takes the pixels block draws, 9 x 9 from (x, y): a click reads
// its pixel's left and top edges, so x up to but not x + 9, y + 1 up to
// y + 9; the picture lies at the window's origin, the mouse is read in
// window units.
TEST_F(Widgets, CheckBoxTogglesOnClicksInsideItsBoxOnly)
{
    mnw.x = 300;
    mnw.y = 200;
    const float x = 50, y = 60;
    const struct {
        float mx, my;
        int hit;
    } points[] = {
        {x, y + 1, 1}, {x + 8.9f, y + 9, 1}, {x, y + 9, 1}, {x + 8.9f, y + 1, 1}, {x + 4, y + 4, 1},
        {x - 0.01f, y + 4, 0}, {x + 9, y + 4, 0}, {x + 4, y, 0}, {x + 4, y + 9.01f, 0},
        {x - 2, y - 2, 0}, {x + 4, y - 1, 0},
    };
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << p.mx - x << ", " << p.my - y);
        for (int start : {0, 1, 7}) {
            int v = start;
            mouse(p.mx, p.my, 1);
            EXPECT_EQ(inboolbtn(x, y, &v, "help"), p.hit);
            EXPECT_EQ(v, p.hit ? (start == 0 ? 1 : 0) : start);
        }
    }
    int v = 0;
    mouse(0, 0, 1);
    memset(rgb_array, 0, rgb_array_bytes);
    inboolbtn(x, y, &v, "help");
    EXPECT_EQ(block_picture(350, 260, 51, 52, 53), block_shape);
    v = 1;
    inboolbtn(x, y, &v, "help");
    EXPECT_EQ(block_picture(350, 260, 47, 50, 51), block_shape);
}

// Only the press counts: frames with the button held, repeating or not,
// leave the box as the press left it.
TEST_F(Widgets, CheckBoxHeldDownTogglesOnce)
{
    int v = 0, changes = 0;
    mouse(104, 104, 1, 1);
    changes += inboolbtn(100, 100, &v, "");
    // Held past half a second, the frame loop repeats the click every fifth of one.
    for (int f = 0; f < 30; f++) {
        mouse(104, 104, f > 10 && f % 4 == 0, 1, f > 10);
        changes += inboolbtn(100, 100, &v, "");
    }
    EXPECT_EQ(v, 1);
    EXPECT_EQ(changes, 1);
}

TEST_F(Widgets, CheckBoxUnderTheMouseSetsTheHelpLine)
{
    int v = 0;
    mouse(108.5f, 91, 0);
    inboolbtn(100, 89, &v, "Tick to fly at night.");
    EXPECT_EQ(mnw.help_x1, 100);
    EXPECT_EQ(mnw.help_y2, 69);
    EXPECT_STREQ(mnw.help_message, "Tick to fly at night.");

    mnw.help_message[0] = 0;
    mnw.help_x1 = mnw.help_y2 = -1;
    mouse(109, 91, 0);
    inboolbtn(100, 89, &v, "Tick to fly at night.");
    EXPECT_STREQ(mnw.help_message, "");
    EXPECT_EQ(mnw.help_x1, -1);
}

// A radio group is boxes on one variable: a click on the pixels of a box
// (x up to x + 9, y + 1 up to y + 9 read) picks it, which alone is lit.
TEST_F(Widgets, RadioBoxesPickTheirOwnValue)
{
    const struct {
        float mx, my;
        int want;
    } clicks[] = {
        {40, 101, 2}, {48.9f, 109, 2}, {39.9f, 105, 1}, {49, 105, 1}, {45, 100, 1}, {45, 109.1f, 1},
        {68, 101, 3}, {60, 109, 3},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(testing::Message() << c.mx << ", " << c.my);
        int v = 1;
        mouse(c.mx, c.my, 1);
        for (int mine = 1; mine <= 3; mine++) inonebool(20.0f * mine, 100, &v, mine);
        EXPECT_EQ(v, c.want);
    }

    int v = 2;
    mouse(0, 0, 0);
    mnw.help_message[0] = 0;
    memset(rgb_array, 0, rgb_array_bytes);
    for (int mine = 1; mine <= 3; mine++) EXPECT_EQ(inonebool(20.0f * mine, 100, &v, mine), 0);
    EXPECT_EQ(rgb_colour(24, 104), 52);
    EXPECT_EQ(rgb_colour(44, 104), 50);
    EXPECT_EQ(rgb_colour(64, 104), 52);
    EXPECT_STREQ(mnw.help_message, "");
}

// ---- choice fields -----------------------------------------------------------

// The arrows about x + width + 7 take the boxes of the triangles drawn for
// them: the lower one's (read y - 9.9 up to y - 6) steps back, the upper
// one's (y + 14.1 up to y + 18) on, the text's row between them neither; the
// choice wraps. A value from a damaged file shows its nearer end's text and
// stays as it is until a step, which goes on from the text shown.
TEST_F(Widgets, ChoiceFieldsStepWrapAndHoldTheirChoice)
{
    const float x = 100, y = 200, w = 54;
    const float up = y + 17, down = y - 8, ax = x + w + 7;
    const struct {
        const char* what;
        int n, start;
        float mx, my;
        int click, want, changed;
    } rows[] = {
        {"5 up", 5, 2, ax, up, 1, 3, 1},
        {"5 down", 5, 2, ax, down, 1, 1, 1},
        {"5 at 5 up wraps to 1", 5, 5, ax, up, 1, 1, 1},
        {"3 at 3 up shows 1", 3, 3, ax, up, 1, 1, 1},
        {"3 at 1 down shows 3", 3, 1, ax, down, 1, 3, 1},
        {"4 at 1 down shows 4", 4, 1, ax, down, 1, 4, 1},
        {"2 at 1 up goes to 0", 2, 1, ax, up, 1, 0, 1},
        {"2 at 0 down goes to 1", 2, 0, ax, down, 1, 1, 1},
        {"the lower arrow's bottom row", 5, 4, ax, y - 9.9f, 1, 3, 1},
        {"below the lower arrow", 5, 4, ax, y - 10, 1, 4, 0},
        {"the lower arrow's top row", 5, 4, ax, y - 6, 1, 3, 1},
        {"above the lower arrow", 5, 4, ax, y - 5.9f, 1, 4, 0},
        {"the text's row between the arrows", 5, 4, ax, y + 4, 1, 4, 0},
        {"below the upper arrow", 5, 4, ax, y + 14, 1, 4, 0},
        {"the upper arrow's bottom row", 5, 4, ax, y + 14.1f, 1, 5, 1},
        {"the upper arrow's top row", 5, 4, ax, y + 18, 1, 5, 1},
        {"above the upper arrow", 5, 4, ax, y + 18.1f, 1, 4, 0},
        {"left edge of the arrows", 5, 2, x + w + 4, up, 1, 3, 1},
        {"right edge of the arrows", 5, 2, x + w + 10.9f, down, 1, 1, 1},
        {"left of the arrows", 5, 2, x + w + 3.9f, up, 1, 2, 0},
        {"right of the arrows", 5, 2, x + w + 11, up, 1, 2, 0},
        {"hovering", 5, 2, ax, up, 0, 2, 0},
        {"5 from 0, no click: shows 1", 5, 0, 0, 0, 0, 0, 0},
        {"5 from 12: shows 5", 5, 12, 0, 0, 0, 12, 0},
        {"5 from -7: shows 1", 5, -7, 0, 0, 0, -7, 0},
        {"5 from 0 down: from 1 shown, wraps to 5", 5, 0, ax, down, 1, 5, 1},
        {"5 from 12 down: from 5 shown", 5, 12, ax, down, 1, 4, 1},
        {"5 from 1000 up: from 5 shown, wraps to 1", 5, 1000, ax, up, 1, 1, 1},
        {"5 from the largest int up", 5, INT_MAX, ax, up, 1, 1, 1},
        {"5 from the smallest int down", 5, INT_MIN, ax, down, 1, 5, 1},
        {"3 from 9: shows 3", 3, 9, 0, 0, 0, 9, 0},
        {"2 from 5: shows 1", 2, 5, 0, 0, 0, 5, 0},
        {"2 from -3: shows 0", 2, -3, 0, 0, 0, -3, 0},
        {"2 from 5, beside the arrows: shows 1", 2, 5, x + w + 3.9f, up, 1, 5, 0},
    };
    const char* texts[5] = {"ACE", "BEE", "ELK", "FIR", "GUM"};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        int v = r.start;
        mouse(r.mx, r.my, r.click);
        memset(rgb_array, 0, rgb_array_bytes);
        int got = 0;
        if (r.n == 5) got = in5textbtn(x, y, texts[0], texts[1], texts[2], texts[3], texts[4], w, &v);
        if (r.n == 4) got = in4textbtn(x, y, texts[0], texts[1], texts[2], texts[3], w, &v);
        if (r.n == 3) got = in3textbtn(x, y, texts[0], texts[1], texts[2], w, &v);
        if (r.n == 2) got = in2textbtn(x, y, texts[0], texts[1], w, &v);
        EXPECT_EQ(v, r.want);
        EXPECT_EQ(got, r.changed);
        const int first = r.n == 2 ? 0 : 1;
        EXPECT_EQ(rgb_text(100, 200, 3, 6), texts[std::clamp(r.want, first, first + r.n - 1) - first]);
        EXPECT_FALSE(rgb_columns(48, 200, 100, 117).empty());
    }
}

// ---- character field ---------------------------------------------------------

// Character k's triangles are digit_arrow_box's, five wide about x + 10k +
// 5: a click on the upper one steps its code back (B to A, A to 9, 0 to
// blank), on the lower one on, held at blank and Z; a click beside them, on
// the characters or between two places steps none. The field shows the
// characters as held; only a click on a triangle rewrites them, each outside
// the set as "0", and ends them.
TEST_F(Widgets, CharacterFieldStepsEachCharacterOnItsTriangles)
{
    const float x = 200, y = 300, up = y + 16, down = y - 8;
    const struct {
        const char* start;
        float mx, my;
        int click;
        const char* want;
        int changed;
    } rows[] = {
        {"KBAZ", x + 15, up, 1, "KAAZ", 1},
        {"KBAZ", x + 15, down, 1, "KCAZ", 1},
        {"KBAZ", x + 23, y + 15.1f, 1, "KB9Z", 1},     // the upper triangle's corners
        {"KBAZ", x + 27.9f, y + 18, 1, "KB9Z", 1},
        {"KBAZ", x + 23, y - 8.9f, 1, "KBBZ", 1},      // the lower one's
        {"KBAZ", x + 27.9f, y - 6, 1, "KBBZ", 1},
        {"KBAZ", x + 22.9f, up, 1, "KBAZ", 0},         // just beside them
        {"KBAZ", x + 28, up, 1, "KBAZ", 0},
        {"KBAZ", x + 25, y + 15, 1, "KBAZ", 0},
        {"KBAZ", x + 25, y + 18.1f, 1, "KBAZ", 0},
        {"KBAZ", x + 25, y - 9, 1, "KBAZ", 0},
        {"KBAZ", x + 25, y - 5.9f, 1, "KBAZ", 0},
        {"KBAZ", x + 25, y + 3, 1, "KBAZ", 0},         // on the characters
        {"KBAZ", x + 10, up, 1, "KBAZ", 0},            // between two places
        {"KBAZ", x + 35, down, 1, "KBAZ", 1},          // Z is the last code
        {"KBA ", x + 35, up, 1, "KBA ", 1},            // blank the first
        {"K0A9", x + 15, up, 1, "K A9", 1},
        {"K0A9", x + 35, down, 1, "K0AA", 1},
        {"KBAZ", x + 5, down, 1, "LBAZ", 1},
        {"KBAZ", x + 15, y, 0, "KBAZ", 0},
        {"K@1 ", x + 35, down, 1, "K010", 1},          // neither blank, digit nor capital
        {"K@1 ", 0, 0, 0, "K@1 ", 0},
        {"K1", x + 5, down, 1, "L100", 1},             // the end is a character outside the set
        {"K1", 0, 0, 0, "K1", 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.start << " at " << r.mx - x << ", " << r.my - y);
        char code[6] = {};
        memcpy(code, r.start, strlen(r.start));
        if (strlen(r.start) == 4) code[4] = 'X';
        code[5] = 'Y';
        char before[6];
        memcpy(before, code, sizeof before);
        mouse(r.mx, r.my, r.click);
        memset(rgb_array, 0, rgb_array_bytes);
        EXPECT_EQ(in4charbtn(7, x, y, code), r.changed);
        if (r.changed) EXPECT_STREQ(code, r.want);
        else EXPECT_EQ(memcmp(code, before, sizeof before), 0) << "shown, the field changes nothing";
        EXPECT_EQ(code[5], 'Y');
        EXPECT_EQ(rgb_text(203, 300, (int)strlen(r.want), 10), r.want);
    }
}

// ---- digit wheel -------------------------------------------------------------

// Place k's step is the place's value, added by a click on its upper
// triangle and taken away by one on its lower (digit_arrow_box); the result is
// held to the wheel's range. A value outside the range stays as it is until a
// click.
TEST_F(Widgets, DigitWheelStepsThePlaceClickedAndClamps)
{
    const float x = 100, y = 100, top = y + 16, low = y - 8;
    const struct {
        const char* what;
        int digits, decimals, negative;
        float start, mx, my;
        int click;
        float want;
        int changed;
    } rows[] = {
        {"995, middle place up: held at 999", 3, 0, 0, 995, x + 15, top, 1, 999, 1},
        {"995, first place down", 3, 0, 0, 995, x + 5, low, 1, 895, 1},
        {"5, last place up by its triangle's right edge", 3, 0, 0, 5, x + 27.9f, top, 1, 6, 1},
        {"5, just right of it", 3, 0, 0, 5, x + 28, top, 1, 5, 0},
        {"100, the first triangle's left edge", 3, 0, 0, 100, x + 3, top, 1, 200, 1},
        {"100, just left of it", 3, 0, 0, 100, x + 2.9f, top, 1, 100, 0},
        {"100, between two places' triangles", 3, 0, 0, 100, x + 10, top, 1, 100, 0},
        {"on the digits", 3, 0, 0, 100, x + 25, y + 3, 1, 100, 0},
        {"the upper triangle's top edge", 3, 0, 0, 100, x + 25, y + 18, 1, 101, 1},
        {"above it", 3, 0, 0, 100, x + 25, y + 18.1f, 1, 100, 0},
        {"the upper triangle's bottom edge", 3, 0, 0, 100, x + 25, y + 15.1f, 1, 101, 1},
        {"below it", 3, 0, 0, 100, x + 25, y + 15, 1, 100, 0},
        {"the lower triangle's top edge", 3, 0, 0, 100, x + 25, y - 6, 1, 99, 1},
        {"above it", 3, 0, 0, 100, x + 25, y - 5.9f, 1, 100, 0},
        {"the lower triangle's bottom edge", 3, 0, 0, 100, x + 25, y - 8.9f, 1, 99, 1},
        {"below it", 3, 0, 0, 100, x + 25, y - 9, 1, 100, 0},
        {"hovering", 3, 0, 0, 100, x + 25, top, 0, 100, 0},
        {"0 down: held at 0", 3, 0, 0, 0, x + 25, low, 1, 0, 1},
        {"12.34, third place up", 4, 2, 0, 12.34f, x + 25, top, 1, 12.44f, 1},
        {"12.34, first place up", 4, 2, 0, 12.34f, x + 5, top, 1, 22.34f, 1},
        {"99.9, last place up: held at 99.9", 3, 1, 0, 99.9f, x + 25, top, 1, 99.9f, 1},
        {"-5, last place down", 2, 0, 1, -5, x + 15, low, 1, -6, 1},
        {"-95, first place down: held at -99", 2, 0, 1, -95, x + 5, low, 1, -99, 1},
        {"no click, above the range", 3, 0, 0, 5000, 0, 0, 0, 5000, 0},
        {"no click, below it", 3, 0, 0, -1, 0, 0, 0, -1, 0},
        {"no click, below it with negatives", 3, 1, 1, -500, 0, 0, 0, -500, 0},
        {"a click beside the triangles, above the range", 3, 0, 0, 5000, x + 2.9f, top, 1, 5000, 0},
        {"above the range, last place down: held at 999", 3, 0, 0, 5000, x + 25, low, 1, 999, 1},
        {"below it, last place up: held at 0", 3, 0, 0, -7, x + 25, top, 1, 0, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        float v = r.start;
        mouse(r.mx, r.my, r.click);
        EXPECT_EQ(instdbtn(48, x, y, &v, r.digits, r.decimals, r.negative, ""), r.changed);
        EXPECT_NEAR(v, r.want, 1e-4f);
    }
}

// hi is the largest number the places show, lo 0 or -hi: where a click on
// the first place holds a value from far outside.
TEST_F(Widgets, DigitWheelRangeIsWhatItsPlacesShow)
{
    const struct {
        int digits, decimals;
        float hi;
    } rows[] = {
        {1, 0, 9}, {2, 0, 99}, {3, 0, 999}, {3, 1, 99.9f}, {4, 2, 99.99f}, {5, 0, 99999},
        {6, 3, 999.999f}, {7, 0, 9999999}, {2, 2, 0.99f},
        // 9999999.9 has no float: the largest below 1e7, still eight places.
        {8, 1, 9999999.0f},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.digits << " places, " << r.decimals << " decimals");
        float v = 1e9f;
        mouse(5, 16, 1);
        instdbtn(48, 0, 0, &v, r.digits, r.decimals, 0, "");
        EXPECT_FLOAT_EQ(v, r.hi);
        v = -1e9f;
        mouse(5, -8, 1);
        instdbtn(48, 0, 0, &v, r.digits, r.decimals, 1, "");
        EXPECT_FLOAT_EQ(v, -r.hi);
        v = -1e9f;
        mouse(5, 16, 1);
        instdbtn(48, 0, 0, &v, r.digits, r.decimals, 0, "");
        EXPECT_EQ(v, 0);
    }
}

// The value in its places at x + 3, 10 apart, the sign's place 6 left of
// them when the range holds negatives; the help line over the places and
// one place more.
TEST_F(Widgets, DigitWheelDrawsItsPlacesAndHelp)
{
    float v = 995;
    mouse(115, 116, 1);
    instdbtn(48, 100, 100, &v, 3, 0, 0, "Fuel on board.");
    EXPECT_EQ(rgb_text(103, 100, 3, 10), "999");
    EXPECT_EQ(rgb_colour(104, 100), 48);
    EXPECT_STREQ(mnw.help_message, "Fuel on board.");
    EXPECT_EQ(mnw.help_x1, 100);
    EXPECT_EQ(mnw.help_y2, 80);

    memset(rgb_array, 0, rgb_array_bytes);
    v = -7;
    mouse(0, 0, 0);
    instdbtn_range(48, 100, 100, &v, 2, 0, -50, 50, "");
    EXPECT_EQ(rgb_text(97, 100, 1, 6), "-");
    EXPECT_EQ(rgb_text(103, 100, 2, 10), "07");
    // A field of no negative values shows one a file holds as it is, sign too.
    memset(rgb_array, 0, rgb_array_bytes);
    instdbtn_range(48, 100, 100, &v, 2, 0, 0, 50, "");
    EXPECT_EQ(rgb_text(97, 100, 1, 6), "-");
    EXPECT_EQ(rgb_text(103, 100, 2, 10), "07");
    EXPECT_EQ(v, -7);

    const struct {
        float mx, my;
        int help;
    } points[] = {{100, 86, 1}, {140, 120, 1}, {99.9f, 100, 0}, {140.1f, 100, 0}, {120, 85.9f, 0}, {120, 120.1f, 0}};
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << p.mx << ", " << p.my);
        mnw.help_message[0] = 0;
        mouse(p.mx, p.my, 0);
        v = 5;
        instdbtn(48, 100, 100, &v, 3, 0, 0, "Fuel on board.");
        EXPECT_EQ(mnw.help_message[0] != 0, p.help == 1);
    }
}

// ---- name list ---------------------------------------------------------------

namespace {

char names[20][40], ids[20][5];

class NameList : public Widgets {
protected:
    const float x = 20, y = 300;
    void SetUp() override
    {
        Widgets::SetUp();
        for (int k = 0; k < 20; k++) {
            snprintf(names[k], sizeof names[k], "NAME %02d", k);
            snprintf(ids[k], sizeof ids[k], "ID%02d", k);
        }
    }
    // One frame of the list of entries lo..hi with the mouse as given.
    int frame(int index, int lo, int hi, float mx, float my, int clicked, int held = 0, int repeating = 0)
    {
        mouse(mx, my, clicked, held, repeating);
        memset(rgb_array, 0, rgb_array_bytes);
        plot_name_list(x, y, names, ids, &index, lo, hi);
        return index;
    }
    // The rows lit in the row colour, k = -6 (top) to 6.
    std::string rows_shown(void)
    {
        std::string s;
        for (int k = -6; k <= 6; k++) {
            int yr = (int)y - 10 * k;
            s += rgb_columns(48, yr, 0, 799).empty() ? '.' : '#';
        }
        return s;
    }
};

}  // namespace

// The up arrow drawn on (x + 278, y + 57)-(x + 295, y + 71) and the down
// arrow on (x + 278, y - 64)-(x + 295, y - 50) step on a click on their
// pixels or while repeating (a click reads the pixel's left and top edges:
// pixel (u, v) is the point (u, v + 1)); the rows between them are the
// thumb's track.
TEST_F(NameList, ArrowsStepTheIndexAtTheirEdges)
{
    const struct {
        const char* what;
        float mx, my;
        int clicked, repeating, want;
    } rows[] = {
        {"up, bottom left", x + 278, y + 58, 1, 0, 9},
        {"up, top right", x + 295, y + 72, 1, 0, 9},
        {"up, repeating", x + 285, y + 60, 0, 1, 9},
        {"up, hovering", x + 285, y + 60, 0, 0, 10},
        {"down, bottom left", x + 278, y - 63, 1, 0, 11},
        {"down, top right", x + 295, y - 49, 1, 0, 11},
        {"down, repeating", x + 285, y - 60, 0, 1, 11},
        {"right of the arrows", x + 296, y + 60, 1, 0, 10},
        {"left of the arrows", x + 277.9f, y + 60, 1, 0, 10},
        {"above the up arrow", x + 285, y + 72.1f, 1, 0, 10},
        {"below the down arrow", x + 285, y - 64, 1, 0, 10},
        {"the row under the up arrow: the track's top", x + 285, y + 57, 1, 0, 0},
        {"the row over the down arrow: its top", x + 285, y - 49, 1, 0, 11},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(frame(10, 0, 19, r.mx, r.my, r.clicked, r.clicked || r.repeating, r.repeating), r.want);
        frame(0, 0, 19, 0, 0, 0);   // the button let go
    }
    EXPECT_EQ(frame(0, 0, 19, x + 285, y + 60, 1, 1), 0) << "held at lo";
    frame(0, 0, 19, 0, 0, 0);
    EXPECT_EQ(frame(19, 0, 19, x + 285, y - 60, 1, 1), 19) << "held at hi";
}

// A click on a row makes it the middle one: the index moves by
// round((y + 7 - my) / 10) over the list from (x, y - 64) to (x + 270, y + 71).
TEST_F(NameList, ClickOnARowMakesItCurrent)
{
    for (int k = -6; k <= 6; k++) {
        SCOPED_TRACE(k);
        EXPECT_EQ(frame(10, 0, 19, x + 100, y - 10 * k + 3, 1, 1), intlim(10 + k, 0, 19));
        frame(0, 0, 19, 0, 0, 0);
    }
    const struct {
        float mx, my;
        int want;
    } edges[] = {
        {x, y - 64, 17},       {x + 270, y + 71, 4},   {x + 100, y + 2, 11}, {x + 100, y + 2.1f, 10},
        {x - 0.1f, y - 30, 10}, {x + 270.1f, y - 30, 10}, {x + 100, y + 71.1f, 10}, {x + 100, y - 64.1f, 10},
    };
    for (const auto& e : edges) {
        SCOPED_TRACE(testing::Message() << e.mx - x << ", " << e.my - y);
        EXPECT_EQ(frame(10, 0, 19, e.mx, e.my, 1, 1), e.want);
        frame(0, 0, 19, 0, 0, 0);
    }
    EXPECT_EQ(frame(10, 0, 19, x + 100, y - 30, 0), 10) << "hovering";
}

// Held on the track's pixels (x + 278, y - 49)-(x + 295, y + 56), the rows
// between the arrows' (its points up to y + 57), the thumb takes the
// index from lo at y + 50 to hi at y - 43; once taken it keeps following
// the held mouse, and the arrows wait until the button is let go.
TEST_F(NameList, ThumbDragSetsTheIndexAlongTheTrack)
{
    const struct {
        float my;
        int want;
    } track[] = {
        {y + 50, 0}, {y - 43, 19}, {y, 10}, {y + 57, 0}, {y - 48, 19}, {y + 25.53f, 5},
    };
    for (const auto& t : track) {
        SCOPED_TRACE(t.my - y);
        EXPECT_EQ(frame(7, 0, 19, x + 285, t.my, 0, 1), t.want);
        frame(0, 0, 19, 0, 0, 0);
    }
    EXPECT_EQ(frame(7, 0, 19, x + 285, y, 0, 0), 7) << "the mouse over the track, the button up";
    EXPECT_EQ(frame(7, 0, 19, x + 277.9f, y, 0, 1), 7) << "held beside the track";
    frame(0, 0, 19, 0, 0, 0);

    int i = frame(7, 0, 19, x + 285, y + 50, 1, 1);
    EXPECT_EQ(i, 0);
    i = frame(i, 0, 19, x + 285, y + 60, 1, 1, 1);
    EXPECT_EQ(i, 0) << "the up arrow waits while the thumb is held";
    i = frame(i, 0, 19, x + 285, y - 43, 0, 1);
    EXPECT_EQ(i, 19);
    i = frame(i, 0, 19, x + 285, y + 60, 0, 0);
    EXPECT_EQ(i, 19) << "let go over the arrow";
    i = frame(i, 0, 19, x + 285, y + 60, 1, 1);
    EXPECT_EQ(i, 18) << "the arrow works again";
}

// Rows k = -6 to 6 at y - 10k hold entries index + k that lie in lo..hi:
// the name at x + 8, the id at x + 239; the middle row framed in colour 47;
// the thumb 14 x 14 at x + 280 on the track.
TEST_F(NameList, DrawsTheRowsAroundTheIndexAndTheThumb)
{
    frame(10, 0, 19, 0, 0, 0);
    EXPECT_EQ(rows_shown(), "#############");
    EXPECT_EQ(rgb_text(28, 300, 7, 6), "NAME 10");
    EXPECT_EQ(rgb_text(259, 300, 4, 6), "ID10");
    EXPECT_EQ(rgb_text(28, 360, 7, 6), "NAME 04");
    EXPECT_EQ(rgb_text(28, 240, 7, 6), "NAME 16");
    EXPECT_EQ(rgb_colour(28, 300), 48);
    std::set<int> frame_row;
    for (int c = 24; c <= 285; c++) frame_row.insert(c);
    EXPECT_EQ(rgb_columns(47, 298, 0, 290), frame_row);

    frame(2, 0, 19, 0, 0, 0);
    EXPECT_EQ(rows_shown(), "....#########") << "entries below lo are not shown";
    frame(18, 0, 19, 0, 0, 0);
    EXPECT_EQ(rows_shown(), "########.....");

    // The thumb's body and bevel at lo (the top, y + 43) and hi (y - 50).
    for (int index : {0, 19}) {
        SCOPED_TRACE(index);
        frame(index, 0, 19, 0, 0, 0);
        int tx = 300, ty = index == 0 ? 343 : 250;
        EXPECT_EQ(rgb_colour(tx + 6, ty + 6), 49);
        EXPECT_EQ(rgb_colour(tx, ty + 13), 47);
        EXPECT_EQ(rgb_colour(tx + 1, ty + 12), 47);
        EXPECT_EQ(rgb_colour(tx + 13, ty + 6), 51);
        EXPECT_EQ(rgb_colour(tx + 6, ty), 51);
        EXPECT_EQ(rgb_colour(tx + 12, ty + 6), 51);
        EXPECT_EQ(rgb_colour(tx + 6, ty - 1), -1);
        EXPECT_EQ(rgb_colour(tx + 6, ty + 14), -1);
    }
}

// A list of one entry has no travel: the thumb stays at the top, the arrows
// and the track give that entry; an empty one (hi below lo) shows no rows
// and never writes the caller's index.
TEST_F(NameList, OneEntryAndEmptyLists)
{
    const struct {
        float mx, my;
        int clicked;
    } moves[] = {
        {0, 0, 0}, {x + 285, y + 60, 1}, {x + 285, y - 60, 1}, {x + 100, y - 40, 1}, {x + 285, y - 43, 1},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(testing::Message() << m.mx - x << ", " << m.my - y);
        EXPECT_EQ(frame(0, 0, 0, m.mx, m.my, m.clicked, m.clicked), 0);
        EXPECT_EQ(rows_shown(), "......#......");
        EXPECT_EQ(rgb_text(28, 300, 7, 6), "NAME 00");
        EXPECT_EQ(rgb_colour(306, 349), 49) << "the thumb at the top";
        frame(5, 5, 5, 0, 0, 0);
        EXPECT_EQ(rgb_colour(306, 349), 49);

        EXPECT_EQ(frame(7, 0, -1, m.mx, m.my, m.clicked, m.clicked), 7);
        EXPECT_EQ(rows_shown(), ".............");
        EXPECT_EQ(rgb_colour(306, 349), 49);
        EXPECT_EQ(rgb_colour(24, 298), 47) << "the middle row's frame";
        frame(0, 0, 19, 0, 0, 0);
    }
}
