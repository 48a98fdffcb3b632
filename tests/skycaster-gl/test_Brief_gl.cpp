// Skycaster on the virtual display, started as the program starts on the
// shipped data with no preferences: the screen picture, both pickers and
// the five paragraphs drawn where they belong, a click on the destination
// list that changes the briefing it draws, and the lists' arrows drawn
// where they take their clicks.
#include <gtest/gtest.h>

#include "Brief.h"
#include "HL_MNW.h"
#include "Hl_types.h"
#include "box_pixels.h"
#include "button_outline.h"
#include "host_test.h"
#include "test_support.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

static std::vector<unsigned char> shown(void)
{
    std::vector<unsigned char> rgb(800 * 600 * 3);
    host_test_read_front(0, 0, 800, 600, rgb.data());
    return rgb;
}

static const unsigned char* at(const std::vector<unsigned char>& s, int x, int y)
{
    return s.data() + ((size_t)y * 800 + x) * 3;
}

// Pixels of the text's green (colour 7) in rows y1..y2, x 79..719.
static int text_pixels(const std::vector<unsigned char>& s, int y1, int y2)
{
    int n = 0;
    for (int y = y1; y <= y2; y++)
        for (int x = 79; x < 720; x++) {
            const unsigned char* c = at(s, x, y);
            if (c[0] < 40 && c[1] > 200 && c[2] < 40) n++;
        }
    return n;
}

static void frames(int n)
{
    for (int k = 0; k < n; k++) MACIBM_event_proc();
}

TEST(SkycasterScreen, TheShippedDataGiveTheScreenAndFiveParagraphs)
{
    start_skycaster();
    frames(3);
    ASSERT_GT(wxr_apt_max, 4);
    EXPECT_EQ(std::string(apt_id[bri.dep_apt]), "KSBD");
    std::vector<unsigned char> s = shown();

    // The picture's grey body beside the text area, and its dark text well.
    const unsigned char* body = at(s, 30, 300);
    EXPECT_NEAR(body[0], 153, 3);
    EXPECT_NEAR(body[1], 153, 3);
    const unsigned char* well = at(s, 725, 45);
    EXPECT_LT(well[0], 40);

    // Each paragraph starts on its row; the gap below the first is empty.
    const int rows[5] = {301, 209, 169, 129, 89};
    for (int k = 0; k < 5; k++) EXPECT_GT(text_pixels(s, rows[k], rows[k] + 7), 50) << rows[k];
    EXPECT_EQ(text_pixels(s, 225, 260), 0);

    // Both pickers list the airports by name in their own green.
    for (int x0 : {86, 416}) {
        int names = 0;
        for (int x = x0 + 8; x < x0 + 230; x++) {
            const unsigned char* c = at(s, x, 473);
            if (c[1] > 200 && c[0] > 30 && c[0] < 80) names++;
        }
        EXPECT_GT(names, 10) << x0;
    }
    EXPECT_EQ(read_file("Error.out"), "");
}

TEST(SkycasterScreen, AClickOnTheDestinationListChangesTheBriefing)
{
    start_skycaster();
    frames(3);
    std::string before = paragraph[0];
    std::vector<unsigned char> first = shown();
    // A click 10 units below the middle row of the destination list picks
    // the entry two below it (the list's own pick rule).
    host_test_push_click(450, 600 - 471);
    frames(3);
    EXPECT_EQ(bri.dst_apt, 2);
    EXPECT_NE(std::string(paragraph[0]), before);
    EXPECT_NE(strstr(paragraph[0], apt_name[2]), nullptr) << paragraph[0];
    std::vector<unsigned char> after = shown();
    int changed = 0;
    for (int y = 291; y < 310; y++)
        for (int x = 79; x < 720; x++) changed += memcmp(at(first, x, y), at(after, x, y), 3) != 0;
    EXPECT_GT(changed, 20);
}

// The departure list's arrows as the picture draws them, and clicks through
// the display on their drawn edges and the rows beside them: an arrow steps
// the list once; above or below it, or on the thumb's track between them,
// a click steps nothing. A click reads its pixel's left and top edges:
// pixel (u, v) is the point (u, v + 1).
TEST(SkycasterScreen, TheListsArrowsTakeTheClicksOnTheirPicturesAlone)
{
    start_skycaster();
    frames(3);
    const int x = 86, y = 481;
    const win_box up = {x + 278.0f, y + 57.0f, x + 295.0f, y + 71.0f};
    const win_box down = {x + 278.0f, y - 64.0f, x + 295.0f, y - 50.0f};
    EXPECT_EQ(find_outline(up, 1, bevel_grey), (button_outline{x + 278, y + 57, x + 295, y + 71}));
    EXPECT_EQ(find_outline(down, 1, bevel_grey), (button_outline{x + 278, y - 64, x + 295, y - 50}));
    const int start = 10;
    const struct {
        const char* what;
        int u, v;
        int want;
    } clicks[] = {
        {"the up arrow's bottom row", x + 278, y + 57, start - 1},
        {"its top row", x + 295, y + 71, start - 1},
        {"above it", x + 286, y + 72, start},
        {"the down arrow's top row", x + 295, y - 50, start + 1},
        {"its bottom row", x + 278, y - 64, start + 1},
        {"below it", x + 286, y - 65, start},
        {"the track's top row", x + 286, y + 56, start},
    };
    for (const auto& c : clicks) {
        bri.dep_apt = start;
        host_test_push_click(c.u, 600 - (c.v + 1));
        frames(3);
        EXPECT_EQ(bri.dep_apt, c.want) << c.what;
    }
    // Every pixel of each arrow's outline, and every one just round it.
    expect_list_arrows_take_their_pixels({"departure list", x, y, 1, [] { bri.dep_apt = start; },
                                          [] { return bri.dep_apt == start - 1 ? 1 : bri.dep_apt == start + 1 ? -1 : 0; }},
                                         [](int u, int v) {
                                             host_test_push_click(u, 600 - (v + 1));
                                             frames(3);
                                         });
}

// A file where the configuration folder belongs (where Volanto's
// preferences would be): the start tells of it and briefs on the shipped
// reports; the file is left as it is.
TEST(SkycasterScreen, AFileWhereTheConfigurationFolderBelongsIsToldAndTheBriefingGoesOn)
{
    const std::string blocker = block_config_folder();
    start_skycaster();
    frames(3);
    EXPECT_EQ(read_file("Error.out"), config_blocked_notice(blocker, "Skycaster", 0));
    EXPECT_EQ(gdone, 0);
    EXPECT_GT(wxr_apt_max, 4);
    EXPECT_EQ(read_file(blocker), "the user's own notes\n");
}
