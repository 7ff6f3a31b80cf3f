// schedule.dat, and the games of the league's current day played as the day
// simulation plays them (uncounted, so that the league stays as it was).
#include "data/Schedule.h"
#include "season/Standings.h"
#include "tests/fuzz/FuzzLeague.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzPlayableLeague();
    WriteFuzzFile("ZOD2000.LG/schedule.dat", data, size);
    if (!IsScheduleFileSound(*g_league)) return 0;
    IsRegularSeasonComplete();
    CScheduleDay day;
    day.Load(g_league->m_currentDay);
    AreAllGamesPlayed(day);
    for (const CScheduledGame& slot : day.m_games) {
        if (slot.m_gameId <= 0 || slot.m_played) continue;
        PlayUncountedGame(slot.m_homeTeam, slot.m_visitorTeam, slot.m_gameId, -1);
    }
    return 0;
}
