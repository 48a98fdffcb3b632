// Failures: each mode of a slot, the once-a-second pass with its gates and
// the flags it clears, the new flight's restore; and the Morse queue.
#include <gtest/gtest.h>

#include "HL_FUNCT.h"
#include "records.h"
#include "test_support.h"

#include <cstring>
#include <vector>

// Each test starts from restored systems and a random source seeded with 7, so every draw repeats
// from run to run. Every slot starts in mode 0 with a fail_time of 10, and failure_rate is 1; a
// test changes only the slots it needs.
class Failures : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_suite_state();
        rnd15_seed(7);
        restore_systems();
        rel.failure_rate = 1.0f;
        for (int k = 0; k < fail_slots; k++) {
            rel.fail_mode[k] = 0;          // never, unless a test says so
            rel.fail_time[k] = 10.0f;
        }
    }
    // Every slot on command and the command given: the pass then fails
    // exactly the slots whose gates hold.
    void command_all(void)
    {
        for (int k = 0; k < fail_slots; k++) rel.fail_mode[k] = fail_on_command;
        rel.fail_now = 1;
    }
    // Walks the flags in order and lists those whose system_ok is zero. The result is ascending,
    // so it can be compared directly with the expected vectors below.
    std::vector<int> failed_flags(void)
    {
        std::vector<int> out;
        for (int f = 0; f < system_flags; f++)
            if (!rel.system_ok[f]) out.push_back(f);
        return out;
    }
    // Written by fail_systems. After a pass, the tests read failed[k] as 1 when slot k failed in
    // that pass and 0 when it did not.
    int failed[fail_slots];
};

// ---- one slot ------------------------------------------------------------------

TEST_F(Failures, EachModeFailsOnlyWhenItsConditionHolds)
{
    // Each row puts slot 3 in one mode with its own failure_rate, fail_time and fail_now, then
    // asks fail_me whether the slot fails.
    struct mode_case {
        const char* name;
        int mode;
        float rate;       // failure_rate
        float value;      // fail_time
        int command;      // fail_now
        int fails;        // within 200 asks
    } cases[] = {
        {"random, reliability 0", fail_random, 0.0f, 10.0f, 0, 0},
        {"random, reliability 600", fail_random, 600.0f, 10.0f, 0, 1},
        {"mean time 0 h", fail_mtbf, 1.0f, 0.0f, 0, 1},
        {"mean time 10000 h", fail_mtbf, 1.0f, 10000.0f, 0, 0},
        {"time still ahead", fail_at_time, 1.0f, 0.001f, 0, 0},
        {"time passed", fail_at_time, 1.0f, -0.001f, 0, 1},
        {"on command, not given", fail_on_command, 1.0f, 10.0f, 0, 0},
        {"on command, given", fail_on_command, 1.0f, 10.0f, 1, 1},
        {"already failed", fail_failed, 0.0f, 10.0f, 0, 1},
        {"mode 0 never", 0, 600.0f, -1.0f, 1, 0},
        {"mode 6 never", 6, 600.0f, -1.0f, 1, 0},
    };
    for (const mode_case& c : cases) {
        rel.fail_mode[3] = c.mode;
        rel.failure_rate = c.rate;
        rel.fail_time[3] = c.value;
        rel.fail_now = c.command;
        int result = 0;
        // The loop stops at the first nonzero answer. A mode that fails by chance therefore gets
        // up to 200 draws, and a result of 0 means every one of them said no.
        for (int n = 0; n < 200 && !result; n++) result = fail_me(3);
        EXPECT_EQ(result, c.fails) << c.name;
        // A slot that fails is left in mode fail_failed, and one that does not keeps its mode. The
        // fail_at_time rows put the boundary between fail_time 0.001 and -0.001. Modes 0 and 6
        // never fail, even with rate 600, a past time and the command given.
        EXPECT_EQ(rel.fail_mode[3] == fail_failed, c.fails == 1) << c.name;
    }
}

TEST_F(Failures, ModeOneAtModerateReliabilityFailsRarelyButSometimes)
{
    // Two draws of 0..600 below 60: one chance in a hundred a second.
    rel.failure_rate = 60.0f;
    // At about one chance in a hundred, 5000 asks give about 50 failures, and the bounds 20 and
    // 100 allow for the spread. The mode is set again before each ask because a failure leaves the
    // slot in fail_failed, which would then answer 1 every time.
    int fails = 0;
    for (int n = 0; n < 5000; n++) {
        rel.fail_mode[0] = fail_random;
        fails += fail_me(0);
    }
    EXPECT_GT(fails, 20);
    EXPECT_LT(fails, 100);
}

TEST_F(Failures, SlotOutsideTheTableNeverFails)
{
    // The command is given so that the only reason for the 0 is the slot number: -1 lies below the
    // table and fail_slots is one past its end.
    rel.fail_now = 1;
    EXPECT_EQ(fail_me(-1), 0);
    EXPECT_EQ(fail_me(fail_slots), 0);
}

// ---- the pass ------------------------------------------------------------------

TEST_F(Failures, PassFailsTheSlotsWhoseGatesHoldAndNoOthers)
{
    // Each row sets the aircraft fields copied into pln[0] below. flags must match the failed
    // flags exactly, so a flag cleared by the wrong slot fails the row.
    struct aircraft_case {
        const char* name;
        int paneltype, numen, flapEQ, slatEQ, gear_type, ff_hydraulic, revthrustEQ, antiiceEQ, is_heli;
        std::vector<int> flags;      // cleared by one commanded pass
        // Slots whose mode stays "on command": a gate shut, or the system
        // already gone (slot 29's autopilot goes with the electrics of slot 20).
        std::vector<int> untouched;
    } cases[] = {
        {"single-engine, dials, fixed gear", panel_dials, 1, 1, 0, 2, 0, 0, 0, 0,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 15, 16, 17, 19, 23, 25, 29, 30, 31, 37, 41, 42},
         {7, 8, 15, 17, 18, 19, 21, 26, 27, 29, 31}},
        {"glider: no engine slot at all", panel_dials, 0, 0, 0, 2, 0, 1, 0, 0,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 15, 16, 23, 29, 31, 41, 42},
         {7, 8, 10, 14, 16, 17, 18, 19, 21, 22, 24, 26, 27, 28, 29, 31}},
        {"glass jet with everything", panel_glass, 1, 1, 1, 3, 1, 1, 1, 0,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 29, 30,
          31, 32, 36, 37, 41, 42},
         {0, 29, 31}},
        {"helicopter", panel_dials, 1, 0, 0, 2, 0, 0, 0, 1,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 15, 16, 19, 23, 25, 29, 31, 37, 41, 42, 43},
         {7, 8, 14, 15, 17, 18, 19, 21, 24, 26, 27, 29}},
    };
    // SetUp runs again for each row, because the fixture runs it only once per test and the
    // previous row left its slots failed and its flags cleared.
    for (const aircraft_case& c : cases) {
        SetUp();
        planestruct& p = pln[0];
        p.paneltype = c.paneltype;
        p.numen = c.numen;
        p.flapEQ = c.flapEQ;
        p.slatEQ = c.slatEQ;
        p.gear_type = c.gear_type;
        p.ff_hydraulic = c.ff_hydraulic;
        p.revthrustEQ = c.revthrustEQ;
        p.antiiceEQ = c.antiiceEQ;
        p.is_heli = c.is_heli;
        command_all();
        // One commanded pass. Across the rows, slot 0 fails on the dial panels but is left alone
        // on the glass one, slot 10 is left alone when numen is 0, and flag 43 is cleared only for
        // the helicopter.
        fail_systems(failed);
        EXPECT_EQ(failed_flags(), c.flags) << c.name;
        for (int k : c.untouched) {
            EXPECT_EQ(rel.fail_mode[k], fail_on_command) << c.name << ", slot " << k;
            EXPECT_EQ(failed[k], 0) << c.name << ", slot " << k;
        }
        // The pass sets fail_now back to 0, so a command lasts for one pass only.
        EXPECT_EQ(rel.fail_now, 0) << c.name << ": the command is spent";
    }
}

TEST_F(Failures, ElectricalFailureTakesTheAutopilotRadiosAndGlassWithIt)
{
    pln[0].paneltype = panel_dials;
    rel.fail_mode[20] = fail_failed;
    // A failure in slot 20 clears five flags, standby, EFIS, radios, electrical and autopilot, yet
    // fail_systems returns 0.
    EXPECT_EQ(fail_systems(failed), 0) << "no master caution for the electrics";
    EXPECT_EQ(failed_flags(), (std::vector<int>{sys_standby, sys_efis, sys_radios, sys_electrical,
                                                sys_autopilot}));
    EXPECT_EQ(failed[20], 1);
}

TEST_F(Failures, AnEngineGroupFailsOneEngineAndThenWaits)
{
    pln[0].numen = 4;
    rel.fail_mode[10] = fail_failed;
    fail_systems(failed);
    std::vector<int> gone = failed_flags();
    // With four engines, slot 10 takes out exactly one engine flag, somewhere in sys_engine to
    // sys_engine + 3.
    ASSERT_EQ(gone.size(), 1u);
    EXPECT_GE(gone[0], sys_engine);
    EXPECT_LT(gone[0], sys_engine + 4);
    // The slot stays failed, but with one engine out the group's gate is shut.
    for (int n = 0; n < 20; n++) fail_systems(failed);
    EXPECT_EQ(failed_flags(), gone);
    // failed[10] is 0 on the later passes: the slot does not fail again while one engine is out.
    EXPECT_EQ(failed[10], 0);

    // Over many flights every engine can be the one.
    std::vector<int> seen(4, 0);
    // restore_systems returns a fail_failed slot to fail_random, so slot 10 is put back in
    // fail_failed before each of the 200 flights. The engine chosen varies with the draws, and all
    // four turn up.
    for (int flight = 0; flight < 200; flight++) {
        restore_systems();
        rel.fail_mode[10] = fail_failed;
        fail_systems(failed);
        for (int e = 0; e < 4; e++)
            if (!rel.system_ok[sys_engine + e]) seen[e] = 1;
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 1, 1}));
}

TEST_F(Failures, MasterCautionOnlyForCautionSlots)
{
    pln[0].paneltype = panel_dials;
    pln[0].numen = 1;
    struct caution_case {
        int slot;
        int caution;
    } cases[] = {{0, 1}, {1, 0}, {9, 0}, {10, 1}, {11, 1}, {20, 0}, {25, 1}, {29, 0}, {30, 0}};
    // Only the slot under test fails in each case, because every mode is zeroed first. Slots 0,
    // 10, 11 and 25 return a caution; slots 1, 9, 20, 29 and 30 return none, though each is
    // reported in failed.
    for (const caution_case& c : cases) {
        restore_systems();
        for (int k = 0; k < fail_slots; k++) rel.fail_mode[k] = 0;
        rel.fail_mode[c.slot] = fail_failed;
        EXPECT_EQ(fail_systems(failed), c.caution) << "slot " << c.slot;
        EXPECT_EQ(failed[c.slot], 1) << "slot " << c.slot;
    }
}

TEST_F(Failures, CommandFailsOnlyInTheSecondItIsGiven)
{
    rel.fail_mode[11] = fail_on_command;
    // No command has been given, so the on-command aileron slot survives this pass.
    fail_systems(failed);
    EXPECT_EQ(rel.system_ok[sys_aileron], 1);
    rel.fail_now = 1;
    fail_systems(failed);
    EXPECT_EQ(rel.system_ok[sys_aileron], 0);
    rel.fail_mode[12] = fail_on_command;
    // fail_now was cleared by the pass that failed the ailerons, so slot 12 waits even though it
    // is now on command.
    fail_systems(failed);
    EXPECT_EQ(rel.system_ok[sys_elevator], 1) << "the command was spent by the pass before";
}

TEST_F(Failures, NewFlightRestoresFailedSlotsAndEverySystem)
{
    rel.fail_mode[2] = fail_failed;
    rel.fail_mode[3] = fail_at_time;
    rel.fail_time[3] = -1.0f;
    rel.system_ok[sys_attitude] = 0;
    rel.system_ok[sys_engine_power] = 0;
    rel.control_power = 0.2f;
    rel.engine_power = 0.5f;
    rel.on_ram_air = 1;
    // restore_systems returns slot 2 from fail_failed to fail_random. It leaves slot 3 in
    // fail_at_time although its time of -1 has passed. It sets every flag back to working,
    // control_power and engine_power to 1, and on_ram_air to 0.
    restore_systems();
    EXPECT_EQ(rel.fail_mode[2], fail_random);
    EXPECT_EQ(rel.fail_mode[3], fail_at_time) << "a slot not yet failed keeps its mode";
    EXPECT_EQ(failed_flags(), std::vector<int>{});
    EXPECT_EQ(rel.control_power, 1.0f);
    EXPECT_EQ(rel.engine_power, 1.0f);
    EXPECT_EQ(rel.on_ram_air, 0);
}

// ---- Morse identifiers ---------------------------------------------------------

struct MorseQueue {
    // states holds one element or pause per slot. times[s] is the start time of slot s, and -1
    // marks a slot never written.
    int states[morse_slots];
    float times[morse_slots];
    // k is the next slot to write. build_morse_id advances it and writes the start time of the
    // slot after the last one it fills.
    int k = 0;
    MorseQueue()
    {
        for (int s = 0; s < morse_slots; s++) {
            states[s] = morse_quiet;
            times[s] = -1.0f;
        }
        // The first character starts at time 0.
        times[0] = 0.0f;
    }
    void add(const char* id)
    {
        // Appends at most four characters and stops early at the string's terminating zero.
        for (int c = 0; c < 4 && id[c]; c++) build_morse_id(id[c], states, times, &k);
    }
};

TEST(Morse, LetterIsItsElementsAndAPause)
{
    MorseQueue q;
    build_morse_id('E', q.states, q.times, &q.k);
    // 'E' is one dot and one pause, so k is 2. The dot lasts 0.3, which puts the pause at 0.3, and
    // the pause lasts 1.0, which puts the next start at 1.3.
    EXPECT_EQ(q.k, 2);
    EXPECT_EQ(q.states[0], morse_dot);
    EXPECT_EQ(q.states[1], morse_quiet);
    EXPECT_FLOAT_EQ(q.times[1], 0.3f);
    EXPECT_FLOAT_EQ(q.times[2], 1.3f) << "the next character starts after the pause";

    MorseQueue b;
    build_morse_id('B', b.states, b.times, &b.k);
    EXPECT_EQ(std::vector<int>(b.states, b.states + 5),
              (std::vector<int>{morse_dash, morse_dot, morse_dot, morse_dot, morse_quiet}));
    // 'B' is a dash of 0.5 and three dots of 0.3 each, 0.9 in all, then the 1.0 pause, so slot 5
    // starts at 2.4.
    EXPECT_FLOAT_EQ(b.times[5], 0.5f + 0.9f + 1.0f);
}

TEST(Morse, WholeAlphabetFollowsTheCode)
{
    const char* code[26] = {".-", "-...", "-.-.", "-..", ".", "..-.", "--.", "....", "..",
                            ".---", "-.-", ".-..", "--", "-.", "---", ".--.", "--.-", ".-.",
                            "...", "-", "..-", "...-", ".--", "-..-", "-.--", "--.."};
    for (int l = 0; l < 26; l++) {
        MorseQueue q;
        build_morse_id((char)('A' + l), q.states, q.times, &q.k);
        std::string heard;
        // Every slot but the last must be a dot or a dash; the last must be the pause.
        for (int s = 0; s < q.k - 1; s++) heard += q.states[s] == morse_dot ? '.' : '-';
        EXPECT_EQ(heard, code[l]) << (char)('A' + l);
        EXPECT_EQ(q.states[q.k - 1], morse_quiet);
    }
}

TEST(Morse, FourLongestLettersFitInTwentySlots)
{
    MorseQueue q;
    q.add("YQJB");   // four elements each
    // Y, Q, J and B take four elements and a pause each, so 5 slots times 4 letters gives k = 20.
    // Slot 20 gets only its start time, and the slots after it keep -1.
    EXPECT_EQ(q.k, 20);
    EXPECT_EQ(q.states[19], morse_quiet);
    EXPECT_GT(q.times[20], q.times[19]);
    for (int s = 21; s < morse_slots; s++) EXPECT_EQ(q.times[s], -1.0f) << s;
}

TEST(Morse, DigitsLowerCaseAndBlanksArePausesOnly)
{
    struct pause_case {
        const char* id;
        int slots;
        float length;
    } cases[] = {{"SB7", 3 + 1 + 4 + 1 + 1, 0.9f + 1.0f + 1.4f + 1.0f + 1.0f},
                 {"lax", 3, 3.0f},
                 {"E  ", 4, 1.3f + 2.0f}};
    for (const pause_case& c : cases) {
        MorseQueue q;
        for (int i = 0; i < 3 && c.id[i]; i++) build_morse_id(c.id[i], q.states, q.times, &q.k);
        EXPECT_EQ(q.k, c.slots) << c.id;
        EXPECT_NEAR(q.times[q.k], c.length, 1e-5f) << c.id;
    }
}

TEST(Morse, QueueNeverRunsPastItsSlots)
{
    MorseQueue q;
    for (int n = 0; n < 8; n++) build_morse_id('Y', q.states, q.times, &q.k);
    // Eight Ys at five slots each take k to 40, and the queue's last slot still holds a pause.
    EXPECT_EQ(q.k, 40) << "the count runs on; nothing is written past the queue";
    EXPECT_EQ(q.states[morse_slots - 1], morse_quiet);
}
