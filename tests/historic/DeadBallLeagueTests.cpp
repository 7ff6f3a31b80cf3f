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
