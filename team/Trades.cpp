/*
 * Judges trades from the receiving team's side and carries them out. EvaluateTrade compares team
 * B's trade value before and after, then lets single objections overrule a good balance: a
 * position already strong, a prospect, a thin group, the money. ExecuteTrade asks for no verdict;
 * it checks that the players are where the proposal says, moves them and saves both teams
 * together. The valuations borrow the team's m_scratchList and empty it again, so nothing may be
 * kept there across a call.
 */
#include "team/Trades.h"

#include <cstring>
#include <memory>

#include "data/ClubMoves.h"
#include "data/Contracts.h"
#include "data/Globals.h"
#include "data/League.h"
#include "data/MoveNews.h"
#include "data/Player.h"
#include "data/Team.h"
#include "team/PositionGroups.h"
#include "ui/Comparators.h"
#include "ui/OneSave.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"

// Indexed by group: 2 to 10 are positions, 11 starters, 12 relievers, 13 the closer. Entries 0 and
// 1 stay 0.
int32_t g_tradeGroupStrength[14] = {};

namespace {

CPlayer* PlayerOfId(int id) { return id >= 1 && id <= g_allPlayers.GetSize() ? g_allPlayers[id - 1] : nullptr; }

// A name that fills its field has no terminator; strnlen stops at the field's end.
CString City(const CTeam& team) { return CString(team.m_city, static_cast<int>(strnlen(team.m_city, sizeof team.m_city))); }

bool InOrganization(const CTeam& team, int id) {
    for (uint16_t slot : team.m_organization)
        if (slot == id) return true;
    return false;
}

void SortBestFirst(CPlayerArray& list, CPlayerArray::Comparator less) {
    // The direction is a global and stays at 1 after the sort.
    g_sortDescending = 1;
    list.Sort(less);
}

// Steps 2 to 6 of the team's trade value over a scratch list sorted by trade
// value: five starters or none, four middle relievers, a closer and the best
// player of each position 2 to 10.
int SumTradeValue(const CPlayerArray& list) {
    int starters = 0, starterSum = 0, relievers = 0, sum = 0;
    bool closer = false;
    for (int i = 0; i < list.GetSize(); ++i) {
        const CPlayer* p = list[i];
        const int value = p->m_valueRatings[CPlayer::VALUE_PLUS_TALENT];
        if (p->m_pitcherRole == 1 && starters < 5) {
            ++starters;
            starterSum += value;
        } else if (p->m_pitcherRole == 2 && relievers < 4) {
            ++relievers;
            sum += value;
        } else if (p->m_pitcherRole == 3 && !closer) {
            closer = true;
            sum += value;
        }
    }
    // Four starters of 300 add nothing; a fifth of 300 brings in the whole 1500.
    if (starters == 5) sum += starterSum;
    // The list is sorted, so the first man found at a position is its best. A position nobody
    // holds adds nothing.
    for (int position = 2; position <= 10; ++position) {
        for (int i = 0; i < list.GetSize(); ++i) {
            if (list[i]->m_position == position) {
                sum += list[i]->m_valueRatings[CPlayer::VALUE_PLUS_TALENT];
                break;
            }
        }
    }
    return sum;
}

// An ordinary injury does not count against a player; only one of INJURY_CAREER_OVER days or more
// leaves him out.
bool Healthy(const CPlayer* p) { return p->m_injuryDays < CPlayer::INJURY_CAREER_OVER; }

// A player with four years, no pending extension and an extension demand the
// team cannot afford leaves after this season whatever the trade.
bool LeavesAnyway(const CTeam& team, const CPlayer& p) {
    if (p.m_experience != 4 || p.m_extension.m_salary != 0) return false;
    const CContractTerms demand = GetContractDemand(p, true);
    return !team.CanCommit(demand.m_salary, true);
}

void AddSide(CPlayerArray& list, const int32_t* ids) {
    for (int i = 0; i < CTradeProposal::kSideSlots; ++i)
        if (CPlayer* p = PlayerOfId(ids[i])) list.Add(p);
}

// What a player adds to a payroll: 0 for a missing player and for a contract that is not
// big-league.
long long Salary(const CPlayer* p) { return p && p->m_contract.m_bigLeague ? p->m_contract.m_salary : 0; }

void ThreeNews(CTeam& a, CTeam& b, const CString& league, const CString& toA, const CString& toB) {
    g_league->AppendTransactionNews(league);
    a.AppendTransactionNews(toA);
    b.AppendTransactionNews(toB);
}

CString PlayerLine(const CPlayer& p) {
    return "1     " + PositionAbbrev(p.m_position) + " " + p.FirstName() + " " + p.LastName();
}

// Checks a proposal against two loaded teams: distinct non-zero teams, a
// player on each side, every named player a member of the organisation that
// gives him and named once.
bool SoundAgainst(const CTradeProposal& proposal, const CTeam& a, const CTeam& b) {
    if (proposal.m_teamA == 0 || proposal.m_teamB == 0 || proposal.m_teamA == proposal.m_teamB) return false;
    if (proposal.CountSide(1) == 0 || proposal.CountSide(2) == 0) return false;
    const int32_t* sides[2] = {proposal.m_givenByA, proposal.m_givenByB};
    const CTeam* givers[2] = {&a, &b};
    for (int s = 0; s < 2; ++s) {
        for (int i = 0; i < CTradeProposal::kSideSlots; ++i) {
            const int id = sides[s][i];
            if (id == 0) continue;
            if (!PlayerOfId(id) || !InOrganization(*givers[s], id)) return false;
            // Compares the id with the other nine slots of both sides. A player entered twice
            // would be removed and added twice.
            for (int t = 0; t < 2; ++t)
                for (int j = 0; j < CTradeProposal::kSideSlots; ++j)
                    if ((t != s || j != i) && sides[t][j] == id) return false;
        }
    }
    return true;
}

bool ValidTeamNumber(int n) { return g_league && n >= 1 && n <= g_league->m_teamCount; }

}  // namespace

// Reads m_roster as it stands, so the organisation must be loaded first, as EvaluateTrade does.
int TeamTradeValue(CTeam* team) {
    team->m_scratchList.RemoveAll();
    for (int i = 0; i < team->m_roster.GetSize(); ++i)
        if (Healthy(team->m_roster[i])) team->m_scratchList.Add(team->m_roster[i]);
    SortBestFirst(team->m_scratchList, LessByValuePlusTalent);
    const int sum = SumTradeValue(team->m_scratchList);
    team->m_scratchList.RemoveAll();
    return sum;
}

// The same sum as TeamTradeValue for the roster as it would be if the team were side B of the
// proposal: without the players it gives, with those it gets.
int TeamTradeValueAfter(CTeam* team, const CTradeProposal& proposal) {
    team->m_scratchList.RemoveAll();
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        CPlayer* p = team->m_roster[i];
        if (!Healthy(p)) continue;
        // A player who would leave anyway stays in the list although he is traded, so giving him
        // up costs the team nothing in the comparison.
        if (proposal.IsNotOnSide(p->m_id, 2) || LeavesAnyway(*team, *p)) team->m_scratchList.Add(p);
    }
    AddSide(team->m_scratchList, proposal.m_givenByA);
    SortBestFirst(team->m_scratchList, LessByValuePlusTalent);
    const int sum = SumTradeValue(team->m_scratchList);
    team->m_scratchList.RemoveAll();
    return sum;
}

// A 23-year-old with a talent of 311 counts; one aged 24, or with a talent of 310, does not.
bool TradeBringsProspect(const CTradeProposal& proposal) {
    for (int32_t id : proposal.m_givenByA) {
        const CPlayer* p = PlayerOfId(id);
        if (p && p->m_age < 24 && p->m_valueRatings[CPlayer::VALUE_TALENT] > 310) return true;
    }
    return false;
}

// Weighs the big-league salaries team B would carry after the trade, those of the players it keeps
// and those it gets, against last year's revenues, the cash it can commit and 2000000.
bool CanAffordTradedContracts(const CTeam* team, const CTradeProposal& proposal) {
    long long sum = 0;
    for (uint16_t id : team->m_organization)
        if (id != 0 && proposal.IsNotOnSide(id, 2)) sum += Salary(PlayerOfId(id));
    for (int32_t id : proposal.m_givenByA) sum += Salary(PlayerOfId(id));
    const long long means = static_cast<long long>(team->m_lastYearMerchandising) + team->m_lastYearBroadcasting +
                            team->m_lastYearAttendanceRevenue + team->CashToCommit() + 2000000;
    return means >= sum;
}

bool TradeLeavesGroupShort(int group, CTeam* team, const CTradeProposal& proposal) {
    // The roster is read from here on, so it is loaded first. EvaluateTrade calls this once per
    // player given, and each call loads it again.
    team->LoadOrganization();
    team->m_scratchList.RemoveAll();
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        CPlayer* p = team->m_roster[i];
        if (proposal.IsNotOnSide(p->m_id, 2) && Healthy(p)) team->m_scratchList.Add(p);
    }
    AddSide(team->m_scratchList, proposal.m_givenByA);
    // A player may count in both tables, once by his pitcher role and once by his position.
    int roles[4] = {}, positions[11] = {};
    for (int i = 0; i < team->m_scratchList.GetSize(); ++i) {
        const CPlayer* p = team->m_scratchList[i];
        if (p->m_pitcherRole >= 1 && p->m_pitcherRole <= 3) ++roles[p->m_pitcherRole];
        if (p->m_position >= 2 && p->m_position <= 10) ++positions[p->m_position];
    }
    team->m_scratchList.RemoveAll();
    // Counted after the trade: five starters, five relievers, two players at position 2 and one at
    // each of 3 to 9 are the least. Other groups never come out short.
    if (group == 11) return roles[1] < 5;
    if (group == 12) return roles[2] < 5;
    if (group == 2) return positions[2] < 2;
    if (group >= 3 && group <= 9) return positions[group] == 0;
    return false;
}

// Fills g_tradeGroupStrength for one team, replacing the values of the team before. Callers must
// use them before the next call.
void ComputeTradeGroupStrengths(CTeam* team) {
    team->LoadOrganization();
    std::memset(g_tradeGroupStrength, 0, sizeof g_tradeGroupStrength);
    // The five best starters, four best relievers, best closer and best
    // player at each fielding position.
    static const int kTake[4] = {0, 5, 4, 1};
    // The sort direction is left as ever here: the leaders screen shows it.
    g_sortDescending = 1;
    const CGroupBests bests = BestValuesByGroup(team->m_roster, kTake);
    long long sums[14] = {};
    int counts[14] = {};
    for (int g = 2; g <= 9; ++g) {
        if (!bests.positionHeld[g]) continue;
        counts[g] = 1;
        sums[g] = bests.positionBest[g];
    }
    // Starters are averaged only when five were found; with fewer the group's strength is 0.
    counts[11] = 5;
    sums[11] = bests.roleCount[1] < 5 ? 0 : bests.roleSum[1];
    // Four relievers of 300 give 1200 / 5 = 240.
    counts[12] = 5;  // four relievers over five
    sums[12] = bests.roleSum[2];
    // Without a closer the count is 0, and the loop below skips the group instead of dividing by
    // zero.
    counts[13] = bests.roleCount[3];
    sums[13] = bests.roleSum[3];
    for (int g = 1; g <= 13; ++g)
        if (counts[g] > 0) g_tradeGroupStrength[g] = RoundHalfUp(static_cast<double>(sums[g]) / counts[g]);
    // Group 10 has a count of 0, so the loop leaves it alone; it gets this fixed strength whatever
    // the roster.
    g_tradeGroupStrength[10] = 1000;
}

// Both teams are loaded afresh, so the caller's own team objects are neither used nor changed.
CTradeVerdict EvaluateTrade(const CTradeProposal& proposal) {
    CTradeVerdict verdict;
    auto a = std::make_unique<CTeam>();
    auto b = std::make_unique<CTeam>();
    a->Load(proposal.m_teamA);
    b->Load(proposal.m_teamB);
    a->LoadOrganization();
    b->LoadOrganization();
    bool accepted = false;
    // The code a refusal carries unless money overrides it with 2; an accepted trade resets it to
    // 0 at the end.
    verdict.m_code = 1;

    // One percent for each player A gives beyond those it gets: three for one makes 1.02, one for
    // three 0.98. At 1.02 an after-value of 5000 counts as 5100 and satisfies a team now worth
    // 5090.
    const double balance = 1 + 0.01 * (proposal.CountSide(1) - proposal.CountSide(2));
    const int before = TeamTradeValue(b.get());
    const int valueAfter = TeamTradeValueAfter(b.get(), proposal);
    if (RoundHalfUp(valueAfter * balance) >= before) accepted = true;
    // A prospect earns another 0.2 percent, but the result must then be strictly higher. In an
    // even swap 5000 becomes 5010, which beats 5005 where the plain test fails.
    if (RoundHalfUp(valueAfter * 1.002 * balance) > before && TradeBringsProspect(proposal)) accepted = true;

    // The scratch lists are free again once both valuations are done. They serve here as plain
    // sorted lists: incoming holds A's players although the list is b's.
    CPlayerArray& incoming = b->m_scratchList;
    CPlayerArray& outgoing = a->m_scratchList;
    AddSide(incoming, proposal.m_givenByA);
    AddSide(outgoing, proposal.m_givenByB);
    // Sorted by LessByValue this time, so entry 0 is the best by m_value, which the tests below
    // read.
    SortBestFirst(incoming, LessByValue);
    SortBestFirst(outgoing, LessByValue);
    if (incoming.GetSize() > 0 && outgoing.GetSize() > 0) {
        CPlayer* bestIn = incoming[0];
        const CPlayer* bestOut = outgoing[0];
        // B does not take a star for a group that already has one unless it gives up someone of at
        // least 280. With 340 coming in, a best outgoing value of 270 is refused and 290 passes.
        if (bestIn->m_value > 330 && GroupHasStar(PositionGroup(bestIn), b.get()) && bestOut->m_value < 280) {
            accepted = false;
            for (int i = 0; i < CTradeProposal::kSideSlots; ++i)
                if (proposal.m_givenByA[i] == bestIn->m_id) verdict.m_reasons[i] = 1;
        }
        for (int k = 0; k < outgoing.GetSize(); ++k) {
            const CPlayer* p = outgoing[k];
            // B keeps a player under 24 with a talent above 330 unless the best arrival is worth
            // 380 or more.
            if (p->m_valueRatings[CPlayer::VALUE_TALENT] > 330 && p->m_age < 24 && bestIn->m_value < 380) {
                accepted = false;
                for (int i = 0; i < CTradeProposal::kSideSlots; ++i)
                    if (proposal.m_givenByB[i] == p->m_id) verdict.m_reasons[5 + i] = 2;
            }
        }
    }
    // Emptied before the group check, which fills b's scratch list with the roster after the
    // trade.
    incoming.RemoveAll();
    outgoing.RemoveAll();

    for (int i = 0; i < CTradeProposal::kSideSlots; ++i) {
        const CPlayer* p = PlayerOfId(proposal.m_givenByB[i]);
        if (p && TradeLeavesGroupShort(PositionGroup(p), b.get(), proposal)) {
            accepted = false;
            // Replaces a reason 2 set above for the same player, so one reason is shown for him.
            verdict.m_reasons[5 + i] = 3;
        }
    }
    if (g_league->m_financesOn && !CanAffordTradedContracts(b.get(), proposal)) {
        accepted = false;
        // Takes the place of code 1, so a trade that fails on value and on money is reported as a
        // matter of money.
        verdict.m_code = 2;
    }
    // Stands last so that it overrides the objections above: a human team B is not decided for by
    // the computer's rules.
    if (b->m_isHuman) accepted = true;
    verdict.m_accepted = accepted ? 1 : 0;
    if (accepted) verdict.m_code = 0;
    return verdict;
}

// Asks only whether the players are still where the offer says, not whether the trade is still a
// good one. The team numbers are checked first because Load is given them directly.
bool IsTradeStillPossible(const CTradeProposal& proposal) {
    if (!ValidTeamNumber(proposal.m_teamA) || !ValidTeamNumber(proposal.m_teamB)) return false;
    auto a = std::make_unique<CTeam>();
    auto b = std::make_unique<CTeam>();
    a->Load(proposal.m_teamA);
    b->Load(proposal.m_teamB);
    return SoundAgainst(proposal, *a, *b);
}

// Changes the two team objects in memory; saving them is left to the caller. The proposal must
// have passed SoundAgainst, since the news line uses PlayerOfId's result without a null test.
void MoveTradedPlayers(CTeam& a, CTeam& b, const CTradeProposal& proposal) {
    CClubMoveNews news;
    const CString cityA = City(a), cityB = City(b);
    g_league->AppendTransactionNews("1  Trade between " + cityA + " and " + cityB + " :");
    a.AppendTransactionNews("1  Trade with " + cityB + " :");
    b.AppendTransactionNews("1  Trade with " + cityA + " :");
    // One side's men go to the other: the league's and the giver's news name
    // the club that gets them, the getter's says "We get".
    auto give = [&](CTeam& giver, CTeam& getter, const CString& getterCity, const auto& ids) {
        g_league->AppendTransactionNews("1   " + getterCity + " gets :");
        giver.AppendTransactionNews("1   " + getterCity + " gets :");
        getter.AppendTransactionNews("1   We get :");
        for (int32_t id : ids) {
            if (id <= 0) continue;
            // Removed from the giver before he is added to the getter, so he is never in both
            // organisations at once.
            giver.RemovePlayer(id, false);
            getter.AddPlayer(id);
            const CString line = PlayerLine(*PlayerOfId(id));
            ThreeNews(a, b, line, line, line);
        }
    };
    give(a, b, cityB, proposal.m_givenByA);
    give(b, a, cityA, proposal.m_givenByB);
    b.AppendTransactionNews(" ");
    a.AppendTransactionNews(" ");
    g_league->AppendTransactionNews(" ");
    // Runs after both sides have moved, so that a computer manager works with the final roster and
    // not with one still lacking its new players.
    if (!a.m_isHuman) a.RunComputerManager();
    if (!b.m_isHuman) b.RunComputerManager();
    NoteClubMove(a);
    NoteClubMove(b);
    news.Keep(a);
}

// Returns without a word when the trade cannot be made. A caller that wants to tell the user asks
// IsTradeStillPossible first, as ShowTradeOffers does.
void ExecuteTrade(const CTradeProposal& proposal) {
    if (!ValidTeamNumber(proposal.m_teamA) || !ValidTeamNumber(proposal.m_teamB)) return;
    auto a = std::make_unique<CTeam>();
    auto b = std::make_unique<CTeam>();
    a->Load(proposal.m_teamA);
    b->Load(proposal.m_teamB);
    // A player who is not where the proposal says would end up in two
    // organisations or in none; such a trade is not carried out at all.
    if (!SoundAgainst(proposal, *a, *b)) return;
    // A trade is one save: both teams, their rosters as their managers set
    // them, and the news of it.
    RunAsOneSave([&] {
        MoveTradedPlayers(*a, *b, proposal);
        // Saved after MoveTradedPlayers, so the files get the rosters as the managers left them.
        a->Save(a->m_number);
        b->Save(b->m_number);
    });
}
