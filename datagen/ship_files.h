// Puts the generated data set into the program folder without losing what a
// user saved there. The generators write into a stage folder in the build;
// this copies each staged file into the program folder and keeps, in a
// manifest in the build, the hash of what it last put at each name:
//   - a file that is missing is written, so a removed file comes back;
//   - a file that still holds what the build last put there (the user did not
//     change it) takes the new version when the generator's output changed;
//   - a file that differs from what the build last put there is the user's
//     and is never replaced: a changed shipped version goes beside it as
//     NAME.shipped (a name no program reads), and the output names both;
//   - a file the generators no longer write goes if the user never changed it.
// A file whose size and time are as the manifest recorded is not read again,
// so a build with nothing to write only looks at the folder.
#ifndef SHIP_FILES_H
#define SHIP_FILES_H

#include <cstdio>

// What one pass did, for the summary line and the tests.
struct ship_counts {
    int written;         // missing, or replaced because the user had not changed it
    int kept;            // changed by the user and left as they are
    int beside;          // of those, with the build's new version written beside as NAME.shipped
    int removed;         // no longer generated and never changed by the user
    int failed;          // could not be read or written
};

// The name of the stage folder's mark that its data set is whole; written
// last by the generators' run, and a stage without it is not shipped.
const char* const ship_stage_mark = ".generated";
// The suffix of a new shipped version put beside a user's changed file.
const char* const ship_beside_suffix = ".shipped";

// stage and program end in '/'. Says on out what the user needs to know
// (each kept file, each new version beside one, each failure, one summary
// line when anything was written or removed). Returns 1 when every file
// could be placed and the manifest was written.
int ship_data_set(const char* stage, const char* program, const char* manifest, FILE* out, ship_counts* counts);

#endif
