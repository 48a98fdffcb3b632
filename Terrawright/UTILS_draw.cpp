// The map's coordinates and its drawing.
#include "UTILS.h"

float flt_plotx[square_cols][square_rows], flt_ploty[square_cols][square_rows];

float ret_x(float lon) { return (lon - msc.map_os_lon - msc.map_lonfile) * 627 * msc.map_zoom + 168; }
float ret_y(float lat) { return (lat - msc.map_os_lat - msc.map_latfile) * 574 * msc.map_zoom + 5; }
float ret_lon(float x) { return (x - 168) / (627 * msc.map_zoom) + msc.map_os_lon + msc.map_lonfile; }
float ret_lat(float y) { return (y - 5) / (574 * msc.map_zoom) + msc.map_os_lat + msc.map_latfile; }

// The map is drawn with the terrain screen.
void plot_terrain(void) {}
