#include "players/PlayersStandIns.h"

#include <cstring>

#include "data/League.h"
#include "data/Team.h"
#include "ui/helpers/Helpers.h"

// Stand-ins: the rosters and contracts subsystem will bring the real
// operations; these keep the generator and the development usable until then.

CContract ContractDemandFor(const CPlayer* player, bool) {
    // A plain demand by value until the contract rules are here.
    CContract demand;
    demand.m_bigLeague = 1;
    demand.m_years = 1 + player->m_value / 150;
    demand.m_salary = RoundToHundred(100000.0 + player->m_value * player->m_value * 10.0);
    return demand;
}
