/*
 * Proposes trades on behalf of computer clubs. A run rolls the dice for each team; one that comes
 * up has its needs and surpluses listed by position group, then tries random partners for a swap
 * in which each side fills a need of the other. A computer partner's deal is evaluated and
 * executed at once, a human partner's is stored as an offer. The candidate lists and
 * g_tradeGroupStrength are shared globals, so league averages must be ready first, and one team's
 * strengths must become lists before the next team's are computed.
 */
#include <memory>
#include <vector>

#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "team/PositionGroups.h"
#include "team/RosterLevels.h"
#include "team/Trades.h"
#include "ui/Comparators.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/MessageBox.h"

namespace {

// The four candidate lists of a run, by the index TradeListHasPosition takes:
// 0 the proposing team's needs, 1 the partner's surplus, 2 the proposing
// team's surplus, 3 the partner's needs. Each entry is a position group.
std::vector<int> g_tradeLists[4];
enum { NEEDS_A = 0, SURPLUS_B = 1, SURPLUS_A = 2, NEEDS_B = 3 };

void EmptyLists() {
    for (auto& list : g_tradeLists) list.clear();
}

// Ids count from 1 while the array counts from 0; an empty slot's id of 0 gives null.
CPlayer* PlayerOfId(int id) { return id >= 1 && id <= g_allPlayers.GetSize() ? g_allPlayers[id - 1] : nullptr; }

// The length is bounded by the array's size, so a name that fills m_city without a terminator is
// still read correctly.
CString City(const CTeam& team) { return CString(team.m_city, static_cast<int>(strnlen(team.m_city, sizeof team.m_city))); }

// Needs are groups at or below the league's average, surpluses groups other
// than the designated hitter at or above it.
void ListNeeds(std::vector<int>& needs) {
    // Both this test and the one for surpluses include equality, so a group exactly at the average
    // lands in both lists, except group 10, which can only be a need.
    for (int g = 2; g <= 13; ++g)
        if (g_tradeGroupStrength[g] <= g_league->m_groupStrength[g]) needs.push_back(g);
}
void ListSurplus(std::vector<int>& surplus) {
    for (int g = 2; g <= 13; ++g)
        if (g != 10 && g_tradeGroupStrength[g] >= g_league->m_groupStrength[g]) surplus.push_back(g);
}

// RandomInt(n) gives 1 to n, hence the minus one. The list must not be empty; the callers check
// that before drawing.
int DrawEntry(const std::vector<int>& list) { return list[RandomInt(static_cast<int>(list.size())) - 1]; }

// An id of 0, meaning no throw-in was found, leaves the slot empty, and a full side drops the id.
void PutInFirstEmpty(int32_t* side, int id) {
    for (int i = 0; i < CTradeProposal::kSideSlots; ++i) {
        if (side[i] == 0) {
            side[i] = id;
            return;
        }
    }
}

// One partner tried for team A: true when the search is over (a trade made,
// an offer stored, or a partner that needs or spares nothing).
bool TryPartner(CTeam* a, int partner, bool& found) {
    auto b = std::make_unique<CTeam>();
    b->Load(partner);
    // This replaces team A's strengths in the shared table, which is harmless because A's lists
    // were already made from them.
    ComputeTradeGroupStrengths(b.get());
    ListSurplus(g_tradeLists[SURPLUS_B]);
    ListNeeds(g_tradeLists[NEEDS_B]);
    if (g_tradeLists[NEEDS_B].empty() || g_tradeLists[SURPLUS_B].empty()) return true;

    const int needsA = static_cast<int>(g_tradeLists[NEEDS_A].size());
    // The count limits the draws, but each draw is from the whole list, so a group may come up
    // twice and another not at all.
    for (int i = 0; i < needsA && !found; ++i) {
        const int needA = DrawEntry(g_tradeLists[NEEDS_A]);
        if (!TradeListHasPosition(needA, SURPLUS_B)) continue;
        const int needsB = static_cast<int>(g_tradeLists[NEEDS_B].size());
        for (int j = 0; j < needsB && !found; ++j) {
            const int needB = DrawEntry(g_tradeLists[NEEDS_B]);
            if (!TradeListHasPosition(needB, SURPLUS_A)) continue;
            const int target = PickTradeTarget(needA, b.get(), 0);
            if (target == 0) continue;
            // The man offered in return is sought from 1 to 40 points below the target: for a
            // target worth 320 and a draw of 25, the search starts at 295. The result stays above
            // 0, which would ask PickTradeTarget for a random value instead.
            const int offer = PickTradeTarget(needB, a, PlayerOfId(target)->m_value - RandomInt(40));
            if (offer == 0) continue;
            // Set before the deal is judged, so a refusal ends both loops and returns false;
            // TryToTrade then moves on to another partner.
            found = true;
            auto proposal = std::make_unique<CTradeProposal>();
            proposal->m_givenByA[0] = offer;
            proposal->m_givenByB[0] = target;
            if (RandomInt(2) == 1) proposal->m_givenByA[1] = PickThrowIn(a, b.get(), *proposal);
            if (RandomInt(2) == 1) proposal->m_givenByB[1] = PickThrowIn(b.get(), a, *proposal);
            // A target worth more than 410 brings one or two further throw-ins from his own club,
            // on top of the possible one above. Each pick sees the proposal so far, so nobody is
            // named twice.
            if (PlayerOfId(target)->m_value > 410) {
                PutInFirstEmpty(proposal->m_givenByB, PickThrowIn(b.get(), a, *proposal));
                if (CoinFlip()) PutInFirstEmpty(proposal->m_givenByB, PickThrowIn(b.get(), a, *proposal));
            }
            proposal->m_teamA = a->m_number;
            proposal->m_teamB = b->m_number;
            proposal->m_day = g_league->m_currentDay;
            if (b->m_isHuman) {
                AppendTradeOffer(*proposal);
                if (g_league->m_noticeTradeOffers) {
                    ShowMessage("Incoming Trade Proposal for " + City(*b), "from " + City(*a) + " !");
                    g_league->m_stopSimulation = 1;
                }
                return true;
            }
            if (EvaluateTrade(*proposal).m_accepted) {
                ExecuteTrade(*proposal);
                return true;
            }
        }
    }
    return false;
}

void TryToTrade(int t) {
    EmptyLists();
    auto a = std::make_unique<CTeam>();
    a->Load(t);
    ComputeTradeGroupStrengths(a.get());
    ListNeeds(g_tradeLists[NEEDS_A]);
    ListSurplus(g_tradeLists[SURPLUS_A]);
    // A human club never proposes here, though it can be drawn as a partner.
    if (g_tradeLists[NEEDS_A].empty() || g_tradeLists[SURPLUS_A].empty() || a->m_isHuman) return;
    for (int attempts = 1;; ++attempts) {
        const int partner = RandomInt(g_league->m_teamCount);
        g_tradeLists[SURPLUS_B].clear();
        g_tradeLists[NEEDS_B].clear();
        // Drawing the team itself uses up one of the 20 attempts.
        if (partner != t) {
            bool found = false;
            if (TryPartner(a.get(), partner, found)) return;
        }
        if (attempts >= 20) return;
    }
}

// The computer gives a fielder away only while two other healthy players of
// his position stay in the organisation, none of them leaving in the same
// proposal: a club that traded its last shortstops would put a man with no
// rating there for the rest of the season.
bool LeavesPositionCovered(const CTeam& team, const CPlayer* player, const CTradeProposal* proposal) {
    const int group = PositionGroup(player);
    // Only groups 2 to 9 are protected; players of other groups may always go.
    if (group < 2 || group > 9) return true;
    int staying = 0;
    for (uint16_t id : team.m_organization) {
        const CPlayer* other = PlayerOfId(id);
        if (!other || other == player || PositionGroup(other) != group || !IsHealthy(other, &team)) continue;
        if (proposal && proposal->Names(other->m_id)) continue;
        if (++staying >= 2) return true;
    }
    return false;
}

}  // namespace

bool TradeListHasPosition(int group, int list) {
    if (list < 0 || list > 3) return false;
    for (int g : g_tradeLists[list])
        if (g == group) return true;
    return false;
}

bool IsInTradeProposal(int id, const CTradeProposal& proposal) { return proposal.Names(id); }

int PickTradeTarget(int group, CTeam* team, int value) {
    // A value of 0 means no price is given: the target is then 251 to 300, and one time in five 1
    // to 150 more.
    int target = value;
    if (value == 0) target = 250 + RandomInt(50);
    if (RandomInt(5) == 1 && value == 0) target += RandomInt(150);
    // Groups 12 and 13 are sought at lower values. With a target of 300, group 12 takes a player
    // strictly between 180 and 198, where an unscaled group takes one between 300 and 330.
    const double scale = group == 12 ? 0.6 : group == 13 ? 0.8 : 1.0;
    team->LoadOrganization();
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        const CPlayer* p = team->m_roster[i];
        if (PositionGroup(p) != group) continue;
        if (p->m_value > target * scale && p->m_value < (target + 30) * scale &&
            LeavesPositionCovered(*team, p, nullptr) && IsFreeOfTradeOffers(p->m_id))
            return p->m_id;
    }
    return 0;
}

int PickThrowIn(CTeam* giver, CTeam* receiver, const CTradeProposal& proposal) {
    giver->LoadOrganization();
    // The sort reads this global for its direction; with 0 the least valuable come first, so the
    // cheapest man who passes the tests is chosen. It is set to 1 again afterwards for other
    // sorts.
    g_sortDescending = 0;
    giver->m_roster.Sort(LessByValue);
    g_sortDescending = 1;
    for (int i = 0; i < giver->m_roster.GetSize(); ++i) {
        const CPlayer* p = giver->m_roster[i];
        if (p->m_age > 30 || IsInTradeProposal(p->m_id, proposal)) continue;
        if (p->m_valueRatings[CPlayer::VALUE_TALENT] >= 290 || !IsFreeOfTradeOffers(p->m_id)) continue;
        const int group = PositionGroup(p);
        // The swap must suit both rosters: the giver's group is checked without this man, and the
        // receiver's group must have room.
        if (GroupLacksSignedPlayers(group, giver, p->m_id) || OrganisationGroupFull(*receiver, group)) continue;
        if (!LeavesPositionCovered(*giver, p, &proposal)) continue;
        return p->m_id;
    }
    return 0;
}

void RunComputerTrades() {
    if (g_league) RunComputerTrades(g_league->m_month, g_league->m_dayOfMonth);
}

void RunComputerTrades(int month, int dayOfMonth) {
    if (!g_league || !g_league->m_computerTradesOn) return;
    const CHeldTradeOffers held;
    g_league->ComputeGroupStrengths();
    int passes = 1, chance = 70;
    // From July 28 to 31 a chance of 1 always succeeds, so each team tries four times per run
    // instead of once in about 70 runs.
    if (month == 7 && dayOfMonth >= 28) {
        passes = 4;
        chance = 1;
    }
    for (int pass = 0; pass < passes; ++pass)
        for (int t = 1; t <= g_league->m_teamCount; ++t)
            if (RandomInt(chance) == 1) TryToTrade(t);
    EmptyLists();
}
