// Host layer: the motion platform's outside library, loaded when first
// asked for. See host.h.
#include "host.h"
#include "host_internal.h"
#include "host_test.h"

#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <unistd.h>

// The library's three calls; what they return is not used.
struct motion_library {
    void* lib = nullptr;
    int (*init)(int) = nullptr;
    int (*move)(int, int, int) = nullptr;
    int (*exit)(void) = nullptr;
};
static motion_library motion;

// The last library that was there but could not be taken, and why.
static struct {
    char path[1100];
    char why[512];
} refused;

static void refuse_library(const char* path, const char* why)
{
    snprintf(refused.path, sizeof refused.path, "%s", path);
    snprintf(refused.why, sizeof refused.why, "%s", why);
}

// The loader's words, without the path it puts before them, cut at a word
// to what a notice's line has room for beside its own.
static void refuse_unloaded(const char* path)
{
    const char* said = dlerror();
    if (!said) said = "";
    size_t n = strlen(path);
    if (strncmp(said, path, n) == 0 && said[n] == ':') said += n + 1;
    while (*said == ' ') said++;
    const size_t room = 96;
    char words[room + 4];
    snprintf(words, room + 1, "%s", said);
    if (strlen(said) > room) {
        char* cut = strrchr(words, ' ');
        snprintf(cut ? cut : words + room, 4, "...");
    }
    char why[sizeof refused.why];
    snprintf(why, sizeof why, "The system's loader refuses it: %s.", words);
    refuse_library(path, why);
}

#ifdef HOST_TESTING
static char test_library[1024];
void host_test_motion_library(const char* path) { snprintf(test_library, sizeof test_library, "%s", path ? path : ""); }
// A library an earlier test loaded is let go too, so the next test's mode
// finds only the library it names.
void host_motion_test_reset(void)
{
    test_library[0] = 0;
    if (motion.lib) dlclose(motion.lib);
    motion = motion_library{};
}
#endif

// A file at path that is there but does not load is refused, with the
// loader's words; *there says whether it was there.
static void* open_file(const char* path, int* there)
{
    *there = access(path, F_OK) == 0;
    if (!*there) return nullptr;
    void* lib = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!lib) refuse_unloaded(path);
    return lib;
}

// The library, with the name it was found by in *path; null when none
// loads, refused saying so of one that is there.
static void* open_library(const char** path)
{
    static char named[1100];
    int there = 0;
#ifdef HOST_TESTING
    if (test_library[0]) {
        *path = test_library;
        return open_file(test_library, &there);
    }
#endif
    // The copy beside the program comes first, as the other system looks.
    char folder[1024];
    if (host_program_folder(folder, sizeof folder)) {
        snprintf(named, sizeof named, "%slibmsim.so", folder);
        *path = named;
        void* lib = open_file(named, &there);
        if (there) return lib;
    }
    // The system's path: one it does not find there is none.
    *path = "libmsim.so";
    return dlopen("libmsim.so", RTLD_NOW | RTLD_LOCAL);
}

// A library without all three calls is refused as one that does not load.
static int load_library(void)
{
    if (motion.lib) return 1;
    refused.path[0] = 0;
    const char* path = "";
    void* lib = open_library(&path);
    if (!lib) return refused.path[0] ? -1 : 0;
    motion_library m;
    m.lib = lib;
    m.init = (int (*)(int))dlsym(lib, "RNRInit");
    m.move = (int (*)(int, int, int))dlsym(lib, "MSimMove");
    m.exit = (int (*)(void))dlsym(lib, "MSimExit");
    if (!m.init || !m.move || !m.exit) {
        dlclose(lib);
        refuse_library(path, "It lacks one of the calls RNRInit, MSimMove and MSimExit.");
        return -1;
    }
    motion = m;
    return 1;
}

int host_motion_init(int arg)
{
    int loaded = load_library();
    if (loaded <= 0) return loaded;
    motion.init(arg);
    return 1;
}

const char* host_motion_refused(const char** why)
{
    *why = refused.why;
    return refused.path;
}

void host_motion_move(int roll, int pitch, int heading)
{
    if (motion.lib) motion.move(roll, pitch, heading);
}

void host_motion_exit(void)
{
    if (motion.lib) motion.exit();
}
