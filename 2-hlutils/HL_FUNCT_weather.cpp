// The real-weather lookup: the report of the station nearest to a position,
// from "WORLD.RWX" and the simulator's airport tables. Built into the
// programs that hold the world tables and the region's airport marks.
#include "HL_FUNCT.h"
#include "HL_FILE.h"
#include "HL_MNW.h"
#include "Hl_types.h"
#include "host.h"
#include "records.h"

#include <cstdio>
#include <cstring>

// A station takes its position from its airport's first runway; an airport
// without one has none.
static int station_runway(int a) { return apt_has_runway(a) ? apt_lo_ind[a] : -1; }

int get_wxr_str(char* report, float* elevation, float lat, float lon, int* records)
{
    float best = 9999.0f;
    int found = 0;
    int last = intmin2(apt_wrl_max, world_apt_max - 1);
    char id[5], text[line_max];
    *records = 0;
    while (next_wxr_record(inf1, id, text)) {
        ++*records;
        for (int a = 0; a <= last; a++) {
            if (!apt_inreg[a] || strncmp(apt_id[a], id, 4) != 0) continue;
            int r = station_runway(a);
            if (r < 0) continue;
            float d = pythag(lat - rwy_lat[r], lon - rwy_lon[r]);
            if (d < best) {
                memcpy(report, text, strlen(text) + 1);
                *elevation = apt_h[a];
                best = d;
                found = 1;
            }
        }
    }
    return found;
}

// The program folder's "WORLD.RWX" into path (path_max); 0 when it does not fit.
static int wxr_path(char* path) { return snprintf(path, path_max, "%sWORLD.RWX", app_path) < path_max; }

// The program folder's "WORLD.RWX" as the host finds it, into found (path_max).
static int wxr_file(char* found)
{
    char path[path_max];
    return wxr_path(path) && host_resolve_path(path, found, path_max);
}

int wxr_file_present(void)
{
    char found[path_max];
    return wxr_file(found);
}

int nearest_wxr_report(char* report, float* elevation, float lat, float lon)
{
    char path[path_max], found[path_max];
    if (!wxr_path(path)) return wxr_no_file;
    int opened = open_found(inf1, path, found);
    int got = opened == 0 ? wxr_no_file : wxr_unreadable, records = 0;
    if (opened == 1) {
        got = get_wxr_str(report, elevation, lat, lon, &records) ? wxr_station_found : wxr_no_station;
        int fault = wxr_file_fault(inf1, records, found);
        if (fault != fault_none && fault != fault_cut) got = wxr_unreadable;
    }
    inf1.close();
    inf1.clear();
    return got;
}
