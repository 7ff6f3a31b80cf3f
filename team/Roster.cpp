#include "team/Roster.h"

#include <cstring>

#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "ui/helpers/Helpers.h"

namespace {

// A fixed-length text field read with its bound.
CString FieldText(const char* field, int size) { return CString(field, static_cast<int>(strnlen(field, size))); }

struct LevelList {
    const uint16_t* ids;
    int count;
};

LevelList ListOfLevel(const CTeam* team, int level) {
    switch (level) {
        case LEVEL_ACTIVE: return {team->m_activeRoster, CTeam::kRosterSlots};
        case LEVEL_AAA: return {team->m_aaaRoster, CTeam::kRosterSlots};
        case LEVEL_AA: return {team->m_aaRoster, CTeam::kRosterSlots};
        case LEVEL_A: return {team->m_aRoster, CTeam::kRosterSlots};
        case LEVEL_DISABLED: return {team->m_disabledList, CTeam::kDisabledSlots};
        default: return {nullptr, 0};
    }
}

// Asked for every player of an organisation at every step of the level
// passes: the short lists are compared whole, without an early way out, so
// that the compiler compares many slots at a time.
bool Holds(const uint16_t* ids, int count, int id) {
    if (id < 0 || id > 0xFFFF) return false;
    const uint16_t wanted = static_cast<uint16_t>(id);
    int found = 0;
    for (int i = 0; i < count; ++i) found |= ids[i] == wanted;
    return found != 0;
}

void ClearId(uint16_t* ids, int count, int id) {
    for (int i = 0; i < count; ++i)
        if (ids[i] == id) ids[i] = 0;
}

// Puts the id into the first empty slot among the first `count`; false when
// every one of them is taken.
bool PutInFirstEmpty(uint16_t* ids, int count, int id) {
    for (int i = 0; i < count; ++i) {
        if (ids[i] == 0) {
            ids[i] = static_cast<uint16_t>(id);
            return true;
        }
    }
    return false;
}

// " ABC" appended to the season's team text, kept to the field; a player
// whose history holds no open season row is left as he is.
template <class Row>
void StampSeasonTeam(Row* rows, const char* abbreviation) {
    for (int i = 0; i < CPlayer::HISTORY_ROWS; ++i) {
        if (rows[i].m_year != 0) continue;
        CString text = FieldText(rows[i].m_teams, Row::TEAMS_SIZE);
        text += " ";
        text += FieldText(abbreviation, 5);
        CopyToField(text, rows[i].m_teams, Row::TEAMS_SIZE);
        return;
    }
}

CPlayer* PlayerOfId(int id) {
    if (id < 1 || id > g_allPlayers.GetSize()) return nullptr;
    return g_allPlayers[id - 1];
}

}  // namespace

bool IsNotOnLevel(int id, int level, const CTeam* team) {
    LevelList list = ListOfLevel(team, level);
    return list.ids == nullptr || !Holds(list.ids, list.count, id);
}

CString LevelName(int level, const CTeam* team) {
    switch (level) {
        case LEVEL_ACTIVE: return "the active roster";
        case LEVEL_AAA: return CString("AAA ") + FieldText(team->m_aaaAffiliate, 50);
        case LEVEL_AA: return CString("AA ") + FieldText(team->m_aaAffiliate, 50);
        case LEVEL_A: return CString("A ") + FieldText(team->m_aAffiliate, 50);
        default: return "";
    }
}

int CTeam::GetPlayerLevel(int id) const {
    for (int level = LEVEL_ACTIVE; level <= LEVEL_DISABLED; ++level)
        if (!IsNotOnLevel(id, level, this)) return level;
    return LEVEL_NONE;
}

void CTeam::ClearAssignments(int id) {
    for (uint16_t& slot : m_pitchingStaff)
        if (slot == id) slot = 0;
    for (auto& lineup : m_lineups) {
        for (CLineupEntry& entry : lineup) {
            if (entry.m_playerId == id) {
                entry.m_playerId = 0;
                entry.m_position = 0;
            }
        }
    }
    for (auto& chart : m_depthCharts) {
        for (auto& row : chart) {
            for (CDepthChartEntry& entry : row) {
                if (entry.m_playerId == id) {
                    entry.m_playerId = 0;
                    entry.m_share = 0;
                }
            }
        }
    }
}

void CTeam::ClearFromLevels(int id, bool includeDisabledList) {
    ClearId(m_activeRoster, kRosterSlots, id);
    ClearId(m_aaaRoster, kRosterSlots, id);
    ClearId(m_aaRoster, kRosterSlots, id);
    ClearId(m_aRoster, kRosterSlots, id);
    if (includeDisabledList) ClearId(m_disabledList, kDisabledSlots, id);
}

void CTeam::AddPlayer(int id) {
    if (id == 0) return;
    CPlayer* player = PlayerOfId(id);
    // An id that names no player of the league is not entered anywhere: the
    // lists would hold a player nobody can load.
    if (!player) return;

    StampSeasonTeam(player->m_battingHistory, m_abbreviation);
    if (player->m_isPitcher) StampSeasonTeam(player->m_pitchingHistory, m_abbreviation);
    player->m_seasonsUnsigned = 0;
    player->m_isFreeAgent = 0;
    player->Save(id);

    // With all 250 organisation slots taken he still gets a level, so he is
    // never a member of no list at all; callers keep organisations far smaller.
    PutInFirstEmpty(m_organization, kOrganizationSlots, id);

    if (g_league->m_rookieDraftPending) {
        if (!PutInFirstEmpty(m_aRoster, kRosterSlots, id) && !PutInFirstEmpty(m_aaRoster, kRosterSlots, id))
            PutInFirstEmpty(m_aaaRoster, kRosterSlots, id);
        return;
    }
    int limit = g_league->m_activeRosterLimit;
    if (limit > kRosterSlots) limit = kRosterSlots;
    if (CountActive() < limit && PutInFirstEmpty(m_activeRoster, limit, id)) return;
    if (!PutInFirstEmpty(m_aaaRoster, kRosterSlots, id) && !PutInFirstEmpty(m_aaRoster, kRosterSlots, id))
        PutInFirstEmpty(m_aRoster, kRosterSlots, id);
}

void CTeam::RemovePlayer(int id, bool clearContract) {
    if (id == 0) return;
    ClearFromLevels(id, true);
    ClearAssignments(id);
    ClearId(m_organization, kOrganizationSlots, id);
    CPlayer* player = PlayerOfId(id);
    if (!player) return;
    if (clearContract) player->m_contract = CContractTerms{};
    player->m_isFreeAgent = 1;
    player->Save(id);
}

void CTeam::PutOnDisabledList(int id) {
    if (!PutInFirstEmpty(m_disabledList, kDisabledSlots, id)) return;
    ClearFromLevels(id, false);
    ClearAssignments(id);
    CPlayer* player = FindPlayer(id);
    if (!player) return;
    player->m_dlDays = 15;
    AppendTransactionNews(CString("1    ") + player->FirstName() + " " + player->LastName() + " was put on the DL.");
}
