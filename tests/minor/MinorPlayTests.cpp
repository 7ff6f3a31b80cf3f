#include <gtest/gtest.h>

#include <set>

#include "tests/minor/MinorTestSupport.h"

// ---- End of innings and of the game ----------------------------------------

TEST(MinorPlay, NinthInningEndings) {
    struct Case {
        int battingSide, away, home;
        bool over;
        int inningAfter;
    } cases[] = {
        {0, 2, 4, true, 9},    // top of the ninth with the home side ahead: no home half
        {1, 4, 2, true, 10},   // bottom of the ninth, home side behind
        {1, 3, 3, false, 10},  // tied: an extra inning
        {0, 3, 3, false, 9},   // top of the ninth tied: the home half is played
    };
    for (const Case& c : cases) {
        MinorSituation s;
        CMinorGame& g = s.Game();
        g.m_inning = 9;
        g.m_battingSide = c.battingSide;
        g.m_fieldingSide = 1 - c.battingSide;
        g.m_runs[0] = c.away;
        g.m_runs[1] = c.home;
        g.m_outs = 3;
        g.NextBatter();
        EXPECT_EQ(g.m_gameOver != 0, c.over) << c.battingSide << " " << c.away << "-" << c.home;
        EXPECT_EQ(g.m_inning, c.inningAfter);
        EXPECT_EQ(g.m_outs, 0);
    }
}

// A walk with the bases loaded in the bottom of the ninth of a tie forces the
// winning run home and ends the game at once.
TEST(MinorPlay, BasesLoadedWalkEndsTiedNinth) {
    MinorSituation s;
    CMinorGame& g = s.Game();
    s.HomeBats(9, 3, 3);
    CPlayer* batter = g.m_batter;
    CPlayer* third = s.Runner(2);
    s.Bases(s.Runner(0), s.Runner(1), third);
    const int rbi = s.LevelBatting(batter).m_rbi;
    const int walks = s.LevelBatting(batter).m_walks;
    g.ResolvePlateAppearance(CMinorGame::MINOR_WALK);
    ASSERT_EQ(g.m_scoredRunners.size(), 1u);
    EXPECT_EQ(g.m_scoredRunners[0], third);
    EXPECT_EQ(g.m_runs[1], 4);
    EXPECT_EQ(s.LevelBatting(batter).m_rbi, rbi + 1);
    EXPECT_EQ(s.LevelBatting(batter).m_walks, walks + 1);
    EXPECT_EQ(g.m_runnerOnFirst, batter);
    g.NextBatter();
    EXPECT_TRUE(g.m_gameOver);
}

// A bases-loaded home run as a walk-off scores all four.
TEST(MinorPlay, GrandSlamWalkOffScoresFour) {
    MinorSituation s;
    CMinorGame& g = s.Game();
    s.HomeBats(9, 3, 3);
    CPlayer* batter = g.m_batter;
    s.Bases(s.Runner(0), s.Runner(1), s.Runner(2));
    const int rbi = s.LevelBatting(batter).m_rbi;
    g.ResolvePlateAppearance(CMinorGame::MINOR_HOME_RUN);
    EXPECT_EQ(g.m_scoredRunners.size(), 4u);
    EXPECT_EQ(g.m_scoredRunners.back(), batter);
    EXPECT_EQ(g.m_runs[1], 7);
    EXPECT_EQ(s.LevelBatting(batter).m_rbi, rbi + 4);
    EXPECT_TRUE(g.BasesEmpty());
}

// Draws of the outcome in fixed situations, many times over.
TEST(MinorPlay, OutcomeDrawRules) {
    MinorSituation s;
    CMinorGame& g = s.Game();
    s.HomeBats(9, 3, 3);
    s.Bases(nullptr, s.Runner(0), nullptr);
    CrtSrand(21);
    auto draw = [&](int pitcherOption, int offenseOption) {
        std::set<int> seen;
        g.m_pitcherOption = pitcherOption;
        g.m_offenseOption = offenseOption;
        for (int i = 0; i < 3000; ++i) seen.insert(g.DrawPlateAppearanceOutcome());
        return seen;
    };
    // The winning run on second: a double or triple is only a single.
    std::set<int> swing = draw(CMinorGame::OPT_PITCH, CMinorGame::OPT_SWING_AWAY);
    EXPECT_FALSE(swing.count(2));
    EXPECT_FALSE(swing.count(3));
    EXPECT_TRUE(swing.count(1));
    EXPECT_TRUE(swing.count(4));
    // An intentional walk stays a walk unless the drawn kind was a double or
    // triple (catcher's interference is decided before any option counts).
    std::set<int> walk = draw(CMinorGame::OPT_INTENTIONAL_WALK, CMinorGame::OPT_SWING_AWAY);
    walk.erase(9);
    EXPECT_EQ(walk, (std::set<int>{1, 5}));
    // On the hit-and-run neither a walk nor a strikeout can be drawn.
    s.HomeBats(3, 0, 0);
    std::set<int> hitAndRun = draw(CMinorGame::OPT_PITCH, CMinorGame::OPT_HIT_AND_RUN);
    EXPECT_FALSE(hitAndRun.count(5));
    EXPECT_FALSE(hitAndRun.count(7));
    EXPECT_TRUE(hitAndRun.count(10));
}

// ---- Strategy plays ----------------------------------------------------------

TEST(MinorPlay, WildThrowOnStealOfSecondScoresUnearnedRun) {
    MinorSituation s;
    CMinorGame& g = s.Game();
    CPlayer* stealer = s.Runner(0);
    CPlayer* third = s.Runner(1);
    s.Bases(stealer, nullptr, third);
    stealer->m_speed = 3;
    g.m_pitcher->m_holdRunners = 1;
    g.GetFielder(2)->m_positionFieldingPct[2] = 0.99;
    g.m_pitcherOption = CMinorGame::OPT_PITCH;
    g.m_offenseOption = CMinorGame::OPT_STEAL_SECOND;
    const int earned = s.LevelPitching(g.m_pitcher).m_earnedRuns;
    const int runs = s.LevelPitching(g.m_pitcher).m_runs;
    const int steals = s.LevelBatting(stealer).m_stolenBases;
    ScriptRandomValues({LOWEST, LOWEST, HIGHEST});
    EXPECT_TRUE(g.AttemptStealOfSecond());
    EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
    EXPECT_EQ(g.m_runnerOnThird, stealer);
    EXPECT_EQ(g.m_runnerOnFirst, nullptr);
    EXPECT_EQ(g.m_runs[0], 1);
    EXPECT_EQ(s.LevelPitching(g.m_pitcher).m_runs, runs + 1);
    EXPECT_EQ(s.LevelPitching(g.m_pitcher).m_earnedRuns, earned);
    EXPECT_EQ(s.LevelBatting(stealer).m_stolenBases, steals + 1);
    EXPECT_TRUE(g.m_stealAttempted);
    EXPECT_FALSE(g.m_errorOnPlay);
}

namespace {

// A runner on first alone steals second and the catcher's wild throw carries
// him on to third.
bool StealThrowCarriesToThird(MinorSituation& s, CPlayer* stealer) {
    CMinorGame& g = s.Game();
    s.Bases(stealer, nullptr, nullptr);
    stealer->m_speed = 3;
    g.m_pitcher->m_holdRunners = 1;
    g.GetFielder(2)->m_positionFieldingPct[2] = 0.99;
    g.m_pitcherOption = CMinorGame::OPT_PITCH;
    g.m_offenseOption = CMinorGame::OPT_STEAL_SECOND;
    ScriptRandomValues({LOWEST, LOWEST, HIGHEST});
    return g.AttemptStealOfSecond() && g.m_runnerOnThird == stealer;
}
// A single to the outfield, out of the fielder's reach, no throw on it.
void SingleToTheOutfield(CMinorGame& g) {
    ScriptRandomValues(std::vector<int>(12, HIGHEST));
    g.ResolvePlateAppearance(CMinorGame::MINOR_SINGLE);
}
// The bases loaded with the runner given on third, and a walk.
void WalkWithTheBasesLoaded(MinorSituation& s, CPlayer* onThird) {
    s.Bases(s.Runner(1), s.Runner(2), onThird);
    ScriptRandomValues({HIGHEST});
    s.Game().ResolvePlateAppearance(CMinorGame::MINOR_WALK);
}

}  // namespace

// The catcher's wild throw carries a runner who stole second on to third;
// the inning rebuilt without it stands him on second. A single brings him
// home from there, earned; a walk or a sacrifice that scores him would not
// have, and a runner who reached on a misplay is unearned however he scores.
TEST(MinorPlay, ARunnerAStealThrowCarriedScoresEarnedOnlyOnAHitThatWouldHaveBroughtHimHome) {
    enum Next { SINGLE, WALK_BASES_LOADED, SACRIFICE };
    struct Case {
        const char* name;
        Next next;
        bool reachedOnError;
        bool earned;
    };
    const Case cases[] = {
        {"single", SINGLE, false, true},
        {"single, reached on a misplay", SINGLE, true, false},
        {"walk with the bases loaded", WALK_BASES_LOADED, false, false},
        {"sacrifice bunt", SACRIFICE, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MinorSituation s;
        CMinorGame& g = s.Game();
        CPlayer* stealer = s.Runner(0);
        stealer->m_reachedOnError = c.reachedOnError;
        ASSERT_TRUE(StealThrowCarriesToThird(s, stealer));
        g.m_offenseOption = CMinorGame::OPT_SWING_AWAY;
        const int runs = s.LevelPitching(g.m_pitcher).m_runs;
        const int earned = s.LevelPitching(g.m_pitcher).m_earnedRuns;
        switch (c.next) {
            case SINGLE:
                SingleToTheOutfield(g);
                break;
            case WALK_BASES_LOADED:
                WalkWithTheBasesLoaded(s, stealer);
                break;
            case SACRIFICE:
                // Laid down to the catcher and the batter thrown out.
                s.Bases(nullptr, s.Runner(1), stealer);
                g.m_balls = 1;
                g.m_batter->m_speed = 1;
                ScriptRandomValues({LOWEST, Raw(100, 50), LOWEST});
                g.PlayBunt(0);
                ASSERT_EQ(ScriptedRandomValuesLeft(), 0);
                ASSERT_EQ(g.m_runnerOnFirst, nullptr);
                break;
        }
        ASSERT_NE(g.m_runnerOnThird, stealer);
        EXPECT_EQ(s.LevelPitching(g.m_pitcher).m_runs, runs + 1);
        EXPECT_EQ(s.LevelPitching(g.m_pitcher).m_earnedRuns, earned + (c.earned ? 1 : 0));
    }
}

// A pinch runner takes the man he runs for as he stood: the mark of his
// reaching on a misplay (never a mark of the bench man's own from an earlier
// game) and the base a steal throw carried him. He then scores as that man
// would have: unearned after a misplay however he comes home, earned on a
// hit that would have brought the carried man home, unearned on a walk.
TEST(MinorPlay, APinchRunnerScoresTheRunOfTheManHeRunsFor) {
    enum Next { SINGLE, WALK_BASES_LOADED };
    struct Case {
        const char* name;
        bool reachedOnError;
        bool carriedByStealThrow;
        Next next;
        bool earned;
    };
    const Case cases[] = {
        {"reached cleanly, single", false, false, SINGLE, true},
        {"reached on a misplay, single", true, false, SINGLE, false},
        {"carried by a steal throw, single", false, true, SINGLE, true},
        {"carried by a steal throw, walk", false, true, WALK_BASES_LOADED, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MinorSituation s;
        CMinorGame& g = s.Game();
        CTeam* team = s.Batting();
        CPlayer* runner = s.Runner(0);
        runner->m_reachedOnError = c.reachedOnError;
        if (c.carriedByStealThrow) {
            ASSERT_TRUE(StealThrowCarriesToThird(s, runner));
        } else {
            s.Bases(nullptr, nullptr, runner);
        }
        ASSERT_EQ(g.m_runnerOnThird, runner);

        CPlayer* pinch = nullptr;
        for (int i = 0; i < team->m_roster.GetSize() && !pinch; ++i) {
            CPlayer* p = team->m_roster[i];
            if (!p->m_isPitcher && p->m_gameStatus == CPlayer::STATUS_AVAILABLE && !MinorLineupHasPlayer(team, p->m_id))
                pinch = p;
        }
        ASSERT_NE(pinch, nullptr);
        pinch->m_reachedOnError = !c.reachedOnError;
        int spot = 0;
        while (spot < 9 && team->m_battingOrder[spot].m_playerId != runner->m_id) ++spot;
        ASSERT_LT(spot, 9);
        g.PutPlayerInLineup(spot, pinch->m_id, 12, team, g.m_battingSide);
        ASSERT_EQ(g.m_runnerOnThird, pinch);

        g.m_offenseOption = CMinorGame::OPT_SWING_AWAY;
        const int runs = s.LevelPitching(g.m_pitcher).m_runs;
        const int earned = s.LevelPitching(g.m_pitcher).m_earnedRuns;
        if (c.next == SINGLE)
            SingleToTheOutfield(g);
        else
            WalkWithTheBasesLoaded(s, pinch);
        ASSERT_NE(g.m_runnerOnThird, pinch);
        EXPECT_EQ(s.LevelPitching(g.m_pitcher).m_runs, runs + 1);
        EXPECT_EQ(s.LevelPitching(g.m_pitcher).m_earnedRuns, earned + (c.earned ? 1 : 0));
    }
}

TEST(MinorPlay, CaughtStealingForThirdOutKeepsTheBatterUp) {
    MinorSituation s;
    CMinorGame& g = s.Game();
    CPlayer* runner = s.Runner(0);
    s.Bases(runner, nullptr, nullptr);
    runner->m_speed = 3;
    runner->m_stealing = 3;
    g.m_pitcher->m_holdRunners = 1;
    g.GetFielder(2)->m_positionFieldingPct[2] = 0.99;
    g.m_outs = 2;
    g.m_offenseOption = CMinorGame::OPT_STEAL_SECOND;
    const int spot = g.m_battingSpot[0];
    ScriptRandomValues({LOWEST, LOWEST, LOWEST, HIGHEST});
    EXPECT_TRUE(g.AttemptStealOfSecond());
    EXPECT_EQ(g.m_outs, 3);
    EXPECT_TRUE(g.m_keepBattingSpot);
    g.NextBatter();
    EXPECT_EQ(g.m_battingSide, 1);
    EXPECT_EQ(g.m_battingSpot[0], spot);  // he leads off the next inning
}

TEST(MinorPlay, SlowRunnerNeverGetsHisJumpUnlessTheHitAndRunIsOn) {
    MinorSituation s;
    CMinorGame& g = s.Game();
    CPlayer* runner = s.Runner(0);
    s.Bases(runner, nullptr, nullptr);
    runner->m_speed = 0;
    g.m_pitcher->m_holdRunners = 1;
    g.GetFielder(2)->m_positionFieldingPct[2] = 0.99;
    g.m_offenseOption = CMinorGame::OPT_STEAL_SECOND;
    ScriptRandomValues({LOWEST, LOWEST});
    EXPECT_FALSE(g.AttemptStealOfSecond());
    EXPECT_TRUE(g.m_stealAttempted);
    EXPECT_EQ(g.m_stealPitch[0] + g.m_stealPitch[1], 1);  // the pitch stays counted
    g.m_stealAttempted = 0;
    g.m_offenseOption = CMinorGame::OPT_HIT_AND_RUN;
    ScriptRandomValues({LOWEST, HIGHEST, LOWEST, LOWEST});
    EXPECT_TRUE(g.AttemptStealOfSecond());
    EXPECT_EQ(g.m_runnerOnSecond, runner);
}

TEST(MinorPlay, SqueezeWithTwoRunnersScoresBothWithoutRbi) {
    MinorSituation s;
    CMinorGame& g = s.Game();
    CPlayer* batter = g.m_batter;
    CPlayer* second = s.Runner(0);
    CPlayer* third = s.Runner(1);
    s.Bases(nullptr, second, third);
    batter->m_sacrificeBunt = 0;
    third->m_speed = 5;
    g.GetFielder(1)->m_positionRatings[1] = 1;
    g.m_alignment = CMinorGame::ALIGN_NORMAL;
    const int rbi = s.LevelBatting(batter).m_rbi;
    const int hits = s.LevelBatting(batter).m_hits;
    // Count 0-0, the pitcher fields it, c = 50 against 30 and 67.
    ScriptRandomValues({LOWEST, LOWEST, LOWEST, Raw(100, 50)});
    EXPECT_TRUE(g.PlayBunt(2));
    EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
    EXPECT_EQ(g.m_runs[0], 2);
    EXPECT_EQ(s.LevelBatting(batter).m_rbi, rbi);
    EXPECT_EQ(s.LevelBatting(batter).m_hits, hits + 1);
    EXPECT_EQ(g.m_runnerOnFirst, batter);
    EXPECT_EQ(g.m_runnerOnSecond, nullptr);
    EXPECT_EQ(g.m_runnerOnThird, nullptr);
}

TEST(MinorPlay, TwoFouledBuntsLeaveTwoStrikesForTheSameBatter) {
    MinorSituation s;
    CMinorGame& g = s.Game();
    s.Bases(s.Runner(0), nullptr, nullptr);
    g.m_batter->m_sacrificeBunt = 2;
    ScriptRandomValues({LOWEST, LOWEST, LOWEST, LOWEST, HIGHEST});
    EXPECT_TRUE(g.PlayBunt(0));
    EXPECT_EQ(g.m_strikes, 2);
    EXPECT_EQ(g.m_stealPitch[1], 2);
    EXPECT_TRUE(g.m_playHandled);
    EXPECT_EQ(g.m_outs, 0);
    EXPECT_NE(g.m_runnerOnFirst, nullptr);
    // The offence swings away with two strikes on the batter.
    g.ChooseOffenseOption();
    EXPECT_EQ(g.m_offenseOption, CMinorGame::OPT_SWING_AWAY);
}

TEST(MinorPlay, NoWildPitchPassedBallOrBalkWithBasesEmpty) {
    MinorSituation s;
    CMinorGame& g = s.Game();
    ScriptRandomValues({LOWEST, LOWEST, LOWEST});
    for (int kind = 0; kind < 3; ++kind) EXPECT_FALSE(g.CheckWildPitchPassedBallBalk(kind));
    EXPECT_EQ(ScriptedRandomValuesLeft(), 3);
    // With a runner a wild pitch moves him up and counts against the pitcher.
    CPlayer* runner = s.Runner(0);
    s.Bases(runner, nullptr, nullptr);
    const int wild = s.LevelPitching(g.m_pitcher).m_wildPitches;
    ScriptRandomValues({LOWEST});
    EXPECT_TRUE(g.CheckWildPitchPassedBallBalk(0));
    EXPECT_EQ(g.m_runnerOnSecond, runner);
    EXPECT_EQ(s.LevelPitching(g.m_pitcher).m_wildPitches, wild + 1);
    EXPECT_GE(g.m_stealPitch[0], 1);
}

// ---- Hits, strikeouts and errors ------------------------------------------------

TEST(MinorPlay, GuardedLinesTurnAGroundSingleIntoABallToTheCornerMan) {
    MinorSituation s;
    CMinorGame& g = s.Game();
    g.m_batterBatsRight = 1;
    g.m_alignment = CMinorGame::ALIGN_GUARD_LINES;
    ScriptRandomValues({LOWEST, LOWEST, HIGHEST});
    g.PlaySingle();
    EXPECT_TRUE(g.m_redirected);
    EXPECT_EQ(g.m_redirectOutcome, CMinorGame::MINOR_BALL_IN_PLAY);
    EXPECT_EQ(g.m_redirectFielder, 5);
    EXPECT_EQ(g.m_redirectZone, 1);
    EXPECT_EQ(g.m_redirectFromOutfield, 0);
}

TEST(MinorPlay, DroppedThirdStrikeWithRunnerOnSecondCreditsNobody) {
    MinorSituation s;
    CMinorGame& g = s.Game();
    CPlayer* batter = g.m_batter;
    CPlayer* runner = s.Runner(0);
    s.Bases(nullptr, runner, nullptr);
    g.m_balls = 1;
    const CBattingLine before = s.LevelBatting(batter);
    const CPitchingLine pitcherBefore = s.LevelPitching(g.m_pitcher);
    ScriptRandomValues({LOWEST});
    g.PlayStrikeout();
    EXPECT_EQ(g.m_runnerOnFirst, batter);
    EXPECT_EQ(g.m_runnerOnThird, runner);
    EXPECT_EQ(g.m_outs, 0);
    EXPECT_EQ(s.LevelBatting(batter).m_plateAppearances, before.m_plateAppearances);
    EXPECT_EQ(s.LevelBatting(batter).m_strikeouts, before.m_strikeouts);
    EXPECT_EQ(s.LevelPitching(g.m_pitcher).m_strikeouts, pitcherBefore.m_strikeouts);
    EXPECT_EQ(s.LevelPitching(g.m_pitcher).m_battersFaced, pitcherBefore.m_battersFaced);
}

TEST(MinorPlay, FieldingErrors) {
    MinorSituation s;
    CMinorGame& g = s.Game();
    // A ball hit hard, or a handed-on play, is never an error: no draw at all.
    g.m_battedBallType = 1;
    ScriptRandomValues({LOWEST});
    EXPECT_FALSE(g.CheckFieldingError(6, 0, 1));
    g.m_battedBallType = 0;
    g.m_redirected = 1;
    EXPECT_FALSE(g.CheckFieldingError(6, 0, 1));
    EXPECT_EQ(ScriptedRandomValuesLeft(), 1);
    g.m_redirected = 0;
    ClearRandomScript();
    // A throw home on a close play: an error about one time in three.
    CPlayer* third = s.Runner(0);
    g.GetFielder(7)->m_positionFieldingPct[7] = 0.98;
    s.Bases(nullptr, nullptr, third);
    ScriptRandomValues({Raw(1000, 327)});
    EXPECT_TRUE(g.CheckFieldingError(7, 0, 4));
    ASSERT_EQ(g.m_scoredRunners.size(), 1u);
    EXPECT_EQ(g.m_scoredRunners[0], third);
    EXPECT_TRUE(g.m_errorOnPlay);
    s.Bases(nullptr, nullptr, third);
    g.m_scoredRunners.clear();
    ScriptRandomValues({Raw(1000, 328)});
    EXPECT_FALSE(g.CheckFieldingError(7, 0, 4));
    EXPECT_EQ(g.m_runnerOnThird, third);
}

// ---- Balls in play ----------------------------------------------------------------

TEST(MinorPlay, InfieldInWithBasesLoadedForcesAtHome) {
    MinorSituation s;
    CMinorGame& g = s.Game();
    CPlayer* batter = g.m_batter;
    CPlayer* first = s.Runner(0);
    CPlayer* second = s.Runner(1);
    s.Bases(first, second, s.Runner(2));
    g.m_batterBatsRight = 1;
    g.m_alignment = CMinorGame::ALIGN_INFIELD_IN;
    g.GetFielder(5)->m_positionFieldingPct[5] = 0.95;
    ScriptRandomValues({LOWEST, LOWEST, HIGHEST, HEADS, LOWEST, HIGHEST, LOWEST, HIGHEST});
    g.PlayBallInPlay();
    EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
    EXPECT_EQ(g.m_outs, 1);
    EXPECT_TRUE(g.m_scoredRunners.empty());
    EXPECT_EQ(g.m_runnerOnThird, second);
    EXPECT_EQ(g.m_runnerOnSecond, first);
    EXPECT_EQ(g.m_runnerOnFirst, batter);
}

TEST(MinorPlay, HomeToFirstDoublePlayLeavesSecondAndThird) {
    MinorSituation s;
    CMinorGame& g = s.Game();
    CPlayer* first = s.Runner(0);
    CPlayer* second = s.Runner(1);
    s.Bases(first, second, s.Runner(2));
    g.m_batterBatsRight = 1;
    g.m_alignment = CMinorGame::ALIGN_NORMAL;
    ScriptRandomValues({LOWEST, HIGHEST, HIGHEST, HEADS, LOWEST, HIGHEST, LOWEST, LOWEST});
    g.PlayBallInPlay();
    EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
    EXPECT_TRUE(g.m_doublePlay);
    EXPECT_EQ(g.m_outs, 2);
    EXPECT_EQ(g.m_runnerOnFirst, nullptr);
    EXPECT_EQ(g.m_runnerOnSecond, first);
    EXPECT_EQ(g.m_runnerOnThird, second);
    EXPECT_TRUE(g.m_scoredRunners.empty());
}
