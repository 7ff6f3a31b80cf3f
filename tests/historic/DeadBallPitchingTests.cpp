#include <cstdio>

#include "tests/historic/DeadBallLeague.h"

namespace {

// A season of the dead-ball league as its computer managers pitch it, under
// a few seeds of the game's numbers. The real starters of the year finished
// most of their games and a club's spare arm pitched a dozen innings; the
// managers of the replay let each work as his real season did: the
// workhorses pitch their three quarters of the innings, and no spare arm
// becomes his club's workhorse out of the bullpen. Their bullpens came in
// as often as the year's: a man who relieved stayed until he tired, and
// was not batted for at the first chance.
class DeadBallPitching : public DeadBallLeagueTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(DeadBallPitching, StartersFinishTheirGamesRelieversComeInAsOftenAndTheSpareArmStaysSpare) {
    // The seed makes the league's drawn ratings as well as its games.
    const CDeadBallSeason given = CreateDeadBallLeague(GetParam());
    ASSERT_FALSE(HasFailure());
    ASSERT_NO_FATAL_FAILURE(PlayRegularSeasonInANeutralPark(kDeadBallGames, GetParam()));
    const CDeadBallSeason played = Played();
    printf("seed %u: relief appearances a club game %.3f (given %.3f)\n", GetParam(), played.ReliefsAGame(),
           given.ReliefsAGame());
    printf("seed %u: complete games %.1f%% (given %.1f%%), pitchers of under 20 real innings %.2f%% of the innings "
           "(given %.2f%%), of 200 or more %.1f%% (given %.1f%%)\n",
           GetParam(), 100 * played.CompleteGameShare(), 100 * given.CompleteGameShare(), 100 * played.SmallSeasonShare(),
           100 * given.SmallSeasonShare(), 100 * played.WorkhorseShare(), 100 * given.WorkhorseShare());

    // The whole schedule, and any tie-breaker.
    ASSERT_GE(played.teamGames, given.teamGames);
    EXPECT_NEAR(played.CompleteGameShare(), given.CompleteGameShare(), 0.08);
    EXPECT_LE(played.SmallSeasonShare(), 0.03);
    // The clubs' games in relief, a club game, within a sixth of the year's.
    EXPECT_NEAR(played.ReliefsAGame(), given.ReliefsAGame(), given.ReliefsAGame() / 6);
    // The three workhorses of each club start every fourth game, as they
    // did: a rotation of five gave the spare starters as many.
    EXPECT_NEAR(played.WorkhorseShare(), given.WorkhorseShare(), 0.03);
    // Each club's most innings go to a man of a measured season.
    ExpectNoSpareArmLeadsHisClub();
}

INSTANTIATE_TEST_SUITE_P(Seeds, DeadBallPitching, ::testing::Values(1900u, 1901u, 1902u));

}  // namespace
