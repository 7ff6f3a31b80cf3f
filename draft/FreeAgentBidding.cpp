// The computer teams' offers in the free-agent signing period.
#include <algorithm>

#include "data/Contracts.h"
#include "data/Globals.h"
#include "data/League.h"
#include "draft/DraftServices.h"
#include "draft/FreeAgency.h"
#include "team/PositionGroups.h"
#include "ui/Comparators.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/MessageBox.h"

// Indexed by position group and overwritten for each team examined, so it has to be read before
// the next call of ComputeFreeAgentGroupStrengths.
int32_t g_freeAgentGroupStrength[14];

namespace {

// The highest salary a club of market level 1 to 8 bids for, at index level - 1, before the
// reduction for groups 12 and 13.
const int kMarketCaps[8] = {2500000, 4000000, 5000000, 6000000, 7000000, 8500000, 9500000, 10000000};

int MarketLevel(const CTeam& team) {
    int level = team.m_market;
    if (level < 1) level = 1;
    if (level > 8) level = 8;
    return level;
}

int BandStep(int group) {
    if (group == 12) return RoundToHundred(1000000 * 0.6);
    if (group == 13) return RoundToHundred(1000000 * 0.7);
    return 1000000;
}

struct GroupCounts {
    int count[16] = {};
};

// Organisation counts by role and primary position; starters above 300 only
// when asked.
GroupCounts CountOrganisation(CTeam& team, bool startersAbove300) {
    GroupCounts c;
    // Borrows the team's m_roster for the count and leaves it empty, so a caller cannot rely on a
    // roster loaded before.
    team.LoadOrganization();
    for (int i = 0; i < team.m_roster.GetSize(); ++i) {
        const CPlayer* p = team.m_roster[i];
        if (!p) continue;
        // The pitching role is tested before the position, so a man with both is counted once, as
        // a pitcher.
        if (p->m_pitcherRole >= 1 && p->m_pitcherRole <= 3) {
            if (p->m_pitcherRole == 1 && startersAbove300 && p->m_value <= 300) continue;
            ++c.count[10 + p->m_pitcherRole];
        } else if (p->m_position >= 2 && p->m_position <= 10) {
            ++c.count[p->m_position];
        }
    }
    team.m_roster.RemoveAll();
    return c;
}

int CurrentRound() { return g_league ? g_league->m_freeAgencyRound : 0; }

}  // namespace

// Market 3 gives 5,000,000 for most groups, 3,000,000 for group 12 and 3,500,000 for group 13. A
// market outside 1 to 8 takes the nearest level.
int FreeAgentMarketCap(int market, int group) {
    if (market < 1) market = 1;
    if (market > 8) market = 8;
    const int cap = kMarketCaps[market - 1];
    if (group == 12) return RoundToHundred(cap * 0.6);
    if (group == 13) return RoundToHundred(cap * 0.7);
    return cap;
}

// Offers still standing count as if already signed, so a club cannot promise the same money to
// several players. They are found only through g_freeAgentPool, which has to be built first.
long long CommittedWithOffers(const CTeam& team) {
    long long committed = 0;
    for (int k = 0; k < CTeam::kOrganizationSlots; ++k) {
        const int id = team.m_organization[k];
        // Ids start at 1, so an id of 0 or one past the player list is skipped.
        if (id < 1 || id > g_allPlayers.GetSize()) continue;
        const CPlayer* p = g_allPlayers[id - 1];
        if (p && p->m_contract.m_bigLeague) committed += p->m_contract.m_salary;
    }
    for (int i = 0; i < g_freeAgentPool.GetSize(); ++i) {
        const CPlayer* p = g_freeAgentPool[i];
        if (p->m_freeAgentOffer.m_team == team.m_number) committed += p->m_freeAgentOffer.m_salary;
    }
    return committed;
}

namespace {

long long RevenueAndCashToCommit(const CTeam& team) {
    // Widening the first term makes the whole sum 64-bit, so large revenues do not overflow an
    // int.
    return static_cast<long long>(team.m_lastYearMerchandising) + team.m_lastYearBroadcasting +
           team.m_lastYearAttendanceRevenue + team.m_lastYearPlayoffRevenue + team.CashToCommit();
}

}  // namespace

bool CanAffordFreeAgentSalary(int salary, CTeam& team) {
    // A salary up to 300,000 passes whatever the club has committed, so even a club without money
    // can fill its places.
    if (salary <= 300000) return true;
    const long long committed = CommittedWithOffers(team);
    // Binds computer clubs in markets up to 7 only, and uses the full table value without the
    // reduction for groups 12 and 13.
    if (!team.m_isHuman && team.m_market <= 7 && salary > kMarketCaps[MarketLevel(team) - 1]) return false;
    return committed + salary <= RevenueAndCashToCommit(team);
}

// With a payroll of 90 million last season, 80 million of revenue and cash, and 65 million
// committed, 15 million is free. A club committed beyond its means gets 0, not a negative sum.
long long SalaryFreed(const CTeam& team) {
    const long long paid = std::min<long long>(team.m_lastYearPayroll, RevenueAndCashToCommit(team));
    return std::max(0LL, paid - CommittedWithOffers(team));
}

// Averages the best men of each group: up to five starters, four relievers, one closer and one man
// for each position. The roster is sorted best first, so the first men met are the ones that
// count. A group with nobody stays at 0. Like CountOrganisation, it empties m_roster.
void ComputeFreeAgentGroupStrengths(CTeam& team) {
    int sum[14] = {};
    int count[14] = {};
    for (int g = 0; g < 14; ++g) g_freeAgentGroupStrength[g] = 0;
    team.LoadOrganization();
    g_sortDescending = 1;
    team.m_roster.Sort(LessByValue);
    int starters = 0, relievers = 0;
    bool closer = false;
    bool position[11] = {};
    for (int i = 0; i < team.m_roster.GetSize(); ++i) {
        const CPlayer* p = team.m_roster[i];
        if (!p) continue;
        if (p->m_pitcherRole == 1 && starters < 5) {
            sum[11] += p->m_value;
            ++starters;
        } else if (p->m_pitcherRole == 2 && relievers < 4) {
            sum[12] += p->m_value;
            ++relievers;
        } else if (p->m_pitcherRole == 3 && !closer) {
            sum[13] = p->m_value;
            closer = true;
        }
        if (p->m_position >= 2 && p->m_position <= 10 && !position[p->m_position]) {
            position[p->m_position] = true;
            sum[p->m_position] = p->m_value;
            count[p->m_position] = 1;
        }
    }
    team.m_roster.RemoveAll();
    // A rotation short of five counts as 0, which puts the club below any positive league strength
    // and makes it bid for starters.
    if (starters < 5) sum[11] = 0;
    count[11] = 5;
    count[12] = 5;
    count[13] = closer ? 1 : 0;
    for (int g = 1; g <= 13; ++g)
        if (count[g] > 0) g_freeAgentGroupStrength[g] = RoundHalfUp(static_cast<double>(sum[g]) / count[g]);
}

// Asks only whether one man of the group demands no more than the market cap; the club's
// commitments are weighed later, in CollectFreeAgentCandidates.
bool FreeAgentFitsBudget(int group, CTeam& team) {
    const int cap = FreeAgentMarketCap(team.m_market, group);
    for (int i = 0; i < g_freeAgentPool.GetSize(); ++i) {
        const CPlayer& p = *g_freeAgentPool[i];
        if (PositionGroup(&p) != group) continue;
        if (GetContractDemand(p, false).m_salary <= cap) return true;
    }
    return false;
}

// The first shortage in the fixed order wins: a club with four starters and nobody in group 6 gets
// 11. A shortage that no free agent within the cap could fill is passed over, so it does not block
// the groups behind it. 0 means no need.
int RosterGroupNeed(CTeam& team) {
    const GroupCounts c = CountOrganisation(team, false);
    struct Minimum {
        int group, below;
    };
    const Minimum order[] = {{11, 5}, {2, 2}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {12, 5}, {13, 1}};
    for (const Minimum& m : order)
        if (c.count[m.group] < m.below && FreeAgentFitsBudget(m.group, team)) return m.group;
    return 0;
}

// Works down the groups like RosterGroupNeed but fills up to larger quotas, smaller on the first
// pass than afterwards.
int FreeAgentNeed(CTeam& team, bool firstPass) {
    const GroupCounts c = CountOrganisation(team, false);
    const int order[] = {11, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13};
    for (int g : order) {
        int quota;
        if (g == 11) quota = firstPass ? 6 : 9;
        else if (g == 12) quota = firstPass ? 8 : 16;
        else if (g == 13) quota = firstPass ? 1 : 2;
        else quota = firstPass ? 3 : 4;
        if (c.count[g] < quota && FreeAgentFitsBudget(g, team)) return g;
    }
    // Nothing short: in the last round any group but the closers, else none.
    return CurrentRound() == 5 ? RandomInt(11) + 1 : 0;
}

bool FreeAgentGroupFull(CTeam& team, int group) {
    // Starters valued at 300 or less are left out, so weak ones do not use up the limit.
    const GroupCounts c = CountOrganisation(team, true);
    switch (group) {
        case 11: return c.count[11] >= 11;
        case 12: return c.count[12] >= 16;
        case 13: return c.count[13] >= 4;
        case 2: return c.count[2] >= 6;
        default: return group >= 3 && group <= 9 && c.count[group] >= 5;
    }
}

// Lowers the salary floor band by band until eleven entries are found or the floor falls below 0.
// For a cap of 7,000,000 and a step of 1,000,000 the floors are 6,000,000, 5,000,000 and so on
// down to 0. The list is kept between bands, so a man from a higher band is entered again with
// each lower one and is likelier to be drawn; the returned size counts these entries.
int CollectFreeAgentCandidates(int group, CTeam& team) {
    g_sortDescending = 1;
    team.m_scratchList.RemoveAll();
    const int cap = FreeAgentMarketCap(team.m_market, group);
    const int step = BandStep(group);
    int floor = cap - step;
    for (;;) {
        for (int i = 0; i < g_freeAgentPool.GetSize(); ++i) {
            CPlayer* p = g_freeAgentPool[i];
            if (PositionGroup(p) != group) continue;
            const int salary = GetContractDemand(*p, false).m_salary;
            // From round 3 on the floor no longer matters, and each man within the cap and the
            // club's means qualifies at once.
            if (CanAffordFreeAgentSalary(salary, team) && salary <= cap && (salary >= floor || CurrentRound() >= 3))
                team.m_scratchList.Add(p);
        }
        floor -= step;
        if (floor < 0 || team.m_scratchList.GetSize() >= 11) break;
    }
    return team.m_scratchList.GetSize();
}

namespace {

// Builds the bid from the player's own demand, then raises it by chance and need.
// SubmitFreeAgentOffer may still drop it, and nothing is reported back.
void OfferTo(CPlayer& player, int group, CTeam& team, bool marketBonus) {
    CContractTerms terms = GetContractDemand(player, false);
    int s = terms.m_salary;
    // The adjusted salary is used only when the club can afford it; otherwise the demand stands as
    // the base.
    if (const long long offered = SalaryToOffer(team, s); CanAffordFreeAgentSalary(static_cast<int>(offered), team))
        s = static_cast<int>(offered);
    int y = terms.m_years;
    // Adds 1 to 10 percent. A base of 2,000,000 with a draw of 5 becomes 2,100,000, and 2,310,000
    // if the group is also the club's most pressing need.
    s = s + RoundToHundred(s * static_cast<double>(RandomInt(10)) / 100);
    if (group == RosterGroupNeed(team)) s = s + RoundToHundred(s * 10.0 / 100);
    if (marketBonus && team.m_market >= 8 && CoinFlip()) s = s + RoundToHundred(s * static_cast<double>(RandomInt(10)) / 100);
    terms.m_salary = s;
    // A year more where he takes it: an offer he would turn down for its
    // years is no bid at all.
    if (RandomInt(3) == 1) {
        terms.m_years = y + 1;
        if (EvaluateContractOffer(player, terms, false) == OFFER_ACCEPTED) y = y + 1;
    }
    // Also takes back the trial year when the player would have refused it.
    terms.m_years = y;
    SubmitFreeAgentOffer(player, terms, team.m_number);
}

}  // namespace

// A lone candidate gets a bid in any round, and in rounds 1 to 3 one of several is drawn. Rounds 4
// and 5 draw separately, and that bid is made if the group is the club's first need, or else on a
// coin flip.
void MakeFreeAgentOffer(int group, CTeam& team) {
    const int n = CollectFreeAgentCandidates(group, team);
    if (n == 0) return;
    const int round = CurrentRound();
    if (n == 1) OfferTo(*team.m_scratchList[0], group, team, true);
    else if (round >= 1 && round <= 3) OfferTo(*team.m_scratchList[RandomInt(n) - 1], group, team, true);
    if (round == 4 || round == 5) {
        CPlayer& p = *team.m_scratchList[RandomInt(n) - 1];
        if (group == RosterGroupNeed(team) || !CoinFlip()) OfferTo(p, group, team, false);
    }
}

bool OfferToAStarPlainlyBetter(int group, CTeam& team) {
    if (group == 10 && !PlaysWithDh(team)) return false;
    // The pool stands best first: its first man of the group says whether
    // it holds a star of it at all.
    int first = 0;
    while (first < g_freeAgentPool.GetSize() && PositionGroup(g_freeAgentPool[first]) != group) ++first;
    if (first == g_freeAgentPool.GetSize() || g_freeAgentPool[first]->m_value <= kStarValue) return false;
    // He has to beat the man he would replace and also lie above the star value, whichever asks
    // more.
    const int needed = std::max(ValueToDisplace(team, group), kStarValue + 1);
    const int cap = FreeAgentMarketCap(team.m_market, group);
    const long long freed = SalaryFreed(team);
    for (int i = first; i < g_freeAgentPool.GetSize(); ++i) {
        CPlayer* p = g_freeAgentPool[i];
        if (PositionGroup(p) != group) continue;
        // The pool is in falling order of value, so nobody further down can reach the mark either.
        if (p->m_value < needed) return false;
        // The club already holds the leading bid for a star of this group, so it does not chase a
        // second one.
        if (p->m_freeAgentOffer.m_team == team.m_number) return false;
        const int salary = GetContractDemand(*p, false).m_salary;
        // Too dear for this club, but a later man who still reaches the mark may ask less.
        if (salary > cap || salary > freed) continue;
        OfferTo(*p, group, team, true);
        // True means that a bid was put to him, not that it became his standing offer.
        return true;
    }
    return false;
}

// First lets each computer club bid for its most pressing need, then makes the round's main pass.
// Clubs bid in number order, so a later club has to beat the offers already standing. The pool has
// to be built and sorted best first beforehand.
void CFreeAgentRoundScreen::MakeComputerOffers() {
    if (!g_league || !g_league->m_freeAgencyOpen) {
        ShowMessage("Free agent peroid is over !", "");
        return;
    }
    // The loops load one club after another into the screen's own m_team, so the team shown is
    // noted here and loaded again at the end.
    const int remembered = m_teamNumber;
    ShowPleaseWait("COMPUTER OFFERS");
    const int teams = g_league->m_teamCount;
    for (int t = 1; t <= teams; ++t) {
        m_team->Load(t);
        if (m_team->m_isHuman) continue;
        const int g = RosterGroupNeed(*m_team);
        if (g != 0) MakeFreeAgentOffer(g, *m_team);
    }
    const int round = g_league->m_freeAgencyRound;
    static const int kOddRounds[] = {11, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 12};
    // The odd order reversed, so that the groups served last in one round come first in the next.
    static const int kEvenRounds[] = {12, 13, 10, 9, 8, 7, 6, 5, 4, 3, 2, 11};
    const int* passes = round % 2 == 1 ? kOddRounds : kEvenRounds;
    if (round == 5) {
        for (int t = 1; t <= teams; ++t) {
            m_team->Load(t);
            if (m_team->m_isHuman) continue;
            // A star plainly better than the club's own is bid for before
            // the club fills its numbers.
            for (int i = 0; i < 12; ++i)
                if (OfferToAStarPlainlyBetter(passes[i], *m_team)) break;
            // The last round's fallback names a random group, so the first
            // pass always names one.
            const int g = FreeAgentNeed(*m_team, true);
            if (g != 0) MakeFreeAgentOffer(g, *m_team);
        }
    } else if (round >= 1 && round <= 4) {
        // Groups form the outer loop, so all clubs have their turn at one group before any moves
        // on to the next.
        for (int i = 0; i < 12; ++i) {
            const int g = passes[i];
            for (int t = 1; t <= teams; ++t) {
                m_team->Load(t);
                if (m_team->m_isHuman) continue;
                if (g == 10 && !PlaysWithDh(*m_team)) continue;
                // A club bids for a star plainly better than the man he would
                // put out of its lineup or staff, wherever its group stands
                // against the league's; short of one, where its group stands
                // below the league's, for one of the group it can pay.
                if (OfferToAStarPlainlyBetter(g, *m_team)) continue;
                // Has to run for this club right before the comparison, since the strengths are
                // shared between clubs.
                ComputeFreeAgentGroupStrengths(*m_team);
                if (g_freeAgentGroupStrength[g] < g_league->m_groupStrength[g]) MakeFreeAgentOffer(g, *m_team);
            }
        }
    }
    m_team->Load(remembered);
    m_computerOffersMade = 1;
}
