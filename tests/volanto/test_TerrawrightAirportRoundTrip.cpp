// The second half of the airport round trip from Terrawright: the database
// its screen saved after an airport was added and edited there, and the one
// a seeded run of adds and deletes left, both loaded by the simulator's
// loader. ctest runs this after Terrawright's half, as a fixture pair;
// elsewhere it stands aside.
#include <gtest/gtest.h>

#include "HL_FILE.h"
#include "HL_MNW.h"
#include "Initgen.h"
#include "records.h"
#include "test_support.h"
#include "volanto_support.h"

#include <cstdio>
#include <sstream>
#include <string>

static void from_airports_folder(const std::string& sub)
{
    reset_suite_state();
    MACIBM_set_constants();
    err.open("Error.out", std::ios::out | std::ios::trunc);
    ASSERT_NE(roundtrip_folder(), "") << "ctest names the folder";
    const std::string root = roundtrip_folder() + "airports/" + sub;
    snprintf(app_path, path_max, "%s", root.c_str());
    snprintf(cd_path, path_max, "%s", root.c_str());
}

TEST(TerrawrightAirportRoundTrip, DISABLED_TheSimulatorListsTheNewAirport)
{
    from_airports_folder("");
    read_apt_dat();
    ASSERT_EQ(apt_wrl_max, 2);
    ASSERT_EQ(rwy_wrl_max, 3);
    EXPECT_STREQ(apt_id[0], "KSBD");
    EXPECT_STREQ(apt_id[1], "2000");
    EXPECT_STREQ(apt_name[1], "Rt Field");
    EXPECT_NEAR(apt_h[1], 300 * con.fttomtrs, 0.01);
    EXPECT_EQ(apt_twr[1], 1);
    EXPECT_EQ(apt_lo_ind[1], 2);
    EXPECT_EQ(apt_hi_ind[1], 2);
    EXPECT_EQ(rwy_num[2], 12);
    EXPECT_EQ(rwy_lcr[2], 'R');
    EXPECT_NEAR(rwy_len[2], 2100 * con.fttomtrs, 0.01);
    EXPECT_NEAR(rwy_width[2], 100 * con.fttomtrs, 0.01);
    EXPECT_EQ(rwy_code[2], 2111111);
    EXPECT_STREQ(apt_id[2], "KAAA");
    EXPECT_EQ(apt_lo_ind[2], 3);
    EXPECT_EQ(apt_hi_ind[2], 3);
    EXPECT_EQ(error_out(), "");
}

TEST(TerrawrightAirportRoundTrip, DISABLED_TheSimulatorLoadsTheSeededRunsTables)
{
    from_airports_folder("random/");
    std::istringstream counts(read_file(roundtrip_folder() + "airports/random/counts"));
    int apts = -2, rwys = -2;
    counts >> apts >> rwys;
    read_apt_dat();
    ASSERT_EQ(apt_wrl_max, apts);
    ASSERT_EQ(rwy_wrl_max, rwys);
    EXPECT_EQ(apt_lo_ind[0], 0);
    for (int a = 0; a < apt_wrl_max; a++) ASSERT_EQ(apt_lo_ind[a + 1], apt_hi_ind[a] + 1) << a;
    EXPECT_EQ(apt_hi_ind[apt_wrl_max], rwy_wrl_max);
    EXPECT_EQ(error_out(), "");
}
