/*
 * Sets the size of the crowd for a game and books the game's money to both clubs. The crowd starts
 * as a percentage of the park's seats, moved by loyalty, record, and ticket price, then becomes a
 * head count in m_attendance. The finance step multiplies that count by the ticket price, so the
 * attendance must be computed first. Regular-season and postseason money go to separate accounts.
 */
#include <algorithm>

#include "game/Game.h"
#include "team/NewClubFinances.h"
#include "ui/helpers/Helpers.h"

void CGame::ComputeAttendance() {
    CTeam* home = m_teams[1];
    const int capacity = m_park ? m_park->m_capacity : 0;
    if (InPostseason() || m_gameNumber == ALL_STAR_GAME) {
        m_attendance = capacity - RandomInt(100) + 1;
        // A park without seats (an unset park record) draws nobody, not a
        // negative crowd.
        if (m_attendance < 0) m_attendance = 0;
        return;
    }
    const int loyalty = std::clamp<int>(home->m_fanLoyalty, CTeam::kFanLoyalties.low, CTeam::kFanLoyalties.high);
    int pct = FansShareOfSeats(loyalty) + RandomInt(10);

    const int games = home->m_gamesPlayed;
    const double winPct = home->m_winPct;
    if (games > 40) {
        // Less loyal fans respond to a smaller success: above .520 up to loyalty 2, above .550 for
        // 3 to 5. Higher loyalties get nothing here.
        if ((loyalty <= 2 && winPct > .520) || (loyalty >= 3 && loyalty <= 5 && winPct > .550)) pct += RandomInt(10);
    }
    if (games > 50 && winPct > .670) pct += RandomInt(10);
    if (games > 50 && loyalty >= 4 && winPct < .350) pct -= RandomInt(10);
    if (home->m_homeWins == 0 && home->m_homeLosses == 0) pct += 30;

    // Zero marks a price without an entry, such as 7, which leaves the percentage alone. At price
    // 4, 60 percent becomes 83; at price 10 it becomes 32.
    double factor = 0;
    switch (home->m_ticketPrice) {
        case 4: factor = 1.39; break;
        case 5: factor = 1.28; break;
        case 6: factor = 1.15; break;
        case 8: factor = 0.86; break;
        case 9: factor = 0.70; break;
        case 10: factor = 0.54; break;
        default: break;
    }
    if (factor != 0) pct = RoundHalfUp(pct * factor);
    if (pct < 5) pct = 5;
    if (pct > 100) pct = 100;
    // Judged on the percentage, before the random spread is added to the head count.
    m_sellOut = pct >= 98 ? 1 : 0;
    m_attendance = RoundHalfUp(capacity * pct / 100.0) + 25 - RandomInt(50);
    // With few or no seats the spread alone could push the count below zero.
    if (m_attendance < 0) m_attendance = 0;
}

void CGame::UpdateTeamFinances() {
    if (!g_league->m_financesOn) return;
    // Keeps the per-game divisions below from dividing by zero.
    const int gamesPerSeason = g_league->m_gamesPerSeason > 0 ? g_league->m_gamesPerSeason : 1;
    CTeam* home = m_teams[1];
    if (!InPostseason()) {
        for (int side = 0; side < 2; ++side) {
            CTeam* team = m_teams[side];
            for (int slot = 0; slot < CTeam::kOrganizationSlots; ++slot) {
                int id = team->m_organization[slot];
                // Ids count from 1 while the player array counts from 0; an id outside the array
                // is skipped.
                if (id < 1 || id > g_allPlayers.GetSize()) continue;
                CPlayer* player = g_allPlayers[id - 1];
                if (player && player->m_contract.m_bigLeague)
                    AddMoney(team->m_playerExpenses, RoundHalfUp(static_cast<double>(player->m_contract.m_salary) / gamesPerSeason));
            }
            AddMoney(team->m_merchandisingRevenue,
                     RoundHalfUp(static_cast<double>(team->m_lastYearMerchandisingRevenue) / gamesPerSeason) + 2500 -
                         RandomInt(5000));
            int b = RoundHalfUp(static_cast<double>(team->m_lastYearBroadcastRevenue) / gamesPerSeason) + 2500 -
                    RandomInt(5000);
            if (team->m_gamesPlayed > 40) {
                int market = team->m_market;
                double pct = team->m_winPct;
                // Markets 1 and 5 fall in neither group, so their broadcast share is never
                // adjusted.
                if ((market > 5 && pct < .400) || (market >= 2 && market <= 4 && pct < .300))
                    b = RoundHalfUp(b * 0.95);
                else if ((market > 5 && pct > .630) || (market >= 2 && market <= 4 && pct > .500))
                    b = RoundHalfUp(b * 1.05);
            }
            AddMoney(team->m_broadcastRevenue, b);
        }
        AddMoney(home->m_attendanceRevenue, RoundHalfUp(static_cast<double>(home->m_ticketPrice) * m_attendance));
    } else {
        // No salaries are charged in the postseason.
        for (int side = 0; side < 2; ++side) {
            CTeam* team = m_teams[side];
            AddMoney(team->m_playoffRevenue,
                     RoundHalfUp(team->m_lastYearBroadcastRevenue * 0.5 / gamesPerSeason) + 5000 - RandomInt(2500));
        }
        AddMoney(home->m_playoffRevenue, RoundHalfUp(static_cast<double>(home->m_ticketPrice) * m_attendance));
    }
}
