#include <cstdio>

#include "tools/leaguebuilder/LeagueBuilder.h"

// make_leagues <program folder>: writes the default league, the two template
// leagues and setup.dat where they are missing.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_leagues <program folder>\n");
        return 2;
    }
    int written = StageProgramLeagues(argv[1]);
    std::printf("make_leagues: %d item(s) written to %s\n", written, argv[1]);
    return 0;
}
