// The map drawn on the virtual display at 1024 x 768 and read back: cell
// colours by height and water, the clip at the map's edges, the grid and the
// mesh above zoom 2, runways, the selected point, objects, the coast, and
// texture mode with a cell's custom texture and its turn; and the shipped
// square 33 N 119 W as a user sees it (with TERRAWRIGHT_MAP_SHOTS naming a
// folder, its pictures are also written there as PPM files).
#include <gtest/gtest.h>

#include "HL_FILE.h"
#include "HL_FUNCT.h"
#include "HL_GRAPH.h"
#include "HL_MNW.h"
#include "UTILS.h"
#include "terrawright_gl.h"
#include "host_test.h"
#include "test_support.h"

#include <GL/gl.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const int screen_w = 1024, screen_h = 768;
const float scale = 1.28f;   // pixels per unit

const rgb black = {0, 0, 0};
const rgb middle_green = {26, 102, 26};   // (0.1, 0.4, 0.1)
const rgb dark_water = {26, 26, 128};
const rgb bright_water = {51, 51, 255};
const rgb grid_grey = {26, 26, 26};       // colour 26
const rgb mesh_grey = {102, 102, 102};    // colour 18
const rgb runway_yellow = {255, 255, 0};  // colour 9
const rgb point_red = {255, 0, 0};        // colour 8
const rgb white = {255, 255, 255};        // colour 0
const rgb pulse_1 = {51, 255, 51};        // colour 1

class MapDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_suite_state();
        write_file(std::string(test_scratch_folder()) + "config/XRes 5.prf", "I\n2 version\n1024\n768\n24\n");
        MACIBM_init();
        MACIBM_startwind(win_main);
        to_array = 0;
        ASSERT_FLOAT_EQ(mnw.XRAT, scale);
        ASSERT_FLOAT_EQ(mnw.YRAT, scale);
        msc.edit_mode = mode_terrain;
        snprintf(cus_path, path_max, "%scustom terrain textures/", test_scratch_folder());
    }
    // The map on a black screen, shown.
    void draw(void)
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        plot_terrain();
        OGL_sbuf();
    }
    // The shown pixel under unit (x, y) is c, within 3 a channel.
    static int px(float u) { return (int)(u * scale); }
    bool shows_at(float x, float y, rgb c) const { return shows(px(x), px(y), c.r, c.g, c.b); }
    // Colour c within 1.5 units of (x, y): lines and points fall on whole pixels.
    bool near(float x, float y, rgb c) const { return count(x - 1.5f, y - 1.5f, x + 1.5f, y + 1.5f, c) > 0; }
    // Shown pixels of colour c in the units' box x0..x1, y0..y1.
    int count(float x0, float y0, float x1, float y1, rgb c) const
    {
        return count_shown(px(x0), px(y0), px(x1) - px(x0) + 1, px(y1) - px(y0) + 1, c.r, c.g, c.b);
    }
    int green_at(float x, float y) const
    {
        unsigned char c[3];
        host_test_read_front(px(x), px(y), 1, 1, c);
        return c[1];
    }
    void all_land(float height)
    {
        for (int i = 0; i < square_cols; i++)
            for (int j = 0; j < square_rows; j++) is_water[i][j] = 0, planey[i][j] = height;
    }
    // The middle of cell (i, j) at zoom 1 without pan.
    float cx(int i) const { return map_x1 + 627.0f * (i + 0.5f) / 59.0f; }
    float cy(int j) const { return map_y1 + 574.0f * (j + 0.5f) / 79.0f; }
};

}  // namespace

TEST_F(MapDrawing, CellsAreShadedGreenByHeightAndWaterDarkOrBrightWhereItIsNotLevel)
{
    all_land(120);
    draw();
    EXPECT_TRUE(shows_at(cx(30), cy(40), middle_green)) << "a square of one height is the middle green";

    // One hill: the highest cell is brightest, the plain darker than the middle.
    planey[30][40] = planey[30][41] = planey[31][40] = planey[31][41] = 500;
    draw();
    EXPECT_GT(green_at(cx(30), cy(40)), 190) << "the hill";
    EXPECT_LT(green_at(cx(10), cy(10)), 10) << "the plain";

    struct water_case {
        const char* what;
        float y00, y01, y11, y10;   // (i, j), (i, j+1), (i+1, j+1), (i+1, j)
        rgb shown;
    };
    const water_case cases[] = {
        {"level", 0, 0, 0, 0, dark_water},
        {"west edge rises 0.6 m", 0, 0.6f, 0.6f, 0, bright_water},
        {"north edge", 0, 0, 0.6f, 0, bright_water},
        {"east edge", 0, 0, 0, 0.6f, bright_water},
        {"0.5 m steps, the south edge 1.5 m: not compared", 0, 0.5f, 1.0f, 1.5f, dark_water},
    };
    for (const water_case& c : cases) {
        SCOPED_TRACE(c.what);
        all_land(0);
        is_water[20][30] = 1;
        planey[20][30] = c.y00, planey[20][31] = c.y01, planey[21][31] = c.y11, planey[21][30] = c.y10;
        draw();
        EXPECT_TRUE(shows_at(cx(20), cy(30), c.shown));
    }
}

TEST_F(MapDrawing, TheMapIsClippedAtItsEdgesInTheWindowsPixels)
{
    all_land(0);
    msc.map_zoom = 1.5f;
    msc.map_os_lat = msc.map_os_lon = 0.1f;   // the square reaches past every edge
    draw();
    EXPECT_TRUE(shows_at(170, 300, middle_green));
    EXPECT_TRUE(shows_at(793, 300, middle_green));
    EXPECT_TRUE(shows_at(400, 6, middle_green));
    EXPECT_TRUE(shows_at(400, 578, middle_green));
    EXPECT_EQ(count(0, 0, 167, 599, middle_green), 0);
    EXPECT_EQ(count(796, 0, 799, 599, middle_green), 0);
    EXPECT_EQ(count(0, 0, 799, 4, middle_green), 0);
    EXPECT_EQ(count(0, 580, 799, 599, middle_green), 0);
    // The clip ends with the map: a line drawn after it reaches the window's edge.
    OGL_line(0, 10, 590, 790, 590);
    OGL_sbuf();
    EXPECT_TRUE(shows_at(12, 590, white));
}

TEST_F(MapDrawing, TheGridAndTheMeshComeAboveZoomTwo)
{
    all_land(0);
    msc.grid_res = 1;
    msc.map_zoom = 2.0f;
    draw();
    EXPECT_EQ(count(168, 5, 795, 579, grid_grey), 0) << "at zoom 2 no grid";
    EXPECT_EQ(count(168, 5, 795, 579, mesh_grey), 0) << "at zoom 2 no mesh";

    msc.map_zoom = 2.1f;
    draw();
    // Meridians every 0.02 degree, 26.3 units apart; the first, at x 168, is
    // left out with its label, as is everything short of x 189.
    float first = ret_x(-119 + 0.02f);
    EXPECT_GT(count(first - 1, 290, first + 1, 300, grid_grey), 0);
    EXPECT_EQ(count(168, 290, 189, 300, grid_grey), 0);
    float parallel = ret_y(33 + 0.02f);
    EXPECT_GT(count(400, parallel - 1, 410, parallel + 1, grid_grey), 0);
    // The mesh: each cell's west and south edges.
    float west = ret_x(-119 + 3 / 59.0f), south = ret_y(33 + 3 / 79.0f);
    EXPECT_GT(count(west - 1, south + 2, west + 1, south + 5, mesh_grey), 0);
    EXPECT_GT(count(west + 4, south - 1, west + 8, south + 1, mesh_grey), 0);

    msc.grid_res = 0;
    draw();
    EXPECT_EQ(count(168, 5, 795, 579, grid_grey), 0) << "grid off";
}

TEST_F(MapDrawing, RunwaysReachHalfAWidthLeftAndFourAndAHalfRightAndNumber99IsNeverDrawn)
{
    all_land(0);
    auto runway = [](int a, float lat, float lon, int num) {
        apt_wrl_max = a;
        rwy_wrl_max = a;
        apt_lo_ind[a] = apt_hi_ind[a] = a;
        rwy_lat[a] = lat, rwy_lon[a] = lon, rwy_num[a] = num;
        rwy_hdng[a] = 90, rwy_len[a] = 20000, rwy_width[a] = 1000;
    };
    runway(0, 33.5f, -118.5f, 9);
    runway(1, 33.2f, -118.2f, 99);
    draw();
    // Heading east: left is north. 1000 ft is 0.00274 degree, 1.57 units.
    float x = ret_x(-118.5f), y = ret_y(33.5f), ft = 574 * 2.7429805e-06f;
    EXPECT_TRUE(shows_at(x, y - 1000 * ft, runway_yellow));
    EXPECT_TRUE(shows_at(x, y - 4000 * ft, runway_yellow));
    EXPECT_FALSE(shows_at(x, y - 5500 * ft, runway_yellow));
    EXPECT_FALSE(shows_at(x, y + 1500 * ft, runway_yellow));
    // Along the heading, half the length each way, a degree of longitude the shorter by cos(lat).
    float half = 10000 * 627 * 2.7429805e-06f / cosf(33.5f * con.degtorad);
    EXPECT_TRUE(shows_at(x + half - 2, y - 2000 * ft, runway_yellow));
    EXPECT_FALSE(shows_at(x + half + 2, y - 2000 * ft, runway_yellow));
    EXPECT_EQ(count(ret_x(-118.2f) - 5, ret_y(33.2f) - 8, ret_x(-118.2f) + 5, ret_y(33.2f) + 2, runway_yellow), 0);

    // Centres just within 0.1 degree outside the square are drawn, beyond it not.
    msc.map_os_lat = -0.2f;
    apt_lo_ind[1] = 1, apt_hi_ind[1] = 1;
    runway(0, 32.91f, -118.5f, 9);
    runway(1, 32.89f, -118.2f, 9);
    apt_wrl_max = 1;
    draw();
    EXPECT_TRUE(shows_at(ret_x(-118.5f), ret_y(32.91f) - 2000 * ft, runway_yellow));
    EXPECT_FALSE(shows_at(ret_x(-118.2f), ret_y(32.89f) - 2000 * ft, runway_yellow));
}

TEST_F(MapDrawing, TheSelectedPointObjectsAndTheCoastAreDrawnInTheirColours)
{
    all_land(0);
    msc.map_i_elev = 20, msc.map_j_elev = 30;
    obj_type[0] = obj_building, obj_lat[0] = 33.5f, obj_lon[0] = -118.5f;
    obj_type[1] = obj_tower, obj_lat[1] = 33.7f, obj_lon[1] = -118.7f;      // drawn as nothing
    obj_type[2] = obj_building, obj_lat[2] = 34.01f, obj_lon[2] = -118.3f;  // outside the square
    obj_type[3] = obj_chimney, obj_lat[3] = 33.99f, obj_lon[3] = -118.6f;
    msc.obj_index = 0;
    msc.map_coast_i = 1;
    coast_lat[0] = 33.3f, coast_lon[0] = -118.9f;
    draw();
    float sx = ret_x(planelon[20][30]), sy = ret_y(planelat[20][30]);
    EXPECT_TRUE(near(sx - 4, sy, point_red));
    EXPECT_TRUE(near(sx + 4, sy, point_red));
    EXPECT_EQ(count(sx - 2, sy - 2, sx + 2, sy + 2, point_red), 0);
    float ox = ret_x(-118.5f), oy = ret_y(33.5f);
    EXPECT_TRUE(near(ox - 2, oy, white)) << "in the terrain mode even the selected object is colour 0";
    EXPECT_EQ(count(ret_x(-118.7f) - 4, ret_y(33.7f) - 4, ret_x(-118.7f) + 4, ret_y(33.7f) + 4, white), 0);
    EXPECT_TRUE(near(ret_x(-118.9f), ret_y(33.3f), white));

    // In the obstacle mode the selected object pulses through colours 1 to 37 and 0.
    msc.edit_mode = mode_obstacles;
    draw();
    EXPECT_TRUE(near(ox - 2, oy, pulse_1));
    EXPECT_FALSE(near(ox - 2, oy, white));
    // Panned north: an object past the square's edge stays off the map, one within it shows.
    msc.map_os_lat = 0.2f;
    draw();
    EXPECT_TRUE(near(ret_x(-118.6f) - 1, ret_y(33.99f), white));
    EXPECT_EQ(count(ret_x(-118.3f) - 4, ret_y(34.01f) - 4, ret_x(-118.3f) + 4, ret_y(34.01f) + 4, white), 0);
}

TEST_F(MapDrawing, TextureModeShowsEachCellsTextureInItsTurn)
{
    all_land(0);
    // Texture 2000: red in its west half, blue in its east half.
    write_test_bmp(std::string(cus_path) + "halves.bmp", 16, 16,
                   [](int c, int) { return c < 8 ? 0xFF0000u : 0x0000FFu; });
    snprintf(msc.texname[0], texname_len, "halves");
    int w = 0, h = 0;
    ASSERT_EQ(OGL_texbmp(bmp_shared, tex_custom_first, bmp_terrain, msc.texname[0], &w, &h), 1);
    planetex[20][30] = tex_custom_first;
    int water = 0;
    unsigned tex = 0;
    code_to_state(&water, planest[20][30], &tex, -40000);   // upright
    msc.draw_tex = 1;
    draw();
    float quarter = 627.0f / 59 / 4;
    EXPECT_TRUE(shows_at(cx(20) - quarter, cy(30), {255, 0, 0}));
    EXPECT_TRUE(shows_at(cx(20) + quarter, cy(30), {0, 0, 255}));
    // Turned twice round the cell's corners: the halves swap places.
    code_to_state(&water, planest[20][30], &tex, -20000);
    draw();
    EXPECT_TRUE(shows_at(cx(20) - quarter, cy(30), {0, 0, 255}));
    EXPECT_TRUE(shows_at(cx(20) + quarter, cy(30), {255, 0, 0}));
    msc.draw_tex = 0;
    draw();
    EXPECT_TRUE(shows_at(cx(20), cy(30), middle_green));
}

// ---- the shipped square ----------------------------------------------------------

namespace {

// The shown picture as a PPM file in the folder TERRAWRIGHT_MAP_SHOTS names.
void keep_picture(const char* name)
{
    const char* folder = getenv("TERRAWRIGHT_MAP_SHOTS");
    if (!folder || !folder[0]) return;
    std::vector<unsigned char> px((size_t)screen_w * screen_h * 3);
    host_test_read_front(0, 0, screen_w, screen_h, px.data());
    std::string out = "P6\n" + std::to_string(screen_w) + " " + std::to_string(screen_h) + "\n255\n";
    for (int y = screen_h - 1; y >= 0; y--)
        out.append((const char*)&px[(size_t)y * screen_w * 3], (size_t)screen_w * 3);
    write_file(std::string(folder) + "/" + name, out);
}

const char* const terrain_bitmaps[12] = {"wat",       "grs_wat_h", "grs_wat_c", "wat_grs_c", "grs",       "grs_mnt_h",
                                         "grs_mnt_c", "mnt_grs_c", "mnt",       "mnt_wat_h", "mnt_wat_c", "wat_mnt_c"};

}  // namespace

TEST_F(MapDrawing, TheShippedSquareShowsLandSeaCoastAndRunwaysShadedTexturedAndZoomed)
{
    snprintf(app_path, path_max, "%s", PROGRAM_DIR);
    msc.map_latfile = 33, msc.map_lonfile = -119;
    read_terrain();
    ASSERT_GT(msc.map_coast_i, 100);
    for (int k = 0; k < 12; k++) {
        int w = 0, h = 0;
        OGL_texbmp(bmp_shared, tex_terrain_first + k, bmp_terrain, terrain_bitmaps[k], &w, &h);
    }
    // Every runway line of the shipped "apt.dat", under one airport.
    FILE* apt = fopen(PROGRAM_DIR "additional nav data/apt.dat", "r");
    ASSERT_NE(apt, nullptr);
    char line[256];
    int n = 0;
    while (fgets(line, sizeof line, apt) && n < world_rwy_max) {
        char lcr = 0;
        if (sscanf(line, "10 %f %f %d %c %f %f %f", &rwy_lat[n], &rwy_lon[n], &rwy_num[n], &lcr, &rwy_hdng[n],
                   &rwy_len[n], &rwy_width[n]) == 7)
            n++;
    }
    fclose(apt);
    ASSERT_GT(n, 10);
    apt_wrl_max = 0;
    apt_lo_ind[0] = 0, apt_hi_ind[0] = rwy_wrl_max = n - 1;

    draw();
    keep_picture("map_shaded.ppm");
    int land = 0, sea = 0;
    for (int j = 10; j < 570; j += 4)
        for (int i = 170; i < 790; i += 4) {
            unsigned char p[3];
            host_test_read_front(px((float)i), px((float)j), 1, 1, p);
            land += p[1] > p[2] && p[1] > p[0];
            sea += p[2] > p[1] && p[2] > p[0];
        }
    EXPECT_GT(land, 2000);
    EXPECT_GT(sea, 2000);
    EXPECT_GT(count(168, 5, 795, 579, white), 200) << "the coast's dots";
    EXPECT_GT(count(ret_x(-118.43f), ret_y(33.93f), ret_x(-118.37f), ret_y(33.96f), runway_yellow), 10)
        << "the runways at 33.95 N 118.4 W";

    msc.draw_tex = 1;
    draw();
    keep_picture("map_textured.ppm");
    msc.draw_tex = 0;

    msc.grid_res = 1;
    msc.map_zoom = 1.2f * 1.2f * 1.2f * 1.2f * 1.2f;
    msc.map_os_lat = 0.55f, msc.map_os_lon = 0.45f;   // the coast by the big airport
    draw();
    keep_picture("map_zoomed.ppm");
    EXPECT_GT(count(168, 5, 795, 579, grid_grey), 500);
    EXPECT_GT(count(168, 5, 795, 579, mesh_grey), 1000);
    EXPECT_GT(count(168, 5, 795, 579, runway_yellow), 500);
}
