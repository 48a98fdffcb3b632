// The airport and runway screen: the airport list and the selected airport's
// fields, its runways as a list and as a to-scale diagram in which one is
// picked, the selected runway's fields, and the adding and deleting of
// airports and runways. Every airport's runways stay consecutive records of
// the runway table, in airport order; an airport may own none (a file can
// hold such), and then no runway is selected and none is shown.
//
// Sections: run state, copying, adding and deleting, the runway list, the
// buttons, the fields, the diagram, runway order, the screen.
#include "UTILS.h"

#include "HL_BTN.h"
#include "HL_FUNCT.h"
#include "HL_GRAPH.h"
#include "HL_MNW.h"

#include <GL/gl.h>
#include <cmath>
#include <cstdio>
#include <cstring>

// ---- run state --------------------------------------------------------------------

// The program's start sees these; the tests' reset puts them back.
apt_view_record apt_view = {1.0f, 0.0f, 0.0f};

void clear_apt_run_state(void)
{
    apt_view.zoom = 1.0f;
    apt_view.os_x = apt_view.os_y = 0.0f;
}

// ---- copying ------------------------------------------------------------------------

void cop_aptrwy(int kind, int dst, int src)
{
    if (kind == aptrwy_airport) {
        apt_h[dst] = apt_h[src];
        apt_twr[dst] = apt_twr[src];
        apt_bld[dst] = apt_bld[src];
        apt_lo_ind[dst] = apt_lo_ind[src];
        apt_hi_ind[dst] = apt_hi_ind[src];
        memcpy(apt_id[dst], apt_id[src], sizeof apt_id[dst]);
        memcpy(apt_name[dst], apt_name[src], sizeof apt_name[dst]);
    }
    if (kind == aptrwy_runway) {
        rwy_lat[dst] = rwy_lat[src];
        rwy_lon[dst] = rwy_lon[src];
        rwy_num[dst] = rwy_num[src];
        rwy_lcr[dst] = rwy_lcr[src];
        rwy_hdng[dst] = rwy_hdng[src];
        rwy_len[dst] = rwy_len[src];
        rwy_width[dst] = rwy_width[src];
        rwy_code[dst] = rwy_code[src];
    }
}

// ---- adding and deleting --------------------------------------------------------------

static const int apt_last_slot = world_apt_max - 1;
static const int rwy_last_slot = world_rwy_max - 1;
// Asphalt, no lights.
static const int new_runway_code = 1111111;

static int airport_selected(void) { return msc.apt_index >= 0 && msc.apt_index <= apt_wrl_max; }
static int runway_count(int a) { return apt_hi_ind[a] - apt_lo_ind[a] + 1; }

// The selected runway held to the selected airport's; with none, the place
// where its first would stand, which selects nothing.
static void hold_runway_to_airport(void)
{
    int a = msc.apt_index;
    msc.rwy_index = intlim(msc.rwy_index, apt_lo_ind[a], intmax2(apt_hi_ind[a], apt_lo_ind[a]));
}

static void shift_later_airports(int a, int by)
{
    for (int b = a + 1; b <= apt_wrl_max; b++) {
        apt_lo_ind[b] += by;
        apt_hi_ind[b] += by;
    }
}

// A default runway at rwy_index, in the selected airport, at the place of
// the runway it pushes on (or, at the table's end, of the one before it).
static void insert_runway(void)
{
    int a = msc.apt_index, r = msc.rwy_index;
    for (int k = rwy_wrl_max; k >= r; k--) cop_aptrwy(aptrwy_runway, k + 1, k);
    rwy_wrl_max++;
    apt_hi_ind[a]++;
    shift_later_airports(a, 1);
    int from = r + 1 <= rwy_wrl_max ? r + 1 : r - 1;
    rwy_lat[r] = from >= 0 ? rwy_lat[from] : 0.0f;
    rwy_lon[r] = from >= 0 ? rwy_lon[from] : 0.0f;
    rwy_num[r] = 0;
    rwy_lcr[r] = 'x';
    rwy_hdng[r] = 0.0f;
    rwy_len[r] = 2000.0f;
    rwy_width[r] = 100.0f;
    rwy_code[r] = new_runway_code;
}

static void remove_runway(void)
{
    int a = msc.apt_index, r = msc.rwy_index;
    for (int k = r; k < rwy_wrl_max; k++) cop_aptrwy(aptrwy_runway, k, k + 1);
    rwy_wrl_max--;
    apt_hi_ind[a]--;
    shift_later_airports(a, -1);
}

static void add_runway(int force)
{
    int a = msc.apt_index;
    if (rwy_wrl_max >= rwy_last_slot) return;
    if (!force && runway_count(a) >= runways_per_airport) return;
    hold_runway_to_airport();
    insert_runway();
}

static void delete_runway(int force)
{
    int a = msc.apt_index;
    if (runway_count(a) < (force ? 1 : 2)) return;
    hold_runway_to_airport();
    remove_runway();
    hold_runway_to_airport();
}

// Its range starts where the runways of the airport before it end; the
// first airport's where the old first airport's began (runways ahead of
// every airport stay ahead).
static void add_airport(void)
{
    if (apt_wrl_max >= apt_last_slot || rwy_wrl_max >= rwy_last_slot) return;
    int a = intlim(msc.apt_index, 0, apt_wrl_max + 1);
    int lo = a > 0 ? apt_hi_ind[a - 1] + 1 : apt_wrl_max >= 0 ? apt_lo_ind[0] : rwy_wrl_max + 1;
    for (int k = apt_wrl_max; k >= a; k--) cop_aptrwy(aptrwy_airport, k + 1, k);
    apt_wrl_max++;
    apt_h[a] = 0.0f;
    apt_twr[a] = 0;
    apt_bld[a] = 0;
    memset(apt_id[a], 0, sizeof apt_id[a]);
    memcpy(apt_id[a], "0000", 4);
    memset(apt_name[a], 0, sizeof apt_name[a]);
    C_to_C("Untitled", apt_name[a]);
    apt_lo_ind[a] = lo;
    apt_hi_ind[a] = lo - 1;
    msc.apt_index = a;
    msc.rwy_index = lo;
    insert_runway();
}

// The only airport stays: an empty table would leave slot 0 holding
// whatever the table held after it.
static void delete_airport(void)
{
    if (apt_wrl_max < 1) return;
    int a = msc.apt_index;
    while (runway_count(a) > 0) {
        msc.rwy_index = apt_lo_ind[a];
        remove_runway();
    }
    for (int k = a; k < apt_wrl_max; k++) cop_aptrwy(aptrwy_airport, k, k + 1);
    apt_wrl_max--;
    msc.apt_index = intlim(a, 0, apt_wrl_max);
    msc.rwy_index = apt_lo_ind[msc.apt_index];
}

// The selections are brought into the tables first, so that whatever is
// refused, the fields that follow in the frame edit the selected airport's.
void adddel_aptrwy(int kind, int add, int force)
{
    msc.apt_index = intlim(msc.apt_index, 0, intmax2(apt_wrl_max, 0));
    if (airport_selected()) hold_runway_to_airport();
    if (kind == aptrwy_airport && add) {
        add_airport();
        return;
    }
    if (!airport_selected()) return;
    if (kind == aptrwy_airport) delete_airport();
    if (kind == aptrwy_runway && add) add_runway(force);
    if (kind == aptrwy_runway && !add) delete_runway(force);
}

// ---- the runway list ------------------------------------------------------------------

static const int unnumbered = 99;   // its own reciprocal; drawn apart, sorted last

static char side_letter(char lcr) { return lcr == 'L' || lcr == 'C' || lcr == 'R' ? lcr : ' '; }

static char reciprocal_side(char lcr)
{
    if (lcr == 'L') return 'R';
    if (lcr == 'R') return 'L';
    return side_letter(lcr);
}

void runway_list_text(int r, char out[10])
{
    int num = intlim(rwy_num[r], 0, 99);
    int recip = num == unnumbered ? unnumbered : intwrap(num + 18, 1, 36);
    snprintf(out, 10, "%02d%c / %02d%c", num, side_letter(rwy_lcr[r]), recip, reciprocal_side(rwy_lcr[r]));
}

static const win_box runway_rows_box = {21, 155, 83, 346};

static void runway_list(int a)
{
    for (int r = apt_lo_ind[a]; r <= apt_hi_ind[a]; r++) {
        char text[10];
        runway_list_text(r, text);
        OGL_string(7, 25, 336.0f - 10.0f * (float)(r - apt_lo_ind[a]), text, 999, 6);
    }
    hold_runway_to_airport();
    if (runway_count(a) > 0) OGL_framerect(7, 22, 334.0f - 10.0f * (float)(msc.rwy_index - apt_lo_ind[a]), 58, 10);
    // A click below the last row selects the last runway at once: the
    // fields of this frame must not edit another airport's.
    if (mnw.mouse_clicked && in_box(runway_rows_box, mnw.mx, mnw.my)) {
        msc.rwy_index = apt_lo_ind[a] + (int)((344.0f - mnw.my) * 0.1f);
        hold_runway_to_airport();
    }
}

// ---- the buttons ----------------------------------------------------------------------

static void buttons(void)
{
    if (!mnw.mouse_clicked) return;
    float mx = mnw.mx, my = mnw.my;
    if (in_inset_button(delete_airport_box, mx, my)) adddel_aptrwy(aptrwy_airport, 0, 0);
    if (in_inset_button(add_airport_box, mx, my)) adddel_aptrwy(aptrwy_airport, 1, 0);
    if (in_inset_button(delete_runway_box, mx, my)) adddel_aptrwy(aptrwy_runway, 0, 0);
    if (in_inset_button(add_runway_box, mx, my)) adddel_aptrwy(aptrwy_runway, 1, 0);
}

// ---- the fields -----------------------------------------------------------------------

static void airport_fields(int a)
{
    instdbtn(7, 115, 119, &apt_h[a], 5, 0, 1, "This is the airport elevation, in feet, above sea level.");
    in4charbtn(7, 275, 119, apt_id[a]);
    // Each field stores back in a frame the user changed it only.
    int tower = apt_twr[a] != 0, buildings = apt_bld[a] != 0;
    if (in2textbtn(457, 119, " no", "yes", 5, &tower)) apt_twr[a] = tower;
    if (in2textbtn(653, 119, " no", "yes", 5, &buildings)) apt_bld[a] = buildings;
}

static const char sides[] = "xLCR";

static int side_choice(char lcr)
{
    const char* at = strchr(sides, lcr);
    return lcr && at ? (int)(at - sides) + 1 : 1;
}

// Per end: 0 the numbered end, 1 the other; each choice its position from 1.
// 1 when the user changed one.
static int light_fields(int end, float y, int gls[2], int rwy[2], int app[2])
{
    int hit = in3textbtn(540, y, "  none", "  VASI", "  PAPI", 16, &gls[end]);
    hit |= in6textbtn(598, y, "  none", "  MIRL", "  REIL", "  RCLS", "  TDZL", "taxiway", 16, &rwy[end]);
    hit |= in6textbtn(654, y, "none             ", "SSALR short app 1", "SALS  short app 2", "ALSF1 full app 1 ",
                      "ALSF2 full app 2 ", "ODALS rabbit only", 57, &app[end]);
    return hit;
}

static const int surface_first = 62;   // asphalt; then concrete, grass, dirt, gravel

static void runway_fields(int r)
{
    int surface = surface_first, gls[2], rwy[2], app[2];
    code_to_lgts(&surface, gls, rwy, app, rwy_code[r]);
    instdbtn(7, 27, 74, &rwy_lat[r], 7, 5, 1, "This is the latitude of the center of the runway.");
    instdbtn(7, 119, 74, &rwy_lon[r], 8, 5, 1, "This is the longitude of the center of the runway.");
    // Showing a runway changes nothing: each value goes back in a frame the
    // user changed it only.
    float num = (float)rwy_num[r];
    if (instdbtn(7, 223, 74, &num, 2, 0, 0, "This is the runway number at one end of the runway."))
        rwy_num[r] = (int)num;
    instdbtn_range(7, 288, 74, &rwy_hdng[r], 5, 2, 0, 360,
                   "This is the heading of the runway, when looking down it from the same end of the runway you "
                   "used for the number above.");
    instdbtn(7, 389, 74, &rwy_len[r], 5, 0, 0, "This is the length of the runway, not including any over-runs.");
    instdbtn(7, 469, 74, &rwy_width[r], 4, 0, 0, "This is the width of the runway, not including any over-runs.");
    int side = side_choice(rwy_lcr[r]);
    if (in4textbtn(256, 74, "x", "L", "C", "R", -5, &side)) rwy_lcr[r] = sides[side - 1];
    int lights = light_fields(0, 74, gls, rwy, app);
    lights |= light_fields(1, 29, gls, rwy, app);
    int choice = surface - surface_first + 1;
    lights |= in5textbtn(263, 29, " asphalt", " concrete", "  grass  ", "   dirt  ", "  gravel ", 20, &choice);
    if (lights) rwy_code[r] = lgts_to_code(surface_first + choice - 1, gls, rwy, app);
}

// ---- the diagram ----------------------------------------------------------------------

static const float x1_view = 325, x2_view = 778, y1_view = 155, y2_view = 539;
static const float xc_view = 551.5f, yc_view = 347;
static const float view_margin = 20;
static const float pan_step = 50;
static const float pan_max = 2000;
static const float zoom_step_in = 1.25f;
static const float zoom_step_out = 0.75f;
static const float zoom_max = 9.3132257f;   // 1.25 to the tenth, exact in a float
static const float zoom_unpanned = 1.01f;
// Runways of no extent in a direction would give no scale.
static const float least_extent = 1.0f;

// The diagram's corner that holds its buttons is kept clear of runways, so
// that a click there is the buttons' alone: the runways are drawn in the
// two rectangles above and right of it.
static const win_box button_corner = {x1_view, y1_view, diagram_right_box.x2 + 1, diagram_zoom_in_box.y2 + 1};
static const win_box runway_clips[2] = {
    {x1_view, button_corner.y2, x2_view, y2_view},
    {button_corner.x2, y1_view, x2_view, button_corner.y2},
};

// A click that reads a pixel of the corner (its left and top edges).
static int in_button_corner(float x, float y) { return x < button_corner.x2 && y <= button_corner.y2; }

// The arrows move the view over the runways, which shift the other way.
static void diagram_buttons(void)
{
    if (!mnw.mouse_clicked) return;
    float mx = mnw.mx, my = mnw.my;
    apt_view_record& v = apt_view;
    if (in_inset_button(diagram_left_box, mx, my)) v.os_x += pan_step;
    if (in_inset_button(diagram_right_box, mx, my)) v.os_x -= pan_step;
    if (in_inset_button(diagram_down_box, mx, my)) v.os_y += pan_step;
    if (in_inset_button(diagram_up_box, mx, my)) v.os_y -= pan_step;
    if (in_inset_button(diagram_zoom_in_box, mx, my) && v.zoom < zoom_max) {
        v.zoom *= zoom_step_in;
        v.os_x *= zoom_step_in;
        v.os_y *= zoom_step_in;
    }
    if (in_inset_button(diagram_zoom_out_box, mx, my) && v.zoom > 1.0f) {
        v.zoom *= zoom_step_out;
        v.os_x *= zoom_step_out;
        v.os_y *= zoom_step_out;
    }
    v.os_x = fltlim(v.os_x, -pan_max, pan_max);
    v.os_y = fltlim(v.os_y, -pan_max, pan_max);
    if (v.zoom < zoom_unpanned) v.os_x = v.os_y = 0.0f;
}

// The four corners of runway r in metres: x east of the whole degree of
// longitude below it, y north of the equator.
static void runway_corners(int r, float qx[4], float qy[4])
{
    float hl = con.fttomtrs * rwy_len[r] * 0.5f, hw = con.fttomtrs * rwy_width[r] * 0.5f;
    float s = sinf(rwy_hdng[r] * con.degtorad), c = cosf(rwy_hdng[r] * con.degtorad);
    float ky = con.nmtomtrs * 60.0f, kx = ky * cosf(rwy_lat[r] * con.degtorad);
    float x = kx * (rwy_lon[r] - fltnear(rwy_lon[r] - 0.5f, 1.0f)), y = ky * rwy_lat[r];
    qx[0] = x + hl * s + hw * c, qy[0] = y + hl * c - hw * s;
    qx[1] = x - hl * s + hw * c, qy[1] = y - hl * c - hw * s;
    qx[2] = x - hl * s - hw * c, qy[2] = y - hl * c + hw * s;
    qx[3] = x + hl * s - hw * c, qy[3] = y + hl * c + hw * s;
}

struct diagram_bounds {
    float xmin, xmax, ymin, ymax;
};

static void widen(diagram_bounds& b, const float qx[4], const float qy[4])
{
    for (int k = 0; k < 4; k++) {
        b.xmin = fltmin2(b.xmin, qx[k]);
        b.xmax = fltmax2(b.xmax, qx[k]);
        b.ymin = fltmin2(b.ymin, qy[k]);
        b.ymax = fltmax2(b.ymax, qy[k]);
    }
}

static int runway_colour(int r)
{
    if (r == msc.rwy_index) return 19;
    return rwy_num[r] == unnumbered ? 18 : 6;
}

// The mouse inside the quad as drawn, clockwise on the screen.
static int mouse_in_quad(const float sx[4], const float sy[4])
{
    for (int k = 0; k < 4; k++) {
        int n = (k + 1) % 4;
        if (!inside_cw_reg(sx[k], -sy[k], sx[n], -sy[n], mnw.mx, -mnw.my, 0)) return 0;
    }
    return 1;
}

// A rectangle of the diagram in the window's pixels, as the map's clip is.
static void clip_to(const win_box& c)
{
    glScissor(intround((mnw.x + c.x1) * mnw.XRAT), intround((mnw.y + c.y1) * mnw.YRAT),
              intround((c.x2 - c.x1) * mnw.XRAT), intround((c.y2 - c.y1) * mnw.YRAT));
    glEnable(GL_SCISSOR_TEST);
}

// Every runway of airport a to one scale, the selected one drawn last; a
// click on a runway selects it, the later of overlapping ones.
static void diagram(int a)
{
    int lo = apt_lo_ind[a], hi = apt_hi_ind[a];
    diagram_bounds b = {9.9e9f, -9.9e9f, 9.9e9f, -9.9e9f};
    float qx[4], qy[4];
    for (int r = lo; r <= hi; r++) {
        runway_corners(r, qx, qy);
        widen(b, qx, qy);
    }
    float cx = (b.xmin + b.xmax) * 0.5f, cy = (b.ymin + b.ymax) * 0.5f;
    float k = fltmin2((x2_view - x1_view - view_margin) / fltmax2(b.xmax - b.xmin, least_extent),
                      (y2_view - y1_view - view_margin) / fltmax2(b.ymax - b.ymin, least_extent)) *
              apt_view.zoom;
    int pick = mnw.mouse_clicked && fltbox(mnw.mx, mnw.my, x1_view, y1_view, x2_view, y2_view) &&
               !in_button_corner(mnw.mx, mnw.my);
    OGL_setstate(0, 0, 0, 0);
    for (const win_box& clip : runway_clips) {
        clip_to(clip);
        for (int pass = 2; pass <= 3; pass++)
            for (int r = lo; r <= hi; r++) {
                if (pass == 3 && r != msc.rwy_index) continue;
                runway_corners(r, qx, qy);
                float sx[4], sy[4];
                for (int n = 0; n < 4; n++) {
                    sx[n] = apt_view.os_x + xc_view + (qx[n] - cx) * k;
                    sy[n] = apt_view.os_y + yc_view + (qy[n] - cy) * k;
                }
                if (pass == 2 && pick && mouse_in_quad(sx, sy)) msc.rwy_index = r;
                OGL_setcolor(runway_colour(r));
                OGL_2dquad(0, 0, 0, 0, 0, 0, 0, 0, sx[0], sy[0], sx[1], sy[1], sx[2], sy[2], sx[3], sy[3]);
            }
        pick = 0;   // one pick for the two rectangles
    }
    glDisable(GL_SCISSOR_TEST);
}

// ---- runway order ---------------------------------------------------------------------

static void swap_runways(int a, int b)
{
    float lat = rwy_lat[a], lon = rwy_lon[a], hdng = rwy_hdng[a], len = rwy_len[a], width = rwy_width[a];
    int num = rwy_num[a], code = rwy_code[a];
    char lcr = rwy_lcr[a];
    cop_aptrwy(aptrwy_runway, a, b);
    rwy_lat[b] = lat, rwy_lon[b] = lon, rwy_hdng[b] = hdng, rwy_len[b] = len, rwy_width[b] = width;
    rwy_num[b] = num, rwy_code[b] = code, rwy_lcr[b] = lcr;
    if (msc.rwy_index == a) msc.rwy_index = b;
    else if (msc.rwy_index == b) msc.rwy_index = a;
}

// 1 when runway later belongs ahead of runway earlier: the runways numbered
// 99 last, otherwise the larger length plus width first.
static int belongs_ahead(int later, int earlier)
{
    int later_99 = rwy_num[later] == unnumbered, earlier_99 = rwy_num[earlier] == unnumbered;
    if (later_99 != earlier_99) return earlier_99;
    return rwy_len[later] + rwy_width[later] > rwy_len[earlier] + rwy_width[earlier];
}

static void order_runways(int a)
{
    int lo = apt_lo_ind[a], hi = apt_hi_ind[a];
    for (int i = lo; i <= hi; i++)
        for (int j = lo; j <= hi; j++) {
            if (i == j) continue;
            int later = i > j ? i : j, earlier = i > j ? j : i;
            if (belongs_ahead(later, earlier)) swap_runways(i, j);
        }
}

// ---- the screen -----------------------------------------------------------------------

void handle_apt(void)
{
    plot_name_list(20, 469, apt_name, apt_id, &msc.apt_index, 0, apt_wrl_max);
    if (airport_selected()) runway_list(msc.apt_index);
    buttons();
    // The buttons may have moved both selections; a table still empty shows nothing more.
    if (!airport_selected()) return;
    int a = msc.apt_index;
    airport_fields(a);
    int has_runways = runway_count(a) > 0;
    if (has_runways) runway_fields(msc.rwy_index);
    diagram_buttons();
    if (has_runways) diagram(a);
    order_runways(a);
}
