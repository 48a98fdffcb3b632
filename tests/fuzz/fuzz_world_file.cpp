// One world file through its step of the world loader, from the "additional
// nav data" folder of a program folder in the scratch folder. Built once per
// file and program: WORLD_FILE names it ("apt.dat", "nav.dat", "fix.dat")
// and WORLD_READER the program's reader (the simulator's read_apt_dat,
// read_nav_dat, read_fix_dat, Skycaster's read_airports). A line that does
// not read, or a record past a full table, never ends the program: only an
// airport file whose header is refused may.
#include "fuzz_support.h"
#include "test_support.h"
#include "HL_FILE.h"
#include "HL_FUNCT_world.h"
#include "HL_MNW.h"
#include "records.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

static std::string file_path;

void fuzz_setup(void)
{
    MACIBM_set_constants();
    initing = 0;
    snprintf(app_path, path_max, "%s", test_scratch_folder());
    std::filesystem::create_directories(std::string(app_path) + "additional nav data");
    file_path = std::string(app_path) + "additional nav data/" + WORLD_FILE;
}

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    inf_use = 1;
    fuzz_write(file_path.c_str(), data, size);
    int returned = survives([] { WORLD_READER(); });
    if (returned) {
        if (inf1.is_open()) abort();
        return 0;
    }
    // A fatal end leaves the stream as the reader had it.
    inf1.close();
    inf1.clear();
    if (strcmp(WORLD_FILE, "apt.dat") != 0) abort();
    if (inf_open(file_path.c_str(), kind_text, world_db_version, 0, nullptr)) abort();
    inf1.close();
    return 0;
}
