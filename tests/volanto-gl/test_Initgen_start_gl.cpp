// The simulator's start-up in a real window on the shipped data, each test
// in a fresh configuration folder: the factory start, preferences that name
// another airport, reset the radios or name an aircraft that is missing or
// refused (damaged, of another version, an airfoil gone, a design rule
// broken) at every launch, the joystick notice, Quit saving the preferences
// that the next start reads, preferences cut short kept aside for the
// factory start, and a file where the configuration folder belongs.
#include <gtest/gtest.h>

#include "Funct.h"
#include "HL_MNW.h"
#include "host_test.h"
#include "program.h"
#include "records.h"
#include "test_support.h"
#include "volanto_support.h"
#include "../volanto/plane_files.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <unistd.h>

static const std::string joystick_notice =
    "My system-checking indicates that there are no joysticks on this computer\n"
    "If you have a joystick plugged in, check that the system lists it: the README's section on joysticks says how.\n"
    "Flight control will therefore be with the mouse.\n"
    "Click the mouse in the center of the windshield to toggle between flight-control and regular mouse mode.\n";

static std::string prefs_path(void) { return std::string(test_scratch_folder()) + "config/" + prefs_file_name; }

static int airport(const char* id)
{
    int a = -1;
    get_index_from_id(id, 1, &a);
    return a;
}

// A preferences file as the program writes it: the factory settings with
// change applied, saved through the preferences writer. The world is loaded
// for the airport IDs; everything is cleared again afterwards.
static void write_prefs(const std::function<void(void)>& change)
{
    reset_suite_state();
    set_loader_paths();
    if (!err.is_open()) err.open("Error.out", std::ios::out | std::ios::trunc);
    load_world_databases();
    hard_prefs();
    change();
    ASSERT_EQ(dump_prefs(prefs_path().c_str(), kind_text), 1);
    err.close();
    reset_suite_state();
}

static void start_at(const char* id)
{
    int a = airport(id);
    msc.apt_sel = a;
    msc.rwy_sel = apt_lo_ind[a];
}

TEST(SimulatorStartGl, FactoryStartLoadsTheCessnaTwiceAtKsbdAndOnlyTellsOfTheJoystick)
{
    start_answering_notices();
    EXPECT_EQ(error_out(), joystick_notice);
    EXPECT_EQ(set.joy_device, joy_none);
    EXPECT_EQ(host_test_pending_events(), 0) << "the notice took the Enter";
    EXPECT_EQ(msc.apt_sel, airport("KSBD"));
    EXPECT_EQ(msc.rwy_sel, apt_lo_ind[msc.apt_sel]);
    std::string cessna = std::string(PROGRAM_DIR) + default_plane_folder + default_plane_file;
    for (int p = 0; p < 2; p++) {
        EXPECT_STREQ(pln[p].C_file, default_plane_file) << p;
        EXPECT_STREQ(pln[p].C_path, cessna.c_str()) << p;
        EXPECT_EQ(pln[p].numen, 1) << p;
    }
    EXPECT_EQ(pln[1].sweep1[0], pln[0].sweep1[0]);
    EXPECT_EQ(gdone, 0);
    EXPECT_EQ(mnw.XRES, 800);
}

// The factory start is placed by the runway start: 10 m inside the
// threshold of KSBD 06, on its wheels, heading down the runway, and the
// region around it is loaded.
TEST(SimulatorStartGl, FactoryStartStandsTenMetresInsideKsbdRunway06)
{
    start_answering_notices();
    int r = msc.rwy_sel;
    EXPECT_EQ(rwy_num[r], 6);
    EXPECT_TRUE(apt_inreg[msc.apt_sel]) << "the region around KSBD is loaded";
    EXPECT_NEAR(flt.psi[0], rwy_hdng[r], 0.5f);
    EXPECT_NEAR(flt.psi[0], 67.0f, 1.5f);
    // Half the runway less 10 m back from its centre, along the heading.
    float cx = X_with_latlon(rwy_lat[r], rwy_lon[r]), cz = Z_with_lat(rwy_lat[r]);
    float back = 0.5f * rwy_len[r] - 10.0f;
    float h = rwy_hdng[r] * con.degtorad;
    EXPECT_NEAR(flt.pos_x[0], cx - back * sinf(h), 1.0f);
    EXPECT_NEAR(flt.pos_z[0], cz + back * cosf(h), 1.0f);
    EXPECT_NEAR(flt.pos_y[0], apt_h[msc.apt_sel] + pln[0].h_eqlbm, 0.05f);
    EXPECT_EQ(error_out(), joystick_notice);
}

// A stick that reads is taken, and nothing is said.
TEST(SimulatorStartGl, AStickAttachedStartsWithoutAnyAlert)
{
    ASSERT_EQ(host_test_joy_attach(), 0);
    start_simulator();
    EXPECT_EQ(set.joy_device, joy_first);
    EXPECT_EQ(error_out(), "");
}

// The radios come from the preferences, unless the avionics stack is on:
// then they start at their fixed frequencies whatever the file held.
TEST(SimulatorStartGl, TheAvionicsStackResetsTheRadiosThePreferencesHeld)
{
    for (int stack : {0, 1}) {
        write_prefs([&] {
            set.avionics_stack = stack;
            nav.nav1 = 10800;
            nav.nav2 = 11000;
            nav.com1 = 11850;
            nav.com2 = 13000;
            nav.adf = 330;
            set.out_cockpit[5] = 1;   // the data-output lists follow the file's selection
        });
        host_test_joy_detach_all();
        host_test_joy_attach();
        start_simulator();
        EXPECT_EQ(set.avionics_stack, stack);
        EXPECT_EQ(nav.nav1, stack ? 11170 : 10800) << stack;
        EXPECT_EQ(nav.nav2, stack ? 11170 : 11000) << stack;
        EXPECT_EQ(nav.com1, stack ? 12100 : 11850) << stack;
        EXPECT_EQ(nav.com2, stack ? 12100 : 13000) << stack;
        EXPECT_EQ(nav.adf, stack ? 210 : 330) << stack;
        EXPECT_EQ(set.cockpit_list[0], 5) << stack;
        EXPECT_EQ(error_out(), "") << stack;
        MACIBM_finishup();
    }
}

TEST(SimulatorStartGl, PreferencesNamingAnotherAirportStartThere)
{
    write_prefs([] { start_at("KRAL"); });
    start_answering_notices();
    int a = airport("KRAL");
    ASSERT_GE(a, 0);
    EXPECT_EQ(msc.apt_sel, a);
    EXPECT_EQ(msc.rwy_sel, apt_lo_ind[a]);
    EXPECT_TRUE(apt_inreg[a]) << "the region is the one around KRAL";
    EXPECT_NEAR(flt.pos_y[0], apt_h[a] + pln[0].h_eqlbm, 0.05f);
    EXPECT_EQ(error_out(), joystick_notice);
}

// Aircraft 1 is a second copy of whatever aircraft 0 ended up as, so a
// preferences file naming an aircraft that is gone or refused starts with
// the Cessna in both slots, at every launch. The refused one is named in a
// notice, which comes before the joystick's.
TEST(SimulatorStartGl, AMissingOrRefusedAircraftFallsBackInBothSlotsAtEveryLaunch)
{
    const std::string here = test_scratch_folder();
    const char* const damaged = "An error occurred during read-in of the aircraft file. "
                                "Either the file has been corrupted, or it is not really an aircraft file.";
    std::string old_version = read_file(shipped);
    old_version[1] = 45;
    write_file(here + "Old.acf", old_version);
    write_file(here + "Damaged.acf", "I\n");
    plane_variant("Foilless.acf", [](planestruct& a) { snprintf(a.Rafl0[4], sizeof a.Rafl0[4], "Gone.afl"); });
    plane_variant("Vno.acf", [](planestruct& a) { a.Vno = 0; });
    const std::string set_vno =
        "You need to change this in Airwright: choose 'Viewpoint' in the Standard menu, and enter its 'Vno (max in "
        "rough air)'.";
    struct {
        const char* file;
        std::string told;
    } cases[] = {
        {"Gone.acf", ""},
        {"Damaged.acf",
         path_alert_lines(damaged, here + "Damaged.acf",
                          std::string(not_an_aircraft) + " " + falls_back)},
        {"Old.acf", path_alert_lines("The following file is the wrong version for this version of Volanto:",
                                     here + "Old.acf",
                                     std::string("It is version 45; Volanto reads version 46. ") + falls_back)},
        {"Foilless.acf",
         path_alert_lines("The file below is used by the: left wing 1. An airfoil file could not be found! The name "
                          "of the airfoil is:",
                          std::string(PROGRAM_DIR) + "airfoils/Gone.afl", falls_back)},
        // The aircraft's file named in the rule's lines in Error.out and in
        // the notice: at the start the user did not choose it.
        {"Vno.acf",
         path_alert_lines("You entered a Vno of zero! The airplane in question is:", here + "Vno.acf", set_vno) +
             "You entered a Vno of zero! The airplane in question is:\n" + here + "Vno.acf\n" + set_vno + " " +
             falls_back + "\n\n"},
    };
    for (auto& c : cases) {
        std::string path = here + c.file;
        write_prefs([&] {
            snprintf(pln[0].C_file, sizeof pln[0].C_file, "%s", c.file);
            snprintf(pln[0].C_path, sizeof pln[0].C_path, "%s", path.c_str());
        });
        for (int launch = 1; launch <= 2; launch++) {
            SCOPED_TRACE(std::string(c.file) + ", launch " + std::to_string(launch));
            reset_suite_state();
            gdone = 0;
            start_answering_notices();
            EXPECT_EQ(gdone, 0);
            EXPECT_EQ(error_out(), c.told + joystick_notice);
            for (int p = 0; p < 2; p++) {
                EXPECT_STREQ(pln[p].C_file, default_plane_file) << p;
                EXPECT_EQ(pln[p].numen, 1) << p;
            }
            EXPECT_STREQ(pln[1].C_path, pln[0].C_path);
            MACIBM_finishup();
        }
    }
}

// A design that sits steeply on the ground flies, told once at each start:
// slot 1, loaded as a copy of the user's aircraft, says nothing of it.
TEST(SimulatorStartGl, ASteepDesignIsToldOnceAtTheStart)
{
    const std::string path = test_scratch_folder() + std::string("Steep.acf");
    plane_variant("Steep.acf", [](planestruct& a) { a.ngearY = a.mgearY + 6; });
    write_prefs([&] {
        snprintf(pln[0].C_file, sizeof pln[0].C_file, "Steep.acf");
        snprintf(pln[0].C_path, sizeof pln[0].C_path, "%s", path.c_str());
    });
    reset_suite_state();
    gdone = 0;
    start_answering_notices();
    EXPECT_EQ(gdone, 0);
    EXPECT_EQ(error_out(),
              path_alert_lines("This thing sits on the ground with an excessive attitute. The airplane in question is:",
                               path,
                               "Check up on the landing gear locations and heights in Airwright. I will let you go "
                               "flying, but you may encounter problems on the ground.") +
                  joystick_notice);
    for (int p = 0; p < 2; p++) EXPECT_STREQ(pln[p].C_file, "Steep.acf") << p;
    MACIBM_finishup();
}

// Closes the window, which quits as the Quit item does: the preferences
// saved name the airport id, and a new start reads them whole.
static void close_and_start_again(const char* id)
{
    host_test_push_event({HE_CLOSE, 0, 0, 0, 0});
    MACIBM_event_proc();
    EXPECT_EQ(gdone, 1);
    EXPECT_NE(read_file(prefs_path()).find(std::string("\n") + id + "\n"), std::string::npos);
    MACIBM_finishup();

    reset_suite_state();
    gdone = 0;
    start_answering_notices();
    EXPECT_EQ(error_out(), joystick_notice) << "the saved file reads whole";
}

// Closing the window quits as the Quit item does: the preferences are saved
// with the airport flown from, and the next start reads them and starts there.
TEST(SimulatorStartGl, AClosedWindowSavesThePreferencesTheNextStartReads)
{
    ASSERT_EQ(read_file(prefs_path()), "");
    start_answering_notices();
    start_at("KONT");
    set_fltvars(place_runway, 7);
    close_and_start_again("KONT");
    EXPECT_EQ(msc.apt_sel, airport("KONT"));
}

// Preferences cut short (as a full disk leaves them) no longer end every
// start: the start tells of them and keeps them aside, flies the factory
// start, and closing the window writes good preferences the next start reads.
TEST(SimulatorStartGl, PreferencesCutShortAreKeptAsideAndTheFactoryStartFlies)
{
    write_prefs([] { start_at("KRAL"); });
    const std::string cut = read_file(prefs_path()).substr(0, 100);
    write_file(prefs_path(), cut);
    start_answering_notices();
    EXPECT_EQ(error_out(), path_alert_lines(prefs_unread_line, prefs_path(),
                                            prefs_kept_aside("It is cut short: it ends at line 4.",
                                                             "Volanto 5.prf.damaged", "Volanto")) +
                               joystick_notice);
    EXPECT_EQ(gdone, 0);
    EXPECT_EQ(msc.apt_sel, airport("KSBD"));
    EXPECT_STREQ(pln[0].C_file, default_plane_file);
    EXPECT_EQ(read_file(prefs_path() + ".damaged"), cut);

    close_and_start_again("KSBD");
    EXPECT_EQ(read_file(prefs_path() + ".damaged"), cut);
}

// A configuration folder that cannot be made: a file named "volanto" in
// the configuration home, a file where a folder above it belongs, or a
// place the system refuses; or one whose path is too long for its files'
// paths, or for any path. The notice before the window names what is in
// the way, or the folder (as far as its path fits) and the reason, and says
// what follows; the factory start flies, and closing the window quits,
// saving nothing and saying nothing more; a file in the way is left as it is.
TEST(SimulatorStartGl, AConfigurationFolderThatCannotBeMadeOrIsTooLongIsToldAndTheFactoryStartFlies)
{
    const std::string scratch = test_scratch_folder();
    write_file(scratch + "notes", "the user's own notes\n");
    // Root passes any mode bits, but /sys takes no new entries even from root.
    const std::string refused = geteuid() == 0 ? "/sys/volanto-config/" : scratch + "locked/volanto/";
    if (geteuid() != 0) {
        std::filesystem::create_directory(scratch + "locked");
        std::filesystem::permissions(scratch + "locked",
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }
    // path_max - 40 characters before its last '/', whatever the scratch folder's length.
    std::string too_long_for_files = scratch;
    while (path_max - 40 - too_long_for_files.size() > 151) too_long_for_files += std::string(150, 'a') + "/";
    too_long_for_files += std::string(path_max - 40 - too_long_for_files.size(), 'c') + "/";
    std::filesystem::create_directories(too_long_for_files);
    const std::string too_long_for_any = too_long_for_files + std::string(100, 'd') + "/";
    auto too_long_notice = [](const std::string& named) {
        return path_alert_lines("The configuration folder's path is too long for Volanto:", named,
                                "Volanto starts with its factory settings and saves none this time: start it with "
                                "XDG_CONFIG_HOME set to a folder with a shorter path.");
    };
    // What the system says when asked to make it.
    std::error_code refusal;
    std::filesystem::create_directory(refused, refusal);
    struct {
        const char* what;
        std::string folder;     // "" for block_config_folder's
        std::string notice;
    } cases[] = {
        {"a file named volanto in the configuration home", "", ""},
        {"a file where a folder above it belongs", scratch + "notes/volanto/",
         config_blocked_notice(scratch + "notes", "Volanto")},
        {"a place the system refuses", refused,
         path_alert_lines("The configuration folder cannot be created:", refused,
                          refusal.message() + ". Volanto starts with its factory settings and saves none this time.")},
        {"a path with no room for the files' names", too_long_for_files, too_long_notice(too_long_for_files)},
        {"a path longer than any path", too_long_for_any, too_long_notice(too_long_for_any.substr(0, path_max - 1))},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.folder == refused && !refusal) {
            printf("Skipped \"%s\": the system made %s\n", c.what, refused.c_str());
            continue;
        }
        reset_suite_state();
        gdone = 0;
        if (c.folder.empty()) c.notice = config_blocked_notice(block_config_folder(), "Volanto");
        else host_test_config_folder(c.folder.c_str());
        int boxes = host_test_message_box_count();
        start_answering_notices();
        EXPECT_EQ(error_out(), c.notice + joystick_notice);
        EXPECT_EQ(host_test_message_box_count(), boxes + 1) << "told before the window, in the system's box";
        EXPECT_EQ(gdone, 0);
        EXPECT_EQ(msc.apt_sel, airport("KSBD"));
        EXPECT_STREQ(pln[0].C_file, default_plane_file);
        std::string told = c.notice + joystick_notice;
        if (c.folder == too_long_for_files || c.folder == too_long_for_any) {
            // A save the user asks for there (the screen's size) is told why it fails.
            EXPECT_STREQ(res_path, "");
            ogl_ready = 0;
            EXPECT_EQ(ouf_open(res_path, kind_text, 2), 0);
            ouf_close();
            ogl_ready = 1;
            told += "I could not save the file! It belongs in the configuration folder, whose path is too long.\n"
                    "Start the program with XDG_CONFIG_HOME set to a folder with a shorter path.\n"
                    "Nothing was written.\n\n";
            EXPECT_EQ(error_out(), told);
        }
        host_test_push_event({HE_CLOSE, 0, 0, 0, 0});
        MACIBM_event_proc();
        EXPECT_EQ(gdone, 1);
        EXPECT_EQ(error_out(), told) << "Quit said something more";
        MACIBM_finishup();
    }
    EXPECT_EQ(read_file(scratch + "notes"), "the user's own notes\n");
    EXPECT_EQ(read_file(scratch + "config home/volanto"), "the user's own notes\n");
}
