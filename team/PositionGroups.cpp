/*
 * Classes players into groups 0 to 13 by pitcher role or position, and weighs a club's strength,
 * gaps and salary room per group. The tests that take a const team and read its working list use
 * whatever the caller has loaded there, while GroupHasStar and ValueToReplace load it themselves
 * and so disturb a caller walking it. The organisation counts go through the array of ids instead
 * and leave that list alone. ValueToReplace and the counts also set the global sort direction to
 * descending.
 */
#include "team/PositionGroups.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "data/Player.h"
#include "data/Team.h"
#include "ui/Comparators.h"
#include "ui/helpers/Helpers.h"

namespace {

// A value weighed by the group: relievers count at a share of it.
int WeightedValue(int value, int group, double middleFactor, double closerFactor) {
    if (group == 12) return RoundHalfUp(value * middleFactor);
    if (group == 13) return RoundHalfUp(value * closerFactor);
    return value;
}

// An extension with a salary counts even when the present contract is in its last year.
bool SignedBeyondThisSeason(const CPlayer* p) { return p->m_contract.m_years > 1 || p->m_extension.m_salary != 0; }

// Groups 0 and 1 need nobody, so GroupLacksSignedPlayers is false for them even with no one
// signed.
int MinimumSigned(int group) {
    switch (group) {
        case 11: return 6;
        case 12: return 5;
        case 13: return 1;
        case 2: return 3;
        default: return group >= 3 && group <= 10 ? 1 : 0;
    }
}

// Players of the organisation per group 0..13; healthyOnly leaves out those
// with 60 or more injury days to go. A count needs no order: the players
// are counted where they stand.
void CountOrganisationGroups(const CTeam& team, bool healthyOnly, int count[14]) {
    for (int g = 0; g < 14; ++g) count[g] = 0;
    // The sort direction is left as ever here: the leaders screen shows it.
    g_sortDescending = 1;
    for (uint16_t id : team.m_organization) {
        // Ids count from 1, so id 1 is at index 0; an empty slot (0) or an id past the player list
        // is skipped before it can index.
        if (id == 0 || id > g_allPlayers.GetSize()) continue;
        const CPlayer* p = g_allPlayers[id - 1];
        if (healthyOnly && p->m_injuryDays >= 60) continue;
        const int g = PositionGroup(p);
        if (g >= 0 && g < 14) ++count[g];
    }
}

}  // namespace

// The pitcher role is asked first, so a player with role 1 to 3 never falls into a fielding group,
// whatever his position field holds.
int PositionGroup(const CPlayer* player) {
    if (player->m_pitcherRole == 3) return 13;
    if (player->m_pitcherRole == 2) return 12;
    if (player->m_pitcherRole == 1) return 11;
    return player->m_position;
}

bool GroupLacksSignedPlayers(int group, const CTeam* team, int excludedId) {
    int signedGood = 0;
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        const CPlayer* p = team->m_roster[i];
        if (p->m_id == excludedId || PositionGroup(p) != group || !SignedBeyondThisSeason(p)) continue;
        if (WeightedValue(p->m_value, group, 0.5, 0.7) > 325) ++signedGood;
    }
    return signedGood < MinimumSigned(group);
}

bool GroupHasStar(int group, CTeam* team) {
    if (group > 10) return false;
    team->LoadActiveRoster();
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        const CPlayer* p = team->m_roster[i];
        if (PositionGroup(p) == group && p->m_value > kStarValue) return true;
    }
    return false;
}

bool GroupHasBetterPlayer(int group, const CTeam* team, const CPlayer* player) {
    if (group > 10) return false;
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        const CPlayer* p = team->m_roster[i];
        if (p->m_id != player->m_id && PositionGroup(p) == group && p->m_value > player->m_value) return true;
    }
    return false;
}

bool CTeam::GroupHasProspect(int group, int excludedId) const {
    const double factor = group == 12 ? 0.65 : group == 13 ? 0.8 : 1.0;
    for (int i = 0; i < m_roster.GetSize(); ++i) {
        const CPlayer* p = m_roster[i];
        if (p->m_id == excludedId || PositionGroup(p) != group || p->m_age > 24) continue;
        // Talent is weighed down, while the floor for present value is lowered by the same factor.
        // A middle reliever needs talent 461 (299.65, rounded to 300) and value 169; a fielder
        // needs 300 and 260.
        if (WeightedValue(p->m_valueRatings[CPlayer::VALUE_TALENT], group, 0.65, 0.8) > 299 &&
            p->m_value >= RoundHalfUp(260 * factor))
            return true;
    }
    return false;
}

int ValueToReplace(CTeam& team, int group) {
    team.LoadOrganization();
    g_sortDescending = 1;
    // The loop below relies on best-first order: the first man met at a position is its best, and
    // the fifth starter met is the fifth best. With fewer than five, the value stays 0.
    team.m_roster.Sort(LessByValue);
    int best[11] = {};
    bool held[11] = {};
    int startersSeen = 0, relieversSeen = 0, fifthStarter = 0, fifthReliever = 0, closer = 0;
    // The designated hitter is the best batter who is not the best at his
    // own position.
    int designated = 0;
    for (int i = 0; i < team.m_roster.GetSize(); ++i) {
        const CPlayer* p = team.m_roster[i];
        if (!p) continue;
        if (p->m_pitcherRole == 1 && ++startersSeen == 5) fifthStarter = p->m_value;
        if (p->m_pitcherRole == 2 && ++relieversSeen == 5) fifthReliever = p->m_value;
        if (p->m_pitcherRole == 3 && closer == 0) closer = p->m_value;
        if (p->m_isPitcher || p->m_position < 2 || p->m_position > 10) continue;
        if (!held[p->m_position]) {
            held[p->m_position] = true;
            best[p->m_position] = p->m_value;
            // A man whose own position is 10 competes for designated hitter even as the best of
            // his group, since he has no place in the field.
            if (p->m_position == 10) designated = std::max<int>(designated, p->m_value);
        } else {
            designated = std::max<int>(designated, p->m_value);
        }
    }
    team.m_roster.RemoveAll();
    if (group == 11) return fifthStarter;
    if (group == 12) return fifthReliever;
    if (group == 13) return closer;
    if (group < 2 || group > 10) return 0;
    if (!PlaysWithDh(team)) return group == 10 ? 0 : best[group];
    // With first basemen worth 400 and 380 and no better spare bat, the designated hitter is 380.
    // A new first baseman is measured against 380, as the 400 man could move over.
    return group == 10 ? designated : std::min(best[group], designated);
}

int ValueToDisplace(CTeam& team, int group) {
    // The relievers' 18 and closers' 21 are 60 % and 70 % of the usual 30. Where nobody is held,
    // the margin alone is the bar.
    const int margin = group == 12 ? 18 : group == 13 ? 21 : 30;
    return ValueToReplace(team, group) + margin;
}

bool WithinMarketSalaryCap(const CTeam* team, long long salary) {
    static const long long kCap[8] = {0, 3000000, 4000000, 5000000, 6500000, 7500000, 8500000, 9500000};
    const int market = team->m_market;
    if (market >= 8) return true;
    // A market below 1 is read as 1, so entry 0 is never used; a salary equal to the cap passes.
    return salary <= kCap[market < 1 ? 1 : market];
}

int MostUrgentNeed(CTeam* team) {
    int count[14];
    CountOrganisationGroups(*team, true, count);
    // The order of the tests is the order of urgency: a club with five healthy starters and one
    // healthy catcher gets 2, even if it has no closer.
    if (count[11] < 5) return 11;
    for (int position = 2; position <= 9; ++position)
        if (count[position] < 2) return position;
    if (count[12] < 5) return 12;
    if (count[13] == 0) return 13;
    return 0;
}

bool OrganisationGroupFull(const CTeam& team, int group) {
    int count[14];
    CountOrganisationGroups(team, false, count);
    switch (group) {
        case 11: return count[11] >= 19;
        case 12: return count[12] >= 19;
        case 13: return count[13] >= 4;
        case 2: return count[2] >= 11;
        default: return group >= 3 && group <= 9 && count[group] >= 9;
    }
}

CGroupBests BestValuesByGroup(const CPlayerArray& players, const int take[4]) {
    CGroupBests bests;
    std::vector<int> values[4];
    const int members = players.GetSize();
    constexpr int kReadAhead = 6;
    for (int i = 0; i < members; ++i) {
        // Players lie far apart in memory and each is read for three fields:
        // asking for those a few players ahead lets the waits overlap.
        if (i + kReadAhead < members) {
            const CPlayer* ahead = players[i + kReadAhead];
            __builtin_prefetch(&ahead->m_pitcherRole);
            __builtin_prefetch(&ahead->m_position);
            __builtin_prefetch(&ahead->m_value);
        }
        const CPlayer& p = *players[i];
        if (p.m_pitcherRole >= 1 && p.m_pitcherRole <= 3) values[p.m_pitcherRole].push_back(p.m_value);
        if (p.m_position >= 2 && p.m_position <= 10) {
            int& best = bests.positionBest[p.m_position];
            // The held flag, not a best of 0, marks a position as empty, so the first value is
            // taken as it is.
            best = bests.positionHeld[p.m_position] ? std::max<int>(best, p.m_value) : p.m_value;
            bests.positionHeld[p.m_position] = true;
        }
    }
    for (int role = 1; role <= 3; ++role) {
        std::vector<int>& v = values[role];
        // The count is cut to the players there are, and only that many are put in order. Taking 2
        // of 300, 250 and 280 gives a sum of 580 and a count of 2. A negative take would point
        // before the start of the values.
        const int n = std::min(take[role], static_cast<int>(v.size()));
        std::partial_sort(v.begin(), v.begin() + n, v.end(), std::greater<int>());
        for (int k = 0; k < n; ++k) bests.roleSum[role] += v[static_cast<size_t>(k)];
        bests.roleCount[role] = n;
    }
    return bests;
}
