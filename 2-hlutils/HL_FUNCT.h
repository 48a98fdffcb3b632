// Numeric and string helpers every module calls, and the suite's own random
// source. Every float-to-integer conversion truncates toward zero; intround
// is the one rounding rule. Comparisons are inclusive unless said. Also the
// scenery's packed codes and square names, the weather-report decoder and
// the reader of the report file's records, and, in the simulator, the
// terrain classes and ground height over the region grid that the region
// loader fills and the lookup of the nearest report; in Terrawright, the
// same terrain classes over its square, the coastline file names and the
// packing of runway light codes.
#pragma once
#include <iosfwd>

// ---- numbers -------------------------------------------------------------

int   intround(float x);                    // halves away from zero
float fltnear(float x, float step);         // nearest multiple of step
int   intnear(int n, int step);
float sqr(float x);
float signsqr(float x);                     // x * |x|
float pythag(float a, float b);
float pythag3(float a, float b, float c);
// Not limited to the interval. Inline: the weather's fractal calls it along
// every centre line of a region's fields.
inline float interp(float x1, float y1, float x2, float y2, float x)
{
    return (y2 - y1) / (x2 - x1) * (x - x1) + y1;
}
float closer_assymp(float a, float b, float t);
float fallout(float v, float lo, float hi); // a value inside the band goes to its nearer edge
int   intlim(int v, int lo, int hi);
float fltlim(float v, float lo, float hi);
int   intwrap(int v, int lo, int hi);       // one period only
int   intwrap_all(int v, int lo, int hi);   // any number of periods
int   degwrap(int deg);                     // any whole degree, any turns, into 0..359
float fltwrap(float v, float lo, float hi); // one period only
float fltwrap_all(float v, float lo, float hi);   // any number of periods
int   intrange(int v, int lo, int hi);
int   fltrange(float v, float lo, float hi);
int   fltbox(float x, float y, float x1, float y1, float x2, float y2);
int   intmin2(int a, int b);
int   intmax2(int a, int b);
float fltmin2(float a, float b);
float fltmax2(float a, float b);
float fltmin4(float a, float b, float c, float d);
float fltmax4(float a, float b, float c, float d);
void  bol_switch(int* a, int* b);
#ifndef PROG_VOLANTO
float fltmax3(float a, float b, float c);
void  flt_switch(float* a, float* b);
#endif
void  sec_to_hrs_min(float seconds, int* hours, int* minutes);

// Planar turns by an angle in degrees: rx2d/ry2d turn (x, y) clockwise,
// rx3d/rz3d turn (x, z) the other way.
float rx2d(float x, float y, float angle);
float ry2d(float x, float y, float angle);
float rx3d(float x, float z, float angle);
float rz3d(float x, float z, float angle);

// ---- random numbers ------------------------------------------------------

// The 15-bit random source (0 to 32767), the same on every machine.
void  rnd15_seed(unsigned seed);
int   rnd15(void);
int   intrand(int lo, int hi);              // lo..hi, never hi + 1
float fltrand(float lo, float hi);          // lo..hi inclusive

// ---- strings (zero-terminated, in the caller's arrays) --------------------

void  C_to_C(const char* src, char* dst);   // a null src leaves dst alone
void  C_plus_C(const char* a, const char* b, char* dst);
void  app_C(char* dst, const char* tail);
void  str_switch(char* a, char* b);         // through the scratch line C_s
int   char_to_int(char c);                  // digits, '+' 1, '-' -1, else 0
char  int_to_char(int n);                   // 1..9 give '1'..'9', else '0'
int   str_is_int(const char* s);            // empty counts as an integer
int   str_to_int(const char* s);            // 1 to 4 digits, else -1
void  int_to_str(int n, char* out);         // five digit places at most
int   str_is_frac(const char* s);           // "3/4"
float str_to_frac(const char* s);           // -1.0 when not a usable fraction

// ---- aircraft geometry -----------------------------------------------------

// Where the parts, elements and bodies of pln[p] sit. Arms: x right, y up,
// z aft, in the unit the record holds; angles in the record are degrees.
// They read pln[p] and never write it.
float latsign(int part, int p);                           // -1.0 left side, +1.0 right
float get_wing_rarm(int part, int element, int p);        // span distance of the element's centre
float get_wing_Xarm(int part, float rarm, int p);         // point at span distance rarm
float get_wing_Yarm(int part, float rarm, int p);
float get_wing_Zarm(int part, float rarm, int p);
int   f_body_s_dim(int part, int p);                      // body stations, 0..18
int   f_body_r_dim(int part);                             // points per cross-section, 0..16
int   have_this_part(int part, int p);                    // 1 when the part exists
// A surface's least semi-span (least_surface_semilen) in the unit the
// record holds: feet in the editors, metres once the simulator's loader
// has converted the lengths. A surface must pass it to be a part at all.
float least_semilen_in_record(void);
// Anchor of a part's body points; outputs untouched for parts without one.
void  get_body_os(int part, float* x, float* y, float* z, int p);

// ---- terrain codes, light codes and scenery file names ----------------------

// Unpacks a scenery square's terrain code: the water flag, the texture, and
// for a transition texture its corner coordinates st[di][dj][s, t] (left as
// they were when the code has no orientation).
void  code_to_state(int* water, float st[2][2][2], unsigned* texture, int code);
// Unpacks a runway code: kind 62..66 (surface) and per end 0, 1 the three
// light digits a (glide-slope indicator), b (runway lights), c (approach
// lights), a digit 0 read as 1.
void  code_to_lgts(int* kind, int a[2], int b[2], int c[2], int code);
char  code_to_char(int code);        // 0 blank, 1..10 digits, 11..36 capitals, else '0'
int   char_to_code(char c);          // the inverse; any other character 1
// The scenery square file of the square with south-west corner (lat, lon),
// relative to a scenery folder: "+030-120/+033-119.env"; out holds 22.
void  return_latlon_str_ENV(int lat, int lon, char* out);
// The object kinds of a scenery square file's records, kept in obj_type by
// the simulator's object ring and Terrawright's slots alike: obstacles
// (obj_obstacle_first .. obj_obstacle_last, with a height in feet) and
// custom objects (a heading and a model file's name); obj_end_mark ends the
// file's list. The simulator builds an airport's tower with its airport,
// never from the file.
const int obj_tower = 1;
const int obj_building = 2;
const int obj_mast = 3;
const int obj_pylon = 4;
const int obj_headed_tower = 5;
const int obj_chimney = 6;
const int obj_custom = 8;
const int obj_end_mark = 99;
const int obj_obstacle_first = obj_tower;
const int obj_obstacle_last = obj_chimney;
#ifdef PROG_TERRAWRIGHT
// The coastline file of the 10-degree block holding the square at south-west
// corner (lat, lon): "+030-120.cst"; out holds 13.
void  return_latlon_str_COAST(float lat, float lon, char* out);
// Packs a runway's surface texture (62..66) and per end 0, 1 the positions
// from 1 of its glide-slope indicator (1..3), runway lights and approach
// lights (1..6) into its code; code_to_lgts undoes it. A value out of its
// range adds nothing.
int   lgts_to_code(int surface, const int gls[2], const int rwy[2], const int app[2]);
#endif
// Lays out a cell's corner coordinates v, in the order s00, s01, s11, s10,
// t00, t01, t11, t10, into st[di][dj][s, t].
void  put_corners(float st[2][2][2], const float* v);

// ---- terrain classes and local height (the simulator's region grid, or
// Terrawright's square) --------------------------------------------------

// 1 when (px, pz) lies inside the clockwise edge (x1, z1) -> (x2, z2),
// widened by margin (x east, z south).
int   inside_cw_reg(float x1, float z1, float x2, float z2, float px, float pz, float margin);
// 1 when (px, pz) passes inside_cw_reg for every edge of the convex region
// of n corners (x, y, z; y unused) listed clockwise, from corner k to k + 1
// and from the last back to the first.
int   inside_cw_poly(const float (*corner)[3], int n, float px, float pz, float margin);
// n = a x b, unit length; (0, 1, 0) for a cross product of length 0.
void  find_normal_vects(const float a[3], const float b[3], float n[3]);
// Built into the programs that hold a terrain grid: the simulator's region,
// whose slopes are measured in metres, and Terrawright's square, in degrees.
void  set_st(int i, int j, float s00, float s01, float s11, float s10,
             float t00, float t01, float t11, float t10, unsigned tex);
int   coast(int i, int j);           // the cell is of the current border set
void  new_border(unsigned base, unsigned other, unsigned edge, unsigned outer, unsigned inner,
                 int rows, int cols);
// Water, flat land and steep land for every cell below 2000, then the
// transitions between them; after the region loader has filled the grid.
void  assign_terrain_texes(int rows, int cols);
// The terrain textures: the classes first, then their transitions, the
// order both programs load them in; each id's file in "terrain/".
struct terrain_texture {
    int id;
    const char* name;
};
const int terrain_texture_count = 12;
extern const terrain_texture terrain_textures[terrain_texture_count];
// The simulator's: the height (m) of the ground under (x, z), and with with_surfaces of a
// platform, a ship's deck or a bumpy surface there; vx, vz get the surface's
// velocity (vy only on a deck). *i, *j: the cell to start the search from,
// then the cell found.
float find_local_h(float x, float z, float* vx, float* vy, float* vz, int* i, int* j, int with_surfaces);

// ---- weather reports -------------------------------------------------------

// Decodes one surface report ("KXYZ 1150 25 SCT 80 BKN 5 R- 72/65/2710/992")
// into the thirteen weather values; elevation (m) is the station's. Each
// output is written only when its part of the report is there, so the
// caller's values stand for the rest. Only the first 40 words and the
// group's first five fields are looked at. 1 when the report reads; 0 when
// a word stands where its visibility belongs ("CLR ten 59/40/..."), with
// inf_fault holding that word and field, for the caller's notice to name
// its file and station.
int   decode_wxr(const char* report, float elevation, float* time, int* cover, float* base, float* top,
                 float* visibility, int* kind, int* strength, float* temperature, float* dew_point,
                 float* wind_dir, float* wind_speed, float* gust, float* barometer);
// A reported cloud layer, as a briefing or an ATIS says it.
struct wxr_layer {
    int cover;     // 2 scattered, 3 broken, 4 overcast
    float base;    // m above sea level
};
// The layers a briefing's paragraph and an ATIS make room for.
const int wxr_layer_max = 4;
// Each cloud layer of a report in the order reported (lowest first), its
// base above elevation (m) as decode_wxr's; returns how many, the first
// wxr_layer_max of a sky of more. 0 for a clear sky or a report without a
// sky or without its temperature group, whatever decode_wxr gives its cover.
int   wxr_layers(const char* report, float elevation, wxr_layer layer[wxr_layer_max]);
// A visibility below 3 miles, where visual flight ends, as a report gives
// it: whole miles and eighths, to the nearest eighth, reduced (2 1/2 is
// 2, 1, 2) and never rounded up to 3; *of is 0 for a whole number.
void  visibility_fraction(float miles, int* whole, int* part, int* of);
// 1 when the report's weather word is snow (S, SW and their strengths),
// which decode_wxr gives the kind and strength of rain, so that a briefing
// can say what the report says.
int   wxr_snow(const char* report);
// The next record of a "WORLD.RWX" stream that reads: its four-character
// station id (id holds 5) and its report (report holds line_max). A line
// too short for an id and a separator, or whose id or time field does not
// read, is no station and is passed over; so is a last line without its end
// that does not end in a whole group (temperature/dew point/wind/barometer),
// where the file was cut. 0 at the end of the stream.
int   next_wxr_record(std::istream& in, char* id, char* report);
// After its records were read to the stream's end: fault_none when the file
// reads, else the fault, with inf_fault holding it (found, and the line it
// ends at): fault_empty, fault_cut for a last line without its end that does
// not end whole, which was cut there and left out (the reports before it
// read), fault_foreign for a file without a line that reads as a report
// (records is how many did).
int   wxr_file_fault(std::ifstream& in, int records, const char* found);
// What is wrong with a "WORLD.RWX" that open_found or wxr_file_fault
// refused, in words, from inf_fault.
void  wxr_fault_words(char* out, int len);
// Reads "WORLD.RWX", opened by the caller on inf1, to its end and hands out
// the report (report holds line_max) and elevation (m) of the station
// nearest to (lat, lon) among the airports of the loaded region; 1 when
// one was found. records gets how many of its lines read as reports. Built
// into the simulator only: it reads its world tables.
int   get_wxr_str(char* report, float* elevation, float lat, float lon, int* records);
// The same from the program folder's "WORLD.RWX", opened on inf1 and
// closed again: wxr_station_found with the report and elevation,
// wxr_no_station when no airport of the region reports, wxr_no_file when
// there is no file, wxr_unreadable when it cannot be read (a folder, not
// opening, empty, no line a report), with inf_fault saying why. After the
// first two, inf_fault.kind is fault_cut for a file cut short
// (wxr_file_fault), fault_none for a whole one.
const int wxr_station_found = 1;
const int wxr_no_station = 0;
const int wxr_no_file = -1;
const int wxr_unreadable = -2;
int   nearest_wxr_report(char* report, float* elevation, float lat, float lon);
int   wxr_file_present(void);        // the program folder holds "WORLD.RWX"
