// Air traffic control's side of the dialogue: the filed plan's controllers,
// the answers to the pilot's requests with the approach vectoring, and the
// background transmissions.
//
// ---- run state
// ---- text and places
// ---- approach vectoring
// ---- requests
// ---- the flight plan
// ---- background traffic
#include "Do_atc.h"

#include "Fltutil.h"
#include "Funct.h"
#include "Genwrld.h"
#include "HL_FUNCT.h"
#include "Initgen.h"
#include "Windows.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// ---- run state -------------------------------------------------------------------

// The controllers' clocks and last words: kept over flights for the whole
// run, each armed again before it is used.
struct dialogue_run_state {
    float handoff_time;       // s of simulated time: departure hands the user to center
    float center_check_time;  // s: center looks at the user again
    int center_toggle;        // 1 after center vectored the user around traffic
    float vector_gate;        // s: the next vectoring step may speak
    int last_heading;         // degrees magnetic, the last vectored heading
    int last_altitude;        // ft, the last vectored altitude
    int last_par_heading;     // degrees magnetic, the last talk-down heading
    float last_par_glide;     // degrees, the glide angle at the last talk-down word
};
// Each clock starts at 9.9e9 s, so no handoff or center check can fire until a call arms it with
// the simulated time plus a random delay.
static const dialogue_run_state dialogue_start = {9.9e9f, 9.9e9f, 0, 0, 0, 0, 0, 0};
static dialogue_run_state dlg = dialogue_start;

// Puts every clock back to the far future and the remembered headings, altitudes and toggle to 0,
// so a new flight's first vectoring step speaks whatever the last flight was told.
void clear_atc_dialogue_state(void) { dlg = dialogue_start; }

// ---- text and places ------------------------------------------------------------

// MHz 118..134 and a 25 kHz step, drawn in that order.
static void add_center_freq(char* text)
{
    // Example: if the draws are 123 and 9, khz is 45 and app_freq speaks "1 2 3 point 4 5". The
    // kHz part is always a multiple of 5, spoken as two digits.
    int mhz = intrand(118, 134);
    int khz = intrand(0, 19) * 5;
    app_freq(text, mhz, khz);
}

static void add_wind(char* text)
{
    // This reads the lowest wind layer, with its shear direction passed as the variation and its
    // shear speed as the gust. Example: 270 at 10 with shear 20 and 8 gives "wind shear alert.
    // wind 2 7 0 at 10 variable 2 5 0 to 2 9 0 gust 18".
    app_wind_string(text, (int)atm.wind_layer[0][wl_wind_dir], (int)atm.wind_layer[0][wl_wind_speed],
                    (int)atm.wind_layer[0][wl_shear_dir], (int)atm.wind_layer[0][wl_shear_speed]);
}

// The destination as spoken: its name, or the plan's identifier when the
// airport is not in the table.
static void add_destination(char* text)
{
    // Either text is cut at its table field's size, so a name that fills the field without a
    // terminator stops there.
    if (airport_in_table(atc.dest_apt)) app_chars(text, apt_name[atc.dest_apt], sizeof apt_name[0]);
    else app_chars(text, fpl.destination, sizeof fpl.destination);
}

// The airport's first runway end in degrees; 0 when it has none in the table.
static int airport_point(int a, float* lat, float* lon)
{
    // lat and lon are written only when 1 is returned, so every caller reads them only after
    // checking the result.
    if (!airport_in_table(a)) return 0;
    int r = apt_lo_ind[a];
    // A first-runway index outside either runway bound counts as no runway at all.
    if (r < 0 || r > rwy_wrl_max || r >= world_rwy_max) return 0;
    *lat = rwy_lat[r];
    *lon = rwy_lon[r];
    return 1;
}

// The airport of the region nearest to (lat, lon) by plain degrees; -1
// when the region has none.
static int nearest_local_airport(float lat, float lon)
{
    int best = -1;
    float best_d = 9.9e9f;
    // Only airports flagged in the region and having a usable runway end compete. The strict
    // less-than keeps the lowest index on a tie.
    for (int a = 0; a <= apt_wrl_max && a < world_apt_max; a++) {
        float alat, alon;
        if (!apt_inreg[a] || !airport_point(a, &alat, &alon)) continue;
        // Latitude and longitude differences are mixed unscaled, so away from the equator an
        // east-west gap weighs more than its true length.
        float d = pythag(alat - lat, alon - lon);
        if (d < best_d) {
            best_d = d;
            best = a;
        }
    }
    return best;
}

// Metres to feet, measured from the same zero as the navaid and ground heights it is compared
// with, not from the ground below.
static float height_ft(void) { return (float)flt.pos_y[0] * con.mtrstoft; }

// True bearing (degrees) and distance (m) from the aircraft to local (x, z).
static float aircraft_bearing_to(float x, float z)
{
    // A point with larger x bears 90 and one with smaller z bears 0, so z grows southward. The
    // result runs from -180 to 180. Example: 1000 m east and 1000 m north gives atan2(1000, 1000),
    // which is 45 degrees.
    return atan2f(x - (float)flt.pos_x[0], (float)flt.pos_z[0] - z) * con.radtodeg;
}
// Horizontal only: height plays no part.
static float aircraft_distance_to(float x, float z) { return pythag(x - (float)flt.pos_x[0], z - (float)flt.pos_z[0]); }

// ---- approach vectoring -----------------------------------------------------------

static const char* const glide_words[] = {
    ", well below glide path.", ", slightly below glide path.", ", on glide path.",
    ", slightly above glide path.", ", well above glide path."};

// One step of vectoring the user onto navaid n's approach.
static void vector_approach(int n, const char* request)
{
    // The first call of an approach opens the gate, so that call speaks at once.
    if (!atc.vectoring) {
        dlg.vector_gate = 0;
        // The kind is taken once: the list may show another level later.
        atc.vector_kind = (atc.menu_level == atc_level_ils || atc.menu_level == atc_level_loc) ? atc.menu_level
                                                                                              : atc_level_par;
        // A new talk-down speaks at its first step, whatever the last one said.
        dlg.last_par_heading = -999;
        dlg.last_par_glide = -999;
    }
    // This is called more often than it speaks. Between steps the gate holds 15 to 25 s of
    // simulated time, drawn anew each time.
    if (msc.sim_time < dlg.vector_gate) return;
    dlg.vector_gate = msc.sim_time + fltrand(15, 25);

    float nx = X_with_latlon(nav_lat[n], nav_lon[n]), nz = Z_with_lat(nav_lat[n]);
    float d = aircraft_distance_to(nx, nz);
    float b = aircraft_bearing_to(nx, nz);
    // The angle from the navaid up to the aircraft. Example: 300 m above the navaid and 5730 m out
    // gives about 3.0 degrees, which is "on glide path".
    float g = atan2f((float)flt.pos_y[0] - nav_h[n], d) * con.radtodeg;
    float course = nav_hdng[n];
    // off is 0 when the navaid lies dead ahead along the course, that is, when the aircraft sits
    // on the inbound line; its sign tells which side it is on. h is the aircraft's heading against
    // the course.
    float off = fltwrap(b - course, -180, 180);
    float h = fltwrap(flt.psi[0] - course, -180, 180);
    int kind = atc.vector_kind;

    char text[atc_text_max];
    start_command_string(text, 1);

    // The aircraft counts as established only from the second step on: within 8 degrees of the
    // course line, heading within 45 degrees of it, and inside 20 nm.
    if (atc.vectoring && fabsf(off) < 8 && fabsf(h) < 45 && d < 20 * con.nmtomtrs) {
        // ILS and localizer approaches end here with a tower handoff. A talk-down goes on speaking
        // until the aircraft is on the ground.
        if (kind != atc_level_par || flt.on_ground) {
            if (kind != atc_level_par) {
                app_text(text, "intercept localizer ");
                app_altimeter_string(text, atm.baro_sl);
                app_text(text, " cleared ");
                app_chars(text, nav_name[n], sizeof nav_name[0]);
                app_text(text, " contact tower.");
                atc.plan_state = plan_tower;
                atc.checkin_due = 1;
            } else {
                app_text(text, fltrand(0, 1) < 0.5f ? "good job." : "I have not done that in a while!");
                atc.plan_state = plan_landing_roll;
                atc.checkin_due = 0;
            }
            // The plan is made filed and active again, even after a missed approach closed it, and
            // the next vectoring call starts a new approach.
            fpl.filed = 1;
            fpl.active = 1;
            atc.vectoring = 0;
            // The landing field becomes the region's airport nearest the navaid, so later calls
            // name it. When there is none, the old destination stays.
            int a = nearest_local_airport(nav_lat[n], nav_lon[n]);
            if (a >= 0) atc.dest_apt = a;
            speakstring(text);
            return;
        }
        // Talked down: twice the offset back onto the course.
        int heading = intnear((int)(2 * off + course + env.mag_var), 5);
        // Headings are multiples of 5, so a gap under 2.5 means the same heading; if the glide
        // angle is also within 0.2 degree, nothing new is said. Example: course 090, off 3 and
        // variation -10 give 86, which rounds to 85 and is spoken "0 8 5".
        if (fabsf((float)(heading - dlg.last_par_heading)) < 2.5f && fabsf(g - dlg.last_par_glide) < 0.2f) return;
        dlg.last_par_heading = heading;
        dlg.last_par_glide = g;
        app_turn_string(text, (float)heading, 5);
        app_text(text, " ");
        // The bands are in degrees: under 2 is well below, up to 2.7 slightly below, up to 3.3 on
        // the path, up to 4 slightly above, and beyond that well above.
        int w = g < 2.0f ? 0 : g < 2.7f ? 1 : g < 3.3f ? 2 : g < 4.0f ? 3 : 4;
        app_text(text, glide_words[w]);
        speakstring(text);
        return;
    }

    // To the gate 9 nm out on the course, moved aside by a little more than
    // a turn's radius so the turn onto the course ends on it.
    float sin_l = sinf(course * con.degtorad), cos_l = cosf(course * con.degtorad);
    // The gate lies 9 nm from the navaid against the course, where an inbound aircraft still has
    // the whole course ahead.
    float px = nx - 9 * con.nmtomtrs * sin_l, pz = nz + 9 * con.nmtomtrs * cos_l;
    // A slow aircraft still turns on some radius: none would divide by zero.
    float radius = interp(100, 2, 200, 4, flt.ias_kts);
    if (radius < 0.1f) radius = 0.1f;
    radius *= con.nmtomtrs;
    // The gate moves 90 degrees off the course, to the side that off's sign picks.
    float side = fltwrap(off > 0 ? course - 90 : course + 90, 0, 360);
    px += 1.1f * radius * sinf(side * con.degtorad);
    pz -= 1.1f * radius * cosf(side * con.degtorad);
    int c = intround(aircraft_bearing_to(px, pz));
    float r = aircraft_distance_to(px, pz);
    int e;
    // e is the tangent angle. Outside the radius it is asin(radius / r), which is 30 degrees at
    // twice the radius. Inside, it grows from 90 at the radius to 180 at the gate itself, so it is
    // 135 halfway.
    if (r > radius) e = intround(asinf(radius / r) * con.radtodeg);
    else e = (int)interp(0, 180, radius, 90, r);
    // The bearing to the moved gate is turned by e to the side off picks, then made magnetic and
    // rounded to 5.
    float hdg = fltwrap((float)(off > 0 ? c + e : c - e), 0, 360);
    int heading = intnear((int)(hdg + env.mag_var), 5);

    // The assigned altitude starts at cruise and can only step down with distance to the navaid,
    // down to the floor below.
    int altitude = fpl.cruise_altitude;
    float elev_ft = nav_h[n] * con.mtrstoft;
    float d_nm = d * con.mtrstonm;
    const float ranges[4][2] = {{120, 12000}, {60, 8000}, {30, 5000}, {15, 3000}};
    // Each band only lowers the altitude, and its height is taken above the navaid's elevation.
    // Example: elevation 500 ft, 25 nm out, cruise 9000 ft. The 120 nm band gives 12500 (no
    // change), 60 gives 8500, 30 gives 5500, and 15 does not apply, so the result is 5500.
    for (const auto& step : ranges)
        if (d_nm < step[0] && altitude > (int)(elev_ft + step[1])) altitude = (int)(elev_ft + step[1]);
    // The floor is the ground below plus 2000 ft, to the nearest 1000. Example: ground at 1200 ft
    // gives 3000, which 5500 clears.
    int floor_alt = intnear((int)(env.ground_h * con.mtrstoft) + 2000, 1000);
    if (altitude < floor_alt) altitude = floor_alt;
    altitude = intnear(altitude, 100);

    int first = !atc.vectoring;
    int said = 0;
    // The heading is spoken on the first step, or when it has moved more than 10 degrees measured
    // around the wrap. So 355 to 005 is a change of exactly 10 and stays unsaid.
    if (first || abs(intwrap_all(heading - dlg.last_heading, -179, 180)) > 10) {
        dlg.last_heading = heading;
        app_turn_string(text, (float)heading, 5);
        app_text(text, " ");
        said = 1;
    }
    float alt_ft = flt.alt_now * con.mtrstoft;
    // Drifting means more than 200 ft off the assigned altitude while not already moving toward
    // it, judged by the sign of the vertical speed beyond ±2.
    int drifting = (alt_ft > altitude + 200 && flt.vel_y > -2) || (alt_ft < altitude - 200 && flt.vel_y < 2);
    // Altitudes are multiples of 100, so any change is said, and a drifting aircraft hears its
    // altitude again on every step.
    if (first || abs(altitude - dlg.last_altitude) > 1 || drifting) {
        dlg.last_altitude = altitude;
        app_text(text, alt_ft < altitude ? "climb and maintain " : "descend and maintain ");
        app_int(text, altitude);
        app_text(text, " feet");
        said = 1;
    }
    if (first) {
        atc.vectoring = 1;
        // The request that started this approach is kept in atc.last_request.
        snprintf(atc.last_request, sizeof atc.last_request, "%s", request);
        app_text(text, " vectors ");
        // A talk-down speaks at most 8 characters of the navaid's name.
        app_chars(text, nav_name[n], kind == atc_level_par ? 8 : sizeof nav_name[0]);
        app_text(text, ", if you would like another approach instead just tell me");
    }
    // With nothing new to say, the step gives the channel a background call instead, one that may
    // not vector the user.
    if (!said) {
        make_random_call(0, 0);
        return;
    }
    app_text(text, ".");
    speakstring(text);
}

// ---- requests ------------------------------------------------------------------

static const int request_scan_max = 256;

// The index of the airport (navaids 0) or navaid (1) named name in full; -1 for none.
static int find_named(const char* name, int navaids)
{
    if (navaids) {
        // A name matches only in full: strncmp over the field compares its terminator too, and a
        // name as long as the field is refused. The lowest index wins.
        for (int n = 0; n <= nav_wrl_max && n < world_nav_max; n++)
            if (strncmp(nav_name[n], name, sizeof nav_name[n]) == 0 && strlen(name) < sizeof nav_name[n]) return n;
    } else {
        for (int a = 0; a <= apt_wrl_max && a < world_apt_max; a++)
            if (strncmp(apt_name[a], name, sizeof apt_name[a]) == 0 && strlen(name) < sizeof apt_name[a]) return a;
    }
    return -1;
}

// "They are about 12 miles" and its like: the turn to the airport's bearing
// and its distance.
static void add_vectors_to(char* text, int a, float lat, float lon, const char* joint)
{
    // The distance is horizontal and cut to whole nm. The heading is rounded, made magnetic and
    // spoken to the nearest 5.
    float x = X_with_latlon(lat, lon), z = Z_with_lat(lat);
    app_turn_string(text, (float)intround(aircraft_bearing_to(x, z) + env.mag_var), 5);
    app_text(text, " vectors ");
    app_chars(text, apt_name[a], sizeof apt_name[0]);
    app_text(text, joint);
    app_int(text, (int)(aircraft_distance_to(x, z) * con.mtrstonm));
    app_text(text, " miles from your current position.");
}

void controller_respond(char* request)
{
    // A copy: the request may be atc.last_request itself, which this rewrites.
    char req[atc_text_max];
    // A null request reads as empty, which finds no "request" and so gets no answer. The copy is
    // cut to atc_text_max - 1 characters.
    snprintf(req, sizeof req, "%.*s", atc_text_max - 1, request ? request : "");
    char text[atc_text_max];
    start_command_string(text, 1);

    // The three-letter commands match only at the start of the request and only in capitals, and
    // they are checked before any "request" is sought.
    if (strncmp(req, "WIN", 3) == 0) {
        add_wind(text);
        app_text(text, ".");
        speakstring(text);
        return;
    }
    if (strncmp(req, "MIS", 3) == 0) {
        app_text(text, "understand missed approach. Hold as published. Say intentions when able.");
        fpl.filed = 0;
        fpl.active = 0;
        // The approach is over: the once-a-second tick must not vector it again.
        atc.vectoring = 0;
        speakstring(text);
        return;
    }
    if (strncmp(req, "DEC", 3) == 0) {
        app_text(text, "squawk 7 7 0 0");
        // The field nearest the aircraft by plain degrees becomes the destination. The plan goes
        // back to clearance, and any vectoring stops.
        int a = nearest_local_airport(flt.lat, flt.lon);
        float lat, lon;
        if (a >= 0 && airport_point(a, &lat, &lon)) {
            atc.dest_apt = a;
            app_text(text, " ");
            add_vectors_to(text, a, lat, lon, ", they are about ");
        } else {
            app_text(text, ".");
        }
        fpl.active = 0;
        atc.plan_state = plan_clearance;
        atc.vectoring = 0;
        speakstring(text);
        return;
    }

    size_t len = strlen(req);
    // Only the first 256 characters are searched, and the word must fit whole inside them.
    size_t scan = len < (size_t)request_scan_max ? len : (size_t)request_scan_max;
    const char* found = nullptr;
    for (size_t i = 0; i + 7 <= scan; i++)
        if (strncmp(req + i, "request", 7) == 0) {
            found = req + i;
            break;
        }
    if (!found) return;

    static const char* const kinds[] = {"TAX", "TAK", "VEC", "LAN", "ILS", "LOC", "PAR"};
    int kind = -1;
    // The code's three letters follow "request " at once, and the name follows the code with no
    // blank: "request ILSABC." is an ILS to navaid ABC. Later list entries would win, but no two
    // codes are equal.
    if (strlen(found) >= 11 && found[7] == ' ')
        for (int k = 0; k < 7; k++)
            if (strncmp(found + 8, kinds[k], 3) == 0) kind = k;
    if (kind < 0) {
        app_text(text, "say again please");
        speakstring(text);
        return;
    }

    char name[atc_text_max];
    snprintf(name, sizeof name, "%s", found + 11);
    size_t nl = strlen(name);
    // One trailing period is dropped, so the end of the spoken sentence does not spoil the exact
    // name match.
    if (nl > 0 && name[nl - 1] == '.') name[nl - 1] = 0;
    // ILS, LOC and PAR (kinds 4 to 6) name navaids; the rest name airports. An unknown name gets
    // no answer.
    int navaid = kind >= 4;
    int t = find_named(name, navaid);
    if (t < 0) return;
    if (navaid) {
        // The copy is passed on, and the first vectoring step stores it in atc.last_request.
        vector_approach(t, req);
        return;
    }
    switch (kind) {
    case 0:
        app_text(text, "taxi ");
        app_current_rway_string(text, t);
        app_text(text, ".");
        break;
    case 1:
        app_text(text, "fly runway heading cleared for take off ");
        app_current_rway_string(text, t);
        app_text(text, ".");
        break;
    case 2: {
        // Vectors need the field's place; the other answers only its runways.
        float lat, lon;
        if (!airport_point(t, &lat, &lon)) return;
        add_vectors_to(text, t, lat, lon, ". They are about ");
        break;
    }
    // This case is LAN, the only kind left.
    default:
        add_wind(text);
        app_text(text, ", cleared to land ");
        app_current_rway_string(text, t);
        app_text(text, " ");
        app_chars(text, apt_name[t], sizeof apt_name[0]);
        app_text(text, ".");
        break;
    }
    speakstring(text);
}

// ---- the flight plan ------------------------------------------------------------

static void close_plan(void)
{
    fpl.filed = 0;
    fpl.active = 0;
}

static void add_zulu(char* text, float seconds)
{
    // Example: 45300 s is spoken "12 35", and 600 s later it is "12 45".
    int s = intwrap_all((int)seconds, 0, 86399);
    char clock[16];
    snprintf(clock, sizeof clock, "%02d %02d", (s / 3600) % 24, (s / 60) % 60);
    app_text(text, clock);
}

static void clearance(char* text)
{
    int start = msc.apt_sel;
    int towered = airport_in_table(start) && apt_twr[start];
    float elev_ft = airport_in_table(start) ? apt_h[start] * con.mtrstoft : 0;
    // Example: a field at 812 ft gives 3000, but a cruise of 2900 rounds to 3000 and caps the
    // initial altitude at 2500. Both rounded values are written back to the plan.
    int initial = intnear(intround(elev_ft) + 2000, 500);
    int cruise = intnear(fpl.cruise_altitude, 500);
    if (initial > cruise - 500) initial = cruise - 500;
    fpl.assigned_altitude = initial;
    fpl.cruise_altitude = cruise;

    // A plan filed in the air goes straight to center, with no squawk and no departure controller.
    if (!flt.on_ground) {
        app_text(text, "cleared as filed contact center ");
        add_center_freq(text);
        app_text(text, ".");
        atc.plan_state = plan_center;
        atc.checkin_due = 1;
        return;
    }
    // A towered field waits in ground_cleared for the climb-out before handing to departure. An
    // untowered one hands straight to center, and for IFR it adds a void time 10 minutes on.
    if (towered) {
        if (fpl.rules_ifr) {
            app_text(text, "cleared as filed maintain at or below ");
            app_int(text, initial);
            app_text(text, " expect ");
            app_int(text, cruise);
            app_text(text, " 10 minutes after departure. Departure will be on ");
        } else {
            app_text(text, "you are cleared as filed maintain at or below ");
            app_int(text, initial);
            app_text(text, " initially, expect higher after that. Departure will be on ");
        }
        add_center_freq(text);
        app_text(text, " squawk ");
        app_squawk(text);
        app_text(text, " advise when ready to taxi.");
        atc.plan_state = plan_ground_cleared;
        return;
    }
    if (fpl.rules_ifr) {
        app_text(text, "cleared as filed maintain at or below ");
        app_int(text, initial);
        app_text(text, " expect ");
        app_int(text, cruise);
        app_text(text, " 10 minutes after that. Contact center on ");
        add_center_freq(text);
        app_text(text, " when airborne, squawk ");
        app_squawk(text);
        app_text(text, ", time now ");
        add_zulu(text, msc.tod_zone);
        app_text(text, " Z, clearance void if not off by ");
        add_zulu(text, msc.tod_zone + 600);
        app_text(text, " Z.");
    } else {
        app_text(text, "cleared as filed. Contact center on ");
        add_center_freq(text);
        app_text(text, " when airborne. Squawk ");
        app_squawk(text);
        app_text(text, ".");
    }
    atc.plan_state = plan_center;
    atc.checkin_due = 1;
}

// Center's look at the user: the first thing worth saying; 0 for nothing.
static int center_check(char* text)
{
    float lat, lon;
    float h_ft = height_ft();
    // The checks run in order, and the first that applies is the only one said. Example: at 15000
    // ft the approach handoff range is 70 nm.
    if (airport_point(atc.dest_apt, &lat, &lon)) {
        float range = interp(0, 20, 30000, 120, h_ft) * con.nmtomtrs;
        if (aircraft_distance_to(X_with_latlon(lat, lon), Z_with_lat(lat)) < range) {
            app_text(text, "contact ");
            add_destination(text);
            app_text(text, " approach on ");
            add_center_freq(text);
            atc.checkin_due = 1;
            atc.plan_state = plan_approach;
            return 1;
        }
    }
    int alt = intround(flt.alt_now * con.mtrstoft);
    int cruise = fpl.cruise_altitude;
    // The aircraft is off plan when it is over 200 ft from cruise and not already correcting,
    // judged by the sign of vel_y.
    int high = alt > cruise + 200 && flt.vel_y > -2;
    int low = alt < cruise - 200 && flt.vel_y < 2;
    if (high || low) {
        app_text(text, "your flight plan calls for ");
        app_int(text, cruise);
        if (fpl.contact_option_1) app_text(text, " feet while enroute, Sir. I will need you to ");
        else if (fpl.contact_option_2) app_text(text, " feet while enroute, Madam. I will need you to ");
        app_text(text, low ? "climb" : "descend");
        app_text(text, " and maintain that altitude. You may amend your plan if you want a different altitude.");
        return 1;
    }
    if (flt.ias_kts > 250 && h_ft < 10000) {
        app_text(text, "I will need you to stay below 2 5 0 knots while below ten thousand feet.");
        return 1;
    }
    // With nothing wrong, the toggle is set only when the background call vectored the user, so
    // the next quiet check sends them back on course.
    if (!dlg.center_toggle) {
        dlg.center_toggle = make_random_call(1, 1);
        return 0;
    }
    dlg.center_toggle = 0;
    app_text(text, "proceed back on course to ");
    add_destination(text);
    return 1;
}

static void approach(char* text, int pilot_called, int* speak)
{
    // After a handoff the controller waits for the pilot's check-in; nothing happens until then,
    // not even the tower handoff.
    if (atc.checkin_due && !pilot_called) return;
    int dest = atc.dest_apt;
    if (pilot_called) {
        int runway = -1, end = 1, has_ils = 0, localizer = -1;
        if (airport_in_table(dest)) get_active_rway(dest, &runway, &end, &has_ils, &localizer);
        // For IFR with a localizer on the active runway, the request is built as the pilot would
        // say it and answered by controller_respond, which speaks for itself and starts vectoring.
        if (fpl.rules_ifr && has_ils && navaid_in_table(localizer)) {
            char request[atc_text_max];
            snprintf(request, sizeof request, "request %s%s", nav_type[localizer] == navaid_ils ? "ILS" : "LOC",
                     nav_name[localizer]);
            controller_respond(request);
        } else {
            app_text(text, fpl.rules_ifr ? "cleared full approach of your choice." : "cleared visual approach of your choice.");
            close_plan();
            speakstring(text);
            // This is spoken at once, so the tower handoff below starts a new phrase.
            start_command_string(text, 1);
        }
    }
    float lat, lon;
    // The tower handoff comes within 10 nm of a towered destination. While vectoring,
    // vector_approach makes the handoff instead.
    if (!atc.vectoring && airport_point(dest, &lat, &lon) && apt_twr[dest] &&
        aircraft_distance_to(X_with_latlon(lat, lon), Z_with_lat(lat)) < 10 * con.nmtomtrs) {
        app_text(text, "contact ");
        add_destination(text);
        app_text(text, " tower on ");
        add_center_freq(text);
        atc.checkin_due = 1;
        atc.plan_state = plan_tower;
        *speak = 1;
    }
}

void handle_plan(int pilot_called)
{
    // The handoff clock runs only in departure. Any other state disarms it, and only a departure
    // check-in arms it again.
    if (atc.plan_state != plan_departure) dlg.handoff_time = 9.9e9f;
    char text[atc_text_max];
    start_command_string(text, 1);
    int speak = 0;

    switch (atc.plan_state) {
    case plan_clearance:
        clearance(text);
        speak = 1;
        break;
    case plan_ground_cleared:
        // pos_y and the ground height are both in metres, so this means 200 m above the ground.
        if (flt.pos_y[0] - env.ground_h > 200) {
            app_text(text, "contact departure.");
            atc.checkin_due = 1;
            atc.plan_state = plan_departure;
            speak = 1;
        }
        break;
    case plan_departure:
        if (pilot_called) {
            app_text(text, "radar contact. Climb to ");
            app_int(text, fpl.cruise_altitude);
            app_text(text, " approved, proceed on course to ");
            add_destination(text);
            app_text(text, ".");
            // The handoff to center comes 15 to 45 s after radar contact, on a later call without
            // a pilot call.
            dlg.handoff_time = msc.sim_time + fltrand(15, 45);
            speak = 1;
        } else if (msc.sim_time > dlg.handoff_time) {
            app_text(text, "contact center ");
            add_center_freq(text);
            app_text(text, ".");
            atc.checkin_due = 1;
            atc.plan_state = plan_center;
            speak = 1;
        }
        break;
    case plan_center:
        if (pilot_called) {
            app_text(text, "roger proceed on course to ");
            add_destination(text);
            app_text(text, " ");
            app_altimeter_string(text, atm.baro_sl);
            app_text(text, ". ");
            if (fltrand(0, 1) < 0.3f) {
                app_text(text, " Reset transponder squawk ");
                app_squawk(text);
                app_text(text, ".");
            }
            dlg.center_check_time = msc.sim_time + fltrand(15, 45);
            dlg.center_toggle = 0;   // a new center's first check vectors before it sends back on course
            speak = 1;
        } else if (!atc.checkin_due && msc.sim_time > dlg.center_check_time) {
            dlg.center_check_time = msc.sim_time + fltrand(15, 30);
            // center_check returns 0 when it said nothing, which leaves the phrase unspoken.
            speak = center_check(text);
        }
        break;
    case plan_approach:
        approach(text, pilot_called, &speak);
        break;
    case plan_tower:
        if (pilot_called) {
            int dest = atc.dest_apt;
            add_wind(text);
            app_text(text, ", cleared to land ");
            if (airport_in_table(dest)) app_current_rway_string(text, dest);
            app_text(text, " ");
            add_destination(text);
            app_text(text, ".");
            atc.plan_state = plan_landing_roll;
            speak = 1;
        }
        break;
    case plan_landing_roll:
        if (flt.on_ground && flt.gnd_speed[0] < 10) {
            app_text(text, "make next turn-off contact ground ");
            // Example: a draw of 3 gives "1 2 1 point 3 0".
            app_freq(text, 121, intrand(0, 9) * 10);
            app_text(text, " when clear.");
            atc.checkin_due = 1;
            atc.plan_state = plan_ground;
            speak = 1;
        }
        break;
    case plan_ground:
        if (pilot_called) {
            app_text(text, "taxi to the ramp.");
            close_plan();
            speak = 1;
        }
        break;
    default:
        break;
    }
    if (speak) speakstring(text);
}

// ---- background traffic -----------------------------------------------------------

static const char* const traffic_clock[] = {"10 o-clock,", "11 o-clock,", "12 o-clock,", "1 o-clock,", "2 o-clock,"};

int make_random_call(int may_vector_user, int may_handoff_user)
{
    // There is no call while ctrl_text_until still lies ahead of the simulated time, and the
    // result is then 0.
    if (atc.ctrl_text_until > msc.sim_time) return 0;
    char text[atc_text_max];
    int user = 0;
    int k = intrand(1, 8);
    switch (k) {
    case 1:
        start_command_string(text, 0);
        app_text(text, "squawk 1 2 0 0 good day.");
        break;
    case 2:
        start_command_string(text, 0);
        app_text(text, "reset transponder squawk ");
        app_squawk(text);
        app_text(text, ".");
        break;
    case 3:
        start_command_string(text, 0);
        app_text(text, "contact me on ");
        add_center_freq(text);
        app_text(text, " please.");
        break;
    case 4:
        start_command_string(text, 0);
        app_text(text, "you have traffic at your ");
        app_text(text, traffic_clock[intrand(1, 5) - 1]);
        app_text(text, " should be no factor.");
        break;
    case 5:
    case 6: {
        float h_ft = height_ft();
        // Traffic vectors are given only below 20000 ft, since the traffic's type is drawn for the
        // aircraft's height.
        if (h_ft >= 20000) return 0;
        // One time in ten, when the caller allows it, the vector goes to the user's own callsign.
        user = may_vector_user && fltrand(0, 1) < 0.1f;
        start_command_string(text, user);
        // o is the turn in degrees off the user's magnetic heading. The traffic's clock position
        // follows o: below -30 is twelve, below 0 is one, below 30 is ten, and otherwise eleven.
        int o = intround(fallout((float)intrand(-45, 45), -20, 20));
        app_turn_string(text, flt.hdg_mag + (float)o, 10);
        app_text(text, " vectors around a ");
        app_rand_plane(text, h_ft);
        app_text(text, o < -30 ? " at your 12 o-clock." : o < 0 ? " at your 1 o-clock." : o < 30 ? " at your 10 o-clock."
                                                                                            : " at your 11 o-clock.");
        break;
    }
    default:
        // Only with both permissions can the user be handed off. checkin_due then makes the plan
        // wait for the pilot's call.
        user = may_vector_user && may_handoff_user && fltrand(0, 1) < 0.1f;
        start_command_string(text, user);
        app_text(text, "contact center on ");
        add_center_freq(text);
        app_text(text, ".");
        if (user) atc.checkin_due = 1;
        user = 0;   // a hand-off is no vector
        break;
    }
    speakstring(text);
    // The result is 1 only when the user itself was vectored, which is what makes center's next
    // check send it back on course.
    return user;
}
