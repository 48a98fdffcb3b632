// The map's coordinates and its drawing: where a latitude and longitude lie
// on the map at the current zoom and pan and back, and the whole map for one
// frame (cells, grid, mesh, runways, the selected point, objects, coast).
//
// Sections: run state, coordinates, the map.
#include "UTILS.h"

#include "HL_FUNCT.h"
#include "HL_GRAPH.h"
#include "HL_MNW.h"

#include <GL/gl.h>
#include <cmath>

float flt_plotx[square_cols][square_rows], flt_ploty[square_cols][square_rows];

// ---- run state --------------------------------------------------------------------

// The map's drawing between frames: the colour the selected object pulses
// through, and the runways' feet as degrees of latitude.
static const float feet_per_lat_degree = 2.7429805e-06f;
static struct {
    int pulse_col;
    float ft_to_deg;
} draw_run = {0, feet_per_lat_degree};

void clear_map_run_state(void)
{
    draw_run.pulse_col = 0;
    draw_run.ft_to_deg = feet_per_lat_degree;
    clear_terrain_screen_state();
}

// ---- coordinates ------------------------------------------------------------------

// In double, so that a position and its way back agree to float precision at any zoom.
static const double map_w = map_x2 - map_x1, map_h = map_y2 - map_y1;

float ret_x(float lon)
{
    return (float)(((double)lon - msc.map_os_lon - msc.map_lonfile) * map_w * msc.map_zoom + map_x1);
}

float ret_y(float lat)
{
    return (float)(((double)lat - msc.map_os_lat - msc.map_latfile) * map_h * msc.map_zoom + map_y1);
}

float ret_lon(float x)
{
    return (float)(((double)x - map_x1) / (map_w * msc.map_zoom) + msc.map_os_lon + msc.map_lonfile);
}

float ret_lat(float y)
{
    return (float)(((double)y - map_y1) / (map_h * msc.map_zoom) + msc.map_os_lat + msc.map_latfile);
}

// ---- the map ----------------------------------------------------------------------

// Above this zoom the grid and the mesh are drawn; at it, not yet.
static const float detail_zoom = 2.0f;

static int on_map(float x, float y) { return fltbox(x, y, map_x1, map_y1, map_x2, map_y2); }

// The map rectangle in the window's pixels, so that the clip holds at any window size.
static void clip_to_map(void)
{
    glScissor(intround((mnw.x + map_x1) * mnw.XRAT), intround((mnw.y + map_y1) * mnw.YRAT),
              intround((float)map_w * mnw.XRAT), intround((float)map_h * mnw.YRAT));
    glEnable(GL_SCISSOR_TEST);
}

// Land brighter green the higher it stands; water dark blue, or bright blue
// where its west, north or east edge is not level.
static void cell_colour(int i, int j, float minz, float maxz)
{
    if (is_water[i][j]) {
        float y00 = planey[i][j], y01 = planey[i][j + 1], y11 = planey[i + 1][j + 1], y10 = planey[i + 1][j];
        int uneven = fabsf(y00 - y01) > 0.5f || fabsf(y01 - y11) > 0.5f || fabsf(y11 - y10) > 0.5f;
        if (uneven) glColor3f(0.2f, 0.2f, 1.0f);
        else glColor3f(0.1f, 0.1f, 0.5f);
        return;
    }
    float mean = (planey[i][j] + planey[i][j + 1] + planey[i + 1][j + 1] + planey[i + 1][j]) * 0.25f;
    float c = interp(minz, 0.0f, maxz, 1.0f, mean);
    glColor3f(0.2f * c, 0.8f * c, 0.2f * c);
}

static void plot_cells(float minz, float maxz)
{
    for (int i = 0; i < square_cols - 1; i++)
        for (int j = 0; j < square_rows - 1; j++) {
            const float(*st)[2][2] = planest[i][j];
            if (msc.draw_tex) OGL_bindtex(planetex[i][j]);
            else cell_colour(i, j, minz, maxz);
            OGL_2dquad(st[0][0][0], st[0][0][1], st[0][1][0], st[0][1][1], st[1][1][0], st[1][1][1], st[1][0][0],
                       st[1][0][1], flt_plotx[i][j], flt_ploty[i][j], flt_plotx[i][j + 1], flt_ploty[i][j + 1],
                       flt_plotx[i + 1][j + 1], flt_ploty[i + 1][j + 1], flt_plotx[i + 1][j], flt_ploty[i + 1][j]);
        }
}

// Grid spacing (degrees) and label decimals by grid_res 1..4.
static const float grid_step[5] = {0, 0.02f, 0.01f, 0.005f, 0.002f};
static const int grid_decimals[5] = {0, 2, 2, 3, 3};

static void plot_grid(void)
{
    if (msc.grid_res <= 0 || msc.map_zoom <= detail_zoom) return;
    int res = intlim(msc.grid_res, 1, 4);
    float step = grid_step[res];
    int dec = grid_decimals[res];
    // The labels of the parallels stand left of this line; meridians short of it are left out.
    float label_edge = 6.0f * (dec + 1) + map_x1 + 3;
    for (float o = 0.0f; o <= 1.0f; o += step) {
        float x = ret_x(msc.map_lonfile + o);
        if (x <= label_edge) continue;
        OGL_line(26, x, 15, x, map_y2);
        // West of Greenwich the square's corner is its east edge's longitude less one.
        float shown = msc.map_lonfile < 0 ? 1.0f - o : o;
        OGL_number(col_ink, x - 3.0f * dec - 2, 7, shown, dec + 1, dec, 6.0f, 0);
    }
    for (float o = 0.0f; o <= 1.0f; o += step) {
        float y = ret_y(msc.map_latfile + o);
        if (y <= 15.0f) continue;
        OGL_line(26, label_edge, y, map_x2, y);
        OGL_number(col_ink, 170, y - 3, o, dec + 1, dec, 6.0f, 0);
    }
}

// Each cell's west and south edges: the last column's east and the last row's north stay open.
static void plot_mesh(void)
{
    if (msc.map_zoom <= detail_zoom) return;
    for (int i = 0; i < square_cols - 1; i++)
        for (int j = 0; j < square_rows - 1; j++) {
            OGL_line(col_shade, flt_plotx[i][j + 1], flt_ploty[i][j + 1], flt_plotx[i][j], flt_ploty[i][j]);
            OGL_line(col_shade, flt_plotx[i][j], flt_ploty[i][j], flt_plotx[i + 1][j], flt_ploty[i + 1][j]);
        }
}

// A runway as its ground: along the heading, from half a width left of the
// centre line to four and a half widths right of it, lengths in feet.
static void plot_runway(int r)
{
    double lat = rwy_lat[r], lon = rwy_lon[r], len = rwy_len[r];
    double h = rwy_hdng[r] * con.degtorad;
    double coslat = cos(lat * con.degtorad);
    // At a pole a degree of longitude has no width: no runway to draw.
    if (!(fabs(coslat) >= 1e-6)) return;
    double sinh = sin(h), cosh = cos(h), dcoslat = 1.0 / coslat;
    double swidth1 = -0.5 * rwy_width[r], swidth2 = 4.5 * rwy_width[r];
    const double a[4] = {-0.5, 0.5, 0.5, -0.5}, s[4] = {swidth1, swidth1, swidth2, swidth2};
    float x[4], y[4];
    for (int k = 0; k < 4; k++) {
        y[k] = ret_y((float)(lat + (a[k] * len * cosh - s[k] * sinh) * draw_run.ft_to_deg));
        x[k] = ret_x((float)(lon + (a[k] * len * sinh + s[k] * cosh) * draw_run.ft_to_deg * dcoslat));
    }
    OGL_2dquad(0, 0, 0, 0, 0, 0, 0, 0, x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]);
}

// Every runway of the database near the square; the clip cuts what lies off the map.
static void plot_runways(void)
{
    OGL_setcolor(9);
    float lat0 = msc.map_latfile, lon0 = msc.map_lonfile;
    int last_apt = intlim(apt_wrl_max, -1, world_apt_max - 1);
    for (int p = 0; p <= last_apt; p++) {
        int lo = intlim(apt_lo_ind[p], 0, world_rwy_max), hi = intlim(apt_hi_ind[p], -1, world_rwy_max - 1);
        for (int r = lo; r <= hi; r++) {
            if (rwy_num[r] == 99) continue;
            if (!fltrange(rwy_lon[r], lon0 - 0.1f, lon0 + 1.1f) || !fltrange(rwy_lat[r], lat0 - 0.1f, lat0 + 1.1f))
                continue;
            plot_runway(r);
        }
    }
}

static void plot_selected_point(void)
{
    int i = intlim(msc.map_i_elev, 0, square_cols - 1), j = intlim(msc.map_j_elev, 0, square_rows - 1);
    float x = flt_plotx[i][j], y = flt_ploty[i][j];
    if (on_map(x, y)) OGL_framerect(8, x - 4, y - 4, 8, 8);
}

// The symbol of an obstacle or custom object of kind type at (x, y).
static void plot_object_symbol(int type, int c, float x, float y)
{
    switch (type) {
    case obj_building:
        OGL_framerect(c, x - 2, y - 2, 5, 5);
        break;
    case obj_mast:
        OGL_line(c, x - 2, y - 2, x, y + 2);
        OGL_line(c, x + 2, y - 2, x, y + 2);
        break;
    case obj_pylon:
        OGL_line(c, x - 4, y + 2, x + 4, y + 2);
        OGL_line(c, x - 2, y - 2, x - 2, y + 2);
        OGL_line(c, x + 2, y - 2, x + 2, y + 2);
        break;
    case obj_headed_tower:
        OGL_line(c, x - 3, y + 2, x + 3, y + 2);
        OGL_line(c, x - 3, y - 2, x + 3, y - 2);
        OGL_line(c, x - 3, y + 2, x - 1, y);
        OGL_line(c, x - 1, y, x - 3, y - 2);
        OGL_line(c, x + 3, y + 2, x + 1, y);
        OGL_line(c, x + 1, y, x + 3, y - 2);
        break;
    case obj_chimney:
        OGL_framerect(c, x - 1, y - 2, 2, 5);
        break;
    case obj_custom:
        OGL_line(c, x - 2, y - 2, x + 2, y + 2);
        OGL_line(c, x + 3, y - 2, x - 1, y + 2);
        break;
    }
}

// The selected object pulses through colours 1..37 and 0 in the obstacle
// mode; in the terrain mode every object is drawn in colour 0.
static void plot_objects(void)
{
    draw_run.pulse_col = intwrap(draw_run.pulse_col + 1, 0, 37);
    if (msc.edit_mode == mode_terrain) draw_run.pulse_col = 0;
    float lat0 = msc.map_latfile, lon0 = msc.map_lonfile;
    for (int n = 0; n < obj_slots; n++) {
        int type = obj_type[n];
        if (type < obj_obstacle_first || type > obj_custom) continue;
        if (!fltrange(obj_lon[n], lon0, lon0 + 1.0f) || !fltrange(obj_lat[n], lat0, lat0 + 1.0f)) continue;
        float x = ret_x(obj_lon[n]), y = ret_y(obj_lat[n]);
        if (!on_map(x, y)) continue;
        plot_object_symbol(type, n == msc.obj_index ? draw_run.pulse_col : 0, x, y);
    }
}

// Coast points grow with the zoom so that the line stays closed.
static void plot_coast(void)
{
    OGL_setcolor(0);
    glPointSize(msc.map_zoom);
    glBegin(GL_POINTS);
    int n = intlim(msc.map_coast_i, 0, coast_max);
    for (int k = 0; k < n; k++)
        glVertex2f(ret_x(coast_lon[k]) + mnw.x + 0.5f, ret_y(coast_lat[k]) + mnw.y + 0.5f);
    glEnd();
    glPointSize(1.0f);
}

void plot_terrain(void)
{
    float minz = 9999.0f, maxz = -9999.0f;
    for (int i = 0; i < square_cols; i++)
        for (int j = 0; j < square_rows; j++) {
            flt_plotx[i][j] = ret_x(planelon[i][j]);
            flt_ploty[i][j] = ret_y(planelat[i][j]);
            minz = fltmin2(minz, planey[i][j]);
            maxz = fltmax2(maxz, planey[i][j]);
        }
    minz -= 1.0f;
    maxz += 1.0f;

    if (msc.draw_tex) {
        glColor3f(1, 1, 1);
        OGL_setstate(0, 1, 0, 0);
    }
    clip_to_map();
    plot_cells(minz, maxz);
    OGL_setstate(0, 0, 0, 0);

    plot_grid();
    plot_mesh();
    plot_runways();
    plot_selected_point();
    plot_objects();
    plot_coast();
    glDisable(GL_SCISSOR_TEST);
}
