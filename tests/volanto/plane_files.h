// The shipped aircraft and the loader's own texts, for the tests that load
// aircraft: its file, changed copies of it, and loading a file into a slot
// under a name.
#pragma once
#include <gtest/gtest.h>

#include "HL_FILE.h"
#include "Hl_types.h"
#include "Initpln.h"
#include "records.h"
#include "test_support.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

inline const std::string shipped_folder = std::string(PROGRAM_DIR) + default_plane_folder;
inline const std::string shipped = shipped_folder + default_plane_file;

// What Error.out holds of a damaged aircraft file at path, after saying what
// happens instead.
inline std::string read_in_alert(const std::string& path, const std::string& after)
{
    return path_alert_lines("An error occurred during read-in of the aircraft file. "
                            "Either the file has been corrupted, or it is not really an aircraft file.",
                            path, after);
}
inline const char* const falls_back = "I will load the default Cessna 172 instead.";
// What the notice says in flight, where the aircraft flown stays.
inline const char* const keeps_aircraft = "The aircraft you had stays.";
// What the fatal alert says of a file of the default aircraft.
inline const char* const restore_file =
    "Nothing stands in for the default Cessna 172: move this file away, then build the suite again.";
// What it says of a shipped file of the default aircraft that is not there.
inline const char* const restore_missing =
    "Nothing stands in for the default Cessna 172: the next build of the suite writes it again.";
// What the notices say of a file that is no aircraft, and of one whose values are not an aircraft's.
inline const char* const not_an_aircraft = "It is not an aircraft file: its header is not the header of one.";
inline const char* const values_damaged = "It holds values no such file holds: it is damaged.";

// A system plane's file in the program folder given (ending in '/').
inline std::string system_plane_path(const std::string& program_folder, const char* name)
{
    return program_folder + "planes/System Planes (don't move)/" + name + "/" + name + ".acf";
}

// Loads path into slot p as the program does, the caller naming the file.
inline int load_named(int p, const std::string& path = shipped, const char* file = default_plane_file)
{
    snprintf(pln[p].C_path, sizeof pln[p].C_path, "%s", path.c_str());
    snprintf(pln[p].C_file, sizeof pln[p].C_file, "%s", file);
    return load_plane(p);
}

// The shipped aircraft in its file's units (feet, pounds), changed and saved
// here under name (slot 1 is the scratch); its path.
inline std::string plane_variant(const char* name, const std::function<void(planestruct&)>& change)
{
    EXPECT_EQ(read_plane_file(1, shipped.c_str(), 1, nullptr), 1);
    change(pln[1]);
    EXPECT_EQ(write_plane_file(1, name), 1);
    return std::string(test_scratch_folder()) + name;
}

// The aircraft, in SI, made a helicopter: its propeller the main rotor, with
// a tail rotor of 1 m, as the design checks want of every rotor.
inline void make_helicopter(planestruct& a)
{
    a.is_heli = 1;
    a.semilen[part_tail_rotor] = 1;
}

// The report written to trk so far.
inline std::string plane_report(void)
{
    trk.flush();
    return read_file("Volanto.out");
}

// Every record the flight keeps: both slots and their airfoils, the panel
// layout with the lever and gauge columns, and the flight's, the
// miscellaneous, settings, navigation, atmosphere, environment, autopilot
// and reliability records. A refused load must leave all of it as it was,
// byte for byte, whatever loading wrote on the way.
struct flown_region {
    const char* name;
    const void* at;
    size_t size;
};

inline std::vector<flown_region> flown_regions(void)
{
    return {{"pln[0]", &pln[0], sizeof pln[0]}, {"pln[1]", &pln[1], sizeof pln[1]}, {"afl[0]", &afl[0], sizeof afl[0]},
            {"afl[1]", &afl[1], sizeof afl[1]}, {"ins", &ins, sizeof ins},          {"thro_x", thro_x, sizeof thro_x},
            {"prop_x", prop_x, sizeof prop_x},   {"mixt_x", mixt_x, sizeof mixt_x},  {"en_x", en_x, sizeof en_x},
            {"en_y", en_y, sizeof en_y},         {"osh", &osh, sizeof osh},          {"flt", &flt, sizeof flt},
            {"msc", &msc, sizeof msc},           {"set", &set, sizeof set},          {"nav", &nav, sizeof nav},
            {"atm", &atm, sizeof atm},           {"env", &env, sizeof env},          {"ott", &ott, sizeof ott},
            {"rel", &rel, sizeof rel}};
}

// Their bytes now, region by region.
inline std::vector<std::string> flown_state(void)
{
    std::vector<std::string> bytes;
    for (const flown_region& r : flown_regions()) bytes.emplace_back((const char*)r.at, r.size);
    return bytes;
}

// "" when nothing moved since kept was taken, else the first region that did.
inline std::string flown_state_change(const std::vector<std::string>& kept)
{
    std::vector<std::string> now = flown_state();
    std::vector<flown_region> regions = flown_regions();
    for (size_t k = 0; k < regions.size(); k++)
        if (k >= kept.size() || now[k] != kept[k]) return regions[k].name;
    return "";
}
