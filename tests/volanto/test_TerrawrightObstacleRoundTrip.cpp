// The second half of the obstacle round trip from Terrawright: the square in
// which its test placed an object of every kind on the obstacle screen, read
// by the simulator's square reader into the region's first quadrant, every
// kind there once and the custom object built from its file. ctest runs this
// after Terrawright's half, as a fixture pair; elsewhere it stands aside.
#include <gtest/gtest.h>

#include "Genwrld.h"
#include "HL_FILE.h"
#include "HL_GRAPH.h"
#include "HL_MNW.h"
#include "records.h"
#include "test_support.h"
#include "volanto_support.h"

#include <string>

TEST(TerrawrightObstacleRoundTrip, DISABLED_TheSimulatorBuildsEveryPlacedKind)
{
    reset_suite_state();
    MACIBM_set_constants();
    err.open("Error.out", std::ios::out | std::ios::trunc);
    ASSERT_NE(roundtrip_folder(), "") << "ctest names the folder";
    const std::string root = roundtrip_folder() + "obstacles/";
    snprintf(app_path, path_max, "%s", root.c_str());
    snprintf(cd_path, path_max, "%s", root.c_str());
    snprintf(obj_path, path_max, "%sadditional nav data/custom objects/", PROGRAM_DIR);
    ogl_ready = 0;
    initing = 0;
    lay_out_region_for_squares();
    read_quadrant(33, -119, 0);

    int kinds[100], custom;
    count_ring_kinds(kinds, &custom);
    for (int kind : {obj_building, obj_mast, obj_pylon, obj_headed_tower, obj_chimney})
        EXPECT_EQ(kinds[kind], 1) << "kind " << kind;
    EXPECT_EQ(custom, 1);
    EXPECT_EQ(error_out(), "");
}
