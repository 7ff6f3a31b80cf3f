// League-wide computer and finance tasks: the all-players draft, new team
// finances, the contracts at a season's end and the position groups' strength.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>

#include "data/Contracts.h"
#include "data/Globals.h"
#include "data/League.h"
#include "data/News.h"
#include "data/Player.h"
#include "data/Team.h"
#include "draft/DraftState.h"
#include "game/InjuryText.h"
#include "platform/files/File.h"
#include "season/SeasonEvents.h"
#include "team/NewClubFinances.h"
#include "team/PositionGroups.h"
#include "team/RosterLevels.h"
#include "ui/Comparators.h"
#include "ui/helpers/Helpers.h"

namespace {

// Reads the reference lines, which hold the last closed season. One plate appearance or one batter
// faced is enough, so a pitcher who never batted still counts as having played.
bool PlayedLastSeason(const CPlayer& p) {
    return p.m_referenceBatting.m_plateAppearances != 0 || p.m_referencePitching.m_battersFaced != 0;
}

// Blanks all ten characters of the team field, but only in rows that IsEmpty reports as empty, so
// the teams of seasons already played stay in the career history. The row type and count are
// deduced from the array, which lets batting and pitching histories share it.
template <class Row, int N>
void ClearOpenSeasonTeams(Row (&rows)[N]) {
    for (Row& row : rows)
        if (row.IsEmpty())
            for (int k = 0; k < 10; ++k) row.m_teams[k] = 0;
}

// Turns a team's yearly revenue into a market rating from 1 to 10. The comparison is strict:
// 46,000,000 exactly rates 7, and one dollar more rates 8.
int MarketOfRevenue(long long total) {
    // Must stay in descending order, since the first level exceeded is the one returned.
    static const struct {
        long long above;
        int market;
    } kLevels[] = {{53000000, 10}, {50000000, 9}, {46000000, 8}, {43000000, 7}, {40000000, 6},
                   {37000000, 5},  {33000000, 4}, {28000000, 3}, {23000000, 2}};
    for (const auto& level : kLevels)
        if (total > level.above) return level.market;
    return 1;
}

}  // namespace

// Empties every club, puts each player who isn't retired on the market with a fresh contract, then
// saves a 40-round draft in random order. The clubs are emptied and saved before the players are
// marked as free agents.
void CLeague::StartAllPlayersDraft() {
    for (int number = 1; number <= m_teamCount; ++number) {
        CTeam* team = new CTeam;
        team->Load(number);
        for (int slot = 0; slot < 250; ++slot)
            if (team->m_organization[slot] != 0) team->RemovePlayer(team->m_organization[slot], true);
        team->Save(number);
        delete team;
    }
    ResetSeason(false, false);
    m_freeAgencyOpen = 1;
    m_freeAgencyRound = 1;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        CPlayer* p = g_allPlayers[i];
        if (!p || p->m_retired) continue;
        p->m_isFreeAgent = 1;
        const CContractTerms demand = GetContractDemand(*p, false);
        p->m_contract.m_bigLeague = 1;
        p->m_contract.m_years = demand.m_years;
        p->m_contract.m_salary = demand.m_salary;
        // Drawn for every player, even one whose term the experience rule below then sets to one
        // year, so moving it behind that test would change the sequence of random draws.
        if (RandomInt(4) == 1) p->m_contract.m_years = 1;
        // Under five years of experience the demand is overridden: 100,000 for one year, whatever
        // was asked.
        if (p->m_experience < 5) {
            p->m_contract.m_salary = 100000;
            p->m_contract.m_years = 1;
        }
        ClearOpenSeasonTeams(p->m_battingHistory);
        ClearOpenSeasonTeams(p->m_pitchingHistory);
    }
    m_freeAgencyOpen = 0;
    CDraftState* draft = new CDraftState;
    draft->m_careerDraft = m_replayMode == 0 ? 1 : 0;
    draft->m_rookieDraft = 0;
    draft->m_round = 1;
    draft->m_pick = 1;
    draft->m_rounds = 40;
    draft->RandomizeOrder();
    draft->Save();
    delete draft;
    EmptyLeagueFiles({"news\\draftlog.txt"});
    CDraftState::AppendLog("6  Round 1:");
    m_draftInProgress = 1;
}

void CLeague::SetNewLeagueFinances() {
    for (int number = 1; number <= m_teamCount; ++number) {
        CTeam* team = new CTeam;
        team->Load(number);
        // A team with no attendance on record gets a starting figure, because the gate revenue
        // below is computed from it.
        if (team->m_lastYearAttendance == 0) {
            team->m_fanLoyalty = 5;
            team->m_lastYearAttendance = 2300000;
        }
        team->m_ticketPrice = kFirstTicketPrice;
        team->m_lastYearPayroll = static_cast<int32_t>(std::min<long long>(team->GetPayroll(), INT32_MAX));
        team->m_lastYearAttendanceRevenue =
            RoundHalfUp(static_cast<double>(team->m_lastYearAttendance) * team->m_ticketPrice) + RandomInt(100000) - 50000;
        // Three quarters of the payroll the gate didn't cover, plus a base amount. With a payroll
        // of 40,000,000 and a gate of 20,000,000 that is 15,000,000 + 2,950,000 plus the random
        // part, before the bonus. The bonus uses the market the team came in with, which is
        // replaced further down.
        const int broadcasting = WithMarketBonus(
            RoundHalfUp((static_cast<double>(team->m_lastYearPayroll) - team->m_lastYearAttendanceRevenue) * 0.75) +
                RandomInt(100000) + 2950000,
            team->m_market);
        team->m_lastYearBroadcastRevenue = broadcasting;
        team->m_lastYearMerchandisingRevenue = RoundHalfUp(broadcasting * 0.25) + RandomInt(10000) - 5000;
        long long cash = static_cast<long long>(team->m_lastYearMerchandisingRevenue) + team->m_lastYearBroadcastRevenue +
                         team->m_lastYearAttendanceRevenue - team->m_lastYearPayroll;
        // Opening cash is last year's surplus, capped at 5,000,000. A loss is carried over in
        // full, limited only by what the field can hold.
        if (cash > 5000000) cash = 5000000;
        if (cash < INT32_MIN) cash = INT32_MIN;
        team->m_cash = static_cast<int32_t>(cash);
        const long long total = static_cast<long long>(team->m_lastYearBroadcastRevenue) + team->m_lastYearAttendanceRevenue +
                                team->m_lastYearMerchandisingRevenue;
        team->m_market = static_cast<uint8_t>(MarketOfRevenue(total));
        team->Save(number);
        delete team;
    }
}

// Settles every contract in one pass over the players, then releases the expired veterans club by
// club, and lastly lets the computer teams act on the result.
void CLeague::ProcessFreeAgents() {
    m_freeAgencyOpen = 1;
    m_freeAgencyRound = 1;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        CPlayer* p = g_allPlayers[i];
        if (!p || p->m_retired) continue;
        CContractTerms& contract = p->m_contract;
        if (contract.m_bigLeague && contract.m_years > 0) --contract.m_years;
        // Comes after the countdown, so a contract in its last year drops to 0 and the extension
        // takes over at once with its full term. Clearing the extension keeps it from being
        // applied again next year.
        if (contract.m_years == 0 && p->m_extension.m_salary != 0) {
            contract = p->m_extension;
            p->m_extension = CContractTerms{};
            p->m_freeAgentOffer = CContractTerms{};
        }
        // An expired big league contract of someone who didn't play loses its big league status,
        // so the release loop below passes him over.
        if (contract.m_bigLeague && contract.m_years == 0 && !PlayedLastSeason(*p)) {
            contract.m_bigLeague = 0;
            contract.m_salary = 0;
        }
        // Fewer than five years of experience means no free agency: the club keeps him one more
        // year at the same salary.
        if (contract.m_bigLeague && contract.m_years == 0 && p->m_experience < 5) contract.m_years = 1;
        p->m_freeAgentOffer = CContractTerms{};
    }
    for (int number = 1; number <= m_teamCount; ++number) {
        CTeam* team = new CTeam;
        team->Load(number);
        team->LoadOrganization();
        for (int i = 0; i < team->m_roster.GetSize(); ++i) {
            CPlayer* p = team->m_roster[i];
            if (!p->m_contract.m_bigLeague || p->m_contract.m_years != 0 || p->m_experience < 5) continue;
            team->RemovePlayer(p->m_id, true);
            p->m_isFreeAgent = 1;
            team->AppendNews("1    " + p->FirstName() + " " + p->LastName() + " becomes a free agent.");
        }
        team->Save(number);
        delete team;
    }
    m_bulkRosterPass = 1;
    ManageComputerTeams();
    m_bulkRosterPass = 0;
}

// Averages the best players' values over all teams. Slots 2 to 10 are the positions and 11 to 13
// the three pitching roles; slot 1 is never filled and ends as 0.
void CLeague::ComputeGroupStrengths() {
    long long sums[14] = {};
    int counts[14] = {};
    // Each team gives its five best starters, five best relievers, best
    // closer and best player at each position.
    static const int kTake[4] = {0, 5, 5, 1};
    for (int number = 1; number <= m_teamCount; ++number) {
        CTeam* team = new CTeam;
        team->Load(number);
        team->LoadOrganization();
        // The sort direction is left as ever here: the leaders screen shows it.
        g_sortDescending = 1;
        const CGroupBests bests = BestValuesByGroup(team->m_roster, kTake);
        // Sums and counts are both added up, so the average is per player taken, not per team: a
        // club short of relievers weighs less.
        for (int role = 1; role <= 3; ++role) {
            sums[10 + role] += bests.roleSum[role];
            counts[10 + role] += bests.roleCount[role];
        }
        for (int g = 2; g <= 10; ++g) {
            if (!bests.positionHeld[g]) continue;
            sums[g] += bests.positionBest[g];
            ++counts[g];
        }
        // Deleted without a save, as the teams are only read here.
        delete team;
    }
    // A group no team has a player of keeps a strength of 0 rather than a
    // division by nothing.
    for (int k = 1; k <= 13; ++k)
        m_groupStrength[k] = counts[k] > 0 ? RoundHalfUp(static_cast<double>(sums[k]) / counts[k]) : 0;
}
