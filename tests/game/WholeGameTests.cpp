/*
 * Plays whole computer-run games from fixed random seeds and checks that the same runs, hits and
 * outs come out wherever they are booked: the team totals, the line score by inning, the batters'
 * lines and the opposing pitchers' lines. One league is loaded for a group of seeds, and the
 * players' lines for the day are cleared before each game. A separate test plays an exhibition and
 * a counted game from one seed, to show that season figures go back after the first and stay after
 * the second.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "game/Game.h"
#include "platform/crt/Random.h"
#include "scorebook/GameNotes.h"
#include "tests/fixtures/LeagueFixture.h"
#include "tests/support/CallerSave.h"

namespace {

// Figures adds up these lines for the game, so nothing from an earlier seed may be left in them.
// The player list can hold null entries, which are skipped.
void ClearAllGameLines() {
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        CPlayer* p = g_allPlayers[i];
        if (p) p->ClearGameLines();
    }
}

struct SideFigures {
    int runsCredited = 0;
    int hitsCredited = 0;
    int plateAppearances = 0;
    int battersFaced = 0;  // by this side's pitchers
    int outsRecorded = 0;  // by this side's pitchers
    int runsAllowed = 0;   // charged to this side's pitchers
};

// Batting is summed over the whole roster, pitching over the men who pitched. The outs and runs
// allowed are therefore those of the other side's batters.
SideFigures Figures(CGame& game, int side) {
    SideFigures f;
    CTeam* team = game.m_teams[side];
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        CPlayer* p = team->m_roster[i];
        f.runsCredited += p->m_gameBatting.m_runs;
        f.hitsCredited += p->m_gameBatting.m_hits;
        f.plateAppearances += p->m_gameBatting.m_plateAppearances;
    }
    for (int i = 0; i < game.m_pitchersUsed[side].GetSize(); ++i) {
        CPlayer* p = game.m_pitchersUsed[side][i];
        f.battersFaced += p->m_gamePitching.m_battersFaced;
        // Innings are kept as whole innings and thirds: 6 innings and 2 thirds make 3 * 6 + 2 = 20
        // outs.
        f.outsRecorded += 3 * p->m_gamePitching.m_innings + p->m_gamePitching.m_thirds;
        f.runsAllowed += p->m_gamePitching.m_runs;
        EXPECT_LE(p->m_gamePitching.m_earnedRuns, p->m_gamePitching.m_runs);
    }
    return f;
}

// The seeds in groups that run side by side: group g plays seeds
// 10g + 1 to 10g + 10.
constexpr unsigned kSeedsInAGroup = 10;
class WholeGameSeeds : public ::testing::TestWithParam<unsigned> {};

}  // namespace

// Whole games between two built teams, every decision the computer's: each
// game ends by the rules and its books balance.
TEST_P(WholeGameSeeds, ManySeedsEndByTheRulesAndBalance) {
    CBuiltLeague league;
    ASSERT_TRUE(league.Built());
    league.Load();
    for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
    int extraInningGames = 0;
    int homeWins = 0;
    // Group 2, for example, plays seeds 2 * 10 + 1 = 21 to 30.
    const unsigned firstSeed = GetParam() * kSeedsInAGroup + 1;
    for (unsigned seed = firstSeed; seed < firstSeed + kSeedsInAGroup; ++seed) {
        SCOPED_TRACE(seed);
        ClearAllGameLines();
        // Seeded before the game is built, so that draws made in its constructor repeat too.
        CrtSrand(seed);
        // Declared before the game, so it is destroyed after it.
        CCallerSave save;  // the day's, or the exhibition's
        CGame game(2, 1, true, false, 1);
        ASSERT_TRUE(game.m_readyToPlay);
        game.PlayGame();
        ASSERT_TRUE(game.m_gameOver);

        EXPECT_NE(game.m_runs[0], game.m_runs[1]);
        EXPECT_GE(game.m_innings, 9);
        if (game.m_innings > 9) ++extraInningGames;
        if (game.m_runs[1] > game.m_runs[0]) ++homeWins;

        for (int side = 0; side < 2; ++side) {
            int inningRuns = 0, inningHits = 0;
            // Innings count from 1. The sum reads one entry past the last inning, so a run booked
            // there counts too.
            for (int inning = 1; inning <= game.m_innings + 1; ++inning) {
                inningRuns += game.m_inningRuns[inning][side];
                inningHits += game.m_inningHits[inning][side];
            }
            SideFigures mine = Figures(game, side);
            SideFigures theirs = Figures(game, 1 - side);
            EXPECT_EQ(game.m_runs[side], inningRuns);
            EXPECT_EQ(game.m_runs[side], mine.runsCredited);
            EXPECT_EQ(game.m_hits[side], inningHits);
            EXPECT_EQ(game.m_hits[side], mine.hitsCredited);
            EXPECT_EQ(mine.plateAppearances, theirs.battersFaced);
            EXPECT_EQ(game.m_runs[side], theirs.runsAllowed);
        }
        // The visitors bat every inning to its third out; the home side's last
        // half is cut short only by its winning run or not played at all.
        SideFigures home = Figures(game, 1);
        SideFigures away = Figures(game, 0);
        // The home pitchers get the visitors out, so a nine-inning game gives them 27 outs.
        EXPECT_EQ(home.outsRecorded, 3 * game.m_innings);
        if (game.m_runs[0] > game.m_runs[1]) {
            EXPECT_EQ(away.outsRecorded, 3 * game.m_innings);
        } else {
            // When the home side wins in nine, the visitors' pitchers have 24 to 26 outs: 24 if
            // the last half was not played or nobody was out when the winning run scored.
            EXPECT_GE(away.outsRecorded, 3 * (game.m_innings - 1));
            EXPECT_LT(away.outsRecorded, 3 * game.m_innings);
        }
    }
    ClearGameNotes();
    // Neither side may win all ten games of a group. The seeds are fixed, but a change in the
    // order of random draws gives them other games.
    EXPECT_GT(homeWins, 0);
    EXPECT_LT(homeWins, static_cast<int>(kSeedsInAGroup));
}

// The end of the range is left out: groups 0 to 3 play seeds 1 to 40.
INSTANTIATE_TEST_SUITE_P(SeedGroups, WholeGameSeeds, ::testing::Range(0u, 4u));


TEST(WholeGame, AnExhibitionLeavesThePlayersAsStoredAndACountedGameKeepsItsRecords) {
    CBuiltLeague league;
    ASSERT_TRUE(league.Built());
    league.Load();
    for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
    g_league->m_allStarDay = -1;
    auto totalPlateAppearances = []() {
        int total = 0;
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) total += g_allPlayers[i]->m_seasonBatting.m_plateAppearances;
        return total;
    };
    int before = totalPlateAppearances();
    {
        CrtSrand(3);
        CCallerSave save;  // the day's, or the exhibition's
        CGame exhibition(2, 1, true, true, 0);
        exhibition.PlayGame();
        EXPECT_TRUE(exhibition.m_gameOver);
        // While the exhibition is still in scope its plate appearances stand in the season lines;
        // they are gone once the block has ended.
        EXPECT_GT(totalPlateAppearances(), before);
    }
    EXPECT_EQ(totalPlateAppearances(), before);
    ClearGameNotes();
    {
        CrtSrand(3);
        CCallerSave save;  // the day's, or the exhibition's
        CGame counted(2, 1, true, false, 1);
        counted.PlayGame();
        EXPECT_TRUE(counted.m_recordBroken);
    }
    // Looked for after the block, when the game and the save have both been destroyed.
    EXPECT_TRUE(std::filesystem::exists(league.PathOf("records.dat")));
    EXPECT_GT(totalPlateAppearances(), before);
    ClearGameNotes();
}
