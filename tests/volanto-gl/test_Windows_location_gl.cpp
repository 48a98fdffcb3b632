// The location windows on the screen over the shipped data: in the
// airport-ID window an identifier spelled by clicks on the alphabet's cells,
// framed where it was clicked, and the flight started on that airport's
// runway when the window closes; an identifier not found, whose notice a
// held Enter closes and nothing more; in the airport-name window a list
// browsed and cancelled, which leaves the flight's airport alone, and its
// start and cancel buttons drawn apart; in the latitude-longitude window a
// point typed on the wheels, and the notice of one far from every airport.
#include <gtest/gtest.h>

#include "Do_atc.h"
#include "Funct.h"
#include "HL_BTN.h"
#include "HL_FUNCT.h"
#include "HL_MNW.h"
#include "Initgen.h"
#include "Windows.h"
#include "button_outline.h"
#include "host_test.h"
#include "records.h"
#include "test_support.h"
#include "volanto_support.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Starts with no stick attached, each notice answered as it opens.
void start_on_shipped_data(void)
{
    start_answering_notices();
    MACIBM_event_proc();
}

// A click at a point of the open window, in its units: the screen is 800 x 600 pixels.
void click_in_window(float x, float y)
{
    host_test_push_click((int)(mnw.x + x), (int)(600 - (mnw.y + y)));
    MACIBM_event_proc();
}

int airport(const char* id)
{
    int a = -1;
    return get_index_from_id(id, 1, &a) ? a : -1;
}

}  // namespace

TEST(AirportByIdGl, PickingKsbdStartsTheFlightOnItsRunway)
{
    start_on_shipped_data();
    int ont = airport("KONT"), sbd = airport("KSBD");
    ASSERT_GE(ont, 0);
    ASSERT_GE(sbd, 0);
    // Away from San Bernardino first: on Ontario's runway.
    snprintf(msc.typed_apt_id, sizeof msc.typed_apt_id, "KONT");
    MACIBM_startwind(win_airport_id);
    MACIBM_startwind(win_main);
    ASSERT_EQ(msc.apt_sel, ont);

    APPLICATION_handlemenu(item_airport_id);
    ASSERT_EQ(mnw.topwin, win_airport_id);
    MACIBM_event_proc();
    const char* want = "KSBD";
    for (int i = 0; i < 4; i++) {
        int code = char_to_code(want[i]);
        click_in_window(id_column_x + 8 + id_column_width * (float)i,
                        id_alphabet_top - 5.5f - id_cell_height * (float)code);
    }
    EXPECT_STREQ(msc.typed_apt_id, "KSBD");

    // Each column frames the clicked cell in yellow on the dark alphabet.
    MACIBM_event_proc();
    for (int i = 0; i < 4; i++) {
        int code = char_to_code(want[i]);
        unsigned char edge[3], inside[3];
        int x = (int)(mnw.x + 92 + 17 * i), y = (int)(mnw.y + 411 - 11 * code);
        host_test_read_front(x, y + 6, 1, 1, edge);
        host_test_read_front(x + 2, y + 6, 1, 1, inside);
        EXPECT_TRUE(edge[0] > 200 && edge[1] > 200 && edge[2] < 80) << "column " << i;
        EXPECT_LT(inside[0] + inside[1] + inside[2], 3 * 100) << "column " << i;
    }

    click_in_window(4, mnw.dy + 7);   // the close box
    ASSERT_EQ(mnw.topwin, win_main);
    EXPECT_EQ(msc.apt_sel, sbd);
    int r = apt_lo_ind[sbd];
    EXPECT_EQ(msc.rwy_sel, r);
    EXPECT_EQ(env.reg_lat, intround(rwy_lat[r] - 1.0f));
    EXPECT_EQ(env.reg_lon, intround(rwy_lon[r] - 1.5f));
    // Standing 10 m inside the runway's threshold, along it.
    float h = rwy_hdng[r] * con.degtorad, half = (rwy_len[r] - 20) / 2;
    EXPECT_NEAR(flt.pos_x[0], X_with_latlon(rwy_lat[r], rwy_lon[r]) - half * sinf(h), 1);
    EXPECT_NEAR(flt.pos_z[0], Z_with_lat(rwy_lat[r]) + half * cosf(h), 1);
    EXPECT_NEAR(flt.psi[0], rwy_hdng[r], 0.5);
    MACIBM_finishup();
}

// An identifier no airport has, the window closed by a key: the notice.
// Enter held down closes it, and its repeats reach nothing under it: in the
// main view Enter opens the ATC list and makes the call picked in it.
TEST(AirportByIdGl, AHeldEnterClosesTheNotFoundNoticeAndNothingUnderIt)
{
    start_on_shipped_data();
    APPLICATION_handlemenu(item_airport_id);
    ASSERT_EQ(mnw.topwin, win_airport_id);
    snprintf(msc.typed_apt_id, sizeof msc.typed_apt_id, "QQQQ");
    MACIBM_event_proc();
    const std::string said = atc.ctrl_text;
    host_test_feed_key('k', scan_k, 0);
    host_test_feed_text("k");
    host_test_push_frame_break();
    host_test_feed_key('\r', scan_enter, 0);
    host_test_push_frame_break();
    for (int k = 0; k < 4; k++) {
        host_test_feed_repeat('\r', scan_enter, 0);
        host_test_push_frame_break();
    }
    for (int k = 0; k < 8; k++) MACIBM_event_proc();
    EXPECT_NE(error_out().find("I could not find an airport with this ID anywhere in the country!"), std::string::npos)
        << error_out();
    EXPECT_EQ(mnw.topwin, win_main);
    EXPECT_EQ(atc.menu_on, 0) << "the ATC list stayed closed";
    EXPECT_EQ(atc.ctrl_text, said) << "no call was made";
    EXPECT_EQ(host_test_pending_events(), 0);
    MACIBM_finishup();
}

// Browsed with the arrow and a row click, then cancelled: the start airport,
// its runway and the region stay, and the restart after a crash puts the
// aircraft back on that runway.
TEST(AirportByNameGl, CancelLeavesTheStartAirportAfterBrowsing)
{
    start_on_shipped_data();
    int a = msc.apt_sel;
    std::string before = flight_start();

    APPLICATION_handlemenu(item_airport_name);
    ASSERT_EQ(mnw.topwin, win_airport_name);
    MACIBM_event_proc();
    const float x = name_list_at.x, y = name_list_at.y;
    for (int k = 0; k < 3; k++) click_in_window(x + 285, y - 57);   // the down arrow
    click_in_window(x + 100, y - 53);                                // the bottom row
    EXPECT_EQ(msc.apt_sel, a);
    click_in_window(200, 25);                                        // Cancel
    ASSERT_EQ(mnw.topwin, win_main);

    set_fltvars(place_runway, place_on_runway);   // as after a crash
    EXPECT_EQ(flight_start(), before);
    MACIBM_finishup();
}

// The start and cancel buttons as the window's picture draws them: each on
// its own edges (two bevels, the outer one on the box), no column shared.
TEST(AirportByNameGl, TheStartAndCancelButtonsAreDrawnOnTheirOwnEdges)
{
    start_on_shipped_data();
    APPLICATION_handlemenu(item_airport_name);
    ASSERT_EQ(mnw.topwin, win_airport_name);
    MACIBM_event_proc();
    const int face = window_grey(5, 5);
    auto bevel = [face](int u, int v) { return window_bevel(u, v, face); };
    const win_box start = {name_start_x1, name_button_y1, name_start_x2, name_button_y2};
    const win_box cancel = {name_cancel_x1, name_button_y1, name_cancel_x2, name_button_y2};
    EXPECT_EQ(find_outline(start, 2, bevel), (button_outline{20, 15, 155, 35}));
    EXPECT_EQ(find_outline(cancel, 2, bevel), (button_outline{156, 15, 290, 35}));
    MACIBM_finishup();
}

// A point typed by clicks on the wheels' triangles, the window closed by its
// close box: the flight starts on the final of the airport nearest the
// point, and one farther than a region's width from every airport says so
// once, as the world map's click does.
TEST(LatLonGl, APointFarFromEveryAirportSaysWhereTheFlightStarts)
{
    start_on_shipped_data();
    struct step {   // a place's upper triangle, clicked times
        const win_point* field;
        int place, times;
    };
    const struct {
        const char* what;
        std::vector<step> steps;   // from 34 N 118 W
        int lat, lon;              // the point they type
        const char* starts;
        const char* notice;        // its second line; null: none
    } cases[] = {
        {"34 / -118, beside the fields", {}, 34, -118, "KEMT", nullptr},
        {"48 / 2, Europe",
         {{&lat_field_at, 0, 1}, {&lat_field_at, 1, 4}, {&lon_field_at, 0, 1}, {&lon_field_at, 1, 1},
          {&lon_field_at, 2, 10}},
         48, 2, "KTNP",
         "The flight starts at the nearest one I have: Twentynine Palms (KTNP), 4857 nm away."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int a = airport(c.starts);
        ASSERT_GE(a, 0);
        env.reg_lat = 33;
        env.reg_lon = -119;
        APPLICATION_handlemenu(item_place_lat_lon);
        ASSERT_EQ(mnw.topwin, win_lat_lon);
        MACIBM_event_proc();
        for (const step& s : c.steps)
            for (int k = 0; k < s.times; k++) {
                const win_box b = digit_arrow_box(s.field->x, s.field->y, s.place, 1);
                click_in_window((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
            }
        EXPECT_EQ(env.reg_lat + 1, c.lat);
        EXPECT_EQ(env.reg_lon + 1, c.lon);
        fresh_error_out();
        int told = answering_notices([] { click_in_window(4, mnw.dy + 7); });   // the close box
        EXPECT_EQ(mnw.topwin, win_main);
        EXPECT_EQ(msc.apt_sel, a) << apt_id[msc.apt_sel];
        EXPECT_GT(flt.pos_y[0], apt_h[a] + 300) << "out on the final";
        EXPECT_EQ(told, c.notice ? 1 : 0);
        // The notice's four lines, the last two empty.
        std::string lines =
            c.notice ? std::string("I don't have any airports near that point!\n") + c.notice + "\n\n\n" : "";
        EXPECT_EQ(error_out(), lines);
    }
    MACIBM_finishup();
}
