// The terrain screen: the square's fields, the map's buttons, terrain editing
// on the map, the elevation field, the custom texture list, and Auto-Flatten
// Water. Editing hit-tests against the positions the map drew last frame.
//
// Sections: run state, pan and zoom, finding points and cells, the screen's
// parts, the screen, Auto-Flatten Water.
#include "UTILS.h"

#include "HL_BTN.h"
#include "HL_FILE.h"
#include "HL_FUNCT.h"
#include "HL_GRAPH.h"
#include "HL_MNW.h"

#include <cmath>
#include <cstdio>
#include <cstring>

// ---- run state --------------------------------------------------------------------

// Rows of the custom texture list: "Volanto Defaults" (entry -1) and the
// square's hundred, shown in rows -1 to 8 from entry `offset` - 1 on.
static const int list_row_first = -1;
static const int list_row_last = 8;
static const int offset_max = custom_textures - 1 - list_row_last;

static struct {
    int offset;
} screen_run;

void clear_terrain_screen_state(void) { screen_run.offset = 0; }

// ---- pan and zoom -----------------------------------------------------------------

static const float zoom_step = 1.2f;
static const float zoom_max = 30.0f;
static const float pan_max = 0.9999f;   // degrees: a sliver of the square stays in view

void handle_zoom(int cmd)
{
    if (cmd == item_zoom_in && msc.map_zoom < zoom_max) {
        msc.map_zoom *= zoom_step;
        msc.map_os_lon += 0.1f / msc.map_zoom;
        msc.map_os_lat += 0.1f / msc.map_zoom;
    }
    if (cmd == item_zoom_out) {
        msc.map_zoom /= zoom_step;
        msc.map_os_lon -= 0.1f / msc.map_zoom;
        msc.map_os_lat -= 0.1f / msc.map_zoom;
    }
    if (cmd == item_pan_up) msc.map_os_lat += 0.1f / msc.map_zoom;
    if (cmd == item_pan_down) msc.map_os_lat -= 0.1f / msc.map_zoom;
    if (cmd == item_pan_left) msc.map_os_lon -= 0.1f / msc.map_zoom;
    if (cmd == item_pan_right) msc.map_os_lon += 0.1f / msc.map_zoom;

    if (msc.map_zoom < 1.0f) {
        msc.map_zoom = 1.0f;
        msc.map_os_lat = msc.map_os_lon = 0.0f;
    }
    msc.map_os_lat = fltlim(msc.map_os_lat, -pan_max, pan_max);
    msc.map_os_lon = fltlim(msc.map_os_lon, -pan_max, pan_max);
}

// ---- finding points and cells -------------------------------------------------------

// The interior point drawn nearest the mouse (screen distance |dx| + |dy|),
// the first of equals in column-then-row order; 0 when none is nearer than 9999.
// The border points are never moved or picked: they join the neighbouring squares.
static int nearest_interior_point(float mx, float my, int* pi, int* pj)
{
    float best = 9999.0f;
    int found = 0;
    for (int i = 1; i < square_cols - 1; i++)
        for (int j = 1; j < square_rows - 1; j++) {
            float d = fabsf(my - flt_ploty[i][j]) + fabsf(mx - flt_plotx[i][j]);
            if (d < best) {
                best = d;
                *pi = i;
                *pj = j;
                found = 1;
            }
        }
    return found;
}

// 1 when the mouse lies in cell (i, j) as drawn: inside each edge of
// (i, j) -> (i, j+1) -> (i+1, j+1) -> (i+1, j), clockwise on the screen, with
// y turned to point south as the edge test takes it.
static int mouse_in_cell(int i, int j, float mx, float my)
{
    const int ci[4] = {i, i, i + 1, i + 1}, cj[4] = {j, j + 1, j + 1, j};
    for (int k = 0; k < 4; k++) {
        int a = k, b = (k + 1) % 4;
        if (!inside_cw_reg(flt_plotx[ci[a]][cj[a]], -flt_ploty[ci[a]][cj[a]], flt_plotx[ci[b]][cj[b]],
                           -flt_ploty[ci[b]][cj[b]], mx, -my, 0))
            return 0;
    }
    return 1;
}

// A cell's texture orientations, as the square file codes them.
static const int turn_upright = 40000;
static const int turn_once = 30000;
static const int turn_twice = 20000;
static const int turn_thrice = 10000;

// The texture's next quarter turn, read from where s runs across the cell:
// upright -> once -> twice -> thrice -> upright; any other lay becomes upright.
static void turn_cell_texture(int i, int j)
{
    const float(*st)[2][2] = planest[i][j];
    float s00 = st[0][0][0], s01 = st[0][1][0], s10 = st[1][0][0];
    int turn = turn_upright;
    if (s10 - s00 > 0.5f) turn = turn_once;
    else if (s00 - s01 > 0.5f) turn = turn_twice;
    else if (s00 - s10 > 0.5f) turn = turn_thrice;
    // The square file's code for that orientation alone lays the corners out;
    // the cell's water and texture stay as they are.
    int water = 0;
    unsigned texture = 0;
    code_to_state(&water, planest[i][j], &texture, -turn);
}

// ---- the screen's parts -----------------------------------------------------------

static const char* const lat_help =
    "This is the latitude of the lower-left (south-west) corner of the env file currently displayed.";
static const char* const lon_help =
    "This is the longitude of the lower-left (south-west) corner of the env file currently displayed.";
static const char* const elev_help = "This is the elevation of this point above sea level, in feet.";

// Another square asked for in the fields: taken once the square shown is
// saved or given up; after a Cancel the fields show the square shown again.
static void square_fields(void)
{
    float lat = (float)intround(msc.map_latfile), lon = (float)intround(msc.map_lonfile);
    instdbtn_range(7, 60, 548, &lat, 2, 0, -90, 89, lat_help);
    instdbtn_range(7, 50, 503, &lon, 3, 0, -180, 179, lon_help);
    if (intround(lat) == intround(msc.map_latfile) && intround(lon) == intround(msc.map_lonfile)) return;
    if (!handle_save(mode_terrain, msc.map_dirty)) return;
    screen_run.offset = 0;
    msc.map_latfile = lat;
    msc.map_lonfile = lon;
    read_terrain();
}

void handle_map_buttons(void)
{
    if (!mnw.mouse_clicked) return;
    float mx = mnw.mx, my = mnw.my;
    if (in_inset_button(map_zoom_in_box, mx, my)) handle_zoom(item_zoom_in);
    if (in_inset_button(map_zoom_out_box, mx, my)) handle_zoom(item_zoom_out);
    if (in_inset_button(map_pan_up_box, mx, my)) handle_zoom(item_pan_up);
    if (in_inset_button(map_pan_left_box, mx, my)) handle_zoom(item_pan_left);
    if (in_inset_button(map_pan_right_box, mx, my)) handle_zoom(item_pan_right);
    if (in_inset_button(map_pan_down_box, mx, my)) handle_zoom(item_pan_down);
}

// The terrain sub-modes, each a radio box at x 10.
static void sub_mode_boxes(void)
{
    inonebool(10, 459, &msc.map_mode, map_mode_move);
    inonebool(10, 390, &msc.map_mode, map_mode_pick);
    inonebool(10, 324, &msc.map_mode, map_mode_water);
    inonebool(10, 280, &msc.map_mode, map_mode_turn);
    inonebool(10, 236, &msc.map_mode, map_mode_paint);
}

// Water, turn and paint act on every drawn cell under the mouse, and the
// library's textures are worked out again at once: a turn stays only on a
// cell of a custom texture.
static void edit_cells(float mx, float my)
{
    for (int i = 0; i < square_cols - 1; i++)
        for (int j = 0; j < square_rows - 1; j++) {
            if (!mouse_in_cell(i, j, mx, my)) continue;
            if (msc.map_mode == map_mode_water) is_water[i][j] = is_water[i][j] == 0 ? 1 : 0;
            if (msc.map_mode == map_mode_turn) turn_cell_texture(i, j);
            // Texture set k + 1 is the square's custom texture k; 0 the library's.
            int set = intlim(msc.map_texset, 0, custom_textures);
            if (msc.map_mode == map_mode_paint) planetex[i][j] = set == 0 ? 0 : tex_custom_first + set - 1;
            assign_terrain_texes(square_cols, square_rows);
        }
}

// A held button on the map marks the square changed in every sub-mode,
// whether or not anything moved. A press acts on its frame even when the
// button is already up again, as a tap or a quick click comes; a point
// moves only under a held button.
static void edit_on_map(void)
{
    float mx = mnw.mx, my = mnw.my;
    if (!mnw.now_dragging && !mnw.mouse_clicked) return;
    if (!fltbox(mx, my, map_x1, map_y1, map_x2, map_y2)) return;
    if (msc.map_mode == map_mode_move && !mnw.now_dragging) return;
    msc.map_dirty = 1;
    int i = 0, j = 0;
    if (msc.map_mode == map_mode_move && nearest_interior_point(mx, my, &i, &j)) {
        planelat[i][j] = ret_lat(my);
        planelon[i][j] = ret_lon(mx);
    }
    if (msc.map_mode == map_mode_pick && mnw.mouse_clicked && nearest_interior_point(mx, my, &i, &j)) {
        msc.map_i_elev = i;
        msc.map_j_elev = j;
    }
    if (msc.map_mode >= map_mode_water && msc.map_mode <= map_mode_paint && mnw.mouse_clicked) edit_cells(mx, my);
}

// The picked point's elevation, shown and typed in feet, kept in metres.
static void elevation_field(void)
{
    int i = intlim(msc.map_i_elev, 0, square_cols - 1), j = intlim(msc.map_j_elev, 0, square_rows - 1);
    float feet = planey[i][j] * con.mtrstoft;
    if (instdbtn(7, 57, 360, &feet, 5, 0, 1, elev_help)) planey[i][j] = feet * con.fttomtrs;
}

static const win_box list_rows_box = {25, 66, 158, 215};

static void list_scroll(void)
{
    if (!mnw.mouse_clicked && !mnw.delay_dragging) return;
    if (in_inset_button(texture_list_up_box, mnw.mx, mnw.my))
        screen_run.offset = intlim(screen_run.offset - 1, 0, offset_max);
    if (in_inset_button(texture_list_down_box, mnw.mx, mnw.my))
        screen_run.offset = intlim(screen_run.offset + 1, 0, offset_max);
}

// Row r of the list, -1 to 8 from the top, showing entry k: -1 the defaults.
static void list_row(int r, int k)
{
    inonebool(10, 188.0f - 15 * r, &msc.map_texset, k + 1);
    float y = 189.0f - 15 * r;
    if (k < 0) {
        OGL_string(7, 28, y, "Volanto Defaults", 999, 6);
        return;
    }
    char number[16];
    snprintf(number, sizeof number, "%d:", k);
    OGL_string(3, 28, y, number, 999, 6);
    OGL_string(7, 46, y, msc.texname[k], 999, 6);
}

// The file a user chose is the square's texture k only when the simulator
// will find it by that name.
static void take_texture_file(int k, const char* name, const char* path)
{
    if (!take_dialog_name(name, path, cus_path, ".bmp", msc.texname[k], texname_len)) {
        MACIBM_path_alert("This texture cannot be used for the square:", path,
                          "A square's texture is a .bmp file directly in the 'custom terrain textures' folder, "
                          "its name at most 39 characters before the .bmp.",
                          alert_notice);
        return;
    }
    int w = 0, h = 0;
    OGL_texbmp(bmp_shared, tex_custom_first + k, bmp_terrain, msc.texname[k], &w, &h);
}

static void choose_texture_file(void)
{
    if (!mnw.mouse_clicked || !in_box(list_rows_box, mnw.mx, mnw.my)) return;
    int r = intlim((int)((200.0f - mnw.my) / 15.0f), list_row_first, list_row_last);
    int k = r + screen_run.offset;
    if (k < 0 || k >= custom_textures) return;
    // The dialog writes whole paths; the square's 40-byte name is set only from a file it can keep.
    char name[path_max], path[path_max];
    snprintf(name, sizeof name, "%s", msc.texname[k]);
    path[0] = 0;
    if (utils_calls.MACIBM_opensave(win_open, kind_bitmap, name, path) != 1) return;
    take_texture_file(k, name, path);
}

static void texture_list(void)
{
    list_scroll();
    for (int k = -1; k < custom_textures; k++) {
        int r = k - screen_run.offset;
        if (r >= list_row_first && r <= list_row_last) list_row(r, k);
    }
    choose_texture_file();
}

// ---- the screen -------------------------------------------------------------------

void handle_map(void)
{
    square_fields();
    handle_map_buttons();
    sub_mode_boxes();
    edit_on_map();
    elevation_field();
    texture_list();
}

// ---- Auto-Flatten Water -------------------------------------------------------------

// Below this a corner counts as no height at all.
static const int no_height = -998;

// A water cell three of whose corners round to one whole metre has all four
// laid at it; cells are taken in order, each seeing what the ones before left.
void auto_flatten_water(void)
{
    for (int i = 0; i < square_cols - 1; i++)
        for (int j = 0; j < square_rows - 1; j++) {
            if (!is_water[i][j]) continue;
            int e[4] = {intround(planey[i][j]), intround(planey[i][j + 1]), intround(planey[i + 1][j]),
                        intround(planey[i + 1][j + 1])};
            int common = 0, found = 0;
            for (int odd = 0; odd < 4 && !found; odd++) {
                int a = (odd + 1) % 4, b = (odd + 2) % 4, c = (odd + 3) % 4;
                if (e[a] == e[b] && e[b] == e[c] && e[odd] != e[a]) {
                    common = e[a];
                    found = 1;
                }
            }
            if (!found || common <= no_height) continue;
            planey[i][j] = planey[i][j + 1] = planey[i + 1][j] = planey[i + 1][j + 1] = (float)common;
        }
}
