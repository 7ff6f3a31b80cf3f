/*
 * Plays double plays, triple plays and a force at home one at a time and checks who gets the
 * assists, putouts, errors and double plays. Each table row places the ball and the runners,
 * scripts the random draws, calls one play method and lists the expected credits and outs. The
 * loop must set up, take the snapshot, script the draws and then play, because credits are
 * measured as the change since the snapshot.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/game/GameTestSupport.h"

namespace {

using Credits = GameSituation::Credits;

struct PlayCase {
    const char* name;
    std::function<void(CGame&, GameSituation&)> setUp;
    // Raw generator values in the order the play draws them. HEADS and LOWEST are both 0, TAILS
    // and HIGHEST both CRT_RAND_MAX; the name only tells which kind of draw is meant.
    std::vector<int> raws;
    std::function<void(CGame&)> play;
    std::vector<std::pair<int, Credits>> credits;  // every position not listed gets nothing
    int outs;
};

// Bases not asked for are emptied, so no runner stays on from the game as built. The runners are
// three different men, none of them the batter.
void Bases(CGame& g, GameSituation& s, bool first, bool second, bool third) {
    g.m_runnerOnFirst = first ? s.Runner(0) : nullptr;
    g.m_runnerOnSecond = second ? s.Runner(1) : nullptr;
    g.m_runnerOnThird = third ? s.Runner(2) : nullptr;
}

// Call this before the play: CheckFieldingError refuses an error when the ball type is 1 or the
// outcome has already changed, so both are zeroed to let a row script a boot. Outs start at 0,
// which makes a row's outs the ones made on the play itself.
void Ball(CGame& g, int fielder, int zone) {
    g.m_ballFielder = fielder;
    g.m_groundBallZone = zone;
    g.m_ballZone = zone;
    g.m_battedBallType = 0;
    g.m_outcomeChanged = 0;
    g.m_outs = 0;
    g.m_alignment = OPT_NORMAL_ALIGNMENT;
}

}  // namespace

// Each multiple play credits exactly the fielders it names, and nobody else.
TEST(MultiplePlays, CreditExactlyTheDocumentedFielders) {
    // Credits read assists, putouts, errors, double plays: {1, 0, 0, 1} is an assist and a share
    // in one double play. The booted ball repeats the first row's opening two draws, but a third
    // of LOWEST instead of HIGHEST gives the shortstop an error, and a fourth draw follows. The
    // lambdas capture nothing, so the table can stand before any game exists.
    const std::vector<PlayCase> cases = {
        {"ordinary double play from the shortstop",
         [](CGame& g, GameSituation& s) { Ball(g, POS_SS, 4); Bases(g, s, true, false, false); },
         {HIGHEST, LOWEST, HIGHEST}, [](CGame& g) { g.PlayDoublePlay(); },
         {{POS_SS, {1, 0, 0, 1}}, {POS_2B, {1, 1, 0, 1}}, {POS_1B, {0, 1, 0, 1}}}, 2},
        {"second baseman steps on second himself",
         [](CGame& g, GameSituation& s) { Ball(g, POS_2B, 6); Bases(g, s, true, false, false); },
         {LOWEST, LOWEST, HIGHEST}, [](CGame& g) { g.PlayDoublePlay(); },
         {{POS_2B, {1, 1, 0, 1}}, {POS_1B, {0, 1, 0, 1}}}, 2},
        {"around the horn through third",
         [](CGame& g, GameSituation& s) { Ball(g, POS_3B, 1); Bases(g, s, true, true, false); },
         {HEADS, LOWEST, HIGHEST}, [](CGame& g) { g.PlayDoublePlay(); },
         {{POS_3B, {1, 1, 0, 1}}, {POS_1B, {0, 1, 0, 1}}}, 2},
        {"pitcher home to first with the bases loaded",
         [](CGame& g, GameSituation& s) { Ball(g, POS_P, 5); Bases(g, s, true, true, true); },
         {HEADS, LOWEST}, [](CGame& g) { g.PlayDoublePlay(); },
         {{POS_P, {1, 1, 0, 1}}, {POS_C, {1, 1, 0, 1}}, {POS_1B, {0, 1, 0, 1}}}, 2},
        {"double play ball booted: only the error",
         [](CGame& g, GameSituation& s) { Ball(g, POS_SS, 4); Bases(g, s, true, false, false); },
         {HIGHEST, LOWEST, LOWEST, LOWEST}, [](CGame& g) { g.PlayDoublePlay(); },
         {{POS_SS, {0, 0, 1, 0}}}, 0},
        {"ground-ball triple play from the shortstop",
         [](CGame& g, GameSituation& s) { Ball(g, POS_SS, 4); Bases(g, s, true, false, true); },
         {LOWEST}, [](CGame& g) { g.PlayTriplePlay(); },
         {{POS_SS, {1, 1, 0, 1}}, {POS_2B, {1, 1, 0, 1}}, {POS_1B, {1, 1, 0, 1}}, {POS_C, {0, 1, 0, 1}}}, 3},
        {"line drive to the shortstop doubles the runner off second",
         [](CGame& g, GameSituation& s) { Ball(g, POS_SS, 4); Bases(g, s, false, true, false); },
         {TAILS}, [](CGame& g) { g.PlayLineDriveDoublePlay(2); },
         {{POS_SS, {1, 1, 0, 1}}, {POS_2B, {0, 1, 0, 1}}}, 2},
        {"right fielder doubles the runner off first",
         [](CGame& g, GameSituation& s) { Ball(g, POS_RF, 6); Bases(g, s, true, false, false); },
         {}, [](CGame& g) { g.PlayLineDriveDoublePlay(1); },
         {{POS_RF, {1, 1, 0, 1}}, {POS_1B, {0, 1, 0, 1}}}, 2},
        {"first baseman's line-drive triple play goes through the shortstop",
         [](CGame& g, GameSituation& s) { Ball(g, POS_1B, 8); Bases(g, s, true, true, false); },
         {}, [](CGame& g) { g.PlayLineDriveTriplePlay(); },
         {{POS_1B, {1, 2, 0, 2}}, {POS_SS, {1, 1, 0, 1}}}, 3},
        {"force at home with the bases loaded",
         [](CGame& g, GameSituation& s) { Ball(g, POS_SS, 4); Bases(g, s, true, true, true); },
         {LOWEST, HIGHEST}, [](CGame& g) { g.PlayForceAtHome(false); },
         {{POS_SS, {1, 0, 0, 0}}, {POS_C, {0, 1, 0, 0}}}, 1},
    };
    for (const PlayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each row keeps credits, outs and runners of one play out of the next.
        GameSituation s;
        CGame& g = s.Game();
        c.setUp(g, s);
        s.Snapshot();
        ScriptRandomValues(c.raws);
        c.play(g);
        // A value left over means the play drew fewer times than the row says, so it took another
        // path than the one described.
        EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
        EXPECT_EQ(g.m_outs, c.outs);
        for (int pos = 1; pos <= 9; ++pos) {
            // Starting from zero makes an unlisted position a check too: a stray assist there
            // fails the row.
            Credits expected{0, 0, 0, 0};
            for (const auto& [p, credit] : c.credits)
                if (p == pos) expected = credit;
            Credits got = s.CreditsAt(pos);
            EXPECT_TRUE(got == expected) << "position " << pos << ": A" << got.a << " PO" << got.po << " E" << got.e
                                         << " DP" << got.dp;
        }
    }
}

TEST(MultiplePlays, GroundBallDoublePlayCountsInTheSeasonBlocks) {
    GameSituation s;
    CGame& g = s.Game();
    Ball(g, POS_SS, 4);
    Bases(g, s, true, false, false);
    // Both totals are read before the play, as the test asks only for a rise of one, whatever the
    // season lines held.
    int gdp = g.m_batter->m_seasonBatting.m_groundedIntoDoublePlays;
    int induced = g.m_pitcher->m_seasonPitching.m_doublePlaysInduced;
    // The same draws as the table's ordinary double play from the shortstop, so the ball is
    // fielded cleanly and both outs are made.
    ScriptRandomValues({HIGHEST, LOWEST, HIGHEST});
    g.PlayDoublePlay();
    EXPECT_EQ(g.m_batter->m_seasonBatting.m_groundedIntoDoublePlays, gdp + 1);
    EXPECT_EQ(g.m_pitcher->m_seasonPitching.m_doublePlaysInduced, induced + 1);
}
