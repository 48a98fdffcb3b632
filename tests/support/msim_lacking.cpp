// A motion platform library that lacks two of its three calls: the program
// refuses it as one that does not load.
#include "msim_stub.h"

int RNRInit(int) { return 1; }
