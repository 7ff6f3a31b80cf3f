#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/historic/DeadBallLeague.h"
#include "tools/exampledb/ExampleDatabase.h"

namespace {

// The dead-ball database as a user imports it: every club of 1900 with all
// its men, and its lines add up to a season near the real one of its year.
TEST_F(DeadBallLeagueTest, TheDeadBallDatabaseMakesTheLeagueOf1900) {
    const CDeadBallSeason given = CreateDeadBallLeague();
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(g_league->m_year, kDeadBallYear);
    EXPECT_EQ(g_league->m_replayMode, 1);
    ASSERT_EQ(g_league->m_teamCount, kDeadBallClubs);
    EXPECT_EQ(OrganisationSizes(), std::vector<int>(kDeadBallClubs, kDeadBallPlayersPerClub));
    ASSERT_EQ(g_allPlayers.GetSize(), kDeadBallClubs * kDeadBallPlayersPerClub);

    // Each club: six pitchers, one of them with a dozen innings; two men
    // lettered left or right field for one of the general outfield; a
    // shortstop of ten games.
    std::map<int, int> pitchers, smallSeasons, cornerOutfielders, tenGameShortstops;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer& p = *g_allPlayers[i];
        const int team = TeamOf(p);
        ASSERT_GT(team, 0) << i + 1;
        if (p.m_isPitcher) {
            ++pitchers[team];
            smallSeasons[team] += p.m_referencePitching.m_innings < 20;
        }
        cornerOutfielders[team] += !p.m_isPitcher && p.m_referenceFielding[8].m_games > 0 && p.m_position != 8;
        tenGameShortstops[team] += p.m_position == 6 && p.m_referenceBatting.m_games == 10;
    }
    for (int team = 1; team <= kDeadBallClubs; ++team) {
        SCOPED_TRACE(team);
        EXPECT_EQ(pitchers[team], 6);
        EXPECT_EQ(smallSeasons[team], 1);
        EXPECT_GE(cornerOutfielders[team], 3);
        EXPECT_EQ(tenGameShortstops[team], 1);
    }

    // The real National League of 1900 scored about 4.8 runs a club's game,
    // hit .279 with an ERA near 3.7, walked 2.9 and hit 0.3 home runs in
    // nine innings; starters finished 82-88 % of their games.
    EXPECT_EQ(given.teamGames, kDeadBallClubs * kDeadBallGames);
    EXPECT_NEAR(given.RunsPerGame(), 4.8, 0.15);
    EXPECT_NEAR(given.Average(), .279, .004);
    EXPECT_NEAR(given.Era(), 3.7, 0.1);
    EXPECT_NEAR(given.Per9(given.walks), 2.9, 0.1);
    EXPECT_NEAR(given.Per9(given.homeRuns), 0.3, 0.03);
    EXPECT_NEAR(given.CompleteGameShare(), 0.85, 0.03);
    EXPECT_LT(given.SmallSeasonShare(), 0.015);
    EXPECT_GT(given.mostErrors, 50);
}

}  // namespace

// Every man of the dead-ball league and of the README's example league of
// 1961 is rated where he plays: the outfielders whose batting lines name left
// or right field were rated nowhere in the outfield.
TEST_F(DeadBallLeagueTest, EveryFielderIsRatedAtHisOwnPosition) {
    struct Case {
        const char* what;
        int players;
        bool deadBall;
    } const cases[] = {
        {"the dead-ball league", kDeadBallClubs * kDeadBallPlayersPerClub, true},
        {"the example league", 18 * kExamplePlayersPerClub, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.deadBall) {
            CreateDeadBallLeague();
        } else {
            ASSERT_TRUE(CreateFolder(g_appFolder + "example1961"));
            ASSERT_TRUE(WriteExampleDatabase(m_league->ProgramFolder() + "/example1961"));
            CreateHistoric(1961, "Example 1961", "example1961");
            EXPECT_TRUE(backend.ScriptDone());
        }
        ASSERT_EQ(g_allPlayers.GetSize(), c.players);
        int outfielders = 0;
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            const CPlayer& p = *g_allPlayers[i];
            const int position = p.m_position;
            if (position < 1 || position > 9) continue;
            EXPECT_GT(p.m_positionRatings[position], 0) << Text(p.m_firstName, 15) << " " << Text(p.m_lastName, 15);
            if (position < 7) continue;
            ++outfielders;
            for (int outfield = 7; outfield <= 9; ++outfield) EXPECT_GT(p.m_positionRatings[outfield], 0);
        }
        EXPECT_GT(outfielders, c.players / 10);
    }
}

// Each club's shortstop of ten games, nine errors on fifty-two chances, plays
// every day once the regular shortstop has left: his errors are those of a
// shortstop of his league, not of his ten games, and stay within a fifth of
// the most any man of the year made at one position.
TEST_F(DeadBallLeagueTest, AShortstopOfTenGamesPlayedEveryDayErrsAsHisLeague) {
    const CDeadBallSeason given = CreateDeadBallLeague();
    ASSERT_FALSE(HasFailure());
    std::vector<int> tenGameShortstops;
    for (int n = 1; n <= g_league->m_teamCount; ++n) {
        auto team = Team(n);
        team->LoadOrganization();
        std::vector<int> regulars;
        for (int k = 0; k < team->m_roster.GetSize(); ++k) {
            const CPlayer* p = team->m_roster[k];
            if (p == nullptr || p->m_position != 6) continue;
            if (p->m_referenceBatting.m_games == 10)
                tenGameShortstops.push_back(p->m_id);
            else
                regulars.push_back(p->m_id);
        }
        ASSERT_EQ(regulars.size(), 1u) << n;
        team->RemovePlayer(regulars[0], true);
        team->Save(n);
    }
    ASSERT_EQ(tenGameShortstops.size(), static_cast<size_t>(kDeadBallClubs));
    ASSERT_NO_FATAL_FAILURE(PlayRegularSeasonInANeutralPark(kDeadBallGames, kDeadBallYear));
    int mostAtShort = 0;
    for (int id : tenGameShortstops) {
        const CFieldingLine& atShort = g_allPlayers[id - 1]->m_seasonFielding[6];
        EXPECT_GT(atShort.m_games, kDeadBallGames / 2) << id;
        mostAtShort = std::max<int>(mostAtShort, atShort.m_errors);
    }
    printf("most errors at short %d, of the year %d\n", mostAtShort, given.mostErrors);
    EXPECT_LE(mostAtShort, 1.2 * given.mostErrors);
    EXPECT_LE(Played().mostErrors, 1.2 * given.mostErrors);
}

namespace {
void PrintFigures(const char* label, const CDeadBallSeason& f) {
    printf("%-8s R/G %.2f  AVG %.3f  ERA %.2f  BB/9 %.2f  HR/9 %.2f  CG %.1f%%  small %.1f%%  most E %d\n", label,
           f.RunsPerGame(), f.Average(), f.Era(), f.Per9(f.walks), f.Per9(f.homeRuns), 100 * f.CompleteGameShare(),
           100 * f.SmallSeasonShare(), f.mostErrors);
}
}  // namespace

TEST_F(DeadBallLeagueTest, DISABLED_Tmp) {
    const CDeadBallSeason given = CreateDeadBallLeague();
    ASSERT_NO_FATAL_FAILURE(PlayRegularSeasonInANeutralPark(kDeadBallGames, 1));
    PrintFigures("given", given);
    PrintFigures("played", Played());
    double h[2] = {0, 0}, ab[2] = {0, 0}, rated[2] = {0, 0}, k = 0, bip = 0;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer& p = *g_allPlayers[i];
        if (!p.m_isPitcher) continue;
        const int small = p.m_referencePitching.m_innings < 20;
        h[small] += p.m_seasonPitching.m_hits;
        ab[small] += p.m_seasonPitching.m_atBatsAgainst;
        rated[small] += p.m_pitchingRatings[0].m_averageAgainst * p.m_seasonPitching.m_atBatsAgainst;
        k += p.m_seasonPitching.m_strikeouts;
    }
    for (int s = 0; s < 2; ++s) printf("small %d: AVG against %.3f rated %.3f AB %.0f\n", s, h[s] / ab[s], rated[s] / ab[s], ab[s]);
    printf("league avg %.3f  K/AB %.3f\n", g_league->m_leagueTotals.m_average, k / (ab[0] + ab[1]));
    (void)bip;
}
