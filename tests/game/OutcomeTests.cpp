#include <gtest/gtest.h>

#include <map>

#include "tests/game/GameTestSupport.h"

namespace {

// The home side at bat in the bottom of the ninth, tied.
void BottomOfTheNinthTied(CGame& g) {
    g.m_inning = 9;
    g.m_battingSide = 1;
    g.m_fieldingSide = 0;
    g.m_runs[0] = g.m_runs[1] = 3;
    g.m_batter = g.m_teams[1]->FindPlayer(g.m_teams[1]->m_battingOrder[0].m_playerId);
    g.m_pitcher = g.m_teams[0]->m_fielders[0];
}

std::map<int, int> Tally(CGame& g, int draws, unsigned seed) {
    CrtSrand(seed);
    std::map<int, int> tally;
    for (int i = 0; i < draws; ++i) ++tally[g.DrawPlateAppearanceOutcome()];
    return tally;
}

}  // namespace

TEST(PlateAppearanceOutcome, CatchersInterferenceIsDrawnBeforeTheIntentionalWalk) {
    GameSituation s;
    CGame& g = s.Game();
    g.m_pitcherOption = OPT_INTENTIONAL_WALK;
    g.m_offenseOption = OPT_SWING_AWAY;
    ScriptRandomValues({RawFor(58666, 9)});
    EXPECT_EQ(g.DrawPlateAppearanceOutcome(), OUTCOME_INTERFERENCE);
    EXPECT_EQ(ScriptedRandomValuesLeft(), 0);

    // Otherwise the order stands, though every draw is still made; in a tied
    // bottom of the ninth with a runner on second it stays a walk.
    BottomOfTheNinthTied(g);
    g.m_runnerOnSecond = s.Runner(1);
    ScriptRandomValues({RawFor(58666, 10), HIGHEST, HIGHEST});
    EXPECT_EQ(g.DrawPlateAppearanceOutcome(), OUTCOME_WALK);
    EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
}

TEST(PlateAppearanceOutcome, HitAndRunRemovesWalksAndStrikeouts) {
    GameSituation s;
    CGame& g = s.Game();
    g.m_pitcherOption = OPT_PITCH;
    g.m_offenseOption = OPT_SWING_AWAY;
    std::map<int, int> plain = Tally(g, 3000, 3);
    EXPECT_GT(plain[OUTCOME_WALK], 0);
    EXPECT_GT(plain[OUTCOME_STRIKEOUT], 0);
    g.m_offenseOption = OPT_HIT_AND_RUN;
    std::map<int, int> hitAndRun = Tally(g, 3000, 3);
    EXPECT_EQ(hitAndRun[OUTCOME_WALK], 0);
    EXPECT_EQ(hitAndRun[OUTCOME_STRIKEOUT], 0);
    EXPECT_GT(hitAndRun[OUTCOME_BALL_IN_PLAY], 0);
}

TEST(PlateAppearanceOutcome, WalkOffSituationTurnsExtraBaseHitsIntoSingles) {
    GameSituation s;
    CGame& g = s.Game();
    g.m_pitcherOption = OPT_PITCH;
    g.m_offenseOption = OPT_SWING_AWAY;
    BottomOfTheNinthTied(g);
    g.m_runnerOnSecond = s.Runner(1);
    std::map<int, int> walkOff = Tally(g, 4000, 5);
    EXPECT_EQ(walkOff[OUTCOME_DOUBLE] + walkOff[OUTCOME_TRIPLE], 0);
    EXPECT_GT(walkOff[OUTCOME_SINGLE], 0);
    g.m_runnerOnSecond = nullptr;
    g.m_runnerOnFirst = s.Runner(1);
    std::map<int, int> firstOnly = Tally(g, 4000, 5);
    EXPECT_GT(firstOnly[OUTCOME_DOUBLE], 0);
}

TEST(PlateAppearanceOutcome, APitcherOverHisLimitTires) {
    GameSituation s;
    CGame& g = s.Game();
    CPlayer* pitcher = g.m_pitcher;
    pitcher->m_pitchLimit = 80;
    pitcher->m_pitchCount = 80;
    pitcher->m_gameStatus = STATUS_IN_GAME;
    g.DrawPlateAppearanceOutcome();
    EXPECT_EQ(pitcher->m_gameStatus, STATUS_IN_GAME);
    pitcher->m_pitchCount = 81;
    g.DrawPlateAppearanceOutcome();
    EXPECT_EQ(pitcher->m_gameStatus, STATUS_TIRED);

    // Twenty pitches over: a tired pitcher gives up more walks and hits.
    pitcher->m_pitchCount = 0;
    std::map<int, int> fresh = Tally(g, 4000, 9);
    pitcher->m_pitchCount = 100;
    std::map<int, int> tired = Tally(g, 4000, 9);
    int freshOn = fresh[1] + fresh[2] + fresh[3] + fresh[4] + fresh[5];
    int tiredOn = tired[1] + tired[2] + tired[3] + tired[4] + tired[5];
    EXPECT_GT(tiredOn, freshOn);
}

// Rating blocks or league totals without the counts a rate divides by give a
// rate of nothing, never a division by zero.
TEST(PlateAppearanceOutcome, EmptyRatingsAndLeagueTotalsDrawValidOutcomes) {
    GameSituation s;
    CGame& g = s.Game();
    g.m_pitcherOption = OPT_PITCH;
    g.m_offenseOption = OPT_SWING_AWAY;
    for (CPitchingLine& block : g.m_pitcher->m_pitchingRatings) block = CPitchingLine();
    g_league->m_leagueTotals.m_hitByPitch = 0;
    g_league->m_leagueTotals.m_triples = 0;
    CrtSrand(12);
    for (int i = 0; i < 500; ++i) {
        int outcome = g.DrawPlateAppearanceOutcome();
        EXPECT_TRUE((outcome >= 1 && outcome <= 7) || outcome == 9 || outcome == 10) << outcome;
    }
}
