// Volanto's part of the tests' reset (the simulator's own clear, as its
// start-up calls it) and its test surroundings.
#include "test_support.h"
#include "volanto_support.h"
#include "Do_graph.h"
#include "Graphnif.h"
#include "Integ.h"
#include "gl_view.h"
#include "HL_GRAPH.h"
#include "host_test.h"
#include "HL_MNW.h"
#include "records.h"
#include "Do_atc.h"
#include "Fltcalc.h"
#include "Windows.h"
#include "Initpln.h"
#include "Startscn.h"
#include "Plane.h"
#include "Drplane.h"
#include "Add-ons.h"
#include "Initnav.h"
#include "Point.h"

#include <cmath>
#include <cstdio>
#include <cstring>

// The simulator's reset is its own run-state clear alone.
void reset_program_state(void) { clear_simulator_run_state(); }

// Each path is PROGRAM_DIR with a subfolder appended, so a test loads the shipped files; snprintf
// cuts any path at path_max.
void set_loader_paths(void)
{
    MACIBM_set_constants();
    snprintf(app_path, path_max, "%s", PROGRAM_DIR);
    snprintf(afl_path, path_max, "%sairfoils/", PROGRAM_DIR);
    snprintf(flp_path, path_max, "%sflaps/", PROGRAM_DIR);
    snprintf(tex_path, path_max, "%stextures/", PROGRAM_DIR);
    snprintf(obj_path, path_max, "%sadditional nav data/custom objects/", PROGRAM_DIR);
    snprintf(otx_path, path_max, "%sadditional nav data/custom object textures/", PROGRAM_DIR);
    snprintf(cus_path, path_max, "%sadditional nav data/custom terrain textures/", PROGRAM_DIR);
    env.reg_lat = 33;
    env.reg_lon = -119;
}

void lay_out_region_for_squares(void)
{
    env.reg_lat = 33;
    env.reg_lon = -119;
    env.reg_west_x = 0;
    env.reg_south_z = 0;
    // Degrees of longitude narrow with latitude: the width of one at 33 degrees is cos(33°) × 60,
    // about 50.3, in con.nmtomtrs units. Three of them give the east edge; two degrees of
    // latitude, 120, give the north edge, negative in z.
    float step = cosf(33 * con.degtorad) * 60 * con.nmtomtrs;
    env.reg_east_x = 3 * step;
    env.reg_north_z = -120 * con.nmtomtrs;
    // Grid columns 0, 59 and 118, on rows 0 and 79, take x = 0, step and 2 × step.
    for (int c = 0; c < 3; c++)
        for (int r = 0; r < 2; r++) planexyz[59 * c][79 * r][0] = c * step;
    apt_wrl_max = -1;
    rwy_wrl_max = -1;
    nav_wrl_max = 3;
    apt_lcl_max = -1;
}

// kinds must hold 100 counts; it is zeroed first. Slots 0 to obr.cursor inclusive are read. A type
// at or past obj_list_base counts as custom; a type below 0, or from 100 up to obj_list_base,
// counts nowhere.
void count_ring_kinds(int kinds[100], int* custom)
{
    for (int k = 0; k < 100; k++) kinds[k] = 0;
    *custom = 0;
    for (int s = 0; s <= obr.cursor; s++) {
        if (obj_type[s] >= obj_list_base) (*custom)++;
        else if (obj_type[s] >= 0 && obj_type[s] < 100) kinds[obj_type[s]]++;
    }
}

int open_loader_surroundings(void)
{
    ogl_ready = 0;
    // An Error.out that is already open is kept, so alerts from the test's own set-up stay in it.
    if (!err.is_open()) err.open("Error.out", std::ios::out | std::ios::trunc);
    set_loader_paths();
    host_test_audio_no_device(1);
    dispose_sound();
    // The result is init_sound's, taken after dispose_sound while the host's test hook reports no
    // audio device; msc.snd_ok is set to 1 whatever it returned.
    int opened = init_sound();
    msc.snd_ok = 1;
    if (trk.is_open()) trk.close();
    // "Volanto.out" is reopened empty in the test's folder each time.
    trk.open("Volanto.out", std::ios::out | std::ios::trunc | std::ios::binary);
    return opened;
}

void close_loader_surroundings(void)
{
    if (trk.is_open()) trk.close();
    dispose_sound();
}

void load_shipped_world(void)
{
    // The reset clears the constants, so the path and constants are set after it, just before the
    // databases load.
    reset_suite_state();
    snprintf(app_path, path_max, "%s", PROGRAM_DIR);
    MACIBM_set_constants();
    initing = 0;
    ogl_ready = 0;
    load_world_databases();
}

int stand_cessna_at_ksbd(void)
{
    reset_suite_state();
    set_loader_paths();
    if (!err.is_open()) err.open("Error.out", std::ios::out | std::ios::trunc);
    ogl_ready = 0;
    initing = 0;
    host_test_audio_no_device(1);
    host_test_clock(1000, 0);
    init_gen();
    load_world_databases();
    hard_prefs();
    // The plane's path is PROGRAM_DIR, then default_plane_folder, then default_plane_file.
    snprintf(pln[0].C_path, sizeof pln[0].C_path, "%s%s%s", PROGRAM_DIR, default_plane_folder, default_plane_file);
    snprintf(pln[0].C_file, sizeof pln[0].C_file, "%s", default_plane_file);
    // A plane that does not load returns 0 before the region and flight are set up.
    if (!load_plane(0)) return 0;
    load_texes();   // the region, as start-up loads it: the first second finds nothing to reload
    set_fltvars(place_runway, place_on_runway);
    return 1;
}

std::string flight_start(void)
{
    char line[160];
    // The airport shows as "none" when msc.apt_sel is outside the table; "%.4s" keeps at most four
    // characters of its id, and the positions are rounded to whole numbers.
    const char* id = airport_in_table(msc.apt_sel) ? apt_id[msc.apt_sel] : "none";
    snprintf(line, sizeof line, "%.4s runway %d, region %d %d, at %.0f %.0f", id, msc.rwy_sel, env.reg_lat,
             env.reg_lon, flt.pos_x[0], flt.pos_z[0]);
    return line;
}

static shell_calls shell_before_start;
static int notices_answered;
// An alert drawn again (a repaint) is no new notice.
static void answer_each_notice(int window)
{
    // The hook answers an alert only as it opens: when win_alert starts while it is already the
    // top window, it is a repaint and passes through unanswered.
    int opens = window == win_alert && mnw.topwin != win_alert;
    shell_before_start.MACIBM_startwind(window);
    if (!opens) return;
    notices_answered++;
    // The saved hook runs first, then a Return is queued to answer the alert.
    host_test_push_key(VK_RETURN, 0);
}

int answering_notices(const std::function<void()>& call)
{
    // The whole shell is saved and put back after the call, so only MACIBM_startwind differs while
    // it runs.
    shell_before_start = shell;
    shell.MACIBM_startwind = answer_each_notice;
    notices_answered = 0;
    call();
    shell = shell_before_start;
    return notices_answered;
}

void start_answering_notices(void) { answering_notices(start_simulator); }

int start_shipped_on_display(int frames)
{
    host_test_clock(0, 50);
    // A joystick that cannot be attached, an ended run (gdone) or any line in Error.out each
    // return 0 before any frame runs.
    if (host_test_joy_attach() != 0) return 0;
    start_simulator();
    if (gdone || error_out() != "") return 0;
    host_test_push_event({HE_PAINT, 0, 0, 0, 0});
    for (int f = 0; f < frames; f++) MACIBM_event_proc();
    // Success means the main window is on top after the paint and the frames.
    return mnw.topwin == win_main;
}

void start_frame_over_flat_ground(void)
{
    reset_suite_state();
    // A preferences file is written into the test's configuration folder before MACIBM_init, so
    // that start reads it.
    write_file(std::string(test_scratch_folder()) + "config/XRes 5.prf", "I\n2 version\n1024\n768\n24\n");
    MACIBM_init();
    to_array = 0;
    mnw.x = mnw.y = 0;
    lay_flat_ground();
    region_loads = 1;
    env.reg_lat = 33, env.reg_lon = -119;
    flt.lat = 34, flt.lon = -117.5f;
    // The plane is set 50 past grid point (50, 50) in x and z, inside that cell of the flat
    // ground, at the height given as env.ground_h.
    flt.pos_x[0] = 5050, flt.pos_y[0] = 100, flt.pos_z[0] = -5050;
    env.ground_h = 100;
    scn.zoom = 1, scn.plane_size = 10;
    msc.dt = 0.05f, msc.time_of_day = 12 * 3600;
    atm.cloud_type = 1, atm.wx_factor = 1, atm.visibility = atm.vis_eff = 5000;
    set.view_id = view_forwards;
    pln[0].HUDtype = hud_none;
}

void lay_flat_ground(void)
{
    for (int i = 0; i < region_grid_x; i++)
        for (int j = 0; j < region_grid_z; j++) {
            // Grid points lie 100 apart, x growing with i and z falling with j, all at height 0;
            // point (50, 50) is (5000, 0, -5000), the plane's place and cell.
            planexyz[i][j][0] = 100.0f * (float)i;
            planexyz[i][j][1] = 0;
            planexyz[i][j][2] = -100.0f * (float)j;
        }
    env.plane_cell_i = 50;
    env.plane_cell_j = 50;
    flt.pos_x[0] = 5000;
    flt.pos_z[0] = -5000;
}

void give_plane_own_panel(void)
{
    std::string base = std::string(test_scratch_folder()) + "own panel/Plane";
    // Rows 340 to 559, counted from the bottom, are 0xFF00FF and the rest 0x303840; C_path below
    // is the same base with ".acf", so the bitmap shares the plane file's stem.
    write_test_bmp(base + " panl.BMP", 800, 582, [](int, int y) { return y >= 340 && y < 560 ? 0xFF00FF : 0x303840; });
    snprintf(pln[0].C_path, sizeof pln[0].C_path, "%s.acf", base.c_str());
}

void start_panel_window(void)
{
    reset_suite_state();
    MACIBM_init();
    to_array = 0;
    mnw.topwin = win_main;
    mnw.x = mnw.y = 0;
    mnw.XRAT = mnw.YRAT = 1;
    glViewport(0, 0, 800, 600);
    ortho_camera(0, 800, 0, 600, 1, false);
    OGL_setstate(0, 0, 0, 0);
}

void start_panel_picture(void)
{
    reset_suite_state();
    MACIBM_set_constants();
    // Colour k is given red k + 1 over 255, so a pixel in colour k holds red byte k + 1, and
    // rgb_colour reads it back as k; the zeroed array reads -1 where nothing was drawn.
    for (int k = 0; k < 80; k++) OGL_assigncolor(k, (float)(k + 1) / 255.0f, 0, 0);
    memset(rgb_array, 0, sizeof rgb_array);
    to_array = 1;
}

double dial_law(double knots)
{
    const planestruct& a = pln[0];
    // Speeds are taken as given when asi_units is 2, else scaled by 1.1507795.
    double u = a.asi_units == 2 ? knots : knots * 1.1507795;
    double p = a.ASpwr;
    // The dial runs from 0 at Vmin to 330 at Vmax along u^p: with p 1, Vmin 40 and Vmax 200, 120
    // gives 80 × 330 / 160 = 165.
    return (pow(u, p) - pow(a.Vmin, p)) * 330 / (pow(a.Vmax, p) - pow(a.Vmin, p));
}

void lay_out_test_piston(int panel, std::function<void(planestruct&)> also)
{
    planestruct& a = pln[0];
    a.paneltype = panel;
    a.radiotype = radios_left;
    a.AStype = asi_linear;
    a.VVItype = vvi_fine;
    a.TStype = turn_needle;
    a.numen = 1;
    a.entype = engine_carbureted;
    a.asi_units = 2;
    a.Vso = 47, a.Vs = 55, a.Vno = 129, a.Vne = 163;
    // Slots 1 to 8 each hold the instrument of their own number.
    for (int slot = 1; slot <= 8; slot++) a.ins_of_loc[slot] = slot;
    // The caller's changes come before set_panel_layout, so the layout is built from them.
    if (also) also(a);
    set_panel_layout();
    ins.altim_set = 29.92f;
}

void lay_out_test_turboprop(int tape, int ecam)
{
    planestruct& a = pln[0];
    a.paneltype = panel_dials, a.radiotype = radios_left, a.AStype = asi_linear, a.VVItype = vvi_fine;
    a.Vso = 47, a.Vne = 156;
    for (int slot = 1; slot <= 8; slot++) a.ins_of_loc[slot] = slot;
    a.numen = 1, a.entype = engine_turboprop;
    a.omegamax = 1350 * con.rpmtorsc;
    a.gearrat = 2;
    a.mpmax = 30;
    a.pmax = 500000;
    a.sfc = 0.5f;
    a.tape = tape;
    a.ecam = ecam;
    set_panel_layout();
}

std::string rgb_region(int x0, int y0, int x1, int y1)
{
    std::string s;
    // The picture is 800 pixels a row, 3 bytes a pixel; the rectangle is inclusive, so x0 10 to x1
    // 12 copies 9 bytes a row.
    for (int y = y0; y <= y1; y++) s.append((const char*)rgb_array + (y * 800 + x0) * 3, (size_t)(x1 - x0 + 1) * 3);
    return s;
}

int rgb_colour(int x, int y) { return (int)rgb_array[(y * 800 + x) * 3] - 1; }

std::set<int> rgb_columns(int colour, int y, int x0, int x1)
{
    std::set<int> got;
    for (int x = x0; x <= x1; x++)
        if (rgb_colour(x, y) == colour) got.insert(x);
    return got;
}

// The 5 x 7 cell whose bottom-left dot is (x, y), rows top to bottom: the
// dots lit in any colour, or with colour 0 or more only those lit in it.
static std::string cell_dots(int x, int y, int colour = rgb_any_colour)
{
    std::string dots;
    for (int r = 0; r < 7; r++)
        for (int c = 0; c < 5; c++) {
            // Row r of the cell counts down from y + 6, so the string reads top to bottom, 35 dots
            // in all.
            const unsigned char* p = rgb_array + ((y + 6 - r) * 800 + x + c) * 3;
            int lit = colour == rgb_any_colour ? p[0] || p[1] || p[2] : rgb_colour(x + c, y + 6 - r) == colour;
            dots += lit ? '#' : '.';
        }
    return dots;
}

int rgb_shows(int x, int y, const char* text, int advance, int colour)
{
    for (int k = 0; text[k]; k++) {
        // A space must be all 35 dots unlit; checking stops at the first cell that differs.
        std::string want = text[k] == ' ' ? std::string(35, '.') : std::string(font_dots_of(text[k]));
        if (cell_dots(x + k * advance, y, colour) != want) return 0;
    }
    return 1;
}

std::string rgb_text(int x, int y, int count, int advance, int colour)
{
    std::string text;
    for (int k = 0; k < count; k++) {
        std::string dots = cell_dots(x + k * advance, y, colour);
        // A blank cell reads ' '; a lit one is tried against characters 33 to 96 and stays '?'
        // when none match, so small letters never read back.
        char got = dots.find('#') == std::string::npos ? ' ' : '?';
        for (int ch = 33; ch < 97 && got == '?'; ch++)
            if (dots == font_dots_of((char)ch)) got = (char)ch;
        text += got;
    }
    return text;
}

std::string rgb_whole(void) { return std::string((const char*)rgb_array, rgb_array_bytes); }

std::string rgb_first_difference(const std::string& got, const std::string& want)
{
    for (size_t k = 0; k < got.size(); k += 3)
        if (got.compare(k, 3, want, k, 3) != 0) {
            // The byte offset becomes a pixel index, then x = index % 800 and y = index / 800:
            // offset 2403 is pixel 801, at (1, 1).
            int i = (int)(k / 3);
            return "first at (" + std::to_string(i % 800) + ", " + std::to_string(i / 800) + "): colour " +
                   std::to_string((int)(unsigned char)got[k] - 1) + ", not " +
                   std::to_string((int)(unsigned char)want[k] - 1);
        }
    return "";
}
