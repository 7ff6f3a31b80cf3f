// Stand-ins for services of areas not finished yet; each does the least the
// report writers need of it.
#include "reports/ReportsStandIns.h"

#include "data/StatisticsLines.h"

int SeasonRbiAgainst(const CSeasonPitching& pitching) {
    return pitching.m_reserved22;
}

#include "data/Player.h"
#include "data/Team.h"

__attribute__((weak)) int GetPayroll(const CTeam& team) {
    int payroll = 0;
    const int players = g_allPlayers.GetSize();
    for (uint16_t id : team.m_organization) {
        if (id == 0 || id > players) continue;
        const CPlayer* p = g_allPlayers[id - 1];
        if (p->m_contract.m_bigLeague) payroll += p->m_contract.m_salary;
    }
    return payroll;
}

__attribute__((weak)) bool QualifiesForLevel(int level, const CPlayer& player) {
    int pitcherBar = 0;
    int playerBar = 0;
    if (level == 1 || level == 4) return true;
    if (level == 2) {
        pitcherBar = 280;
        playerBar = 260;
    } else if (level == 3) {
        pitcherBar = 245;
        playerBar = 230;
    } else {
        return false;
    }
    const unsigned value = player.m_value;
    if (!player.m_isPitcher) return value > static_cast<unsigned>(playerBar);
    if (player.m_pitcherRole == 1) return value > static_cast<unsigned>(pitcherBar);
    const double factor = player.m_pitcherRole == 2 ? 0.6 : player.m_pitcherRole == 3 ? 0.7 : 0.0;
    if (factor == 0.0) return false;
    return value > pitcherBar * factor;
}

#include "ui/helpers/Helpers.h"

__attribute__((weak)) CString InjuryDurationText(int days) {
    if (days == 255) return "full season";
    if (days == 254) return "career over";
    if (days < 7) return IntToText(days) + " days";
    const int weeks = days / 7;
    const int rest = days % 7;
    if (rest == 3 || rest == 4) return IntToText(weeks) + "-" + IntToText(weeks + 1) + " weeks";
    if (weeks == 1) return "one week";
    return IntToText(weeks) + " weeks";
}
