// Menus: the bar and drop-down layout, opening, closing and choosing by
// click, submenus and the out-of-range alerts.
#include <gtest/gtest.h>

#include "HL_BTN.h"
#include "HL_GRAPH.h"
#include "HL_MNW.h"
#include "host_test.h"
#include "records.h"
#include "test_support.h"

#include <cstring>
#include <string>

// Each test starts from the cleared suite state. menu_up is set to -1, which the tests read as no
// menu open. Every menu_prnt is set to -1, the same parent value that top-level menus are given on
// creation.
struct Menus : ::testing::Test {
    void SetUp() override
    {
        reset_suite_state();
        mnw.menu_up = -1;
        for (int m = 0; m < menus_max; m++) mnw.menu_prnt[m] = -1;
        ogl_ready = 0;
    }
    // Sets the pointer and the clicked flag, then lets MACIBM_handleclick judge the press.
    // Afterwards the tests read mouse_clicked: 1 means the click was left for the program, 0 means
    // the menus took it.
    static void click(float x, float y)
    {
        mnw.mx = x;
        mnw.my = y;
        mnw.mouse_clicked = 1;
        MACIBM_handleclick();
    }
};

TEST_F(Menus, TitlesRunAlongTheBarInCreationOrder)
{
    MACIBM_create_menu(0, -1, "About");
    MACIBM_create_menu(1, -1, "File");
    // Titles are 6 per character, starting at x 10 with 10 between titles. "About" spans 10 to 40,
    // so "File" starts at 50 and ends at 50 + 6 * 4 = 74, on a bar from y 583 to 600.
    EXPECT_EQ(mnw.menux1[0], 10);
    EXPECT_EQ(mnw.menux2[0], 40);
    EXPECT_EQ(mnw.menux1[1], 50);
    EXPECT_EQ(mnw.menux2[1], 74);
    EXPECT_EQ(mnw.menuy1[1], 583);
    EXPECT_EQ(mnw.menuy2[1], 600);
    // Building the bar again starts again at the left.
    MACIBM_create_menu(0, -1, "About");
    EXPECT_EQ(mnw.menux1[0], 10);
}

TEST_F(Menus, FiftyItemsFillOneColumnThenStartASecond)
{
    MACIBM_create_menu(0, -1, "About");
    MACIBM_create_menu(1, -1, "Location");
    for (int k = 0; k < 50; k++) MACIBM_append_menu(1, 100 + k, "KSEA Seattle", "");
    // An item is 6 per character of the menu's longest item plus 25 wide, so "KSEA Seattle" at 12
    // characters gives 97.
    float w = 6 * 12 + 25;
    EXPECT_EQ(mnw.itemy2[100], 583);
    EXPECT_EQ(mnw.itemy1[100], 571);
    EXPECT_EQ(mnw.itemx1[100], 50);
    EXPECT_EQ(mnw.itemx2[100], 50 + w);
    // Items are 12 high, stacked down from the bar's foot at 583. Item 145, the 46th, ends at 583
    // - 45 * 12 = 43, and item 146 is the first one placed in the next column.
    EXPECT_EQ(mnw.itemy2[145], 43);
    EXPECT_EQ(mnw.itemx1[145], 50);
    EXPECT_EQ(mnw.itemx1[146], 50 + w);       // the second column
    EXPECT_EQ(mnw.itemy2[146], 583);
    EXPECT_EQ(mnw.itemy2[147], 571);
    EXPECT_EQ(mnw.itemx1[149], 50 + w);
}

TEST_F(Menus, SeparatorsTakeTwoUnitsAndEmptySlotsNone)
{
    MACIBM_create_menu(0, -1, "File");
    MACIBM_append_menu(0, 0, "Open Aircraft", "");
    MACIBM_append_menu(0, 1, "-", "");
    MACIBM_append_menu(0, 2, "Quit", "");
    // The separator ends 2 below item 0's foot at 571, so the next item runs from 569 down to 557.
    EXPECT_EQ(mnw.itemy1[1], 571 - 2);
    EXPECT_EQ(mnw.itemy2[2], 569);
    EXPECT_EQ(mnw.itemy1[2], 557);
    // Slot 3 left empty: slot 4 follows slot 2 directly.
    MACIBM_append_menu(0, 4, "Runway 34R", "");
    EXPECT_EQ(mnw.itemy2[4], 557);
    EXPECT_EQ(mnw.itemx1[4], 10);
    // The width follows the longest item, for every item.
    EXPECT_EQ(mnw.itemx2[0] - mnw.itemx1[0], 6 * 13 + 25);
    EXPECT_EQ(mnw.itemx2[2] - mnw.itemx1[2], 6 * 13 + 25);
}

TEST_F(Menus, AClickOpensATitleAndASecondClickClosesIt)
{
    MACIBM_create_menu(0, -1, "About");
    MACIBM_create_menu(1, -1, "File");
    MACIBM_append_menu(1, 100, "Open Aircraft", "");
    MACIBM_append_menu(1, 101, "-", "");
    MACIBM_append_menu(1, 102, "Quit", "");
    // The point x 60, y 590 falls inside the "File" title, which runs 50 to 74 across and 583 to
    // 600 up.
    click(60, 590);
    EXPECT_EQ(mnw.menu_up, 1);
    EXPECT_EQ(mnw.mouse_clicked, 1);          // still a click for the program
    // These are the open drop-down's bounds. Its bottom is 583 minus two 12-high items and the
    // 2-unit separator, giving 557.
    EXPECT_EQ(m_x1, 50);
    EXPECT_EQ(m_x2, 50 + 6 * 13 + 25);
    EXPECT_EQ(m_y2, 583);
    EXPECT_EQ(m_y1, 583 - 12 - 2 - 12);
    click(60, 590);
    EXPECT_EQ(mnw.menu_up, -1);
    EXPECT_EQ(mnw.mouse_clicked, 1);
    // Clicking another title while one is open switches to it.
    click(60, 590);
    // First "File" is reopened, then the click at x 20 lands on "About", which spans 10 to 40.
    click(20, 590);
    EXPECT_EQ(mnw.menu_up, 0);
}

TEST_F(Menus, ChoosingAnItemClosesTheMenuAndTakesTheClick)
{
    MACIBM_create_menu(0, -1, "About");
    MACIBM_create_menu(9, -1, "Spare");
    MACIBM_append_menu(9, 900, "One", "");
    MACIBM_append_menu(9, 901, "-", "");
    MACIBM_append_menu(9, 902, "Two", "");
    // Two units inside menu 9's title, so with y 590 each such click opens the menu.
    float tx = mnw.menux1[9] + 2;
    // A click on a separator chooses nothing, closes the menu and is taken:
    // the screen under the menu never sees it.
    click(tx, 590);
    // One unit above the separator's foot lies within its 2-unit height.
    click(tx + 5, mnw.itemy1[901] + 1);
    EXPECT_EQ(mnw.menu_up, -1);
    EXPECT_EQ(mnw.mouse_clicked, 0);
    click(tx, 590);
    click(tx + 5, mnw.itemy1[902] + 6);
    EXPECT_EQ(mnw.menu_up, -1);
    EXPECT_EQ(mnw.mouse_clicked, 0);
    // With no menu open, items are not hit.
    click(tx + 5, mnw.itemy1[902] + 6);
    EXPECT_EQ(mnw.mouse_clicked, 1);
}

TEST_F(Menus, ASubmenuHangsBesideItsItemAndOpensFromIt)
{
    MACIBM_create_menu(0, -1, "About");
    MACIBM_create_menu(4, -1, "Location");
    MACIBM_append_menu(4, 400, "Airports", "");
    MACIBM_append_menu(4, 401, "Runways", "");
    MACIBM_create_menu(40, 401, "Runways");
    MACIBM_append_menu(40, 4000, "34R", "");
    MACIBM_append_menu(40, 4001, "16L", "");
    // Creating menu 40 under item 401 records item 401's menu, 4, as its parent. The submenu's
    // items start at item 401's right edge: the first sits level with item 401 and the next sits
    // below it.
    EXPECT_EQ(mnw.menu_prnt[40], 4);
    EXPECT_EQ(mnw.itemx1[4000], mnw.itemx2[401]);
    EXPECT_EQ(mnw.itemy1[4000], mnw.itemy1[401]);
    EXPECT_EQ(mnw.itemy2[4001], mnw.itemy1[401]);
    // Not reachable from the bar while its menu is shut.
    click(mnw.itemx1[401] + 3, mnw.itemy1[401] + 6);
    EXPECT_EQ(mnw.menu_up, -1);
    click(mnw.menux1[4] + 3, 590);
    click(mnw.itemx1[401] + 3, mnw.itemy1[401] + 6);
    // With menu 4 open, clicking item 401 opens its submenu, and the click still stays with the
    // program.
    EXPECT_EQ(mnw.menu_up, 40);
    EXPECT_EQ(mnw.mouse_clicked, 1);
}

// Every menu that has help texts keeps them, the special approaches (menu
// 16) the last: a pointer over one of their items shows its tool tip.
TEST_F(Menus, HelpIsKeptUpToTheSpecialApproachesAndShownOnHover)
{
    MACIBM_create_menu(0, -1, "About");
    MACIBM_create_menu(14, -1, "Special");
    MACIBM_append_menu(14, 1400, "Item", "Help for it.");
    MACIBM_create_menu(16, -1, "Special Approach");
    MACIBM_append_menu(16, 1600, "Helipad Approach", "On final to a helipad.");
    MACIBM_append_menu(16, 1601, "Aircraft Carrier Approach", "On final to a carrier.");
    EXPECT_STREQ(mnw.item_help[1400], "Help for it.");
    EXPECT_STREQ(mnw.item_help[1601], "On final to a carrier.");

    // Setting to_array draws into the software picture. help_message is cleared first, so whatever
    // it holds afterwards was written by MACIBM_draw_menu from the item under the pointer.
    to_array = 1;
    click(mnw.menux1[16] + 2, 590);
    ASSERT_EQ(mnw.menu_up, 16);
    mnw.help_message[0] = 0;
    mnw.mx = mnw.itemx1[1601] + 5;
    mnw.my = mnw.itemy1[1601] + 6;
    MACIBM_draw_menu();
    to_array = 0;
    EXPECT_STREQ(mnw.help_message, "On final to a carrier.");
}

TEST_F(Menus, OverLongNamesAreCutToTheirFields)
{
    std::string long_name(60, 'n'), long_help(500, 'h');
    MACIBM_create_menu(0, -1, long_name.c_str());
    MACIBM_append_menu(0, 0, long_name.c_str(), long_help.c_str());
    // A 60-character title and item name keep only 39 characters, and a 500-character help text
    // keeps 399.
    EXPECT_EQ(strlen(mnw.menu_name[0]), 39u);
    EXPECT_EQ(strlen(mnw.item_name[0]), 39u);
    EXPECT_EQ(strlen(mnw.item_help[0]), 399u);
}

TEST(MenusDeathTest, IndicesOutOfRangeAreFatal)
{
    ogl_ready = 0;
    // Menu 320 and item 32000 are out of range. Every test numbers a menu's items from 100 times
    // its index, and item 400 under menu 3 is rejected too.
    const struct {
        void (*call)(void);
        const char* text;
    } cases[] = {
        {[] { MACIBM_create_menu(320, -1, "Big"); }, "Menu index out of range in create_menu!\n\n\nBig\n"},
        {[] { MACIBM_append_menu(320, 32000, "Big", ""); }, "Menu index out of range in append_menu!\n\n\nBig\n"},
        {[] { MACIBM_append_menu(3, 400, "Far", ""); }, "Item index out of range in append_menu!\n\n\nFar\n"},
        {[] { MACIBM_create_menu(5, 32000, "Sub"); }, "Item index out of range in create_menu!\n\n\nSub\n"},
    };
    for (const auto& c : cases) {
        // Each call runs in a child process that first opens err on Error.out, so the fatal
        // message lands there. The child must exit with code 1. The parent then checks that the
        // file holds the message, three line breaks, the name, and "end simulation".
        EXPECT_EXIT(
            {
                err.open("Error.out", std::ios::out | std::ios::trunc);
                c.call();
            },
            ::testing::ExitedWithCode(1), "");
        EXPECT_EQ(read_file("Error.out"), std::string(c.text) + "end simulation\n");
    }
}
