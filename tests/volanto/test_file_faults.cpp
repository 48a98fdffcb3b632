// The sweep of the files a user can add, replace or edit: each reader of
// the simulator meets each fault such a file can have where it stands
// (support/file_faults.h) and tells it with a notice that names the file and
// what is wrong, and the program goes on (only the airport file ends it).
#include <gtest/gtest.h>

#include "Fltutil.h"
#include "Genwrld.h"
#include "HL_FILE.h"
#include "HL_GRAPH.h"
#include "HL_MNW.h"
#include "Hl_sound.h"
#include "Initgen.h"
#include "Initpln.h"
#include "host_test.h"
#include "records.h"
#include "file_faults.h"
#include "test_support.h"
#include "volanto_support.h"

#include <string>
#include <vector>

namespace {

std::string shipped(const std::string& name) { return read_file(std::string(PROGRAM_DIR) + name); }

void prepare_simulator(const std::string& dir)
{
    reset_suite_state();
    MACIBM_set_constants();
    set_loader_paths();
    ogl_ready = 0;
    initing = 0;
    to_array = 0;
    trk.close();
    trk.open("/dev/null", std::ios::out | std::ios::binary);
    snprintf(obj_path, path_max, "%scustom objects/", dir.c_str());
    env.reg_lat = 33;
    env.reg_lon = -119;
}

// The shipped Cessna, named from the test's folder so that its own files
// (sounds, cockpit) are looked for there.
void cessna_from(const std::string& dir)
{
    snprintf(pln[0].C_path, sizeof pln[0].C_path, "%s%s%s", PROGRAM_DIR, default_plane_folder, default_plane_file);
    snprintf(pln[0].C_file, sizeof pln[0].C_file, "%s", default_plane_file);
    ASSERT_EQ(load_plane(0), 1);
    snprintf(pln[0].C_path, sizeof pln[0].C_path, "%sMine.acf", dir.c_str());
}

}   // namespace

// The files under the configuration and program folders never meet a name
// too long: the start refuses a folder too long for the paths under it
// (a custom object's name in a square is 40 characters at most).
TEST(FileFaults, EverySimulatorReaderTellsEachFaultByTheFilesNameAndGoesOn)
{
    std::string dir = test_scratch_folder();
    const std::string nav = dir + "additional nav data/";
    const std::string cessna = std::string(default_plane_folder) + default_plane_file;
    float almax;
    int w, h;
    const std::vector<file_reader> readers = {
        {"the preferences", dir + "config/Volanto 5.prf", read_file(std::string(TEST_DATA_DIR) + "Volanto 5.prf"),
         [&] {
             snprintf(prf_path, path_max, "%sconfig/Volanto 5.prf", dir.c_str());
             load_world_databases();
         },
         [] { take_start_prefs(); }, 0, 1},
        {"a situation", dir + "KSBD.sit", "",
         [&] {
             load_world_databases();
             hard_prefs();
             dump_prefs((dir + "KSBD.sit").c_str(), kind_situation);
         },
         [&] { grab_prefs((dir + "KSBD.sit").c_str(), kind_situation, 1); }, 0},
        {"the screen preferences", dir + "config/XRes 5.prf", "I\n2 version\n1024\n768\n32\n",
         [&] { snprintf(res_path, path_max, "%sconfig/XRes 5.prf", dir.c_str()); },
         [] {
             if (!MACIBM_read_resprefs()) MACIBM_refuse_resprefs();
         },
         0, 1},
        {"a scenery square", nav + "+030-120/+034-118.env", shipped("additional nav data/+030-120/+034-118.env"),
         [&] {
             for (char* folder : {app_path, cd_path}) snprintf(folder, path_max, "%s", dir.c_str());
             lay_out_region_for_squares();
         },
         [] { read_quadrant(34, -118, 4); }, 0, 1},
        {"an airfoil", dir + "Mine.afl", shipped("airfoils/NACA 2412 (popular).afl"),
         [&] { snprintf(afl_path, path_max, "%s", dir.c_str()); },
         [&] { grabafoil("Mine.afl", 0, 0, 0, &almax, 0); }, 0},
        {"a flaps file", dir + "Mine.flp", shipped("flaps/plain flap.flp"),
         [&] {
             cessna_from(dir);
             snprintf(flp_path, path_max, "%s", dir.c_str());
             snprintf(pln[0].flap_str, sizeof pln[0].flap_str, "Mine.flp");
             pln[0].flapEQ = 1;
         },
         [] { finish_plane(0); }, 0},
        {"an aircraft", dir + "Mine.acf", shipped(cessna),
         [&] {
             snprintf(pln[0].C_path, sizeof pln[0].C_path, "%sMine.acf", dir.c_str());
             snprintf(pln[0].C_file, sizeof pln[0].C_file, "Mine.acf");
         },
         [] { load_plane(0); }, 0},
        {"the aircraft's sound", dir + "Mine stal.WAV", shipped("sounds/stal.WAV"),
         [&] {
             cessna_from(dir);
             host_test_audio_no_device(1);
             init_sound();
         },
         [] { fill_buffer(snd_stall); }, 0},
        {"the aircraft's cockpit picture", dir + "Mine panl.bmp", "",
         [&] { write_test_bmp(dir + "Mine panl.bmp", 800, 582, [](int, int) { return 0x336699u; }); },
         [&] { OGL_texbmp(bmp_cockpit, 0, 0, (dir + "Mine panl").c_str(), &w, &h); }, 0},
        {"a custom object", dir + "custom objects/post.obj", "I\n2 1 2 3\n0 0 0\n0 5 0\n99\n", [] {},
         [] { build_obs(1000, -1000, 0, "post", obj_custom); }, 0, 1},
        {"the navaids", nav + "nav.dat", shipped("additional nav data/nav.dat"),
         [&] { snprintf(app_path, path_max, "%s", dir.c_str()); }, [] { read_nav_dat(); }, 0, 1},
        {"the fixes", nav + "fix.dat", shipped("additional nav data/fix.dat"),
         [&] { snprintf(app_path, path_max, "%s", dir.c_str()); }, [] { read_fix_dat(); }, 0, 1},
        // Read as the flight reads it once a minute, with real weather on.
        {"the weather reports", dir + "WORLD.RWX", shipped("WORLD.RWX"),
         [&] {
             ASSERT_EQ(stand_cessna_at_ksbd(), 1);
             snprintf(app_path, path_max, "%s", dir.c_str());
             atm.real_weather = 1;
             clear_periodic_run_state();
         },
         [] {
             msc.sim_time += 1;
             mod_sec();
         },
         0, 1},
        // A cut airport file leaves out the line cut and reads the rest;
        // with no airports at all the program ends.
        {"the airports", nav + "apt.dat", shipped("additional nav data/apt.dat"),
         [&] { snprintf(app_path, path_max, "%s", dir.c_str()); }, [] { read_apt_dat(); },
         fatal_rows_all & ~(1 << fault_row_cut), 1},
    };
    sweep_file_readers(readers, [&] {
        prepare_simulator(dir);
        clear_told_files();
        host_test_audio_no_device(0);
    }, &dir);
}

// A folder by the name of a file the aircraft needs is told for what it is,
// with advice that fits a folder, never as a missing file.
TEST(FileFaults, AFolderWhereTheAircraftsFileBelongsIsToldForWhatItIs)
{
    const std::string dir = test_scratch_folder();
    float almax;
    const struct {
        const char* what;
        std::string path;
        std::function<void()> read;
        std::string notice;
    } cases[] = {
        {"an airfoil", dir + "Mine.afl", [&] { grabafoil("Mine.afl", 4, 0, 0, &almax, 0); },
         path_alert_lines("The file below is used by the: left wing 1. I could not open this airfoil file:",
                          dir + "Mine.afl", "It is a folder, not a file. The aircraft you had stays.")},
        {"a flaps file", dir + "Mine.flp", [&] { finish_plane(0); },
         path_alert_lines("I could not open this flaps file:", dir + "Mine.flp",
                          "It is a folder, not a file. Move the folder away, then in 'Foilwright' make a flap and "
                          "save it under this name. The aircraft you had stays.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prepare_simulator(dir);
        cessna_from(dir);
        snprintf(afl_path, path_max, "%s", dir.c_str());
        snprintf(flp_path, path_max, "%s", dir.c_str());
        snprintf(pln[0].flap_str, sizeof pln[0].flap_str, "Mine.flp");
        pln[0].flapEQ = 1;
        std::filesystem::create_directories(c.path);
        fresh_error_out();
        c.read();
        EXPECT_EQ(error_out(), c.notice);
        EXPECT_TRUE(std::filesystem::is_directory(c.path));
        std::filesystem::remove_all(c.path);
    }
}

// An aircraft a situation or the preferences name by a path too long is told
// so as it loads, never taken for the shorter path to no file that the
// line's first characters make.
TEST(FileFaults, AnAircraftNamedByAPathTooLongIsToldSo)
{
    const std::string dir = test_scratch_folder();
    std::string folder = dir;
    while (folder.size() < (size_t)path_max + 20) folder += too_long_link;
    const std::string plane = folder + "Mine.acf", situation = dir + "Deep.sit";
    write_file(plane, shipped(std::string(default_plane_folder) + default_plane_file));
    prepare_simulator(dir);
    load_world_databases();
    hard_prefs();
    ASSERT_EQ(dump_prefs(situation.c_str(), kind_situation), 1);
    std::string text = read_file(situation);
    const size_t from = text.find('\n', text.find('\n', text.find('\n') + 1) + 1) + 1;
    text.replace(from, text.find('\n', from) - from, plane);
    write_file(situation, text);
    ASSERT_EQ(grab_prefs(situation.c_str(), kind_situation, 1), 1);
    fresh_error_out();
    load_plane(0);
    EXPECT_TRUE(fault_told(error_out(), plane.substr(0, path_max - 1), "Its path is too long for")) << error_out();
    std::filesystem::remove_all(dir + too_long_link);
}
