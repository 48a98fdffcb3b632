// The data build's record of what it wrote ("shipped-data.manifest" in the
// build folder), read by the step that ships the generated set. Whatever the
// record holds, a file the user changed is never replaced by one the record
// cannot vouch for, and every staged file the program folder lacked is there.
#include "fuzz_support.h"
#include "ship_files.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

static std::string root, stage, program, manifest;
static FILE* quiet;

static void write_all(const std::string& path, const std::string& text)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

static std::string read_all(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int LLVMFuzzerInitialize(int*, char***)
{
    root = (fs::temp_directory_path() / ("fuzz_ship_manifest." + std::to_string(getpid()))).string() + "/";
    stage = root + "stage/";
    program = root + "program/";
    manifest = root + "shipped-data.manifest";
    write_all(stage + "WORLD.RWX", "KSBD 1\n");
    write_all(stage + "additional nav data/apt.dat", "I\n500\n99\n");
    write_all(stage + ship_stage_mark, "");
    quiet = fopen("/dev/null", "w");
    atexit([] { fs::remove_all(root); });
    return 0;
}

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The user changed apt.dat; WORLD.RWX is missing.
    fs::remove_all(program);
    write_all(program + "additional nav data/apt.dat", "I\n500\n1 KXYZ mine\n99\n");
    write_all(manifest, std::string((const char*)data, size));
    ship_data_set(stage.c_str(), program.c_str(), manifest.c_str(), quiet, nullptr);
    if (read_all(program + "WORLD.RWX") != "KSBD 1\n") abort();
    std::string apt = read_all(program + "additional nav data/apt.dat");
    // Only a record naming the user's bytes as the build's own lets them go.
    if (apt != "I\n500\n1 KXYZ mine\n99\n" && apt != "I\n500\n99\n") abort();
    return 0;
}
