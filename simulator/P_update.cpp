// The instrument panel's frame and its drawing primitives.
//   run state and held readings
//   drawing primitives: needles, lamps, cards, attitude spans, tapes, handles
//   the frame: gyros, compass, status line, lamps, readouts, instruments,
//     engine gauges, position marks, handles
#include "P_update.h"
#include "HL_FUNCT.h"
#include "HL_GRAPH.h"
#include "HL_MNW.h"
#include "P_init.h"
#include "records.h"

#include <GL/gl.h>
#include <cmath>
#include <cstdio>
#include <cstring>

// ---- run state and held readings ---------------------------------------------

panelrunstruct pnl;
// Rebuilt every frame by draw_handles and emptied by clear_panel_run_state; add_handle drops any
// entry past panel_handles_max.
panelhandlelist panel_handles;

// The held-reading ids index pnl.held, so an id added without growing the run state's array stops
// the build here.
static_assert(held_count == panel_held_readings, "each held reading has its place in the run state");

// Keeps the last finite reading for each id. hold(held_pitch, 5) stores and returns 5; a later
// hold(held_pitch, NaN) leaves the 5 and returns it, so a gauge keeps its last good value instead
// of drawing from a NaN.
float panel_hold(int id, float v)
{
    if (std::isfinite(v)) pnl.held[id] = v;
    return pnl.held[id];
}

static float hold(int id, float v) { return panel_hold(id, v); }

void clear_panel_run_state(void)
{
    // Resetting to the default-constructed state also clears drift_drawn, so update_gyros draws
    // fresh drift rates on its next call; the compass card, gyro failure time and held readings
    // start over too.
    pnl = panelrunstruct();
    panel_handles.count = 0;
}

float panel_wrap360(float v)
{
    // fmodf keeps the sign of v, so -30 stays -30 and becomes 330; 725 becomes 5.
    v = fmodf(v, 360.0f);
    return v < 0 ? v + 360.0f : v;
}

int panel_whole_deg(float v)
{
    // The fmodf runs before the cast so a huge float stays inside an int's range when truncated.
    if (!std::isfinite(v)) return 0;
    return degwrap((int)truncf(fmodf(v, 360.0f)));
}

// A lever's place between two stops; when both ends of its travel are the
// same setting it stands at its low end.
static float lever_y(float v1, float y1, float v2, float y2, float v)
{
    // Used for the prop lever: with omegamingreen equal to omegamax the travel has no width, and
    // the lever sits at y1.
    if (v1 == v2) return y1;
    return interp(v1, y1, v2, y2, v);
}

// ---- drawing primitives ---------------------------------------------------------

void plot_needle(float x, float y, float angle, float r_tail, float r_tip, float half_width, int colour)
{
    // The angle is clockwise from +y (sine for x, cosine for y). At angle 90, tail 0, tip 30 the
    // quad spans from (x, y +/- w) to (x + 30, y +/- w), textured with the needle picture.
    float s = sinf(angle * con.degtorad), c = cosf(angle * con.degtorad), w = half_width;
    OGL_setcolor(colour);
    OGL_setstate(0, 1, 0, 0);
    glEnable(GL_BLEND);
    OGL_bindtex(tex_needle);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0); glVertex2f(x + r_tail * s - w * c, y + r_tail * c + w * s);
    glTexCoord2f(0, 1); glVertex2f(x + r_tip * s - w * c, y + r_tip * c + w * s);
    glTexCoord2f(1, 1); glVertex2f(x + r_tip * s + w * c, y + r_tip * c - w * s);
    glTexCoord2f(1, 0); glVertex2f(x + r_tail * s + w * c, y + r_tail * c - w * s);
    glEnd();
    glDisable(GL_BLEND);
    // The state is put back to all zeros so the next primitive starts untextured.
    OGL_setstate(0, 0, 0, 0);
}

void plot_pointer(float x, float y, int colour)
{
    // A triangle outline with its point at (x, y) and a base 4 units wide, 5 units below.
    OGL_line(colour, x, y, x + 2, y - 5);
    OGL_line(colour, x + 2, y - 5, x - 2, y - 5);
    OGL_line(colour, x - 2, y - 5, x, y);
}

void plot_gs(float x, float y)
{
    const planestruct& a = pln[0];
    static const int colour[3] = {3, 9, 15};
    for (int k = 0; k < 3; k++) {
        float row = y + 1 - k;
        // The three rows are y + 1, y and y - 1 in colours 3, 9 and 15; a row that falls on gsy1
        // or gsy2 is skipped so the scale's end lines stay visible.
        if (row == (float)a.gsy1 || row == (float)a.gsy2) continue;   // the scale's end rows
        OGL_line(a.paneltype == panel_glass ? col_caution : colour[k], x, row, x + a.gsw, row);
    }
}

void plot_efis_light(float x, float y, int lit)
{
    // A 4 x 3 cell; lit and unlit use different colour pairs for the fill, the highlight line and
    // the bottom and right edges.
    OGL_fillrect(lit ? 50 : 52, x, y, 4, 3);
    OGL_line(lit ? col_label : 51, x + 1, y + 1, x + 2, y + 1);
    OGL_line(lit ? 51 : 53, x, y + 3, x + 4, y + 3);
    OGL_line(lit ? 51 : 53, x + 4, y, x + 4, y + 3);
}

void plot_argus_button(float x, float y, int kind)
{
    static const char* const label[3] = {"DP", "EN", "AR"};
    // The kinds come in pairs from argus_dp_on: an even offset is the selected face, an odd one
    // the plain face. kind = argus_dp_on + 3 gives pair 1, "EN", unselected.
    int pair = (kind - argus_dp_on) / 2;
    if (pair < 0 || pair > 2) return;
    int selected = (kind - argus_dp_on) % 2 == 0;
    OGL_fillrect(selected ? 50 : col_ink, x + 1, y + 1, 13, 12);
    OGL_string(selected ? col_label : 50, x + 3, y + 3, label[pair], 99, 6);
}

void plot_marker(float x, float y, int kind)
{
    // fill, top-and-left edge, bottom-and-right edge
    static const int colours[6][3] = {
        {16, 10, 29}, {67, 64, 70}, {15, 9, 29}, {66, 63, 69}, {18, 12, 22}, {65, 62, 68},
    };
    static const char* const letters[3] = {"OM", "MM", "IM"};
    // Six kinds from marker_outer_dark form three pairs of colour rows; only even offsets get
    // letters, chosen by k / 2. k = 2 fills with colour 15 and writes "MM".
    int k = kind - marker_outer_dark;
    if (k < 0 || k > 5) return;
    const int* c = colours[k];
    OGL_fillrect(c[0], x + 1, y + 1, 13, 9);
    OGL_line(c[1], x, y + 10, x + 14, y + 10);
    OGL_line(c[1], x, y, x, y + 10);
    OGL_line(c[2], x, y, x + 14, y);
    OGL_line(c[2], x + 14, y, x + 14, y + 10);
    if (k % 2 == 0) OGL_string(c[2], x + 2, y + 2, letters[k / 2], 99, 6);
}

void plot_dg(float x, float y, int heading, float half_size)
{
    // R is the half-diagonal, so the square's corners sit on a circle of radius R at 225 + 90k
    // degrees less the heading. At heading 0 the corner with texture (0, 0) is lower left; at
    // heading 90 it moves to lower right, turning the card.
    float R = pythag(half_size, half_size);
    int h = degwrap(heading);
    static const float st[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // A dial panel tints the card with the panel-light colour; other panels draw it white.
    if (pln[0].paneltype == panel_dials) glColor3f(ins.lite_rgb[0], ins.lite_rgb[1], ins.lite_rgb[2]);
    else glColor3f(1, 1, 1);
    OGL_setstate(0, 1, 0, 0);
    glEnable(GL_BLEND);
    OGL_bindtex(tex_dg);
    glBegin(GL_QUADS);
    for (int k = 0; k < 4; k++) {
        // intwrap keeps the angle within 0 to 359, the whole-degree range the sine and cosine
        // tables are indexed by.
        int a = intwrap(225 + 90 * k - h, 0, 359);
        glTexCoord2f(st[k][0], st[k][1]);
        glVertex2f(x + R * lookup_sin[a], y + R * lookup_cos[a]);
    }
    glEnd();
    glDisable(GL_BLEND);
    OGL_setstate(0, 0, 0, 0);
}

void plot_hline(int row, float hx, float hy, float* x_left, float* x_right, float slope, int clip_left,
                int clip_right)
{
    // Rows count up from the bottom of the attitude face. xh is where the horizon, passing through
    // (hx, hy) with slope as x per unit y, crosses this row.
    float ry = ins.ins_y[ins_ah] - pln[0].ah_semidim_int + row;
    float xh = (ry - hy) * slope + hx;
    // clip_left keeps the part right of xh, clip_right the part left of it; the row is skipped
    // when the kept part is empty, and with neither flag set no row draws.
    if (!((clip_left && xh < x_right[row]) || (clip_right && x_left[row] < xh))) return;
    float left = x_left[row], right = x_right[row];
    if (clip_left && xh > left) left = xh;
    if (clip_right && xh < right) right = xh;
    // The two vertices go into whatever glBegin the caller has open; the half-unit offsets aim at
    // pixel centres and the extra unit on the right includes the last pixel.
    glVertex2f(mnw.x + left + 0.5f, mnw.y + ry + 0.5f);
    glVertex2f(mnw.x + right + 1.5f, mnw.y + ry + 0.5f);
}

// The face's row tables hold 118 rows.
static const int ah_rows = 118;

static void ah_rows_between(int from, int to, float hx, float hy, float* x_left, float* x_right, float slope,
                            int clip_left, int clip_right)
{
    // Rows are held to the 0 to 117 the face's tables have, whatever the aircraft's row limits
    // say.
    for (int row = intlim(from, 0, ah_rows); row <= to && row < ah_rows; row++)
        plot_hline(row, hx, hy, x_left, x_right, slope, clip_left, clip_right);
}

void plot_ahregion(float hx, float hy, int clip_left, int clip_right, float slope, int inner)
{
    planestruct& a = pln[0];
    if (inner) {
        // The inner call fills the primary area row by row between its own left and right edges.
        ah_rows_between(a.ah_bot_prim, a.ah_top_prim, hx, hy, a.ahx1_prim, a.ahx2_prim, slope, clip_left, clip_right);
        return;
    }
    // The outer ring is four pieces: full roll-width rows below the primary area, the left and
    // right strips beside it, then full rows above it.
    ah_rows_between(a.ah_bot_roll, a.ah_bot_prim - 1, hx, hy, a.ahx1_roll, a.ahx2_roll, slope, clip_left, clip_right);
    ah_rows_between(a.ah_bot_prim, a.ah_top_prim, hx, hy, a.ahx1_roll, a.ahx1_prim, slope, clip_left, clip_right);
    ah_rows_between(a.ah_bot_prim, a.ah_top_prim, hx, hy, a.ahx2_prim, a.ahx2_roll, slope, clip_left, clip_right);
    ah_rows_between(a.ah_top_prim + 1, a.ah_top_roll, hx, hy, a.ahx1_roll, a.ahx2_roll, slope, clip_left, clip_right);
}

void plot_tape_bug(int colour, float x, float y, float half_height, float offset)
{
    // Offsets are truncated before the test: with half_height 40 a bug shows from -38 to 38, so
    // 38.7 draws at 38.7.
    if (!std::isfinite(offset) || fabsf(offset) > 1e6f) return;
    float o = truncf(offset);
    if (o < truncf(2 - half_height) || o > truncf(half_height - 2)) return;
    // The bug is a 5-pixel-thick line; the width goes back to 1 for everything drawn after.
    glLineWidth(5);
    OGL_line(colour, x, y + offset, x + 3, y + offset);
    glLineWidth(1);
}

// More ticks than this cannot be told apart on any tape.
static const int glass_tape_ticks_max = 2000;

void plot_glass_tape(int colour, float label_pos, float edge, float centre, float half_length, float box_half,
                     float value, float step, int label_every, float scale, int orient)
{
    // A zero or negative step or scale would make no ticks or an endless span, so the tape is not
    // drawn.
    if (!std::isfinite(value) || fabsf(value) > 1e7f || !(step > 0) || !(scale > 0) || !std::isfinite(scale)) return;
    // f is the value span covering half_length plus 15 units beyond the window. With half_length
    // 85 and scale 0.5, f is 200; at value 1234 and step 20 the ticks run from about 1040 to 1440,
    // 20 steps.
    float f = (half_length + 15) / scale;
    float lo = fltnear(value - f, step), hi = fltnear(value + f, step);
    // A vertical tape has no ticks below zero.
    if (orient == tape_vertical && lo < 0) lo = 0;
    // Counted in whole steps: at a large value a float step would vanish.
    int ticks = (int)fminf(floorf((hi - lo) / step + 0.5f), (float)glass_tape_ticks_max);
    // The label gap reaches 3 units beyond the current-value box on each side.
    int box_lo = (int)truncf(centre - box_half - 3), box_hi = (int)truncf(centre + box_half + 3);

    glEnable(GL_SCISSOR_TEST);
    // The scissor box is in window pixels, scaled by XRAT and YRAT: a band 50 units across the
    // edge and the tape's full length along it.
    if (orient == tape_vertical)
        glScissor((int)((edge - 25) * mnw.XRAT), (int)((centre - half_length) * mnw.YRAT), (int)(50 * mnw.XRAT),
                  (int)(2 * half_length * mnw.YRAT));
    else
        glScissor((int)((centre - half_length) * mnw.XRAT), (int)((edge - 25) * mnw.YRAT),
                  (int)(2 * half_length * mnw.XRAT), (int)(50 * mnw.YRAT));
    for (int k = 0; k <= ticks; k++) {
        float v = lo + step * (float)k;
        float p = (v - value) * scale + centre;
        if (orient == tape_vertical) OGL_line(colour, edge, p, edge + 3, p);
        else OGL_line(colour, p, edge, p, edge + 3);
        int ip = (int)truncf(p);
        // A label goes where |v| rounds to a multiple of label_every; label_every of 0 or less
        // gives ticks only.
        if (label_every <= 0 || intround(fabsf(v)) % label_every != 0) continue;
        if (ip >= box_lo && ip <= box_hi) continue;   // the current-value box
        if (orient == tape_vertical) OGL_number(colour, label_pos, p - 3, v, 3, 0, 6, 0);
        else OGL_number(colour, p - 8, label_pos, panel_wrap360(v), 3, 0, 6, 0);   // north is 0, never 360
    }
    glDisable(GL_SCISSOR_TEST);
}

void plot_handle(float x, float y, float width, float height, int kind)
{
    // The handle texture is a 4 x 4 grid of cells a quarter wide: kind % 4 picks the column and
    // kind / 4 the row. The cell's share is the size over 128, so kind 6, 18 wide, takes s from
    // 0.5 to 0.640625.
    float s0 = 0.25f * (float)(kind % 4), t0 = 0.25f * (float)(kind / 4);
    float s1 = s0 + width / 128.0f, t1 = t0 + height / 128.0f;
    glTexCoord2f(s0, t0); glVertex2f(x, y);
    glTexCoord2f(s0, t1); glVertex2f(x, y + height);
    glTexCoord2f(s1, t1); glVertex2f(x + width, y + height);
    glTexCoord2f(s1, t0); glVertex2f(x + width, y);
}

void plot_tape(int kind, float x, float y, float value)
{
    // quad left and right of x, height; s centre per value and its reach
    // either side; t range, all in 256ths of the texture
    struct tape_window {
        float left, right, height, s_per_value, s_offset, t_lo, t_hi;
    };
    static const tape_window window[6] = {
        {-4, 5, 5, 9, 4, 232, 252},    {-15, 15, 12, 2, 20, 180, 228}, {-17, 18, 12, 1, 30, 144, 192},
        {-17, 18, 12, 1, 30, 96, 144}, {-17, 18, 12, 1, 30, 48, 96},   {-17, 18, 12, 1, 30, 0, 48},
    };
    // Only the six window rows exist; another kind, or a value that is not finite, draws nothing.
    if (kind < 0 || kind > 5 || !std::isfinite(value)) return;
    const tape_window& w = window[kind];
    // The texture's s position follows the value: kind 0 at value 3 centres on 9 x 3 + 4 = 31, so
    // s runs from 27/256 to 36/256.
    float s = w.s_per_value * value + w.s_offset;
    float s_lo = (s + w.left) / 256.0f, s_hi = (s + w.right) / 256.0f;
    float t_lo = w.t_lo / 256.0f, t_hi = w.t_hi / 256.0f;
    OGL_setcolor(0);
    OGL_setstate(0, 1, 0, 0);
    OGL_bindtex(tex_tapes);
    glBegin(GL_QUADS);
    glTexCoord2f(s_lo, t_lo); glVertex2f(x + w.left, y);
    glTexCoord2f(s_lo, t_hi); glVertex2f(x + w.left, y + w.height);
    glTexCoord2f(s_hi, t_hi); glVertex2f(x + w.right, y + w.height);
    glTexCoord2f(s_hi, t_lo); glVertex2f(x + w.right, y);
    glEnd();
    OGL_setstate(0, 0, 0, 0);
}

void vtape_digits(float value, float d[4])
{
    // The value splits into thousands, hundreds, tens and a fractional ones digit; a ones digit
    // past 9 rolls the next drum by the same fraction, like an odometer. 1299.4 gives 1, 2, 9,
    // 9.4, then tens 9.4, then hundreds 2.4, and the thousands stay at 1.
    int n = (int)truncf(value);
    int d0 = n / 1000, d1 = (n - 1000 * d0) / 100, d2 = (n - 1000 * d0 - 100 * d1) / 10;
    d[0] = (float)d0;
    d[1] = (float)d1;
    d[2] = (float)d2;
    d[3] = value - 1000.0f * d0 - 100.0f * d1 - 10.0f * d2;
    if (d[3] > 9) d[2] += d[3] - 9;
    if (d[2] > 9) d[1] += d[2] - 9;
    if (d[1] > 9) d[0] += d[1] - 9;
}

void plot_vtape(float x, float y, float value)
{
    // Past four digits the drum cannot show it; a value that is not a number fails it.
    if (!std::isfinite(value) || fabsf(value) > 1e6f) return;
    float d[4];
    vtape_digits(value, d);
    glPushMatrix();
    glTranslatef(x, y, 0);
    // The digits are laid 6 units apart along y; turning by -90 degrees carries (0, 6k) to (6k,
    // 0), so they stand side by side.
    glRotatef(-90, 0, 0, 1);
    for (int k = 0; k < 4; k++) plot_tape(0, 0, 6.0f * (float)k, d[k]);
    glPopMatrix();
}

// ---- the frame -------------------------------------------------------------------

int panel_system_ok(int flag) { return rel.system_ok[flag] != 0; }

// 1. The attitude and heading gyros: the spin-up wobble, the readings while
// the vacuum works, and the drift to a stop after it fails.
void update_gyros(void)
{
    const float t = msc.sim_time;
    // The drift rates are drawn once per run state, so each failure until clear_panel_run_state
    // drifts the same way.
    if (!pnl.drift_drawn) {
        pnl.gyro_drift_pitch = fallout(fltrand(-40, 40), -10, 10);
        pnl.gyro_drift_roll = fallout(fltrand(-20, 20), -10, 10);
        pnl.drift_drawn = 1;
    }
    // A reset starts the clock again: a failure time from the old flight
    // would swing the gyros wildly, so the drift restarts now.
    if (t < pnl.gyro_fail_time) pnl.gyro_fail_time = t;
    // The readings go through hold, so a non-finite flight value leaves the last good attitude.
    float pitch = hold(held_pitch, flt.theta[0]), roll = hold(held_roll, flt.phi[0]);
    float heading = hold(held_heading, flt.hdg_mag);

    int piston = is_piston(pln[0]);
    // A piston aircraft on the ground wobbles for its first 4 s: at t = 2 the amplitude is 5
    // degrees, swinging at 10 rad/s in pitch and 20 in roll.
    if (flt.on_ground && piston && t < 4) {
        float a = (1 - t / 4) * 10;
        ins.ah_pitch = pitch + a * sinf(10 * t);
        ins.ah_roll = roll + a * sinf(20 * t);
    } else if (panel_system_ok(sys_vacuum)) {
        if (panel_system_ok(sys_attitude)) {
            ins.ah_pitch = pitch;
            ins.ah_roll = roll;
        }
        if (panel_system_ok(sys_heading)) ins.dg_hdg = heading;
        // While the vacuum works the failure time follows the clock, so after a failure f counts
        // from the last working frame.
        pnl.gyro_fail_time = t;
    } else {
        // f reaches 1 at 180 s and the follow gain k = (1 - f)^2 shrinks with it. After 90 s, k is
        // 0.25: each frame the gyro closes a quarter of its gap to the true reading plus half the
        // drift rate, taking the short way round through the +/-180 wrap.
        float f = (t - pnl.gyro_fail_time) / 180;
        if (f > 1) return;   // run down: frozen
        float k = sqr(1 - f);
        ins.ah_pitch += k * fltwrap(pnl.gyro_drift_pitch * f + pitch - ins.ah_pitch, -180, 180);
        ins.ah_pitch = fltwrap(ins.ah_pitch, -180, 180);
        ins.ah_roll += k * fltwrap(pnl.gyro_drift_roll * f + roll - ins.ah_roll, -180, 180);
        ins.ah_roll = fltwrap(ins.ah_roll, -180, 180);
        ins.dg_hdg += k * fltwrap(heading - ins.dg_hdg, -180, 180);
        ins.dg_hdg = fltwrap(ins.dg_hdg, 0, 360);
    }
}

// 2. The magnetic compass at the top centre: a card that lags its target by a
// second and swings with east-west acceleration. (The latitude's turning
// term has no factors in the flight model and vanishes.)
static const float compass_lubber_x = 373;

static void update_compass(void)
{
    // d is how far the true heading lies from east or west, so 90 - d peaks at 90 heading east or
    // west and is 0 heading north or south. Heading east with a_x = 1 the card is pushed 18
    // degrees.
    float psi = hold(held_true_heading, flt.psi[0]);
    float acc = hold(held_acc_x, flt.a_x);
    float heading = hold(held_heading, flt.hdg_mag);
    float d = (psi >= 180) ? fabsf(psi - 270) : fabsf(psi - 90);
    float target = panel_wrap360(-acc * (90 - d) * 0.2f + heading);
    // Each frame closes the wrapped error times dt, a one-second lag; a non-finite step leaves the
    // card where it was.
    float step = fltwrap(target - pnl.compass_hdg, -180, 180) * msc.dt;
    if (std::isfinite(step)) pnl.compass_hdg = panel_wrap360(pnl.compass_hdg + step);

    float c = pnl.compass_hdg;
    glEnable(GL_SCISSOR_TEST);
    // Only the window from x 343 to 403 and y 565 to 581 shows the card.
    glScissor((int)(mnw.XRAT * 343), (int)(mnw.YRAT * 565), (int)(mnw.XRAT * 60), (int)(mnw.YRAT * 16));
    // i counts tens of degrees, 5 units apart; at i = c / 10 the mark sits on the lubber line. For
    // c = 95, i runs from 3 to 15; i = 9 lands at 375.5 and i = 10 at 370.5.
    for (int i = (int)truncf(c * 0.1f - 6); (float)i <= c * 0.1f + 6; i++) {
        float x = compass_lubber_x + 0.5f * c - 5.0f * (float)i;
        // intwrap names north 36, so i = 0 prints "36"; every third mark, each 30 degrees, gets a
        // number and a taller tick.
        int n = intwrap(i, 1, 36);
        if (n % 3 == 0) {
            if (n < 10) OGL_number(col_light, x - 2, 572, (float)n, 1, 0, 6, 0);
            else OGL_number(col_light, x - 5, 572, (float)n, 2, 0, 6, 0);
        }
        OGL_line(col_light, x, 565, x, n % 3 == 0 ? 570.0f : 568.0f);
    }
    glDisable(GL_SCISSOR_TEST);
}

// 3. The status line along the top.
static const float status_y = 568;
// Characters are 6 units wide: (690 - 430) / 6 gives 43 places, and the name keeps 42 of them.
constexpr float status_notice_x = 430;
// The thermometer begins with the panel picture's "OAT" caption.
constexpr float thermometer_caption_x = 690;
// A name stops a character's width short of the caption, as a blank would.
constexpr int status_name_room = (int)((thermometer_caption_x - status_notice_x) / 6) - 1;

static void update_status_line(void)
{
    // The three control scales are averaged and named in 10 percent steps: 0.8 shows 80%, anything
    // at or below 0.55 shows 50%.
    float sens = (set.ctl_scale_b + set.ctl_scale_c + set.ctl_scale_d) / 3;
    const char* controls = "controls:  50%";
    if (sens > 0.95f) controls = "controls: 100%";
    else if (sens > 0.85f) controls = "controls:  90%";
    else if (sens > 0.75f) controls = "controls:  80%";
    else if (sens > 0.65f) controls = "controls:  70%";
    else if (sens > 0.55f) controls = "controls:  60%";
    OGL_string(col_field, 10, status_y, controls, 999, 6);

    static const char* const ease_text[5] = {"mode: realistic    ", "mode: slightly easy", "mode: somewhat easy",
                                             "mode: quite easy   ", "mode: very easy    "};
    // The ease is rounded and held to -1 to 5; only 0 to 3 name a mode, so -1, 4, 5 and a
    // non-finite scale all show "very easy". A scale of 0.3 gives 1.2, "slightly easy".
    float ease = set.ctl_scale_a * 4;
    int e = std::isfinite(ease) ? intround(fltlim(ease, -1, 5)) : 4;
    OGL_string(col_field, 130, status_y, ease_text[(e >= 0 && e <= 3) ? e : 4], 999, 6);

    // A notice a phase of 1/0.3 s each, or the aircraft's name.
    int phase = (int)fmodf(floorf(fmaxf(msc.sim_time, 0) * 0.3f), 6.0f);
    int carb_ice = 0, oil_gone = 0;
    // All four engines' carburettor ice and engine-power systems are checked, whatever the
    // aircraft's engine count.
    for (int e4 = 0; e4 < 4; e4++) {
        if (flt.ice_carb[e4] > 0.01f) carb_ice = 1;
        if (!panel_system_ok(sys_engine_power + e4)) oil_gone = 1;
    }
    const char* notice = nullptr;
    int colour = col_field;
    if (phase == 0 && set.out_graph_any) notice = "graphics data saving      ";
    else if (phase == 1 && set.out_file_any) notice = "disk outfile saving       ";
    else if (phase == 2 && flt.ice_amount > 0.01f) notice = "airframe ice visible!     ", colour = col_caution;
    else if (phase == 3 && carb_ice) notice = "carb ice suspected!       ", colour = col_caution;
    else if (phase == 4 && oil_gone) notice = "oil pressure gone!        ", colour = col_caution;
    else if (phase == 5 && set.serial_mode != 0) notice = "outputting to serial port!", colour = col_caution;
    if (notice) {
        OGL_string(colour, status_notice_x, status_y, notice, 999, 6);
        return;
    }
    // A long name is cut before the thermometer.
    char name[status_name_room + 1];
    // strnlen stops at 42 characters, so the copy fits the buffer with room for the terminator.
    size_t n = strnlen(pln[0].C_name, status_name_room);
    memcpy(name, pln[0].C_name, n);
    name[n] = 0;
    OGL_string(col_field, status_notice_x, status_y, name, 999, 6);
}

// 4. The outside-air thermometer, top right.
static void update_thermometer(void)
{
    // A non-zero us_alt switches the scale to Fahrenheit.
    int fahrenheit = pln[0].us_alt != 0;
    OGL_string(col_light, 713, 566, fahrenheit ? "F" : "C", 999, 6);
    float k = hold(held_temp, atm.temp_k);
    float T = fahrenheit ? k * con.dgktodgr - 459.67f : k - 273.15f;
    // The mark moves half a unit per degree, held between -50 and 90: 15 degrees puts it at 755.5,
    // and the full range spans x 723 to 793.
    float x = 748 + 0.5f * fltlim(T, -50, 90);
    OGL_line(9, x, 565, x, 568);
    OGL_line(9, x + 1, 565, x + 1, 568);
}

// 5.-6. The stall lamp and the autopilot's targets.
static void update_stall_and_autopilot(void)
{
    // The stall lamp needs the electrics as well as the warning.
    if (panel_system_ok(sys_electrical) && flt.stall_warn) OGL_fillrect(2, 7, 314, 10, 10);
    // Targets go through hold, so a non-finite autopilot value keeps the last readout.
    OGL_number(col_field, 270, 319, hold(held_ap_alt, ott.alt_target) * con.mtrstoft, 5, 0, 6, 0);
    OGL_number(col_field, 360, 319, hold(held_ap_vvi, ott.vvi_target) * con.msctofpm, 4, 0, 6, 1);
    OGL_number(col_field, 444, 319, hold(held_ap_speed, ott.speed_target), 4, 0, 6, 0);
}

// 7. The marker lamps flash in their codes by the tenth-second phase.
static void update_markers(void)
{
    // Each lamp lights only in its own tenth-second phases: the outer for 0 to 4, the middle for 0
    // to 1 and 4 to 8, the inner for 0 to 1, 3 to 4 and 6 to 7.
    int t = msc.tenth_count;
    float r = radio_x();
    if (nav.mkr_outer && t >= 0 && t <= 4) plot_marker(r + 494, 292, marker_outer_lit);
    if (nav.mkr_middle && (intrange(t, 0, 1) || intrange(t, 4, 8))) plot_marker(r + 510, 292, marker_middle_lit);
    if (nav.mkr_inner && (intrange(t, 0, 1) || intrange(t, 3, 4) || intrange(t, 6, 7)))
        plot_marker(r + 526, 292, marker_inner_lit);
}

// 8.-9. The stopwatch and the fuel gauge.
static void update_timer_and_fuel(void)
{
    if (show_ins(ins_supp)) {
        // The timer is held to 0 to 3600 s, a non-finite one read as 0; 125 s shows 02 and 05.
        int s = (int)fltlim(truncf(std::isfinite(msc.timer) ? msc.timer : 0), 0, 3600);
        OGL_number(col_field, supp_x() + 8, supp_y() - 70, (float)(s / 60), 2, 0, 6, 0);
        OGL_number(col_field, supp_x() + 22, supp_y() - 70, (float)(s % 60), 2, 0, 6, 0);
    }
    float x0 = truncf(radio_x() + 514);
    float fuel = hold(held_fuel, flt.fuel);
    // A full tank is 31 units right of the scale's start and the ratio is held to -1 to 2; a
    // capacity of 0.01 or less keeps the needle at the start.
    float x = pln[0].m_fuel <= 0.01f ? x0 : x0 + 31 * fltlim(fuel / pln[0].m_fuel, -1, 2);
    for (int dx = -1; dx <= 1; dx++) {
        // The column drawn, not the needle's place, is what covers a tick.
        float lx = truncf(x + (float)dx);
        // At half fuel x is x0 + 15.5: the columns drawn are x0 + 14 and x0 + 16, while x0 + 15, a
        // tick, is left.
        if (lx == x0 || lx == x0 + 15 || lx == x0 + 30) continue;   // the scale's tick columns
        OGL_line(9, lx, 42, lx, 46);
    }
}

// 10.-11. The brakes annunciator and the gear lamps.
static void update_brakes_and_gear_lamps(void)
{
    const planestruct& a = pln[0];
    float r = radio_x();
    // Only a gear_type past 2 shows the annunciator, once the brakes are over 1 percent on.
    if (a.gear_type > 2 && flt.brake_ratio > 0.01f) {
        OGL_fillrect(9, r + 496, 6, 66, 13);
        OGL_string(20, r + 512, 9, "brakes", 999, 6);
    }
    if (!a.gear_retract) return;
    static const float lamp[3][2] = {{622, 18}, {616, 8}, {628, 8}};
    for (int i = 0; i < 3; i++) {
        int outer = 29, inner = 22;
        if (panel_system_ok(sys_electrical)) {
            // Lamps stay dark (29, 22) without electrics; handle down with the leg down shows 50,
            // 47; handle and leg disagreeing shows 45, 46; both up stays dark.
            if (set.gear_down && a.gear_stat[i]) outer = 50, inner = 47;
            else if ((set.gear_down != 0) != (a.gear_stat[i] != 0)) outer = 45, inner = 46;
        }
        OGL_fillrect(outer, r + lamp[i][0], lamp[i][1], 4, 4);
        OGL_fillrect(inner, r + lamp[i][0] + 1, lamp[i][1] + 1, 2, 2);
    }
}

// 12.-14. The ECAM page lamps, the transponder code and its reply lamp.
static void update_ecam_lamps_and_transponder(void)
{
    if (pln[0].ecam)
        for (int k = 0; k < 5; k++) plot_efis_light(eng_x() + 660 + 30 * k, 144, ins.ecam_page == ecam_engines + k);
    float r = radio_x();
    for (int k = 0; k < 4; k++) OGL_number(col_field, r + 565 + 20 * k, 145, (float)nav.xpdr[k], 1, 0, 6, 0);

    float t = msc.sim_time;
    // A reply window from before a reset would light the lamp for minutes.
    if (t < ins.reply_on) ins.reply_on = ins.reply_off = 0;
    // The lamp shows only from reply_on until reply_off. Brightness follows the nearer edge of the
    // window: within 0.08 s colour 15, within 0.16 s colour 9, else 3.
    if (!(t < ins.reply_off)) return;
    float near = fminf(fabsf(t - ins.reply_on), fabsf(t - ins.reply_off));
    int colour = near <= 0.08f ? 15 : (near <= 0.16f ? 9 : 3);
    OGL_fillrect(colour, r + 499, 147, 3, 3);
}

// 15. The radio frequencies, in hundredths of a megahertz.
static void draw_frequency(float x, float y, int f)
{
    // Frequency 11030 prints as "110", ".", "30".
    OGL_number(col_field, x, y, (float)(f / 100), 3, 0, 6, 0);
    OGL_string(col_field, x + 18, y, ".", 999, 6);
    OGL_number(col_field, x + 23, y, (float)(f % 100), 2, 0, 6, 0);
}

static void update_frequencies(void)
{
    float r = radio_x();
    // With a nav1 receiver the top row shows nav1 and com1; the second row shows nav2 and com2
    // either way.
    int first_row = has_nav1_receiver();
    if (first_row) draw_frequency(r + 591, 240, nav.nav1);
    draw_frequency(r + 591, 191, nav.nav2);
    if (first_row) draw_frequency(r + 523, 240, nav.com1);
    draw_frequency(r + 523, 191, nav.com2);
}

// 16. The flight instruments the panel selectors choose. The receivers leave
// their deviations unbounded behind a station: the needles stop at 5 dots.
int needle_deviation(float v, float units_per_dot)
{
    // With 5 units per dot, 2.4 dots gives 12 and 9 dots stops at 25; a non-finite deviation
    // centres the needle.
    if (!std::isfinite(v)) v = 0;
    return (int)truncf(fltlim(v, -5, 5) * units_per_dot);
}

static int deviation(int id, float v, float units_per_dot) { return needle_deviation(hold(id, v), units_per_dot); }

// update_instruments and update_engine_gauges call the instruments through this table, so
// replacing an entry changes what those frames draw.
panel_instrument_calls panel_instruments = {
    update_airspeed, update_arthoriz, update_alt, update_turnslip, update_HSI, update_vvi, update_ADF,
    update_VORandGS, update_stormscope, update_radalt, update_vari, update_glass, update_RMI, update_DME,
    update_GPS, update_egt, update_tac, update_mpr, update_trq, update_n1_, update_ff_, update_ecam,
};

static void update_instruments(void)
{
    const panel_instrument_calls& p = panel_instruments;
    const planestruct& a = pln[0];
    int dials = a.paneltype == panel_dials;
    // A dial panel always draws the primary instruments; other panels need the standby system
    // working. The turn-and-slip appears only on dial panels.
    int standby = dials || panel_system_ok(sys_standby);
    if (show_ins(ins_asi) && standby) p.update_airspeed();
    if (show_ins(ins_ah) && standby) p.update_arthoriz();
    if (show_ins(ins_alt) && standby) p.update_alt();
    if (show_ins(ins_ts) && dials) p.update_turnslip();
    if (show_ins(ins_hsi) && standby)
        p.update_HSI(deviation(held_cdi1, nav.cdi[1], 5), deviation(held_gsi1, -nav.gsi[1], 5));
    if (show_ins(ins_vvi) && standby) p.update_vvi();
    if (show_ins(ins_adf)) p.update_ADF();
    if (show_ins(ins_supp)) {
        switch (a.supptype) {
        case supp_vor:
            // The VOR needle takes 4 units per dot against the HSI's 5, and both glideslope
            // readings are negated before scaling.
            p.update_VORandGS(deviation(held_cdi0, nav.cdi[0], 4), deviation(held_gsi0, -nav.gsi[0], 5));
            break;
        case supp_stormscope: if (panel_system_ok(sys_electrical)) p.update_stormscope(); break;
        case supp_moving_map: if (panel_system_ok(sys_radios)) p.update_glass(glass_map); break;
        case supp_radar_altimeter: p.update_radalt(); break;
        case supp_variometer: p.update_vari(); break;
        case supp_weather_radar: if (panel_system_ok(sys_electrical)) p.update_glass(glass_radar); break;
        case supp_rmi: p.update_RMI(); break;
        default: break;
        }
    }
    // The DME shows with a nav1 receiver, the GPS without one; both need the radios.
    if (panel_system_ok(sys_radios)) {
        if (has_nav1_receiver()) p.update_DME();
        else p.update_GPS();
    }
    if (a.paneltype == panel_glass && panel_system_ok(sys_efis)) p.update_glass(glass_main);
}

// 17. The engine gauges, or the ECAM's page.
static float gauge_x(int row, int e) { return eng_x() + en_x[row][e]; }

static void update_engine_gauges(void)
{
    const panel_instrument_calls& p = panel_instruments;
    const planestruct& a = pln[0];
    // An ECAM on any page but the engines draws that page in place of the gauges.
    if (a.ecam && ins.ecam_page != ecam_engines) {
        p.update_ecam();
        return;
    }
    // The count is held to plane_engines so the loops stay inside the per-engine arrays.
    int engines = intlim(a.numen, 0, plane_engines);
    if (a.is_heli) {
        // A helicopter has one tachometer, engine 0's, and every engine's gauges draw at column
        // 0's places.
        p.update_tac(0, gauge_x(1, 0), en_y[1]);
        for (int e = 0; e < engines; e++) {
            if (is_piston(a)) {
                if (has_gauge_row0()) p.update_egt(e, gauge_x(0, 0), en_y[0]);
                p.update_mpr(e, gauge_x(2, 0), en_y[2]);
            } else if (a.entype == engine_turboprop) {
                p.update_trq(e, gauge_x(2, 0), en_y[2]);
            }
        }
        return;
    }
    for (int e = 0; e < engines; e++) {
        switch (a.entype) {
        case engine_carbureted:
        case engine_injected:
            if (has_gauge_row0()) p.update_egt(e, gauge_x(0, e), en_y[0]);
            p.update_tac(e, gauge_x(1, e), en_y[1]);
            // Manifold pressure appears only with variable pitch.
            if (a.varpitchEQ) p.update_mpr(e, gauge_x(2, e), en_y[2]);
            break;
        case engine_turboprop:
            p.update_tac(e, gauge_x(1, e), en_y[1]);
            p.update_trq(e, gauge_x(2, e), en_y[2]);
            break;
        case engine_low_bypass:
        case engine_high_bypass:
            p.update_n1_(e, gauge_x(1, e), en_y[1]);
            p.update_ff_(e, gauge_x(2, e), en_y[2]);
            if (flt.burner_on[e]) {
                // With one or two engines BURN goes under that engine's gauge; with more it goes
                // in a row at y 283, 40 units apart.
                if (a.numen < 3) OGL_string(col_caution, gauge_x(0, e) - 11, en_y[0] + 4, "BURN", 999, 6);
                else OGL_string(col_caution, eng_x() + 651 + 40 * e, 283, "BURN", 999, 6);
            }
            break;
        case engine_rocket:
            p.update_ff_(e, gauge_x(1, e), en_y[1]);
            break;
        default:
            break;
        }
    }
}

// 18. Where the sweep, the thrust vector, the flaps and the two trims stand.
static void trim_mark(float v, float y1, float y2)
{
    // Trim moves the mark 14 units per unit, held to +/-2, so +/-28 about x 586.
    float x = radio_x() + 586 + 14 * fltlim(v, -2, 2);
    OGL_line(9, x - 1, y1, x - 1, y2);
    OGL_line(9, x, y1, x, y2);
    OGL_line(15, x + 1, y1, x + 1, y2);
}

static void update_positions(void)
{
    const planestruct& a = pln[0];
    float e = eng_x();
    if (has_variable_sweep(a)) {
        // A sweep ratio of 0 puts the marks at y 112, 1 at 73; the thrust vector below runs from 0
        // degrees at 126 to 120 at 73.
        float y = interp(0, 112, 1, 73, fltlim(hold(held_sweep, flt.sweep_ratio), -1, 2));
        for (float x : {e + 736, e + 764}) OGL_line(9, x, y + 1, x, y + 7);
    }
    if (a.vectEQ) {
        float y = interp(0, 126, 120, 73, fltlim(hold(held_vector, a.vertcant[0]), -360, 360));
        for (float x : {e + 744, e + 773}) OGL_line(9, x, y + 1, x, y + 7);
    }
    if (a.flapEQ) {
        float y = interp(0, 127, 1, 73, fltlim(hold(held_flap, flt.flap_ratio), -1, 2));
        OGL_line(0, e + 649, y + 1, e + 649, y + 6);
    }
    trim_mark(hold(held_ail_trim, flt.roll_trim), 52, 54);
    trim_mark(hold(held_rud_trim, flt.yaw_trim), 23, 25);
}

// 19. Levers, switches and buttons: collected, then drawn in one batch.
static void add_handle(float x, float y, float w, float h, int kind)
{
    // Past panel_handles_max further handles are dropped.
    if (panel_handles.count >= panel_handles_max) return;
    // Far-off values would only put a lever off the panel.
    y = fltlim(y, -600, 1200);
    panel_handles.item[panel_handles.count++] = {truncf(x), truncf(y), w, h, kind};
}

static void add_switch(float x, float y, int on) { add_handle(x, y, 18, 10, on ? handle_switch_on : handle_switch_off); }

static void collect_switches(void)
{
    const planestruct& a = pln[0];
    float r = radio_x(), e = eng_x();
    add_switch(38, 314, ins.ldg_lights);
    if (a.HUDtype != hud_none) {
        add_switch(84, 314, ins.hud_on);
        add_handle(123, 314, 10, 9, ins.hud_colour ? handle_button_on : handle_button_off);
    }
    if (a.arrestingEQ) add_switch(556, 314, ins.hook_down);
    if (a.chuteEQ) add_switch(510, 314, ins.chute_out);
    if (a.antiiceEQ) add_switch(602, 314, ins.anti_ice);
    // The JATO switch is on once jato_left has moved more than 0.01 from jatodur.
    if (a.jatoEQ) add_switch(694, 314, !(fabsf(flt.jato_left - a.jatodur) <= 0.01f));
    if (a.jettisonEQ) add_switch(osh + 648, 314, flt.jettison <= 1);

    // The five buttons, left to right, stand for audio selections 4, 0, 1, 2 and 3.
    static const int audio_of_button[5] = {4, 0, 1, 2, 3};
    for (int k = 0; k < 5; k++)
        add_handle(r + 545 + 20 * k, 290, 10, 9, nav.audio_sel == audio_of_button[k] ? handle_button_on : handle_button_off);
    if (has_nav1_receiver()) {
        add_switch(r + 602, 270, nav.dme_sel == recv_nav1);
        add_switch(r + 620, 270, nav.dme_sel == recv_nav2);
    } else {
        add_switch(r + 621, 270, nav.gps_mode == navaid_airport);
        add_switch(r + 621, 248, nav.gps_mode == navaid_vor);
        add_switch(r + 621, 226, nav.gps_mode == navaid_ndb);
    }
    static const float ap_x[ap_modes] = {497, 517, 537, 560, 580, 600, 620};
    for (int k = 0; k < ap_modes; k++)
        add_handle(r + ap_x[k], 87, 20, 13, ott_mode(ott, k) ? handle_ap_on : handle_ap_off);
    if (a.gear_retract) add_handle(r + 616, 30, 16, 24, set.gear_down ? handle_gear_down : handle_gear_up);

    if (has_variable_sweep(a))
        add_handle(e + 737, interp(0, 112, 1, 73, hold(held_sweep_req, flt.sweep_req)), 27, 9, handle_sweep);
    if (a.vectEQ) add_handle(e + 745, interp(0, 126, 120, 73, hold(held_vector_req, flt.vector_angle)), 27, 9, handle_sweep);
    if (a.flapEQ || a.slatEQ)
        add_handle(e + 650, interp(0, 127, 1, 73, hold(held_flap_req, flt.flap_request)), 30, 8, handle_flap);
    // The speedbrake handle runs from -1 at y 123 to 2 at 93.
    if (a.sbrkEQ || a.fbrkEQ) add_handle(e + 698, interp(-1, 123, 2, 93, (float)flt.sbrk_handle), 20, 5, handle_speedbrake);
    if (a.entype == engine_carbureted) add_handle(e + 786, interp(0, 52, 1, 4, hold(held_carb_heat, flt.carb_heat)), 12, 13, handle_carb_heat);
}

static void collect_levers(void)
{
    const planestruct& a = pln[0];
    float e = eng_x();
    int engines = intlim(a.numen, 0, plane_engines);
    if (a.entype != engine_none) {
        if (!a.collectEQ) {
            for (int i = 0; i < engines; i++) {
                // The throttle runs from 4 to 52, with idle at 16 when reverse thrust is fitted;
                // while reversed it runs from 16 down to 4. With reverse fitted, throttle 0.5
                // stands at 34, or at 10 when reversed.
                float y0 = a.revthrustEQ ? 16.0f : 4.0f, y1 = 52;
                if (flt.reverser[i]) y0 = 16, y1 = 4;
                add_handle(e + thro_x[i], interp(0, y0, 1, y1, hold(held_throttle0 + i, flt.throttle_req[i])), 13, 14,
                           handle_throttle);
            }
            if (turns_propellers(a) && a.varpitchEQ)
                for (int i = 0; i < engines; i++)
                    add_handle(e + prop_x[i],
                               lever_y(a.omegamingreen, 4, a.omegamax, 39, hold(held_prop0 + i, flt.prop_req[i])), 9, 27,
                               handle_prop);
        } else {
            // A helicopter's collective follows blade pitch from minpitch at 52 to maxpitch at 4;
            // a vertcant of 60 or less follows throttle 0, 1 at 52 and 0 at 4; a larger cant
            // follows pitch the other way round.
            float pitch = hold(held_collective, flt.blade_pitch[0]), y;
            if (a.is_heli) y = lever_y(a.minpitch[0], 52, a.maxpitch[0], 4, pitch);
            else if (a.vertcant[0] <= 60) y = interp(1, 52, 0, 4, hold(held_throttle0, flt.throttle_req[0]));
            else y = lever_y(a.maxpitch[0], 52, a.minpitch[0], 4, pitch);
            add_handle(e + thro_x[0], y, 13, 14, handle_throttle);
        }
        for (int i = 0; i < engines; i++)
            add_handle(e + mixt_x[i], interp(0, 4, 1, 39, hold(held_mixture0 + i, flt.mixture[i])), 9, 27, handle_mixture);
    }
    // Elevator trim 1 stands at y 81 and -1 at 122.
    add_handle(e + 787, interp(1, 81, -1, 122, hold(held_elev_trim, flt.pitch_trim)), 6, 4, handle_trim);
}

static void draw_handles(void)
{
    // The list is rebuilt from zero each frame; every handle then goes into one quad batch on the
    // handle texture, with alpha test so the cells' clear texels leave the panel showing.
    panel_handles.count = 0;
    collect_switches();
    collect_levers();
    glColor3f(ins.lite_rgb[0], ins.lite_rgb[1], ins.lite_rgb[2]);
    OGL_setstate(0, 1, 0, 0);
    OGL_bindtex(tex_hand);
    glEnable(GL_ALPHA_TEST);
    glBegin(GL_QUADS);
    for (int k = 0; k < panel_handles.count; k++) {
        const panelhandle& h = panel_handles.item[k];
        plot_handle(h.x, h.y, h.w, h.h, h.kind);
    }
    glEnd();
    glDisable(GL_ALPHA_TEST);
    OGL_setstate(0, 0, 0, 0);
}

void update_panel(void)
{
    // update_gyros sets ins.ah_pitch, ah_roll and dg_hdg before the instruments are drawn in the
    // same frame.
    update_gyros();
    update_compass();
    update_status_line();
    update_thermometer();
    update_stall_and_autopilot();
    update_markers();
    update_timer_and_fuel();
    update_brakes_and_gear_lamps();
    update_ecam_lamps_and_transponder();
    update_frequencies();
    update_instruments();
    update_engine_gauges();
    update_positions();
    draw_handles();
}
