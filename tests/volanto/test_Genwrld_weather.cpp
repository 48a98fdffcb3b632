// The weather field and the cloud grid: the fractal never writes its block's
// outer lines, a square's weather lies in 0..1 on zero edge lines and only in
// its own block, cloud sectors join at -h whatever order they are made in,
// the cloud points lie on the region's straight lines, and the scrolls move
// the fields exactly, refuse a move reaching outside them, and leave only the
// new blocks to be made.
#include <gtest/gtest.h>

#include "HL_FUNCT.h"
#include "HL_MNW.h"
#include "records.h"
#include "test_support.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

// Spacing of the weather squares' edge lines in points. A square's block runs from a multiple of
// sq to the next one inclusive, so neighbouring squares share a line.
static const int sq = 210;   // weather points a square
// Side of a cloud sector in points. Sector (si, sj) covers columns 16*si..16*si+16 and rows
// 16*sj..16*sj+16, so neighbouring sectors share their edge line.
static const int sc = 16;    // cloud points a sector

// The height the tests use for sector edges: every edge point sits at y = -h, and the shading
// below maps y from -2h..0 onto 0.4..1.
static float cloud_h(void) { return 1000 * con.fttomtrs * 0.5f; }

static int on_weather_edge(int i, int j) { return i % sq == 0 || j % sq == 0; }
static int on_sector_edge(int i, int j) { return i % sc == 0 || j % sc == 0; }

// Every point's value names where it was.
static float mark(int i, int j) { return (float)(i * 1000 + j); }

// Gives every point a value that tells where it came from, so after a scroll each cell shows its
// source. The xyz components add 0.25 per component and the rgb ones are negated, so a swap of
// components or arrays also shows. Values stay below 2^20, so these quarters are exact in float
// and plain == works.
static void mark_fields(void)
{
    for (int i = 0; i < wx_grid_cols; i++)
        for (int j = 0; j < wx_grid_rows; j++) atm.wx_grid[i][j] = mark(i, j);
    for (int i = 0; i < cloud_cols; i++)
        for (int j = 0; j < cloud_rows; j++)
            for (int c = 0; c < 3; c++) {
                cloudxyz[i][j][c] = mark(i, j) + 0.25f * c;
                cloudrgb[i][j][c] = -mark(i, j) - 0.25f * c;
            }
}

// Makes all six weather squares and all twenty cloud sectors (five columns of four). The scroll
// test starts each case from this state.
static void make_whole_fields(void)
{
    for (int q = 0; q < 6; q++) gen_wx_for_sec(q);
    for (int si = 0; si < 5; si++)
        for (int sj = 0; sj < 4; sj++) fill_a_sector_with_ocast(si, sj);
}

// The region's bounds are what the cloud points are spread across: x from -3000 to 280000 and z
// from 1500 to -220000.
class WeatherFields : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_suite_state();
        MACIBM_set_constants();
        env.reg_west_x = -3000;
        env.reg_east_x = 280000;
        env.reg_south_z = 1500;
        env.reg_north_z = -220000;
        // A fixed seed gives each test the same draws. Tests that compare two runs or pin values
        // reseed themselves right before the calls they compare.
        rnd15_seed(25);
    }
};
// The cases that call with what no caller may pass.
using WeatherFieldsDeathTest = WeatherFields;

TEST_F(WeatherFields, FractalWritesOnlyInsideItsBlock)
{
    // w and h are the block's size in cells; its corners are (i0, j0) and (i0 + w, j0 + h), both
    // included.
    struct Case {
        int w, h, level_from, level_to;
    };
    // One-cell sub-blocks put the "centre" on a corner (16 at level 4), or a
    // centre line on the block's edge (16 x 64); the finest levels find
    // nothing left to split.
    const Case cases[] = {{16, 16, 1, 4}, {16, 16, 4, 4}, {16, 64, 1, 4}, {64, 16, 1, 4}, {5, 3, 1, 6}, {16, 16, 1, 8}};
    // Offsetting the block from the array's start means a write just before or after it lands on a
    // 9 and is counted.
    const int i0 = 3, j0 = 2;
    // Static keeps the array off the stack. At 70 x 68 it holds the largest block (columns 3..67,
    // rows 2..66) with spare lines beyond.
    static float g[70][68][2];
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.w << " x " << k.h << " levels " << k.level_from << ".." << k.level_to);
        for (int i = 0; i < 70; i++)
            for (int j = 0; j < 68; j++) {
                g[i][j][0] = -1;
                // Inside points start at 5 and outside ones at 9, so edge lines must keep 5 and
                // everything outside must keep 9.
                int in = i >= i0 && i <= i0 + k.w && j >= j0 && j <= j0 + k.h;
                g[i][j][1] = in ? 5.0f : 9.0f;
            }
        // The array is passed flat with 68 rows of two floats a point. The checks below treat
        // component 1 as the field and component 0 as a guard that must stay -1 everywhere.
        fractalize(i0, j0, i0 + k.w, j0 + k.h, &g[0][0][0], 68, 2, 1, -4, 4, k.level_from, k.level_to);
        int bad_edge = 0, bad_outside = 0, changed = 0;
        for (int i = 0; i < 70; i++)
            for (int j = 0; j < 68; j++) {
                // Component 0 is checked at every point, inside the block or not.
                bad_outside += g[i][j][0] != -1;
                int in = i >= i0 && i <= i0 + k.w && j >= j0 && j <= j0 + k.h;
                int edge = i == i0 || i == i0 + k.w || j == j0 || j == j0 + k.h;
                if (!in) bad_outside += g[i][j][1] != 9.0f;
                else if (edge) bad_edge += g[i][j][1] != 5.0f;
                else changed += g[i][j][1] != 5.0f;
            }
        EXPECT_EQ(bad_edge, 0);
        EXPECT_EQ(bad_outside, 0);
        // Requiring some change keeps a fractal that writes nothing from passing.
        EXPECT_GT(changed, 0);
    }
}

// The fractal as it reads plainly: every level lifts each sub-block's centre
// by the next draw, bends its centre lines to it, and makes each inside point
// the mean of its interpolations along its row and its column.
static void plain_fractal(int i0, int j0, int i1, int j1, float (*g)[68][2], float lo, float hi, int from, int to)
{
    // Strict bounds: a write landing on the block's own lines is dropped, which is why the edges
    // keep their values.
    auto inside = [&](int i, int j) { return i > i0 && i < i1 && j > j0 && j < j1; };
    for (int level = from; level <= to; level++) {
        const int n = 1 << level;
        const float s = 1.0f / (float)n;
        // Sub-block sizes are truncated. For 5 x 3 at level 1, bi = 2 and bj = 1; at level 2, bj =
        // (int)0.75 = 0, so the loop stops.
        const int bi = (int)((float)(i1 - i0) * s), bj = (int)((float)(j1 - j0) * s);
        // It uses break, not continue: once a sub-block is under one point, no finer level can
        // split anything.
        if (bi < 1 || bj < 1) break;
        for (int a = 0; a < n; a++)
            for (int b = 0; b < n; b++) {
                const int ia = i0 + a * bi, ib = ia + bi, ja = j0 + b * bj, jb = ja + bj;
                // The centre is truncated too. With bi = 1, ic equals ia, so the centre lands on a
                // corner and is skipped as outside the block.
                const int ic = (ia + ib) / 2, jc = (ja + jb) / 2;
                auto P = [&](int i, int j) -> float& { return g[i][j][1]; };
                // The lift is scaled by 1/n, so finer levels lift less. A draw is taken only for
                // an inside centre, so fractalize matches this bit for bit only if it skips the
                // same draws.
                if (inside(ic, jc)) P(ic, jc) += fltrand(lo, hi) * s;
                // The centre row and column are bent first, each half interpolated between the
                // sub-block's edge value and the lifted centre. The inner points below read these
                // lines, so this order matters.
                for (int i = ia + 1; i < ib; i++)
                    if (i != ic && inside(i, jc))
                        P(i, jc) = i < ic ? interp(ia, P(ia, jc), ic, P(ic, jc), i) : interp(ic, P(ic, jc), ib, P(ib, jc), i);
                for (int j = ja + 1; j < jb; j++)
                    if (j != jc && inside(ic, j))
                        P(ic, j) = j < jc ? interp(ja, P(ic, ja), jc, P(ic, jc), j) : interp(jc, P(ic, jc), jb, P(ic, jb), j);
                for (int i = ia + 1; i < ib; i++)
                    for (int j = ja + 1; j < jb; j++) {
                        if (i == ic || j == jc) continue;
                        // The edge on the point's side of the centre. For example, with ia = 0, ib
                        // = 4 and ic = 2, i = 1 interpolates from 0 and i = 3 from 4.
                        const int ie = i < ic ? ia : ib, je = j < jc ? ja : jb;
                        P(i, j) = 0.5f * (interp(ie, P(ie, j), ic, P(ic, j), i) + interp(je, P(i, je), jc, P(i, jc), j));
                    }
            }
    }
}

// The fractal divides each slope out once for a run of points: the field is
// the plain one to the last bit, from the same draws.
TEST_F(WeatherFields, FractalIsThePlainOneToTheLastBit)
{
    // Sizes of 63 x 40 and 5 x 3 are not powers of two, so truncated sub-blocks and leftover lines
    // are covered.
    const struct {
        int w, h, level_from, level_to;
    } cases[] = {{64, 64, 1, 4}, {63, 40, 1, 4}, {16, 16, 4, 4}, {5, 3, 1, 6}};
    static float fast[70][68][2], plain[70][68][2];
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.w << " x " << k.h);
        for (int i = 0; i < 70; i++)
            for (int j = 0; j < 68; j++)
                for (int c = 0; c < 2; c++) fast[i][j][c] = plain[i][j][c] = (float)((i * 7 + j * 3) % 11) - 5;
        // Reseeding before each run gives both versions the same sequence of draws.
        rnd15_seed(99);
        fractalize(2, 1, 2 + k.w, 1 + k.h, &fast[0][0][0], 68, 2, 1, -4, 4, k.level_from, k.level_to);
        rnd15_seed(99);
        plain_fractal(2, 1, 2 + k.w, 1 + k.h, plain, -4, 4, k.level_from, k.level_to);
        // memcmp compares bits, so any rounding difference fails, as does any touch of component
        // 0.
        EXPECT_EQ(memcmp(fast, plain, sizeof fast), 0);
    }
}

TEST_F(WeatherFieldsDeathTest, SquareMakesItsOwnBlockInRangeWithZeroEdges)
{
    // Rows run north to south: the southern squares 0..2 own the lower half.
    struct Case {
        int quadrant, i0, j0;
    };
    // Square q has its column base at 210 * (q % 3) and its row base at 210 for q < 3, 0
    // otherwise. The same formula is in in_quadrants.
    const Case cases[] = {{0, 0, 210}, {1, 210, 210}, {2, 420, 210}, {3, 0, 0}, {4, 210, 0}, {5, 420, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "quadrant " << k.quadrant);
        // 7 lies outside 0..1, so a point left unwritten inside the block fails the range check
        // and a write outside the block is counted.
        for (auto& column : atm.wx_grid)
            for (float& v : column) v = 7;
        gen_wx_for_sec(k.quadrant);
        int out_of_range = 0, edge_not_zero = 0, outside_written = 0, between = 0;
        for (int i = 0; i < wx_grid_cols; i++)
            for (int j = 0; j < wx_grid_rows; j++) {
                float v = atm.wx_grid[i][j];
                // The block includes both ends, 211 points a side, so the lines shared with
                // neighbours count as the square's own.
                if (i < k.i0 || i > k.i0 + sq || j < k.j0 || j > k.j0 + sq) {
                    outside_written += v != 7;
                    continue;
                }
                out_of_range += !(v >= 0 && v <= 1);
                if (on_weather_edge(i, j)) edge_not_zero += v != 0;
                between += v > 0 && v < 1;
            }
        EXPECT_EQ(out_of_range, 0);
        EXPECT_EQ(edge_not_zero, 0);
        EXPECT_EQ(outside_written, 0);
        // More than 1000 of the inner points strictly between 0 and 1 keeps an all-zero or all-one
        // field from passing.
        EXPECT_GT(between, 1000);
    }
    // No such square is the caller's mistake: a debug build stops, a release build makes nothing.
    static float before[wx_grid_cols][wx_grid_rows];
    // A snapshot of the last case's grid. The calls below may write nothing whether or not the
    // build stops.
    memcpy(before, atm.wx_grid, sizeof before);
    // In a debug build the call must die; in a release build it runs and returns, and the memcmp
    // after these calls checks that it changed nothing.
    EXPECT_DEBUG_DEATH(gen_wx_for_sec(6), "");
    EXPECT_DEBUG_DEATH(gen_wx_for_sec(-1), "");
    EXPECT_EQ(memcmp(before, atm.wx_grid, sizeof before), 0);
}

TEST_F(WeatherFields, SectorsJoinAtMinusHInAnyOrder)
{
    // Sector k of 20 in three orders: west to east, east to west, scattered.
    auto forward = [](int k) { return k; };
    auto backward = [](int k) { return 19 - k; };
    // 7 and 20 share no factor, so this visits each sector once: 0 → 3, 1 → 10, 2 → 17, 3 → 4, and
    // so on.
    auto scattered = [](int k) { return (k * 7 + 3) % 20; };
    // Lambdas without captures convert to plain function pointers.
    int (*orders[])(int) = {forward, backward, scattered};
    const float h = cloud_h();
    for (int o = 0; o < 3; o++) {
        SCOPED_TRACE(testing::Message() << "order " << o);
        // Any point no sector writes stays at 0 and is counted as moved off -h.
        memset(cloudxyz, 0, sizeof cloudxyz);
        rnd15_seed(100 + o);
        // Sector k is column k / 4 and row k % 4. For example, 13 is (3, 1).
        for (int k = 0; k < 20; k++) fill_a_sector_with_ocast(orders[o](k) / 4, orders[o](k) % 4);
        int edge_moved = 0, inside_moved = 0;
        for (int i = 0; i < cloud_cols; i++)
            for (int j = 0; j < cloud_rows; j++) {
                // Exact comparison: a shared edge must be exactly -h whichever neighbour wrote it
                // last.
                if (on_sector_edge(i, j)) edge_moved += cloudxyz[i][j][1] != -h;
                else inside_moved += cloudxyz[i][j][1] != -h;
            }
        EXPECT_EQ(edge_moved, 0);
        // Twenty sectors of 15 x 15 inner points make 4500, and at least 4050 of them must leave
        // -h.
        EXPECT_GT(inside_moved, 20 * 15 * 15 * 9 / 10);
    }
}

TEST_F(WeatherFieldsDeathTest, CloudPointsLieOnTheRegionsLinesAndShadeByHeight)
{
    // 1e6 marks every point, so writes outside the two sectors can be counted.
    for (auto& column : cloudxyz)
        for (auto& p : column) p[0] = p[1] = p[2] = 1e6f;
    // Sector (1, 1) holds the west and south edge lines, (3, 2) the east and north ones.
    fill_a_sector_with_ocast(1, 1);
    // Sector (3, 2) spans columns 48..64 and rows 32..48; sector (1, 1) spans 16..32 in both.
    fill_a_sector_with_ocast(3, 2);
    // Sector columns run 0..4 and rows 0..3, so column 5 and row 4 are out of range.
    EXPECT_DEBUG_DEATH(fill_a_sector_with_ocast(5, 0), "");
    EXPECT_DEBUG_DEATH(fill_a_sector_with_ocast(0, 4), "");
    const double h = cloud_h(), dx = (280000.0 + 3000.0) / 48, dz = (-220000.0 - 1500.0) / 32;
    EXPECT_NEAR(cloudxyz[16][20][0], -3000, 0.01);
    EXPECT_NEAR(cloudxyz[64][40][0], 280000, 0.01);
    EXPECT_NEAR(cloudxyz[20][16][2], 1500, 0.01);
    EXPECT_NEAR(cloudxyz[60][48][2], -220000, 0.01);
    // y = -h gives 0.4 + 0.6 * h / 2h = 0.7.
    EXPECT_NEAR(cloudrgb[16][16][1], 0.7, 1e-6);   // y = -h, halfway from 0.4 to 1
    int written = 0, outside_written = 0;
    for (int i = 0; i < cloud_cols; i++)
        for (int j = 0; j < cloud_rows; j++) {
            // Both sectors are inclusive and do not overlap: 17 x 17 points each, which makes 578.
            int in = (i >= 16 && i <= 32 && j >= 16 && j <= 32) || (i >= 48 && i <= 64 && j >= 32 && j <= 48);
            if (!in) {
                outside_written += cloudxyz[i][j][0] != 1e6f || cloudxyz[i][j][1] != 1e6f ||
                                   cloudxyz[i][j][2] != 1e6f;
                continue;
            }
            written++;
            // ASSERT stops at the first bad point instead of reporting hundreds.
            ASSERT_NEAR(cloudxyz[i][j][0], -3000 + (i - 16) * dx, 0.05) << i << ", " << j;
            ASSERT_NEAR(cloudxyz[i][j][2], 1500 + (j - 16) * dz, 0.05) << i << ", " << j;
            // The shade is linear in y, 0.4 at -2h and 1 at 0, and is the same in all three colour
            // components.
            double shade = 0.4 + 0.6 * (cloudxyz[i][j][1] + 2 * h) / (2 * h);
            for (int c = 0; c < 3; c++) ASSERT_NEAR(cloudrgb[i][j][c], shade, 1e-5) << i << ", " << j;
        }
    EXPECT_EQ(written, 2 * 17 * 17);
    EXPECT_EQ(outside_written, 0);
}

// The scroll calls of each mode: the blocks moved, the move, and where they land.
struct ScrollCase {
    const char* what;
    int cloud;
    // Block lines in units of the block side. For the weather scroll west, points 0..420 (q 0..2)
    // move by 210 and land on 210..630.
    int q0, q1, r0, r1, di, dj;
    // The landing range, both ends included.
    int to_i0, to_i1, to_j0, to_j1;
};

static const ScrollCase scroll_cases[] = {
    {"weather west", 0, 0, 2, 0, 2, 210, 0, 210, 630, 0, 420},
    {"weather east", 0, 1, 3, 0, 2, -210, 0, 0, 420, 0, 420},
    {"weather north", 0, 0, 3, 0, 1, 0, 210, 0, 630, 210, 420},
    {"weather south", 0, 0, 3, 1, 2, 0, -210, 0, 630, 0, 210},
    {"clouds west", 1, 0, 4, 0, 4, 16, 0, 16, 80, 0, 64},
    {"clouds east", 1, 1, 5, 0, 4, -16, 0, 0, 64, 0, 64},
    {"clouds north", 1, 0, 5, 1, 4, 0, -16, 0, 80, 0, 48},
    {"clouds south", 1, 0, 5, 0, 3, 0, 16, 0, 80, 16, 64},
};

TEST_F(WeatherFields, EachScrollMovesTheFieldToItsNewPlace)
{
    for (const ScrollCase& k : scroll_cases) {
        SCOPED_TRACE(k.what);
        mark_fields();
        if (k.cloud) shift_cloud(k.q0, k.q1, k.r0, k.r1, k.di, k.dj);
        else shift_weather(k.q0, k.q1, k.r0, k.r1, k.di, k.dj);
        const int cols = k.cloud ? cloud_cols : wx_grid_cols, rows = k.cloud ? cloud_rows : wx_grid_rows;
        int wrong = 0;
        for (int i = 0; i < cols; i++)
            for (int j = 0; j < rows; j++) {
                // Outside the landing range a point keeps its own mark. That includes the vacated
                // strip, which the shift leaves for the new blocks to overwrite.
                int moved = i >= k.to_i0 && i <= k.to_i1 && j >= k.to_j0 && j <= k.to_j1;
                float want = moved ? mark(i - k.di, j - k.dj) : mark(i, j);
                if (!k.cloud) {
                    wrong += atm.wx_grid[i][j] != want;
                    continue;
                }
                for (int c = 0; c < 3; c++)
                    wrong += cloudxyz[i][j][c] != want + 0.25f * c || cloudrgb[i][j][c] != -want - 0.25f * c;
            }
        EXPECT_EQ(wrong, 0);
    }
    // A marked value: the weather's north-east corner after a scroll west.
    mark_fields();
    shift_weather(0, 2, 0, 2, 210, 0);
    // Column 630 now holds what column 420 had: 420 * 1000 + 0 = 420000.
    EXPECT_EQ(atm.wx_grid[630][0], mark(420, 0));
}

static int in_quadrants(const int* quadrants, int n, int i, int j)
{
    for (int k = 0; k < n; k++) {
        // Shared lines count as part of the new block, so the kept-point check leaves them out.
        int q = quadrants[k], i0 = sq * (q % 3), j0 = q < 3 ? sq : 0;
        if (i >= i0 && i <= i0 + sq && j >= j0 && j <= j0 + sq) return 1;
    }
    return 0;
}

static int in_sectors(const int (*sectors)[2], int n, int i, int j)
{
    for (int k = 0; k < n; k++) {
        int i0 = sc * sectors[k][0], j0 = sc * sectors[k][1];
        if (i >= i0 && i <= i0 + sc && j >= j0 && j <= j0 + sc) return 1;
    }
    return 0;
}

TEST_F(WeatherFields, ScrollThenMakingTheNewBlocksChangesNothingElse)
{
    // What the loader does for each mode: both shifts, then the new squares' weather and the new sectors.
    struct Case {
        const char* what;
        // The six shift arguments, in the order the calls take them.
        int wx[6], cl[6];
        int quadrants[3], n_quadrants;
        int sectors[5][2], n_sectors;
    };
    const Case cases[] = {
        {"west", {0, 2, 0, 2, 210, 0}, {0, 4, 0, 4, 16, 0}, {0, 3}, 2, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, 4},
        {"east", {1, 3, 0, 2, -210, 0}, {1, 5, 0, 4, -16, 0}, {2, 5}, 2, {{4, 0}, {4, 1}, {4, 2}, {4, 3}}, 4},
        {"north", {0, 3, 0, 1, 0, 210}, {0, 5, 1, 4, 0, -16}, {3, 4, 5}, 3, {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}}, 5},
        {"south", {0, 3, 1, 2, 0, -210}, {0, 5, 0, 3, 0, 16}, {0, 1, 2}, 3, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, 5},
    };
    // Static keeps these large copies off the stack.
    static float wx_before[wx_grid_cols][wx_grid_rows];
    static float cl_before[cloud_cols][cloud_rows][3];
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Each case starts from whole fields again, because the previous case shifted them.
        make_whole_fields();
        memcpy(wx_before, atm.wx_grid, sizeof wx_before);
        memcpy(cl_before, cloudxyz, sizeof cl_before);
        shift_weather(k.wx[0], k.wx[1], k.wx[2], k.wx[3], k.wx[4], k.wx[5]);
        shift_cloud(k.cl[0], k.cl[1], k.cl[2], k.cl[3], k.cl[4], k.cl[5]);
        // What the shift left in the new blocks is marked: none of it may stay.
        for (int i = 0; i < wx_grid_cols; i++)
            for (int j = 0; j < wx_grid_rows; j++)
                if (in_quadrants(k.quadrants, k.n_quadrants, i, j)) atm.wx_grid[i][j] = -5;
        // Only y is marked; a regenerated sector must overwrite it.
        for (int i = 0; i < cloud_cols; i++)
            for (int j = 0; j < cloud_rows; j++)
                if (in_sectors(k.sectors, k.n_sectors, i, j)) cloudxyz[i][j][1] = 1e6f;
        // The new blocks are made only after both shifts, as the loader does.
        for (int n = 0; n < k.n_quadrants; n++) gen_wx_for_sec(k.quadrants[n]);
        for (int n = 0; n < k.n_sectors; n++) fill_a_sector_with_ocast(k.sectors[n][0], k.sectors[n][1]);

        int kept_wrong = 0, marks_left = 0;
        for (int i = 0; i < wx_grid_cols; i++)
            for (int j = 0; j < wx_grid_rows; j++) {
                // A kept point must equal the value the shift brought from (i - di, j - dj) before
                // anything was regenerated.
                if (in_quadrants(k.quadrants, k.n_quadrants, i, j)) marks_left += atm.wx_grid[i][j] == -5;
                else kept_wrong += atm.wx_grid[i][j] != wx_before[i - k.wx[4]][j - k.wx[5]];
            }
        for (int i = 0; i < cloud_cols; i++)
            for (int j = 0; j < cloud_rows; j++) {
                if (in_sectors(k.sectors, k.n_sectors, i, j)) marks_left += cloudxyz[i][j][1] == 1e6f;
                else kept_wrong += cloudxyz[i][j][1] != cl_before[i - k.cl[4]][j - k.cl[5]][1];
            }
        EXPECT_EQ(kept_wrong, 0);
        EXPECT_EQ(marks_left, 0);
    }
}

TEST_F(WeatherFieldsDeathTest, ShiftReachingOutsideMovesNothing)
{
    struct Case {
        int cloud, q0, q1, r0, r1, di, dj;
    };
    // Each case reaches past a grid's edge, moves by one point too many, or has a reversed or
    // overflowing block range.
    const Case cases[] = {
        {0, 0, 3, 0, 2, 210, 0},  {0, 1, 3, 0, 2, -211, 0}, {0, 0, 2, 0, 2, 0, 1},     {0, 0, 4, 0, 2, 0, 0},
        {0, -1, 1, 0, 2, 210, 0}, {0, 2, 1, 0, 2, 0, 0},    {0, 0, INT_MAX, 0, 2, 0, 0},
        {1, 0, 5, 0, 4, 16, 0},   {1, 1, 5, 0, 4, -17, 0},  {1, 0, 5, 0, 5, 0, 0},     {1, 0, 5, 1, 4, 0, -17},
        {1, 0, 4, -1, 3, 0, 16},  {1, 0, 5, 0, 4, 0, INT_MIN},
    };
    static float wx_before[wx_grid_cols][wx_grid_rows];
    static float xyz_before[cloud_cols][cloud_rows][3], rgb_before[cloud_cols][cloud_rows][3];
    // One snapshot serves all cases, since no case may change either field.
    mark_fields();
    memcpy(wx_before, atm.wx_grid, sizeof wx_before);
    memcpy(xyz_before, cloudxyz, sizeof xyz_before);
    memcpy(rgb_before, cloudrgb, sizeof rgb_before);
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << (k.cloud ? "clouds " : "weather ") << k.q0 << ".." << k.q1 << " by "
                                        << k.r0 << ".." << k.r1 << " moved " << k.di << ", " << k.dj);
        if (k.cloud) EXPECT_DEBUG_DEATH(shift_cloud(k.q0, k.q1, k.r0, k.r1, k.di, k.dj), "");
        else EXPECT_DEBUG_DEATH(shift_weather(k.q0, k.q1, k.r0, k.r1, k.di, k.dj), "");
        // Checked after every case, so a partial move before the call gives up still shows.
        EXPECT_EQ(memcmp(wx_before, atm.wx_grid, sizeof wx_before), 0);
        EXPECT_EQ(memcmp(xyz_before, cloudxyz, sizeof xyz_before), 0);
        EXPECT_EQ(memcmp(rgb_before, cloudrgb, sizeof rgb_before), 0);
    }
}

// Pinned from this implementation once its properties above held: a change
// of the fractal or of its draws shows here.
TEST_F(WeatherFields, SeededFieldsArePinned)
{
    rnd15_seed(2025);
    gen_wx_for_sec(4);
    double sum = 0, weighted = 0;
    // Quadrant 4's block: columns 210..420 and rows 0..210, inclusive.
    for (int i = 210; i <= 420; i++)
        for (int j = 0; j <= 210; j++) {
            sum += atm.wx_grid[i][j];
            // The weights vary with position, so a field that is mirrored or shifted changes this
            // sum even when the plain sum does not.
            weighted += atm.wx_grid[i][j] * ((i - 210) + 3 * j + 1);
        }
    EXPECT_NEAR(sum, 4560.472, 0.01);
    EXPECT_NEAR(weighted, 2033846.5, 5);

    // Reseeding makes the sector's draws independent of how many draws the weather took.
    rnd15_seed(2025);
    fill_a_sector_with_ocast(2, 1);
    const double h = cloud_h();
    double lift = 0, lift_weighted = 0;
    for (int i = 32; i <= 48; i++)
        for (int j = 16; j <= 32; j++) {
            // Adding h makes the lift zero on the sector's edge lines.
            lift += cloudxyz[i][j][1] + h;
            // These weights run from 1 to 289, a different one for each of the 17 x 17 points.
            lift_weighted += (cloudxyz[i][j][1] + h) * ((i - 32) + 17 * (j - 16) + 1);
        }
    EXPECT_NEAR(lift, -934.990, 0.05);
    EXPECT_NEAR(lift_weighted, 32627.9, 2);
}
