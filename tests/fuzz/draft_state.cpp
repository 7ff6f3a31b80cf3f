// draft.dat.
#include "draft/DraftState.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzLeague();
    WriteFuzzFile("F.LG/draft.dat", data, size);
    CDraftState state;
    state.Load();
    state.TeamOnClock();
    return 0;
}
