/*
 * Runs the progress of the league's draft: it draws a team order, steps the clock through picks
 * and rounds, and keeps the pool of players to choose from. The pick number selects a slot of the
 * order, which TeamOnClock turns into a team. The pool is a global list that BuildDraftPool has to
 * fill before SortPool or BestForNeed works on it. AdvancePick closes the draft once the rounds or
 * the eligible players run out.
 */
#include "draft/DraftState.h"

#include <cstdio>
#include <cstring>

#include "data/Globals.h"
#include "data/League.h"
#include "data/News.h"
#include "draft/DraftServices.h"
#include "platform/files/File.h"
#include "ui/Comparators.h"
#include "ui/helpers/Helpers.h"

CPlayerArray g_draftPool;

CDraftState::CDraftState() {
    std::memset(m_order, 0, sizeof m_order);
    m_round = 0;
    m_pick = 0;
    m_rounds = 0;
    m_serpentine = 0;
    m_started = 0;
    m_reverse = 0;
    m_finished = 0;
    m_careerDraft = 0;
    m_rookieDraft = 0;
    m_reserved298[0] = m_reserved298[1] = 0;
}

CDraftState::~CDraftState() = default;

// A missing file leaves the record as it is; a short one replaces only the
// bytes it holds.
void CDraftState::Load() { LoadRecordAt(LeagueFilePath("draft.dat"), 0, *this, kSize); }

void CDraftState::Save() { SaveRecordAt(LeagueFilePath("draft.dat"), 0, *this, kSize); }

void CDraftState::AppendLog(const CString& text) {
    FILE* file = OpenLeagueFileToAdd(LeagueFilePath("NEWS\\draftlog.txt"));
    if (!file) return;  // the draft goes on without its log
    fputs(text, file);
    fputs("\n", file);
    fclose(file);
}

bool CDraftState::IsTeamFree(int team) const {
    for (int k = 0; k < kSlots; ++k)
        if (m_order[k] == team) return false;
    return true;
}

// Capped at kSlots so that a slot number up to this count stays inside m_order; 0 without a
// league.
static int TeamCount() {
    int n = g_league ? g_league->m_teamCount : 0;
    if (n > CDraftState::kSlots) n = CDraftState::kSlots;
    return n;
}

void CDraftState::RandomizeOrder() {
    // Cleared first, because IsTeamFree would take the teams of the old order as already placed.
    std::memset(m_order, 0, sizeof m_order);
    const int n = TeamCount();
    for (int k = 1; k <= n; ++k) {
        int t;
        // Draws again until an unused team comes up; with k - 1 of n teams placed, at least one is
        // left.
        do t = RandomInt(n);
        while (!IsTeamFree(t));
        m_order[k - 1] = t;
    }
}

void CDraftState::AdvancePick() {
    const int n = TeamCount();
    m_started = 1;
    m_pick = m_reverse ? m_pick - 1 : m_pick + 1;
    if (m_pick > n || m_pick == 0) {
        ++m_round;
        if (m_round <= m_rounds) {
            AppendLog("");
            AppendLog("6 Round " + IntToText(m_round) + " :");
        }
        m_pick = 1;
        // With 30 teams, slot 30 steps to 31 and the next round runs backwards from 30; slot 1
        // then steps to 0 and the following round runs forwards from 1. The team at the turn picks
        // twice in a row.
        if (m_serpentine) {
            if (m_reverse) {
                m_reverse = 0;
            } else {
                m_reverse = 1;
                m_pick = n;
            }
        }
    }
    if (m_round > m_rounds || IsDraftPoolEmpty()) {
        m_finished = 1;
        if (g_league) {
            g_league->m_rookieDraftPending = 0;
            g_league->m_draftInProgress = 0;
            // Raised for this one pass over the computer teams and lowered before the league is
            // saved.
            g_league->m_bulkRosterPass = 1;
            g_league->ManageComputerTeams();
            g_league->m_bulkRosterPass = 0;
            g_league->Save();
        }
    }
}

int CDraftState::TeamOnClock() const {
    const int n = TeamCount();
    if (m_pick < 1 || m_pick > n) return 0;
    const int team = m_order[m_pick - 1];
    return team >= 1 && team <= n ? team : 0;
}

bool IsDraftEligible(const CPlayer& player) {
    // A player retired at the rollover keeps his free-agent flag: his slot
    // waits for a rookie, and he joins no organisation.
    return player.m_isFreeAgent && !player.m_retired &&
           (player.m_experience == 0 || (g_league && g_league->m_draftInProgress));
}

void BuildDraftPool() {
    g_draftPool.RemoveAll();
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        CPlayer* p = g_allPlayers[i];
        if (p && IsDraftEligible(*p)) g_draftPool.Add(p);
    }
}

// Looks through all players instead of g_draftPool, so the answer holds even when the pool was not
// rebuilt after a pick.
bool IsDraftPoolEmpty() {
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer* p = g_allPlayers[i];
        if (p && !p->m_retired && IsDraftEligible(*p)) return false;
    }
    return true;
}

void CDraftState::SortPool() const {
    g_sortDescending = 1;
    if (m_rookieDraft) g_draftPool.Sort(LessByTalentValue);
    else if (m_careerDraft) g_draftPool.Sort(LessByValuePlusTalent);
    else g_draftPool.Sort(LessByValue);
}

// Group 15 accepts anyone, even with an empty pool. Pitchers count by role, roles 1 to 3 giving
// groups 11 to 13; another role gives 0.
bool CDraftState::PoolHasGroup(int group) const {
    if (group == 15) return true;
    for (int i = 0; i < g_draftPool.GetSize(); ++i) {
        const CPlayer* p = g_draftPool[i];
        int g = p->m_position;
        if (p->m_position == 1) g = p->m_pitcherRole >= 1 && p->m_pitcherRole <= 3 ? 10 + p->m_pitcherRole : 0;
        if (g == group) return true;
    }
    return false;
}

// Sorts the shared pool as a side effect. Null means that nobody in the pool fits.
CPlayer* CDraftState::BestForNeed(int group) {
    if (!PoolHasGroup(group)) return nullptr;
    SortPool();
    const int size = g_draftPool.GetSize();
    for (int i = 0; i < size; ++i) {
        int index = i;
        // A need of 14 or more takes one of the four best at random; a pool under ten gives its
        // best man.
        if (group >= 14 && size >= 10) index = RandomInt(4) - 1;
        CPlayer* candidate = g_draftPool[index];
        int g = PositionGroup(candidate);
        if (group == 12 && g == 13) g = 12;
        if (group > 13) return candidate;
        // Through round 17 only a real-life regular fills a named group; from round 18 on anyone
        // of the group does.
        if (g == group && (m_round > 17 || candidate->m_realLifeRegular)) return candidate;
    }
    return nullptr;
}
