/*
 * Remembers which record entries changed hands in the current game, so that ties are settled by a
 * player's place and not by who came first. SetTeams starts a game with an empty list, Takes
 * answers for a value, and Took must follow each take to keep the list true. Entries are known by
 * their address, so the book must stay where it is meanwhile.
 */
#include "scorebook/RecordTakers.h"

#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"

void CRecordTakers::SetTeams(const CTeam* away, const CTeam* home) {
    m_teams[0] = away;
    m_teams[1] = home;
    m_taken.clear();
}

int CRecordTakers::Place(const CPlayer* player, const CTeam* team) const {
    constexpr int kSlots = CTeam::kOrganizationSlots;
    const int side = team == m_teams[0] ? 0 : team == m_teams[1] ? 1 : 2;
    int slot = kSlots;
    for (int i = 0; i < kSlots && team; ++i)
        if (team->m_organization[i] == player->m_id) {
            slot = i;
            break;
        }
    // A player not found in the organisation ranks behind the rest of his side; the extra slot
    // keeps him ahead of the home team's first man.
    return side * (kSlots + 1) + slot;
}

bool CRecordTakers::Takes(const CRecordEntry& entry, int v, const CPlayer* player, const CTeam* team) const {
    if (v != entry.m_value) return v > entry.m_value;
    for (const Taken& taken : m_taken)
        if (taken.entry == &entry) return taken.place < 0 || Place(player, team) >= taken.place;
    return !HeldByALaterGame(entry, g_league->m_year, m_gameOrder);
}

void CRecordTakers::Took(const CRecordEntry& entry, const CRecordEntry& before, const CPlayer* player,
                         const CTeam* team) {
    Taken* taken = nullptr;
    for (Taken& t : m_taken)
        if (t.entry == &entry) taken = &t;
    if (!taken) {
        m_taken.push_back({&entry, -1, -1, false, CRecordEntry{}});
        taken = &m_taken.back();
    }
    taken->placeBefore = taken->place;
    taken->givable = true;
    taken->before = before;
    taken->place = Place(player, team);
}

void CRecordTakers::GiveBack(CRecordEntry& entry, const CPlayer* player, int valueNow) {
    // If an at-bat raised his record from 5 to 6 and is then taken back, 6 is above his 5 and the
    // former entry returns. Only the last take can be undone.
    if (entry.m_holderId != player->m_id || entry.m_value <= valueNow) return;
    for (Taken& taken : m_taken) {
        if (taken.entry != &entry || !taken.givable) continue;
        entry = taken.before;
        taken.place = taken.placeBefore;
        taken.placeBefore = -1;
        taken.givable = false;
        return;
    }
}

void CRecordTakers::Forget(const CRecordEntry& entry) {
    for (size_t i = 0; i < m_taken.size(); ++i)
        if (m_taken[i].entry == &entry) {
            m_taken.erase(m_taken.begin() + static_cast<long>(i));
            return;
        }
}
