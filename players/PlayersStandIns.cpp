#include "players/PlayersStandIns.h"

#include <cstring>

#include "data/League.h"
#include "data/Team.h"
#include "ui/helpers/Helpers.h"

// Stand-ins: the rosters and contracts subsystem will bring the real
// operations; these keep the generator and the development usable until then.

int TeamPlayerLevel(const CTeam* team, int id) {
    if (!team || id == 0) return 0;
    struct {
        const uint16_t* ids;
        int count;
        int level;
    } const lists[] = {{team->m_activeRoster, 50, 1}, {team->m_aaaRoster, 50, 2}, {team->m_aaRoster, 50, 3},
                       {team->m_aRoster, 50, 4}, {team->m_disabledList, 20, 5}};
    for (const auto& list : lists)
        for (int i = 0; i < list.count; ++i)
            if (list.ids[i] == id) return list.level;
    return 0;
}

bool PlayerQualifiesForLevel(int level, const CPlayer* player) {
    if (level == 1 || level == 4) return true;
    if (level != 2 && level != 3) return false;
    const unsigned value = player->m_value;
    if (player->m_isPitcher) {
        if (player->m_pitcherRole == 1) return level == 2 ? value >= 281 : value > 245;
        if (player->m_pitcherRole == 2 || player->m_pitcherRole == 3) {
            double f = player->m_pitcherRole == 2 ? 0.6 : 0.7;
            return value > (level == 2 ? 280 : 245) * f;
        }
        return false;
    }
    return level == 2 ? value >= 261 : value >= 231;
}

int PlayerPositionGroup(const CPlayer* player) {
    if (player->m_isPitcher) return 10 + (player->m_pitcherRole >= 1 && player->m_pitcherRole <= 3 ? player->m_pitcherRole : 1);
    return player->m_position;
}

void AddPlayerToTeam(CTeam* team, int id) {
    if (!team || id < 1 || id > g_allPlayers.GetSize()) return;
    CPlayer* player = g_allPlayers[id - 1];
    player->AddHistoryTeam(CString(team->m_abbreviation, static_cast<int>(strnlen(team->m_abbreviation, sizeof team->m_abbreviation))));
    player->m_seasonsUnsigned = 0;
    player->m_isFreeAgent = 0;
    player->Save(id);
    for (uint16_t& slot : team->m_organization)
        if (slot == 0) {
            slot = static_cast<uint16_t>(id);
            break;
        }
    auto put = [id](uint16_t* ids, int count) {
        for (int i = 0; i < count; ++i)
            if (ids[i] == 0) {
                ids[i] = static_cast<uint16_t>(id);
                return true;
            }
        return false;
    };
    const int limit = g_league ? g_league->m_activeRosterLimit : 25;
    if (g_league && g_league->m_rookieDraftPending) {
        if (!put(team->m_aRoster, 50) && !put(team->m_aaRoster, 50)) put(team->m_aaaRoster, 50);
    } else if (team->CountActive() < limit && limit <= 50) {
        put(team->m_activeRoster, limit);
    } else if (!put(team->m_aaaRoster, 50) && !put(team->m_aaRoster, 50)) {
        put(team->m_aRoster, 50);
    }
}

void RunTeamComputerManager(CTeam*) {}

CContract ContractDemandFor(const CPlayer* player, bool) {
    // A plain demand by value until the contract rules are here.
    CContract demand;
    demand.m_bigLeague = 1;
    demand.m_years = 1 + player->m_value / 150;
    demand.m_salary = RoundToHundred(100000.0 + player->m_value * player->m_value * 10.0);
    return demand;
}
