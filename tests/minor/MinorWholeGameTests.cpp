#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <set>

#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "game/MinorGame.h"
#include "platform/crt/Random.h"
#include "tests/fixtures/LeagueFixture.h"

namespace {

int SplitOf(int level) { return CPlayer::SPLIT_MINOR_AAA + level - 1; }

struct SideTotals {
    int runs = 0, plateAppearances = 0, hits = 0, rbi = 0;
    int battersFaced = 0, runsAllowed = 0, hitsAllowed = 0, outs = 0, wins = 0, losses = 0, saves = 0;
};

// Sums of the current-game lines of everyone on a level team.
SideTotals Totals(CTeam* team) {
    SideTotals t;
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        const CPlayer* p = team->m_roster[i];
        t.runs += p->m_gameBatting.m_runs;
        t.plateAppearances += p->m_gameBatting.m_plateAppearances;
        t.hits += p->m_gameBatting.m_hits;
        t.rbi += p->m_gameBatting.m_rbi;
        t.battersFaced += p->m_gamePitching.m_battersFaced;
        t.runsAllowed += p->m_gamePitching.m_runs;
        t.hitsAllowed += p->m_gamePitching.m_hits;
        t.outs += p->m_gamePitching.m_innings * 3 + p->m_gamePitching.m_thirds;
    }
    return t;
}

class MinorWholeGames : public ::testing::Test {
protected:
    void SetUp() override {
        m_league.Load();
        ASSERT_NE(g_league, nullptr);
        ASSERT_GT(g_allPlayers.GetSize(), 0);
    }
    CBuiltLeague m_league;
};

}  // namespace

// Many whole games at every level and with both designated-hitter settings:
// each ends by the rules, the runs of each side balance with the runs its
// batters scored and the runs its opponents' pitchers were charged, every
// plate appearance is a batter faced, both lines of a real player grow alike,
// and nothing of the game survives its teardown.
TEST_F(MinorWholeGames, PlayToAnEndByTheRulesAndBalance) {
    std::set<int> dhSettings;
    int games = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        for (int level = 1; level <= 3; ++level) {
            const int home = seed % 2 ? 2 : 4;
            const int visitors = 1;
            CrtSrand(seed * 31 + level);
            // A new day: nobody has pitched yet today.
            for (int i = 0; i < g_allPlayers.GetSize(); ++i) g_allPlayers[i]->m_pitchCount = 0;
            // Level lines of every real player before the game.
            std::map<CPlayer*, std::pair<CBattingLine, CPitchingLine>> before;
            for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
                CPlayer* p = g_allPlayers[i];
                before[p] = {p->m_battingSplits[SplitOf(level)], p->m_pitchingSplits[SplitOf(level)]};
            }
            CMinorGame* game = new CMinorGame(home, visitors, level);
            ASSERT_TRUE(game->m_teamsReady);
            dhSettings.insert(game->m_useDH);
            for (int side = 0; side < 2; ++side) {
                EXPECT_GE(game->m_teams[side]->m_roster.GetSize(), 25);
                EXPECT_EQ(game->m_pitcherSpot[side] == 100, game->m_useDH == 1);
            }
            game->PlayGame();
            ++games;
            SCOPED_TRACE(testing::Message() << "seed " << seed << " level " << level);
            ASSERT_TRUE(game->m_gameOver);
            EXPECT_NE(game->m_runs[0], game->m_runs[1]);
            EXPECT_GE(game->m_inning, 9);
            if (game->m_runs[1] < game->m_runs[0]) {
                EXPECT_EQ(game->m_outs, 0);  // the home half ended with the third out
            }

            SideTotals away = Totals(game->m_teams[0]);
            SideTotals homeTotals = Totals(game->m_teams[1]);
            EXPECT_EQ(away.runs, game->m_runs[0]);
            EXPECT_EQ(homeTotals.runs, game->m_runs[1]);
            EXPECT_EQ(homeTotals.runsAllowed, game->m_runs[0]);
            EXPECT_EQ(away.runsAllowed, game->m_runs[1]);
            EXPECT_EQ(away.plateAppearances, homeTotals.battersFaced);
            EXPECT_EQ(homeTotals.plateAppearances, away.battersFaced);
            EXPECT_EQ(away.hits, homeTotals.hitsAllowed);
            EXPECT_EQ(homeTotals.hits, away.hitsAllowed);
            EXPECT_LE(away.rbi, away.runs);
            EXPECT_LE(homeTotals.rbi, homeTotals.runs);
            // The home pitchers got every out of the away side's turns at bat.
            EXPECT_GE(homeTotals.outs, 27);
            EXPECT_EQ(homeTotals.outs % 3, 0);
            EXPECT_GE(away.outs, 24);

            // Both lines of a real player grow by the same counts; the decisions
            // of the game go to one winner and one loser.
            int wins = 0, losses = 0;
            for (int side = 0; side < 2; ++side) {
                CTeam* team = game->m_teams[side];
                for (int i = 0; i < team->m_roster.GetSize(); ++i) {
                    CPlayer* p = team->m_roster[i];
                    const CBattingLine& levelBat = p->m_battingSplits[SplitOf(level)];
                    const CPitchingLine& levelPit = p->m_pitchingSplits[SplitOf(level)];
                    if (game->IsFillIn(p)) {
                        wins += levelPit.m_wins;
                        losses += levelPit.m_losses;
                        EXPECT_GE(p->m_id, CMinorGame::FIRST_FILL_IN_ID);
                        continue;
                    }
                    ASSERT_TRUE(before.count(p));
                    const CBattingLine& oldBat = before[p].first;
                    const CPitchingLine& oldPit = before[p].second;
                    EXPECT_EQ(levelBat.m_plateAppearances - oldBat.m_plateAppearances, p->m_gameBatting.m_plateAppearances);
                    EXPECT_EQ(levelBat.m_atBats - oldBat.m_atBats, p->m_gameBatting.m_atBats);
                    EXPECT_EQ(levelBat.m_hits - oldBat.m_hits, p->m_gameBatting.m_hits);
                    EXPECT_EQ(levelBat.m_runs - oldBat.m_runs, p->m_gameBatting.m_runs);
                    EXPECT_EQ(levelPit.m_battersFaced - oldPit.m_battersFaced, p->m_gamePitching.m_battersFaced);
                    EXPECT_EQ(levelPit.m_earnedRuns - oldPit.m_earnedRuns, p->m_gamePitching.m_earnedRuns);
                    EXPECT_LE(p->m_gameBatting.m_hits, p->m_gameBatting.m_atBats);
                    EXPECT_LE(p->m_gamePitching.m_earnedRuns, p->m_gamePitching.m_runs);
                    wins += levelPit.m_wins - oldPit.m_wins;
                    losses += levelPit.m_losses - oldPit.m_losses;
                }
            }
            EXPECT_EQ(wins, 1);
            EXPECT_EQ(losses, 1);
            delete game;

            for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
                const CPlayer* p = g_allPlayers[i];
                EXPECT_EQ(p->m_gameBatting.m_plateAppearances, 0);
                EXPECT_EQ(p->m_gamePitching.m_battersFaced, 0);
                EXPECT_TRUE(p->m_gameStatus == 0 || p->m_gameStatus >= 4) << p->m_gameStatus;
                EXPECT_LT(p->m_id, CMinorGame::FIRST_FILL_IN_ID);
            }
        }
    }
    EXPECT_EQ(games, 120);
    EXPECT_EQ(dhSettings.size(), 2u);  // both settings were played
}

// The end of a major-league game plays the three levels only when the league
// plays its minor leagues and the game counted, outside the postseason.
TEST_F(MinorWholeGames, EntryPointPlaysThreeLevelsOnlyWhenItShould) {
    auto levelPlateAppearances = [](int level) {
        long total = 0;
        for (int i = 0; i < g_allPlayers.GetSize(); ++i)
            total += g_allPlayers[i]->m_battingSplits[SplitOf(level)].m_plateAppearances;
        return total;
    };
    CrtSrand(5);
    g_league->m_simMinors = 1;
    g_league->m_inPostseason = 1;
    PlayMinorLeagueGames(2, 1, true, true, true);
    PlayMinorLeagueGames(2, 1, false, true, true);
    g_league->m_inPostseason = 0;
    PlayMinorLeagueGames(2, 1, true, false, true);
    g_league->m_simMinors = 0;
    PlayMinorLeagueGames(2, 1, true, true, true);
    for (int level = 1; level <= 3; ++level) EXPECT_EQ(levelPlateAppearances(level), 0);
    g_league->m_simMinors = 1;
    PlayMinorLeagueGames(2, 1, true, true, true);
    for (int level = 1; level <= 3; ++level) EXPECT_GT(levelPlateAppearances(level), 50);
}

// Time per minor-league game, printed for the record.
TEST_F(MinorWholeGames, Benchmark) {
    const int games = 60;
    const auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < games; ++n) {
        CrtSrand(1000 + n);
        CMinorGame* game = new CMinorGame(2, 1, 1 + n % 3);
        game->PlayGame();
        delete game;
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / games;
    std::printf("minor-league game: %.3f ms per game (%d games)\n", ms, games);
    EXPECT_LT(ms, 2000.0);
}
