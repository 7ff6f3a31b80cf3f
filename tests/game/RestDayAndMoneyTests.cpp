/*
 * Checks two things around a game: whether a backup's depth chart share puts him in the starting
 * order, and what one game adds to each team's money. The rest day tests change team 1's stored
 * data in a setup function handed to GameSituation, then look for the backup in the batting order
 * of side 0. The money test scripts the random draws, so the amounts come out exact.
 */
#include <gtest/gtest.h>

#include "tests/game/GameTestSupport.h"

namespace {

// Gives the regular of spot 1 of every stored lineup of team 1 a backup with
// the share, in the depth chart row of his position; returns the backup's id.
int GiveLeadOffManABackup(int share) {
    CTeam team;
    team.Load(1);
    team.LoadActiveRoster();
    int backup = 0;
    // Stops at the first non-pitcher found in none of the four stored lineups; backup stays 0 if
    // there is none.
    for (int i = 0; i < team.m_roster.GetSize() && !backup; ++i) {
        CPlayer* p = team.m_roster[i];
        bool inLineups = false;
        for (int s = 0; s < 4; ++s)
            for (int spot = 0; spot < 9; ++spot) inLineups = inLineups || team.m_lineups[s][spot].m_playerId == p->m_id;
        if (!p->m_isPitcher && !inLineups) backup = p->m_id;
    }
    for (int s = 0; s < 4; ++s) {
        int position = team.m_lineups[s][0].m_position;
        // Clears entries 2 to 4 so that no other backup's share competes with the one set next.
        for (int entry = 2; entry <= 4; ++entry) team.m_depthCharts[s][position][entry] = CDepthChartEntry{0, 0, 0};
        team.m_depthCharts[s][position][2] = CDepthChartEntry{static_cast<uint16_t>(backup), static_cast<uint8_t>(share), 0};
    }
    // The edits live in a local CTeam and would be lost with it unless saved.
    team.Save(1);
    return backup;
}

}  // namespace

TEST(RestDays, ABackupWithAFullShareAlwaysStartsButNotInThePostseason) {
    for (bool postseason : {false, true}) {
        SCOPED_TRACE(postseason);
        int backup = 0;
        GameSituation s([&]() {
            backup = GiveLeadOffManABackup(100);
            g_league->m_inPostseason = postseason ? 1 : 0;
        });
        CGame& g = s.Game();
        EXPECT_EQ(IsInBattingOrder(backup, g.m_teams[0]), !postseason);
        // g_league outlives this test, so the postseason flag is put back.
        g_league->m_inPostseason = 0;
    }
}

TEST(RestDays, ABackupWithNoShareNeverStartsAHealthyRegular) {
    // Several seeds, since a single draw could leave the backup out by chance.
    for (unsigned seed : {1u, 2u, 3u}) {
        int backup = 0;
        GameSituation s([&]() {
            backup = GiveLeadOffManABackup(0);
            CrtSrand(seed);
        });
        EXPECT_FALSE(IsInBattingOrder(backup, s.Game().m_teams[0]));
    }
}

TEST(GameMoney, RegularSeasonShareOfPayrollRevenuesAndTheGate) {
    GameSituation s;
    CGame& g = s.Game();
    g_league->m_financesOn = 1;
    g_league->m_gamesPerSeason = 100;
    CTeam* home = g.m_teams[1];
    CTeam* away = g.m_teams[0];
    for (CTeam* t : {away, home}) {
        t->m_lastYearMerchandisingRevenue = 1000000;
        t->m_lastYearBroadcastRevenue = 2000000;
        t->m_merchandisingRevenue = t->m_broadcastRevenue = t->m_playerExpenses = 0;
        t->m_attendanceRevenue = 0;
        t->m_gamesPlayed = 10;
    }
    home->m_ticketPrice = 10;
    g.m_attendance = 30000;
    long long payroll[2] = {0, 0};
    for (int side = 0; side < 2; ++side) {
        CTeam* t = g.m_teams[side];
        for (int slot = 0; slot < CTeam::kOrganizationSlots; ++slot) {
            int id = t->m_organization[slot];
            // Ids count from 1 while g_allPlayers is indexed from 0.
            if (id < 1 || id > g_allPlayers.GetSize()) continue;
            CPlayer* p = g_allPlayers[id - 1];
            // Each salary is rounded before summing: 12350 over 100 games gives 124, not 123.5.
            if (p->m_contract.m_bigLeague) payroll[side] += RoundHalfUp(p->m_contract.m_salary / 100.0);
        }
    }
    // Merchandising and broadcasting spreads of both teams, in order.
    ScriptRandomValues({RawFor(5000, 2500), RawFor(5000, 2500), RawFor(5000, 2500), RawFor(5000, 2500)});
    g.UpdateTeamFinances();
    EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
    for (int side = 0; side < 2; ++side) {
        CTeam* t = g.m_teams[side];
        EXPECT_EQ(t->m_playerExpenses, payroll[side]);
        // With the middling draws scripted above, a game brings 1000000 / 100 = 10000.
        EXPECT_EQ(t->m_merchandisingRevenue, 10000);
        EXPECT_EQ(t->m_broadcastRevenue, 20000);
    }
    // The gate, 30000 at a price of 10, goes to the home team alone.
    EXPECT_EQ(home->m_attendanceRevenue, 300000);
    EXPECT_EQ(away->m_attendanceRevenue, 0);

    g_league->m_financesOn = 0;
    g.UpdateTeamFinances();
    EXPECT_EQ(home->m_attendanceRevenue, 300000);
}
