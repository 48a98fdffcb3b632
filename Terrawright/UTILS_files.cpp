// The scenery square's file and the two databases: reading the square with
// its custom textures and the coastline points inside it, writing the
// square, "apt.dat" and "nav.dat", and the question before unsaved work
// would be lost.
//
// Sections: names and paths, reading the square, the coastline, writing the
// square, writing the databases, the save question.
#include "UTILS.h"

#include "HL_BTN.h"
#include "HL_FILE.h"
#include "HL_FUNCT.h"
#include "HL_GRAPH.h"
#include "HL_MNW.h"
#include "host.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

static const int coast_version = 1;
static const char* const untitled = "Untitled";
static const char* const nav_data_folder = "additional nav data";

// The square read_terrain last showed, which a damaged file leaves in
// place. Run state, cleared with the records: the sea of the clear is no
// square shown, so the start's own square is never told it stays on another.
static struct {
    int held;                 // 0 until read_terrain has shown a square
    float lat, lon;
    int unread;               // a flat sea standing in for a file there that could not be read, or
                              // world_file_over: objects past the slots left out of the square
} held_square = {0, 0.0f, 0.0f, 0};

// ---- names and paths ---------------------------------------------------------------

// A corner in whole degrees for a file name, truncated toward zero; a value
// off the globe (or no number) is held to it.
static int whole_degrees(float v, int lo, int hi)
{
    if (!(v >= (float)lo)) return lo;
    if (v > (float)hi) return hi;
    return (int)v;
}

void square_path(float lat, float lon, char out[path_max])
{
    return_latlon_str_ENV(whole_degrees(lat, -90, 90), whole_degrees(lon, -180, 180), out);
    ap_dir(nav_data_folder, out);
}

static int is_untitled(const char* name) { return strncmp(name, untitled, texname_len) == 0; }

// A texture or object name is a file of its folder: one that names another
// folder is taken as missing.
static int reaches_out(const char* name) { return strchr(name, '/') != nullptr || strchr(name, '\\') != nullptr; }

int take_dialog_name(const char* name, const char* path, const char* folder, const char* extension, char* out,
                     int len)
{
    char direct[path_max];
    size_t n = strlen(name), e = strlen(extension);
    int in_folder = !reaches_out(name) && snprintf(direct, sizeof direct, "%s%s", folder, name) < (int)sizeof direct &&
                    strcmp(direct, path) == 0;
    int fits = name_ends_in(name, extension) && n > e && n - e <= (size_t)(len - 1);
    if (!in_folder || !fits) return 0;
    memset(out, 0, (size_t)len);
    memcpy(out, name, n - e);
    return 1;
}

// ---- reading the square ------------------------------------------------------------------

// The file is read whole into this image and taken only when it is sound, so
// a damaged square never replaces the one on screen.
static struct {
    float lat[square_cols][square_rows], lon[square_cols][square_rows], y[square_cols][square_rows];
    int code[square_cols][square_rows];
    int objects;              // slots filled, at most obj_slots
    int dropped;              // object records beyond the slots
    int type[obj_slots];
    float olat[obj_slots], olon[obj_slots], hddz[obj_slots];
    char name[obj_slots][obj_name_len];
    char texname[custom_textures][texname_len];
} image;

// The grid, the object records and the texture names of the open square into
// the image; 0 when the file ends inside the grid or the objects, or holds a
// position or height that is no number, with inf_fault saying which.
static int read_square_image(const char* path)
{
    for (int j = 0; j < square_rows; j++)
        for (int i = 0; i < square_cols; i++) {
            image.lat[i][j] = fltscan(path);
            image.lon[i][j] = fltscan(path);
            image.y[i][j] = fltscan(path);
            image.code[i][j] = intscan(path);
            if (scan_failed) return 0;
            if (!std::isfinite(image.lat[i][j]) || !std::isfinite(image.lon[i][j]) || !std::isfinite(image.y[i][j])) {
                set_inf_fault(fault_values, path);
                return 0;
            }
        }

    image.objects = image.dropped = 0;
    for (;;) {
        int type = intscan(path);
        float lat = 0, lon = 0, value = 100.0f;
        char name[obj_name_len] = "?";
        if (type >= obj_obstacle_first && type <= obj_obstacle_last) {
            lat = fltscan(path);
            lon = fltscan(path);
            value = fltscan(path);
            intscan(path);
            intscan(path);
        } else if (type == obj_custom) {
            lat = fltscan(path);
            lon = fltscan(path);
            value = fltscan(path);
            strscan(name, path, obj_name_len);
        }
        // Other types carry nothing but their number, as the simulator reads them.
        if (scan_failed) return 0;
        if (!std::isfinite(lat) || !std::isfinite(lon) || !std::isfinite(value)) {
            set_inf_fault(fault_values, path);
            return 0;
        }
        if (image.objects < obj_slots) {
            int n = image.objects++;
            image.type[n] = type;
            image.olat[n] = lat;
            image.olon[n] = lon;
            image.hddz[n] = value;
            memcpy(image.name[n], name, obj_name_len);
        } else if (type != obj_end_mark) {
            image.dropped++;
        }
        if (type == obj_end_mark) break;
    }

    // A file that ends before its hundred names leaves the rest unused.
    for (int k = 0; k < custom_textures; k++) {
        memset(image.texname[k], 0, texname_len);
        C_to_C(untitled, image.texname[k]);
    }
    for (int k = 0; k < custom_textures; k++) {
        char name[texname_len];
        strscan(name, path, texname_len);
        if (scan_failed) break;
        memcpy(image.texname[k], name, texname_len);
    }
    return 1;
}

// The image becomes the square Terrawright holds.
static void take_square_image(void)
{
    for (int i = 0; i < square_cols; i++)
        for (int j = 0; j < square_rows; j++) {
            planelat[i][j] = image.lat[i][j];
            planelon[i][j] = image.lon[i][j];
            planey[i][j] = image.y[i][j];
            set_st(i, j, 0, 0, 1, 1, 0, 1, 1, 0, 0);
            unsigned tex = 0;
            code_to_state(&is_water[i][j], planest[i][j], &tex, image.code[i][j]);
            // Only the square's own hundred custom textures exist; past them
            // the cell is plain terrain.
            if (tex >= (unsigned)(tex_custom_first + custom_textures)) tex = 0;
            planetex[i][j] = (int)tex;
        }
    clear_objects();
    for (int n = 0; n < image.objects; n++) {
        obj_type[n] = image.type[n];
        obj_lat[n] = image.olat[n];
        obj_lon[n] = image.olon[n];
        obj_hddz[n] = image.hddz[n];
        memcpy(obj_name[n], image.name[n], obj_name_len);
    }
    memcpy(msc.texname, image.texname, sizeof msc.texname);
}

static void load_custom_textures(void)
{
    for (int k = 0; k < custom_textures; k++) {
        if (is_untitled(msc.texname[k])) continue;
        // A name that reaches out of the folder is a file that is not there.
        if (reaches_out(msc.texname[k])) {
            OGL_white_texture(tex_custom_first + k, bmp_terrain);
            continue;
        }
        int w = 0, h = 0;
        OGL_texbmp(bmp_shared, tex_custom_first + k, bmp_terrain, msc.texname[k], &w, &h);
    }
}

void flat_sea(void)
{
    // Nothing of the square held before stays on the sea.
    clear_objects();
    clear_texnames();
    for (int j = 0; j < square_rows; j++)
        for (int i = 0; i < square_cols; i++) {
            planelon[i][j] = msc.map_lonfile + (float)i / (square_cols - 1);
            planelat[i][j] = msc.map_latfile + (float)j / (square_rows - 1);
            planey[i][j] = 0.0f;
            is_water[i][j] = 1;
            planetex[i][j] = 0;
            set_st(i, j, 0, 0, 1, 1, 0, 1, 1, 0, 0);
        }
    assign_terrain_texes(square_cols, square_rows);
}

void clear_files_run_state(void) { held_square = {0, 0.0f, 0.0f, 0}; }

// ---- the coastline ------------------------------------------------------------------

// A block's file is read again for each of its squares: a file missing is
// a block without coast, one that cannot be read is told once a run.
static void read_coastline(void)
{
    msc.map_coast_i = 0;
    char name[16], path[path_max];
    return_latlon_str_COAST(msc.map_latfile, msc.map_lonfile, name);
    snprintf(path, sizeof path, "coastlines/%s", name);
    ap_dir(nav_data_folder, path);
    int too_many = 0, whole = 0, opened;
    {
        soft_scan soft;
        // From the open on, path names the file as found on the disk, for the notice.
        opened = inf_open(path, kind_text, coast_version, 0, path);
        if (opened) {
            float lat0 = msc.map_latfile, lon0 = msc.map_lonfile;
            for (;;) {
                float lat = fltscan(path);
                // The points run to the file's end, which falls between two of them.
                whole = scan_failed && inf_fault.kind == fault_cut;
                float lon = fltscan(path);
                if (scan_failed) break;
                if (!fltbox(lon, lat, lon0, lat0, lon0 + 1.0f, lat0 + 1.0f)) continue;
                if (msc.map_coast_i >= coast_max) {
                    too_many = 1;
                    continue;
                }
                coast_lat[msc.map_coast_i] = lat;
                coast_lon[msc.map_coast_i] = lon;
                msc.map_coast_i++;
            }
        }
    }
    inf1.close();
    inf1.clear();
    if (too_many)
        MACIBM_path_alert("Too many coastline points!", path, "The first 3000 inside this square are drawn.",
                          alert_notice);
    int missing = !opened && !inf_fault_there();
    if (whole || missing || !first_told(path)) return;
    char words[line_max], after[2 * line_max];
    inf_fault_words(words, sizeof words, "a coastline file");
    snprintf(after, sizeof after, "%s %s", words,
             opened ? "Its points before that are drawn; the coast after it is left out."
                    : "The squares it covers are drawn without their coastline.");
    MACIBM_path_alert(opened ? "This coastline file is damaged:" : "This coastline file cannot be read:", path, after,
                      alert_notice);
}

void read_terrain(void)
{
    char path[path_max];
    square_path(msc.map_latfile, msc.map_lonfile, path);
    // The notices name the file as found on the disk, by any case of its name.
    char found[path_max];
    int opened = inf_open_square(path, found);
    // One that is there but does not open, or a folder by its name, is no
    // missing square: a save would replace it.
    int unreadable = inf_fault.kind == fault_unopened || inf_fault.folder;
    // A file there that is refused (empty, cut short, not a square, of a
    // version neither 3 nor 4, or one whose version bytes are damaged into
    // another number) is damaged: a save must not replace it unasked.
    int damaged = !opened && !unreadable && inf_fault.kind != fault_missing;
    if (opened) {
        soft_scan soft;
        if (!read_square_image(found)) damaged = 1;
    }
    inf1.close();
    inf1.clear();

    if (damaged || unreadable) {
        // Another square shown before stays; with none (at the start) this
        // square is shown as the flat sea, with its coast, over a file that
        // a save must not replace unasked.
        int same = held_square.lat == msc.map_latfile && held_square.lon == msc.map_lonfile;
        int stays = held_square.held && !same;
        char words[line_max], after[2 * line_max];
        inf_fault_words(words, sizeof words, "a scenery square");
        if (stays)
            snprintf(after, sizeof after, "%s Terrawright stays on the square it showed before.", words);
        else
            snprintf(after, sizeof after,
                     "%s Terrawright shows an empty sea in its place. A save asks first, and keeps this file "
                     "under a name ending in %s.",
                     words, aside_ending);
        // One of another version, or one that does not open, may be whole.
        int maybe_whole = inf_fault.kind == fault_version || unreadable;
        MACIBM_path_alert(maybe_whole ? "This scenery square cannot be read:" : "This scenery square is damaged:", found,
                          after, alert_notice);
        if (stays) {
            msc.map_latfile = held_square.lat;
            msc.map_lonfile = held_square.lon;
            return;
        }
        opened = 0;
    }
    if (opened) {
        take_square_image();
        if (image.dropped > 0) {
            char after[line_max];
            snprintf(after, sizeof after,
                     "The first %d are kept, the other %d left out. A save asks first, and keeps this file under a "
                     "name ending in %s.",
                     obj_slots, image.dropped, aside_ending);
            MACIBM_path_alert("This scenery square holds more objects than Terrawright can keep:", found, after,
                              alert_notice);
        }
        load_custom_textures();
    } else {
        flat_sea();
    }
    held_square.held = 1;
    held_square.lat = msc.map_latfile;
    held_square.lon = msc.map_lonfile;
    held_square.unread = damaged || unreadable ? 1 : opened && image.dropped > 0 ? world_file_over : 0;

    read_coastline();
    msc.map_zoom = 1.0f;
    msc.map_os_lat = 0.0f;
    msc.map_os_lon = 0.0f;
    msc.map_dirty = 0;
    msc.obj_index = 0;
    msc.map_texset = 0;
    assign_terrain_texes(square_cols, square_rows);
}

// ---- writing the square ------------------------------------------------------------

// Raw 4-byte values, little-endian whatever the machine.
static void put_i32(int32_t v)
{
    uint32_t u = (uint32_t)v;
    char b[4];
    for (int k = 0; k < 4; k++) b[k] = (char)((u >> (8 * k)) & 255);
    ouf.write(b, 4);
}

static void put_f32(float v)
{
    int32_t u;
    memcpy(&u, &v, 4);
    put_i32(u);
}

// A name field of 40 bytes: the name, then zeros.
static void put_name(const char* name, int len)
{
    char field[texname_len > obj_name_len ? texname_len : obj_name_len] = {0};
    int n = 0;
    while (n < len - 1 && name[n]) {
        field[n] = name[n];
        n++;
    }
    ouf.write(field, len);
}

// The point's code: its texture, the water flag, and the direction in which
// the texture's s grows across the cell (a mirrored pattern is coded as the
// turn with the same direction; the library's transitions are worked out
// again on every load).
static int32_t point_code(int i, int j)
{
    const float(*st)[2][2] = planest[i][j];
    float s0 = st[0][0][0], s2 = st[0][1][0], s4 = st[1][0][0];
    int32_t sum = planetex[i][j];
    if (is_water[i][j]) sum += 100000;
    if (s4 - s0 > 0.5f) sum += 40000;
    if (s0 - s2 > 0.5f) sum += 30000;
    if (s0 - s4 > 0.5f) sum += 20000;
    if (s2 - s0 > 0.5f) sum += 10000;
    return -sum;
}

static int in_square(float lat, float lon)
{
    return fltrange(lon, msc.map_lonfile, msc.map_lonfile + 1.0f) &&
           fltrange(lat, msc.map_latfile, msc.map_latfile + 1.0f);
}

static int this_cus_tex_used(int k)
{
    for (int i = 0; i < square_cols; i++)
        for (int j = 0; j < square_rows; j++)
            if (planetex[i][j] == tex_custom_first + k) return 1;
    return 0;
}

// The square's header, grid, objects and texture names into path; 1 when
// the whole file reached the disk.
static int write_square_file(const char* path)
{
    if (!ouf_open(path, kind_scenery, square_version)) return 0;
    for (int j = 0; j < square_rows; j++)
        for (int i = 0; i < square_cols; i++) {
            put_f32(planelat[i][j]);
            put_f32(planelon[i][j]);
            put_f32(planey[i][j]);
            put_i32(point_code(i, j));
        }
    for (int n = 0; n < obj_slots; n++) {
        int type = obj_type[n];
        int obstacle = type >= obj_obstacle_first && type <= obj_obstacle_last;
        if (!(obstacle || type == obj_custom) || !in_square(obj_lat[n], obj_lon[n])) continue;
        put_i32(type);
        put_f32(obj_lat[n]);
        put_f32(obj_lon[n]);
        put_f32(obj_hddz[n]);
        if (obstacle) {
            put_i32(0);
            put_i32(0);
        } else {
            put_name(obj_name[n], obj_name_len);
        }
    }
    put_i32(obj_end_mark);
    for (int k = 0; k < custom_textures; k++) {
        if (!this_cus_tex_used(k)) {
            memset(msc.texname[k], 0, texname_len);
            C_to_C(untitled, msc.texname[k]);
        }
        put_name(msc.texname[k], texname_len);
    }
    return ouf_close();
}

// Before what stands in for a file that could not be read (whole) is saved
// over it, when unread (world_file_over: it held more than a table keeps):
// the user's Replace, then that file moved aside into kept ("" when there is
// nothing to ask about); what names it in the notice. 0 when the save must
// not go on, after a Cancel or a notice.
static int put_unread_file_aside(const char* path, int unread, const char* what, char kept[path_max])
{
    kept[0] = 0;
    if (!unread || !host_path_exists(path)) return 1;
    const char* slash = strrchr(path, '/');
    char name[path_max + 48];
    snprintf(name, sizeof name, "%s %s", slash ? slash + 1 : path,
             unread == world_file_over ? "that holds more than Terrawright keeps" : "that could not be read");
    if (utils_calls.MACIBM_replace_alert(name) != replace_file) return 0;
    if (put_file_aside(path, kept)) return 1;
    char line[line_max];
    snprintf(line, sizeof line, "I could not put this %s aside before saving over it:", what);
    MACIBM_path_alert(line, path,
                      "Nothing was saved, and the file is left as it was. Check its folder's owner and permissions.",
                      alert_notice);
    return 0;
}

// A save that failed puts back the file set aside for it (kept, "" for
// none), so things are as they were; where that fails too, the user hears
// where the old file is.
static void put_file_back(const char* kept, const char* path, const char* what)
{
    if (!kept[0] || rename(kept, path) == 0) return;
    const char* slash = strrchr(path, '/');
    char before[line_max], after[2 * line_max];
    snprintf(before, sizeof before, "The %s was not saved, and its old file could not be put back. It is kept here:",
             what);
    snprintf(after, sizeof after,
             "Nothing stands under its own name %s now: rename the kept file back to that name to use it again.",
             slash ? slash + 1 : path);
    MACIBM_path_alert(before, kept, after, alert_notice);
}

static int write_square(void)
{
    char built[path_max], path[path_max];
    square_path(msc.map_latfile, msc.map_lonfile, built);
    // The file by the name it has on the disk, in whatever case: never a
    // twin beside it. A square with no file yet takes the built name.
    host_resolve_path(built, path, path_max);
    char kept[path_max];
    if (!put_unread_file_aside(path, held_square.unread, "scenery square", kept)) return 0;
    if (!write_square_file(path)) {
        put_file_back(kept, path, "square");
        return 0;
    }
    held_square.unread = 0;
    msc.map_dirty = 0;
    return 1;
}

// ---- writing the databases -------------------------------------------------------------

static int write_airports(void)
{
    char kept[path_max];
    if (!put_unread_file_aside(apt_path, apt_file_unread, "airport file", kept)) return 0;
    if (!ouf_open(apt_path, kind_airports, world_db_version)) {
        put_file_back(kept, apt_path, "airport file");
        return 0;
    }
    int last = intlim(apt_wrl_max, -1, world_apt_max - 1);
    for (int a = 0; a <= last; a++) {
        ouf << '\n';
        fio_apt_line(&apt_h[a], &apt_twr[a], &apt_bld[a], apt_id[a], apt_name[a], 0);
        int lo = intlim(apt_lo_ind[a], 0, world_rwy_max), hi = intlim(apt_hi_ind[a], -1, world_rwy_max - 1);
        for (int r = lo; r <= hi; r++)
            fio_rwy_line(&rwy_lat[r], &rwy_lon[r], &rwy_num[r], &rwy_lcr[r], &rwy_hdng[r], &rwy_len[r],
                         &rwy_width[r], &rwy_code[r], 0);
    }
    ouf << "99\n";
    if (!ouf_close()) {
        put_file_back(kept, apt_path, "airport file");
        return 0;
    }
    apt_file_unread = 0;
    msc.apt_dirty = 0;
    return 1;
}

int navaid_is_saved(int n) { return nav_type[n] >= 2 && nav_type[n] <= 9; }

static int write_navaids(void)
{
    char kept[path_max];
    if (!put_unread_file_aside(nav_path, nav_file_unread, "navaid file", kept)) return 0;
    if (!ouf_open(nav_path, kind_navaids, world_db_version)) {
        put_file_back(kept, nav_path, "navaid file");
        return 0;
    }
    // Deleted navaids (type 0) are left out wherever they lie.
    for (int n = 0; n < world_nav_max; n++)
        if (navaid_is_saved(n))
            fio_nav_line(&nav_type[n], &nav_lat[n], &nav_lon[n], &nav_h[n], &nav_frq[n], &nav_hdng[n], nav_id[n],
                         nav_name[n], 0);
    ouf << "99\n";
    if (!ouf_close()) {
        put_file_back(kept, nav_path, "navaid file");
        return 0;
    }
    nav_file_unread = 0;
    msc.nav_dirty = 0;
    return 1;
}

int writeout(int kind)
{
    if (kind == mode_terrain) return write_square();
    if (kind == mode_airports) return write_airports();
    if (kind == mode_navaids) return write_navaids();
    return 0;
}

// ---- the save question ---------------------------------------------------------------

int handle_save(int kind, int dirty)
{
    if (!dirty) return 1;
    const char* name = kind == mode_terrain ? "Terrain file" : kind == mode_airports ? "Airport file" : "Navaid file";
    int answer = utils_calls.MACIBM_nuke_alert(name);
    // A save that failed has said so; the work it would have kept is still unsaved.
    if (answer == nuke_save) return writeout(kind);
    if (answer == nuke_discard) return 1;
    return 0;
}
