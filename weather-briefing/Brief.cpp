// Skycaster's tables, its start-up from the three files, the aircraft read,
// and the hooks of its one screen.
//
// Sections: tables, airports, preferences, reports, aircraft, start-up, hooks.
#include "Brief.h"
#include "HL_BTN.h"
#include "HL_FILE.h"
#include "HL_FUNCT.h"
#include "HL_MNW.h"
#include "host.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

// ---- tables ------------------------------------------------------------------

int wxr_apt_max;
char wxr_id[wxr_capacity][6];
char wxr_name[wxr_capacity][40];
float wxr_lat[wxr_capacity], wxr_lon[wxr_capacity];
float wxr_z_time[wxr_capacity];
int wxr_cld_type[wxr_capacity];
float wxr_cld_base[wxr_capacity], wxr_cld_tops[wxr_capacity];
int wxr_cld_layers[wxr_capacity];
wxr_layer wxr_cld_layer[wxr_capacity][wxr_layer_max];
float wxr_vis[wxr_capacity];
int wxr_obs_vis[wxr_capacity];
int wxr_obs_den[wxr_capacity];
int wxr_obs_snow[wxr_capacity];
float wxr_temp[wxr_capacity], wxr_dewp[wxr_capacity];
float wxr_wnd_dir[wxr_capacity], wxr_wnd_spd[wxr_capacity], wxr_wnd_gus[wxr_capacity];
float wxr_baro[wxr_capacity];

briefstruct bri;
int phrase[phrase_count] = {1, 1, 1, 1, 1, 1, 1, 1};

// Seconds of the day of the last report that carried a time.
static float departure_base;

void clear_station(int s)
{
    wxr_lat[s] = wxr_lon[s] = 0;
    wxr_z_time[s] = wxr_missing;
    wxr_cld_type[s] = wxr_missing_int;
    wxr_cld_base[s] = wxr_cld_tops[s] = wxr_vis[s] = wxr_missing;
    wxr_cld_layers[s] = 0;
    wxr_obs_vis[s] = wxr_obs_den[s] = wxr_missing_int;
    wxr_obs_snow[s] = 0;
    wxr_temp[s] = wxr_dewp[s] = wxr_missing;
    wxr_wnd_dir[s] = wxr_wnd_spd[s] = wxr_wnd_gus[s] = wxr_missing;
    wxr_baro[s] = wxr_missing;
}

// Any time into the day: seconds 0 to just below 86,400, whatever came in.
static float day_seconds(float t)
{
    if (!std::isfinite(t)) return 0;
    double s = fmod((double)t, 86400.0);
    if (s < 0) s += 86400.0;
    // Tested after the cast: just below the day's end can round up to it.
    float f = (float)s;
    return f >= 86400.0f ? 0.0f : f;
}

// Hours x 100 + minutes of a time of day.
static float hours_minutes(float t)
{
    int h, m;
    sec_to_hrs_min(day_seconds(t), &h, &m);
    return (float)(h * 100 + m);
}

// ---- airports ----------------------------------------------------------------

// Skycaster keeps feet and the names as written; it reads no navaids.
static const world_reading briefing_reading = {0, 0, 0, ""};

// The briefing is from one airport to another, and the reports are placed
// by their airports: a file that cannot be opened or read ends the start.
void read_airports(void)
{
    char path[path_max];
    snprintf(path, sizeof path, "%s", "apt.dat");
    ap_dir("additional nav data", path);
    char found[path_max];
    if (!inf_open(path, kind_text, world_db_version, 0, found)) {
        inf1.close();
        inf1.clear();
        // A folder by its name is no file, told for what it is.
        if (inf_fault_there())
            world_file_refused("Skycaster cannot read this airport file, and cannot brief without it:", found,
                               nullptr, alert_fatal);
        MACIBM_path_alert("I am unable to access a nav or airport data file! The path I am looking at is as follows:",
                          path, world_file_missing, alert_fatal);
    }
    read_apt_records(briefing_reading);
}

// ---- preferences -------------------------------------------------------------

// The simulator's writer packs precipitation and storms into one value:
// below 10 one level for both, else precipitation in the hundreds, in tenths.
static int precipitation_level(float v)
{
    double p = v;
    if (!std::isfinite(p)) return 0;
    if (p >= 10) p = trunc(trunc(p) / 100) * 0.1;
    // Levels run 1 to 5; beyond 6 nothing is said differently.
    return (int)fltlim((float)p, 0, 6);
}

// The longitude that shifts a time into zulu: an airport without a runway has none.
static float zone_longitude(int a)
{
    if (!apt_has_runway(a)) return 0;
    float lon = rwy_lon[apt_lo_ind[a]];
    return fltrange(lon, -180, 180) ? lon : 0;
}

int read_briefing_prefs(const char* path)
{
    char label[path_max];                         // the file as found on the disk
    char file[path_max + 1] = "", plane_path[path_max + 1] = "", id[line_max] = "";
    float time = 0, temp = 0, baro = 0, precip = 0, tops = 0, base = 0, vis = 0, dir = 0, speed = 0, gust = 0;
    int clouds = 0, found, whole;
    {
        // Read whole or not at all, from the header on: the aircraft, the
        // airports and the weather of a damaged file would be half another's.
        soft_scan soft;
        int opened = inf_open(path, kind_text, sim_prefs_version, 0, label);
        found = inf_fault_there();                // there, even when it does not open or is a folder
        if (opened) {
            // Each number held to the range Volanto holds it in.
            const sim_prefs_ranges& r = sim_prefs_range;
            strscan(file, label, sizeof file);
            strscan(plane_path, label, sizeof plane_path);
            strscan(id, label, sizeof id);
            intscan_in(r.runway_place, label);                // 4
            intscan_in(r.flag, label);                        // 5 reversed
            time = fltscan_in(r.time_of_day, label);          // 6 local time of day, s
            temp = fltscan_in(r.sea_level_temp, label);       // 7 degrees F
            fltscan_in(r.altimeter, label);                   // 8
            baro = fltscan_in(r.sea_level_baro, label);       // 9 inHg
            precip = fltscan_in(r.rain_and_storms, label);    // 10
            fltscan_in(r.air_level, label);                   // 11 turbulence
            fltscan_in(r.air_level, label);                   // 12 shear
            clouds = intscan_in(r.cloud_kind, label);         // 13
            tops = fltscan_in(r.cloud_height, label);         // 14 m
            base = fltscan_in(r.cloud_height, label);         // 15 m above sea level
            vis = fltscan_in(r.visibility, label);            // 16 m
            fltscan_in(r.wind_height, label);                 // 17 the wind layers' heights
            fltscan_in(r.wind_height, label);                 // 18
            dir = fltscan_in(r.wind_dir, label);              // 19 the ground layer
            speed = fltscan_in(r.wind_speed, label);          // 20 knots
            fltscan_in(r.shear_dir, label);                   // 21
            gust = fltscan_in(r.gust_speed, label);           // 22 knots
        }
        // A path line as long as its field was cut: it may name another file.
        whole = opened && !scan_failed && strlen(file) < sizeof pln[0].C_file &&
                strlen(plane_path) < sizeof pln[0].C_path;
        if (opened && !scan_failed && !whole) set_inf_fault(fault_values, label);
    }
    inf1.close();
    inf1.clear();
    // Preferences disabled by Volanto's Reset Preferences are none.
    if (!whole) {
        if (found && !prefs_file_disabled()) {
            char words[line_max], after[line_max * 2];
            inf_fault_words(words, sizeof words, "a Volanto prefs file");
            // Volanto takes the first free name: NAME.damaged, NAME.2.damaged ...
            // A folder it leaves where it stands.
            if (inf_fault.folder)
                snprintf(after, sizeof after, "%s Move the folder away, then start Volanto and quit it: it writes a "
                                              "new one.",
                         words);
            else
                snprintf(after, sizeof after,
                         "%s Start Volanto and quit it: it keeps this file under a name ending in %s and writes a "
                         "new one.",
                         words, aside_ending);
            MACIBM_path_alert("I could not read the Volanto prefs file! This briefing does without its aircraft, "
                              "airports and weather.",
                              label, after, alert_notice);
        }
        return 0;
    }

    C_to_C(file, pln[0].C_file);
    C_to_C(plane_path, pln[0].C_path);
    int a = 0;
    for (int k = 0; k <= apt_wrl_max; k++)
        if (strncmp(apt_id[k], id, 4) == 0) a = k;
    bri.dep_apt = bri.dst_apt = a;
    wxr_apt_max = 1;
    clear_station(0);
    wxr_id[0][0] = 0;
    wxr_name[0][0] = 0;
    wxr_temp[0] = temp;
    wxr_baro[0] = baro;
    int p = precipitation_level(precip);
    wxr_cld_type[0] = clouds;
    wxr_cld_tops[0] = tops;
    wxr_vis[0] = vis;
    wxr_wnd_dir[0] = dir;
    wxr_wnd_spd[0] = speed;
    wxr_wnd_gus[0] = gust;

    // Spoken above the field, as the reports' bases are.
    wxr_cld_base[0] = base - con.fttomtrs * apt_h[a];
    wxr_obs_vis[0] = p > 1 ? 2 : -100;
    wxr_obs_den[0] = (int)interp(2, 1, 5, 3, (float)p);
    wxr_dewp[0] = wxr_temp[0] - 2 * wxr_vis[0] * con.mtrstonm;
    wxr_lat[0] = wxr_lon[0] = 0;
    // The simulator's time zone: the local time less the longitude's whole hours.
    int h, m;
    sec_to_hrs_min(day_seconds(time - (float)intround(zone_longitude(a) / 15) * 3600.0f), &h, &m);
    wxr_z_time[0] = (float)(h * 100);
    return 1;
}

// ---- reports -----------------------------------------------------------------

static const int station_progress_every = 200;

// The first airport with that four-character id that has a runway, or -1.
static int station_airport(const char* id)
{
    for (int a = 0; a <= apt_wrl_max; a++)
        if (strncmp(apt_id[a], id, 4) == 0 && apt_has_runway(a)) return a;
    return -1;
}

// A report's time alone, for a line that is no station.
static float report_time(const char* report)
{
    float time = wxr_missing, f[10];
    int n[3];
    decode_wxr(report, 0, &time, &n[0], &f[0], &f[1], &f[2], &n[1], &n[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8]);
    return time;
}

// The report into station s, at airport a; its time, wxr_missing when it
// has none. 0 when a word stands where its visibility belongs (inf_fault
// holds it): that station is briefed without one.
static int take_station(int s, int a, const char* id, const char* report, float* time)
{
    memcpy(wxr_id[s], id, 5);
    clear_station(s);
    *time = wxr_missing;
    int whole = decode_wxr(report, 0, time, &wxr_cld_type[s], &wxr_cld_base[s], &wxr_cld_tops[s], &wxr_vis[s],
                           &wxr_obs_vis[s], &wxr_obs_den[s], &wxr_temp[s], &wxr_dewp[s], &wxr_wnd_dir[s],
                           &wxr_wnd_spd[s], &wxr_wnd_gus[s], &wxr_baro[s]);
    wxr_obs_snow[s] = wxr_snow(report);
    wxr_cld_layers[s] = wxr_layers(report, 0, wxr_cld_layer[s]);
    if (*time > 0) wxr_z_time[s] = hours_minutes(*time);
    wxr_lat[s] = rwy_lat[apt_lo_ind[a]];
    wxr_lon[s] = rwy_lon[apt_lo_ind[a]];
    C_to_C(apt_name[a], wxr_name[s]);
    return whole;
}

// The reports taken with a word where the visibility belongs: the first, in
// words, and how many, for the file's one notice.
static void tell_unread_visibility(const char* path, const char* first, int reports)
{
    char after[line_max];
    if (reports == 1) snprintf(after, sizeof after, "%s That station is briefed without its visibility.", first);
    else
        snprintf(after, sizeof after, "%s So do %d more reports: those stations are briefed without their visibility.",
                 first, reports - 1);
    MACIBM_path_alert("I could not read every report of this World.RWX weather file:", path, after, alert_notice);
}

int read_reports(const char* path)
{
    char real[path_max];
    std::ifstream in;
    int opened = open_found(in, path, real);
    if (opened <= 0) return opened;
    char id[5], report[line_max], unread[line_max] = "";
    int records = 0, taken = 0, too_many = 0, unread_reports = 0;
    while (next_wxr_record(in, id, report)) {
        records++;
        int a = station_airport(id);
        float time;
        if (a >= 0 && wxr_apt_max < wxr_capacity) {
            // The first station replaces the preferences' one: a file without one leaves it.
            if (taken++ == 0) wxr_apt_max = 0;
            if (!take_station(wxr_apt_max, a, id, report, &time) && unread_reports++ == 0)
                snprintf(unread, sizeof unread, "The report of %s holds '%s' where a number belongs (%s).", id,
                         inf_fault.word, inf_fault.field);
            wxr_apt_max++;
            if (wxr_apt_max % station_progress_every == 0) MACIBM_showinit(1);
        } else {
            // No airport, or past the table's end: no station, but the
            // departure is still after the file's last report.
            too_many = too_many || a >= 0;
            time = report_time(report);
        }
        if (time > 0) departure_base = time;
    }
    if (too_many) {
        char after[line_max];
        snprintf(after, sizeof after, "The first %d stations of this file are briefed.", wxr_capacity);
        MACIBM_path_alert("Too many reporting stations!", real, after, alert_notice);
    }
    if (unread_reports) tell_unread_visibility(real, unread, unread_reports);
    int fault = wxr_file_fault(in, records, real);
    if (fault == fault_cut) {
        char words[line_max], after[2 * line_max];
        wxr_fault_words(words, sizeof words);
        snprintf(after, sizeof after, "%s The reports before the cut are briefed.", words);
        MACIBM_path_alert("This World.RWX weather file is cut short:", real, after, alert_notice);
    } else if (fault != fault_none) {
        return -1;
    }
    if (taken > 0) return 1;
    set_inf_fault(fault_none, real);
    return reports_unplaced;
}

// ---- aircraft ----------------------------------------------------------------

// The file at path into pln[1], Skycaster's scratch aircraft, in our byte
// order; 1 when it is whole and within the loader's bounds. Nothing ends the
// program: the caller keeps the aircraft it had. found (path_max) names the
// file as found on the disk.
static int read_scratch_plane(const char* path, char* found)
{
    if (read_plane_file(1, path, plane_read_damaged, found) != 1) return 0;
    if (plane_within_bounds(1)) return 1;
    set_inf_fault(fault_values, found);
    return 0;
}

static float engine_factor(int entype)
{
    switch (entype) {
    case engine_carbureted:
    case engine_injected: return 1.1f;
    case engine_turboprop: return 1.5f;
    case engine_low_bypass:
    case engine_high_bypass: return 2.0f;
    default: return 1.0f;
    }
}

int prep_plane(int chosen)
{
    char path[path_max], name[path_max], found[path_max];
    C_to_C(pln[0].C_path, path);
    C_to_C(pln[0].C_file, name);
    int taken = read_scratch_plane(path, found);
    if (taken) {
        // The name and path the field gave stay, not those the file was
        // saved under; the path as given, where the simulator's loader
        // keeps the one found on the disk: here it only names the aircraft.
        pln[0] = pln[1];
        C_to_C(path, pln[0].C_path);
        C_to_C(name, pln[0].C_file);
    } else if (chosen) {
        plane_read_notice(found, "The briefing keeps the aircraft it had.");   // as found on the disk
    } else if (inf_fault_there()) {
        // At start-up one not there is Volanto's to tell: its preferences name it.
        plane_read_notice(found, "The briefing starts without an aircraft: choose one in its field.");
    }
    float kts = pln[0].Vno * 0.75f * engine_factor(pln[0].entype);
    bri.cruise_kts = std::isfinite(kts) ? kts : 0;
    return taken;
}

// ---- start-up ----------------------------------------------------------------

void load_briefing_data(void)
{
    C_to_C("untitled.acf", pln[0].C_file);
    bri.alt_ft = 5000;

    read_airports();
    int weather = read_briefing_prefs(prf_path);
    // An aircraft refused at start-up, told why, leaves the field untitled,
    // so that choosing that file again reads it.
    if (!prep_plane(0)) {
        C_to_C("untitled.acf", pln[0].C_file);
        pln[0].C_path[0] = 0;
    }
    char path[path_max] = "";
    if (strlen(app_path) + sizeof "WORLD.RWX" <= sizeof path) C_plus_C(app_path, "WORLD.RWX", path);
    int reports = read_reports(path);
    bri.etd_zulu = hours_minutes(departure_base + 1200);

    // Without weather the briefing goes on with the flight's own paragraph:
    // the airports and the aircraft can still be chosen.
    static const char* const advice =
        "Build the suite again, which writes World.RWX, or at least run Volanto once before you request a briefing!";
    // The build writes the shipped file only where none is; one that does
    // not open is mended where it is, as its words say.
    static const char* const advice_there = "Move it out of the program folder to keep it: the next build of the suite "
                                            "writes the shipped one again, or put newer reports in its place.";
    if (reports == reports_unplaced) {
        MACIBM_path_alert("None of the reports of this World.RWX weather file is of an airport in apt.dat:",
                          inf_fault.path,
                          weather ? "The briefing gives the weather of Volanto's prefs file instead."
                                  : "The briefing goes on without weather.",
                          alert_notice);
    } else if (reports < 0) {
        char words[line_max], after[line_max * 2];
        wxr_fault_words(words, sizeof words);
        if (weather) {
            snprintf(after, sizeof after, "%s The briefing gives the weather of Volanto's prefs file instead.", words);
            MACIBM_path_alert("I could not read this World.RWX weather file:", inf_fault.path, after, alert_notice);
        } else {
            const char* there = inf_fault.kind == fault_unopened ? "" : advice_there;
            snprintf(after, sizeof after, "%s%s%s", words, there[0] ? " " : "", there);
            MACIBM_path_alert("I could not read this World.RWX weather file, nor a Volanto prefs file! In other words, "
                              "I have no weather to give you a briefing with!",
                              inf_fault.path, after, alert_notice);
        }
    } else if (!reports && !weather) {
        MACIBM_alert("I could not find an Volanto prefs file or a World.RWX weather file!",
                     "In other words, I have no weather to give you a briefing with!", advice, "", alert_notice);
    }
}

void clear_skycaster_run_state(void)
{
    clear_airport_navaid_tables();
    wxr_apt_max = 0;
    for (int s = 0; s < wxr_capacity; s++) {
        clear_station(s);
        wxr_id[s][0] = 0;
        wxr_name[s][0] = 0;
    }
    memset(&bri, 0, sizeof bri);
    for (int k = 0; k < phrase_count; k++) phrase[k] = 1;
    memset(paragraph, 0, sizeof paragraph);
    departure_base = 0;
}

void start_skycaster(void)
{
    clear_skycaster_run_state();
    MACIBM_init();
    load_briefing_data();
    MACIBM_startwind(win_main);
}

// ---- hooks -------------------------------------------------------------------

void APPLICATION_setupmenus(void)
{
    MACIBM_create_menu(menu_about, -1, "About");
    MACIBM_append_menu(menu_about, item_about, "About", "Check on the version number of the program.");
    MACIBM_create_menu(menu_file, -1, "File");
    MACIBM_append_menu(menu_file, item_quit, "Quit", "Quit the briefing, go fly.");
}

void APPLICATION_handlemenu(int item)
{
    // The desktop's close request arrives as the library's Quit.
    if (item == item_quit) gdone = 1;
    if (item == item_about) MACIBM_alert("", "", "", "", alert_about);
}

void APPLICATION_handlekey(char, int) {}
int APPLICATION_item_marked(int) { return 0; }
const char* APPLICATION_main_picture(void) { return "SKYCASTER"; }

void APPLICATION_update(void)
{
    plot_name_list(86, 481, apt_name, apt_id, &bri.dep_apt, 0, apt_wrl_max);
    plot_name_list(416, 481, apt_name, apt_id, &bri.dst_apt, 0, apt_wrl_max);
    char name[path_max], path[path_max];
    C_to_C(pln[0].C_file, name);
    C_to_C(pln[0].C_path, path);
    // The name stays inside its box, which ends at x 499.
    if (instringbtn(97, 362, 400, pln[0].C_file, pln[0].C_path, kind_aircraft,
                    "This is the plane you plane to take flying next. It's performance is considered for estimation of time enroute.") &&
        strcmp(path, pln[0].C_path) != 0 && !prep_plane(1)) {
        // A file it could not take leaves the field on the aircraft it has.
        C_to_C(name, pln[0].C_file);
        C_to_C(path, pln[0].C_path);
    }
    instdbtn(7, 551, 374, &bri.alt_ft, 5, 0, 0, "This is the altitude you have planned enroute.");
    if (mnw.mouse_clicked) {
        for (int k = 0; k < 4; k++) phrase[k] = intrand(1, 6);
        for (int k = 4; k < phrase_count; k++) phrase[k] = intrand(1, 9);
    }
    gen_rep(phrase[0], phrase[1], phrase[2], phrase[3], phrase[4], phrase[5], phrase[6], phrase[7]);
}
