// names.dat and fnames.dat.
#include "players/NameLists.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzFolder();
    WriteFuzzFile("names.dat", data, size);
    LoadLastNames();
    g_lastNames.DeleteAll();
    return 0;
}
