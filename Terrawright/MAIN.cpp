// Terrawright's entry: the library's start-up, Terrawright's own (the square
// of the preferences and both databases), the frame loop until Quit, then
// shutdown.
#include "HL_MNW.h"
#include "UTILS.h"

int main(int, char**)
{
    active_inst = 1;
    active_windstyle = 1;
    MACIBM_init();
    terrawright_start();
    while (!gdone) MACIBM_event_proc();
    MACIBM_finishup();
    return 0;
}
