// Skycaster, the weather briefing: the reporting stations' weather, the
// briefing record, and the start-up that fills them and the library's
// airport and runway tables from "apt.dat" (feet kept), the simulator's
// preferences and "WORLD.RWX". Owns the stations, bri and the phrase
// numbers; the briefing text (Brief_text.cpp) reads them.
#pragma once
#include "HL_FUNCT.h"
#include "HL_FUNCT_world.h"
#include "Hl_types.h"

// ---- world tables ------------------------------------------------------------

// The library's airport and runway tables (HL_FUNCT_world.h), as read from
// "apt.dat": heights and runway sizes stay feet. An airport has a position
// only when it owns a runway (apt_has_runway).

// ---- stations ------------------------------------------------------------------

// Every value a report did not give holds wxr_missing.
const int wxr_capacity = 2000;
const float wxr_missing = -99.0f;
const int wxr_missing_int = -99;

extern int wxr_apt_max;                              // stations in the table
extern char wxr_id[wxr_capacity][6];
extern char wxr_name[wxr_capacity][40];
extern float wxr_lat[wxr_capacity], wxr_lon[wxr_capacity];   // the airport's first runway
extern float wxr_z_time[wxr_capacity];               // hours x 100 + minutes, zulu
extern int wxr_cld_type[wxr_capacity];               // 1 clear, 2 scattered, 3 broken, 4 overcast
extern float wxr_cld_base[wxr_capacity], wxr_cld_tops[wxr_capacity];   // m above the station
// A report's cloud layers as reported, bases m above the station; 0 layers
// for the preferences' station and a report that gave none.
extern int wxr_cld_layers[wxr_capacity];
extern wxr_layer wxr_cld_layer[wxr_capacity][wxr_layer_max];
extern float wxr_vis[wxr_capacity];                  // m
extern int wxr_obs_vis[wxr_capacity];                // 1 thunderstorms, 2 rain, 3 rain and fog, 4 showers
extern int wxr_obs_den[wxr_capacity];                // 1 light, 2 moderate, 3 heavy
extern int wxr_obs_snow[wxr_capacity];               // 1 when the report said snow (kept as rain's kinds)
extern float wxr_temp[wxr_capacity], wxr_dewp[wxr_capacity];
extern float wxr_wnd_dir[wxr_capacity], wxr_wnd_spd[wxr_capacity], wxr_wnd_gus[wxr_capacity];  // deg, knots
extern float wxr_baro[wxr_capacity];                 // inHg

// Every weather value of station s back to missing.
void clear_station(int s);

// ---- the briefing ----------------------------------------------------------------

struct briefstruct {
    int dep_apt, dst_apt;        // airport indices
    float alt_ft;                // planned cruise altitude
    float cruise_kts;            // 0 until an aircraft is read
    float etd_zulu;              // hours x 100 + minutes
};
extern briefstruct bri;

// The eight phrase numbers kept from frame to frame: four openings (1..6),
// then four interjections (1..9).
const int phrase_count = 8;
extern int phrase[phrase_count];

// Paragraphs hold 399 characters and the end; anything longer stops there.
const int paragraph_size = 400;
const int paragraph_count = 5;
extern char paragraph[paragraph_count][paragraph_size];

// Appends the spoken report of station s to text (paragraph_size), with
// interjection number f.
void spit_a_field(char* text, int s, int f);
// Builds the five paragraphs from the stations, bri and pln[0] (openings by
// i1..i4, interjections by f1..f4) and draws them; with no station only the
// first, the flight's own, is written.
void gen_rep(int i1, int i2, int i3, int i4, int f1, int f2, int f3, int f4);
// Only the building, for gen_rep and the tests.
void build_briefing(int i1, int i2, int i3, int i4, int f1, int f2, int f3, int f4);
// The stations gen_rep speaks: the departure's nearest, then the
// destination's three nearest, nearest first.
void choose_stations(int station[4]);

// ---- aircraft and start-up -----------------------------------------------------

// Reads the aircraft at pln[0].C_path and sets bri.cruise_kts from the
// record. A file that is missing, damaged, foreign or outside the loader's
// bounds leaves pln[0] as it was, and is told in a notice: chosen is 1 when
// the user picked the file in the field, which keeps the aircraft it had; 0
// for the preferences' aircraft at start-up, which the start leaves
// untitled, and where one not there is silent (Volanto tells it). 1 when the
// file was taken.
int  prep_plane(int chosen);

// The start-up's first step, and every test's: the airport and navaid
// tables and the stations empty, the briefing record clear, the phrase
// numbers at 1, no paragraph written and no report's time to depart by.
void clear_skycaster_run_state(void);
// Skycaster's start-up: the editors' shell, then the data below.
void start_skycaster(void);
// The start-up after the shell, over the state clear_skycaster_run_state
// left: "apt.dat", the preferences at prf_path and "WORLD.RWX" from the
// program folder into the tables, the aircraft, the departure time. No
// weather at all, and reports that do not read, are told in a notice, and
// the briefing goes on.
void load_briefing_data(void);
// Each source alone. An airport file that cannot be opened or read ends the
// start; its lines that do not read are left out, after a notice. The
// preferences return 1 when they were read whole; a damaged file is a
// notice and gives 0, as a missing one does. The reports return 1 when a
// report of their file is of an airport of the table, which empties the
// table first; 0 when there is no file; -1 when it is there but a folder,
// empty, not opening or without a line that reads, with inf_fault saying
// which and the table as it was; reports_unplaced when its reports read but
// none is of an airport of the table (inf_fault.path names the file), the
// table as it was. Stations past the table's end, reports with a word
// where the visibility belongs and a file cut short are told in a notice
// each: the first wxr_capacity stations are taken, the others left out.
const int reports_unplaced = -2;
void read_airports(void);
int  read_briefing_prefs(const char* path);
int  read_reports(const char* path);

// ---- menus ---------------------------------------------------------------------

// The bar's menus and their items, menu x 100 + index. The File menu's Quit
// is the library's item_quit (program.h), which a close request from the
// desktop sends too.
const int menu_about = 0;
const int menu_file = 1;
const int item_about = 0;
