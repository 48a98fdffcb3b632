// Writes into the program folder given as the one argument (ending in '/')
// Terrawright's four screen pictures in "bitmaps/TerraWrt/", 800 x 600 each,
// one per edit mode: "TW_MAP" terrain, "TW_OBS" obstacles, "TW_APT" airports
// and runways, "TW_NAV" navaids. Each holds the menu bar as the shell draws
// it and, on the window body's grey, the captions and units of the fields,
// the labels beside the radio boxes the program draws, and the buttons that
// the program only hit-tests (map zoom and pan, list arrows, add and delete),
// each at the place its screen tests. The map rectangle stays black: the map
// is drawn over it every frame. The places where the screens draw values and
// names stay plain. Drawn with the library's own software drawing into
// rgb_array.
//
// Sections: drawing, map screens, terrain, obstacles, airports, navaids, main.
#include "HL_MNW.h"
#include "UTILS.h"
#include "picture_labels.h"

// ---- drawing -------------------------------------------------------------------

// The map buttons' and the diagram's symbols: stroke width in units.
const float stroke = 2;

// The digit wheel draws its sign 6 units left of x + 3 and its places of 10
// from x + 3: the caption ends left of the sign, the unit starts after the
// last place.
const float caption_gap = 5;

static void number_left(float x, float y, int digits, int sign, const char* caption, const char* unit)
{
    float end = x - caption_gap - (sign ? 6.0f : 0.0f);
    if (caption) label(end - text_width(caption), y + 1, caption);
    if (unit) label(x + 10.0f * (float)digits + 4, y + 1, unit);
}

// A button the program only hit-tests, on the box it tests: drawn a unit
// inside, so that buttons that share an edge stand apart (in_inset_button).
static void raised_box(const win_box& b)
{
    float x1 = b.x1, y1 = b.y1, x2 = b.x2, y2 = b.y2;
    OGL_fillrect(col_body, x1 + 1, y1 + 1, x2 - x1 - 1, y2 - y1 - 1);
    MACIBM_button(x1 + 1, y1 + 1, x2 - 1, y2 - 1, 1);
    MACIBM_button(x1 + 2, y1 + 2, x2 - 2, y2 - 2, 1);
}

static void text_button(const win_box& b, const char* text)
{
    raised_box(b);
    label_centred((b.x1 + b.x2) / 2, (float)intround((b.y1 + b.y2) / 2 - 3), text);
}

// A triangle pointing left or right with its tip at (tip_x, cy).
static void side_arrow(float tip_x, float cy, int right, int columns)
{
    for (int c = 0; c < columns; c++) {
        float x = right ? tip_x - (float)c : tip_x + (float)c;
        OGL_line(col_ink, x, cy - (float)c, x, cy + (float)c);
    }
}

enum pointing { point_up, point_down, point_left, point_right };

static void arrow_button(const win_box& b, pointing p)
{
    raised_box(b);
    float cx = (float)intround((b.x1 + b.x2) / 2), cy = (float)intround((b.y1 + b.y2) / 2);
    const int size = 5;
    if (p == point_up) arrow(cx, cy + 2, 1, size);
    if (p == point_down) arrow(cx, cy - 2, 0, size);
    if (p == point_left) side_arrow(cx - 2, cy, 0, size);
    if (p == point_right) side_arrow(cx + 2, cy, 1, size);
}

// "+" (plus 1) or "-" (plus 0) in the middle of a zoom button.
static void zoom_button(const win_box& b, int plus)
{
    raised_box(b);
    float cx = (float)intround((b.x1 + b.x2) / 2), cy = (float)intround((b.y1 + b.y2) / 2);
    OGL_fillrect(col_ink, cx - 5, cy - 1, 11, stroke);
    if (plus) OGL_fillrect(col_ink, cx - 1, cy - 5, stroke, 11);
}

// The library's pick list at (x, y): the arrows that step it and the dark
// track its thumb slides in, right of the rows; the rows stay plain.
static void pick_list(float x, float y, const char* names, const char* ids)
{
    label(x + 8, y + 77, names);
    label(x + 239, y + 77, ids);
    OGL_framerect(col_dark, x + 1, y - 65, 271, 137);
    well(x + 279, y - 49, x + 295, y + 56, col_shade);
    // Raised on the boxes the list takes their clicks on: a button's bevel
    // lies a unit inside the box it is given.
    const win_box up = name_list_arrow_box(x, y, 1), down = name_list_arrow_box(x, y, 0);
    arrow_button({up.x1 - 1, up.y1 - 1, up.x2 + 1, up.y2 + 1}, point_up);
    arrow_button({down.x1 - 1, down.y1 - 1, down.x2 + 1, down.y2 + 1}, point_down);
}

// The view under the menu bar, then the bar with the menu titles as the shell draws it.
static void start_picture(void)
{
    memset(rgb_array, 0, rgb_array_bytes);
    MACIBM_main_view_frame();
    OGL_fillrect(col_body, 0, 0, 800, 583);
}

// ---- map screens ----------------------------------------------------------------

// The map rectangle, black and sunk into the body.
static void map_area(void)
{
    OGL_fillrect(col_ink, map_x1, map_y1, map_x2 - map_x1 + 1, map_y2 - map_y1 + 1);
    MACIBM_button(map_x1 - 1, map_y1 - 1, map_x2 + 1, map_y2 + 1, 0);
}

// Zoom and pan, at the boxes both map screens test.
static void map_buttons(void)
{
    zoom_button(map_zoom_in_box, 1);
    zoom_button(map_zoom_out_box, 0);
    arrow_button(map_pan_up_box, point_up);
    arrow_button(map_pan_left_box, point_left);
    arrow_button(map_pan_right_box, point_right);
    arrow_button(map_pan_down_box, point_down);
}

// A radio box's label after the box the program draws at (x, y), and an
// optional hint below it.
// The terrain and obstacle screens show the mouse's latitude and longitude
// in degrees, minutes and seconds at the foot of the column.
static void mouse_readout_captions(void)
{
    label(4, 30, "Lat");
    label(4, 12, "Lon");
    label(136, 30, "dms");
    label(136, 12, "dms");
}

static void radio_label(float x, float y, const char* text, const char* hint, float hint_width)
{
    label(x + 12, y + 1, text);
    if (hint) paragraph(x + 12, y - 11, hint_width, hint);
}

// ---- terrain ----------------------------------------------------------------------

static void draw_terrain(void)
{
    start_picture();
    map_area();
    map_buttons();

    label(4, 568, "Square corner");
    number_left(60, 548, 2, 1, "Lat", "deg");
    number_left(50, 503, 3, 1, "Lon", "deg");
    label(4, 527, "minus: south, west");

    label(4, 473, "Mouse on the map:");
    const float x = 10, hint_width = 140;
    radio_label(x, 459, "Move a point", "drag the grid point nearest the mouse; the border points stay", hint_width);
    radio_label(x, 390, "Pick a point", nullptr, hint_width);
    label(22, 378, "for its elevation:");
    number_left(57, 360, 5, 1, "Elev", "ft");
    radio_label(x, 324, "Water or land", "a click switches a cell", hint_width);
    radio_label(x, 280, "Turn a texture", "click a cell of a custom texture", hint_width);
    radio_label(x, 236, "Paint the texture below", nullptr, hint_width);

    // The custom texture list's scroll bars; the rows between them are the program's.
    arrow_button(texture_list_up_box, point_up);
    arrow_button(texture_list_down_box, point_down);
    label(4, 42, "Click a name for its bitmap");
    mouse_readout_captions();
}

// ---- obstacles --------------------------------------------------------------------

// The map's symbol of each kind, in ink, around (x, y): the shapes the map
// draws, so that the legend explains the map.
static void kind_symbol(int kind, float x, float y)
{
    auto l = [x, y](float x1, float y1, float x2, float y2) { OGL_line(col_ink, x + x1, y + y1, x + x2, y + y2); };
    switch (kind) {
    case 2: OGL_framerect(col_ink, x - 2, y - 2, 5, 5); break;
    case 3: l(-2, -2, 0, 2); l(2, -2, 0, 2); break;
    case 4: l(-4, 2, 4, 2); l(-2, -2, -2, 2); l(2, -2, 2, 2); break;
    case 5:
        l(-3, 2, 3, 2); l(-3, -2, 3, -2); l(-3, 2, -1, 0); l(-1, 0, -3, -2); l(3, 2, 1, 0); l(1, 0, 3, -2);
        break;
    case 6: OGL_framerect(col_ink, x - 1, y - 2, 2, 5); break;
    case 8: l(-2, -2, 2, 2); l(3, -2, -1, 2); break;
    default: break;
    }
}

static void draw_obstacles(void)
{
    start_picture();
    map_area();
    map_buttons();

    label(4, 568, "Obstacles of");
    label(4, 558, "this square");

    label(4, 453, "Mouse on the map:");
    const float x = 10, hint_width = 140;
    radio_label(x, 438, "Delete", nullptr, hint_width);
    radio_label(x, 423, "Drag", nullptr, hint_width);
    radio_label(x, 408, "Select", nullptr, hint_width);
    label(4, 393, "Place a new:");
    static const struct {
        int kind;
        float y;
        const char* name;
    } kinds[] = {
        {2, 378, "Building"}, {3, 363, "Radio mast"}, {4, 348, "Power pylon"},
        {5, 333, "Tower, wide top"},    {6, 318, "Chimney"},    {8, 303, "Custom object"},
    };
    for (const auto& k : kinds) {
        radio_label(x, k.y, k.name, nullptr, hint_width);
        kind_symbol(k.kind, 150, k.y + 4);
    }

    label(4, 289, "Selected obstacle");
    number_left(114, 269, 4, 0, "Height, ft", nullptr);
    label(4, 247, "Selected custom object");
    number_left(124, 228, 3, 0, "Heading, deg", nullptr);
    label(9, 188, "Object file (click):");
    const win_box& f = object_file_box;
    MACIBM_button(f.x1, f.y1, f.x2, f.y2, 0);
    paragraph(4, 150, 160,
              "Delete, drag and select take the object of this square nearest the click. A new obstacle "
              "gets the height of the one selected before it.");
    mouse_readout_captions();
}

// ---- airports ---------------------------------------------------------------------

// The runway diagram's rectangle, dark so that the runways stand out.
const float diagram_x1 = 325, diagram_y1 = 155, diagram_x2 = 778, diagram_y2 = 539;

static void draw_airports(void)
{
    start_picture();
    label(28, 565, "Airports and runways of the whole world");
    pick_list(20, 469, "Airport", "ID");

    text_button(delete_airport_box, "Delete this airport");
    text_button(add_airport_box, "Add an airport before this one");

    label(25, 347, "Runways");
    OGL_framerect(col_dark, 21, 155, 62, 189);
    text_button(delete_runway_box, "Delete this runway");
    text_button(add_runway_box, "Add a runway");
    paragraph(95, 335, 195,
              "Type on the keyboard to rename the airport selected in the list. Click a runway in the "
              "list or in the diagram to select it.");
    paragraph(95, 205, 200,
              "Each airport's runways are kept in order: the longest and widest first, the ones numbered "
              "99 last.");

    label(diagram_x1 + 5, 545, "Runway diagram, to scale");
    well(diagram_x1, diagram_y1, diagram_x2, diagram_y2);
    arrow_button(diagram_left_box, point_left);
    arrow_button(diagram_right_box, point_right);
    arrow_button(diagram_down_box, point_down);
    arrow_button(diagram_up_box, point_up);
    zoom_button(diagram_zoom_in_box, 1);
    zoom_button(diagram_zoom_out_box, 0);

    // The selected airport, on the row y 119.
    label(18, 140, "Selected airport");
    number_left(115, 119, 5, 1, "Elevation", "ft");
    label(275 - caption_gap - text_width("ID"), 120, "ID");
    label(457 - caption_gap - text_width("Tower"), 120, "Tower");
    choice_arrows(457, 119, 5);
    label(653 - caption_gap - text_width("Buildings"), 120, "Buildings");
    choice_arrows(653, 119, 5);

    // The selected runway: the numbered end's row y 74, the other end's y 29.
    static const struct {
        float x;
        const char* caption;
    } runway_captions[] = {
        {24, "Latitude"}, {116, "Longitude"}, {223, "No."}, {250, "Side"}, {288, "Heading"},
        {389, "Length, ft"}, {469, "Width, ft"}, {540, "Slope"}, {598, "Lights"}, {654, "Approach lights"},
    };
    for (const auto& c : runway_captions) label(c.x, 93, c.caption);
    label(18, 104, "Selected runway");
    label(540, 104, "numbered end:");
    label(540, 51, "other end:");
    choice_arrows(256, 74, -5);
    for (float y : {74.0f, 29.0f}) {
        choice_arrows(540, y, 16);
        choice_arrows(598, y, 16);
        choice_arrows(654, y, 57);
    }
    label(263 - caption_gap - text_width("Surface"), 30, "Surface");
    choice_arrows(263, 29, 20);
}

// ---- navaids ----------------------------------------------------------------------

static void draw_navaids(void)
{
    start_picture();
    label(36, 560, "Navaids of the whole world,");
    label(36, 550, "one type at a time");

    pick_list(370, 468, "Navaids of the chosen type", "ID");
    paragraph(680, 530, 115, "Type on the keyboard to rename the navaid selected in the list.");
    text_button(delete_navaid_box, "Delete this navaid");
    text_button(add_navaid_box, "Add a navaid of the chosen type");

    label(36, 322, "Type");
    static const struct {
        float y;
        const char* name;
    } types[] = {
        {305, "NDB"},         {281, "VOR"},          {257, "ILS localizer"}, {233, "Glide slope"},
        {209, "Localizer"},   {185, "Outer marker"}, {161, "Middle marker"}, {137, "Inner marker"},
    };
    for (const auto& t : types) label(48, t.y + 1, t.name);

    // The selected navaid's fields, their captions in one column.
    const float captions_x = 300;
    label(captions_x, 323, "Identifier");
    static const struct {
        float x, y;
        int digits;
        const char *caption, *unit;
    } fields[] = {
        {401, 244, 7, "Latitude", "deg"}, {391, 201, 8, "Longitude", "deg"}, {391, 158, 5, "Elevation", "ft"},
        {391, 115, 5, "Heading", "deg"},  {391, 72, 5, "Frequency", nullptr},
    };
    for (const auto& f : fields) {
        label(captions_x, f.y + 1, f.caption);
        number_left(f.x, f.y, f.digits, 0, nullptr, f.unit);
    }
    label(480, 116, "a glide slope keeps its slope angle");
    label(450, 73, "110.30 MHz is 11030; 350 kHz is 00350");
}

// ---- main ---------------------------------------------------------------------------

int main(int argc, char** argv)
{
    std::string folder;
    if (!program_folder_argument(argc, argv, "gen_15_pictures", &folder)) return 2;
    assign_window_colours();
    APPLICATION_setupmenus();          // the bar's titles
    to_array = 1;
    static const struct {
        const char* name;
        void (*draw)(void);
    } pictures[] = {
        {"TW_MAP", draw_terrain}, {"TW_OBS", draw_obstacles}, {"TW_APT", draw_airports}, {"TW_NAV", draw_navaids},
    };
    int ok = 1;
    for (const auto& p : pictures) {
        p.draw();
        std::string path = folder + "bitmaps/TerraWrt/" + p.name + ".BMP";
        if (!write_bmp(path.c_str(), rgb_array, 800, 600, 800)) {
            fprintf(stderr, "gen_15_pictures: cannot write %s\n", path.c_str());
            ok = 0;
        }
    }
    to_array = 0;
    return ok ? 0 : 1;
}
