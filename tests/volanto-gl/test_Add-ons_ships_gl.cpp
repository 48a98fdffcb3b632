// The ships and platforms as GL's feedback reports them, through an
// orthographic camera that maps window coordinates straight back to the
// model's metres: the oil rig's boxes, columns and truss; the carrier's deck
// lights with the runway lights, its landing aid by the eye's angle and the
// eye vector it keeps for the landing signal officer, turned with the
// ship's heading, pitch and roll; the frigate's helideck circle; the
// offshore platform's decks, module, flare tower and lattice towers, and
// its helideck and obstruction lights.
#include <gtest/gtest.h>

#include "Add-ons.h"
#include "Do_atc.h"
#include "Funct.h"
#include "Genwrld.h"
#include "HL_GRAPH.h"
#include "HL_MNW.h"
#include "Hl_types.h"
#include "Initgen.h"
#include "Startscn.h"
#include "gl_feedback.h"
#include "gl_view.h"
#include "records.h"
#include "test_support.h"

#include <GL/gl.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

const float half = 500;   // m from the middle of the view to its edges

// A model point back from window coordinates.
struct model_pt {
    float x, y, z;
};

enum class look { down, north };

// A 1000 x 1000 viewport over +-500 m and +-1000 m of depth, one pixel a metre,
// looking straight down or horizontally north.
void camera(look l)
{
    glViewport(0, 0, 1000, 1000);
    ortho_camera(-half, half, -half, half, 1000, l == look::down);
}

// Window z 0..1 is eye z 1000..-1000.
model_pt model_of(look l, const std::vector<float>& v)
{
    float wx = v[0] - half, wy = v[1] - half, ez = 1000 - v[2] * 2000;
    if (l == look::down) return {wx, ez, -wy};   // turned down, eye y is -z and eye z is y
    return {wx, wy, ez};
}

class ShipsGl : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_suite_state();
        MACIBM_init();
        build_ship_models();
        ogl_brat_ter = 1;
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
};

// A face seen from straight above that keeps an area there and is level,
// and its height: the sides of boxes narrowing upwards face up a little
// too, but are not level.
bool level_face_from_above(const fb_prim& p, float* height)
{
    if (p.token != GL_POLYGON_TOKEN) return false;
    double area = 0;
    for (size_t k = 0; k < p.v.size(); k++) {
        const std::vector<float>&a = p.v[k], &b = p.v[(k + 1) % p.v.size()];
        area += (double)a[0] * b[1] - (double)b[0] * a[1];
    }
    if (fabs(area) < 1) return false;
    *height = model_of(look::down, p.v[0]).y;
    for (const auto& v : p.v)
        if (fabsf(model_of(look::down, v).y - *height) >= 0.05f) return false;
    return true;
}

int count_of(const std::vector<fb_prim>& got, int token)
{
    return (int)std::count_if(got.begin(), got.end(), [&](const fb_prim& p) { return p.token == token; });
}

}  // namespace

// ---- oil rig -------------------------------------------------------------------------

// Looking straight down with back faces culled, the faces that keep an area
// are exactly the tops of the 23 boxes that have them (none for boxes 23 and
// 24), at their heights: an inside-out box would show its bottom instead.
TEST_F(ShipsGl, RigShowsTheTopsOfItsCappedBoxesFromAbove)
{
    camera(look::down);
    std::vector<fb_prim> got = feedback(GL_3D_COLOR, [] { draw_a_oilr(0, 0, 0); });

    std::map<int, int> tops;   // height: faces
    float h = 0;
    for (const fb_prim& p : got)
        if (level_face_from_above(p, &h)) tops[(int)lround(h)]++;
    // Box tops by height; a quad may come back as one polygon or two.
    std::map<int, int> want = {{110, 1}, {65, 1}, {95, 1}, {106, 1}, {210, 1}, {97, 1}, {120, 2}, {122, 1},
                               {135, 1}, {112, 1}, {125, 1}, {130, 1}, {121, 2}, {131, 1}, {96, 2},
                               {101, 1}, {123, 1}, {116, 1}, {71, 1}, {79, 1}};
    int quads = 0;
    for (auto& w : want) quads += w.second;
    ASSERT_EQ(quads, 23);
    ASSERT_EQ(tops.size(), want.size());
    int per_quad = tops[210];
    ASSERT_TRUE(per_quad == 1 || per_quad == 2);
    for (auto& w : want) EXPECT_EQ(tops[w.first], w.second * per_quad) << "height " << w.first;
}

// Nothing culled: 25 boxes of four sides and 23 of them with a top and a
// bottom, 12 columns of 12 sides, and the truss of 41 verticals and 40
// diagonals in one strip.
TEST_F(ShipsGl, RigHasItsBoxesColumnsAndTruss)
{
    camera(look::north);
    glDisable(GL_CULL_FACE);
    glRotatef(20, 1, 0, 0);
    glRotatef(30, 0, 1, 0);
    std::vector<fb_prim> got = feedback(GL_3D_COLOR, [] { draw_a_oilr(0, 0, 0); });
    glEnable(GL_CULL_FACE);

    int polygons = count_of(got, GL_POLYGON_TOKEN);
    const int quads = 25 * 4 + 23 * 2 + 12 * 12;
    EXPECT_TRUE(polygons == quads || polygons == 2 * quads) << polygons;
    // One strip: each segment goes on from where the last one ended.
    std::vector<const fb_prim*> lines;
    for (const fb_prim& p : got)
        if (p.token == GL_LINE_TOKEN || p.token == GL_LINE_RESET_TOKEN) lines.push_back(&p);
    ASSERT_EQ(lines.size(), 81u);
    for (size_t k = 1; k < lines.size(); k++) EXPECT_EQ(lines[k]->v[0], lines[k - 1]->v[1]) << k;
}

// Each column's sides with their corners on its circle, at its foot and its head.
TEST_F(ShipsGl, RigColumnsStandOnTheirCircles)
{
    camera(look::north);
    glDisable(GL_CULL_FACE);
    std::vector<fb_prim> got = feedback(GL_3D_COLOR, [] { draw_a_oilr(0, 0, 0); });
    glEnable(GL_CULL_FACE);

    struct column {
        float x, z, r, y0, y1;
        int faces;
    };
    std::vector<column> cols = {{-40, -40, 13, 0, 55, 0}, {-40, 40, 13, 0, 55, 0}, {40, -40, 13, 0, 55, 0},
                                {40, 40, 13, 0, 55, 0},   {-35, 40, 5, 21, 56, 0}, {35, 40, 5, 21, 56, 0},
                                {40, 35, 5, 21, 56, 0},   {40, -35, 5, 21, 56, 0}, {35, -40, 5, 21, 56, 0},
                                {-35, -40, 5, 21, 56, 0}, {-40, -35, 5, 21, 56, 0}, {-40, 35, 5, 21, 56, 0}};
    for (const fb_prim& p : got) {
        if (p.token != GL_POLYGON_TOKEN) continue;
        for (column& c : cols) {
            int foot = 0, head = 0, off = 0;
            for (const auto& v : p.v) {
                model_pt m = model_of(look::north, v);
                if (fabsf(hypotf(m.x - c.x, m.z - c.z) - c.r) > 0.05f) off++;
                else if (fabsf(m.y - c.y0) < 0.05f) foot++;
                else if (fabsf(m.y - c.y1) < 0.05f) head++;
                else off++;
            }
            if (!off && foot && head) c.faces++;
        }
    }
    // Twelve sides, each as one polygon or two.
    for (const column& c : cols) EXPECT_TRUE(c.faces == 12 || c.faces == 24) << c.x << ", " << c.z << ": " << c.faces;
}

// ---- carrier -------------------------------------------------------------------------

namespace {

// What the carrier at the origin, heading 0, draws as points, from the side.
std::vector<fb_prim> carrier_points(void)
{
    camera(look::north);
    std::vector<fb_prim> got = feedback(GL_3D_COLOR, [] { draw_a_carr(0, 0, 0); });
    got.erase(std::remove_if(got.begin(), got.end(), [](const fb_prim& p) { return p.token != GL_POINT_TOKEN; }),
              got.end());
    return got;
}

bool has_colour(const std::vector<float>& v, int colour)
{
    for (int k = 0; k < 3; k++)
        if (fabsf(v[3 + k] - col_rgb[colour][k]) > 0.01f) return false;
    return true;
}

// The eye a distance back from the landing reference point at an angle a above it.
void eye_at_angle(float a_deg)
{
    const float* ref = carr_lxyz[carr_light_reference];
    float d = 1000;
    con.VIEW_xyz[0] = ref[0];
    con.VIEW_xyz[1] = ref[1] + d * tanf(a_deg * 0.017453293f);
    con.VIEW_xyz[2] = ref[2] + d;
}

}  // namespace

// With the runway lights the 63 deck lights show white on the deck; the
// landing aid's seven show either way.
TEST_F(ShipsGl, CarrierDeckLightsOnlyWithRunwayLights)
{
    eye_at_angle(4);
    for (int lit : {0, 1}) {
        scn.rway_lights = lit;
        std::vector<fb_prim> got = carrier_points();
        int white = 0;
        for (const fb_prim& p : got) {
            model_pt m = model_of(look::north, p.v[0]);
            if (has_colour(p.v[0], 39) && fabsf(m.y - 21) < 0.5f) white++;
        }
        EXPECT_EQ(got.size(), lit ? 70u : 7u) << lit;
        EXPECT_EQ(white, lit ? 63 : 0) << lit;
    }
    float size = 0;
    glGetFloatv(GL_POINT_SIZE, &size);
    EXPECT_EQ(size, 1.0f);
}

// The meatball rides 2 m a degree about 4 degrees, at most 4 m either way,
// red once more than 2 m low; the six datum lights stay green at its height.
TEST_F(ShipsGl, MeatballByTheEyesAngle)
{
    struct {
        float angle, lift;
        int colour;
    } cases[] = {
        {4, 0, 42}, {5, 2, 42}, {10, 4, 42}, {3.1f, -1.8f, 42}, {2.9f, -2.2f, 45}, {-20, -4, 45},
    };
    scn.rway_lights = 0;
    const float* ball = carr_lxyz[carr_light_meatball];
    for (const auto& c : cases) {
        eye_at_angle(c.angle);
        std::vector<fb_prim> got = carrier_points();
        int balls = 0, datums = 0;
        for (const fb_prim& p : got) {
            model_pt m = model_of(look::north, p.v[0]);
            if (fabsf(m.x - ball[0]) < 0.2f) {
                balls++;
                EXPECT_NEAR(m.y, ball[1] + c.lift, 0.1f) << c.angle;
                EXPECT_TRUE(has_colour(p.v[0], c.colour)) << c.angle;
            } else if (has_colour(p.v[0], 48) && fabsf(m.y - ball[1]) < 0.1f) {
                datums++;
            }
        }
        EXPECT_EQ(balls, 1) << c.angle;
        EXPECT_EQ(datums, 6) << c.angle;
    }
}

// The eye from the landing reference point turned with the ship, every
// frame the carrier is drawn.
TEST_F(ShipsGl, DeckRelIsTheEyeFromTheReferencePoint)
{
    const float* ref = carr_lxyz[carr_light_reference];
    struct {
        float hdg;
        float rx, rz;   // the reference point turned by the heading
    } cases[] = {{0, ref[0], ref[2]}, {90, -ref[2], ref[0]}, {180, -ref[0], -ref[2]}};
    for (const auto& c : cases) {
        env.ship_x[0] = 1000;
        env.ship_y[0] = 5;
        env.ship_z[0] = -2000;
        env.ship_hdg[0] = c.hdg;
        con.VIEW_xyz[0] = 300;
        con.VIEW_xyz[1] = 150;
        con.VIEW_xyz[2] = -400;
        for (float& d : atc.deck_rel) d = 9.9e9f;
        camera(look::north);
        feedback(GL_3D_COLOR, [] { draw_a_carr(1000, 5, -2000); });
        EXPECT_NEAR(atc.deck_rel[0], 300 - (1000 + c.rx), 0.01f) << c.hdg;
        EXPECT_NEAR(atc.deck_rel[1], 150 - (5 + ref[1]), 0.01f) << c.hdg;
        EXPECT_NEAR(atc.deck_rel[2], -400 - (-2000 + c.rz), 0.01f) << c.hdg;
    }
}

namespace {

// Where model point p of the carrier lies in the world, as the terrain
// drawer turns the ship: by GL's own matrix. rot gets the turn alone,
// column-major.
void carrier_world(const float p[3], float out[3], float rot[16] = nullptr)
{
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glTranslatef(env.ship_x[0], env.ship_y[0], env.ship_z[0]);
    glRotatef(-env.ship_hdg[0], 0, 1, 0);
    glRotatef(-env.ship_pitch[0], -1, 0, 0);
    glRotatef(-env.ship_roll[0], 0, 0, 1);
    float m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    glPopMatrix();
    for (int k = 0; k < 3; k++) out[k] = m[k] * p[0] + m[4 + k] * p[1] + m[8 + k] * p[2] + m[12 + k];
    if (rot)
        for (int k = 0; k < 16; k++) rot[k] = m[k];
}

}  // namespace

// On a pitched and rolled carrier the eye at a point of its deck is kept as
// that point from the landing reference point, both where the drawn ship
// puts them; turned back by the ship's attitude it is the offset along the
// deck again, level with the reference point.
TEST_F(ShipsGl, DeckRelFollowsTheShipsPitchAndRoll)
{
    const float* ref = carr_lxyz[carr_light_reference];
    const float* stern_light = carr_lxyz[20];
    const float* bow_light = carr_lxyz[62];
    const float behind_and_above[3] = {ref[0], ref[1] + 20, ref[2] + 300};
    struct {
        const char* what;
        float hdg, pitch, roll;
        const float* eye;   // model frame
    } cases[] = {
        {"pitched up, at the stern", 0, 3, 0, stern_light},
        {"rolled to starboard, at the bow", 0, 0, 5, bow_light},
        {"heading 90, pitched down, rolled", 90, -2, 4, stern_light},
        {"heading 225, pitched and rolled, at the bow", 225, 4, -6, bow_light},
        {"heading 300, on the approach", 300, -3, 3, behind_and_above},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        env.ship_x[0] = 1000;
        env.ship_y[0] = 2;
        env.ship_z[0] = -2000;
        env.ship_hdg[0] = c.hdg;
        env.ship_pitch[0] = c.pitch;
        env.ship_roll[0] = c.roll;
        float ref_w[3], rot[16];
        carrier_world(ref, ref_w, rot);
        carrier_world(c.eye, con.VIEW_xyz);
        for (float& d : atc.deck_rel) d = 9.9e9f;
        camera(look::north);
        feedback(GL_3D_COLOR, [] { draw_a_carr(1000, 2, -2000); });
        for (int k = 0; k < 3; k++) EXPECT_NEAR(atc.deck_rel[k], con.VIEW_xyz[k] - ref_w[k], 0.01f) << k;
        // Back into the ship's frame by the transposed turn.
        for (int k = 0; k < 3; k++) {
            const float* d = atc.deck_rel;
            float back = rot[4 * k] * d[0] + rot[4 * k + 1] * d[1] + rot[4 * k + 2] * d[2];
            EXPECT_NEAR(back, c.eye[k] - ref[k], 0.01f) << k;
        }
    }
}

// ---- frigate -------------------------------------------------------------------------

// With the runway lights: 36 lights every 10 degrees on the circle of 13 m
// about the flight deck's middle, and four blinking red ones on 17 m at the
// diagonals; without them, none.
TEST_F(ShipsGl, FrigateHelideckCircle)
{
    for (int lit : {0, 1}) {
        scn.rway_lights = lit;
        camera(look::down);
        std::vector<fb_prim> got = feedback(GL_3D_COLOR, [] { draw_a_frig(0, 0, 0); });
        std::vector<int> ring_angles, red_angles;
        for (const fb_prim& p : got) {
            if (p.token != GL_POINT_TOKEN) continue;
            model_pt m = model_of(look::down, p.v[0]);
            float r = hypotf(m.x, m.z - 55);
            int a = (int)lround(atan2f(m.x, -(m.z - 55)) * 57.29578f + 360) % 360;
            EXPECT_NEAR(m.y, 7, 0.5f);
            if (fabsf(r - 13) < 0.1f) {
                EXPECT_NEAR(p.v[0][3], 1, 0.01f);
                EXPECT_NEAR(p.v[0][5], 0.8f, 0.01f);
                ring_angles.push_back(a);
            } else if (fabsf(r - 17) < 0.1f) {
                EXPECT_EQ(p.v[0][4], 0);
                EXPECT_EQ(p.v[0][5], 0);
                red_angles.push_back(a);
            } else {
                ADD_FAILURE() << "a point at " << m.x << ", " << m.z;
            }
        }
        std::sort(ring_angles.begin(), ring_angles.end());
        std::sort(red_angles.begin(), red_angles.end());
        std::vector<int> every_10, diagonals = {45, 135, 225, 315};
        for (int a = 0; a < 360; a += 10) every_10.push_back(a);
        EXPECT_EQ(ring_angles, lit ? every_10 : std::vector<int>{});
        EXPECT_EQ(red_angles, lit ? diagonals : std::vector<int>{});
    }
}

// ---- offshore platform ---------------------------------------------------------------

namespace {

// The lattice towers' feet: (x, y, z) and the scale r of their triangles
// (corners 5 r from the middle); the lights stand 105 m above the feet.
struct tower_foot {
    float x, y, z, r;
};
const tower_foot towers[4] = {{0, 0, 40, 1}, {-28, 0, -33, 1}, {28, 0, -33, 1}, {0, 61, 0, 0.5f}};

}  // namespace

// Looking straight down with back faces culled, the flat faces are the
// tops of the helideck, the deck block under it, the module on the block
// and the flare tower on the module, each at its height and over its
// outline; the lines are the four lattice towers, each rising 105 m from
// its foot within its triangle.
TEST_F(ShipsGl, PlatformShowsItsDecksModuleFlareAndTowersFromAbove)
{
    scn.rway_lights = 0;
    camera(look::down);
    std::vector<fb_prim> got = feedback(GL_3D_COLOR, [] { draw_a_offp(0, 0, 0); });

    struct outline {
        float x0, x1, z0, z1;
    };
    std::map<int, outline> tops;   // height: what its faces cover
    float tower_lo[4] = {1e9f, 1e9f, 1e9f, 1e9f}, tower_hi[4] = {-1e9f, -1e9f, -1e9f, -1e9f};
    for (const fb_prim& p : got) {
        if (p.token == GL_LINE_TOKEN || p.token == GL_LINE_RESET_TOKEN) {
            for (const auto& v : p.v) {
                model_pt m = model_of(look::down, v);
                int t = 0;
                while (t < 4 && !(hypotf(m.x - towers[t].x, m.z - towers[t].z) < 5 * towers[t].r + 0.05f)) t++;
                ASSERT_LT(t, 4) << "a line at " << m.x << ", " << m.z;
                tower_lo[t] = fminf(tower_lo[t], m.y);
                tower_hi[t] = fmaxf(tower_hi[t], m.y);
            }
            continue;
        }
        float h = 0;
        if (!level_face_from_above(p, &h)) continue;
        auto it = tops.emplace((int)lround(h), outline{1e9f, -1e9f, 1e9f, -1e9f}).first;
        for (const auto& v : p.v) {
            model_pt m = model_of(look::down, v);
            it->second.x0 = fminf(it->second.x0, m.x), it->second.x1 = fmaxf(it->second.x1, m.x);
            it->second.z0 = fminf(it->second.z0, m.z), it->second.z1 = fmaxf(it->second.z1, m.z);
        }
    }
    const std::map<int, outline> want = {
        {56, {-12, 12, 53, 77}},     // helideck
        {54, {-40, 40, -40, 75}},    // deck block
        {61, {-19, 19, -19, 19}},    // module
        {165, {-1, 1, -1, 1}},       // flare tower
    };
    ASSERT_EQ(tops.size(), want.size());
    for (const auto& w : want) {
        SCOPED_TRACE(w.first);
        ASSERT_EQ(tops.count(w.first), 1u);
        const outline& o = tops.at(w.first);
        EXPECT_NEAR(o.x0, w.second.x0, 0.05f);
        EXPECT_NEAR(o.x1, w.second.x1, 0.05f);
        EXPECT_NEAR(o.z0, w.second.z0, 0.05f);
        EXPECT_NEAR(o.z1, w.second.z1, 0.05f);
    }
    for (int t = 0; t < 4; t++) {
        EXPECT_NEAR(tower_lo[t], towers[t].y, 0.05f) << "tower " << t;
        EXPECT_NEAR(tower_hi[t], towers[t].y + 105, 0.05f) << "tower " << t;
    }
}

// With the runway lights: 36 lights every 10 degrees on the helideck's
// circle of 11 m, four blinking red ones on 13 m at the diagonals, and on
// top of each lattice tower a triangle of three obstruction lights, white
// on the three at sea level, blinking red (a phase of its own) on the
// flare tower's; without them, none.
TEST_F(ShipsGl, PlatformLightsOnlyWithRunwayLights)
{
    msc.sim_time = 0.4f;   // the two blinking reds apart and neither dark
    struct light {
        float x, y, z, r, g, b;
    };
    std::vector<light> want;
    const float rad = 0.017453293f;
    for (int a = 0; a < 360; a += 10)
        want.push_back({11 * sinf(a * rad), 56, 65 - 11 * cosf(a * rad), 1, 1, 0.8f});
    for (int a = 45; a < 360; a += 90)
        want.push_back({13 * sinf(a * rad), 56, 65 - 13 * cosf(a * rad), pulse(0), 0, 0});
    const float corner[3][2] = {{0, 5}, {-4.33f, -2.5f}, {4.33f, -2.5f}};
    for (const tower_foot& t : towers)
        for (const auto& c : corner) {
            float red = t.y > 0 ? pulse(1) : 1, rest = t.y > 0 ? 0 : 1;
            want.push_back({t.x + c[0] * t.r, t.y + 105, t.z + c[1] * t.r, red, rest, rest});
        }
    ASSERT_NE(pulse(0), pulse(1));

    for (int lit : {0, 1}) {
        SCOPED_TRACE(lit ? "lit" : "unlit");
        scn.rway_lights = lit;
        camera(look::down);
        std::vector<fb_prim> got = feedback(GL_3D_COLOR, [] { draw_a_offp(0, 0, 0); });
        std::vector<int> seen(want.size(), 0);
        int points = 0;
        for (const fb_prim& p : got) {
            if (p.token != GL_POINT_TOKEN) continue;
            points++;
            model_pt m = model_of(look::down, p.v[0]);
            size_t k = 0;
            while (k < want.size() &&
                   !(hypotf(m.x - want[k].x, m.z - want[k].z) < 0.1f && fabsf(m.y - want[k].y) < 0.5f))
                k++;
            ASSERT_LT(k, want.size()) << "a point at " << m.x << ", " << m.y << ", " << m.z;
            seen[k]++;
            EXPECT_NEAR(p.v[0][3], want[k].r, 0.01f) << k;
            EXPECT_NEAR(p.v[0][4], want[k].g, 0.01f) << k;
            EXPECT_NEAR(p.v[0][5], want[k].b, 0.01f) << k;
        }
        EXPECT_EQ(points, lit ? (int)want.size() : 0);
        for (size_t k = 0; k < want.size(); k++) {
            EXPECT_EQ(seen[k], lit) << k;
        }
    }
    float size = 0;
    glGetFloatv(GL_POINT_SIZE, &size);
    EXPECT_EQ(size, 1.0f);
}
