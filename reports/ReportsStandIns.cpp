// Stand-ins for services of areas not finished yet; each does the least the
// report writers need of it.
#include "reports/ReportsStandIns.h"

#include "data/Player.h"
#include "data/Team.h"

int GetPayroll(const CTeam& team) {
    int payroll = 0;
    const int players = g_allPlayers.GetSize();
    for (uint16_t id : team.m_organization) {
        if (id == 0 || id > players) continue;
        const CPlayer* p = g_allPlayers[id - 1];
        if (p->m_contract.m_bigLeague) payroll += p->m_contract.m_salary;
    }
    return payroll;
}
