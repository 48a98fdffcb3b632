// The totals of a force build-up: each group of sums turned into the earth
// frame, mass and ice, the moments of inertia on their own axes, the aerotow
// rope (slack, taut, released, wobbling) and the closing lines of the report.
#include <gtest/gtest.h>

#include "Fltcalc.h"
#include "HL_FUNCT.h"
#include "HL_MNW.h"
#include "Hl_types.h"
#include "records.h"
#include "test_support.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

// Degrees to radians, used by the attitude and path helpers.
static const float deg = 3.14159265f / 180;

// 100 kg, level, heading north along a level path, in 9.8 m/s2 gravity.
class Totals : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_suite_state();
        MACIBM_set_constants();
        flt.mass_now = 100;
        atm.g_accel = 9.8f;
        msc.dt = 0.05f;
        attitude(0, 0, 0);
        path(0, 0, 0);
    }
    void TearDown() override
    {
        if (trk.is_open()) trk.close();
    }
    // Sets only the sines and cosines of bank, pitch and heading, which is all these tests give
    // set_a2 for the attitude.
    static void attitude(float phi, float theta, float psi)
    {
        flt.sin_phi = sinf(phi * deg);
        flt.cos_phi = cosf(phi * deg);
        flt.sin_theta = sinf(theta * deg);
        flt.cos_theta = cosf(theta * deg);
        flt.sin_psi = sinf(psi * deg);
        flt.cos_psi = cosf(psi * deg);
    }
    // The flight-path angles are separate from the attitude; the aerodynamic sums turn through
    // these instead.
    static void path(float roll, float climb, float heading)
    {
        flt.sin_path_roll = sinf(roll * deg);
        flt.cos_path_roll = cosf(roll * deg);
        flt.sin_path_theta = sinf(climb * deg);
        flt.cos_path_theta = cosf(climb * deg);
        flt.sin_path_psi = sinf(heading * deg);
        flt.cos_path_psi = cosf(heading * deg);
    }
};

TEST_F(Totals, WithNoForcesOnlyGravityActs)
{
    // Each inertia is nonzero, so the zero moments give zero angular accelerations rather than
    // dividing by zero.
    pln[0].Jxx_unitmass = pln[0].Jyy_unitmass = pln[0].Jzz_unitmass = 1;
    attitude(20, 10, 135);
    set_a2();
    // Only gravity remains, pointing straight down whatever the bank of 20, pitch of 10 and
    // heading of 135.
    EXPECT_FLOAT_EQ(flt.a_y, -9.8f);
    EXPECT_EQ(flt.a_x, 0);
    EXPECT_EQ(flt.a_z, 0);
    EXPECT_EQ(flt.Pdot, 0);
    EXPECT_EQ(flt.Qdot, 0);
    EXPECT_EQ(flt.Rdot, 0);
}

// 500 N in one sum at a time; the acceleration (m/s2, x east, y up less
// gravity, z south) shows where each frame points it.
TEST_F(Totals, EachGroupOfSumsTurnsThroughItsOwnAngles)
{
    // 500 N on 100 kg gives 5 m/s2. North is -z, so thrust heading north shows as a_z = -5 and
    // heading east as a_x = +5.
    const struct {
        const char* what;
        float* sum;
        float phi, theta, psi;      // attitude
        float roll, climb, heading; // flight path
        float ax, ay, az;
    } cases[] = {
        {"thrust heading north", &flt.F_prop_axial, 0, 0, 0, 0, 0, 0, 0, 0, -5},
        {"thrust heading east", &flt.F_prop_axial, 0, 0, 90, 0, 0, 0, 5, 0, 0},
        {"thrust pointing up", &flt.F_prop_axial, 0, 90, 0, 0, 0, 0, 0, 5, 0},
        {"engine normal force banked right", &flt.F_prop_normal, 90, 0, 0, 0, 0, 0, 5, 0, 0},
        {"engine side force heading east", &flt.F_prop_side, 0, 0, 90, 0, 0, 0, 0, 0, 5},
        {"drag on a westward path", &flt.F_aero_axial, 0, 0, 0, 0, 0, 270, -5, 0, 0},
        {"lift on a path banked left", &flt.F_aero_normal, 0, 0, 0, -90, 0, 0, -5, 0, 0},
        {"lift on a level path", &flt.F_aero_normal, 0, 0, 0, 0, 0, 0, 0, 5, 0},
        {"aerodynamic side force climbing", &flt.F_aero_side, 0, 0, 0, 0, 45, 0, 5, 0, 0},
        {"gear along a southern heading", &flt.F_gear_axial, 0, 0, 180, 0, 0, 0, 0, 0, 5},
        {"gear to the right heading north, whatever the path", &flt.F_gear_side, 0, 0, 0, 0, 0, 90, 5, 0, 0},
        {"gear vertical, banked and pitched", &flt.F_gear_vertical, 30, 20, 0, 0, 0, 0, 0, 5, 0},
    };
    for (auto& c : cases) {
        // All nine sums are cleared on each pass, since each case sets just one.
        flt.F_prop_axial = flt.F_prop_side = flt.F_prop_normal = 0;
        flt.F_aero_axial = flt.F_aero_side = flt.F_aero_normal = 0;
        flt.F_gear_axial = flt.F_gear_side = flt.F_gear_vertical = 0;
        *c.sum = 500;
        attitude(c.phi, c.theta, c.psi);
        path(c.roll, c.climb, c.heading);
        set_a2();
        EXPECT_NEAR(flt.a_x, c.ax, 1e-4) << c.what;
        // Gravity is added back to leave only the force's vertical part.
        EXPECT_NEAR(flt.a_y + 9.8f, c.ay, 1e-4) << c.what;
        EXPECT_NEAR(flt.a_z, c.az, 1e-4) << c.what;
    }
}

// Unit-mass inertias 1, 2 and 4 about x, y and z; 10 kg. Each axis gets a
// moment that gives 1 rad/s2 only when divided by its own inertia.
TEST_F(Totals, MomentsTurnAboutTheirOwnAxesAndIceAddsMassAndInertia)
{
    // Mass times unit inertia gives 10, 20 and 40. The pitch moment of 10, the yaw moment of 20
    // and the roll moment of 40 each give 1 rad/s2, that is 57.3 deg/s2.
    flt.mass_now = 10;
    pln[0].Jxx_unitmass = 1;
    pln[0].Jyy_unitmass = 2;
    pln[0].Jzz_unitmass = 4;
    flt.M_roll = 40;    // about the longitudinal z axis
    flt.M_pitch = 10;   // about the lateral x axis
    flt.M_yaw = 20;     // about the vertical y axis
    flt.F_gear_vertical = 300;
    atm.g_accel = 0;
    set_a2();
    const float rad = 180 / 3.14159265f;
    EXPECT_NEAR(flt.Pdot, rad, 1e-3);
    EXPECT_NEAR(flt.Qdot, rad, 1e-3);
    EXPECT_NEAR(flt.Rdot, rad, 1e-3);
    // No gravity here, so 300 N of gear vertical force on 10 kg gives 30.
    EXPECT_NEAR(flt.a_y, 30, 1e-4);

    // Half ice: a_y of 20 means 300 / 15, so the mass grows by 1.5. The angular accelerations drop
    // by 2.25, so the inertias grow by 1.5 x 1.5.
    flt.ice_amount = 0.5f;
    set_a2();
    EXPECT_NEAR(flt.Pdot, rad / 2.25f, 1e-3);
    EXPECT_NEAR(flt.Qdot, rad / 2.25f, 1e-3);
    EXPECT_NEAR(flt.Rdot, rad / 2.25f, 1e-3);
    EXPECT_NEAR(flt.a_y, 20, 1e-4);
}

TEST_F(Totals, NoInertiaOrNoMassGivesNoAccelerationRatherThanInfinity)
{
    // Only the y inertia is set; the other two stay 0 from the reset.
    pln[0].Jyy_unitmass = 2;
    flt.M_roll = flt.M_pitch = flt.M_yaw = 50;
    flt.F_prop_axial = 100;
    set_a2();
    EXPECT_EQ(flt.Pdot, 0);
    EXPECT_EQ(flt.Qdot, 0);
    // 50 / (2 x 100) = 0.25 rad/s2, or 14.32 deg/s2. So Rdot follows the y inertia, while Pdot and
    // Qdot stay 0 instead of going infinite.
    EXPECT_NEAR(flt.Rdot, 50 / 200.0f * 180 / 3.14159265f, 1e-3);

    // With no mass, the 100 N of thrust gives no a_z, gravity still acts, and the yaw acceleration
    // drops to 0.
    flt.mass_now = 0;
    set_a2();
    EXPECT_EQ(flt.a_z, 0);
    EXPECT_FLOAT_EQ(flt.a_y, -9.8f);
    EXPECT_EQ(flt.Rdot, 0);
}

// ---- aerotow -------------------------------------------------------------------

// The glider (100 kg) at the origin heading north, its hook on the nose 5 m
// ahead; the tow plane north of the hook at the given rope length.
class Tow : public Totals {
protected:
    void SetUp() override
    {
        Totals::SetUp();
        // The hook sits 5 m ahead of the centre of gravity, since forward is -z in body terms.
        pln[0].body_Z[18][0][0] = -5;
        set.tow_on = 1;
        set.tow_hold = 1;
        flt.on_ground = 1;
        // A fixed seed makes the wake wobble repeat from run to run.
        rnd15_seed(7);
    }
    // The north distance is measured from the hook, not the centre of gravity; the tow plane flies
    // `faster` m/s above the glider's 30.
    static void tow_plane(double east, double up, double north, float faster)
    {
        flt.pos_x[1] = east;
        flt.pos_y[1] = up;
        flt.pos_z[1] = -5 - north;
        flt.gnd_speed[0] = 30;
        flt.gnd_speed[1] = 30 + faster;
    }
};

TEST_F(Tow, TheRopePullsOnlyBeyondItsLengthAndLetsGoWhenItPullsFromBehind)
{
    // The tow plane 60 m abeam and 5 m behind the hook: the rope runs about 60.2 m.
    const float behind = sqrtf(60 * 60 + 5 * 5);
    const struct {
        const char* what;
        double east, up, north;
        float faster;
        // The expected tensions fit 100 N for each metre beyond 40 m: 60 m straight ahead gives
        // 100 x 20 = 2000 N, and abeam only the 5/60.2 northward share of the tension counts.
        float pull_north;   // rope tension, N
        int released;
    } cases[] = {
        {"slack", 0, 0, 30, 0, 0, 0},
        {"slack but the tow plane pulls away", 0, 0, 30, 15, 500, 0},
        {"taut straight ahead", 0, 0, 60, 0, 2000, 0},
        {"behind, slack", 0, 0, -30, 0, 0, 0},
        {"behind, taut", 0, 0, -60, 0, -2000, 1},
        {"abeam and a little behind, taut", 60, 0, -5, 0, -5 * 100 * (behind - 40) / behind, 1},
        {"abeam and a little ahead, taut", 60, 0, 5, 0, 5 * 100 * (behind - 40) / behind, 0},
        {"at the hook, pulling away", 0, 0, 0, 50, 0, 0},
    };
    for (auto& c : cases) {
        // Restored on every pass, because a taut rope pulling from behind clears both.
        set.tow_on = set.tow_hold = 1;
        // Cleared so each case sees only this call's rope moments.
        flt.M_pitch = flt.M_yaw = 0;
        tow_plane(c.east, c.up, c.north, c.faster);
        set_a2();
        // At the hook the rope length is zero, and the results must still be finite numbers.
        EXPECT_TRUE(std::isfinite(flt.a_x) && std::isfinite(flt.a_z) && std::isfinite(flt.M_yaw)) << c.what;
        // A northward pull is -z, so -a_z x 100 kg turns the acceleration back into newtons.
        EXPECT_NEAR(-flt.a_z * 100, c.pull_north, 0.1) << c.what;
        EXPECT_EQ(set.tow_on, !c.released) << c.what;
        EXPECT_EQ(set.tow_hold, !c.released) << c.what;
    }
}

TEST_F(Tow, ARopeAboveAndToTheRightPitchesTheNoseUpAndYawsItRight)
{
    tow_plane(0, 10, 60, 0);
    set_a2();
    // A rope 10 m above the hook raises the nose and pulls the glider up; yaw stays near zero.
    EXPECT_GT(flt.M_pitch, 0);
    EXPECT_NEAR(flt.M_yaw, 0, 1e-3);
    EXPECT_GT(flt.a_y + 9.8f, 0);

    // Cleared so the second check sees only this call's pitch moment.
    flt.M_pitch = 0;
    tow_plane(10, 0, 60, 0);
    set_a2();
    // A rope 10 m to the right yaws the nose right and pulls the glider east.
    EXPECT_GT(flt.M_yaw, 0);
    EXPECT_NEAR(flt.M_pitch, 0, 1e-3);
    EXPECT_GT(flt.a_x, 0);
}

TEST_F(Tow, TheGliderWobblesInTheWakeOnlyInTheAir)
{
    tow_plane(0, 0, 60, 0);
    flt.theta[0] = flt.theta[1] = 2;
    flt.psi[0] = flt.psi[1] = 10;
    set_a2();
    // On the runway the wobble leaves pitch and heading alone.
    EXPECT_EQ(flt.theta[0], 2) << "on the runway";
    EXPECT_EQ(flt.psi[0], 10);

    flt.on_ground = 0;
    float moved = 0;
    for (int i = 0; i < 20; i++) {
        float t = flt.theta[0], p = flt.psi[0], r = flt.phi[0];
        set_a2();
        // Each frame in the air moves each angle by at most 0.3 degrees, yet over 20 frames
        // something moves.
        EXPECT_LE(std::fabs(flt.theta[0] - t), 0.3f);
        EXPECT_LE(std::fabs(flt.psi[0] - p), 0.3f);
        EXPECT_LE(std::fabs(flt.phi[0] - r), 0.3f);
        moved += std::fabs(flt.theta[0] - t) + std::fabs(flt.psi[0] - p) + std::fabs(flt.phi[0] - r);
    }
    EXPECT_GT(moved, 0);

    // Out of line with the tow plane: no wobble.
    flt.psi[1] = flt.psi[0] + 20;
    float p = flt.psi[0];
    set_a2();
    EXPECT_EQ(flt.psi[0], p);
}

// The phases run on across tows within a flight; a new flight starts them
// from 0 again, so its first frames in the wake move as the first flight's did.
TEST_F(Tow, ANewFlightStartsTheWobbleFromItsFirstPhases)
{
    // The attitudes are reset before every frame, so only the wobble phases carry over between
    // runs.
    auto in_line = [] {
        flt.theta[0] = flt.theta[1] = 2;
        flt.psi[0] = flt.psi[1] = 10;
        flt.phi[0] = 0;
    };
    auto first_frames = [&] {
        // Reseeding the random numbers leaves the phases as the only thing that differs between
        // calls.
        rnd15_seed(7);
        in_line();
        std::vector<float> attitudes;
        for (int i = 0; i < 3; i++) {
            set_a2();
            attitudes.insert(attitudes.end(), {flt.theta[0], flt.psi[0], flt.phi[0]});
        }
        return attitudes;
    };
    tow_plane(0, 0, 60, 0);
    flt.on_ground = 0;
    std::vector<float> first = first_frames();
    // Fifty more frames in the wake move the phases on within the same flight.
    for (int i = 0; i < 50; i++) {
        in_line();
        set_a2();
    }
    EXPECT_NE(first_frames(), first) << "the same flight carries its phases on";
    // clear_flight_state resets the phases, so the first three frames repeat exactly.
    clear_flight_state();
    EXPECT_EQ(first_frames(), first);
}

// ---- report --------------------------------------------------------------------

TEST_F(Totals, TheClosingReportGivesEverySumInHeadingsOfAHundredColumns)
{
    pln[0].Jxx_unitmass = pln[0].Jyy_unitmass = pln[0].Jzz_unitmass = 1;
    flt.F_prop_axial = 1234;
    flt.M_pitch = 50;
    trk.open("Volanto.out", std::ios::out | std::ios::trunc);
    set_a2();   // report off: nothing
    // Kept from the run with the switch off, to show that the report leaves the results as they
    // were.
    float a_z = flt.a_z, qdot = flt.Qdot;
    set.force_report = 1;
    set_a2();
    trk.close();
    EXPECT_EQ(flt.a_z, a_z);
    EXPECT_EQ(flt.Qdot, qdot);

    std::string text = read_file("Volanto.out");
    const std::string b3 = yen_row(3);
    const char* heads[] = {
        "GRAND TOTALS AT END OF FORCE AND MOMENT BUILD-UP",
        "FINAL PROPULSIVE (ENGINE) FORCES, ALONG AIRCRAFT AXIS (pos forward/right/up)",
        "FINAL AERODYNAMIC FORCES, ALONG FLIGHT PATH AXIS (pos forward/right/up)",
        "FINAL GEAR FORCES, ALONG HEADING/VERTICAL AXIS (pos forward/right/up)",
        "FINAL TOTAL FORCES, ALONG SURFACE AXIS",
        "FINAL TOTAL TOTAL MOMENTS, ABOUT AIRCRAFT AXIS (pos right/up/right)",
        "MASSES TO GET FROM FORCES TO ACCELERATIONS",
        "FINAL TOTAL LINEAR ACCELS, ALONG GLOBAL AXIS (pos north/east/up)",
        "FINAL TOTAL ANGULAR ACCELS, ABOUT AIRCRAFT AXIS (pos right/up/right)",
    };
    size_t at = 0;
    for (const char* h : heads) {
        std::string line = b3 + h;
        // Padded with yen rows to 100 characters, counted by utf8_length as characters rather than
        // bytes, so every heading ends in the same column.
        line += yen_row(100 - (int)utf8_length(line)) + "\n";
        size_t found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << h;
        // Each search starts at the previous match, so the headings must appear in this order.
        at = found;
    }
    EXPECT_NE(text.find("f_axial =     1234 N.\n"), std::string::npos);
    EXPECT_NE(text.find("f_north=     1234 N.\n"), std::string::npos);
    EXPECT_NE(text.find("M (pitch)=       50 N-m.\n"), std::string::npos);
    EXPECT_NE(text.find("mass    =    100.0 kg\n"), std::string::npos);
    EXPECT_NE(text.find("pitch MI=    100.0 kg-m-m... M/mi=accel in RADIANS per sec.\n"), std::string::npos);
    EXPECT_NE(text.find("a_y=  -9.8000 m/ss.\n"), std::string::npos);
    // 1234 N of thrust heading north on 100 kg gives a_z = -12.34. The pitch moment of 50 over 1 x
    // 100 gives 0.5 rad/s2, which is 28.6479 deg/s2.
    EXPECT_NE(text.find("a_z= -12.3400 m/ss.\n"), std::string::npos);
    EXPECT_NE(text.find("Qdot (pitch)=  28.6479 deg/ss.\n"), std::string::npos);
}
