// The obstacle screen in Terrawright's own frame loop on the virtual
// display, clicks queued as a user makes them: objects placed on the map
// show their symbols where they stand, the one placed before in colour 0
// once another is selected, and the selected object's fields show its
// height, or its heading and file name, whose box takes the clicks on its
// picture alone.
#include <gtest/gtest.h>

#include "HL_GRAPH.h"
#include "HL_MNW.h"
#include "UTILS.h"
#include "terrawright_gl.h"
#include "host_test.h"
#include "test_support.h"

namespace {

const rgb white = {255, 255, 255};        // colour 0: an object not selected
const rgb text_green = {0, 255, 0};       // colour 7: the fields

int count(float x0, float y0, float x1, float y1, rgb c)
{
    return count_shown((int)x0, (int)y0, (int)(x1 - x0) + 1, (int)(y1 - y0) + 1, c.r, c.g, c.b);
}

}  // namespace

TEST(ObstacleScreenDrawing, PlacedObjectsShowOnTheMapAndTheSelectedOnesFieldsBesideIt)
{
    MACIBM_init();
    terrawright_start();
    frames(2);
    ASSERT_FLOAT_EQ(mnw.XRAT, 1.0f);
    flat_sea();
    msc.edit_mode = mode_obstacles;
    frames(2);
    // Before anything is selected no field is drawn.
    EXPECT_EQ(count(114, 266, 160, 280, text_green), 0);

    click(14, 378 + 4);   // place buildings
    const float bx = ret_x(-118.5f), by = ret_y(33.5f);
    click(bx, by);
    frames(3);
    ASSERT_EQ(obj_type[0], obj_building);
    EXPECT_GT(count(114, 266, 160, 280, text_green), 10) << "the height's digits";
    EXPECT_EQ(count(4, 165, 160, 180, text_green), 0) << "no file name for an obstacle";

    click(14, 303 + 4);   // a custom object, now the selected one
    const float cx = ret_x(-118.3f), cy = ret_y(33.7f);
    click(cx, cy);
    frames(3);
    ASSERT_EQ(msc.obj_index, 1);
    // The building's 5 x 5 frame in colour 0, its middle the map's.
    EXPECT_GT(count(bx - 3, by - 3, bx + 3, by + 3, white), 12);
    EXPECT_EQ(count(bx - 1, by - 1, bx + 1, by + 1, white), 0);
    EXPECT_EQ(count(cx - 5, cy - 5, cx + 5, cy + 5, white), 0) << "the selected one pulses";
    EXPECT_GT(count(14, 168, 70, 180, text_green), 20) << "\"Untitled\"";
    EXPECT_GT(count(124, 225, 160, 240, text_green), 5) << "the heading's digits";
    EXPECT_EQ(count(114, 266, 160, 280, text_green), 0) << "no height for a custom object";
}

namespace {

int dialogs_opened = 0;

int count_dialog(int, int, char*, char*)
{
    dialogs_opened++;
    return 0;
}

}  // namespace

// Clicked through the display: the custom object's file box, drawn sunk on
// its edges, opens the file dialog from each drawn corner, and not from the
// column beside it or the row below it.
TEST(ObstacleScreenButtons, TheObjectFileBoxTakesTheClicksOnItsPictureAlone)
{
    start_on_screen(item_edit_obstacles);
    flat_sea();
    frames(2);
    click(14, 303 + 4);   // a custom object
    click(ret_x(-118.3f), ret_y(33.7f));
    frames(3);
    ASSERT_EQ(obj_type[msc.obj_index], obj_custom);
    utils_calls.MACIBM_opensave = count_dialog;
    const win_box& b = object_file_box;
    const int u1 = (int)b.x1, u2 = (int)b.x2, v1 = (int)b.y1, v2 = (int)b.y2;
    const struct {
        int u, v;
        bool opens;
    } pixels[] = {
        {u1, v1, true},       {u2, v2, true},       {u1, v2, true},      {u2, v1, true},
        {u1 - 1, v1, false},  {u2 + 1, v2, false},  {u1, v1 - 1, false}, {u2, v2 + 1, false},
    };
    for (const auto& p : pixels) {
        dialogs_opened = 0;
        click((float)p.u, (float)p.v + 1);
        frames(2);
        EXPECT_EQ(dialogs_opened, p.opens ? 1 : 0) << p.u << ", " << p.v;
    }
}
