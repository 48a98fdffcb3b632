// Terrawright started as its entry starts it, on the virtual display: the
// start-up notice box over the start-up picture, the pick list's middle row
// in the pulsing green, the desktop's close request taken as Quit, a
// press that a menu or a question took dragging nothing on the map, the
// keys typed into an airport's or navaid's name, and every screen's buttons
// held to the pixels their pictures draw.
#include <gtest/gtest.h>

#include "HL_BTN.h"
#include "HL_FUNCT.h"
#include "HL_GRAPH.h"
#include "HL_MNW.h"
#include "UTILS.h"
#include "box_pixels.h"
#include "editor_gl.h"
#include "host_test.h"
#include "terrawright_gl.h"
#include "test_support.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

// The colour table's greys: 6 light, 12 face, 18 frame, 22 dark, 29 black.
static const int light = 204, face = 153, frame_grey = 102, dark = 51;

static int greys_in(int x, int y, int w, int h, int v) { return count_shown(x, y, w, h, v, v, v); }

TEST(TerrawrightProgram, StartsBehindTheNoticeBoxAndQuitsOnTheCloseRequest)
{
    MACIBM_init();
    // The start-up picture is shown with the progress bar's first step.
    MACIBM_showinit(1);
    // The box: black inside, its left and top edges dark, right and bottom lighter.
    EXPECT_TRUE(shows(100, 100, 0, 0, 0));
    EXPECT_GT(greys_in(10, 30, 1, 150, dark), 140);
    EXPECT_GT(greys_in(20, 195, 280, 1, dark), 270);
    EXPECT_GT(greys_in(309, 30, 1, 150, frame_grey), 140);
    EXPECT_GT(greys_in(20, 20, 280, 1, frame_grey), 270);
    // A tip in light grey under the top, a display note in yellow, the two fixed lines in face grey.
    EXPECT_GT(greys_in(15, 179, 280, 8, light), 40);
    EXPECT_GT(count_shown(15, 109, 280, 8, 255, 255, 51), 40);
    EXPECT_GT(greys_in(15, 49, 280, 8, face), 40);
    EXPECT_GT(greys_in(15, 29, 280, 8, face), 40);

    terrawright_start();
    frames(3);
    EXPECT_EQ(initing, 0);
    EXPECT_EQ(msc.edit_mode, mode_terrain);
    EXPECT_GT(apt_wrl_max, 0);

    const host_event close_request = {HE_CLOSE, 0, 0, 0, 0};
    host_test_push_event(close_request);
    frames(3);
    EXPECT_EQ(gdone, 1);
    EXPECT_EQ(read_file(prf_path), "I\n511 version\n33\n-119\n0\n200\n0\n0\n");
}

TEST(TerrawrightProgram, ThePickListShowsItsMiddleRowInThePulsingGreen)
{
    // A stopped clock holds the pulse at its middle: at its peak it is the
    // other rows' green, and a real clock lands there now and then.
    host_test_clock(1000, 0);
    MACIBM_init();
    terrawright_start();
    frames(2);
    // Two frames' colours apart, each row read where the shown picture has it.
    MACIBM_event_proc();
    OGL_plot_background();
    // On black, whatever the screen's picture holds there.
    OGL_fillrect(29, 290, 280, 300, 50);
    int index = 3;
    plot_name_list(300, 300, apt_name, apt_id, &index, 0, apt_wrl_max);
    OGL_sbuf();
    int g = (int)(col_rgb[58][1] * 255 + 0.5f), r = (int)(col_rgb[58][0] * 255 + 0.5f);
    const float* other = col_rgb[48];
    int orr = (int)(other[0] * 255 + 0.5f), og = (int)(other[1] * 255 + 0.5f), ob = (int)(other[2] * 255 + 0.5f);
    EXPECT_GT(count_shown(308, 300, 228, 8, r, g, r), 20);
    EXPECT_EQ(count_shown(308, 300, 228, 8, orr, og, ob), 0);
    EXPECT_GT(count_shown(308, 310, 228, 8, orr, og, ob), 20);
    EXPECT_EQ(count_shown(308, 310, 228, 8, r, g, r), 0);
    // The id column pulses with its name.
    EXPECT_GT(count_shown(539, 300, 30, 8, r, g, r), 5);
    EXPECT_EQ(count_shown(539, 300, 30, 8, orr, og, ob), 0);
    EXPECT_GT(count_shown(539, 310, 30, 8, orr, og, ob), 5);
}

// Terrawright on its terrain map, where points follow a held button.
static void start_on_the_terrain_map(void)
{
    MACIBM_init();
    terrawright_start();
    msc.edit_mode = mode_terrain;
    msc.map_mode = map_mode_move;
    frames(2);
}

// Opens the item's menu, presses on the item at x, over the map, holds the
// button and moves it 40 units on over the map. Where it was pressed.
static void press_menu_item_and_drag(int item, float x, float* y)
{
    const int menu = item / 100;
    open_menu(menu);
    frames(2);
    ASSERT_EQ(mnw.menu_up, menu);
    *y = (mnw.itemy1[item] + mnw.itemy2[item]) / 2;
    ASSERT_TRUE(x > map_x1 && x < map_x2 && *y > map_y1 && *y < map_y2) << "the item lies over the map";
    host_test_push_event({HE_MOUSEMOVE, 0, (int)x, (int)(600 - *y), 0});
    host_test_push_event({HE_BUTTONDOWN, 0, (int)x, (int)(600 - *y), 0});
    host_test_push_frame_break();
    frames(3);
    host_test_push_event({HE_MOUSEMOVE, 0, (int)x + 40, (int)(600 - *y) + 40, 0});
    host_test_push_frame_break();
    frames(3);
}

TEST(TerrawrightProgram, AMenuChoiceOverTheMapDragsNoPointWhileItsButtonIsHeld)
{
    start_on_the_terrain_map();
    ASSERT_EQ(msc.map_dirty, 0);
    static float lat[square_cols][square_rows], lon[square_cols][square_rows];
    memcpy(lat, planelat, sizeof lat);
    memcpy(lon, planelon, sizeof lon);

    float zoom = msc.map_zoom;
    const float x = mnw.itemx2[item_zoom_in] - 10;
    float y = 0;
    press_menu_item_and_drag(item_zoom_in, x, &y);
    EXPECT_GT(msc.map_zoom, zoom) << "the command ran";
    EXPECT_EQ(msc.map_dirty, 0);
    EXPECT_EQ(memcmp(lat, planelat, sizeof lat), 0);
    EXPECT_EQ(memcmp(lon, planelon, sizeof lon), 0);

    // A fresh press on the map drags as ever.
    host_test_push_event({HE_BUTTONUP, 0, (int)x + 40, (int)(600 - y) + 40, 0});
    host_test_push_event({HE_BUTTONDOWN, 0, (int)x + 40, (int)(600 - y) + 40, 0});
    host_test_push_frame_break();
    frames(2);
    EXPECT_EQ(msc.map_dirty, 1);
    EXPECT_NE(memcmp(lat, planelat, sizeof lat), 0);
    host_test_push_event({HE_BUTTONUP, 0, (int)x + 40, (int)(600 - y) + 40, 0});
    frames(1);

    // A press that opens a window, and the press on that window that closes
    // it held while the mouse moves on over the map.
    const std::string folder = app_path, scratch = test_scratch_folder();
    std::filesystem::create_directories(scratch + "additional nav data/+030-120");
    write_file(scratch + "additional nav data/+030-120/+034-119.env", "cut short");
    struct Case {
        const char* what;
        int dirty;                  // the square changed: the save question comes first
        const char* program_folder; // where the squares are read
        float open_x, open_y;       // the press that opens the window
        float close_x, close_y;     // the press that closes it, over the map
    };
    const Case cases[] = {
        {"the save question's Cancel", 1, folder.c_str(), 75, 560, 480, 272},
        {"a notice's O.K.", 0, scratch.c_str(), 75, 560, 400, 225},
        {"the open dialog's Cancel", 0, folder.c_str(), 60, 192, 400, 531},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        snprintf(app_path, path_max, "%s", c.program_folder);
        msc.map_dirty = c.dirty;
        memcpy(lat, planelat, sizeof lat);
        click(c.open_x, c.open_y);
        int px = (int)c.close_x, py = (int)(600 - c.close_y);
        host_test_push_event({HE_MOUSEMOVE, 0, px, py, 0});
        host_test_push_event({HE_BUTTONDOWN, 0, px, py, 0});
        host_test_push_frame_break();
        host_test_push_event({HE_MOUSEMOVE, 0, px + 40, py - 30, 0});
        host_test_push_frame_break();
        frames(4);
        EXPECT_EQ(mnw.topwin, win_main);
        EXPECT_EQ(msc.map_latfile, 33.0f);
        EXPECT_EQ(msc.map_dirty, c.dirty);
        EXPECT_EQ(memcmp(lat, planelat, sizeof lat), 0);
        host_test_push_event({HE_BUTTONUP, 0, px + 40, py - 30, 0});
        frames(1);
    }
    snprintf(app_path, path_max, "%s", folder.c_str());
}

// A press on a menu's separator over the map closes the menu and is taken:
// held and moved, it drags no point under it.
TEST(TerrawrightProgram, APressOnAMenuSeparatorOverTheMapDragsNoPoint)
{
    start_on_the_terrain_map();
    static float lat[square_cols][square_rows], lon[square_cols][square_rows];
    memcpy(lat, planelat, sizeof lat);
    memcpy(lon, planelon, sizeof lon);

    const int it = item_special_rule_1;
    const float x = (mnw.itemx1[it] + mnw.itemx2[it]) / 2;
    float y = 0;
    press_menu_item_and_drag(it, x, &y);
    EXPECT_EQ(mnw.menu_up, -1);
    EXPECT_EQ(msc.map_dirty, 0);
    EXPECT_EQ(memcmp(lat, planelat, sizeof lat), 0);
    EXPECT_EQ(memcmp(lon, planelon, sizeof lon), 0);
    host_test_push_event({HE_BUTTONUP, 0, (int)x + 40, (int)(600 - y) + 40, 0});
    frames(1);
}

// The airport and navaid screens, chosen from the Edit menu: each key that
// types no character, as the display reports it, leaves the selected name
// and its database as they were; letters typed around them land.
TEST(TerrawrightProgram, KeysThatTypeNoCharacterLeaveTheSelectedNameAlone)
{
    MACIBM_init();
    terrawright_start();
    frames(2);
    struct Screen {
        int item;
        char* (*name)(void);
        int* dirty;
    };
    const Screen screens[] = {
        {item_edit_airports, [] { return apt_name[msc.apt_index]; }, &msc.apt_dirty},
        {item_edit_navaids, [] { return nav_name[msc.nav_index]; }, &msc.nav_dirty},
    };
    for (const Screen& s : screens) {
        choose(menu_edit, s.item);
        frames(3);
        ASSERT_EQ(msc.edit_mode, s.item);
        snprintf(s.name(), 40, "Riverside Municipal");
        *s.dirty = 0;
        // In one frame: the name would show what any of them typed.
        for (const display_key& k : keys_typing_nothing()) feed_display_key(k);
        host_test_push_frame_break();
        frames(2);
        EXPECT_STREQ(s.name(), "Riverside Municipal") << s.item;
        EXPECT_EQ(*s.dirty, 0) << s.item;
        feed_typed_letters("ab");
        feed_display_key({"Home", host_key_of_scan + scan_home, scan_home, 0, ""});
        feed_display_key({"Escape", display_escape, scan_escape, 0, ""});
        feed_display_key({"keypad 2", host_key_of_scan + scan_kp_1 + 1, scan_kp_1 + 1, host_mod_num, "2"});
        feed_typed_letters("c");
        host_test_push_frame_break();
        frames(2);
        EXPECT_STREQ(s.name(), "Riverside Municipalab2c") << s.item;
        EXPECT_EQ(*s.dirty, 1) << s.item;
    }
    EXPECT_EQ(gdone, 0);
}

// Every key code the host hands on, in the map's main view: the arrows pan
// and a letter held with Ctrl is its command; any other key that types
// nothing changes nothing, never acting as the letter that shares its
// number (keypad 7 'g' the grid, keypad - 'm' the next edit mode).
TEST(TerrawrightProgram, AKeyCodeThatNamesNoCommandChangesNothing)
{
    MACIBM_init();
    terrawright_start();
    frames(2);
    ASSERT_EQ(msc.edit_mode, mode_terrain);
    for (const display_key& k : every_key_code()) {
        int arrow = k.scan == scan_up || k.scan == scan_down || k.scan == scan_left || k.scan == scan_right;
        if (arrow || key_command(k) || key_typed(k)) continue;
        miscstruct before = msc;
        feed_display_key(k);
        host_event e;
        while (host_next_event(&e)) IBM_handlewin(e);
        EXPECT_EQ(memcmp(&msc, &before, sizeof msc), 0) << k.what;
        EXPECT_EQ(mnw.topwin, win_main) << k.what;
    }
    // A named key acts, by the same way in.
    int grid = msc.grid_res;
    feed_display_key({"Ctrl g", 'g', scan_a + 6, host_mod_lctrl, ""});
    host_event e;
    while (host_next_event(&e)) IBM_handlewin(e);
    EXPECT_NE(msc.grid_res, grid);
}

// No main view of Terrawright's gives the keypad a command of its own: its
// + and -, with NumLock off and on, zoom the map as + and - from the main
// row do.
TEST(TerrawrightProgram, TheKeypadsPlusAndMinusZoomTheMapAsTheMainRowsDo)
{
    MACIBM_init();
    terrawright_start();
    frames(2);
    ASSERT_EQ(msc.edit_mode, mode_terrain);
    auto zoom_after = [](const display_key& k) {
        feed_display_key(k);
        host_event e;
        while (host_next_event(&e)) IBM_handlewin(e);
        return msc.map_zoom;
    };
    const float zoom = msc.map_zoom;
    const float in = zoom_after({"+", '=', scan_minus + 1, host_mod_lshift, "+"});
    const float out = zoom_after({"-", '-', scan_minus, 0, "-"});
    ASSERT_GT(in, zoom);
    for (int mods : {0, host_mod_num}) {
        msc.map_zoom = zoom;
        EXPECT_EQ(zoom_after({"keypad +", host_key_of_scan + scan_kp_plus, scan_kp_plus, mods, "+"}), in) << mods;
        EXPECT_EQ(zoom_after({"keypad -", host_key_of_scan + scan_kp_minus, scan_kp_minus, mods, "-"}), out) << mods;
    }
}

// Every screen's buttons as its picture draws them, each screen chosen from
// the Edit menu: raised buttons a unit inside their boxes, the object file
// box sunk on its edges; every pixel of an outline taken by its own button,
// the pixels beside it by none, no pixel by two.
TEST(TerrawrightProgram, EveryScreensButtonsTakeTheClicksOnTheirOwnOutlinesAlone)
{
    MACIBM_init();
    terrawright_start();
    frames(2);
    auto raised = [](const char* name, const win_box& b) { return screen_button{name, b, 2, in_inset_button}; };
    const std::vector<screen_button> map = {
        raised("zoom in", map_zoom_in_box),     raised("zoom out", map_zoom_out_box),
        raised("pan up", map_pan_up_box),       raised("pan left", map_pan_left_box),
        raised("pan right", map_pan_right_box), raised("pan down", map_pan_down_box),
    };
    struct screen {
        int item, mode;
        std::vector<screen_button> buttons;
    };
    std::vector<screen> screens = {
        {item_edit_terrain, mode_terrain, map},
        {item_edit_obstacles, mode_obstacles, map},
        {item_edit_airports,
         mode_airports,
         {raised("delete airport", delete_airport_box), raised("add airport", add_airport_box),
          raised("delete runway", delete_runway_box), raised("add runway", add_runway_box),
          raised("diagram left", diagram_left_box), raised("diagram right", diagram_right_box),
          raised("diagram down", diagram_down_box), raised("diagram up", diagram_up_box),
          raised("diagram zoom in", diagram_zoom_in_box), raised("diagram zoom out", diagram_zoom_out_box)}},
        {item_edit_navaids,
         mode_navaids,
         {raised("delete navaid", delete_navaid_box), raised("add navaid", add_navaid_box)}},
    };
    screens[0].buttons.push_back(raised("texture list up", texture_list_up_box));
    screens[0].buttons.push_back(raised("texture list down", texture_list_down_box));
    screens[1].buttons.push_back({"object file", object_file_box, 1, on_drawn});
    for (const screen& s : screens) {
        SCOPED_TRACE(s.item);
        choose(menu_edit, s.item);
        frames(3);
        ASSERT_EQ(msc.edit_mode, s.mode);
        expect_buttons_apart(s.buttons.data(), (int)s.buttons.size());
    }
}

// The screens' radio boxes, which their pictures leave unframed, each on a
// screen of its own: a click through the display on a pixel of the box
// block draws chooses it, and one on a pixel just beside it chooses
// nothing: not the building above (14, 212), below (14, 222) or right of it
// (19, 217) on the display, nor the radio mast just above that one's.
TEST(TerrawrightProgram, EachRadioBoxTakesTheClicksOnItsDrawnPixelsAlone)
{
    MACIBM_init();
    terrawright_start();
    frames(2);
    auto click_pixel = [](int u, int v) {
        click((float)u, (float)v + 1);
        frames(2);
    };
    const struct {
        int item;
        box_trial box;
    } rows[] = {
        {item_edit_terrain,
         {"pick a point", 10, 390, 0, [] { msc.map_mode = map_mode_move; },
          [] { return msc.map_mode == map_mode_pick; }}},
        {item_edit_terrain,
         {"the first texture", 10, 188, 0, [] { msc.map_texset = 0; }, [] { return msc.map_texset == 1; }}},
        {item_edit_obstacles,
         {"building", 10, 378, 0, [] { msc.obj_mode = obs_select; },
          [] { return msc.obj_mode == obj_placed_first; }}},
        {item_edit_obstacles,
         {"radio mast", 10, 363, 0, [] { msc.obj_mode = obs_select; },
          [] { return msc.obj_mode == obj_placed_first + 1; }}},
    };
    for (const auto& r : rows) {
        choose(menu_edit, r.item);
        frames(3);
        expect_box_takes_its_pixels(r.box, click_pixel);
    }
}

// A choice field's arrows, the triangles the airport screen's picture draws
// (the first runway end's glide slope), and its list's arrows: a click
// through the display on a pixel of an arrow's box steps its way, and one on
// a pixel just beside it steps nothing.
TEST(TerrawrightProgram, EachArrowTakesTheClicksOnItsDrawnPixelsAlone)
{
    start_on_screen(item_edit_airports);
    auto click_pixel = [](int u, int v) {
        click((float)u, (float)v + 1);
        frames(2);
    };
    // The glide slope of the shown runway's first end, 1 to 3.
    auto slope = [](int set) {
        int surface, gls[2], rwy[2], app[2];
        int& code = rwy_code[msc.rwy_index];
        code_to_lgts(&surface, gls, rwy, app, code);
        if (set) {
            gls[0] = set;
            code = lgts_to_code(surface, gls, rwy, app);
        }
        return gls[0];
    };
    ASSERT_GE(msc.rwy_index, 0);
    expect_arrows_take_their_pixels({"glide slope", 540, 74, 16, [slope] { slope(2); },
                                     [slope] { return slope(0) == 3 ? 1 : slope(0) == 1 ? -1 : 0; }},
                                    click_pixel);
    // The airport list's arrows, raised buttons: the same through every pixel.
    ASSERT_GT(apt_wrl_max, 20);
    expect_list_arrows_take_their_pixels({"airport list", 20, 469, 2, [] { msc.apt_index = 10; },
                                          [] { return msc.apt_index == 9 ? 1 : msc.apt_index == 11 ? -1 : 0; }},
                                         click_pixel);
}

// A file where the configuration folder belongs: the start tells of it and
// goes on with the factory settings; Quit saves nothing and says nothing
// more, and the file is left as it is.
TEST(TerrawrightProgram, AFileWhereTheConfigurationFolderBelongsIsToldAndQuitSavesNothing)
{
    const std::string blocker = block_config_folder();
    start_on_the_terrain_map();
    quit_saves_nothing_there(config_blocked_notice(blocker, "Terrawright"), blocker);
}
