#include <gtest/gtest.h>

#include "tests/game/GameTestSupport.h"
#include "tests/support/CallerSave.h"

namespace {

struct EndCase {
    const char* name;
    int inning;
    int battingSide;
    int awayRuns, homeRuns;
    int outs;
    bool over;
    int nextInning;
};

}  // namespace

// The game ends after any play that puts the home team ahead from the ninth
// on, after three outs in the bottom half with the home team behind, and after
// the top half with the home team ahead; a tie goes on up to the inning limit,
// where the game ends as it stands.
TEST(NextBatter, EndsTheGameByTheRules) {
    const EndCase cases[] = {
        {"top of the ninth, home ahead", 9, 0, 2, 3, 3, true, 9},
        {"top of the ninth, away ahead", 9, 0, 3, 2, 3, false, 9},
        {"bottom of the ninth, tied", 9, 1, 2, 2, 3, false, 10},
        {"bottom of the ninth, home behind", 9, 1, 3, 2, 3, true, 10},
        {"walk-off in the tenth with one out", 10, 1, 4, 5, 1, true, 10},
        {"home ahead in the bottom of the eighth", 8, 1, 1, 5, 1, false, 8},
        {"bottom of the inning before the limit, tied", kLastInning - 1, 1, 7, 7, 3, false, kLastInning},
        {"top of the last inning, tied", kLastInning, 0, 7, 7, 3, false, kLastInning},
        {"bottom of the last inning, tied", kLastInning, 1, 7, 7, 3, true, kLastInning + 1},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameSituation s;
        CGame& g = s.Game();
        g.m_inning = c.inning;
        g.m_battingSide = c.battingSide;
        g.m_fieldingSide = 1 - c.battingSide;
        g.m_runs[0] = c.awayRuns;
        g.m_runs[1] = c.homeRuns;
        g.m_outs = c.outs;
        g.NextBatter();
        EXPECT_EQ(g.m_gameOver != 0, c.over);
        EXPECT_EQ(g.m_inning, c.nextInning);
        if (c.outs == 3 && !c.over) {
            EXPECT_EQ(g.m_battingSide, 1 - c.battingSide);
            EXPECT_EQ(g.m_outs, 0);
            EXPECT_EQ(g.m_pitcher, g.m_teams[c.battingSide]->m_fielders[0]);
        }
    }
}

TEST(NextBatter, BattingOrderWrapsAndAStayingBatterKeepsHisSpot) {
    GameSituation s;
    CGame& g = s.Game();
    g.m_battingSpot[0] = 8;
    g.NextBatter();
    EXPECT_EQ(g.m_battingSpot[0], 0);
    g.m_batterStays = 1;
    g.NextBatter();
    EXPECT_EQ(g.m_battingSpot[0], 0);
    EXPECT_EQ(g.m_batterStays, 0);
}

TEST(InningTables, GrowWithAGameOfMoreThanEightyInnings) {
    GameSituation s;
    CGame& g = s.Game();
    g.m_inning = 120;
    g.CreditBattingStats(1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    g.CreditFielding(POS_SS, 0, 0, 1, 0);
    g.m_scoredRunners.Add(s.Runner(0));
    g.BookRunsOfPlay(true);
    g.m_scoredRunners.RemoveAll();
    EXPECT_EQ(g.m_inningHits[120][0], 1);
    EXPECT_EQ(g.m_inningErrors[120][1], 1);
    EXPECT_EQ(g.m_inningRuns[120][0], 1);
    EXPECT_EQ(g.m_runs[0], 1);
}

TEST(WholeGame, ADefaultLeagueGamePlaysToItsEnd) {
    CBuiltLeague league{CLeaguePlan()};
    ASSERT_TRUE(league.Built());
    league.Load();
    for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
    CrtSrand(2000);
    CCallerSave save;  // the day's, or the exhibition's
    CGame game(1, 2, true, false, 1);
    ASSERT_TRUE(game.m_readyToPlay);
    game.PlayGame();
    EXPECT_TRUE(game.m_gameOver);
    EXPECT_NE(game.m_runs[0], game.m_runs[1]);
    EXPECT_NE(game.m_playerOfTheGame, nullptr);
    ClearGameNotes();
}
