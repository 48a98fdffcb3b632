// The library's Terrawright build: coastline file names, runway light codes
// packed and unpacked, and the terrain classes over the square, whose
// slopes are measured with the points in degrees.
#include <gtest/gtest.h>

#include "HL_FUNCT.h"
#include "HL_GRAPH.h"
#include "HL_MNW.h"
#include "UTILS.h"
#include "test_support.h"

#include <cmath>
#include <string>

namespace {

TEST(CoastlineNames, EachSquareNamesItsTenDegreeBlock)
{
    struct name_case {
        float lat, lon;
        const char* name;
    };
    const name_case cases[] = {
        {33, -119, "+030-120.cst"}, {39, -111, "+030-120.cst"}, {40, -110, "+040-110.cst"},
        {0, 0, "+000+000.cst"},     {-1, -1, "-010-010.cst"},   {-34, 18, "-040+010.cst"},
        {89, 179, "+080+170.cst"},  {-90, -180, "-090-180.cst"},
    };
    for (const name_case& c : cases) {
        char name[16] = "untouched......";
        return_latlon_str_COAST(c.lat, c.lon, name);
        EXPECT_STREQ(name, c.name) << c.lat << ", " << c.lon;
    }
}

TEST(RunwayCodes, PackedChoicesAreTheReadersOwn)
{
    struct code_case {
        int surface, gls[2], rwy[2], app[2];
        int code;
    };
    const code_case cases[] = {
        {62, {1, 1}, {1, 1}, {1, 1}, 1111111},
        {64, {3, 2}, {6, 1}, {4, 5}, 3364215},
        {62, {0, 0}, {0, 0}, {0, 0}, 1000000},      // no choice anywhere
        {66, {4, 1}, {7, 1}, {-1, 1}, 5000111},     // out of range adds nothing
        {61, {1, 1}, {1, 1}, {1, 1}, 111111},       // no surface of ours
    };
    for (const code_case& c : cases) EXPECT_EQ(lgts_to_code(c.surface, c.gls, c.rwy, c.app), c.code) << c.code;

    // Every choice within the lists comes back through the reader's unpacking.
    for (int surface = 62; surface <= 66; surface++)
        for (int g = 1; g <= 3; g++)
            for (int r = 1; r <= 6; r++)
                for (int a = 1; a <= 6; a++) {
                    int gls[2] = {g, 4 - g}, rwy[2] = {r, 7 - r}, app[2] = {a, 7 - a};
                    int kind, ga[2], ra[2], aa[2];
                    code_to_lgts(&kind, ga, ra, aa, lgts_to_code(surface, gls, rwy, app));
                    ASSERT_EQ(kind, surface);
                    for (int end = 0; end < 2; end++) {
                        ASSERT_EQ(ga[end], gls[end]);
                        ASSERT_EQ(ra[end], rwy[end]);
                        ASSERT_EQ(aa[end], app[end]);
                    }
                }
    // A code of zeros reads back as asphalt with no lights.
    int zeros[2] = {0, 0}, kind, ga[2], ra[2], aa[2];
    code_to_lgts(&kind, ga, ra, aa, lgts_to_code(62, zeros, zeros, zeros));
    EXPECT_EQ(kind, 62);
    EXPECT_EQ(ga[0] + ga[1] + ra[0] + ra[1] + aa[0] + aa[1], 6);
}

class TerrainClasses : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_suite_state();
        for (int i = 0; i < square_cols; i++)
            for (int j = 0; j < square_rows; j++) {
                is_water[i][j] = 0;
                planey[i][j] = 0;
            }
    }
};

// A slope of 0.1 is the line between flat and steep land: rows lie 1/79
// degree of latitude apart, columns 1/59 degree of longitude, which is
// shorter by the cosine of the latitude.
TEST_F(TerrainClasses, SteepLandIsMeasuredInMetresOfTheSquare)
{
    const float degree_m = 60 * con.nmtomtrs;
    // Ground climbing north, a little too steeply west of column 30; then
    // ground climbing east, a little too steeply south of row 40.
    for (int i = 0; i < square_cols; i++)
        for (int j = 0; j < square_rows; j++) planey[i][j] = j * degree_m / 79 * (i < 30 ? 0.101f : 0.098f);
    assign_terrain_texes(square_cols, square_rows);
    EXPECT_EQ(planetex[10][40], tex_steep);
    EXPECT_EQ(planetex[45][40], tex_flat);

    for (int i = 0; i < square_cols; i++)
        for (int j = 0; j < square_rows; j++)
            planey[i][j] = i * degree_m / 59 * cosf(planelat[i][j] * con.degtorad) * (j < 40 ? 0.101f : 0.098f);
    planetex[30][20] = 2005;
    assign_terrain_texes(square_cols, square_rows);
    EXPECT_EQ(planetex[30][10], tex_steep);
    EXPECT_EQ(planetex[30][60], tex_flat);
    EXPECT_EQ(planetex[30][20], 2005) << "a custom texture stays";
}

TEST_F(TerrainClasses, WaterMeetingLandGetsItsBorder)
{
    // A sea west of column 30: the land cells along it turn into the
    // water-to-flat-land border, with a texture of that set.
    for (int i = 0; i < 30; i++)
        for (int j = 0; j < square_rows; j++) is_water[i][j] = 1;
    assign_terrain_texes(square_cols, square_rows);
    EXPECT_EQ(planetex[10][40], tex_water);
    EXPECT_EQ(planetex[45][40], tex_flat);
    int border = planetex[29][40];
    EXPECT_TRUE(border >= 51 && border <= 53) << border;
}

}  // namespace
