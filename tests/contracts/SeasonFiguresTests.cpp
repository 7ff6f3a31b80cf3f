// A whole season of the default league with injuries, managed by the
// computer: how its rosters hold up. Run by hand with
// --gtest_also_run_disabled_tests (about 8 s in a release build).

#include <cstdio>

#include "game/Game.h"
#include "season/LeagueScreen.h"
#include "season/ScheduleScreen.h"
#include "tests/season/SeasonFixture.h"

TEST_F(SeasonTest, DISABLED_DefaultLeagueSeasonRosterFigures) {
    CLeaguePlan plan;
    LoadLeague(plan);
    g_league->m_injuriesOn = 1;
    Generate(162, 3, false);
    CrtSrand(2000);
    backend.SetIdleLimit(1000000);
    CLeagueCalendarScreen screen;
    g_unratedPitcherTally = {};
    screen.SimulateToEnd(false);

    int pitcherGamesRatedZero = 0, pitcherStartsRatedZero = 0, mostStarts = 0, fewestErrors = 1 << 30, mostErrors = 0;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer* p = g_allPlayers[i];
        if (!p->m_isPitcher) continue;
        if (p->m_seasonPitching.m_gamesStarted > mostStarts) mostStarts = p->m_seasonPitching.m_gamesStarted;
        for (int position = 2; position <= 9; ++position)
            if (p->m_positionRatings[position] == 0 && p->m_seasonFielding[position].m_games) {
                pitcherGamesRatedZero += p->m_seasonFielding[position].m_games;
                pitcherStartsRatedZero += p->m_seasonFielding[position].m_gamesStarted;
            }
    }
    for (int t = 1; t <= g_league->m_teamCount; ++t) {
        const int errors = Team(t)->m_fieldingTotals.m_errors;
        if (errors < fewestErrors) fewestErrors = errors;
        if (errors > mostErrors) mostErrors = errors;
    }
    printf("pitcher games at positions rated 0: %d (started: %d; sent in by the games: %d, with a rated player on "
           "the bench: %d); team errors %d..%d; most starts by a pitcher: %d\n",
           pitcherGamesRatedZero, pitcherStartsRatedZero, g_unratedPitcherTally.placed,
           g_unratedPitcherTally.withRatedBench, fewestErrors, mostErrors, mostStarts);
    // The lineups never start a pitcher in the field; the game's own
    // substitutions send one there only when no one on the bench is rated
    // for the position.
    EXPECT_EQ(pitcherStartsRatedZero, 0);
    EXPECT_EQ(g_unratedPitcherTally.withRatedBench, 0);
    EXPECT_GE(fewestErrors, 60);
    EXPECT_LE(mostErrors, 160);
    EXPECT_LE(mostStarts, 40);
}
