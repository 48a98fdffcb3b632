// The cost of the simulator's frame in the running program: the scene
// viewer's start at 1024 x 768, then per case 100 frames of warm-up and
// 2,000 measured frames of the frame loop, the flight model flying as it
// does in the program. The test host swaps without waiting for the display
// and its virtual clock moves 50 ms a frame, so the time step settles at
// 50 ms however long the frames take and every run flies the same flight;
// the random numbers start from one seed each case. Each case starts from
// the time of day and the weather of the start-up, real weather off (its
// report is read again once a simulated minute, a cost of the flight, not
// of the scene); its placement refills the tanks and mends the systems.
// Then the frame that pages the region east and the one after it, twenty
// more pages, the renderer, and what the measured frames uploaded, opened
// and allocated: all 0 in a sound frame.
// With --profile it times the runway and chase cases again with each part
// of the frame left out in turn, and prints what each part costs: the
// difference of the medians (a part's GL work included, as the swap waits
// for the picture). The cases are interleaved, all parts in and then each
// part out, round after round, and each figure is taken at its fastest
// round: on a shared machine other work only ever adds time, so the
// minimum over the rounds is the figure least disturbed by it.
//   usage: bench_scene [--frames N] [--profile [--rounds R]]
// By hand, never by ctest, on a display of 1024 x 768 or more, from any folder:
//   xvfb-run -a -s "-screen 0 1024x768x24" build-test/bin/bench_scene
#include "frame_costs.h"
#include "scene_start.h"

#include "Funct.h"
#include "Startscn.h"
#include "HL_FUNCT.h"
#include "HL_MNW.h"
#include "host_test.h"
#include "records.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

const int bench_w = 1024;
const int bench_h = 768;
const unsigned bench_frame_ms = 50;   // the virtual clock's step: one frame
const unsigned bench_seed = 12345;
const int warm_up_frames = 100;
const int measured_frames_default = 2000;
const int profile_frames_default = 200;   // a case of a profile round
const int profile_warm_up = 20;           // the caches are warm after the first round
const int profile_rounds_default = 5;

struct bench_case {
    const char* name;
    scene_request scene;
    framecoststruct costs;    // of the measured frames
};

static void usage(void)
{
    fprintf(stderr,
            "usage: bench_scene [--frames N] [--profile [--rounds R]]\n"
            "  N measured frames a case (default %d; %d in a profile), R profile rounds (default %d)\n",
            measured_frames_default, profile_frames_default, profile_rounds_default);
    exit(2);
}

static double now_ms(void)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

static double timed_frame(void)
{
    double t0 = now_ms();
    MACIBM_event_proc();
    return now_ms() - t0;
}

// The value below which a share q of the sorted times lies.
static double quantile(const std::vector<double>& sorted, double q)
{
    size_t k = (size_t)std::ceil(q * (double)sorted.size());
    return sorted[k > 0 ? k - 1 : 0];
}

// What a case changes that the next one reads, as the start-up left it.
struct case_start {
    float time_of_day;
    atmospherestruct weather;
};

// The case's median frame, its measured frames' costs in c.costs.
static double measure_case(bench_case& c, const case_start& from, std::vector<double>& times,
                           int warm_up = warm_up_frames)
{
    msc.time_of_day = from.time_of_day;
    atm = from.weather;
    rnd15_seed(bench_seed);
    scene_apply(c.scene);
    for (int f = 0; f < warm_up; f++) MACIBM_event_proc();
    int crashes = msc.crash_count;
    framecoststruct start = frame_costs_now();
    for (double& t : times) t = timed_frame();
    c.costs = frame_costs_since(start);
    if (msc.crash_count != crashes) printf("note: the aircraft crashed during case %s\n", c.name);
    std::sort(times.begin(), times.end());
    return quantile(times, 0.5);
}

static void run_case(bench_case& c, const case_start& from, std::vector<double>& times)
{
    double median = measure_case(c, from, times);
    printf("case %s: median %.2f ms, p99 %.2f ms, %.1f fps\n", c.name, median, quantile(times, 0.99),
           1000.0 / median);
    fflush(stdout);
}

// A part of the frame that the profile leaves out: the drawer or step
// pointed at a function that does nothing. The parts drawn inside the 3D
// scene come first; the rest of the frame follows them.
struct frame_part {
    const char* name;
    void (*leave_out)(void);
};
static const frame_part scene_parts[] = {
    {"stars and moon", [] { scene.plot_stars = [](float, float, float, float, float, float, float) {}; }},
    {"clouds", [] { scene.plot_clouds = [] {}; }},
    {"terrain", [] { scene.plot_terrain = [] {}; }},
    {"city lights", [] { scene.plot_city_lights = [] {}; }},
    {"trees", [] { scene.plot_trees = [] {}; }},
    {"pavement", [] { scene.plot_pavement = [](int, int, int, float, int, float, float, float, float) {}; }},
    {"runways", [] { scene.plot_runway = [](int, int, int, int, float, float, float, float) {}; }},
    {"runway lights", [] { scene.plot_rway_lights = [] {}; }},
    {"objects", [] { scene.plot_obstacles = [] {}; }},
    {"fires", [] { scene.plot_fires = [] {}; }},
    {"aircraft", [] { scene.plot_plane = [](int, int) {}; }},
    {"head-up displays", [] {
         scene.plot_nrml_hud = [] {};
         scene.plot_cool_hud = [] {};
     }},
    {"windshield", [] { scene.do_window_precip = [](float, float, float, float) {}; }},
};
const int scene_part_count = (int)(sizeof scene_parts / sizeof scene_parts[0]);
static const frame_part outside_parts[] = {
    {"panel picture", [] { shell.OGL_plot_background = [] {}; }},
    {"panel instruments", [] { shell.update_panel = [] {}; }},
    {"2D overlays", [] { shell.update_scene_2d = [] {}; }},
    {"flight step and program", [] { shell.APPLICATION_update = [] {}; }},
};
const int outside_part_count = (int)(sizeof outside_parts / sizeof outside_parts[0]);
static const frame_part whole_scene = {"whole 3D scene", [] { shell.update_scene_3d = [] {}; }};

static double fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

static double read_back_ms(void);

// Round after round: the whole frame, then the frame without each part.
// A part's cost is the whole frame's fastest round less the fastest round
// without it.
static void profile_case(bench_case& c, const case_start& from, std::vector<double>& times, int rounds)
{
    const scene_calls all_scene = scene;
    const shell_calls all_shell = shell;
    std::vector<const frame_part*> parts;
    for (const frame_part& p : scene_parts) parts.push_back(&p);
    parts.push_back(&whole_scene);
    for (const frame_part& p : outside_parts) parts.push_back(&p);
    const size_t n = parts.size();
    std::vector<std::vector<double>> without(n);
    std::vector<double> whole;
    measure_case(c, from, times);   // warms the caches and the renderer's threads
    for (int r = 0; r < rounds; r++) {
        whole.push_back(measure_case(c, from, times, profile_warm_up));
        for (size_t k = 0; k < n; k++) {
            parts[k]->leave_out();
            without[k].push_back(measure_case(c, from, times, profile_warm_up));
            scene = all_scene;
            shell = all_shell;
        }
        fprintf(stderr, "  %s: round %d of %d done\n", c.name, r + 1, rounds);
    }
    double frame = fastest(whole);
    auto cost = [&](size_t k) { return frame - fastest(without[k]); };
    printf("profile of %s: whole frame %.2f ms (%.1f fps), the fastest of %d rounds (slowest %.2f ms); each part:\n",
           c.name, frame, 1000.0 / frame, rounds, *std::max_element(whole.begin(), whole.end()));
    auto row = [&](const char* name, double ms) {
        printf("  %-32s %6.2f ms %5.1f %%\n", name, ms, 100.0 * ms / frame);
    };
    double in_scene = 0;
    for (int k = 0; k < scene_part_count; k++) {
        double ms = cost((size_t)k);
        in_scene += ms;
        row(parts[k]->name, ms);
    }
    double scene_ms = cost((size_t)scene_part_count);
    row("the rest of the 3D scene", scene_ms - in_scene);
    row("whole 3D scene", scene_ms);
    printf("  outside the 3D scene:\n");
    double outside = 0;
    for (int k = 0; k < outside_part_count; k++) {
        double ms = cost((size_t)(scene_part_count + 1 + k));
        outside += ms;
        row(outside_parts[k].name, ms);
    }
    double read_back = read_back_ms();
    row("test host's read-back", read_back);
    row("swap, menus and the loop", frame - scene_ms - outside - read_back);
    row("whole frame outside the 3D scene", frame - scene_ms);
    fflush(stdout);
}

// The terrain under (x, z), m, without the decks and roofs the aircraft
// stands over.
static float ground_at(float x, float z)
{
    float vx, vy = 0, vz;
    int i = env.plane_cell_i, j = env.plane_cell_j;   // where the search starts
    return find_local_h(x, z, &vx, &vy, &vz, &i, &j, 0);
}

// The aircraft put deg degrees east of the region's corner, as high over
// the ground there as it was where it flew: the next frame reads its
// longitude and pages. (At its old height it would fly into the mountains
// east of the start, and the crash would be timed with the page.)
static void put_aircraft_at(float deg)
{
    float over = (float)flt.pos_y[0] - ground_at((float)flt.pos_x[0], (float)flt.pos_z[0]);
    float lon = (float)env.reg_lon + deg;
    flt.pos_x[0] = X_with_latlon(flt.lat, lon);
    flt.lon = lon;
    flt.pos_y[0] = ground_at((float)flt.pos_x[0], (float)flt.pos_z[0]) + over;
}

// A frame after the aircraft was put deg east of the corner; its time, or
// -1 when it did not page.
static double paging_frame(float deg)
{
    int corner = env.reg_lon, loads = region_loads;
    put_aircraft_at(deg);
    double t = timed_frame();
    return env.reg_lon == corner || region_loads == loads ? -1 : t;
}

// The first page of the run, east, on memory no page touched before; the
// frame after it, the first to draw the new region; then pages west and
// east in turn, half a degree inside each bound.
static void time_paging_frames(void)
{
    const int later_pages = 20;
    int corner = env.reg_lon, crashes = msc.crash_count;
    framecoststruct start = frame_costs_now();
    double t = paging_frame(2.06f);
    framecoststruct c = frame_costs_since(start);
    if (t < 0) {
        printf("paging frame: the frame did not page (region corner still at %d)\n", corner);
        return;
    }
    printf("paging frame: %.2f ms (region corner %d -> %d; %ld texture uploads, %ld file opens, %ld allocations)\n",
           t, corner, env.reg_lon, c.tex_uploads, c.file_opens, c.allocations);
    printf("the frame after it, the first on the new region: %.2f ms\n", timed_frame());

    std::vector<double> times;
    for (int k = 0; k < later_pages; k++) {
        double p = paging_frame(k % 2 == 0 ? 0.94f : 2.06f);
        if (p >= 0) times.push_back(p);
        for (int f = 0; f < 5; f++) timed_frame();
    }
    if (msc.crash_count != crashes) printf("note: the aircraft crashed while paging\n");
    if (times.size() != (size_t)later_pages)
        printf("note: %d of %d later frames did not page\n", later_pages - (int)times.size(), later_pages);
    if (times.empty()) return;
    std::sort(times.begin(), times.end());
    printf("%d later paging frames, west and east in turn: median %.2f ms, slowest %.2f ms\n", (int)times.size(),
           quantile(times, 0.5), times.back());
}

// The test host keeps each picture it shows by reading it back; this much
// of every frame above is that read-back, which the program does not do.
static double read_back_ms(void)
{
    const int n = 20;
    double t0 = now_ms();
    for (int k = 0; k < n; k++) host_test_keep_shown();
    return (now_ms() - t0) / n;
}

static void print_renderer(void)
{
    const char* name = host_gl_renderer();
    printf("renderer: %s", name);
    if (strstr(name, "llvmpipe")) {
        const char* lp = getenv("LP_NUM_THREADS");
        if (lp && lp[0]) printf(", %s threads (LP_NUM_THREADS)", lp);
        else printf(", up to %u threads (the CPU count)", std::thread::hardware_concurrency());
    }
    printf("\n");
}

int main(int argc, char** argv)
{
    int frames = 0;
    int profile = 0;
    int rounds = profile_rounds_default;
    for (int k = 1; k < argc; k++) {
        if (!strcmp(argv[k], "--frames") && k + 1 < argc) {
            char* end = nullptr;
            long n = strtol(argv[++k], &end, 10);
            if (end == argv[k] || *end || n < 1 || n > 1000000) usage();
            frames = (int)n;
        } else if (!strcmp(argv[k], "--profile")) {
            profile = 1;
        } else if (!strcmp(argv[k], "--rounds") && k + 1 < argc) {
            char* end = nullptr;
            long n = strtol(argv[++k], &end, 10);
            if (end == argv[k] || *end || n < 1 || n > 1000) usage();
            rounds = (int)n;
        } else {
            usage();
        }
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);

    scene_request runway = scene_factory();
    scene_request full = runway;
    full.view = view_full_no_hud;
    full.panel_hidden = 1;
    scene_request chase = runway;
    chase.view = view_chase;
    scene_request east = runway;
    east.air = 1;
    east.alt_ft = 3000;
    east.hdg = 90;
    bench_case cases[] = {
        {"runway_06_view_500", runway, {}},
        {"view_522_no_panel", full, {}},
        {"chase_516", chase, {}},
        {"air_3000ft_east", east, {}},
    };

    host_test_clock(0, bench_frame_ms);
    if (!scene_program_start(bench_w, bench_h)) return 1;
    if (mnw.XRES != bench_w || mnw.YRES != bench_h)
        printf("note: the window is %.0f x %.0f, not %d x %d: the display is too small\n", mnw.XRES, mnw.YRES,
               bench_w, bench_h);

    atm.real_weather = 0;
    const case_start from = {msc.time_of_day, atm};
    if (frames == 0) frames = profile ? profile_frames_default : measured_frames_default;
    std::vector<double> times((size_t)frames);
    printf("real weather off: its once-a-minute report read belongs to the flight\n");
    if (profile) {
        print_renderer();
        profile_case(cases[0], from, times, rounds);
        profile_case(cases[2], from, times, rounds);
        MACIBM_finishup();
        return 0;
    }
    for (bench_case& c : cases) run_case(c, from, times);
    time_paging_frames();
    print_renderer();
    printf("read-back of each shown picture by the test host: %.2f ms of every frame\n", read_back_ms());
    printf("measured frames (%d a case):\n", frames);
    for (const bench_case& c : cases)
        printf("  %s: %ld texture uploads, %ld file opens, %ld allocations\n", c.name, c.costs.tex_uploads,
               c.costs.file_opens, c.costs.allocations);
    MACIBM_finishup();
    return 0;
}
