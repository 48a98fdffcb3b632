// Terrawright's start-up, its menus and keys, the frame's dispatch to the
// screen of the edit mode, and Quit with its questions and preferences.
//
// Sections: preferences, the databases, start-up, the frame, menus, keys.
#include "UTILS.h"

#include "HL_BTN.h"
#include "HL_FILE.h"
#include "HL_FUNCT.h"
#include "HL_GRAPH.h"
#include "HL_MNW.h"

#include <cmath>
#include <cstring>

static const int prefs_version = 511;
static const char* const nav_data_folder = "additional nav data";

// Terrawright saves the databases again: feet and names stay as written.
static const world_reading editor_reading = {0, 0, 0, "Too many navs in nav.dat file!"};

// ---- preferences -------------------------------------------------------------------

// Every number of the file, with the range Terrawright holds it in; an
// index of -1 selects nothing.
struct prefs_ranges {
    value_range latitude = {"the square's latitude", -90, 90};
    value_range longitude = {"the square's longitude", -180, 180};
    value_range map_mode = {"the map's mode", map_mode_move, map_mode_paint};
    value_range edit_mode = {"the edit mode", mode_terrain, mode_navaids};
    value_range airport = {"the airport chosen", -1, world_apt_max - 1};
    value_range navaid = {"the navaid chosen", -1, world_nav_max - 1};
};
static const prefs_ranges prefs_range = {};

// Read whole or not at all, from the header on; a file that does not read,
// or holds a number outside its range, leaves the defaults, and one that is
// there is told and put aside.
static void read_prefs(void)
{
    char found[path_max];                      // the scans name the file as found
    float lat = 0, lon = 0;
    int map_mode = 0, edit_mode = 0, apt_index = 0, nav_index = 0, whole;
    {
        soft_scan soft;
        const prefs_ranges& r = prefs_range;
        int opened = inf_open(prf_path, kind_text, prefs_version, 0, found);
        if (opened) {
            lat = fltscan_in(r.latitude, found);
            lon = fltscan_in(r.longitude, found);
            map_mode = intscan_in(r.map_mode, found);
            edit_mode = intscan_in(r.edit_mode, found);
            apt_index = intscan_in(r.airport, found);
            nav_index = intscan_in(r.navaid, found);
        }
        whole = opened && !scan_failed;
    }
    inf1.close();
    inf1.clear();
    if (!whole) {
        put_unread_prefs_aside();
        return;
    }
    // A square's corner is whole degrees, and a square lies on the globe.
    msc.map_latfile = fltlim(floorf(lat), -90, 89);
    msc.map_lonfile = fltlim(floorf(lon), -180, 179);
    msc.map_mode = map_mode;
    msc.edit_mode = edit_mode;
    msc.apt_index = apt_index;
    msc.nav_index = nav_index;
}

// Written only by a completed Quit; a failure is the writer's notice. The
// start's notice said Quit leaves a file it could not put aside as it is.
static void write_prefs(void)
{
    if (prefs_held_back) return;
    if (!ouf_open(prf_path, kind_text, prefs_version)) return;
    // The corners in the stream's plain form: 33, not 33.000000.
    ouf.unsetf(std::ios::floatfield);
    ouf << msc.map_latfile << '\n' << msc.map_lonfile << '\n';
    ouf << msc.map_mode << '\n' << msc.edit_mode << '\n';
    ouf << msc.apt_index << '\n' << msc.nav_index << '\n';
    ouf_close();
}

// ---- the databases --------------------------------------------------------------------

// The database file name in "additional nav data", its path kept in path
// as the file is named on the disk, where its save goes; 1 when it is open
// on inf1 for its records. Otherwise its table starts empty, after a
// notice: for a file that is not there the unable line, and its save writes
// a new one; one that cannot be read is told with refused and what is wrong
// with it, and a save asks before it replaces that file, and keeps it under
// a name ending in .damaged (the caller marks it unread).
static int open_database(const char* name, char* path, int kind, const char* unable, const char* refused)
{
    C_to_C(name, path);
    ap_dir(nav_data_folder, path);
    // From the open on, path names the file as found on the disk.
    int opened = inf_open(path, kind, world_db_version, 0, path);
    if (opened) return 1;
    inf1.close();
    inf1.clear();
    const char* table = kind == kind_airports ? "airports" : "navaids";
    char instead[line_max];
    if (!inf_fault_there()) {
        char line[line_max];
        snprintf(line, sizeof line, "%s The path I am looking at is as follows:", unable);
        snprintf(instead, sizeof instead,
                 "Terrawright starts without its %s. File > Save %s writes a new file there; the next build of the "
                 "suite writes the shipped one where none is.",
                 table, kind == kind_airports ? "Airports" : "Navaids");
        MACIBM_path_alert(line, path, instead, alert_notice);
        return 0;
    }
    snprintf(instead, sizeof instead,
             "Terrawright starts without its %s. A save asks first, and keeps this file under a name ending in %s.",
             table, aside_ending);
    world_file_refused(refused, path, instead, alert_notice);
    return 0;
}

// A file that is there and was not read is marked unread: a save asks
// before it replaces it. Where none is, a save writes one unasked.
static void read_airports(void)
{
    if (open_database("apt.dat", apt_path, kind_airports, "I am unable to access the airport data file!",
                      "Terrawright cannot read this airport file:"))
        read_apt_records(editor_reading);
    else apt_file_unread = inf_fault_there();
}

// A navaid of a type the save does not write (only 2 to 9 are) is what the
// file holds and a save would lose: that file is asked about first.
static void read_navaids(void)
{
    if (!open_database("nav.dat", nav_path, kind_navaids, "I am unable to access the nav data file!",
                       "Terrawright cannot read this navaid file:")) {
        nav_file_unread = inf_fault_there();
        return;
    }
    read_nav_records(editor_reading);
    // A file that held more than the table keeps is asked about as such.
    for (int n = 0; n <= nav_wrl_max && n < world_nav_max; n++)
        if (!navaid_is_saved(n) && !nav_file_unread) nav_file_unread = 1;
}

// ---- start-up ---------------------------------------------------------------------------

void terrawright_start(void)
{
    clear_terrawright_run_state();
    read_prefs();
    for (const terrain_texture& t : terrain_textures) {
        int w, h;
        OGL_texbmp(bmp_shared, t.id, bmp_terrain, t.name, &w, &h);
    }
    read_terrain();
    read_airports();
    read_navaids();
    // The selections name entries of the tables as loaded.
    msc.apt_index = intlim(msc.apt_index, 0, apt_wrl_max > 0 ? apt_wrl_max : 0);
    msc.nav_index = intlim(msc.nav_index, 0, nav_wrl_max > 0 ? nav_wrl_max : 0);
    MACIBM_startwind(win_main);
}

// Terrawright keeps no run state of its own here: the start-up sets
// everything it uses.
void clear_start_run_state(void) {}

void clear_terrawright_run_state(void)
{
    clear_utils_run_state();
    clear_map_run_state();
    clear_start_run_state();
    clear_obs_run_state();
    clear_apt_run_state();
    clear_nav_run_state();
}

// ---- the frame ------------------------------------------------------------------------------

// Degrees, minutes and seconds of v, each truncated toward zero: a value
// south or west shows all three negative.
static void plot_dms(float v, float y)
{
    int d = (int)v;
    int m = (int)((v - (float)d) * 60.0f);
    int s = intround(((v - (float)d) - (float)m / 60.0f) * 3600.0f);
    OGL_number(7, 50, y, (float)d, 3, 0, 6, 1);
    OGL_number(7, 80, y, (float)m, 2, 0, 6, 1);
    OGL_number(7, 104, y, (float)s, 2, 0, 6, 1);
}

void APPLICATION_update(void)
{
    if (mnw.topwin != win_main) return;
    switch (msc.edit_mode) {
    case mode_terrain: handle_map(); break;
    case mode_obstacles: handle_obs(); break;
    // Any click in the database screens counts as a change.
    case mode_airports:
        handle_apt();
        if (mnw.mouse_clicked) msc.apt_dirty = 1;
        break;
    case mode_navaids:
        handle_nav();
        if (mnw.mouse_clicked) msc.nav_dirty = 1;
        break;
    default: break;
    }
    if (msc.edit_mode != mode_terrain && msc.edit_mode != mode_obstacles) return;
    plot_terrain();
    plot_dms(ret_lat(mnw.my), 30);
    plot_dms(ret_lon(mnw.mx), 12);
}

const char* APPLICATION_main_picture(void)
{
    switch (msc.edit_mode) {
    case mode_terrain: return "TW_MAP";
    case mode_obstacles: return "TW_OBS";
    case mode_airports: return "TW_APT";
    case mode_navaids: return "TW_NAV";
    default: return "";
    }
}

// ---- menus ------------------------------------------------------------------------------------

void APPLICATION_setupmenus(void)
{
    static const char* const adjust = "Adjust the map for editing.";
    static const char* const zoom = "Zoom in or out.";
    MACIBM_create_menu(menu_about, -1, "About");
    MACIBM_append_menu(menu_about, item_about, "About", "Check the version number of this program.");
    MACIBM_create_menu(menu_file, -1, "File");
    MACIBM_append_menu(menu_file, item_save_terrain, "Save Terrain and Obstacles",
                       "Save the terrain and obstacles for this square degree of latitude and longitude to the "
                       "'additional nav data' folder, where it will over-ride any scenery shipped with Volanto.");
    MACIBM_append_menu(menu_file, item_save_airports, "Save Airports",
                       "Save the airports to the 'additional nav data' folder.");
    MACIBM_append_menu(menu_file, item_save_navaids, "Save Navaids",
                       "Save the NAVAIDS to the 'additional nav data' folder.");
    MACIBM_append_menu(menu_file, item_file_rule, "-", "");
    MACIBM_append_menu(menu_file, item_quit, "Quit", "Quit World-Building");
    MACIBM_create_menu(menu_edit, -1, "Edit");
    MACIBM_append_menu(menu_edit, item_edit_terrain, "Terrain",
                       "Edit terrain for this square degree of latitude and longitude.");
    MACIBM_append_menu(menu_edit, item_edit_obstacles, "Obstacles",
                       "Edit obstacles for this square degree of latitude and longitude.");
    MACIBM_append_menu(menu_edit, item_edit_airports, "Airports", "Edit airports for the entire planet.");
    MACIBM_append_menu(menu_edit, item_edit_navaids, "Navaids", "Edit NAVAIDS for the entire planet.");
    MACIBM_create_menu(menu_special, -1, "Special");
    MACIBM_append_menu(menu_special, item_pan_up, "Pan Up       [arrow]", adjust);
    MACIBM_append_menu(menu_special, item_pan_down, "Pan Down     [arrow]", adjust);
    MACIBM_append_menu(menu_special, item_pan_left, "Pan Left     [arrow]", adjust);
    MACIBM_append_menu(menu_special, item_pan_right, "Pan Right    [arrow]", adjust);
    MACIBM_append_menu(menu_special, item_zoom_in, "Zoom In          [+]", zoom);
    MACIBM_append_menu(menu_special, item_zoom_out, "Zoom Out         [-]", zoom);
    MACIBM_append_menu(menu_special, item_special_rule_1, "-", "");
    MACIBM_append_menu(menu_special, item_advance_edit, "Advance Edit     [m]",
                       "Go to next editing mode when in edit terrain or obstacle mode.");
    MACIBM_append_menu(menu_special, item_texture_mode, "Texture Mode [SPACE]",
                       "See how the textures will look in Volanto. Use this option to tune your coastlines (by "
                       "selecting which polys are on water) to avoid any weird texturing artifacts.");
    MACIBM_append_menu(menu_special, item_auto_flatten, "Auto-Flatten Water",
                       "This will cause Terrawright to automatically flatten all contiguous water in this file so "
                       "you don't have to. Do not do this on a file with steeply-flowing rivers!");
    MACIBM_append_menu(menu_special, item_special_rule_2, "-", "");
    MACIBM_append_menu(menu_special, item_cycle_grid, "Cycle Thru Grid  [g]",
                       "This cycles through grid detail at moderate-to-high zooms on the map. No grids at lower res.");
}

int APPLICATION_item_marked(int item)
{
    if (item >= item_edit_terrain && item <= item_edit_navaids) return msc.edit_mode == item;
    if (item == item_texture_mode) return msc.draw_tex != 0;
    return 0;
}

// Each question asked only for its own unsaved work; a Cancel at any of
// them keeps the program running with nothing written.
static void quit(void)
{
    if (!handle_save(mode_terrain, msc.map_dirty)) return;
    if (!handle_save(mode_airports, msc.apt_dirty)) return;
    if (!handle_save(mode_navaids, msc.nav_dirty)) return;
    quit_save_lost = "Terrawright's preferences (the square and the modes it opens with) were not saved.";
    write_prefs();
    quit_save_lost = nullptr;
    gdone = 1;
}

// The terrain sub-modes in turn; the obstacle modes delete, drag and
// select in turn, and a placing mode stays until another is picked.
static void advance_edit(void)
{
    if (msc.edit_mode == mode_terrain) msc.map_mode = intwrap(msc.map_mode + 1, map_mode_move, map_mode_paint);
    if (msc.edit_mode != mode_obstacles) return;
    if (msc.obj_mode == obs_delete) msc.obj_mode = obs_drag;
    else if (msc.obj_mode == obs_drag) msc.obj_mode = obs_select;
    else if (msc.obj_mode == obs_select) msc.obj_mode = obs_delete;
}

static int on_map(void) { return msc.edit_mode == mode_terrain || msc.edit_mode == mode_obstacles; }

void APPLICATION_handlemenu(int item)
{
    switch (item) {
    case item_about: MACIBM_alert("", "", "", "", alert_about); break;
    case item_save_terrain: writeout(mode_terrain); break;
    case item_save_airports: writeout(mode_airports); break;
    case item_save_navaids: writeout(mode_navaids); break;
    case item_quit: quit(); break;
    case item_edit_terrain:
    case item_edit_obstacles:
    case item_edit_airports:
    case item_edit_navaids:
        msc.edit_mode = item;
        MACIBM_startwind(win_main);
        break;
    case item_pan_up:
    case item_pan_down:
    case item_pan_left:
    case item_pan_right:
    case item_zoom_in:
    case item_zoom_out: handle_zoom(item); break;
    case item_advance_edit: advance_edit(); break;
    case item_texture_mode:
        if (on_map()) msc.draw_tex = msc.draw_tex ? 0 : 1;
        break;
    case item_auto_flatten:
        if (on_map()) auto_flatten_water();
        break;
    case item_cycle_grid: msc.grid_res = intwrap(msc.grid_res + 1, 0, 4); break;
    default: break;
    }
}

// ---- keys ---------------------------------------------------------------------------------------

void APPLICATION_handlekey(char key, int)
{
    switch (key) {
    case '+':
    case '=': APPLICATION_handlemenu(item_zoom_in); break;
    case '-':
    case '_': APPLICATION_handlemenu(item_zoom_out); break;
    case 'm':
    case 'M': APPLICATION_handlemenu(item_advance_edit); break;
    case ' ': APPLICATION_handlemenu(item_texture_mode); break;
    case 'g':
    case 'G': APPLICATION_handlemenu(item_cycle_grid); break;
    default: break;
    }
}

void arrow_keys(int dir)
{
    switch (dir) {
    case 1: APPLICATION_handlemenu(item_pan_up); break;
    case 2: APPLICATION_handlemenu(item_pan_left); break;
    case 3: APPLICATION_handlemenu(item_pan_down); break;
    case 4: APPLICATION_handlemenu(item_pan_right); break;
    default: break;
    }
}
