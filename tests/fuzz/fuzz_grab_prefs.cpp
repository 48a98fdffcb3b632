// A preferences file or a situation over the shipped world databases, and
// what it read written back by dump_prefs. Built once per kind: PREFS_KIND
// is kind_text (the preferences, taken at start-up) or kind_situation (read
// from the File menu, which asks to hear of a refusal).
#include "fuzz_support.h"
#include "test_support.h"
#include "HL_FILE.h"
#include "HL_MNW.h"
#include "records.h"

#include <cstdio>
#include <cstdlib>
#include <string>

static std::string in_path, out_path;

void fuzz_setup(void)
{
    MACIBM_set_constants();
    initing = 0;
    snprintf(app_path, path_max, "%s", PROGRAM_DIR);
    load_world_databases();
    in_path = std::string(test_scratch_folder()) + "input.prf";
    out_path = std::string(test_scratch_folder()) + "output.prf";
}

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    inf_use = 1;
    fuzz_write(in_path.c_str(), data, size);
    // Neither ends the program: the preferences as the start takes them
    // (read, or put aside for the factory ones), then as Quit writes them;
    // a situation as the File menu reads it, then saves it.
    if (PREFS_KIND == kind_text) {
        snprintf(prf_path, path_max, "%s", in_path.c_str());
        if (!survives([] { take_start_prefs(); })) abort();
        dump_prefs(prf_path, kind_text);
        remove((in_path + aside_ending).c_str());
        return 0;
    }
    int read = 0;
    if (!survives([&] { read = grab_prefs(in_path.c_str(), kind_situation, 1); })) abort();
    if (read) dump_prefs(out_path.c_str(), kind_situation);
    return 0;
}
