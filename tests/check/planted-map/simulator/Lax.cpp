// The entry: the start, then the frame loop.
#include "Initgen.h"

int main(void)
{
    start_sim();
    return 0;
}
