// retired.dat, as the hall of fame reads it.
#include "data/Player.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzLeague();
    WriteFuzzFile("F.LG/retired.dat", data, size);
    ReadAllRetiredPlayers();
    g_retiredPlayers.DeleteAll();
    return 0;
}
