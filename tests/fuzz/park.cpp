// Park.dat, and a game played in the last park the file holds, as a team
// whose home park it is would play it.
#include "data/Park.h"
#include "tests/fuzz/FuzzLeague.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzPlayableLeague();
    WriteFuzzFile("ZOD2000.LG/Park.dat", data, size);
    if (!IsParkFileSound(*g_league)) return 0;
    int last = static_cast<int>(size / CPark::kSize) - 1;
    if (last < 1) last = 1;
    if (last >= CPark::kPlaces) last = CPark::kPlaces - 1;
    PlayUncountedGame(2, 1, 1, last);
    return 0;
}
