// The navaid screen driven one frame at a time with the mouse set by the
// test: adding after the chosen type's last navaid, deleting with the last
// slot left empty, a type without navaids, the glide slope's heading edited
// apart from its slope whatever type is listed, while a VOR listed among
// glide slopes keeps a plain heading, and the refusals to add to a full
// table. And the writer's half of the navaid round trip to the simulator.
#include <gtest/gtest.h>

#include "HL_FILE.h"
#include "HL_MNW.h"
#include "UTILS.h"
#include "terrawright_screens.h"
#include "test_support.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

const int last_slot = world_nav_max - 1;

// Where the screen is clicked: the delete and add boxes, the type boxes.
const float delete_x = 500, delete_y = 385;
const float add_x = 500, add_y = 360;
float type_box_y(int type)
{
    switch (type) {
    case 2: return 305;
    case 3: return 281;
    case 4: return 257;
    case 6: return 233;
    case 5: return 209;
    case 7: return 185;
    case 8: return 161;
    default: return 137;
    }
}

void put(int n, int type, const char* id, float hdng = 0)
{
    nav_type[n] = type;
    nav_lat[n] = 30.0f + 0.001f * (float)n;
    nav_lon[n] = -100.0f;
    nav_h[n] = (float)n;
    nav_frq[n] = 11000 + n;
    nav_hdng[n] = hdng;
    snprintf(nav_id[n], 5, "%-4s", id);   // four characters, as the databases hold them
    snprintf(nav_name[n], 40, "Navaid %d", n);
    if (n > nav_wrl_max) nav_wrl_max = n;
}

class NavaidScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        start_headless_screen(mode_navaids);
    }
    void TearDown() override { err.close(); }

    void frame(float x, float y, int clicked) { headless_frame(handle_nav, x, y, clicked, clicked); }
    void click(float x, float y) { frame(x, y, 1); }
    void idle(void) { frame(0, 0, 0); }
    void choose_type(int type) { click(40, type_box_y(type) + 4); }
    // Presses on place k of the number field at (x, y): the upper half steps up.
    void step_field(float x, float y, int k, int times)
    {
        for (int t = 0; t < (times < 0 ? -times : times); t++)
            click(x + 10.0f * (float)k + 5, times > 0 ? y + 10 : y - 6);
    }
};

// The round trip's half works the screen as its tests do.
class TerrawrightNavaidRoundTrip : public NavaidScreen {};

}  // namespace

TEST_F(NavaidScreen, AddPutsTheNewNavaidRightAfterItsTypesLastAndSelectsIt)
{
    for (int n = 0; n < 10; n++) put(n, 2, "NDB");
    for (int n = 10; n < 19; n++) put(n, 3, "VOR");
    for (int n = 19; n < 25; n++) put(n, 2, "NDB");
    choose_type(3);
    click(add_x, add_y);

    EXPECT_EQ(msc.nav_index, 19);
    EXPECT_EQ(nav_type[19], 3);
    EXPECT_STREQ(nav_id[19], "0000");
    EXPECT_STREQ(nav_name[19], "Untitled");
    EXPECT_EQ(nav_lat[19], 0.0f);
    EXPECT_EQ(nav_lon[19], 0.0f);
    EXPECT_EQ(nav_h[19], 0.0f);
    EXPECT_EQ(nav_hdng[19], 0.0f);
    EXPECT_EQ(nav_frq[19], 0);
    // The records from the old slot 19 on moved up one, each whole.
    for (int n = 20; n <= 25; n++) {
        SCOPED_TRACE(n);
        EXPECT_EQ(nav_type[n], 2);
        EXPECT_STREQ(nav_name[n], ("Navaid " + std::to_string(n - 1)).c_str());
        EXPECT_EQ(nav_frq[n], 11000 + n - 1);
        EXPECT_EQ(nav_h[n], (float)(n - 1));
    }
    EXPECT_EQ(nav_type[26], 0);
    // Typed names reach the new navaid: the count names the highest slot in use.
    EXPECT_EQ(nav_wrl_max, 25);

    // A type without navaids gets its first after slot 0, which keeps its own.
    choose_type(9);
    click(add_x, add_y);
    EXPECT_EQ(msc.nav_index, 1);
    EXPECT_EQ(nav_type[1], 9);
    EXPECT_EQ(nav_type[0], 2);
    EXPECT_STREQ(nav_name[2], "Navaid 1");
}

// A navaid added and saved as it stands reads back as itself: its id and
// its name, through the record line both programs read.
TEST_F(NavaidScreen, ANewNavaidSavedUneditedReadsBackWithItsIdAndName)
{
    put(0, 3, "VOR");
    choose_type(3);
    click(add_x, add_y);
    snprintf(nav_path, path_max, "%snav.dat", test_scratch_folder());
    ASSERT_EQ(writeout(mode_navaids), 1);
    ASSERT_EQ(inf_open(nav_path, kind_navaids, 500, 0, nullptr), 1);
    int type = 0, frq = 0;
    float lat, lon, h, hdng;
    char id[5], name[40];
    begin_record_lines();
    for (int k = 0; k < 2; k++) {
        ASSERT_EQ(read_record_line(), 1);
        ASSERT_EQ(rec_int(&type, "the navaid's type"), 1);
        ASSERT_EQ(fio_nav_line(&type, &lat, &lon, &h, &frq, &hdng, id, name, 1), 1);
    }
    inf1.close();
    EXPECT_EQ(type, 3);
    EXPECT_STREQ(id, "0000");
    EXPECT_STREQ(name, "Untitled");
}

TEST_F(NavaidScreen, DeleteMovesTheRestDownAndEmptiesTheLastSlotSoNothingIsSavedTwice)
{
    for (int n = 0; n < 5; n++) put(n, 3, "VOR");
    put(5, 2, "NDB");
    put(last_slot - 1, 2, "LAS");
    put(last_slot, 2, "END");
    choose_type(3);
    msc.nav_index = 2;
    click(delete_x, delete_y);

    EXPECT_STREQ(nav_name[2], "Navaid 3");
    EXPECT_STREQ(nav_name[4], "Navaid 5");
    EXPECT_EQ(nav_type[4], 2);
    EXPECT_STREQ(nav_id[last_slot - 2], "LAS ");
    EXPECT_STREQ(nav_id[last_slot - 1], "END ");
    EXPECT_EQ(nav_type[last_slot], 0);
    EXPECT_EQ(msc.nav_index, 2) << "on the following navaid";

    // The type's last navaid deleted: the selection comes back to the new last in that frame.
    msc.nav_index = 3;
    click(delete_x, delete_y);
    EXPECT_EQ(nav_type[3], 2);
    EXPECT_EQ(msc.nav_index, 2);

    // Saved, the two navaids from the table's end are there once each.
    snprintf(nav_path, path_max, "%snav.dat", test_scratch_folder());
    ASSERT_EQ(writeout(mode_navaids), 1);
    std::string saved = read_file(nav_path);
    for (const char* id : {"LAS", "END"}) {
        size_t at = saved.find(id);
        ASSERT_NE(at, std::string::npos) << id;
        EXPECT_EQ(saved.find(id, at + 1), std::string::npos) << id;
    }
}

TEST_F(NavaidScreen, ATypeWithoutNavaidsSelectsNothingAndNeitherDeleteNorTheFieldsReachAnotherType)
{
    for (int n = 0; n < 4; n++) put(n, 2, "NDB");
    msc.nav_index = 0;
    choose_type(7);
    EXPECT_EQ(msc.nav_index, -1) << "so typed names go nowhere";
    click(delete_x, delete_y);
    click(401 + 5, 244 + 10);   // the latitude's tens
    click(391 + 5, 322 - 6);    // the identifier's first character
    EXPECT_EQ(nav_type[0], 2);
    EXPECT_STREQ(nav_name[0], "Navaid 0");
    EXPECT_STREQ(nav_id[0], "NDB ");
    EXPECT_EQ(nav_lat[0], 30.0f);

    // Back on the NDBs, the first is selected and edited.
    choose_type(2);
    EXPECT_EQ(msc.nav_index, 0);
    click(401 + 5, 244 + 10);
    EXPECT_NEAR(nav_lat[0], 40.0f, 1e-4);
}

TEST_F(NavaidScreen, DeleteTakesOnlyANavaidOfTheListedType)
{
    put(0, 6, "IGS1", 300355);
    put(1, 3, "VOR");
    put(2, 6, "IGS2", 300180);
    choose_type(6);
    msc.nav_index = 1;   // listed, between the glide slopes
    click(delete_x, delete_y);
    EXPECT_EQ(nav_type[1], 3);
    EXPECT_STREQ(nav_id[2], "IGS2");
}

TEST_F(NavaidScreen, AGlideSlopesHeadingIsEditedApartFromItsSlopeAndOtherTypesInItsRangeStayPlain)
{
    put(0, 2, "NDB");
    put(1, 6, "IGS1", 300355);
    put(2, 3, "VOR", 123.45f);
    put(3, 6, "IGS2", 250090);
    put(4, 3, "VOR", 10);
    choose_type(6);
    msc.nav_index = 1;
    idle();
    EXPECT_EQ(nav_hdng[1], 300355.0f) << "shown, not changed";
    // However it was stored: a fraction, a heading below 0.
    for (float stored : {300355.4f, -5.0f, -300355.0f}) {
        nav_hdng[1] = stored;
        idle();
        EXPECT_EQ(nav_hdng[1], stored) << "shown, not changed";
    }
    nav_hdng[1] = 300355.0f;

    // 355 -> 10 on the heading's hundreds, tens and ones.
    step_field(391, 115, 0, -3);
    step_field(391, 115, 1, -4);
    step_field(391, 115, 2, -5);
    EXPECT_EQ(nav_hdng[1], 300010.0f);

    // The field goes below 0 and past 360; the packed heading wraps into 0..360.
    struct wrap_case {
        float packed;
        int place, steps;
        float kept;
    } cases[] = {
        {300010, 1, -2, 300350},   // 10 - 20
        {300355, 0, 1, 300095},    // 355 + 100
        {300359.6f, 2, 1, 300001}, // 360 after rounding, + 1
        {-5, 2, 1, 356},           // a heading stored below 0, + 1
    };
    for (const wrap_case& c : cases) {
        SCOPED_TRACE(c.packed);
        nav_hdng[1] = c.packed;
        idle();
        step_field(391, 115, c.place, c.steps);
        EXPECT_EQ(nav_hdng[1], c.kept);
    }

    // The VOR between the glide slopes is listed and keeps a plain heading.
    msc.nav_index = 2;
    idle();
    EXPECT_FLOAT_EQ(nav_hdng[2], 123.45f);
    step_field(391, 115, 2, 1);
    EXPECT_FLOAT_EQ(nav_hdng[2], 124.45f);
    EXPECT_EQ(nav_hdng[3], 250090.0f);

    // Among the VORs, the glide slope between them keeps its slope.
    choose_type(3);
    msc.nav_index = 3;
    idle();
    EXPECT_EQ(nav_hdng[3], 250090.0f);
    step_field(391, 115, 2, 1);
    EXPECT_EQ(nav_hdng[3], 250091.0f);
}

TEST_F(NavaidScreen, AddingIsRefusedWithANoticeWhenTheSimulatorCouldNotLoadTheFileOrTheLastSlotIsTaken)
{
    struct full_case {
        const char* what;
        int held;         // navaids in slots 0 on
        int last_taken;   // a navaid in the table's last slot too
        int refused;
    } cases[] = {
        {"19,995 held", 19995, 0, 0},
        {"19,996 held", 19996, 0, 1},
        {"a few, one in the last slot", 3, 1, 1},
    };
    for (const full_case& c : cases) {
        SCOPED_TRACE(c.what);
        reset_suite_state();
        fresh_error_out();
        for (int n = 0; n < c.held; n++) nav_type[n] = 2;
        if (c.last_taken) put(last_slot, 4, "LAST");
        click(add_x, add_y);
        int added = nav_type[c.held] == 2;
        EXPECT_EQ(added, !c.refused);
        if (c.last_taken) {
            EXPECT_STREQ(nav_id[last_slot], "LAST");
        }
        std::string notice = error_out();
        if (c.refused) EXPECT_NE(notice.find("There is no room for another NAVAID!"), std::string::npos);
        else EXPECT_EQ(notice, "");
    }
}

// ---- the round trip's first half -----------------------------------------------------------

// A VOR added by the screen between the database's VOR and NDB and given
// every field by clicks, saved; the simulator's half loads it. ctest runs
// this as a fixture pair; elsewhere it stands aside.
TEST_F(TerrawrightNavaidRoundTrip, DISABLED_AddsAVorByTheScreenAndSavesTheNavaids)
{
    ASSERT_NE(roundtrip_folder(), "") << "ctest names the folder";
    const std::string root = roundtrip_folder() + "navaids/";
    std::filesystem::create_directories(root + "additional nav data");
    snprintf(app_path, path_max, "%s", root.c_str());
    snprintf(nav_path, path_max, "%sadditional nav data/nav.dat", root.c_str());
    snprintf(copyright_nav, line_max, "written by Terrawright");
    put(0, 3, "AAA");
    put(1, 2, "BB");

    choose_type(3);
    click(add_x, add_y);
    ASSERT_EQ(msc.nav_index, 1);
    // The identifier "RT00" from the new navaid's "0000": after the digits
    // come the capitals from A.
    for (int t = 0; t < 27; t++) click(391 + 5, 322 - 6);
    for (int t = 0; t < 29; t++) click(401 + 5, 322 - 6);
    step_field(401, 244, 0, 3);    // latitude 34.5
    step_field(401, 244, 1, 4);
    step_field(401, 244, 2, 5);
    step_field(391, 201, 0, -1);   // longitude -117.25
    step_field(391, 201, 1, -1);
    step_field(391, 201, 2, -7);
    step_field(391, 201, 3, -2);
    step_field(391, 201, 4, -5);
    step_field(391, 158, 1, 1);    // 1,200 ft
    step_field(391, 158, 2, 2);
    step_field(391, 115, 1, 1);    // heading 15
    step_field(391, 115, 2, 5);
    step_field(391, 72, 0, 1);     // 114.30 MHz
    step_field(391, 72, 1, 1);
    step_field(391, 72, 2, 4);
    step_field(391, 72, 3, 3);
    ASSERT_STREQ(nav_id[1], "RT00");
    ASSERT_EQ(writeout(mode_navaids), 1);
    EXPECT_EQ(error_out(), "");
}
