// The terrain screen driven one frame at a time with the mouse set by the
// test, each frame followed by the map's drawing as the frame hook runs it:
// pan and zoom and their limits; dragging and picking points (the border
// never moves); water, turn and paint on cells; the elevation field in feet;
// the square's fields held to the globe and the save question's Cancel; the
// custom texture list's scroll and the chooser's name rules; Auto-Flatten
// Water. And the writer's half of the drag round trip to the simulator.
#include <gtest/gtest.h>

#include "HL_BTN.h"
#include "HL_FILE.h"
#include "HL_FUNCT.h"
#include "HL_GRAPH.h"
#include "HL_MNW.h"
#include "UTILS.h"
#include "terrawright_screens.h"
#include "test_support.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// The flat sea of the reset: point (i, j) at lon -119 + i / 59, lat 33 + j / 79,
// drawn at zoom 1 at these map units.
float px(int i) { return map_x1 + (map_x2 - map_x1) * (float)i / 59.0f; }
float py(int j) { return map_y1 + (map_y2 - map_y1) * (float)j / 79.0f; }

// The texture corners of each orientation, in stored order.
const float upright[8] = {0, 0, 0, 1, 1, 0, 1, 1};
const float turned_30000[8] = {1, 0, 0, 0, 1, 1, 0, 1};
const float turned_20000[8] = {1, 1, 1, 0, 0, 1, 0, 0};
const float turned_10000[8] = {0, 1, 1, 1, 0, 0, 1, 0};

std::vector<float> corners(int i, int j)
{
    const float* s = &planest[i][j][0][0][0];
    return std::vector<float>(s, s + 8);
}
std::vector<float> pattern(const float* p) { return std::vector<float>(p, p + 8); }

// The scripted library windows: the save question's answer, and the open
// dialog's, with what they were asked.
struct scripted {
    int questions = 0;
    int answer = nuke_cancel;
    int dialogs = 0;
    int dialog_kind = 0, dialog_mode = 0;
    std::string asked_name;
    int chosen = 0;            // the dialog's result
    std::string name, path;    // what it writes on OK
} script;

int scripted_question(const char*)
{
    script.questions++;
    return script.answer;
}

int scripted_dialog(int mode, int kind, char* name, char* path)
{
    script.dialogs++;
    script.dialog_mode = mode;
    script.dialog_kind = kind;
    script.asked_name = name;
    if (!script.chosen) return 0;
    // As the library's dialog does: whole names and paths of up to path_max.
    snprintf(name, path_max, "%s", script.name.c_str());
    snprintf(path, path_max, "%s", script.path.c_str());
    return 1;
}

class TerrainScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        start_headless_screen(mode_terrain);
        std::string root = test_scratch_folder();
        snprintf(app_path, path_max, "%s", root.c_str());
        snprintf(cus_path, path_max, "%sadditional nav data/custom terrain textures/", root.c_str());
        script = scripted{};
        utils_calls.MACIBM_nuke_alert = scripted_question;
        utils_calls.MACIBM_opensave = scripted_dialog;
        assign_terrain_texes(square_cols, square_rows);
        plot_terrain();
    }
    void TearDown() override { err.close(); }

    // One frame of the screen with the mouse at (x, y), then the map drawn.
    void frame(float x, float y, int clicked, int held, int repeat = 0)
    {
        headless_frame([] {
            handle_map();
            plot_terrain();
        }, x, y, clicked, held, repeat);
    }
    void click(float x, float y) { frame(x, y, 1, 1); }
    void idle(void) { frame(0, 0, 0, 0); }
    // A press on place k of a number field at (x, y): the upper half steps up.
    void step_field(float x, float y, int k, int up) { click(x + 10.0f * (float)k + 5, up ? y + 10 : y - 6); }
    // The middle of cell (i, j) as drawn.
    void click_cell(int i, int j) { click((px(i) + px(i + 1)) / 2, (py(j) + py(j + 1)) / 2); }
};

}  // namespace

// ---- pan and zoom -----------------------------------------------------------------

TEST_F(TerrainScreen, ZoomInStopsAtTheFirstStepPastThirtyAndZoomOutBelowOneSnapsBackToTheCorner)
{
    for (int k = 0; k < 19; k++) handle_zoom(item_zoom_in);
    EXPECT_NEAR(msc.map_zoom, 31.948f, 0.001f);
    float zoom = msc.map_zoom, lat = msc.map_os_lat;
    handle_zoom(item_zoom_in);
    EXPECT_EQ(msc.map_zoom, zoom);
    EXPECT_FLOAT_EQ(msc.map_os_lat, lat) << "a zoom in that does nothing moves nothing";
    // Each zoom in moves the corner a tenth of a degree at the new zoom.
    EXPECT_NEAR(msc.map_os_lat, 0.5f * (1 - powf(1.2f, -19)), 1e-4f);
    EXPECT_FLOAT_EQ(msc.map_os_lat, msc.map_os_lon);

    msc.map_zoom = 1.1f;
    msc.map_os_lat = 0.3f, msc.map_os_lon = -0.2f;
    handle_zoom(item_zoom_out);
    EXPECT_FLOAT_EQ(msc.map_zoom, 1.0f);
    EXPECT_FLOAT_EQ(msc.map_os_lat, 0.0f);
    EXPECT_FLOAT_EQ(msc.map_os_lon, 0.0f);
}

TEST_F(TerrainScreen, PanStepsATenthOfADegreeAtZoomOneAndStopsJustShortOfADegree)
{
    struct pan_case {
        int cmd;
        float zoom, lat, lon;   // offsets after one step
    };
    const pan_case cases[] = {
        {item_pan_up, 1, 0.1f, 0},   {item_pan_down, 1, -0.1f, 0}, {item_pan_left, 1, 0, -0.1f},
        {item_pan_right, 1, 0, 0.1f}, {item_pan_up, 2, 0.05f, 0},   {item_pan_right, 4, 0, 0.025f},
    };
    for (const pan_case& c : cases) {
        SCOPED_TRACE(c.cmd);
        msc.map_zoom = c.zoom;
        msc.map_os_lat = msc.map_os_lon = 0;
        handle_zoom(c.cmd);
        EXPECT_FLOAT_EQ(msc.map_os_lat, c.lat);
        EXPECT_FLOAT_EQ(msc.map_os_lon, c.lon);
    }
    msc.map_zoom = 1;
    for (int k = 0; k < 15; k++) handle_zoom(item_pan_right), handle_zoom(item_pan_down);
    EXPECT_FLOAT_EQ(msc.map_os_lon, 0.9999f);
    EXPECT_FLOAT_EQ(msc.map_os_lat, -0.9999f);
    // Any other command only applies the limits.
    msc.map_os_lat = 5, msc.map_zoom = 0.5f;
    handle_zoom(0);
    EXPECT_FLOAT_EQ(msc.map_zoom, 1.0f);
    EXPECT_FLOAT_EQ(msc.map_os_lat, 0.0f);
}

// Each acts on its picture, drawn a unit inside its box (a click reads
// the pixel's left and top edges); where two boxes meet, between their
// pictures, neither does.
TEST_F(TerrainScreen, TheMapsButtonsZoomAndPanOnTheirPicturesAndNoneBetweenThem)
{
    click(130, 570);
    EXPECT_FLOAT_EQ(msc.map_zoom, 1.2f);
    click(130, 550);
    EXPECT_FLOAT_EQ(msc.map_zoom, 1.0f);
    msc.map_os_lat = msc.map_os_lon = 0;
    click(131, 528);   // up
    EXPECT_FLOAT_EQ(msc.map_os_lat, 0.1f);
    click(121, 510);   // left's east edge, below up's column
    EXPECT_FLOAT_EQ(msc.map_os_lon, -0.1f);
    EXPECT_FLOAT_EQ(msc.map_os_lat, 0.1f);
    click(131, 500);   // down's top edge
    EXPECT_FLOAT_EQ(msc.map_os_lat, 0.0f);
    click(141, 519);   // the corner that up's and right's boxes share
    click(122, 510);   // the column between left and up
    EXPECT_FLOAT_EQ(msc.map_os_lat, 0.0f);
    EXPECT_FLOAT_EQ(msc.map_os_lon, -0.1f);
    EXPECT_EQ(msc.map_dirty, 0);
}

// ---- moving and picking points ------------------------------------------------------

TEST_F(TerrainScreen, AHeldButtonDragsTheNearestInteriorPointWhichFollowsTheMouse)
{
    msc.map_mode = map_mode_move;
    frame(px(20) + 2, py(30) - 1, 1, 1);
    frame(px(20) + 5, py(30) + 3, 0, 1);
    frame(px(20) + 6, py(30) + 4, 0, 1);
    EXPECT_FLOAT_EQ(planelon[20][30], ret_lon(px(20) + 6));
    EXPECT_FLOAT_EQ(planelat[20][30], ret_lat(py(30) + 4));
    EXPECT_EQ(msc.map_dirty, 1);
    // Released: the mouse moves on alone.
    frame(px(20) + 9, py(30) + 9, 0, 0);
    EXPECT_FLOAT_EQ(planelon[20][30], ret_lon(px(20) + 6));
    EXPECT_FLOAT_EQ(planelat[21][30], 33 + 30 / 79.0f);
}

TEST_F(TerrainScreen, BorderPointsAreNeverMovedOrPickedTheNearestInteriorPointIs)
{
    struct border_case {
        const char* what;
        int bi, bj;   // the border point pressed on
        int i, j;     // the point taken instead
    };
    const border_case cases[] = {
        {"south-west corner", 0, 0, 1, 1},   {"north-east corner", 59, 79, 58, 78},
        {"west edge", 0, 40, 1, 40},        {"north edge", 30, 79, 30, 78},
    };
    for (int mode : {map_mode_move, map_mode_pick})
        for (const border_case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (mode == map_mode_pick ? ", picked" : ", dragged"));
            reset_suite_state();
            utils_calls.MACIBM_nuke_alert = scripted_question;
            plot_terrain();
            msc.map_mode = mode;
            float lat = planelat[c.bi][c.bj], lon = planelon[c.bi][c.bj];
            click(px(c.bi), py(c.bj));
            EXPECT_FLOAT_EQ(planelat[c.bi][c.bj], lat);
            EXPECT_FLOAT_EQ(planelon[c.bi][c.bj], lon);
            if (mode == map_mode_move) {
                EXPECT_FLOAT_EQ(planelon[c.i][c.j], ret_lon(px(c.bi)));
                EXPECT_FLOAT_EQ(planelat[c.i][c.j], ret_lat(py(c.bj)));
            } else {
                EXPECT_EQ(msc.map_i_elev, c.i);
                EXPECT_EQ(msc.map_j_elev, c.j);
            }
        }
}

// Two points equally near the mouse: the first in the search's order
// (columns outer, rows inner) is taken, whichever lies where.
TEST_F(TerrainScreen, OfTwoEquallyNearPointsTheFirstInOrderIsPicked)
{
    struct tie_case {
        int i2, j2;              // the other point, after (20, 30) in the order
        float x1, y1, x2, y2;    // where the two were drawn
    };
    const tie_case cases[] = {
        {21, 30, 400, 300, 402, 300}, {21, 30, 402, 300, 400, 300},
        {20, 31, 400, 300, 400, 302}, {20, 31, 400, 302, 400, 300},
    };
    for (const tie_case& c : cases) {
        for (int i = 0; i < square_cols; i++)
            for (int j = 0; j < square_rows; j++) flt_plotx[i][j] = flt_ploty[i][j] = -5000;
        flt_plotx[20][30] = c.x1, flt_ploty[20][30] = c.y1;
        flt_plotx[c.i2][c.j2] = c.x2, flt_ploty[c.i2][c.j2] = c.y2;
        msc.map_mode = map_mode_pick;
        msc.map_i_elev = msc.map_j_elev = 0;
        mnw.mx = 401, mnw.my = 301;
        mnw.mouse_clicked = mnw.now_dragging = 1;
        handle_map();
        mnw.mouse_clicked = mnw.now_dragging = 0;
        EXPECT_EQ(msc.map_i_elev, 20) << c.i2 << ", " << c.j2 << " at " << c.x2 << ", " << c.y2;
        EXPECT_EQ(msc.map_j_elev, 30);
    }
}

TEST_F(TerrainScreen, APickTakesThePointOnThePressOnlyAndAnyHeldButtonOnTheMapMarksTheSquare)
{
    msc.map_mode = map_mode_pick;
    frame(px(12) + 3, py(30) - 2, 0, 1);   // held, not pressed
    EXPECT_EQ(msc.map_i_elev, 29);
    EXPECT_EQ(msc.map_j_elev, 39);
    EXPECT_EQ(msc.map_dirty, 1);
    msc.map_dirty = 0;
    click(px(12) + 3, py(30) - 2);
    EXPECT_EQ(msc.map_i_elev, 12);
    EXPECT_EQ(msc.map_j_elev, 30);
    EXPECT_FLOAT_EQ(planelat[12][30], 33 + 30 / 79.0f) << "a pick moves nothing";
    EXPECT_EQ(msc.map_dirty, 1);
    // Off the map the button marks nothing.
    msc.map_dirty = 0;
    frame(160, 300, 1, 1);
    EXPECT_EQ(msc.map_dirty, 0);
}

// ---- water, turn and paint ------------------------------------------------------------

TEST_F(TerrainScreen, AClickTogglesTheCellsWaterAndTheLibrarysTexturesFollow)
{
    msc.map_mode = map_mode_water;
    click_cell(20, 30);
    EXPECT_EQ(is_water[20][30], 0);
    EXPECT_NE(planetex[20][30], tex_water);
    EXPECT_EQ(is_water[20][31], 1);
    EXPECT_EQ(is_water[19][30], 1);
    EXPECT_EQ(msc.map_dirty, 1);
    click_cell(20, 30);
    EXPECT_EQ(is_water[20][30], 1);
    EXPECT_EQ(planetex[20][30], tex_water);

    // A click on the map where no cell is drawn changes nothing, but marks the square.
    msc.map_os_lon = -0.5f;
    plot_terrain();
    msc.map_dirty = 0;
    click(200, 300);
    for (int i = 0; i < square_cols - 1; i++)
        for (int j = 0; j < square_rows - 1; j++) ASSERT_EQ(is_water[i][j], 1) << i << " " << j;
    EXPECT_EQ(msc.map_dirty, 1);
}

TEST_F(TerrainScreen, PaintSetsTheChosenCustomTextureOrGivesTheCellItsLibraryTextureBack)
{
    msc.map_mode = map_mode_paint;
    struct paint_case {
        int texset, tex;
    };
    for (paint_case c : {paint_case{1, 2000}, paint_case{100, 2099}, paint_case{0, tex_water}}) {
        msc.map_texset = c.texset;
        click_cell(20, 30);
        EXPECT_EQ(planetex[20][30], c.tex) << c.texset;
        EXPECT_EQ(planetex[20][31], tex_water);
    }
}

TEST_F(TerrainScreen, TurnCyclesACustomCellsTextureAndALibraryCellStaysUpright)
{
    msc.map_mode = map_mode_paint;
    msc.map_texset = 1;
    click_cell(20, 30);
    ASSERT_EQ(planetex[20][30], 2000);
    msc.map_mode = map_mode_turn;
    const float* cycle[] = {turned_30000, turned_20000, turned_10000, upright, turned_30000};
    for (const float* expected : cycle) {
        click_cell(20, 30);
        EXPECT_EQ(corners(20, 30), pattern(expected));
        EXPECT_EQ(planetex[20][30], 2000);
    }
    // A lay of none of the four becomes upright.
    float* s = &planest[20][30][0][0][0];
    for (int k = 0; k < 8; k++) s[k] = 0.5f;
    click_cell(20, 30);
    EXPECT_EQ(corners(20, 30), pattern(upright));

    // Water of the library's texture 50: back upright at once.
    click_cell(10, 10);
    EXPECT_EQ(planetex[10][10], tex_water);
    EXPECT_EQ(corners(10, 10), pattern(upright));
}

// A touchpad's tap or a quick click comes down and up within one frame: it
// acts on that frame as a held press does, but for a move, which follows
// only a held button.
TEST_F(TerrainScreen, AButtonDownAndUpInOneFrameActsInEveryModeButMove)
{
    auto tap_cell = [this](int i, int j) { frame((px(i) + px(i + 1)) / 2, (py(j) + py(j + 1)) / 2, 1, 0); };
    msc.map_mode = map_mode_paint;
    msc.map_texset = 1;
    click_cell(10, 10);   // a custom texture to turn
    const struct {
        const char* what;
        int mode;
        std::function<void(void)> act, check;
    } taps[] = {
        {"pick", map_mode_pick, [&] { frame(px(12) + 3, py(30) - 2, 1, 0); },
         [] {
             EXPECT_EQ(msc.map_i_elev, 12);
             EXPECT_EQ(msc.map_j_elev, 30);
         }},
        {"water or land", map_mode_water, [&] { tap_cell(20, 30); }, [] { EXPECT_EQ(is_water[20][30], 0); }},
        {"turn a texture", map_mode_turn, [&] { tap_cell(10, 10); },
         [] { EXPECT_EQ(corners(10, 10), pattern(turned_30000)); }},
        {"paint", map_mode_paint, [&] { tap_cell(25, 35); }, [] { EXPECT_EQ(planetex[25][35], 2000); }},
    };
    for (const auto& t : taps) {
        SCOPED_TRACE(t.what);
        msc.map_mode = t.mode;
        msc.map_dirty = 0;
        t.act();
        t.check();
        EXPECT_EQ(msc.map_dirty, 1);
    }

    msc.map_mode = map_mode_move;
    msc.map_dirty = 0;
    frame(px(12) + 3, py(30) - 2, 1, 0);
    EXPECT_FLOAT_EQ(planelat[12][30], 33 + 30 / 79.0f) << "a tap moves no point";
    EXPECT_FLOAT_EQ(planelon[12][30], -119 + 12 / 59.0f);
    EXPECT_EQ(msc.map_dirty, 0);
}

// ---- the elevation field ---------------------------------------------------------------

TEST_F(TerrainScreen, TheElevationFieldShowsAndTakesFeetAndKeepsMetres)
{
    msc.map_mode = map_mode_pick;
    click(px(12), py(30));
    msc.map_dirty = 0;
    planey[12][30] = 100.0f;    // 328.08 ft
    step_field(57, 360, 4, 1);  // one foot up
    EXPECT_NEAR(planey[12][30], (100.0f * con.mtrstoft + 1) * con.fttomtrs, 1e-3f);
    step_field(57, 360, 1, 0);  // a thousand feet down
    EXPECT_NEAR(planey[12][30], (100.0f * con.mtrstoft + 1 - 1000) * con.fttomtrs, 1e-3f);
    step_field(57, 360, 0, 1);  // ten thousand up, then held at 99,999
    for (int k = 0; k < 10; k++) step_field(57, 360, 0, 1);
    EXPECT_NEAR(planey[12][30], 99999 * con.fttomtrs, 1e-2f);
    EXPECT_EQ(msc.map_dirty, 0) << "the pick marked the square, the field does not";
    EXPECT_FLOAT_EQ(planey[12][31], 0.0f);
}

// ---- the square's fields -------------------------------------------------------------

TEST_F(TerrainScreen, TheSquareFieldsStayOnTheGlobeAndAnotherSquareComesAfterTheQuestion)
{
    struct field_case {
        const char* what;
        float lat, lon;       // the square shown
        float x, y;           // the field
        int place, up;
        float to_lat, to_lon; // the square asked for; the same: no change
    };
    const field_case cases[] = {
        {"latitude up one", 33, -119, 60, 548, 1, 1, 34, -119},
        {"latitude up ten", 33, -119, 60, 548, 0, 1, 43, -119},
        {"latitude held at 89", 89, -119, 60, 548, 0, 1, 89, -119},
        {"latitude held at -90", -85, -119, 60, 548, 0, 0, -90, -119},
        {"longitude up a hundred", 33, -119, 50, 503, 0, 1, 33, -19},
        {"longitude held at 179", 33, 175, 50, 503, 1, 1, 33, 179},
        {"longitude held at -180", 33, -180, 50, 503, 2, 0, 33, -180},
    };
    for (const field_case& c : cases) {
        SCOPED_TRACE(c.what);
        msc.map_latfile = c.lat, msc.map_lonfile = c.lon;
        msc.map_dirty = 1;
        script.questions = 0;
        script.answer = nuke_discard;
        step_field(c.x, c.y, c.place, c.up);
        EXPECT_FLOAT_EQ(msc.map_latfile, c.to_lat);
        EXPECT_FLOAT_EQ(msc.map_lonfile, c.to_lon);
        int moved = c.to_lat != c.lat || c.to_lon != c.lon;
        EXPECT_EQ(script.questions, moved);
        if (moved) {
            EXPECT_FLOAT_EQ(planelat[0][0], c.to_lat) << "the new square is loaded";
            EXPECT_EQ(msc.map_dirty, 0);
        }
    }
}

TEST_F(TerrainScreen, CancelAtTheSaveQuestionKeepsTheSquareAndTheFieldsFallBack)
{
    msc.map_mode = map_mode_move;
    click(px(20), py(30) + 3);   // a drag leaves the square unsaved
    float moved = planelat[20][30];
    script.answer = nuke_cancel;
    step_field(60, 548, 1, 1);
    EXPECT_EQ(script.questions, 1);
    EXPECT_FLOAT_EQ(msc.map_latfile, 33);
    EXPECT_FLOAT_EQ(planelat[20][30], moved);
    EXPECT_EQ(msc.map_dirty, 1);
    // The next frame shows 33 again: nothing more is asked.
    idle();
    idle();
    EXPECT_EQ(script.questions, 1);
    EXPECT_FLOAT_EQ(msc.map_latfile, 33);
}

// ---- the custom texture list -----------------------------------------------------------

TEST_F(TerrainScreen, TheListScrollsByClicksAndRepeatsWithinItsRowsAndASquareChangeStartsItAgain)
{
    for (int k = 0; k < custom_textures; k++) snprintf(msc.texname[k], texname_len, "T%d", k);
    struct row_case {
        const char* what;
        int downs, ups, held_downs;
        float y;          // the press in the list
        int dialogs;      // 1 when it names an entry
        const char* name; // the entry's name passed to the dialog
    };
    const row_case cases[] = {
        {"the defaults row opens nothing", 0, 0, 0, 215, 0, ""},
        {"first row", 0, 0, 0, 190, 1, "T0"},
        {"last row", 0, 0, 0, 66, 1, "T8"},
        {"scrolled three", 3, 0, 0, 190, 1, "T3"},
        {"the top row scrolled", 3, 0, 0, 215, 1, "T2"},
        {"held past the delay", 0, 0, 5, 190, 1, "T5"},
        {"down stops at 91", 200, 0, 0, 66, 1, "T99"},
        {"up stops at 0", 4, 9, 0, 190, 1, "T0"},
    };
    for (const row_case& c : cases) {
        SCOPED_TRACE(c.what);
        clear_map_run_state();
        script.dialogs = 0;
        for (int k = 0; k < c.downs; k++) click(90, 58);
        for (int k = 0; k < c.ups; k++) click(90, 222);
        for (int k = 0; k < c.held_downs; k++) frame(90, 58, 0, 1, 1);
        frame(90, 58, 0, 1, 0);   // held within the delay: no step
        click(90, c.y);
        EXPECT_EQ(script.dialogs, c.dialogs);
        if (c.dialogs) {
            EXPECT_EQ(script.asked_name, c.name);
            EXPECT_EQ(script.dialog_mode, win_open);
            EXPECT_EQ(script.dialog_kind, kind_bitmap);
        }
    }

    // Another square brings the list back to its top.
    for (int k = 0; k < 5; k++) click(90, 58);
    script.answer = nuke_discard;
    step_field(60, 548, 1, 1);
    ASSERT_FLOAT_EQ(msc.map_latfile, 34);
    for (int k = 0; k < custom_textures; k++) snprintf(msc.texname[k], texname_len, "T%d", k);
    click(90, 190);
    EXPECT_EQ(script.asked_name, "T0");
    EXPECT_EQ(msc.map_dirty, 0) << "choosing a file marks nothing";
}

TEST_F(TerrainScreen, TheChooserTakesOnlyABitmapDirectlyInTheCustomFolderWithANameThatFits)
{
    const std::string folder = cus_path;
    const std::string name39(39, 'n'), name40(40, 'n'), long_name(300, 'x');
    struct choice_case {
        const char* what;
        int chosen;
        std::string name, path;
        const char* kept;   // texname[4] afterwards
        int notice;
    };
    const choice_case cases[] = {
        {"a bitmap of the folder", 1, "grass.bmp", folder + "grass.bmp", "grass", 0},
        {"upper-case ending", 1, "ROCK.BMP", folder + "ROCK.BMP", "ROCK", 0},
        {"39 characters", 1, name39 + ".bmp", folder + name39 + ".bmp", name39.c_str(), 0},
        {"40 characters", 1, name40 + ".bmp", folder + name40 + ".bmp", "Untitled", 1},
        {"in a sub-folder", 1, "grass.bmp", folder + "more/grass.bmp", "Untitled", 1},
        {"in another folder", 1, "grass.bmp", std::string(app_path) + "grass.bmp", "Untitled", 1},
        {"no bitmap ending", 1, "grass", folder + "grass", "Untitled", 1},
        {"only the ending", 1, ".bmp", folder + ".bmp", "Untitled", 1},
        {"a path longer than any name", 1, long_name + ".bmp", folder + long_name + ".bmp", "Untitled", 1},
        {"cancelled", 0, "grass.bmp", folder + "grass.bmp", "Untitled", 0},
    };
    for (const choice_case& c : cases) {
        SCOPED_TRACE(c.what);
        clear_texnames();
        fresh_error_out();
        script.chosen = c.chosen;
        script.name = c.name;
        script.path = c.path;
        click(90, 190 - 4 * 15);   // row 4
        EXPECT_STREQ(msc.texname[4], c.kept);
        EXPECT_STREQ(msc.texname[3], "Untitled");
        std::string notice = error_out();
        // The notice shows the file chosen by its path, as much of it as an
        // alert's line holds.
        const std::string shown = c.path.substr(0, line_max - 1);
        if (c.notice) EXPECT_EQ(notice.rfind("This texture cannot be used for the square:\n" + shown + "\n", 0), 0u) << notice;
        else EXPECT_EQ(notice, "");
    }
    EXPECT_EQ(msc.map_dirty, 0);
}

// ---- Auto-Flatten Water ------------------------------------------------------------------

TEST_F(TerrainScreen, AutoFlattenLaysAWaterCellFlatOnlyWhenThreeCornersRoundToOneHeight)
{
    struct flatten_case {
        const char* what;
        int water;
        float e[4];      // (i, j), (i, j+1), (i+1, j), (i+1, j+1)
        float after[4];
    };
    const flatten_case cases[] = {
        {"three round to 0", 1, {0.4f, 0.2f, -0.3f, 5.0f}, {0, 0, 0, 0}},
        {"halves away from zero", 1, {2.5f, 3.4f, 3.0f, -7.0f}, {3, 3, 3, 3}},
        {"two pairs", 1, {0, 0, 5, 5}, {0, 0, 5, 5}},
        {"all four round alike: unrounded", 1, {0.2f, 0.3f, 0.1f, 0.4f}, {0.2f, 0.3f, 0.1f, 0.4f}},
        {"all different", 1, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {"no height at -999", 1, {-999, -999, -999, 0}, {-999, -999, -999, 0}},
        {"just above it", 1, {-997, -997, -997, 0}, {-997, -997, -997, -997}},
        {"land", 0, {0, 0, 0, 5}, {0, 0, 0, 5}},
    };
    for (const flatten_case& c : cases) {
        SCOPED_TRACE(c.what);
        reset_suite_state();
        for (int i = 0; i < square_cols; i++)
            for (int j = 0; j < square_rows; j++) is_water[i][j] = 0;
        is_water[10][10] = c.water;
        planey[10][10] = c.e[0], planey[10][11] = c.e[1], planey[11][10] = c.e[2], planey[11][11] = c.e[3];
        auto_flatten_water();
        EXPECT_FLOAT_EQ(planey[10][10], c.after[0]);
        EXPECT_FLOAT_EQ(planey[10][11], c.after[1]);
        EXPECT_FLOAT_EQ(planey[11][10], c.after[2]);
        EXPECT_FLOAT_EQ(planey[11][11], c.after[3]);
        EXPECT_EQ(msc.map_dirty, 0);
    }
}

TEST_F(TerrainScreen, AutoFlattenTakesTheCellsInOrderEachSeeingWhatTheOnesBeforeLeft)
{
    for (int i = 0; i < square_cols; i++)
        for (int j = 0; j < square_rows; j++) is_water[i][j] = 0;
    // Cell (10, 10) lays (11, 11) at 3; only then do three corners of (10, 11) agree.
    is_water[10][10] = is_water[10][11] = 1;
    planey[10][10] = planey[10][11] = planey[11][10] = 3;
    planey[11][11] = 0;
    planey[10][12] = 3;
    planey[11][12] = 9;
    auto_flatten_water();
    EXPECT_FLOAT_EQ(planey[11][11], 3);
    EXPECT_FLOAT_EQ(planey[11][12], 3);
}

// ---- the round trip to the simulator: the writer's half ------------------------------------

// The shipped square 33 N 119 W, a point dragged on the map by a held
// button, saved into the round trip's folder with what the simulator should
// find; its reader's half is the simulator's test of the same name.
TEST(TerrawrightDragRoundTrip, DISABLED_ADraggedPointIsSavedIntoTheSquare)
{
    const std::string root = roundtrip_folder();
    ASSERT_NE(root, "") << "ctest names the folder";
    reset_suite_state();
    err.open("Error.out", std::ios::out | std::ios::trunc);
    snprintf(app_path, path_max, "%s", PROGRAM_DIR);
    msc.map_latfile = 33, msc.map_lonfile = -119;
    read_terrain();
    ASSERT_EQ(error_out(), "");
    plot_terrain();
    const int i = 25, j = 40;
    float lat0 = planelat[i][j], lon0 = planelon[i][j];

    msc.edit_mode = mode_terrain;
    msc.map_mode = map_mode_move;
    float x = flt_plotx[i][j], y = flt_ploty[i][j];
    const float path[][2] = {{1, 1}, {4, 2}, {7, 4}, {9, 5}};
    for (int k = 0; k < 4; k++) {
        mnw.mx = x + path[k][0], mnw.my = y + path[k][1];
        mnw.mouse_clicked = k == 0;
        mnw.now_dragging = 1;
        handle_map();
        plot_terrain();
    }
    mnw.mouse_clicked = mnw.now_dragging = 0;
    ASSERT_EQ(msc.map_dirty, 1);
    ASSERT_FLOAT_EQ(planelat[i][j], ret_lat(y + 5));
    ASSERT_NE(planelat[i][j], lat0);
    ASSERT_NE(planelon[i][j], lon0);

    snprintf(app_path, path_max, "%s", root.c_str());
    char square[path_max];
    square_path(33, -119, square);
    std::filesystem::create_directories(std::filesystem::path(square).parent_path());
    ASSERT_EQ(writeout(mode_terrain), 1);
    EXPECT_EQ(msc.map_dirty, 0);
    char expected[200];
    snprintf(expected, sizeof expected, "%d %d %.9g %.9g %.9g %.9g %.9g\n", i, j, planelat[i][j], planelon[i][j],
             planey[i][j], lat0, lon0);
    write_file(root + "terrawright_drag.expected", expected);
    EXPECT_EQ(error_out(), "");
}
