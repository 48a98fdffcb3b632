// The obstacle screen: the map's buttons, the mouse's sub-modes (delete,
// drag, select, or place an obstacle or custom object), and the fields of the
// selected object. Every object it places or moves stays inside the square
// shown, since only those are drawn and saved.
//
// Sections: sub-modes, finding and changing objects, the selected object's
// fields, the screen.
#include "UTILS.h"

#include "HL_BTN.h"
#include "HL_FILE.h"
#include "HL_FUNCT.h"
#include "HL_GRAPH.h"
#include "HL_MNW.h"

#include <cstdio>
#include <cstring>

// ---- sub-modes ------------------------------------------------------------------

// The obstacle kinds' boxes run down from y 378, 15 apart.
static void sub_mode_boxes(void)
{
    inonebool(10, 438, &msc.obj_mode, obs_delete);
    inonebool(10, 423, &msc.obj_mode, obs_drag);
    inonebool(10, 408, &msc.obj_mode, obs_select);
    for (int kind = obj_placed_first; kind <= obj_obstacle_last; kind++)
        inonebool(10, 378 - 15 * (float)(kind - obj_placed_first), &msc.obj_mode, kind);
    inonebool(10, 303, &msc.obj_mode, obj_custom);
}

static int places_an_object(int mode)
{
    return (mode >= obj_placed_first && mode <= obj_obstacle_last) || mode == obj_custom;
}

// ---- finding and changing objects ------------------------------------------------

static int in_this_square(float lat, float lon)
{
    return fltrange(lon, msc.map_lonfile, msc.map_lonfile + 1.0f) &&
           fltrange(lat, msc.map_latfile, msc.map_latfile + 1.0f);
}

static int is_object(int n) { return obj_type[n] >= obj_obstacle_first && obj_type[n] <= obj_custom; }

// msc is written by the preferences too: a slot number from there is held to the table.
static int selected_slot(void) { return intlim(msc.obj_index, 0, obj_slots - 1); }

// The object of this square nearest (lat, lon) in plain degrees, the lower
// slot of equals; -1 when the square has none.
static int nearest_object(float lat, float lon)
{
    float best = 9999.0f;
    int found = -1;
    for (int n = 0; n < obj_slots; n++) {
        if (!is_object(n) || !in_this_square(obj_lat[n], obj_lon[n])) continue;
        float d = pythag(obj_lat[n] - lat, obj_lon[n] - lon);
        if (d < best) {
            best = d;
            found = n;
        }
    }
    return found;
}

static int first_free_slot(void)
{
    for (int n = 0; n < obj_slots; n++)
        if (obj_type[n] == obj_empty) return n;
    return -1;
}

static const char* const untitled_object = "Untitled";

// A new object of kind msc.obj_mode at (lat, lon); an obstacle takes the
// height of the object selected before it, so that a row of them needs the
// height typed once.
static void place_object(float lat, float lon)
{
    if (!in_this_square(lat, lon)) return;
    int n = first_free_slot();
    if (n < 0) {
        MACIBM_alert("There is no room for another object:", "all 60000 object slots are in use.",
                     "Delete an object to free its slot.", "", alert_notice);
        return;
    }
    float height = obj_hddz[selected_slot()];
    obj_type[n] = msc.obj_mode;
    obj_lat[n] = lat;
    obj_lon[n] = lon;
    obj_hddz[n] = height;
    if (msc.obj_mode == obj_custom) {
        obj_hddz[n] = 0.0f;
        memset(obj_name[n], 0, obj_name_len);
        snprintf(obj_name[n], obj_name_len, "%s", untitled_object);
    }
    msc.obj_index = n;
}

// Only an object of this square is dragged, and only inside it.
static void drag_selected(float lat, float lon)
{
    int n = selected_slot();
    if (!is_object(n) || !in_this_square(obj_lat[n], obj_lon[n])) return;
    obj_lat[n] = fltlim(lat, msc.map_latfile, msc.map_latfile + 1.0f);
    obj_lon[n] = fltlim(lon, msc.map_lonfile, msc.map_lonfile + 1.0f);
}

static void edit_on_map(void)
{
    float mx = mnw.mx, my = mnw.my;
    if (!fltbox(mx, my, map_x1, map_y1, map_x2, map_y2)) return;
    float lat = ret_lat(my), lon = ret_lon(mx);
    int picks = msc.obj_mode == obs_delete || msc.obj_mode == obs_drag || msc.obj_mode == obs_select;
    int hit = -1;
    if (mnw.mouse_clicked) {
        msc.map_dirty = 1;
        if (picks) hit = nearest_object(lat, lon);
        if (hit >= 0) msc.obj_index = hit;
    }
    if (mnw.now_dragging && msc.obj_mode == obs_drag) drag_selected(lat, lon);
    if (!mnw.mouse_clicked) return;
    if (msc.obj_mode == obs_delete && hit >= 0) obj_type[hit] = obj_empty;
    if (places_an_object(msc.obj_mode)) place_object(lat, lon);
}

// ---- the selected object's fields ---------------------------------------------------

static const char* const height_help = "This is the HEIGHT of this obstacle, in feet.";
static const char* const heading_help =
    "This is the HEADING of this obstacle, in degrees. Enter zero to not rotate the custom obstacle at all.";

// The dialog writes whole paths; the slot's 40-byte name is set only from a
// file the simulator will find by it.
static void choose_object_file(int n)
{
    if (!mnw.mouse_clicked || !on_drawn(object_file_box, mnw.mx, mnw.my)) return;
    char name[path_max], path[path_max];
    snprintf(name, sizeof name, "%s", obj_name[n]);
    path[0] = 0;
    if (utils_calls.MACIBM_opensave(win_open, kind_object, name, path) != 1) return;
    if (take_dialog_name(name, path, obj_path, ".obj", obj_name[n], obj_name_len)) return;
    MACIBM_path_alert("This object file cannot be used for the square:", path,
                      "A custom object is a .obj file directly in the 'custom objects' folder, "
                      "its name at most 39 characters before the .obj.",
                      alert_notice);
}

static void selected_fields(void)
{
    int n = selected_slot();
    int type = obj_type[n];
    if (type >= obj_obstacle_first && type <= obj_obstacle_last) {
        instdbtn(7, 114, 269, &obj_hddz[n], 4, 0, 0, height_help);
    } else if (type == obj_custom) {
        instdbtn_range(7, 124, 228, &obj_hddz[n], 3, 0, 0, 360, heading_help);
        OGL_string(7, 14, 170, obj_name[n], 999, 6);
        choose_object_file(n);
    }
}

// ---- the screen -------------------------------------------------------------------

void handle_obs(void)
{
    handle_map_buttons();
    sub_mode_boxes();
    edit_on_map();
    selected_fields();
}

// Everything the screen keeps between frames lives in msc, which the
// editor's own reset clears.
void clear_obs_run_state(void) {}
