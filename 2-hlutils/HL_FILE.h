// File headers and field scanners: every data file of the suite is opened,
// version-checked and read field by field through these, and written through
// ouf. Owns the input and output streams and their state; why a file was
// refused (inf_fault), which the notices say in words, the files already told
// this run and those put aside as NAME.damaged; the open and save dialog with
// its listing of the folder shown; and the record lines of the airport and
// navaid databases.
#pragma once
#include "Hl_types.h"

#include <fstream>

extern std::ifstream inf1, inf2;
extern int inf_use;           // 1 scanners read inf1, 2 inf2
extern int inf_is_bin;        // the file opened last is binary
extern int rev_inf_bin;       // its 4-byte values are big-endian
extern char x_eln;            // end-of-line character of the open text file
extern int extra_char_eoln;   // one more character follows each line end
extern std::ofstream ouf;
extern char C_s[line_max];         // scratch line; inf_open leaves the version line's rest here
extern char copyright_apt[line_max], copyright_nav[line_max];  // header lines kept from apt.dat and nav.dat

// ---- text of two encodings ----------------------------------------------
//
// Names from the file system are UTF-8, and so is what is typed (the keys
// give one Latin-1 byte a letter, which type_into_text writes as UTF-8). An
// older file may hold Latin-1 names: each well-formed UTF-8 sequence stands
// for its character, any other byte for the Latin-1 one.

// The character at s and, in *len, the bytes it takes (0 at the end).
unsigned text_char(const char* s, int* len);
int   text_length(const char* s);                 // its characters
// text as UTF-8 into out (cap bytes), at most letters of its letters. 0
// when it does not fit (out then holds the whole letters that did).
int   utf8_of_text(const char* text, int letters, char* out, int cap);
// The bytes of an airport's or navaid's name every reader of its line keeps
// (the simulator keeps one less than the others); a name typed holds no more.
const int name_bytes_read = 38;
// src into dst (cap bytes), cut before a character that does not fit whole.
void  copy_whole_chars(char* dst, int cap, const char* src);
// Where the last letter of the first n bytes of s starts.
size_t last_letter_start(const char* s, size_t n);
// A key typed into a line held in UTF-8 (cap bytes with its end, at most
// letters_max letters): Backspace (back set) takes the last letter whole; a
// typed character c (the keys' Latin-1) goes on as its UTF-8 or, when the
// line is full, in the last letter's place. 1 when the line changed.
int   type_into_text(char* text, int cap, int letters_max, int back, int c);
// Writes text to a file as UTF-8, each character as text_char reads it: a
// path from the file system as it stands, a typed name's letters from 0xA0
// up as Latin-1.
void  write_utf8(std::ostream& out, const char* text);

// Opens path on inf1 and reads its header; 1 when it is open with the
// expected version. With fatal set a wrong version ends the program. found
// (path_max characters, or null; it may be path itself) gets the file's name
// as found on the disk, by any case of its last part, or path when none is:
// the name the caller's scans and notices give, kept by the caller however
// many files are opened after. On a 0 inf_fault says why.
int   inf_open(const char* path, int kind, int version, int fatal, char* found);
// The simulator's preferences and situation files ("Volanto 5.prf", ".sit"),
// which Skycaster reads too.
const int sim_prefs_version = 511;
// Volanto's Reset Preferences writes its file at this version on purpose:
// no preferences, so the next start takes the factory settings unasked.
const int prefs_disabled_version = -1;
// 1 when inf_open refused its file as such disabled preferences.
int   prefs_file_disabled(void);
// A scenery square's file: written at square_version, read at either.
const int square_version_old = 3;
const int square_version = 4;
// Opens a scenery square's file of either version on inf1; 1 when it is
// open. found as inf_open's.
int   inf_open_square(const char* path, char* found);
// The fatal alert for a file of another version, with inf_fault's words;
// inf_open gives it when fatal is set.
void  inf_wrong_version(const char* path);

// ---- why a file was refused ----------------------------------------------

// What inf_open last refused, or what the first failed scan of its file met
// (under a soft_scan the scans after it fail too and change nothing here).
// inf_open clears it; the notices that refuse a user's file say it in words.
// Any kind but fault_missing is a file that is there, fault_unopened too.
const int fault_none = 0;
const int fault_missing = 1;          // no file by that name (a folder there too)
const int fault_unopened = 2;         // there, but it does not open
const int fault_empty = 3;            // not a byte in it
const int fault_header_cut = 4;       // it ends inside its header
const int fault_foreign = 5;          // its header is no header of ours: another kind of file
const int fault_version = 6;          // a header of ours, of another version
const int fault_cut = 7;              // a scan met the file's end
const int fault_word = 8;             // a scan met a word where a number belongs
const int fault_values = 9;           // it reads, but holds values no file of its kind holds
const int fault_line_cut = 10;        // a record line ends before one of its fields
const int fault_range = 11;           // a number outside the range of what it stands for
const int fault_too_long = 12;        // its path is longer than the programs take (path_longest)
struct file_fault {
    int kind;                         // one of the fault_ values
    int version_found;                // fault_version: the file's, and the one asked for
    int version_read;
    int version_oldest;               // when not 0: the oldest of the versions read, up to version_read
    int folder;                       // fault_missing: a folder stands at that name
    int line;                         // a text file's scan: the line, from 1; 0 in a binary file
    char word[32];                    // fault_word: what stands there, cut to 31 characters; fault_range: the number
    const char* field;                // a record line's field met there ("the runway's heading"), or null;
                                      // fault_range: what the number stands for
    float least, most;                // fault_range: the range it lies outside of
    char path[path_max];              // the file as found on the disk
};
extern file_fault inf_fault;
// A reader that finds a fault of its own in what it read says so here.
void  set_inf_fault(int kind, const char* path);
// The longest path the programs take. A path that fills a path_max buffer
// may have been cut where it was built, and could name another file: it is
// refused as too long, never opened.
const int path_longest = path_max - 2;
// 1 when path is longer than path_longest, with inf_fault then saying
// fault_too_long and naming it as far as it fits.
int   path_too_long(const char* path);
// 1 when something stands at whole, a path a reader built at any length for
// a file it passes over when none is there, and whole is too long to take:
// inf_fault then says so as path_too_long does.
int   too_long_there(const char* whole);
// 1 when something stands at inf_fault's path: any fault but fault_missing,
// or a folder by its name, which is told for what it is; 0 when nothing is
// there.
int   inf_fault_there(void);
// 1 when inf_fault's file did not open: none there, a folder, no
// permission, or a path too long; any other fault is in what it read.
int   inf_fault_unopened(void);
// Opens for reading, on in, the file at path as the programs name it (its
// last part in any case), found (path_max) naming it as it is on the disk
// (as given when none is there): 1 when open; 0 when none is there; -1 when
// one is there but is a folder or does not open, or the path is too long
// to take (path_too_long), with inf_fault saying which. For the files a
// reader meets without a header of ours (sounds, objects, weather reports).
int   open_found(std::ifstream& in, const char* path, char* found);
// The fault in words, a sentence or two for a notice's line ("It is empty.",
// "Line 12 holds 'abc' where a number belongs.", "It is version 40; Volanto
// reads version 46."); what names the kind expected ("an airfoil file"), for
// a file of another kind.
void  inf_fault_words(char* out, int len, const char* what);
// A reader that meets a file again and again as the program pages its data
// in (a square, an object, a picture, a sound) tells it once a run: 1 the
// first time path comes, when the caller gives its notice, 0 after. The
// latest told_files_kept paths are kept; an older one is told again rather
// than never.
const int told_files_kept = 64;
int   first_told(const char* path);
// The library's start-up clears the paths told, with its other run state.
void  clear_told_files(void);

const char* const aside_ending = ".damaged";
// Moves the file at path aside as "NAME.damaged" ("NAME.2.damaged" ... when
// that is taken, so none kept before is replaced); kept (path_max) then
// names it. 0, with kept empty, when no free name fits or the move fails.
int   put_file_aside(const char* path, char* kept);
// The first entry on path's way that is there and is no folder (a file
// where a folder belongs), into found (path_max); 0 when there is none.
int   file_on_the_way(const char* path, char* found);
// After a program's preferences failed to read (inf_fault says why and
// names the file as found): a missing file, or one disabled on
// purpose, is silent; one that is there is told, with its fault, and kept
// as NAME.damaged, so that Quit writes good preferences and nothing of the
// user's is lost. The program starts with its factory settings. When that
// file could not be put aside, the notice says Quit leaves it as it is, and
// prefs_held_back is set. A folder by that name is told and left where it
// stands.
void  put_unread_prefs_aside(void);
// For the run, from the start-up (the library's start-up clears it): 1 when
// the configuration folder could not be made or its path is too long, or the
// preferences at prf_path could be neither read nor put aside, and Quit
// must not save them.
extern int prefs_held_back;
// The new copy a save writes beside path before it replaces it, into temp
// (path_max): NAME.new, the name cut short where that would pass the file
// system's limit on a name or path_max. 0 when it does not fit.
int   new_copy_path(const char* path, char* temp);
// At the start, where the user can still act: what would stop Quit's save
// at path (a folder at its name or at its new copy's, a file where a folder
// of its path belongs, a folder this user may not write in) is told once a
// run, with what (say "Volanto's preferences") as what Quit would leave
// unsaved. 1 when the way is clear.
int   tell_quit_save_blocked(const char* path, const char* what);
// Quit sets it, while it writes what it keeps, to the sentence saying what
// is lost if that save fails ("Volanto's preferences were not saved."): the
// save's notice then names only that and what stood in the way, for nothing
// comes after it to save again. Null otherwise.
extern const char* quit_save_lost;
// Starts writing path: the data goes to a new file beside it, which replaces
// the old file only when ouf_close finds it whole. 1 when the header is
// written; 0 after the notice (nothing reaches the disk then).
int   ouf_open(const char* path, int kind, int version);
// Ends every writer: 1 when the whole file was written, synced to the disk
// and moved into place, so a power cut leaves the old file or the new one;
// otherwise the notice, the old file stays as it was, and 0.
int   ouf_close(void);

// The scanners: each ends the program with "File-scanning error!", the
// label (the path of the file being read) and what the read met, when the
// read fails. A reader that answers a damaged file itself reads under a
// soft_scan: a failed read then sets scan_failed and inf_fault and gives 0
// or an empty text, and every later read fails too.
extern int scans_keep_going;  // 1 while a soft_scan lives: a failed scan ends nothing
extern int scan_failed;       // a scan failed under it
// While one lives the scans are soft, with nothing failed yet; its end puts
// back the mode and the failure it found, so that a reader called inside
// another's soft reading leaves that reading soft, with its own failure.
struct soft_scan {
    int keep_going = scans_keep_going, failed = scan_failed;
    soft_scan()
    {
        scans_keep_going = 1;
        scan_failed = 0;
    }
    ~soft_scan()
    {
        scans_keep_going = keep_going;
        scan_failed = failed;
    }
    soft_scan(const soft_scan&) = delete;
    soft_scan& operator=(const soft_scan&) = delete;
};
int   intscan(const char* label);
float fltscan(const char* label);
int   bolscan(const char* label);     // 1 only for the value 1

// What a number of a file stands for, and the range the program holds it
// in: a reader's table gives one for each number of its file.
struct value_range {
    const char* field;                // as a notice names it: "the time of day in seconds"
    float least, most;
};
// v, the number the last scan read: 1 when it lies within r (NaN never
// does). Otherwise it fails as a scan fails: the program ends, or under a
// soft_scan scan_failed is set and every later scan of the file fails,
// inf_fault (fault_range) naming the line, v and r. 0 when a scan before
// it failed.
int   scan_in_range(double v, const value_range& r, const char* label);
// intscan and fltscan, the number then held to r by scan_in_range; 0 when it fails.
int   intscan_in(const value_range& r, const char* label);
float fltscan_in(const value_range& r, const char* label);

// Every number of the simulator's preferences and situation files
// (sim_prefs_version), with the range Volanto holds it in: what its
// settings and its flight can set, or, where nothing bounds a value, what
// it takes soundly. Volanto reads them all, Skycaster the weather's; a
// file with a number outside its range is damaged.
struct sim_prefs_ranges {
    value_range flag = {"a switch, 1 or 0", 0, 1};
    value_range runway_place = {"the runway's place in its airport", 0, 15999};
    value_range time_of_day = {"the time of day in seconds", 0, 86400};
    // The settings' -20 up to the four digits of a weather report.
    value_range sea_level_temp = {"the temperature at sea level in degrees F", -20, 9999};
    value_range altimeter = {"the altimeter's setting in inches", 25, 35};
    // The settings' 25 to 35 and a weather report's 20.00 to 39.99.
    value_range sea_level_baro = {"the pressure at sea level in inches", 20, 40};
    // 1000 x rain + 10 x storms, or one level below 10 for both.
    value_range rain_and_storms = {"the rain and storm levels", 0, 5050};
    value_range rain = {"the rain level", 0, 5};
    value_range storms = {"the storm level", 0, 5};
    value_range air_level = {"a turbulence or wind shear level", 1, 5};
    value_range cloud_kind = {"the kind of clouds", 1, 4};
    // 99999 ft above sea level, or below it where the ground is.
    value_range cloud_height = {"a cloud height in metres", -1000, 31000};
    // 20 nm, with the float's rounding.
    value_range visibility = {"the visibility in metres", 0, 37041};
    value_range wind_height = {"a wind layer's height in metres", 0, 31000};
    value_range wind_dir = {"a wind's direction in degrees", 0, 360};
    value_range wind_speed = {"a wind's speed in knots", 0, 99};
    value_range shear_dir = {"a wind's shear in degrees", 0, 180};
    value_range gust_speed = {"a wind's gusts in knots", 0, 99};
    value_range wind_turbulence = {"a wind's turbulence", 0, 9};
    // 20 ft, twelve times as long, travelling as deep-water waves of that length.
    value_range wave_height = {"the waves' height in metres", 0, 6.1f};
    value_range wave_length = {"the waves' length in metres", 0, 74};
    value_range wave_speed = {"the waves' speed in metres a second", 0, 11};
    value_range wave_dir = {"the waves' direction in degrees", 0, 360};
    value_range meteors = {"the meteor level", 1, 4};
    value_range friction = {"the runway's friction", 0, 1};
    value_range sound = {"the sound and headset switches", 0, 3};
    value_range data_output = {"a data output's graph and serial switches", 0, 3};
    value_range serial_mode = {"the serial output's mode", 0, 6};
    value_range augmentation = {"the flight augmentation", 0, 1};
    value_range sensitivity = {"a control's sensitivity", 0.5f, 1};
    value_range stick_reach = {"a joystick axis's reach", 0, 1};
    value_range joystick_action = {"a joystick button's action", 0, 30};
    value_range nav_frequency = {"a NAV radio's frequency in hundredths of MHz", 10800, 11799};
    value_range com_frequency = {"a COM radio's frequency in hundredths of MHz", 11800, 13699};
    value_range course = {"a course in degrees", 0, 360};
    value_range adf_frequency = {"the ADF's frequency in kHz", 0, 999};
    value_range dme_receiver = {"the DME's receiver", 0, 1};
    value_range gps_kind = {"the kind of place the GPS finds", 1, 3};
    value_range gps_place = {"a place the GPS finds", 0, 19999};
    value_range gps_letter = {"a letter of the GPS's ID", 0, 36};
    // The step the frame loop adapts: a file's is then held to 0.01 to 0.1.
    value_range time_step = {"the time step in seconds", 0.001f, 0.11f};
    value_range keyboard = {"the keyboard layout", 1, 3};
    value_range failure_rate = {"the failure rate", 0, 9};
    value_range resolution = {"the rendering resolution", 1, 5};
    value_range rendering = {"the rendering switches", 0, 7};
    value_range latitude = {"the aircraft's latitude", -90, 90};
    value_range longitude = {"the aircraft's longitude", -180, 180};
    value_range altitude = {"the aircraft's altitude in metres", -1000, 100000};
    value_range heading = {"the aircraft's heading in degrees", 0, 360};
    value_range ground_speed = {"the aircraft's speed in metres a second", 0, 2000};
    value_range ap_altitude = {"the autopilot's altitude in metres", 0, 27433};
    value_range ap_climb = {"the autopilot's climb in metres a second", -1000, 1000};
    value_range ap_speed = {"the autopilot's speed in knots", 0, 900};
    value_range gear = {"a gear leg's place, 1 down", 0, 1};
    value_range flaps = {"the flaps' place", 0, 1};
    value_range trim = {"a trim's place", -1, 1};
    value_range mass = {"a mass in kilograms", 0, 9.9e9f};
    // The governor moves a helicopter's throttle with no bound of its own.
    value_range throttle = {"a throttle's place", -9.9e9f, 9.9e9f};
    value_range prop_speed = {"a propeller's speed in radians a second", 0, 9.9e9f};
    value_range blade_pitch = {"a blade's pitch in degrees", -180, 180};
    value_range mixture = {"a mixture's place", 0, 1};
    value_range engine_speed = {"an engine's speed in radians a second", -9.9e9f, 9.9e9f};
};
extern const sim_prefs_ranges sim_prefs_range;
// count 4-byte values of a binary file in one read, in this machine's byte
// order, checked as the scanners check; 0 for a text file, which the caller
// scans a value at a time.
int   scan4_run(void* dst, int count, const char* label);
// The next word (fixed 0) or a field of max - 1 characters (fixed 1); dst holds max.
void  wrdscan(char* dst, const char* label, int max, int fixed);
// The rest of the line (text, at most max - 2 characters kept), or max raw
// bytes of a binary file, into dst of max characters; always terminated.
void  strscan(char* dst, const char* label, int max);
void  rln(const char* label);         // skips the rest of the line
void  scancheck(const char* label);
// The line of the text file in use at its read position, from 1; the
// position stays. For a reader's notice about a value it will not take.
int   scan_line(void);

// ---- the open and save dialog (HL_FILE_dialog.cpp) ------------------------

const int dialog_items_max = 200;
// An entry's name as drawn, and its end: the 43 characters the list's width
// shows. A longer name is cut there; its path keeps it whole.
const int dialog_name_max = 44;

extern int g_file_type;                       // the kind being picked
extern char g_name[dialog_items_max][dialog_name_max];   // entry names as drawn
extern char g_path[dialog_items_max][path_max];    // full path of each entry
extern int g_is_folder[dialog_items_max];
extern int g_num_items;
extern int g_item_top, g_item_bot;            // first and last entry shown

// Runs the dialog modally: mode 998 opens, 999 saves. name is the typed text
// to start with; on 1 name and path (path_max characters each) hold the
// entry's name and full path; on 0 (cancelled) they are untouched. To a save,
// path brings the file the work was opened from ("" for none). A typed name
// (with the kind's extension, which the caller adds) that names another file
// already on the disk is asked about first (MACIBM_replace_alert); Cancel
// there leaves the dialog open on the name.
int   MACIBM_opensave(int mode, int kind, char* name, char* path);
// The open or save dialog's step, while window 998 or 999 is open.
void  OPENSAVE_update(void);
// Every window start (MACIBM_window_setup) calls it: the cursor blink starts again.
void  clear_file_window_state(void);
// The dialog's static parts (the bars, the list and scroll wells, the save
// dialog's name field) into the window's picture; the window start-up calls it.
void  OPENSAVE_draw_frames(void);
// Lists wrk_path into the dialog's entries; returns their number.
int   GetDirItems(int kind);
// 1 when an entry of that name is listed for the kind.
int   takeit(const char* name, int kind, int is_folder);
// 1 when name ends in extension all in lower or all in upper case: the
// dialogs list a kind's files by those two spellings only.
int   name_ends_in(const char* name, const char* extension);
// A name and path (path_max each) the save dialog gave, made a file the
// dialogs list again: extension added unless it is there. 0 after a notice
// for a name that is empty, begins with a dot (no listing shows it) or does
// not fit with the extension; what ("aircraft", "part") names the thing saved.
int   take_saved_name(char* name, char* path, const char* extension, const char* what);
// name (path_max characters) becomes app_path + folder + "/" + name; a
// result that does not fit leaves name empty, which no open accepts.
void  ap_dir(const char* folder, char* name);

// ---- airport, runway and navaid record lines -------------------------------

// One line of "apt.dat" or "nav.dat" each, after its record code: with read 0
// the whole line, code first, is written to ouf; with read 1 the fields are
// read from the record line into the pointers, and 1 comes back when all of
// them read, 0 (inf_fault saying why) when the line ends before one of them
// or holds a word where a number belongs. Values pass unconverted (feet stay
// feet). IDs are four character positions, names at most 38 characters on
// reading. Built only into the programs that read these databases.
int   fio_apt_line(float* h, int* twr, int* bld, char* id, char* name, int read);
int   fio_rwy_line(float* lat, float* lon, int* num, char* lcr, float* hdng, float* len,
                   float* width, int* code, int read);
// The type is the record code: written first, never touched when reading.
int   fio_nav_line(int* type, float* lat, float* lon, float* h, int* frq, float* hdng,
                   char* id, char* name, int read);

// The databases are read a line at a time, so that a line that does not
// read is left out alone and the next one is read as its own.
struct record_line_state {
    char path[path_max];      // inf1's file as found, set by the inf_open that opened it: its lines'
                              // faults name it; another open takes inf1, and this, for its own file
    char text[line_max];      // the line without its end, cut to line_max - 1 characters
    int number;               // its line in the file, from 1
    int ended;                // 0 for a last line without its line end
};
extern record_line_state record_line;
// The file inf_open just opened on inf1: its lines are counted from the header's.
void  begin_record_lines(void);
// The next line of inf1 into record_line, its fields to be read from its
// start; 0 at the file's end.
int   read_record_line(void);
// 1 when nothing but blanks is left on the record line.
int   record_line_done(void);
// After the end mark: 1 when nothing but blank lines follows it.
int   record_lines_end_here(void);
// The record line's next field; 1 when it reads, 0 with inf_fault naming
// the line and field (what the field is, "the runway's heading") when the
// line ends before it or holds a word where a number belongs.
int   rec_int(int* v, const char* field);
int   rec_flt(float* v, const char* field);
// A fixed field of max - 1 character positions after the blanks, which
// swallows the character after them; dst holds max.
int   rec_fixed(char* dst, int max, const char* field);
// The rest of the line after its blanks, as strscan keeps a name; never fails.
void  rec_rest(char* dst, int max);

// ---- aircraft file ---------------------------------------------------------

// How read_plane_file answers a file it cannot take.
const int plane_read_damaged = 0;     // it comes back as -1, for the caller's notice
const int plane_read_fatal = 1;       // it ends the program (plane_read_failed, or another version's alert)

// Reads the aircraft file at path into pln[p] whole: 1 when read, 0 when
// there is no such file, -1 when it cannot be taken (a folder by that
// name, there but not opening, empty, a header mark other than "i" or
// "a", another version, shorter than header and record, a record readable
// in neither byte order), with inf_fault saying which. pln[p] is unchanged
// unless 1 comes back. The image comes in native byte order with every name
// terminated; the name fields hold what the file stored. found as inf_open's.
int read_plane_file(int p, const char* path, int mode, char* found);
// 1 when the counts and codes of pln[p] that index the loader's arrays lie
// within them: asi_units 1 or 2, numen 0..4, paneltype 1 or 2, instrument
// kinds 0..8, and for each existing surface and propeller 1..8 elements and
// 1..9 blades. A record failing it is a damaged file's.
int plane_within_bounds(int p);

// Ends every name field of an aircraft record within its field, whatever
// the file stored: names go into paths, alerts and texts.
void end_plane_names(planestruct& pl);

// Writes pln[p] as an aircraft file (mark "i", version 46, the image); 1 when
// the whole file reached the disk, else 0 with the old file kept.
int write_plane_file(int p, const char* path);

// The fatal alert for a damaged aircraft file, with inf_fault's words:
// read_plane_file gives it in plane_read_fatal mode. The loader refuses the
// default aircraft through plane_read_alert instead, which says how to have
// the file written again.
void plane_read_failed(const char* path);
// The notice for an aircraft file a caller goes on without, after
// read_plane_file's 0 or -1 (or a check of its own, with inf_fault set):
// "An error occurred during read-in of the aircraft file..." for a damaged
// file, "The following file is the wrong version for this version of
// PROGRAM:" for another version, or "I could not open this aircraft file:"
// for one that is not there or does not open; the path, inf_fault's words,
// then instead, saying what the program does instead.
void plane_read_notice(const char* path, const char* instead);
// The same at any level: alert_fatal for a file that nothing stands in for,
// instead then saying how to restore it.
void plane_read_alert(const char* path, const char* instead, int level);
