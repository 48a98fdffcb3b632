// Aircraft loading, second stage: what the flight model needs of a design
// that its file does not hold in usable form, and the checks that refuse a
// design the flight model cannot fly.
//
// Sections (grep "---- name"):
//   derived values   radii of gyration, body areas, slats, the flaps file,
//                    gear constants and rest attitude, the stall speed,
//                    downwash and propwash tables; each told to trk for the
//                    user's aircraft
//   design checks    the rules, in the order a designer meets them; the
//                    notice that refuses a design, and Error.out's list
#include "Initpln.h"
#include "Fltcalc.h"
#include "HL_FILE.h"
#include "HL_FUNCT.h"
#include "HL_MNW.h"
#include "Hl_types.h"
#include "Initgen.h"

#include <cmath>
#include <cstdio>
#include <cstring>

// ---- derived values --------------------------------------------------------

// A file saved from a finished record, or written elsewhere, may hold
// derived values already; everything below is added or flagged on top of
// these, so they start from nothing. The gear heights are the design's own
// and are lowered in place.
static void clear_derived(planestruct& a)
{
    a.Jxx_unitmass = a.Jyy_unitmass = a.Jzz_unitmass = 0.0f;
    a.fuseYcent = a.fuseZcent = 0.0f;
    a.fuse_s_frn = a.fuse_s_sid = a.fuse_s_top = 0.0f;
    a.nace_s = a.misc_s = a.fair_s = 0.0f;
    for (float& f : a.slat_effect) f = 1.0f;
    for (int i = 0; i < plane_flap_rows; i++) a.clflap[i] = a.cdflap[i] = a.cmflap[i] = 0.0f;
    a.ngearcon = a.ngeardmp = a.mgearcon = a.mgeardmp = a.skidcon = a.skiddmp = 0.0f;
    a.h_eqlbm = a.the_eqlbm = 0.0f;
    memset(a.in_downwash, 0, sizeof a.in_downwash);
    memset(a.in_propwash, 0, sizeof a.in_propwash);
    memset(a.spec_wash, 0, sizeof a.spec_wash);
    memset(a.lo_washdir, 0, sizeof a.lo_washdir);
    memset(a.hi_washdir, 0, sizeof a.hi_washdir);
    memset(a.max_washdir, 0, sizeof a.max_washdir);
}

// Sums of the radii of gyration over a weight distribution.
struct gyration_sums {
    float w, y, z, xx, yy, zz;
};

static void add_point(gyration_sums& g, float w, float x, float y, float z)
{
    g.w += w;
    g.y += w * y;
    g.z += w * z;
    g.xx += w * (y * y + z * z);
    g.yy += w * (x * x + z * z);
    g.zz += w * (x * x + y * y);
}

static void add_triangle(gyration_sums& g, const planestruct& a, int s1, int j1, int s2, int j2, int s3, int j3)
{
    const int f = part_fuselage;
    const float(&X)[plane_stations][plane_points] = a.body_X[f];
    const float(&Y)[plane_stations][plane_points] = a.body_Y[f];
    const float(&Z)[plane_stations][plane_points] = a.body_Z[f];
    // Twice the area: the other half of the skin mirrors this one.
    float w = 2.0f * findarea(X[s1][j1], Y[s1][j1], Z[s1][j1], X[s2][j2], Y[s2][j2], Z[s2][j2], X[s3][j3],
                              Y[s3][j3], Z[s3][j3]);
    add_point(g, w, (X[s1][j1] + X[s2][j2] + X[s3][j3]) / 3.0f, (Y[s1][j1] + Y[s2][j2] + Y[s3][j3]) / 3.0f,
              (Z[s1][j1] + Z[s2][j2] + Z[s3][j3]) / 3.0f);
}

static void report_radii(const planestruct& a, const char* const labels[3], const char* last_end)
{
    const float j[3] = {a.Jzz_unitmass, a.Jxx_unitmass, a.Jyy_unitmass};
    for (int k = 0; k < 3; k++) {
        trk << labels[k];
        report_value(sqrtf(j[k]), 7, 3) << (k == 2 ? last_end : " meters.\n");
    }
}

// Mass of one engine, kg, from the rule-of-thumb weight per horsepower or
// per pound of thrust of its kind.
static float engine_mass(const planestruct& a)
{
    const float hp = a.pmax * con.watttohp, thrust_lb = a.tmax * con.ntntolbs;
    float lb = 0.0f;
    if (is_piston(a)) lb = hp * 1.75f * powf(29.92f / a.mpmax, 1.5f);
    else if (a.entype == engine_turboprop) lb = hp * 0.5f;
    else if (is_jet(a)) lb = thrust_lb * 0.18f;
    else if (a.entype == engine_rocket) lb = thrust_lb * 0.01f;
    return lb * con.lbstokgs;
}

// An axis without inertia would stop the flight model's rotation dead.
static const float least_gyration = 0.01f;

static void radii_of_gyration(int p)
{
    planestruct& a = pln[p];
    gyration_sums g = {};
    for (int s = 0; s < 10; s++)
        for (int j = 0; j < 8; j++) {
            add_triangle(g, a, s, j, s, j + 1, s + 1, j + 1);
            add_triangle(g, a, s, j, s + 1, j, s + 1, j + 1);
        }
    // A fuselage of coincident points has no skin and no centroid.
    if (g.w > 0.0f) {
        a.fuseYcent = g.y / g.w;
        a.fuseZcent = g.z / g.w;
    }
    for (int part = part_wing_first; part <= part_pylon_last; part++) {
        if (!have_this_part(part, p)) continue;
        for (int e = 0; e < a.els[part]; e++) {
            float r = get_wing_rarm(part, e, p);
            add_point(g, a.s[part][e], get_wing_Xarm(part, r, p), get_wing_Yarm(part, r, p),
                      get_wing_Zarm(part, r, p));
        }
    }
    if (g.w > 0.0f) {
        a.Jxx_unitmass = g.xx / g.w;
        a.Jyy_unitmass = g.yy / g.w;
        a.Jzz_unitmass = g.zz / g.w;
    }
    a.Jxx_unitmass = fmaxf(a.Jxx_unitmass, least_gyration);
    a.Jyy_unitmass = fmaxf(a.Jyy_unitmass, least_gyration);
    a.Jzz_unitmass = fmaxf(a.Jzz_unitmass, least_gyration);
    if (p == 0) {
        static const char* const labels[3] = {"   The radius of gyration in roll  is ",
                                              "   The radius of gyration in pitch is ",
                                              "   The radius of gyration in yaw   is "};
        trk << "Based on fuselage and wing surface-area distribution:\n";
        report_radii(a, labels, " meters.\n\n");
    }
    if (a.entype == engine_none) return;

    // The engines are point masses at their propeller hubs; the rest of the
    // empty aircraft keeps the skin's distribution. An estimate that
    // outweighs the aircraft (a tiny manifold pressure) is held to 90 % of it.
    float m = engine_mass(a);
    const float engines_max = 0.9f * a.m_empty;
    if (a.numen > 0 && !(a.numen * m <= engines_max)) m = fmaxf(engines_max, 0.0f) / a.numen;
    if (a.m_empty > 0.0f) {
        float k = (a.m_empty - a.numen * m) / a.m_empty;
        a.Jxx_unitmass *= k;
        a.Jyy_unitmass *= k;
        a.Jzz_unitmass *= k;
        for (int n = 0; n < a.numen; n++) {
            a.Jxx_unitmass += m * (sqr(a.Yarm[n]) + sqr(a.Zarm[n])) / a.m_empty;
            a.Jyy_unitmass += m * (sqr(a.Xarm[n]) + sqr(a.Zarm[n])) / a.m_empty;
            a.Jzz_unitmass += m * (sqr(a.Xarm[n]) + sqr(a.Yarm[n])) / a.m_empty;
        }
        a.Jxx_unitmass = fmaxf(a.Jxx_unitmass, least_gyration);
        a.Jyy_unitmass = fmaxf(a.Jyy_unitmass, least_gyration);
        a.Jzz_unitmass = fmaxf(a.Jzz_unitmass, least_gyration);
    }
    if (p != 0) return;
    for (int n = 0; n < a.numen; n++) {
        trk << "Engine number " << n + 1 << ", however, weighs ";
        report_value(m, 8, 1) << " kg of the total empty aircraft weight of ";
        report_value(a.m_empty, 8, 1) << ", and is at:\n";
        trk << "   long arm=";
        report_value(a.Zarm[n], 7, 3) << " meters.\n";
        trk << "   lat  arm=";
        report_value(a.Xarm[n], 7, 3) << " meters.\n";
        trk << "   vert arm=";
        report_value(a.Yarm[n], 7, 3) << " meters.\n\n";
    }
    static const char* const labels[3] = {"   The radius of gyration in roll is  ",
                                          "   The radius of gyration in pitch is ",
                                          "   The radius of gyration in yaw is   "};
    trk << "Final radii of gyration are then as follows:\n";
    report_radii(a, labels, " meters.\n\n");
}

// The largest cross-section of a body, from the half-profile's trapezoids
// doubled.
static float frontal_area(int part, int p)
{
    const planestruct& a = pln[p];
    const int half = f_body_r_dim(part) / 2;
    float largest = 0.0f;
    for (int s = 0; s < f_body_s_dim(part, p); s++) {
        float area = 0.0f;
        for (int j = 1; j <= half; j++)
            area += (a.body_X[part][s][j - 1] + a.body_X[part][s][j]) *
                    (a.body_Y[part][s][j - 1] - a.body_Y[part][s][j]);
        largest = fmaxf(largest, area);
    }
    return largest;
}

static float widest_point(const planestruct& a, int s)
{
    float w = 0.0f;
    for (int j = 0; j <= 8; j++) w = fmaxf(w, a.body_X[part_fuselage][s][j]);
    return w;
}

static void body_areas(int p)
{
    planestruct& a = pln[p];
    const int f = part_fuselage;
    a.fuse_s_frn = frontal_area(f, p);
    a.nace_s = frontal_area(part_nacelle_first, p);
    a.misc_s = frontal_area(part_misc_first, p);
    a.fair_s = frontal_area(part_fairing_first, p);
    for (int s = 0; s < 10; s++) {
        // Stations listed tail first still enclose an area.
        float dz = fabsf(a.body_Z[f][s + 1][0] - a.body_Z[f][s][0]);
        a.fuse_s_sid +=
            ((a.body_Y[f][s][0] - a.body_Y[f][s][8]) + (a.body_Y[f][s + 1][0] - a.body_Y[f][s + 1][8])) * 0.5f * dz;
        a.fuse_s_top += (widest_point(a, s) + widest_point(a, s + 1)) * dz;
    }
    if (p != 0) return;
    trk << "Based on fuselage geometry:\n";
    const struct {
        const char* label;
        float v;
        const char* unit;
    } lines[5] = {
        {"   The frontal area of the fuselage is ", a.fuse_s_frn, " square meters.\n"},
        {"   The side    area of the fuselage is ", a.fuse_s_sid, " square meters.\n"},
        {"   The top     area of the fuselage is ", a.fuse_s_top, " square meters.\n"},
        {"   The longitudinal centroid of the fuselage is at ", a.fuseZcent, " meters.\n"},
        {"   The vertical     centroid of the fuselage is at ", a.fuseYcent, " meters.\n"},
    };
    for (auto& l : lines) {
        trk << l.label;
        report_value(l.v, 7, 3) << l.unit;
    }
    trk << "These dimensions, like all dimensions in this output file, are with respect to the C.G.!\n\n";
    if (a.nace_eq && turns_propellers(a)) {
        trk << "The frontal area of the engine nacelles is   ";
        report_value(a.nace_s, 7, 3) << " square meters each.\n";
    }
    if (a.misc_eq) {
        trk << "The frontal area of the fuel tanks/floats is ";
        report_value(a.misc_s, 7, 3) << " square meters each.\n";
    }
    if (a.fair_eq) {
        trk << "The frontal area of the wheel fairings is    ";
        report_value(a.fair_s, 7, 3) << " square meters each.\n";
    }
    trk << "\n";
}

static int has_slat(const planestruct& a, int part)
{
    for (int e = 0; e < a.els[part]; e++)
        if (a.slat[part][e]) return 1;
    return 0;
}

static void slat_effects(int p)
{
    planestruct& a = pln[p];
    for (int part = part_wing_first; part <= part_hstab_right; part++) {
        if (!have_this_part(part, p) || !has_slat(a, part)) continue;
        // A part that never stalls has nothing for the slats to stretch.
        if (a.alpha_max[part] > 0.0f) a.slat_effect[part] = (a.slat_inc + a.alpha_max[part]) / a.alpha_max[part];
        if (!std::isfinite(a.slat_effect[part])) a.slat_effect[part] = 1.0f;
        if (p != 0) continue;
        trk << "For " << part_name(part, p) << ":\n";
        trk << "Full slat deployment will cause coefficient data to spread out alpha-wise to ";
        report_value(a.slat_effect[part] * 100.0f, 3, 0) << "% of original.\n";
        trk << "Full slat deployment will also change the lift coefficient by the same amount (keeping the lift SLOPE the same).\n\n";
    }
}

// The flaps file that cannot be read refuses the aircraft, as the notice
// says; 0 for read_flaps_file to give.
static int flaps_refused(const char* path, int p)
{
    const int kind = inf_fault.kind;
    if (!inf_fault_there()) {
        refuse_plane_file("The flap file that is required by the aircraft you are attempting to fly could not be found. "
                          "The name of the missing flap file is: ",
                          path, "", "Make sure the missing flap file is in the 'flaps' folder.", p);
        return 0;
    }
    const char* before =
        inf_fault_unopened() ? "I could not open this flaps file:"
        : kind == fault_version
            ? "The following file is the wrong version for this version of Volanto:"
            : "An error occurred during read-in of the flaps file. "
              "Either the file has been corrupted, or it is not really a flaps file. The corrupted flaps file is: ";
    char words[line_max];
    inf_fault_words(words, sizeof words, "a flaps file");
    // Foilwright opens no damaged or foreign flaps file: a new flap saved
    // under its name replaces it, once a folder by that name is moved away.
    // Its permissions or its version are not mended so.
    const char* advice = inf_fault.folder ? "Move the folder away, then in 'Foilwright' make a flap and save it under "
                                            "this name."
                         : kind != fault_unopened && kind != fault_version && kind != fault_too_long
                             ? "In 'Foilwright', make a flap and save it under this name."
                             : "";
    refuse_plane_file(before, path, words, advice, p);
    return 0;
}

// The 51 rows of lift, drag and moment increments, by deployment from none
// to full. The numbers are read softly: a file cut short or holding a word
// where a number stands is refused. 1 when read.
static int read_flaps_file(int p)
{
    planestruct& a = pln[p];
    // Built here, not in C_s: the header reader leaves the version line's
    // rest there. One cut short fills the buffer, past the longest path
    // taken: it is refused as too long.
    char path[path_max];
    if (snprintf(path, sizeof path, "%s%s", flp_path, a.flap_str) >= (int)sizeof path && path_too_long(path))
        return flaps_refused(path, p);
    // No name names no file: the flaps folder it leaves is not one.
    if (!a.flap_str[0]) {
        set_inf_fault(fault_missing, path);
        return flaps_refused(path, p);
    }
    // From the open on, path names the file as found on the disk.
    if (!inf_open(path, kind_flaps, afl_file_version, 0, path)) return flaps_refused(path, p);
    int saved_use = inf_use;
    inf_use = 1;
    int foreign, cut;
    {
        soft_scan soft;
        // An airfoil shares the header: the device code tells it apart.
        foreign = intscan(path) != flp_device_code && !scan_failed;
        if (!foreign) {
            rln(path);
            rln(path);   // the editor's flap constants
            rln(path);   // column heads
            for (int i = 0; i < plane_flap_rows; i++) {
                intscan(path);
                a.clflap[i] = fltscan(path);
                a.cdflap[i] = fltscan(path);
                a.cmflap[i] = fltscan(path);
            }
        }
        cut = scan_failed;
    }
    inf1.close();
    inf_use = saved_use;
    if (foreign) set_inf_fault(fault_foreign, path);
    if (foreign || cut) return flaps_refused(path, p);
    return 1;
}

static float asin_deg(float v) { return asinf(fltlim(v, -1.0f, 1.0f)) * con.radtodeg; }

// Spring and damping of each leg from the static deflection that the
// aircraft's weight should give, then the height and attitude at rest.
static void landing_gear(int p)
{
    planestruct& a = pln[p];
    const float weight = a.m_max * con.g;
    // 0.15 ft at 1 lb to 1.5 ft at 10,000 lb, no more than a foot.
    float d_ft = fltlim(interp(1.0f, 0.15f, 10000.0f, 1.5f, a.m_max * con.kgstolbs), 0.15f, 1.0f);
    float d = d_ft * con.fttomtrs;

    // Gears at one station carry the weight evenly; the design checks refuse them.
    float span = a.mgearZ - a.ngearZ;
    float Fn = span != 0.0f ? weight * a.mgearZ / span : weight / 3.0f;
    float Fm = span != 0.0f ? 0.5f * weight * -a.ngearZ / span : weight / 3.0f;
    a.ngearcon = Fn / d;
    a.mgearcon = Fm / d;
    // A nose wheel is as stiff as a main leg; a tail wheel is sprung for its own load.
    if (a.mgearZ > a.ngearZ) a.ngearcon = a.mgearcon;
    a.ngeardmp = 0.1f * a.ngearcon;
    a.mgeardmp = 0.1f * a.mgearcon;
    a.skidcon = 2.0f * (0.25f * weight / d);
    a.skiddmp = 0.05f * a.skidcon;

    if (a.gear_type == 2) {
        if (a.skidl > 0.0f) {
            float k = 2.0f * a.skidcon;
            float yF = -a.skidY - ((a.skidZ + a.skidl) / a.skidl) * weight / k;
            float yR = -a.skidY - (-a.skidZ / a.skidl) * weight / k;
            a.h_eqlbm = interp(a.skidZ + a.skidl, yR, a.skidZ, yF, 0.0f);
            a.the_eqlbm = fltwrap(asin_deg((yF - yR) / a.skidl), 0.0f, 360.0f);
        } else {
            a.h_eqlbm = -a.skidY;
        }
    } else if (a.gear_type > 2) {
        if (span != 0.0f) {
            a.h_eqlbm = interp(a.mgearZ, -a.mgearY, a.ngearZ, -a.ngearY, 0.0f);
            a.the_eqlbm = fltwrap(asin_deg((a.mgearY - a.ngearY) / span), 0.0f, 360.0f);
        } else {
            a.h_eqlbm = -0.5f * (a.mgearY + a.ngearY);
        }
        if (a.ngearcon != 0.0f) a.ngearY -= Fn / a.ngearcon;
        if (a.mgearcon != 0.0f) a.mgearY -= Fm / a.mgearcon;
    }
}

// Only the user's aircraft sets the stall speed that the warnings and the
// panel read; a second aircraft loaded for a tow or a drop leaves it alone.
static void stall_speed(int p)
{
    if (p != 0) return;
    const planestruct& a = pln[p];
    float S = 0.0f;
    for (int part = part_wing_first; part <= part_hstab_left; part += 2)
        if (have_this_part(part, p)) S += (a.Croot[part] + a.Ctip[part]) * a.semilen[part];
    // Without a wing to stall, or one too small to give a speed, the warnings
    // take a helicopter's figure.
    float v = sqrtf(fmaxf(2.0f * con.g * a.m_max / (S * con.rhoSL), 0.0f));
    msc.vstall = a.is_heli || !(S > 0.0f) || !std::isfinite(v) ? 50.0f * con.ktstomsc : v;
}

// Which elements of each surface sit behind another surface of the same side,
// within its span.
static void downwash_flags(int p)
{
    planestruct& a = pln[p];
    for (int i = part_wing_first; i <= part_hstab_right; i++)
        for (int j = part_wing_first; j <= part_hstab_right; j++) {
            if (!have_this_part(i, p) || !have_this_part(j, p)) continue;
            if (!(a.Zarm[j] < a.Zarm[i]) || i % 2 != j % 2) continue;
            float lo = fabsf(get_wing_Xarm(j, 0.0f, p)), hi = fabsf(get_wing_Xarm(j, a.semilen[j], p));
            for (int e = 0; e < a.els[i]; e++)
                a.in_downwash[i][j][e] = fltrange(fabsf(get_wing_Xarm(i, get_wing_rarm(i, e, p), p)), lo, hi);
        }
}

// The loader has checked the element counts of the parts that exist only;
// a missing part's count is whatever its file held.
static int elements_shown(int part, int p) { return have_this_part(part, p) ? pln[p].els[part] : 0; }

static int flagged_in_downwash(int i, int j, int p)
{
    for (int e = 0; e < elements_shown(i, p); e++)
        if (pln[p].in_downwash[i][j][e]) return 1;
    return 0;
}

// One chart row: the left part's elements from the tip in, then the right
// part's from the root out. A cell beyond a part's elements is blank, as
// wide as a marked one, so the columns stay in line.
static void chart_row(int left, int p, int downwash)
{
    const planestruct& a = pln[p];
    const int sides[2] = {left, left + 1};
    for (int k = 0; k < 2; k++) {
        const int part = sides[k];
        const int n = elements_shown(part, p);
        for (int c = 0; c < plane_elements; c++) {
            const int e = k == 0 ? plane_elements - 1 - c : c;
            trk << " ";
            for (int m = 0; m < 4; m++) {
                if (e >= n) trk << (downwash ? "  " : " ");
                else if (downwash) {
                    static const char* const marks[4] = {"W1", "W2", "W3", "HS"};
                    int source = part_wing_first + 2 * m + part % 2;
                    trk << (a.in_downwash[part][source][e] ? marks[m] : "--");
                } else {
                    static const char* const marks[4] = {"1", "2", "3", "4"};
                    trk << (a.in_propwash[part][m][e] ? marks[m] : "-");
                }
            }
            trk << " ";
        }
        if (k == 0) trk << "FUSE";
    }
    trk << "\n";
}

static void report_downwash_chart(int p)
{
    trk << "DOWNWASH SITUATION:  W1=wing 1\n"
           "                     W2=wing 2\n"
           "                     W3=wing 3\n"
           "                     HS=horiz stab\n\n";
    for (int part = part_wing_first; part <= part_hstab_left; part += 2) {
        if (!have_this_part(part, p)) continue;
        trk << part_name(part, p) << ": ";
        chart_row(part, p, 1);
    }
    trk << "\n";
}

// How steeply each surface's wake sweeps down onto the surfaces behind it.
// A later surface behind the same one takes its place.
static void downwash_gradients(int p)
{
    planestruct& a = pln[p];
    for (int i = part_wing_first; i <= part_hstab_right; i++)
        for (int j = part_wing_first; j <= part_hstab_right; j++) {
            if (!flagged_in_downwash(i, j, p) || !(a.semilen[j] > 0.0f)) continue;
            float dx = fabsf(a.Zarm[i] - a.Zarm[j]) / a.semilen[j];
            float dz = fabsf(a.Yarm[i] - a.Yarm[j]) / a.semilen[j];
            float taper = a.Croot[j] > 0.0f ? a.Ctip[j] / a.Croot[j] : 1.0f;
            a.spec_wash[j] = findspecwash(dz, dx, a.AR[j], taper);
            char source[32];
            snprintf(source, sizeof source, "%s", part_name(j, p));
            trk << "Based on the " << source << " AR of ";
            report_value(a.AR[j], 6, 2) << ",\n";
            trk << "                         TR of ";
            report_value(taper, 6, 3) << ",\n";
            trk << "                         x-separation of ";
            report_value(dx, 6, 3) << " semi-spans,\n";
            trk << "                     and z-separation of ";
            report_value(dz, 6, 3) << " semi-spans,\n";
            trk << "the downwash of the " << source << " on the ";
            trk << part_name(i, p) << " will be ";
            report_value(a.spec_wash[j], 6, 3) << " deg per coefficient of lift\n";
            trk << "TIMES THE COSINE of the " << source << " sweep.\n\n";
        }
}

// Which elements of each surface behind a propeller lie in its slipstream,
// taken as the square about the hub that holds the disc.
static void propwash_flags(int p)
{
    planestruct& a = pln[p];
    for (int n = 0; n < plane_engines; n++)
        for (int w = part_wing_first; w <= part_vstab_2; w++) {
            if (!have_this_part(n, p) || !have_this_part(w, p) || !(a.Zarm[n] < a.Zarm[w])) continue;
            const float R = a.semilen[n];
            for (int e = 0; e < a.els[w]; e++) {
                float r = get_wing_rarm(w, e, p);
                a.in_propwash[w][n][e] = fltrange(get_wing_Xarm(w, r, p), a.Xarm[n] - R, a.Xarm[n] + R) &&
                                         fltrange(get_wing_Yarm(w, r, p), a.Yarm[n] - R, a.Yarm[n] + R);
            }
        }
}

static int flagged_in_propwash(int w, int n, int p)
{
    for (int e = 0; e < elements_shown(w, p); e++)
        if (pln[p].in_propwash[w][n][e]) return 1;
    return 0;
}

static void report_propwash_chart(int p)
{
    trk << "\nPROPWASH SITUATION: 1 through 4 means propwash from that engine on element.\n\n";
    for (int part = part_wing_first; part <= part_vstab_1; part += 2) {
        if (!have_this_part(part, p)) continue;
        trk << part_name(part, p) << ":";
        chart_row(part, p, 0);
    }
    trk << "\n";
}

// The stream angles from each propeller at which its slipstream passes
// below a surface behind it, hits it fully, and passes above it.
static void propwash_angles(int p)
{
    planestruct& a = pln[p];
    for (int n = 0; n < plane_engines; n++)
        for (int w = part_wing_first; w <= part_vstab_2; w++) {
            if (!flagged_in_propwash(w, n, p)) continue;
            const float dz = a.Zarm[w] - a.Zarm[n], dy = a.Yarm[w] - a.Yarm[n], R = a.semilen[n];
            a.max_washdir[w][n] = atan2f(dy, dz) * con.radtodeg;
            a.hi_washdir[w][n] = atan2f(dy + R, dz) * con.radtodeg;
            a.lo_washdir[w][n] = atan2f(dy - R, dz) * con.radtodeg;
            char source[32];
            snprintf(source, sizeof source, "%s", part_name(n, p));
            trk << "For propwash from " << source << " onto " << part_name(w, p) << ":\n";
            trk << "There will be no   propwash if the propwash stream angle is above ";
            report_value(a.hi_washdir[w][n], 7, 2) << " deg.\n";
            trk << "There will be full propwash if the propwash stream angle is       ";
            report_value(a.max_washdir[w][n], 7, 2) << " deg.\n";
            trk << "There will be no   propwash if the propwash stream angle is below ";
            report_value(a.lo_washdir[w][n], 7, 2) << " deg.\n";
            trk << "The computer will interpolate automatically between these numbers based on prop stream angle.\n\n";
        }
}

static int check_design(int p);

int finish_plane(int p)
{
    if (p < 0 || p > 1) return 0;
    planestruct& a = pln[p];
    clear_derived(a);
    radii_of_gyration(p);
    body_areas(p);
    slat_effects(p);
    if (a.flapEQ && !read_flaps_file(p)) return 0;
    landing_gear(p);
    stall_speed(p);
    downwash_flags(p);
    // The gradients and stream angles are the user's aircraft's alone: the
    // second aircraft's forces are never built up.
    if (p == 0) {
        report_downwash_chart(p);
        downwash_gradients(p);
    }
    if (!a.is_heli) {
        propwash_flags(p);
        if (p == 0) {
            report_propwash_chart(p);
            propwash_angles(p);
        }
    }
    return check_design(p);
}

// ---- design checks ---------------------------------------------------------

// What a broken rule does: it refuses the aircraft (plane_refusal_instead
// says at what level and what flies instead), or it tells and the aircraft
// flies.
static const int rule_refuses = 1;
static const int rule_tells = 2;

// A rule's four lines are the alert it shows; where says in which of
// Airwright's screens and fields the value is set, for a rule whose lines
// do not say it already.
struct design_rule {
    int outcome;            // rule_refuses or rule_tells
    const char* lines[4];   // a null line stands for the aircraft's file
    const char* where;
};

// The lines from..to - 1 that hold text, joined by blanks, into out.
static void join_lines(char out[line_max], const char* const* lines, int from, int to)
{
    out[0] = 0;
    for (int k = from; k < to; k++)
        if (lines[k][0]) snprintf(out + strlen(out), line_max - strlen(out), "%s%s", out[0] ? " " : "", lines[k]);
}

static const char* const in_question = "The airplane in question is:";

// The rule's texts with the aircraft's file among them (null), into texts
// (6); their count. A rule whose own lines do not name the file names it
// after its first, as the rules that do: the aircraft refused may be one
// the user did not choose (the default, at the start).
static int rule_texts(const design_rule& r, const char* texts[6])
{
    int n = 0, named = 0;
    for (const char* line : r.lines) named |= !line;
    for (int k = 0; k < 4; k++) {
        texts[n++] = r.lines[k];
        if (k == 0 && !named) {
            texts[n++] = in_question;
            texts[n++] = nullptr;
        }
    }
    return n;
}

// The rule's alert lines: the aircraft's path shown as every alert shows a
// path, its texts before the path joined, the path, its texts after, and
// where Error.out keeps it.
static void rule_lines(const design_rule& r, int p, char out[4][line_max])
{
    const char* texts[6];
    int n = rule_texts(r, texts), named = 0;
    while (texts[named]) named++;
    join_lines(out[0], texts, 0, named);
    snprintf(out[1], line_max, "%s", pln[p].C_path);
    join_lines(out[2], texts, named + 1, n);
    snprintf(out[3], line_max, "%s", alert_log_line());
}

// A rule that tells, as a notice: the aircraft flies.
static void show_rule(const design_rule& r, int p)
{
    char lines[4][line_max];
    rule_lines(r, p, lines);
    MACIBM_alert(lines[0], lines[1], lines[2], lines[3], alert_notice);
}

// Into "Error.out" as the rule's alert would write it, without showing it:
// the notice names the first rule broken, the log lists them all.
static void log_rule(const design_rule& r, int p)
{
    if (!err.is_open()) return;
    char lines[4][line_max];
    rule_lines(r, p, lines);
    for (const char* line : lines) {
        write_utf8(err, line);
        err << '\n';
    }
    err.flush();
}

// The notice refusing a design, filled text by text: a text joins the line
// being filled while the two stay within what the alert box shows of a line
// (its rows, less what wrapping the words leaves unused at two rows' ends);
// a path stands on a line of its own.
const size_t notice_line_chars = alert_last_line_rows * alert_row_chars - 14;
struct design_notice {
    char line[4][line_max];
    int lines;
    int closed;   // the last line holds a path: nothing joins it
    int path_at;  // the line that holds the path, which the box cuts where it must
};

static void add_to_notice(design_notice& n, const char* text, int path)
{
    char* last = n.lines > 0 ? n.line[n.lines - 1] : nullptr;
    int joins = last && !n.closed && !path && strlen(last) + 1 + strlen(text) <= notice_line_chars;
    // Four lines are all the box has: the last takes whatever is left.
    if (!joins && n.lines < 4) {
        snprintf(n.line[n.lines++], line_max, "%s", text);
    } else {
        snprintf(last + strlen(last), line_max - strlen(last), " %s", text);
    }
    if (path) n.path_at = n.lines - 1;
    n.closed = path;
}

static int notice_fits(const design_notice& n)
{
    for (int k = 0; k < n.lines; k++)
        if (k != n.path_at && strlen(n.line[k]) > notice_line_chars) return 0;
    return 1;
}

static const char* const rule_in_full = "Error.out gives the rule in full.";

// The notice of a rule's texts (the path a null one) with kept of those
// after the path: any further ones are left to Error.out, and it says so.
// Then where to set it, and the last words.
static void compose_refusal(design_notice& n, const char* const* texts, int count, int kept, const char* where,
                            const char* last, int p)
{
    n = design_notice{};
    n.path_at = -1;
    int after = 0, named = 0;
    for (int k = 0; k < count; k++) {
        if (!texts[k]) {
            add_to_notice(n, pln[p].C_path, 1);
            named = 1;
        } else if (texts[k][0] && (!named || after++ < kept)) {
            add_to_notice(n, texts[k], 0);
        }
    }
    if (after > kept) add_to_notice(n, rule_in_full, 0);
    if (where) add_to_notice(n, where, 0);
    if (last[0]) add_to_notice(n, last, 0);
}

// The first rule broken, in its own words with the aircraft's file, where
// in Airwright to set it, how many more rules the design breaks, and what
// flies instead; a rule's words that do not fit the box beside these are
// left to Error.out. A shipped aircraft nothing stands in for (the default,
// a start's) is not mended in Airwright but written again: its notice says
// how, in the room the screen and field would take.
static void refuse_design(const design_rule& r, int more, int p)
{
    int level;
    const char* instead = plane_refusal_instead(p, refusal_of_design, &level);
    const char* texts[6];
    int count = rule_texts(r, texts);
    const char* where = r.where && !plane_refusal_restores(p) ? r.where : nullptr;
    char last[line_max] = "";
    if (more > 0)
        snprintf(last, sizeof last, "It breaks %d more rule%s, listed in Error.out.%s", more, more > 1 ? "s" : "",
                 instead[0] ? " " : "");
    snprintf(last + strlen(last), sizeof last - strlen(last), "%s", instead);
    design_notice n;
    for (int kept = count; kept >= 0; kept--) {
        compose_refusal(n, texts, count, kept, where, last, p);
        if (notice_fits(n)) break;
    }
    MACIBM_alert(n.line[0], n.line[1], n.line[2], n.line[3], level);
}

// Any of the wings or the stabiliser, by their left members.
static int stations_repeat(const planestruct& a)
{
    for (int s = 1; s <= 10; s++)
        if (a.body_Z[part_fuselage][s][0] == a.body_Z[part_fuselage][s - 1][0]) return 1;
    return 0;
}

static int stabilator_elevator(int p)
{
    const planestruct& a = pln[p];
    const int hs = part_hstab_left;
    if (!have_this_part(hs, p) || a.hstabtype != 1) return 0;
    for (int e = 0; e < a.els[hs]; e++)
        if (a.elev[hs][e]) return 1;
    return 0;
}

static int no_flying_surface(int p)
{
    for (int part = part_wing_first; part <= part_vstab_2; part++)
        if (have_this_part(part, p)) return 0;
    return 1;
}

static int canted_engine(const planestruct& a)
{
    for (int n = 0; n < plane_engines; n++)
        if (fabsf(a.vertcant[n]) > 0.01f) return 1;
    return 0;
}

// The centre of gravity must sit between the wheels: a tail wheel aft with
// the mains ahead (after the ground attitude), or a nose wheel ahead with
// the mains aft. A nose wheel at the centre of gravity carries nothing.
static int gear_not_around_cg(const planestruct& a)
{
    if (a.gear_type <= 2) return 0;
    if (a.ngearZ == 0.0f) return 1;
    return (a.ngearZ > 0.0f && a.mgearY * sinf(a.the_eqlbm * con.degtorad) + a.mgearZ > 0.0f) ||
           (a.ngearZ < 0.0f && a.mgearZ < 0.0f);
}

// The first propeller or rotor without a radius to turn air with, -1 when
// each has one. Airwright's radius field takes least_prop_radius at least:
// only a design never given a radius there (a new one holds 0) has less.
// The least is converted as the loader converted the radius, so a radius
// the field takes is never refused here.
static int prop_without_radius(int p)
{
    const float least = least_prop_radius * con.fttomtrs;
    for (int part = part_prop_first; part <= part_prop_last; part++)
        if (have_this_part(part, p) && !(pln[p].semilen[part] >= least)) return part;
    return -1;
}

static const char* const laws_1 = "This defies the immutable laws of physics!";
static const char* const laws_2 = "Please do not defy the immutable laws of physics!";
static const char* const two_tails = "There are 2 different tail-types in Volanto: STABILIZER and STABILATOR.";

// Where Airwright sets a value: the menu item that opens its screen (named
// as the menu names it, which differs for a helicopter) and the field's label.
static const char* const set_vno =
    "You need to change this in Airwright: choose 'Viewpoint' in the Standard menu, and enter its 'Vno (max in rough air)'.";
static const char* const set_vne =
    "You need to change this in Airwright: choose 'Viewpoint' in the Standard menu, and enter its 'Vne (never exceed)'.";
static const char* const at_empty_weight = "In Airwright's Standard menu: 'Weight & Balance', its 'empty weight'.";
static const char* const at_max_weight = "In Airwright's Standard menu: 'Weight & Balance', its 'max takeoff weight'.";
static const char* const at_weights =
    "In Airwright's Standard menu: 'Weight & Balance', an 'empty weight' below the 'max takeoff weight'.";
static const char* const at_stations =
    "In Airwright's Standard menu: 'Fuselage', a 'Main station' of its own for each section.";
static const char* const at_equipment =
    "In Airwright's Standard menu: 'Panel', another 'Supplementary instrument', or 'round dials'.";
// The rule's own lines name Airwright and the screen: the field names are what they lack.
static const char* const at_trim = "In the Standard menu: 'Horizontal Stabilizer', its 'kind' and 'whole-stabilizer trim'.";
static const char* const at_elevators =
    "In Airwright's Standard menu: 'Horizontal Stabilizer', its 'elevators' boxes or its 'kind'.";
static const char* const at_fusewash = "In Airwright's Standard menu: 'Fuselage', its 'in the propeller's wash'.";
static const char* const at_cyclic = "In Airwright's Expert menu: 'VTOL Controls', its 'pitch stick' and 'roll stick', "
                                     "or the puffers' 'pitch' and 'roll'.";
static const char* const at_puffers = "In Airwright's Expert menu: 'VTOL Controls', the puffers' 'pitch' and 'roll'.";
static const char* const at_surfaces =
    "In Airwright's Standard menu: 'Wing 1' or a stabilizer, its 'length, root to tip'.";
static const char* const at_cant = "In Airwright: the Expert menu's 'VTOL Controls', its 'thrust vectoring', or the "
                                   "Standard menu's 'Engines', its 'cant up (airplane)'.";
static const char* const at_sweep = "In Airwright: the Expert menu's 'VTOL Controls', its 'thrust vectoring', or each "
                                    "wing's and the stabilizer's 'variable sweep' in that menu.";
static const char* const at_auto_sweep = "In Airwright's Expert menu: 'Special Controls', its automatic 'wing sweep'.";
static const char* const at_skid = "In Airwright's Standard menu: 'Landing Gear', the skid's 'front behind' and "
                                   "'length', about the centre of gravity of 'Weight & Balance'.";
static const char* const at_wheels = "In Airwright's Standard menu: 'Landing Gear', each wheel's 'behind', about the "
                                     "centre of gravity of 'Weight & Balance'.";
static const char* const at_jet_thrust = "In Airwright's Standard menu: 'Engines', its jets' 'max thrust'.";
static const char* const at_rocket_thrust = "In Airwright's Standard menu: 'Engines', its 'rocket thrust'.";
static const char* const at_reversers = "In Airwright's Standard menu: 'Engines', its rockets' 'thrust reversers'.";
static const char* const at_heli_engine_type = "In Airwright's Standard menu: 'Engine', its 'engine type'.";
static const char* const at_heli_engines = "In Airwright's Standard menu: 'Engine', its 'count'.";
static const char* const at_panel =
    "In Airwright's Standard menu: 'Panel', its 'Instrument places': one of the row's narrow, or NONE.";

// 1 when the design can fly. Each refusing rule it breaks goes to
// Error.out; the first is shown, with how many more there are, and the
// aircraft is refused. A rule that tells speaks only for a design that flies.
static int check_design(int p)
{
    const planestruct& a = pln[p];
    const int heli = a.is_heli != 0;
    const float attitude = fltwrap(a.the_eqlbm, -180.0f, 180.0f);
    // The engines' screen is the Standard menu's 'Engines', a helicopter's 'Engine'.
    const char* engines = heli ? "Engine" : "Engines";
    char at_manifold[line_max], at_rpm[line_max], at_power[line_max];
    snprintf(at_manifold, sizeof at_manifold, "In Airwright's Standard menu: '%s', its 'manifold pressure'.", engines);
    snprintf(at_rpm, sizeof at_rpm, "In Airwright's Standard menu: '%s', its 'max' and 'idle' rpm.", engines);
    snprintf(at_power, sizeof at_power, "In Airwright's Standard menu: '%s', its 'max power, sea level'.", engines);
    char go_to_rpm[line_max];
    snprintf(go_to_rpm, sizeof go_to_rpm,
             "That is not possible. Go back into Airwright, select the '%s' screen, and enter the engine rpm data.",
             engines);
    // Told with the Airwright screen (its Standard menu's item) and field
    // that set the radius.
    const int bare = prop_without_radius(p);
    const int main_rotor = heli && bare == part_main_rotor;
    char no_radius[line_max], set_radius[line_max];
    snprintf(no_radius, sizeof no_radius, "You entered a %s radius of zero!",
             !heli ? "propeller" : main_rotor ? "main rotor" : "tail rotor");
    snprintf(set_radius, sizeof set_radius,
             "You need to change this in Airwright: choose '%s' in the Standard menu, and enter its 'radius, hub to tip'.",
             !heli ? "Props" : main_rotor ? "Main Rotor" : "Tail Rotor");
    const struct {
        int fails;
        design_rule rule;
    } rules[] = {
        // Only the user's aircraft has a panel to lay out.
        {p == 0 && !panel_rows_fit(p),
         {rule_refuses,
          {"Invalid panel specification!",
           "There can only be THREE WIDE INSTRUMENTS ON EACH ROW of the panel (the fourth must be narrow to fit!)",
           "The WIDE instruments are the 'standard six', namely the airspeed, horizon, altimeter, turn-slip, HSI, and vertical speed",
           "Go into Airwright and select only 3 WIDE instruments for each row of instruments."},
          at_panel}},
        {!heli && a.Vno == 0.0f, {rule_refuses, {"You entered a Vno of zero!", set_vno, "", ""}, nullptr}},
        {!heli && a.Vne == 0.0f, {rule_refuses, {"You entered a Vne of zero!", set_vne, "", ""}, nullptr}},
        // A weight that is no number, or too great to be weighed, is refused with the empty one.
        {!(a.m_empty >= 1.0f) || !std::isfinite(a.m_empty * con.g),
         {rule_refuses, {"You have entered an empty weight of zero!", nullptr, laws_1, laws_2}, at_empty_weight}},
        {!(a.m_max >= 1.0f) || !std::isfinite(a.m_max * con.g),
         {rule_refuses, {"You have entered a maximum weight of zero!", nullptr, laws_1, laws_2}, at_max_weight}},
        {is_piston(a) && a.mpmax < 0.1f,
         {rule_refuses,
          {"You have entered a maximum manifold pressure in Airwright of 0!",
           "It is not possible for a reciprocating engine to operate at full power with zero manifold pressure!",
           "Enter a correct maximum manifold pressure in Airwright... probably 29.9 for normally-aspirated engines.",
           ""},
          at_manifold}},
        {stations_repeat(a),
         {rule_refuses,
          {"You have entered a fuselage with at least two sections at the same station!",
           "In other words, the longitudinal location of two fuselage cross-sections is the same.",
           "This is not tenable for the aerodynamics/hydrodynamics flight model.", "Please chnage this in Airwright."},
          at_stations}},
        {a.paneltype == panel_glass && (a.supptype == supp_moving_map || a.supptype == supp_weather_radar),
         {rule_refuses,
          {"You have indicated in 'Airwright' that this aircraft has a GLASS PANEL.",
           "However, you have selected either the Argus or weather-radar as the equipment option.",
           "The glass panel contains all the information of both the Argus and weather radar systems.",
           "Therefore you need to change your equipment type to some other option."},
          at_equipment}},
        {a.m_max < a.m_empty,
         {rule_refuses,
          {"You have selected an empty weight that is greater than the maximum weight for this airplane!",
           in_question, nullptr,
           "Go into Airwright and set the empty weight to less than the maximum weight!"},
          at_weights}},
        {a.hstabtype == 1 && a.hstbtrimmax > 0.01f,
         {rule_refuses,
          {two_tails, "You select the tail type for your airplane in the Airwright Horizontal Stabilizer screen.",
           "If you select a tail-type of STABILATOR, you may NOT enter a STABILIZER trim. (Trim is automatically set as a fraction of the full travel).",
           "You have selected a trim, though. Go into Airwright and set the STABILIZER trim to 0, or set the tail-type to STABILIZER."},
          at_trim}},
        {stabilator_elevator(p),
         {rule_refuses,
          {two_tails, "With STABILIZERS, an elevator moves for pitch control.",
           "With STABILATORS, the whole tail moves for pitch control.",
           "You have selected elevators as being on a STABILATOR, which is not acceptable. Correct the design in Airwright."},
          at_elevators}},
        {a.fusewash && (a.entype == engine_none || makes_thrust(a)),
         {rule_refuses,
          {"You have selected the fuselage as being in propwash, yet there are no propellers on this aircraft!",
           "This has me very confused.",
           "Select reciprocating or turboprop engines, or select the fuselage as NOT being in propwash.",
           "Do this in 'Airwright'."},
          at_fusewash}},
        {a.vectEQ && turns_propellers(a) && (a.elevcyclic == 0.0f || a.ailncyclic == 0.0f) &&
             (a.puffL == 0.0f || a.puffM == 0.0f),
         {rule_refuses,
          {"This aircraft has vectored thrust, but does NOT have pitch and roll cyclic deflections or puffers!",
           "There will be no control authority in hover!", "Add pitch and roll cyclic deflections or add puffers.",
           "...or set the aircraft as being NON-VECTORED THRUST in Airwright: the Expert menu's 'VTOL Controls', its "
           "'thrust vectoring'."},
          at_cyclic}},
        {a.vectEQ && makes_thrust(a) && (a.puffL == 0.0f || a.puffM == 0.0f),
         {rule_refuses,
          {"The puffer moments in pitch and roll are zero.",
           "This will not allow you to manuever the aircraft in pitch or roll.",
           "Put in some puffers for pitch and roll control....",
           "...you can use differential vectoring for rudder control."},
          at_puffers}},
        {!heli && no_flying_surface(p),
         {rule_refuses,
          {"This aircraft has no flying surfaces!",
           "You must have at least a stabilizer or something on the airplane!",
           "Put on a wing or stabilizer or something in Airwright.", ""},
          at_surfaces}},
        {fabsf(attitude) > 30.0f,
         {rule_tells,
          {"This thing sits on the ground with an excessive attitute.",
           "Check up on the landing gear locations and heights in Airwright.", "",
           "I will let you go flying, but you may encounter problems on the ground."},
          nullptr}},
        {a.vectEQ && canted_engine(a),
         {rule_refuses,
          {"This aircraft has both vectored thrust and a canted engine! The trigonometry for this is not currently supported.",
           "You must set the thrust-vectoring option OFF OR set the engine cants to ZERO in Airwright.", "", ""},
          at_cant}},
        {a.vectEQ && has_variable_sweep(a),
         {rule_refuses,
          {"Aircraft has vectored thrust and variable-sweep wing or stabilizer!",
           "This is not allowed because the thrust vector and wing-sweep controls will overlap on the engine control console.",
           "Use vect thrust OR variable-sweep wings, not both.", "Correct the problem in Airwright."},
          at_sweep}},
        {a.autosweepEQ && !has_variable_sweep(a),
         {rule_refuses,
          {"Your aircraft has been selected to have the wings and/or horizontal stabilizer sweep automatically ",
           "...yet neither the wings nor the horizontal stabilizer are selected for variable sweep!",
           "This is untenable.", "Correct the problem in Airwright."},
          at_auto_sweep}},
        // A skid of no length has no front or back for the weight to fall between.
        {a.gear_type == 2 && (a.skidZ > 0.0f || a.skidZ + a.skidl < 0.0f || !(a.skidl > 0.0f)),
         {rule_refuses,
          {"The center of gravity is not between the front and back of the skid!",
           "This will result in a machine that falls on it's nose or tail on the ground!", "", ""},
          at_skid}},
        {gear_not_around_cg(a),
         {rule_refuses,
          {"The center of gravity is not between the nose gear and the main gear!",
           "This will result in a plane that falls on it's nose or tail on the ground!",
           "Keep the CG between the landing gear by using 'Airwright' to enter the gear and CG in the right place",
           ""},
          at_wheels}},
        // An engine that cannot turn at all has no range to govern.
        {turns_propellers(a) && (a.omegamax < a.omegamin || !(a.omegamax > 0.0f)),
         {rule_refuses,
          {"You entered an idle rpm greater then the maximum engine rpm in Airwright!",
           in_question, nullptr,
           go_to_rpm},
          at_rpm}},
        {turns_propellers(a) && a.pmax < 1.0f,
         {rule_refuses,
          {"You requested a reciprocating or turbine engine in Airwright, but have entered an engine power of zero!",
           in_question, nullptr,
           "This is not good. To fly a glider, enter a number of engines of ZERO. To fly a jet, enter that as the engine type."},
          at_power}},
        {is_jet(a) && a.tmax < 1.0f,
         {rule_refuses,
          {"You requested a jet engine in Airwright, but have entered an engine thrust of zero!",
           in_question, nullptr,
           "This is not good. To fly a glider, enter a number of engines of ZERO. To fly a prop plane, enter that as the engine type."},
          at_jet_thrust}},
        {a.entype == engine_rocket && a.fmax < 1.0f,
         {rule_refuses,
          {"You requested a rocket engine in Airwright, but have entered an engine thrust of zero!",
           in_question, nullptr,
           "This is not good. To fly a glider, enter a number of engines of ZERO. To fly a prop plane, enter that as the engine type."},
          at_rocket_thrust}},
        {a.entype == engine_rocket && a.revthrustEQ == 1,
         {rule_refuses,
          {"You have selected a rocket engine, but still indicated that reverse-thrust is enabled.",
           in_question, nullptr,
           "This oddity is not supported. Turn OFF reverse-thrust as being available in Airwright."},
          at_reversers}},
        {heli && makes_thrust(a),
         {rule_refuses,
          {"You are using a jet or rocket engine on a helicopter!",
           in_question, nullptr,
           "Helicopters may use reciprocating or turboprop engines only!"},
          at_heli_engine_type}},
        {heli && a.entype == engine_none,
         {rule_refuses,
          {"You have selected no engines for your helicopter!",
           "Make sure you have either 1 or 2 engines selected for your helicopter in Airwright", "", ""},
          at_heli_engines}},
        {bare >= 0, {rule_refuses, {no_radius, set_radius, "", ""}, nullptr}},
    };
    const design_rule* first = nullptr;
    int more = 0;
    for (auto& r : rules) {
        if (!r.fails || r.rule.outcome != rule_refuses) continue;
        log_rule(r.rule, p);
        if (first) more++;
        else first = &r.rule;
    }
    if (first) {
        refuse_design(*first, more, p);
        return 0;
    }
    // Told once, of the user's aircraft: the start loads slot 1 as a copy of
    // slot 0, and a tow or drop aircraft is the system's own.
    if (p != 0) return 1;
    for (auto& r : rules)
        if (r.fails) show_rule(r.rule, p);
    return 1;
}
