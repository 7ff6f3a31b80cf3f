// Stand-ins for services of areas not built yet. Each does the least the
// draft and the signing period ask of it.
#include "draft/DraftStandIns.h"

#include <cstring>

#include "data/Globals.h"
#include "data/League.h"
#include "ui/Comparators.h"
#include "ui/helpers/Helpers.h"

bool OrganisationGroupFull(CTeam& team, int group) {
    team.m_roster.RemoveAll();
    team.LoadOrganization();
    g_sortDescending = 1;
    team.m_roster.Sort(LessByValue);
    int count[16] = {};
    for (int i = 0; i < team.m_roster.GetSize(); ++i) {
        const CPlayer* p = team.m_roster[i];
        if (!p) continue;
        if (p->m_pitcherRole >= 1 && p->m_pitcherRole <= 3) ++count[10 + p->m_pitcherRole];
        else if (p->m_position >= 2 && p->m_position <= 10) ++count[p->m_position];
    }
    team.m_roster.RemoveAll();
    switch (group) {
        case 11: return count[11] >= 19;
        case 12: return count[12] >= 19;
        case 13: return count[13] >= 4;
        case 2: return count[2] >= 11;
        default: return group >= 3 && group <= 9 && count[group] >= 9;
    }
}

int EvaluateContractOffer(const CPlayer& p, const CContractTerms& offer, bool extension) {
    const CContractTerms demand = GetContractDemand(p, extension);
    const int dy = demand.m_years, d = demand.m_salary, y = offer.m_years, s = offer.m_salary;
    const bool open = g_league && g_league->m_freeAgencyOpen;
    const int round = g_league ? g_league->m_freeAgencyRound : 0;
    if (open && round == 2 && y > dy && s < 6000000) return 2;
    if (open && round >= 3 && y > 1 && s < 6000000) return 2;
    if (!open && !extension && y > 1) return 2;
    if (y > 1 && p.m_age + y >= 42) return 3;
    if (y > 6 && s < 2.0 * d) return 2;
    if (y > 8 && s < 4.0 * d) return 2;
    if (s > 8.0 * d) return 0;
    if (y >= dy + 2 && p.m_experience <= 3 && s < 2.0 * d) return 2;
    if (p.m_age < 25 && s < 2.0 * d && y > 4) return 2;
    if (y == dy && s >= d) return 0;
    if (y == dy + 1 && s >= RoundToHundred(d * 0.8)) return 0;
    if (y >= dy + 2 && s >= RoundToHundred(d * 0.75)) return 0;
    if (y == dy - 1 && s >= RoundToHundred(d * 1.2)) return 0;
    if (y == dy - 2 && s >= RoundToHundred(d * 1.4)) return 0;
    if (y < dy - 1) return 4;
    return 1;
}

void SubmitFreeAgentOffer(CPlayer& p, const CContractTerms& offer, int teamNumber) {
    if (EvaluateContractOffer(p, offer, false) != 0) return;
    const int Y = p.m_freeAgentOffer.m_years, S = p.m_freeAgentOffer.m_salary;
    const int y = offer.m_years, s = offer.m_salary;
    const bool beats = S == 0 || (y == Y && s > S) || (y == Y + 1 && RoundToHundred(S) < RoundToHundred(s * 0.8)) ||
                       (y >= Y + 2 && S < RoundToHundred(s * 0.75)) || (y == Y - 1 && RoundToHundred(s * 1.2) >= S) ||
                       (y == Y - 2 && RoundToHundred(s * 1.3) >= S) || (y == Y - 3 && RoundToHundred(s * 1.5) >= S) ||
                       s >= RoundHalfUp(S * 1.5);
    if (!beats) return;
    p.m_freeAgentOffer = offer;
    p.m_freeAgentOffer.m_team = teamNumber;
}
