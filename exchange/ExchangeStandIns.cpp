#include "exchange/ExchangeStandIns.h"

#include "data/League.h"
#include "data/Schedule.h"

__attribute__((weak)) bool AreAllGamesPlayed(const CScheduleDay& day) {
    for (const CScheduledGame& game : day.m_games)
        if (game.m_gameId != 0 && game.m_played == 0) return false;
    return true;
}

// Only the calendar step: the next day and its date from the schedule, and
// league.dat saved. The daily team updates and the standings are the day
// driver's.
__attribute__((weak)) void AdvanceLeagueDay() {
    if (!g_league || g_league->m_currentDay >= 365) return;
    ++g_league->m_currentDay;
    CScheduleDay* next = new CScheduleDay;
    next->Load(g_league->m_currentDay);
    if (next->m_year != 0) {
        g_league->m_dayOfMonth = static_cast<int16_t>(next->m_dayOfMonth);
        g_league->m_month = static_cast<int16_t>(next->m_month);
        g_league->m_year = static_cast<int16_t>(next->m_year);
        g_league->m_weekday = static_cast<int16_t>(next->m_weekday);
    }
    delete next;
    g_league->Save();
}

// The win is counted in the team's series of the current round; dropping the
// series' remaining games is the day driver's.
__attribute__((weak)) void RecordPlayoffWin(int teamNumber) {
    if (!g_league) return;
    int round = g_league->m_playoffRound;
    if (round > 0) --round;
    if (round > 3) round = 3;
    for (int slot = 0; slot < 8; ++slot) {
        if (g_league->m_seriesTeams[round][slot] == teamNumber) {
            ++g_league->m_seriesWins[round][slot];
            break;
        }
    }
    g_league->Save();
}
