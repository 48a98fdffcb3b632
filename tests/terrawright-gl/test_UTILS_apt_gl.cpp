// The airport screen's drawing on the virtual display at 800 x 600 and read
// back: the runway diagram's runways in their colours (the selected one on
// top, a runway numbered 99 apart), held inside the diagram when panned and
// zoomed past it, none in the corner of its buttons, an airport without
// runways drawing neither diagram nor runway fields, and the screen's
// buttons clicked through the display.
#include <gtest/gtest.h>

#include "HL_FUNCT.h"
#include "HL_GRAPH.h"
#include "HL_MNW.h"
#include "UTILS.h"
#include "terrawright_gl.h"
#include "test_support.h"

#include <GL/gl.h>

namespace {

const rgb runway_grey = {204, 204, 204};   // colour 6
const rgb unnumbered_grey = {102, 102, 102};   // colour 18
const rgb selected_green = {0, 153, 0};    // colour 19
const rgb text_green = {0, 255, 0};        // colour 7

class AirportDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        start_screen_window(mode_airports);
        ASSERT_FLOAT_EQ(mnw.XRAT, 1.0f);
        apt_wrl_max = 1;
        snprintf(apt_id[0], 5, "KAAA");
        snprintf(apt_name[0], 40, "Crossing Field");
        snprintf(apt_id[1], 5, "KBBB");
        snprintf(apt_name[1], 40, "No Runway Field");
        // A north-south runway crossed at its middle by an east-west one, and
        // a short 99 across its north half.
        const struct {
            int num;
            float lat, len, hdng;
        } rw[3] = {{36, 34.0f, 6000, 0}, {9, 34.0f, 4000, 90}, {99, 34.005f, 1000, 90}};
        for (int r = 0; r < 3; r++) {
            rwy_lat[r] = rw[r].lat;
            rwy_lon[r] = -117.5f;
            rwy_num[r] = rw[r].num;
            rwy_lcr[r] = 'x';
            rwy_hdng[r] = rw[r].hdng;
            rwy_len[r] = rw[r].len;
            rwy_width[r] = 300;
            rwy_code[r] = 1111111;
        }
        rwy_wrl_max = 2;
        apt_lo_ind[0] = 0, apt_hi_ind[0] = 2;
        apt_lo_ind[1] = 3, apt_hi_ind[1] = 2;
        msc.apt_index = 0;
        msc.rwy_index = 1;
    }
    // One frame of the screen with the mouse at (x, y), on a black screen, shown.
    void frame(float x, float y, int clicked) { screen_frame(handle_apt, x, y, clicked); }
    int count(int x0, int y0, int x1, int y1, rgb c) const { return count_rgb(x0, y0, x1, y1, c); }
    int lit(int x0, int y0, int x1, int y1) const { return lit_in(x0, y0, x1, y1); }
};

}  // namespace

TEST_F(AirportDrawing, TheDiagramDrawsEveryRunwayTheSelectedOneGreenOnTop)
{
    frame(0, 0, 0);
    ASSERT_EQ(rwy_num[1], 9);
    // The crossing is the selected east-west runway's green.
    EXPECT_TRUE(shows(551, 347, selected_green.r, selected_green.g, selected_green.b));
    // The north-south runway grey above and below the crossing.
    EXPECT_GT(count(540, 450, 560, 520, runway_grey), 100);
    EXPECT_GT(count(540, 170, 560, 240, runway_grey), 100);
    // The 99 across the north half, darker.
    EXPECT_GT(count(570, 450, 580, 462, unnumbered_grey), 20);
    EXPECT_EQ(count(325, 155, 778, 539, text_green), 0);

    // A click on the north-south runway selects it: now it is green at the crossing.
    frame(551, 480, 1);
    EXPECT_EQ(rwy_num[msc.rwy_index], 36);
    frame(0, 0, 0);
    EXPECT_TRUE(shows(551, 347, selected_green.r, selected_green.g, selected_green.b));
    EXPECT_GT(count(540, 450, 560, 520, selected_green), 100);
}

TEST_F(AirportDrawing, RunwaysZoomedPastTheDiagramAreCutAtItsEdges)
{
    apt_view.zoom = 9.3132257f;
    apt_view.os_x = 400;
    frame(0, 0, 0);
    EXPECT_GT(count(700, 155, 778, 539, selected_green), 1000) << "the crossing runway reaches the edge";
    EXPECT_EQ(lit(779, 100, 799, 599), 0) << "nothing right of the diagram";
    EXPECT_EQ(lit(330, 540, 799, 599), 0) << "nothing above it";
}

TEST_F(AirportDrawing, AnAirportWithoutRunwaysDrawsNoDiagramAndNoRunwayFields)
{
    frame(0, 0, 0);
    EXPECT_GT(lit(20, 60, 520, 80), 50) << "the runway's fields";
    msc.apt_index = 1;
    frame(0, 0, 0);
    EXPECT_EQ(lit(325, 155, 778, 539), 0);
    EXPECT_EQ(lit(0, 20, 799, 95), 0) << "no runway fields";
    EXPECT_EQ(lit(20, 155, 85, 346), 0) << "no runway rows, no frame";
    EXPECT_GT(lit(100, 110, 700, 135), 50) << "the airport's fields";
}

// The east-west runway panned down through the corner that holds the
// diagram's buttons: it is drawn right of the corner, not over the buttons,
// and a click on the left arrow pans without picking it.
TEST_F(AirportDrawing, NoRunwayIsDrawnOrPickedInTheCornerOfTheDiagramsButtons)
{
    apt_view.zoom = 2;
    apt_view.os_x = 0;
    apt_view.os_y = -160;
    msc.rwy_index = 0;
    frame(0, 0, 0);
    EXPECT_EQ(count(325, 155, 381, 248, runway_grey), 0);
    EXPECT_GT(count(390, 175, 500, 200, runway_grey), 1000) << "at y 169 to 205";
    const button_outline left = inset_outline(diagram_left_box);
    frame((float)(left.u1 + left.u2) / 2, (float)(left.v1 + left.v2) / 2, 1);
    EXPECT_EQ(apt_view.os_x, 50);
    EXPECT_EQ(msc.rwy_index, 0);
}

// ---- the screen's buttons, through the display ------------------------------------------

// Clicked through the display: the column left of each button's picture,
// the one right of it and the two rows below it do nothing; each drawn
// corner acts.
TEST(AirportButtons, AButtonTakesNoClickBesideOrBelowItsPicture)
{
    start_on_screen(item_edit_airports);
    struct state {
        apt_view_record view;
        int airports, runways;
        bool operator==(const state& o) const
        {
            return view.zoom == o.view.zoom && view.os_x == o.view.os_x && view.os_y == o.view.os_y &&
                   airports == o.airports && runways == o.runways;
        }
    };
    // Runways added first, as the last of an airport is kept.
    const win_box boxes[] = {
        add_airport_box,   delete_airport_box, add_runway_box, delete_runway_box,   diagram_left_box,
        diagram_right_box, diagram_down_box,   diagram_up_box, diagram_zoom_in_box, diagram_zoom_out_box,
    };
    for (const win_box& b : boxes) {
        for (const trial_pixel& p : trial_pixels(b)) {
            SCOPED_TRACE(testing::Message() << p.u << ", " << p.v);
            apt_view = {2, 0, 0};
            const state before = {apt_view, apt_wrl_max, rwy_wrl_max};
            click((float)p.u, (float)p.v + 1);
            frames(2);
            const state after = {apt_view, apt_wrl_max, rwy_wrl_max};
            EXPECT_EQ(after == before, !p.acts);
        }
    }
}
