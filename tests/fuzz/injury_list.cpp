// injury.txt.
#include "data/Injury.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzFolder();
    WriteFuzzFile("injury.txt", data, size);
    LoadInjuryTypes();
    g_injuryTypes.DeleteAll();
    return 0;
}
