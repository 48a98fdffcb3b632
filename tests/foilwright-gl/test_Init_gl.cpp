// Foilwright started as its entry starts it, on the virtual display: the
// default airfoil's three curves and the readout on the screen, a field
// edited by a click, the part saved through the menu and the save dialog,
// then edited again and quit through the save question; a damaged file
// picked in the open dialog refused with a notice, and the part kept.
#include <gtest/gtest.h>

#include "Function.h"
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

// The curves' colours of the start-up table: 1 lift, 2 drag, 3 moment, 6 readout.
static const int lift_rgb[3] = {51, 255, 51}, drag_rgb[3] = {255, 51, 51}, moment_rgb[3] = {255, 255, 51},
                 grey_rgb[3] = {204, 204, 204};

static bool curve_at(int column, float value, const int rgb[3])
{
    return shows(plot_x + column, plot_y_zero + (int)(value * 200), rgb[0], rgb[1], rgb[2]);
}

// Foilwright started on the default airfoil; its parts go to a folder of the
// test's own, returned, and the pictures stay the program's.
static std::string start_in_scratch(void)
{
    const std::string root = test_scratch_folder();
    std::filesystem::create_directory_symlink(std::string(PROGRAM_DIR) + "bitmaps", root + "bitmaps");
    MACIBM_init();
    for (int k = 0; k < 121; k++) MACIBM_showinit(1);
    reset_to_default(part_airfoil);
    snprintf(app_path, path_max, "%s", root.c_str());
    snprintf(afl_path, path_max, "%sairfoils/", root.c_str());
    std::filesystem::create_directories(afl_path);
    frames(3);
    return root;
}

// The maximum lift's second place, upper half: one more tenth.
static void raise_lift(void)
{
    host_test_push_frame_break();
    click(192 + 15, 454 + 10);
}

TEST(FoilwrightProgram, EditsAFieldSavesThroughTheDialogAndQuitsThroughTheQuestion)
{
    const std::string root = start_in_scratch();

    // Each curve where the tables put it, away from the cursor at column 250.
    for (int column : {60, 150, 330}) {
        int k = plot_index(column);
        EXPECT_TRUE(curve_at(column, cls * cl[k], lift_rgb)) << column;
        EXPECT_TRUE(curve_at(column, cds * cd[k], drag_rgb)) << column;
        EXPECT_TRUE(curve_at(column, cms * cm[k], moment_rgb)) << column;
    }
    // The readout of 5 degrees: its number, and the cursor line through the plot.
    EXPECT_GT(count_shown(27, 545, 60, 7, grey_rgb[0], grey_rgb[1], grey_rgb[2]), 20);
    EXPECT_GT(count_shown(27, 530, 60, 7, lift_rgb[0], lift_rgb[1], lift_rgb[2]), 20);
    EXPECT_TRUE(shows(plot_x + 250, 200, 255, 255, 255));
    // The picture's captions and frame under it.
    EXPECT_GT(count_shown(9, 476, 50, 7, 153, 153, 153), 20);

    // The maximum lift's second place, upper half: 1.6 becomes 1.7.
    raise_lift();
    frames(4);
    EXPECT_NEAR(afl[0].Lstall, 1.7f, 1e-6);
    EXPECT_EQ(msc.part_dirty, 1);
    EXPECT_TRUE(curve_at(149, cls * cl[plot_index(149)], lift_rgb));

    // File > Save on the untitled part: the dialog, its name replaced, Enter.
    save_as(item_save, "STUDY");
    frames(8);
    EXPECT_EQ(mnw.topwin, win_main);
    EXPECT_EQ(std::string(msc.part_path), root + "airfoils/STUDY.afl");
    EXPECT_EQ(msc.part_named, 1);
    EXPECT_EQ(msc.part_dirty, 0);
    const std::string saved = read_file(root + "airfoils/STUDY.afl");
    EXPECT_NE(saved.find(" 1.700000 "), std::string::npos);

    // Again, then File > Quit: the save question's Save writes it and ends the loop.
    click(192 + 15, 454 + 10);
    frames(3);
    ASSERT_EQ(msc.part_dirty, 1);
    choose(1, item_quit);
    host_test_push_frame_break();
    click(question_x + 70, question_y + 52);    // Save
    frames(8);
    EXPECT_EQ(gdone, 1);
    EXPECT_EQ(msc.part_dirty, 0);
    EXPECT_NE(read_file(root + "airfoils/STUDY.afl").find(" 1.800000 "), std::string::npos);
    EXPECT_EQ(error_out(), "");
}

// A save under the name of another file on the disk (a shipped airfoil's):
// the question comes up first. Cancel leaves that file byte for byte and the
// edit unsaved; Replace writes it; a save over the file the part came from
// asks nothing. The question's frames are kept as it shows them.
TEST(FoilwrightProgram, ASaveOverAnotherFileAsksBeforeReplacingIt)
{
    const std::string root = start_in_scratch();
    const std::string shipped = root + "airfoils/SHIPPED.afl";
    write_file(shipped, "the shipped section\n");
    question_frames_kept kept;
    raise_lift();
    frames(3);
    ASSERT_EQ(msc.part_dirty, 1);

    // Cancel in the question, then in the dialog: nothing written.
    save_as(item_save, "SHIPPED");
    click(question_x + 230, question_y + 22);
    click(dialog_x + 160, dialog_y + 475);
    frames(8);
    EXPECT_EQ(mnw.topwin, win_main);
    EXPECT_TRUE(read_file(shipped) == "the shipped section\n") << "the shipped file changed";
    EXPECT_EQ(msc.part_dirty, 1);
    EXPECT_EQ(msc.part_named, 0);
    EXPECT_EQ(std::string(g_cs1), "Replace the file SHIPPED.afl?");
    ASSERT_FALSE(question_frames.empty());

    // As shown: the line, Replace and Cancel at the bottom, nothing where
    // the save question has its Save.
    const std::vector<unsigned char>& up = question_frames.front();
    EXPECT_GT(count_in(up, question_x + 20, question_y + 80, 170, 7, 0, 0, 0), 100) << "the question";
    EXPECT_GT(count_in(up, question_x + 30, question_y + 19, 60, 7, 0, 0, 0), 20) << "Replace";
    EXPECT_GT(count_in(up, question_x + 190, question_y + 19, 60, 7, 0, 0, 0), 20) << "Cancel";
    EXPECT_EQ(count_in(up, question_x + 20, question_y + 45, 101, 16, 204, 204, 204), 0) << "no third button";

    // Replace: the edited part is written over it.
    question_frames.clear();
    save_as(item_save, "SHIPPED");
    click(question_x + 70, question_y + 22);
    frames(8);
    EXPECT_FALSE(question_frames.empty());
    EXPECT_EQ(msc.part_dirty, 0);
    EXPECT_EQ(std::string(msc.part_path), shipped);
    EXPECT_NE(read_file(shipped).find(" 1.700000 "), std::string::npos);

    // Save As over the part's own file: no question.
    question_frames.clear();
    raise_lift();
    frames(3);
    save_as(item_save_as, "SHIPPED");
    frames(8);
    EXPECT_TRUE(question_frames.empty());
    EXPECT_EQ(msc.part_dirty, 0);
    EXPECT_NE(read_file(shipped).find(" 1.800000 "), std::string::npos);
    EXPECT_EQ(gdone, 0);
    EXPECT_EQ(host_test_pending_events(), 0);
    EXPECT_EQ(error_out(), "");
}

// An airfoil cut short in its constants, picked in the real open dialog: the
// notice comes up over the part, Enter closes it, and the part that was open
// is still on the screen under its own name.
TEST(FoilwrightProgram, OpeningADamagedAirfoilShowsANoticeAndKeepsThePart)
{
    const std::string root = start_in_scratch();
    raise_lift();
    frames(3);
    save_as(item_save, "STUDY");
    frames(8);
    ASSERT_EQ(msc.part_dirty, 0);
    const std::string study = read_file(root + "airfoils/STUDY.afl");
    const std::string cut = root + "airfoils/CUT.afl";
    write_file(cut, study.substr(0, study.find("constants:") + 40));
    std::vector<float> lift(cl, cl + foil_table);

    {
        question_frames_kept kept(win_alert);
        choose(1, item_open);
        host_test_push_frame_break();
        click(dialog_x + 100, dialog_y + 432);          // row 0: "CUT.afl" before "STUDY.afl"
        host_test_push_frame_break();
        host_test_push_frame_break();
        host_test_push_key(VK_RETURN, 0);
        frames(8);
    }

    EXPECT_EQ(gdone, 0);
    EXPECT_EQ(mnw.topwin, win_main);
    EXPECT_EQ(host_test_pending_events(), 0);
    EXPECT_EQ(error_out(),
              path_alert_lines("Sorry, I can't open the part!!! This airfoil file is cut short or damaged:", cut,
                               "The part you had open stays as it was."));
    // Up: the alert with ink on each of its four lines.
    ASSERT_FALSE(question_frames.empty());
    for (int line = 0; line < 4; line++)
        EXPECT_GT(count_in(question_frames.front(), alert_x + 10, alert_y + 180 - 40 * line, 370, 7, 0, 0, 0), 20)
            << line;
    // Closed: the part as it was, its curves on the screen and its name kept.
    EXPECT_TRUE(std::vector<float>(cl, cl + foil_table) == lift);
    EXPECT_NEAR(afl[0].Lstall, 1.7f, 1e-6);
    EXPECT_EQ(std::string(msc.part_path), root + "airfoils/STUDY.afl");
    EXPECT_STREQ(msc.part_fname, "STUDY.afl");
    EXPECT_TRUE(curve_at(149, cls * cl[plot_index(149)], lift_rgb));
    EXPECT_TRUE(curve_at(330, cds * cd[plot_index(330)], drag_rgb));
}

// A click where the pointer rests, as the display sends it.
static void press_in_place(int px, int py)
{
    host_test_feed_button(host_button_left, 1, px, py);
    host_test_feed_button(host_button_left, 0, px, py);
    host_test_push_frame_break();
}

// A dialog closed by a press, the pointer left where it rests: the main
// view reads the pointer where it is on the screen, not where it was from
// the dialog's corner (the plot's cursor and the tool tips follow it).
TEST(FoilwrightProgram, AfterADialogClosesThePointerIsWhereItIsOnTheScreen)
{
    start_in_scratch();
    for (int k = 1; k <= 6; k++)
        std::filesystem::copy_file(std::string(PROGRAM_DIR) + "airfoils/NACA 2412 (popular).afl",
                                   std::string(afl_path) + "A" + std::to_string(k) + ".afl");
    // The dialog's loop runs inside the menu's frame: its input comes first.
    choose(1, item_open);
    host_test_push_frame_break();
    press_in_place(300, 152);       // the fifth file's row
    frames(6);
    ASSERT_EQ(mnw.topwin, win_main);
    EXPECT_EQ(std::string(msc.part_path), std::string(afl_path) + "A5.afl");
    EXPECT_EQ(mnw.mx, 300.0f);
    EXPECT_EQ(mnw.my, 448.0f);

    choose(1, item_save_as);
    host_test_push_frame_break();
    press_in_place(500, 68);        // Cancel
    frames(6);
    ASSERT_EQ(mnw.topwin, win_main);
    EXPECT_EQ(mnw.mx, 500.0f);
    EXPECT_EQ(mnw.my, 532.0f);
    EXPECT_EQ(error_out(), "");
}

// A file where the configuration folder belongs: the start tells of it and
// goes on; Quit says nothing more, and the file is left as it is.
TEST(FoilwrightProgram, AFileWhereTheConfigurationFolderBelongsIsToldAndTheStartGoesOn)
{
    const std::string blocker = block_config_folder();
    start_in_scratch();
    quit_saves_nothing_there(config_blocked_notice(blocker, "Foilwright", 0), blocker);
}
