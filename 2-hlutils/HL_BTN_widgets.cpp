// The immediate-mode widgets of the settings windows and editors.
//
// Sections: run state and help line, boxes, choice fields, character field,
// digit wheel, name list, the editors' widgets.
#include "HL_BTN.h"
#include "HL_FILE.h"
#include "HL_FUNCT.h"
#include "HL_GRAPH.h"
#include "HL_MNW.h"

#include <cmath>
#include <cstdio>
#include <cstring>

// ---- run state and help line -----------------------------------------------

// Survives between frames for the whole run: the thumb follows the mouse
// even when a fast drag leaves the track for a frame. One for all lists.
struct widget_run_state {
    int thumb_dragged = 0;
};
static widget_run_state widget_run;

void clear_widget_run_state(void) { widget_run = widget_run_state(); }

static int clicked_in(float x1, float y1, float x2, float y2)
{
    return mnw.mouse_clicked && fltbox(mnw.mx, mnw.my, x1, y1, x2, y2);
}

// The frame loop shows the line once the mouse has rested on the widget.
static void help_line(float x, float y, const char* help)
{
    if (!help || !help[0]) return;
    mnw.help_x1 = x;
    mnw.help_y2 = y;
    snprintf(mnw.help_message, sizeof mnw.help_message, "%s", help);
}

// ---- boxes -------------------------------------------------------------------

void block(float x, float y, int on)
{
    int first = on ? 47 : 51, second = on ? 50 : 52, third = on ? 51 : 53;
    OGL_line(first, x, y, x + 7, y);
    OGL_line(first, x, y + 1, x + 6, y + 1);
    OGL_line(first, x, y + 2, x, y + 7);
    OGL_line(first, x + 1, y + 2, x + 1, y + 6);
    OGL_fillrect(second, x + 2, y + 2, 5, 5);
    OGL_line(third, x + 7, y + 1, x + 7, y + 8);
    OGL_line(third, x + 8, y, x + 8, y + 8);
    OGL_line(third, x + 1, y + 7, x + 6, y + 7);
    OGL_line(third, x, y + 8, x + 6, y + 8);
}

win_box block_box(float x, float y) { return {x, y, x + 8, y + 8}; }

// A click on the pixels of the box drawn at (x, y).
static int clicked_on_block(float x, float y) { return mnw.mouse_clicked && on_drawn(block_box(x, y), mnw.mx, mnw.my); }

// A held button's repeated clicks do not toggle it again: a box that
// flickered while held would land wherever the button was let go.
int inboolbtn(float x, float y, int* value, const char* help)
{
    int hit = !mnw.delay_dragging && clicked_on_block(x, y);
    if (hit) *value = *value == 0 ? 1 : 0;
    block(x, y, *value);
    if (on_drawn(block_box(x, y), mnw.mx, mnw.my)) help_line(x, y - 20, help);
    return hit;
}

int inonebool(float x, float y, int* value, int mine)
{
    int hit = clicked_on_block(x, y);
    if (hit) *value = mine;
    block(x, y, *value == mine);
    return hit;
}

// ---- choice fields -----------------------------------------------------------

win_box choice_arrow_box(float x, float y, float width, int up)
{
    const float cx = x + width + 7;
    return up ? win_box{cx - 3, y + 14, cx + 3, y + 17} : win_box{cx - 3, y - 10, cx + 3, y - 7};
}

// texts[0] shows choice first; the choice runs first..first + n - 1.
static int text_choice(float x, float y, const char* const* texts, int n, int first, float width, int* choice)
{
    int lo = first, hi = first + n - 1;
    // The arrows share no pixel: one click, one step at most.
    int down = mnw.mouse_clicked && on_drawn(choice_arrow_box(x, y, width, 0), mnw.mx, mnw.my);
    int up = mnw.mouse_clicked && on_drawn(choice_arrow_box(x, y, width, 1), mnw.mx, mnw.my);
    // Only a step changes the choice. One from elsewhere outside the texts
    // shows its nearer end's, and a step goes on from what is shown.
    if (down || up) *choice = intwrap(intlim(*choice, lo, hi) + up - down, lo, hi);
    OGL_string(col_field, x, y, texts[intlim(*choice, lo, hi) - first], 999, 6);
    return down || up;
}

int in5textbtn(float x, float y, const char* t1, const char* t2, const char* t3, const char* t4,
               const char* t5, float width, int* choice)
{
    const char* texts[5] = {t1, t2, t3, t4, t5};
    return text_choice(x, y, texts, 5, 1, width, choice);
}

int in4textbtn(float x, float y, const char* t1, const char* t2, const char* t3, const char* t4, float width,
               int* choice)
{
    const char* texts[4] = {t1, t2, t3, t4};
    return text_choice(x, y, texts, 4, 1, width, choice);
}

int in3textbtn(float x, float y, const char* t1, const char* t2, const char* t3, float width, int* choice)
{
    const char* texts[3] = {t1, t2, t3};
    return text_choice(x, y, texts, 3, 1, width, choice);
}

// 0 and 1: it edits on/off variables.
int in2textbtn(float x, float y, const char* t1, const char* t2, float width, int* choice)
{
    const char* texts[2] = {t1, t2};
    return text_choice(x, y, texts, 2, 0, width, choice);
}

// ---- character field ---------------------------------------------------------

// The character field's and the digit wheel's places step alike.
win_box digit_arrow_box(float x, float y, int place, int up)
{
    const float cx = x + 5 + 10 * (float)place;
    return up ? win_box{cx - 2, y + 15, cx + 2, y + 17} : win_box{cx - 2, y - 9, cx + 2, y - 7};
}

// 1 for a click on place k's upper part, -1 on its lower, else 0.
static int place_step(float x, float y, int k)
{
    if (!mnw.mouse_clicked) return 0;
#ifdef PROG_VOLANTO
    // The simulator's pictures draw a triangle above and below each place:
    // a click steps on them alone.
    if (on_drawn(digit_arrow_box(x, y, k, 1), mnw.mx, mnw.my)) return 1;
    return on_drawn(digit_arrow_box(x, y, k, 0), mnw.mx, mnw.my) ? -1 : 0;
#else
    // The other programs draw no arrows: the place's column of 10 is
    // clicked, which holds its left edge only, so a click on the line
    // between two places steps one.
    const float left = x + 10 * (float)k;
    if (!fltrange(mnw.my, y - 14, y + 20) || mnw.mx < left || mnw.mx >= left + 10) return 0;
    return mnw.my >= y + 3 ? 1 : -1;
#endif
}

// n characters in columns of 10; the end is written after the last. The
// field shows the characters as held, up to their end; only a click
// rewrites them, each into the field's set.
static int char_field(int colour, float x, float y, char* code, int n)
{
    int codes[6], hit = 0;
    for (int k = 0; k < n; k++) {
        codes[k] = char_to_code(code[k]);
        int step = place_step(x, y, k);
        if (!step) continue;
        codes[k] = intlim(codes[k] - step, 0, 36);
        hit = 1;
    }
    if (hit) {
        for (int k = 0; k < n; k++) code[k] = code_to_char(codes[k]);
        code[n] = 0;
    }
    char shown[7];
    snprintf(shown, sizeof shown, "%.*s", n, code);
    OGL_string(colour, x + 3, y, shown, 999, 10);
    return hit;
}

int in4charbtn(int colour, float x, float y, char* code) { return char_field(colour, x, y, code, 4); }

// ---- digit wheel -------------------------------------------------------------

// 10^n by repeated multiplication: exact for the places a wheel has.
static float power_of_ten(int n)
{
    float p = 1;
    for (int k = 0; k < n; k++) p *= 10;
    for (int k = 0; k > n; k--) p /= 10;
    return p;
}

int instdbtn_range(int colour, float x, float y, float* value, int digits, int decimals, float lo, float hi,
                   const char* help)
{
    int hit = 0;
    float step = power_of_ten(digits - 1) / power_of_ten(decimals);
    for (int k = 0; k < digits && k < 8; k++, step *= 0.1f) {
        int dir = place_step(x, y, k);
        if (!dir) continue;
        *value += (float)dir * step;
        hit = 1;
    }
    // Held to the range by a step only: the field shows what the record
    // holds, and drawing it changes nothing.
    if (hit && *value < lo) *value = lo;
    if (hit && *value > hi) *value = hi;
    OGL_number(colour, x + 3, y, *value, digits, decimals, 10, lo < 0 || *value < 0);
    if (fltbox(mnw.mx, mnw.my, x, y - 14, x + 10 * (digits + 1), y + 20)) help_line(x, y - 20, help);
    return hit;
}

int instdbtn(int colour, float x, float y, float* value, int digits, int decimals, int allow_negative,
             const char* help)
{
    // The largest number the places show: all nines.
    static const float nines[8] = {9, 9.9f, 9.99f, 9.999f, 9.9999f, 9.99999f, 9.999999f, 9.9999999f};
    float hi = power_of_ten(digits - 1) / power_of_ten(decimals) * nines[intlim(digits, 1, 8) - 1];
    // Eight places' 9999999.9 rounds up to 1e7, which would need a ninth
    // place and show as zeros: the largest float below it stands in.
    float next_place = power_of_ten(digits - decimals);
    if (hi >= next_place) hi = nextafterf(next_place, 0);
    float lo = allow_negative ? -hi : 0;
    return instdbtn_range(colour, x, y, value, digits, decimals, lo, hi, help);
}

// ---- name list ---------------------------------------------------------------

win_box name_list_arrow_box(float x, float y, int up)
{
    return up ? win_box{x + 278, y + 57, x + 295, y + 71} : win_box{x + 278, y - 64, x + 295, y - 50};
}

void plot_name_list(float x, float y, const char names[][40], const char ids[][5], int* index, int lo, int hi)
{
    int& dragged = widget_run.thumb_dragged;
    int i = *index;
    int repeat = mnw.mouse_clicked || mnw.delay_dragging;
    // The arrows and the thumb's track between them, each on the pixels the
    // pictures draw for it.
    const win_box up = name_list_arrow_box(x, y, 1), down = name_list_arrow_box(x, y, 0);
    const win_box track = {x + 278, y - 49, x + 295, y + 56};
    if (!dragged && repeat && on_drawn(up, mnw.mx, mnw.my)) i--;
    if (!dragged && repeat && on_drawn(down, mnw.mx, mnw.my)) i++;
    // The clicked row becomes the middle one.
    if (clicked_in(x, y - 64, x + 270, y + 71)) i = intround((float)i - (mnw.my - y - 7) * 0.1f);
    if ((mnw.now_dragging || dragged) && on_drawn(track, mnw.mx, mnw.my)) {
        dragged = 1;
        i = intround(interp(y + 50, (float)lo, y - 43, (float)hi, mnw.my));
    }
    if (!mnw.now_dragging) dragged = 0;
    // An empty list has no entry to point at: the caller's index stays.
    if (hi >= lo) *index = i = intlim(i, lo, hi);

    // The thumb's track runs from lo at y + 50 down to hi at y - 43; a list
    // of one entry or none has no travel and keeps the thumb at the top.
    float ty = (hi > lo ? interp((float)lo, y + 50, (float)hi, y - 43, (float)i) : y + 50) - 7;
    float tx = x + 280;
    OGL_fillrect(49, tx, ty, 14, 14);
    OGL_line(col_label, tx, ty, tx, ty + 13);
    OGL_line(col_label, tx, ty + 13, tx + 13, ty + 13);
    OGL_line(col_label, tx + 1, ty + 1, tx + 1, ty + 12);
    OGL_line(col_label, tx + 1, ty + 12, tx + 12, ty + 12);
    OGL_line(51, tx + 13, ty + 13, tx + 13, ty);
    OGL_line(51, tx + 13, ty, tx, ty);
    OGL_line(51, tx + 12, ty + 12, tx + 12, ty + 1);
    OGL_line(51, tx + 12, ty + 1, tx + 1, ty + 1);

    for (int k = -6; k <= 6; k++) {
        int e = i + k;
        if (e < lo || e > hi) continue;
        // A name or id that fills its field has no end of its own.
        char name[41], id[6];
        memcpy(name, names[e], 40);
        name[40] = 0;
        memcpy(id, ids[e], 5);
        id[5] = 0;
#ifdef PROG_TERRAWRIGHT
        // The world editor's lists pulse their middle row, name and id.
        int colour = k == 0 ? col_pulse_fast : col_field;
#else
        int colour = col_field;
#endif
        OGL_string(colour, x + 8, y - 10 * k, name, 228, 6);
        OGL_string(colour, x + 239, y - 10 * k, id, 999, 6);
    }
    OGL_framerect(col_label, x + 4, y - 2, 261, 10);
}

#ifndef PROG_VOLANTO
// ---- the editors' widgets ------------------------------------------------------

int instringbtn(float x, float y, float width, char* name, char* path, int kind, const char* help)
{
    // The box as the pictures draw it, left of the name.
    const win_box box = {x - 20, y - 7, x - 2, y + 12};
    int hit = mnw.mouse_clicked && on_drawn(box, mnw.mx, mnw.my);
    if (hit) MACIBM_opensave(win_open, kind, name, path);
    // A long name would run over the next field and out of the window: it
    // shows the characters that fit, whole (a name may be UTF-8).
    char shown[path_max];
    int fits = width > 0 ? (int)fminf(width / 6, (float)path_max) : 0, bytes = 0, len = 1;
    for (int k = 0; k < fits && len; k++) {
        text_char(name + bytes, &len);
        bytes += len;
    }
    snprintf(shown, sizeof shown, "%.*s", bytes, name);
    OGL_string(col_field, x, y, shown, 999, 6);
    if (on_drawn(box, mnw.mx, mnw.my)) help_line(x, y - 20, help);
    return hit;
}

void inintbtn(float x, float y, int* flag, const char* help)
{
    if (clicked_on_block(x, y)) *flag = *flag == 0 ? 1 : 0;
    block(x, y, *flag == 1);
    if (on_drawn(block_box(x, y), mnw.mx, mnw.my)) help_line(x, y - 20, help);
}

int in6textbtn(float x, float y, const char* t1, const char* t2, const char* t3, const char* t4,
               const char* t5, const char* t6, float width, int* choice)
{
    const char* texts[6] = {t1, t2, t3, t4, t5, t6};
    return text_choice(x, y, texts, 6, 1, width, choice);
}

int in6charbtn(int colour, float x, float y, char* code) { return char_field(colour, x, y, code, 6); }
#endif
