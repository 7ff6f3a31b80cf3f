/*
 * Works out whether a club's men can cover its field, and who should move when they cannot.
 * PositionsLeftUncovered is the measure: it matches open positions to the men on hand.
 * KeepTheMenWhoLeaveTheFieldCovered and OpenPositionToTake try a change on a local copy from
 * FieldOf and compare the counts, so the team's batting order stays untouched.
 * SpotsToTradePlacesWith instead searches for a chain of moves among the fielders and returns it
 * for the caller to carry out.
 */
#include "replay/Field.h"

#include "data/BattingSpots.h"
#include "data/Player.h"
#include "data/Team.h"

namespace {

// The game's codes of the positions these rules read.
constexpr int kCatcher = 2;
constexpr int kRightField = 9;
constexpr int kDesignatedHitter = 10;
// Codes above kDesignatedHitter count as no position, so a spot given this code holds nothing and
// its man is still to place.
constexpr int kPinchHitter = 11;

// Where he is rated; anybody may bat as the designated hitter.
bool CanPlay(const CPlayer* player, int position) {
    if (!player) return false;
    if (position == kDesignatedHitter) return true;
    // The range test comes first, so codes such as 0 or 11 never index the ratings.
    return position >= 1 && position <= 9 && player->m_positionRatings[position] != 0;
}

}  // namespace

FieldSpots FieldOf(CTeam* team) {
    FieldSpots field;
    for (int spot = 0; spot < 9; ++spot) {
        const int id = team->m_battingOrder[spot].m_playerId;
        // An empty spot keeps its code but has no man; users of the field must test both.
        field.men[spot] = id ? team->FindPlayer(id) : nullptr;
        field.codes[spot] = team->m_battingOrder[spot].m_position;
    }
    return field;
}

int PositionsLeftUncovered(CTeam* team, const FieldSpots& field, int pitcherSpot, bool usesDh) {
    const int last = usesDh ? kDesignatedHitter : kRightField;
    // Nine is enough: positions 2 to 10 at most can be open.
    int open[9];
    int openCount = 0;
    for (int position = kCatcher; position <= last; ++position) {
        bool held = false;
        for (int spot = 0; spot < 9; ++spot) held = held || (field.men[spot] && field.codes[spot] == position);
        if (!held) open[openCount++] = position;
    }
    // The men who may take an open position: those of the spots still to
    // place and the fit men of the bench.
    const CPlayer* hands[64];
    int handCount = 0;
    for (int spot = 0; spot < 9; ++spot) {
        const CPlayer* man = field.men[spot];
        if (man && !man->m_isPitcher && spot != pitcherSpot &&
            (field.codes[spot] == 0 || field.codes[spot] > kDesignatedHitter))
            hands[handCount++] = man;
    }
    for (int i = 0; i < team->m_roster.GetSize() && handCount < 64; ++i) {
        const CPlayer* p = team->m_roster[i];
        if (!p || p->m_isPitcher || p->m_gameStatus != CPlayer::STATUS_AVAILABLE) continue;
        bool inField = false;
        // Compared by address, so the men in field must be the roster's own objects, not copies;
        // otherwise one man would count twice.
        for (int spot = 0; spot < 9; ++spot) inField = inField || field.men[spot] == p;
        if (!inField) hands[handCount++] = p;
    }
    auto fits = [&](int hand, int position) {
        return position == kDesignatedHitter || hands[hand]->m_positionRatings[position] > 0;
    };
    // The most open positions the hands fill, one man each: each position in
    // turn looks for a free man, or one whose position another man can take.
    int heldBy[64];
    bool seen[64];
    for (int hand = 0; hand < handCount; ++hand) heldBy[hand] = -1;
    // Say positions 2 and 3 are open, A is rated at both and B only at 2. Position 2 takes A
    // first; position 3 then wants A, so position 2 is asked to look again, finds B and gives A
    // up. Both are covered, where a plain first-come choice would leave 3 open.
    auto place = [&](auto&& self, int k) -> bool {
        for (int hand = 0; hand < handCount; ++hand) {
            if (seen[hand] || !fits(hand, open[k])) continue;
            // Marked before the recursion, so a search tries each man once and cannot go round in
            // circles.
            seen[hand] = true;
            if (heldBy[hand] < 0 || self(self, heldBy[hand])) {
                heldBy[hand] = k;
                return true;
            }
        }
        return false;
    };
    int uncovered = 0;
    for (int k = 0; k < openCount; ++k) {
        // Each position needs a fresh search, since men tried for an earlier one may now be
        // movable. A failed search changes nothing in heldBy.
        for (int hand = 0; hand < handCount; ++hand) seen[hand] = false;
        if (!place(place, k)) ++uncovered;
    }
    return uncovered;
}

void KeepTheMenWhoLeaveTheFieldCovered(CPlayerArray& list, CTeam* team, int spot, int pitcherSpot, bool usesDh) {
    if (spot < 0 || spot > 8) return;
    FieldSpots field = FieldOf(team);
    // Counted with the present man still in place, so gaps the club already has are not held
    // against a candidate.
    const int before = PositionsLeftUncovered(team, field, pitcherSpot, usesDh);
    field.codes[spot] = kPinchHitter;
    // Runs backwards so that removing an entry does not shift those still to be tested.
    for (int i = list.GetSize() - 1; i >= 0; --i) {
        field.men[spot] = list[i];
        if (PositionsLeftUncovered(team, field, pitcherSpot, usesDh) > before) list.RemoveAt(i);
    }
}

std::vector<int> SpotsToTradePlacesWith(CTeam* team, int spot, int pitcherSpot, int position) {
    if (position < kCatcher || position > kRightField) return {};
    auto fielderAt = [&](int other) -> const CPlayer* {
        const int held = CodeOf(team, other);
        const CPlayer* fielder = PlayerInSpot(team, other);
        if (other == spot || other == pitcherSpot || held < kCatcher || held > kRightField || !fielder ||
            fielder->m_isPitcher)
            return nullptr;
        return fielder;
    };
    // Spread out from the man, fielder by fielder, each step to the fielders
    // whose place the one before can take.
    int before[9];
    bool reached[9] = {};
    std::vector<int> step;
    for (int other = 0; other < 9; ++other)
        if (fielderAt(other) && CanPlay(PlayerInSpot(team, spot), CodeOf(team, other))) {
            // -1 marks the start of a chain: the man himself can take this fielder's place.
            before[other] = -1;
            reached[other] = true;
            step.push_back(other);
        }
    while (!step.empty()) {
        // The whole step is examined before going further, so the first chain found is among the
        // shortest. On equal ratings the earlier fielder in the step stays.
        int best = -1;
        for (int other : step)
            if (CanPlay(fielderAt(other), position) &&
                (best < 0 || fielderAt(other)->m_positionRatings[position] > fielderAt(best)->m_positionRatings[position]))
                best = other;
        if (best >= 0) {
            std::vector<int> round;
            // Follows the links back to the start and puts each in front. If the man can take spot
            // 1's place, 1 can take 6's and 6 can play the open position, the result is 1, 6.
            for (int other = best; other >= 0; other = before[other]) round.insert(round.begin(), other);
            return round;
        }
        std::vector<int> next;
        // Each spot is reached at most once, so before holds no loop and the search ends when a
        // step adds nobody.
        for (int from : step)
            for (int other = 0; other < 9; ++other)
                if (!reached[other] && fielderAt(other) && CanPlay(fielderAt(from), CodeOf(team, other))) {
                    before[other] = from;
                    reached[other] = true;
                    next.push_back(other);
                }
        step = next;
    }
    return {};
}

int OpenPositionToTake(CTeam* team, int spot, int pitcherSpot, bool usesDh) {
    const CPlayer* man = PlayerInSpot(team, spot);
    const int last = usesDh ? kDesignatedHitter : kRightField;
    FieldSpots field = FieldOf(team);
    int best = 0, bestLeft = 0;
    for (int position = kCatcher; position <= last; ++position) {
        if (PositionHeld(team, position) || !CanPlay(man, position)) continue;
        // Only this spot's code changes, so each trial replaces the one before.
        field.codes[spot] = position;
        const int left = PositionsLeftUncovered(team, field, pitcherSpot, usesDh);
        // Positions start at 2, so a best of 0 means none tried yet. The strict comparison keeps
        // the lower position on a tie.
        if (!best || left < bestLeft) best = position, bestLeft = left;
    }
    return best;
}
