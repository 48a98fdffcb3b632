// The preferences file and the situation files: grab_prefs reads, dump_prefs
// writes, both in the one order of the file; hard_prefs gives the factory
// values when the preferences cannot be read.
//
// Sections: start airport, reading, writing, factory defaults.
#include "Initgen.h"
#include "Fltutil.h"
#include "Genwrld.h"
#include "HL_FILE.h"
#include "HL_FUNCT.h"
#include "HL_FUNCT_world.h"
#include "HL_MNW.h"
#include "Hl_joy.h"
#include "Hl_types.h"
#include "Initpln.h"

#include <cmath>
#include <cstdio>
#include <cstring>

// ---- start airport -----------------------------------------------------------

// The last airport with a runway whose ID begins with the four characters of
// id, or -1. Only the first four characters take part.
static int find_start_airport(const char* id)
{
    int found = -1;
    for (int a = 0; a <= apt_wrl_max; a++)
        if (strncmp(apt_id[a], id, 4) == 0 && apt_has_runway(a)) found = a;
    return found;
}

// The start when no airport matches: the first airport that has a runway
// (airport 0 in any usable table). The flight starts on a runway, so a table
// without one cannot be flown.
static int first_start_airport(void)
{
    for (int a = 0; a <= apt_wrl_max; a++)
        if (apt_has_runway(a)) return a;
    char path[path_max];
    snprintf(path, sizeof path, "%s", "apt.dat");
    ap_dir("additional nav data", path);
    MACIBM_path_alert("The airport file apt.dat holds no airport with a runway! "
                      "I need a runway to start the flight on, and found none in the file at this path:",
                      path, world_file_restore, alert_fatal);
    return 0;
}

// The user's aircraft on the chosen airport's first runway, and the region
// around it (its south-west corner a degree south and a degree and a half west).
static void start_at_airport(int a)
{
    msc.apt_sel = a;
    flt.lat = rwy_lat[apt_lo_ind[a]];
    flt.lon = rwy_lon[apt_lo_ind[a]];
    set_region_corner_at(flt.lat, flt.lon, corner_rounded);
}

// ---- reading -----------------------------------------------------------------

// Told only to a caller that asked for the file, so the flight goes on: a
// fatal alert would end the program without saving the preferences or the
// logbook. path names the file as found on the disk.
static void situation_refused(const char* path)
{
    char words[line_max], after[line_max + 64];
    inf_fault_words(words, sizeof words, "a situation file");
    snprintf(after, sizeof after, "%s The flight goes on as it was.", words);
    const char* before = "I could not read the following situation file:";
    if (inf_fault.kind == fault_version)
        before = "The following situation file is the wrong version for this version of Volanto:";
    MACIBM_path_alert(before, path, after, alert_notice);
}

// Item 10: below 10 one level for both; else precipitation in the hundreds
// and storms in the ones and tens, each in tenths. Each level is held to
// its range as the file's own numbers are.
static void unpack_precip_storm(float v, const char* label)
{
    const sim_prefs_ranges& r = sim_prefs_range;
    float precip = v, storm = v;
    if (v >= 10) {
        double n = trunc((double)v);
        precip = (float)(trunc(n / 100) * 0.1);
        storm = (float)(fmod(n, 100) * 0.1);
    }
    if (!scan_in_range(precip, r.rain, label) || !scan_in_range(storm, r.storms, label)) return;
    atm.precip_level = precip;
    atm.storm_level = storm;
}

// Every value of the open file, in the file's order, into the records; each
// number held to its range in sim_prefs_range.
static void read_prefs(const char* label, int kind)
{
    int saved_use = inf_use;
    inf_use = 1;
    const sim_prefs_ranges& r = sim_prefs_range;
    auto flag = [label]() { return intscan_in(sim_prefs_range.flag, label); };
    auto number = [label](const value_range& range) { return fltscan_in(range, label); };
    auto whole = [label](const value_range& range) { return intscan_in(range, label); };
    // A situation reads the preferences-only values and drops them.
    const int prefs = kind == kind_text;
    auto take_int = [prefs](int* field, int v) {
        if (prefs) *field = v;
    };
    auto take_flt = [prefs](float* field, float v) {
        if (prefs) *field = v;
    };

    strscan(pln[0].C_file, label, sizeof pln[0].C_file);
    // Read wider than it is held: a path too long stays one, which the
    // loading tells, rather than becoming a shorter path to no file.
    char path[2 * sizeof pln[0].C_path];
    strscan(path, label, sizeof path);
    snprintf(pln[0].C_path, sizeof pln[0].C_path, "%.*s", (int)sizeof pln[0].C_path - 1, path);
    char id[line_max];
    strscan(id, label, sizeof id);
    int a = find_start_airport(id);
    if (a < 0) a = first_start_airport();
    // The runway's place within its airport; one the airport does not have gives its first.
    int place = whole(r.runway_place);
    if (!intrange(place, 0, apt_hi_ind[a] - apt_lo_ind[a])) place = 0;
    msc.rwy_sel = apt_lo_ind[a] + place;
    msc.rwy_reverse = flag();
    start_at_airport(a);

    msc.time_of_day = number(r.time_of_day);
    atm.sl_temp = number(r.sea_level_temp);
    ins.altim_set = number(r.altimeter);
    atm.baro_sl = number(r.sea_level_baro);
    unpack_precip_storm(number(r.rain_and_storms), label);
    atm.wind_turbulence = number(r.air_level);
    atm.shear_level = number(r.air_level);
    atm.cloud_type = whole(r.cloud_kind);
    atm.cloud_tops = number(r.cloud_height);
    atm.cloud_base = number(r.cloud_height);
    atm.visibility = number(r.visibility);
    atm.wind_alt_mid = number(r.wind_height);
    atm.wind_alt_high = number(r.wind_height);
    for (int l = 0; l < 3; l++) {
        atm.wind_layer[l][wl_wind_dir] = number(r.wind_dir);
        atm.wind_layer[l][wl_wind_speed] = number(r.wind_speed);
        atm.wind_layer[l][wl_shear_dir] = number(r.shear_dir);
        atm.wind_layer[l][wl_shear_speed] = number(r.gust_speed);
        atm.wind_layer[l][wl_turbulence] = number(r.wind_turbulence);
    }
    atm.wave_height = number(r.wave_height);
    atm.wave_length = number(r.wave_length);
    atm.wave_speed = number(r.wave_speed);
    // Written as a whole number of degrees; one of a fraction is taken truncated.
    atm.wave_dir = degwrap((int)number(r.wave_dir));
    atm.meteor_level = whole(r.meteors);
    atm.rwy_friction = number(r.friction);

    int sound = whole(r.sound);
    take_int(&msc.sound_on, sound >= 2);
    take_int(&set.snd_headset, (sound >= 2 ? sound - 2 : sound) >= 1);
    take_int(&set.atc_speech, flag());
    take_int(&set.atc_text, flag());
    take_int(&set.warn_framerate, flag());
    take_int(&set.shed_on_overspeed, flag());
    take_int(&set.warn_flap_overspeed, flag());
    take_int(&set.snd_warnings, flag());
    take_int(&atm.real_weather, flag());
    for (int i = 0; i < dataout_items; i++) {
        take_int(&set.out_file[i], flag());
        take_int(&set.out_cockpit[i], flag());
        int v = whole(r.data_output);
        take_int(&set.out_graph[i], v == 1 || v == 3);
        take_int(&set.out_serial[i], v == 2 || v == 3);
    }
    take_int(&set.serial_mode, whole(r.serial_mode));
    take_flt(&set.ctl_scale_a, number(r.augmentation));
    take_flt(&set.ctl_scale_b, number(r.sensitivity));
    take_flt(&set.ctl_scale_c, number(r.sensitivity));
    take_flt(&set.ctl_scale_d, number(r.sensitivity));
    take_int(&set.rudder_pedals, flag());
    take_int(&set.avionics_stack, flag());
    take_int(&set.throttle_quadrant, flag());
    take_int(&set.collective_stick, flag());
    take_flt(&set.joy_extra_a, number(r.stick_reach));
    take_flt(&set.joy_extra_b, number(r.stick_reach));
    take_flt(&set.joy_extra_c, number(r.stick_reach));
    for (int b = 0; b < joy_inputs; b++) take_int(&set.joy_button_map[b], whole(r.joystick_action));

    nav.nav1 = whole(r.nav_frequency);
    nav.nav2 = whole(r.nav_frequency);
    nav.com1 = whole(r.com_frequency);
    nav.com2 = whole(r.com_frequency);
    nav.nav_crs1 = number(r.course);
    nav.nav_crs2 = number(r.course);
    nav.adf = whole(r.adf_frequency);
    nav.dme_sel = whole(r.dme_receiver);
    nav.gps_mode = whole(r.gps_kind);
    // Within what this run loaded: the file may come from a larger world.
    nav.gps_index = intlim(whole(r.gps_place), 0, nav.gps_mode == navaid_airport ? apt_wrl_max : nav_wrl_max);
    for (int k = 0; k < 3; k++) nav.panel_preset[k] = whole(r.gps_place);
    for (int k = 0; k < 4; k++) nav.gps_id_char[k] = whole(r.gps_letter);
    msc.dt = fltlim(number(r.time_step), 0.01f, 0.1f);
    take_int(&msc.logbook_on, flag());
    take_int(&msc.kbd_layout, whole(r.keyboard));
    take_flt(&rel.failure_rate, number(r.failure_rate));
    take_int(&ogl_res, whole(r.resolution));
    int render = whole(r.rendering);
    take_int(&set.render_flag_4, render >= 4);
    if (render >= 4) render -= 4;
    take_int(&set.air_traffic_on, render >= 2);
    if (render >= 2) render -= 2;
    take_int(&set.render_flag_1, render >= 1);

    set.place_lat = number(r.latitude);
    set.place_lon = number(r.longitude);
    set.place_alt = number(r.altitude);
    set.place_hdg = number(r.heading);
    set.place_speed = number(r.ground_speed);
    situationvalues& sit = set.sit_values;
    set.sit_factory = 0;
    for (int k = 0; k < 7; k++) sit.ap_switch[k] = flag();
    sit.ap_target[0] = number(r.ap_altitude);
    sit.ap_target[1] = number(r.ap_climb);
    sit.ap_target[2] = number(r.ap_speed);
    sit.ap_hold_flag = flag();
    for (int k = 0; k < 3; k++) sit.gear_stat[k] = whole(r.gear);
    const value_range* flight[8] = {&r.flaps, &r.flaps, &r.trim, &r.trim, &r.trim, &r.mass, &r.mass, &r.mass};
    for (int k = 0; k < 8; k++) sit.flight[k] = number(*flight[k]);
    const value_range* engine[6] = {&r.throttle, &r.throttle, &r.prop_speed, &r.blade_pitch, &r.mixture, &r.engine_speed};
    for (int e = 0; e < plane_engines; e++)
        for (int k = 0; k < 6; k++) sit.engine[k][e] = number(*engine[k]);

    if (!prefs) atm.real_weather = 0;
    inf1.close();
    inf_use = saved_use;
}

// What the reading changes, kept so that a damaged file leaves the flight
// and the settings as they were.
struct situation_backup {
    settingstruct set;
    miscstruct msc;
    navstruct nav;
    inststruct ins;
    float lat, lon;
    int reg_lat, reg_lon;
    int ogl_res;
    float failure_rate;
    char plane_file[sizeof pln[0].C_file];
    char plane_path[sizeof pln[0].C_path];
};
static situation_backup backup;
static atmospherestruct atm_backup;

static void keep_situation(void)
{
    backup.set = set;
    backup.msc = msc;
    backup.nav = nav;
    backup.ins = ins;
    backup.lat = flt.lat;
    backup.lon = flt.lon;
    backup.reg_lat = env.reg_lat;
    backup.reg_lon = env.reg_lon;
    backup.ogl_res = ogl_res;
    backup.failure_rate = rel.failure_rate;
    memcpy(backup.plane_file, pln[0].C_file, sizeof backup.plane_file);
    memcpy(backup.plane_path, pln[0].C_path, sizeof backup.plane_path);
    atm_backup = atm;
}

static void restore_situation_backup(void)
{
    set = backup.set;
    msc = backup.msc;
    nav = backup.nav;
    ins = backup.ins;
    flt.lat = backup.lat;
    flt.lon = backup.lon;
    env.reg_lat = backup.reg_lat;
    env.reg_lon = backup.reg_lon;
    ogl_res = backup.ogl_res;
    rel.failure_rate = backup.failure_rate;
    memcpy(pln[0].C_file, backup.plane_file, sizeof backup.plane_file);
    memcpy(pln[0].C_path, backup.plane_path, sizeof backup.plane_path);
    atm = atm_backup;
}

int grab_prefs(const char* path, int kind, int tell_refused)
{
    // The file as found, which the scanners' fault names; the path may be
    // the scratch line, which the reading overwrites.
    char found[path_max];
    if (!inf_open(path, kind, prefs_version, 0, found)) {
        if (tell_refused) situation_refused(found);
        return 0;
    }
    // Read in full before it counts: a file cut short or with a value that
    // does not read leaves everything as it was.
    keep_situation();
    int failed;
    {
        soft_scan soft;
        read_prefs(found, kind);
        failed = scan_failed;
    }
    if (inf1.is_open()) inf1.close();
    inf1.clear();
    if (!failed) return 1;
    restore_situation_backup();
    if (tell_refused) situation_refused(found);
    return 0;
}

void take_start_prefs(void)
{
    if (grab_prefs(prf_path, kind_text, 0)) return;
    put_unread_prefs_aside();
    hard_prefs();
}

// ---- writing -----------------------------------------------------------------

static void put_flag(int v) { ouf << (v ? 1 : 0) << '\n'; }

// A name field of the aircraft record, never past its end.
static void put_name(const char* s, size_t max) { ouf.write(s, (std::streamsize)strnlen(s, max)) << '\n'; }

int dump_prefs(const char* path, int kind)
{
    // The start's notice said Quit leaves that file as it is.
    if (prefs_held_back && kind == kind_text && strcmp(path, prf_path) == 0) return 0;
    // Written on even when the open failed: its notice was shown, and nothing reaches the disk.
    ouf_open(path, kind, prefs_version);
    put_name(pln[0].C_file, sizeof pln[0].C_file);
    put_name(pln[0].C_path, sizeof pln[0].C_path);
    int a = msc.apt_sel;
    if (intrange(a, 0, apt_wrl_max)) ouf << apt_id[a] << '\n' << msc.rwy_sel - apt_lo_ind[a] << '\n';
    else ouf << "\n0\n";
    put_flag(msc.rwy_reverse);
    ouf << msc.time_of_day << '\n' << atm.sl_temp << '\n' << ins.altim_set << '\n' << atm.baro_sl << '\n';
    ouf << 1000.0 * round((double)atm.precip_level) + 10.0 * round((double)atm.storm_level) << '\n';
    ouf << atm.wind_turbulence << '\n' << atm.shear_level << '\n' << atm.cloud_type << '\n';
    ouf << atm.cloud_tops << '\n' << atm.cloud_base << '\n' << atm.visibility << '\n';
    ouf << atm.wind_alt_mid << '\n' << atm.wind_alt_high << '\n';
    for (int l = 0; l < 3; l++) {
        const float* w = atm.wind_layer[l];
        ouf << w[wl_wind_dir] << '\n' << w[wl_wind_speed] << '\n' << w[wl_shear_dir] << '\n';
        ouf << w[wl_shear_speed] << '\n' << w[wl_turbulence] << '\n';
    }
    ouf << atm.wave_height << '\n' << atm.wave_length << '\n' << atm.wave_speed << '\n';
    ouf << atm.wave_dir << '\n' << atm.meteor_level << '\n' << atm.rwy_friction << '\n';

    ouf << 2 * (msc.sound_on ? 1 : 0) + (set.snd_headset ? 1 : 0) << '\n';
    put_flag(set.atc_speech);
    put_flag(set.atc_text);
    put_flag(set.warn_framerate);
    put_flag(set.shed_on_overspeed);
    put_flag(set.warn_flap_overspeed);
    put_flag(set.snd_warnings);
    put_flag(atm.real_weather);
    for (int i = 0; i < dataout_items; i++)
        ouf << (set.out_file[i] ? 1 : 0) << ' ' << (set.out_cockpit[i] ? 1 : 0) << ' '
            << (set.out_graph[i] ? 1 : 0) + 2 * (set.out_serial[i] ? 1 : 0) << '\n';
    ouf << set.serial_mode << '\n';
    ouf << set.ctl_scale_a << '\n' << set.ctl_scale_b << '\n' << set.ctl_scale_c << '\n' << set.ctl_scale_d << '\n';
    put_flag(set.rudder_pedals);
    put_flag(set.avionics_stack);
    put_flag(set.throttle_quadrant);
    put_flag(set.collective_stick);
    ouf << set.joy_extra_a << '\n' << set.joy_extra_b << '\n' << set.joy_extra_c << '\n';
    for (int b = 0; b < joy_inputs; b++) ouf << set.joy_button_map[b] << '\n';

    ouf << nav.nav1 << '\n' << nav.nav2 << '\n' << nav.com1 << '\n' << nav.com2 << '\n';
    ouf << nav.nav_crs1 << '\n' << nav.nav_crs2 << '\n' << nav.adf << '\n';
    ouf << nav.dme_sel << '\n' << nav.gps_mode << '\n' << nav.gps_index << '\n';
    for (int k = 0; k < 3; k++) ouf << nav.panel_preset[k] << '\n';
    for (int k = 0; k < 4; k++) ouf << nav.gps_id_char[k] << '\n';
    ouf << msc.dt << '\n';
    put_flag(msc.logbook_on);
    ouf << msc.kbd_layout << '\n' << rel.failure_rate << '\n' << ogl_res << '\n';
    ouf << 4 * (set.render_flag_4 ? 1 : 0) + 2 * (set.air_traffic_on ? 1 : 0) + (set.render_flag_1 ? 1 : 0) << '\n';

    // The live flight, which a situation restores.
    ouf << flt.lat << '\n' << flt.lon << '\n' << flt.pos_y[0] << '\n' << flt.psi[0] << '\n' << flt.gnd_speed[0] << '\n';
    put_flag(ott.ap_hdg);
    put_flag(ott.ap_nav1);
    put_flag(ott.ap_nav2);
    put_flag(ott.ap_alt);
    put_flag(ott.ap_vvi);
    put_flag(ott.ap_gs);
    put_flag(ott.ap_speed);
    ouf << ott.alt_target << '\n' << ott.vvi_target << '\n' << ott.speed_target << '\n';
    put_flag(set.ap_hold_flag);
    for (int k = 0; k < 3; k++) ouf << pln[0].gear_stat[k] << '\n';
    ouf << flt.flap_ratio << '\n' << flt.flap_request << '\n' << flt.pitch_trim << '\n' << flt.roll_trim << '\n';
    ouf << flt.yaw_trim << '\n' << flt.fuel << '\n' << flt.jettison << '\n' << flt.payload << '\n';
    for (int e = 0; e < plane_engines; e++) {
        ouf << flt.throttle[e] << '\n' << flt.throttle_req[e] << '\n' << flt.prop_req[e] << '\n';
        ouf << flt.blade_pitch[e] << '\n' << flt.mixture[e] << '\n' << flt.engine_speed[e] << '\n';
    }
    return ouf_close();
}

// ---- factory defaults --------------------------------------------------------

void hard_prefs(void)
{
    // A path that does not fit is left empty: no open takes it.
    if (snprintf(pln[0].C_path, sizeof pln[0].C_path, "%s%s%s", app_path, default_plane_folder,
                 default_plane_file) >= (int)sizeof pln[0].C_path)
        pln[0].C_path[0] = 0;
    snprintf(pln[0].C_file, sizeof pln[0].C_file, "%s", default_plane_file);

    int a = find_start_airport("KSBD");
    if (a < 0) a = first_start_airport();
    msc.rwy_sel = apt_lo_ind[a];
    msc.rwy_reverse = 0;
    start_at_airport(a);

    msc.time_of_day = 57600;
    atm.sl_temp = 59;
    ins.altim_set = 29.92f;
    atm.baro_sl = 29.92f;

    atm.precip_level = 1.0f;
    atm.storm_level = 1.0f;
    atm.wind_turbulence = 1.0f;
    atm.shear_level = 1.0f;
    atm.cloud_type = cloud_broken;
    atm.cloud_tops = 5000 * con.fttomtrs;
    atm.cloud_base = 4000 * con.fttomtrs;
    atm.visibility = 7 * con.nmtomtrs;
    atm.wind_alt_mid = 5000 * con.fttomtrs;
    atm.wind_alt_high = 10000 * con.fttomtrs;
    memset(atm.wind_layer, 0, sizeof atm.wind_layer);

    atm.wave_height = 1.0f;
    atm.wave_length = 12 * atm.wave_height;
    // Deep-water wave speed: 1.34 knots per root foot of wave length.
    atm.wave_speed = 1.34f * sqrtf(atm.wave_length * con.mtrstoft) * con.ktstomsc;

    atm.wave_dir = 0;
    atm.thermal_coverage = 0;
    atm.thermal_rate = 0;
    atm.meteor_level = 2;
    atm.rwy_friction = 1.0f;

    msc.sound_on = 1;
    set.snd_headset = 0;
    set.atc_speech = 1;
    set.atc_text = 1;
    set.warn_framerate = 0;
    set.shed_on_overspeed = 0;
    set.warn_flap_overspeed = 0;
    set.snd_warnings = 1;
    atm.real_weather = 1;

    for (int i = 0; i < dataout_items; i++) {
        set.out_file[i] = 0;
        set.out_cockpit[i] = 0;
        set.out_graph[i] = 0;
        set.out_serial[i] = 0;
    }
    set.serial_mode = 0;

    set.ctl_scale_a = 0;
    set.ctl_scale_b = 1.0f;
    set.ctl_scale_c = 1.0f;
    set.ctl_scale_d = 1.0f;
    set.rudder_pedals = 0;
    set.avionics_stack = 0;
    set.throttle_quadrant = 0;
    set.collective_stick = 0;
    set.joy_extra_a = 0;
    set.joy_extra_b = 0;
    set.joy_extra_c = 0;

    // The hat and buttons 1 to 12; buttons 13 to 16 and the spares are left alone.
    static const int buttons[] = {
        joy_action_pitch_trim_down,        // hat forward
        joy_action_pitch_trim_up,          // hat back
        joy_action_aileron_trim_down,      // hat left
        joy_action_aileron_trim_up,        // hat right
        joy_action_autopilot_off,          // button 1
        joy_action_speed_brakes,
        joy_action_gear,
        joy_action_brakes,
        joy_action_flaps_up,               // button 5
        joy_action_flaps_down,
        joy_action_look_left,
        joy_action_look_right,
        joy_action_view_down,              // button 9
        joy_action_view_forwards,
        joy_action_vector_sweep_back,
        joy_action_vector_sweep_forward,   // button 12
    };
    for (int b = 0; b < (int)(sizeof buttons / sizeof buttons[0]); b++) set.joy_button_map[b] = buttons[b];

    nav.nav1 = 11170;
    nav.nav2 = 11170;
    nav.com1 = 12100;
    nav.com2 = 12100;
    nav.nav_crs1 = 0;
    nav.nav_crs2 = 0;
    nav.adf = 210;
    nav.dme_sel = recv_nav1;
    nav.gps_mode = navaid_airport;
    nav.gps_index = 1600;
    nav.panel_preset[0] = 1600;
    nav.panel_preset[1] = 2100;
    nav.panel_preset[2] = 700;
    nav.gps_id_char[0] = 21;
    nav.gps_id_char[1] = 23;
    nav.gps_id_char[2] = 23;
    nav.gps_id_char[3] = 23;

    msc.dt = 0.05f;
    msc.logbook_on = 0;
    msc.kbd_layout = 1;
    rel.failure_rate = 1.0f;
    ogl_res = 2;
    set.render_flag_1 = 1;
    set.air_traffic_on = 1;
    set.render_flag_4 = 0;

    // No saved flight: Get Me Lost then flies as the start gives it, with
    // fuel in the tanks and the engines running, not from an empty block.
    memset(&set.sit_values, 0, sizeof set.sit_values);
    set.sit_factory = 1;
}
