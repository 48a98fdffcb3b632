// Writes into the program folder given as the one argument (ending in '/')
// the pictures of Airwright's design screens in "bitmaps/AirWrght/", each at
// its window's size: the general screens ("P_VIEW", "H_VIEW", "A_PANL",
// "A_FORC", "A_ENGN", "A_PROP", "H_ROTR", "P_CONT", "A_WTBL", "A_GEAR"), the
// surfaces ("P_WING", "P_HSTB", "P_VSTB", "P_PYLN", "H_HSTB", "H_VSTB"), the
// bodies ("A_FUSE", "A_NACE", "A_MISC", "A_FAIR") and the expert screens
// ("AX_PROP", "PX_WING", "PX_HSTB", "PX_VSTB", "HX_HSTB", "PX_SPCN",
// "PX_VCCN", "AX_ASTB"). Each holds, on the window body's grey, a caption
// beside or above every field and its unit after the digits, the labels of
// the radio rows and of the element columns, the arrows of the choice
// fields, the panel's slot frames and the bodies' section grids. The places
// where the screens draw their values stay plain grey. A picture shared by
// several screens shows what they have in common. Drawn with the library's
// own software drawing into rgb_array.
//
// Sections: fields, screens, surfaces, bodies, expert screens, main.
#include "UPDATA.h"
#include "picture_labels.h"

// ---- fields ------------------------------------------------------------------

// A digit wheel of digits places at (x, y) draws its sign at x - 3 and its
// places of 10 from x + 3, 10 high: the caption ends left of the sign, the
// unit starts after the last place.
const float caption_gap = 6;
// number_left and number_above shift a caption left by this only when the field's sign flag is
// nonzero, so a signed field's caption clears the sign drawn at x - 3.
const float sign_room = 6;

// Each place is 10 wide, and the unit starts 8 past the last one. For example, 4 places at x = 249
// put the unit at 297. A null unit draws nothing, which is why unitless fields pass nullptr.
static void unit_after(float x, float y, int digits, const char* unit)
{
    if (unit) label(x + 10.0f * (float)digits + 8, y + 1, unit);
}

// A number field with its caption on its left.
static void number_left(float x, float y, int digits, int sign, const char* caption, const char* unit)
{
    // The caption's right edge is found first. For example, a signed field at x = 249 gives 249 -
    // 6 - 6 = 237, and an unsigned one gives 243.
    float end = x - caption_gap - (sign ? sign_room : 0);
    // Subtracting the caption's width right-aligns it, so captions of any length end at the same
    // place beside the field.
    label(end - text_width(caption), y + 1, caption);
    unit_after(x, y, digits, unit);
}

// A number field with its caption above it, clear of the digits.
static void number_above(float x, float y, int digits, int sign, const char* caption, const char* unit)
{
    // The caption sits 16 above the field. A signed field's caption starts at the sign's column,
    // so number_above(185, ..., 1, ...) puts it at 179.
    label(x - (sign ? sign_room : 0), y + 16, caption);
    unit_after(x, y, digits, unit);
}

// A choice field has no sign, so its caption is right-aligned caption_gap left of the arrows, with
// no sign room taken off.
static void choice_left(float x, float y, float width, const char* caption)
{
    label(x - caption_gap - text_width(caption), y + 1, caption);
    choice_arrows(x, y, width);
}

// A row of radio boxes: box i (from 1) at (x, y0 - step i), its label after it.
static void radio_row(float x, float y0, float step, const char* heading, const char* const* labels, int n)
{
    // A null heading skips this line. The heading is 2 above y0 and the first label one step below
    // it, so with y0 509 and step 16 the labels fall at 494 and 478.
    if (heading) label(x, y0 + 2, heading);
    // Labels start 12 right of x to clear the box. Because i counts from 1, labels must hold at
    // least n entries.
    for (int i = 1; i <= n; i++) label(x + 12, y0 - step * (float)i + 1, labels[i - 1]);
}

// Every picture begins here, and the pictures share one rgb_array.
static void start_picture(int w, int h)
{
    // The whole array is zeroed, not only w by h, so nothing of the previous, possibly larger
    // picture remains anywhere in it.
    memset(rgb_array, 0, rgb_array_bytes);
    // This size repeats the one in main's table. main writes its own w and h, not these, so the
    // two must be kept equal.
    OGL_fillrect(col_body, 0, 0, (float)w, (float)h);
}

// ---- screens -------------------------------------------------------------------

static const char* const speed_unit = "mph/kts";

// The tail number, the airspeed unit and the eye's place: both Viewpoints.
static void view_common(float tail_y, float units_y, float eye_y)
{
    // This is right-aligned like number_left but with no sign room: it ends caption_gap left of x
    // 95, 2 above tail_y.
    label(95 - caption_gap - text_width("Tail number"), tail_y + 2, "Tail number");
    static const char* const units[2] = {"miles per hour", "knots"};
    // The radio row lists the two unit choices at x 20, a step of 16 apart below its heading.
    radio_row(20, units_y, 16, "Airspeed unit", units, 2);
    // The heading sits 26 above the first of the three eye fields that follow.
    label(200, eye_y + 26, "Pilot's eye, from the reference point");
    // The three signed 4-place fields are 45 apart: for the plane view at 384, 339 and 294, for
    // the helicopter at 159, 114 and 69.
    number_left(249, eye_y, 4, 1, "behind", "ft");
    number_left(249, eye_y - 45, 4, 1, "right of", "ft");
    number_left(249, eye_y - 90, 4, 1, "above", "ft");
}

static void draw_plane_view(void)
{
    // This matches P_VIEW's 590 by 433 in main's table.
    start_picture(590, 433);
    // These are the plane's rows. The helicopter's call passes the same layout moved down by 225.
    view_common(382, 336, 384);
    static const struct {
        float y;
        const char* caption;
        const char* unit;
    } speeds[] = {
        {264, "Vso (flaps-down stall)", speed_unit}, {219, "Vs (flaps-up stall)", speed_unit},
        {174, "Vfe (max flaps extended)", speed_unit}, {129, "Vno (max in rough air)", speed_unit},
        {84, "Vne (never exceed)", speed_unit}, {39, "Mmo (max Mach, turbines)", "Mach"},
    };
    // Each speed is an unsigned 3-place field at x 48, so its caption starts at 48 itself, 16
    // above its y.
    for (const auto& s : speeds) number_above(48, s.y, 3, 0, s.caption, s.unit);
    paragraph(200, 200, 360,
              "The speeds only mark the airspeed indicator. The flight model finds the stall and the "
              "limits from the aircraft's own geometry, whatever is entered here.");
}

static void draw_heli_view(void)
{
    // The helicopter's view is 208 high, matching H_VIEW, which leaves room only for the shared
    // rows and Vne.
    start_picture(590, 208);
    view_common(157, 111, 159);
    number_above(48, 39, 3, 0, "Vne (never exceed)", speed_unit);
}

static void draw_panel(void)
{
    start_picture(662, 553);
    static const char* const panels[2] = {"round dials", "glass panel"};
    static const char* const supp[7] = {"VOR and glide slope", "storm scope", "moving map", "radar altimeter",
                                        "variometer",    "weather radar", "RMI"};
    static const char* const vvi[2] = {"standard scale", "fine scale"};
    static const char* const hud[3] = {"no head-up display", "head-up display", "synthetic vision"};
    static const char* const asi[3] = {"linear, own speeds", "wide range 60-449", "linear, fixed marks"};
    static const char* const adf[2] = {"card set by its knob", "card follows heading"};
    static const char* const ts[2] = {"turn and slip", "turn needle"};
    // There are three columns of radio rows at x 18, 232 and 447. The seven-item row starting at
    // 449 ends its last label at 449 - 112 = 337.
    radio_row(18, 509, 16, "Panel kind", panels, 2);
    radio_row(18, 449, 16, "Supplementary instrument", supp, 7);
    radio_row(232, 509, 16, "Vertical speed", vvi, 2);
    radio_row(232, 449, 16, "Head-up display", hud, 3);
    radio_row(447, 509, 16, "Airspeed scale", asi, 3);
    radio_row(447, 433, 16, "A.D.F.", adf, 2);
    radio_row(447, 373, 16, "Turn indicator", ts, 2);

    // This heading sits 10 above the top slot row.
    label(4, 244, "Instrument places (an instrument shows in one place at most)");
    // The slots start 129 apart, and each frame spans x + 1 to x + 127, so neighbours keep a
    // 2-wide gap.
    static const float slot_x[4] = {0, 129, 258, 387};
    static const float slot_y[2] = {234, 104};
    for (int row = 0; row < 2; row++) {
        for (int col = 0; col < 4; col++) {
            float x = slot_x[col], y = slot_y[row];
            // The frame is 110 high but is held to 1 at the bottom. For the top row, y 234 gives
            // 124. For the lower row, y 104 would give -6, so it is clamped to 1 to stay inside
            // the picture.
            float bottom = y - 110 < 1 ? 1 : y - 110;
            MACIBM_button(x + 1, bottom, x + 127, y - 1, 0);
            char name[32];
            // The place number row * 4 + col + 1 runs 1 to 8. Column 3 adds the airplane note,
            // which lands on places 4 and 8. The longest text, "place 8 (airplane)", fits
            // name[32].
            snprintf(name, sizeof name, col == 3 ? "place %d (airplane)" : "place %d", row * 4 + col + 1);
            label(x + 8, y - 11, name);
        }
    }
    label(529, 200, "Panel (airplane)");
    // The box comes from panel_radio_box.
    const win_box& r = panel_radio_box;
    // OGL_framerect takes a width and height, hence the differences of the box's corners.
    OGL_framerect(col_dark, r.x1, r.y1, r.x2 - r.x1, r.y2 - r.y1);
}

static void draw_force_feedback(void)
{
    start_picture(385, 152);
    label(19, 62, "Force-feedback stick effects");
    label(33, 42, "hydraulic flight controls (they can fail)");
    label(33, 26, "stick shaker near the stall");
}

static void draw_engines(void)
{
    start_picture(780, 461);
    label(8, 414, "count");
    label(60, 414, "engine type");
    // This choice field has its labels above rather than beside it, at the "engine type" heading.
    choice_arrows(36, 398, engine_type_width);
    number_above(160, 398, 4, 0, "fuel per hp or lb", "lb/hr");
    number_above(304, 398, 2, 1, "cant up (airplane)", "deg");

    number_above(437, 412, 6, 0, "max power, sea level", "hp");
    number_above(657, 412, 5, 0, "critical altitude", "ft");
    // A null unit leaves nothing after this field's digits.
    number_left(457, 371, 4, 0, "gear ratio engine:prop (airplane)", nullptr);
    number_left(677, 371, 3, 0, "manifold pressure", "in Hg");
    number_left(447, 330, 5, 0, "max", "rpm");
    number_left(447, 285, 5, 0, "idle", "rpm");
    number_left(657, 330, 5, 0, "max continuous", "rpm");
    number_left(657, 285, 5, 0, "min continuous", "rpm");
    choice_left(673, 244, yes_no_width, "thrust reversers");

    label(24, 350, "Engine places (airplane), ft from the reference point");
    // The column heads are 55 apart from 20, at 20, 75, 130 and 185. The rows are named at x 245,
    // to their right, without fields drawn here.
    for (int k = 0; k < 4; k++) {
        char name[16];
        snprintf(name, sizeof name, "engine %d", k + 1);
        label(55.0f * (float)k + 20, 336, name);
    }
    label(245, 318, "behind");
    label(245, 273, "right of");
    label(245, 228, "above");

    label(380, 200, "Jets (airplane)");
    number_left(457, 177, 6, 0, "max thrust", "lb");
    number_left(457, 136, 6, 0, "afterburner", "lb");
    number_left(697, 177, 3, 0, "inlet area", "sq ft");
    number_left(707, 136, 2, 0, "spool-up", "sec");
    label(380, 115, "Rockets (airplane)");
    // The second thrust-reverser switch sits at the same x as the first, 148 lower.
    choice_left(673, 96, yes_no_width, "thrust reversers");
    number_left(457, 28, 8, 0, "rocket thrust", "lb");
}

static void draw_propellers(void)
{
    start_picture(500, 528);
    number_left(76, 478, 1, 0, "blades", nullptr);
    choice_left(289, 478, yes_no_width, "variable pitch");
    number_left(292, 434, 3, 0, "radius, hub to tip", "ft");
    number_left(292, 389, 3, 0, "blade chord", "in");
    label(20, 346, "turns");
    // The four turn columns are 39 apart from 114, at 114, 153, 192 and 231. Each number sits 20
    // above its arrows, and "no.4" fits name[8].
    for (int k = 0; k < 4; k++) {
        char name[8];
        snprintf(name, sizeof name, "no.%d", k + 1);
        label(114 + 39.0f * (float)k, 364, name);
        choice_arrows(114 + 39.0f * (float)k, 344, yes_no_width);
    }
    paragraph(20, 240, 460,
              "Set the pitch, or the design rpm and speed, and the blade is designed to match; "
              "the pitch range follows.");
    // The pitch and the design rpm/speed pair are separate rows, under the note that explains how
    // they relate.
    number_left(212, 184, 3, 0, "pitch (travel per turn)", "in");
    number_left(88, 141, 5, 0, "design rpm", nullptr);
    number_left(319, 141, 3, 0, "design speed", "kts");
    // Only the minimum blade pitch is signed, so its caption ends 12 left of x 130 rather than 6.
    number_left(130, 75, 3, 1, "min blade pitch", "deg");
    number_left(130, 30, 3, 0, "max blade pitch", "deg");
}

static void draw_rotor_system(void)
{
    start_picture(507, 370);
    number_left(168, 335, 2, 0, "forward cant, deg", nullptr);
    number_left(168, 294, 2, 1, "side cant, deg", nullptr);
    // This signed field takes number_above, so its caption starts at 203, above the field and
    // clear of the side-cant caption's row.
    number_above(209, 294, 3, 1, "tail rotor offset", "deg");
    number_left(168, 253, 3, 0, "tail/main rpm ratio", nullptr);
    label(165, 226, "main rotor hub");
    label(342, 226, "tail rotor hub");
    // These are two columns of hub fields, at x 168 for the main rotor and x 345 for the tail
    // rotor. Only the tail hub has a "right of" row.
    number_left(168, 208, 4, 1, "behind", "ft");
    number_left(168, 163, 4, 1, "above", "ft");
    number_left(345, 208, 4, 1, "behind", "ft");
    number_left(345, 163, 4, 1, "above", "ft");
    number_left(345, 118, 4, 1, "right of", "ft");
    number_left(339, 73, 3, 0, "pitch cyclic", "deg");
    number_left(339, 28, 3, 0, "roll cyclic", "deg");
}

static void draw_control_geometry(void)
{
    start_picture(686, 326);
    label(20, 296, "Control surfaces");
    // The two-line column heads are drawn 8 apart: "chord"/"ratio" at 97, "up"/"down" over "deg"
    // at 150 and 185.
    label(97, 276, "chord");
    label(97, 268, "ratio");
    label(150, 276, "up");
    label(185, 276, "down");
    label(150, 268, "deg");
    label(185, 268, "deg");
    static const char* const names[6] = {"ailerons", "elevators", "rudder", "spoilers", "drag rudders",
                                         "speedbrakes"};
    // The six surface rows are 45 apart, from 255 down to 30. Each caption is right-aligned 6 left
    // of x 100.
    for (int k = 0; k < 6; k++) number_left(100, 255 - 45.0f * (float)k, 3, 0, names[k], nullptr);
    label(377, 304, "flap file (click the box)");
    MACIBM_button(377, 276, 395, 295, 1);
    number_left(533, 248, 2, 0, "slats add", "deg");
    label(328, 193, "control smoothing");
    static const char* const smooth[3] = {"strong", "light", "none"};
    // With a null heading, only the three labels are drawn, 36 apart at 153, 117 and 81, under the
    // label at 193.
    radio_row(328, 189, 36, nullptr, smooth, 3);
}

static void draw_weight_balance(void)
{
    start_picture(403, 346);
    label(20, 320, "Centre of gravity, from the reference point");
    number_left(81, 297, 4, 1, "behind", "ft");
    number_left(81, 252, 4, 1, "above", "ft");
    number_left(140, 185, 7, 0, "empty weight", "lb");
    number_left(140, 140, 7, 0, "max takeoff weight", "lb");
    number_left(109, 73, 7, 0, "fuel", "lb");
    number_left(109, 28, 7, 0, "jettison load", "lb");
}

static void draw_landing_gear(void)
{
    start_picture(460, 516);
    choice_left(100, 481, gear_type_width, "gear");
    choice_left(390, 481, yes_no_width, "retracts");
    label(10, 450, "Nose or tail wheel");
    label(114, 432, "tire on ground");
    label(316, 432, "strut attached");
    number_left(120, 413, 4, 1, "behind", "ft");
    number_left(120, 368, 4, 1, "above", "ft");
    // These units have no caption because the "strut attached" column shares the row names of the
    // "tire on ground" column at x 120.
    unit_after(322, 413, 4, "ft");
    unit_after(322, 368, 4, "ft");
    number_left(166, 327, 3, 0, "steering", "deg");
    label(10, 267, "Main gear");
    label(114, 249, "tire on ground");
    label(316, 249, "strut attached");
    number_left(120, 230, 4, 1, "behind", "ft");
    // The side distance is unsigned, unlike the other position rows, so its caption ends 6 further
    // right.
    number_left(120, 185, 4, 0, "to the side", "ft");
    number_left(120, 140, 4, 1, "above", "ft");
    unit_after(322, 230, 4, "ft");
    unit_after(322, 185, 4, "ft");
    unit_after(322, 140, 4, "ft");
    label(10, 98, "Skids");
    number_left(120, 72, 4, 1, "front behind", "ft");
    number_left(120, 27, 4, 0, "to the side", "ft");
    number_left(322, 72, 4, 1, "above", "ft");
    number_left(322, 27, 4, 0, "length", "ft");
}

// ---- surfaces ------------------------------------------------------------------

// The surface screens' three rows move together by the screen's offset;
// the low one is the pylons' and the helicopter's fins', whose windows are
// too short for element columns.
const float row_a = 281, row_b = 236, row_c = 191;
// Adding these to the three rows gives the wing 281/236/191, the horizontal stabiliser
// 288/243/198, the vertical stabiliser 219/174/129 and the low set 107/62/17.
const float wing_offset = 0, hstab_offset = 7, vstab_offset = -62, low_offset = -174;

// The planform and, on all but the pylons, the root's place.
static void planform(float off, int pylon)
{
    float a = row_a + off, b = row_b + off, c = row_c + off;
    number_above(53, a, 4, 0, "root chord", "ft");
    number_above(53, b, 4, 0, "tip chord", "ft");
    number_above(15, c, 4, 0, "length, root to tip", "ft");
    number_above(185, a, 4, 1, "sweep back", "deg");
    number_above(185, b, 4, 1, "dihedral (up)", "deg");
    // The pylon base has only two rows and returns early, so the third row, c, carries no root
    // field for pylons.
    if (pylon) {
        label(305, a + 28, "Pylon base");
        number_above(311, a, 4, 1, "behind the thrust centre", "ft");
        number_above(311, b, 4, 1, "out from the thrust centre", "ft");
        return;
    }
    // All other surfaces get three signed root fields at x 311, their captions starting at 305
    // under this heading.
    label(305, a + 28, "Root at 25% chord");
    number_above(311, a, 4, 1, "behind the ref. point", "ft");
    number_above(311, b, 4, 1, "right of the ref. point", "ft");
    number_above(311, c, 4, 1, "above the ref. point", "ft");
}

// The element count and its columns: each piece's number over its column,
// the incidence and the on/off boxes named left of the first column.
struct box_row {
    // The row's y matches its field row; the name is drawn 1 above it.
    float y;
    // The name is drawn right-aligned to end at x 100.
    const char* name;
};

static void element_columns(float off, int low, float incidence_y, const box_row* boxes, int n_boxes)
{
    char name[24];
    // This reads "pieces (4-8)" for wings and "pieces (2-8)" for stabilisers, within name[24].
    snprintf(name, sizeof name, "pieces (%d-8)", low);
    // The single-place count field sits at y 156 plus the offset: 156 for the wing, 163 for the
    // horizontal stabiliser and 94 for the vertical.
    number_left(90, 156 + off, 1, 0, name, nullptr);
    label(100 - text_width("piece"), incidence_y + 23, "piece");
    for (int e = 0; e < 8; e++) {
        char digit[4];
        snprintf(digit, sizeof digit, "%d", e + 1);
        // The column centres are 41 apart from 122: 122, 163, up to 409 for piece 8, each 23 above
        // the incidence row.
        label_centred(41.0f * (float)e + 104 + 18, incidence_y + 23, digit);
    }
    // Incidence is signed, so its caption ends at 104 - 12 = 92, left of the first column.
    number_left(104, incidence_y, 3, 1, "incidence, deg", nullptr);
    // When n_boxes is 0 the loop never reads boxes, so the helicopter's call can pass nullptr.
    for (int k = 0; k < n_boxes; k++) label(100 - text_width(boxes[k].name), boxes[k].y + 1, boxes[k].name);
}

// Wings 1 to 3 share the picture.
static void draw_wing(void)
{
    start_picture(472, 326);
    planform(wing_offset, 0);
    static const box_row boxes[] = {{77, "ailerons"}, {65, "spoilers"},    {53, "flaps"},
                                    {41, "slats"},    {29, "speedbrakes"}, {17, "drag rudders"}};
    // The six box rows run 12 apart, from 77 down to 17, under the incidence row at 111.
    element_columns(wing_offset, 4, 111, boxes, 6);
}

// Both sets' horizontal stabiliser: the trim range and the kind; the
// airplane's pieces also carry control boxes.

static void hstab_common(void)
{
    planform(hstab_offset, 0);
    // This trim field sits at y 28, fixed rather than offset, below the element columns.
    number_left(223, 28, 2, 0, "whole-stabilizer trim, up or down", "deg");
    // This "kind" choice shares the row of the pieces count, 163, right of it.
    choice_left(342, 163, hstab_type_width, "kind");
}

static void draw_plane_hstab(void)
{
    start_picture(472, 333);
    hstab_common();
    static const box_row boxes[] = {{84, "elevators"}, {72, "flaps"}, {60, "slats"}};
    element_columns(hstab_offset, 2, 118, boxes, 3);
}

static void draw_heli_hstab(void)
{
    start_picture(472, 333);
    hstab_common();
    // This has the same columns as the airplane's horizontal stabiliser, but with no control boxes
    // named.
    element_columns(hstab_offset, 2, 118, nullptr, 0);
}

// Both of the airplane's vertical stabilisers.
static void draw_plane_vstab(void)
{
    start_picture(473, 264);
    planform(vstab_offset, 0);
    static const box_row boxes[] = {{15, "rudder"}};
    // The single rudder row sits 34 below the incidence row at 49.
    element_columns(vstab_offset, 2, 49, boxes, 1);
}

// The helicopter's fins have no pieces to edit.
static void draw_heli_vstab(void)
{
    start_picture(473, 152);
    // The low offset puts the planform at 107/62/17, inside the 152-high window, and no element
    // columns are drawn.
    planform(low_offset, 0);
}

static void draw_pylons(void)
{
    start_picture(473, 152);
    planform(low_offset, 1);
}

// ---- bodies --------------------------------------------------------------------

// Station i's grid frames x 66 i + 10 .. 66 i + 73 and y0 - 64 .. y0 + 60;
// the section's zero height runs through its middle, 2 below y0.
const float station_step = 66;

static void section_editor(int stations, float y0)
{
    // The heading sits 66 above y0, 6 above the grid frames' top.
    label(10, y0 + 66, "Main station of each section, ft behind the reference point");
    for (int i = 0; i < stations; i++) {
        // Station i starts at 66 i + 10. With 11 stations the last starts at 670, and its frame
        // ends at 733 inside the 740-wide fuselage picture.
        float x = station_step * (float)i + 10;
        // The frame is 63 by 124, from y0 - 64 to y0 + 60.
        OGL_framerect(col_dark, x, y0 - 64, 63, 124);
        // The zero-height line runs inside the frame, 1 in from each side.
        OGL_line(col_shade, x + 1, y0 - 2, x + 62, y0 - 2);
    }
    // This needs stations of at least 1. With 7 stations, last is 406.
    float last = station_step * (float)(stations - 1) + 10;
    // The front-end toggle sits over the first station, with its caption after its arrows.
    choice_arrows(10, y0 + end_toggle_rise, end_toggle_width);
    label(10 + end_toggle_width + 19, y0 + end_toggle_rise + 1, "front end");
    choice_arrows(last, y0 + end_toggle_rise, end_toggle_width);
    // The rear-end toggle sits over the last station, with its caption right-aligned to its left
    // so it stays inside the picture.
    label(last - caption_gap - text_width("rear end"), y0 + end_toggle_rise + 1, "rear end");
    // The strip runs from the first frame's left edge to the last frame's right edge, last + 63,
    // and is 15 high.
    OGL_framerect(col_shade, 10, y0 - 80, last + 63 - 10, 15);
    // (last + 73) / 2 is the midpoint of 10 and last + 63, so the note centres over the strip.
    label_centred((last + 73) / 2, y0 - 76, "click in this strip to copy a section onto the one beside it");
    label(10, y0 - 96, "Offset of the point last picked in each section from its main station, ft");
}

static void grid_width(float x, float y)
{
    number_left(x, y, 3, 0, "width of the grids below", "ft");
}

static const char* const grid_note =
    "Drag a point in a grid to move it: each grid holds the right half of its section, top to bottom, mirrored "
    "onto the left. A CLOSED end section is a single point.";

static void draw_fuselage(void)
{
    start_picture(740, 391);
    // The grid width field and the wash switch share row 338. The drag coefficient field sits 47
    // below.
    grid_width(256, 338);
    choice_left(532, 338, yes_no_width, "in the propeller's wash");
    number_left(156, 291, 4, 0, "drag coefficient", nullptr);
    paragraph(260, 301, 470, grid_note);
    // With y0 138 the grid frames span 74 to 198, between the note above and the offset label at
    // 42.
    section_editor(11, 138);
}

// The nacelles' and the wheel fairings' screens differ in their switch.
static void small_body(const char* fitted)
{
    // This is shared by A_NACE and A_FAIR, both 476 by 427 in main's table.
    start_picture(476, 427);
    choice_left(222, 374, yes_no_width, fitted);
    grid_width(167, 327);
    paragraph(240, 346, 230, grid_note);
    section_editor(7, 174);
}

static void draw_nacelles(void) { small_body("nacelles fitted"); }
static void draw_fairings(void) { small_body("wheel fairings fitted"); }

static void draw_tanks(void)
{
    // This is the small body's layout raised by 131: 374 to 505, 327 to 458, 346 to 477 and 174 to
    // 305. That leaves room below for the place fields.
    start_picture(476, 558);
    choice_left(222, 505, yes_no_width, "tank or float fitted");
    grid_width(167, 458);
    paragraph(240, 477, 230, grid_note);
    section_editor(7, 305);
    label(10, 144, "Its place, from the reference point (a mirrored pair when to the side):");
    number_left(129, 118, 4, 1, "behind", "ft");
    number_left(129, 73, 4, 0, "to the side", "ft");
    number_left(129, 28, 4, 1, "above", "ft");
}

// ---- expert screens --------------------------------------------------------------

// A file-name field's box is left of its name: x - 20 .. x.
static void file_box(float x, float y)
{
    // The box spans x - 20 to x - 2 and y - 7 to y + 12, ending 2 short of the name's start.
    MACIBM_button(x - 20, y - 7, x - 2, y + 12, 1);
}

// The four airfoils of a part: root and tip at two Reynolds numbers.
static void airfoils(void)
{
    label(48, 56, "root airfoil");
    label(280, 56, "tip airfoil");
    label(4, 39, "Re 1");
    label(4, 20, "Re 2");
    // The four boxes pair each column's x, 68 root and 300 tip, with the Re rows at 38 and 19.
    file_box(68, 38);
    file_box(300, 38);
    file_box(68, 19);
    file_box(300, 19);
    // The paragraph starts at y 94, above the column heads at 56.
    paragraph(4, 94, 516,
              "Click a box to choose an airfoil file. A second Reynolds number's pair is optional: the "
              "flight model blends the two by each piece's Reynolds number in flight.");
}

static void draw_x_prop(void)
{
    start_picture(525, 111);
    airfoils();
}

// Wings 1 to 3 and the airplane's horizontal stabiliser may sweep.
static void draw_x_swept(void)
{
    // This is drawn for both PX_WING and PX_HSTB, so the two files are the same picture.
    start_picture(524, 155);
    airfoils();
    // The sweep switch and its maximum share row 121, above the airfoil rows.
    choice_left(183, 121, yes_no_width, "variable sweep");
    number_left(474, 121, 3, 1, "maximum sweep, deg", nullptr);
}

static void draw_x_small(void)
{
    // This is drawn for both PX_VSTB and HX_HSTB. It differs from draw_x_prop only in being one
    // pixel narrower and shorter.
    start_picture(524, 110);
    airfoils();
}

static void draw_x_special(void)
{
    start_picture(657, 524);
    label(20, 500, "JATO (jet assisted take-off)");
    number_left(82, 474, 4, 1, "behind", "ft");
    number_left(82, 429, 4, 1, "above", "ft");
    number_left(82, 384, 3, 0, "angle", "deg");
    number_left(82, 339, 7, 0, "thrust", "lb");
    number_left(82, 294, 3, 0, "burn", "sec");
    label(220, 500, "Mixed controls");
    number_left(375, 474, 3, 0, "tail differential for roll", "deg");
    number_left(375, 429, 3, 0, "tail differential for yaw", "deg");
    // Only the stick-back droop is signed, so its caption ends 6 further left than the flap
    // droop's.
    number_left(341, 384, 3, 1, "aileron droop, stick back", "deg");
    number_left(341, 339, 3, 0, "aileron droop with flaps", "deg");
    choice_left(344, 295, yes_no_width, "arresting hook");
    choice_left(461, 295, yes_no_width, "anti-ice");
    choice_left(614, 295, yes_no_width, "voice call-outs");
    label(20, 250, "Automatic");
    choice_left(165, 224, yes_no_width, "speedbrakes");
    choice_left(165, 182, yes_no_width, "fuselage brakes");
    choice_left(165, 140, yes_no_width, "wing sweep");
    label(20, 60, "Drag devices, frontal area");
    number_left(217, 28, 3, 0, "fuselage speedbrakes", "sq ft");
    number_left(504, 28, 5, 0, "parachute", "sq ft");
}

static void draw_x_vtol(void)
{
    start_picture(484, 330);
    choice_left(149, 294, yes_no_width, "thrust vectoring");
    number_left(363, 294, 3, 0, "hub to nacelle pivot", "ft");
    label(20, 254, "Blade pitch change at full stick, hovering");
    number_left(328, 228, 2, 0, "pitch stick", "deg");
    number_left(328, 183, 2, 0, "roll stick", "deg");
    label(20, 144, "Puffers (air jets for hover), moment at full stick");
    number_left(188, 118, 6, 0, "pitch", "ft lb");
    number_left(188, 73, 6, 0, "roll", "ft lb");
    number_left(188, 28, 6, 0, "yaw", "ft lb");
}

// Both sets: the low-speed rows hold the rates the stick commands, the
// high-speed rows the angles, with the low-speed rate gains again.
static void draw_x_stability(void)
{
    start_picture(726, 505);
    // Both crossover speeds take the same mph/kts unit as the view screens' speeds.
    number_left(204, 456, 4, 0, "low-speed system below", speed_unit);
    number_left(471, 456, 4, 0, "high-speed system above", speed_unit);
    paragraph(20, 420, 690, "Between the two speeds the systems blend smoothly into each other.");
    static const char* const axes[3] = {"pitch", "yaw", "roll"};
    label(20, 372, "Low speed: the stick commands a rate");
    label(96, 350, "rate at full stick");
    label(347, 350, "gain on the rate error");
    for (int k = 0; k < 3; k++) {
        // The low-speed axis rows are 45 apart at 330, 285 and 240, under the column heads at 350.
        float y = 330 - 45.0f * (float)k;
        number_left(102, y, 3, 0, axes[k], "deg/s");
    }
    label(20, 165, "High speed: the stick commands an angle (roll: a rate)");
    label(96, 143, "angle at full stick");
    label(273, 143, "gain on the angle error");
    label(468, 143, "rate gain, as at low speed");
    for (int k = 0; k < 3; k++) {
        // The high-speed rows are at 123, 78 and 33. Roll keeps deg/s because at high speed it
        // still commands a rate.
        float y = 123 - 45.0f * (float)k;
        number_left(102, y, 3, 0, axes[k], k == 2 ? "deg/s" : "deg");
    }
}

// ---- main --------------------------------------------------------------------

int main(int argc, char** argv)
{
    std::string folder;
    // Exits with 2 if the folder argument is not accepted, before anything is drawn or written.
    if (!program_folder_argument(argc, argv, "gen_15_pictures", &folder)) return 2;
    assign_window_colours();
    // This is set for all the drawing below and cleared once every picture is written.
    to_array = 1;
    // Each entry's size must equal the size its draw function passes to start_picture. A mismatch
    // is not detected here.
    static const struct {
        const char* name;
        int w, h;
        void (*draw)(void);
    } pictures[] = {
        {"P_VIEW", 590, 433, draw_plane_view},   {"H_VIEW", 590, 208, draw_heli_view},
        {"A_PANL", 662, 553, draw_panel},        {"A_FORC", 385, 152, draw_force_feedback},
        {"A_ENGN", 780, 461, draw_engines},      {"A_PROP", 500, 528, draw_propellers},
        {"H_ROTR", 507, 370, draw_rotor_system}, {"P_CONT", 686, 326, draw_control_geometry},
        {"A_WTBL", 403, 346, draw_weight_balance}, {"A_GEAR", 460, 516, draw_landing_gear},
        {"P_WING", 472, 326, draw_wing},         {"P_HSTB", 472, 333, draw_plane_hstab},
        {"P_VSTB", 473, 264, draw_plane_vstab},  {"P_PYLN", 473, 152, draw_pylons},
        {"H_HSTB", 472, 333, draw_heli_hstab},   {"H_VSTB", 473, 152, draw_heli_vstab},
        {"A_FUSE", 740, 391, draw_fuselage},     {"A_NACE", 476, 427, draw_nacelles},
        {"A_MISC", 476, 558, draw_tanks},        {"A_FAIR", 476, 427, draw_fairings},
        {"AX_PROP", 525, 111, draw_x_prop},      {"PX_WING", 524, 155, draw_x_swept},
        {"PX_HSTB", 524, 155, draw_x_swept}, {"PX_VSTB", 524, 110, draw_x_small},
        {"HX_HSTB", 524, 110, draw_x_small},     {"PX_SPCN", 657, 524, draw_x_special},
        {"PX_VCCN", 484, 330, draw_x_vtol},      {"AX_ASTB", 726, 505, draw_x_stability},
    };
    int ok = 1;
    // Each picture is drawn and then written before the next one is started, because all of them
    // share the one rgb_array.
    for (const auto& p : pictures) {
        p.draw();
        std::string path = folder + "bitmaps/AirWrght/" + p.name + ".BMP";
        if (!write_bmp(path.c_str(), rgb_array, p.w, p.h, 800)) {
            // A failed write is reported, but the loop goes on, so the remaining pictures are
            // still written.
            fprintf(stderr, "gen_15_pictures: cannot write %s\n", path.c_str());
            ok = 0;
        }
    }
    to_array = 0;
    // Returns 0 when every picture was written, 1 if any write failed, and 2 earlier for a bad
    // argument.
    return ok ? 0 : 1;
}
