// Terrawright's state and its files: the editor record msc, the scenery
// square in memory (grid, object slots, coastline points), where the
// airport and navaid databases were read (their tables are the library's,
// in feet), and the square's reader and the writers of the square and the
// two databases with their save question. Owns every record listed here;
// the editing screens write them, the files here read and save them.
#pragma once
#include "HL_BTN.h"
#include "HL_FUNCT.h"
#include "HL_FUNCT_world.h"
#include "Hl_types.h"

// ---- the editor record ---------------------------------------------------------

// Edit modes, which are also the Edit menu's items and the kinds the save
// functions take.
const int mode_terrain = 200;
const int mode_obstacles = 201;
const int mode_airports = 202;
const int mode_navaids = 203;

// The terrain screen's sub-modes (msc.map_mode), in the order its radio
// boxes and the Advance Edit command take them.
const int map_mode_move = 0;            // a held button drags the nearest grid point
const int map_mode_pick = 1;            // a press picks the point the elevation field edits
const int map_mode_water = 2;           // a press toggles the cells under it between water and land
const int map_mode_turn = 3;            // ... turns their texture a quarter
const int map_mode_paint = 4;           // ... gives them the chosen texture set

// The object kinds of a slot (obj_type) are the scenery file's
// (HL_FUNCT.h), and msc.obj_mode shares them: the obstacle screen places
// kinds obj_placed_first .. obj_obstacle_last and obj_custom. Kind 1, the
// airport's tower, comes with its airport. A read leaves obj_end_mark in
// the slot after its last object.
const int obj_empty = 0;
const int obj_placed_first = obj_building;

// The obstacle screen's other sub-modes (msc.obj_mode), outside the kinds it places.
const int obs_delete = 0;               // a press empties the nearest object's slot
const int obs_select = 98;              // a press selects the nearest object
const int obs_drag = 99;                // ... and the held button drags it
static_assert(obs_delete < obj_placed_first && obs_select > obj_custom && obs_drag > obj_custom,
              "a sub-mode is no kind the obstacle screen places");

const int custom_textures = 100;       // texture id 2000 + k is the square's texname[k]
const int texname_len = 40;

// In this order; every field but texname is 32 bits.
struct miscstruct {
    int edit_mode;            // mode_terrain .. mode_navaids
    int grid_res;             // grid lines drawn on the map, 0..4
    int map_dirty;            // the square has unsaved changes
    int apt_dirty;            // the airport database has unsaved changes
    int nav_dirty;            // the navaid database has unsaved changes
    float map_latfile;        // south-west corner of the square, whole degrees
    float map_lonfile;
    float map_zoom;           // 1.0 shows the whole square
    float map_os_lat;         // pan offset, degrees
    float map_os_lon;
    int map_mode;             // terrain sub-mode map_mode_move .. map_mode_paint
    int map_coast_i;          // coastline points held
    int map_i_elev;           // column 0..59 of the point in the elevation field
    int map_j_elev;           // row 0..79
    int map_texset;           // 0 the library's textures, k + 1 the square's texname[k]
    int draw_tex;             // 1 draws the map textured
    int obj_mode;             // obs_delete, obs_select, obs_drag, or the object kind a press places
    int obj_index;            // selected object slot
    int apt_index;            // selected airport
    int rwy_index;            // selected runway
    int nav_index;            // selected navaid
    char texname[custom_textures][texname_len];   // "Untitled" marks a free entry
};
extern miscstruct msc;

// ---- the scenery square ---------------------------------------------------------

// 60 columns west to east by 80 rows south to north of points, [i][j]; the
// cell whose south-west corner is point (i, j) owns its planest and planetex.
const int square_cols = 60;
const int square_rows = 80;
extern float planelat[square_cols][square_rows];       // degrees
extern float planelon[square_cols][square_rows];
extern float planey[square_cols][square_rows];         // elevation, m
extern int is_water[square_cols][square_rows];
// [a][b] the cell's corner a columns east and b rows north, then s and t.
extern float planest[square_cols][square_rows][2][2][2];
extern int planetex[square_cols][square_rows];         // below 2000 the library's, 2000 + k texname[k]

// Object slots, of the object kinds above: obstacles (height ft in
// obj_hddz), custom objects (heading in obj_hddz, their file in obj_name),
// empty slots, and the end mark a read leaves.
const int obj_slots = 60000;
const int obj_name_len = 40;
extern int obj_type[obj_slots];
extern float obj_lat[obj_slots], obj_lon[obj_slots], obj_hddz[obj_slots];
extern char obj_name[obj_slots][obj_name_len];

// Coastline points inside the square, in file order; msc.map_coast_i of them.
const int coast_max = 3000;
extern float coast_lat[coast_max], coast_lon[coast_max];

// ---- the databases ----------------------------------------------------------------

// The library's airport, runway and navaid tables (HL_FUNCT_world.h), as
// read from "apt.dat" and "nav.dat": heights and runway sizes stay feet and
// names as written, for the files are saved again; navaids from slot 0 on.
// Full paths of "apt.dat" and "nav.dat"; both databases are saved where they were read.
extern char apt_path[path_max], nav_path[path_max];

// ---- the square's file and the saves ---------------------------------------------

// The library's modal windows as Terrawright calls them; each starts as the
// function of its name, and tests point them at scripted answers.
struct utils_call_record {
    int (*MACIBM_nuke_alert)(const char* name);
    int (*MACIBM_opensave)(int mode, int kind, char* name, char* path);
    int (*MACIBM_replace_alert)(const char* name);
};
extern utils_call_record utils_calls;

// Every object slot empty (type 0, name "?", 100 ft), and every custom
// texture entry "Untitled".
void clear_objects(void);
void clear_texnames(void);
// The grid at msc.map_latfile, map_lonfile as a flat sea at 0 m with
// nothing on it (no objects, texture names or custom cells), textured. Not
// a square shown: only read_terrain shows one.
void flat_sea(void);
// No square shown yet: read_terrain's first square, damaged, is the sea.
// clear_utils_run_state calls it.
void clear_files_run_state(void);
// Loads the square at msc.map_latfile, map_lonfile from "additional nav
// data" with its objects, custom textures and coastline points, and resets
// the view: the square shown. No file: a flat sea. A file that cannot be
// read or is damaged: a notice, and another square it showed before stays,
// msc.map_latfile and map_lonfile back on it; with none (the first square
// of a run) the flat sea stands in, over a file a save asks before it
// replaces.
void read_terrain(void);
// Saves the square (mode_terrain), the airports (mode_airports) or the
// navaids (mode_navaids) to the file by the name it has on the disk; 1 when
// the whole file reached the disk, which clears that dirty flag. The flat
// sea standing in for a square's file that could not be read, and a
// database the start left lines of out, replace that file only on the
// replace question's Replace, which keeps the old file beside it as
// NAME.damaged (NAME.2.damaged ... when that is taken), put back when the
// save then fails; a Cancel writes nothing and gives 0. Any other kind
// writes nothing and gives 0.
int  writeout(int kind);
// 1 when the navaid in slot n is one a save writes (types 2 to 9; 0 is deleted).
int  navaid_is_saved(int n);
// Before a change would lose unsaved work of that kind (dirty is its flag):
// asks whether to save; 1 when the caller may go on (nothing to save, saved,
// or not to be saved), 0 when the user cancelled or the save failed.
int  handle_save(int kind, int dirty);
// The path of the scenery square at (lat, lon) in "additional nav data".
void square_path(float lat, float lon, char out[path_max]);
// A file the open dialog chose (its name and full path) named in a square's
// record only when the simulator will find it by that name: directly in
// folder, ending in extension (all lower or all upper case), 1 to len - 1
// characters before it. 1 then, with out (len bytes) that name, zero-filled;
// 0 leaves out alone.
int  take_dialog_name(const char* name, const char* path, const char* folder, const char* extension, char* out,
                      int len);

// The tests' reset: msc cleared, the grid a flat sea with empty slots and
// no square shown, the databases empty and the call record back to the
// library's question.
void clear_utils_run_state(void);

// ---- the map: coordinates and drawing (UTILS_draw.cpp) ---------------------------

// The map rectangle in 800 x 600 units.
const float map_x1 = 168, map_y1 = 5, map_x2 = 795, map_y2 = 579;
// Where plot_terrain last drew each grid point; the editing screens hit-test against it.
extern float flt_plotx[square_cols][square_rows], flt_ploty[square_cols][square_rows];
// Map x and y of a longitude and latitude, and back, at the current zoom and pan.
float ret_x(float lon);
float ret_y(float lat);
float ret_lon(float x);
float ret_lat(float y);
// The whole map for one frame, in the terrain and obstacle modes.
void plot_terrain(void);
// The reset of the map's and the terrain screen's run state.
void clear_map_run_state(void);

// ---- the terrain screen (UTILS_map.cpp) -------------------------------------------

// Pans (300..303) or zooms (304, 305) the map, then holds zoom and pan to their limits.
void handle_zoom(int cmd);
// The map's zoom and pan buttons on the frame of a click; the terrain and
// obstacle screens share them.
void handle_map_buttons(void);
// The terrain screen for one frame.
void handle_map(void);

// The buttons the screens' pictures draw and the program only hit-tests,
// each drawn a unit inside its box and taken on what is drawn
// (in_inset_button). The map's zoom, on the terrain and obstacle screens:
const win_box map_zoom_in_box = {106, 561, 156, 577};
const win_box map_zoom_out_box = {106, 544, 156, 560};
// its pan arrows, whose boxes meet where nothing is drawn:
const win_box map_pan_up_box = {122, 519, 141, 537};
const win_box map_pan_left_box = {104, 500, 122, 519};
const win_box map_pan_right_box = {141, 500, 159, 519};
const win_box map_pan_down_box = {122, 482, 141, 500};
// the custom texture list's arrows, above and below its rows.
const win_box texture_list_up_box = {25, 216, 158, 229};
const win_box texture_list_down_box = {25, 52, 158, 65};
// Lays flat every water cell of which three corners stand at one height.
void auto_flatten_water(void);
// The screen's own run state (the texture list's scroll); clear_map_run_state calls it.
void clear_terrain_screen_state(void);

// ---- the obstacle screen (UTILS_obs.cpp) --------------------------------------------

// The obstacle screen for one frame.
void handle_obs(void);
// The custom object's file box, drawn sunk on these edges (on_drawn).
const win_box object_file_box = {9, 167, 158, 183};
// The reset of the obstacle screen's run state.
void clear_obs_run_state(void);

// ---- the airport and runway screen (UTILS_apt.cpp) ------------------------------------

// Record kinds of cop_aptrwy and adddel_aptrwy.
const int aptrwy_airport = 1;
const int aptrwy_runway = 10;
// The most runways one airport is given here; a file may hold more.
const int runways_per_airport = 19;

// The runway diagram's zoom (1 shows every runway of the airport) and pan in
// window units: kept for the whole run and shared by every airport.
struct apt_view_record {
    float zoom;
    float os_x, os_y;
};
extern apt_view_record apt_view;

// The airport and runway screen for one frame.
void handle_apt(void);
// Its buttons, drawn by its picture a unit inside these boxes
// (in_inset_button). Adding and deleting:
const win_box delete_airport_box = {18, 378, 291, 396};
const win_box add_airport_box = {18, 355, 291, 373};
const win_box delete_runway_box = {95, 252, 292, 270};
const win_box add_runway_box = {95, 229, 292, 247};
// the runway diagram's pan arrows and zoom, in a corner of the diagram
// where no runway is drawn or picked.
const win_box diagram_left_box = {327, 175, 344, 193};
const win_box diagram_right_box = {364, 175, 381, 193};
const win_box diagram_down_box = {345, 156, 362, 173};
const win_box diagram_up_box = {345, 194, 362, 210};
const win_box diagram_zoom_in_box = {328, 234, 379, 248};
const win_box diagram_zoom_out_box = {328, 217, 379, 231};
// Copies airport (aptrwy_airport) or runway (aptrwy_runway) record src over dst.
void cop_aptrwy(int kind, int dst, int src);
// Inserts (add 1) a new airport or runway at the selected one, or deletes
// (add 0) the selected one, keeping every airport's runways consecutive and
// in airport order. force 1 skips the per-airport runway counts. Refused
// whatever force says: an airport while either table is full (its runway
// needs a slot), a runway while the runway table is full, and the only
// airport. Both selections are inside the tables and the selected
// airport's runways afterwards.
void adddel_aptrwy(int kind, int add, int force);
// Runway r as the runway list shows it: number and side, then its
// reciprocal, "09L / 27R"; a missing side is a blank. out holds 10.
void runway_list_text(int r, char out[10]);
// The reset of the airport screen's run state.
void clear_apt_run_state(void);

// ---- the navaid screen (UTILS_nav.cpp) --------------------------------------------------

// The navaid screen for one frame: the navaids of one chosen type listed,
// the selected one's fields edited, one of the type added or deleted.
// Raises nav_wrl_max to the highest slot in use after an add.
void handle_nav(void);
// Its buttons, drawn by its picture a unit inside these boxes (in_inset_button).
const win_box delete_navaid_box = {368, 375, 643, 395};
const win_box add_navaid_box = {368, 350, 643, 370};
// The reset of the navaid screen's run state: the chosen type back to NDB.
void clear_nav_run_state(void);

// ---- start-up, menus and keys (UTILS_start.cpp) ---------------------------------------

// The bar's menus, left to right.
const int menu_about = 0;
const int menu_file = 1;
const int menu_edit = 2;
const int menu_special = 3;

// Menu items: menu x 100 + position; Quit, 104, is item_quit, in program.h.
const int item_about = 0;
const int item_save_terrain = 100;
const int item_save_airports = 101;
const int item_save_navaids = 102;
const int item_file_rule = 103;
const int item_edit_terrain = 200;
const int item_edit_obstacles = 201;
const int item_edit_airports = 202;
const int item_edit_navaids = 203;
const int item_pan_up = 300;
const int item_pan_down = 301;
const int item_pan_left = 302;
const int item_pan_right = 303;
const int item_zoom_in = 304;
const int item_zoom_out = 305;
const int item_special_rule_1 = 306;
const int item_advance_edit = 307;
const int item_texture_mode = 308;
const int item_auto_flatten = 309;
const int item_special_rule_2 = 310;
const int item_cycle_grid = 311;

// Terrawright's start-up after the library's: defaults, preferences,
// terrain textures, the square and both databases. The entry calls it, then
// runs the frame loop.
void terrawright_start(void);
// The arrow keys while no window is open: 1 up, 2 left, 3 down, 4 right.
void arrow_keys(int dir);
// The reset of the start-up's and the keys' run state.
void clear_start_run_state(void);
// Every reset above: the records at their defaults (msc, a flat sea, empty
// object and navaid slots) and each screen's state as a new run has it.
void clear_terrawright_run_state(void);
void APPLICATION_setupmenus(void);
void APPLICATION_update(void);
void APPLICATION_handlemenu(int item);
void APPLICATION_handlekey(char key, int flag);
