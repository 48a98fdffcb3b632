// The library's drawn controls: raised and sunken buttons, window frames, the
// open menu with its marks and the tool tip, and the question window's
// questions.
// The widgets over values are HL_BTN_widgets.cpp.
#include "HL_BTN.h"
#include "HL_GRAPH.h"
#include "HL_FUNCT.h"
#include "HL_MNW.h"
#include "records.h"

#include <cstdio>
#include <cstring>

int select_ctr = 0;

// The box's edges count as inside, since fltbox is given b's corners as they are.
int in_box(const win_box& b, float x, float y) { return fltbox(x, y, b.x1, b.y1, b.x2, b.y2); }

// For b = (0, 0)-(8, 8) this takes x from 0 up to but not including 9, and y above 0 up to and
// including 9. A neighbour that starts at x = 9 takes x from 9 on, so the two never both take one
// click.
int on_drawn(const win_box& b, float x, float y) { return x >= b.x1 && x < b.x2 + 1 && y > b.y1 && y <= b.y2 + 1; }

int in_button(const win_box& b, float x, float y)
{
    // One unit larger on every side, because MACIBM_button_box draws its second bevel there.
    return on_drawn({b.x1 - 1, b.y1 - 1, b.x2 + 1, b.y2 + 1}, x, y);
}

int in_inset_button(const win_box& b, float x, float y)
{
    return on_drawn({b.x1 + 1, b.y1 + 1, b.x2 - 1, b.y2 - 1}, x, y);
}

void MACIBM_button(float x1, float y1, float x2, float y2, int raised)
{
    // Raised draws the x1 edge and the y2 edge (the top) in the first colour and the other two in
    // the second; pressed swaps the two colours.
    int first = raised ? 6 : 22;
    int second = raised ? 22 : 6;
    OGL_line(first, x1, y1, x1, y2);
    OGL_line(first, x1, y2, x2, y2);
    OGL_line(second, x2, y2, x2, y1);
    OGL_line(second, x2, y1, x1, y1);
}

void MACIBM_button_box(const win_box& b, int raised)
{
    MACIBM_button(b.x1, b.y1, b.x2, b.y2, raised);
    // This outer bevel is why in_button grows b by a unit.
    MACIBM_button(b.x1 - 1, b.y1 - 1, b.x2 + 1, b.y2 + 1, raised);
}

// ---- window frames -------------------------------------------------------

void MACIBM_window_frame(const char* title, int close_boxes)
{
    float dx = mnw.dx, dy = mnw.dy;
    // The shade runs 5 units past the sides and 20 past dy, so it lies under the title bar that
    // the outer bevels close at dy + 14 and dy + 15.
    OGL_fillrect(col_shade, -5, -5, dx + 10, dy + 20);
    OGL_fillrect(12, 0, 0, dx, dy);
    MACIBM_button(-1, -1, dx, dy, 0);
    MACIBM_button(-5, -5, dx + 4, dy + 14, 1);
    MACIBM_button(-6, -6, dx + 5, dy + 15, 1);

    // The title centred in the bar, with three grooves either side where they fit.
    float w = (6.0f * strlen(title)) / 2;
    // The dark copy, one unit right and one down, lies under the light one. Both are clipped to dx
    // - 6. w is half the title's width at 6 units a character.
    OGL_string(col_dark, dx / 2 - w + 1, dy + 3, title, dx - 6, 6);
    OGL_string(col_light, dx / 2 - w, dy + 4, title, dx - 6, 6);
    // The grooves end 5 units before the title and start 4 after it, between x = 14 and dx - 15.
    // For dx = 300 and a 10-character title (w = 30): a = 115, b = 184, c = 285, so the grooves
    // are drawn.
    float a = dx / 2 - w - 5, b = dx / 2 + w + 4, c = dx - 15;
    if (a > 14 && c > b) {
        for (int k = 1; k <= 3; k++) {
            // Each of the three grooves is a dark line with a line of the body's fill colour just
            // below it, at dy + 4 to dy + 11.
            float yk = dy + 3 * k;
            OGL_line(col_dark, 14, yk + 2, a, yk + 2);
            OGL_line(col_dark, b, yk + 2, c, yk + 2);
            OGL_line(12, 14, yk + 1, a, yk + 1);
            OGL_line(12, b, yk + 1, c, yk + 1);
        }
    }
    if (!close_boxes) return;
    // One close box in each corner of the bar, each 10 units square, at x = -1 and x = dx - 10.
    for (float xb : {-1.0f, dx - 10}) {
        float yb = dy + 2;
        OGL_framerect(col_ink, xb, yb, 10, 10);
        MACIBM_button(xb + 1, yb + 1, xb + 9, yb + 9, 1);
        MACIBM_button(xb + 2, yb + 2, xb + 8, yb + 8, 1);
    }
}

// ---- menus and tool tips -------------------------------------------------

static int menu_separator(int item) { return strcmp(mnw.item_name[item], "-") == 0; }

#ifdef PROG_VOLANTO
// A small disc before an item that is switched on.
static void item_mark(int item)
{
    // Only items of the open menu that have a name get a disc, because the simulator marks items
    // whatever menu is up.
    if (item / items_per_menu != mnw.menu_up || !mnw.item_name[item][0]) return;
    float x = mnw.itemx1[item], y = mnw.itemy1[item];
    OGL_line(col_light, x + 5, y + 8, x + 7, y + 8);
    OGL_line(col_light, x + 4, y + 7, x + 8, y + 7);
    OGL_line(col_light, x + 4, y + 6, x + 8, y + 6);
    OGL_line(col_light, x + 4, y + 5, x + 8, y + 5);
    OGL_line(col_light, x + 5, y + 4, x + 7, y + 4);
}

static void simulator_marks(void)
{
    if (set.view_id >= item_view_first && set.view_id <= item_view_last) item_mark(set.view_id);
    // One item of each pair is always marked, chosen by the current state.
    item_mark(grf.graph_shown ? item_trail_show : item_trail_hide);
    item_mark(set.replay_speed != 0 ? item_replay_enter : item_replay_leave);
    if (msc.logbook_on) item_mark(item_logbook);
}
#else
// A tick before an item whose option is in force: from 6 units in, its top
// about 8 units above the item's bottom.
static void item_mark(int item)
{
    // Empty items and separators are never ticked. The caller already limits items to the open
    // menu.
    if (!mnw.item_name[item][0] || menu_separator(item)) return;
    float x = mnw.itemx1[item] + 6, y = mnw.itemy1[item];
    OGL_line(col_light, x, y + 5, x + 2, y + 3);
    OGL_line(col_light, x, y + 6, x + 2, y + 4);
    OGL_line(col_light, x + 2, y + 3, x + 6, y + 8);
    OGL_line(col_light, x + 2, y + 4, x + 6, y + 9);
}

static void editor_marks(int menu)
{
    for (int k = 0; k < items_per_menu; k++) {
        // Items are stored menu by menu: item k of menu m is m * items_per_menu + k.
        int it = menu * items_per_menu + k;
        if (APPLICATION_item_marked(it)) item_mark(it);
    }
}
#endif

void MACIBM_draw_menu(void)
{
    int menu = mnw.menu_up;
    // With no menu open (menu_up outside 0..menus_max - 1), nothing is drawn.
    if (menu < 0 || menu >= menus_max) return;
    int first = menu * items_per_menu;

    int hover = -1;
    for (int k = 0; k < items_per_menu; k++) {
        int it = first + k;
        if (!mnw.item_name[it][0] || menu_separator(it)) continue;
        // When boxes overlap, the last item containing the mouse wins. The box's top is taken one
        // unit lower, so an item does not claim the line it shares with the item above.
        if (fltbox(mnw.mx, mnw.my, mnw.itemx1[it], mnw.itemy1[it], mnw.itemx2[it], mnw.itemy2[it] - 1)) hover = it;
    }
    // The help sits 5 units below the hovered item's bottom, but only for menus below help_menus.
    if (hover >= 0 && menu < help_menus && mnw.item_help[hover][0]) {
        snprintf(mnw.help_message, sizeof mnw.help_message, "%s", mnw.item_help[hover]);
        mnw.help_x1 = mnw.itemx1[hover];
        mnw.help_y2 = mnw.itemy1[hover] - 5;
    }

    float x1 = (float)m_x1, y1 = (float)m_y1, x2 = (float)m_x2, y2 = (float)m_y2;
    OGL_fillrect(col_shade, x1, y1, x2 - x1, y2 - y1);
    if (hover >= 0)
        OGL_fillrect(12, mnw.itemx1[hover], mnw.itemy1[hover], mnw.itemx2[hover] - mnw.itemx1[hover],
                     mnw.itemy2[hover] - mnw.itemy1[hover]);
    OGL_line(col_light, x1, y1 - 1, x1, y2);
    OGL_line(col_light, x1, y2, x2, y2);
    OGL_line(col_dark, x2, y2, x2, y1 - 1);
    OGL_line(col_dark, x2, y1 - 1, x1, y1 - 1);

    // Column breaks where an item starts further right than the one before.
    int prev = -1;
    for (int k = 0; k < items_per_menu; k++) {
        int it = first + k;
        if (!mnw.item_name[it][0]) continue;
        // A break is drawn only where itemx1 differs from the previous named item's. For items at
        // x 10, 10, 110, lines go at x 109 and 110.
        if (prev >= 0 && mnw.itemx1[it] != mnw.itemx1[prev]) {
            OGL_line(col_dark, mnw.itemx1[it] - 1, y1, mnw.itemx1[it] - 1, y2);
            OGL_line(col_light, mnw.itemx1[it], y1, mnw.itemx1[it], y2);
        }
        prev = it;
    }

    // A triangle at the right end of every item that holds a submenu.
    for (int m = 0; m < menus_max; m++) {
        // Only menus whose parent is the open one get a triangle.
        if (mnw.menu_prnt[m] != menu) continue;
        float sx = mnw.menux2[m], sy = mnw.menuy1[m];
        static const float ends[7] = {10, 8, 6, 4, 6, 8, 10};
        // Rows sy + 8 down to sy + 2 are 1, 3, 5, 7, 5, 3 and 1 units long, which makes a triangle
        // pointing right with its tip at sx - 4 on row sy + 5.
        for (int r = 0; r < 7; r++) OGL_line(col_light, sx - 11, sy + 8 - r, sx - ends[r], sy + 8 - r);
        OGL_line(col_dark, sx - 11, sy + 1, sx - 4, sy + 4);
    }

    for (int k = 0; k < items_per_menu; k++) {
        int it = first + k;
        if (!mnw.item_name[it][0]) continue;
        float ix1 = mnw.itemx1[it], iy1 = mnw.itemy1[it], ix2 = mnw.itemx2[it];
        if (menu_separator(it)) {
            OGL_line(col_dark, ix1, iy1 + 1, ix2 - 1, iy1 + 1);
            OGL_line(col_light, ix1, iy1, ix2 - 1, iy1);
            continue;
        }
        // The hovered item swaps its shadow and face colours to stand out on the highlight.
        int lit = it == hover;
        OGL_string(lit ? col_ink : col_dark, ix1 + 13, iy1 + 2, mnw.item_name[it], 999, 6);
        OGL_string(lit ? 0 : col_light, ix1 + 12, iy1 + 3, mnw.item_name[it], 999, 6);
    }
#ifdef PROG_VOLANTO
    // The marks are drawn last, over the items' text.
    simulator_marks();
#else
    editor_marks(menu);
#endif
}

void MACIBM_draw_tooltip(void)
{
    float x1 = mnw.help_x1, y2 = mnw.help_y2;
    // Each full 60 characters adds a line of 10 units. A 130-character help gives 2 lines, so with
    // help_y2 = 300 the bottom is 300 - 20 - 15 = 265.
    int lines = (int)strlen(mnw.help_message) / 60;
    float right = (float)intround(x1 + 400);
    float bottom = (float)intround(y2 - 10.0f * (float)lines - 15);
    // Kept on the screen: pushed left off the right edge, up off the bottom.
    if (right > 790 - mnw.x) {
        float excess = right - (790 - mnw.x);
        x1 -= excess;
        right -= excess;
    }
    if (bottom < 10 - mnw.y) {
        float short_by = (10 - mnw.y) - bottom;
        bottom += short_by;
        y2 += short_by;
    }
    OGL_fillrect(col_shade, x1 - 5, bottom - 5, right - x1 + 10, y2 - bottom + 10);
    OGL_fillrect(col_ink, x1, bottom, right - x1, y2 - bottom);
    MACIBM_button(x1 - 1, bottom - 1, right + 1, y2 + 1, 0);
    MACIBM_button(x1 - 5, bottom - 5, right + 5, y2 + 5, 1);
    MACIBM_button(x1 - 6, bottom - 6, right + 6, y2 + 6, 1);
    OGL_string(col_caution, x1 + 3, y2 - 11, mnw.help_message, right - x1 - 6, 6);
}

// ---- the question window ------------------------------------------------

struct question_button {
    win_box box;
    const char* label;
    int answer;
};
struct question_buttons {
    const question_button* button;
    int count;
};
static const question_button save_buttons[] = {
    {{20, 45, 120, 60}, "     Save", nuke_save},
    {{20, 15, 120, 30}, "  Don't Save", nuke_discard},
    {{180, 15, 280, 30}, "    Cancel", nuke_cancel},
};
static const question_button replace_buttons[] = {
    {{20, 15, 120, 30}, "   Replace", replace_file},
    {{180, 15, 280, 30}, "    Cancel", replace_cancel},
};
static const question_button folder_named_buttons[] = {
    {{180, 15, 280, 30}, "     O.K.", 0},
};
// Each count must match its array's length, because the loops over buttons trust it.
static const question_buttons save_question = {save_buttons, 3};
static const question_buttons replace_question = {replace_buttons, 2};
static const question_buttons folder_named_question = {folder_named_buttons, 1};

// What a start of window 997 draws: the question being asked, and the save
// question whenever none is, so a paint finds it as it always was.
static question_buttons asked = save_question;

void question_picture(void)
{
    OGL_string(col_ink, 20, 80, g_cs1, 260, 6);
    for (int k = 0; k < asked.count; k++) {
        const question_button& b = asked.button[k];
        MACIBM_button_box(b.box, 1);
        OGL_string(col_ink, b.box.x1 + 10, b.box.y1 + 4, b.label, 999, 6);
    }
}

// g_cs1 becomes head + name + tail, the name cut so that the tail still fits.
static void question_line(const char* head, const char* name, const char* tail)
{
    // This room leaves space for the head, the tail and the end. A null name prints as nothing.
    int room = line_max - 1 - (int)strlen(head) - (int)strlen(tail);
    snprintf(g_cs1, line_max, "%s%.*s%s", head, room, name ? name : "", tail);
}

// Runs window 997 with the buttons until one is pressed: its answer, after
// the press is shown and the window back is opened; none when the window
// went some other way.
static int ask_question(const question_buttons& buttons, int back, int none)
{
    // This is set before the window starts, so question_picture draws these buttons.
    asked = buttons;
    const question_button* pressed = nullptr;
    shell.MACIBM_startwind(win_question);
    // The loop also stops when another window comes to the top or the run ends.
    while (!pressed && mnw.topwin == win_question && !gdone) {
        MACIBM_event_proc();
        if (!mnw.mouse_clicked) continue;
        // Buttons are tested in order, and the first one whose drawn pixels hold the click is
        // taken.
        for (int k = 0; k < buttons.count && !pressed; k++)
            if (in_button(buttons.button[k].box, mnw.mx, mnw.my)) pressed = &buttons.button[k];
    }
    // This reset comes before every return, so a later paint of window 997 finds the save question
    // again.
    asked = save_question;
    if (!pressed) return none;
    // The pressed button is drawn sunken before the back window opens, so the press is seen.
    MACIBM_button_box(pressed->box, 0);
    shell.OGL_sbuf();
    shell.MACIBM_startwind(back);
    press_taken();
    return pressed->answer;
}

#ifndef PROG_VOLANTO
int MACIBM_nuke_alert(const char* name)
{
    question_line("Save changes to ", name, " first?");
    return ask_question(save_question, win_main, nuke_cancel);
}
#endif

int MACIBM_replace_alert(const char* name)
{
    question_line("Replace the file ", name, "?");
    // mnw.topwin is read before ask_question opens window 997, so the window given back is the one
    // that was open before the question.
    return ask_question(replace_question, mnw.topwin, replace_cancel);
}

void MACIBM_folder_named_alert(const char* name)
{
    question_line("A folder has the name ", name, ". Type another name for the file.");
    // The only button answers 0, the same as none, so the result is not read.
    ask_question(folder_named_question, mnw.topwin, 0);
}
