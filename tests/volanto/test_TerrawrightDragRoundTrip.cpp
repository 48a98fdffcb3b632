// The second half of the round trip from Terrawright: the shipped square
// 33 N 119 W in which Terrawright's test dragged one point on the map and
// saved the square into the build's roundtrip/ folder, read by the
// simulator's scenery reader as the region's first quadrant: the point
// stands where it was dragged, with its height. ctest runs this after
// Terrawright's half, as a fixture pair; elsewhere it stands aside.
#include <gtest/gtest.h>

#include "Funct.h"
#include "Genwrld.h"
#include "HL_FILE.h"
#include "HL_FUNCT.h"
#include "HL_MNW.h"
#include "records.h"
#include "test_support.h"
#include "volanto_support.h"

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

TEST(TerrawrightDragRoundTrip, DISABLED_TheSceneryReaderSeesTheDraggedPoint)
{
    const std::string root = roundtrip_folder();
    ASSERT_NE(root, "") << "ctest names the folder";
    reset_suite_state();
    err.open("Error.out", std::ios::out | std::ios::trunc);
    ogl_ready = 0;
    initing = 0;
    std::istringstream expected(read_file(root + "terrawright_drag.expected"));
    int i = -1, j = -1;
    float lat = 0, lon = 0, h = 0, lat0 = 0, lon0 = 0;
    ASSERT_TRUE(expected >> i >> j >> lat >> lon >> h >> lat0 >> lon0);

    // The region 33 N 119 W over the program folder, the saved square in its south-west quadrant.
    set_loader_paths();
    snprintf(app_path, path_max, "%s", root.c_str());
    apt_wrl_max = rwy_wrl_max = apt_lcl_max = -1;
    nav_wrl_max = 3;
    read_quadrant(33, -119, 0);

    EXPECT_FLOAT_EQ(planexyz[i][j][0], X_with_latlon(lat, lon));
    EXPECT_FLOAT_EQ(planexyz[i][j][2], Z_with_lat(lat));
    EXPECT_FLOAT_EQ(planexyz[i][j][1], h);
    // Not where the grid had it before the drag.
    EXPECT_GT(fabsf(planexyz[i][j][0] - X_with_latlon(lat0, lon0)), 100.0f);
    EXPECT_GT(fabsf(planexyz[i][j][2] - Z_with_lat(lat0)), 100.0f);
    EXPECT_EQ(error_out(), "");
}
