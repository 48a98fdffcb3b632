// Terrawright's start-up reading one fuzzed file, the others sound: built
// once per file, TW_FUZZ_FILE 0 its preferences, 1 "apt.dat", 2 "nav.dat".
// No file ends the start: damaged preferences leave the defaults, a
// database that is refused leaves its table empty, a line that does not
// read or a record past a full table is left out. The start must hold what its
// screens index by: the square and modes in range, each airport's runways
// inside the runway table, the selections inside their tables. Then the
// airport and navaid screens run one frame each and both databases are
// saved, as a user would right after the start, the replace question
// answered by the input's first byte.
#include "fuzz_support.h"
#include "test_support.h"
#include "HL_BTN.h"
#include "HL_FILE.h"
#include "HL_MNW.h"
#include "UTILS.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

static std::string input_path, apt_file, nav_file;

static const char* const sound_apt =
    "I\n500 fuzz airports\n"
    "1   1159 1 1 KSBD San Bernardino International\n"
    "10  34.095352 -117.235001 06 x  57.00 10000  200 2335321\n"
    "1    600 0 0 XNOR No Runway Field\n"
    "1   1571 0 1 KREI Redlands Municipal\n"
    "10  34.085300 -117.146400 08 x  78.00  4514   75 1111111\n"
    "99\n";
static const char* const sound_nav =
    "I\n500 fuzz navaids\n"
    "2  34.100000 -117.200000   1100.0      350   0.00 SB   San Bernardino NDB\n"
    "3  33.918800 -117.529404   1300.0    11220   0.00 PDZ  Paradise VORTAC\n"
    "6  34.090000 -117.250000   1150.0    10990 300055.00 ISBD San Bernardino GS\n"
    "99\n";

void fuzz_setup(void)
{
    MACIBM_set_constants();
    initing = 0;
    std::string root = test_scratch_folder();
    std::filesystem::create_directories(root + "additional nav data");
    snprintf(app_path, path_max, "%s", root.c_str());
    snprintf(cus_path, path_max, "%sadditional nav data/custom terrain textures/", root.c_str());
    snprintf(prf_path, path_max, "%sconfig/Terrawright.prf", root.c_str());
    apt_file = root + "additional nav data/apt.dat";
    nav_file = root + "additional nav data/nav.dat";
#if TW_FUZZ_FILE == 0
    input_path = prf_path;
#elif TW_FUZZ_FILE == 1
    input_path = apt_file;
#else
    input_path = nav_file;
#endif
}

static void idle_frame(void (*screen)(void))
{
    mnw.mx = mnw.my = 0;
    mnw.mouse_clicked = mnw.now_dragging = 0;
    screen();
}

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    write_file(apt_file, sound_apt);
    write_file(nav_file, sound_nav);
    // Preferences that do not read are put aside: each input starts without.
    remove(prf_path);
    remove((std::string(prf_path) + aside_ending).c_str());
    fuzz_write(input_path.c_str(), data, size);
    if (!survives([] { terrawright_start(); })) abort();
    if (inf1.is_open()) abort();
    if (msc.map_latfile != floorf(msc.map_latfile) || msc.map_latfile < -90 || msc.map_latfile > 89) abort();
    if (msc.map_lonfile != floorf(msc.map_lonfile) || msc.map_lonfile < -180 || msc.map_lonfile > 179) abort();
    if (msc.edit_mode < mode_terrain || msc.edit_mode > mode_navaids || msc.map_mode < map_mode_move ||
        msc.map_mode > map_mode_paint)
        abort();
    if (apt_wrl_max >= world_apt_max || rwy_wrl_max >= world_rwy_max || nav_wrl_max >= world_nav_max) abort();
    for (int a = 0; a <= apt_wrl_max; a++)
        if (apt_lo_ind[a] < 0 || apt_hi_ind[a] < apt_lo_ind[a] - 1 || apt_hi_ind[a] > rwy_wrl_max) abort();
    if (msc.apt_index < 0 || msc.apt_index > (apt_wrl_max > 0 ? apt_wrl_max : 0)) abort();
    if (msc.nav_index < 0 || msc.nav_index > (nav_wrl_max > 0 ? nav_wrl_max : 0)) abort();

    idle_frame(handle_apt);
    idle_frame(handle_nav);
    // A database with lines left out asks before it is saved over: the
    // input's first byte answers, and what Replace keeps goes.
    static int answer;
    answer = size && data[0] % 2 ? replace_file : replace_cancel;
    utils_calls.MACIBM_replace_alert = [](const char*) { return answer; };
    writeout(mode_airports);
    writeout(mode_navaids);
    remove((apt_file + aside_ending).c_str());
    remove((nav_file + aside_ending).c_str());
    return 0;
}
