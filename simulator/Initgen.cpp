// The simulator's start-up: the records and run state cleared, the library's
// start-up, the constants and the world databases read, the preferences and
// both aircraft loaded, the aircraft placed; and the records it owns (set,
// msc, nav, rel, atm, grf), the data output trk (ended at shutdown through
// the library's hook) and the star field.
#include "Initgen.h"
#include "Add-ons.h"
#include "Do_atc.h"
#include "Do_graph.h"
#include "Drplane.h"
#include "Event.h"
#include "Fltcalc.h"
#include "Fltutil.h"
#include "Funct.h"
#include "Genwrld.h"
#include "Graphnif.h"
#include "HL_FILE.h"
#include "HL_FUNCT.h"
#include "Hl_joy.h"
#include "HL_MNW.h"
#include "Hl_sound.h"
#include "Hl_types.h"
#include "Initnav.h"
#include "Initpln.h"
#include "Integ.h"
#include "Menus.h"
#include "P_update.h"
#include "Plane.h"
#include "Point.h"
#include "Startscn.h"
#include "Windows.h"

#include <cmath>
#include <cstdio>
#include <cstring>

settingstruct set;
miscstruct msc;
navstruct nav;
relstruct rel;
atmospherestruct atm;
graphstruct grf;
std::ofstream trk;
int ogl_res;

// ---- start-up ----------------------------------------------------------------

float star_xyz[star_count][3];

// The standard atmosphere in feet and slug/ft3, as it is tabulated.
static const float std_atm_english[22][2] = {
    {0, 0.0023769f},         {10000, 0.001756f},      {20000, 0.001267f},      {30000, 0.0008907f},
    {40000, 0.0005873f},     {50000, 0.0003639f},     {60000, 0.0002256f},     {70000, 0.0001399f},
    {80000, 0.00008594f},    {90000, 0.00005253f},    {100000, 0.00003211f},   {110000, 0.00002001f},
    {120000, 0.0000127f},    {130000, 0.00000819f},   {140000, 0.000005364f},  {150000, 0.000003564f},
    {160000, 0.000002433f},  {170000, 0.000001693f},  {180000, 0.0000012f},    {190000, 0.0000008589f},
    {200000, 0.0000006061f}, {259000, 0}};
static_assert(sizeof std_atm_english == sizeof atm.std_atm, "the table fills atm.std_atm");

void load_geo(float x, float y, float z, float point[3])
{
    point[0] = x;
    point[1] = y;
    point[2] = z;
}

void init_gen(void)
{
    if (trk.is_open()) trk.close();
    trk.open("Volanto.out", std::ios::out | std::ios::trunc);
    // Afresh: no decimals or width that a report left on the stream.
    trk.flags(std::ios::fixed);
    trk.precision(6);
    trk.width(0);

    msc.snd_ok = init_sound();
    if (!msc.snd_ok)
        MACIBM_alert("Sound init failure!", "I cannot init your computer's sound system.",
                     "This would indicate lack of a sound card or drivers for the sound card.",
                     "You need to fix this before flying Volanto", alert_fatal);

    msc.speech_ok = initspeechsynth();
    speakstring(" ");   // wakes the voice, so the first real phrase is not late

    for (int k = 0; k < 22; k++) {
        atm.std_atm[k][0] = std_atm_english[k][0] * con.fttomtrs;
        atm.std_atm[k][1] = std_atm_english[k][1] * con.endtomed;
    }
    // Sea-level gravity until the once-a-second step sets it for the height:
    // the first frames of a flight may come before that step runs.
    atm.g_accel = con.g;
    // No setting holds the cloud layer's transition band: a fixed 100 m fades
    // the view in and out of the base.
    atm.cloud_thick = 100.0f;

    // Down to 20 degrees below the horizon: the eye may be high or banked.
    for (int s = 0; s < star_count; s++) {
        float e = fltrand(-20.0f, 80.0f) * con.degtorad;
        float a = fltrand(0.0f, 360.0f) * con.degtorad;
        star_xyz[s][0] = 1000.0f * sinf(a) * cosf(e);
        star_xyz[s][1] = 1000.0f * sinf(e);
        star_xyz[s][2] = 1000.0f * cosf(a) * cosf(e);
    }

    build_ship_models();
    clear_graph();

    static const int sw[5] = {0, 1, 1, 1, 1};
    static const float val[3] = {32.0f, 30.0f, 30.0f};
    for (int k = 0; k < 5; k++) ins.ins_sw[k] = sw[k];
    for (int k = 0; k < 3; k++) ins.ins_val[k] = val[k];

    nav.xpdr_mode = 2;
    nav.audio_sel = 2;          // no identifier is heard until the pilot selects a receiver
    static const int squawk[4] = {1, 2, 0, 0};
    for (int k = 0; k < 4; k++) nav.xpdr[k] = squawk[k];

    // For a placement that restores a situation no file supplied.
    set.place_alt = 5000.0f * con.fttomtrs;
    set.place_speed = 200.0f * con.ktstomsc;

    // The middle of the region grid until the first region is placed.
    env.plane_cell_i = 89;
    env.plane_cell_j = 79;

    snprintf(msc.typed_apt_id, sizeof msc.typed_apt_id, "KAAA");

    rel.instrument_rate = 0.0f;
    rel.equipment_rate_a = 0.0f;
    rel.equipment_rate_b = 0.0f;
    for (int k = 0; k < fail_slots; k++) {
        rel.fail_mode[k] = 1;
        rel.fail_time[k] = 10.0f;
    }
    restore_systems();

    msc.time_ratio = 1.0f;
    atm.wx_factor = 1.0f;
    atm.weather_trend = 0.0f;
}

void end_simulator_output(void)
{
    if (trk.is_open()) {
        trk << "end simulation\n";
        trk.close();
    }
    serial_shutdown();
}

void set_dataoutput_params(void)
{
    for (int k = 0; k < cockpit_entries; k++) set.cockpit_list[k] = -1;
    for (int g = 0; g < graph_slots; g++) set.graph_sel[g] = -1;
    // Items beyond the places are selected but not shown.
    int shown = 0, graphed = 0;
    for (int item = 0; item < dataout_items; item++) {
        if (set.out_cockpit[item] && shown < cockpit_entries) set.cockpit_list[shown++] = item;
        if (set.out_graph[item] && graphed < graph_slots) set.graph_sel[graphed++] = item;
    }

    // The new selection's graph starts with its first sample at index 0.
    clear_graph();
    grf.sample_index = -1;

    set.out_file_any = 0;
    set.out_graph_any = 0;
    for (int item = 0; item < dataout_items; item++) {
        if (set.out_file[item]) set.out_file_any = 1;
        if (set.out_graph[item]) set.out_graph_any = 1;
        if (set.out_serial[item]) set.serial_mode = serial_mode_items;
    }

    // The next flight step computes them afresh; until then the data output shows 0.
    flt.V_true = 0.0f;
    flt.vel_fwd = 0.0f;
}

// ---- world databases ---------------------------------------------------------

float chosen_airport_h(void)
{
    int a = msc.apt_sel;
    return airport_in_table(a) ? apt_h[a] : 0.0f;
}

void runway_threshold(int r, float* x, float* z)
{
    float h = rwy_hdng[r] * con.degtorad, half = 0.5f * rwy_len[r];
    *x = X_with_latlon(rwy_lat[r], rwy_lon[r]) - half * sinf(h);
    *z = Z_with_lat(rwy_lat[r]) + half * cosf(h);
}

float fix_lat[world_fix_max], fix_lon[world_fix_max];
char fix_name[world_fix_max][6];

int get_index_from_id(const char* id, int kind, int* index)
{
    if (kind == navaid_airport) {
        for (int a = 0; a <= apt_wrl_max && a < world_apt_max; a++)
            if (strncmp(apt_id[a], id, 4) == 0) {
                *index = a;
                return 1;
            }
        return 0;
    }
    for (int n = 0; n <= nav_wrl_max && n < world_nav_max; n++)
        if (nav_type[n] == kind && strncmp(nav_id[n], id, 4) == 0) {
            *index = n;
            return 1;
        }
    return 0;
}

int open_aptnavfix_dat(const char* name, const char* refused, int level)
{
    char path[path_max];
    snprintf(path, sizeof path, "%s", name);
    ap_dir("additional nav data", path);
    char found[path_max];
    if (inf_open(path, kind_text, world_db_version, 0, found)) return 1;
    inf1.close();
    inf1.clear();
    // A folder by its name is no file, told for what it is.
    if (!inf_fault_there())
        MACIBM_path_alert("I am unable to access a nav, airport, or fix data file! "
                          "The path I am looking at is as follows:",
                          path, world_file_missing, level);
    else world_file_refused(refused, found, nullptr, level);
    return 0;
}

// The simulator flies in metres and shows airport names with blanks.
static const world_reading simulator_reading = {1, 1, world_nav_first, "Too many navs in world database!"};

void read_apt_dat(void)
{
    // No start can be chosen without the airports.
    open_aptnavfix_dat("apt.dat", "Volanto cannot read this airport file, and cannot choose a start without it:",
                       alert_fatal);
    read_apt_records(simulator_reading);
}

void read_nav_dat(void)
{
    if (open_aptnavfix_dat("nav.dat", "Volanto cannot read this navaid file, and flies without navaids:",
                           alert_notice))
        read_nav_records(simulator_reading);
    else nav_wrl_max = world_nav_first - 1;
}

void clear_fix_table(void)
{
    for (int i = 0; i < world_fix_max; i++) {
        fix_lat[i] = -999.0f;
        fix_lon[i] = -999.0f;
    }
    memset(fix_name, 0, sizeof fix_name);
    fix_lat[0] = fix_end_mark;
}

// The end mark closes the table however the file ends: the fixes are drawn up to it.
void read_fix_dat(void)
{
    clear_fix_table();
    if (!open_aptnavfix_dat("fix.dat", "Volanto cannot read this fix file, and flies without fixes:", alert_notice))
        return;
    world_file_begun();
    int i = 0, ended = 0;
    float mark = fix_end_mark;
    while (read_record_line()) {
        if (record_line_done()) continue;
        float lat = 0, lon = 0;
        char name[6];
        int read = rec_flt(&lat, "the fix's latitude");
        // The end mark is a latitude that rounds to 99; compared as a range,
        // so that no latitude from the file is converted to an integer.
        if (read && lat >= 98.5f && lat < 99.5f) {
            mark = lat;
            ended = 1;
            break;
        }
        if (!world_line_taken(read && rec_flt(&lon, "the fix's longitude") && rec_fixed(name, 6, "the fix's name")))
            continue;
        if (i >= world_fix_max - 1) {
            world_table_full("Too many fixes in world database!", "fixes", world_fix_max - 1);
            continue;
        }
        fix_lat[i] = lat;
        fix_lon[i] = lon;
        memcpy(fix_name[i], name, sizeof name);
        if (i % world_progress_every == 0) MACIBM_showinit(1);
        i++;
    }
    fix_lat[i] = mark;
    world_file_done(ended);
}

void load_world_databases(void)
{
    // The ships' navaid slots too: a placement fills them only when it needs them.
    clear_airport_navaid_tables();
    read_apt_dat();
    read_nav_dat();
    read_fix_dat();
}

// ---- start-up ------------------------------------------------------------------

void clear_simulator_records(void)
{
    memset(&ott, 0, sizeof ott);
    memset(&flt, 0, sizeof flt);
    memset(&ins, 0, sizeof ins);
    memset(&set, 0, sizeof set);
    memset(&msc, 0, sizeof msc);
    memset(&scn, 0, sizeof scn);
    memset(&nav, 0, sizeof nav);
    memset(&atm, 0, sizeof atm);
    memset(&env, 0, sizeof env);
    memset(&grf, 0, sizeof grf);
    memset(&pat, 0, sizeof pat);
    memset(&rel, 0, sizeof rel);
    memset(&atc, 0, sizeof atc);
    memset(&fpl, 0, sizeof fpl);
    memset(serial_dat, 0, sizeof serial_dat);
    serial_ind = -1;
    ogl_res = 0;
    clear_object_ring_run();
}

void clear_stars_and_models(void)
{
    memset(star_xyz, 0, sizeof star_xyz);
    memset(carr_pxyz, 0, sizeof carr_pxyz);
    memset(carr_lxyz, 0, sizeof carr_lxyz);
    memset(frig_pxyz, 0, sizeof frig_pxyz);
    memset(offp_pxyz, 0, sizeof offp_pxyz);
    memset(oilr_pxyz, 0, sizeof oilr_pxyz);
}

void clear_simulator_run_state(void)
{
    clear_simulator_records();
    clear_flight_state();
    clear_joy_run_state();
    clear_frame_run_state();
    clear_texture_run_state();
    clear_plane_run_state();
    clear_object_buckets();
    clear_fire_run_state();
    clear_sky_run_state();
    clear_camera_run_state();
    clear_terrain_lists();
    clear_wake_run_state();
    clear_night_sky_run_state();
    clear_precip_run_state();
    clear_buildup_run_state();
    clear_events_run_state();
    clear_periodic_run_state();
    clear_panel_run_state();
    clear_menu_run_state();
    clear_loader_run_state();
    clear_map_run_state();
    clear_atc_dialogue_state();
    clear_atc_window_state();
    clear_graph_window_state();
    clear_output_window_state();
    clear_weather_windows_state();
    clear_settings_windows_state();
    clear_serial_run_state();
    clear_region_arrays();
    clear_stars_and_models();
    clear_runway_slots();
    // The world's tables, which start-up loads next: a test that read them
    // leaves them full for the next one.
    clear_airport_navaid_tables();
    clear_fix_table();
    // A data output left open by an earlier flight of this process.
    if (trk.is_open()) trk.close();
    trk.clear();
}

void start_simulator(void)
{
    clear_simulator_run_state();
    MACIBM_init();
    init_gen();
    // The preferences name the start airport by its ID: the tables come first.
    load_world_databases();
    take_start_prefs();
    tell_logbook_blocked();
    set_dataoutput_params();
    if (set.avionics_stack) {
        nav.nav1 = nav.nav2 = 11170;
        nav.com1 = nav.com2 = 12100;
        nav.adf = 210;
    }
    load_plane(0);
    // Aircraft 1 starts as a second copy of the user's aircraft, from the
    // path and name slot 0 ended up with (the default after a fallback).
    snprintf(pln[1].C_path, sizeof pln[1].C_path, "%s", pln[0].C_path);
    snprintf(pln[1].C_file, sizeof pln[1].C_file, "%s", pln[0].C_file);
    load_plane(1);
    load_texes();
    set_fltvars(place_runway, place_on_runway);
    JOY_init();
}
