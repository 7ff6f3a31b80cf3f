#include "team/RosterLevels.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "team/GeneralManager.h"
#include "team/ClubManager.h"
#include "team/PositionGroups.h"
#include "team/Roster.h"
#include "ui/Comparators.h"
#include "ui/helpers/Helpers.h"

namespace {

void SortByValue(CPlayerArray& list) {
    g_sortDescending = 1;
    list.Sort(ClubManager().ValueOrder(0));
}

uint16_t* LevelSlots(CTeam* team, int level) {
    switch (level) {
        case LEVEL_ACTIVE: return team->m_activeRoster;
        case LEVEL_AAA: return team->m_aaaRoster;
        case LEVEL_AA: return team->m_aaRoster;
        case LEVEL_A: return team->m_aRoster;
        default: return nullptr;
    }
}

// The level lists as the pass rebuilds them: each filled from its first slot.
struct LevelFill {
    CTeam* team;
    int filled[5] = {};

    bool Add(int level, const CPlayer* p) {
        if (filled[level] >= CTeam::kRosterSlots) return false;
        LevelSlots(team, level)[filled[level]++] = static_cast<uint16_t>(p->m_id);
        return true;
    }
};

// Players of the organisation for a step: those on none of the given levels
// and not on the disabled list, best first.
void FillScratch(CTeam* team, bool pitchers, bool nonPitchers, bool skipAaa, bool skipAa) {
    team->m_scratchList.RemoveAll();
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        CPlayer* p = team->m_roster[i];
        if (p->m_isPitcher ? !pitchers : !nonPitchers) continue;
        const int level = team->GetPlayerLevel(p->m_id);
        if (level == LEVEL_DISABLED || level == LEVEL_ACTIVE) continue;
        if ((skipAaa && level == LEVEL_AAA) || (skipAa && level == LEVEL_AA)) continue;
        team->m_scratchList.Add(p);
    }
    SortByValue(team->m_scratchList);
}

// The men the A level cannot take: an organisation holds no more than its
// levels place, so the computer lets go as many as the A level's forty are
// exceeded by, the least valued first among those whose contracts allow it.
// They are taken off the sorted list, which keeps the rest.
std::vector<CPlayer*> TakeSurplusOffA(CPlayerArray& candidates) {
    std::vector<CPlayer*> surplus;
    for (int i = candidates.GetSize() - 1; i >= 0 && candidates.GetSize() > 40; --i) {
        if (!MayBeReleased(candidates[i])) continue;
        surplus.push_back(candidates[i]);
        candidates.RemoveAt(i);
    }
    return surplus;
}

// How many of the fielding positions 2..9 the players can hold at once, each
// a different one rated above 0 where he stands (a largest matching found by
// moving players along chains of positions).
class RatedCover {
public:
    int Add(const CPlayer* p) {
        m_players.push_back(p);
        std::fill(std::begin(m_holder), std::end(m_holder), -1);
        int covered = 0;
        for (int i = 0; i < static_cast<int>(m_players.size()); ++i) {
            bool seen[10] = {};
            if (Place(i, seen)) ++covered;
        }
        return covered;
    }
    void RemoveLast() { m_players.pop_back(); }

private:
    bool Place(int i, bool seen[10]) {
        for (int position = 2; position <= 9; ++position) {
            if (m_players[i]->m_positionRatings[position] == 0 || seen[position]) continue;
            seen[position] = true;
            if (m_holder[position] < 0 || Place(m_holder[position], seen)) {
                m_holder[position] = i;
                return true;
            }
        }
        return false;
    }
    std::vector<const CPlayer*> m_players;
    int m_holder[10];
};

}  // namespace

bool IsHealthy(const CPlayer* player, const CTeam* team) {
    return player->m_gameStatus != CPlayer::STATUS_INJURED && IsNotOnLevel(player->m_id, LEVEL_DISABLED, team);
}

bool CanStartAtPosition(const CPlayer* player, int position, bool strict) {
    if (position != 0 && position != 10 && position != player->m_position) return false;
    if (strict && !ClubManager().FirstPickForAJob(player)) return false;
    return true;
}

CPlayer* BestForPosition(int position, const CTeam* team) {
    const CPlayerArray& list = team->m_scratchList;
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < list.GetSize(); ++i) {
            CPlayer* p = list[i];
            if (!IsNotOnLevel(p->m_id, LEVEL_ACTIVE, team) || p->m_position == 0) continue;
            const bool fits = pass == 0 ? CanStartAtPosition(p, position, true)
                                        : position == 10 || (position >= 1 && position <= 9 && p->m_positionRatings[position] > 0);
            if (fits) return p;
        }
    }
    return nullptr;
}

bool QualifiesForLevel(int level, const CPlayer& player) {
    if (level == LEVEL_ACTIVE || level == LEVEL_A) return true;
    if (level != LEVEL_AAA && level != LEVEL_AA) return false;
    const unsigned value = player.m_value;
    const bool aaa = level == LEVEL_AAA;
    if (!player.m_isPitcher) return value >= (aaa ? 261u : 231u);
    switch (player.m_pitcherRole) {
        case 1: return aaa ? value >= 281 : value > 245;
        case 2: return value > (aaa ? 280 : 245) * 0.6;
        case 3: return value > (aaa ? 280 : 245) * 0.7;
        default: return false;
    }
}

bool MinorLevelFull(const CPlayer* player, const CTeam* team, int level) {
    const uint16_t* slots = level == LEVEL_AAA ? team->m_aaaRoster : level == LEVEL_AA ? team->m_aaRoster : nullptr;
    if (!slots) return false;
    int count[14] = {};
    int total = 0;
    for (int i = 0; i < CTeam::kRosterSlots; ++i) {
        if (slots[i] == 0 || slots[i] > g_allPlayers.GetSize()) continue;
        ++total;
        const int g = PositionGroup(g_allPlayers[slots[i] - 1]);
        if (g >= 0 && g < 14) ++count[g];
    }
    if (total >= 30) return true;
    if (total >= 20) return false;
    const int group = PositionGroup(player);
    int quota = 0;
    if (group == 11) quota = 5;
    else if (group == 12) quota = 6;
    else if (group == 13) quota = 1;
    else if (group >= 2 && group <= 9) quota = 2;
    else return false;
    return count[group] >= quota;
}

void CTeam::AutoAssignLevels() {
    const int limit = g_league->m_activeRosterLimit;
    int bench = limit == 40 ? 12 : 4;
    int relievers = limit == 40 ? 13 : 6;
    LoadOrganization();
    if (m_roster.GetSize() == 0) return;

    for (int i = 0; i < m_roster.GetSize(); ++i) m_roster[i]->m_previousLevel = GetPlayerLevel(m_roster[i]->m_id);
    // A replay club's positions whose men up are all past their year's
    // at-bats, as the roster stood.
    const std::array<bool, 11> spent = ClubManager().SpentPositions(this);
    for (int level = LEVEL_ACTIVE; level <= LEVEL_A; ++level)
        std::fill(LevelSlots(this, level), LevelSlots(this, level) + kRosterSlots, 0);
    LevelFill fill{this};
    std::vector<CPlayer*> surplus;
    // The active roster never grows past the limit in force, however many
    // injured players stay up: a full roster takes nobody more.
    auto addActive = [&](const CPlayer* p) {
        if (p && fill.filled[LEVEL_ACTIVE] < limit) fill.Add(LEVEL_ACTIVE, p);
    };

    // Position players: the injured stay up, every position is covered, then
    // the bench from the infield and the outfield.
    FillScratch(this, false, true, false, false);
    for (int i = 0; i < m_scratchList.GetSize(); ++i) {
        if (m_scratchList[i]->m_gameStatus != CPlayer::STATUS_INJURED) continue;
        addActive(m_scratchList[i]);
        --bench;
    }
    if (!PlaysWithDh(*this)) ++bench;
    // The manager may call his batters up himself (a replay club's by their
    // real season with it); else every position gets its best man and the
    // bench is drawn below.
    struct Hands final : CCallUpHands {
        Hands(CTeam* team, decltype(addActive)& add) : m_team(team), m_add(add) {}
        bool NotUpYet(const CPlayer* p) const override { return IsNotOnLevel(p->m_id, LEVEL_ACTIVE, m_team); }
        CPlayer* BestFor(int position) const override { return BestForPosition(position, m_team); }
        void CallUp(CPlayer* p) override { m_add(p); }
        CTeam* m_team;
        decltype(addActive)& m_add;
    };
    Hands hands(this, addActive);
    const bool calledUp = ClubManager().CallUpBatters(this, m_scratchList, bench, spent, hands);
    if (calledUp) {
        bench = 0;
    } else {
        static const int kPositions[] = {2, 2, 3, 4, 5, 6, 7, 8, 9};
        for (int position : kPositions) addActive(BestForPosition(position, this));
        if (PlaysWithDh(*this)) addActive(BestForPosition(10, this));
    }
    // When the healthy fielders now up cannot be spread so that every
    // position has one rated there, the best healthy player of the
    // organisation who widens that spread comes up in place of a bench
    // player: else a man with no rating would start there.
    RatedCover cover;
    int covered = 0;
    for (int i = 0; i < fill.filled[LEVEL_ACTIVE]; ++i) {
        const CPlayer* p = g_allPlayers[m_activeRoster[i] - 1];
        if (!p->m_isPitcher && IsHealthy(p, this)) covered = cover.Add(p);
    }
    for (int i = 0; i < m_scratchList.GetSize() && covered < 8 && fill.filled[LEVEL_ACTIVE] < limit; ++i) {
        CPlayer* p = m_scratchList[i];
        if (!IsNotOnLevel(p->m_id, LEVEL_ACTIVE, this) || p->m_position == 0 || !IsHealthy(p, this)) continue;
        const int with = cover.Add(p);
        if (with > covered) {
            addActive(p);
            covered = with;
            --bench;
        } else {
            cover.RemoveLast();
        }
    }
    const int infield = std::min(RoundHalfUp(bench / 2.0), 3);
    const int shares[2] = {infield, bench - infield};
    for (int part = 0; part < 2 && !calledUp; ++part) {
        // A share of none draws nobody: an extra bench player would take the
        // roster past its limit.
        for (int added = 0, draws = 0; added < shares[part] && draws < 100; ++draws) {
            const int position = part == 0 ? RandomInt(4) + 2 : RandomInt(3) + 6;
            CPlayer* p = BestForPosition(position, this);
            if (!p) continue;
            addActive(p);
            ++added;
        }
    }

    // Pitchers.
    FillScratch(this, true, false, false, false);
    const int pitchers = m_scratchList.GetSize();
    if (pitchers > 0) {
        for (int i = 0; i < pitchers; ++i) {
            if (m_scratchList[i]->m_gameStatus != CPlayer::STATUS_INJURED) continue;
            addActive(m_scratchList[i]);
            --relievers;
        }
        // The manager may call his arms up himself (a replay club's by their
        // real season with it); else five starters and the relievers are
        // taken by their roles.
        const bool armsCalledUp = ClubManager().CallUpPitchers(m_scratchList, 5 + relievers, hands);
        int starters = armsCalledUp ? 5 : 0;
        for (int step = 0, i = 0; step < 100 && starters < 5; ++step, ++i) {
            CPlayer* p = m_scratchList[i % pitchers];
            const bool qualifies = p->m_pitcherRole == 1 || (i >= pitchers && p->m_starterStamina > 0);
            if (!qualifies || !IsNotOnLevel(p->m_id, LEVEL_ACTIVE, this)) continue;
            addActive(p);
            ++starters;
        }
        int added = armsCalledUp ? relievers : 0;
        for (int walk = 0; walk < 2 && added < relievers; ++walk) {
            for (int i = 0; i < pitchers && added < relievers; ++i) {
                CPlayer* p = m_scratchList[i];
                const bool qualifies = p->m_pitcherRole != 1 || (walk > 0 && p->m_relieverStamina > 0);
                if (!qualifies || !IsNotOnLevel(p->m_id, LEVEL_ACTIVE, this)) continue;
                addActive(p);
                ++added;
            }
        }

        // The rest of the active roster by value, then the minor levels.
        if (fill.filled[LEVEL_ACTIVE] < limit) {
            FillScratch(this, true, true, false, false);
            for (int i = 0; i < m_scratchList.GetSize() && fill.filled[LEVEL_ACTIVE] < limit; ++i)
                addActive(m_scratchList[i]);
        }
        for (int level = LEVEL_AAA; level <= LEVEL_A; ++level) {
            FillScratch(this, true, true, level > LEVEL_AAA, level > LEVEL_AA);
            if (level == LEVEL_A) surplus = TakeSurplusOffA(m_scratchList);
            int placed = 0;
            // The A level takes its forty, and more while it has places for
            // the men kept whose contracts barred their release.
            for (int i = 0; i < m_scratchList.GetSize() && (placed < 40 || level == LEVEL_A); ++i) {
                CPlayer* p = m_scratchList[i];
                if (level != LEVEL_A && (!QualifiesForLevel(level, *p) || MinorLevelFull(p, this, level))) continue;
                if (fill.Add(level, p)) ++placed;
            }
        }

        if (!g_league->m_bulkRosterPass) {
            for (int i = 0; i < m_roster.GetSize(); ++i) {
                const CPlayer* p = m_roster[i];
                const int before = p->m_previousLevel;
                const int now = GetPlayerLevel(p->m_id);
                if (before == LEVEL_NONE || now == before || now == LEVEL_NONE) continue;
                AppendTransactionNews(CString("1    ") + p->FirstName() + " " + p->LastName() +
                                      (now < before ? " was promoted from " : " was sent down from ") +
                                      LevelName(before, this) + " to " + LevelName(now, this) + ".");
            }
        }
        for (int i = 0; i < m_roster.GetSize(); ++i) {
            CPlayer* p = m_roster[i];
            if (p->m_contract.m_bigLeague || GetPlayerLevel(p->m_id) != LEVEL_ACTIVE) continue;
            GiveCallUpContract(p->m_contract);
        }
    }
    m_scratchList.RemoveAll();
    m_roster.RemoveAll();
    for (CPlayer* p : surplus) ReleaseToFreeAgents(this, p);
}
