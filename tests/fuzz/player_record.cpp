// One record of players.dat, retired.dat or an exchange file.
#include "data/Player.h"
#include "data/RecordChecks.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size != CPlayer::RECORD_SIZE) return 0;
    CPlayer player;
    player.ReadRecordBytes(data);
    IsSoundPlayerRecord(player);
    return 0;
}
