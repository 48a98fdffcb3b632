// The open and save dialog of the file module: the listing of the folder
// shown, the places the dialog draws and takes clicks in, its modal loop and
// its drawing. The file headers, scanners and record lines are HL_FILE.cpp.
//
// Sections: run state, dialog listing, dialog places, dialog loop, dialog
// drawing.
#include "HL_FILE.h"
#include "HL_BTN.h"
#include "HL_FUNCT.h"
#include "HL_GRAPH.h"
#include "HL_MNW.h"
#include "Hl_types.h"
#include "host.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

// ---- run state -------------------------------------------------------------

// What the open window keeps from frame to frame, at its start values.
struct file_window_state {
    int blink = 0;                      // the save dialog's cursor, drawn dark while set
};
static file_window_state file_window;

void clear_file_window_state(void) { file_window = file_window_state(); }

// ---- dialog listing ------------------------------------------------------

int g_file_type = 0;
char g_name[dialog_items_max][dialog_name_max];
char g_path[dialog_items_max][path_max];
int g_is_folder[dialog_items_max];
int g_num_items = 0;
int g_item_top = 0, g_item_bot = 0;

static const char* kind_extension(int kind)
{
    switch (kind) {
    case kind_airfoil: return "afl";
    case kind_flaps: return "flp";
    case kind_aircraft: return "acf";
    case kind_situation: return "sit";
    case kind_bitmap: return "bmp";
    case kind_object: return "obj";
    }
    return nullptr;
}

int takeit(const char* name, int kind, int is_folder)
{
    if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0) return 0;
    if (is_folder || kind == kind_text) return 1;
    const char* ext = kind_extension(kind);
    size_t n = strlen(name);
    if (!ext || n < 3) return 0;
    const char* tail = name + n - 3;
    char upper[4];
    for (int k = 0; k < 4; k++) upper[k] = (char)toupper((unsigned char)ext[k]);
    return (strcmp(tail, ext) == 0 || strcmp(tail, upper) == 0) ? 1 : 0;
}

static int take_entry(const char* name, int is_folder, void* ctx)
{
    int* count = (int*)ctx;
    if (*count >= dialog_items_max) return 0;
    if (!takeit(name, g_file_type, is_folder)) return 1;
    int k = *count;
    // The entry's path, and a folder's with its '/', must fit, or it could
    // not be opened or entered: such an entry is not listed.
    if (snprintf(g_path[k], sizeof g_path[k], "%s%s", wrk_path, name) >= (int)sizeof g_path[k] - 1) return 1;
    copy_whole_chars(g_name[k], (int)sizeof g_name[k], name);
    g_is_folder[k] = is_folder;
    (*count)++;
    return 1;
}

static void swap_entries(int a, int b)
{
    char name[dialog_name_max], path[path_max];
    memcpy(name, g_name[a], sizeof name);
    memcpy(g_name[a], g_name[b], sizeof name);
    memcpy(g_name[b], name, sizeof name);
    memcpy(path, g_path[a], sizeof path);
    memcpy(g_path[a], g_path[b], sizeof path);
    memcpy(g_path[b], path, sizeof path);
    int f = g_is_folder[a];
    g_is_folder[a] = g_is_folder[b];
    g_is_folder[b] = f;
}

int GetDirItems(int kind)
{
    int saved = g_file_type;
    g_file_type = kind;
    int count = 0;
    host_list_folder(wrk_path, take_entry, &count);
    g_file_type = saved;
    // By the first character only, so names that share it keep the folder's
    // order. Only the entries listed now take part.
    for (int pass = 0; pass < 201; pass++) {
        int swapped = 0;
        for (int p = 0; p + 1 < count; p++) {
            if (g_name[p + 1][0] != 0 && (signed char)g_name[p][0] > (signed char)g_name[p + 1][0]) {
                swap_entries(p, p + 1);
                swapped = 1;
            }
        }
        if (!swapped) break;
    }
    return count;
}

void ap_dir(const char* folder, char* name)
{
    char built[path_max];
    if (snprintf(built, sizeof built, "%s%s/%s", app_path, folder, name) >= (int)sizeof built) built[0] = 0;
    memcpy(name, built, sizeof built);
}

int name_ends_in(const char* name, const char* extension)
{
    size_t n = strlen(name), e = strlen(extension);
    if (n < e) return 0;
    int lower = 1, upper = 1;
    for (size_t k = 0; k < e; k++) {
        char c = name[n - e + k], x = extension[k];
        lower = lower && c == (char)tolower((unsigned char)x);
        upper = upper && c == (char)toupper((unsigned char)x);
    }
    return lower || upper;
}

int take_saved_name(char* name, char* path, const char* extension, const char* what)
{
    char line[line_max], not_saved[line_max], after[line_max];
    snprintf(not_saved, sizeof not_saved, "The %s was not saved.", what);
    if (name[0] == 0 || name[0] == '.') {
        snprintf(line, sizeof line, "This %s cannot be saved under that name: a name must not be empty or begin with a dot.",
                 what);
        MACIBM_alert(line, name, "Save it again under another name.", not_saved, alert_notice);
        return 0;
    }
    if (name_ends_in(name, extension)) return 1;
    size_t e = strlen(extension);
    if (strlen(name) + e >= path_max || strlen(path) + e >= path_max) {
        snprintf(line, sizeof line, "This %s cannot be saved: the name with its extension is too long for its folder.",
                 what);
        snprintf(after, sizeof after, "Choose a shorter name, or a folder nearer the program's own. The %s was not saved.",
                 what);
        MACIBM_path_alert(line, path, after, alert_notice);
        return 0;
    }
    strcat(name, extension);
    strcat(path, extension);
    return 1;
}

// ---- dialog places -------------------------------------------------------

// Window units of the 320 x 488 dialog. Each place is drawn and hit-tested
// from here, so what takes a click is what the user sees.
static constexpr win_box cancel_bar = {10, 468, 310, 482};
static constexpr win_box up_bar = {10, 447, 310, 461};     // also shows the start folder's name
static constexpr win_box list_box = {10, 34, 293, 440};
static constexpr win_box name_field = {10, 10, 310, 28};   // save dialog only
static constexpr win_box scroll_track = {296, 34, 310, 440};

// The list's rows: dialog_rows of row_height down from the top of list_rows,
// inside the list box; a click in the box above the first row or below the
// last picks nothing. A row runs from its top down to the next row's top.
static constexpr int dialog_rows = 40;
static constexpr float row_height = 10;
static constexpr win_box list_rows = {10, 37, 293, 437};
static_assert(dialog_rows * row_height == list_rows.y2 - list_rows.y1, "the rows fill list_rows");

// A name stands right of its folder icon, 6 units a character of 5 dots:
// its names hold as many as end a clear unit inside the list's right border.
static constexpr float name_x = list_rows.x1 + 20;
static constexpr float name_end(int characters) { return name_x + 6 * (characters - 1) + 4; }
static_assert(name_end(dialog_name_max - 1) < list_box.x2 - 1 && name_end(dialog_name_max) >= list_box.x2 - 1,
              "a name holds what the list shows");

// The scroll thumb is a square as wide as the track. Its centre runs from
// half a thumb below the track's top (first entry at the top of the list) to
// half a thumb above its bottom (last entry): the thumb never leaves the track.
static constexpr float thumb_half = (scroll_track.x2 - scroll_track.x1) / 2;
static constexpr win_box thumb_travel = {scroll_track.x1, scroll_track.y1 + thumb_half, scroll_track.x2,
                                         scroll_track.y2 - thumb_half};

// The shown row (0 at the top) at height y in list_rows; -1 off the rows.
static int row_at(float x, float y)
{
    if (!in_box(list_rows, x, y)) return -1;
    int k = (int)floorf((list_rows.y2 - y) / row_height);
    return k < dialog_rows ? k : -1;
}

// The bottom of shown row k: its name stands 2 units above it.
static float row_bottom(int k) { return list_rows.y2 - row_height * (float)(k + 1); }

// ---- dialog loop ---------------------------------------------------------

// A typed file name takes no folder separators.
static void strip_separators(char* s)
{
    char* out = s;
    for (char* p = s; *p; p++)
        if (*p != '/' && *p != '\\') *out++ = *p;
    *out = 0;
}

static const char* start_folder(int kind)
{
    switch (kind) {
    case kind_airfoil: return afl_path;
    case kind_flaps: return flp_path;
    case kind_situation: return sit_path;
    case kind_bitmap: return cus_path;
    case kind_object: return obj_path;
    }
    return nullptr;
}

// The file a save of the typed name writes, into target (path_max): the
// kind's extension added as take_saved_name adds it. 0 for a name it refuses
// with its own notice (empty, or from a dot) or a path that does not fit.
static int save_target(int kind, const char* typed, char* target)
{
    if (typed[0] == 0 || typed[0] == '.') return 0;
    const char* ext = kind_extension(kind);
    char dotted[8] = "";
    if (ext) snprintf(dotted, sizeof dotted, ".%s", ext);
    const char* added = name_ends_in(typed, dotted) ? "" : dotted;
    return snprintf(target, path_max, "%s%s%s", wrk_path, typed, added) < path_max;
}

// 1 when a save of the typed name may go on: nothing is there by that name,
// it is the file the work came from, or the user answered Replace. A folder
// of that name could not be replaced: the user is asked for another name.
static int may_replace(int kind, const char* typed, const char* opened)
{
    char target[path_max];
    if (!save_target(kind, typed, target)) return 1;
    if (host_is_folder(target)) {
        MACIBM_folder_named_alert(target + strlen(wrk_path));
        return 0;
    }
    if (!host_path_exists(target) || host_same_file(target, opened)) return 1;
    return MACIBM_replace_alert(target + strlen(wrk_path)) == replace_file;
}

// The dialog never goes above the kind's start folder, or above the program
// folder for a kind without one.
static size_t lowest_folder(int kind)
{
    const char* start = start_folder(kind);
    return strlen(start ? start : app_path);
}

// Go up a level has somewhere to go: off, it is drawn unavailable and takes no click.
static int can_go_up(void) { return strlen(wrk_path) > lowest_folder(g_file_type); }

static void go_up(size_t lowest)
{
    size_t n = strlen(wrk_path);
    if (n <= lowest) return;
    size_t k = n - 1;                       // the trailing '/'
    while (k > 0 && wrk_path[k - 1] != '/') k--;
    if (k < lowest) k = lowest;
    wrk_path[k] = 0;
}

int MACIBM_opensave(int mode, int kind, char* name, char* path)
{
    g_file_type = kind;
    char opened[path_max] = "";
    if (mode == win_save) snprintf(opened, sizeof opened, "%s", path);
    // The field holds its letters in UTF-8, as the file system names files:
    // a name from the disk as it is, a byte of an older one as its Latin-1 letter.
    utf8_of_text(name, typed_max, g_cs0, line_max);
    strip_separators(g_cs0);
    const char* start = start_folder(kind);
    if (start) snprintf(wrk_path, path_max, "%s", start);
    size_t lowest = lowest_folder(kind);
    if (strlen(wrk_path) < lowest || strncmp(wrk_path, app_path, strlen(app_path)) != 0)
        snprintf(wrk_path, path_max, "%s", app_path);

    g_item_top = 0;
    g_item_bot = 999;
    int previous = mnw.topwin;
    MACIBM_startwind(mode);
    g_num_items = GetDirItems(kind);

    int dragging = 0, result = 0, closed_here = 0;
    int entered_row = -1;               // the shown row whose press entered the folder listed
    float entered_at = 0;
    while (mnw.topwin == mode && !gdone) {
        if (g_item_top > g_num_items - 1) g_item_top = g_num_items - 1;
        if (g_item_top < 0) g_item_top = 0;
        int last_shown = g_item_top + dialog_rows - 1;
        g_item_bot = last_shown < g_num_items - 1 ? last_shown : g_num_items - 1;

        MACIBM_event_proc();
        if (mnw.topwin != mode) break;
        strip_separators(g_cs0);
        g_num_items = GetDirItems(kind);
        float mx = mnw.mx, my = mnw.my;

        if (mode == win_save && return_hit) {
            // The field holds the name in UTF-8, as the desktop's other programs read names.
            char full[path_max];
            if (snprintf(full, sizeof full, "%s%s", wrk_path, g_cs0) < (int)sizeof full) {
                // Cancelled, the dialog stays up with the name for another try.
                if (!may_replace(kind, g_cs0, opened)) continue;
                snprintf(name, path_max, "%s", g_cs0);
                snprintf(path, path_max, "%s", full);
                result = 1;
                closed_here = 1;
                break;
            }
        }

        if (mnw.mouse_clicked && in_box(scroll_track, mx, my)) {
            dragging = 1;
            entered_row = -1;
        }
        if (dragging && g_num_items > 0) {
            const win_box& t = thumb_travel;
            g_item_top = intround((t.y2 - fltlim(my, t.y1, t.y2)) / (t.y2 - t.y1) * (float)(g_num_items - 1));
        }
        if (!mnw.now_dragging) dragging = 0;

        if (!mnw.mouse_clicked) continue;
        if (in_button(cancel_bar, mx, my)) {
            closed_here = 1;
            break;
        }
        if (in_button(up_bar, mx, my)) {
            if (!can_go_up()) continue;
            go_up(lowest);
            entered_row = -1;
            g_item_top = 0;
            g_num_items = GetDirItems(kind);    // the next frame shows the new folder
            continue;
        }
        // A second press on the row that entered a folder, this soon after
        // the first, is the rest of a double click on that folder, not a
        // press on whatever the new folder lists there.
        int shown = row_at(mx, my);
        if (shown >= 0 && shown == entered_row && mnw.time_elapsed - entered_at <= double_click_time) {
            press_taken();
            continue;
        }
        if (shown >= 0) {
            // Of the entries listed this frame.
            int row = g_item_top + shown;
            if (row >= g_num_items) continue;
            if (g_is_folder[row]) {
                // A folder whose path has no room left for its separator is not entered.
                char folder[path_max];
                if (snprintf(folder, path_max, "%s/", g_path[row]) >= path_max) continue;
                memcpy(wrk_path, folder, path_max);
                g_item_top = 0;
                g_num_items = GetDirItems(kind);
                // Held, the press would repeat as clicks into the new list.
                press_taken();
                entered_row = shown;
                entered_at = mnw.time_elapsed;
            } else if (mode == win_open) {
                snprintf(name, path_max, "%s", g_path[row] + strlen(wrk_path));
                snprintf(path, path_max, "%s", g_path[row]);
                result = 1;
                closed_here = 1;
                break;
            }
        }
    }
    if (closed_here || gdone) MACIBM_startwind(previous);
    if (closed_here) press_taken();
    return result;
}

// ---- dialog drawing ------------------------------------------------------

static const char* folder_header(int kind)
{
    switch (kind) {
    case kind_airfoil: return "'airfoils' folder";
    case kind_flaps: return "'flaps' folder";
    case kind_bitmap: return "'custom terrain textures' folder";
    case kind_object: return "'custom objects' folder";
    case kind_situation: return "'situations' folder";
    }
    return nullptr;
}

static void folder_icon(float y)
{
    OGL_line(col_caution, 15, y, 25, y);
    OGL_line(col_caution, 25, y, 25, y + 6);
    OGL_line(col_caution, 25, y + 6, 21, y + 6);
    OGL_line(col_caution, 21, y + 6, 20, y + 7);
    OGL_line(col_caution, 20, y + 7, 16, y + 7);
    OGL_line(col_caution, 16, y + 7, 15, y + 6);
    OGL_line(col_caution, 15, y + 6, 15, y);
    OGL_line(col_caution, 15, y + 5, 25, y + 5);
}

// A bar's label, right of the place the start folder's name takes; dx, dy
// shift it by a unit for an edge drawn under it.
static void bar_label(const win_box& b, const char* text, int colour, float dx, float dy)
{
    OGL_string(colour, b.x1 + 214 + dx, b.y1 + 4 + dy, text, 800, 6);
}

static void dialog_bar(const win_box& b, const char* text)
{
    bar_label(b, text, col_ink, 0, 0);
    MACIBM_button_box(b, 1);
}

// A sunken, filled box.
static void dialog_well(const win_box& b, int colour)
{
    OGL_fillrect(colour, b.x1, b.y1, b.x2 - b.x1, b.y2 - b.y1);
    MACIBM_button(b.x1, b.y1, b.x2, b.y2, 0);
}

void OPENSAVE_draw_frames(void)
{
    dialog_bar(cancel_bar, "   Cancel    ");
    MACIBM_button_box(up_bar, 1);       // its label comes with each frame: it may be unavailable
    dialog_well(list_box, 29);
    dialog_well(scroll_track, 22);
    if (mnw.topwin == win_save) dialog_well(name_field, 29);
}

void OPENSAVE_update(void)
{
    // Where there is no level up, the label is unavailable: grey, etched into
    // the bar with a light edge below and right of it.
    const char* const up = "Go up a level";
    if (can_go_up()) {
        bar_label(up_bar, up, col_ink, 0, 0);
    } else {
        bar_label(up_bar, up, col_light, 1, -1);
        bar_label(up_bar, up, col_shade, 0, 0);
    }
    const char* header = folder_header(g_file_type);
    if (header) {
        OGL_fillrect(col_ink, up_bar.x1 + 2, up_bar.y1 + 2, 6.0f * (float)strlen(header) + 6, 11);
        OGL_string(col_caution, up_bar.x1 + 5, up_bar.y1 + 4, header, 800, 6);
    }
    for (int r = g_item_top; r <= g_item_bot && r < g_num_items; r++) {
        if (r < 0) continue;
        float y = row_bottom(r - g_item_top) + 2;
        OGL_string(g_is_folder[r] ? col_caution : col_label, name_x, y, g_name[r], 800, 6);
        if (g_is_folder[r]) folder_icon(y);
    }
    if (g_num_items > 1) {
        const win_box& t = thumb_travel;
        float centre = t.y2 + (t.y1 - t.y2) * (float)g_item_top / (float)(g_num_items - 1);
        float y1 = centre - thumb_half, y2 = centre + thumb_half;
        OGL_fillrect(49, t.x1, y1, t.x2 - t.x1, y2 - y1);
        OGL_line(col_label, t.x1, y1, t.x1, y2);
        OGL_line(col_label, t.x1, y2, t.x2, y2);
        OGL_line(51, t.x2, y2, t.x2, y1);
        OGL_line(51, t.x2, y1, t.x1, y1);
    }
    if (mnw.topwin == win_save) {
        int& blink = file_window.blink;
        blink = !blink;
        OGL_string(col_label, 15, 14, g_cs0, 800, 6);
        float x = 6.0f * (float)text_length(g_cs0) + 16;
        OGL_line(blink ? col_ink : col_label, x, 12, x, 22);
    }
}
