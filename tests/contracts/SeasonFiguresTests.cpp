// A whole season of the default league with injuries, managed by the
// computer: how its rosters hold up, for five seeds. Run by hand with
// --gtest_also_run_disabled_tests (about 8 s a season in a release build).

#include <cstdio>

#include "game/Game.h"
#include "season/LeagueScreen.h"
#include "season/ScheduleScreen.h"
#include "tests/season/SeasonFixture.h"

class SeasonFiguresTest : public SeasonTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(SeasonFiguresTest, DISABLED_DefaultLeagueSeasonRosterFigures) {
    CLeaguePlan plan;
    LoadLeague(plan);
    g_league->m_injuriesOn = 1;
    Generate(162, 3, false);
    CrtSrand(GetParam());
    backend.SetIdleLimit(1000000);
    CLeagueCalendarScreen screen;
    g_unratedPitcherTally = {};
    g_unratedStarterTally = {};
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
    // Fielders started at a position they have no rating for while a healthy
    // player of the organisation was rated there and free to play it.
    int unratedStarters = 0, mostUnratedStarts = 0;
    for (const auto& [id, starts] : g_unratedStarterTally.starts) {
        if (starts > mostUnratedStarts) mostUnratedStarts = starts;
        if (starts <= 5) continue;
        ++unratedStarters;
        const CPlayer* p = g_allPlayers[id - 1];
        printf("  %s %s (primary position %d): %d starts rated 0 with a rated player in the organisation\n",
               p->FirstName().c_str(), p->LastName().c_str(), p->m_position, starts);
    }
    printf("seed %u: pitcher games at positions rated 0: %d (started: %d; sent in by the games: %d, with a rated "
           "player on the bench: %d); team errors %d..%d; most starts by a pitcher: %d; players with more than 5 "
           "starts at a position rated 0 while the organisation held a healthy rated player: %d (most starts %d)\n",
           GetParam(), pitcherGamesRatedZero, pitcherStartsRatedZero, g_unratedPitcherTally.placed,
           g_unratedPitcherTally.withRatedBench, fewestErrors, mostErrors, mostStarts, unratedStarters,
           mostUnratedStarts);
    // The lineups never start a pitcher in the field; the game's own
    // substitutions send one there only when no one on the bench is rated
    // for the position.
    EXPECT_EQ(pitcherStartsRatedZero, 0);
    EXPECT_EQ(g_unratedPitcherTally.withRatedBench, 0);
    EXPECT_GE(fewestErrors, 60);
    EXPECT_LE(mostErrors, 160);
    EXPECT_LE(mostStarts, 40);
    EXPECT_EQ(unratedStarters, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeasonFiguresTest, ::testing::Values(2000u, 2001u, 2002u, 2003u, 2004u));
