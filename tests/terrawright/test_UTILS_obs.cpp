// The obstacle screen driven one frame at a time with the mouse set by the
// test, each frame followed by the map's drawing as the frame hook runs it:
// selecting the nearest object, dragging, deleting, placing every kind with
// a shared height, Advance Edit, a full table, clicks beyond the square, the
// selected object's fields and the object file's name rule. And the writer's
// half of the obstacle round trip to the simulator.
#include <gtest/gtest.h>

#include "HL_FILE.h"
#include "HL_MNW.h"
#include "UTILS.h"
#include "terrawright_screens.h"
#include "test_support.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

// The open dialog's scripted answer, with what it was asked.
struct scripted {
    int dialogs = 0;
    int dialog_kind = 0, dialog_mode = 0;
    std::string asked_name;
    int chosen = 0;
    std::string name, path;
} script;

int scripted_dialog(int mode, int kind, char* name, char* path)
{
    script.dialogs++;
    script.dialog_mode = mode;
    script.dialog_kind = kind;
    script.asked_name = name;
    if (!script.chosen) return 0;
    snprintf(name, path_max, "%s", script.name.c_str());
    snprintf(path, path_max, "%s", script.path.c_str());
    return 1;
}

int count_of(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) n++;
    return n;
}

// The reset's square is the flat sea at 33, -119.
const float lat0 = 33, lon0 = -119;

class ObstacleScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        start_headless_screen(mode_obstacles);
        std::string root = test_scratch_folder();
        snprintf(app_path, path_max, "%s", root.c_str());
        snprintf(obj_path, path_max, "%sadditional nav data/custom objects/", root.c_str());
        script = scripted{};
        utils_calls.MACIBM_opensave = scripted_dialog;
        plot_terrain();
    }
    void TearDown() override { err.close(); }

    void frame(float x, float y, int clicked, int held)
    {
        headless_frame([] {
            handle_obs();
            plot_terrain();
        }, x, y, clicked, held);
    }
    void click(float x, float y) { frame(x, y, 1, 1); }
    // A click on the map at a latitude and longitude, as the map is drawn now.
    void click_at(float lat, float lon) { click(ret_x(lon), ret_y(lat)); }
    void put(int n, int type, float lat, float lon, float hddz = 100)
    {
        obj_type[n] = type;
        obj_lat[n] = lat;
        obj_lon[n] = lon;
        obj_hddz[n] = hddz;
    }
    void restart_notices(void)
    {
        fresh_error_out();
    }
};

}  // namespace

// ---- selecting ---------------------------------------------------------------------

TEST_F(ObstacleScreen, ASelectingClickTakesTheNearestObjectOfTheSquareAndTheLowerSlotOfEquals)
{
    put(3, obj_building, 33.5f, -118.5f);
    put(7, obj_custom, 33.5f, -118.3f);
    put(9, obj_pylon, 33.5f, -118.7f);
    put(12, obj_mast, 33.5f, -119.01f);       // the western neighbour's, kept in memory
    put(14, 7, 33.2f, -118.9f);        // a kind that cannot be placed is still picked
    put(15, obj_end_mark, 33.5f, -118.55f);
    msc.obj_mode = obs_select;
    struct pick_case {
        const char* what;
        float lat, lon;
        int selected;
    };
    const pick_case cases[] = {
        {"on slot 7", 33.5f, -118.3f, 7},
        {"on the end mark: slot 3 beside it", 33.5f, -118.55f, 3},
        {"near the kind 7", 33.21f, -118.89f, 14},
        {"beside the neighbour's object: the square's nearest", 33.5f, -118.98f, 9},
    };
    for (const pick_case& c : cases) {
        SCOPED_TRACE(c.what);
        msc.obj_index = 0;
        click_at(c.lat, c.lon);
        EXPECT_EQ(msc.obj_index, c.selected);
    }
    EXPECT_EQ(msc.map_dirty, 1) << "even a selecting click marks the square";

    // Slots 9 and 3 an eighth of a degree either side of the mouse, which
    // float sums keep exact there: the lower slot.
    float x = ret_x(-118.6f), y = ret_y(33.5f);
    float lat = ret_lat(y), lon = ret_lon(x);
    put(9, obj_pylon, lat, lon - 0.125f);
    put(3, obj_building, lat, lon + 0.125f);
    click(x, y);
    EXPECT_EQ(msc.obj_index, 3);
    EXPECT_EQ(obj_type[3], obj_building) << "selecting changes nothing";

    // A square without objects: no hit, the selection stays.
    clear_objects();
    msc.obj_index = 40;
    click_at(33.5f, -118.5f);
    EXPECT_EQ(msc.obj_index, 40);
}

// ---- dragging ------------------------------------------------------------------------

TEST_F(ObstacleScreen, ADragMovesTheSelectedObjectWithTheMouseAndHoldsItInsideTheSquare)
{
    put(5, obj_chimney, 33.5f, -118.5f, 300);
    msc.obj_index = 5;
    msc.obj_mode = obs_drag;
    // A click away from it on empty map: it is still the nearest, and follows.
    frame(ret_x(-118.2f), ret_y(33.3f), 1, 1);
    frame(ret_x(-118.25f), ret_y(33.4f), 0, 1);
    EXPECT_FLOAT_EQ(obj_lat[5], ret_lat(ret_y(33.4f)));
    EXPECT_FLOAT_EQ(obj_lon[5], ret_lon(ret_x(-118.25f)));
    // Released, the mouse moves on alone.
    frame(ret_x(-118.6f), ret_y(33.1f), 0, 0);
    EXPECT_NEAR(obj_lon[5], -118.25f, 1e-3f);
    EXPECT_EQ(obj_type[5], obj_chimney);
    EXPECT_FLOAT_EQ(obj_hddz[5], 300);

    // Panned to show the square's north-east corner and beyond: the
    // object stops on the square's edges.
    msc.map_os_lat = msc.map_os_lon = 0.5f;
    plot_terrain();
    frame(ret_x(-118.2f), ret_y(33.8f), 1, 1);
    frame(ret_x(-117.7f), ret_y(34.3f), 0, 1);
    EXPECT_FLOAT_EQ(obj_lat[5], lat0 + 1);
    EXPECT_FLOAT_EQ(obj_lon[5], lon0 + 1);
    // The object is still of the square: saved and selectable.
    msc.obj_index = 0;
    msc.obj_mode = obs_select;
    click_at(33.9f, -118.1f);
    EXPECT_EQ(msc.obj_index, 5);
}

TEST_F(ObstacleScreen, OnlyAnObjectOfTheSquareIsDragged)
{
    struct drag_case {
        const char* what;
        int type;
        float lat, lon;
    };
    const drag_case cases[] = {
        {"an empty slot", obj_empty, 33.5f, -118.5f},
        {"another square's object", obj_building, 35.5f, -118.5f},
        {"the end mark", obj_end_mark, 33.5f, -118.5f},
    };
    msc.obj_mode = obs_drag;
    for (const drag_case& c : cases) {
        SCOPED_TRACE(c.what);
        clear_objects();
        put(2, c.type, c.lat, c.lon);
        msc.obj_index = 2;
        frame(ret_x(-118.1f), ret_y(33.1f), 0, 1);
        EXPECT_FLOAT_EQ(obj_lat[2], c.lat);
        EXPECT_FLOAT_EQ(obj_lon[2], c.lon);
    }
}

// ---- deleting ------------------------------------------------------------------------

TEST_F(ObstacleScreen, ADeletingClickFreesTheNearestSlotWhichTheNextPlacementReuses)
{
    put(0, obj_building, 33.2f, -118.2f, 80);
    put(1, obj_headed_tower, 33.6f, -118.6f, 450);
    put(2, obj_custom, 33.9f, -118.9f, 90);
    msc.obj_mode = obs_delete;
    click_at(33.58f, -118.62f);
    EXPECT_EQ(obj_type[1], obj_empty);
    EXPECT_FLOAT_EQ(obj_hddz[1], 450) << "the freed slot keeps its other fields";
    EXPECT_EQ(obj_type[0], obj_building);
    EXPECT_EQ(obj_type[2], obj_custom);
    EXPECT_EQ(msc.obj_index, 1);

    // Placing next takes slot 1 again, with the height of slot 1 selected.
    msc.obj_mode = obj_pylon;
    click_at(33.4f, -118.4f);
    EXPECT_EQ(obj_type[1], obj_pylon);
    EXPECT_FLOAT_EQ(obj_hddz[1], 450);
    EXPECT_EQ(obj_type[3], obj_empty);

    // With no object left, a deleting click deletes nothing.
    clear_objects();
    msc.obj_mode = obs_delete;
    msc.obj_index = 4;
    click_at(33.5f, -118.5f);
    EXPECT_EQ(obj_type[4], obj_empty);
}

// ---- placing -------------------------------------------------------------------------

TEST_F(ObstacleScreen, EachPlacingModePlacesItsKindAtTheMouseInTheFirstFreeSlot)
{
    put(0, obj_mast, 33.1f, -118.9f, 250);
    put(2, obj_building, 33.1f, -118.8f, 60);
    msc.obj_index = 0;
    struct place_case {
        int mode;
        int slot;          // where it lands: 1, then past slot 2
        float hddz;
    };
    // Obstacles take the height of the one selected before them, in turn.
    const place_case cases[] = {
        {obj_building, 1, 250}, {obj_mast, 3, 250}, {obj_pylon, 4, 250}, {obj_headed_tower, 5, 250},
        {obj_chimney, 6, 250}, {obj_custom, 7, 0}, {obj_mast, 8, 0},
    };
    float lon = -118.7f;
    for (const place_case& c : cases) {
        SCOPED_TRACE(c.mode);
        msc.obj_mode = c.mode;
        lon += 0.05f;
        float x = ret_x(lon), y = ret_y(33.7f);
        click(x, y);
        EXPECT_EQ(msc.obj_index, c.slot);
        EXPECT_EQ(obj_type[c.slot], c.mode);
        EXPECT_FLOAT_EQ(obj_lat[c.slot], ret_lat(y));
        EXPECT_FLOAT_EQ(obj_lon[c.slot], ret_lon(x));
        EXPECT_FLOAT_EQ(obj_hddz[c.slot], c.hddz);
    }
    EXPECT_STREQ(obj_name[7], "Untitled");
    EXPECT_STREQ(obj_name[6], "?") << "an obstacle keeps the slot's name";
    EXPECT_EQ(msc.map_dirty, 1);
    EXPECT_EQ(obj_type[9], obj_empty);

    // Three masts placed after selecting a 250 ft obstacle: three of 250 ft.
    clear_objects();
    put(1, obj_building, 33.5f, -118.5f, 250);
    put(3, obj_chimney, 33.6f, -118.5f, 40);
    msc.obj_mode = obs_select;
    click_at(33.5f, -118.5f);
    msc.obj_mode = obj_mast;
    for (int k = 0; k < 3; k++) click_at(33.2f, -118.9f + 0.1f * k);
    for (int n : {0, 2, 4}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(obj_type[n], obj_mast);
        EXPECT_FLOAT_EQ(obj_hddz[n], 250);
    }
    EXPECT_FLOAT_EQ(obj_hddz[3], 40);
}

TEST_F(ObstacleScreen, AdvanceEditStepsDeleteDragSelectAndLeavesAPlacingModeAlone)
{
    msc.obj_mode = obs_delete;
    const int steps[] = {obs_drag, obs_select, obs_delete, obs_drag};
    for (int want : steps) {
        APPLICATION_handlemenu(item_advance_edit);
        EXPECT_EQ(msc.obj_mode, want);
    }
    msc.obj_mode = obj_headed_tower;
    APPLICATION_handlemenu(item_advance_edit);
    EXPECT_EQ(msc.obj_mode, obj_headed_tower);
    // The radio boxes pick any mode, each kind the screen places among them.
    const struct {
        float y;
        int mode;
    } boxes[] = {{438, obs_delete}, {423, obs_drag}, {408, obs_select}, {378, obj_building}, {363, obj_mast},
                 {348, obj_pylon}, {333, obj_headed_tower}, {318, obj_chimney}, {303, obj_custom}};
    for (const auto& b : boxes) {
        click(14, b.y + 4);
        EXPECT_EQ(msc.obj_mode, b.mode);
    }
    EXPECT_EQ(msc.map_dirty, 0);
}

TEST_F(ObstacleScreen, WithEverySlotInUseAPlacementPlacesNothingAndGivesOneNotice)
{
    for (int n = 0; n < obj_slots; n++) put(n, obj_building, 33.0f + (float)(n % 1000) / 1000.0f, -118.5f, 30);
    msc.obj_index = 17;
    msc.obj_mode = obj_custom;
    click_at(33.3f, -118.2f);
    EXPECT_EQ(msc.obj_index, 17);
    for (int n = 0; n < obj_slots; n++)
        if (obj_type[n] != obj_building) FAIL() << "slot " << n;
    EXPECT_EQ(count_of(error_out(), "There is no room for another object"), 1);
}

TEST_F(ObstacleScreen, AClickBeyondTheSquareOrOffTheMapPlacesNothing)
{
    msc.map_os_lat = 0.5f;
    msc.map_os_lon = -0.5f;   // the north-west quarter of the map shows the neighbours
    plot_terrain();
    msc.obj_mode = obj_building;
    click_at(34.2f, -119.2f);
    click_at(34.2f, -118.8f);
    click_at(33.8f, -119.2f);
    click(100, 300);        // left of the map
    for (int n = 0; n < 10; n++) EXPECT_EQ(obj_type[n], obj_empty) << n;
    // The square's part of the map takes it.
    click_at(33.9f, -118.9f);
    EXPECT_EQ(obj_type[0], obj_building);
    EXPECT_EQ(error_out(), "");
}

// ---- the selected object's fields ----------------------------------------------------

TEST_F(ObstacleScreen, TheFieldsEditTheSelectedObstaclesHeightAndTheCustomObjectsHeading)
{
    put(0, obj_pylon, 33.5f, -118.5f, 250);
    put(1, obj_custom, 33.6f, -118.5f, 300);
    msc.obj_index = 0;
    click(114 + 3 + 10 * 0 + 5, 269 + 10);   // the thousands up
    EXPECT_FLOAT_EQ(obj_hddz[0], 1250);
    click(114 + 3 + 10 * 1 + 5, 269 - 6);    // the hundreds down
    click(114 + 3 + 10 * 1 + 5, 269 - 6);
    click(114 + 3 + 10 * 1 + 5, 269 - 6);
    EXPECT_FLOAT_EQ(obj_hddz[0], 950);
    click(124 + 3 + 5, 228 + 10);            // the heading field is not drawn for an obstacle
    EXPECT_FLOAT_EQ(obj_hddz[1], 300);
    EXPECT_FLOAT_EQ(obj_hddz[0], 950);

    msc.obj_index = 1;
    click(124 + 3 + 5, 228 + 10);            // 300 + 100 is held at 360
    EXPECT_FLOAT_EQ(obj_hddz[1], 360);
    click(114 + 3 + 5, 269 + 10);            // no height field for it
    EXPECT_FLOAT_EQ(obj_hddz[1], 360);
    EXPECT_EQ(msc.map_dirty, 0) << "editing a field marks nothing by itself";

    // An empty slot selected: no fields, no dialog.
    msc.obj_index = 2;
    click(80, 175);
    EXPECT_EQ(script.dialogs, 0);
}

TEST_F(ObstacleScreen, TheObjectFileIsTakenOnlyFromTheCustomObjectsFolderWithItsEndingCut)
{
    msc.obj_mode = obj_custom;
    click_at(33.5f, -118.5f);
    ASSERT_EQ(msc.obj_index, 0);
    click(80, 175);
    EXPECT_EQ(script.dialogs, 1);
    EXPECT_EQ(script.dialog_mode, win_open);
    EXPECT_EQ(script.dialog_kind, kind_object);
    EXPECT_EQ(script.asked_name, "Untitled");

    const std::string folder = obj_path;
    // The rules the texture chooser shares are tested there; here what
    // differs for objects: their folder, their ending, their field's length.
    const std::string textures = std::string(app_path) + "additional nav data/custom terrain textures/";
    const std::string name39(39, 'n'), name40(40, 'n');
    struct choice_case {
        const char* what;
        int chosen;
        std::string name, path;
        const char* kept;
        int notice;
    };
    const choice_case cases[] = {
        {"an object of the folder", 1, "tower.obj", folder + "tower.obj", "tower", 0},
        {"upper-case ending", 1, "SBD_TANK.OBJ", folder + "SBD_TANK.OBJ", "SBD_TANK", 0},
        {"39 characters", 1, name39 + ".obj", folder + name39 + ".obj", name39.c_str(), 0},
        {"40 characters", 1, name40 + ".obj", folder + name40 + ".obj", "Untitled", 1},
        {"in the terrain textures' folder", 1, "tower.obj", textures + "tower.obj", "Untitled", 1},
        {"a texture's ending", 1, "tower.bmp", folder + "tower.bmp", "Untitled", 1},
        {"cancelled", 0, "tower.obj", folder + "tower.obj", "Untitled", 0},
    };
    for (const choice_case& c : cases) {
        SCOPED_TRACE(c.what);
        snprintf(obj_name[0], obj_name_len, "Untitled");
        restart_notices();
        script.chosen = c.chosen;
        script.name = c.name;
        script.path = c.path;
        click(80, 175);
        EXPECT_STREQ(obj_name[0], c.kept);
        std::string notice = error_out();
        if (c.notice) {
            EXPECT_EQ(count_of(notice, "This object file cannot be used for the square:"), 1);
            EXPECT_NE(notice.find("This object file cannot be used for the square:\n" + c.path + "\n"), std::string::npos)
                << notice;
        } else {
            EXPECT_EQ(notice, "");
        }
    }
    // The name is zero-filled behind its end, as the square's file keeps it.
    memset(obj_name[0], 'z', obj_name_len - 1);
    obj_name[0][obj_name_len - 1] = 0;
    script.chosen = 1;
    script.name = "mast.obj";
    script.path = folder + "mast.obj";
    click(80, 175);
    for (int k = 4; k < obj_name_len; k++) EXPECT_EQ(obj_name[0][k], 0) << k;
}

// ---- the round trip's first half -----------------------------------------------------

// Every kind placed on the screen, saved; the simulator's half reads them.
TEST(TerrawrightObstacleRoundTrip, DISABLED_ObjectsPlacedOnTheScreenAreSavedWithTheSquare)
{
    reset_suite_state();
    err.open("Error.out", std::ios::out | std::ios::trunc);
    ASSERT_NE(roundtrip_folder(), "") << "ctest names the folder";
    const std::string root = roundtrip_folder() + "obstacles/";
    snprintf(app_path, path_max, "%s", root.c_str());
    std::filesystem::create_directories(root + "additional nav data/+030-120");
    snprintf(obj_path, path_max, "%sadditional nav data/custom objects/", PROGRAM_DIR);
    // A run before left its square there: this one starts from the flat sea.
    char square[path_max];
    square_path(33, -119, square);
    std::filesystem::remove(square);
    msc.map_latfile = 33;
    msc.map_lonfile = -119;
    read_terrain();
    msc.edit_mode = mode_obstacles;
    script = scripted{};
    utils_calls.MACIBM_opensave = scripted_dialog;
    plot_terrain();

    auto click = [](float x, float y) {
        mnw.mx = x, mnw.my = y;
        mnw.mouse_clicked = mnw.now_dragging = 1;
        handle_obs();
        plot_terrain();
        mnw.mouse_clicked = mnw.now_dragging = 0;
    };
    int k = 0;
    for (int kind : {obj_building, obj_mast, obj_pylon, obj_headed_tower, obj_chimney, obj_custom}) {
        msc.obj_mode = kind;
        click(ret_x(-118.5f + 0.02f * (float)k), ret_y(33.5f));
        k++;
    }
    // The custom object is one the program ships, taken through the dialog.
    script.chosen = 1;
    script.name = "sbd_tank.OBJ";
    script.path = std::string(obj_path) + "sbd_tank.OBJ";
    click(80, 175);
    ASSERT_STREQ(obj_name[5], "sbd_tank");
    EXPECT_EQ(msc.map_dirty, 1);
    ASSERT_EQ(writeout(mode_terrain), 1);
    EXPECT_EQ(error_out(), "");
}
