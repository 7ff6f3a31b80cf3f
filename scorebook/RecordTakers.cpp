#include "scorebook/RecordTakers.h"

#include "data/Player.h"
#include "data/Team.h"
#include "records/RecordBook.h"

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
    return side * (kSlots + 1) + slot;
}

bool CRecordTakers::Takes(const CRecordEntry& entry, int v, const CPlayer* player, const CTeam* team) const {
    if (v != entry.m_value) return v > entry.m_value;
    for (const auto& [taken, place] : m_taken)
        if (taken == &entry) return Place(player, team) >= place;
    return true;
}

void CRecordTakers::Took(const CRecordEntry& entry, const CPlayer* player, const CTeam* team) {
    const int place = Place(player, team);
    for (auto& [taken, at] : m_taken)
        if (taken == &entry) {
            at = place;
            return;
        }
    m_taken.emplace_back(&entry, place);
}
