#include "data/Contracts.h"

#include <algorithm>

#include "data/League.h"
#include "ui/helpers/Helpers.h"

namespace {

struct SalaryStep {
    int batterAbove, batterSalary;
    int starterAbove, starterSalary;
    int relieverAbove, relieverSalary;
};

const SalaryStep kSteps[] = {
    {490, 10000000, 500, 10000000, 520, 5000000}, {470, 9000000, 480, 9000000, 500, 4700000},
    {450, 8000000, 460, 8000000, 480, 4300000},   {435, 7000000, 445, 7000000, 465, 4000000},
    {420, 6000000, 430, 6000000, 450, 3500000},   {405, 5000000, 415, 5000000, 435, 3200000},
    {390, 4000000, 400, 4000000, 420, 3000000},   {375, 3800000, 385, 3800000, 405, 2500000},
    {365, 3200000, 375, 3500000, 395, 2200000},   {355, 3000000, 365, 3000000, 385, 1800000},
    {345, 2800000, 355, 2800000, 375, 1600000},   {335, 2500000, 345, 2500000, 365, 1300000},
    {325, 2200000, 335, 2000000, 355, 1000000},   {315, 2000000, 325, 1800000, 345, 900000},
    {305, 1500000, 315, 1200000, 335, 850000},    {295, 1300000, 305, 1000000, 325, 800000},
    {285, 1000000, 295, 800000, 315, 700000},     {275, 800000, 285, 700000, 305, 600000},
    {265, 600000, 275, 500000, 295, 500000},      {255, 400000, 265, 400000, 285, 400000},
    {245, 300000, 255, 300000, 275, 300000},      {235, 250000, 245, 250000, 265, 250000},
    {225, 220000, 235, 210000, 255, 220000},      {215, 180000, 225, 200000, 245, 200000},
    {205, 170000, 215, 180000, 235, 180000},      {195, 160000, 205, 160000, 225, 160000},
};

int TableSalary(const CPlayer& p) {
    const int value = p.m_value;
    const bool reliever = p.m_isPitcher && (p.m_pitcherRole == 2 || p.m_pitcherRole == 3);
    // The role factors are single-precision numbers: 520 x 0.7 then falls
    // just under 364, and 520 x 0.55 just over 286.
    const double factor = p.m_pitcherRole == 2 ? 0.55f : 0.7f;
    for (const SalaryStep& s : kSteps) {
        if (!p.m_isPitcher) {
            if (value > s.batterAbove) return s.batterSalary;
        } else if (reliever) {
            if (static_cast<double>(value) > s.relieverAbove * factor) return s.relieverSalary;
        } else if (value > s.starterAbove) {
            return s.starterSalary;
        }
    }
    return 140000;
}

int Times(int salary, double factor) { return RoundToHundred(salary * factor); }

int AtLeastMinimum(int salary) { return salary < 100000 ? 100000 : salary; }

// The seasons unsigned that still take a man's asking down.
constexpr int kSeasonsAskingFalls = 3;

}  // namespace

CContractTerms GetContractDemand(const CPlayer& p, bool forExtension) {
    CContractTerms demand;
    demand.m_bigLeague = 1;
    int years;
    if (p.m_experience < 4)
        years = 2;
    else if (p.m_experience <= 12)
        years = 3;
    else
        years = p.m_age >= 34 && p.m_age <= 36 ? 4 : 2;

    int salary = TableSalary(p);
    if (p.m_isPitcher && p.m_pitcherRole == 2) salary = Times(salary, 0.6);
    if (p.m_experience < 3)
        salary = Times(salary, 0.5);
    else if (p.m_experience <= 4)
        salary = Times(salary, 0.7);
    else if (p.m_experience > 10)
        salary = Times(salary, 1.2);
    if (p.m_age > 35) salary = Times(salary, 0.7);
    salary = AtLeastMinimum(salary);
    if (salary < 300000) years = 1;
    if (salary > 10000000) salary = 10000000;

    if (!forExtension) {
        // The clubs would not pay his price: each season he waited unsigned
        // takes it down, in the signing period and out of it.
        for (int waited = 0; waited < std::min<int>(p.m_seasonsUnsigned, kSeasonsAskingFalls); ++waited)
            salary = Times(salary, 0.4);
    }
    // A star keeps asking for his years through the signing period and after
    // it: a club that signs him late may still sign him for more than a
    // season, and one that signs him in the season does not see him back on
    // the market at his full price the next winter.
    const bool star = p.m_value > kStarValue;
    if (forExtension) {
        if (salary < p.m_contract.m_salary && p.m_age < 36) salary = p.m_contract.m_salary;
    } else if (!g_league || !g_league->m_freeAgencyOpen) {
        if (!star) years = 1;
        salary = AtLeastMinimum(Times(salary, 0.3));
    } else {
        switch (g_league->m_freeAgencyRound) {
            case 1: break;
            case 2: salary = Times(salary, 0.7); break;
            case 3:
                salary = Times(salary, 0.5);
                if (!star) years = 1;
                break;
            default:
                if (g_league->m_freeAgencyRound >= 4) {
                    salary = Times(salary, p.m_value < 350 ? 0.2 : 0.5);
                    if (!star) years = 1;
                }
                break;
        }
        salary = AtLeastMinimum(salary);
    }
    demand.m_years = years;
    demand.m_salary = salary;
    return demand;
}

int EvaluateContractOffer(const CPlayer& p, const CContractTerms& offer, bool forExtension) {
    const CContractTerms demand = GetContractDemand(p, forExtension);
    const long long D = demand.m_years, S = demand.m_salary;
    const long long Y = offer.m_years, P = offer.m_salary;
    const bool open = g_league && g_league->m_freeAgencyOpen;
    const int round = g_league ? g_league->m_freeAgencyRound : 0;
    // From round 2 he takes no more years than he asks, short of big money:
    // one from round 3, his own years if he is a star; out of the period no
    // more than he asks whatever the money.
    if (open && round >= 2 && Y > D && P < 6000000) return OFFER_TOO_MANY_YEARS;
    if (!open && !forExtension && Y > D) return OFFER_TOO_MANY_YEARS;
    if (Y > 1 && p.m_age + Y >= 42) return OFFER_TOO_OLD;
    if (Y > 6 && P < 2 * S) return OFFER_TOO_MANY_YEARS;
    if (Y > 8 && P < 4 * S) return OFFER_TOO_MANY_YEARS;
    if (P > 8 * S) return OFFER_ACCEPTED;
    if (forExtension && p.m_experience >= 7 && p.m_value >= 380 && p.m_value % 4 == 1 && P <= 3 * S)
        return OFFER_TESTS_FREE_AGENCY;
    if (Y >= D + 2 && p.m_experience <= 3 && P < 2 * S) return OFFER_TOO_MANY_YEARS;
    if (p.m_age < 25 && P < 2 * S && Y > 4) return OFFER_TOO_MANY_YEARS;
    if (Y == D && P >= S) return OFFER_ACCEPTED;
    if (Y == D + 1 && P >= RoundToHundred(S * 0.8)) return OFFER_ACCEPTED;
    if (Y >= D + 2 && P >= RoundToHundred(S * 0.75)) return OFFER_ACCEPTED;
    if (Y == D - 1 && P >= RoundToHundred(S * 1.2)) return OFFER_ACCEPTED;
    if (Y == D - 2 && P >= RoundToHundred(S * 1.4)) return OFFER_ACCEPTED;
    if (Y < D - 1) return OFFER_MORE_YEARS;
    return OFFER_MORE_MONEY;
}

void SubmitFreeAgentOffer(CPlayer& p, const CContractTerms& offer, int teamNumber) {
    if (EvaluateContractOffer(p, offer, false) != OFFER_ACCEPTED) return;
    const long long H = p.m_freeAgentOffer.m_years, Q = p.m_freeAgentOffer.m_salary;
    const long long Y = offer.m_years, P = offer.m_salary;
    const bool better = Q == 0 || (Y == H && P > Q) || (Y == H + 1 && RoundToHundred(Q) < RoundToHundred(P * 0.8)) ||
                        (Y >= H + 2 && RoundToHundred(Q) < RoundToHundred(P * 0.75)) ||
                        (Y == H - 1 && RoundToHundred(P * 1.2) >= Q) || (Y == H - 2 && RoundToHundred(P * 1.3) >= Q) ||
                        (Y == H - 3 && RoundToHundred(P * 1.5) >= Q) || P >= RoundHalfUp(Q * 1.5);
    if (!better) return;
    p.m_freeAgentOffer = offer;
    p.m_freeAgentOffer.m_team = teamNumber;
}
