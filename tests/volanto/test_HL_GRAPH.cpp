// The software drawing path (to_array set, no display): primitives, glyphs,
// strings and numbers checked pixel by pixel in rgb_array; the BMP loader's
// paste kinds, its alerts and its guards against bad files.
#include <gtest/gtest.h>

#include "HL_FILE.h"
#include "HL_FUNCT.h"
#include "HL_GRAPH.h"
#include "HL_MNW.h"
#include "host_test.h"
#include "records.h"
#include "test_support.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

int lit(int x, int y)
{
    const unsigned char* p = rgb_array + (y * 800 + x) * 3;
    return p[0] || p[1] || p[2];
}

int lit_count(int x0, int y0, int x1, int y1)
{
    int n = 0;
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++) n += lit(x, y);
    return n;
}

// Rows top to bottom of the 5 x 7 box whose bottom-left dot is (x, y).
std::string box_rows(int x, int y)
{
    std::string s;
    for (int r = 0; r < 7; r++) {
        if (r) s += "/";
        for (int c = 0; c < 5; c++) s += lit(x + c, y + 6 - r) ? '#' : '.';
    }
    return s;
}

// The character whose dots fill the box at (x, y): "?" when none matches,
// " " for an empty box.
char read_glyph(int x, int y)
{
    std::string rows = box_rows(x, y), flat;
    for (char c : rows)
        if (c != '/') flat += c;
    if (flat.find('#') == std::string::npos) return ' ';
    for (const char* c = "0123456789-x._"; *c; c++)
        if (flat == font_dots_of(*c)) return *c;
    return '?';
}

// What OGL_number drew from px on: cells `advance` apart, the sign 6 left of
// px, a point as a lone dot between two cells.
std::string read_number(int px, int py, int cells, int advance)
{
    std::string s;
    s += read_glyph(px - 6, py);
    for (int k = 0; k < cells; k++) {
        int x = px + k * advance;
        s += read_glyph(x, py);
        // The point's dot stands half an advance after the cell's left edge,
        // plus 2; on the baseline, or 2 below it where the gap is under 3.
        int dot_x = x + advance / 2 + 2, dot_y = advance - 5 < 3 ? py - 2 : py;
        if (k + 1 < cells && lit(dot_x, dot_y) && !lit(dot_x, dot_y + 1)) s += '.';
    }
    return s;
}

class SoftwareDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_suite_state();
        memset(rgb_array, 0, sizeof rgb_array);
        to_array = 1;
        OGL_assigncolor(0, 1.0f, 1.0f, 1.0f);
        OGL_assigncolor(1, 0.2f, 1.0f, 0.2f);
        OGL_assigncolor(5, 0.92f, 0.87f, 0.67f);
    }
    void TearDown() override { to_array = 0; }
};

}  // namespace

// ---- colours and points ----------------------------------------------------

TEST_F(SoftwareDrawing, ColourBytesAreRoundedAndUntinted)
{
    ins.lite_rgb[0] = ins.lite_rgb[1] = ins.lite_rgb[2] = 0.0f;   // no effect in software
    OGL_setcolor(5);
    EXPECT_EQ(current_rgb[0], 235);     // 0.92 x 255 = 234.6
    EXPECT_EQ(current_rgb[1], 222);     // 221.85
    EXPECT_EQ(current_rgb[2], 171);     // 170.85
    OGL_setcolor(1);
    EXPECT_EQ(current_rgb[0], 51);
    EXPECT_EQ(current_rgb[1], 255);
}

TEST_F(SoftwareDrawing, PointsOffThePictureAreDropped)
{
    OGL_setcolor(0);
    unsigned char before[16];
    memcpy(before, rgb_array + rgb_array_bytes - 16, 16);
    BUF_point(800, 0);                 // would land on row 1
    BUF_point(-1, 1);                  // would land on row 0
    BUF_point(0, 600);
    BUF_point(0, -1);
    EXPECT_EQ(lit_count(0, 0, 799, 1), 0);
    EXPECT_EQ(memcmp(before, rgb_array + rgb_array_bytes - 16, 16), 0);
    BUF_point(799, 599);
    EXPECT_TRUE(lit(799, 599));
}

TEST(ColourTable, IndexPast79IsFatal)
{
    err.open("Error.out", std::ios::out | std::ios::trunc);
    OGL_assigncolor(79, 0.1f, 0.2f, 0.3f);
    EXPECT_FLOAT_EQ(col_rgb[79][2], 0.3f);
    EXPECT_EXIT(OGL_assigncolor(80, 1, 1, 1), ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(read_file("Error.out").rfind("too many colors!\n\n\n\n", 0), 0u);
}

// ---- lines, rectangles, circles, arcs ------------------------------------------

TEST_F(SoftwareDrawing, LinesLightEveryPixelFromEndToEnd)
{
    OGL_line(0, 10, 10, 20, 10);
    EXPECT_EQ(lit_count(0, 0, 799, 599), 11);
    EXPECT_EQ(lit_count(10, 10, 20, 10), 11);

    memset(rgb_array, 0, sizeof rgb_array);
    OGL_line(0, 30, 30, 36, 36);       // diagonal: one pixel a step along the line
    for (int k = 0; k <= 6; k++) EXPECT_TRUE(lit(30 + k, 30 + k)) << k;
    EXPECT_FALSE(lit(31, 30));

    memset(rgb_array, 0, sizeof rgb_array);
    OGL_line(0, 50.2f, 60.4f, 50.2f, 60.4f);   // zero length: its start point, once
    EXPECT_EQ(lit_count(0, 0, 799, 599), 1);
    EXPECT_TRUE(lit(50, 60));
}

TEST_F(SoftwareDrawing, LinesAddTheOriginAndClipAtTheEdges)
{
    mnw.x = 100;
    mnw.y = 50;
    OGL_line(1, 0, 0, 0, 5);
    EXPECT_EQ(lit_count(100, 50, 100, 55), 6);
    EXPECT_FALSE(lit(0, 0));

    memset(rgb_array, 0, sizeof rgb_array);
    mnw.x = mnw.y = 0;
    OGL_line(0, -100, 300, 1000, 300);          // far past both sides
    EXPECT_EQ(lit_count(0, 300, 799, 300), 800);
    EXPECT_EQ(lit_count(0, 299, 799, 299) + lit_count(0, 301, 799, 301), 0);
}

TEST_F(SoftwareDrawing, FilledRectanglesCoverRoundedColumnsAndRows)
{
    OGL_fillrect(1, 10, 20, 3, 2);
    EXPECT_EQ(lit_count(0, 0, 799, 599), 6);
    EXPECT_EQ(lit_count(10, 20, 12, 21), 6);
    EXPECT_EQ(rgb_array[(20 * 800 + 10) * 3 + 0], 51);

    memset(rgb_array, 0, sizeof rgb_array);
    OGL_fillrect(1, 10.2f, 20, 0.2f, 5);        // both ends round to 10: no column
    EXPECT_EQ(lit_count(0, 0, 799, 599), 0);

    OGL_fillrect(0, 790, 590, 50, 50);          // clipped to the picture
    EXPECT_EQ(lit_count(0, 0, 799, 599), 100);
}

TEST_F(SoftwareDrawing, FramedRectangleIsItsFourEdges)
{
    OGL_framerect(0, 10, 10, 4, 3);
    EXPECT_EQ(lit_count(0, 0, 799, 599), 14);
    EXPECT_TRUE(lit(10, 10));
    EXPECT_TRUE(lit(14, 13));
    EXPECT_FALSE(lit(12, 11));
}

TEST_F(SoftwareDrawing, CircleOutlineStaysOnItsRadius)
{
    OGL_framecircle(0, 100, 100, 10);
    EXPECT_TRUE(lit(100, 90));
    EXPECT_TRUE(lit(100, 110));
    EXPECT_TRUE(lit(90, 100));
    EXPECT_TRUE(lit(110, 100));
    EXPECT_FALSE(lit(100, 100));
    int n = 0;
    for (int y = 80; y <= 120; y++)
        for (int x = 80; x <= 120; x++)
            if (lit(x, y)) {
                float d = std::hypot(x - 100.0f, y - 100.0f);
                EXPECT_NEAR(d, 10.0f, 1.2f) << x << "," << y;
                n++;
            }
    EXPECT_GT(n, 50);
}

TEST_F(SoftwareDrawing, ArcRunsClockwiseFromStraightUp)
{
    MACIBM_set_constants();
    OGL_arc(0, 200, 200, 20, 21, 0, 90);       // a quarter band, up to the right
    EXPECT_TRUE(lit(200, 220));
    EXPECT_TRUE(lit(220, 200));
    EXPECT_TRUE(lit(200, 221));
    EXPECT_TRUE(lit(221, 200));
    EXPECT_EQ(lit_count(150, 150, 198, 250), 0);   // nothing to the left
    EXPECT_EQ(lit_count(150, 150, 250, 198), 0);   // nor below
}

// ---- glyphs, strings, numbers -------------------------------------------------

TEST_F(SoftwareDrawing, GlyphsPlotTheirDotsAndNothingElse)
{
    struct {
        char c;
        const char* rows;
    } cases[] = {
        {'0', ".###./#...#/#...#/#...#/#...#/#...#/.###."},
        {'Q', ".###./#...#/#...#/#...#/#.#.#/#..##/.####"},
        {'q', ".###./#...#/#...#/#...#/#.#.#/#..##/.####"},   // capitals in software
        {'1', "..#../.##../..#../..#../..#../..#../..#.."},
        {'A', ".###./#...#/#...#/#####/#...#/#...#/#...#"},
        {'.', "...../...../...../...../...../...../..#.."},
        {'_', "...../...../...../...../...../...../#####"},
        {'"', "...../...../...../...../...../...../#####"},   // no glyph: the "_" dots
        {'`', "...../...../...../...../...../...../#####"},
        {'{', "...../...../...../...../...../...../#####"},
    };
    OGL_setcolor(0);
    for (auto t : cases) {
        memset(rgb_array, 0, sizeof rgb_array);
        OGL_char(40, 30, t.c);
        EXPECT_EQ(box_rows(40, 30), t.rows) << "character " << t.c;
        EXPECT_EQ(lit_count(30, 20, 60, 45), lit_count(40, 30, 44, 36)) << "outside the box: " << t.c;
    }
    memset(rgb_array, 0, sizeof rgb_array);
    OGL_char(40, 30, ' ');
    EXPECT_EQ(lit_count(0, 0, 799, 599), 0);
}

TEST_F(SoftwareDrawing, GlyphPositionIsRounded)
{
    OGL_setcolor(0);
    OGL_char(10.5f, 20.4f, '_');
    EXPECT_EQ(lit_count(11, 20, 15, 20), 5);
    EXPECT_EQ(lit_count(0, 0, 799, 599), 5);
}

TEST_F(SoftwareDrawing, StringAddsTheOriginAndAdvances)
{
    mnw.x = 100;
    mnw.y = 50;
    OGL_string(1, 10, 20, "0Q._", 800, 6);
    EXPECT_EQ(read_glyph(110, 70), '0');
    EXPECT_EQ(box_rows(116, 70), ".###./#...#/#...#/#...#/#.#.#/#..##/.####");
    EXPECT_EQ(read_glyph(122, 70), '.');
    EXPECT_EQ(read_glyph(128, 70), '_');
    EXPECT_EQ(rgb_array[(70 * 800 + 128) * 3 + 1], 255);
}

TEST_F(SoftwareDrawing, NewlinesAndWrappingOnlyBelowWidth800)
{
    OGL_string(0, 100, 300, "_\n_", 800, 6);       // newline skipped, no new line
    EXPECT_EQ(lit_count(100, 300, 110, 300), 10);
    EXPECT_EQ(lit_count(90, 280, 120, 299), 0);

    memset(rgb_array, 0, sizeof rgb_array);
    OGL_string(0, 100, 300, "_\n_", 300, 6);
    EXPECT_EQ(lit_count(100, 300, 104, 300), 5);
    EXPECT_EQ(lit_count(106, 300, 110, 300), 0);
    EXPECT_EQ(lit_count(100, 290, 104, 290), 5);    // 10 lower, at x0

    // "___ ___" in 30 units: the second word would end at x0 + 42, so it
    // starts a new line.
    memset(rgb_array, 0, sizeof rgb_array);
    OGL_string(0, 100, 300, "___ ___", 30, 6);
    EXPECT_EQ(lit_count(100, 300, 200, 300), 15);
    EXPECT_EQ(lit_count(100, 290, 200, 290), 15);
    EXPECT_EQ(lit_count(124, 300, 140, 300), 0);

    // A word longer than the line (a long path) is cut at the line's width,
    // five characters of 6 units to 30, not one character a line; after
    // another word it starts a line of its own first.
    const struct {
        const char* text;
        int row[4];   // lit pixels of the rows 300, 290, 280, 270
    } cuts[] = {
        {"_______________", {25, 25, 25, 0}},
        {"_ _________", {5, 25, 20, 0}},
        {"__________ _", {25, 25, 5, 0}},
    };
    for (const auto& c : cuts) {
        memset(rgb_array, 0, sizeof rgb_array);
        OGL_string(0, 100, 300, c.text, 30, 6);
        for (int k = 0; k < 4; k++) EXPECT_EQ(lit_count(90, 300 - 10 * k, 200, 300 - 10 * k), c.row[k]) << c.text << " row " << k;
    }
}

// The cells from (x, y), 6 apart, hold the font's dots of text's characters.
static bool cells_hold(int x, int y, const char* text)
{
    for (int k = 0; text[k]; k++) {
        std::string flat;
        for (char c : box_rows(x + 6 * k, y))
            if (c != '/') flat += c;
        if (flat != std::string(font_dots_of(text[k]), 35)) return false;
    }
    return true;
}

// A name may come from the disk in UTF-8 or as typed, a byte a letter
// (Latin-1): either way a letter takes one cell, drawn as the font draws it
// without its accent, and what the font has no letter for as '_'; a
// character's bytes count once where a line wraps.
TEST_F(SoftwareDrawing, TextInUtf8OrTypedTakesACellALetterDrawnWithoutItsAccent)
{
    OGL_string(0, 100, 300, "Caf\xC3\xA9 \xE9\xC0\xDF \xE2\x82\xAC\xC3", 800, 6);
    EXPECT_TRUE(cells_hold(100, 300, "CAFE EAS _A"));
    // Eleven cells and no more.
    EXPECT_EQ(lit_count(166, 290, 300, 310), 0);

    // Two words of two e acute in 30 units: the second, at x0 + 18, ends at
    // x0 + 30 and fits the line; counted by its four bytes it would not.
    memset(rgb_array, 0, sizeof rgb_array);
    OGL_string(0, 100, 300, "\xC3\xA9\xC3\xA9 \xC3\xA9\xC3\xA9", 30, 6);
    EXPECT_TRUE(cells_hold(100, 300, "EE EE"));
    EXPECT_EQ(lit_count(90, 290, 200, 290), 0);

    // A no-break space is drawn blank and never breaks the line: the words
    // it joins (a number and its unit) go to the next line together, where
    // a blank would leave the unit alone there.
    const struct {
        const char* text;
        int row[2];   // lit pixels of the rows 300 and 290
    } joins[] = {
        {"_ __ __", {15, 10}},
        {"_ __\xC2\xA0__", {5, 20}},
    };
    for (const auto& j : joins) {
        memset(rgb_array, 0, sizeof rgb_array);
        OGL_string(0, 100, 300, j.text, 30, 6);
        for (int k = 0; k < 2; k++)
            EXPECT_EQ(lit_count(90, 300 - 10 * k, 200, 300 - 10 * k), j.row[k]) << j.text << " row " << k;
    }
}

TEST_F(SoftwareDrawing, NumbersInFixedPlaces)
{
    struct {
        float value;
        int digits, decimals, sign;
        const char* shown;    // the sign place first, then the cells
    } cases[] = {
        {5, 3, 0, 0, " 005"},
        {12.34f, 4, 2, 0, " 12.34"},
        {-12.5f, 3, 1, 1, "-12.5"},
        {12.5f, 3, 1, 1, " 12.5"},
        {-0.004f, 3, 2, 1, " 0.00"},         // n is 0: no minus
        {999.9f, 3, 0, 0, " 1.0x3"},         // 1000 has four digits: scientific
        {123456, 4, 0, 0, " 1.2x5"},
        {12345678, 8, 0, 0, " 12345678"},
        {9999999, 8, 0, 0, " 09999999"},
        {123456792.0f, 8, 0, 0, " 23456792"},   // more than 8 digits counts as 8
        {0.5f, 1, 0, 0, " 1"},
        {7, 2, 1, 0, " 7.0"},
    };
    for (auto c : cases) {
        memset(rgb_array, 0, sizeof rgb_array);
        OGL_number(0, 100, 200, c.value, c.digits, c.decimals, 6, c.sign);
        std::string got = read_number(100, 200, 8, 6);
        while (!got.empty() && got.back() == ' ') got.pop_back();
        EXPECT_EQ(got, c.shown) << "value " << c.value;
    }
}

TEST_F(SoftwareDrawing, NumbersWithAWideAdvanceKeepTheSignSixLeft)
{
    OGL_number(0, 100, 200, -42, 3, 0, 10, 1);
    EXPECT_EQ(read_glyph(94, 200), '-');
    EXPECT_EQ(read_glyph(100, 200), '0');
    EXPECT_EQ(read_glyph(110, 200), '4');
    EXPECT_EQ(read_glyph(120, 200), '2');
}

TEST_F(SoftwareDrawing, NumberWithNoPlacesDrawsOnlyTheSign)
{
    OGL_number(0, 100, 200, -5, 0, 0, 6, 1);
    EXPECT_EQ(read_glyph(94, 200), '-');
    EXPECT_EQ(lit_count(99, 190, 160, 215), 0);
}

TEST_F(SoftwareDrawing, InfiniteAndHugeNumbersEndInTheCappedScientificForm)
{
    OGL_number(0, 100, 200, 1e30f, 3, 0, 6, 0);
    EXPECT_EQ(read_number(100, 200, 4, 6), " 9.9x0");    // exponent above 9 shows 0

    memset(rgb_array, 0, sizeof rgb_array);
    OGL_number(0, 100, 200, -INFINITY, 4, 1, 6, 1);
    EXPECT_EQ(read_number(100, 200, 4, 6), "-9.9x0");

    memset(rgb_array, 0, sizeof rgb_array);
    OGL_number(0, 100, 200, NAN, 8, 2, 6, 1);            // returns, draws the short form
    EXPECT_EQ(read_glyph(112, 200), 'x');
}

// ---- BMP loader -------------------------------------------------------------

namespace {

struct bmp_picture {
    int w = 3, h = 2;
    int bits = 24, compression = 0;
    const char* type = "BM";
    long cut = -1;             // keep only this many bytes
    int header = 40;           // info header: 12 the old short one, 124 what tools write today
    int gap = 0;               // bytes between the headers and the pixels
    long offset = -1;          // the data offset the header gives; -1 where the pixels are
};

// A picture whose pixel (c, r) is (10c + 1, 20r + 2, 30 + c + r) as R, G, B;
// a gap before the pixels is filled with 0xee, so a read from the wrong place shows.
void write_bmp(const std::string& path, const bmp_picture& b)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    int row = (b.w * 3 + 3) & ~3;
    long at = 14 + b.header + b.gap;
    std::string d(14 + b.header, '\0');
    d.append((size_t)b.gap, '\xee');
    auto put = [&](int where, uint32_t v, int n) {
        for (int k = 0; k < n; k++) d[where + k] = (char)((v >> (8 * k)) & 255);
    };
    d[0] = b.type[0];
    d[1] = b.type[1];
    put(2, (uint32_t)(at + row * (b.h > 0 ? b.h : -b.h)), 4);
    put(10, (uint32_t)(b.offset >= 0 ? b.offset : at), 4);
    put(14, (uint32_t)b.header, 4);
    if (b.header == 12) {
        put(18, (uint32_t)b.w, 2);
        put(20, (uint32_t)b.h, 2);
        put(22, 1, 2);
        put(24, (uint32_t)b.bits, 2);
    } else {
        put(18, (uint32_t)b.w, 4);
        put(22, (uint32_t)b.h, 4);
        put(26, 1, 2);
        put(28, (uint32_t)b.bits, 2);
        put(30, (uint32_t)b.compression, 4);
    }
    if (b.w > 0 && b.h > 0 && (long)b.w * b.h <= 4096) {
        for (int r = 0; r < b.h; r++) {
            std::string line(row, '\0');
            for (int c = 0; c < b.w; c++) {
                line[c * 3] = (char)(30 + c + r);
                line[c * 3 + 1] = (char)(20 * r + 2);
                line[c * 3 + 2] = (char)(10 * c + 1);
            }
            d += line;
        }
    }
    if (b.cut >= 0) d.resize((size_t)b.cut);
    write_file(path, d);
}

class BmpLoader : public ::testing::Test {
protected:
    std::string dir;
    void SetUp() override
    {
        dir = test_scratch_folder();
        snprintf(app_path, path_max, "%s", dir.c_str());
        snprintf(tex_path, path_max, "%stextures/", dir.c_str());
        reset_suite_state();
        memset(rgb_array, 0, sizeof rgb_array);
        initing = 0;
        to_array = 0;
        err.open("Error.out", std::ios::out | std::ios::trunc);
    }
    const unsigned char* at(int x, int y) { return rgb_array + (y * 800 + x) * 3; }
    std::string log(void) { return read_file("Error.out"); }
};

}  // namespace

TEST_F(BmpLoader, PastesRowsBottomUpAsRgbWithTheOrigin)
{
    write_bmp(dir + "bitmaps/VolSim/pict.BMP", bmp_picture{});    // 3 wide: 3 padding bytes a row
    mnw.x = 5;
    mnw.y = 7;
    int w = 0, h = 0;
    EXPECT_EQ(OGL_texbmp(-101, 10, 20, "pict", &w, &h), 1);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    for (int r = 0; r < 2; r++)
        for (int c = 0; c < 3; c++) {
            const unsigned char* p = at(15 + c, 27 + r);
            EXPECT_EQ(p[0], 10 * c + 1);
            EXPECT_EQ(p[1], 20 * r + 2);
            EXPECT_EQ(p[2], 30 + c + r);
        }
    EXPECT_EQ(at(18, 27)[0] | at(14, 27)[0] | at(15, 29)[0] | at(15, 26)[0], 0);

    bmp_picture four;
    four.w = 4;                      // no padding
    write_bmp(dir + "bitmaps/VolSim/four.BMP", four);
    EXPECT_EQ(OGL_texbmp(-101, 0, 0, "four", &w, &h), 1);
    EXPECT_EQ(at(8, 8)[0], 31);      // pixel (3, 1)
    EXPECT_EQ(at(8, 8)[1], 22);
}

// Tools write larger info headers, and some leave room before the pixels:
// the pixels are read from where the header's data offset says.
TEST_F(BmpLoader, PixelsAreReadFromTheDataOffset)
{
    struct { int header, gap; } cases[] = {{124, 0}, {108, 0}, {40, 0}, {40, 8}, {56, 3}};
    for (auto& c : cases) {
        bmp_picture b;
        b.header = c.header;
        b.gap = c.gap;
        write_bmp(dir + "bitmaps/VolSim/tool.BMP", b);
        memset(rgb_array, 0, sizeof rgb_array);
        int w = 0, h = 0;
        ASSERT_EQ(OGL_texbmp(-101, 0, 0, "tool", &w, &h), 1) << c.header << "+" << c.gap;
        EXPECT_EQ(w, 3);
        EXPECT_EQ(h, 2);
        for (int r = 0; r < 2; r++)
            for (int x = 0; x < 3; x++) {
                const unsigned char* p = at(x, r);
                EXPECT_EQ(p[0], 10 * x + 1) << c.header << "+" << c.gap << " pixel " << x << "," << r;
                EXPECT_EQ(p[1], 20 * r + 2) << c.header << "+" << c.gap << " pixel " << x << "," << r;
                EXPECT_EQ(p[2], 30 + x + r) << c.header << "+" << c.gap << " pixel " << x << "," << r;
            }
    }
}

TEST_F(BmpLoader, StartUpPictureComesFromTheBitmapsFolderItself)
{
    write_bmp(dir + "bitmaps/VSYS.BMP", bmp_picture{});
    int w, h;
    EXPECT_EQ(OGL_texbmp(-101, 0, 0, "VSYS", &w, &h), 1);
    EXPECT_EQ(at(2, 1)[0], 21);
    EXPECT_EXIT(OGL_texbmp(-101, 0, 0, "other", &w, &h), ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(log(), path_alert_lines("Can't open bitmap!", dir + "bitmaps/VolSim/other.BMP",
                                      "The next build of the suite writes the shipped picture again.") +
                         "end simulation\n");
}

TEST_F(BmpLoader, PasteIsClippedToThePicture)
{
    bmp_picture big;
    big.w = 40;
    big.h = 30;
    write_bmp(dir + "corner.BMP", big);
    int w, h;
    // Kind -101 at the top right corner: only the part on the picture lands.
    std::filesystem::create_directories(dir + "bitmaps/VolSim");
    std::filesystem::copy_file(dir + "corner.BMP", dir + "bitmaps/VolSim/corner.BMP");
    EXPECT_EQ(OGL_texbmp(-101, 790, 590, "corner", &w, &h), 1);
    EXPECT_EQ(at(799, 599)[0], 10 * 9 + 1);        // pixel (9, 9)
    EXPECT_EQ(at(790, 590)[1], 2);
    EXPECT_EQ(at(789, 590)[0], 0);
    EXPECT_EQ(OGL_texbmp(-101, -35, -25, "corner", &w, &h), 1);
    EXPECT_EQ(at(0, 0)[0], 10 * 35 % 256 + 1);    // pixel (35, 25)
    EXPECT_EQ(at(0, 0)[1], (20 * 25 + 2) % 256);
}

// The notice and its log line name the file as it is on the disk, not as
// the loader built its name.
TEST_F(BmpLoader, CustomCockpitOfTheWrongSizeIsANoticeAndNoPaste)
{
    write_bmp(dir + "cockpit panl.bmp", bmp_picture{});
    int w, h;
    EXPECT_EQ(OGL_texbmp(-103, 0, 0, (dir + "cockpit panl").c_str(), &w, &h), 0);
    EXPECT_NE(std::string(host_test_last_message_box()).find("Custom cockpit bitmap is not 800 x 582 pixels!"),
              std::string::npos);
    std::string notice = log();
    EXPECT_NE(notice.find("\n" + dir + "cockpit panl.bmp\n"), std::string::npos) << notice;
    EXPECT_NE(notice.find(alert_path_in_log), std::string::npos) << notice;
    EXPECT_EQ(at(0, 0)[0], 0);
    EXPECT_EQ(OGL_texbmp(-103, 0, 0, (dir + "missing panl").c_str(), &w, &h), 0);   // silent
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 4);
}

TEST_F(BmpLoader, CustomCockpitOfTheRightSizePastes)
{
    bmp_picture panel;
    panel.w = 800;
    panel.h = 582;
    write_bmp(dir + "x panl.BMP", panel);
    // The writer leaves large pictures black: only the header's size matters here.
    std::string d = read_file(dir + "x panl.BMP");
    d.resize(54 + 800 * 3 * 582, '\0');
    d[54 + (581 * 800 + 799) * 3 + 2] = (char)200;   // red of the top right pixel
    write_file(dir + "x panl.BMP", d);
    int w, h;
    EXPECT_EQ(OGL_texbmp(-103, 0, 18, (dir + "x panl").c_str(), &w, &h), 1);
    EXPECT_EQ(at(799, 599)[0], 200);
}

// Every fault of a picture a user brings is a notice: the fault's first
// line, the file as found on the disk (in small letters here where the
// loader asks for ".BMP"), what is wrong in words and what stands in. The
// reader gives 0, the program goes on, and the file stays as it was.
TEST_F(BmpLoader, EveryFaultOfAUsersPictureIsANoticeThatSaysWhatIsWrong)
{
    const char* scan = "File-scanning error! file:";
    const char* no_size = "Bitmap has no size! (rows must run bottom-up)";
    const char* cut = "It is cut short.";
    const char* damaged = "It holds values no such file holds: it is damaged.";
    const char* foreign = "It is not a BMP picture: its header is not the header of one.";
    struct {
        const char* what;
        bmp_picture picture;
        const char* before;
        const char* words;
        const char* raw = nullptr;       // bytes of another kind instead of the picture
    } cases[] = {
        {"empty", [] { bmp_picture b; b.cut = 0; return b; }(), scan, "It is empty."},
        {"cutmark", [] { bmp_picture b; b.cut = 10; return b; }(), scan, "It is cut short inside its header."},
        {"cuthead", [] { bmp_picture b; b.cut = 30; return b; }(), scan, "It is cut short inside its header."},
        {"cutrows", [] { bmp_picture b; b.cut = 54 + 12 + 5; return b; }(), scan, cut},
        {"cutpad", [] { bmp_picture b; b.cut = 54 + 12 + 11; return b; }(), scan, cut},
        {"offsetpastend", [] { bmp_picture b; b.offset = 0xfffffff0; return b; }(), scan, cut},
        {"pixelspastend", [] { bmp_picture b; b.offset = 56; return b; }(), scan, cut},
        {"signature", [] { bmp_picture b; b.type = "MB"; return b; }(), "Trying to read a texture bitmap that is not a bitmap", foreign},
        {"text", {}, "Trying to read a texture bitmap that is not a bitmap", foreign, "Not a picture at all\n"},
        {"depth", [] { bmp_picture b; b.bits = 32; return b; }(), "Wrong bitmap color depth for texture!",
         "It has 32-bit color. We need 24-bit color."},
        {"palette", [] { bmp_picture b; b.bits = 8; return b; }(), "Wrong bitmap color depth for texture!",
         "It has 8-bit color. We need 24-bit color."},
        {"compressed", [] { bmp_picture b; b.compression = 1; return b; }(), "Bitmap is compressed!",
         "Its pixels are stored compressed; Volanto reads them uncompressed: save it again without compression."},
        // The old 12-byte header holds 16-bit sides where the wide one has its width.
        {"oldheader", [] { bmp_picture b; b.header = 12; return b; }(), "Bitmap is not a Windows bitmap! (its header is too short)",
         "Its header is the old short one; Volanto reads the header of 40 bytes or more that programs write now."},
        {"wide", [] { bmp_picture b; b.w = 1025; b.h = 1; return b; }(), "Bitmap too wide! (max is 1024)",
         "It is 1025 pixels wide; Volanto reads at most 1024 x 1024 pixels."},
        {"tall", [] { bmp_picture b; b.w = 1; b.h = 1025; return b; }(), "Bitmap too tall! (max is 1024)",
         "It is 1025 pixels tall; Volanto reads at most 1024 x 1024 pixels."},
        {"huge", [] { bmp_picture b; b.w = 1024; b.h = 1024; return b; }(), "Bitmap too big! (at most 1,440,000 bytes of pixels)",
         "It is 1024 x 1024 pixels, more than Volanto holds at once: save it smaller."},
        {"topdown", [] { bmp_picture b; b.h = -2; return b; }(), no_size,
         "Its rows run from the top down; Volanto reads them from the bottom up, as most programs save them."},
        {"nowidth", [] { bmp_picture b; b.w = 0; return b; }(), no_size, damaged},
        {"offsetlow", [] { bmp_picture b; b.offset = 50; return b; }(), "Bitmap data offset points into its header!", damaged},
        {"offsetinheader", [] { bmp_picture b; b.header = 124; b.offset = 54; return b; }(), "Bitmap data offset points into its header!", damaged},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string name = dir + "planes/Kite " + c.what;
        if (c.raw) write_file(name + ".bmp", c.raw);
        else write_bmp(name + ".bmp", c.picture);
        const std::string bytes = read_file(name + ".bmp");
        fresh_error_out();
        int boxes = host_test_message_box_count();
        int w = 0, h = 0;
        EXPECT_EQ(read_bmp_file((name + ".bmp").c_str(), bmp_by_path, 8, bmp_opaque, &w, &h), 0);
        EXPECT_EQ(host_test_message_box_count(), boxes + 1);
        EXPECT_EQ(error_out(), path_alert_lines(c.before, name + ".bmp",
                                                std::string(c.words) + " That part of the aircraft is drawn without this paint."));
        EXPECT_EQ(read_file(name + ".bmp"), bytes);
    }
    EXPECT_EQ(gdone, 0);
}

// What stands in, by the kind of picture, said after the fault.
TEST_F(BmpLoader, EachKindOfPictureSaysWhatStandsIn)
{
    struct {
        const char* name;
        int kind, id, mode;
        const char* stand_in;
    } cases[] = {
        {"Kite fuse", bmp_by_path, 8, bmp_opaque, "That part of the aircraft is drawn without this paint."},
        {"Kite fuseR", bmp_by_path, 16 + 15, bmp_opaque, "That side of the aircraft is drawn as its left side is."},
        {"Kite vst1R", bmp_by_path, 13, bmp_opaque, "That side of the aircraft is drawn as its left side is."},
        {"Kite strt", bmp_by_path, 16 + 12, bmp_opaque, "That part of the aircraft is drawn without this paint."},
        {"Kite hand", bmp_by_path, tex_hand, bmp_keyed, "The cockpit's levers show the shared hand."},
        {"Kite panl", bmp_cockpit, 0, 18, "You fly the default panel."},
        {"rway_pave", bmp_shared, 70, bmp_opaque, "What uses it is drawn plain white."},
        {"hand", bmp_shared, tex_hand, bmp_keyed, "What uses it is drawn plain white."},
        {"sbd_roof", bmp_shared, tex_object_first + 3, bmp_opaque, "The objects that use it are drawn plain white."},
        {"beach", bmp_shared, tex_custom_first + 7, bmp_terrain, "The ground that uses it is drawn plain white."},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = dir + "kinds/" + c.name + ".bmp";
        bmp_picture cut;
        cut.cut = 30;
        write_bmp(path, cut);
        fresh_error_out();
        int w = 0, h = 0;
        EXPECT_EQ(read_bmp_file(path.c_str(), c.kind, c.id, c.mode, &w, &h), 0);
        EXPECT_EQ(error_out(), path_alert_lines("File-scanning error! file:", path,
                                                std::string("It is cut short inside its header. ") + c.stand_in));
    }
}

// A picture that is there but does not open, or a folder by its name, is
// told as any picture that does not read, and what stands in for a missing
// one stands in; none there is silent.
TEST_F(BmpLoader, APictureThatDoesNotOpenIsToldAndStoodInFor)
{
    std::filesystem::create_directories(dir + "planes");
    std::filesystem::create_symlink(dir + "nowhere", dir + "planes/Gone panl.BMP");
    std::filesystem::create_directories(dir + "planes/Box panl.BMP");
    int w, h;
    for (const char* name : {"Gone panl", "Box panl", "Missing panl"})
        EXPECT_EQ(OGL_texbmp(bmp_cockpit, 0, 0, (dir + "planes/" + name).c_str(), &w, &h), 0) << name;
    EXPECT_EQ(log(), path_alert_lines("Can't open bitmap!", dir + "planes/Gone panl.BMP",
                                      "It is there, but it does not open: check its owner and permissions. You fly "
                                      "the default panel.") +
                         path_alert_lines("Can't open bitmap!", dir + "planes/Box panl.BMP",
                                          "It is a folder, not a file. You fly the default panel."));
    EXPECT_EQ(gdone, 0);
}

// A picture refused once is refused quietly for the rest of the run: the
// scene loads its textures again with the season, the panel is composed
// again after each window. A custom cockpit is not told while a window's
// picture is composed (its notice would compose it again), and so is told
// when the aircraft's loader meets it after.
TEST_F(BmpLoader, APictureRefusedOnceIsRefusedQuietlyForTheRun)
{
    bmp_picture deep;
    deep.bits = 32;
    write_bmp(dir + "once.bmp", deep);
    write_bmp(dir + "other.bmp", deep);
    int w, h, boxes = host_test_message_box_count();
    for (int k = 0; k < 3; k++) EXPECT_EQ(read_bmp_file((dir + "once.bmp").c_str(), bmp_shared, 1000, 0, &w, &h), 0);
    EXPECT_EQ(host_test_message_box_count(), boxes + 1);
    EXPECT_EQ(read_bmp_file((dir + "other.bmp").c_str(), bmp_shared, 1001, 0, &w, &h), 0);
    EXPECT_EQ(host_test_message_box_count(), boxes + 2);

    write_bmp(dir + "Kite panl.bmp", deep);
    to_array = 1;
    EXPECT_EQ(OGL_texbmp(bmp_cockpit, 0, 0, (dir + "Kite panl").c_str(), &w, &h), 0);
    EXPECT_EQ(host_test_message_box_count(), boxes + 2);
    to_array = 0;
    EXPECT_EQ(OGL_texbmp(bmp_cockpit, 0, 0, (dir + "Kite panl").c_str(), &w, &h), 0);
    EXPECT_EQ(OGL_texbmp(bmp_cockpit, 0, 0, (dir + "Kite panl").c_str(), &w, &h), 0);
    EXPECT_EQ(host_test_message_box_count(), boxes + 3);

    // A new run tells it again.
    reset_suite_state();
    EXPECT_EQ(read_bmp_file((dir + "once.bmp").c_str(), bmp_shared, 1000, 0, &w, &h), 0);
    EXPECT_EQ(host_test_message_box_count(), boxes + 4);
}

// The simulator cannot go on without a window's own picture: one that cannot
// be read ends it, and the alert says how to get the shipped one back.
TEST_F(BmpLoader, AWindowsOwnPictureThatCannotBeReadIsFatalWithHowToRestoreIt)
{
    bmp_picture b;
    b.bits = 8;
    write_bmp(dir + "bitmaps/VolSim/grey.BMP", b);
    int w, h;
    EXPECT_EXIT(OGL_texbmp(-101, 0, 0, "grey", &w, &h), ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(log(), path_alert_lines("Wrong bitmap color depth for texture!", dir + "bitmaps/VolSim/grey.BMP",
                                      "It has 8-bit color. We need 24-bit color. Throw it away: the next build of the "
                                      "suite writes the shipped picture again.") +
                         "end simulation\n");
}
