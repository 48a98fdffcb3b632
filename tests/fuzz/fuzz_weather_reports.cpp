// The real-weather file as the once-a-second weather step reads it: the
// input is "WORLD.RWX" of the program folder, opened on inf1 and searched
// by nearest_wxr_report from the position of each airport of a small region
// of shipped stations, which tells a file cut short or refused, and the
// report found decoded by decode_wxr and wxr_layers. The input's first line
// also goes to the decoder whole, past the lookup's 398 characters, as other
// callers may hand it.
#include "fuzz_support.h"
#include "test_support.h"
#include "HL_FILE.h"
#include "HL_FUNCT.h"
#include "HL_MNW.h"
#include "records.h"

#include <cstdlib>
#include <cstring>
#include <string>

static std::string file_path;

struct station {
    const char* id;
    float lat, lon, h;
    int inreg, runway;
};

// Ids as "apt.dat" holds them; KONT lies outside the region, KRIV has no runway.
static const station stations[] = {
    {"KSBD", 34.095f, -117.235f, 353, 1, 1}, {"KLAX", 33.942f, -118.408f, 39, 1, 1},
    {"L35 ", 34.264f, -116.856f, 2058, 1, 1}, {"KPSP", 33.830f, -116.507f, 145, 1, 1},
    {"KSAN", 32.734f, -117.190f, 5, 1, 1},    {"KONT", 34.056f, -117.601f, 288, 0, 1},
    {"KRIV", 33.881f, -117.259f, 468, 1, 0},
};
static const int station_count = (int)(sizeof stations / sizeof stations[0]);

void fuzz_setup(void)
{
    reset_suite_state();
    MACIBM_set_constants();
    snprintf(app_path, path_max, "%s", test_scratch_folder());
    file_path = std::string(app_path) + "WORLD.RWX";
    int r = 0;
    for (int a = 0; a < station_count; a++) {
        const station& s = stations[a];
        memcpy(apt_id[a], s.id, 5);
        apt_h[a] = s.h;
        apt_inreg[a] = s.inreg;
        apt_lo_ind[a] = r;
        apt_hi_ind[a] = s.runway ? r : r - 1;
        if (!s.runway) continue;
        rwy_lat[r] = s.lat;
        rwy_lon[r] = s.lon;
        r++;
    }
    apt_wrl_max = station_count - 1;
    rwy_wrl_max = r - 1;
}

static void decode(const char* report, float elevation)
{
    float time = 0, base = 0, top = 0, visibility = 0, temperature = 0, dew_point = 0;
    float wind_dir = 0, wind_speed = 0, gust = 0, barometer = 0;
    int cover = 0, kind = 0, strength = 0;
    decode_wxr(report, elevation, &time, &cover, &base, &top, &visibility, &kind, &strength, &temperature,
               &dew_point, &wind_dir, &wind_speed, &gust, &barometer);
    // The layers are the pairs the flight's one layer is made of.
    wxr_layer layer[wxr_layer_max];
    int layers = wxr_layers(report, elevation, layer);
    if (layers < 0 || layers > wxr_layer_max) abort();
    if (layers > 0 && (cover < 2 || cover > 4)) abort();
    for (int k = 0; k < layers; k++)
        if (layer[k].cover < 2 || layer[k].cover > 4 || layer[k].base < base || layer[k].base > top) abort();
}

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz_write(file_path.c_str(), data, size);
    for (const station& s : stations) {
        char report[line_max];
        float elevation = 0;
        int got = nearest_wxr_report(report, &elevation, s.lat, s.lon);
        if (inf1.is_open() || got < wxr_unreadable || got > wxr_station_found) abort();
        // A file that reads is whole or cut; one that does not is refused with its fault.
        if (got >= wxr_no_station && inf_fault.kind != fault_none && inf_fault.kind != fault_cut) abort();
        if (got == wxr_unreadable && (inf_fault.kind == fault_none || inf_fault.kind == fault_cut)) abort();
        if (got == wxr_station_found) decode(report, elevation);
    }
    std::string first((const char*)data, size);
    first = first.substr(0, first.find_first_of(std::string("\r\n\0", 3)));
    decode(first.c_str(), 0);
    return 0;
}
