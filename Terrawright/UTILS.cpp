// Terrawright's records and their clearing.
//
// Sections: records, clearing.
#include "UTILS.h"

#include "HL_BTN.h"
#include "HL_FILE.h"
#include "HL_FUNCT.h"
#include "HL_MNW.h"

#include <cstring>

// ---- records ---------------------------------------------------------------------

miscstruct msc;

float planelat[square_cols][square_rows];
float planelon[square_cols][square_rows];
float planey[square_cols][square_rows];
int is_water[square_cols][square_rows];
float planest[square_cols][square_rows][2][2][2];
int planetex[square_cols][square_rows];

int obj_type[obj_slots];
float obj_lat[obj_slots], obj_lon[obj_slots], obj_hddz[obj_slots];
char obj_name[obj_slots][obj_name_len];

float coast_lat[coast_max], coast_lon[coast_max];

char apt_path[path_max], nav_path[path_max];

utils_call_record utils_calls = {MACIBM_nuke_alert, MACIBM_opensave, MACIBM_replace_alert};

// ---- clearing --------------------------------------------------------------------

void clear_objects(void)
{
    // Each slot becomes empty at 100 ft, its name zero-filled and then given '?' as its first
    // byte, so the name stays terminated.
    for (int n = 0; n < obj_slots; n++) {
        obj_type[n] = obj_empty;
        obj_lat[n] = obj_lon[n] = 0;
        obj_hddz[n] = 100.0f;
        memset(obj_name[n], 0, obj_name_len);
        obj_name[n][0] = '?';
    }
}

void clear_texnames(void)
{
    for (int k = 0; k < custom_textures; k++) {
        // Zero-filling the whole entry before copying leaves no bytes of an earlier name after
        // "Untitled".
        memset(msc.texname[k], 0, texname_len);
        C_to_C("Untitled", msc.texname[k]);
    }
}

void clear_utils_run_state(void)
{
    // Zeroing clears every dirty flag, selection and pan offset at once; the lines after set only
    // the fields whose default is not zero.
    memset(&msc, 0, sizeof msc);
    msc.edit_mode = mode_terrain;
    msc.map_latfile = 33.0f;
    msc.map_lonfile = -119.0f;
    msc.map_zoom = 1.0f;
    // Column 29 of 0..59 and row 39 of 0..79, near the grid's middle.
    msc.map_i_elev = 29;
    msc.map_j_elev = 39;
    msc.obj_mode = obs_select;
    // flat_sea builds the grid at msc.map_latfile and map_lonfile, so those must be set first.
    flat_sea();
    clear_files_run_state();
    msc.map_coast_i = 0;
    clear_airport_navaid_tables();
    apt_path[0] = nav_path[0] = 0;
    // A test may have pointed these at scripted answers.
    utils_calls.MACIBM_nuke_alert = MACIBM_nuke_alert;
    utils_calls.MACIBM_opensave = MACIBM_opensave;
    utils_calls.MACIBM_replace_alert = MACIBM_replace_alert;
}
