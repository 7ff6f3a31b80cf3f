/*
 * Prices a contract from a player's value, age and the league's signing round, and answers a
 * request for talks with a message; neither function uses its extension argument.
 */
#include "team/ContractStandIns.h"

#include "data/League.h"
#include "ui/toolkit/MessageBox.h"

// The demand: 10000 dollars a point of value, held to 100000..10000000, then
// the signing period's share of it.
CContractTerms GetContractDemand(const CPlayer& p, bool) {
    CContractTerms terms;
    terms.m_bigLeague = 1;
    int salary = p.m_value * 10000;
    if (salary < 100000) salary = 100000;
    // Capping before the percentages keeps the products within an int: at most 10000000 * 70.
    if (salary > 10000000) salary = 10000000;
    int years = p.m_age < 30 ? 3 : 2;
    const bool open = g_league && g_league->m_freeAgencyOpen;
    const int round = g_league ? g_league->m_freeAgencyRound : 1;
    if (!open) {
        salary = salary * 30 / 100;
        years = 1;
    } else if (round == 1) {
        if (p.m_seasonsUnsigned >= 1) salary = salary * 40 / 100;
    } else if (round == 2) {
        salary = salary * 70 / 100;
    } else if (round == 3) {
        salary = salary / 2;
        years = 1;
    } else {
        salary = p.m_value >= 350 ? salary / 2 : salary * 20 / 100;
        years = 1;
    }
    // The cuts can fall below the minimum, so it is applied again: a value of 20 gives 200000,
    // drops to 60000 outside free agency and returns to 100000.
    if (salary < 100000) salary = 100000;
    terms.m_years = years;
    terms.m_salary = salary;
    return terms;
}

void RunNegotiateContractScreen(CTeam* team, CPlayer* player, bool) {
    if (!team || !player) return;
    ShowMessage("Contract talks are not open yet.", player->FirstName() + " " + player->LastName());
}
