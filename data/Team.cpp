#include "data/Team.h"

#include <vector>

#include "data/League.h"
#include "data/News.h"

CTeam::CTeam() {
    // Every stored member, the aliases included, from one all-zero record.
    std::vector<unsigned char> zeros(kSize, 0);
    DecodeRecord(*this, zeros.data(), kSize);
    m_lossesVsTeam[0] = 0;
    for (CBattingOrderEntry& entry : m_battingOrder) entry = CBattingOrderEntry{};
    for (CPlayer*& fielder : m_fielders) fielder = nullptr;
}

CTeam::~CTeam() {
    m_roster.RemoveAll();
    m_scratchList.RemoveAll();
}

void CTeam::Save(int n) { SaveRecordAt(LeagueFilePath("Teams.dat"), static_cast<long long>(n) * kSize, *this, kSize); }

void CTeam::Load(int n) { LoadRecordAt(LeagueFilePath("Teams.dat"), static_cast<long long>(n) * kSize, *this, kSize); }

CString CTeam::ExchangeFilePath() const {
    CString name;
    name.Format("EXPIMP\\TEAM%d.EXP", m_number);
    return LeagueFilePath(name);
}

void CTeam::SaveRosterPlayers() {
    for (int i = 0; i < m_roster.GetSize(); ++i) {
        CPlayer* player = m_roster[i];
        player->Save(player->m_id);
    }
}

void CTeam::ClearGameLines() {
    for (int i = 0; i < m_roster.GetSize(); ++i) m_roster[i]->ClearGameLines();
}

void CTeam::LoadList(const uint16_t* ids, int count) {
    m_roster.RemoveAll();
    const int players = g_allPlayers.GetSize();
    for (int i = 0; i < count; ++i) {
        // An id beyond the player array cannot be resolved; start-up raises the
        // player count so that consistent files never hold one.
        if (ids[i] != 0 && ids[i] <= players) m_roster.Add(g_allPlayers[ids[i] - 1]);
    }
}

void CTeam::LoadOrganization() { LoadList(m_organization, kOrganizationSlots); }
void CTeam::LoadActiveRoster() { LoadList(m_activeRoster, kRosterSlots); }
void CTeam::LoadAaaRoster() { LoadList(m_aaaRoster, kRosterSlots); }
void CTeam::LoadAaRoster() { LoadList(m_aaRoster, kRosterSlots); }
void CTeam::LoadARoster() { LoadList(m_aRoster, kRosterSlots); }
void CTeam::LoadDisabledList() { LoadList(m_disabledList, kDisabledSlots); }

namespace {
int CountIds(const uint16_t* ids, int count) {
    int n = 0;
    for (int i = 0; i < count; ++i)
        if (ids[i] != 0) ++n;
    return n;
}

bool InStaffSlots(const CTeam* team, int id, int first, int last) {
    for (int slot = first; slot <= last; ++slot)
        if (team->m_pitchingStaff[slot] == id) return true;
    return false;
}
}  // namespace

int CTeam::CountActive() const { return CountIds(m_activeRoster, kRosterSlots); }
int CTeam::CountAaa() const { return CountIds(m_aaaRoster, kRosterSlots); }
int CTeam::CountAa() const { return CountIds(m_aaRoster, kRosterSlots); }
int CTeam::CountA() const { return CountIds(m_aRoster, kRosterSlots); }
int CTeam::CountDisabled() const { return CountIds(m_disabledList, kDisabledSlots); }

void CTeam::RemoveFromDisabledList(int id) {
    for (uint16_t& slot : m_disabledList) {
        if (slot == id) {
            slot = 0;
            return;
        }
    }
}

CPlayer* CTeam::FindPlayer(int id) const {
    if (id == 0) return nullptr;
    for (int i = 0; i < m_roster.GetSize(); ++i)
        if (m_roster[i]->m_id == id) return m_roster[i];
    return nullptr;
}

// An empty slot holds 0, so these find id 0 wherever a tested slot is empty.
bool CTeam::IsNotCloser(const CTeam* team, int id) { return !InStaffSlots(team, id, 16, 17); }
bool CTeam::IsNotSetupReliever(const CTeam* team, int id) { return !InStaffSlots(team, id, 12, 15); }
bool CTeam::IsNotInRotation(const CTeam* team, int id) { return !InStaffSlots(team, id, 0, 4); }
bool CTeam::IsNotMiddleReliever(const CTeam* team, int id) { return !InStaffSlots(team, id, 8, 9); }

void CTeam::ClearStandings() {
    m_standings = CTeamStandings{};
    m_lossesVsTeam[0] = 0;
}

void CTeam::ClearSeasonTotals() {
    m_battingTotals = CTeamBattingTotals{};
    m_pitchingTotals = CTeamPitchingTotals{};
    m_fieldingTotals = CTeamFieldingTotals{};
}

namespace {
CString TeamNewsName(const char* stem, int number) {
    CString name;
    name.Format("news\\%s%d.txt", stem, number);
    return name;
}
}  // namespace

void CTeam::AppendNews(const CString& text) { AppendNewsLine(TeamNewsName("tnews", m_number), text, &m_lastNewsDay); }

void CTeam::AppendInjuryNews(const CString& text) {
    AppendNewsLine(TeamNewsName("tinj", m_number), text, &m_lastInjuryNewsDay);
}

void CTeam::AppendTransactionNews(const CString& text) {
    AppendNewsLine(TeamNewsName("ttrans", m_number), text, &m_lastTransactionNewsDay);
}

void CTeam::AppendDevelopmentNews(const CString& text) {
    AppendNewsLine(TeamNewsName("tdev", m_number), text, &m_lastDevelopmentNewsDay);
}

void CTeam::AppendHistory(const CString& text) { AppendNewsLine(TeamNewsName("this", m_number), text, nullptr); }
