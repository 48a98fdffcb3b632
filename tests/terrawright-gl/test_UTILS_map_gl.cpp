// The terrain screen's own drawing on the virtual display at 800 x 600 and
// read back: the custom texture list's rows (the defaults' green text, each
// entry's yellow number and green name), the rows it leaves out, its scroll,
// the radio box lit for the chosen texture set, a chosen bitmap shown on
// the map as the entry's texture, and the map screens' buttons clicked
// through the display.
#include <gtest/gtest.h>

#include "HL_FILE.h"
#include "HL_FUNCT.h"
#include "HL_GRAPH.h"
#include "HL_MNW.h"
#include "UTILS.h"
#include "terrawright_gl.h"
#include "test_support.h"

#include <GL/gl.h>
#include <cstdio>
#include <string>

namespace {

const rgb text_green = {0, 255, 0};         // colour 7
const rgb number_yellow = {255, 255, 51};   // colour 3
const rgb lit_centre = {0, 153, 0};         // colour 50
const rgb dark_centre = {0, 51, 0};         // colour 52

class TextureListDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        start_screen_window(mode_terrain);
        ASSERT_FLOAT_EQ(mnw.XRAT, 1.0f);
        for (int k = 0; k < custom_textures; k++) snprintf(msc.texname[k], texname_len, "TEX%d", k);
    }
    // One frame of the screen with the mouse at (x, y), on a black screen, shown.
    void frame(float x, float y, int clicked) { screen_frame(handle_map, x, y, clicked); }
    int count(int x0, int y0, int x1, int y1, rgb c) const { return count_rgb(x0, y0, x1, y1, c); }
    int lit(int x0, int y0, int x1, int y1) const { return lit_in(x0, y0, x1, y1); }
    // The text of row r (-1 the top) stands at y 189 - 15 r, 7 dots high.
    int row_y(int r) const { return 189 - 15 * r; }
};

}  // namespace

TEST_F(TextureListDrawing, TenRowsShowTheDefaultsAndTheEntriesNumberedAndScrollShowsLaterOnes)
{
    frame(0, 0, 0);
    EXPECT_GT(count(28, row_y(-1), 124, row_y(-1) + 7, text_green), 40) << "\"Volanto Defaults\"";
    EXPECT_EQ(count(28, row_y(-1), 40, row_y(-1) + 7, number_yellow), 0);
    for (int r = 0; r <= 8; r++) {
        SCOPED_TRACE(r);
        EXPECT_GT(count(28, row_y(r), 40, row_y(r) + 7, number_yellow), 5) << "the number and colon";
        EXPECT_GT(count(46, row_y(r), 80, row_y(r) + 7, text_green), 15) << "the name";
    }
    // Below the ninth entry the list draws nothing.
    EXPECT_EQ(lit(20, 40, 158, row_y(8) - 2), 0);
    // The defaults' box lit, the others dark.
    EXPECT_GT(count(12, 205, 16, 209, lit_centre), 10);
    EXPECT_GT(count(12, 190, 16, 194, dark_centre), 10);

    // Three rows down: the top row shows entry 2, numbered, no defaults.
    for (int k = 0; k < 3; k++) frame(90, 58, 1);
    EXPECT_GT(count(28, row_y(-1), 40, row_y(-1) + 7, number_yellow), 5);
    EXPECT_EQ(count(100, row_y(-1), 124, row_y(-1) + 7, text_green), 0) << "the names are shorter";

    // A click on row 1's box chooses entry 4 (texture set 5), lit from then on.
    frame(14, 173 + 4, 1);
    EXPECT_EQ(msc.map_texset, 5);
    EXPECT_GT(count(12, 175, 16, 179, lit_centre), 10);
    EXPECT_EQ(count(12, row_y(-1) + 1, 16, row_y(-1) + 5, lit_centre), 0);
}

namespace {

std::string chosen_name, chosen_path;

int choose_file(int, int, char* name, char* path)
{
    snprintf(name, path_max, "%s", chosen_name.c_str());
    snprintf(path, path_max, "%s", chosen_path.c_str());
    return 1;
}

}  // namespace

// A bitmap chosen for entry 0 is loaded as texture 2000 at once: a cell
// painted with it shows it in texture mode.
TEST_F(TextureListDrawing, AChosenBitmapIsTheEntrysTextureOnTheMap)
{
    snprintf(cus_path, path_max, "%scustom terrain textures/", test_scratch_folder());
    chosen_name = "reddish.bmp";
    chosen_path = std::string(cus_path) + chosen_name;
    write_test_bmp(chosen_path, 8, 8, [](int, int) { return 0xC02010u; });
    utils_calls.MACIBM_opensave = choose_file;
    frame(90, 190, 1);
    EXPECT_STREQ(msc.texname[0], "reddish");

    for (int i = 0; i < square_cols; i++)
        for (int j = 0; j < square_rows; j++) is_water[i][j] = 0;
    planetex[20][30] = tex_custom_first;
    int water = 0;
    unsigned tex = 0;
    code_to_state(&water, planest[20][30], &tex, -40000);
    msc.draw_tex = 1;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    plot_terrain();
    OGL_sbuf();
    int x = (int)ret_x(-119 + 20.5f / 59), y = (int)ret_y(33 + 30.5f / 79);
    EXPECT_TRUE(shows(x, y, 0xC0, 0x20, 0x10));
    EXPECT_EQ(error_out(), "");
}

// ---- the map's buttons, through the display ----------------------------------------------

// Clicked through the display: the points where the arrows' boxes meet,
// between their pictures, pan nothing; each drawn corner of an arrow pans
// its way alone.
TEST(MapButtons, AClickBetweenThePanArrowsPansNothingAndOneOnAnArrowsCornerItsWayAlone)
{
    start_on_screen(item_edit_terrain);
    struct view {
        float zoom, lat, lon;
    };
    auto click_pixel = [](int u, int v) {
        msc.map_zoom = 2;
        msc.map_os_lat = msc.map_os_lon = 0;
        click((float)u, (float)v + 1);
        frames(2);
        return view{msc.map_zoom, msc.map_os_lat, msc.map_os_lon};
    };
    for (int u : {122, 141})
        for (int v : {499, 518}) {
            view after = click_pixel(u, v);
            EXPECT_EQ(after.lat, 0) << u << ", " << v;
            EXPECT_EQ(after.lon, 0) << u << ", " << v;
        }
    const struct {
        win_box box;
        int dlat, dlon;
    } arrows[] = {
        {map_pan_up_box, 1, 0}, {map_pan_down_box, -1, 0}, {map_pan_left_box, 0, -1}, {map_pan_right_box, 0, 1},
    };
    for (const auto& a : arrows) {
        const button_outline o = inset_outline(a.box);
        for (int corner = 0; corner < 4; corner++) {
            const int u = corner & 1 ? o.u2 : o.u1, v = corner & 2 ? o.v2 : o.v1;
            view after = click_pixel(u, v);
            EXPECT_EQ(after.zoom, 2) << u << ", " << v;
            EXPECT_EQ((after.lat > 0) - (after.lat < 0), a.dlat) << u << ", " << v;
            EXPECT_EQ((after.lon > 0) - (after.lon < 0), a.dlon) << u << ", " << v;
        }
    }
}

// Clicked through the display: the texture list's arrows scroll it from
// their drawn corners alone; beside or below their pictures nothing moves.
// The list's top row numbers its entry once it has scrolled off the defaults.
TEST(MapButtons, TheTextureListsArrowsTakeTheClicksOnTheirPicturesAlone)
{
    start_on_screen(item_edit_terrain);
    auto scrolled = [] { return count_rgb(28, 204, 40, 211, number_yellow) > 5; };   // the top row, y 204
    auto click_pixel = [](int u, int v) {
        click((float)u, (float)v + 1);
        frames(2);
    };
    ASSERT_FALSE(scrolled());
    for (const trial_pixel& p : trial_pixels(texture_list_down_box)) {
        if (p.acts) continue;
        click_pixel(p.u, p.v);
        EXPECT_FALSE(scrolled()) << p.u << ", " << p.v;
    }
    const button_outline down = inset_outline(texture_list_down_box);
    click_pixel(down.u1, down.v1);
    EXPECT_TRUE(scrolled());
    for (const trial_pixel& p : trial_pixels(texture_list_up_box)) {
        if (p.acts) continue;
        click_pixel(p.u, p.v);
        EXPECT_TRUE(scrolled()) << p.u << ", " << p.v;
    }
    const button_outline up = inset_outline(texture_list_up_box);
    click_pixel(up.u2, up.v2);
    EXPECT_FALSE(scrolled());
}
