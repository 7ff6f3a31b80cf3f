#include <cstdio>

#include "tools/exampledb/ExampleDatabase.h"

// make_example_database <folder>: writes the example statistics database of
// 1961 into the folder, which must exist.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_example_database <folder>\n");
        return 2;
    }
    if (!WriteExampleDatabase(argv[1])) {
        std::fprintf(stderr, "make_example_database: cannot write to %s\n", argv[1]);
        return 1;
    }
    std::printf("make_example_database: the 1961 example written to %s\n", argv[1]);
    return 0;
}
