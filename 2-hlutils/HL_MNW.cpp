// The library shell: start-up, the window procedure, the frame loop and key
// routing, alerts, the library's own windows, shutdown and the menus.
//
// Sections (grep "---- name"): globals (the shell's call record and its run
// state), start-up, display mode, progress bar, window procedure, frame loop,
// keys, alerts, library windows, shutdown, menus.
#include "HL_MNW.h"
#include "HL_BTN.h"
#include "HL_FILE.h"
#include "HL_FUNCT.h"
#include "HL_GRAPH.h"
#include "Hl_joy.h"
#include "Hl_sound.h"
#include "program.h"
#include "records.h"

#include <GL/gl.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// ---- globals -------------------------------------------------------------

int active_inst = 0;
int active_windstyle = 0;
float lookup_sin[361], lookup_cos[361];
char app_path[path_max], wrk_path[path_max], afl_path[path_max], flp_path[path_max];
char tex_path[path_max], obj_path[path_max], otx_path[path_max], cus_path[path_max];
char sit_path[path_max], cd_path[path_max], prf_path[path_max], res_path[path_max];
std::ofstream err;
int ogl_ready = 0;
int gdone = 0;
int is_3dfx = 0;
int initing = 1;
int got_event = 0;
int up_handled = 0;
int return_hit = 0;
char g_cs0[line_max], g_cs1[line_max], g_cs2[line_max], g_cs3[line_max], g_cs4[line_max];

// What the shell keeps from call to call for the whole run, at its start values.
struct shell_run_state {
    int first_frame = 1;                // the frame loop has not read a tick yet
    unsigned first_ms = 0;              // its first tick: time_elapsed counts from it
    float last_mx = 999, last_my = 999; // the mouse at the last frame; at first off the screen
    float tip_timer = 0;                // when the mouse last moved or clicked
    float click_time = 0, repeat_time = 0;  // the held button's press and its last repeat
    int desktop_known = 0;              // the desktop's mode, taken before the first switch
    host_mode desktop = {0, 0, 0};
    float progress = 6;                 // the progress bar's position
    float menu_cursor = 10;             // where the next title goes on the menu bar
    int quit_pending = 0;               // a close request waits for the main view
    int windows_opened = 0;             // windows put on top so far, one after another
    int key_window = -1, key_windows = -1;  // the last key's press: the window it met, and windows_opened then
    int key_routed = 0;                 // the last key code went to a handler of the simulator's own
    int frame_pressed = 0;              // a press (or its repeat) came in this frame
    float changing_time = -1;           // a press closed or opened a window: when (-1 none)
    float changing_x = 0, changing_y = 0;   //   and where on the screen
    int pointer_known = 0;              // the pointer's place on the screen, once the mouse has said it
    float pointer_x = 0, pointer_y = 0;
};
static shell_run_state shell_run;

void clear_shell_run_state(void) { shell_run = shell_run_state(); }

shell_calls shell = {
#ifdef PROG_VOLANTO
    update_scene_3d, update_panel, update_scene_2d, freeviews_keys, function_key, yoke_key,
    manage_das, end_simulator_output,
#else
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
#endif
    OGL_plot_background,
    APPLICATION_update,
    APPLICATION_handlekey,
    APPLICATION_handlemenu,
    MACIBM_startwind,
    MACIBM_draw_menu,
    MACIBM_draw_tooltip,
    OGL_sbuf,
};

// ---- start-up ------------------------------------------------------------

// A program folder whose paths the program cannot build: fatal before the
// window exists, so the system message box and "Error.out" name the folder.
static void refuse_folder(const char* folder)
{
    char line[100];
    snprintf(line, sizeof line, "The program folder's path is too long for %s:", program_name);
    MACIBM_path_alert(line, folder, "", alert_fatal);
}

// What a start without the configuration folder goes on with, into goes_on
// (line_max); Quit saves no preferences that run.
static void config_folder_left(char* goes_on)
{
    prefs_held_back = 1;
    if (prefs_written)
        snprintf(goes_on, line_max, "%s starts with its factory settings and saves none this time", program_name);
    else snprintf(goes_on, line_max, "%s goes on without it", program_name);
}

// The configuration folder holds only preferences, which the programs can
// start without: one that cannot be made is a notice before the window,
// naming what is in the way, and the program starts with its factory
// settings. Its paths still name the files there, so that reading them
// finds none; Quit saves none (prefs_held_back), and a save the user asks
// for is told why it fails.
static void config_folder_unmade(const char* folder, const char* why)
{
    char reason[line_max], found[path_max], after[3 * line_max];
    snprintf(reason, sizeof reason, "%s", why);   // why lasts until the next host call
    // The folder is looked for once a run: Quit does not try it again.
    char goes_on[line_max];
    config_folder_left(goes_on);
    if (file_on_the_way(folder, found)) {
        snprintf(after, sizeof after, "%s: move or rename that file before its next start.", goes_on);
        MACIBM_path_alert("The configuration folder cannot be created, for a file stands in its way:", found, after,
                          alert_notice);
        return;
    }
    snprintf(after, sizeof after, "%s. %s.", reason, goes_on);
    MACIBM_path_alert("The configuration folder cannot be created:", folder, after, alert_notice);
}

// A configuration folder whose files' paths would not fit: a notice naming
// it as far as it fits, and no path for its files, so that reading them
// finds none and a save the user asks for is told why it fails.
static void config_folder_too_long(const char* folder)
{
    char goes_on[line_max], after[2 * line_max], line[100];
    config_folder_left(goes_on);
    prf_path[0] = res_path[0] = 0;
    snprintf(line, sizeof line, "The configuration folder's path is too long for %s:", program_name);
    snprintf(after, sizeof after, "%s: start it with XDG_CONFIG_HOME set to a folder with a shorter path.", goes_on);
    MACIBM_path_alert(line, folder, after, alert_notice);
}

// Folders under the program folder, each ending in '/'.
static const char* const sub_folders[] = {
    "airfoils/", "flaps/", "textures/",
    "additional nav data/custom objects/", "additional nav data/custom object textures/",
    "additional nav data/custom terrain textures/", "additional nav data/situations/",
};
static char* const sub_paths[] = {afl_path, flp_path, tex_path, obj_path, otx_path, cus_path, sit_path};

// A program folder whose derived paths would not fit is refused before
// anything else, a configuration folder's is told of; no path is ever cut short.
static void build_paths(void)
{
    char sys[path_max], prog[path_max];
    const char* why = "";
    int got = host_config_folder(sys, path_max, &why);
    int ok = got != HF_TOO_LONG && strlen(sys) + 40 < path_max;
    // A program that keeps no preferences has no path for them.
    const char* prefs_folder = prefs_file_name[0] ? sys : "";
    if (!ok || snprintf(prf_path, path_max, "%s%s", prefs_folder, prefs_file_name) >= path_max ||
        snprintf(res_path, path_max, "%s%s", sys, "XRes 5.prf") >= path_max)
        config_folder_too_long(sys);
    else if (got == HF_NOT_MADE) config_folder_unmade(sys, why);

    ok = host_program_folder(prog, path_max) && strlen(prog) + 100 < path_max;
    if (!ok) refuse_folder(prog);
    snprintf(app_path, path_max, "%s", prog);
    snprintf(wrk_path, path_max, "%s", app_path);
    for (size_t k = 0; k < sizeof sub_folders / sizeof sub_folders[0]; k++)
        if (snprintf(sub_paths[k], path_max, "%s%s", app_path, sub_folders[k]) >= path_max)
            refuse_folder(prog);
    // The shipped scenery squares sit under "DATA/" in the program folder.
    snprintf(cd_path, path_max, "%s", app_path);
}

// Every value in single precision, in this order, each reciprocal from the
// value just stored: g comes out as 9.798279 and the factors follow from it.
void MACIBM_set_constants(void)
{
    con.muearth = 3.98601e14f;
    con.rearth = 6378145.0f;
    con.rhoSL = 1.225f;
    con.pSL = 101325.0f;
    con.muair = 1.7894e-5f;
    con.gammaairM1 = 0.4f;
    con.pi = 3.1415927f;
    con.pim2 = con.pi * 2.0f;
    con.pid2 = con.pi * 0.5f;
    con.R = 287.0f;
    con.e = 2.7182817f;
    con.g = con.muearth / (con.rearth * con.rearth);
    con.rho_h20 = 1000.0f;
    con.lbstokgs = 0.4535925f;
    con.kgstolbs = 1.0f / con.lbstokgs;
    con.fttomtrs = 0.3048f;
    con.mtrstoft = 1.0f / con.fttomtrs;
    con.hptowatt = 745.7f;
    con.watttohp = 1.0f / con.hptowatt;
    con.dgrtodgk = 0.5555556f;
    con.dgktodgr = 1.0f / con.dgrtodgk;
    con.radtodeg = 180.0f / con.pi;
    con.degtorad = 1.0f / con.radtodeg;
    con.ktstomsc = con.fttomtrs * 1.687809861111111f;
    con.msctokts = 1.0f / con.ktstomsc;
    con.rpmtorsc = con.degtorad * 6.0f;
    con.rsctorpm = 1.0f / con.rpmtorsc;
    con.fpmtomsc = con.fttomtrs / 60.0f;
    con.msctofpm = 1.0f / con.fpmtomsc;
    con.nmtomtrs = con.fttomtrs * 6076.1155f;
    con.mtrstonm = 1.0f / con.nmtomtrs;
    con.sftosmtr = con.fttomtrs * con.fttomtrs;
    con.smtrtosf = 1.0f / con.sftosmtr;
    con.lbstontn = con.lbstokgs * con.g;
    con.ntntolbs = 1.0f / con.lbstontn;
    con.ftlbtonm = con.lbstontn * con.fttomtrs;
    con.nmtoftlb = 1.0f / con.ftlbtonm;
    float ft4 = con.fttomtrs * con.fttomtrs;
    ft4 = ft4 * ft4;
    con.endtomed = con.g * con.lbstokgs / ft4;
    con.medtoend = 1.0f / con.endtomed;
    con.enptomep = con.lbstontn * con.smtrtosf;
    con.meptoenp = 1.0f / con.enptomep;
    con.enItomtI = con.sftosmtr * con.lbstokgs;
    con.mtltoenl = 1.0f / con.enItomtI;
    con.nm_to_sm = 1.1507795f;
    con.sm_to_nm = 1.0f / con.nm_to_sm;
    con.mtrtoplt = 0.0066666668f;
    con.plttomtr = 1.0f / con.mtrtoplt;

    for (int i = 0; i <= 360; i++) {
        lookup_sin[i] = sinf((float)i * con.degtorad);
        lookup_cos[i] = cosf((float)i * con.degtorad);
    }
}

static void assign_start_colours(void)
{
    static const float table[][4] = {
        {0, 1, 1, 1},
        {1, 0.2f, 1, 0.2f}, {2, 1, 0.2f, 0.2f}, {3, 1, 1, 0.2f}, {4, 0.4f, 0.4f, 1}, {5, 0.92f, 0.87f, 0.67f},
        {6, 0.8f, 0.8f, 0.8f}, {7, 0, 1, 0}, {8, 1, 0, 0}, {9, 1, 1, 0}, {10, 0, 0, 1}, {11, 0.67f, 0.61f, 0.42f},
        {12, 0.6f, 0.6f, 0.6f}, {13, 0, 0.8f, 0}, {14, 0.8f, 0, 0}, {15, 0.6f, 0.6f, 0}, {16, 0, 0, 0.6f},
        {17, 0.49f, 0.43f, 0.24f},
        {18, 0.4f, 0.4f, 0.4f}, {19, 0, 0.6f, 0}, {20, 0.6f, 0, 0}, {21, 0.35f, 0.3f, 0.11f},
        {22, 0.2f, 0.2f, 0.2f}, {23, 0, 0.4f, 0}, {24, 0.4f, 0, 0}, {25, 0.17f, 0.12f, 0},
        {26, 0.1f, 0.1f, 0.1f}, {27, 0, 0.2f, 0}, {28, 0.2f, 0, 0}, {29, 0, 0, 0}, {30, 0, 0.1f, 0}, {31, 0.1f, 0, 0},
        {32, 1, 0.8f, 0.2f}, {33, 0.2f, 0.2f, 0.6f}, {34, 0.11f, 0.22f, 0.55f}, {35, 0.08f, 0.16f, 0.4f},
        {36, 0.66f, 0.44f, 0.22f}, {37, 0.48f, 0.32f, 0.16f}, {38, 0.38f, 0.07f, 0.38f}, {39, 1, 1, 1},
        {40, 0.8f, 0.8f, 0.8f}, {41, 0.3f, 0.3f, 0.3f},
        {42, 1, 1, 0.2f}, {43, 0.3f, 0.3f, 0.9f}, {44, 0.5f, 0.5f, 1}, {45, 1, 0, 0}, {46, 1, 0.4f, 0.4f},
        {47, 0.6f, 1, 0.6f}, {48, 0.2f, 1, 0.2f}, {49, 0, 1, 0}, {50, 0, 0.6f, 0}, {51, 0, 0.4f, 0},
        {52, 0, 0.2f, 0}, {53, 0, 0.1f, 0},
        {54, 0.11f, 0.22f, 0.55f}, {55, 0.66f, 0.44f, 0.22f}, {56, 0.2f, 0.2f, 0.4f},
        {62, 1, 1, 1}, {63, 1, 1, 0.6f}, {64, 0.6f, 0.6f, 1}, {65, 0.8f, 0.8f, 0.8f}, {66, 1, 1, 0.2f},
        {67, 0.2f, 0.2f, 1},
        {68, 0.6f, 0.6f, 0.6f}, {69, 0.8f, 0.8f, 0}, {70, 0, 0, 0.8f}, {71, 0, 0, 0}, {72, 0, 0.9f, 0},
        {73, 0, 0.5f, 0}, {74, 1, 1, 0}, {75, 1, 0, 0},
    };
    for (const auto& c : table) OGL_assigncolor((int)c[0], c[1], c[2], c[3]);
}

// "XRes 5.prf": three numbers after the header. A missing file means
// 800 x 600 x 16, never a stop before the window exists. One that is there
// but does not read whole, or asks for a mode no window of ours can use, is
// refused and means the same; its notice waits for the window. The least
// size is the least the rendering window offers, below which the panels and
// alerts no longer read; the largest, the most a display or a GL viewport has.
const float res_least_width = 640, res_least_height = 480;
const float res_most_size = 16384;
// The colour bits are a least depth, which any display of 1 to 32 meets.
const float res_least_bits = 1, res_most_bits = 32;

// The refusal of the file, from its reading to the notice in the window.
struct resprefs_refusal_state {
    const char* before = "";
    char path[path_max] = "";          // the file as found, a folder's too
    char words[line_max] = "";         // what is wrong with it
    char after[line_max + path_max + 100] = "";  // and where it is kept
};
static resprefs_refusal_state resprefs_refusal;

static int usable_mode(const float v[3])
{
    return v[0] >= res_least_width && v[0] <= res_most_size && v[1] >= res_least_height && v[1] <= res_most_size &&
           v[2] >= res_least_bits && v[2] <= res_most_bits;
}

int MACIBM_read_resprefs(void)
{
    resprefs_refusal_state& r = resprefs_refusal;
    r = resprefs_refusal_state();
    float v[3] = {800, 600, 16};
    float got[3] = {0, 0, 0};
    int whole = inf_open(res_path, kind_text, 2, 0, r.path);
    if (whole) {
        // A file cut short or holding a word is damage, which the scanners
        // would make fatal.
        soft_scan soft;
        for (float& g : got) g = fltscan(r.path);
        for (float g : got)
            if (!scan_failed && !std::isfinite(g)) set_inf_fault(fault_values, r.path);
        whole = !scan_failed && inf_fault.kind == fault_none;
    }
    inf1.close();
    inf1.clear();
    if (whole && usable_mode(got)) memcpy(v, got, sizeof v);
    mnw.XRES = v[0];
    mnw.YRES = v[1];
    mnw.CRES = v[2];
    if (whole && usable_mode(got)) return 1;
    if (whole) {
        r.before = "I could not use the window mode in the screen prefs file:";
        if (got[2] < res_least_bits || got[2] > res_most_bits)
            snprintf(r.words, sizeof r.words, "It asks for %g-bit colour, which no display has.", got[2]);
        else
            snprintf(r.words, sizeof r.words, "It asks for %g by %g pixels; a window takes %g by %g to %g by %g.",
                     got[0], got[1], res_least_width, res_least_height, res_most_size, res_most_size);
    } else {
        if (!inf_fault_there()) return 1;
        r.before = "I could not read the screen prefs file:";
        inf_fault_words(r.words, sizeof r.words, "a screen prefs file");
    }
    return 0;
}

// The refused file is kept as NAME.damaged, as the other preferences are, so
// that it is told once; a folder at its name is only told.
void MACIBM_refuse_resprefs(void)
{
    resprefs_refusal_state& r = resprefs_refusal;
    char kept[path_max], words[line_max];
    memcpy(words, r.words, sizeof words);
    if (!host_is_folder(r.path) && put_file_aside(r.path, kept)) {
        const char* slash = strrchr(kept, '/');
        snprintf(r.after, sizeof r.after, "%s It is kept beside it as %s, and %s opens its window at 800 by 600 pixels.",
                 words, slash ? slash + 1 : kept, program_name);
    } else {
        snprintf(r.after, sizeof r.after, "%s %s opens its window at 800 by 600 pixels instead.", words, program_name);
    }
    MACIBM_path_alert(r.before, r.path, r.after, alert_notice);
}

// "Error.out" goes to the folder the program was started in. A launcher may
// start it in a folder its user cannot write: then it goes to the
// configuration folder, and every path alert names it there. Where neither
// takes it, the alerts are only shown, which the start tells once.
struct alert_log_state {
    char line[path_max + 80] = "";     // the path alert's last line
    int lost = 0;                      // no Error.out this run
};
static alert_log_state alert_log;

const char* alert_log_line(void) { return alert_log.line[0] ? alert_log.line : alert_path_in_log; }

static void open_alert_log(void)
{
    if (err.is_open()) err.close();
    err.clear();
    err.open("Error.out", std::ios::out | std::ios::trunc);
    // The paths' own notices come before the configuration folder is known.
    if (!err.is_open())
        snprintf(alert_log.line, sizeof alert_log.line, "%s",
                 "Error.out could not be written: the path stands only here, in capitals.");
    build_paths();
    if (err.is_open()) return;
    err.clear();
    char path[path_max];
    const char* slash = strrchr(res_path, '/');
    int len = slash ? (int)(slash - res_path + 1) : 0;
    if (snprintf(path, path_max, "%.*sError.out", len, res_path) < path_max)
        err.open(path, std::ios::out | std::ios::trunc);
    if (err.is_open()) {
        // The line must fit an alert's line whole; a folder too long for
        // that is named by what it is, which the README tells where to find.
        const char* held = " holds that path as written, in its own small letters and capitals.";
        if (strlen(path) + strlen(held) < (size_t)line_max)
            snprintf(alert_log.line, sizeof alert_log.line, "%s%s", path, held);
        else
            snprintf(alert_log.line, sizeof alert_log.line, "Error.out in the configuration folder%s", held);
        return;
    }
    err.clear();
    alert_log.lost = 1;
}

// Told in the window, once its letters are loaded.
static void tell_alert_log_lost(void)
{
    char here[path_max], after[line_max];
    if (!alert_log.lost) return;
    if (!host_working_folder(here, path_max)) snprintf(here, path_max, ".");
    snprintf(after, sizeof after,
             "Nor in the configuration folder. Alerts are shown but not kept this run; started from a folder you "
             "can write, %s keeps them there.",
             program_name);
    MACIBM_path_alert("I could not write Error.out, the log of every alert, in the folder the program started in:",
                      here, after, alert_notice);
}

static void set_gl_defaults(void)
{
    GLfloat black[4] = {0, 0, 0, 0};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, black);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_COLOR_LOGIC_OP);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_TEXTURE_1D);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glFrontFace(GL_CW);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_DITHER);
    glDisable(GL_NORMALIZE);
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_SCISSOR_TEST);
    glAlphaFunc(GL_GREATER, 0.0f);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glFogi(GL_FOG_MODE, GL_LINEAR);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_FASTEST);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 800, 0, 600, -1, 1);
    glViewport(0, 0, (GLsizei)mnw.XRES, (GLsizei)mnw.YRES);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    OGL_setstate(0, 0, 0, 0);
}

void clear_library_records(void)
{
    clear_shell_run_state();
    // Starting, with no video yet, and no paint, event, Return or quit
    // carried over from a run before.
    initing = 1;
    ogl_ready = 0;
    up_handled = got_event = return_hit = gdone = 0;
    clear_graph_run_state();
    clear_widget_run_state();
    clear_told_files();
    prefs_held_back = 0;
    quit_save_lost = nullptr;
    alert_log = alert_log_state();
    memset(&pln[0], 0, sizeof pln[0]);
    memset(&pln[1], 0, sizeof pln[1]);
    memset(afl, 0, sizeof afl);
    memset(&con, 0, sizeof con);
    memset(&mnw, 0, sizeof mnw);
    mnw.menu_up = -1;
    for (int m = 0; m < menus_max; m++) mnw.menu_prnt[m] = -1;
    inf_use = 1;
}

// Mesa's reference software renderers draw too slowly to fly; llvmpipe, the
// one a machine without a video driver gets, keeps up with these scenes.
static int slow_software_renderer(const char* name)
{
    return strncmp(name, "softpipe", 8) == 0 || strcmp(name, "Software Rasterizer") == 0;
}

void MACIBM_init(void)
{
    // Every start-up begins from the run's start values.
    clear_library_records();
    host_init();

    open_alert_log();
    MACIBM_set_constants();
    rnd15_seed(host_ticks_ms() % 32000);
    assign_start_colours();
    const int res_taken = MACIBM_read_resprefs();

    if (!MACIBM_setres(1)) {
        MACIBM_alert("I could not set the resolution to the requested resolution to run Volanto!",
                     "I will try 800 by 600 pixels now, in the display's own colour depth.", "", "", alert_notice);
        mnw.XRES = 800;
        mnw.YRES = 600;
        mnw.CRES = 16;
        if (!MACIBM_setres(1))
            MACIBM_alert("I could not set the resolution to the requested resolution to run Volanto!",
                         "The display must be at least 800 by 600 pixels, and this one is smaller or does not say its size.",
                         "", "", alert_fatal);
    }
    mnw.XRAT = mnw.XRES * 0.00125f;
    mnw.YRAT = mnw.YRES * 0.0016666667f;

    int stage = host_window_open("Volanto-System", (int)mnw.XRES, (int)mnw.YRES, 16, 16);
    if (stage == 1) MACIBM_alert("Can't create window!", "", "", "", alert_fatal);
    if (stage == 2)
        MACIBM_alert("Can't choose pixel format!",
                     "This almost certainly means that the display offers no OpenGL for a window in its colors.",
                     "To check, first close this dialog box. Then see that the display runs in 16- or 24-bit color,",
                     "and that its OpenGL driver is installed: the README's section on drivers names the package.",
                     alert_fatal);
    if (stage != 0)
        MACIBM_alert("I could not make OpenGL draw into the window: the driver refused its drawing context.",
                     "Check that the display offers OpenGL to your user, for example that no other program holds it.",
                     "The README's section on drivers says how to see which OpenGL driver runs.", "", alert_fatal);

    char renderer[5];
    snprintf(renderer, sizeof renderer, "%s", host_gl_renderer());
    if (slow_software_renderer(host_gl_renderer()))
        MACIBM_alert("I can not find a 3-D accelerator card that can handle OpenGL that has correctly installed drivers.",
                     "I will still let you run the simulator, but the frame rate will NOT allow for a good simulation.",
                     "The renderer now is one of Mesa's slow software renderers; its fast one, or the card's driver, will do.",
                     "The README's section on drivers says how to get either.", alert_notice);
    is_3dfx = (strcmp(renderer, "3Dfx") == 0 || strcmp(renderer, "Mesa") == 0) ? 1 : 0;
    // The program draws its own cursor on these renderers.
    host_cursor_visible(is_3dfx ? 0 : 1);

    set_gl_defaults();
    ins.lite_rgb[0] = ins.lite_rgb[1] = ins.lite_rgb[2] = 1.0f;

    ogl_ready = 1;
    gdone = 0;
#ifndef PROG_VOLANTO
    // The menu titles must exist before the main view first draws its bar.
    APPLICATION_setupmenus();
#endif
    MACIBM_startwind(win_startup);

    int w, h;
    OGL_texbmp(bmp_shared, tex_letters, bmp_keyed, "letters", &w, &h);
#ifdef PROG_VOLANTO
    OGL_texbmp(bmp_shared, tex_tapes, bmp_opaque, "tapes", &w, &h);
#endif
    if (is_3dfx) OGL_texbmp(bmp_shared, tex_cursor, bmp_keyed, "cursor", &w, &h);
#ifdef PROG_VOLANTO
    OGL_texbmp(bmp_shared, tex_needle, bmp_glow, "needle", &w, &h);
    OGL_texbmp(bmp_shared, tex_dg, bmp_glow, "dg", &w, &h);
#endif
    // In the window, with its letters loaded.
    tell_alert_log_lost();
    if (!res_taken) MACIBM_refuse_resprefs();
    // What would stop Quit saving the preferences, while the user can still
    // clear it; a configuration folder not made has been told already, and
    // a folder at the preferences' own name is told by their reading.
    if (prefs_written && !prefs_held_back && !host_is_folder(prf_path)) {
        char what[line_max];
        snprintf(what, sizeof what, "%s's preferences", program_name);
        tell_quit_save_blocked(prf_path, what);
    }
}

// ---- display mode --------------------------------------------------------

int MACIBM_setres(int to_program_mode)
{
    int& desktop_known = shell_run.desktop_known;
    host_mode& desktop = shell_run.desktop;
    host_mode current = {0, 0, 0};
    host_display_current(&current);
    if (!desktop_known) {
        desktop = current;
        desktop_known = 1;
    }
    if (!to_program_mode) {
        host_display_restore();
        return 1;
    }
    // Width and height must match; the colour depth is a minimum that every
    // display of today meets. A size from a damaged file may not fit an int:
    // no display has it.
    const float largest = 65536.0f;
    for (float v : {mnw.XRES, mnw.YRES, mnw.CRES})
        if (!std::isfinite(v) || v < 0 || v > largest) return 0;
    host_mode target = {(int)mnw.XRES, (int)mnw.YRES, (int)mnw.CRES};
    return host_display_set(&target);
}

// ---- progress bar --------------------------------------------------------

void MACIBM_showinit(int step)
{
    float& position = shell_run.progress;
    if (!initing) return;
    if (step != 0) {
        position = fltlim(position + 5, 0, 601);
        shell.OGL_plot_background();
        OGL_fillrect(col_field, position, 7, 2, 5);
        OGL_line(col_label, position, 12, position + 2, 12);
        OGL_line(col_label, position, 7, position, 12);
        OGL_line(50, position, 7, position + 2, 7);
        OGL_line(50, position + 2, 7, position + 2, 12);
        shell.OGL_sbuf();
    } else {
        for (int x = 11; x < 601; x += 5) OGL_fillrect(col_ink, (float)x, 7, 3, 6);
    }
}

// ---- window procedure ----------------------------------------------------

// A held key repeats what it does in the window it was pressed in, and never
// past it: once that window has closed (a notice or screen the key answered)
// or another has opened, its repeats reach nothing. What a keypad key types
// comes after its code as a press of its own, and goes where the code went:
// a code that closed a screen leaves its character, and its repeats, no
// window to act in.
static int key_reaches_window(const host_event& e)
{
    if (e.repeat || e.vk >= vk_keypad_character)
        return mnw.topwin == shell_run.key_window && shell_run.windows_opened == shell_run.key_windows;
    shell_run.key_window = mnw.topwin;
    shell_run.key_windows = shell_run.windows_opened;
    return 1;
}

// The second press of a double click whose first closed or opened a
// window: at the first's place and in time, it belongs to the window the
// first met, which is gone. Kept in screen units: the window now open is
// placed elsewhere.
static int rest_of_changing_click(void)
{
    float changed = shell_run.changing_time;
    shell_run.changing_time = -1;
    const float near = 4;
    return changed >= 0 && mnw.time_elapsed - changed <= double_click_time &&
           fabsf(shell_run.pointer_x - shell_run.changing_x) <= near &&
           fabsf(shell_run.pointer_y - shell_run.changing_y) <= near;
}

// The pointer read from the open window's origin, which a window opened or
// closed moves.
static void pointer_from_origin(void)
{
    if (!shell_run.pointer_known) return;
    mnw.mx = shell_run.pointer_x - mnw.x;
    mnw.my = shell_run.pointer_y - mnw.y;
}

// The pointer is where the display says on the screen.
static void pointer_at(int px, int py)
{
    shell_run.pointer_known = 1;
    shell_run.pointer_x = (float)px / mnw.XRAT;
    shell_run.pointer_y = (mnw.YRES - (float)py) / mnw.YRAT;
    pointer_from_origin();
}

void IBM_handlewin(const host_event& e)
{
    switch (e.type) {
    case HE_KEYDOWN:
        if (!key_reaches_window(e)) break;
        MACIBM_handlekey(e.vk);
        break;
    case HE_MOUSEMOVE:
        pointer_at(e.x, e.y);
        break;
    case HE_BUTTONDOWN:
        pointer_at(e.x, e.y);
        if (rest_of_changing_click()) break;
        shell_run.frame_pressed = 1;
        mnw.mouse_clicked = 1;
        mnw.now_dragging = 1;
        MACIBM_handleclick();
        break;
    case HE_BUTTONUP:
        mnw.mouse_lifted = 1;
        mnw.now_dragging = 0;
        mnw.delay_dragging = 0;
        break;
    case HE_PAINT: {
        // The first paint ends the start-up by starting the open window.
        // Any later one is the display asking for the picture again: the
        // window's picture lies composed in its background, which every
        // frame draws anew, so the next frame is all it needs. Starting the
        // window again would close the open menu, drop the press in hand
        // and reset the window's own state (the charts' view).
        int first = !up_handled;
        got_event = 1;
        up_handled = 1;
        if (first) shell.MACIBM_startwind(mnw.topwin);
        break;
    }
    case HE_CLOSE:
#ifndef PROG_VOLANTO
        // An editor's alert, question or dialog is closed first (a fatal
        // alert then ends the program as its O.K. does); the Quit, with its
        // own save question, follows once the main view is back.
        if (mnw.topwin >= win_alert && mnw.topwin <= win_save) {
            shell_run.quit_pending = 1;
            shell.MACIBM_startwind(win_main);
            break;
        }
#endif
        // A close request from the desktop quits as the Quit command does.
        shell.APPLICATION_handlemenu(item_quit);
        break;
    }
}

// ---- frame loop ----------------------------------------------------------

void MACIBM_event_proc(void)
{
    int& first = shell_run.first_frame;
    unsigned& first_ms = shell_run.first_ms;
    float &last_mx = shell_run.last_mx, &last_my = shell_run.last_my;
    float &tip_timer = shell_run.tip_timer, &click_time = shell_run.click_time, &repeat_time = shell_run.repeat_time;

    // 1. Per-frame flags.
    return_hit = 0;
    mnw.mouse_clicked = 0;
    mnw.mouse_lifted = 0;
    shell_run.frame_pressed = 0;

    // A close request that cancelled a question or dialog quits now, in the
    // first frame after that window's own loop has ended.
    if (shell_run.quit_pending && mnw.topwin == win_main) {
        shell_run.quit_pending = 0;
        shell.APPLICATION_handlemenu(item_quit);
    }

    // 2. Window messages.
    host_event e;
    while (host_next_event(&e)) IBM_handlewin(e);

    // 3. Clock.
    unsigned now = host_ticks_ms();
    if (first) {
        first_ms = now;
        first = 0;
    }
    mnw.time_elapsed = (float)(now - first_ms) * 0.001f;

    // 4. Tool-tip timer: a rest of the mouse, restarted by a move or a click.
    if (fabsf(mnw.mx - last_mx) > 1.0f || fabsf(mnw.my - last_my) > 1.0f || mnw.mouse_clicked)
        tip_timer = mnw.time_elapsed;
    if (mnw.mouse_clicked) click_time = mnw.time_elapsed;
    last_mx = mnw.mx;
    last_my = mnw.my;
    mnw.help_message[0] = 0;

    // 5. Click repeat while a button is held.
    if (mnw.now_dragging) mnw.delay_dragging = (mnw.time_elapsed - click_time > 0.5f) ? 1 : 0;
    if (mnw.delay_dragging && mnw.time_elapsed > repeat_time + 0.2f) {
        mnw.mouse_clicked = 1;
        shell_run.frame_pressed = 1;
        repeat_time = mnw.time_elapsed;
    }

    // 6. Pulsing greens; the editors' highlight pulses less, but for the
    // world editor's.
#if defined(PROG_VOLANTO) || defined(PROG_TERRAWRIGHT)
    float a = 0.8f + 0.2f * sinf(10.0f * mnw.time_elapsed);
#else
    float a = 0.9f + 0.1f * sinf(10.0f * mnw.time_elapsed);
#endif
    float b = 0.7f + 0.3f * sinf(25.0f * mnw.time_elapsed);
    OGL_assigncolor(col_pulse, 0.2f * a, a, 0.2f * a);
    OGL_assigncolor(col_pulse_fast, 0.2f * b, b, 0.2f * b);

    // 7. Nothing is drawn before the window's first paint.
    if (!up_handled) return;
    got_event = 0;

    // 8. The simulator's scene, its panel and what lies over the scene; the
    // editors' window picture. The scene's step also pages the region, a
    // degree at a time, when the aircraft leaves its middle.
#ifdef PROG_VOLANTO
    if (mnw.topwin == win_main) {
        bg_rows_over_scene = set.panel_hidden ? 0 : bg_opaque_rows;
        shell.update_scene_3d();
        bg_rows_over_scene = 0;
    }
    // The panel's picture lies under the panel; with the panel hidden the
    // scene fills the screen and no picture covers it.
    if (mnw.topwin != win_main || !set.panel_hidden) shell.OGL_plot_background();
    if (mnw.topwin == win_main && !set.panel_hidden) shell.update_panel();
    if (mnw.topwin == win_main) shell.update_scene_2d();
#else
    shell.OGL_plot_background();
#endif

    // 9. The open window's own frame: a file dialog, or the program's step
    // (an alert or question draws itself in its own loop).
    select_ctr = 0;
    if (mnw.topwin == win_open || mnw.topwin == win_save) OPENSAVE_update();
    else if (mnw.topwin != win_alert && mnw.topwin != win_question) shell.APPLICATION_update();

    // 10. Over everything: the open menu, the program's own cursor, the tool tip.
    if (mnw.menu_up >= 0) shell.MACIBM_draw_menu();
    if (is_3dfx) {
        OGL_setstate(0, 1, 0, 0);
        glEnable(GL_ALPHA_TEST);
        OGL_bindtex(tex_cursor);
        glColor3f(1, 1, 1);
        OGL_2dquad(0, 0, 0, 1, 1, 1, 1, 0,
                   mnw.mx, mnw.my - 16, mnw.mx, mnw.my, mnw.mx + 16, mnw.my, mnw.mx + 16, mnw.my - 16);
        glDisable(GL_ALPHA_TEST);
        OGL_setstate(0, 0, 0, 0);
    }
    if (mnw.help_message[0] && mnw.time_elapsed - tip_timer > 1.0f) shell.MACIBM_draw_tooltip();

    // 11. The picture is shown; the swap paces the frame.
    shell.OGL_sbuf();
}

// ---- keys ----------------------------------------------------------------

// What a key typed: the character the host hands on, as the layout typed
// it with its Shift (a keypad key's after its code), or no_character for a
// key that types none (the cursor and function keys, Escape, Tab, a key
// held with Ctrl). Text fields take only a typed character; a key code is
// never one.
const int no_character = 0;

static int key_character(int vk)
{
    if (vk >= vk_keypad_character) return vk - vk_keypad_character;
    return vk >= vk_character ? vk - vk_character : no_character;
}

// The command a key that types no character names in the main view: Enter,
// Escape, Backspace and Tab by their control characters, and a letter held
// with Ctrl (the host hands it on as its key code, 'A' to 'Z') as that letter
// in the case Shift gives it. Any other such key (the cursor keys, Insert,
// Delete, the function and keypad keys no handler took, a digit or
// punctuation key held with Ctrl) names none: its key code is no
// character's, and must not act as the letter that shares its number.
static int command_character(int vk, int shift)
{
    switch (vk) {
    case VK_RETURN: return '\r';
    case VK_ESCAPE: return 27;
    case VK_BACK: return '\b';
    case VK_TAB: return '\t';
    }
    if (vk >= 'A' && vk <= 'Z') return shift ? vk : vk - 'A' + 'a';
    return no_character;
}

#ifdef PROG_VOLANTO
// Arrows, function keys and the keypad go straight to the simulator's
// handlers in the main view. Returns 1 when the key was routed.
static int route_simulator_key(int vk, int shift)
{
    int shifted = shift ? function_key_shift : 0;
    switch (vk) {
    case VK_UP: shell.freeviews_keys(code_arrow_up); return 1;
    case VK_LEFT: shell.freeviews_keys(code_arrow_left); return 1;
    case VK_DOWN: shell.freeviews_keys(code_arrow_down); return 1;
    case VK_RIGHT: shell.freeviews_keys(code_arrow_right); return 1;
    case VK_BACK: shell.function_key(code_backspace + shifted); return 1;
    case VK_F11: shell.function_key(code_f11 + shifted); return 1;
    case VK_F12: shell.function_key(code_f12 + shifted); return 1;
    case VK_NUMPAD5: shell.yoke_key(code_keypad_5); return 1;
    case VK_NUMPAD2: shell.yoke_key(code_keypad_2); return 1;
    case VK_NUMPAD8: shell.yoke_key(code_keypad_8); return 1;
    case VK_NUMPAD4: shell.yoke_key(code_keypad_4); return 1;
    case VK_NUMPAD6: shell.yoke_key(code_keypad_6); return 1;
    case VK_NUMPAD1: shell.yoke_key(code_keypad_1); return 1;
    case VK_NUMPAD3: shell.yoke_key(code_keypad_3); return 1;
    }
    if (vk >= VK_F1 && vk <= VK_F9) {
        shell.function_key(code_f1 + (vk - VK_F1) + shifted);
        return 1;
    }
    return 0;
}
// F1 to F9 are taken as one run of keys, and of codes.
static_assert(VK_F9 - VK_F1 == code_f9 - code_f1, "F1 to F9 in a row");
#endif

#ifdef PROG_TERRAWRIGHT
// The world editor's arrow keys pan the map while no window is open.
static int route_arrow_key(int vk)
{
    switch (vk) {
    case VK_UP: arrow_keys(1); return 1;
    case VK_LEFT: arrow_keys(2); return 1;
    case VK_DOWN: arrow_keys(3); return 1;
    case VK_RIGHT: arrow_keys(4); return 1;
    default: return 0;
    }
}

// In the airport and navaid screens the keys go to the selected entry's
// name: a typed character is added, Backspace takes the last one off, a key
// that types none leaves it; a change marks its database as changed. A name
// grows to name_typed_max characters; a further one replaces its last. It
// is held in UTF-8, within the bytes every reader of the databases keeps.
const int name_typed_max = 32;

static void type_into_name(int vk, int c, char* name, int* dirty)
{
    if (vk == VK_RETURN) return_hit = 1;
    else if (type_into_text(name, name_bytes_read + 1, name_typed_max, vk == VK_BACK, c)) *dirty = 1;
}

// 1 when the key went to a name: in the database screens with no window open.
static int route_name_key(int vk, int c)
{
    if (msc.edit_mode == mode_airports && msc.apt_index >= 0 && msc.apt_index <= apt_wrl_max) {
        type_into_name(vk, c, apt_name[msc.apt_index], &msc.apt_dirty);
        return 1;
    }
    if (msc.edit_mode == mode_navaids && msc.nav_index >= 0 && msc.nav_index <= nav_wrl_max) {
        type_into_name(vk, c, nav_name[msc.nav_index], &msc.nav_dirty);
        return 1;
    }
    // Those screens have no single-key commands, even with nothing to name.
    return msc.edit_mode == mode_airports || msc.edit_mode == mode_navaids;
}
#endif

void MACIBM_handlekey(int virtual_key)
{
    got_event = 1;
    int shift = host_shift_down();
    int c = key_character(virtual_key);
    int typed_on_keypad = virtual_key >= vk_keypad_character;
    if (!typed_on_keypad) shell_run.key_routed = 0;

#ifdef PROG_VOLANTO
    if (mnw.topwin == win_main && route_simulator_key(virtual_key, shift)) {
        shell_run.key_routed = 1;
        return;
    }
#endif
#ifdef PROG_TERRAWRIGHT
    if (mnw.topwin == win_main && (route_arrow_key(virtual_key) || route_name_key(virtual_key, c))) return;
#endif

    if (mnw.topwin == win_save || mnw.topwin == win_alert) {
        // At most typed_max characters: a further one replaces the last.
        if (virtual_key == VK_RETURN) return_hit = 1;
        else type_into_text(g_cs0, line_max, typed_max, virtual_key == VK_BACK, c);
        return;
    }
    if (mnw.topwin == win_main) {
        // A keypad key whose code, which came first, went to a handler of the
        // main view's own (the simulator's yoke) has done all it does; any
        // other acts as the character it types, as that character from the
        // main row does.
        if (typed_on_keypad && shell_run.key_routed) return;
        if (c == no_character) c = command_character(virtual_key, shift);
        if (c != no_character) shell.APPLICATION_handlekey((char)c, 0);
        return;
    }
    if (mnw.topwin != win_question && mnw.topwin != win_open) {
        // Any key closes a program window, as a click in its left close box;
        // the pointer stays where it is.
        mnw.mx = -1;
        mnw.my = mnw.dy + 2;
        MACIBM_handleclick();
        pointer_from_origin();
    }
}

// ---- alerts --------------------------------------------------------------

static void copy_line(char* dst, const char* src)
{
    snprintf(dst, line_max, "%s", src ? src : "");
}

static void alert_lines(const char* l1, const char* l2, const char* l3, const char* l4, int level)
{
    copy_line(g_cs1, l1);
    copy_line(g_cs2, l2);
    copy_line(g_cs3, l3);
    copy_line(g_cs4, l4);
    if (level == alert_about) {
        copy_line(g_cs1, "Volanto, Airwright, Foilwright, Terrawright and Skycaster: the flight-simulation suite by the Volanto developers.");
        copy_line(g_cs2, "Version 5.0");
        copy_line(g_cs3, "Made by the Volanto team.");
        copy_line(g_cs4, "Updates come with the suite's source: build the newest and fly on.");
    }
}

// The alert's O.K. button: drawn raised with the window, pressed by a hit.
static const win_box alert_ok = {20, 15, 380, 29};

// An alert's line wraps within 380 units, a row of alert_row_chars
// characters 6 units apart, and keeps to its rows: the four above the next
// line, alert_last_line_rows above the O.K. button for the last.
constexpr float alert_wrap = 380;
static_assert(alert_row_chars * 6 <= alert_wrap && (alert_row_chars + 1) * 6 > alert_wrap,
              "a row's characters fill its width");
const int alert_line_rows = alert_last_line_rows + 1;

void alert_shown_line(char* shown, const char* text, int rows)
{
    snprintf(shown, line_max, "%s", text);
    if (OGL_string_rows(shown, alert_wrap, 6) <= rows) return;
    // Too long (a long path most often): its middle gives way to "...", a
    // character at a time, so its start and its end (a file's name) stay.
    int starts[line_max], count = 0, len;
    for (int at = 0; text[at] && count < line_max; at += len) {
        text_char(text + at, &len);
        starts[count++] = at;
    }
    for (int dropped = 1; dropped < count; dropped++) {
        int head = (count - dropped + 1) / 2, tail = count - dropped - head;
        const char* end = text + (tail > 0 ? starts[count - tail] : (int)strlen(text));
        snprintf(shown, line_max, "%.*s...%s", starts[head], text, end);
        if (OGL_string_rows(shown, alert_wrap, 6) <= rows) return;
    }
}

// Window 996's picture: the four lines and the O.K. button.
static void alert_picture(void)
{
    const char* const lines[] = {g_cs1, g_cs2, g_cs3, g_cs4};
    for (int k = 0; k < 4; k++) {
        char shown[line_max];
        alert_shown_line(shown, lines[k], k < 3 ? alert_line_rows : alert_last_line_rows);
        OGL_string(col_ink, 10, 180 - 40 * (float)k, shown, alert_wrap, 6);
    }
    OGL_string(col_ink, alert_ok.x1 + 175, alert_ok.y1 + 4, "O.K.", 800, 6);
    MACIBM_button_box(alert_ok, 1);
}

// The window a notice gives back. In an editor it is the design screen the
// notice opened over, whose work goes on; the library's own windows, and
// every window of the simulator, give the main view.
static int window_after_notice(int under)
{
#ifdef PROG_VOLANTO
    (void)under;
    return win_main;
#else
    return under >= win_alert && under <= win_save ? win_main : under;
#endif
}

static void show_alert(int level)
{
    if (err.is_open()) {
        for (const char* line : {g_cs1, g_cs2, g_cs3, g_cs4}) {
            write_utf8(err, line);
            err << '\n';
        }
        err.flush();
    }
    if (ogl_ready) {
        int back = window_after_notice(mnw.topwin);
        shell.MACIBM_startwind(win_alert);
        while (mnw.topwin == win_alert) {
            MACIBM_event_proc();
            int on_ok = mnw.mouse_clicked && in_button(alert_ok, mnw.mx, mnw.my);
            if (on_ok || return_hit) {
                press_taken();
                MACIBM_button_box(alert_ok, 0);
                shell.OGL_sbuf();
                if (level == alert_fatal) mnw.topwin = win_main;
                else shell.MACIBM_startwind(back);
            }
            if (gdone && level != alert_fatal) break;
        }
    } else {
        char text[1700];
        snprintf(text, sizeof text, "%s\n\n%s\n\n%s\n\n%s", g_cs1, g_cs2, g_cs3, g_cs4);
        host_beep();
        host_message_box("Volanto-System Message", text);
    }
    // A fatal alert is a failure, and the exit status says so to whoever
    // started the program; only a quit ends it with 0.
    if (level == alert_fatal) {
        gdone = 1;
        MACIBM_finishup();
        exit(1);
    }
}

void MACIBM_alert(const char* line1, const char* line2, const char* line3, const char* line4, int level)
{
    if (level == alert_fatal_number) level = alert_fatal;   // no number given: plainly fatal
    alert_lines(line1, line2, line3, line4, level);
    show_alert(level);
}

void MACIBM_alert(const char* line1, const char* line2, const char* line3, const int* number, int level)
{
    char text[32] = "";
    if (number) snprintf(text, sizeof text, "%d", *number);
    alert_lines(line1, line2, line3, text, level);
    show_alert(level == alert_fatal_number ? alert_fatal : level);
}

// The fuzz targets wrap this by its linker name (tests/fuzz/CMakeLists.txt):
// the linker's wrap of MACIBM_alert misses a call made inside this file, as
// this one's is. A new function here that alerts on a reader's file needs
// the same wrap, or its fatal alert ends the fuzzer's process.
void MACIBM_path_alert(const char* before, const char* path, const char* after, int level)
{
    MACIBM_alert(before, path, after, alert_log_line(), level);
}

// ---- library windows -----------------------------------------------------

static const window_entry library_windows[] = {
    {win_alert, "ALERT", 400, 195},
    {win_question, "ALERT", 300, 100},
    {win_open, "OPEN", 320, 488},
    {win_save, "SAVE", 320, 488},
};

// A press that changes the window ends its click there: one that closes a
// window (its O.K., Cancel or close box, a choice in it) is the last that
// window takes, and one that opens a window (a menu item, a button), or
// closes one and opens the next (a notice on the file chosen), gives the
// new window nothing of its click. A window changed by anything else (a
// key, the program) ends that: the next press is its own.
static void note_window_change(void)
{
    shell_run_state& r = shell_run;
    r.changing_time = r.frame_pressed ? mnw.time_elapsed : -1;
    r.changing_x = r.pointer_x;
    r.changing_y = r.pointer_y;
}

void MACIBM_window_setup(int id, float dx, float dy)
{
    mnw.menu_up = -1;
    if (id != mnw.topwin) {
        note_window_change();
        shell_run.windows_opened++;
        // The press that left the last window would drag in this one: a
        // chart's click back to the flight would move the lever under it.
        press_taken();
    }
    mnw.topwin = id;
    mnw.dx = dx;
    mnw.dy = dy;
    mnw.x = (float)intround((800 - dx) * 0.5f);
    mnw.y = (float)intround((600 - dy) * 0.5f);
    pointer_from_origin();
    to_array = 1;
    got_event = 1;
    mnw.mouse_clicked = 0;
    memset(rgb_array, 0, sizeof rgb_array);
    clear_file_window_state();
}

const char* MACIBM_table_window(int id, const window_entry* table, int count)
{
    const char* title = "";
    float dx = mnw.dx, dy = mnw.dy;
    for (int k = 0; k < count; k++) {
        if (table[k].id != id) continue;
        title = table[k].title;
        dx = table[k].dx;
        dy = table[k].dy;
    }
    MACIBM_window_setup(id, dx, dy);
    return title;
}

void MACIBM_main_view_frame(void)
{
    OGL_line(col_light, 0, 599, 799, 599);
    OGL_line(col_light, 0, 598, 799, 598);
    OGL_fillrect(col_shade, 0, 585, 800, 13);
    OGL_line(col_dark, 0, 584, 799, 584);
    OGL_line(col_dark, 0, 583, 799, 583);
    OGL_fillrect(col_ink, 0, 0, 800, 583);
    for (int m = 0; m < menus_max; m++) {
        if (!mnw.menu_name[m][0]) continue;
        OGL_string(col_dark, mnw.menux1[m] + 1, mnw.menuy1[m] + 4, mnw.menu_name[m], 800, 6);
        OGL_string(col_light, mnw.menux1[m], mnw.menuy1[m] + 5, mnw.menu_name[m], 800, 6);
    }
}

int MACIBM_library_window(int id)
{
    if (id < win_alert || id > win_save) return 0;
    const int count = sizeof library_windows / sizeof library_windows[0];
    MACIBM_window_frame(MACIBM_table_window(id, library_windows, count), 0);
    if (id == win_alert) alert_picture();
    if (id == win_question) question_picture();
    if (id == win_open || id == win_save) OPENSAVE_draw_frames();
    OGL_upload_background();
    to_array = 0;
    return 1;
}

// ---- shutdown ------------------------------------------------------------

// Touches only the streams that are open, never writes the end mark into a
// data file on ouf, and lets a failed close go.
void MACIBM_finishup(void)
{
    MACIBM_setres(0);
    if (ouf.is_open()) ouf.close();
    ouf.clear();
    if (err.is_open()) {
        err << "end simulation\n";
        err.close();
    }
    if (shell.end_simulator_output) shell.end_simulator_output();
    dispose_sound();
    JOY_force(ff_all_off, 0, 0, 0);
    JOY_close();
    host_shutdown();
}

// ---- menus ---------------------------------------------------------------

int m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;

static int is_separator(int item) { return strcmp(mnw.item_name[item], "-") == 0; }

void MACIBM_create_menu(int menu, int parent_item, const char* title)
{
    float& cursor = shell_run.menu_cursor;
    if (menu < 0 || menu >= menus_max) MACIBM_alert("Menu index out of range in create_menu!", "", "", title, alert_fatal);
    if (parent_item < -1 || parent_item >= menus_max * items_per_menu)
        MACIBM_alert("Item index out of range in create_menu!", "", "", title, alert_fatal);
    snprintf(mnw.menu_name[menu], sizeof mnw.menu_name[menu], "%s", title);
    if (parent_item == -1) {
        // Titles run left to right in creation order, 6 units a character and 10 apart.
        if (menu == 0) cursor = 10;
        float w = 6.0f * (float)strlen(mnw.menu_name[menu]);
        mnw.menu_prnt[menu] = -1;
        mnw.menux1[menu] = cursor;
        mnw.menuy1[menu] = 583;
        mnw.menux2[menu] = cursor + w;
        mnw.menuy2[menu] = 600;
        cursor += w + 10;
    } else {
        mnw.menu_prnt[menu] = parent_item / items_per_menu;
        mnw.menux1[menu] = mnw.itemx1[parent_item];
        mnw.menuy1[menu] = mnw.itemy1[parent_item];
        mnw.menux2[menu] = mnw.itemx2[parent_item];
        mnw.menuy2[menu] = mnw.itemy2[parent_item];
    }
}

// Lays out every item of a menu again: one column down from the title (or
// beside a submenu's parent item), a new column once an item would reach
// below y 40. Each item follows the previous non-empty one, so gaps left by
// empty items take no room.
static void layout_menu(int menu)
{
    int first = menu * items_per_menu;
    float w = 0;
    for (int k = 0; k < items_per_menu; k++) {
        int n = (int)strlen(mnw.item_name[first + k]);
        if (n > 0 && 6.0f * n + 25 > w) w = 6.0f * n + 25;
    }
    int prev = -1, top_item = -1;
    for (int k = 0; k < items_per_menu; k++) {
        int it = first + k;
        if (!mnw.item_name[it][0]) continue;
        float h = is_separator(it) ? 2.0f : 12.0f;
        if (prev < 0) {
            top_item = it;
            if (mnw.menu_prnt[menu] == -1) {
                mnw.itemx1[it] = mnw.menux1[menu];
                mnw.itemy2[it] = mnw.menuy1[menu];
                mnw.itemy1[it] = mnw.menuy1[menu] - h;
            } else {
                mnw.itemx1[it] = mnw.menux2[menu];
                mnw.itemy1[it] = mnw.menuy1[menu];
                mnw.itemy2[it] = mnw.menuy2[menu];
            }
            mnw.itemx2[it] = mnw.itemx1[it] + w;
        } else {
            mnw.itemx1[it] = mnw.itemx1[prev];
            mnw.itemx2[it] = mnw.itemx1[prev] + w;
            mnw.itemy2[it] = mnw.itemy1[prev];
            mnw.itemy1[it] = mnw.itemy2[it] - h;
            if (mnw.itemy2[it] < 40) {
                mnw.itemx1[it] += w;
                mnw.itemx2[it] += w;
                mnw.itemy1[it] = mnw.itemy1[top_item];
                mnw.itemy2[it] = mnw.itemy2[top_item];
            }
        }
        prev = it;
    }
}

void MACIBM_append_menu(int menu, int item, const char* name, const char* help)
{
    if (menu < 0 || menu >= menus_max) MACIBM_alert("Menu index out of range in append_menu!", "", "", name, alert_fatal);
    int index = item - menu * items_per_menu;
    if (index < 0 || index >= items_per_menu) MACIBM_alert("Item index out of range in append_menu!", "", "", name, alert_fatal);
    snprintf(mnw.item_name[item], sizeof mnw.item_name[item], "%s", name);
    if (menu < help_menus) snprintf(mnw.item_help[item], sizeof mnw.item_help[item], "%s", help ? help : "");
    layout_menu(menu);
}

// The drop-down's box: the extent of its non-empty items.
static void open_menu(int menu)
{
    float x1 = 999, y1 = 999, x2 = 0, y2 = 0;
    for (int k = 0; k < items_per_menu; k++) {
        int it = menu * items_per_menu + k;
        if (!mnw.item_name[it][0]) continue;
        x1 = fminf(x1, mnw.itemx1[it]);
        y1 = fminf(y1, mnw.itemy1[it]);
        x2 = fmaxf(x2, mnw.itemx2[it]);
        y2 = fmaxf(y2, mnw.itemy2[it]);
    }
    m_x1 = intround(x1);
    m_y1 = intround(y1);
    m_x2 = intround(x2);
    m_y2 = intround(y2);
    mnw.menu_up = menu;
}

// A close box, drawn 10 x 10 from (x0, y0): the pixels it draws (a click
// reads its pixel's top edge, up to y0 + 11), and its bottom edge, where a
// key's click at the left box's corner (-1, dy + 2) lands.
static int in_close_box(float x0, float y0, float x, float y)
{
    return x >= x0 && x < x0 + 11 && y >= y0 && y <= y0 + 11;
}

void MACIBM_handleclick(void)
{
    got_event = 1;
    int win = mnw.topwin;
    if (win == 0) {
        // A title on the bar, or a submenu of the open menu, opens or closes;
        // the click stays a click for the program, but holding it drags
        // nothing under the open menu.
        for (int m = 0; m < menus_max; m++) {
            int reachable = mnw.menu_prnt[m] == -1 || (mnw.menu_up >= 0 && mnw.menu_prnt[m] == mnw.menu_up);
            if (!reachable || mnw.menux2[m] <= mnw.menux1[m]) continue;
            if (!fltbox(mnw.mx, mnw.my, mnw.menux1[m], mnw.menuy1[m], mnw.menux2[m], mnw.menuy2[m])) continue;
            if (mnw.menu_up == m) mnw.menu_up = -1;
            else open_menu(m);
            press_taken();
            return;
        }
        if (mnw.menu_up >= 0) {
            int menu = mnw.menu_up;
            for (int k = 0; k < items_per_menu; k++) {
                int it = menu * items_per_menu + k;
                if (!mnw.item_name[it][0] || is_separator(it)) continue;
                if (!fltbox(mnw.mx, mnw.my, mnw.itemx1[it], mnw.itemy1[it], mnw.itemx2[it], mnw.itemy2[it])) continue;
                // The chosen item takes the click: the program's step never sees
                // it, nor a click left over from a dialog the command ran.
                mnw.menu_up = -1;
                mnw.mouse_clicked = 0;
                // Nor does the held button reach the command's windows or
                // drag whatever lies under the menu.
                press_taken();
                shell.APPLICATION_handlemenu(it);
                mnw.mouse_clicked = 0;
                return;
            }
            // A press on a separator or the drop-down's margin closes it and
            // is taken all the same: it must not reach the screen under it.
            if (fltbox(mnw.mx, mnw.my, (float)m_x1, (float)m_y1, (float)m_x2, (float)m_y2)) {
                mnw.menu_up = -1;
                mnw.mouse_clicked = 0;
                press_taken();
                return;
            }
        }
    } else if (win < win_alert || win > win_save) {
        // The close boxes sit in the window's top corners.
        float dx = mnw.dx, dy = mnw.dy;
        int in_close = in_close_box(-1, dy + 2, mnw.mx, mnw.my) || in_close_box(dx - 10, dy + 2, mnw.mx, mnw.my);
        if (in_close) {
            for (float x0 : {-1.0f, dx - 10}) {
                MACIBM_button(x0 + 1, dy + 3, x0 + 9, dy + 11, 0);
                MACIBM_button(x0 + 2, dy + 4, x0 + 8, dy + 10, 0);
            }
            shell.OGL_sbuf();
            shell.MACIBM_startwind(win_main);
            press_taken();
            return;
        }
    }
    mnw.menu_up = -1;
}

void press_taken(void)
{
    mnw.now_dragging = 0;
    mnw.delay_dragging = 0;
}
