// A game exchange file (EXPIMP\GAME<n>.EXP).
#include <vector>

#include "exchange/GameImport.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzLeague();
    const std::vector<unsigned char> bytes(data, data + size);
    IsSoundGameExchangeFile(bytes);
    return 0;
}
