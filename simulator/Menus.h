// The simulator's menu commands and the logbook. Items are menu x 100 +
// index; the Quit item is item_quit, in program.h. The menu bar itself is
// built by the region loader (build_menu_bar, Genwrld.cpp), since the
// Location menu lists the region's airports and navaids.
#pragma once
#include "Do_graph.h"
#include "Startscn.h"

// The bar's menus, left to right, then the submenus hung on Location's items.
const int menu_about = 0;
const int menu_file = 1;
const int menu_location = 2;
const int menu_settings = 3;
const int menu_output = 4;
const int menu_view = 5;
const int menu_special = 6;
const int menu_takeoff = 7;            // the local airports, each with its runway ends
const int menu_vfr_final = 8;
const int menu_ils_final = 9;
const int menu_vors = 10;              // the local VORs
const int menu_ndbs = 11;              // the local NDBs
const int menu_by_airport = 12;
const int menu_by_location = 13;
const int menu_special_takeoff = 14;
const int menu_special_in_flight = 15;
const int menu_special_approach = 16;

// The items, menu by menu; a rule is the line between two groups of items.
// The views, 500 to 522, are the view ids (view_forwards ..., Startscn.h);
// the charts, 401 to 404, the chart kinds (chart_low_enroute ..., Do_graph.h):
// their ranges are those names. The special starts, from 1400, are the
// placement codes (place_grass_field ..., Initgen.h).
const int item_about = 0;
const int item_credits = 1;
const int item_open_aircraft = 100;
const int item_file_rule_1 = 101;
const int item_load_situation = 102;
const int item_save_situation = 103;
const int item_file_rule_2 = 104;
const int item_takeoff = 200;
const int item_location_rule_1 = 201;
const int item_vfr_final = 202;
const int item_ils_final = 203;
const int item_location_rule_2 = 204;
const int item_over_vor = 205;
const int item_over_ndb = 206;
const int item_location_rule_3 = 207;
const int item_by_airport = 208;
const int item_by_location = 209;
const int item_location_rule_4 = 210;
const int item_special_takeoff = 211;
const int item_special_in_flight = 212;
const int item_special_approach = 213;
const int item_location_rule_5 = 214;
const int item_find_me = 215;
const int item_get_me_lost = 216;
const int item_data_output = 300;
const int item_serial_output = 301;
const int item_settings_rule_1 = 302;
const int item_time_of_day = 303;
const int item_rendering = 304;
const int item_settings_rule_2 = 305;
const int item_weather_space = 306;
const int item_weather_atmosphere = 307;
const int item_weather_ground = 308;
const int item_weather_water = 309;
const int item_settings_rule_3 = 310;
const int item_flight_mode = 311;
const int item_weights = 312;
const int item_settings_rule_4 = 313;
const int item_reliability = 314;
const int item_instrument_reliability = 315;
const int item_equipment_reliability = 316;
const int item_settings_rule_5 = 317;
const int item_sound = 318;
const int item_warnings = 319;
const int item_graph = 400;            // the graphic flight record
const int item_chart_first = chart_low_enroute;   // low enroute, sectional, weather radar, local virtual world
const int item_chart_last = chart_local_world;
const int item_isometric = 405;
const int item_world_map = 406;
const int item_output_rule = 407;
const int item_diagram_first = 408;    // one per local airport
const int item_view_first = view_forwards;   // the views; the one shown is checked
const int item_view_rule_1 = 503;
const int item_view_rule_2 = 510;
const int item_view_rule_3 = 512;
const int item_view_rule_4 = 515;
const int item_view_rule_5 = 520;
const int item_view_last = view_full_no_hud;
const int item_view_rule_6 = 523;
const int item_zoom_in = 524;
const int item_zoom_out = 525;
const int item_view_rule_7 = 526;
const int item_trail_show = 527;       // 3-D flight-path trail on
const int item_trail_hide = 528;
const int item_trail_reset = 529;
const int item_view_rule_8 = 530;
const int item_replay_enter = 531;
const int item_replay_leave = 532;
const int item_force_report = 600;     // output one flight engine cycle
const int item_special_rule_1 = 601;
const int item_reset_prefs = 602;      // reset preferences and exit
const int item_special_rule_2 = 603;
const int item_help_controls = 604;    // the instructions notices, 604 to 608
const int item_help_cockpit = 605;
const int item_help_keyboard = 606;
const int item_help_atc = 607;
const int item_help_support = 608;
const int item_special_rule_3 = 609;
const int item_logbook = 610;          // report logged time to "Volanto.log"
const int item_vor_first = 1000;       // over a local VOR, 1000 + its entry
const int item_ndb_first = 1100;       // over a local NDB
const int item_airport_id = 1200;
const int item_airport_name = 1201;
const int item_place_enroute = 1300;   // a click on the low enroute chart
const int item_place_local_vr = 1301;  // on the local virtual-world chart
const int item_place_world = 1302;     // on the world map
const int item_place_lat_lon = 1303;
const int item_pick_first = 2000;      // the runway picks, (base + entry) x 100 + end
const int item_pick_end = 32000;
const int pick_base_takeoff = 20;      // the three lists' bases
const int pick_base_vfr = 120;
const int pick_base_ils = 220;
// The chart kinds fill the Output menu between the flight record and the
// isometric region, one item each; the views end at the View menu's sixth
// rule, so a view after the last one moves item_view_last with it.
static_assert(item_chart_first == item_graph + 1 && chart_sectional == item_chart_first + 1 &&
                  chart_radar == item_chart_first + 2 && item_chart_last == item_chart_first + 3 &&
                  item_isometric == item_chart_last + 1,
              "a chart kind is not its menu item");
static_assert(item_diagram_first < item_view_first && item_view_last + 1 == item_view_rule_6,
              "the View menu's sixth rule must follow its last view");

const int chart_diagram = 998;         // msc.chart_kind of an airport diagram
const int replay_stopped_speed = 4;    // set.replay_speed: in replay, the clock still

const char* const logbook_file_name = "Volanto.log";   // in the current folder

// What the commands call beyond the library's windows and alerts; tests
// point these at recorders. Each starts as the function of its name.
struct menu_calls {
    void (*set_fltvars)(int code, int sub);
    int (*load_plane)(int p);
    void (*load_region)(int mode);
    int (*MACIBM_opensave)(int mode, int kind, char* name, char* path);
};
extern menu_calls menu_call;

// The run's command state back to its start: no Quit under way, the
// preferences not reset, no replay entry kept.
void clear_menu_run_state(void);
// At the start and when the logbook is turned on: what would stop Quit
// writing it in the current folder is told while the user can clear it.
void tell_logbook_blocked(void);
// Writes the logbook file at path from the run's flown time, the weather
// settings and the flight: 1 when it reached the disk, else 0 after the notice.
int  write_logbook(const char* path);
