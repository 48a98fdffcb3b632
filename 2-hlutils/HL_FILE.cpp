// File headers and field scanners, text of two encodings, the writer, the
// record lines of the airport and navaid databases and the aircraft file.
// The open and save dialog is HL_FILE_dialog.cpp.
//
// Sections: globals, reading characters, why a file was refused, inf_open,
// text of two encodings, ouf_open and ouf_close, scanners, airport, runway
// and navaid record lines, aircraft file.
#include "HL_FILE.h"
#include "HL_FUNCT.h"
#include "HL_FUNCT_world.h"
#include "HL_MNW.h"
#include "Hl_joy.h"
#include "Hl_types.h"
#include "host.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <iomanip>
#include <cstdio>
#include <cstring>
#include <climits>
#include <cstdlib>

// ---- globals -------------------------------------------------------------

std::ifstream inf1, inf2;
int inf_use = 1;
int inf_is_bin = 0;
int rev_inf_bin = 0;
char x_eln = '\n';
int extra_char_eoln = 0;
std::ofstream ouf;
char C_s[line_max];
char copyright_apt[line_max], copyright_nav[line_max];

// A text header was read, so the line end is known; strscan reads nothing before.
static int eln_known = 0;

static std::ifstream& in_use(void) { return inf_use == 2 ? inf2 : inf1; }

int scans_keep_going = 0;
int scan_failed = 0;
file_fault inf_fault;

void set_inf_fault(int kind, const char* path)
{
    inf_fault = file_fault();
    inf_fault.kind = kind;
    snprintf(inf_fault.path, sizeof inf_fault.path, "%s", path);
}

// The line, from 1, of the text file at the offset at, counted from its
// start; *last is the character before it (-1 at the start). The stream's
// position is left anywhere before at.
static int line_at(std::ifstream& in, std::streamoff at, int* last)
{
    in.clear();
    in.seekg(0);
    int line = 1;
    *last = -1;
    for (std::streamoff k = 0; k < at; k++) {
        *last = in.get();
        if (*last == EOF) break;
        if (*last == (unsigned char)x_eln) line++;
    }
    return line;
}

// What a failed scan met, into inf_fault: the file's end, or the word that
// stands where a number belongs, and in a text file the line. Only ever
// after the failure, so it costs a reading nothing; the stream stays failed.
static void note_scan_fault(std::ifstream& in, const char* label)
{
    set_inf_fault(inf_is_bin || in.eof() ? fault_cut : fault_word, label);
    if (inf_is_bin) return;
    in.clear();
    const std::streamoff at = in.tellg();
    if (at >= 0) {
        if (inf_fault.kind == fault_word) {
            // A sign the failed read took belongs to the word: "-inf", not "inf".
            if (at > 0) {
                in.seekg(at - 1);
                int sign = in.get();
                if (sign != '-' && sign != '+') in.seekg(at);
                else in.seekg(at - 1);
            }
            int c = in.get();
            while (c == ' ' || c == '\t') c = in.get();
            int n = 0;
            while (c != EOF && !isspace(c) && n < (int)sizeof inf_fault.word - 1) {
                inf_fault.word[n++] = (char)c;
                c = in.get();
            }
            inf_fault.word[n] = 0;
        }
        // A file cut at a line's end is cut after that line, not in the next.
        int last;
        int line = line_at(in, at, &last);
        if (inf_fault.kind == fault_cut && last == (unsigned char)x_eln && line > 1) line--;
        inf_fault.line = line;
    }
    in.clear();
    in.setstate(std::ios::failbit);
}

// 1 while the stream reads; a failed read ends the program, or under a
// soft_scan is noted and gives 0 so that the scanner stops.
static int check_stream(std::ifstream& in, const char* label)
{
    if (!in.fail() && !in.bad()) return 1;
    if (scans_keep_going) {
        if (!scan_failed) note_scan_fault(in, label);
        scan_failed = 1;
        return 0;
    }
    note_scan_fault(in, label);
    char words[line_max];
    inf_fault_words(words, sizeof words, nullptr);
    MACIBM_path_alert("File-scanning error! file:", label, words, alert_fatal);
    return 0;
}

// ---- reading characters --------------------------------------------------

// One character; in a text file CR LF reads as LF, so files written on a
// system that ends lines with both read the same. EOF sets the stream's fail state.
static int next_char(std::ifstream& in)
{
    int c = in.get();
    if (c == '\r' && !inf_is_bin && in.peek() == '\n') c = in.get();
    return c;
}

// Four raw bytes of a binary file, turned into this machine's byte order.
static void read4(std::ifstream& in, void* dst)
{
    unsigned char b[4] = {0, 0, 0, 0};
    in.read((char*)b, 4);
    if (rev_inf_bin) rev_byte_order4(b);
    memcpy(dst, b, 4);
}

// A binary file's integer, or a decimal number of a text file; the caller
// checks the stream.
static int raw_int(std::ifstream& in)
{
    int v = 0;
    if (inf_is_bin) read4(in, &v);
    else in >> v;
    return v;
}

// ---- why a file was refused ----------------------------------------------

// The first line of a file of another version's notice, naming the program
// that reads it.
const int version_line_max = 100;
static void wrong_version_line(char line[version_line_max])
{
    snprintf(line, version_line_max, "The following file is the wrong version for this version of %s:", program_name);
}

void inf_wrong_version(const char* path)
{
    // A file of another version may hold the user's own work: it is kept.
    char words[line_max], after[2 * line_max];
    inf_fault_words(words, sizeof words, nullptr);
    snprintf(after, sizeof after,
             "%s Move it out of its folder to keep it; if it came with the suite, the next build of the suite writes "
             "it there again.",
             words);
    char line[version_line_max];
    wrong_version_line(line);
    MACIBM_path_alert(line, path, after, alert_fatal);
}

int inf_fault_there(void) { return inf_fault.kind != fault_missing || inf_fault.folder; }

int inf_fault_unopened(void)
{
    return inf_fault.kind == fault_missing || inf_fault.kind == fault_unopened || inf_fault.kind == fault_too_long;
}

int path_too_long(const char* path)
{
    if (strnlen(path, path_max) <= (size_t)path_longest) return 0;
    set_inf_fault(fault_too_long, "");
    snprintf(inf_fault.path, sizeof inf_fault.path, "%.*s", path_max - 1, path);
    return 1;
}

int too_long_there(const char* whole)
{
    char found[4 * path_max];
    return strlen(whole) > (size_t)path_longest && host_resolve_path(whole, found, sizeof found) &&
           path_too_long(found);
}

void inf_fault_words(char* out, int len, const char* what)
{
    if (len <= 0) return;
    const file_fault& f = inf_fault;
    switch (f.kind) {
    case fault_missing:
        snprintf(out, (size_t)len, "%s", f.folder ? "It is a folder, not a file." : "It is not there.");
        break;
    case fault_unopened:
        snprintf(out, (size_t)len, "It is there, but it does not open: check its owner and permissions.");
        break;
    case fault_empty: snprintf(out, (size_t)len, "It is empty."); break;
    case fault_header_cut: snprintf(out, (size_t)len, "It is cut short inside its header."); break;
    case fault_foreign:
        if (what) snprintf(out, (size_t)len, "It is not %s: its header is not the header of one.", what);
        else snprintf(out, (size_t)len, "It is another kind of file: its header is not one of %s's.", program_name);
        break;
    case fault_version:
        if (f.version_oldest && f.version_oldest != f.version_read)
            snprintf(out, (size_t)len, "It is version %d; %s reads versions %d and %d.", f.version_found,
                     program_name, f.version_oldest, f.version_read);
        else
            snprintf(out, (size_t)len, "It is version %d; %s reads version %d.", f.version_found, program_name,
                     f.version_read);
        break;
    case fault_cut:
        if (f.line > 0) snprintf(out, (size_t)len, "It is cut short: it ends at line %d.", f.line);
        else snprintf(out, (size_t)len, "It is cut short.");
        break;
    case fault_word:
        if (f.line > 0 && f.field)
            snprintf(out, (size_t)len, "Line %d holds '%s' where a number belongs (%s).", f.line, f.word, f.field);
        else if (f.line > 0)
            snprintf(out, (size_t)len, "Line %d holds '%s' where a number belongs.", f.line, f.word);
        else snprintf(out, (size_t)len, "It holds '%s' where a number belongs.", f.word);
        break;
    case fault_line_cut:
        snprintf(out, (size_t)len, "Line %d ends before %s.", f.line, f.field ? f.field : "its end");
        break;
    case fault_values: snprintf(out, (size_t)len, "It holds values no such file holds: it is damaged."); break;
    case fault_too_long:
        snprintf(out, (size_t)len,
                 "Its path is too long for %s, which takes paths of up to %d characters: move it to a folder with a "
                 "shorter path, or give it a shorter name.",
                 program_name, path_longest);
        break;
    case fault_range:
        if (f.line > 0)
            snprintf(out, (size_t)len, "Line %d holds %s for %s, which runs from %.7g to %.7g.", f.line, f.word,
                     f.field, (double)f.least, (double)f.most);
        else
            snprintf(out, (size_t)len, "It holds %s for %s, which runs from %.7g to %.7g.", f.word, f.field,
                     (double)f.least, (double)f.most);
        break;
    default: out[0] = 0; break;
    }
}

// The paths told this run, as found on the disk; the oldest goes first.
struct told_files_state {
    char path[told_files_kept][path_max] = {};
    int next = 0;
};
static told_files_state told_files;

void clear_told_files(void) { told_files = told_files_state(); }

int first_told(const char* path)
{
    for (int k = 0; k < told_files_kept; k++)
        if (strncmp(told_files.path[k], path, path_max) == 0) return 0;
    snprintf(told_files.path[told_files.next], path_max, "%s", path);
    told_files.next = (told_files.next + 1) % told_files_kept;
    return 1;
}

int put_file_aside(const char* path, char* kept)
{
    for (int n = 1; n < 100; n++) {
        int len = n == 1 ? snprintf(kept, path_max, "%s%s", path, aside_ending)
                         : snprintf(kept, path_max, "%s.%d%s", path, n, aside_ending);
        if (len >= path_max) break;
        if (host_path_exists(kept)) continue;
        if (rename(path, kept) == 0) {
            host_sync_folder_of(path);
            return 1;
        }
        break;
    }
    kept[0] = 0;
    return 0;
}

int file_on_the_way(const char* path, char* found)
{
    for (const char* s = strchr(path + 1, '/'); s; s = strchr(s + 1, '/')) {
        snprintf(found, path_max, "%.*s", (int)(s - path), path);
        if (host_path_exists(found) && !host_is_folder(found)) return 1;
    }
    return 0;
}

int prefs_file_disabled(void)
{
    return inf_fault.kind == fault_version && inf_fault.version_found == prefs_disabled_version;
}

int prefs_held_back = 0;

void put_unread_prefs_aside(void)
{
    if (!inf_fault_there() || prefs_file_disabled()) return;
    char words[line_max], kept[path_max], after[line_max + path_max + 160];
    const char* path = inf_fault.path;
    inf_fault_words(words, sizeof words, nullptr);
    // A folder is the user's own: it stays where it is, and Quit's save
    // finds it in the way until the user moves it.
    if (inf_fault.folder) {
        snprintf(after, sizeof after,
                 "%s %s starts with its factory settings. Move the folder away for Quit to save new ones.", words,
                 program_name);
        MACIBM_path_alert("I could not read the preferences in this file:", path, after, alert_notice);
        return;
    }
    int moved = put_file_aside(path, kept);
    if (moved) {
        const char* slash = strrchr(kept, '/');
        snprintf(after, sizeof after,
                 "%s It is kept beside it as %s. %s starts with its factory settings, and Quit saves new ones.",
                 words, slash ? slash + 1 : kept, program_name);
    } else {
        snprintf(after, sizeof after,
                 "%s I could not put it aside, so Quit leaves it as it is. %s starts with its factory settings.",
                 words, program_name);
    }
    MACIBM_path_alert("I could not read the preferences in this file:", path, after, alert_notice);
    if (!moved) prefs_held_back = 1;
}

// ---- inf_open ------------------------------------------------------------

int open_found(std::ifstream& in, const char* path, char* found)
{
    in.close();
    in.clear();
    if (path_too_long(path)) {
        if (found != path) snprintf(found, path_max, "%s", inf_fault.path);
        return -1;
    }
    int there = host_resolve_path(path, found, path_max);
    set_inf_fault(fault_missing, found);
    if (!there) return 0;
    // A folder opens as a stream that reads nothing: it is told for what it is.
    if (host_is_folder(found)) {
        inf_fault.folder = 1;
        return -1;
    }
    in.open(found, std::ios::in | std::ios::binary);
    inf_fault.kind = in.is_open() ? fault_none : fault_unopened;
    return in.is_open() ? 1 : -1;
}

int inf_open(const char* path, int kind, int version, int fatal, char* found)
{
    inf1.clear();
    if (inf1.is_open()) inf1.close();
    inf1.clear();
    eln_known = 0;
    // A path cut short could name another file: it cannot be opened.
    if (path_too_long(path)) {
        if (found && found != path) snprintf(found, path_max, "%s", inf_fault.path);
        return 0;
    }
    // The file as it is on the disk, for the notices below, the caller's
    // and those of the record lines.
    char real[path_max];
    host_resolve_path(path, real, path_max);
    set_inf_fault(fault_missing, real);
    if (found) snprintf(found, path_max, "%s", real);
    snprintf(record_line.path, sizeof record_line.path, "%s", real);
    // A folder opens as a stream that reads nothing: no file is there.
    if (host_is_folder(real)) {
        inf_fault.folder = 1;
        return 0;
    }
    inf_is_bin = (kind == kind_aircraft || kind == kind_scenery) ? 1 : 0;
    inf1.open(real, std::ios::in | std::ios::binary);
    if (!inf1.good()) {
        if (host_path_exists(real)) inf_fault.kind = fault_unopened;
        return 0;
    }

    int mark = inf1.get();
    inf_fault.kind = fault_empty;
    if (inf1.fail()) return 0;
    inf_fault.kind = fault_foreign;
    if (inf_is_bin) {
        if (mark != 'a' && mark != 'i') return 0;
    } else {
        if (mark != 'A' && mark != 'I') return 0;
        int eln = inf1.get();
        if (eln == '\r' && inf1.peek() == '\n') eln = inf1.get();
        x_eln = (char)eln;
        eln_known = 1;
    }
    extra_char_eoln = 0;
    if (mark == 'a') rev_inf_bin = 1;
    if (mark == 'i') rev_inf_bin = 0;

    // The version is read from inf1 whichever stream the scanners use.
    int saved_use = inf_use;
    inf_use = 1;
    int v = raw_int(inf1);
    inf_use = saved_use;
    // A header without a readable version is no file of ours; only a caller
    // that insists hears about it.
    if (inf1.fail()) {
        inf_fault.kind = inf1.eof() ? fault_header_cut : fault_foreign;
        if (!fatal) return 0;
        check_stream(inf1, real);
    }
    // A version whose line never ends is a header cut short, whatever it reads.
    if (!inf_is_bin && inf1.eof()) {
        inf_fault.kind = fault_header_cut;
        return 0;
    }
    if (v != version) {
        inf_fault.kind = fault_version;
        inf_fault.version_found = v;
        inf_fault.version_read = version;
        if (!fatal) return 0;
        inf_wrong_version(real);
    }
    if (!inf_is_bin) {
        // The version line's rest is read softly whatever the caller's
        // mode: a file cut there is refused, never a scanning error.
        int cut;
        {
            soft_scan soft;
            strscan(C_s, real, line_max);
            cut = scan_failed;
        }
        if (cut) {
            set_inf_fault(fault_header_cut, real);
            return 0;
        }
        if (kind == kind_airports) snprintf(copyright_apt, sizeof copyright_apt, "%s", C_s);
        if (kind == kind_navaids) snprintf(copyright_nav, sizeof copyright_nav, "%s", C_s);
    }
    if (!inf1.good()) return 0;
    inf_fault.kind = fault_none;
    return 1;
}

int inf_open_square(const char* path, char* found)
{
    if (inf_open(path, kind_scenery, square_version_old, 0, found) ||
        inf_open(path, kind_scenery, square_version, 0, found))
        return 1;
    if (inf_fault.kind == fault_version) inf_fault.version_oldest = square_version_old;
    return 0;
}

// ---- text of two encodings ---------------------------------------------------

// The bytes of the well-formed UTF-8 sequence of two or more at p (none
// overlong, no surrogate, nothing past U+10FFFF), or 0 when none starts there.
static int utf8_sequence(const unsigned char* p)
{
    const unsigned c = *p;
    int len = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (len == 0 || (len == 2 && c < 0xC2) || c > 0xF4) return 0;
    for (int k = 1; k < len; k++)
        if ((p[k] & 0xC0) != 0x80) return 0;
    // The second byte's range where the lead alone does not settle it.
    if ((c == 0xE0 && p[1] < 0xA0) || (c == 0xED && p[1] > 0x9F) || (c == 0xF0 && p[1] < 0x90) ||
        (c == 0xF4 && p[1] > 0x8F))
        return 0;
    return len;
}

unsigned text_char(const char* s, int* len)
{
    const unsigned char* p = (const unsigned char*)s;
    *len = *p ? 1 : 0;
    int n = *p >= 0x80 ? utf8_sequence(p) : 0;
    if (n == 0) return *p;
    unsigned c = *p & (0x7Fu >> n);
    for (int k = 1; k < n; k++) c = (c << 6) | (p[k] & 0x3Fu);
    *len = n;
    return c;
}

int text_length(const char* s)
{
    int n = 0, len;
    for (; *s; s += len, n++) text_char(s, &len);
    return n;
}

// c's UTF-8 into out (4 bytes at most); the bytes it takes.
static int put_utf8(unsigned c, char* out)
{
    if (c < 0x80) {
        out[0] = (char)c;
        return 1;
    }
    if (c < 0x800) {
        out[0] = (char)(0xC0 | (c >> 6));
        out[1] = (char)(0x80 | (c & 0x3F));
        return 2;
    }
    int n = c < 0x10000 ? 3 : 4;
    out[0] = (char)(n == 3 ? 0xE0 | (c >> 12) : 0xF0 | (c >> 18));
    for (int k = 1; k < n; k++) out[k] = (char)(0x80 | ((c >> (6 * (n - 1 - k))) & 0x3F));
    return n;
}

int utf8_of_text(const char* text, int letters, char* out, int cap)
{
    if (cap <= 0) return 0;
    int at = 0, len;
    for (const char* s = text; *s && letters > 0; s += len, letters--) {
        char bytes[4];
        int n = put_utf8(text_char(s, &len), bytes);
        if (at + n >= cap) {
            out[at] = 0;
            return 0;
        }
        memcpy(out + at, bytes, (size_t)n);
        at += n;
    }
    out[at] = 0;
    return 1;
}

// A name cut inside a UTF-8 sequence would end in a stray byte.
void copy_whole_chars(char* dst, int cap, const char* src)
{
    if (cap <= 0) return;
    size_t at = 0;
    int len;
    for (const char* s = src; *s; s += len) {
        text_char(s, &len);
        if (at + (size_t)len >= (size_t)cap) break;
        for (int k = 0; k < len; k++) dst[at++] = s[k];
    }
    dst[at] = 0;
}

size_t last_letter_start(const char* s, size_t n)
{
    size_t at = 0, last = 0;
    int len = 0;
    while (at < n && text_char(s + at, &len) && len > 0) {
        last = at;
        at += (size_t)len;
    }
    return last;
}

int type_into_text(char* text, int cap, int letters_max, int back, int c)
{
    size_t n = strnlen(text, (size_t)cap - 1);
    if (back) {
        if (n == 0) return 0;
        text[last_letter_start(text, n)] = 0;
        return 1;
    }
    if (c <= 0) return 0;
    char bytes[4];
    size_t len = (size_t)put_utf8((unsigned)c, bytes);
    // Full: the letters after the last that may stay give way.
    int letters = text_length(text);
    while (n > 0 && (letters >= letters_max || n + len > (size_t)cap - 1)) {
        n = last_letter_start(text, n);
        text[n] = 0;
        letters--;
    }
    if (n + len > (size_t)cap - 1) return 0;
    memcpy(text + n, bytes, len);
    text[n + len] = 0;
    return 1;
}

void write_utf8(std::ostream& out, const char* text)
{
    int len;
    for (const char* s = text; *s; s += len) {
        char bytes[4];
        out.write(bytes, put_utf8(text_char(s, &len), bytes));
    }
}

// ---- ouf_open and ouf_close ----------------------------------------------

// The file being written goes to ouf_temp beside ouf_target; ouf_close moves
// it into place only when every byte reached the disk.
static char ouf_target[path_max];
static char ouf_temp[path_max];
static int ouf_kind = 0;
static int ouf_pending = 0;

const char* quit_save_lost = nullptr;

// What a failed save left: at Quit what it keeps that was not saved; in
// Terrawright what it leaves unsaved (only the squares are .env files, whose
// save keeps its advice for a save the obstacle's words do not explain);
// elsewhere the old file, or nothing where there was none. A failed save
// never touches the file, so what is there now was there.
static const char* save_failed_left(int kind, const char* path, int obstacle)
{
    if (quit_save_lost) return quit_save_lost;
#ifdef PROG_TERRAWRIGHT
    if (kind == kind_airports) return "The airports and runways you changed were not saved.";
    if (kind == kind_navaids) return "The navaids you changed were not saved.";
    if (!obstacle)
        return "It is recommended that you only use Terrawright to modify existing .env files, not create new ones.";
#else
    (void)obstacle;
    (void)kind;
#endif
    return host_path_exists(path) && !host_is_folder(path) ? "The file that was there is left as it was."
                                                             : "Nothing was written.";
}

// The longest name a folder entry takes on the file systems the suite runs on.
const size_t entry_name_max = 255;

int new_copy_path(const char* path, char* temp)
{
    const char* slash = strrchr(path, '/');
    const int folder = slash ? (int)(slash + 1 - path) : 0;
    const char* whole = path + folder;
    // A name that leaves no room for ".new", in the file system's limit or
    // in a path's, gives way at its end, a whole character at a time, and
    // never so that the copy's name is the file's own. A name cut short may
    // be another file's already: that file is the user's, so the cut goes on
    // to a name nothing has. NAME.new itself is only ever a save's leftover.
    char name[entry_name_max + 1], copy[entry_name_max + 8];
    int cap = (int)(entry_name_max - 3);
    if (cap > path_max - folder - 4) cap = path_max - folder - 4;
    for (; cap >= 2; cap--) {
        copy_whole_chars(name, cap, whole);
        snprintf(copy, sizeof copy, "%s.new", name);
        if (!name[0] || strcmp(copy, whole) == 0) continue;
        if (snprintf(temp, path_max, "%.*s%s", folder, path, copy) >= path_max) return 0;
        if (strcmp(name, whole) != 0 && host_path_exists(temp)) continue;
        return 1;
    }
    return 0;
}

// What stands in a save's way at path, found (path_max) naming it.
enum {
    way_clear = 0,
    way_folder,            // a folder at the file's name
    way_copy_folder,       // a folder at its new copy's name
    way_file_for_folder,   // a file where a folder of its path belongs
};
static int save_way(const char* path, char* found)
{
    if (host_is_folder(path)) {
        snprintf(found, path_max, "%s", path);
        return way_folder;
    }
    // A new copy's name too long to make is the save's own refusal.
    if (new_copy_path(path, found) && host_is_folder(found)) return way_copy_folder;
    return file_on_the_way(path, found) ? way_file_for_folder : way_clear;
}

// What went wrong, into out (line_max), with its advice: none at Quit's
// save, after which no save comes.
static const char* with_advice(char* out, const char* what, const char* advice)
{
    snprintf(out, line_max, "%s%s", what, quit_save_lost ? "." : advice);
    return out;
}

// err is the error number of the open, write or close that failed, 0 when
// none is known. Where a folder or a file stands in the save's way, the
// notice names it instead of the general advice. Quit's save ends in what
// was not saved: no save comes after it. An empty path is a file of the
// configuration folder, whose path was too long to build (the start-up has
// told of it).
static void save_notice(const char* path, int kind, int err)
{
    char found[path_max], after[2 * line_max], said[line_max];
    const char* left = save_failed_left(kind, path, 0);
    const int quitting = quit_save_lost != nullptr;
    int way = path[0] ? save_way(path, found) : way_clear;
    if (path[0] == 0) {
        MACIBM_alert("I could not save the file! It belongs in the configuration folder, whose path is too long.",
                     quitting ? "" : "Start the program with XDG_CONFIG_HOME set to a folder with a shorter path.",
                     left, "", alert_notice);
    } else if (err == ENAMETOOLONG) {
        MACIBM_path_alert(with_advice(said, "I could not save the file! Its name or the path below is too long",
                                      ": save it under a shorter name or in a folder with a shorter path."),
                          path, left, alert_notice);
    } else if (err == ENOSPC) {
        MACIBM_path_alert(with_advice(said, "I could not save the file! The disk is full",
                                      ". Make room on the disk, then save again."),
                          path, left, alert_notice);
    } else if (way == way_folder) {
        MACIBM_path_alert(with_advice(said, "I could not save the file! The path below is a folder, not a file",
                                      ": move or rename that folder, then save again."),
                          path, save_failed_left(kind, path, 1), alert_notice);
    } else if (way == way_copy_folder) {
        MACIBM_path_alert(with_advice(said,
                                      "I could not save the file! The path below, where its new copy is written "
                                      "first, is a folder",
                                      ": move or rename that folder, then save again."),
                          found, save_failed_left(kind, path, 1), alert_notice);
    } else if (err == ENOTDIR && way == way_file_for_folder) {
        snprintf(after, sizeof after, "%s%s", quitting ? "" : "Move or rename that file, then save again. ",
                 save_failed_left(kind, path, 1));
        MACIBM_path_alert("I could not save the file! This file stands where a folder of its path belongs:", found,
                          after, alert_notice);
    } else {
        MACIBM_path_alert(quitting ? "I could not save the file! Its folder is missing, or its owner and permissions "
                                     "do not let me write there."
                                   : "I could not save the file! Check the file's and its folder's owner and "
                                     "permissions, or create the folder listed in the path below.",
                          path, left, alert_notice);
    }
}

int tell_quit_save_blocked(const char* path, const char* what)
{
    char found[path_max], before[line_max], after[line_max];
    const char* remedy = "Move or rename that folder";
    switch (save_way(path, found)) {
    case way_folder:
        snprintf(before, sizeof before, "Quit cannot save %s, for a folder stands where the file goes:", what);
        break;
    case way_copy_folder:
        snprintf(before, sizeof before, "Quit cannot save %s, for a folder stands where its new copy is written first:",
                 what);
        break;
    case way_file_for_folder:
        snprintf(before, sizeof before, "Quit cannot save %s, for a file stands where a folder of its path belongs:",
                 what);
        remedy = "Move or rename that file";
        break;
    default:
        if (host_may_write_in(path)) return 1;
        const char* slash = strrchr(path, '/');
        snprintf(found, path_max, "%.*s", slash ? (int)(slash - path + 1) : 0, path);
        snprintf(before, sizeof before, "Quit cannot save %s, for I may not write in this folder:", what);
        remedy = "Give your user the right to write in that folder";
        break;
    }
    // Told once a run, also when the reading at the start told that folder.
    if (!first_told(found)) return 0;
    snprintf(after, sizeof after, "%s before you quit; otherwise Quit leaves %s unsaved.", remedy, what);
    MACIBM_path_alert(before, found, after, alert_notice);
    return 0;
}

int ouf_open(const char* path, int kind, int version)
{
    // A writer that never closed its file is finished before the next starts.
    if (ouf_pending) ouf_close();
    ouf.clear();
    if (ouf.is_open()) ouf.close();
    ouf.clear();

    ouf_kind = kind;
    if (!path[0] || snprintf(ouf_target, sizeof ouf_target, "%s", path) >= (int)sizeof ouf_target ||
        !new_copy_path(path, ouf_temp)) {
        save_notice(path, kind, ENAMETOOLONG);
        return 0;
    }
    ouf.open(ouf_temp, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!ouf.is_open()) {
        int err = errno;
        ouf.clear();
        save_notice(path, kind, err);
        return 0;
    }
    ouf_pending = 1;
    if (kind == kind_aircraft || kind == kind_scenery) {
        unsigned char b[4];
        unsigned u = (unsigned)version;
        for (int k = 0; k < 4; k++) b[k] = (unsigned char)(u >> (8 * k));
        ouf.put('i');
        ouf.write((const char*)b, 4);
    } else {
        ouf.setf(std::ios::fixed, std::ios::floatfield);
        ouf.precision(6);
        ouf << "I\n" << version << ' ';
        if (kind == kind_airports) ouf << copyright_apt;
        else if (kind == kind_navaids) ouf << copyright_nav;
        else ouf << "version";
        ouf << '\n';
    }
    if (!ouf.good()) {
        ouf.close();
        int err = errno;
        ouf.clear();
        remove(ouf_temp);
        ouf_pending = 0;
        save_notice(path, kind, err);
        return 0;
    }
    // A number left from before the save must not name its failure.
    errno = 0;
    return 1;
}

int ouf_close(void)
{
    if (!ouf_pending) {
        // ouf_open failed and has said so; nothing was written.
        if (ouf.is_open()) ouf.close();
        ouf.clear();
        return 0;
    }
    ouf_pending = 0;
    int ok;
    if (ouf.is_open()) {
        ouf.flush();
        ok = ouf.good();
        ouf.close();
        if (ouf.fail()) ok = 0;
    } else {
        ok = !ouf.fail();      // the writer closed it itself
    }
    // Taken before any other call: the close writes again what a failed
    // write left in the buffer, so its number is the write's own cause.
    int err = ok ? 0 : errno;
    ouf.clear();
    if (ok && !host_sync_file(ouf_temp)) ok = 0;
    if (ok && rename(ouf_temp, ouf_target) != 0) {
        ok = 0;
        err = errno;                        // a name too long, most often
    }
    if (ok) host_sync_folder_of(ouf_target);
    if (!ok) {
        remove(ouf_temp);
        save_notice(ouf_target, ouf_kind, err);
    }
    return ok;
}

// ---- scanners ------------------------------------------------------------

int intscan(const char* label)
{
    int v = raw_int(in_use());
    scancheck(label);
    return v;
}

float fltscan(const char* label)
{
    std::ifstream& in = in_use();
    float v = 0;
    if (inf_is_bin) read4(in, &v);
    else in >> v;
    scancheck(label);
    return v;
}

int scan_in_range(double v, const value_range& r, const char* label)
{
    std::ifstream& in = in_use();
    if (in.fail() || in.bad() || (scans_keep_going && scan_failed)) return 0;
    if (v >= r.least && v <= r.most) return 1;
    set_inf_fault(fault_range, label);
    inf_fault.line = inf_is_bin ? 0 : scan_line();
    snprintf(inf_fault.word, sizeof inf_fault.word, "%.7g", v);
    inf_fault.field = r.field;
    inf_fault.least = r.least;
    inf_fault.most = r.most;
    // The reads after it fail as those after a failed scan do.
    in.setstate(std::ios::failbit);
    if (scans_keep_going) {
        scan_failed = 1;
        return 0;
    }
    char words[line_max];
    inf_fault_words(words, sizeof words, nullptr);
    MACIBM_path_alert("File-scanning error! file:", label, words, alert_fatal);
    return 0;
}

int intscan_in(const value_range& r, const char* label)
{
    int v = intscan(label);
    return scan_in_range(v, r, label) ? v : 0;
}

float fltscan_in(const value_range& r, const char* label)
{
    float v = fltscan(label);
    return scan_in_range(v, r, label) ? v : 0;
}

const sim_prefs_ranges sim_prefs_range = {};
// The ranges of the preferences that index the program's tables.
static_assert(sim_prefs_ranges{}.runway_place.most == world_rwy_max - 1, "a runway's place within the runways");
static_assert(sim_prefs_ranges{}.gps_place.most == world_nav_max - 1 && world_nav_max >= world_apt_max,
              "the GPS's places within the navaids and the airports");
static_assert(sim_prefs_ranges{}.joystick_action.most == joy_actions - 1, "the joystick's actions");

int scan4_run(void* dst, int count, const char* label)
{
    if (!inf_is_bin || count <= 0) return 0;
    std::ifstream& in = in_use();
    const std::streamsize want = (std::streamsize)count * 4;
    in.read((char*)dst, want);
    // What a cut file does not hold reads as zero bytes, as read4 leaves it.
    const std::streamsize got = in.gcount();
    if (got < want) memset((char*)dst + got, 0, (size_t)(want - got));
    if (rev_inf_bin)
        for (int k = 0; k < count; k++) rev_byte_order4((unsigned char*)dst + 4 * k);
    scancheck(label);
    return 1;
}

int bolscan(const char* label) { return intscan(label) == 1 ? 1 : 0; }

void wrdscan(char* dst, const char* label, int max, int fixed)
{
    if (max <= 0) return;
    std::ifstream& in = in_use();
    int i = 0, stored = 0;
    for (;;) {
        int c = next_char(in);
        if (!check_stream(in, label)) break;
        int sep = (c == ' ' || c == '\t' || c == (unsigned char)x_eln);
        if (!stored && sep) continue;
        // A fixed field ends at max - 1 characters and swallows the one after them.
        if (fixed && i >= max - 1) break;
        if (!fixed && sep) break;
        dst[i] = (char)c;
        stored = 1;
        if (i < max - 1) i++;
    }
    dst[i] = 0;
}

void strscan(char* dst, const char* label, int max)
{
    if (max <= 0) return;
    if (inf_is_bin) {
        // Fixed-size text fields of binary files; one without its terminator
        // gets one, so it never runs on into what follows.
        inf1.read(dst, max);
        if (!check_stream(inf1, label)) dst[0] = 0;
        dst[max - 1] = 0;
        return;
    }
    dst[0] = 0;
    if (!eln_known) return;
    // The simulator keeps max - 2 characters of a long line, the editors max - 1.
#ifdef PROG_VOLANTO
    int last = max - 2 < 0 ? 0 : max - 2;
#else
    int last = max - 1;
#endif
    int i = 0, started = 0;
    for (;;) {
        int c = next_char(inf1);
        if (!check_stream(inf1, label)) break;
        if (!started && c == ' ') continue;
        started = 1;
        if (c == (unsigned char)x_eln) break;
        dst[i] = (char)c;
        if (i < last) i++;
    }
    dst[i] = 0;
    if (extra_char_eoln) {
        next_char(inf1);
        check_stream(inf1, label);
    }
}

void rln(const char* label)
{
    std::ifstream& in = in_use();
    for (;;) {
        int c = next_char(in);
        if (in.fail() || c == (unsigned char)x_eln) break;
    }
    if (extra_char_eoln) next_char(in);
    scancheck(label);
}

void scancheck(const char* label) { check_stream(in_use(), label); }

int scan_line(void)
{
    std::ifstream& in = in_use();
    const std::ios::iostate state = in.rdstate();
    in.clear();
    const std::streamoff at = in.tellg();
    if (at < 0) {
        in.setstate(state);
        return 0;
    }
    int last;
    int line = line_at(in, at, &last);
    in.clear();
    in.seekg(at);
    in.setstate(state);
    return line;
}

// ---- airport, runway and navaid record lines -------------------------------

record_line_state record_line;
// Where the record line's next field is read: a cursor over the line, not a
// stream, for a database of tens of thousands of lines reads at every start.
static const char* rec_at = "";

// The header's lines: the creator mark and the version.
static const int header_lines = 2;

void begin_record_lines(void)
{
    // The file's name stays inf_open's.
    record_line.text[0] = 0;
    record_line.number = header_lines;
    record_line.ended = 0;
    rec_at = record_line.text;
}

int read_record_line(void)
{
    if (!eln_known) return 0;
    int n = 0, any = 0;
    std::streambuf* sb = inf1.rdbuf();
    const int eof = std::char_traits<char>::eof();
    int hit_end = 0;
    // Straight from the stream's buffer: CR LF reads as LF, as next_char reads it.
    for (;;) {
        int c = inf1.good() ? sb->sbumpc() : eof;
        if (c == '\r' && sb->sgetc() == '\n') c = sb->sbumpc();
        if (c == eof) {
            hit_end = 1;
            break;
        }
        any = 1;
        if (c == (unsigned char)x_eln) break;
        // A line longer than any record keeps its start, where the fields are.
        if (n < line_max - 1) record_line.text[n++] = (char)c;
    }
    if (hit_end) inf1.setstate(std::ios::eofbit | std::ios::failbit);
    if (!any) return 0;
    record_line.text[n] = 0;
    record_line.ended = !inf1.fail();
    if (record_line.ended && extra_char_eoln) next_char(inf1);
    record_line.number++;
    rec_at = record_line.text;
    return 1;
}

// Skips the blanks before the next field; 1 when there is one.
static int next_field(void)
{
    while (*rec_at && isspace((unsigned char)*rec_at)) rec_at++;
    return *rec_at != 0;
}

int record_line_done(void) { return !next_field(); }

int record_lines_end_here(void)
{
    while (read_record_line())
        if (!record_line_done()) return 0;
    return 1;
}

// The field's fault into inf_fault, for the record line; at is where a word
// that stands in a number's place begins. Always 0.
static int record_fault(int kind, const char* field, std::streamoff at)
{
    set_inf_fault(kind, record_line.path);
    inf_fault.line = record_line.number;
    inf_fault.field = field;
    if (kind == fault_word) {
        const char* w = record_line.text + at;
        int n = 0;
        while (w[n] && !isspace((unsigned char)w[n]) && n < (int)sizeof inf_fault.word - 1) n++;
        memcpy(inf_fault.word, w, (size_t)n);
        inf_fault.word[n] = 0;
    }
    return 0;
}

// The end of the number at p, in the form the stream's extraction takes
// (a sign, digits, and for a float a point and an exponent with digits),
// or null: "nan", "inf", "0x10" and "1e" are words, as they were.
static const char* number_span(const char* p, int is_float)
{
    if (*p == '+' || *p == '-') p++;
    const char* d = p;
    while (isdigit((unsigned char)*p)) p++;
    int digits = p > d;
    if (is_float && *p == '.') {
        p++;
        const char* f = p;
        while (isdigit((unsigned char)*p)) p++;
        digits |= p > f;
    }
    if (!digits) return nullptr;
    if (is_float && (*p == 'e' || *p == 'E')) {
        const char* e = p + 1;
        if (*e == '+' || *e == '-') e++;
        const char* x = e;
        while (isdigit((unsigned char)*e)) e++;
        if (e == x) return nullptr;
        p = e;
    }
    return p;
}

// The number at the cursor, past it; 0 for a word or a value too great to
// hold, as the stream refuses them.
static int rec_int_at(int* v)
{
    const char* end = number_span(rec_at, 0);
    if (!end) return 0;
    errno = 0;
    long x = strtol(rec_at, nullptr, 10);
    if (errno == ERANGE || x > INT_MAX || x < INT_MIN) return 0;
    *v = (int)x;
    rec_at = end;
    return 1;
}

static int rec_flt_at(float* v)
{
    const char* end = number_span(rec_at, 1);
    if (!end) return 0;
    errno = 0;
    float x = strtof(rec_at, nullptr);
    if (errno == ERANGE && std::isinf(x)) return 0;
    *v = x;
    rec_at = end;
    return 1;
}

int rec_int(int* v, const char* field)
{
    if (!next_field()) return record_fault(fault_line_cut, field, 0);
    if (!rec_int_at(v)) return record_fault(fault_word, field, rec_at - record_line.text);
    return 1;
}

int rec_flt(float* v, const char* field)
{
    if (!next_field()) return record_fault(fault_line_cut, field, 0);
    if (!rec_flt_at(v)) return record_fault(fault_word, field, rec_at - record_line.text);
    return 1;
}

int rec_fixed(char* dst, int max, const char* field)
{
    if (max <= 0) return 0;
    dst[0] = 0;
    while (*rec_at == ' ' || *rec_at == '\t') rec_at++;
    if (!*rec_at) return record_fault(fault_line_cut, field, 0);
    int i = 0;
    while (i < max - 1 && *rec_at) dst[i++] = *rec_at++;
    dst[i] = 0;
    if (i == max - 1 && *rec_at) rec_at++;
    return 1;
}

void rec_rest(char* dst, int max)
{
    if (max <= 0) return;
    // The simulator keeps max - 2 characters of a long name, as strscan does.
#ifdef PROG_VOLANTO
    int last = max - 2 < 0 ? 0 : max - 2;
#else
    int last = max - 1;
#endif
    while (*rec_at == ' ') rec_at++;
    copy_whole_chars(dst, last + 1, rec_at);
    rec_at += strlen(rec_at);
}

// The side letter: one character after the blanks, whatever follows it.
static int rec_side(char* side, const char* field)
{
    if (!next_field()) return record_fault(fault_line_cut, field, 0);
    *side = *rec_at++;
    return 1;
}

// One field of a record line: width and decimals set just before it.
static void put_flt(float v, int width, int decimals)
{
    ouf << std::setw(width) << std::setprecision(decimals) << v;
}

static void put_int(int v, int width) { ouf << std::setw(width) << v; }

// An ID is written as four character positions, left-aligned and blank
// padded, and one blank: the reader takes exactly four positions after the
// blanks before them, so a short ID comes back with its padding and the name
// keeps its first letter.
static void put_id_and_name(const char* id, const char* name)
{
    char field[5];
    snprintf(field, sizeof field, "%-4.4s", id);
    // As it is held: a typed letter in UTF-8, what the file gave as it came,
    // so that a save changes no name it did not edit.
    ouf << ' ' << field << ' ' << name << '\n';
}

int fio_apt_line(float* h, int* twr, int* bld, char* id, char* name, int read)
{
    if (read) {
        if (!rec_flt(h, "the airport's elevation") || !rec_int(twr, "the airport's tower flag") ||
            !rec_int(bld, "the airport's building flag") || !rec_fixed(id, 5, "the airport's ID"))
            return 0;
        // Any value other than 1 is no.
        *twr = *twr == 1 ? 1 : 0;
        *bld = *bld == 1 ? 1 : 0;
        rec_rest(name, 40);
        return 1;
    }
    ouf << "1 ";
    put_flt(*h, 6, 0);
    ouf << ' ';
    put_int(*twr == 1 ? 1 : 0, 1);
    ouf << ' ';
    put_int(*bld == 1 ? 1 : 0, 1);
    put_id_and_name(id, name);
    return 1;
}

int fio_rwy_line(float* lat, float* lon, int* num, char* lcr, float* hdng, float* len,
                 float* width, int* code, int read)
{
    if (read) {
        if (!rec_flt(lat, "the runway's latitude") || !rec_flt(lon, "the runway's longitude") ||
            !rec_int(num, "the runway's number") || !rec_side(lcr, "the runway's side letter") ||
            !rec_flt(hdng, "the runway's heading") || !rec_flt(len, "the runway's length") ||
            !rec_flt(width, "the runway's width") || !rec_int(code, "the runway's code"))
            return 0;
        *hdng = fltwrap(*hdng, 0, 360);
        return 1;
    }
    // A blank side would read back as the heading's first digit: a runway
    // without a side letter is written with the marker 'x'.
    char side = *lcr;
    if (side == 0 || isspace((unsigned char)side)) side = 'x';
    ouf << "10 ";
    put_flt(*lat, 10, 6);
    ouf << ' ';
    put_flt(*lon, 11, 6);
    ouf << ' ';
    put_int(*num, 2);
    ouf << ' ' << side << ' ';
    put_flt(*hdng, 6, 2);
    ouf << ' ';
    put_flt(*len, 5, 0);
    ouf << ' ';
    put_flt(*width, 4, 0);
    ouf << ' ';
    put_int(*code, 7);
    ouf << '\n';
    return 1;
}

int fio_nav_line(int* type, float* lat, float* lon, float* h, int* frq, float* hdng,
                 char* id, char* name, int read)
{
    if (read) {
        if (!rec_flt(lat, "the navaid's latitude") || !rec_flt(lon, "the navaid's longitude") ||
            !rec_flt(h, "the navaid's elevation") || !rec_int(frq, "the navaid's frequency") ||
            !rec_flt(hdng, "the navaid's heading") || !rec_fixed(id, 5, "the navaid's ID"))
            return 0;
        rec_rest(name, 40);
        return 1;
    }
    put_int(*type, 1);
    ouf << ' ';
    put_flt(*lat, 10, 6);
    ouf << ' ';
    put_flt(*lon, 11, 6);
    ouf << ' ';
    put_flt(*h, 8, 1);
    ouf << ' ';
    put_int(*frq, 8);
    ouf << ' ';
    put_flt(*hdng, 6, 2);
    put_id_and_name(id, name);
    return 1;
}

// ---- aircraft file ---------------------------------------------------------

const long plane_header_bytes = 5;   // order mark and version

// A read lands here whole before it replaces pln[p], so a failed read never
// leaves an aircraft made of two designs.
static planestruct pln_read;

static const char* const plane_damaged_lines = "An error occurred during read-in of the aircraft file. "
                                              "Either the file has been corrupted, or it is not really an aircraft file.";

void plane_read_failed(const char* path)
{
    char words[line_max];
    inf_fault_words(words, sizeof words, "an aircraft file");
    MACIBM_path_alert(plane_damaged_lines, path, words, alert_fatal);
}

void plane_read_alert(const char* path, const char* instead, int level)
{
    const int kind = inf_fault.kind;
    char version[version_line_max];
    wrong_version_line(version);
    const char* before = kind == fault_version ? version
                         : inf_fault_unopened() ? "I could not open this aircraft file:"
                                                                           : plane_damaged_lines;
    char words[line_max], after[2 * line_max];
    inf_fault_words(words, sizeof words, "an aircraft file");
    snprintf(after, sizeof after, "%s%s%s", words, words[0] && instead[0] ? " " : "", instead);
    MACIBM_path_alert(before, path, after, level);
}

void plane_read_notice(const char* path, const char* instead) { plane_read_alert(path, instead, alert_notice); }

static int is_asi_unit(int32_t v) { return v == 1 || v == 2; }

// What read_plane_file gives for a damaged file, whose fault is in inf_fault.
static int plane_damaged(const char* path, int mode)
{
    if (mode == plane_read_fatal) plane_read_failed(path);
    return -1;
}

void end_plane_names(planestruct& pl)
{
    pl.C_file[sizeof pl.C_file - 1] = 0;
    pl.C_name[sizeof pl.C_name - 1] = 0;
    pl.C_path[sizeof pl.C_path - 1] = 0;
    pl.tailnum[sizeof pl.tailnum - 1] = 0;
    pl.flap_str[sizeof pl.flap_str - 1] = 0;
    for (int part = 0; part < plane_parts; part++) {
        pl.Rafl0[part][sizeof pl.Rafl0[part] - 1] = 0;
        pl.Rafl1[part][sizeof pl.Rafl1[part] - 1] = 0;
        pl.Tafl0[part][sizeof pl.Tafl0[part] - 1] = 0;
        pl.Tafl1[part][sizeof pl.Tafl1[part] - 1] = 0;
    }
}

int read_plane_file(int p, const char* path, int mode, char* found)
{
    // Named as found on the disk from here on. The header says what the
    // file is; a file cut anywhere after it, even inside it, is a damaged
    // aircraft file rather than a scanning error.
    char own[path_max];
    char* real = found ? found : own;
    if (!inf_open(path, kind_aircraft, plane_file_version, 0, real)) {
        // Nothing there: no file to tell of. A folder by that name is told.
        if (!inf_fault_there()) return 0;
        if (mode == plane_read_fatal && inf_fault.kind == fault_version) inf_wrong_version(real);
        return plane_damaged(real, mode);
    }
    inf1.seekg(0, std::ios::end);
    const long size = (long)inf1.tellg();
    inf1.seekg(plane_header_bytes);
    if (size < plane_header_bytes + (long)sizeof(planestruct)) {
        inf1.close();
        set_inf_fault(fault_cut, real);
        return plane_damaged(real, mode);
    }
    inf1.read((char*)&pln_read, sizeof pln_read);
    int whole = inf1.gcount() == (std::streamsize)sizeof pln_read;
    inf1.close();
    if (!whole) {
        set_inf_fault(fault_cut, real);
        return plane_damaged(real, mode);
    }

    // The header's mark is not trusted: asi_units, 1 or 2, tells the order.
    // One that reads as neither in either order is no aircraft of ours.
    int foreign = !is_asi_unit(pln_read.asi_units);
    if (foreign) {
        int32_t units = pln_read.asi_units;
        rev_byte_order4(&units);
        if (!is_asi_unit(units)) {
            set_inf_fault(fault_values, real);
            return plane_damaged(real, mode);
        }
    }
    end_plane_names(pln_read);
    pln[p] = pln_read;
    if (foreign) rev_pln_bytes(p);
    return 1;
}

int plane_within_bounds(int p)
{
    const planestruct& a = pln[p];
    if ((a.asi_units != 1 && a.asi_units != 2) || !intrange(a.numen, 0, plane_engines)) return 0;
    if (a.paneltype != panel_dials && a.paneltype != panel_glass) return 0;
    for (int slot = 0; slot < plane_slots; slot++)
        if (!intrange(a.ins_of_loc[slot], 0, 8)) return 0;
    // Pylons are set to one element by the loader, and bodies have none.
    for (int part = 0; part <= part_vstab_2; part++) {
        if (!have_this_part(part, p)) continue;
        if (!intrange(a.els[part], 1, plane_elements)) return 0;
        // A blade count sets the body's stations: none above 9.
        if (is_prop(part) && !(a.numblades[part] >= 1.0f && a.numblades[part] <= 9.0f)) return 0;
    }
    return 1;
}

int write_plane_file(int p, const char* path)
{
    if (!ouf_open(path, kind_aircraft, plane_file_version)) return 0;
    ouf.write((const char*)&pln[p], sizeof(planestruct));
    return ouf_close();
}
