// The league at start-up: league.dat (the first 1048 bytes of the input) and
// Teams.dat (the rest); players.dat has its own target.
#include "data/Injury.h"
#include "data/Startup.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzFolder();
    const size_t league = size < CLeague::kSize ? size : CLeague::kSize;
    WriteFuzzFile("F.LG/league.dat", data, league);
    WriteFuzzFile("F.LG/Teams.dat", data + league, size - league);
    ReadLeagueData();
    g_allPlayers.DeleteAll();
    g_injuryTypes.DeleteAll();
    delete g_league;
    g_league = nullptr;
    return 0;
}
