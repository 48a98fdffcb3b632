// A motion platform library that lacks two of its three calls: the program
// refuses it as one that does not load.
extern "C" int RNRInit(int) { return 1; }
