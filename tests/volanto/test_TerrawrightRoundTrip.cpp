// The second half of the round trips from Terrawright: the square its test
// wrote, read by the simulator's square reader into the region's first
// quadrant (heights, water, the custom texture and every object kind), and
// both databases loaded by the simulator's loader. ctest runs this after
// Terrawright's half, as a fixture pair; elsewhere it stands aside.
#include <gtest/gtest.h>

#include "Genwrld.h"
#include "HL_FILE.h"
#include "HL_GRAPH.h"
#include "HL_MNW.h"
#include "Initgen.h"
#include "Initnav.h"
#include "records.h"
#include "test_support.h"
#include "volanto_support.h"

#include <cmath>
#include <string>

static void from_roundtrip_folder(void)
{
    reset_suite_state();
    MACIBM_set_constants();
    err.open("Error.out", std::ios::out | std::ios::trunc);
    ASSERT_NE(roundtrip_folder(), "") << "ctest names the folder";
    const std::string root = roundtrip_folder() + "terrawright/";
    snprintf(app_path, path_max, "%s", root.c_str());
    snprintf(cd_path, path_max, "%s", root.c_str());
    // The custom object the square names is one the program ships.
    snprintf(obj_path, path_max, "%sadditional nav data/custom objects/", PROGRAM_DIR);
}

TEST(TerrawrightSquareRoundTrip, DISABLED_TheSimulatorReadsTheSquare)
{
    from_roundtrip_folder();
    ogl_ready = 0;
    initing = 0;
    lay_out_region_for_squares();
    read_quadrant(33, -119, 0);

    EXPECT_FLOAT_EQ(planexyz[10][10][1], 0.0f);
    EXPECT_EQ(is_water[10][10], 1);
    EXPECT_FLOAT_EQ(planexyz[30][12][1], 50.0f + 60 + 12);
    EXPECT_EQ(is_water[30][12], 0);
    EXPECT_EQ(planetex[42][42], (unsigned)(tex_custom_first + quad_tex[0].base + 3));
    EXPECT_STREQ(quad_tex[0].name[3], "rt_salt_flat");
    EXPECT_STREQ(quad_tex[0].name[0], "");
    int kinds[100], custom;
    count_ring_kinds(kinds, &custom);
    for (int kind : {obj_building, obj_mast, obj_pylon, obj_headed_tower, obj_chimney})
        EXPECT_EQ(kinds[kind], 1) << "kind " << kind;
    EXPECT_EQ(custom, 1);
    EXPECT_EQ(error_out(), "");
}

TEST(TerrawrightDatabaseRoundTrip, DISABLED_TheSimulatorLoadsBothDatabases)
{
    from_roundtrip_folder();
    read_apt_dat();
    read_nav_dat();
    ASSERT_EQ(apt_wrl_max, 2);
    ASSERT_EQ(rwy_wrl_max, 2);
    EXPECT_STREQ(apt_id[1], "KBBB");
    EXPECT_STREQ(apt_name[2], "Round Trip 2");
    EXPECT_NEAR(apt_h[2], 3000 * con.fttomtrs, 0.01);
    EXPECT_EQ(apt_has_runway(1), 0);
    EXPECT_EQ(apt_lo_ind[2], 1);
    EXPECT_EQ(apt_hi_ind[2], 2);
    EXPECT_EQ(rwy_code[1], 3364215);
    EXPECT_EQ(rwy_lcr[1], 'L');
    EXPECT_NEAR(rwy_len[0], 5000 * con.fttomtrs, 0.01);
    EXPECT_FLOAT_EQ(rwy_hdng[2], 110.0f);
    ASSERT_EQ(nav_wrl_max, world_nav_first + 1);
    EXPECT_EQ(nav_type[world_nav_first], 3);
    EXPECT_STREQ(nav_id[world_nav_first], "RTV ");
    EXPECT_EQ(nav_frq[world_nav_first], 11470);
    EXPECT_EQ(nav_type[world_nav_first + 1], 6);
    EXPECT_FLOAT_EQ(nav_hdng[world_nav_first + 1], 300355.0f);
    EXPECT_EQ(error_out(), "");
}
