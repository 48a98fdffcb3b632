// The shell's call record (HL_MNW.h) pointed at recorders for a whole test
// program: each call the frame loop and the key handler make into the
// program or the drawing is noted in calls, in order, instead of run. The
// library's own steps are recorded here; a program's tests add theirs.
#pragma once
#include <gtest/gtest.h>

#include "HL_MNW.h"
#include "records.h"
#include "test_support.h"

#include <string>
#include <vector>

inline std::vector<std::string> calls;
inline shell_calls real;    // the record as the program fills it

inline void note(const std::string& s) { calls.push_back(s); }

inline void record_handlemenu(int item) { note("handlemenu " + std::to_string(item)); }
inline void record_background(void) { note("background"); }
inline void record_menu(void) { note("menu"); }
inline void record_tooltip(void) { note("tooltip"); }
inline void record_swap(void) { note("swap"); }
inline void record_startwind(int id)
{
    note("startwind " + std::to_string(id));
    mnw.topwin = id;
}

// For the whole run, and the real record back after it; program_steps
// points the program's own entries at its recorders.
class ShellRecorders : public ::testing::Environment {
public:
    explicit ShellRecorders(void (*program_steps)(void)) : steps(program_steps) {}
    void SetUp() override
    {
        real = shell;
        shell.OGL_plot_background = record_background;
        shell.APPLICATION_handlemenu = record_handlemenu;
        shell.MACIBM_startwind = record_startwind;
        shell.MACIBM_draw_menu = record_menu;
        shell.MACIBM_draw_tooltip = record_tooltip;
        shell.OGL_sbuf = record_swap;
        steps();
    }
    void TearDown() override { shell = real; }

private:
    void (*steps)(void);
};

// A shell as MACIBM_init leaves it, at 800 x 600 and window units equal to
// pixels, without a window, and nothing noted yet.
inline void fresh_recorded_shell(void)
{
    reset_suite_state();
    mnw.XRES = 800;
    mnw.YRES = 600;
    mnw.XRAT = 1;
    mnw.YRAT = 1;
    g_cs0[0] = 0;
    calls.clear();
}
