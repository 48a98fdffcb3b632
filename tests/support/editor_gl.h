// The editors' window tests drive the real frame loop on the virtual
// display: frames run, clicks and menu choices queued as the user makes
// them, and pixels of the shown picture read back by colour.
#pragma once
#include "HL_GRAPH.h"
#include "HL_MNW.h"
#include "host_test.h"
#include "program.h"
#include "test_support.h"

#include <cstdlib>
#include <string>
#include <vector>

// Up to n frames, fewer once the loop is ending.
inline void frames(int n)
{
    for (int k = 0; k < n && !gdone; k++) MACIBM_event_proc();
}

// A click at (x, y) of the 800 x 600 screen, y up, in a frame of its own.
inline void click(float x, float y)
{
    host_test_push_click((int)x, (int)(600 - y));
    host_test_push_frame_break();
}

// n frames with nothing in them, queued between presses: at the tests' 10 ms
// a frame, 60 make the next press one of its own, not the second of a
// double click.
inline void pause_frames(int n)
{
    for (int k = 0; k < n; k++) host_test_push_frame_break();
}

// A point of the screen, y up.
struct screen_point {
    float x, y;
};

// The middle of the menu's title, from the laid-out menus.
inline screen_point menu_title_point(int menu)
{
    return {(mnw.menux1[menu] + mnw.menux2[menu]) / 2, (mnw.menuy1[menu] + mnw.menuy2[menu]) / 2};
}

// The item's middle row in its opened menu, near its left end.
inline screen_point menu_item_point(int item)
{
    return {mnw.itemx1[item] + 20, (mnw.itemy1[item] + mnw.itemy2[item]) / 2};
}

// A click on the menu's title.
inline void open_menu(int menu)
{
    const screen_point p = menu_title_point(menu);
    click(p.x, p.y);
}

// The menu opened, then a click on the item.
inline void choose(int menu, int item)
{
    open_menu(menu);
    const screen_point p = menu_item_point(item);
    click(p.x, p.y);
}

// The pixel c is the colour within 3 a channel.
inline bool is_colour(const unsigned char* c, int r, int g, int b)
{
    return abs(c[0] - r) <= 3 && abs(c[1] - g) <= 3 && abs(c[2] - b) <= 3;
}

// The shown pixel (x, y), y up, is the colour.
inline bool shows(int x, int y, int r, int g, int b)
{
    unsigned char c[3];
    host_test_read_front(x, y, 1, 1, c);
    return is_colour(c, r, g, b);
}

// The whole picture the last swap showed, rows from the bottom up.
inline std::vector<unsigned char> shown_picture(void)
{
    std::vector<unsigned char> shown(800 * 600 * 3);
    host_test_read_front(0, 0, 800, 600, shown.data());
    return shown;
}

// Shown pixels of the colour in a box of the screen.
inline int count_shown(int x, int y, int w, int h, int r, int g, int b)
{
    int n = 0;
    for (int j = y; j < y + h; j++)
        for (int i = x; i < x + w; i++) n += shows(i, j, r, g, b);
    return n;
}

// File (menu 1) > item, Save or Save As, the save dialog's name replaced by
// name, and Enter.
inline void save_as(int item, const char* name)
{
    choose(1, item);
    host_test_push_frame_break();
    for (int k = 0; k < typed_max; k++) host_test_push_key(VK_BACK, 0);
    push_typed(name);
    host_test_push_frame_break();
    host_test_push_key(VK_RETURN, 0);
    host_test_push_frame_break();
}

// After a start that told of a file where the configuration folder belongs
// (notice, the log's lines): File > Quit ends the program, saves nothing,
// says nothing more, and the file in the way stays as it was.
inline void quit_saves_nothing_there(const std::string& notice, const std::string& blocker)
{
    EXPECT_EQ(error_out(), notice);
    EXPECT_EQ(mnw.topwin, win_main);
    choose(1, item_quit);
    for (int k = 0; k < 4 && !gdone; k++) MACIBM_event_proc();
    EXPECT_EQ(gdone, 1);
    EXPECT_EQ(error_out(), notice) << "Quit said something more";
    EXPECT_EQ(read_file(blocker), "the user's own notes\n");
}

// ---- the question window -----------------------------------------------------

// The question (300 x 100), the alert (400 x 195) and the save dialog
// (320 x 488), centred on the screen.
const int question_x = 250, question_y = 250;
const int alert_x = 200, alert_y = 203;
const int dialog_x = 240, dialog_y = 56;

// The pictures shown while the question (window 997), or the window a
// question_frames_kept names, is up, kept at each swap while that keeper
// lives: the window's loop gives the test no turn until it closes. Its first
// line of text (g_cs1) is kept as the last frame showed it. A window still up
// after 40 frames was not expected, and the loops end (gdone) instead of
// waiting for input for ever.
inline std::vector<std::vector<unsigned char>> question_frames;
inline std::string question_line;
inline int question_window = win_question;

inline void keep_question_frame(void)
{
    OGL_sbuf();
    if (mnw.topwin != question_window) return;
    question_frames.push_back(shown_picture());
    question_line = g_cs1;
    if (question_frames.size() > 40) gdone = 1;
}

struct question_frames_kept {
    void (*before)(void) = shell.OGL_sbuf;
    explicit question_frames_kept(int window = win_question)
    {
        question_frames.clear();
        question_line.clear();
        question_window = window;
        shell.OGL_sbuf = keep_question_frame;
    }
    ~question_frames_kept() { shell.OGL_sbuf = before; }
};

// Pixels of the colour in a box of a kept picture, y up.
inline int count_in(const std::vector<unsigned char>& frame, int x, int y, int w, int h, int r, int g, int b)
{
    int n = 0;
    for (int j = y; j < y + h; j++)
        for (int i = x; i < x + w; i++) n += is_colour(frame.data() + ((size_t)j * 800 + i) * 3, r, g, b);
    return n;
}
