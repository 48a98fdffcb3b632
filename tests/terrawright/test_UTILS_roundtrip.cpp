// The first half of two round trips to the simulator: a square with land,
// water, a custom texture and objects of every kind, and both databases,
// each written by Terrawright's writers into the build's
// roundtrip/terrawright/ folder, where the simulator's square reader and database loader take
// them up. ctest runs this as a fixture pair; elsewhere it stands aside.
#include <gtest/gtest.h>

#include "HL_FILE.h"
#include "HL_MNW.h"
#include "UTILS.h"
#include "test_support.h"

#include <filesystem>
#include <string>

static void into_roundtrip_folder(void)
{
    reset_suite_state();
    err.open("Error.out", std::ios::out | std::ios::trunc);
    ASSERT_NE(roundtrip_folder(), "") << "ctest names the folder";
    const std::string root = roundtrip_folder() + "terrawright/";
    snprintf(app_path, path_max, "%s", root.c_str());
    std::filesystem::create_directories(root + "additional nav data/+030-120");
}

// Heights, water and objects the simulator's half expects, as it says them.
TEST(TerrawrightSquareRoundTrip, DISABLED_WritesASquareOfEveryKind)
{
    into_roundtrip_folder();
    msc.map_latfile = 33;
    msc.map_lonfile = -119;
    read_terrain();
    for (int i = 0; i < square_cols; i++)
        for (int j = 0; j < square_rows; j++) {
            planey[i][j] = i < 20 ? 0.0f : 50.0f + 2 * i + j;
            is_water[i][j] = i < 20 ? 1 : 0;
        }
    for (int i = 40; i < 45; i++)
        for (int j = 40; j < 45; j++) planetex[i][j] = 2003;
    snprintf(msc.texname[3], texname_len, "rt_salt_flat");
    const int types[7] = {obj_tower, obj_building, obj_mast, obj_pylon, obj_headed_tower, obj_chimney, obj_custom};
    for (int k = 0; k < 7; k++) {
        obj_type[k] = types[k];
        obj_lat[k] = 33.5f + 0.01f * k;
        obj_lon[k] = -118.5f;
        obj_hddz[k] = 60;
    }
    snprintf(obj_name[6], obj_name_len, "sbd_tank");   // one of the shipped objects
    ASSERT_EQ(writeout(mode_terrain), 1);
    EXPECT_EQ(error_out(), "");
}

TEST(TerrawrightDatabaseRoundTrip, DISABLED_WritesBothDatabases)
{
    into_roundtrip_folder();
    const std::string nav_data = roundtrip_folder() + "terrawright/additional nav data/";
    snprintf(apt_path, path_max, "%sapt.dat", nav_data.c_str());
    snprintf(nav_path, path_max, "%snav.dat", nav_data.c_str());
    snprintf(copyright_apt, line_max, "written by Terrawright");
    snprintf(copyright_nav, line_max, "written by Terrawright");
    const char* ids[3] = {"KAAA", "KBBB", "KCCC"};
    for (int a = 0; a < 3; a++) {
        apt_h[a] = 1000.0f * (a + 1);
        apt_twr[a] = a == 0;
        apt_bld[a] = 1;
        snprintf(apt_id[a], 5, "%s", ids[a]);
        snprintf(apt_name[a], 40, "Round Trip %d", a);
    }
    // KBBB has no runway; KCCC two.
    apt_lo_ind[0] = 0, apt_hi_ind[0] = 0;
    apt_lo_ind[1] = 1, apt_hi_ind[1] = 0;
    apt_lo_ind[2] = 1, apt_hi_ind[2] = 2;
    const int codes[3] = {1111111, 3364215, 5000000};
    for (int r = 0; r < 3; r++) {
        rwy_lat[r] = 33.25f + r * 0.01f;
        rwy_lon[r] = -118.75f;
        rwy_num[r] = 9 + r;
        rwy_lcr[r] = r == 1 ? 'L' : 'x';
        rwy_hdng[r] = 90.0f + 10 * r;
        rwy_len[r] = 5000;
        rwy_width[r] = 100;
        rwy_code[r] = codes[r];
    }
    apt_wrl_max = 2;
    rwy_wrl_max = 2;
    // Slots 0 and 2 deleted; the type 3 at slot 5 and the type 6 at 9.
    nav_type[5] = 3;
    nav_type[9] = 6;
    for (int n : {5, 9}) {
        nav_lat[n] = 33.4f;
        nav_lon[n] = -118.6f;
        nav_h[n] = 328;
        nav_frq[n] = n == 5 ? 11470 : 10990;
        nav_hdng[n] = n == 5 ? 15 : 300355;
        snprintf(nav_id[n], 5, n == 5 ? "RTV" : "IRTG");
        snprintf(nav_name[n], 40, "Round Trip %d", n);
    }
    ASSERT_EQ(writeout(mode_airports), 1);
    ASSERT_EQ(writeout(mode_navaids), 1);
    EXPECT_EQ(error_out(), "");
}
