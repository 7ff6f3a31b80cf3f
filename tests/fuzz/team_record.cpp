// A team exchange file (EXPIMP\TEAM<n>.EXP) or a record of Teams.dat.
#include "data/RecordChecks.h"
#include "data/Team.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzLeague();
    if (!CTeam::IsSoundExchangeRecord(data, static_cast<long long>(size))) return 0;
    CTeam team;
    DecodeRecord(team, data, CTeam::kSize);
    team.LoadActiveRoster();
    return 0;
}
