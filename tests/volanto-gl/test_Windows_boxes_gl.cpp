// The check and radio boxes, the choice fields' arrows and the digit wheels'
// triangles of the simulator's windows, one of each kind over each picture that
// draws its own: opened as the user opens them, drawn, read back from the
// screen and clicked pixel by pixel through the display.
#include <gtest/gtest.h>

#include <cstdio>

#include "HL_BTN.h"
#include "HL_MNW.h"
#include "Menus.h"
#include "Windows.h"
#include "box_pixels.h"
#include "host_test.h"
#include "records.h"
#include "test_support.h"
#include "volanto_support.h"

namespace {

// A click on pixel (u, v) of the open window, read as (u, v + 1), in one frame.
void click_pixel(int u, int v)
{
    host_test_push_click((int)mnw.x + u, 600 - ((int)mnw.y + v + 1));
    MACIBM_event_proc();
}

void open_window(int item, int id)
{
    if (item)
        APPLICATION_handlemenu(item);
    else
        MACIBM_startwind(id);
    ASSERT_EQ(mnw.topwin, id);
    MACIBM_event_proc();
}

}  // namespace

// Each box and each arrow acts on the pixels its window shows for it alone:
// the settings and flight plan pictures ring their boxes on the pixels just
// round them, which act no more than the window's grey beyond; the output
// and weather windows show the box alone. Every choice field's arrows and
// every place of a digit wheel or character field are triangles, each taking
// its own box and nothing round it.
TEST(WindowBoxesGl, EachBoxAndArrowTakesTheClicksOnItsDrawnPixelsAlone)
{
    start_answering_notices();
    clear_settings_windows_state();
    MACIBM_event_proc();
    auto box_row = [](int item, int id, box_trial t) {
        open_window(item, id);
        expect_box_takes_its_pixels(t, click_pixel);
    };
    box_row(item_flight_mode, win_flight_mode,
            {"hardware check box", flt_hardware_x, flt_hardware_y[0], 1, [] { set.rudder_pedals = 0; },
             [] { return set.rudder_pedals == 1; }});
    const float function_y = flt_function_at.y - flt_function_step;
    box_row(item_flight_mode, win_flight_mode,
            {"function radio box", flt_function_at.x, function_y, 1, [] { set.joy_button_map[0] = 0; },
             [] { return set.joy_button_map[0] == 1; }});
    box_row(item_sound, win_sound,
            {"sound check box", snd_box_at[1].x, snd_box_at[1].y, 1, [] { set.snd_headset = 0; },
             [] { return set.snd_headset == 1; }});
    box_row(0, win_flight_plan,
            {"flight rules box", plan_rules_at[1].x, plan_rules_at[1].y, 1, [] { fpl.rules_vfr = 0; },
             [] { return fpl.rules_vfr == 1; }});
    box_row(item_data_output, win_data_output,
            {"data output box", dat_item_x(5) + dat_box_step, (float)util_yval(5), 0, [] { set.out_file[5] = 0; },
             [] { return set.out_file[5] == 1; }});
    box_row(item_serial_output, win_serial_output,
            {"serial mode radio box", ser_button_x, ser_button_y[2], 0, [] { set.serial_mode = 0; },
             [] { return set.serial_mode == 2; }});
    // The box shows while a weather file lies in the program folder.
    atm.real_weather_found = 1;
    box_row(item_weather_atmosphere, win_weather_atmosphere,
            {"real weather box", real_weather_box_at.x, real_weather_box_at.y, 0,
             [] {
                 atm.real_weather = 0;
                 atm.real_weather_found = 1;
             }, [] { return atm.real_weather == 1; }});

    // Each picture's choice fields, stepped from the middle of their texts:
    // 1 on, -1 back, 0 neither.
    auto step_of = [](int v, int from) { return v == from + 1 ? 1 : v == from - 1 ? -1 : 0; };
    const float fail_y = ins_rows_at.y - fail_row_step * 3;
    const struct {
        int item, id;
        arrows_trial arrows;
    } arrow_rows[] = {
        {item_flight_mode, win_flight_mode,
         {"keyboard layout", flt_layout_at.x, flt_layout_at.y, flt_layout_arrows, [] { msc.kbd_layout = 2; },
          [step_of] { return step_of(msc.kbd_layout, 2); }}},
        {item_instrument_reliability, win_instrument_reliability,
         {"failure row", ins_rows_at.x + fail_mode_dx, fail_y, fail_mode_arrows, [] { rel.fail_mode[3] = 3; },
          [step_of] { return step_of(rel.fail_mode[3], 3); }}},
        {item_rendering, win_rendering,
         {"texture resolution", ogl_texture_at.x, ogl_texture_at.y, ogl_choice_offset, [] { ogl_res = 3; },
          [step_of] { return step_of(ogl_res, 3); }}},
        {item_weather_ground, win_weather_ground,
         {"runway surface", friction_choice_at.x, friction_choice_at.y, friction_arrows_dx,
          [] { atm.rwy_friction = 0.7f; },
          [] { return atm.rwy_friction == 1.0f ? -1 : atm.rwy_friction == 0.4f ? 1 : 0; }}},
    };
    for (const auto& r : arrow_rows) {
        open_window(r.item, r.id);
        expect_arrows_take_their_pixels(r.arrows, click_pixel);
    }

    // A digit wheel of each picture that draws one, armed inside its range:
    // 1 up, -1 down (to the range's end where the place's unit passes it), 0
    // none.
    auto wheel_step = [](float now, float from) { return now > from ? 1 : now < from ? -1 : 0; };
    // A character field armed at KSBD steps a character back on its upper
    // triangle, on at its lower.
    auto code_step = [](const char* now, int k) {
        const char* armed = "KSBD";
        for (int j = 0; j < 4; j++)
            if (j != k && now[j] != armed[j]) return 0;
        return now[k] == armed[k] - 1 ? 1 : now[k] == armed[k] + 1 ? -1 : 0;
    };
    const float fail_time_x = ins_rows_at.x + fail_time_dx;
    const struct {
        int item, id;
        wheel_trial wheel;
    } wheel_rows[] = {
        {item_weather_atmosphere, win_weather_atmosphere,
         {"sea level temperature", sl_temp_at.x, sl_temp_at.y, 3, [] { atm.sl_temp = 55; },
          [wheel_step](int) { return wheel_step(atm.sl_temp, 55); }}},
        {item_weather_water, win_weather_water,
         {"wave direction", wave_dir_at.x, wave_dir_at.y, 3, [] { atm.wave_dir = 155; },
          [wheel_step](int) { return wheel_step((float)atm.wave_dir, 155); }}},
        {item_instrument_reliability, win_instrument_reliability,
         {"failure time", fail_time_x, fail_y, 4, [] { rel.fail_time[3] = 55.55f; },
          [wheel_step](int) { return wheel_step(rel.fail_time[3], 55.55f); }}},
        {item_place_lat_lon, win_lat_lon,
         {"latitude", lat_field_at.x, lat_field_at.y, 2, [] { env.reg_lat = 54; },
          [wheel_step](int) { return wheel_step((float)env.reg_lat, 54); }}},
        {0, win_flight_plan,
         {"cruise altitude", plan_cruise_at.x, plan_cruise_at.y, 5, [] { fpl.cruise_altitude = 55555; },
          [wheel_step](int) { return wheel_step((float)fpl.cruise_altitude, 55555); }}},
        {0, win_flight_plan,
         {"departure", plan_departure_at.x, plan_departure_at.y, 4,
          [] { snprintf(fpl.departure, sizeof fpl.departure, "KSBD"); },
          [code_step](int k) { return code_step(fpl.departure, k); }}},
    };
    // Leaving the latitude window starts at the airport nearest the point
    // its wheel was left at, far from every one: that notice is answered.
    answering_notices([&] {
        for (const auto& r : wheel_rows) {
            open_window(r.item, r.id);
            expect_wheel_takes_its_pixels(r.wheel, click_pixel);
        }
    });
    MACIBM_finishup();
}
