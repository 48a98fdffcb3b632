// "XRes 5.prf" as every program's start-up reads it, before its window
// exists: whatever the file holds, the reader closes it and leaves three
// finite numbers, the file's or the default mode.
#include "fuzz_support.h"
#include "test_support.h"
#include "HL_FILE.h"
#include "HL_MNW.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

void fuzz_setup(void) { snprintf(res_path, path_max, "%sconfig/XRes 5.prf", test_scratch_folder()); }

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz_write(res_path, data, size);
    MACIBM_read_resprefs();
    if (inf1.is_open()) abort();
    if (!std::isfinite(mnw.XRES) || !std::isfinite(mnw.YRES) || !std::isfinite(mnw.CRES)) abort();
    return 0;
}
