// The payroll and budget test until the contract part lands; see
// TradeStandIns.h.

#include "team/TradeStandIns.h"

#include "data/Player.h"
#include "data/Team.h"

#define TREBANE_STAND_IN __attribute__((weak))

namespace {
const CPlayer* PlayerOfId(int id) { return id >= 1 && id <= g_allPlayers.GetSize() ? g_allPlayers[id - 1] : nullptr; }
}  // namespace

// Only big-league contracts count; a slot without a valid id adds nothing.
TREBANE_STAND_IN long long CTeam::GetPayroll() const {
    long long payroll = 0;
    for (uint16_t id : m_organization)
        if (const CPlayer* p = PlayerOfId(id); p && p->m_contract.m_bigLeague) payroll += p->m_contract.m_salary;
    return payroll;
}

// True when last year's revenues, the cash and a further 1000000 cover the salaries already
// committed plus the new one.
TREBANE_STAND_IN bool CTeam::CanAfford(long long newSalary, bool nextSeason) const {
    long long committed = 0;
    for (uint16_t id : m_organization) {
        const CPlayer* p = PlayerOfId(id);
        if (!p || !p->m_contract.m_bigLeague) continue;
        // With more than one year left the present salary counts for either season. In the last
        // year, next season counts the extension's salary instead. With 0 years nothing is added.
        if (p->m_contract.m_years > 1) committed += p->m_contract.m_salary;
        else if (p->m_contract.m_years == 1) committed += nextSeason ? p->m_extension.m_salary : p->m_contract.m_salary;
    }
    const long long income = static_cast<long long>(m_lastYearMerchandising) + m_lastYearBroadcasting +
                             m_lastYearAttendanceRevenue + m_lastYearPlayoffRevenue + m_cash;
    return income + 1000000 >= committed + newSalary;
}
