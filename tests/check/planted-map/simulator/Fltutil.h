// The flight's state.
struct flightstruct {
    float x;
};
extern flightstruct flt;
