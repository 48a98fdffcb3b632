// Airwright started as its entry starts it, on the virtual display: the main
// view under the menu bar, the check marks of the Special menu, a design
// screen opened from the Standard menu and closed by a key, screens closed
// by Escape one after another, a notice over a screen closed by a held
// Enter, the sky background, Quit with changes through the save question,
// where Save As opens and a name typed into it.
#include <gtest/gtest.h>

#include "HL_FILE.h"
#include "HL_GRAPH.h"
#include "HL_MNW.h"
#include "Init.h"
#include "editor_gl.h"
#include "host_test.h"
#include "test_support.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

// The mark's strokes (colour 6) at the item's left end.
static int mark_pixels(int item)
{
    return count_shown((int)mnw.itemx1[item] + 5, (int)mnw.itemy1[item] + 2, 5, 9, 204, 204, 204);
}

TEST(AirwrightProgram, StartsOnANewDesignWithItsMenusMarksAndScreens)
{
    host_test_clock(0, 50);
    airwright_startup();
    frames(3);
    EXPECT_EQ(mnw.topwin, win_main);
    EXPECT_EQ(initing, 0);
    EXPECT_STREQ(pln[0].C_file, "Untitled.acf");
    EXPECT_EQ(mnw.draw_wire, 1);
    EXPECT_EQ(msc.view_heading, 250.0f);
    // The bar (colour 18) over a black view area.
    EXPECT_TRUE(shows(700, 590, 102, 102, 102));
    EXPECT_TRUE(shows(400, 300, 0, 0, 0));
    EXPECT_GT(count_shown((int)mnw.menux1[5], 588, 40, 8, 204, 204, 204), 10) << "the Special title";

    // One mark for each option pair, on the option in force.
    open_menu(5);
    frames(3);
    ASSERT_EQ(mnw.menu_up, 5);
    for (int item : {item_airplane_mode, item_wireframe, item_still_controls, item_black_background})
        EXPECT_GT(mark_pixels(item), 5) << item;
    for (int item : {item_helicopter_mode, item_textures, item_moving_controls, item_sky_background,
                     item_ellipse_fuselage})
        EXPECT_EQ(mark_pixels(item), 0) << item;
    click(600, 300);                              // away from the menu: it closes
    frames(2);

    // Standard > Engines: the screen's frame, centred; any key closes it.
    choose(2, win_engines);
    frames(3);
    ASSERT_EQ(mnw.topwin, win_engines);
    EXPECT_EQ(mnw.dx, 780.0f);
    EXPECT_EQ(mnw.dy, 461.0f);
    EXPECT_EQ(mnw.x, 10.0f);
    EXPECT_EQ(mnw.y, 70.0f);
    EXPECT_TRUE(shows(400, 300, 153, 153, 153)) << "the body in colour 12";
    EXPECT_GE(count_shown(100, 70 + 461 + 1, 1, 14, 102, 102, 102), 3) << "the title bar in colour 18";
    host_test_push_key('A', 0);
    host_test_push_frame_break();
    frames(3);
    EXPECT_EQ(mnw.topwin, win_main);
    EXPECT_EQ(msc.view_heading, 250.0f) << "the key closed the screen and did nothing else";

    // The sky behind the preview.
    choose(5, item_sky_background);
    frames(3);
    EXPECT_EQ(msc.sky_on, 1);
    EXPECT_TRUE(shows(400, 300, 28, 56, 140));

    // A change, then Quit: the question; Cancel keeps the program and writes nothing.
    host_test_push_key('F', 1);
    host_test_push_frame_break();
    frames(2);
    ASSERT_EQ(msc.dirty, 1);
    choose(1, item_quit);
    host_test_push_frame_break();
    click(question_x + 230, question_y + 22);    // Cancel
    frames(6);
    EXPECT_EQ(gdone, 0);
    EXPECT_EQ(mnw.topwin, win_main);
    EXPECT_FALSE(std::filesystem::exists(prf_path));
    // Quit again, Don't Save: the loop ends and the preferences are written.
    choose(1, item_quit);
    host_test_push_frame_break();
    click(question_x + 70, question_y + 22);     // Don't Save
    frames(6);
    EXPECT_EQ(gdone, 1);
    const std::string prefs = read_file(prf_path);
    EXPECT_NE(prefs.find("\n250.000000\n-30.000000\n1\n1\nUntitled.acf\nUntitled.acf\n"), std::string::npos)
        << prefs;
    EXPECT_EQ(error_out(), "");
}

// What the alert's window does at Quit: the notice opens, waits two frames
// of nothing, and then takes the Enter pushed as it opened.
static shell_calls shell_at_quit;
static int alert_opened = 0, alert_swaps = 0;
static void answer_after_two_frames(int window)
{
    shell_at_quit.MACIBM_startwind(window);
    if (window != win_alert) return;
    alert_opened++;
    host_test_push_frame_break();
    host_test_push_frame_break();
    host_test_push_key(VK_RETURN, 0);
}
static void count_alert_swaps(void)
{
    if (mnw.topwin == win_alert) alert_swaps++;
    shell_at_quit.OGL_sbuf();
}

// Preferences that cannot be written (a folder stands where their new file
// goes): Quit shows the notice and waits for its O.K., then ends.
TEST(AirwrightProgram, PreferencesThatCannotBeSavedAtQuitAreShownUntilOK)
{
    host_test_clock(0, 50);
    airwright_startup();
    frames(3);
    std::filesystem::create_directories(std::string(prf_path) + ".new");
    shell_at_quit = shell;
    shell.MACIBM_startwind = answer_after_two_frames;
    shell.OGL_sbuf = count_alert_swaps;
    alert_opened = alert_swaps = 0;
    choose(1, item_quit);
    frames(4);
    shell = shell_at_quit;
    EXPECT_EQ(gdone, 1);
    EXPECT_EQ(alert_opened, 1);
    EXPECT_GE(alert_swaps, 3) << "the notice stayed up for its frames";
    EXPECT_EQ(host_test_pending_events(), 0) << "the notice took its Enter";
    EXPECT_NE(error_out().find(std::string(prf_path) + ".new\n"), std::string::npos) << error_out();
    EXPECT_FALSE(std::filesystem::exists(prf_path));
}

// A press at (x, y) of the screen that comes with no move before it, as a
// click where the pointer already rests, then its release.
static void press_in_place(float x, float y)
{
    host_test_push_event({HE_BUTTONDOWN, 0, (int)x, (int)(600 - y), 0});
    host_test_push_event({HE_BUTTONUP, 0, (int)x, (int)(600 - y), 0});
}

// Escape as the display sends it: a key that types nothing (its USB usage 41).
static void press_escape(void) { host_test_feed_key(display_escape, scan_escape, 0); }

// The window each start through the shell left, in order.
static shell_calls shell_unwatched;
static std::vector<int> left;
static void note_start(int id)
{
    left.push_back(mnw.topwin);
    shell_unwatched.MACIBM_startwind(id);
}

// Screens closed by Escape, which closes them as a press on the close box
// would and leaves the pointer where it is: the menus still open screens,
// whether the display hands each press and key over in a frame of its own
// or all of a choice and its Escape in one frame, and whether or not a move
// comes first.
TEST(AirwrightProgram, ScreensClosedByEscapeLeaveBothMenusOpeningScreens)
{
    const int closed[] = {win_viewpoint, win_x_prop, win_engines, win_x_wing_1, win_weight, win_x_hstab};
    struct batching {
        const char* what;
        bool one_frame;       // the whole choice and its Escape in one frame
        bool moves;           // a move before each press
    };
    const batching cases[] = {
        {"a frame for each event", false, true},
        {"a choice and its Escape in one frame", true, true},
        {"presses where the pointer rests", false, false},
        {"all in one frame, presses where the pointer rests", true, false},
    };
    host_test_clock(0, 16);
    airwright_startup();
    frames(3);
    shell_unwatched = shell;
    shell.MACIBM_startwind = note_start;
    for (const batching& c : cases) {
        SCOPED_TRACE(c.what);
        // Opens item from its menu; closes it by Escape unless told not to.
        auto open = [&](int item, bool escape) {
            for (const screen_point& p : {menu_title_point(item / 100), menu_item_point(item)}) {
                if (c.moves) host_test_push_event({HE_MOUSEMOVE, 0, (int)p.x, (int)(600 - p.y), 0});
                press_in_place(p.x, p.y);
                if (!c.one_frame) host_test_push_frame_break();
            }
            if (!c.one_frame) frames(3);
            if (!escape) return;
            press_escape();
            host_test_push_frame_break();
            left.clear();
            frames(3);
            EXPECT_EQ(left, std::vector<int>{item}) << "Escape closed the screen the choice opened";
            EXPECT_EQ(mnw.topwin, win_main);
        };
        for (int item : closed) open(item, true);
        const screen_point last = menu_item_point(closed[sizeof closed / sizeof closed[0] - 1]);
        EXPECT_EQ(mnw.mx, (float)(int)last.x) << "the last Escape left the pointer where it was";
        EXPECT_EQ(mnw.my, (float)(600 - (int)(600 - last.y))) << "the last Escape left the pointer where it was";
        for (int item : {win_wing_2, win_x_vstab_1}) {
            open(item, false);
            frames(3);
            EXPECT_EQ(mnw.topwin, item) << "the seventh, after six closed by Escape";
            press_escape();
            host_test_push_frame_break();
            frames(3);
        }
    }
    shell = shell_unwatched;
}

// The display asks for the picture again (a window passed over it) while
// Standard is dropped: its item still opens the screen. On the screen, a
// press on the engine count's digit that comes in the frame of a repaint
// still steps it.
TEST(AirwrightProgram, ARepaintKeepsTheDroppedMenuAndThePressOnAField)
{
    host_test_clock(0, 50);
    airwright_startup();
    frames(3);
    open_menu(2);
    host_test_push_event({HE_PAINT, 0, 0, 0, 0});
    host_test_push_frame_break();
    const screen_point item = menu_item_point(win_engines);
    click(item.x, item.y);
    frames(4);
    ASSERT_EQ(mnw.topwin, win_engines);

    const int engines = pln[0].numen;
    // The count's digit at (16, 398) of the screen; its upper half steps up.
    host_test_push_click((int)(mnw.x + 21), (int)(600 - (mnw.y + 408)));
    host_test_push_event({HE_PAINT, 0, 0, 0, 0});
    host_test_push_frame_break();
    frames(2);
    EXPECT_EQ(pln[0].numen, engines + 1);
    EXPECT_EQ(error_out(), "");
}

// A notice over a design screen, answered by Enter held down: the notice
// closes, and the key's repeats do not close the screen under it, as any
// key does.
TEST(AirwrightProgram, AHeldEnterClosesANoticeOverAScreenAndLeavesTheScreen)
{
    host_test_clock(0, 16);
    airwright_startup();
    frames(3);
    choose(3, win_x_wing_1);
    frames(3);
    ASSERT_EQ(mnw.topwin, win_x_wing_1);
    host_test_feed_key('\r', scan_enter, 0);
    host_test_push_frame_break();
    for (int k = 0; k < 4; k++) {
        host_test_feed_repeat('\r', scan_enter, 0);
        host_test_push_frame_break();
    }
    MACIBM_alert("You didn't select a foil!", "", "", "", alert_notice);
    frames(6);
    EXPECT_EQ(mnw.topwin, win_x_wing_1);
    EXPECT_EQ(host_test_pending_events(), 0);
    EXPECT_EQ(error_out(), "You didn't select a foil!\n\n\n\n");
}

TEST(AirwrightProgram, HelicopterModeOffersTheTailRotorScreen)
{
    host_test_clock(0, 50);
    airwright_startup();
    frames(2);
    choose(5, item_helicopter_mode);
    frames(2);
    ASSERT_EQ(pln[0].is_heli, 1);
    choose(2, hwin_tail_rotor);
    frames(2);
    EXPECT_EQ(mnw.topwin, hwin_tail_rotor);
    EXPECT_EQ(mnw.dx, 500.0f);
    EXPECT_EQ(mnw.dy, 528.0f);
    EXPECT_EQ(error_out(), "");
}

// A new design saved under the name of another aircraft on the disk: the
// question first. Cancel leaves that file byte for byte and the design
// unsaved; Replace writes it; Save As over the design's own file asks nothing.
TEST(AirwrightProgram, ASaveOverAnotherAircraftAsksBeforeReplacingIt)
{
    host_test_clock(0, 50);
    airwright_startup();
    const std::string root = test_scratch_folder();
    snprintf(app_path, path_max, "%s", root.c_str());
    const std::string other = root + "OTHER.acf";
    write_file(other, "another design\n");
    question_frames_kept kept;
    frames(2);
    host_test_push_key('F', 1);
    host_test_push_frame_break();
    frames(2);
    ASSERT_EQ(msc.dirty, 1);

    save_as(item_save, "OTHER");
    click(question_x + 230, question_y + 22);     // Cancel
    click(dialog_x + 160, dialog_y + 475);         // the dialog's Cancel
    frames(8);
    EXPECT_EQ(mnw.topwin, win_main);
    EXPECT_TRUE(read_file(other) == "another design\n") << "the other file changed";
    EXPECT_EQ(msc.dirty, 1);
    EXPECT_EQ(msc.has_file, 0);
    EXPECT_STREQ(pln[0].C_file, "Untitled.acf");
    EXPECT_EQ(std::string(g_cs1), "Replace the file OTHER.acf?");
    EXPECT_FALSE(question_frames.empty());

    question_frames.clear();
    save_as(item_save, "OTHER");
    click(question_x + 70, question_y + 22);      // Replace
    frames(8);
    EXPECT_FALSE(question_frames.empty());
    EXPECT_EQ(msc.dirty, 0);
    EXPECT_EQ(std::string(pln[0].C_path), other);
    EXPECT_EQ(read_plane_file(1, other.c_str(), plane_read_damaged, nullptr), 1);

    // The design's own file, changed on the disk meanwhile, is written
    // again without a question.
    question_frames.clear();
    write_file(other, "stale\n");
    save_as(item_save_as, "OTHER");
    frames(8);
    EXPECT_TRUE(question_frames.empty());
    EXPECT_EQ(read_plane_file(1, other.c_str(), plane_read_damaged, nullptr), 1);
    EXPECT_EQ(gdone, 0);
    EXPECT_EQ(host_test_pending_events(), 0);
    EXPECT_EQ(error_out(), "");
}

// A new design saves among the aircraft in the program folder's "planes",
// not into the folder the dialog showed last: the program folder after
// start-up, or an opened design's. The design opened at start-up lies in a
// folder of its own: Save As opens there, and the copy lands beside it.
TEST(AirwrightProgram, SaveAsOpensOnTheDesignsFolderAndForANewDesignOnPlanes)
{
    host_test_clock(0, 50);
    airwright_startup();
    const std::string root = test_scratch_folder(), folder = root + "planes/Trainer/";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(PROGRAM_DIR "planes/General Aviation/Cessna 172 Skyhawk/Cessna 172 Skyhawk.acf",
                               folder + "Trainer.acf");
    snprintf(app_path, path_max, "%s", root.c_str());
    snprintf(wrk_path, path_max, "%s", root.c_str());
    frames(2);
    save_as(item_save_as, "First");
    frames(8);
    EXPECT_EQ(std::string(pln[0].C_path), root + "planes/First.acf");
    EXPECT_FALSE(std::filesystem::exists(root + "First.acf")) << "saved in the program folder";

    // As the preferences name it at start-up.
    snprintf(pln[0].C_file, sizeof pln[0].C_file, "Trainer.acf");
    snprintf(pln[0].C_path, sizeof pln[0].C_path, "%s", (folder + "Trainer.acf").c_str());
    openplane(1);
    ASSERT_EQ(msc.has_file, 1);
    frames(2);

    save_as(item_save_as, "Copy");
    frames(8);
    EXPECT_EQ(std::string(pln[0].C_path), folder + "Copy.acf");
    EXPECT_TRUE(std::filesystem::exists(folder + "Copy.acf"));
    EXPECT_FALSE(std::filesystem::exists(root + "Copy.acf")) << "saved in the program folder";

    choose(1, item_new);
    frames(2);
    ASSERT_EQ(msc.has_file, 0);
    save_as(item_save, "Fresh");
    frames(8);
    EXPECT_EQ(std::string(pln[0].C_path), root + "planes/Fresh.acf");
    EXPECT_TRUE(std::filesystem::exists(root + "planes/Fresh.acf"));
    EXPECT_FALSE(std::filesystem::exists(folder + "Fresh.acf")) << "saved in the folder shown last";
    EXPECT_EQ(gdone, 0);
    EXPECT_EQ(error_out(), "");
}

// Save As with every key that types no character typed among the name's
// letters, as the display reports them: the design is saved by the letters
// alone.
TEST(AirwrightProgram, SaveAsNamesTheFileByTheTypedCharactersAlone)
{
    host_test_clock(0, 50);
    airwright_startup();
    const std::string root = test_scratch_folder();
    snprintf(app_path, path_max, "%s", root.c_str());
    frames(2);
    choose(menu_file, item_save_as);
    host_test_push_frame_break();
    for (int k = 0; k < typed_max; k++) host_test_feed_key('\b', scan_backspace, 0);
    feed_typed_letters("ab");
    for (const display_key& k : keys_typing_nothing()) feed_display_key(k);
    host_test_push_frame_break();
    host_test_feed_key('\r', scan_enter, 0);
    host_test_push_frame_break();
    frames(8);
    EXPECT_EQ(mnw.topwin, win_main);
    EXPECT_EQ(std::string(pln[0].C_path), root + "ab.acf");
    EXPECT_TRUE(std::filesystem::exists(root + "ab.acf"));
    EXPECT_EQ(host_test_pending_events(), 0);
    EXPECT_EQ(error_out(), "");
}

// Every key code the host hands on, in the main view over the shipped
// Cessna: a letter held with Ctrl is its command; any other key leaves the
// design as it was and unmarked, never acting as the letter that shares its
// number (F5 't' the tanks' smoothing, keypad 5 'e', keypad 6 'f', keypad .
// 'n').
TEST(AirwrightProgram, AKeyCodeThatNamesNoCommandLeavesTheDesign)
{
    host_test_clock(0, 50);
    airwright_startup();
    snprintf(pln[0].C_path, sizeof pln[0].C_path, "%s",
             PROGRAM_DIR "planes/General Aviation/Cessna 172 Skyhawk/Cessna 172 Skyhawk.acf");
    openplane(1);
    ASSERT_EQ(msc.has_file, 1);
    frames(2);
    ASSERT_EQ(mnw.topwin, win_main);
    msc.dirty = 0;
    const planestruct design = pln[0];
    const miscstruct state = msc;
    for (const display_key& k : every_key_code()) {
        if (key_command(k)) continue;
        feed_display_key(k);
        host_event e;
        while (host_next_event(&e)) IBM_handlewin(e);
        EXPECT_EQ(memcmp(&pln[0], &design, sizeof design), 0) << k.what;
        EXPECT_EQ(memcmp(&msc, &state, sizeof state), 0) << k.what;
        EXPECT_EQ(mnw.topwin, win_main) << k.what;
    }
    // A named key acts, by the same way in.
    feed_display_key({"Ctrl Shift f", 'f', scan_a + 5, host_mod_lctrl | host_mod_lshift, ""});
    host_event e;
    while (host_next_event(&e)) IBM_handlewin(e);
    EXPECT_EQ(msc.dirty, 1) << "the fuselage smoothed";
}

// In a kept picture, the cells of characters first and second of a text
// drawn at (x, y) of the screen, 6 apart, are alike and lit: the font's one glyph.
static bool cells_alike(const std::vector<unsigned char>& frame, int x, int y, int first, int second)
{
    int lit = 0;
    for (int j = y - 2; j < y + 8; j++)
        for (int i = 0; i < 5; i++) {
            const unsigned char* a = frame.data() + ((size_t)j * 800 + x + 6 * first + i) * 3;
            const unsigned char* b = frame.data() + ((size_t)j * 800 + x + 6 * second + i) * 3;
            if (memcmp(a, b, 3) != 0) return false;
            lit += memcmp(a, frame.data() + ((size_t)(y - 2) * 800 + x + 6 * first) * 3, 3) != 0;
        }
    return lit > 0;
}

// A name typed with a letter outside ASCII (e acute, from a French key):
// the save dialog draws it as the font's e, and the file takes the name in
// UTF-8, as the desktop's other programs read names. The open dialog lists
// that file by its name so drawn and opens it; Save As starts on the name
// and saves over that same file without a question.
TEST(AirwrightProgram, ANameTypedWithAnAccentedLetterIsSavedInUtf8)
{
    host_test_clock(0, 50);
    airwright_startup();
    const std::string root = test_scratch_folder();
    snprintf(app_path, path_max, "%s", root.c_str());
    frames(2);
    const std::string utf8_name = "plane\xC3\xA9.acf";
    {
        question_frames_kept kept(win_save);
        choose(menu_file, item_save_as);
        host_test_push_frame_break();
        for (int k = 0; k < typed_max; k++) host_test_feed_key('\b', scan_backspace, 0);
        feed_typed_letters("plane");
        host_test_feed_key('2', scan_1 + 1, 0);
        host_test_feed_text("\xC3\xA9");
        pause_frames(2);
        host_test_feed_key('\r', scan_enter, 0);
        host_test_push_frame_break();
        frames(8);
        ASSERT_FALSE(question_frames.empty());
        EXPECT_TRUE(cells_alike(question_frames.back(), dialog_x + 15, dialog_y + 14, 4, 5))
            << "the e acute is drawn as the e before it";
    }
    EXPECT_EQ(std::string(pln[0].C_file), utf8_name);
    EXPECT_EQ(std::string(pln[0].C_path), root + utf8_name);
    EXPECT_TRUE(std::filesystem::exists(root + utf8_name));
    EXPECT_FALSE(std::filesystem::exists(root + "plane\xE9.acf"));

    // File > Open: the entry drawn as "planee.acf", then opened by a press
    // on its row, found in the listing as the dialog makes it.
    setup_baseplane("Untitled.acf", "Untitled.acf");
    g_num_items = GetDirItems(kind_aircraft);
    int row = -1;
    for (int k = 0; k < g_num_items; k++)
        if (utf8_name == g_name[k]) row = k;
    ASSERT_GE(row, 0);
    {
        question_frames_kept kept(win_open);
        choose(menu_file, item_open);
        pause_frames(2);
        click(dialog_x + 100, dialog_y + 432 - 10.0f * (float)row);
        frames(8);
        ASSERT_FALSE(question_frames.empty());
        EXPECT_TRUE(cells_alike(question_frames.back(), dialog_x + 30, dialog_y + 437 - 10 * (row + 1) + 2, 4, 5));
    }
    EXPECT_EQ(std::string(pln[0].C_path), root + utf8_name);

    // Save As starts on the name and saves over the file it came from.
    question_frames_kept kept;
    choose(menu_file, item_save_as);
    host_test_push_frame_break();
    host_test_feed_key('\r', scan_enter, 0);
    host_test_push_frame_break();
    frames(8);
    EXPECT_TRUE(question_frames.empty()) << "asked to replace the design's own file";
    int designs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(root)) designs += entry.path().extension() == ".acf";
    EXPECT_EQ(designs, 1);
    EXPECT_EQ(std::string(pln[0].C_path), root + utf8_name);
    EXPECT_EQ(host_test_pending_events(), 0);
    EXPECT_EQ(error_out(), "");
}

// A file where the configuration folder belongs: the start tells of it and
// goes on with a new design; Quit saves nothing and says nothing more, and
// the file is left as it is.
TEST(AirwrightProgram, AFileWhereTheConfigurationFolderBelongsIsToldAndQuitSavesNothing)
{
    const std::string blocker = block_config_folder();
    host_test_clock(0, 50);
    airwright_startup();
    frames(3);
    EXPECT_STREQ(pln[0].C_file, "Untitled.acf");
    quit_saves_nothing_there(config_blocked_notice(blocker, "Airwright"), blocker);
}

// A double click on each item of the Standard and Expert menus, as the
// display delivers it: the first press opens the design screen, and the
// second, at that place and in time, reaches nothing in it: the untouched
// design stays unmarked, so Quit asks nothing.
TEST(AirwrightProgram, TheSecondPressOfADoubleClickOnAnItemReachesNothingInTheScreenItOpened)
{
    host_test_clock(0, 10);
    airwright_startup();
    frames(3);
    ASSERT_EQ(msc.dirty, 0);
    const planestruct design = pln[0];
    int screens = 0;
    for (int menu : {menu_standard, menu_expert})
        for (int item = menu * items_per_menu; item < (menu + 1) * items_per_menu; item++) {
            if (!mnw.item_name[item][0] || strcmp(mnw.item_name[item], "-") == 0) continue;
            SCOPED_TRACE(mnw.item_name[item]);
            screens++;
            open_menu(menu);
            const screen_point p = menu_item_point(item);
            for (int press = 0; press < 2; press++) {
                host_test_feed_button(host_button_left, 1, (int)p.x, (int)(600 - p.y));
                host_test_feed_button(host_button_left, 0, (int)p.x, (int)(600 - p.y));
                pause_frames(2);
            }
            while (host_test_pending_events() > 0) MACIBM_event_proc();
            frames(3);
            EXPECT_EQ(mnw.topwin, item);
            EXPECT_EQ(msc.dirty, 0);
            EXPECT_EQ(memcmp(&pln[0], &design, sizeof design), 0);
            host_test_push_key(VK_ESCAPE, 0);
            pause_frames(60);
            while (host_test_pending_events() > 0) MACIBM_event_proc();
            ASSERT_EQ(mnw.topwin, win_main);
        }
    EXPECT_GT(screens, 20);
}
