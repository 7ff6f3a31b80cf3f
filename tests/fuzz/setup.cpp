// setup.dat: the league folder it names is looked up in the program folder.
#include "data/Startup.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzFolder();
    WriteFuzzFile("setup.dat", data, size);
    ChooseLeagueFolder();
    g_leagueFolder = "F.LG";
    return 0;
}
