// The map's four conversions: the square's corners at zoom 1 and 2, and a
// position and its way back at any zoom, pan and square.
#include <gtest/gtest.h>

#include "UTILS.h"
#include "test_support.h"

#include <cmath>

namespace {

class MapCoordinates : public ::testing::Test {
protected:
    void SetUp() override { reset_suite_state(); }
};

}  // namespace

TEST_F(MapCoordinates, AtZoomOneTheSquareFillsTheMapAndAtZoomTwoItsNorthEastCornerLiesOffIt)
{
    EXPECT_FLOAT_EQ(ret_x(-119), map_x1);
    EXPECT_FLOAT_EQ(ret_y(33), map_y1);
    EXPECT_FLOAT_EQ(ret_x(-118), map_x2);
    EXPECT_FLOAT_EQ(ret_y(34), map_y2);
    EXPECT_FLOAT_EQ(ret_lon(map_x1), -119);
    EXPECT_FLOAT_EQ(ret_lat(map_y2), 34);
    // A degree is 627 by 574 units whatever the latitude.
    msc.map_latfile = 70, msc.map_lonfile = 20;
    EXPECT_FLOAT_EQ(ret_x(20.5f) - ret_x(20), 313.5f);
    EXPECT_FLOAT_EQ(ret_y(70.5f) - ret_y(70), 287);

    msc.map_zoom = 2;
    EXPECT_FLOAT_EQ(ret_x(21), 1422);
    EXPECT_FLOAT_EQ(ret_y(71), 1153);
    // The pan moves the map's lower-left corner off the square's.
    msc.map_os_lat = 0.25f, msc.map_os_lon = -0.5f;
    EXPECT_FLOAT_EQ(ret_x(19.5f), map_x1);
    EXPECT_FLOAT_EQ(ret_y(70.25f), map_y1);
}

TEST_F(MapCoordinates, APositionComesBackToFloatPrecisionAtAnyZoomPanAndSquare)
{
    struct view {
        float lat, lon, zoom, os_lat, os_lon;
    };
    const view views[] = {
        {33, -119, 1, 0, 0},          {33, -119, 31.948f, 0.4844f, 0.4844f}, {-34, 151, 1.44f, -0.9999f, 0.9999f},
        {89, -180, 5, 0.3f, -0.2f},    {-90, 179, 2, 0.9999f, -0.9999f},      {0, 0, 12.5f, 0.01f, 0.01f},
    };
    for (const view& v : views) {
        SCOPED_TRACE(testing::Message() << v.lat << " " << v.lon << " zoom " << v.zoom);
        msc.map_latfile = v.lat, msc.map_lonfile = v.lon;
        msc.map_zoom = v.zoom, msc.map_os_lat = v.os_lat, msc.map_os_lon = v.os_lon;
        for (float f : {-0.1f, 0.0f, 0.3333f, 0.77f, 1.0f, 1.1f}) {
            float lat = v.lat + f, lon = v.lon + f;
            // A few float steps of the value, or of a degree about 0.
            EXPECT_NEAR(ret_lat(ret_y(lat)), lat, 5e-7f * fmaxf(1, fabsf(lat))) << f;
            EXPECT_NEAR(ret_lon(ret_x(lon)), lon, 5e-7f * fmaxf(1, fabsf(lon))) << f;
        }
        // The way back through degrees keeps what a float of degrees holds.
        float tol = 627 * v.zoom * 1e-5f;
        for (float u : {0.0f, 5.0f, 168.0f, 400.25f, 795.0f, 1500.0f}) {
            EXPECT_NEAR(ret_x(ret_lon(u)), u, tol) << u;
            EXPECT_NEAR(ret_y(ret_lat(u)), u, tol) << u;
        }
    }
}
