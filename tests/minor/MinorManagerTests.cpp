#include <gtest/gtest.h>

#include <memory>

#include "tests/minor/MinorTestSupport.h"

namespace {

const CPitchingLine& Aaa(const CPlayer& p) { return p.m_pitchingSplits[CPlayer::SPLIT_MINOR_AAA]; }

// A game whose home organisation plays with (or without) the designated hitter.
std::unique_ptr<MinorSituation> SituationWithDh(bool dh) {
    for (int home : {2, 3, 4}) {
        auto s = std::make_unique<MinorSituation>(home, 1, 1);
        if ((s->Game().m_useDH != 0) == dh) return s;
    }
    return nullptr;
}

}  // namespace

// ---- Statistics ---------------------------------------------------------------------

TEST(MinorStatistics, RatesOfTheLevelLines) {
    MinorSituation s;
    CMinorGame& g = s.Game();
    CPlayer batter;
    batter.m_battingSplits[CPlayer::SPLIT_MINOR_AAA].m_average = 0.25;
    g.m_batter = &batter;
    CMinorGame::BattingCounts fly;
    fly.plateAppearances = 1;
    fly.sacrificeFlies = 1;
    g.CreditBattingStats(fly);
    const CBattingLine& line = batter.m_battingSplits[CPlayer::SPLIT_MINOR_AAA];
    EXPECT_DOUBLE_EQ(line.m_onBasePct, 1.0);
    EXPECT_DOUBLE_EQ(line.m_average, 0.25);  // no at-bat: the average keeps its value
    EXPECT_EQ(batter.m_gameBatting.m_sacrificeFlies, 1);

    CPlayer pitcher;
    CMinorGame::PitchingCounts out;
    out.outs = 1;
    out.earnedRuns = 1;
    out.runs = 1;
    g.CreditPitchingStats(out, &pitcher);
    EXPECT_NEAR(Aaa(pitcher).m_era, 9 / 0.333, 1e-9);
    CMinorGame::PitchingCounts two;
    two.outs = 1;
    g.CreditPitchingStats(two, &pitcher);
    two.outs = 2;
    g.CreditPitchingStats(two, &pitcher);
    for (const CPitchingLine* l : std::initializer_list<const CPitchingLine*>{&Aaa(pitcher), &pitcher.m_gamePitching}) {
        EXPECT_EQ(l->m_innings, 1);
        EXPECT_EQ(l->m_thirds, 1);
    }
}

namespace {

struct RecordCase {
    int starterInnings, starterThirds;
    bool starterWins;
};

}  // namespace

// A starter needs five whole innings for the win; otherwise his side's second
// pitcher gets it. A complete game that allowed a run gives no shutout.
TEST(MinorStatistics, PitchersOfRecord) {
    for (const RecordCase& c : {RecordCase{4, 2, false}, RecordCase{5, 0, true}}) {
        MinorSituation s;
        CMinorGame& g = s.Game();
        CPlayer starter, reliever, loser;
        starter.m_gamePitching.m_innings = static_cast<uint16_t>(c.starterInnings);
        starter.m_gamePitching.m_thirds = static_cast<uint8_t>(c.starterThirds);
        loser.m_gamePitching.m_runs = 3;
        reliever.m_gamePitching.m_innings = 1;
        reliever.m_gamePitching.m_hits = 2;
        g.m_pitchersUsed[0] = {&starter, &reliever};
        g.m_pitchersUsed[1] = {&loser};
        CPlayer* savedAway = g.m_teams[0]->m_fielders[0];
        CPlayer* savedHome = g.m_teams[1]->m_fielders[0];
        g.m_teams[0]->m_fielders[0] = &reliever;
        g.m_teams[1]->m_fielders[0] = &loser;
        g.m_runs[0] = 3;
        g.m_runs[1] = 1;
        g.m_winningPitcher = &starter;
        g.m_losingPitcher = &loser;
        g.CreditGameResultStats();
        EXPECT_EQ(Aaa(starter).m_wins, c.starterWins ? 1 : 0);
        EXPECT_EQ(Aaa(reliever).m_wins, c.starterWins ? 0 : 1);
        EXPECT_EQ(Aaa(loser).m_losses, 1);
        EXPECT_EQ(Aaa(loser).m_completeGames, 1);
        EXPECT_EQ(Aaa(loser).m_shutouts, 0);
        EXPECT_EQ(Aaa(reliever).m_saves, 0);  // the winner, or no save rule met
        g.m_teams[0]->m_fielders[0] = savedAway;
        g.m_teams[1]->m_fielders[0] = savedHome;
    }
}

// A reliever who finishes a win with three whole innings, fewer than two
// earned runs and no more hits than innings gets the save.
TEST(MinorStatistics, LongReliefSave) {
    for (int hits : {3, 4}) {
        MinorSituation s;
        CMinorGame& g = s.Game();
        CPlayer starter, closer, loser;
        starter.m_gamePitching.m_innings = 6;
        closer.m_gamePitching.m_innings = 3;
        closer.m_gamePitching.m_earnedRuns = 1;
        closer.m_gamePitching.m_hits = static_cast<uint16_t>(hits);
        loser.m_gamePitching.m_runs = 9;
        g.m_pitchersUsed[0] = {&starter, &closer};
        g.m_pitchersUsed[1] = {&loser};
        CPlayer* savedAway = g.m_teams[0]->m_fielders[0];
        CPlayer* savedHome = g.m_teams[1]->m_fielders[0];
        g.m_teams[0]->m_fielders[0] = &closer;
        g.m_teams[1]->m_fielders[0] = &loser;
        g.m_runs[0] = 9;
        g.m_runs[1] = 2;
        g.m_winningPitcher = &starter;
        g.m_losingPitcher = &loser;
        g.CreditGameResultStats();
        EXPECT_EQ(Aaa(closer).m_saves, hits == 3 ? 1 : 0) << hits << " hits";
        EXPECT_EQ(Aaa(starter).m_wins, 1);
        g.m_teams[0]->m_fielders[0] = savedAway;
        g.m_teams[1]->m_fielders[0] = savedHome;
    }
}

TEST(MinorStatistics, LeadChangesSetThePitchersOfRecord) {
    MinorSituation s;
    CMinorGame& g = s.Game();
    CPlayer* runner = s.Runner(0);
    runner->m_pitcherOfRecord = g.m_pitcher;
    g.m_scoredRunners = {runner};
    g.m_runs[0] = 1;
    g.m_pitcher->m_inSaveSituation = 1;
    g.UpdateLeadState();
    EXPECT_EQ(g.m_leadState, 0);
    EXPECT_EQ(g.m_winningPitcher, g.m_currentPitchers[0]);
    EXPECT_EQ(g.m_losingPitcher, g.m_pitcher);
    EXPECT_FALSE(g.m_pitcher->m_inSaveSituation);
    g.m_runs[1] = 1;
    g.UpdateLeadState();
    EXPECT_EQ(g.m_winningPitcher, nullptr);
    EXPECT_EQ(g.m_losingPitcher, nullptr);
}

// ---- Pitching changes -------------------------------------------------------------

TEST(MinorManager, WhenTheStarterComesOut) {
    struct Case {
        int inning, away, home, hits, runs, pitches, limit;
        bool mustLeave, change, closer;
    } cases[] = {
        {7, 0, 0, 0, 0, 200, 100, false, false, false},  // a no-hitter stays in
        {7, 0, 0, 0, 0, 10, 100, true, true, false},     // unless he was hit for
        {10, 0, 0, 1, 0, 50, 100, false, true, false},   // the tenth inning
        {5, 0, 0, 3, 1, 120, 100, false, true, false},   // over his limit
        {9, 1, 3, 4, 2, 60, 100, false, true, true},     // two runs in with a late lead: the closer
        {5, 0, 6, 3, 0, 60, 100, false, false, false},   // a big lead, fresh and unscored on
    };
    for (const Case& c : cases) {
        MinorSituation s;
        CMinorGame& g = s.Game();
        CPlayer* p = g.m_pitcher;  // the home starter, the away side bats
        g.m_inning = c.inning;
        g.m_runs[0] = c.away;
        g.m_runs[1] = c.home;
        p->m_gamePitching.m_hits = static_cast<uint16_t>(c.hits);
        p->m_gamePitching.m_runs = static_cast<uint8_t>(c.runs);
        p->m_pitchCount = static_cast<uint16_t>(c.pitches);
        p->m_pitchLimit = static_cast<uint16_t>(c.limit);
        g.m_pitcherMustLeave[1] = c.mustLeave;
        g.m_lastOutcome = 7;
        g.m_managerSettings[3][1] = 0;
        EXPECT_EQ(g.ShouldChangePitcher(1), c.change) << "inning " << c.inning;
        EXPECT_EQ(g.m_closerCalled[1] != 0, c.closer) << "inning " << c.inning;
        EXPECT_FALSE(g.ShouldChangePitcher(0));  // only the fielding side changes
    }
}

TEST(MinorManager, RelieverOverHisLimitLeavesAndTheCloserFlagClears) {
    MinorSituation s;
    CMinorGame& g = s.Game();
    CPlayer reliever;
    g.m_pitchersUsed[1].push_back(&reliever);
    CPlayer* starter = g.m_pitcher;
    g.m_pitcher = &reliever;
    g.m_closerCalled[1] = 1;
    reliever.m_pitchCount = 40;
    reliever.m_pitchLimit = 30;
    EXPECT_TRUE(g.ShouldChangePitcher(1));
    EXPECT_FALSE(g.m_closerCalled[1]);
    // Within his limit, with the closer called, he stays in.
    g.m_closerCalled[1] = 1;
    reliever.m_pitchCount = 10;
    EXPECT_FALSE(g.ShouldChangePitcher(1));
    g.m_pitcher = starter;
}

// The new pitcher is in a save situation with a lead of one to three, or when
// the tying run is on base, at bat or on deck.
TEST(MinorManager, SaveSituationOfAReliever) {
    struct Case {
        int runners, lead;
        bool save;
    } cases[] = {{3, 5, true}, {2, 5, false}, {0, 3, true}, {0, 4, false}};
    for (const Case& c : cases) {
        MinorSituation s;
        CMinorGame& g = s.Game();
        CrtSrand(4);
        g.m_inning = 5;
        g.m_runs[1] = c.lead;
        s.Bases(c.runners >= 1 ? s.Runner(0) : nullptr, c.runners >= 2 ? s.Runner(1) : nullptr,
                c.runners >= 3 ? s.Runner(2) : nullptr);
        CPlayer* old = g.m_pitcher;
        g.ChangePitcher(1);
        ASSERT_NE(g.m_pitcher, old);
        EXPECT_EQ(g.m_pitcher->m_inSaveSituation != 0, c.save) << c.runners << " on, lead " << c.lead;
        EXPECT_EQ(g.m_pitchersUsed[1].size(), 2u);
        EXPECT_EQ(g.m_pitcher->m_gameStatus, CPlayer::STATUS_IN_GAME);
        EXPECT_EQ(old->m_gameStatus, CPlayer::STATUS_REMOVED);
        EXPECT_EQ(g.m_pitcher->m_gamePitching.m_games, 1);
        EXPECT_EQ(g.m_teams[1]->m_fielders[0], g.m_pitcher);
    }
}

// A pitcher at bat with a runner on first and fewer than two outs bunts,
// unless the bunt tendency is low and its draw says no.
TEST(MinorManager, PitcherBunts) {
    for (int tendency : {0, -2}) {
        MinorSituation s;
        CMinorGame& g = s.Game();
        CPlayer* runner = s.Runner(0);
        s.Bases(runner, nullptr, nullptr);
        runner->m_stealing = 1;
        g.m_batter->m_isPitcher = 1;
        g.m_managerSettings[2][0] = tendency;
        g.m_managerSettings[0][0] = -2;
        g.m_strikes = 0;
        ScriptRandomValues(std::vector<int>(12, HIGHEST));
        g.ChooseOffenseOption();
        EXPECT_EQ(g.m_offenseOption, tendency == 0 ? CMinorGame::OPT_BUNT : CMinorGame::OPT_SWING_AWAY);
        ClearRandomScript();
    }
}

// ---- Substitutions ------------------------------------------------------------------

TEST(MinorManager, PinchHitterForThePitcherForcesAPitchingChange) {
    auto s = SituationWithDh(false);
    ASSERT_NE(s, nullptr);
    CMinorGame& g = s->Game();
    CrtSrand(8);
    CTeam* away = g.m_teams[0];
    g.m_battingSpot[0] = g.m_pitcherSpot[0];
    g.m_batter = away->m_fielders[0];
    CPlayer* starter = away->m_fielders[0];
    g.PinchHit(0);
    ASSERT_NE(g.m_batter, starter);
    EXPECT_EQ(away->m_battingOrder[g.m_pitcherSpot[0]].m_position, 11);
    EXPECT_TRUE(g.m_pitcherMustLeave[0]);
    EXPECT_EQ(starter->m_gameStatus, CPlayer::STATUS_REMOVED);
    // He is retired; at the change of sides his side must change pitchers.
    g.m_outs = 3;
    g.NextBatter();
    ASSERT_EQ(g.m_fieldingSide, 0);
    EXPECT_TRUE(g.ShouldChangePitcher(0));
    g.ChangePitcher(0);
    EXPECT_NE(g.m_pitcher, starter);
    EXPECT_EQ(away->m_fielders[0], g.m_pitcher);
    EXPECT_FALSE(g.m_pitcherMustLeave[0]);
    EXPECT_TRUE(g.IsLineupComplete(away, 1));
    EXPECT_EQ(away->m_battingOrder[g.m_pitcherSpot[0]].m_playerId, g.m_pitcher->m_id);
}

TEST(MinorManager, PinchHitterForTheDesignatedHitterBecomesTheDesignatedHitter) {
    auto s = SituationWithDh(true);
    ASSERT_NE(s, nullptr);
    CMinorGame& g = s->Game();
    CTeam* away = g.m_teams[0];
    int dhSpot = -1;
    for (int spot = 0; spot < 9; ++spot)
        if (away->m_battingOrder[spot].m_position == 10) dhSpot = spot;
    ASSERT_GE(dhSpot, 0);
    g.m_battingSpot[0] = dhSpot;
    g.m_batter = away->FindPlayer(away->m_battingOrder[dhSpot].m_playerId);
    g.PinchHit(0);
    CPlayer* pinchHitter = g.m_batter;
    EXPECT_EQ(away->m_battingOrder[dhSpot].m_position, 11);
    g.m_outs = 3;
    g.NextBatter();
    EXPECT_EQ(away->m_battingOrder[dhSpot].m_position, 10);
    EXPECT_EQ(away->m_battingOrder[dhSpot].m_playerId, pinchHitter->m_id);
    EXPECT_TRUE(g.IsLineupComplete(away, 1));
}

TEST(MinorManager, PinchRunnerTakesOverTheRunnersPitcher) {
    MinorSituation s;
    CMinorGame& g = s.Game();
    CTeam* away = g.m_teams[0];
    CPlayer* runner = s.Runner(0);
    CPlayer other;
    runner->m_speed = 0;
    s.Bases(nullptr, runner, nullptr);
    runner->m_pitcherOfRecord = &other;
    g.PinchRun(0);
    CPlayer* pinchRunner = g.m_runnerOnSecond;
    ASSERT_NE(pinchRunner, runner);
    EXPECT_EQ(pinchRunner->m_pitcherOfRecord, &other);
    EXPECT_EQ(pinchRunner->m_gamePosition, 12);
    EXPECT_EQ(runner->m_gameStatus, CPlayer::STATUS_REMOVED);
    EXPECT_TRUE(MinorLineupHasPlayer(away, pinchRunner->m_id));
}
