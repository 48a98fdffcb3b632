// Writes the shipped scenery squares, every square from 32 to 35 N and 121
// to 115 W, into "additional nav data/" of the program folder under their
// 10-degree band folders, through Terrawright's own square writer; the
// coastline files of the 10-degree blocks they touch into "additional nav
// data/coastlines/"; and the dry lake beds' texture into "additional nav
// data/custom terrain textures/". "DATA/" is left empty.
//
// The squares are laid out on one grid over the whole area, so that the
// edge a square shares with its neighbour has the same heights in both. The
// ground comes from socal_terrain.h: sea and lakes, the plains and ranges
// with seeded relief, then the coast's slope, the dry lake beds laid flat,
// and the airports of socal_airports.h: within 3 km of one the ground
// stands at its elevation, blending back into the land by 12 km, so that
// the flattening under the runways leaves no cliff. Land stands at least a
// metre above the water beside it.
//
// Sections: grid, ground, objects, writing, coastlines, dry lake texture, main.
//   usage: gen_55_squares <program folder ending in '/'>
#include "HL_FILE.h"
#include "HL_FUNCT.h"
#include "HL_GRAPH.h"
#include "HL_MNW.h"
#include "UTILS.h"
#include "bmp_writer.h"
#include "volanto/socal_airports.h"
#include "volanto/socal_terrain.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// ---- grid ------------------------------------------------------------------

const int first_lat = 32, last_lat = 35, first_lon = -121, last_lon = -115;
const int grid_rows = (last_lat - first_lat + 1) * (square_rows - 1) + 1;
const int grid_cols = (last_lon - first_lon + 1) * (square_cols - 1) + 1;

// Textures of the points as the square writer codes them, all upright: sea
// is 50 with the water flag; land 54, which the classifier turns into grass
// or rock; a lake bed the square's custom texture 0.
const int lake_bed_slot = 0;

const float airport_core_km = 3, airport_blend_km = 12;
const float runway_land_km = 2.2f;   // ground under every cell a runway touches is land
const float coast_slope_km = 3;      // land rises from the shore over this distance
const float ft_to_m = 0.3048f;

enum { dry = 0, sea = 1, salton = 2 };

static float elev[grid_rows][grid_cols];        // m
static unsigned char wet[grid_rows][grid_cols];  // dry, sea or salton
static signed char lake[grid_rows][grid_cols];   // the lake bed of the cell to the north-east, or -1

static double grid_lat(int r) { return first_lat + r / (double)(square_rows - 1); }
static double grid_lon(int c) { return first_lon + c / (double)(square_cols - 1); }

// ---- ground ----------------------------------------------------------------

struct runway_line {
    int airport;
    terrain_point a, b;
};

static std::vector<runway_line> runway_lines;

static void find_runway_lines(void)
{
    for (int k = 0; k < (int)(sizeof airports / sizeof airports[0]); k++)
        for (int n = 0; n < 4 && airports[k].rwy[n].num != 0; n++) {
            const runway_def& r = airports[k].rwy[n];
            double lat, lon;
            runway_line l;
            l.airport = k;
            runway_centre(airports[k], n, &lat, &lon);
            offset_point(lat, lon, true_heading(r), -r.len / 2, 0, &l.a.lat, &l.a.lon);
            offset_point(lat, lon, true_heading(r), r.len / 2, 0, &l.b.lat, &l.b.lon);
            runway_lines.push_back(l);
        }
}

// Distance in km from (lat, lon) to airport k: to its reference point or
// the nearest of its runways.
static double km_to_airport(int k, double lat, double lon)
{
    double e, n;
    km_from(airports[k].lat, airports[k].lon, lat, lon, &e, &n);
    double d = sqrt(e * e + n * n);
    for (const runway_line& l : runway_lines)
        if (l.airport == k) d = fmin(d, km_to_segment(lat, lon, l.a, l.b, nullptr));
    return d;
}

static void lay_water(void)
{
    for (int r = 0; r < grid_rows; r++)
        for (int c = 0; c < grid_cols; c++) {
            double lat = grid_lat(r), lon = grid_lon(c);
            wet[r][c] = in_pacific(lat, lon) ? sea : in_salton_sea(lat, lon) ? salton : dry;
            if (wet[r][c] == dry) continue;
            for (const runway_line& l : runway_lines)
                if (km_to_segment(lat, lon, l.a, l.b, nullptr) < runway_land_km) wet[r][c] = dry;
        }
}

static void lay_lake_beds(void)
{
    for (int r = 0; r < grid_rows; r++)
        for (int c = 0; c < grid_cols; c++) {
            lake[r][c] = -1;
            if (r + 1 < grid_rows && c + 1 < grid_cols && !wet[r][c])
                lake[r][c] = (signed char)lake_bed_at((grid_lat(r) + grid_lat(r + 1)) / 2,
                                                      (grid_lon(c) + grid_lon(c + 1)) / 2);
        }
    // Every corner of a lake bed's cell lies at the bed's height.
    for (int r = 0; r + 1 < grid_rows; r++)
        for (int c = 0; c + 1 < grid_cols; c++)
            if (lake[r][c] >= 0) {
                float h = socal_lake_beds[lake[r][c]].elev;
                elev[r][c] = elev[r + 1][c] = elev[r][c + 1] = elev[r + 1][c + 1] = h;
            }
}

// Distance in km from each vertex to the nearest sea vertex, by two chamfer
// passes over the grid.
static float sea_km[grid_rows][grid_cols];

static void measure_sea_distance(void)
{
    const float unreached = 1e9f, dy = (float)(km_per_deg / (square_rows - 1));
    for (int r = 0; r < grid_rows; r++)
        for (int c = 0; c < grid_cols; c++) sea_km[r][c] = wet[r][c] == sea ? 0 : unreached;
    auto relax = [&](int r, int c, int rr, int cc) {
        if (rr < 0 || rr >= grid_rows || cc < 0 || cc >= grid_cols) return;
        float dx = (float)(km_per_deg / (square_cols - 1) * cos(grid_lat(r) * terrain_pi / 180));
        float step = (float)hypot(dx * (cc - c), dy * (rr - r));
        if (sea_km[rr][cc] + step < sea_km[r][c]) sea_km[r][c] = sea_km[rr][cc] + step;
    };
    for (int r = 0; r < grid_rows; r++)
        for (int c = 0; c < grid_cols; c++) {
            relax(r, c, r - 1, c - 1);
            relax(r, c, r - 1, c);
            relax(r, c, r - 1, c + 1);
            relax(r, c, r, c - 1);
        }
    for (int r = grid_rows - 1; r >= 0; r--)
        for (int c = grid_cols - 1; c >= 0; c--) {
            relax(r, c, r + 1, c + 1);
            relax(r, c, r + 1, c);
            relax(r, c, r + 1, c - 1);
            relax(r, c, r, c + 1);
        }
}

static double smoothstep01(double t)
{
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    return t * t * (3 - 2 * t);
}

// Within the core of the nearest airport the ground is that airport's
// elevation; beyond it the airports within blend range pull the land
// towards their elevations, the nearest most, fading out at the range.
static float with_airports(double lat, double lon, float h)
{
    const int n_airports = (int)(sizeof airports / sizeof airports[0]);
    double sum_w = 0, sum_wh = 0, pull = 0;
    double core_d = airport_core_km, core_h = 0;
    int in_core = 0;
    for (int k = 0; k < n_airports; k++) {
        double e, n;
        km_from(airports[k].lat, airports[k].lon, lat, lon, &e, &n);
        if (e * e + n * n > 20.0 * 20.0) continue;   // no runway reaches that far
        double d = km_to_airport(k, lat, lon);
        if (d >= airport_blend_km) continue;
        double a_h = airports[k].elev * ft_to_m;
        // Where two cores overlap, the nearer airport's field wins.
        if (d <= core_d) {
            core_d = d;
            core_h = a_h;
            in_core = 1;
        }
        if (in_core) continue;
        double p = 1 - smoothstep01((d - airport_core_km) / (airport_blend_km - airport_core_km));
        // Near one airport's core the others count for little, so the
        // ground leaves the core without a step.
        double w = p / ((d - airport_core_km + 0.05) * (d - airport_core_km + 0.05));
        sum_w += w;
        sum_wh += w * a_h;
        if (p > pull) pull = p;
    }
    if (in_core) return (float)core_h;
    if (sum_w <= 0) return h;
    return (float)(h + (sum_wh / sum_w - h) * pull);
}

static void lay_heights(void)
{
    for (int r = 0; r < grid_rows; r++)
        for (int c = 0; c < grid_cols; c++) elev[r][c] = relief_height(grid_lat(r), grid_lon(c));
    lay_lake_beds();
    measure_sea_distance();
    for (int r = 0; r < grid_rows; r++)
        for (int c = 0; c < grid_cols; c++) {
            if (wet[r][c] == sea) {
                elev[r][c] = sea_level;
                continue;
            }
            if (wet[r][c] == salton) {
                elev[r][c] = salton_level;
                continue;
            }
            float h = elev[r][c], low = sea_level + 1;
            if (h > low) h = (float)(low + (h - low) * smoothstep01(sea_km[r][c] / coast_slope_km));
            elev[r][c] = with_airports(grid_lat(r), grid_lon(c), h);
        }
    // Land at least a metre above any water beside it.
    for (int r = 0; r < grid_rows; r++)
        for (int c = 0; c < grid_cols; c++) {
            if (wet[r][c]) continue;
            for (int rr = r - 1; rr <= r + 1; rr++)
                for (int cc = c - 1; cc <= c + 1; cc++) {
                    if (rr < 0 || rr >= grid_rows || cc < 0 || cc >= grid_cols || !wet[rr][cc]) continue;
                    float low = (wet[rr][cc] == sea ? sea_level : salton_level) + 1;
                    if (elev[r][c] < low) elev[r][c] = low;
                }
        }
}

static int terrain_texture(int r, int c)
{
    if (wet[r][c]) return tex_water;
    if (lake[r][c] >= 0) return tex_custom_first + lake_bed_slot;
    return tex_flat;
}

// ---- objects ---------------------------------------------------------------

struct placed_object {
    int type;
    float lat, lon, value;
    std::string name;
};

static std::vector<placed_object> objects;

static void place(int type, double lat, double lon, float value, const char* name)
{
    objects.push_back({type, (float)lat, (float)lon, value, name});
}

// A point d km from (lat, lon) on true bearing b degrees.
static void from_point(double lat, double lon, double b, double d, double* olat, double* olon)
{
    double a = b * terrain_pi / 180;
    *olat = lat + d * cos(a) / km_per_deg;
    *olon = lon + d * sin(a) / (km_per_deg * cos(lat * terrain_pi / 180));
}

// 1 when the grid cell holding (lat, lon) is water, as the reader will see it.
static int in_water(double lat, double lon)
{
    int r = (int)floor((lat - first_lat) * (square_rows - 1)), c = (int)floor((lon - first_lon) * (square_cols - 1));
    return r >= 0 && r < grid_rows && c >= 0 && c < grid_cols && wet[r][c];
}

static void place_objects(void)
{
    for (const terrain_object& o : socal_landmarks) place(o.type, o.lat, o.lon, o.value, o.name);

    // Each city's buildings scattered over its disc, the same every run; a
    // spot in the sea is drawn again.
    for (int k = 0; k < (int)(sizeof socal_cities / sizeof socal_cities[0]); k++) {
        const city_def& t = socal_cities[k];
        for (int b = 0, draw = 0; b < t.buildings && draw < 8 * t.buildings; draw++) {
            double u = (terrain_hash(k, draw, 11) + 1) / 2, v = (terrain_hash(k, draw, 12) + 1) / 2;
            double w = (terrain_hash(k, draw, 13) + 1) / 2, lat, lon;
            from_point(t.lat, t.lon, 360 * u, t.radius * sqrt(v), &lat, &lon);
            if (in_water(lat, lon)) continue;
            place(envrec_building, lat, lon, (float)(40 + (t.tallest - 40) * w * w), "");
            b++;
        }
    }

    // The power line's pylons, evenly along its legs.
    double carry = 0;
    for (size_t k = 0; k + 1 < sizeof socal_pylon_line / sizeof socal_pylon_line[0]; k++) {
        const terrain_point &a = socal_pylon_line[k], &b = socal_pylon_line[k + 1];
        double e, n;
        km_from(a.lat, a.lon, b.lat, b.lon, &e, &n);
        double len = sqrt(e * e + n * n), at = carry;
        for (; at <= len; at += pylon_spacing) {
            double t = at / len;
            place(envrec_pylon, a.lat + (b.lat - a.lat) * t, a.lon + (b.lon - a.lon) * t, pylon_height, "");
        }
        carry = at - len;
    }

    // San Bernardino's own, beside its runway.
    int sbd = airport_index("KSBD");
    if (sbd < 0) return;
    const runway_def& r = airports[sbd].rwy[0];
    double clat, clon;
    runway_centre(airports[sbd], 0, &clat, &clon);
    float hdng = true_heading(r);
    for (const runway_object& o : socal_ksbd_objects) {
        double lat, lon;
        offset_point(clat, clon, hdng, o.along / ft_to_m, o.right / ft_to_m, &lat, &lon);
        float value = o.value;
        if (o.type == envrec_custom) value = fmodf(hdng + o.value, 360);
        place(o.type, lat, lon, value, o.name);
    }
}

// ---- writing ---------------------------------------------------------------

// The square at south-west corner (lat, lon) laid into Terrawright's records,
// each object of the square in the next slot.
static void lay_square(int lat, int lon)
{
    msc.map_latfile = (float)lat;
    msc.map_lonfile = (float)lon;
    const int r0 = (lat - first_lat) * (square_rows - 1), c0 = (lon - first_lon) * (square_cols - 1);
    for (int j = 0; j < square_rows; j++)
        for (int i = 0; i < square_cols; i++) {
            int gr = r0 + j, gc = c0 + i;
            planelat[i][j] = (float)grid_lat(gr);
            planelon[i][j] = (float)grid_lon(gc);
            planey[i][j] = elev[gr][gc];
            is_water[i][j] = wet[gr][gc] ? 1 : 0;
            set_st(i, j, 0, 0, 1, 1, 0, 1, 1, 0, (unsigned)terrain_texture(gr, gc));
        }
    clear_objects();
    int n = 0;
    for (const placed_object& o : objects) {
        if ((int)floorf(o.lat) != lat || (int)floorf(o.lon) != lon || n >= obj_slots) continue;
        obj_type[n] = o.type;
        obj_lat[n] = o.lat;
        obj_lon[n] = o.lon;
        obj_hddz[n] = o.value;
        memset(obj_name[n], 0, obj_name_len);
        if (o.type == envrec_custom) snprintf(obj_name[n], obj_name_len, "%s", o.name.c_str());
        n++;
    }
    // The writer names only the slots some point uses.
    clear_texnames();
    snprintf(msc.texname[lake_bed_slot], texname_len, "%s", lake_bed_texture);
}

static int write_square(const std::string& nav_folder, int lat, int lon)
{
    char name[32];
    return_latlon_str_ENV(lat, lon, name);
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(nav_folder + name).parent_path(), ec);
    lay_square(lat, lon);
    if (writeout(mode_terrain)) return 1;
    fprintf(stderr, "gen_55_squares: could not write %s%s\n", nav_folder.c_str(), name);
    return 0;
}

// ---- coastlines ------------------------------------------------------------

// Where the sea or a lake meets the land, traced on a lattice finer than the
// squares' grid: a point midway between each pair of neighbouring lattice
// points of which one is water. Each 10-degree block gets the points that
// fall in it, in lattice order.
static const int coast_steps_per_degree = 160;

static int water_at(double lat, double lon) { return in_pacific(lat, lon) || in_salton_sea(lat, lon); }

static int write_coastlines(const std::string& nav_folder)
{
    std::map<std::string, std::vector<std::pair<float, float>>> blocks;
    const int rows = (last_lat - first_lat + 1) * coast_steps_per_degree;
    const int cols = (last_lon - first_lon + 1) * coast_steps_per_degree;
    const double step = 1.0 / coast_steps_per_degree;
    // A point on a square's edge belongs to the squares on both sides,
    // which may read different blocks' files.
    auto add = [&](double lat, double lon) {
        std::vector<std::string> names;
        for (int dlat = 0; dlat <= (lat == floor(lat) ? 1 : 0); dlat++)
            for (int dlon = 0; dlon <= (lon == floor(lon) ? 1 : 0); dlon++) {
                char name[16];
                return_latlon_str_COAST((float)(floor(lat) - dlat), (float)(floor(lon) - dlon), name);
                if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
            }
        for (const std::string& n : names) blocks[n].push_back({(float)lat, (float)lon});
    };
    for (int r = 0; r <= rows; r++)
        for (int c = 0; c <= cols; c++) {
            double lat = first_lat + r * step, lon = first_lon + c * step;
            int w = water_at(lat, lon);
            if (c < cols && water_at(lat, lon + step) != w) add(lat, lon + step / 2);
            if (r < rows && water_at(lat + step, lon) != w) add(lat + step / 2, lon);
        }
    std::error_code ec;
    std::filesystem::create_directories(nav_folder + "coastlines", ec);
    for (const auto& b : blocks) {
        std::string path = nav_folder + "coastlines/" + b.first;
        if (!ouf_open(path.c_str(), kind_text, 1)) return 0;
        char line[64];
        for (const auto& p : b.second) {
            snprintf(line, sizeof line, "%.6f %.6f\n", p.first, p.second);
            ouf << line;
        }
        if (!ouf_close()) {
            fprintf(stderr, "gen_55_squares: could not write %s\n", path.c_str());
            return 0;
        }
    }
    return 1;
}

// ---- dry lake texture ------------------------------------------------------

// Pale clay cracked into plates: the cracks are where a pixel lies about as
// near the second-nearest plate centre as the nearest. The centres repeat
// across the edges, so the texture tiles without a seam.
static int write_dry_lake(const std::string& path)
{
    const int size = 256, cells = 8, span = size / cells;
    static unsigned char rgb[size * size * 3];
    float cx[cells][cells], cy[cells][cells];
    for (int i = 0; i < cells; i++)
        for (int j = 0; j < cells; j++) {
            cx[i][j] = (j + 0.5f + 0.8f * terrain_hash(i, j, 21) / 2) * span;
            cy[i][j] = (i + 0.5f + 0.8f * terrain_hash(i, j, 22) / 2) * span;
        }
    for (int y = 0; y < size; y++)
        for (int x = 0; x < size; x++) {
            float d1 = 1e9f, d2 = 1e9f, tint = 0;
            int ci = y / span, cj = x / span;
            for (int di = -2; di <= 2; di++)
                for (int dj = -2; dj <= 2; dj++) {
                    int i = ci + di, j = cj + dj;
                    int wi = (i % cells + cells) % cells, wj = (j % cells + cells) % cells;
                    float px = cx[wi][wj] + (j - wj) * span, py = cy[wi][wj] + (i - wi) * span;
                    float d = hypotf(px - x, py - y);
                    if (d < d1) {
                        d2 = d1;
                        d1 = d;
                        tint = terrain_hash(wi, wj, 23);
                    } else if (d < d2) {
                        d2 = d;
                    }
                }
            float edge = d2 - d1;   // 0 on a crack
            float crack = edge < 1.2f ? 1 - edge / 1.2f : 0;
            // Each plate its own shade, a fine grain, and a little darker
            // towards its curled edges.
            float grain = terrain_hash(y, x, 24);
            float rim = edge < 6 ? (6 - edge) / 6 * 0.06f : 0;
            float shade = (1 + 0.035f * tint + 0.025f * grain - rim) * (1 - 0.45f * crack);
            unsigned char* p = rgb + (y * size + x) * 3;
            p[0] = (unsigned char)fminf(255, fmaxf(0, 226 * shade));
            p[1] = (unsigned char)fminf(255, fmaxf(0, 214 * shade));
            p[2] = (unsigned char)fminf(255, fmaxf(0, 192 * shade));
        }
    if (write_bmp(path.c_str(), rgb, size, size, size)) return 1;
    fprintf(stderr, "gen_55_squares: could not write %s\n", path.c_str());
    return 0;
}

// ---- main ------------------------------------------------------------------

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: gen_55_squares PROGRAM_FOLDER/\n");
        return 2;
    }
    std::string folder = argv[1];
    if (!folder.empty() && folder.back() != '/') folder += '/';
    MACIBM_set_constants();
    snprintf(app_path, path_max, "%s", folder.c_str());
    folder += "additional nav data/";

    find_runway_lines();
    lay_water();
    lay_heights();
    place_objects();

    int ok = 1;
    for (int lat = first_lat; lat <= last_lat && ok; lat++)
        for (int lon = first_lon; lon <= last_lon && ok; lon++) ok = write_square(folder, lat, lon);
    if (ok) ok = write_coastlines(folder);
    if (ok) {
        std::error_code ec;
        std::filesystem::create_directories(folder + "custom terrain textures", ec);
        ok = write_dry_lake(folder + "custom terrain textures/" + lake_bed_texture + ".BMP");
    }
    return ok ? 0 : 1;
}
