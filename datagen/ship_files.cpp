// Puts the staged data set into the program folder, keeping what the user
// changed there (ship_files.h).
//   the manifest
//   hashing and copying
//   walking the stage
//   shipping
#include "ship_files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <vector>

// What the build last put at one name: the hash of its bytes, and the size
// and time of the staged file it came from and of the file it wrote (-1 when
// the file there is not the build's own).
struct ship_entry {
    uint64_t hash;
    long long stage_size, stage_time;
    long long file_size, file_time;
};
typedef std::map<std::string, ship_entry> ship_manifest;

struct file_stamp {
    long long size, time;
};

// A file's time ticks coarsely: one changed within a tick of being recorded
// would keep its stamp. Only a stamp older than this is trusted later.
static const long long settle_ns = 2000000000LL;
static long long pass_start_ns;

static int settled(const file_stamp& s) { return s.time + settle_ns < pass_start_ns; }

static int stamp_of(const std::string& path, file_stamp* s, int* is_file)
{
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return 0;
    s->size = (long long)st.st_size;
    s->time = (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
    if (is_file) *is_file = S_ISREG(st.st_mode) ? 1 : 0;
    return 1;
}

// ---- the manifest -------------------------------------------------------------

static const char* const manifest_head = "shipped data manifest 1";

// A missing manifest is an empty one: every file already in the program
// folder that differs from the stage is then taken for the user's. A damaged
// one is read as far as it is whole, and the output says so: a file it does
// not name whole is taken for the user's too.
static void read_manifest(const char* path, ship_manifest* m, FILE* out)
{
    FILE* f = fopen(path, "rb");
    if (!f) return;
    char line[4096];
    const size_t head = strlen(manifest_head);
    int head_ok = fgets(line, sizeof line, f) && strncmp(line, manifest_head, head) == 0 && line[head] == '\n';
    int damaged = !head_ok;
    while (head_ok && fgets(line, sizeof line, f)) {
        char* tab = strchr(line, '\t');
        size_t n = strlen(line);
        ship_entry e;
        if (!tab || n == 0 || line[n - 1] != '\n' ||
            sscanf(line, "%" SCNx64 " %lld %lld %lld %lld", &e.hash, &e.stage_size, &e.stage_time, &e.file_size,
                   &e.file_time) != 5) {
            damaged = 1;
            continue;
        }
        line[n - 1] = 0;
        (*m)[std::string(tab + 1)] = e;
    }
    fclose(f);
    if (damaged)
        fprintf(out, "The record of what the build wrote, \"%s\", is damaged: a shipped file it does not name whole "
                     "is kept as yours where it differs from the build's.\n",
                path);
}

static int write_manifest(const char* path, const ship_manifest& m)
{
    std::string temp = std::string(path) + ".new";
    FILE* f = fopen(temp.c_str(), "wb");
    if (!f) return 0;
    fprintf(f, "%s\n", manifest_head);
    for (const auto& [name, e] : m)
        fprintf(f, "%016" PRIx64 " %lld %lld %lld %lld\t%s\n", e.hash, e.stage_size, e.stage_time, e.file_size,
                e.file_time, name.c_str());
    int ok = !ferror(f);
    if (fclose(f) != 0) ok = 0;
    if (ok && rename(temp.c_str(), path) != 0) ok = 0;
    if (!ok) remove(temp.c_str());
    return ok;
}

// ---- hashing and copying ----------------------------------------------------------

// 64-bit FNV-1a: it only has to tell an edited file from the one the build
// wrote, not stand against anyone.
static int hash_file(const std::string& path, uint64_t* hash)
{
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return 0;
    uint64_t h = 0xcbf29ce484222325ULL;
    unsigned char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        for (size_t k = 0; k < n; k++) h = (h ^ buf[k]) * 0x100000001b3ULL;
    int ok = !ferror(f);
    fclose(f);
    *hash = h;
    return ok;
}

// Through a new file renamed over the old, so that a build stopped halfway
// never leaves half a file.
static int copy_file(const std::string& from, const std::string& to)
{
    FILE* in = fopen(from.c_str(), "rb");
    if (!in) return 0;
    std::string temp = to + ".new";
    FILE* out = fopen(temp.c_str(), "wb");
    if (!out) {
        fclose(in);
        return 0;
    }
    unsigned char buf[65536];
    size_t n;
    int ok = 1;
    while ((n = fread(buf, 1, sizeof buf, in)) > 0)
        if (fwrite(buf, 1, n, out) != n) ok = 0;
    if (ferror(in)) ok = 0;
    fclose(in);
    if (fclose(out) != 0) ok = 0;
    if (ok && rename(temp.c_str(), to.c_str()) != 0) ok = 0;
    if (!ok) {
        int e = errno;
        remove(temp.c_str());
        errno = e;
    }
    return ok;
}

// ---- walking the stage ----------------------------------------------------------

// The stage's folders and files under rel, each relative to the stage, in
// order of name so that the output reads the same on every machine.
static int walk_stage(const std::string& stage, const std::string& rel, std::vector<std::string>* folders,
                      std::vector<std::string>* files)
{
    DIR* d = opendir((stage + rel).c_str());
    if (!d) return 0;
    std::vector<std::string> names;
    while (dirent* de = readdir(d)) {
        if (strcmp(de->d_name, ".") == 0 || strcmp(de->d_name, "..") == 0) continue;
        if (rel.empty() && strcmp(de->d_name, ship_stage_mark) == 0) continue;
        names.push_back(de->d_name);
    }
    closedir(d);
    std::sort(names.begin(), names.end());
    int ok = 1;
    for (const std::string& name : names) {
        std::string r = rel + name;
        struct stat st;
        if (stat((stage + r).c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            folders->push_back(r);
            if (!walk_stage(stage, r + "/", folders, files)) ok = 0;
        } else if (S_ISREG(st.st_mode)) {
            files->push_back(r);
        }
    }
    return ok;
}

// ---- shipping ---------------------------------------------------------------------

struct ship_pass {
    std::string stage, program;
    FILE* out;
    ship_counts counts;
};

static void failed(ship_pass& p, const char* what, const std::string& path)
{
    fprintf(p.out, "Could not %s \"%s\": %s.\n", what, path.c_str(), strerror(errno));
    p.counts.failed++;
}

// A new version left beside a file goes once the file holds that version.
static void drop_beside(const std::string& target, uint64_t hash)
{
    std::string beside = target + ship_beside_suffix;
    uint64_t h;
    if (access(beside.c_str(), F_OK) == 0 && hash_file(beside, &h) && h == hash) remove(beside.c_str());
}

// Writes the staged file at target; 0 after saying why not.
static int put_file(ship_pass& p, const std::string& from, const std::string& target, uint64_t hash)
{
    if (!copy_file(from, target)) {
        failed(p, "write", target);
        return 0;
    }
    p.counts.written++;
    drop_beside(target, hash);
    return 1;
}

static void ship_file(ship_pass& p, const std::string& rel, const ship_manifest& old, ship_manifest* now)
{
    const std::string from = p.stage + rel, target = p.program + rel;
    file_stamp staged;
    if (!stamp_of(from, &staged, nullptr)) {
        failed(p, "read", from);
        return;
    }
    auto found = old.find(rel);
    const ship_entry* last = found == old.end() ? nullptr : &found->second;

    ship_entry e = {0, staged.size, settled(staged) ? staged.time : -1, -1, -1};
    if (last && last->stage_size == staged.size && last->stage_time == staged.time) e.hash = last->hash;
    else if (!hash_file(from, &e.hash)) {
        failed(p, "read", from);
        return;
    }

    file_stamp there;
    int is_file = 0;
    if (!stamp_of(target, &there, &is_file)) {
        if (put_file(p, from, target, e.hash)) (*now)[rel] = e;
        return;
    }
    if (!is_file) {
        fprintf(p.out, "\"%s\" is not a file: the shipped file of that name was not written.\n", target.c_str());
        p.counts.failed++;
        return;
    }
    uint64_t held;
    if (last && last->file_size == there.size && last->file_time == there.time) held = last->hash;
    else if (!hash_file(target, &held)) {
        failed(p, "read", target);
        return;
    }

    if (held == e.hash) {
        if (settled(there)) {
            e.file_size = there.size;
            e.file_time = there.time;
        }
        drop_beside(target, e.hash);
    } else if (last && held == last->hash) {
        // The user left it as shipped: it takes the new version.
        if (!put_file(p, from, target, e.hash)) return;
    } else if (last && last->hash == e.hash) {
        fprintf(p.out, "Kept your changed \"%s\".\n", target.c_str());
        p.counts.kept++;
    } else {
        // Changed by the user, and the build has another version (or has no
        // record of what it wrote there): both stay, side by side.
        std::string beside = target + ship_beside_suffix;
        p.counts.kept++;
        if (copy_file(from, beside)) {
            fprintf(p.out, "Kept your changed \"%s\"; the build's new version of it is \"%s\".\n", target.c_str(),
                    beside.c_str());
            p.counts.beside++;
        } else {
            failed(p, "write", beside);
            return;
        }
    }
    (*now)[rel] = e;
}

// A file the generators no longer write goes when it is as the build left it.
static void retire_file(ship_pass& p, const std::string& rel, const ship_entry& last)
{
    const std::string target = p.program + rel;
    file_stamp there;
    int is_file = 0;
    if (!stamp_of(target, &there, &is_file) || !is_file) return;
    uint64_t held = 0;
    int as_left = last.file_size == there.size && last.file_time == there.time;
    if (!as_left && hash_file(target, &held)) as_left = held == last.hash;
    if (as_left && remove(target.c_str()) == 0) p.counts.removed++;
}

int ship_data_set(const char* stage, const char* program, const char* manifest, FILE* out, ship_counts* counts)
{
    ship_pass p = {stage, program, out, {0, 0, 0, 0, 0}};
    timespec now_ts;
    clock_gettime(CLOCK_REALTIME, &now_ts);
    pass_start_ns = (long long)now_ts.tv_sec * 1000000000LL + now_ts.tv_nsec;
    if (access((p.stage + ship_stage_mark).c_str(), F_OK) != 0) {
        fprintf(out, "The generated data set in \"%s\" is not whole: nothing was shipped. Build again.\n", stage);
        if (counts) *counts = p.counts;
        return 0;
    }
    std::vector<std::string> folders, files;
    if (!walk_stage(p.stage, "", &folders, &files)) {
        fprintf(out, "Could not read the generated data set in \"%s\": nothing was shipped.\n", stage);
        if (counts) *counts = p.counts;
        return 0;
    }
    ship_manifest old, now;
    read_manifest(manifest, &old, out);

    for (const std::string& f : folders) {
        std::string target = p.program + f;
        if (mkdir(target.c_str(), 0777) != 0 && errno != EEXIST) failed(p, "make the folder", target);
    }
    for (const std::string& rel : files) ship_file(p, rel, old, &now);
    for (const auto& [rel, last] : old)
        if (now.find(rel) == now.end() && !std::binary_search(files.begin(), files.end(), rel))
            retire_file(p, rel, last);

    // What could not be placed keeps its old record, so the next pass judges
    // it as this one would have.
    for (const auto& [rel, last] : old)
        if (now.find(rel) == now.end() && std::binary_search(files.begin(), files.end(), rel)) now[rel] = last;
    int ok = p.counts.failed == 0;
    if (!write_manifest(manifest, now)) {
        failed(p, "write", manifest);
        ok = 0;
    }
    if (p.counts.written > 0)
        fprintf(out, "Wrote %d shipped file%s into \"%s\".\n", p.counts.written, p.counts.written == 1 ? "" : "s",
                program);
    if (p.counts.removed > 0)
        fprintf(out, "Removed %d shipped file%s the build no longer makes.\n", p.counts.removed,
                p.counts.removed == 1 ? "" : "s");
    if (counts) *counts = p.counts;
    return ok;
}
