// Stand-ins for services of areas not built yet. Each does the least the
// draft and the signing period ask of it.
#include "draft/DraftStandIns.h"

#include <cstring>

#include "data/Globals.h"
#include "data/League.h"
#include "ui/Comparators.h"
#include "ui/helpers/Helpers.h"

// The tests run in order and the first that fits decides; 0 is acceptance and any other result a
// refusal. The terms are measured against the player's demand: for 3 years at 1,000,000, he takes
// 4 years from 800,000, but 2 years only from 1,200,000. The earlier tests can still refuse such a
// deal for its length, his age or the signing round.
int EvaluateContractOffer(const CPlayer& p, const CContractTerms& offer, bool extension) {
    const CContractTerms demand = GetContractDemand(p, extension);
    const int dy = demand.m_years, d = demand.m_salary, y = offer.m_years, s = offer.m_salary;
    const bool open = g_league && g_league->m_freeAgencyOpen;
    const int round = g_league ? g_league->m_freeAgencyRound : 0;
    if (open && round == 2 && y > dy && s < 6000000) return 2;
    if (open && round >= 3 && y > 1 && s < 6000000) return 2;
    if (!open && !extension && y > 1) return 2;
    // A man of 38 refuses four years, since 38 + 4 reaches 42, but may still take three.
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

// An offer the player would refuse is dropped silently, as is one that does not beat the offer he
// holds. A held salary of 0 means no offer yet. For equal years the salary must be strictly
// higher, so a tie keeps the earlier bidder.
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
    // Set after the copy, which would otherwise overwrite it; CommittedWithOffers finds a club's
    // standing bids by this number.
    p.m_freeAgentOffer.m_team = teamNumber;
}
