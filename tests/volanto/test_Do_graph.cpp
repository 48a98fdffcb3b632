// The charts without a window: the projection, the view's zoom and panning
// held to the region, the click that places the aircraft and the controls
// that never do, the aircraft symbol's blink and the flown path's skips;
// in the software picture over an empty region, each overlay on the charts
// and at the zoom it belongs to, and the approach profile's direction.
#include <gtest/gtest.h>

#include "test_support.h"
#include "volanto_support.h"
#include "Do_graph.h"
#include "Funct.h"
#include "HL_BTN.h"
#include "HL_FUNCT.h"
#include "HL_GRAPH.h"
#include "HL_MNW.h"
#include "Windows.h"
#include "records.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// One frame of the open chart with a press at (x, y), window units.
void press(float x, float y)
{
    mnw.mx = x;
    mnw.my = y;
    mnw.mouse_clicked = 1;
    manage_map();
    mnw.mouse_clicked = 0;
}

void press_box(int which, int times = 1)
{
    win_box b = chart_button(which, mnw.dx);
    for (int k = 0; k < times; k++) press(0.5f * (b.x1 + b.x2), 0.5f * (b.y1 + b.y2));
}

// The view's size in metres, as the chart pans it.
float view_w(void) { return msc.chart_kind == chart_diagram ? 347 * con.plttomtr : env.reg_width; }
float view_h(void) { return msc.chart_kind == chart_diagram ? 303 * con.plttomtr : env.reg_depth; }

class Chart : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(stand_cessna_at_ksbd()); }
    static void open(int kind)
    {
        msc.chart_kind = kind;
        if (kind == chart_diagram) {
            ASSERT_TRUE(get_index_from_id("KSBD", 1, &msc.diagram_apt));
            MACIBM_startwind(win_diagram);
        } else {
            MACIBM_startwind(win_chart);
        }
        ASSERT_EQ(mnw.topwin, kind == chart_diagram ? win_diagram : win_chart);
    }
};

}  // namespace

TEST_F(Chart, TheProjectionPutsTheViewsCornerAtTheAreasCorner)
{
    struct row {
        int kind;
        float zoom;
        float x0, y0;     // where the view's south-west corner lands
        float scale;      // window units a metre at zoom 1
    };
    const row rows[] = {
        {chart_low_enroute, 1, 0, 0, con.mtrtonrt},
        {chart_sectional, 2.25f, 0, 0, con.mtrtonrt},
        {chart_diagram, 1, 7, 184, con.mtrtoplt},
        {chart_diagram, 3.375f, 7, 184, con.mtrtoplt},
    };
    for (const row& r : rows) {
        msc.chart_kind = r.kind;
        env.map_zoom = r.zoom;
        env.map_x = 1000;
        env.map_z = -2000;
        EXPECT_FLOAT_EQ(pixelxfinder(1000), r.x0) << r.kind;
        EXPECT_FLOAT_EQ(pixelyfinder(-2000), r.y0) << r.kind;
        // East is right, north (smaller z) is up.
        EXPECT_NEAR(pixelxfinder(1000 + 5000), r.x0 + 5000 * r.scale * r.zoom, 1e-3) << r.kind;
        EXPECT_NEAR(pixelyfinder(-2000 - 5000), r.y0 + 5000 * r.scale * r.zoom, 1e-3) << r.kind;
    }
    // The enroute chart shows the region's depth as the window's height.
    open(chart_low_enroute);
    EXPECT_NEAR(pixelyfinder(env.reg_north_z), mnw.dy, 0.5f);
    EXPECT_NEAR(pixelxfinder(env.reg_east_x), mnw.dx - chart_strip_width, 0.5f);
}

TEST_F(Chart, ZoomStopsAtTheFirstStepAtOrAbove50AndNeverGoesBelow1)
{
    for (int kind : {chart_low_enroute, chart_diagram}) {
        open(kind);
        float want = 1;
        for (int k = 0; k < 12; k++) {
            float cx = env.map_x + 0.5f * view_w() / env.map_zoom;
            press_box(chart_zoom_in);
            if (want < 50) want *= 1.5f;
            ASSERT_FLOAT_EQ(env.map_zoom, want) << kind << " press " << k;
            // About the view's centre, wherever the region allows it.
            if (kind == chart_low_enroute) {
                EXPECT_NEAR(env.map_x + 0.5f * view_w() / env.map_zoom, cx, 1) << k;
            }
        }
        EXPECT_NEAR(env.map_zoom, powf(1.5f, 10), 1e-3) << "57.7: the first step at or above 50";
        for (int k = 0; k < 12; k++) press_box(chart_zoom_out);
        EXPECT_FLOAT_EQ(env.map_zoom, 1) << kind;
    }
}

TEST_F(Chart, PanningStopsAtTheRegionsEdges)
{
    for (int kind : {chart_low_enroute, chart_diagram}) {
        open(kind);
        press_box(chart_zoom_in, 2);   // 2.25
        float z = env.map_zoom;
        // One step is a fifth of the view.
        press_box(chart_pan_left, 100);
        EXPECT_FLOAT_EQ(env.map_x, env.reg_west_x) << kind;
        press_box(chart_pan_right);
        EXPECT_NEAR(env.map_x, env.reg_west_x + 0.2f * view_w() / z, 0.5f) << kind;
        press_box(chart_pan_right, 300);
        EXPECT_NEAR(env.map_x, env.reg_east_x - view_w() / z, 0.5f) << kind;
        press_box(chart_pan_down, 300);
        EXPECT_FLOAT_EQ(env.map_z, env.reg_south_z) << kind;
        press_box(chart_pan_up, 300);
        EXPECT_NEAR(env.map_z, env.reg_north_z + view_h() / z, 0.5f) << kind;
        // The corner of the view stays inside the region all along.
        EXPECT_GE(env.map_x, env.reg_west_x);
        EXPECT_LE(env.map_z, env.reg_south_z);
    }
    // At zoom 1 the chart is the whole region: no pan moves it.
    open(chart_low_enroute);
    for (int which : {chart_pan_up, chart_pan_down, chart_pan_left, chart_pan_right}) press_box(which);
    EXPECT_NEAR(env.map_x, env.reg_west_x, 0.5f);
    EXPECT_NEAR(env.map_z, env.reg_south_z, 0.5f);
}

TEST_F(Chart, CentringPutsTheAircraftInTheMiddleOfTheView)
{
    open(chart_diagram);
    press_box(chart_zoom_in, 3);
    press_box(chart_centre);
    float w = 347, h = 303;
    EXPECT_NEAR(pixelxfinder((float)flt.pos_x[0]), 7 + 0.5f * w, 0.5f);
    EXPECT_NEAR(pixelyfinder((float)flt.pos_z[0]), 184 + 0.5f * h, 0.5f);
}

// The click's point is where the chart showed it, in the air at the
// fields' heading, altitude and speed; the window closes.
TEST_F(Chart, AClickInTheChartPlacesTheAircraftThereAndClosesTheWindow)
{
    struct row {
        int kind;
        int zoom_presses;
        float x, y;
    };
    const row rows[] = {{chart_low_enroute, 0, 100, 150}, {chart_sectional, 3, 300, 420}, {chart_diagram, 2, 200, 300}};
    for (const row& r : rows) {
        ASSERT_TRUE(stand_cessna_at_ksbd());
        open(r.kind);
        press_box(chart_zoom_in, r.zoom_presses);
        set.place_hdg = 135;
        set.place_alt = 20000 * con.fttomtrs;   // above every ground of the region
        set.place_speed = 150 * con.ktstomsc;
        // The local point the chart shows there.
        float scale = (r.kind == chart_diagram ? con.mtrtoplt : con.mtrtonrt) * env.map_zoom;
        float ox = r.kind == chart_diagram ? 7 : 0, oy = r.kind == chart_diagram ? 184 : 0;
        float want_x = env.map_x + (r.x - ox) / scale, want_z = env.map_z - (r.y - oy) / scale;
        press(r.x, r.y);
        EXPECT_EQ(mnw.topwin, win_main) << r.kind;
        EXPECT_NEAR((float)flt.pos_x[0], want_x, 10) << r.kind;
        EXPECT_NEAR((float)flt.pos_z[0], want_z, 10) << r.kind;
        EXPECT_NEAR((float)flt.pos_y[0], set.place_alt, 1) << r.kind;
        EXPECT_EQ(flt.on_ground, 0) << r.kind;
        EXPECT_NEAR(flt.psi[0], 135, 0.01) << r.kind;
        EXPECT_NEAR(flt.gnd_speed[0], 150 * con.ktstomsc, 0.01) << r.kind;
    }
}

// The chart's longitude scale shrinks northwards within each degree
// square: a click on a navaid's symbol anywhere in the region, on the
// chart and zoomed in on the diagram, places the aircraft on the navaid.
TEST_F(Chart, AClickOnANavaidPlacesTheAircraftOnIt)
{
    int clicked = 0, north_east = 0;
    for (int n = 0; n <= nav_wrl_max && n < world_nav_max; n++) {
        if (!nav_inreg[n] || (nav_type[n] != navaid_vor && nav_type[n] != navaid_ndb)) continue;
        float x = X_with_latlon(nav_lat[n], nav_lon[n]), z = Z_with_lat(nav_lat[n]);
        for (int kind : {chart_low_enroute, chart_diagram}) {
            open(kind);
            set.place_alt = 20000 * con.fttomtrs;
            if (kind == chart_diagram) {
                press_box(chart_zoom_in, 4);
                env.map_x = x - 0.5f * view_w() / env.map_zoom;
                env.map_z = z + 0.5f * view_h() / env.map_zoom;
                manage_map();   // held to the region
            }
            press(pixelxfinder(x), pixelyfinder(z));
            ASSERT_EQ(mnw.topwin, win_main) << nav_name[n] << " on " << kind;
            EXPECT_NEAR((float)flt.pos_x[0], x, 10) << nav_name[n] << " on " << kind;
            EXPECT_NEAR((float)flt.pos_z[0], z, 10) << nav_name[n] << " on " << kind;
        }
        clicked++;
        float lat_in = nav_lat[n] - floorf(nav_lat[n]), lon_in = nav_lon[n] - floorf(nav_lon[n]);
        north_east += nav_lat[n] > (float)env.reg_lat + 1 && lat_in > 0.5f && lon_in > 0.5f;
    }
    EXPECT_GE(clicked, 10);
    EXPECT_GE(north_east, 1) << "a navaid where the scales differ most";
}

TEST_F(Chart, TheFieldsAndButtonsNeverPlaceTheAircraft)
{
    for (int kind : {chart_low_enroute, chart_diagram}) {
        ASSERT_TRUE(stand_cessna_at_ksbd());
        open(kind);
        float w = mnw.dx;
        double x0 = flt.pos_x[0], z0 = flt.pos_z[0];
        std::vector<std::pair<float, float>> points;
        for (int b = 0; b < chart_buttons; b++) {
            if (kind != chart_diagram && (b == chart_shift_back || b == chart_shift_on)) continue;
            win_box box = chart_button(b, w);
            points.push_back({0.5f * (box.x1 + box.x2), 0.5f * (box.y1 + box.y2)});
            points.push_back({box.x1, box.y1});   // the strip's edge
        }
        // Each field's top digit, above and below its middle.
        points.push_back({w - chart_hdg_dx + 5, chart_hdg_y + 10});
        points.push_back({w - chart_alt_dx + 5, chart_alt_y - 5});
        points.push_back({w - chart_gs_dx + 5, chart_gs_y + 10});
        if (kind == chart_diagram) {
            points.push_back({100, 140});   // the approach profile
            points.push_back({297, 100});   // the airport drawn whole
            points.push_back({200, 183});   // just under the map
        }
        for (auto [x, y] : points) {
            press(x, y);
            ASSERT_EQ(mnw.topwin, kind == chart_diagram ? win_diagram : win_chart) << kind << " at " << x << ", " << y;
        }
        EXPECT_EQ(flt.pos_x[0], x0);
        EXPECT_EQ(flt.pos_z[0], z0);
    }
}

namespace {

// What the strip's buttons change.
struct chart_view {
    float zoom, x, z, shift;
    bool operator==(const chart_view& o) const
    {
        return zoom == o.zoom && x == o.x && z == o.z && shift == o.shift;
    }
};

// The view after one press at (x, y) from the same zoomed-in view, off the
// aircraft, so that every button moves it.
chart_view view_after_press(float x, float y)
{
    env.map_zoom = 2.25f;
    env.map_x = env.reg_west_x + 0.3f * view_w();
    env.map_z = env.reg_south_z - 0.3f * view_h();
    env.profile_shift = 0;
    press(x, y);
    return {env.map_zoom, env.map_x, env.map_z, env.profile_shift};
}

}  // namespace

// Every button of the strip, drawn a unit inside its box (its outline's
// pixels u1..u2 across, v1..v2 up; the chart's window test reads them back
// from the picture): a click on each end and the middle of each edge of
// the outline does what a click in its middle does, and nothing else; one
// a pixel outside does nothing. A click reads the pixel's left and top
// edges: pixel (u, v) is the point (u, v + 1).
TEST_F(Chart, EachStripButtonActsOnItsDrawnPixelsAlone)
{
    for (int kind : {chart_low_enroute, chart_diagram}) {
        SCOPED_TRACE(kind == chart_diagram ? "the diagram" : "the chart");
        open(kind);
        const float w = mnw.dx;
        const int buttons = kind == chart_diagram ? chart_buttons : chart_shift_back;
        const chart_view none = view_after_press(w - 35, 260);   // the strip's plain grey
        for (int b = 0; b < buttons; b++) {
            SCOPED_TRACE(testing::Message() << "button " << b);
            win_box box = chart_button(b, w);
            const int u1 = (int)box.x1 + 1, u2 = (int)box.x2 - 1, v1 = (int)box.y1 + 1, v2 = (int)box.y2 - 1;
            const int um = (u1 + u2) / 2, vm = (v1 + v2) / 2;
            const chart_view own = view_after_press(0.5f * (box.x1 + box.x2), 0.5f * (box.y1 + box.y2));
            ASSERT_FALSE(own == none) << "the button acts";
            const struct {
                int u, v;      // on the outline
                int du, dv;    // outwards
            } edges[] = {
                {u1, v1, -1, 0}, {u1, vm, -1, 0}, {u1, v2, -1, 0}, {u2, v1, 1, 0}, {u2, vm, 1, 0}, {u2, v2, 1, 0},
                {u1, v1, 0, -1}, {um, v1, 0, -1}, {u2, v1, 0, -1}, {u1, v2, 0, 1}, {um, v2, 0, 1}, {u2, v2, 0, 1},
            };
            for (const auto& e : edges) {
                EXPECT_TRUE(view_after_press((float)e.u, (float)e.v + 1) == own) << "on " << e.u << ", " << e.v;
                const int ou = e.u + e.du, ov = e.v + e.dv;
                EXPECT_TRUE(view_after_press((float)ou, (float)ov + 1) == none) << "outside at " << ou << ", " << ov;
            }
        }
        // No pixel of the strip in two buttons.
        for (int u = (int)(w - chart_strip_width); u < (int)w; u++)
            for (int v = 0; v < (int)chart_height; v++) {
                int in = 0;
                for (int b = 0; b < buttons; b++) in += in_inset_button(chart_button(b, w), (float)u, (float)v + 1);
                ASSERT_LE(in, 1) << "pixel " << u << ", " << v;
            }
    }
}

TEST_F(Chart, TheFieldsEditTheMetricPlacementInFeetAndKnots)
{
    open(chart_low_enroute);
    float w = mnw.dx;
    set.place_alt = 5000 * con.fttomtrs;
    set.place_speed = 200 * con.ktstomsc;
    set.place_hdg = 10;
    press(w - chart_alt_dx + 25, chart_alt_y + 16);   // the thousands, up
    press(w - chart_gs_dx + 35, chart_gs_y - 8);      // the tens, down
    press(w - chart_hdg_dx + 5, chart_hdg_y + 16);    // the hundreds, up
    EXPECT_NEAR(set.place_alt * con.mtrstoft, 6000, 0.01);
    EXPECT_NEAR(set.place_speed * con.msctokts, 190, 0.01);
    EXPECT_FLOAT_EQ(set.place_hdg, 110);
    // A frame without a change leaves the metres as they are.
    float alt = set.place_alt;
    for (int k = 0; k < 100; k++) manage_map();
    EXPECT_EQ(set.place_alt, alt);
    press(w - chart_hdg_dx + 5, chart_hdg_y + 16);
    press(w - chart_hdg_dx + 5, chart_hdg_y + 16);
    press(w - chart_hdg_dx + 5, chart_hdg_y + 16);
    EXPECT_FLOAT_EQ(set.place_hdg, 360) << "held to 0..360";
}

// ---- the symbol and the path, into the software picture -------------------------

namespace {

class MapPicture : public ::testing::Test {
protected:
    void SetUp() override
    {
        start_panel_picture();
        clear_map_run_state();
    }
};

}  // namespace

TEST_F(MapPicture, TheAircraftSymbolAlternatesColours8And9)
{
    int seen[2];
    for (int k = 0; k < 2; k++) {
        memset(rgb_array, 0, rgb_array_bytes);
        flashplane(100, 100, 0);
        seen[k] = rgb_colour(100, 106);   // the nose
        EXPECT_EQ(rgb_colour(110, 101), seen[k]) << "a wing tip";
    }
    EXPECT_EQ(std::min(seen[0], seen[1]), 8);
    EXPECT_EQ(std::max(seen[0], seen[1]), 9);
    // Turned to 90 the nose points right; a helicopter has no wings, a rotor.
    memset(rgb_array, 0, rgb_array_bytes);
    pln[0].is_heli = 1;
    flashplane(100, 100, 90);
    EXPECT_EQ(rgb_colour(106, 100), seen[0]);
    EXPECT_EQ(rgb_colour(110, 90), seen[0]) << "a rotor tip";
    EXPECT_EQ(rgb_colour(100, 110), -1) << "no wing";
}

TEST_F(MapPicture, ThePathSkipsItsFirstPointEmptySamplesAndPointsOffTheScreen)
{
    struct row {
        const char* what;
        float time_before, time_at;   // path_time of samples 9 and 10
        float x0, y0, x1, y1;         // the previous point and this one
        bool drawn;
    };
    const row rows[] = {
        {"both samples flown", 5, 5.1f, 100, 100, 200, 120, true},
        {"this sample empty", 5, 0, 100, 100, 200, 120, false},
        {"the one before empty", 0, 5.1f, 100, 100, 200, 120, false},
        {"the one before the flight's first, taken at time 0", path_time_first, 0.1f, 100, 100, 200, 120, true},
        {"the previous point off the screen", 5, 5.1f, -50, 100, 200, 120, false},
        {"this point off the screen", 5, 5.1f, 100, 100, 200, 601, false},
    };
    for (const row& r : rows) {
        memset(rgb_array, 0, rgb_array_bytes);
        memset(&pat, 0, sizeof pat);
        pat.path_time[8] = 4.9f;
        pat.path_time[9] = r.time_before;
        pat.path_time[10] = r.time_at;
        plot_path(1, r.x0, r.y0, 9, 0);
        EXPECT_EQ(rgb_whole(), std::string(rgb_array_bytes, '\0')) << r.what << ": a first point draws nothing";
        plot_path(0, r.x1, r.y1, 10, 0);
        EXPECT_EQ(rgb_colour(150, 110) == 29, r.drawn) << r.what;
        // Flat: the copy a unit above.
        EXPECT_EQ(rgb_colour(150, 111) == 29, r.drawn) << r.what;
    }
    // Sample 0's sample before is the ring's last.
    memset(rgb_array, 0, rgb_array_bytes);
    memset(&pat, 0, sizeof pat);
    pat.path_time[0] = 7;
    plot_path(1, 100, 100, path_samples - 1, 0);
    plot_path(0, 200, 120, 0, 0);
    EXPECT_EQ(rgb_colour(150, 110), -1) << "the last sample is empty";
}

TEST_F(MapPicture, ABlinkingPathTakesOneColourAPassAndTheOtherTheNext)
{
    for (int k = 0; k < 4; k++) pat.path_time[k] = 1.0f + (float)k;
    int colour[2];
    for (int pass = 0; pass < 2; pass++) {
        memset(rgb_array, 0, rgb_array_bytes);
        for (int k = 0; k < 4; k++) plot_path(k == 0, 100 + 50 * (float)k, 100, k, 1);
        colour[pass] = rgb_colour(125, 100);
        EXPECT_EQ(rgb_colour(175, 100), colour[pass]) << "every segment of a pass";
        EXPECT_EQ(rgb_colour(225, 100), colour[pass]);
    }
    EXPECT_EQ(std::min(colour[0], colour[1]), 8);
    EXPECT_EQ(std::max(colour[0], colour[1]), 9);
}

// A map that cannot show a sample feeds it off the screen: the pass keeps
// its one colour across the gap, and the next pass the other, however many
// gaps it has.
TEST_F(MapPicture, APathWithGapsBlinksWhole)
{
    for (int k = 0; k < 6; k++) pat.path_time[k] = 1.0f + (float)k;
    const float xs[6] = {100, 150, -1, 250, -1, 350};
    int colour[2];
    for (int pass = 0; pass < 2; pass++) {
        memset(rgb_array, 0, rgb_array_bytes);
        for (int k = 0; k < 6; k++) plot_path(k == 0, xs[k], xs[k] < 0 ? -1 : 100, k, 1);
        colour[pass] = rgb_colour(125, 100);
        EXPECT_EQ(rgb_colour(200, 100), -1) << "no segment to or from a sample not shown";
        EXPECT_EQ(rgb_colour(300, 100), -1);
    }
    EXPECT_NE(colour[0], colour[1]);
    EXPECT_TRUE(colour[0] == 8 || colour[0] == 9) << colour[0];
}

// Runways past the region loader's caps have no geometry slot: an airport
// left without one is its symbol, fitted or not, never a box of nothing.
TEST_F(Chart, AnAirportWithoutRunwaySlotsIsItsSymbol)
{
    int a = -1;
    ASSERT_TRUE(get_index_from_id("KSBD", 1, &a));
    for (int k = 0; k < 80; k++) OGL_assigncolor(k, (float)(k + 1) / 255.0f, 0, 0);
    to_array = 1;
    mnw.x = mnw.y = 0;
    msc.chart_kind = chart_low_enroute;
    env.map_zoom = 20;   // zoomed in: runways, not symbols, and as long as the fitted ones
    // The symbol's top tick, clear of a runway through the middle; lit
    // pixels beyond the symbol's reach, above the name.
    auto draw = [&](int fit) {
        memset(rgb_array, 0, rgb_array_bytes);
        plot_apt(400, 300, a, fit, 29);
        int far = 0;
        for (int y = 310; y < 400; y++)
            for (int x = 410; x < 460; x++) far += rgb_colour(x, y) == 29;
        return std::make_pair(rgb_colour(400, 305) == 29, far);
    };
    for (int fit : {1, 0}) {
        env.map_x = X_with_latlon(rwy_lat[apt_lo_ind[a]], rwy_lon[apt_lo_ind[a]]) - 400 / (con.mtrtonrt * 20);
        env.map_z = Z_with_lat(rwy_lat[apt_lo_ind[a]]) + 300 / (con.mtrtonrt * 20);
        auto [tick, far] = draw(fit);
        EXPECT_FALSE(tick) << fit << ": the runways, no symbol";
        EXPECT_GT(far, 0) << fit << ": the runway reaches out";
    }
    for (int r = apt_lo_ind[a]; r <= apt_hi_ind[a]; r++) rwy_geo_ind[r] = -1;
    for (int fit : {1, 0}) {
        auto [tick, far] = draw(fit);
        EXPECT_TRUE(tick) << fit;
        EXPECT_EQ(far, 0) << fit;
    }
}

// The diagram's approach profile: the aircraft's heights above the field
// against its distance along the course, both at the map's scale and the
// heights 7 times over; the reference line rises at 3 degrees.
TEST_F(Chart, TheProfileShowsTheApproachAgainstAThreeDegreeLine)
{
    int a = -1;
    ASSERT_TRUE(get_index_from_id("KSBD", 1, &a));
    int r = apt_lo_ind[a];
    ASSERT_LT(rwy_hdng[r], 180) << "a profile that runs to the left of its runway end at 209";
    for (int k = 0; k < 80; k++) OGL_assigncolor(k, (float)(k + 1) / 255.0f, 0, 0);
    to_array = 1;
    mnw.x = mnw.y = 0;
    msc.chart_kind = chart_diagram;
    msc.diagram_apt = a;
    env.map_zoom = 1;
    env.profile_shift = 0;
    for (int k = 0; k < 2; k++) nav.receiving[k] = 0;   // the runway's own course
    // A 6 degree approach towards the runway end its number names.
    float h = rwy_hdng[r] * con.degtorad;
    float tx = X_with_latlon(rwy_lat[r], rwy_lon[r]) - 0.5f * rwy_len[r] * sinf(h);
    float tz = Z_with_lat(rwy_lat[r]) + 0.5f * rwy_len[r] * cosf(h);
    memset(&pat, 0, sizeof pat);
    for (int k = 0; k < 80; k++) {
        float d = 8000 - 100 * (float)k;
        pat.path_time[k] = 1 + (float)k;
        pat.path_plane[k][0] = tx - d * sinf(h);
        pat.path_plane[k][1] = apt_h[a] + d * 2 * tanf(3 * con.degtorad);
        pat.path_plane[k][2] = tz + d * cosf(h);
    }
    memset(rgb_array, 0, rgb_array_bytes);
    plot_map();
    float s = con.mtrtoplt, up = 7 * s * tanf(3 * con.degtorad);
    for (float d : {2000.0f, 5000.0f, 7500.0f}) {
        int x = intround(209 - d * s);
        auto lit_near = [&](float y) {
            for (int dy = -1; dy <= 1; dy++)
                if (rgb_colour(x, intround(100 + y) + dy) == 29) return true;
            return false;
        };
        EXPECT_TRUE(lit_near(d * up)) << d << " m out: the reference line";
        EXPECT_TRUE(lit_near(2 * d * up)) << d << " m out: the aircraft, twice as high";
        EXPECT_FALSE(lit_near(1.5f * d * up)) << d << " m out: nothing between";
    }
    // Height lines every 1000 ft at this scale, from the field's height.
    float line = 1000 * con.fttomtrs * 7 * s;
    for (int k = 1; k <= 5; k++) EXPECT_EQ(rgb_colour(235, intround(100 + k * line)), 18) << k;
}

// ---- the overlays, into the software picture ---------------------------------------

namespace {

// The region at 33 N 119 W with nothing on it: its edges, its grid evenly
// over it and the chart's scale as the loader leaves them, no fix, navaid,
// airport, object, platform, ship or fire, and the aircraft and its path
// off the chart. Each case puts one thing at one point.
void lay_out_empty_region(void)
{
    lay_out_region_for_squares();
    env.reg_width = env.reg_east_x - env.reg_west_x;
    env.reg_depth = env.reg_south_z - env.reg_north_z;
    con.mtrtonrt = chart_height / env.reg_depth;
    for (int i = 0; i < region_grid_x; i++)
        for (int j = 0; j < region_grid_z; j++) {
            planexyz[i][j][0] = env.reg_width * (float)i / (float)(region_grid_x - 1);
            planexyz[i][j][1] = 0;
            planexyz[i][j][2] = -env.reg_depth * (float)j / (float)(region_grid_z - 1);
        }
    lay_out_region_for_squares();   // the squares' anchors exactly
    memset(offp_on_poly, 0, sizeof offp_on_poly);
    memset(oilr_on_poly, 0, sizeof oilr_on_poly);
    for (int s = 0; s < 2; s++) env.ship_x[s] = env.ship_z[s] = ship_unplaced;
    fix_lat[0] = 99;   // the end of the fixes
    nav_wrl_max = 4;   // past the ships' four
    atm.sl_temp = 59;
    atm.precip_level = atm.storm_level = 1;
    flt.pos_x[0] = flt.pos_z[0] = -1e7;
}

// Everything is put at this point, or moves it to where it belongs.
const float item_lat = 34.6f, item_lon = -117.3f;

void fix_at(float lat, float lon)
{
    fix_lat[0] = lat;
    fix_lon[0] = lon;
    snprintf(fix_name[0], sizeof fix_name[0], "ALPHA");
    fix_lat[1] = 99;
}

void navaid_at(int type, int frq)
{
    const int n = 4;
    nav_type[n] = type;
    nav_lat[n] = item_lat;
    nav_lon[n] = item_lon;
    nav_frq[n] = frq;
    nav_hdng[n] = 0;
    snprintf(nav_name[n], sizeof nav_name[n], "ALTA");
    nav_inreg[n] = 1;
}

void object_at(float x, float z, int type)
{
    obj_type[0] = type;
    obj_xyz[0][0][0][0] = x;
    obj_xyz[0][0][0][2] = z;
}

void fire_at(float x, float z, int on, float temp, float precip)
{
    scn.fires_on = on;
    scn.fire_xyz[0][0] = x;
    scn.fire_xyz[0][2] = z;
    atm.sl_temp = temp;
    atm.precip_level = precip;
}

// Cell (100, 100), its icon at its middle.
void cell_at(float& x, float& z, int (*cells)[region_grid_z])
{
    const int i = 100, j = 100;
    cells[i][j] = 1;
    x = 0.25f * (planexyz[i][j][0] + planexyz[i + 1][j][0] + planexyz[i][j + 1][0] + planexyz[i + 1][j + 1][0]);
    z = 0.25f * (planexyz[i][j][2] + planexyz[i + 1][j][2] + planexyz[i][j + 1][2] + planexyz[i + 1][j + 1][2]);
}

struct pixel_probe {
    float dx, dy;   // from the thing's point on the chart
    int colour;     // -1: dark
};
struct text_probe {
    float dx, dy;
    const char* text;   // in colour; blanks: nothing in it
    int colour;
};
struct overlay_case {
    const char* what;
    int kind;
    float zoom;
    void (*put)(float& x, float& z);   // at the item's point (x, z), or moves it
    pixel_probe pixels[2];
    text_probe texts[2];
};

// The frequency box's lower-left corner from its navaid: its anchor 40
// units (an NDB's 20, the diagram's 30) towards 100 degrees, less 13 and 10.
const float box_vor_x = 26.39f, box_vor_y = -16.95f;
const float box_ndb_x = 6.70f, box_ndb_y = -13.47f;
const float box_dgm_x = 16.54f, box_dgm_y = -15.21f;

const int le = chart_low_enroute, se = chart_sectional, wx = chart_radar, lw = chart_local_world,
          dg = chart_diagram;
const int unprobed = -2;
const pixel_probe no_pixel = {0, 0, unprobed};
const text_probe no_text = {0, 0, nullptr, 0};

const overlay_case overlay_cases[] = {
    // Icons: a square in 18 (a fire's in 8), the letter in 29.
    {"a platform cell", le, 1, [](float& x, float& z) { cell_at(x, z, offp_on_poly); },
     {{-4, -4, 18}, no_pixel}, {{-2, -2, "P", 29}, no_text}},
    {"a rig cell", se, 1, [](float& x, float& z) { cell_at(x, z, oilr_on_poly); },
     {{-4, -4, 18}, no_pixel}, {{-2, -2, "0", 29}, no_text}},   // the font's O is its 0
    {"the carrier in the region", le, 1, [](float& x, float& z) { env.ship_x[0] = x, env.ship_z[0] = z; },
     {{-4, -4, 18}, no_pixel}, {{-2, -2, "C", 29}, no_text}},
    {"the frigate in the region", wx, 1, [](float& x, float& z) { env.ship_x[1] = x, env.ship_z[1] = z; },
     {{-4, -4, 18}, no_pixel}, {{-2, -2, "F", 29}, no_text}},
    {"the carrier east of the region", le, 1,
     [](float& x, float& z) {
         x = env.reg_east_x + 3000;
         env.ship_x[0] = x, env.ship_z[0] = z;
     },
     {{-4, -4, -1}, no_pixel}, {{-2, -2, " ", 29}, no_text}},
    {"a fire, warm and dry", le, 1, [](float& x, float& z) { fire_at(x, z, 1, 33, 1); },
     {{-4, -4, 8}, no_pixel}, {{-2, -2, "F", 29}, no_text}},
    {"a fire at 32 F", le, 1, [](float& x, float& z) { fire_at(x, z, 1, 32, 1); }, {{-4, -4, -1}, no_pixel},
     {no_text, no_text}},
    {"a fire in rain", le, 1, [](float& x, float& z) { fire_at(x, z, 1, 59, 1.5f); }, {{-4, -4, -1}, no_pixel},
     {no_text, no_text}},
    {"no fire in the region", le, 1, [](float& x, float& z) { fire_at(x, z, 0, 59, 1); },
     {{-4, -4, -1}, no_pixel}, {no_text, no_text}},
    // Obstacles in the line colour, but for the low enroute chart.
    {"an obstacle on the low enroute chart", le, 1, [](float& x, float& z) { object_at(x, z, 5); },
     {{0, 3, -1}, {-2, -3, -1}}, {no_text, no_text}},
    {"an obstacle on the sectional", se, 1, [](float& x, float& z) { object_at(x, z, 5); },
     {{0, 3, 4}, {-2, -3, 4}}, {no_text, no_text}},
    {"an obstacle on the radar", wx, 1, [](float& x, float& z) { object_at(x, z, 5); }, {{0, 3, 12}, {2, -3, 12}},
     {no_text, no_text}},
    {"an obstacle on the local world", lw, 1, [](float& x, float& z) { object_at(x, z, 5); },
     {{0, 3, 6}, {2, -3, 6}}, {no_text, no_text}},
    {"an obstacle on the diagram", dg, 1, [](float& x, float& z) { object_at(x, z, 5); },
     {{0, 3, 29}, {2, -3, 29}}, {no_text, no_text}},
    {"a custom object", se, 1, [](float& x, float& z) { object_at(x, z, obj_list_base + 5); },
     {{0, 3, 4}, no_pixel}, {no_text, no_text}},
    {"an object of no obstacle's type", se, 1, [](float& x, float& z) { object_at(x, z, 98); },
     {{0, 3, -1}, no_pixel}, {no_text, no_text}},
    // Fixes: a triangle past zoom 1.1, named past 4 and on the diagram.
    {"a fix at zoom 1", le, 1, [](float&, float&) { fix_at(item_lat, item_lon); }, {{0, -2, -1}, {0, 4, -1}},
     {no_text, no_text}},
    {"a fix at zoom 1.5", le, 1.5f, [](float&, float&) { fix_at(item_lat, item_lon); },
     {{0, -2, 29}, {0, 4, 29}}, {{-14, -11, "     ", 29}, no_text}},
    {"a fix at zoom 5", le, 5, [](float&, float&) { fix_at(item_lat, item_lon); }, {{0, -2, 29}, {-4, -2, 29}},
     {{-14, -11, "ALPHA", 29}, no_text}},
    {"a fix on the diagram", dg, 1, [](float&, float&) { fix_at(item_lat, item_lon); },
     {{0, -2, 29}, {4, -2, 29}}, {{-14, -11, "ALPHA", 29}, no_text}},
    {"a fix north of the region", le, 5,
     [](float& x, float& z) {
         fix_at(35.05f, item_lon);
         x = X_with_latlon(35.05f, item_lon), z = Z_with_lat(35.05f);
     },
     {{0, -2, -1}, no_pixel}, {{-14, -11, "     ", 29}, no_text}},
    // Navaids: VORs and NDBs on the charts, all kinds on the diagram; a
    // VOR's rose (its north tick from 22 to 30 units) on the charts only.
    {"a VOR on the low enroute chart", le, 1, [](float&, float&) { navaid_at(navaid_vor, 11380); },
     {{0, 7, 29}, {0, 25, 29}}, {no_text, no_text}},
    {"a VOR on the diagram", dg, 1, [](float&, float&) { navaid_at(navaid_vor, 11380); },
     {{0, 7, 29}, {0, 25, -1}}, {no_text, no_text}},
    {"an NDB on the sectional", se, 1, [](float&, float&) { navaid_at(navaid_ndb, 338); },
     {{2, 0, 10}, {-2, 0, 10}}, {no_text, no_text}},
    {"a localizer on the low enroute chart", le, 1, [](float&, float&) { navaid_at(navaid_ils, 11010); },
     {{0, -20, -1}, {0, 0, -1}}, {no_text, no_text}},
    {"a localizer on the diagram", dg, 1, [](float&, float&) { navaid_at(navaid_ils, 11010); },
     {{0, -20, 29}, {0, 0, 29}}, {no_text, no_text}},
    {"a marker on the low enroute chart", le, 1, [](float&, float&) { navaid_at(navaid_outer_marker, 7500); },
     {{0, 3, -1}, no_pixel}, {no_text, no_text}},
    {"a marker on the diagram", dg, 1, [](float&, float&) { navaid_at(navaid_outer_marker, 7500); },
     {{0, 3, 29}, {0, -3, 29}}, {no_text, no_text}},
    // Frequency boxes: filled on the low enroute chart and the diagram.
    {"a VOR's box on the low enroute chart", le, 1, [](float&, float&) { navaid_at(navaid_vor, 11380); },
     {{box_vor_x + 55, box_vor_y + 4, 6}, {box_vor_x, box_vor_y + 10, 29}},
     {{box_vor_x + 2, box_vor_y + 11, "ALTA", 29}, {box_vor_x + 2, box_vor_y + 2, "113", 29}}},
    {"a VOR's box on the sectional", se, 1, [](float&, float&) { navaid_at(navaid_vor, 11380); },
     {{box_vor_x + 55, box_vor_y + 4, -1}, {box_vor_x, box_vor_y + 10, 10}},
     {{box_vor_x + 24, box_vor_y + 2, "80", 10}, no_text}},   // clear of the rose
    {"an NDB's box on the low enroute chart", le, 1, [](float&, float&) { navaid_at(navaid_ndb, 338); },
     {{box_ndb_x + 55, box_ndb_y + 4, 6}, {box_ndb_x + 63, box_ndb_y + 10, 29}},
     {{box_ndb_x + 2, box_ndb_y + 2, "338", 29}, no_text}},
    {"a VOR's box on the diagram, with its leader", dg, 1, [](float&, float&) { navaid_at(navaid_vor, 11380); },
     {{box_dgm_x + 55, box_dgm_y + 4, 6}, {11.82f, -2.08f, 29}},   // the leader 12 units out
     {{box_dgm_x + 2, box_dgm_y + 11, "ALTA", 29}, {box_dgm_x + 24, box_dgm_y + 2, "80", 29}}},
};

class ChartOverlays : public ::testing::Test {
protected:
    void SetUp() override
    {
        start_panel_picture();
        lay_out_empty_region();
    }
};

}  // namespace

TEST_F(ChartOverlays, EachOverlayShowsOnTheChartsAndAtTheZoomItBelongsTo)
{
    for (const overlay_case& c : overlay_cases) {
        lay_out_empty_region();
        memset(obj_type, 0, sizeof obj_type);
        memset(&scn, 0, sizeof scn);
        memset(nav_inreg, 0, sizeof nav_inreg);
        float x = X_with_latlon(item_lat, item_lon), z = Z_with_lat(item_lat);
        c.put(x, z);
        // The view about the thing's point, which lands at (300, 250).
        msc.chart_kind = c.kind;
        env.map_zoom = c.zoom;
        float scale = (c.kind == dg ? con.mtrtoplt : con.mtrtonrt) * c.zoom;
        float ox = c.kind == dg ? diagram_map_area.x1 : 0, oy = c.kind == dg ? diagram_map_area.y1 : 0;
        env.map_x = x - (300 - ox) / scale;
        env.map_z = z + (250 - oy) / scale;
        memset(rgb_array, 0, rgb_array_bytes);
        plot_map();
        ASSERT_NEAR(pixelxfinder(x), 300, 0.01) << c.what;
        ASSERT_NEAR(pixelyfinder(z), 250, 0.01) << c.what;
        for (const pixel_probe& p : c.pixels) {
            if (p.colour == unprobed) continue;
            EXPECT_EQ(rgb_colour(intround(300 + p.dx), intround(250 + p.dy)), p.colour)
                << c.what << " at " << p.dx << ", " << p.dy;
        }
        for (const text_probe& t : c.texts) {
            if (!t.text) continue;
            int n = (int)strlen(t.text);
            EXPECT_EQ(rgb_text(intround(300 + t.dx), intround(250 + t.dy), n, 6, t.colour), t.text) << c.what;
        }
    }
}

// The diagram's profile of a runway's approach at a level 500 m over the
// field: from the runway end at 37 to the right for a course in 180..360,
// from 209 to the left for the others; the reference line and the path
// run the same way.
TEST_F(ChartOverlays, ACourseFrom180To360RunsTheProfileRight)
{
    struct row {
        float course;
        bool rightwards;
    };
    const row rows[] = {{60, false}, {179.5f, false}, {180, true}, {240, true}};
    apt_wrl_max = 0;
    rwy_wrl_max = 0;
    apt_lo_ind[0] = apt_hi_ind[0] = 0;
    rwy_lat[0] = item_lat;
    rwy_lon[0] = item_lon;
    rwy_len[0] = 3000;
    apt_h[0] = 300;
    snprintf(apt_name[0], sizeof apt_name[0], "Fixture Field");
    msc.chart_kind = chart_diagram;
    msc.diagram_apt = 0;
    env.map_zoom = 1;
    const float s = con.mtrtoplt, along = 95, level = 100 + 500 * s * 7;
    for (const row& r : rows) {
        rwy_hdng[0] = r.course;
        float tx, tz, h = r.course * con.degtorad;
        runway_threshold(0, &tx, &tz);
        memset(&pat, 0, sizeof pat);
        for (int k = 0; k < 70; k++) {
            float d = 1500 + 150 * (float)k;
            pat.path_time[k] = 1 + (float)k;
            pat.path_plane[k][0] = tx - d * sinf(h);
            pat.path_plane[k][1] = apt_h[0] + 500;
            pat.path_plane[k][2] = tz + d * cosf(h);
        }
        memset(rgb_array, 0, rgb_array_bytes);
        plot_map();
        // 95 units along: the line 95 x tan 3 degrees x 7 up; 6000 m out: the path.
        float rise = along * tanf(3 * con.degtorad) * 7, out = 6000 * s;
        int line_right = rgb_colour(37 + (int)along, intround(100 + rise)) == 29;
        int line_left = rgb_colour(209 - (int)along, intround(100 + rise)) == 29;
        int path_right = rgb_colour(intround(37 + out), intround(level)) == 29;
        int path_left = rgb_colour(intround(209 - out), intround(level)) == 29;
        EXPECT_EQ(line_right, r.rightwards) << r.course;
        EXPECT_EQ(line_left, !r.rightwards) << r.course;
        EXPECT_EQ(path_right, r.rightwards) << r.course;
        EXPECT_EQ(path_left, !r.rightwards) << r.course;
    }
}
