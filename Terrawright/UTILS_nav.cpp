// The navaid screen: the whole world's navaids one type at a time. The
// user picks a type, picks one of its navaids in the list, edits its
// identifier and fields, adds a navaid of the type after the type's last or
// deletes the selected one. Owns the chosen type.
//
// Sections: run state, the table, glide-slope headings, the screen.
#include "UTILS.h"

#include "HL_BTN.h"
#include "HL_FUNCT.h"
#include "HL_GRAPH.h"
#include "HL_MNW.h"

#include <cmath>
#include <cstdio>
#include <cstring>

// ---- run state --------------------------------------------------------------------

// Navaid types as the databases code them; 0 is an empty slot.
static const int nav_empty = 0;
static const int nav_ndb = 2;
static const int nav_vor = 3;
static const int nav_ils = 4;
static const int nav_loc = 5;
static const int nav_glide_slope = 6;
static const int nav_outer_marker = 7;
static const int nav_middle_marker = 8;
static const int nav_inner_marker = 9;

// NDBs at the program's start; the tests' reset puts them back.
static struct {
    int selected_type;   // the type listed and added
} nav_run = {nav_ndb};

void clear_nav_run_state(void) { nav_run.selected_type = nav_ndb; }

// ---- the table --------------------------------------------------------------------

// The simulator keeps its first four navaid slots for the ships and fails
// to load a file with more navaids than the rest hold.
static const int nav_saved_max = 19996;
static const int nav_last_slot = world_nav_max - 1;

static int saved_navaid(int n) { return nav_type[n] >= nav_ndb && nav_type[n] <= nav_inner_marker; }

static void copy_slot(int to, int from)
{
    nav_type[to] = nav_type[from];
    nav_lat[to] = nav_lat[from];
    nav_lon[to] = nav_lon[from];
    nav_h[to] = nav_h[from];
    nav_frq[to] = nav_frq[from];
    nav_hdng[to] = nav_hdng[from];
    memcpy(nav_id[to], nav_id[from], sizeof nav_id[to]);
    memcpy(nav_name[to], nav_name[from], sizeof nav_name[to]);
}

static void empty_slot(int n)
{
    nav_type[n] = nav_empty;
    nav_lat[n] = nav_lon[n] = nav_h[n] = nav_hdng[n] = 0.0f;
    nav_frq[n] = 0;
    memset(nav_id[n], 0, sizeof nav_id[n]);
    memset(nav_name[n], 0, sizeof nav_name[n]);
}

// The lowest and highest slot of the type; -1 when it has none.
static int first_of_type(int type)
{
    for (int n = 0; n < world_nav_max; n++)
        if (nav_type[n] == type) return n;
    return -1;
}
static int last_of_type(int type)
{
    for (int n = nav_last_slot; n >= 0; n--)
        if (nav_type[n] == type) return n;
    return -1;
}

// The records after n move down a slot; the last slot is left empty, so that
// no navaid stands in it and the one below it both.
static void delete_navaid(int n)
{
    for (int k = n; k < nav_last_slot; k++) copy_slot(k, k + 1);
    empty_slot(nav_last_slot);
}

// 1 when a navaid may be added: none may fall off the table's end, and the
// simulator must still load the saved file.
static int room_for_navaid(void)
{
    int held = 0;
    for (int n = 0; n < world_nav_max; n++) held += saved_navaid(n);
    if (held < nav_saved_max && nav_type[nav_last_slot] == nav_empty) return 1;
    MACIBM_alert("There is no room for another NAVAID!", "Volanto loads at most 19,996 NAVAIDS.",
                 "Delete a NAVAID before adding one.", "", alert_notice);
    return 0;
}

static int highest_in_use(void)
{
    for (int n = nav_last_slot; n >= 0; n--)
        if (nav_type[n] != nav_empty) return n;
    return -1;
}

// A new navaid of the type right after the type's last (after slot 0 when
// it has none), selected, with the id "0000" that a new airport gets too. The count is raised to the highest slot in use,
// so that typing reaches the new navaid.
static void add_navaid(int type)
{
    if (type < nav_ndb || type > nav_inner_marker || !room_for_navaid()) return;
    int last = last_of_type(type);
    if (last < 0) last = 0;
    int n = last + 1;
    for (int k = nav_last_slot - 1; k >= n; k--) copy_slot(k + 1, k);
    empty_slot(n);
    nav_type[n] = type;
    // Not four blanks: the database's readers skip blanks before an id, so
    // a blank one would take the name's first letters when read again.
    memcpy(nav_id[n], "0000", 5);
    snprintf(nav_name[n], sizeof nav_name[n], "Untitled");
    nav_wrl_max = intmax2(nav_wrl_max, highest_in_use());
    msc.nav_index = n;
}

// ---- glide-slope headings ------------------------------------------------------------

// A glide slope keeps its slope angle in its heading: slope x 100,000 +
// heading, the heading in whole degrees below 1000 and the slope in
// hundredths of a degree once rounded.
static const int slope_place = 1000;

static void unpack_glide_slope(float packed, int* slope, float* heading)
{
    int v = intround(packed);
    *slope = v / slope_place;
    *heading = (float)(v % slope_place);
}

static float pack_glide_slope(int slope, float heading)
{
    // Any heading the field allows is brought into 0..360, where the packing holds.
    heading = fmodf(heading, 360.0f);
    if (heading < 0) heading += 360.0f;
    if (heading >= 360.0f) heading = 0.0f;
    return (float)(slope * slope_place) + heading;
}

// ---- the screen -------------------------------------------------------------------


static const char* const lat_help = "This is the latitude of the NAVAID.";
static const char* const lon_help = "This is the longitude of the NAVAID.";
static const char* const elev_help = "This is the elevation of the NAVAID in feet above mean sea level.";
static const char* const hdng_help = "This is the heading of the NAVAID, if any.";
static const char* const frq_help =
    "This is the frequency of the NAVAID. Use the right 3 digits for ADFs (the first 2 should be zero) and run "
    "the primary 3 and secondary 2 digits together into one big 5-digit number for ILS's and VOR's.";

static void type_boxes(void)
{
    static const struct {
        int type;
        float y;
    } boxes[] = {
        {nav_ndb, 305}, {nav_vor, 281}, {nav_ils, 257}, {nav_glide_slope, 233},
        {nav_loc, 209}, {nav_outer_marker, 185}, {nav_middle_marker, 161}, {nav_inner_marker, 137},
    };
    for (const auto& b : boxes) inonebool(36, b.y, &nav_run.selected_type, b.type);
}

// Every field of slot n. A glide slope's heading field edits the heading
// part alone and carries its slope over; any other type's heading is plain.
static void navaid_fields(int n)
{
    in4charbtn(7, 391, 322, nav_id[n]);
    instdbtn(7, 401, 244, &nav_lat[n], 7, 5, 1, lat_help);
    instdbtn(7, 391, 201, &nav_lon[n], 8, 5, 1, lon_help);
    instdbtn(7, 391, 158, &nav_h[n], 5, 0, 1, elev_help);
    int glide = nav_type[n] == nav_glide_slope;
    int slope = 0;
    float heading = nav_hdng[n];
    if (glide) unpack_glide_slope(nav_hdng[n], &slope, &heading);
    float shown = heading;
    instdbtn(7, 391, 115, &heading, 5, 2, 1, hdng_help);
    // Packed again only when edited: showing a glide slope changes nothing,
    // however its heading was stored.
    if (heading != shown) nav_hdng[n] = glide ? pack_glide_slope(slope, heading) : heading;
    float frq = (float)nav_frq[n];
    if (instdbtn(7, 391, 72, &frq, 5, 0, 0, frq_help)) nav_frq[n] = (int)frq;
}

void handle_nav(void)
{
    int type = nav_run.selected_type;
    int n = msc.nav_index;
    // Only a navaid of the listed type is deleted: another type's slot the
    // index may hold is not the user's choice.
    if (mnw.mouse_clicked && in_inset_button(delete_navaid_box, mnw.mx, mnw.my) && n >= 0 && n < world_nav_max &&
        nav_type[n] == type)
        delete_navaid(n);
    if (mnw.mouse_clicked && in_inset_button(add_navaid_box, mnw.mx, mnw.my)) add_navaid(type);
    type_boxes();

    // A type without navaids lists nothing and selects nothing, so that
    // neither the fields nor typed names reach another type's navaid.
    type = nav_run.selected_type;
    int first = first_of_type(type), last = last_of_type(type);
    if (first < 0) {
        msc.nav_index = -1;
        plot_name_list(370, 468, nav_name, nav_id, &msc.nav_index, 0, -1);
        return;
    }
    // Other types' slots between the type's first and last are listed too.
    plot_name_list(370, 468, nav_name, nav_id, &msc.nav_index, first, last);
    navaid_fields(msc.nav_index);
}
