// Whole flights of the factory Cessna through the headless harness, at 20
// frames a second with fixed controls, judged as a pilot would: a take-off
// from KSBD, the harness's speed hold through a take-off, full power with
// the yoke forward on the runway, a glide with the engine starved, a stall
// at idle, level cruise trimmed, an aerotow hands off, the touch-down cue of
// a landing that a placement on the ground does not give, Get Me Lost on a
// first start, and the shipped bomber's jets from their start.
// Qualitative: no published figure is asserted (test_handbook_cessna.cpp
// holds the handbook's).
//
// The propeller's torque reaction and the rigging against it balance only
// near cruise power and speed: climbing at full power the aircraft rolls
// left, windmilling in a glide it rolls right, as a real one does. In the
// take-off, the glide and the cruise the harness holds the wings level with
// the ailerons as a pilot would; the yoke's pitch stays fixed or is the
// harness's elevator loop where the test says so.
#include <gtest/gtest.h>

#include "headless_flight.h"
#include "flight_run.h"
#include "volanto_support.h"
#include "plane_files.h"
#include "Funct.h"
#include "HL_FUNCT.h"
#include "HL_MNW.h"
#include "Hl_sound.h"
#include "host_test.h"
#include "records.h"
#include "test_support.h"

#include <cmath>

// Where the aircraft is on the chosen runway: metres along it from its
// middle (positive toward the far end) and to the right of its centre line.
struct runway_spot {
    float along, across;
};

static runway_spot on_runway(void)
{
    int rw = msc.rwy_sel;
    float h = rwy_hdng[rw] * con.degtorad;
    float dx = (float)flt.pos_x[0] - X_with_latlon(rwy_lat[rw], rwy_lon[rw]);
    float dz = (float)flt.pos_z[0] - Z_with_lat(rwy_lat[rw]);
    return {dx * sinf(h) - dz * cosf(h), dx * cosf(h) + dz * sinf(h)};
}

TEST_F(HeadlessFlight, TakesOffFromTheRunwayAndClimbs500FeetAtFullThrottle)
{
    ASSERT_STREQ(apt_id[msc.apt_sel], "KSBD");
    const int rw = msc.rwy_sel;
    const float half_len = 0.5f * rwy_len[rw], half_width = 0.5f * rwy_width[rw];
    const float field = chosen_airport_h();
    ASSERT_LT(on_runway().along, -0.4f * rwy_len[rw]) << "the start is at the near end";

    frun.ctl.throttle = 1;
    frun.ctl.pitch = 0.2f;   // the yoke held a little back from the start
    frun.wings_level = 1;
    float left_ground_at = 0, left_along = 0, climbed_at = -1, highest = 0, fastest = 0;
    while (seconds_flown() < 120 && climbed_at < 0) {
        fly_frame();
        ASSERT_EQ(msc.crash_count, 0) << "at " << seconds_flown() << " s";
        fastest = fmaxf(fastest, flt.engine_speed[0]);
        float height = ((float)flt.pos_y[0] - field) * con.mtrstoft;
        if (flt.on_ground) {
            // The last touch of the ground is the lift-off, bounces and all.
            ASSERT_LT(highest, 50.0f) << "back on the ground at " << seconds_flown() << " s, having climbed "
                                      << highest << " ft";
            runway_spot s = on_runway();
            left_ground_at = seconds_flown();
            left_along = s.along;
            ASSERT_LT(fabsf(s.across), half_width) << "off the side at " << seconds_flown() << " s";
            ASSERT_LT(s.along, half_len) << "past the end on the ground";
        }
        highest = fmaxf(highest, height);
        if (height >= 500) climbed_at = seconds_flown();
    }
    EXPECT_GT(left_ground_at, 0.0f);
    EXPECT_LE(left_ground_at, 60.0f) << "seconds to lift-off";
    EXPECT_LT(left_along, half_len) << "lifted off " << left_along - half_len << " m past the end";
    EXPECT_GT(climbed_at, 0.0f) << "not 500 ft up after two minutes";
    EXPECT_LT(fastest, pln[0].omegamax) << "the propeller passed its redline, " << redline_rpm() << " rpm";
}

// The speed hold engaged at the start of the roll leaves the yoke neutral on
// the wheels below the rotation speed, raises the nose from there, and once
// in the air holds the speed asked; the record counts the feet rolled.
TEST_F(HeadlessFlight, TheSpeedHoldWaitsForTheRotationSpeedOnTheRunway)
{
    frun.ctl.throttle = 1;
    frun.wings_level = 1;
    hold_airspeed(65);
    EXPECT_FLOAT_EQ(frun.rotate_kias, pln[0].Vs) << "the stall speed, in knots on this panel";
    frun.rotate_kias = 50;
    const double x0 = flt.pos_x[0], z0 = flt.pos_z[0];
    float lift_off_kias = 0, lift_off_ft = 0;
    while (seconds_flown() < 90) {
        fly_frame();
        ASSERT_EQ(msc.crash_count, 0) << "at " << seconds_flown() << " s";
        if (flt.on_ground) {
            if (flt.ias_kts < 50) {
                ASSERT_EQ(frun.loop_yoke, 0.0f) << "at " << flt.ias_kts << " KIAS";
            }
            lift_off_kias = flt.ias_kts;
            lift_off_ft = run_now().dist_ft;
            EXPECT_NEAR(lift_off_ft, hypot(flt.pos_x[0] - x0, flt.pos_z[0] - z0) * con.mtrstoft, 0.5);
        }
    }
    EXPECT_GE(lift_off_kias, 50.0f);
    EXPECT_LE(lift_off_kias, 56.0f);
    EXPECT_GT(lift_off_ft, 300.0f);
    EXPECT_NEAR(flt.ias_kts, 65, 2) << "held in the climb";
}

// Full throttle with the yoke full forward, brakes on, then rolling: the
// slipstream on the elevator presses the nose down until its strut closes,
// and the propeller's lowest tip stays clear of the runway.
TEST_F(HeadlessFlight, FullPowerAndTheYokeForwardLeaveThePropellerClearOfTheRunway)
{
    const planestruct& a = pln[0];
    set_total_weight(a.m_max * con.kgstolbs);
    frun.ctl.throttle = 1;
    frun.ctl.pitch = -1;
    frun.ctl.brakes = 1;
    float lowest = 0, least_clearance = 1e9f;
    while (seconds_flown() < 20) {
        if (seconds_flown() >= 10) frun.ctl.brakes = 0;
        fly_frame();
        ASSERT_EQ(msc.crash_count, 0) << "at " << seconds_flown() << " s";
        // The tip straight below the hub, over the runway's height.
        float y = a.Yarm[0] - a.semilen[0], z = a.Zarm[0];
        float tip = (float)flt.pos_y[0] - z * flt.sin_theta + y * flt.cos_theta * flt.cos_phi;
        least_clearance = fminf(least_clearance, tip - chosen_airport_h());
        lowest = fminf(lowest, flt.theta[0]);
    }
    printf("yoke forward at full power: pitch down to %.1f deg, tip %.2f m clear\n", lowest, least_clearance);
    EXPECT_GT(least_clearance, 0.0f) << "m between the propeller's tip and the runway";
    EXPECT_GE(lowest, -8.0f) << "degrees of pitch";
}

TEST_F(HeadlessFlight, WithTheMixtureCutAt5000FeetItGlidesDownSteadily)
{
    place_in_air(5000, 70, rwy_hdng[msc.rwy_sel]);
    frun.wings_level = 1;
    frun.ctl.throttle = 0;
    frun.ctl.mixture = 0;
    hold_airspeed(70);   // the harness's elevator, as a pilot holds the glide speed
    ASSERT_EQ(fly_seconds(20, nullptr), 1) << "settling into the glide";
    EXPECT_EQ(flt.engine_running[0], 0) << "a starved engine stops";
    float least = 1e9f, most = -1e9f, slowest = 1e9f, fastest = 0;
    for (int s = 0; s < 100; s++) {
        ASSERT_EQ(fly_seconds(1, nullptr), 1);
        run_line l = run_now();
        least = fminf(least, -l.vs_fpm);
        most = fmaxf(most, -l.vs_fpm);
        slowest = fminf(slowest, ias_asi());
        fastest = fmaxf(fastest, ias_asi());
    }
    EXPECT_GE(least, 300.0f) << "ft/min down, at the least";
    EXPECT_LE(most, 1500.0f) << "ft/min down, at the most";
    EXPECT_GT(slowest, pln[0].Vs) << "the stall speed";
    EXPECT_LT(fastest, pln[0].Vne);
}

TEST_F(HeadlessFlight, AtIdleWithTheYokeHeldBackItStallsAndTheHornComesFirst)
{
    // From level cruise, trimmed: the power off and the yoke held back.
    place_in_air(5000, 100, rwy_hdng[msc.rwy_sel]);
    ASSERT_GE(trim_for_level(0.75f), -1.0f);
    frun.ctl.throttle = 0;
    frun.ctl.pitch = 0.4f;
    stop_buffer(snd_stall);
    float horn_at = -1, stalled_at = -1;
    while (seconds_flown() < 60 && stalled_at < 0) {
        fly_frame();
        ASSERT_EQ(msc.crash_count, 0);
        if (horn_at < 0 && host_test_voice_state(snd_stall).playing) horn_at = seconds_flown();
        for (int part = part_wing_first; part <= part_wing_last; part++)
            if (stalled_at < 0 && flt.part_stalled[part]) stalled_at = seconds_flown();
    }
    ASSERT_GT(stalled_at, 0.0f) << "no wing stalled in a minute";
    ASSERT_GT(horn_at, 0.0f) << "no horn before the stall at " << stalled_at << " s";
    EXPECT_LT(horn_at, stalled_at);
}

TEST_F(HeadlessFlight, TrimmedAtCruisePowerAt3000FeetItHoldsAltitudeAndHeading)
{
    place_in_air(3000, 100, rwy_hdng[msc.rwy_sel]);
    frun.wings_level = 1;
    const float cruise = 0.75f;
    float trim = trim_for_level(cruise);
    ASSERT_GE(trim, -1.0f) << "no level trim at throttle " << cruise;
    ASSERT_EQ(frun.hold, hold_none);
    const float y0 = (float)flt.pos_y[0], psi0 = flt.psi[0];
    float worst_alt = 0, worst_hdg = 0;
    while (seconds_flown() < 120) {
        fly_frame();
        ASSERT_EQ(msc.crash_count, 0);
        worst_alt = fmaxf(worst_alt, fabsf((float)flt.pos_y[0] - y0) * con.mtrstoft);
        worst_hdg = fmaxf(worst_hdg, fabsf(fltwrap(flt.psi[0] - psi0, -180, 180)));
    }
    EXPECT_LE(worst_alt, 150.0f) << "ft from the trimmed altitude";
    EXPECT_LE(worst_hdg, 10.0f) << "degrees from the trimmed heading";
}

// Towed from the runway with every control let go and the engine at idle:
// the rope pulls the nose toward the tow plane ahead, so the aircraft lifts
// off behind it and follows it up and into its turn, on the rope, without
// pitching away. Its pitch range is printed for the record.
TEST_F(HeadlessFlight, OnTheAerotowWithNeutralControlsItStaysOnTheRope)
{
    frun.ctl = run_controls{};
    frun.ctl.mixture = 1;
    set_fltvars(place_glider_tow, 0);
    ASSERT_EQ(set.tow_hold, 1);
    // Letting the brakes go starts the tow, as the panel's brake button does.
    set.tow_hold = 0;
    set.tow_on = 1;
    float lo = flt.theta[0], hi = flt.theta[0];
    int airborne = 0;
    while (seconds_flown() < 60) {
        fly_frame();
        ASSERT_EQ(msc.crash_count, 0) << "at " << seconds_flown() << " s";
        ASSERT_EQ(set.tow_on, 1) << "the rope let go at " << seconds_flown() << " s, pitch " << flt.theta[0];
        lo = fminf(lo, flt.theta[0]);
        hi = fmaxf(hi, flt.theta[0]);
        if (!flt.on_ground) airborne = 1;
    }
    printf("tow pitch over 60 s: %.1f to %.1f deg\n", lo, hi);
    EXPECT_EQ(airborne, 1) << "the tow plane took it into the air";
    EXPECT_GE(lo, -25.0f);
    EXPECT_LE(hi, 25.0f);
}

// Which touch-down sound is playing; it is stopped once seen.
static int touch_down_cue(void)
{
    int cue = -1;
    for (int slot : {snd_land_runway, snd_land_off, snd_boom})
        if (host_test_voice_state(slot).playing) {
            stop_buffer(slot);
            cue = slot;
        }
    return cue;
}

// A new flight on the ground finds its wheels on the runway: no thud. One
// started in the air still sounds its first landing.
TEST_F(HeadlessFlight, APlacementOnTheGroundIsNoTouchDownButALandingIs)
{
    ASSERT_EQ(msc.sound_on, 1);
    for (int flight = 0; flight < 2; flight++) {
        SCOPED_TRACE(flight ? "the next runway start" : "the first runway start");
        touch_down_cue();
        place_runway_start();
        fly_frame();
        ASSERT_EQ(flt.on_ground, 1);
        EXPECT_EQ(touch_down_cue(), -1);
    }

    // 80 ft over the runway at idle, the nose held a little up: it settles.
    place_in_air(apt_h[msc.apt_sel] * con.mtrstoft + 80, 60, rwy_hdng[msc.rwy_sel]);
    frun.ctl.throttle = 0;
    frun.ctl.pitch = 0.1f;
    fly_frame();
    ASSERT_EQ(flt.on_ground, 0);
    EXPECT_EQ(touch_down_cue(), -1);
    int cue = -1;
    while (cue == -1 && seconds_flown() < 30) {
        fly_frame();
        ASSERT_EQ(msc.crash_count, 0);
        cue = touch_down_cue();
    }
    EXPECT_EQ(flt.on_ground, 1);
    EXPECT_NE(cue, -1) << "the landing sounds";
}

// A first start has no saved flight to restore: Get Me Lost flies with the
// fuel, mixture and engine its start gives, as the runway start does.
TEST_F(HeadlessFlight, GetMeLostOnAFirstStartFliesUnderPower)
{
    APPLICATION_handlemenu(item_get_me_lost);
    ASSERT_GT(flt.gnd_speed[0], msc.vstall) << "placed flying";
    EXPECT_GT(flt.fuel, 0.0f);
    EXPECT_EQ(flt.mixture[0], 1.0f);
    frun.ctl.mixture = flt.mixture[0];
    frun.ctl.throttle = 1;
    frun.wings_level = 1;
    ASSERT_EQ(fly_seconds(5, nullptr), 1);
    EXPECT_EQ(flt.engine_running[0], 1);
    EXPECT_GT(run_now().rpm, 2000.0f);
}

// Started with its engines running, on the runway or in the air, the
// shipped bomber's cores turn from the start at idle or above: at full
// throttle, within the spool time, each passes 50 % N1 and gives 60 % of
// its rated thrust at the air's density.
TEST_F(HeadlessFlight, AJetStartsWithItsCoresTurning)
{
    const std::string name = "B-52H Stratofortress", file = name + ".acf";
    const std::string path = std::string(PROGRAM_DIR) + "planes/System Planes (don't move)/" + name + "/" + file;
    ASSERT_EQ(load_named(0, path, file.c_str()), 1);
    const planestruct& a = pln[0];
    ASSERT_TRUE(is_jet(a));
    for (int air = 0; air < 2; air++) {
        SCOPED_TRACE(air ? "in the air" : "on the runway");
        frun.ctl.throttle = 0;
        if (air) place_in_air(10000, 250, rwy_hdng[msc.rwy_sel]);
        else place_runway_start();
        for (int e = 0; e < a.numen; e++) EXPECT_GT(flt.jet_n1[e], 24.9f) << "engine " << e << " below idle";
        frun.ctl.throttle = 1;
        while (seconds_flown() < a.spooltime) {
            fly_frame();
            ASSERT_EQ(msc.crash_count, 0);
        }
        for (int e = 0; e < a.numen; e++) {
            EXPECT_GT(flt.jet_n1[e], 50.0f) << "engine " << e;
            EXPECT_GT(flt.thrust_now[e], 0.6f * a.tmax * atm.sigma) << "engine " << e;
        }
    }
}
