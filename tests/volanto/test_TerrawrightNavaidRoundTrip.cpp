// The second half of the navaid round trip from Terrawright: the "nav.dat"
// its screen saved with a VOR added and edited by clicks, loaded by the
// simulator's database loader. ctest runs this after Terrawright's half, as
// a fixture pair; elsewhere it stands aside.
#include <gtest/gtest.h>

#include "HL_FILE.h"
#include "HL_MNW.h"
#include "Initgen.h"
#include "records.h"
#include "test_support.h"

#include <string>

TEST(TerrawrightNavaidRoundTrip, DISABLED_TheSimulatorLoadsTheAddedVor)
{
    reset_suite_state();
    MACIBM_set_constants();
    err.open("Error.out", std::ios::out | std::ios::trunc);
    ASSERT_NE(roundtrip_folder(), "") << "ctest names the folder";
    const std::string root = roundtrip_folder() + "navaids/";
    snprintf(app_path, path_max, "%s", root.c_str());
    read_nav_dat();

    // The database's VOR, the added one, then the NDB that moved up.
    ASSERT_EQ(nav_wrl_max, world_nav_first + 2);
    const int added = world_nav_first + 1;
    EXPECT_STREQ(nav_id[world_nav_first], "AAA ");
    EXPECT_EQ(nav_type[added], 3);
    EXPECT_STREQ(nav_id[added], "RT00");
    EXPECT_STREQ(nav_name[added], "Untitled");
    EXPECT_NEAR(nav_lat[added], 34.5f, 1e-4);
    EXPECT_NEAR(nav_lon[added], -117.25f, 1e-4);
    EXPECT_NEAR(nav_h[added], 1200 * con.fttomtrs, 0.01);
    EXPECT_FLOAT_EQ(nav_hdng[added], 15.0f);
    EXPECT_EQ(nav_frq[added], 11430);
    EXPECT_EQ(nav_type[added + 1], 2);
    EXPECT_STREQ(nav_id[added + 1], "BB  ");
    EXPECT_EQ(error_out(), "");
}
