// The flight's state, owned and written by Fltutil.cpp.
struct flightstruct {
    float x, y, lat;
    int steps;
    char name[32];
};
extern flightstruct flt;
