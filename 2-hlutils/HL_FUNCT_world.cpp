// The world tables and the reader of "apt.dat" and "nav.dat".
//
// Sections: tables, reading.
#include "HL_FUNCT_world.h"
#include "HL_FILE.h"
#include "HL_FUNCT.h"
#include "HL_MNW.h"
#include "Hl_types.h"

#include <cstring>

// ---- tables ------------------------------------------------------------------

float apt_h[world_apt_max];
int apt_twr[world_apt_max], apt_bld[world_apt_max];
char apt_id[world_apt_max][5], apt_name[world_apt_max][40];
int apt_lo_ind[world_apt_max], apt_hi_ind[world_apt_max];
int apt_wrl_max = -1;

float rwy_lat[world_rwy_max], rwy_lon[world_rwy_max];
int rwy_num[world_rwy_max];
char rwy_lcr[world_rwy_max];
float rwy_hdng[world_rwy_max];
float rwy_len[world_rwy_max], rwy_width[world_rwy_max];
int rwy_code[world_rwy_max];
int rwy_wrl_max = -1;

int nav_type[world_nav_max];
float nav_lat[world_nav_max], nav_lon[world_nav_max], nav_h[world_nav_max];
int nav_frq[world_nav_max];
float nav_hdng[world_nav_max];
char nav_id[world_nav_max][5], nav_name[world_nav_max][40];
int nav_wrl_max = -1;

int apt_file_unread = 0, nav_file_unread = 0;

void clear_airport_navaid_tables(void)
{
    memset(apt_h, 0, sizeof apt_h);
    memset(apt_twr, 0, sizeof apt_twr);
    memset(apt_bld, 0, sizeof apt_bld);
    memset(apt_id, 0, sizeof apt_id);
    memset(apt_name, 0, sizeof apt_name);
    memset(apt_lo_ind, 0, sizeof apt_lo_ind);
    memset(apt_hi_ind, 0, sizeof apt_hi_ind);
    apt_wrl_max = -1;
    memset(rwy_lat, 0, sizeof rwy_lat);
    memset(rwy_lon, 0, sizeof rwy_lon);
    memset(rwy_num, 0, sizeof rwy_num);
    memset(rwy_lcr, 0, sizeof rwy_lcr);
    memset(rwy_hdng, 0, sizeof rwy_hdng);
    memset(rwy_len, 0, sizeof rwy_len);
    memset(rwy_width, 0, sizeof rwy_width);
    memset(rwy_code, 0, sizeof rwy_code);
    rwy_wrl_max = -1;
    memset(nav_type, 0, sizeof nav_type);
    memset(nav_lat, 0, sizeof nav_lat);
    memset(nav_lon, 0, sizeof nav_lon);
    memset(nav_h, 0, sizeof nav_h);
    memset(nav_frq, 0, sizeof nav_frq);
    memset(nav_hdng, 0, sizeof nav_hdng);
    memset(nav_id, 0, sizeof nav_id);
    memset(nav_name, 0, sizeof nav_name);
    nav_wrl_max = -1;
    apt_file_unread = nav_file_unread = 0;
}

int airport_in_table(int a) { return a >= 0 && a <= apt_wrl_max && a < world_apt_max; }

int navaid_in_table(int n) { return n >= 0 && n <= nav_wrl_max && n < world_nav_max; }

int apt_has_runway(int a)
{
    if (!airport_in_table(a)) return 0;
    int lo = apt_lo_ind[a], hi = apt_hi_ind[a];
    if (lo < 0 || lo > hi || hi > rwy_wrl_max) return 0;
    return a == apt_wrl_max || hi < apt_lo_ind[a + 1];
}

// ---- reading -------------------------------------------------------------------

// Record codes of both files.
static const int code_airport = 1;
static const int code_runway = 10;
static const int code_end = 99;

static void progress(int index)
{
    if (index % world_progress_every == 0) MACIBM_showinit(1);
}

// A table one file fills (airports and runways share apt.dat).
const int tables_per_file = 2;

// What the reading of one file left out, for its notice.
static struct {
    int lines;                  // lines left out
    int cut_told;               // one of them was a last line without its end
    char first[line_max];       // the first of them, in words
    struct {
        const char* alert;      // the table's, which tells it apart
        const char* records;
        int capacity;
        int over;               // records that read but found it full
    } full[tables_per_file];
} left_out;

void world_file_begun(void)
{
    begin_record_lines();
    left_out.lines = 0;
    left_out.cut_told = 0;
    left_out.first[0] = 0;
    for (auto& f : left_out.full) f = {nullptr, nullptr, 0, 0};
}

void world_table_full(const char* alert, const char* records, int capacity)
{
    for (auto& f : left_out.full) {
        if (f.alert && f.alert != alert) continue;
        f = {alert, records, capacity, f.over + 1};
        return;
    }
}

int world_line_taken(int read)
{
    if (read && record_line.ended) return 1;
    // A last line without its end is where the file was cut, whatever of it reads.
    if (!record_line.ended) {
        set_inf_fault(fault_cut, record_line.path);
        inf_fault.line = record_line.number;
        left_out.cut_told = 1;
    }
    char words[line_max];
    inf_fault_words(words, sizeof words, nullptr);
    if (left_out.lines++ == 0) snprintf(left_out.first, sizeof left_out.first, "%s", words);
    err << record_line.path << ": " << words << '\n';
    return 0;
}

static const char* const unread_one =
    "I could not read one line of this file and left it out; the other lines are read:";
static const char* const unread_some =
    "I could not read %d lines of this file and left them out; the other lines are read:";
static const char* const unended = "This file ends before its end mark, 99; every line it holds is read:";
static const char* const unread_listed = "Error.out lists every line left out.";

// The notice for a file that held more records than a table takes: how
// many of each were read and left out, then in short the lines that did not
// read and a missing end mark, which the notice of a table that fits tells
// in full. It keeps to the alert box's three rows.
static void tell_tables_full(int ended)
{
    char after[line_max] = "";
    const auto& a = left_out.full[0];
    const auto& b = left_out.full[1];
    if (b.over)
        snprintf(after, sizeof after, "The first %d %s and %d %s are read, %d and %d left out.", a.capacity,
                 a.records, b.capacity, b.records, a.over, b.over);
    else
        snprintf(after, sizeof after, "The first %d %s are read, the other %d left out.", a.capacity, a.records,
                 a.over);
    static_assert(tables_per_file == 2, "the notice tells two tables at the most");
    char part[line_max] = "";
    const int lines = left_out.lines;
    if (lines) snprintf(part, sizeof part, " %d other line%s not read (Error.out lists %s).", lines,
                        lines == 1 ? " was" : "s were", lines == 1 ? "it" : "them");
    strncat(after, part, sizeof after - strlen(after) - 1);
    if (!ended && !left_out.cut_told) strncat(after, " It ends before its end mark.", sizeof after - strlen(after) - 1);
    MACIBM_path_alert(a.alert, record_line.path, after, alert_notice);
}

int world_file_done(int ended)
{
    inf1.close();
    inf1.clear();
    if (left_out.full[0].over) {
        tell_tables_full(ended);
        return world_file_over;
    }
    char cut[line_max] = "";
    if (!ended && !left_out.cut_told) {
        set_inf_fault(fault_cut, record_line.path);
        inf_fault.line = record_line.number;
        inf_fault_words(cut, sizeof cut, nullptr);
    }
    const int lines = left_out.lines;
    if (!lines && !cut[0]) return 0;
    char before[line_max], after[3 * line_max];
    if (!lines) snprintf(before, sizeof before, "%s", unended);
    else if (lines == 1) snprintf(before, sizeof before, "%s", unread_one);
    else snprintf(before, sizeof before, unread_some, lines);
    snprintf(after, sizeof after, "%s%s%s%s%s", left_out.first, lines && cut[0] ? " " : "", cut,
             lines > 1 ? " " : "", lines > 1 ? unread_listed : "");
    MACIBM_path_alert(before, record_line.path, after, alert_notice);
    return 1;
}

void world_file_refused(const char* before, const char* path, const char* instead, int level)
{
    char words[line_max], after[2 * line_max];
    inf_fault_words(words, sizeof words, nullptr);
    // The shipped file is written again only where none is; a file that does
    // not open is mended where it is.
    const char* advice = instead ? instead : inf_fault.kind == fault_unopened ? "" : world_file_restore;
    snprintf(after, sizeof after, "%s%s%s", words, advice[0] ? " " : "", advice);
    MACIBM_path_alert(before, path, after, level);
}

// The next record line that is not blank, its first field, the record code,
// read into *code (*read 0 when it is no number). 0 at the file's end, and
// at the end mark, which sets *ended.
static int next_record(const char* field, int* code, int* read, int* ended)
{
    while (read_record_line()) {
        if (record_line_done()) continue;
        *code = 0;
        *read = rec_int(code, field);
        if (!*read || *code != code_end) return 1;
        *ended = 1;
        return 0;
    }
    return 0;
}

void read_apt_records(const world_reading& how)
{
    apt_wrl_max = -1;
    rwy_wrl_max = -1;
    world_file_begun();
    // The airport the runway lines belong to: none before the first, and
    // none after an airport line left out, whose runways they would be.
    // passed: a line read but kept by no airport, which no save writes back.
    // owner_left_out: the last airport line was left out with a full table,
    // and its runways with it.
    int owner = -1, owner_left_out = 0, ended = 0, code, read, passed = 0;
    while (next_record("the record code", &code, &read, &ended)) {
        if (!read) {
            // It may have been an airport's line.
            owner = -1;
            owner_left_out = 0;
            world_line_taken(0);
        } else if (code == code_airport) {
            float h;
            int twr, bld;
            char id[5], name[40];
            owner = -1;
            owner_left_out = 0;
            if (!world_line_taken(fio_apt_line(&h, &twr, &bld, id, name, 1))) continue;
            int a = apt_wrl_max + 1;
            if (a >= world_apt_max) {
                // Its runway lines are left out with it: they would take
                // the runway table's room for no airport.
                world_table_full("Too many airports in apt.dat file!", "airports", world_apt_max);
                owner_left_out = 1;
                continue;
            }
            apt_wrl_max = a;
            progress(a);
            apt_h[a] = how.metres ? h * con.fttomtrs : h;
            apt_twr[a] = twr;
            apt_bld[a] = bld;
            memcpy(apt_id[a], id, sizeof id);
            memcpy(apt_name[a], name, sizeof name);
            if (how.blank_dashes)
                for (char* c = apt_name[a]; *c; c++)
                    if (*c == '-') *c = ' ';
            // Each airport starts an empty range, which its runway lines
            // fill: one without them, the first airport too, owns none.
            apt_lo_ind[a] = rwy_wrl_max + 1;
            apt_hi_ind[a] = apt_lo_ind[a] - 1;
            owner = a;
        } else if (code == code_runway) {
            if (owner_left_out) continue;
            float lat, lon, hdng, len, width;
            int num, rcode;
            char lcr;
            if (!world_line_taken(fio_rwy_line(&lat, &lon, &num, &lcr, &hdng, &len, &width, &rcode, 1))) continue;
            int r = rwy_wrl_max + 1;
            if (r >= world_rwy_max) {
                world_table_full("Too many runways in apt.dat file!", "runways", world_rwy_max);
                continue;
            }
            rwy_wrl_max = r;
            progress(r);
            rwy_lat[r] = lat;
            rwy_lon[r] = lon;
            rwy_num[r] = num;
            rwy_lcr[r] = lcr;
            rwy_hdng[r] = hdng;
            rwy_len[r] = how.metres ? len * con.fttomtrs : len;
            rwy_width[r] = how.metres ? width * con.fttomtrs : width;
            rwy_code[r] = rcode;
            // A runway that belongs to no airport is read but owned by none.
            if (owner >= 0) apt_hi_ind[owner] = r;
            else passed = 1;
        } else {
            // A line of any other code is no record of ours: skipped.
            passed = 1;
        }
    }
    if (ended && !record_lines_end_here()) passed = 1;
    int told = world_file_done(ended);
    apt_file_unread = told ? told : passed;
}

// Every code but the end mark is a navaid of that type.
void read_nav_records(const world_reading& how)
{
    nav_wrl_max = how.nav_first - 1;
    const int full = intmin2(how.nav_first + world_nav_file_max, world_nav_max);
    world_file_begun();
    int ended = 0, type, read;
    while (next_record("the navaid's type", &type, &read, &ended)) {
        float lat, lon, h, hdng;
        int frq;
        char id[5], name[40];
        if (!world_line_taken(read && fio_nav_line(&type, &lat, &lon, &h, &frq, &hdng, id, name, 1))) continue;
        int n = nav_wrl_max + 1;
        if (n >= full) {
            world_table_full(how.navs_full, "navaids", full - how.nav_first);
            continue;
        }
        nav_wrl_max = n;
        progress(n);
        nav_type[n] = type;
        nav_lat[n] = lat;
        nav_lon[n] = lon;
        nav_h[n] = how.metres ? h * con.fttomtrs : h;
        nav_frq[n] = frq;
        nav_hdng[n] = hdng;
        memcpy(nav_id[n], id, sizeof id);
        memcpy(nav_name[n], name, sizeof name);
    }
    int passed = ended && !record_lines_end_here();
    int told = world_file_done(ended);
    nav_file_unread = told ? told : passed;
}
