// The window start-up of the editors whose only windows are the main view and
// the library's alerts and dialogs: the main view shows the program's picture
// (APPLICATION_main_picture), or the start-up picture while start-up runs.
#include "HL_MNW.h"
#include "HL_BTN.h"
#include "HL_GRAPH.h"
#include "HL_FUNCT.h"

#if defined(PROG_FOILWRIGHT) || defined(PROG_TERRAWRIGHT) || defined(PROG_SKYCASTER)

// Routes every window request: the start-up request becomes the main view with initing kept set,
// while any other request clears initing, so later main views show the program's picture instead
// of the start-up one. Ids 996 to 999 are fully built by MACIBM_library_window, and every other id
// falls through to the main view.
void MACIBM_startwind(int id)
{
    if (id == win_startup) id = win_main;
    else initing = 0;
    if (MACIBM_library_window(id)) return;
    // The program has no windows of its own: anything else is the main view.
    MACIBM_window_setup(win_main, 800, 600);
    // The menu bar and black view area go down first, so the picture loaded in MACIBM_startwind2
    // is laid over them.
    MACIBM_main_view_frame();
    MACIBM_startwind2();
}

#ifdef PROG_TERRAWRIGHT
// The start-up notice box: a tip picked at random, a word on the display,
// and two lines that stay.
static const char* const startup_tips[] = {
    "Choose a square in the terrain screen by its latitude and longitude. Each square is one degree on a side, and "
    "Terrawright opens on the one you left.",
    "Drag grid points in the terrain screen to shape coastlines and ridges. Points on the square's border stay put, "
    "so neighbouring squares still meet.",
    "Press m to step through the terrain editing modes. In the obstacle screen it steps from delete to drag to select.",
    "Press the space bar to see the map textured, the way the simulator will lay the ground.",
    "Use + and - to zoom the map and the arrow keys to pan it. Once zoomed in, g cycles the grid lines.",
    "In water mode a click turns a cell from land to water or back. Keep coastlines on cell edges to avoid odd "
    "texturing.",
    "Auto-Flatten Water in the Special menu lays lakes and seas flat for you. Leave it alone on squares with steep "
    "rivers!",
    "Pick a point and type its elevation in feet; the square keeps it in metres for the simulator.",
    "Custom textures go in the 'custom terrain textures' folder as square, 24-bit uncompressed bitmaps.",
    "In the orientation mode a click turns a custom texture a quarter turn; the library's textures go back upright.",
    "Save Terrain and Obstacles writes the square to the 'additional nav data' folder, where it takes the place of the "
    "shipped scenery.",
    "Airports and navaids cover the whole planet: pick one from the list and type to rename it.",
    "Any click in the airport or navaid screen marks that database as changed, so Quit offers to save it.",
    "Quit asks about the square, the airports and the navaids in turn. Cancel at any question and nothing is lost.",
    "Obstacle heights are in feet above the ground. Mark the towers and masts around your airports.",
    "Custom objects live in the 'custom objects' folder: place one in the obstacle screen and give it a heading.",
    "Each runway end has its own lights and glide-slope indicator, set in the airport screen.",
    "Navaids keep their frequency, elevation and heading as typed: check each against a current chart.",
    "Keep a copy of 'apt.dat' and 'nav.dat' before large edits: each save writes the whole file.",
    "The dots along the shore come from the world's coastline files and show where the coast really runs.",
    "Work one square at a time and save often: loading another square asks first when the one shown has changes.",
    "The mouse position in degrees, minutes and seconds shows at the lower left of the terrain and obstacle screens.",
};
// One of these is drawn below the random tip in each start-up notice.
static const char* const display_tips[] = {
    "Set the desktop to at least 800 by 600 pixels; Terrawright gives back your display mode when it quits.",
    "A graphics card with 3-D acceleration keeps the textured map quick. Drawing in software works too, only slower "
    "when zoomed in.",
};

// Draws over the start-up picture after the empty progress track, so it must run after
// MACIBM_showinit(0). The outline shades the box with dark lines on the left and top and lighter
// lines on the right and bottom.
static void startup_notice(void)
{
    // Both counts come from the arrays themselves, so a tip added to an array is eligible without
    // further changes here.
    const int tips = sizeof startup_tips / sizeof startup_tips[0];
    const int displays = sizeof display_tips / sizeof display_tips[0];
    // Pins the counts, so adding or removing a tip fails to compile until this check is updated
    // too.
    static_assert(tips == 22 && displays == 2, "the notice box picks one of 22 tips and one of 2 display notes");
    OGL_fillrect(col_ink, 10, 20, 300, 176);
    OGL_line(col_dark, 10, 20, 10, 195);
    OGL_line(col_dark, 10, 195, 309, 195);
    OGL_line(col_shade, 309, 195, 309, 20);
    OGL_line(col_shade, 309, 20, 10, 20);
    // intrand is called with 1 and the count; subtracting 1 turns that pick into a zero-based
    // index into startup_tips.
    OGL_string(col_light, 15, 185, startup_tips[intrand(1, tips) - 1], 280, 6);
    OGL_string(3, 15, 115, display_tips[intrand(1, displays) - 1], 280, 6);
    OGL_string(12, 15, 55, "Terrawright edits the scenery, airports and navaids the simulator flies over.", 280, 6);
    OGL_string(12, 15, 35, "Loading the world's airports and navaids...", 280, 6);
}
#endif

void MACIBM_startwind2(void)
{
    int w, h;
    // While start-up runs, the main view shows the shared start-up picture and the empty progress
    // track instead of the program's own picture.
    if (initing) {
        OGL_texbmp(bmp_window, 0, 0, "VSYS", &w, &h);
        MACIBM_showinit(0);
#ifdef PROG_TERRAWRIGHT
        startup_notice();
#endif
    } else {
        // A null or empty name loads nothing, so the view keeps the cleared picture from
        // MACIBM_window_setup.
        const char* picture = APPLICATION_main_picture();
        if (picture && picture[0]) OGL_texbmp(bmp_window, 0, 0, picture, &w, &h);
    }
    // Everything drawn into the static picture above has to come before this upload; clearing
    // to_array afterwards ends drawing into that picture, which MACIBM_window_setup started.
    OGL_upload_background();
    to_array = 0;
}

#endif
