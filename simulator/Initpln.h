// Aircraft loading: fills the aircraft records pln, the airfoil tables afl and
// the instrument panel layout ins (declared with the library, since every
// program holds them) from the aircraft and airfoil files; the scene and the
// panel read them. Their other writers: the table in simulator/README.md.
// Owns the engine lever and gauge columns.
#pragma once
#include "Hl_types.h"

// Engine lever and gauge columns, panel units, set with the panel layout.
extern float thro_x[plane_engines], prop_x[plane_engines], mixt_x[plane_engines];
extern float en_x[3][plane_engines];    // by gauge row and engine
extern float en_y[3];                   // by gauge row
extern float osh;                       // x shift of the jettison switch: -100 for a helicopter

// NAV1 has a receiver with needles of its own only under a VOR head or an
// RMI in the supplementary slot; otherwise the GPS takes its place.
inline int has_nav1_receiver(void) { return pln[0].supptype == supp_vor || pln[0].supptype == supp_rmi; }
// The gauge columns have a row 0 (the exhaust temperature): tapes and three
// or four engines have none.
inline int has_gauge_row0(void) { return en_y[0] > 0; }

// ---- loader helpers --------------------------------------------------------

extern char global_part_name[32];      // the name part_name gave last

// The part's 11-character display name, in global_part_name (overwritten by
// the next call); empty for an index that names no part.
char* part_name(int part, int p);
// Panel units between the centres of slots a and b of pln[p]'s panel.
int   ret_ins_sep(int a, int b, int p);
// Ends of the circle row at height y (radius r), then y moves on by 1; a row
// outside the circle is fatal.
void  work_down_circle(float r, float* y, float* x_left, float* x_right);
float findarea(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3, float z3);
// Bilinear in a 3 x 3 chart: x1 < x2 < x3 across, y1 > y2 > y3 down, zrc at
// row yr and column xc; outside the chart the edge cells carry on.
float interp9(float x1, float x2, float x3, float y1, float y2, float y3, float z11, float z12, float z13,
              float z21, float z22, float z23, float z31, float z32, float z33, float x, float y);
// The special downwash chart.
float findspecwash(float a, float b, float c, float d);

// ---- airfoil files -----------------------------------------------------------

// Reads the airfoil file name (in the airfoils folder) into afl[p] at
// [part][tip][high_re] and gives its stall angle in almax_out; no other slot
// is touched. 1 when read; 0 when the file is missing, damaged, of another
// kind or version, or holds values no airfoil has, after the notice that
// refuses the aircraft for it (refuse_plane_file): the slot may then hold
// part of it.
int  grabafoil(const char* name, int part, int tip, int high_re, float* almax_out, int p);

// ---- panel layout --------------------------------------------------------------

// Lays out the panel of the user's aircraft pln[0]: ins, the lever and gauge
// columns, and pln[0]'s airspeed scale, glide-slope marks and attitude rows.
// A row of more than three wide instruments is laid out too: the design
// checks refuse such an aircraft.
void set_panel_layout(void);
// 1 when no row of pln[p]'s panel holds more than three wide instruments.
int  panel_rows_fit(int p);

// ---- aircraft loader -----------------------------------------------------------

// The aircraft every install ships, in default_plane_folder of the program
// folder; the user's slot falls back to it.
const char* const default_plane_folder = "planes/General Aviation/Cessna 172 Skyhawk/";
const char* const default_plane_file = "Cessna 172 Skyhawk.acf";

// Loads the aircraft file that C_file and C_path of pln[p] name (the caller
// sets them) into slot p, in SI units about the centre of gravity, with its
// airfoils, finite-wing factors, propeller discs and derived tables; for the
// user's aircraft (p 0) also the panel layout, the build-up report to trk,
// the 23 sounds and the check of its own panel picture (a notice for one of
// the wrong size). 1 when loaded.
// An aircraft it cannot fly is refused with a notice: its file damaged or of
// another version, an airfoil or the flaps file it uses missing, damaged, of
// another kind or version or of unusable values, or its design breaking a
// design rule. Then slot p is as it was before the call, byte for byte, and
// so are the panel layout, the stall speed and the broken-wing flag: the
// flight goes on with the aircraft it had, and 0 comes back. Only at the
// start, while slot 0 has flown no aircraft yet, does the default aircraft
// fly instead (then 1), silently for a missing file. The default aircraft
// itself missing or refused ends the program, saying how to restore it.
// Slot 1 gives 0 for a missing file without a word.
int  load_plane(int p);
// 1 when the last load_plane that gave 0 said why in a notice of its own; 0
// when it gave 0 without a word (slot 1's file not there).
int  load_refusal_told(void);
// Second stage of loading, after the airfoils: radii of gyration, body
// areas, slat factors, the flaps file's tables, gear springs and the rest
// attitude, downwash and propwash tables (gradients and stream angles for
// slot 0 only), the stall speed msc.vstall (slot 0 only), and the report of
// them to trk for slot 0. Every derived value starts from nothing, but the
// gear heights are lowered in place: finish only a freshly read record.
// Last the design checks. 1 when the aircraft can fly; 0 after the notice
// refusing it for its flaps file, or for the design rules it breaks (the
// first on screen, every one in "Error.out"). A steep rest attitude is a
// notice only, and the aircraft flies.
int  finish_plane(int p);

// The notice refusing slot p's aircraft for a file it needs: before, the
// file (path, as found on the disk), then what is wrong (words), how to mend
// it (advice) and what flies instead. A shipped aircraft that nothing
// stands in for (plane_refusal_restores) is not mended but written again:
// its notice says how in the advice's place, and for the default aircraft
// the alert is fatal.
void refuse_plane_file(const char* before, const char* path, const char* words, const char* advice, int p);
// What a refusal of slot p's aircraft is about, for what the notice says.
const int refusal_of_design = 0;          // its design breaks a rule
const int refusal_of_file = 1;            // a file it needs, named in the notice, cannot be read
const int refusal_of_missing_file = 2;    // a file it needs is not there
// What a notice refusing slot p's aircraft says last: what flies instead,
// with *level alert_notice; for a shipped aircraft nothing stands in for,
// how to have the file written again (the default's with *level
// alert_fatal, a start's saying that the start does not begin).
const char* plane_refusal_instead(int p, int about, int* level);
// 1 while slot p is loading a shipped aircraft that nothing stands in for:
// the default aircraft, or the aircraft of a start (plane_refusal_start).
int  plane_refusal_restores(int p);
// A start that loads its shipped aircraft into slot 1 names itself first
// ("'Glider-Tow'"): that load's refusal then says that the start does not
// begin, and how to have the file written again. load_plane forgets it.
void plane_refusal_start(const char* start);

// What the loader keeps for the run: which slots hold an aircraft that
// flies, and whether the last refusal was told. Cleared at each start.
void clear_loader_run_state(void);
