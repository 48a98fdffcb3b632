// The world's airports, runways and navaids as read from "apt.dat" and
// "nav.dat" in "additional nav data": the tables with their limits, and the
// one reader of both files. Owns the tables; the simulator, Terrawright and
// Skycaster load them at start-up, each in its own way (world_reading), and
// Terrawright's screens edit them. Built into those three programs only.
#pragma once

// Parallel arrays; a count holds the highest index in use, -1 for none.
// Heights and runway sizes are feet as read, metres where the program reads
// them so (world_reading.metres).
const int world_apt_max = 12000;
const int world_rwy_max = 16000;
const int world_nav_max = 20000;
// The simulator keeps slots 0..3 for the ships' moving navaids, so a file
// holds at most world_nav_max - world_nav_first navaids in every program.
const int world_nav_first = 4;
const int world_nav_file_max = world_nav_max - world_nav_first;
// The version in the headers of "apt.dat", "nav.dat" and the simulator's "fix.dat".
const int world_db_version = 500;

extern float apt_h[world_apt_max];
extern int apt_twr[world_apt_max], apt_bld[world_apt_max];
extern char apt_id[world_apt_max][5], apt_name[world_apt_max][40];
extern int apt_lo_ind[world_apt_max], apt_hi_ind[world_apt_max];   // the airport's runways
extern int apt_wrl_max;
// 1 when a is an airport of the table as loaded.
int airport_in_table(int a);
// 1 when the airport owns a runway: its range lies inside the runway table
// and ends before the next airport's. Only then has it a position.
int apt_has_runway(int a);

extern float rwy_lat[world_rwy_max], rwy_lon[world_rwy_max];        // degrees, runway centre
extern int rwy_num[world_rwy_max];                                  // 99 a pad
extern char rwy_lcr[world_rwy_max];                                 // 'L', 'C', 'R' or 'x'
extern float rwy_hdng[world_rwy_max];                               // true, 0..360
extern float rwy_len[world_rwy_max], rwy_width[world_rwy_max];
extern int rwy_code[world_rwy_max];                                 // surface and lights
extern int rwy_wrl_max;

// A slot of type 0 is empty.
extern int nav_type[world_nav_max];
extern float nav_lat[world_nav_max], nav_lon[world_nav_max], nav_h[world_nav_max];
extern int nav_frq[world_nav_max];
extern float nav_hdng[world_nav_max];
extern char nav_id[world_nav_max][5], nav_name[world_nav_max][40];
extern int nav_wrl_max;
// 1 when n is a navaid slot of the table as loaded (the ships' included).
int navaid_in_table(int n);

// The airport, runway and navaid tables empty, each count at -1, as before
// the first load.
void clear_airport_navaid_tables(void);

// How a program keeps what it reads.
struct world_reading {
    int metres;                  // heights and runway sizes turned from feet into metres
    int blank_dashes;            // every '-' in an airport's name read as a blank
    int nav_first;               // the slot of the file's first navaid
    const char* navs_full;       // the notice's first line when the file holds more navaids than fit
};

// Each reads its file, opened by the program on inf1 after the header, into
// the emptied tables up to its end mark 99, and closes inf1. The start-up's
// progress bar steps once per world_progress_every records of each table.
// A record that finds its table full is left out, and the rest of the file
// read on (world_table_full); an airport's runway lines go with it. A line
// that does not read is left out and the next one read; a runway line after
// an airport line that does not read belongs to no airport, as one before
// the first airport. Lines left out, or a file that
// ends before its end mark, are told in one notice at the end
// (world_file_done).
const int world_progress_every = 1100;
void read_apt_records(const world_reading& how);
void read_nav_records(const world_reading& how);

// 1 when the last reading of the file left something out of it: a line, the
// end mark it ends before, or what a save would not write back (a line of
// no record code of ours, a runway of no airport, lines after the end mark).
// A save must ask before it replaces that file. The tables' clear sets both
// to 0; world_file_over when records were left out because a table was full.
extern int apt_file_unread, nav_file_unread;
const int world_file_over = 2;

// Reading a database a line at a time (record lines, HL_FILE.h), for each
// reader of these files: world_file_begun after inf_open; world_line_taken
// with 1 when the record line's fields read, 0 when they did not (inf_fault
// saying why), which gives 1 when the line is taken whole, and 0 when it is
// left out (a last line without its end too), "Error.out" listing it; and
// world_file_done at the end, ended 0 when the file ended before its end
// mark. world_file_done closes inf1, gives the file's one notice when
// anything was left out, and then returns 1, or world_file_over when a
// table was full: that notice, headed by the full table's alert, says how
// many records were read and how many left out.
void world_file_begun(void);
int  world_line_taken(int read);
int  world_file_done(int ended);
// A record that reads whole but finds its table full (of capacity records,
// "airports"): left out, and counted for the file's notice, which alert heads.
void world_table_full(const char* alert, const char* records, int capacity);

// How to have a shipped database back while keeping the one there: the
// build writes a shipped file only where none is.
const char* const world_file_restore =
    "Move it out of 'additional nav data' to keep it: the next build of the suite writes the shipped file there "
    "again.";
// The advice for a database that is not there: the build writes a shipped
// file wherever none is.
const char* const world_file_missing =
    "Make sure the file listed above is available in the path listed above! The next build of the suite "
    "(scripts/run) writes the shipped file there again.";
// The alert for a database that inf_open refused though it is there
// (inf_fault says why): before, the file, what is wrong, then instead (what
// the program does without it), or, when null, world_file_restore. At
// alert_fatal it ends the program.
void world_file_refused(const char* before, const char* path, const char* instead, int level);
