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

// The stream is good after the end mark; cleared anyway, so that the next
// inf_open starts from a clean stream in every program.
static void close_world_file(void)
{
    inf1.close();
    inf1.clear();
}

void read_apt_records(const world_reading& how)
{
    apt_wrl_max = -1;
    rwy_wrl_max = -1;
    for (int code = intscan(inf_path); code != code_end; code = intscan(inf_path)) {
        if (code == code_airport) {
            int a = apt_wrl_max + 1;
            if (a >= world_apt_max) MACIBM_alert("Too many airports in apt.dat file!", "", "", &a, alert_fatal_number);
            apt_wrl_max = a;
            progress(a);
            fio_apt_line(&apt_h[a], &apt_twr[a], &apt_bld[a], apt_id[a], apt_name[a], 1);
            // Each airport starts an empty range, which its runway lines
            // fill: one without them, the first airport too, owns none.
            apt_lo_ind[a] = rwy_wrl_max + 1;
            apt_hi_ind[a] = apt_lo_ind[a] - 1;
            if (how.blank_dashes)
                for (char* c = apt_name[a]; *c; c++)
                    if (*c == '-') *c = ' ';
            if (how.metres) apt_h[a] *= con.fttomtrs;
        } else if (code == code_runway) {
            int r = rwy_wrl_max + 1;
            if (r >= world_rwy_max) MACIBM_alert("Too many runways in apt.dat file!", "", "", &r, alert_fatal_number);
            rwy_wrl_max = r;
            progress(r);
            fio_rwy_line(&rwy_lat[r], &rwy_lon[r], &rwy_num[r], &rwy_lcr[r], &rwy_hdng[r], &rwy_len[r],
                         &rwy_width[r], &rwy_code[r], 1);
            // A runway before the first airport is read but belongs to none.
            if (apt_wrl_max >= 0) apt_hi_ind[apt_wrl_max] = r;
            if (how.metres) {
                rwy_len[r] *= con.fttomtrs;
                rwy_width[r] *= con.fttomtrs;
            }
        }
        // Any other code is taken as a lone number; what follows it on its
        // line is read as further codes.
    }
    close_world_file();
}

// Every code but the end mark is a navaid of that type.
void read_nav_records(const world_reading& how)
{
    nav_wrl_max = how.nav_first - 1;
    const int full = intmin2(how.nav_first + world_nav_file_max, world_nav_max);
    for (int code = intscan(inf_path); code != code_end; code = intscan(inf_path)) {
        int n = nav_wrl_max + 1;
        if (n >= full) MACIBM_alert(how.navs_full, "", "", &n, alert_fatal_number);
        nav_wrl_max = n;
        progress(n);
        nav_type[n] = code;
        fio_nav_line(&nav_type[n], &nav_lat[n], &nav_lon[n], &nav_h[n], &nav_frq[n], &nav_hdng[n], nav_id[n],
                     nav_name[n], 1);
        if (how.metres) nav_h[n] *= con.fttomtrs;
    }
    close_world_file();
}
