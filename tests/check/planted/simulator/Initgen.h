// The settings; the menus pause the flight.
struct setstruct {
    int paused;
};
extern setstruct set;
