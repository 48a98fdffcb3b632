// The build's last data step: ship_data STAGE/ PROGRAM_FOLDER/ MANIFEST puts
// the generated data set into the program folder (ship_files.h).
#include "ship_files.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 4) {
        fprintf(stderr, "usage: %s STAGE_FOLDER/ PROGRAM_FOLDER/ MANIFEST\n", argv[0]);
        return 2;
    }
    return ship_data_set(argv[1], argv[2], argv[3], stdout, nullptr) ? 0 : 1;
}
