#include <gtest/gtest.h>

#include "tests/game/GameTestSupport.h"

TEST(Resolution, OrderedBuntIsRoutedByTheBases) {
    struct Case {
        const char* name;
        bool first, second, third;
        int outs;
        bool sacrifice;     // a sacrifice is laid down
        bool buntForHit;    // a bunt for a hit is laid down
    };
    const Case cases[] = {
        {"runner on first", true, false, false, 0, true, false},
        {"runners on first and third", true, false, true, 1, true, false},
        {"bases empty", false, false, false, 0, false, true},
        {"two outs, runner on second", false, true, false, 2, false, true},
        {"bases loaded", true, true, true, 0, false, false},
        {"runner on third, first open", false, false, true, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSituation s;
        CGame& g = s.Game();
        g.m_runnerOnFirst = c.first ? s.Runner(0) : nullptr;
        g.m_runnerOnSecond = c.second ? s.Runner(1) : nullptr;
        g.m_runnerOnThird = c.third ? s.Runner(2) : nullptr;
        g.m_outs = c.outs;
        g.m_offenseOption = OPT_BUNT;
        g.m_pitcherOption = OPT_PITCH;
        CPlayer* batter = g.m_batter;
        int sacrifices = batter->m_gameBatting.m_sacrificeHits;
        int pitches = g.m_pitcher->m_pitchCount;
        int hits = g.m_hits[g.m_battingSide];
        CrtSrand(4);
        g.ResolvePlateAppearance(OUTCOME_BALL_IN_PLAY);
        if (!c.sacrifice) { EXPECT_EQ(batter->m_gameBatting.m_sacrificeHits, sacrifices); }
        if (c.sacrifice || c.buntForHit) {
            // The bunt is laid down: an out, a bunt single, or two bunts fouled off.
            EXPECT_TRUE(g.m_outs == c.outs + 1 || g.m_hits[g.m_battingSide] == hits + 1 || g.m_playHandled);
        } else {
            EXPECT_GT(g.m_pitcher->m_pitchCount, pitches);  // a fresh outcome was played, with its final pitch
        }
    }
}

TEST(Resolution, IntentionalWalkCountsThreeMorePitchesAndFillsFirst) {
    GameSituation s;
    CGame& g = s.Game();
    g.m_pitcherOption = OPT_INTENTIONAL_WALK;
    g.m_offenseOption = OPT_SWING_AWAY;
    g.m_runnerOnSecond = s.Runner(1);
    CPlayer* pitcher = g.m_pitcher;
    int ibb = g.m_batter->m_seasonBatting.m_intentionalWalks;
    CrtSrand(2);
    g.ResolvePlateAppearance(OUTCOME_WALK);
    EXPECT_EQ(g.m_balls, 3);
    // The displayed count, the final ball and three more.
    EXPECT_EQ(pitcher->m_pitchCount, g.m_balls + g.m_strikes + 1 + 3);
    EXPECT_EQ(g.m_runnerOnFirst, g.m_batter);
    EXPECT_EQ(g.m_runnerOnSecond, s.Runner(1));  // not forced
    EXPECT_EQ(g.m_batter->m_seasonBatting.m_intentionalWalks, ibb + 1);
    EXPECT_EQ(pitcher->m_gamePitching.m_walks, 1);
}

TEST(Resolution, RunScoringAfterTheBatterReachedOnAnErrorIsUnearnedWithoutRbi) {
    GameSituation s;
    CGame& g = s.Game();
    CPlayer* scorer = s.Runner(2);
    scorer->m_pitcherOfRecord = g.m_pitcher;
    scorer->m_reachedOnError = 0;
    g.m_reachedOnError = 1;
    g.m_inningExtendedByError = 0;
    g.m_scoredRunners.Add(scorer);
    int rbi = g.m_batter->m_gameBatting.m_rbi;
    g.BookRunsOfPlay(true);
    EXPECT_EQ(g.m_runs[0], 1);
    EXPECT_EQ(g.m_batter->m_gameBatting.m_rbi, rbi);
    EXPECT_EQ(g.m_pitcher->m_gamePitching.m_runs, 1);
    EXPECT_EQ(g.m_pitcher->m_gamePitching.m_earnedRuns, 0);
    EXPECT_EQ(scorer->m_gameBatting.m_runs, 1);
    g.m_scoredRunners.RemoveAll();

    // After an error with two outs every later run is unearned but batted in.
    g.m_reachedOnError = 0;
    g.m_inningExtendedByError = 1;
    g.m_scoredRunners.Add(scorer);
    g.BookRunsOfPlay(true);
    EXPECT_EQ(g.m_batter->m_gameBatting.m_rbi, rbi + 1);
    EXPECT_EQ(g.m_pitcher->m_gamePitching.m_earnedRuns, 0);
    g.m_scoredRunners.RemoveAll();
}

// Half-innings played step by step from none out and the bases empty, each
// opened by the shortstop's fumble that puts the batter on first and ended by
// a home run. The scorer rebuilds the inning as if the fumble had been the out
// it should have been: the runs after the rebuilt third out are unearned, and
// so is the run of a batter who took the fumbler's place on a fielder's choice;
// a double play on him makes no more than the out his fumble already counted.
TEST(Resolution, RunsAfterTheInningRebuiltWithoutItsErrorsHadThreeOutsAreUnearned) {
    struct Case {
        const char* steps;  // E fumble, K strikeout, F force at second, D double play, H home run
        int outs, runs, earnedRuns;
    };
    const Case cases[] = {
        {"EKH", 1, 2, 1},   // the rebuilt inning has two outs: the batter's run is earned
        {"EKKH", 2, 2, 0},  // three: both runs are unearned
        {"EFKH", 2, 2, 0},  // the force's batter stands for the fumbler
        {"EDH", 2, 1, 1},   // the double play takes the fumbler: two outs rebuilt
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        GameSituation s;
        CGame& g = s.Game();
        CPlayer* pitcher = g.m_pitcher;
        CrtSrand(5);
        for (const char* step = c.steps; *step; ++step) {
            if (step != c.steps) g.NextBatter();
            g.m_batter->m_pitcherOfRecord = pitcher;
            g.m_pitcherOption = OPT_PITCH;
            g.m_offenseOption = OPT_SWING_AWAY;
            g.m_ballFielder = POS_SS;
            g.m_battedBallType = 0;
            g.m_contactKind = 0;
            switch (*step) {
                case 'E':
                    ScriptRandomValues({LOWEST, HIGHEST});  // an error, and a fumble
                    ASSERT_TRUE(g.CheckFieldingError(POS_SS, false, 1));
                    ASSERT_EQ(g.m_runnerOnFirst, g.m_batter);
                    break;
                case 'F':
                    ScriptRandomValues({HIGHEST});  // no error
                    g.PlayForceAtSecond(true);
                    ASSERT_EQ(g.m_runnerOnFirst, g.m_batter);
                    break;
                case 'D':
                    ScriptRandomValues({HIGHEST, LOWEST, HIGHEST});  // turned by the book, no error
                    g.PlayDoublePlay();
                    ASSERT_EQ(g.m_runnerOnFirst, nullptr);
                    break;
                case 'K': g.ResolvePlateAppearance(OUTCOME_STRIKEOUT); break;
                case 'H': g.ResolvePlateAppearance(OUTCOME_HOME_RUN); break;
            }
            ASSERT_EQ(ScriptedRandomValuesLeft(), 0);
            g.m_scoredRunners.RemoveAll();
        }
        EXPECT_EQ(g.m_outs, c.outs);
        EXPECT_EQ(g.m_runs[g.m_battingSide], c.runs);
        EXPECT_EQ(pitcher->m_gamePitching.m_runs, c.runs);
        EXPECT_EQ(pitcher->m_gamePitching.m_earnedRuns, c.earnedRuns);
    }
}

TEST(Resolution, ARunScoringOnAPassedBallIsUnearned) {
    GameSituation s;
    CGame& g = s.Game();
    CPlayer* scorer = s.Runner(2);
    scorer->m_pitcherOfRecord = g.m_pitcher;
    scorer->m_reachedOnError = 0;
    g.m_runnerOnThird = scorer;
    g.GetFielder(POS_C)->m_passedBalls = 200;
    ScriptRandomValues({LOWEST});  // the ball gets by the catcher
    ASSERT_TRUE(g.CheckWildPitchPassedBallBalk(1, true));
    EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
    EXPECT_EQ(g.m_runs[g.m_battingSide], 1);
    EXPECT_EQ(g.m_pitcher->m_gamePitching.m_runs, 1);
    EXPECT_EQ(g.m_pitcher->m_gamePitching.m_earnedRuns, 0);
    EXPECT_EQ(g.m_reachedOnError, 0);  // the batter's own play is still to come
}

// A runner sent home who beats the throw scores whether the throw gets away
// or not: his run is earned and batted in. The runner behind him takes third
// on the wild throw; the single that brings him home would have scored him
// from second as well, so his run is earned too.
TEST(Resolution, AThrowHomeThatGetsAwayTakesNothingFromTheRunnerItWasTooLateFor) {
    GameSituation s;
    CGame& g = s.Game();
    CPlayer* third = s.Runner(2);
    CPlayer* second = s.Runner(1);
    for (CPlayer* runner : {third, second}) {
        runner->m_pitcherOfRecord = g.m_pitcher;
        runner->m_reachedOnError = 0;
    }
    g.m_runnerOnThird = third;
    g.m_runnerOnSecond = second;
    g.m_battedBallType = 0;
    g.m_outcomeChanged = 0;
    CPlayer* batter = g.m_batter;
    const int rbi = batter->m_gameBatting.m_rbi;
    ScriptRandomValues({LOWEST});  // the throw gets away
    ASSERT_TRUE(g.CheckFieldingError(POS_LF, false, 4));
    EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
    ASSERT_EQ(g.m_runnerOnThird, second);
    g.BookRunsOfPlay(true);
    g.m_scoredRunners.RemoveAll();
    EXPECT_EQ(batter->m_gameBatting.m_rbi, rbi + 1);
    EXPECT_EQ(g.m_pitcher->m_gamePitching.m_runs, 1);
    EXPECT_EQ(g.m_pitcher->m_gamePitching.m_earnedRuns, 1);

    g.NextBatter();
    g.m_batter->m_pitcherOfRecord = g.m_pitcher;
    g.m_pitcherOption = OPT_PITCH;
    g.m_offenseOption = OPT_SWING_AWAY;
    CrtSrand(3);
    g.ResolvePlateAppearance(OUTCOME_SINGLE);
    EXPECT_EQ(g.m_pitcher->m_gamePitching.m_runs, 2);
    EXPECT_EQ(g.m_pitcher->m_gamePitching.m_earnedRuns, 2);
}

// A runner who reached cleanly and was carried a base further by a misplay
// (the catcher's wild throw on his steal of second, a throw home that got
// away behind him) stands a base back in the rebuilt inning: a hit that
// would have brought him home from there scores an earned run, any other
// way home an unearned one. He stood on third after the misplay, on second
// in the rebuilt inning.
TEST(Resolution, ARunnerAMisplayCarriedABaseScoresEarnedOnlyWhereHeWouldHaveScoredWithoutIt) {
    enum Misplay { STEAL_THROW, THROW_HOME };
    enum Home { SINGLE, DOUBLE, HOME_RUN, WILD_PITCH };
    struct Case {
        const char* name;
        Misplay misplay;
        Home home;
        int runs, earnedRuns;  // of the play that brings him home
    };
    const Case cases[] = {
        {"steal throw, single", STEAL_THROW, SINGLE, 1, 1},
        {"steal throw, double", STEAL_THROW, DOUBLE, 1, 1},
        {"steal throw, home run", STEAL_THROW, HOME_RUN, 2, 2},
        {"steal throw, wild pitch", STEAL_THROW, WILD_PITCH, 1, 0},
        {"throw home, single", THROW_HOME, SINGLE, 1, 1},
        {"throw home, wild pitch", THROW_HOME, WILD_PITCH, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSituation s;
        CGame& g = s.Game();
        CPlayer* pitcher = g.m_pitcher;
        CPlayer* runner = s.Runner(1);
        runner->m_pitcherOfRecord = pitcher;
        runner->m_reachedOnError = 0;
        if (c.misplay == STEAL_THROW) {
            SendToStealSecond(g, runner);
            // A strike, a jump, and the catcher's throw gets away.
            ScriptRandomValues({LOWEST, LOWEST, HIGHEST});
            ASSERT_TRUE(g.AttemptStealOfSecond());
        } else {
            CPlayer* lead = s.Runner(2);
            lead->m_pitcherOfRecord = pitcher;
            lead->m_reachedOnError = 0;
            g.m_runnerOnThird = lead;
            g.m_runnerOnSecond = runner;
            g.m_battedBallType = 0;
            g.m_outcomeChanged = 0;
            ScriptRandomValues({LOWEST});  // the throw gets away
            ASSERT_TRUE(g.CheckFieldingError(POS_LF, false, 4));
            g.BookRunsOfPlay(true);
        }
        ASSERT_EQ(ScriptedRandomValuesLeft(), 0);
        ASSERT_EQ(g.m_runnerOnThird, runner);
        g.m_scoredRunners.RemoveAll();
        const int runs = pitcher->m_gamePitching.m_runs, earned = pitcher->m_gamePitching.m_earnedRuns;

        g.NextBatter();
        g.m_batter->m_pitcherOfRecord = pitcher;
        g.m_pitcherOption = OPT_PITCH;
        g.m_offenseOption = OPT_SWING_AWAY;
        CrtSrand(3);
        switch (c.home) {
            case SINGLE: g.ResolvePlateAppearance(OUTCOME_SINGLE); break;
            case DOUBLE: g.ResolvePlateAppearance(OUTCOME_DOUBLE); break;
            case HOME_RUN: g.ResolvePlateAppearance(OUTCOME_HOME_RUN); break;
            case WILD_PITCH:
                pitcher->m_pitching.m_wildPitches = 200;
                ScriptRandomValues({LOWEST});  // the pitch gets away
                ASSERT_TRUE(g.CheckWildPitchPassedBallBalk(0, true));
                break;
        }
        g.m_scoredRunners.RemoveAll();
        EXPECT_EQ(g.m_runnerOnThird, nullptr);
        EXPECT_EQ(pitcher->m_gamePitching.m_runs - runs, c.runs);
        EXPECT_EQ(pitcher->m_gamePitching.m_earnedRuns - earned, c.earnedRuns);
    }
}

TEST(Resolution, CatchersInterferenceChargesTheCatcherAndCountsNoAtBat) {
    GameSituation s;
    CGame& g = s.Game();
    g.m_pitcherOption = OPT_PITCH;
    g.m_offenseOption = OPT_SWING_AWAY;
    CPlayer* catcher = g.GetFielder(POS_C);
    int errors = catcher->m_seasonFielding[POS_C].m_errors;
    CrtSrand(8);
    g.ResolvePlateAppearance(OUTCOME_INTERFERENCE);
    EXPECT_EQ(catcher->m_seasonFielding[POS_C].m_errors, errors + 1);
    EXPECT_EQ(g.m_batter->m_gameBatting.m_plateAppearances, 1);
    EXPECT_EQ(g.m_batter->m_gameBatting.m_atBats, 0);
    EXPECT_EQ(g.m_runnerOnFirst, g.m_batter);
    EXPECT_TRUE(g.m_batter->m_reachedOnError);
    EXPECT_EQ(g.m_inningErrors[1][1], 1);
}

TEST(DisplayCount, WalksShowThreeBallsStrikeoutsTwoStrikesAndNoCountPassesTheLimits) {
    GameSituation s;
    CGame& g = s.Game();
    for (unsigned seed = 1; seed <= 200; ++seed) {
        CrtSrand(seed);
        g.m_stealPitch[0] = static_cast<int>(seed % 2);
        g.m_stealPitch[1] = static_cast<int>(seed % 3 == 0);
        g.SetDisplayCount(OUTCOME_WALK);
        EXPECT_EQ(g.m_balls, 3);
        EXPECT_LE(g.m_strikes, 2);
        g.SetDisplayCount(OUTCOME_STRIKEOUT);
        EXPECT_EQ(g.m_strikes, 2);
        EXPECT_LE(g.m_balls, 3);
        g.SetDisplayCount(OUTCOME_BALL_IN_PLAY);
        EXPECT_LE(g.m_balls, 3);
        EXPECT_LE(g.m_strikes, 2);
    }
}

TEST(BullpenWarmup, ARelieverWarmingTenBattersTiresToFifteenPitches) {
    GameSituation s;
    CGame& g = s.Game();
    g.m_warmupRule = 1;
    g.m_humanSubstitutions[1] = 1;
    CTeam* home = g.m_teams[1];
    CPlayer* reliever = home->FindPlayer(home->m_pitchingStaff[5]);
    ASSERT_NE(reliever, nullptr);
    reliever->m_warmingUp = 1;
    reliever->m_bullpenPitches = 0;
    for (int batter = 1; batter <= 10; ++batter) {
        g.UpdateBullpenWarmup();
        EXPECT_EQ(reliever->m_warm != 0, batter >= 3 && batter <= 9) << batter;
    }
    EXPECT_EQ(reliever->m_pitchLimit, 15);
}
