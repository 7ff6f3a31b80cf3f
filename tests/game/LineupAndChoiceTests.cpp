#include <cmath>
#include <gtest/gtest.h>

#include "tests/game/GameTestSupport.h"

namespace {

CPlayer* BenchPlayer(CGame& g, CTeam* team, bool pitcher) {
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        CPlayer* p = team->m_roster[i];
        if (p && (p->m_isPitcher != 0) == pitcher && !IsInBattingOrder(p->m_id, team) && p != team->m_fielders[0] &&
            p->m_gameStatus == STATUS_AVAILABLE && CTeam::IsNotInRotation(team, p->m_id))
            return p;
    }
    (void)g;
    return nullptr;
}

}  // namespace

TEST(Lineup, PutPlayerInLineupRefusesWhatCannotEnter) {
    GameSituation s;
    CGame& g = s.Game();
    CTeam* team = g.m_teams[0];
    int before = team->m_battingOrder[0].m_playerId;
    // Already in the batting order.
    g.PutPlayerInLineup(0, team->m_battingOrder[1].m_playerId, POS_C, team, 0);
    EXPECT_EQ(team->m_battingOrder[0].m_playerId, before);
    // Injured.
    CPlayer* bench = BenchPlayer(g, team, false);
    ASSERT_NE(bench, nullptr);
    bench->m_gameStatus = STATUS_INJURED;
    g.PutPlayerInLineup(0, bench->m_id, POS_C, team, 0);
    EXPECT_EQ(team->m_battingOrder[0].m_playerId, before);
    // A designated hitter in a game without one.
    bench->m_gameStatus = STATUS_AVAILABLE;
    g.m_useDH = 0;
    g.PutPlayerInLineup(0, bench->m_id, POS_DH, team, 0);
    EXPECT_EQ(team->m_battingOrder[0].m_playerId, before);
    // A pinch runner takes the base of the player he replaces.
    CPlayer* regular = team->FindPlayer(before);
    g.m_runnerOnSecond = regular;
    regular->m_pitcherOfRecord = g.m_pitcher;
    g.PutPlayerInLineup(0, bench->m_id, POS_PR, team, 0);
    EXPECT_EQ(team->m_battingOrder[0].m_playerId, bench->m_id);
    EXPECT_EQ(g.m_runnerOnSecond, bench);
    EXPECT_EQ(bench->m_pitcherOfRecord, g.m_pitcher);
    EXPECT_EQ(regular->m_gameStatus, STATUS_REMOVED);
    EXPECT_EQ(g.m_spotHistory[0][0].GetSize(), 2);
}

TEST(Lineup, NewPitcherGetsASaveOpportunityWithAThreeRunLeadNotFour) {
    for (int lead : {3, 4}) {
        SCOPED_TRACE(lead);
        GameSituation s;
        CGame& g = s.Game();
        CTeam* home = g.m_teams[1];
        CPlayer* reliever = BenchPlayer(g, home, true);
        ASSERT_NE(reliever, nullptr);
        g.m_runs[1] = lead;
        g.m_substituteChosen = 1;
        g.m_chosenSubstitute = reliever;
        int opportunities = reliever->m_seasonPitching.m_saveOpportunities;
        g.ChangePitcher(1);
        EXPECT_EQ(g.m_pitcher, reliever);
        EXPECT_EQ(home->m_fielders[0], reliever);
        EXPECT_EQ(g.m_pitchersUsed[1].GetSize(), 2);
        EXPECT_EQ(reliever->m_seasonPitching.m_saveOpportunities, opportunities + (lead == 3 ? 1 : 0));
        EXPECT_EQ(reliever->m_inSaveSituation != 0, lead == 3);
        EXPECT_EQ(g.m_substituteChosen, 0);
    }
}

TEST(Lineup, LeadChangesSetThePitchersOfRecordAndBlowTheSave) {
    GameSituation s;
    CGame& g = s.Game();
    CPlayer* homePitcher = g.m_pitcher;  // the home team is in the field
    CPlayer* awayPitcher = g.m_currentPitchers[0];
    CPlayer* scorer = s.Runner(0);
    scorer->m_pitcherOfRecord = homePitcher;
    homePitcher->m_inSaveSituation = 1;
    int blown = homePitcher->m_seasonPitching.m_blownSaves;
    g.m_scoredRunners.Add(scorer);
    g.m_runs[0] = 1;
    g.UpdateLeadState();
    EXPECT_EQ(g.m_leadState, 0);
    EXPECT_EQ(g.m_winningPitcher, awayPitcher);
    EXPECT_EQ(g.m_losingPitcher, homePitcher);
    EXPECT_EQ(homePitcher->m_seasonPitching.m_blownSaves, blown + 1);
    EXPECT_EQ(homePitcher->m_inSaveSituation, 0);
    g.m_scoredRunners.RemoveAll();
    g.m_runs[1] = 1;
    g.UpdateLeadState();
    EXPECT_EQ(g.m_leadState, 2);
    EXPECT_EQ(g.m_winningPitcher, nullptr);
    EXPECT_EQ(g.m_losingPitcher, nullptr);
}

TEST(ManagerChoices, TwoStrikesAlwaysSwingAway) {
    GameSituation s;
    CGame& g = s.Game();
    g.m_runnerOnFirst = s.Runner(0);
    g.m_runnerOnFirst->m_stealing = 9;
    g.m_stealTendency[0] = 2;
    g.m_strikes = 2;
    for (unsigned seed = 1; seed <= 50; ++seed) {
        CrtSrand(seed);
        g.ChooseOffenseOption();
        EXPECT_EQ(g.m_offenseOption, OPT_SWING_AWAY);
    }
}

TEST(ManagerChoices, NoIntentionalWalkForTheTopTwoOrTheBottomThreeSpots) {
    GameSituation s;
    CGame& g = s.Game();
    g.m_inning = 9;
    g.m_runnerOnSecond = s.Runner(1);
    g.m_walkTendency[1] = 2;
    for (int spot = 0; spot < 9; ++spot) {
        g.m_battingSpot[0] = spot;
        for (unsigned seed = 1; seed <= 20; ++seed) {
            CrtSrand(seed);
            g.ChoosePitcherOption();
            if (spot < 2 || spot > 5) { EXPECT_NE(g.m_pitcherOption, OPT_INTENTIONAL_WALK) << spot; }
        }
    }
}

// A league played on from a real year walks men on purpose as often a time
// up as the year did. The chance comes with first base open, a runner on
// second or third and a weaker man on deck: at 0.061 of the times up in a
// year whose runners steal 0.045 a time on first, 0.072 at 0.08 and 0.079 at
// 0.10, each steal leaving a runner on second with first open; where the
// year's running is not known, a 1960s year's. It is drawn once a time up:
// a steal tried or a wild pitch he stays up through brings no second draw.
TEST(ManagerChoices, ALeaguePlayedOnWalksMenOnPurposeAtTheYearsRateAsItsRunnersSteal) {
    struct Case {
        const char* what;
        int intentional;  // the year's, in ten thousand times up
        double steals;    // the year's steals a time on first; 0, not known
        int looks;        // decisions in one time up with the chance open
        double chances;   // the times up that bring the chance
    } const cases[] = {
        {"a 1960s year", 70, 0.045, 1, 0.061},
        {"a late 1970s year", 110, 0.08, 1, 0.072},
        {"a year of 0.10 steals", 105, 0.10, 1, 0.079},
        {"a year whose running is not known", 70, 0, 1, 0.061},
        {"a steal tried and a wild pitch in the time up", 110, 0.08, 3, 0.072},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSituation s([&] {
            g_league->m_replayMode = 0;
            g_league->m_leagueTotals.m_playsRealYear = 1;
            g_league->m_realIntentionalWalks = static_cast<uint16_t>(c.intentional);
            g_league->m_realStealRate = c.steals;
        });
        CGame& g = s.Game();
        const auto up = s.UpBeforeAWeakerMan(3);
        ASSERT_NE(up.batter, nullptr);
        ASSERT_NE(up.onDeck, nullptr);
        CPlayer* runner = s.Runner(1);
        ASSERT_NE(runner, nullptr);
        CrtSrand(7);
        int walked = 0;
        const int timesUp = 8000;
        for (int k = 0; k < timesUp; ++k) {
            g.m_yearWalkDrawn = 0;
            bool walks = false;
            for (int look = 0; look < c.looks; ++look) {
                g.m_runnerOnFirst = g.m_runnerOnThird = nullptr;
                g.m_runnerOnSecond = runner;
                g.m_outs = k % 3;
                g.m_balls = g.m_strikes = 0;
                g.ChoosePitcherOption();
                walks = walks || g.m_pitcherOption == OPT_INTENTIONAL_WALK;
            }
            walked += walks;
        }
        const double share = static_cast<double>(walked) / timesUp, expected = c.intentional / 10000.0 / c.chances;
        const double spread = std::sqrt(expected * (1 - expected) / timesUp);
        EXPECT_NEAR(share, expected, 3 * spread + 0.002) << walked << " walked of " << timesUp << " times up";
    }
}

TEST(ManagerChoices, AlignmentRules) {
    GameSituation s;
    CGame& g = s.Game();
    g.m_inning = 9;
    g.m_outs = 0;
    g.m_runnerOnThird = s.Runner(2);
    g.ChooseAlignment();
    EXPECT_EQ(g.m_alignment, OPT_INFIELD_IN);  // tied, late, runner on third: the last rule wins
    g.m_runs[1] = 5;
    g.ChooseAlignment();
    EXPECT_EQ(g.m_alignment, OPT_NORMAL_ALIGNMENT);
    g.m_runnerOnThird = nullptr;
    g.m_runnerOnSecond = s.Runner(1);
    g.m_runs[1] = 2;  // the home side leads by two in the field
    g.ChooseAlignment();
    EXPECT_EQ(g.m_alignment, OPT_GUARD_LINES);
}

TEST(BallInPlay, ErrorsOnlyOnRoutineFirstPlays) {
    GameSituation s;
    CGame& g = s.Game();
    g.m_battedBallType = 1;
    EXPECT_FALSE(g.CheckFieldingError(POS_SS, false, 1));
    g.m_battedBallType = 0;
    g.m_outcomeChanged = 1;
    EXPECT_FALSE(g.CheckFieldingError(POS_SS, false, 1));
    EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
}

TEST(BallInPlay, OutfieldInTurnsADeepFlyIntoADouble) {
    GameSituation s;
    CGame& g = s.Game();
    g.m_alignment = OPT_OUTFIELD_IN;
    g.m_batsRight = 1;
    g.m_outcomeChanged = 0;
    // Routine ball (t 1), deep (t 0), to center (t 30), zone draw, contact
    // 4..6 and no two heads.
    ScriptRandomValues({RawFor(20, 2), RawFor(8, 1), RawFor(100, 31), RawFor(10, 5), LOWEST, TAILS});
    g.PlayAirBallForTest();
    EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
    EXPECT_TRUE(g.m_outcomeChanged);
    EXPECT_EQ(g.m_changedOutcome, OUTCOME_DOUBLE);
    EXPECT_EQ(g.m_changedFielder, POS_CF);
    EXPECT_EQ(g.m_changedAirBall, 1);
}

TEST(BallInPlay, GroundBallToTheCatcherWithBasesLoadedGoesToThePitcher) {
    GameSituation s;
    CGame& g = s.Game();
    g.m_batsRight = 1;
    g.m_outs = 1;
    g.m_runnerOnFirst = s.Runner(0);
    g.m_runnerOnSecond = s.Runner(1);
    g.m_runnerOnThird = s.Runner(2);
    g.m_alignment = OPT_NORMAL_ALIGNMENT;
    g.m_hitAndRunOn = 0;
    // To the catcher (t 87), not hard-hit, contact, then the triple-play draw
    // and the double-play draw, whatever follows.
    ScriptRandomValues({RawFor(100, 88), HIGHEST, HEADS, LOWEST});
    g.PlayGroundBallForTest();
    EXPECT_EQ(g.m_ballFielder, POS_P);
    ClearRandomScript();
}

TEST(ManagerChoices, APitcherAtThePlateBuntsAndTheCornersComeIn) {
    GameSituation s;
    CGame& g = s.Game();
    CPlayer* batter = g.m_batter;
    batter->m_isPitcher = 1;
    g.m_runnerOnFirst = s.Runner(0);
    g.m_outs = 1;
    g.m_strikes = 0;
    g.m_balls = 0;
    g.m_buntTendency[0] = 0;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        CrtSrand(seed);
        g.ChooseAlignment();
        EXPECT_EQ(g.m_alignment, OPT_CORNERS_IN);
        g.ChooseOffenseOption();
        EXPECT_TRUE(g.m_offenseOption == OPT_BUNT || g.m_offenseOption == OPT_STEAL_SECOND) << g.m_offenseOption;
    }
    g.m_balls = 2;
    g.ChooseAlignment();
    EXPECT_NE(g.m_alignment, OPT_CORNERS_IN);
}

// A real man of a league played on is sent to steal as much more or less
// often than his speed and stealing grades as his real running went: the
// grades stop at five, and a runner of 0.55 tries a time on first (Moreno,
// Henderson) stood at the sign of one of 0.28 of the same grades. A man of no
// real running (every man of a league of its own, kept as 0) is sent as he
// was; a pitcher's running is never weighed.
TEST(ManagerChoices, ARealRunnerOfALeaguePlayedOnGoesAsOftenAsHisRunningPastHisGrades) {
    GameSituation s;
    CGame& g = s.Game();
    g_league->m_replayMode = 0;
    g_league->m_ratedSteals = g_league->m_ratedStealsKept = 0.1;
    CPlayer* runner = s.Runner(0);
    runner->m_speed = 5;
    runner->m_stealing = 4;
    runner->m_isPitcher = 0;
    g.GetFielder(POS_C)->m_catcherArm = 3;
    g.m_stealTendency[g.m_battingSide] = 0;
    // Sent on the sign alone: a share of the draws.
    auto sent = [&](uint8_t tries) {
        runner->m_realStealTries = tries;
        CrtSrand(5);
        int count = 0;
        for (int k = 0; k < 20000; ++k) {
            g.m_runnerOnFirst = runner;
            g.m_runnerOnSecond = g.m_runnerOnThird = nullptr;
            g.m_outs = 0;
            g.m_strikes = g.m_balls = 0;
            g.m_stealAttempted = 0;
            g.ChooseOffenseOption();
            count += g.m_offenseOption == OPT_STEAL_SECOND;
        }
        return count / 20000.0;
    };
    const double graded = sent(0);
    ASSERT_GT(graded, 0.3);
    // A look at his grades' sign and jump sends a runner of 5 and 4 on
    // 0.43 x 0.64 of his looks.
    const double gradesTries = 0.43 * 0.64;
    struct Case {
        const char* shape;
        double triesATime;
        double timesTheGrades;
    } const cases[] = {
        {"twice his grades' running", 2 * gradesTries, 2},
        {"half of it", gradesTries / 2, 0.5},
        {"a tenth of it, held to a quarter", gradesTries / 10, 0.25},
        {"as his grades", gradesTries, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        const double share = sent(static_cast<uint8_t>(1 + std::lround(200 * c.triesATime)));
        EXPECT_NEAR(share / graded, c.timesTheGrades, 0.06 * c.timesTheGrades);
    }
    const uint8_t twice = static_cast<uint8_t>(1 + std::lround(400 * gradesTries));
    runner->m_isPitcher = 1;
    EXPECT_NEAR(sent(twice), graded, 0.005) << "a pitcher runs by his grades";
}
