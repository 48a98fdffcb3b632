// Airwright's files: the aircraft file (Save, Save As, Open and the
// question before a design is lost), the airfoils' thickness and the
// preferences "Airwright.prf".
//   the question before a design is lost
//   saving
//   opening
//   airfoil thickness
//   preferences
#include "Init.h"
#include "UPDATA.h"
#include "../simulator/Drplane.h"
#include "HL_BTN.h"
#include "HL_FILE.h"
#include "HL_FUNCT.h"
#include "HL_MNW.h"

#include <cmath>
#include <cstdio>
#include <cstring>

const int prefs_version = 511;

// ---- the question before a design is lost -----------------------------------------

int do_new_thing(void)
{
    if (!msc.dirty) return 1;
    switch (init_calls.MACIBM_nuke_alert(pln[0].C_file)) {
    case nuke_save:
        // Only a design on the disk may go: a cancelled or failed save
        // stops the command that asked.
        if (!writeplane(0)) return 0;
        msc.dirty = 0;
        return 1;
    case nuke_discard: return 1;
    default: return 0;
    }
}

// ---- saving ---------------------------------------------------------------------

static const char* const plane_extension = ".acf";
static const char* const planes_folder = "planes/";

// The save dialog for a name, which it starts on without ".acf" so that a
// long name still fits its typed line whole: into file and path with ".acf"
// added unless it is there. path comes in as the design's file, which the
// dialog replaces without asking; a design never saved has none. 0 when
// cancelled, or after a notice when the name will not do.
static int ask_plane_name(char* file, char* path)
{
    if (!msc.has_file) path[0] = 0;
    // Left to itself the dialog shows the folder it showed last: a copy
    // belongs beside the design's file, and a new design among the aircraft,
    // in the program folder's "planes" (where there is one).
    const char* slash = strrchr(path, '/');
    if (slash) snprintf(wrk_path, path_max, "%.*s", (int)(slash - path + 1), path);
    else {
        char planes[path_max];
        if (snprintf(planes, sizeof planes, "%s%s", app_path, planes_folder) < (int)sizeof planes &&
            host_is_folder(planes))
            memcpy(wrk_path, planes, path_max);
    }
    if (name_ends_in(file, plane_extension)) file[strlen(file) - strlen(plane_extension)] = 0;
    if (!init_calls.MACIBM_opensave(win_save, kind_aircraft, file, path)) return 0;
    // A name typed without the extension would be saved where no dialog
    // shows it again.
    return take_saved_name(file, path, plane_extension, "aircraft");
}

int writeplane(int ask)
{
    planestruct& a = pln[0];
    char file[sizeof a.C_file], path[sizeof a.C_path], name[sizeof a.C_name];
    snprintf(file, sizeof file, "%s", a.C_file);
    snprintf(path, sizeof path, "%s", a.C_path);
    if ((!msc.has_file || ask) && !ask_plane_name(file, path)) return 0;

    // The names go into the file with it; a failed write leaves the design
    // under its old names, as the old file on the disk still is.
    char old_file[sizeof a.C_file], old_path[sizeof a.C_path], old_name[sizeof a.C_name];
    memcpy(old_file, a.C_file, sizeof old_file);
    memcpy(old_path, a.C_path, sizeof old_path);
    memcpy(old_name, a.C_name, sizeof old_name);
    snprintf(name, sizeof name, "%s", file);
    if (name_ends_in(name, plane_extension)) name[strlen(name) - strlen(plane_extension)] = 0;
    snprintf(a.C_file, sizeof a.C_file, "%s", file);
    snprintf(a.C_path, sizeof a.C_path, "%s", path);
    snprintf(a.C_name, sizeof a.C_name, "%s", name);
    if (!write_plane_file(0, a.C_path)) {
        memcpy(a.C_file, old_file, sizeof old_file);
        memcpy(a.C_path, old_path, sizeof old_path);
        memcpy(a.C_name, old_name, sizeof old_name);
        return 0;
    }
    msc.has_file = 1;
    return 1;
}

// ---- opening ----------------------------------------------------------------------

static const char* const design_stays = "The design you had open stays as it was.";

void openplane(int at_start)
{
    // Slot 1 is the scratch: the design in slot 0 is replaced only by a
    // file read whole whose counts and codes the drawing can index by.
    char file[sizeof pln[0].C_file], path[sizeof pln[0].C_path];
    snprintf(file, sizeof file, "%s", pln[0].C_file);
    snprintf(path, sizeof path, "%s", pln[0].C_path);
    if (!at_start && !init_calls.MACIBM_opensave(win_open, kind_aircraft, file, path)) return;
    char found[path_max];                      // the file as found on the disk
    int got = read_plane_file(1, path, plane_read_damaged, found);
    if (got == 1 && !plane_within_bounds(1)) {
        set_inf_fault(fault_values, found);
        got = -1;
    }
    if (got != 1) {
        memset(&pln[1], 0, sizeof pln[1]);
        // The last design at start-up is only a convenience: the new design
        // start-up made stays, untitled again, and the user hears why.
        if (at_start) {
            snprintf(pln[0].C_file, sizeof pln[0].C_file, "%s", untitled_plane);
            snprintf(pln[0].C_path, sizeof pln[0].C_path, "%s", untitled_plane);
            plane_read_notice(found, "Airwright starts on a new design instead.");
        }
        else if (got == 0)
            MACIBM_path_alert("I am unable to open the airplane! Sorry!!! I am trying to open:", path, design_stays,
                              alert_notice);
        else plane_read_notice(found, design_stays);
        return;
    }
    pln[0] = pln[1];
    memset(&pln[1], 0, sizeof pln[1]);
    planestruct& a = pln[0];
    snprintf(a.C_file, sizeof a.C_file, "%s", file);
    snprintf(a.C_path, sizeof a.C_path, "%s", path);
    // Any mode but the helicopter's is the airplane's: the menus mark one.
    a.is_heli = a.is_heli != 0;
    assign_design_thickness(0);
    load_plane_geo(1, 0, 0, 0);
    clear_section_pick_state();
    msc.dirty = 0;
    msc.has_file = 1;
    if (a.ADFtype != adf_slaved_card) a.ADFtype = adf_fixed_card;
    if (a.TStype != turn_needle) a.TStype = turn_miniature_aircraft;
}

// ---- airfoil thickness --------------------------------------------------------------

// What reading an airfoil's thickness met.
static const int foil_read = 1;
static const int foil_none = 0;        // no name, or no file by it: no airfoil yet
static const int foil_refused = -1;    // a file there that is no airfoil we read; inf_fault says why

static const char* const as_airfoil = "an airfoil file";

// The first constant of the airfoil named, its thickness ratio, into
// thickness; 0 unless read.
static int read_foil_thickness(const char* foil_name, float* thickness)
{
    *thickness = 0;
    // One cut short here inf_open refuses as too long.
    char path[path_max];
    if (!foil_name[0]) return foil_none;
    snprintf(path, sizeof path, "%s%s", afl_path, foil_name);
    // Scanned softly from the header on: a file cut anywhere is not one.
    soft_scan soft;
    int result = foil_refused;
    char found[path_max];                      // the scans name the file as found
    if (inf_open(path, kind_text, afl_file_version, 0, found)) {
        int code = intscan(found);
        if (!scan_failed && code != afl_device_code) {
            set_inf_fault(fault_foreign, found);
        } else {
            char word[40];
            rln(found);
            wrdscan(word, found, sizeof word, 0);
            float value = fltscan(found);
            if (!scan_failed && !std::isfinite(value)) set_inf_fault(fault_values, found);
            else if (!scan_failed) {
                *thickness = value;
                result = foil_read;
            }
        }
    } else if (!inf_fault_there()) {
        result = foil_none;
    }
    inf1.close();
    inf1.clear();
    return result;
}

void assign_foil_thickness(const char* foil_name, int part, int tip)
{
    if (read_foil_thickness(foil_name, &afl[0].trat[part][tip]) != foil_refused) return;
    char words[line_max], after[2 * line_max];
    inf_fault_words(words, sizeof words, as_airfoil);
    snprintf(after, sizeof after, "%s This part is drawn flat until you choose an airfoil that reads.", words);
    // A file of another kind is no airfoil chosen at all.
    MACIBM_path_alert(inf_fault.kind == fault_foreign ? "You didn't select a foil!" : "This airfoil file cannot be read:",
                      inf_fault.path, after, alert_notice);
}

void assign_design_thickness(int every_part)
{
    planestruct& a = pln[0];
    // One notice for the design: a file that many parts name is one file
    // to the user, told once.
    const char* refused[2 * (part_pylon_last + 1)];
    int n_refused = 0;
    char first[path_max], words[line_max];
    for (int part = part_prop_first; part <= part_pylon_last; part++) {
        int used = every_part || !a.is_heli || part == part_main_rotor || part == part_tail_rotor ||
                   (part >= part_hstab_left && part <= part_vstab_2);
        if (!used) continue;
        for (int tip = 0; tip <= 1; tip++) {
            const char* name = tip ? a.Tafl0[part] : a.Rafl0[part];
            if (read_foil_thickness(name, &afl[0].trat[part][tip]) != foil_refused) continue;
            int told = 0;
            for (int k = 0; k < n_refused && !told; k++) told = strcmp(refused[k], name) == 0;
            if (told) continue;
            if (n_refused == 0) {
                inf_fault_words(words, sizeof words, as_airfoil);
                snprintf(first, sizeof first, "%s", inf_fault.path);
            }
            refused[n_refused++] = name;
        }
    }
    if (n_refused == 0) return;
    static const char* const surfaces_them =
        " The surfaces that use them are drawn flat until you choose other airfoils in the Expert menu.";
    char after[2 * line_max];
    if (n_refused == 1)
        snprintf(after, sizeof after,
                 "%s The surfaces that use it are drawn flat until you choose another airfoil in the Expert menu.",
                 words);
    else if (n_refused == 2)
        snprintf(after, sizeof after, "%s Another of its airfoil files cannot be read either.%s", words, surfaces_them);
    else
        snprintf(after, sizeof after, "%s %d more of its airfoil files cannot be read either.%s", words,
                 n_refused - 1, surfaces_them);
    MACIBM_path_alert("An airfoil file this design names cannot be read:", first, after, alert_notice);
}

// ---- preferences --------------------------------------------------------------------

// A path line as long as the field or longer was cut: it may name another file.
static int fits_path(const char* line) { return strlen(line) < (size_t)path_max; }

// A file there that does not read whole is told and put aside; a missing one is silent.
static int prefs_unread(void)
{
    put_unread_prefs_aside();
    return 0;
}

// Every number of the file, with the range Airwright holds it in: the view
// keys move the view a twentieth at a time without a bound, which a shift
// of a thousand leaves far off the screen, and turn it one turn either way.
struct prefs_ranges {
    value_range shift = {"the view's shift", -1000, 1000};
    value_range angle = {"a view angle in degrees", -360, 360};
    value_range flag = {"a switch, 1 or 0", 0, 1};
};
static const prefs_ranges prefs_range = {};

int read_airwright_prefs(void)
{
    // Read whole or not at all, from the header on; what follows the reading
    // is a notice or the values' taking, which read no file.
    soft_scan soft;
    char found[path_max];                      // the scans name the file as found
    if (!inf_open(prf_path, kind_text, prefs_version, 0, found)) {
        inf1.close();
        inf1.clear();
        return prefs_unread();
    }
    const prefs_ranges& r = prefs_range;
    float view_dx = fltscan_in(r.shift, found);
    float view_dy = fltscan_in(r.shift, found);
    float view_pitch = fltscan_in(r.angle, found);
    float view_heading = fltscan_in(r.angle, found);
    float view_roll = fltscan_in(r.angle, found);
    int draw_wire = intscan_in(r.flag, found);
    int sky_on = intscan_in(r.flag, found);
    rln(found);
    char file[path_max + 1], path[path_max + 1];
    strscan(file, found, sizeof file);
    strscan(path, found, sizeof path);
    int failed = scan_failed;
    int whole = !failed && fits_path(file) && fits_path(path);
    inf1.close();
    inf1.clear();
    if (!whole) {
        if (!failed) set_inf_fault(fault_values, found);
        return prefs_unread();
    }
    msc.view_dx = view_dx;
    msc.view_dy = view_dy;
    // The view keys wrap one turn at a time: the angles start inside one.
    msc.view_pitch = fltwrap_all(view_pitch, 0, 360);
    msc.view_heading = fltwrap_all(view_heading, 0, 360);
    msc.view_roll = fltwrap_all(view_roll, 0, 360);
    mnw.draw_wire = draw_wire;
    msc.sky_on = sky_on;
    // Both fit their fields: fits_path held them shorter.
    memcpy(pln[0].C_file, file, strlen(file) + 1);
    memcpy(pln[0].C_path, path, strlen(path) + 1);
    return 1;
}

void open_last_design(void)
{
    // A design never saved leaves the untitled name, which is no file.
    if (read_airwright_prefs() && pln[0].C_path[0] && strcmp(pln[0].C_path, untitled_plane) != 0) openplane(1);
}

int write_airwright_prefs(void)
{
    // The start's notice said Quit leaves that file as it is.
    if (prefs_held_back) return 0;
    if (!ouf_open(prf_path, kind_text, prefs_version)) return 0;
    ouf << msc.view_dx << '\n' << msc.view_dy << '\n';
    ouf << msc.view_pitch << '\n' << msc.view_heading << '\n' << msc.view_roll << '\n';
    ouf << (mnw.draw_wire ? 1 : 0) << '\n' << (msc.sky_on ? 1 : 0) << '\n';
    ouf << pln[0].C_file << '\n' << pln[0].C_path << '\n';
    return ouf_close();
}
