// Terrawright's square at 33 N 119 W read by read_terrain, or, built with
// TW_FUZZ_COAST, the coastline file of its block; then the square saved
// again, over a damaged file as its Replace does. Neither read may end
// Terrawright: a damaged file leaves the square shown. After every input the
// stream must be closed, every cell's texture one Terrawright holds and the
// coastline within its table.
#include "fuzz_support.h"
#include "test_support.h"
#include "HL_BTN.h"
#include "HL_FILE.h"
#include "HL_MNW.h"
#include "UTILS.h"

#include <cstdlib>
#include <filesystem>
#include <string>

static std::string input_path;

void fuzz_setup(void)
{
    MACIBM_set_constants();
    initing = 0;
    std::string root = test_scratch_folder();
    std::filesystem::create_directories(root + "additional nav data/+030-120");
    std::filesystem::create_directories(root + "additional nav data/coastlines");
    snprintf(app_path, path_max, "%s", root.c_str());
    snprintf(cus_path, path_max, "%sadditional nav data/custom terrain textures/", root.c_str());
#ifdef TW_FUZZ_COAST
    input_path = root + "additional nav data/coastlines/+030-120.cst";
#else
    input_path = root + "additional nav data/+030-120/+033-119.env";
#endif
    clear_utils_run_state();
    // No one is there to answer the question before a damaged file is replaced.
    utils_calls.MACIBM_replace_alert = [](const char*) { return replace_file; };
}

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz_write(input_path.c_str(), data, size);
    // Each input is a file of its own: its notice is not one already told.
    clear_told_files();
    msc.map_latfile = 33;
    msc.map_lonfile = -119;
    int returned = survives([] { read_terrain(); });
    if (!returned || inf1.is_open()) abort();
    if (msc.map_latfile != 33 || msc.map_lonfile != -119) abort();
    if (msc.map_coast_i < 0 || msc.map_coast_i > coast_max) abort();
    for (int i = 0; i < square_cols; i++)
        for (int j = 0; j < square_rows; j++)
            if (planetex[i][j] < 0 || planetex[i][j] >= 2000 + custom_textures) abort();
#ifndef TW_FUZZ_COAST
    writeout(mode_terrain);
    std::filesystem::remove(input_path + ".damaged");
#endif
    return 0;
}
