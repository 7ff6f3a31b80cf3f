/*
 * Checks what is settled before the first pitch, the home club's starter and the crowd, and how
 * players rank in a category. The starter tests change the saved club and the league in the
 * preparation step, because GameSituation builds the game right after it and the starter is in
 * place by then. The attendance and ranking tests alter a built game and call the method directly.
 */
#include <gtest/gtest.h>

#include "tests/game/GameTestSupport.h"

namespace {

void EditTeam(int number, const std::function<void(CTeam&)>& edit) {
    CTeam team;
    team.Load(number);
    edit(team);
    team.Save(number);
}

}  // namespace

TEST(StartingPitcher, SpotStarterAtOneHundredAlwaysAndAtZeroNever) {
    for (int chance : {100, 0}) {
        SCOPED_TRACE(chance);
        int spotId = 0, slotId = 0;
        GameSituation s([&]() {
            EditTeam(2, [&](CTeam& t) {
                // The turn counts from 1 and the staff from 0: in a rotation of five the turn is 5
                // and its man is at index 4, which slotId records.
                t.m_nextStarter = t.m_rotationSize;
                if (t.m_pitchingStaff[18] == 0) t.m_pitchingStaff[18] = t.m_pitchingStaff[5];
                t.m_spotStarterChance = static_cast<uint8_t>(chance);
                spotId = t.m_pitchingStaff[18];
                slotId = t.m_pitchingStaff[t.m_rotationSize - 1];
            });
        });
        CPlayer* starter = s.Game().m_teams[1]->m_fielders[0];
        ASSERT_NE(starter, nullptr);
        EXPECT_EQ(starter->m_id, chance == 100 ? spotId : slotId);
    }
}

TEST(StartingPitcher, DecidingGameGoesBackToTheFirstRestedStarter) {
    for (int next : {1, 4}) {
        SCOPED_TRACE(next);
        int expectedId = 0;
        GameSituation s([&]() {
            g_league->m_inPostseason = 1;
            g_league->m_playoffRound = 1;
            g_league->m_seriesLength[0] = 7;
            // Columns 0 and 4 are the two sides of one series. At three wins each in a best of
            // seven, the game is 3 + 3 + 1 = 7 and four wins take it.
            g_league->m_seriesTeams[0][0] = 1;
            g_league->m_seriesTeams[0][4] = 2;
            g_league->m_seriesWins[0][0] = 3;
            g_league->m_seriesWins[0][4] = 3;
            EditTeam(2, [&](CTeam& t) {
                t.m_nextStarter = static_cast<uint8_t>(next);
                t.m_rotationSize = 5;
                expectedId = t.m_pitchingStaff[0];
            });
        });
        CGame& g = s.Game();
        EXPECT_TRUE(g.m_decidingGame);
        EXPECT_EQ(g.m_seriesGame, 7);
        EXPECT_EQ(g.m_seriesWinsNeeded, 4);
        EXPECT_EQ(g.m_teams[1]->m_fielders[0]->m_id, expectedId);
        EXPECT_EQ(g.m_teams[1]->m_nextStarter, 1);
        // A postseason game draws a near-full house.
        EXPECT_GE(g.m_attendance, g.m_park->m_capacity - 99);
        EXPECT_LE(g.m_attendance, g.m_park->m_capacity);
    }
}

TEST(Attendance, LoyaltyRecordOpenerAndTicketPrice) {
    struct Row {
        const char* name;
        int loyalty, price, games, homeWins;
        double winPct;
        int rawPct;  // RandomInt(10)
        int expectedPct;
        bool sellOut;
    };
    // The third and fourth rows differ only in price: 91 percent at $7 becomes 91 x 0.54 = 49.14
    // at $10, cut to 49, or 19,600 of 40,000 seats. The first two differ only in the draw and show
    // the sell-out flag going on at 98 percent, short of a full house.
    const Row rows[] = {
        {"loyalty 7 at $7, .600 after 60 games", 7, 7, 60, 30, .600, 8, 98, true},
        {"loyalty 7 at $7, just short of a sell-out", 7, 7, 60, 30, .600, 7, 97, false},
        {"home opener adds thirty before the price", 4, 7, 0, 0, .000, 1, 91, false},
        {"a $10 ticket cuts to 54 percent", 4, 10, 0, 0, .000, 1, 49, false},
        {"cut to 100 percent", 7, 4, 0, 0, .000, 10, 100, true},
    };
    GameSituation s;
    CGame& g = s.Game();
    CTeam* home = g.m_teams[1];
    g.m_park->m_capacity = 40000;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        home->m_fanLoyalty = static_cast<uint8_t>(row.loyalty);
        home->m_ticketPrice = row.price;
        home->m_gamesPlayed = static_cast<uint8_t>(row.games);
        home->m_homeWins = static_cast<uint8_t>(row.homeWins);
        home->m_homeLosses = 0;
        home->m_winPct = row.winPct;
        // The first draw moves the percentage; the second, at 25 of 50, leaves the crowd at
        // exactly that percentage.
        ScriptRandomValues({RawFor(10, row.rawPct), RawFor(50, 25)});
        g.ComputeAttendance();
        EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
        EXPECT_EQ(g.m_attendance, 40000 * row.expectedPct / 100);
        EXPECT_EQ(g.m_sellOut != 0, row.sellOut);
    }
}

TEST(CategoryRanks, TiesShareARankAndTheNextTakesItsPlace) {
    GameSituation s;
    CGame& g = s.Game();
    // Every player is cleared, not just the three hitters, since home runs left on anyone else
    // could shift the expected ranks.
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        g_allPlayers[i]->m_seasonBatting = CSeasonBatting();
        g_allPlayers[i]->m_seasonPitching = CSeasonPitching();
        for (int16_t& rank : g_allPlayers[i]->m_categoryRanks) rank = 0;
    }
    CTeam* team = g.m_teams[0];
    CPlayer* hitters[3] = {s.Runner(0), s.Runner(1), s.Runner(2)};
    const int homeRuns[3] = {10, 10, 5};
    for (int i = 0; i < 3; ++i) {
        hitters[i]->m_seasonBatting.m_atBats = 100;
        hitters[i]->m_seasonBatting.m_homeRuns = static_cast<uint8_t>(homeRuns[i]);
    }
    (void)team;
    g.ComputeCategoryRanks();
    EXPECT_EQ(hitters[0]->m_categoryRanks[2], 1);
    EXPECT_EQ(hitters[1]->m_categoryRanks[2], 1);
    EXPECT_EQ(hitters[2]->m_categoryRanks[2], 3);
}
