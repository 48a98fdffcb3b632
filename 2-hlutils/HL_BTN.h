// Bevelled frames of buttons, boxes, windows and tool tips, the question
// window, and the immediate-mode widgets (HL_BTN_widgets.cpp). Owns the
// widgets' run state: the name list's thumb drag, the only thing a widget
// keeps between frames.
#pragma once

extern int select_ctr;   // widget counter, reset every frame by the frame loop

// A place in a window, window units, edges included. A button or box is
// named once as one of these and both drawn and hit-tested from it.
struct win_box {
    float x1, y1, x2, y2;
};

// 1 when (x, y) lies in b.
int  in_box(const win_box& b, float x, float y);
// A click reads the left edge of its pixel's column and the top edge of its
// row, so the pixel that a line at (u, v) lights reads (u, v + 1). 1 when
// (x, y) reads a pixel that lines drawn over b light, edges included: the
// box's own pixels, and none of a neighbour's that shares no line with it.
int  on_drawn(const win_box& b, float x, float y);
// 1 when (x, y) reads a pixel of the push button MACIBM_button_box draws on
// b, its outer bevel included.
int  in_button(const win_box& b, float x, float y);
// 1 when (x, y) reads a pixel of a button a window's picture draws a unit
// inside b: boxes that share an edge are drawn, and so taken, apart.
int  in_inset_button(const win_box& b, float x, float y);

// Raised (non-zero) draws light left and top edges; 0 draws it pressed.
void MACIBM_button(float x1, float y1, float x2, float y2, int raised);
// A push button as every library button is drawn: a bevel on b and a second
// one a unit larger around it.
void MACIBM_button_box(const win_box& b, int raised);

// The frame of the open window (mnw.dx x mnw.dy) with its title bar and
// centred title; close_boxes adds the two close boxes in the bar's corners.
void MACIBM_window_frame(const char* title, int close_boxes);

// Menus and tool tips drawn by the frame loop.
void MACIBM_draw_menu(void);      // the open drop-down
void MACIBM_draw_tooltip(void);   // the tool tip of this frame, once the mouse has rested

// ---- widgets ---------------------------------------------------------------
//
// One call a frame each: reads this frame's mouse from mnw (mx, my,
// mouse_clicked, now_dragging, delay_dragging), edits the caller's variable,
// draws it at its new value and returns 1 on the frame the user changed it.
// (x, y) is the anchor in window units; every hit box includes its edges,
// but for a line two places or arrows share, which only one of them takes. A
// widget under the mouse that has a help text sets this frame's help line
// (mnw.help_x1, help_y2, help_message).

// The start-up's reset of the widgets' run state.
void clear_widget_run_state(void);

// The 9 x 9 bevelled box of a check box or radio box, lit when on.
void block(float x, float y, int on);
// The pixels block(x, y) draws, (x, y)-(x + 8, y + 8): the check and radio
// boxes take a click on them alone (on_drawn). A picture that frames a box
// draws its ring on the pixels just round them.
win_box block_box(float x, float y);
// A check box: a click toggles *value between 0 and 1.
int  inboolbtn(float x, float y, int* value, const char* help);
// One box of a radio group (boxes sharing one variable): a click sets
// *value = mine; the box is lit while *value == mine.
int  inonebool(float x, float y, int* value, int mine);
// The pixels of an arrow of a choice field at (x, y) with its arrows at x +
// width: a triangle four rows high and seven wide about x + width + 7, the
// upper one (up non-zero) pointing up on y + 14 to y + 17, the lower one
// pointing down on y - 10 to y - 7, clear of the text's row between them.
// Every picture draws its arrows there (choice_arrows in the generators),
// and a click takes the triangle's box alone.
win_box choice_arrow_box(float x, float y, float width, int up);
// A choice among N texts shown at (x, y), stepped by the background's arrows
// (choice_arrow_box), each taking the box of its triangle (on_drawn): the
// lower one back, the upper one on. *choice runs 1..N and wraps; a value from
// elsewhere outside it shows its nearer end's text, and the first step starts
// from there. in2textbtn's choice runs 0..1, an on/off variable.
int  in5textbtn(float x, float y, const char* t1, const char* t2, const char* t3, const char* t4,
                const char* t5, float width, int* choice);
int  in4textbtn(float x, float y, const char* t1, const char* t2, const char* t3, const char* t4, float width,
                int* choice);
int  in3textbtn(float x, float y, const char* t1, const char* t2, const char* t3, float width, int* choice);
int  in2textbtn(float x, float y, const char* t1, const char* t2, float width, int* choice);
// The pixels of the triangle above (up non-zero) or below place k of a
// character field or digit wheel at (x, y): five wide and three high about
// x + 10k + 5, on y + 15 to y + 17 and y - 9 to y - 7, clear of the place's
// well. The simulator's pictures draw them (wheel_field in the generators)
// and its fields take a click on them alone (on_drawn); the other programs
// draw none, and a click anywhere in a place's column from y - 14 to y + 20
// steps it, its upper part from y + 3.
win_box digit_arrow_box(float x, float y, int place, int up);
// Four characters (blank, digits, capitals), each stepped by a click on its
// place's upper part (back) or lower part (on) (digit_arrow_box), held at
// blank and Z. The characters show as held; a click writes all four, any
// other character (the end among them) as "0". code holds 5: the end is
// written after the fourth. 1 on a click in a place.
int  in4charbtn(int colour, float x, float y, char* code);
// The digit wheel: digits places of 10 units, decimals of them after the
// point; a click on a place's upper part adds that place's step, on its
// lower part takes it away (digit_arrow_box); the value is then held to
// lo..hi. A value without a click is shown as it is, even outside lo..hi. 1
// on a click in a place.
int  instdbtn_range(int colour, float x, float y, float* value, int digits, int decimals, float lo, float hi,
                    const char* help);
// instdbtn_range from 0, or from -hi with allow_negative, to the largest
// value the places show (digits 3, decimals 1: 99.9). digits 1 to 8.
int  instdbtn(int colour, float x, float y, float* value, int digits, int decimals, int allow_negative,
              const char* help);
// The scrolling pick list of entries lo..hi: 13 rows of name and id with
// entry *index in the middle row, arrows and a thumb on the right. A click
// on a row makes it the current one; *index stays in lo..hi. An empty list
// (hi < lo) shows no rows and leaves *index alone. The window's picture
// raises the arrows on name_list_arrow_box, the track between them; each
// takes the pixels drawn on it (on_drawn).
void plot_name_list(float x, float y, const char names[][40], const char ids[][5], int* index, int lo, int hi);
// The box of the name list's up arrow (up non-zero), (x + 278, y + 57)-(x +
// 295, y + 71), or its down arrow, (x + 278, y - 64)-(x + 295, y - 50).
win_box name_list_arrow_box(float x, float y, int up);

#ifndef PROG_VOLANTO
// ---- the editors' widgets ----------------------------------------------------

// A file name in colour 48 at (x, y), cut to the characters that fit width
// units; a click on the box the picture draws just left of it, on
// (x - 20, y - 7)-(x - 2, y + 12) (on_drawn), runs the open dialog for
// files of kind, which on OK leaves the file's name in name and its full
// path in path (path_max each). 1 on the frame of the click, whatever the
// dialog answered.
int  instringbtn(float x, float y, float width, char* name, char* path, int kind, const char* help);
// An on/off box over an int: a click makes 0 into 1 and anything else into 0.
void inintbtn(float x, float y, int* flag, const char* help);
// A choice among six texts, stepped as in5textbtn's; *choice runs 1..6, and
// a value from elsewhere far outside it shows as its nearer end.
int  in6textbtn(float x, float y, const char* t1, const char* t2, const char* t3, const char* t4,
                const char* t5, const char* t6, float width, int* choice);
// Six characters, as in4charbtn's four (columns of 10, drawn 10 apart); code
// holds 7: the end is written after the sixth.
int  in6charbtn(int colour, float x, float y, char* code);
#endif

// ---- the question window -----------------------------------------------------
//
// Window 997 asks one question at a time and runs the frame loop until it is
// answered; the program's own step does not run meanwhile. A long name is cut
// so that the question still ends.

// The editors' save question before edits are lost: "Save changes to <name>
// first?" with Save, Don't Save and Cancel. 1 save first, 2 discard the
// changes, 3 cancel, also when the window went some other way. A button
// leaves the main view open.
const int nuke_save = 1;
const int nuke_discard = 2;
const int nuke_cancel = 3;
#ifndef PROG_VOLANTO
int  MACIBM_nuke_alert(const char* name);
#endif
// Before a save dialog's name replaces a file: "Replace the file <name>?"
// with Replace and Cancel. replace_file, or replace_cancel, also when the
// window went some other way. A button gives back the window that was open
// before the question (the dialog), the other way leaves what closed it.
const int replace_file = 1;
const int replace_cancel = 2;
int  MACIBM_replace_alert(const char* name);
// Before a save dialog's name that a folder has: "A folder has the name
// <name>. Type another name for the file." with O.K., which gives back the
// dialog for another name.
void MACIBM_folder_named_alert(const char* name);
// The picture of the question being asked, drawn by the window start-up of window 997.
void question_picture(void);
