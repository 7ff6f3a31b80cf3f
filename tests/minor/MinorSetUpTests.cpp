/*
 * Checks the state of a minor-league game before its first pitch: rosters topped up with fill-ins,
 * batting orders, starters, pitch limits and a few questions about score and batters. Some tests
 * build the game themselves; they load the league and seed the generator first, and a roster
 * change has to be saved before the constructor runs, because the constructor does the set-up. The
 * others take a ready game from MinorSituation and change its fields directly. In the two-entry
 * arrays side 0 is away and side 1 is home.
 */
#include <gtest/gtest.h>

#include "team/ComputerManager.h"
#include "team/PositionGroups.h"
#include "tests/minor/MinorTestSupport.h"
#include "tests/support/CallerSave.h"

namespace {

// Counts real players and fill-ins alike unless fillInsOnly is set. In that case the game is asked
// about each player, so it has to be the game that owns the team.
int CountGroup(CTeam* team, int group, bool fillInsOnly, const CMinorGame& game) {
    int n = 0;
    for (int i = 0; i < team->m_roster.GetSize(); ++i)
        if (PositionGroup(team->m_roster[i]) == group && (!fillInsOnly || game.IsFillIn(team->m_roster[i]))) ++n;
    return n;
}

}  // namespace

TEST(MinorSetUp, EmptyLevelRosterIsFilledByQuotasThenToTwentyFive) {
    CBuiltLeague league;
    league.Load();
    CTeam team;
    team.Load(1);
    // An id of 0 marks a free slot. With every slot free, all 25 players on the away side have to
    // be fill-ins.
    for (uint16_t& id : team.m_aaaRoster) id = 0;
    InCallerSave([&] { team.Save(1); });  // as the roster screen saves it
    CrtSrand(3);
    CMinorGame game(2, 1, 1);
    CTeam* away = game.m_teams[0];
    ASSERT_EQ(away->m_roster.GetSize(), 25);
    // Each pair is a position group and the least number of players it must get: 5 + 5 + 1 + 2 and
    // seven times 1 make 20. The check is "at least", because the five players added after the
    // quotas may fall into the same groups.
    const int quotas[][2] = {{11, 5}, {12, 5}, {13, 1}, {2, 2}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}};
    int quotaPlayers = 0;
    for (const auto& q : quotas) {
        EXPECT_GE(CountGroup(away, q[0], true, game), q[1]) << "group " << q[0];
        quotaPlayers += q[1];
    }
    EXPECT_EQ(quotaPlayers, 20);
    for (int i = 0; i < away->m_roster.GetSize(); ++i) {
        CPlayer* p = away->m_roster[i];
        EXPECT_TRUE(game.IsFillIn(p));
        // Ids follow roster order without gaps, so the 25 away fill-ins take offsets 0 to 24.
        EXPECT_EQ(p->m_id, CMinorGame::FIRST_FILL_IN_ID + i);  // the away side is built first
        EXPECT_EQ(p->m_value, 0);
        // Places 20 to 24 come after the quotas are met, and they go to groups 2 to 9, never to
        // the pitching groups 11 to 13.
        if (i >= 20) {
            EXPECT_TRUE(PositionGroup(p) >= 2 && PositionGroup(p) <= 9);
        }
    }
    // The home side's fill-ins go on counting from where the away side stopped.
    CTeam* home = game.m_teams[1];
    for (int i = 0; i < home->m_roster.GetSize(); ++i) {
        if (game.IsFillIn(home->m_roster[i])) {
            EXPECT_GE(home->m_roster[i]->m_id, CMinorGame::FIRST_FILL_IN_ID + 25);
        }
    }
}

TEST(MinorSetUp, ThirtyPlayerRosterGetsNoFillIns) {
    CBuiltLeague league;
    league.Load();
    CTeam team;
    team.Load(1);
    // The ids stand packed from the front, so the first 0 is where further players can be
    // appended.
    int slot = 0;
    while (team.m_aaaRoster[slot]) ++slot;
    // The ids are copied, not moved: these players now stand in both lists of the saved team.
    for (int i = 0; i < CTeam::kRosterSlots && team.m_aaRoster[i]; ++i) team.m_aaaRoster[slot++] = team.m_aaRoster[i];
    ASSERT_EQ(slot, 30);
    InCallerSave([&] { team.Save(1); });  // as the roster screen saves it
    // One of the relievers closes, so that every quota is met.
    for (int i = 0; i < 30; ++i) {
        // Ids start at 1 and the list at 0, so the player with id 1 is at index 0.
        CPlayer* p = g_allPlayers[team.m_aaaRoster[i] - 1];
        if (p->m_isPitcher && p->m_pitcherRole == 2) {
            // This changes the player object itself, which the saved team refers to only by id. It
            // has to happen before the game is built, or the set-up would still find a quota open
            // and add a fill-in.
            p->m_pitcherRole = 3;
            break;
        }
    }
    CrtSrand(3);
    CMinorGame game(2, 1, 1);
    CTeam* away = game.m_teams[0];
    ASSERT_EQ(away->m_roster.GetSize(), 30);
    for (int i = 0; i < 30; ++i) {
        EXPECT_FALSE(game.IsFillIn(away->m_roster[i]));
        // The level team keeps the order of the saved ids.
        EXPECT_EQ(away->m_roster[i]->m_id, team.m_aaaRoster[i]);
    }
}

// The home organisation's setting decides the designated hitter for both
// sides; with it the pitchers bat nowhere.
TEST(MinorSetUp, HomeOrganisationDecidesTheDesignatedHitter) {
    CBuiltLeague league;
    league.Load();
    for (int home : {2, 3, 4}) {
        CTeam organisation;
        organisation.Load(home);
        CrtSrand(5);
        CMinorGame game(home, 1, 2);
        EXPECT_EQ(game.m_useDH, organisation.m_useDh ? 1 : 0);
        for (int side = 0; side < 2; ++side) {
            CTeam* team = game.m_teams[side];
            bool pitcherBats = false;
            for (int spot = 0; spot < 9; ++spot) {
                // Position 1 in the batting order marks the pitcher. Where he bats, the recorded
                // spot must agree with the order, and the id must be that of the starter, who is
                // held in fielder entry 0.
                if (team->m_battingOrder[spot].m_position == 1) {
                    pitcherBats = true;
                    EXPECT_EQ(game.m_pitcherSpot[side], spot);
                    EXPECT_EQ(team->m_battingOrder[spot].m_playerId, team->m_fielders[0]->m_id);
                }
                EXPECT_NE(team->m_battingOrder[spot].m_playerId, 0);
            }
            EXPECT_EQ(pitcherBats, !game.m_useDH);
            if (game.m_useDH) {
                // Real spots run from 0 to 8, so 100 can never match one and means that no pitcher
                // bats.
                EXPECT_EQ(game.m_pitcherSpot[side], 100);
            }
            // Set-up already enters the starter as used, so the list holds one pitcher before any
            // play.
            EXPECT_EQ(game.m_pitchersUsed[side].size(), 1u);
            EXPECT_EQ(game.m_currentPitchers[side]->m_gameStatus, CPlayer::STATUS_IN_GAME);
        }
    }
}

// A game built and never played still gives back every fill-in it made.
TEST(MinorSetUp, UnplayedGameFreesItsFillIns) {
    CBuiltLeague league;
    league.Load();
    const int players = g_allPlayers.GetSize();
    CrtSrand(9);
    // Built on the heap so that the game can be torn down in mid-test and the global player list
    // inspected afterwards.
    CMinorGame* game = new CMinorGame(2, 1, 3);
    EXPECT_GT(game->m_fillIns.GetSize(), 0);
    delete game;  // the sanitizer reports any fill-in left behind
    EXPECT_EQ(g_allPlayers.GetSize(), players);
    // Teardown also has to take real players out of the in-game status, or they would carry it
    // into whatever comes next.
    for (int i = 0; i < players; ++i) EXPECT_NE(g_allPlayers[i]->m_gameStatus, CPlayer::STATUS_IN_GAME);
}

TEST(MinorSetUp, ScorePredicates) {
    MinorSituation s;
    CMinorGame& g = s.Game();
    // A lead of up to three runs for either side, or a tie, is close. 6-2 is a margin of 4 and so
    // neither close nor over seven, while 10-2 is a margin of 8.
    struct Case {
        int away, home;
        bool close, overSeven;
    } cases[] = {{5, 2, true, false}, {6, 2, false, false}, {2, 5, true, false}, {3, 3, true, false}, {10, 2, false, true}};
    for (const Case& c : cases) {
        g.m_runs[0] = c.away;
        g.m_runs[1] = c.home;
        EXPECT_EQ(g.IsCloseGame(), c.close) << c.away << "-" << c.home;
        EXPECT_EQ(g.MarginOverSeven(), c.overSeven) << c.away << "-" << c.home;
    }
    g.m_runs[0] = 5;
    g.m_runs[1] = 2;
    EXPECT_EQ(g.RunsAhead(0), 3);
    EXPECT_EQ(g.RunsBehind(1), 3);
    EXPECT_TRUE(g.LeadsByOneToThree(0));
    EXPECT_TRUE(g.TrailsByOneToThree(1));
}

// The batter in the ninth spot is followed by the first.
TEST(MinorSetUp, OnDeckBatterAfterTheNinthIsTheFirst) {
    MinorSituation s;
    CMinorGame& g = s.Game();
    CTeam* team = s.Batting();
    g.m_battingSpot[g.m_battingSide] = 8;
    CPlayer* ninth = team->FindPlayer(team->m_battingOrder[8].m_playerId);
    CPlayer* first = team->FindPlayer(team->m_battingOrder[0].m_playerId);
    CPlayer* second = team->FindPlayer(team->m_battingOrder[1].m_playerId);
    ASSERT_TRUE(ninth && first && second);
    // The comparison uses the rating against the pitcher's throwing hand, so the test must set
    // that same entry.
    const int entry = g.m_pitcher->m_throws == 'R' ? CPlayer::VALUE_VS_RIGHT : CPlayer::VALUE_VS_LEFT;
    ninth->m_valueRatings[entry] = 300;
    first->m_valueRatings[entry] = 200;
    // The second batter gets 400 so that stepping one spot too far would show: the first's 200 is
    // below the ninth's 300, but 400 is not.
    second->m_valueRatings[entry] = 400;
    EXPECT_TRUE(g.OnDeckBatterIsWeaker());
    first->m_valueRatings[entry] = 350;
    EXPECT_FALSE(g.OnDeckBatterIsWeaker());
}

// Pitch limits from the rest table, two draws of RandomInt(10) in order.
TEST(MinorSetUp, PitchLimits) {
    MinorSituation s;
    CMinorGame& g = s.Game();
    CTeam* team = s.Fielding();
    g.m_currentTeam = team;
    struct Case {
        bool starter;
        int stamina;
        // Oldest day first: index 0 is five days back and index 4 is yesterday.
        uint8_t recent[5];
        int draw1, draw2;
        int limit;
    } cases[] = {
        {false, 3, {0, 0, 0, 30, 25}, 5, 5, 25},   // first 50, second 75 - 55 + 5 = 25
        {false, 1, {0, 20, 20, 20, 20}, 5, 5, 15}, // second value below 0
        {true, 5, {90, 0, 0, 0, 0}, 3, 10, 128},   // rested: five days back does not count
        {true, 3, {0, 0, 0, 0, 25}, 10, 1, 91},    // 195 - 25 - 80 + 1 below 105 + 10
        {true, 4, {0, 0, 30, 0, 30}, 10, 1, 116},  // the heavy day three days back: 215 - 60 - 40 + 1
        {false, 0, {0, 0, 0, 0, 0}, 1, 1, 66},     // the reliever row of rating 0
    };
    CPlayer pitcher;
    pitcher.m_id = 30000;
    pitcher.m_isPitcher = 1;
    for (const Case& c : cases) {
        std::copy(std::begin(c.recent), std::end(c.recent), pitcher.m_recentPitchCounts);
        // Both staminas get the same value, so the row applies whichever role the pitcher is
        // given.
        pitcher.m_starterStamina = pitcher.m_relieverStamina = static_cast<uint8_t>(c.stamina);
        const uint16_t saved = team->m_pitchingStaff[0];
        // A place on the pitching staff is what makes him a starter here. The old id is put back
        // after the case, so the next row begins as a reliever again.
        if (c.starter) team->m_pitchingStaff[0] = 30000;
        // The first draw belongs to the first value and the second to the other. In the fourth row
        // these are 105 + 10 = 115 and 195 - 25 - 80 + 1 = 91, and the lower one becomes the
        // limit.
        ScriptRandomValues({Raw(10, c.draw1), Raw(10, c.draw2)});
        EXPECT_TRUE(g.SetPitchLimit(&pitcher));
        EXPECT_EQ(pitcher.m_pitchLimit, c.limit) << "stamina " << c.stamina;
        EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
        team->m_pitchingStaff[0] = saved;
    }
    // The pitcher still carries the five zeros of the last row.
    EXPECT_TRUE(MinorPitcherIsRested(&pitcher));
    uint8_t heavy[5] = {0, 0, 10, 21, 40};
    std::copy(std::begin(heavy), std::end(heavy), pitcher.m_recentPitchCounts);
    // The result is an index counted from the oldest day: 10 at index 2 is not heavy, 21 at index
    // 3 is.
    EXPECT_EQ(MinorFirstHeavyPitchingDay(&pitcher), 3);
    EXPECT_FALSE(MinorPitcherIsRested(&pitcher));
}

// One real rested starter is preferred over every fill-in, wherever he stands.
TEST(MinorSetUp, RealRestedStarterBeforeFillIns) {
    MinorSituation s;
    CMinorGame& g = s.Game();
    CTeam* team = g.m_teams[1];
    CPlayer* real = nullptr;
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        CPlayer* p = team->m_roster[i];
        if (p->m_pitcherRole == 1 && !g.IsFillIn(p)) {
            if (!real)
                real = p;
            // Every real starter is rested first. Index 0 can stay as it is, because five days
            // back does not count.
            p->m_recentPitchCounts[4] = 0;
            p->m_recentPitchCounts[3] = 0;
            p->m_recentPitchCounts[2] = 0;
            p->m_recentPitchCounts[1] = 0;
        }
    }
    ASSERT_NE(real, nullptr);
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        CPlayer* p = team->m_roster[i];
        if (p->m_pitcherRole == 1 && !g.IsFillIn(p) && p != real) p->m_recentPitchCounts[4] = 50;
    }
    real->m_value = 100;
    // Put him last in list order.
    for (int i = 0; i < team->m_roster.GetSize(); ++i)
        if (team->m_roster[i] == real) team->m_roster.RemoveAt(i);
    team->m_roster.Add(real);
    // The constructor has already chosen a starter and entered him here, so the list is emptied
    // before choosing again.
    g.m_pitchersUsed[1].clear();
    g.SetStartingPitcher(1);
    EXPECT_EQ(team->m_fielders[0], real);
    // Without a rested real starter a rested fill-in starter starts.
    real->m_recentPitchCounts[4] = 50;
    g.m_pitchersUsed[1].clear();
    g.SetStartingPitcher(1);
    ASSERT_NE(team->m_fielders[0], nullptr);
    EXPECT_TRUE(g.IsFillIn(team->m_fielders[0]));
    EXPECT_EQ(team->m_fielders[0]->m_pitcherRole, 1);
}
