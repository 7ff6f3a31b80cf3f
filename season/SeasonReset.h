#pragma once

// The re-pairing of a new season: entry k (1..70) maps a team to the team of
// its division whose games it takes over. Rebuilt by every re-pairing.
struct CTeamPairing {
    int m_team = 0;
    int m_partner = 0;
};
extern CTeamPairing g_teamPairing[71];

// The partner of a team in g_teamPairing; 0 for team 0 or a team not in it.
int PairedTeam(int team);
