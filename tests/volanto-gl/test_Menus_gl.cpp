// The simulator's menu bar in a real window on the shipped data: a view
// chosen by clicks, the seaplane start chosen by clicks with the wheeled
// Cessna, and a close request that quits through the logbook.
#include <gtest/gtest.h>

#include "Do_graph.h"
#include "HL_MNW.h"
#include "host_test.h"
#include "records.h"
#include "test_support.h"
#include "volanto_support.h"

#include <cstdio>
#include <string>

// Starts with no stick attached, each notice answered as it opens.
static void start_on_shipped_data(void)
{
    start_answering_notices();
    MACIBM_event_proc();
}

// A click at a point in reference units: the window is 800 x 600 pixels.
static void click_at(float x, float y)
{
    host_test_push_click((int)x, (int)(600 - y));
    MACIBM_event_proc();
}

TEST(MenuBarGl, ChaseChosenFromTheViewMenuBecomesTheView)
{
    start_on_shipped_data();
    ASSERT_EQ(set.view_id, view_forwards);
    const int view_menu = view_chase / 100;
    click_at(mnw.menux1[view_menu] + 5, mnw.menuy1[view_menu] + 5);
    ASSERT_EQ(mnw.menu_up, view_menu);
    click_at(mnw.itemx1[view_chase] + 20, mnw.itemy1[view_chase] + 5);
    EXPECT_EQ(set.view_id, view_chase);
    EXPECT_EQ(set.side_view, 1);
    EXPECT_EQ(mnw.menu_up, -1);
    MACIBM_finishup();
}

// Location > Special Take-Off > Seaplane Takeoff with the shipped Cessna,
// which has wheels and neither floats nor a hull: the item's help says
// where a seaplane comes from, and the start tells the pilot so and what
// will come, then puts the Cessna on the water all the same.
TEST(MenuBarGl, TheSeaplaneStartTellsAWheeledAircraftWhereASeaplaneComesFrom)
{
    start_on_shipped_data();
    const int takeoffs = place_seaplane / 100;
    const int location = mnw.menu_prnt[takeoffs];
    click_at(mnw.menux1[location] + 5, mnw.menuy1[location] + 5);
    click_at(mnw.menux1[takeoffs] + 5, mnw.menuy1[takeoffs] + 5);
    ASSERT_EQ(mnw.menu_up, takeoffs);
    const float x = mnw.itemx1[place_seaplane] + 20, y = mnw.itemy1[place_seaplane] + 5;
    host_test_push_event({HE_MOUSEMOVE, 0, (int)x, (int)(600 - y), 0});
    MACIBM_event_proc();
    const std::string help = mnw.help_message;
    EXPECT_NE(help.find("None is shipped: build one in Airwright"), std::string::npos) << help;
    EXPECT_NE(help.find("save it in the 'planes' folder"), std::string::npos) << help;

    fresh_error_out();
    int told = answering_notices([&] { click_at(x, y); });
    EXPECT_EQ(told, 1);
    EXPECT_EQ(error_out(),
              "You should be flying a seaplane for this: this aircraft has no floats or hull.\n"
              "None is shipped: build one in Airwright, save it in the 'planes' folder, and open it with File, Open "
              "Aircraft.\n"
              "I will let you go on ahead and try, but you will likely sink, and the flight then starts again on the "
              "runway.\n\n");
    EXPECT_EQ(mnw.topwin, win_main);
    EXPECT_NE(is_water[env.plane_cell_i][env.plane_cell_j], 0) << "on the water";
    EXPECT_LT(flt.pos_y[0], 10);
    MACIBM_finishup();
}

// The notice is answered by its O.K. or by a second close request, which
// does not run Quit again.
TEST(MenuBarGl, ACloseRequestTellsTheLoggedTimeAndWritesTheLog)
{
    const host_event answers[] = {{HE_KEYDOWN, VK_RETURN, 0, 0, 0}, {HE_CLOSE, 0, 0, 0, 0}};
    for (const host_event& answer : answers) {
        reset_suite_state();
        gdone = 0;
        remove(logbook_file_name);
        start_on_shipped_data();
        msc.logbook_on = 1;
        for (int k = 0; k < 20; k++) MACIBM_event_proc();    // some flight to log
        int boxes = host_test_message_box_count();
        host_test_push_event({HE_CLOSE, 0, 0, 0, 0});
        host_test_push_frame_break();
        host_test_push_event(answer);
        MACIBM_event_proc();
        EXPECT_EQ(gdone, 1) << answer.type;
        EXPECT_EQ(host_test_pending_events(), 0) << "the notice took the answer";
        EXPECT_EQ(host_test_message_box_count(), boxes) << "no notice but the logbook's, in the window";
        std::string log = read_file(logbook_file_name);
        EXPECT_EQ(log.rfind("I\n1 version\ncallsign=                  ", 0), 0u) << log;
        EXPECT_NE(log.find("\ncrashes_happened(#)=       0\n"), std::string::npos) << log;
        EXPECT_GT(msc.logged_time, 0);
        MACIBM_finishup();
    }
}

// A close request while the notice refusing an aircraft chosen by File >
// Open is up quits at once: the preferences it saves name the aircraft
// that flies, not the one refused.
TEST(MenuBarGl, ACloseRequestDuringARefusalSavesTheAircraftThatFlies)
{
    start_on_shipped_data();
    const std::string flown_file = pln[0].C_file, flown_path = pln[0].C_path;
    write_file(std::string(test_scratch_folder()) + "Refused.acf", "");
    const menu_calls real = menu_call;
    menu_call.MACIBM_opensave = [](int, int, char* name, char* path) {
        snprintf(name, path_max, "Refused.acf");
        snprintf(path, path_max, "%sRefused.acf", test_scratch_folder());
        return 1;
    };
    int boxes = host_test_message_box_count();
    host_test_push_event({HE_CLOSE, 0, 0, 0, 0});
    APPLICATION_handlemenu(item_open_aircraft);
    menu_call = real;
    EXPECT_EQ(gdone, 1);
    EXPECT_EQ(host_test_message_box_count(), boxes) << "the notice showed in the window";
    EXPECT_NE(error_out().find(std::string(test_scratch_folder()) + "Refused.acf\nIt is empty."), std::string::npos);
    std::vector<std::string> prefs = lines_of(read_file(prf_path));
    ASSERT_GT(prefs.size(), 3u);
    EXPECT_EQ(prefs[2], flown_file);
    EXPECT_EQ(prefs[3], flown_path);
    // The names are the aircraft's that flies once the command is done too.
    EXPECT_STREQ(pln[0].C_file, flown_file.c_str());
    MACIBM_finishup();
}

// Every item of the menus that opens a window of the simulator's own.
static const int window_items[] = {
    item_credits,       item_find_me,       item_data_output,     item_serial_output,          item_time_of_day,
    item_rendering,     item_weather_space, item_weather_atmosphere, item_weather_ground,      item_weather_water,
    item_flight_mode,   item_weights,       item_reliability,     item_instrument_reliability, item_equipment_reliability,
    item_sound,         item_warnings,      item_graph,           chart_low_enroute,           item_isometric,
    item_world_map,     item_diagram_first, item_airport_id,      item_airport_name,           item_place_enroute,
    item_place_world,   item_place_lat_lon, chart_sectional,      chart_radar,                 chart_local_world,
};

// Every window of the menus, on the black screen: its frame and title bar
// drawn, the screen beside it black; closed by the left close box, the
// right one or a key, in turn.
TEST(MenuBarGl, EveryWindowOpensFromItsItemAndClosesByEitherBoxOrAKey)
{
    start_on_shipped_data();
    set.out_graph[0] = 1;   // something to graph, as the data-output window keeps it
    set_dataoutput_params();
    snprintf(msc.typed_apt_id, sizeof msc.typed_apt_id, "KSBD");   // the ID window finds its airport
    int way = 0;
    for (int item : window_items) {
        APPLICATION_handlemenu(item);
        int id = mnw.topwin;
        ASSERT_NE(id, win_main) << item;
        MACIBM_event_proc();
        float x = mnw.x, y = mnw.y, dx = mnw.dx, dy = mnw.dy;
        // Pixels read from the bottom, as the window's units run.
        unsigned char c[3];
        // The title bar left of the grooves: the frame's grey.
        host_test_read_front((int)(x + 10), (int)(y + dy + 6), 1, 1, c);
        EXPECT_GT(c[0], 40) << item;
        // The body.
        host_test_read_front((int)(x + dx / 2), (int)(y + dy / 2), 1, 1, c);
        EXPECT_GT(c[0] + c[1] + c[2], 0) << item;
        // Beside the window the screen is black.
        if (x > 20) {
            host_test_read_front((int)(x - 15), (int)(y + dy / 2), 1, 1, c);
            EXPECT_EQ(c[0] + c[1] + c[2], 0) << item;
        }
        if (way == 0) click_at(x + 4, y + dy + 7);
        else if (way == 1) click_at(x + dx - 5, y + dy + 7);
        else {
            host_test_push_key('K', 0);
            MACIBM_event_proc();
        }
        EXPECT_EQ(mnw.topwin, win_main) << item << " closed by way " << way;
        way = (way + 1) % 3;
    }
    MACIBM_finishup();
}

// A click as the display delivers it, at a point in reference units.
static void feed_click_at(float x, float y)
{
    host_test_feed_button(host_button_left, 1, (int)x, (int)(600 - y));
    host_test_feed_button(host_button_left, 0, (int)x, (int)(600 - y));
    host_test_push_frame_break();
}

// The menu m's box on the bar, or beside the item it drops from, clicked
// after the menus it hangs under.
static void feed_menu_open(int m)
{
    if (mnw.menu_prnt[m] >= 0) feed_menu_open(mnw.menu_prnt[m]);
    feed_click_at((mnw.menux1[m] + mnw.menux2[m]) / 2, (mnw.menuy1[m] + mnw.menuy2[m]) / 2);
}

static int window_clicks = 0;
static void counting_update(void)
{
    if (mnw.topwin != win_main && mnw.mouse_clicked) window_clicks++;
    APPLICATION_update();
}

// A double click on an item: its first press opens the window, and its
// second, at that place and in time, reaches nothing there (the weather
// radar map would fly the aircraft to the point under it, the world map
// start it at the airport nearest). A press later is the window's own.
TEST(MenuBarGl, TheSecondPressOfADoubleClickOnAnItemReachesNothingInTheWindowItOpened)
{
    host_test_clock(0, 10);
    start_on_shipped_data();
    set.out_graph[0] = 1;
    set_dataoutput_params();
    snprintf(msc.typed_apt_id, sizeof msc.typed_apt_id, "KSBD");
    // A notice a press opened is answered, as the world map's far-point one.
    answering_notices([] {
        shell.APPLICATION_update = counting_update;
        for (int item : window_items) {
            SCOPED_TRACE(mnw.item_name[item]);
            const int apt = msc.apt_sel;
            const float x0 = flt.pos_x[0], y0 = flt.pos_y[0], z0 = flt.pos_z[0];
            feed_menu_open(item / items_per_menu);
            const float x = (mnw.itemx1[item] + mnw.itemx2[item]) / 2, y = (mnw.itemy1[item] + mnw.itemy2[item]) / 2;
            feed_click_at(x, y);
            host_test_push_frame_break();
            feed_click_at(x, y);
            window_clicks = 0;
            while (host_test_pending_events() > 0) MACIBM_event_proc();
            for (int k = 0; k < 5; k++) MACIBM_event_proc();
            EXPECT_NE(mnw.topwin, win_main);
            EXPECT_EQ(window_clicks, 0);
            // Where the aircraft was, but for its creep on the runway.
            EXPECT_EQ(msc.apt_sel, apt);
            EXPECT_NEAR(flt.pos_x[0], x0, 20);
            EXPECT_NEAR(flt.pos_y[0], y0, 20);
            EXPECT_NEAR(flt.pos_z[0], z0, 20);
            // Well after the double click, a press at its place is the
            // window's; only counted here, so that it does nothing there.
            host_test_set_time(host_ticks_ms() + 1000);
            MACIBM_event_proc();
            shell.APPLICATION_update = [] { window_clicks += mnw.topwin != win_main && mnw.mouse_clicked; };
            feed_click_at(x, y);
            while (host_test_pending_events() > 0) MACIBM_event_proc();
            shell.APPLICATION_update = counting_update;
            EXPECT_EQ(window_clicks, 1);
            MACIBM_startwind(win_main);
            host_test_set_time(host_ticks_ms() + 1000);
            MACIBM_event_proc();
        }
    });
    shell.APPLICATION_update = APPLICATION_update;
    MACIBM_finishup();
}
