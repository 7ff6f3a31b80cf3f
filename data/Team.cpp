#include "data/Team.h"

#include "data/Startup.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include <vector>

#include "data/ExchangeSeal.h"
#include "data/League.h"
#include "data/News.h"
#include "data/Organisations.h"
#include "data/RecordChecks.h"
#include "data/Startup.h"
#include "platform/files/File.h"
#include "platform/files/Folder.h"
#include "platform/files/SaveUnit.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/PathMessage.h"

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

void CTeam::Save(int n) {
    CheckWrittenTeam(*this, n);
    SaveRecordAt(LeagueFilePath("Teams.dat"), static_cast<long long>(n) * kSize, *this, kSize);
}

void CTeam::Load(int n) { LoadRecordAt(LeagueFilePath("Teams.dat"), static_cast<long long>(n) * kSize, *this, kSize); }

CString CTeam::ExchangeFilePath() const {
    CString name;
    name.Format("EXPIMP\\TEAM%d.EXP", m_number);
    return LeagueFilePath(name);
}

void CTeam::Export() {
    const CString path = ExchangeFilePath();
    // The file is a save of its own, and so is the exchange folder a league
    // made by hand may lack: made inside it.
    BeginSaveUnit(g_appFolder + g_leagueFolder);
    const CString folder = LeagueFilePath("EXPIMP");
    if (!IsFolder(folder)) MakeUnitFolder(folder);
    const bool written = WriteExchangeFile(path, EncodeRecord(*this, kSize));
    // The message follows the save's fate: a failed save the journal landed
    // after all holds the file, and one kept for later holds it too, though
    // the league's files wait for the next save.
    const FailedSaveFate fate = EndSaveUnit() ? FailedSaveFate::Landed : SettleFailedLeagueSave();
    if (written && fate == FailedSaveFate::Landed) {
        ShowPathMessage("Export done :", "", path);
    } else if (written && fate == FailedSaveFate::Kept) {
        ShowPathMessage("Could not save yet, kept for later :", "", LastFailedSave().c_str());
    } else {
        ShowPathMessage("Could not create file :", "", path);
    }
}

namespace {
bool IdsWithin(const uint16_t* ids, int count, int players) {
    for (int i = 0; i < count; ++i)
        if (ids[i] > players) return false;
    return true;
}
}  // namespace

bool CTeam::IsSoundExchangeRecord(const unsigned char* bytes, long long length) {
    if (length != kSize) return false;
    CTeam* team = new CTeam;
    DecodeRecord(*team, bytes, kSize);
    const int players = g_allPlayers.GetSize();
    bool sound = team->m_number >= 1 && team->m_number <= 40 &&
                 IdsWithin(team->m_organization, kOrganizationSlots, players) &&
                 IdsWithin(team->m_activeRoster, kRosterSlots, players) &&
                 IdsWithin(team->m_aaaRoster, kRosterSlots, players) && IdsWithin(team->m_aaRoster, kRosterSlots, players) &&
                 IdsWithin(team->m_aRoster, kRosterSlots, players) &&
                 IdsWithin(team->m_disabledList, kDisabledSlots, players) &&
                 IdsWithin(team->m_pitchingStaff, kStaffSlots, players) && IsSoundTeamRecord(*team);
    for (int s = 0; s < 4 && sound; ++s) {
        for (const CLineupEntry& entry : team->m_lineups[s]) sound = sound && entry.m_playerId <= players;
        for (const auto& row : team->m_depthCharts[s])
            for (const CDepthChartEntry& entry : row) sound = sound && entry.m_playerId <= players;
    }
    delete team;
    return sound;
}

namespace {

// What a team exchange file holds: exactly one sound team record (the
// check's bytes cleared, as the league keeps them), a file changed or cut on
// its way, or anything else.
enum class TeamFile { Sound, Damaged, Unsound, NextSeason };

// The move to the next season keeps each club's figures of the year ended as
// its last year's: a club whose last year is this copy's year, when this
// copy's season is over, comes from a copy that moved on. Its men may be
// rookies of that copy's draft, whom this copy has never numbered, so it is
// told before its fields are judged.
bool IsOfTheNextSeason(const std::vector<unsigned char>& bytes) {
    if (!g_league || !g_league->m_seasonOver || bytes.size() != static_cast<size_t>(CTeam::kSize)) return false;
    auto sent = std::make_unique<CTeam>(), here = std::make_unique<CTeam>();
    DecodeRecord(*sent, bytes.data(), CTeam::kSize);
    if (sent->m_number < 1 || sent->m_number > g_league->m_teamCount) return false;
    here->Load(sent->m_number);
    const bool played = here->m_attendance != 0 || here->m_attendanceRevenue != 0 || here->m_broadcastRevenue != 0 ||
                        here->m_merchandisingRevenue != 0;
    return played && sent->m_lastYearAttendance == here->m_attendance &&
           sent->m_lastYearAttendanceRevenue == here->m_attendanceRevenue &&
           sent->m_lastYearBroadcastRevenue == here->m_broadcastRevenue &&
           sent->m_lastYearMerchandisingRevenue == here->m_merchandisingRevenue;
}

// A team file carries what its club's own screens changed in the other
// copy: its rosters, lineups, staff and rotation, its names, park, strategy
// and front office, each within what those screens allow. A club's past (its
// standings and results, its season's totals, its books of gate and
// broadcasts) comes in only by the files of its games, and what the league
// sets for it (its number, sub-league, affiliates, designated hitter, who
// manages it) by no file. Whatever the file's check says, one that changes
// anything else is damaged.
bool ChangesOnlyWhatItsScreensMay(const CTeam& sent) {
    // Without an open league there is no club of this copy to hold it to:
    // only the record's own soundness judges it.
    if (!g_league) return true;
    if (sent.m_number < 1 || sent.m_number > g_league->m_teamCount) return true;  // "holds another team"
    auto here = std::make_unique<CTeam>();
    here->Load(sent.m_number);
    const std::vector<unsigned char> file = EncodeRecord(sent, CTeam::kSize), own = EncodeRecord(*here, CTeam::kSize);
    // The affiliates; the bytes the league keeps zero and the number; the
    // standings, designated hitter and human flag; the three totals; the
    // books but for the cash, the payroll and the ticket price; the
    // sub-league.
    const std::pair<size_t, size_t> fixed[] = {{100, 250},   {305, 406},   {1629, 1630}, {1632, 1944},
                                               {1950, 1956}, {1958, 1992}, {2000, 2020}, {2024, 2036},
                                               {2037, 2038}, {2978, 2980}, {2996, 3000}};
    for (const auto& [from, to] : fixed)
        if (!std::equal(file.begin() + from, file.begin() + to, own.begin() + from)) return false;
    // A name is never emptied (an empty answer keeps the old one), and one
    // that is this copy's cut short is a block lost to zeros.
    const std::pair<size_t, size_t> names[] = {{0, 50}, {50, 100}, {250, 300}, {300, 305}};
    for (const auto& [from, to] : names) {
        const auto sentEnd = std::find(file.begin() + from, file.begin() + to, 0);
        const auto ownEnd = std::find(own.begin() + from, own.begin() + to, 0);
        const long sentLength = sentEnd - (file.begin() + from), ownLength = ownEnd - (own.begin() + from);
        if (sentLength < ownLength && std::equal(file.begin() + from, sentEnd, own.begin() + from)) return false;
    }
    // The staff screen turns the rotation through three to five men.
    const bool rotationKept = sent.m_rotationSize == here->m_rotationSize && sent.m_nextStarter == here->m_nextStarter;
    const bool rotationSet = sent.m_rotationSize >= 3 && sent.m_rotationSize <= 5 && sent.m_nextStarter >= 1 &&
                             sent.m_nextStarter <= sent.m_rotationSize;
    if (!rotationKept && !rotationSet) return false;
    // The options screen turns each tendency through -2 to 2 and picks a
    // park; the front office turns the market through 1 to 10, the fans'
    // loyalty through 1 to 7 and the ticket price through 4 to 10.
    for (int i = 0; i < 6; ++i)
        if (sent.m_strategy[i] != here->m_strategy[i] && (sent.m_strategy[i] < -2 || sent.m_strategy[i] > 2)) return false;
    auto within = [](int sentValue, int heldValue, int low, int high) {
        return sentValue == heldValue || (sentValue >= low && sentValue <= high);
    };
    return within(sent.m_homePark, here->m_homePark, 1, 255) && within(sent.m_market, here->m_market, 1, 10) &&
           within(sent.m_fanLoyalty, here->m_fanLoyalty, 1, 7) && within(sent.m_ticketPrice, here->m_ticketPrice, 4, 10);
}

TeamFile ReadTeamExchangeFile(const CString& path, std::vector<unsigned char>& bytes) {
    CFile file;
    long long length = -1;
    bytes.clear();
    if (file.Open(path, CFile::modeRead | CFile::typeBinary)) {
        length = file.GetLength();
        // A file longer than a record is read far enough to tell that it is
        // no record.
        if (length >= 0 && length <= 2LL * CTeam::kSize) {
            bytes.assign(static_cast<size_t>(length), 0);
            if (length > 0 && file.Read(bytes.data(), static_cast<unsigned>(length)) != static_cast<unsigned>(length))
                length = -1;
        }
        file.Close();
    }
    if (ReadExchangeSeal(bytes) == ExchangeSeal::Damaged) return TeamFile::Damaged;
    if (length != CTeam::kSize) return TeamFile::Unsound;
    if (IsOfTheNextSeason(bytes)) return TeamFile::NextSeason;
    const bool unchecked = ReadExchangeSeal(bytes) == ExchangeSeal::None;
    ClearExchangeSeal(bytes.data());
    if (!CTeam::IsSoundExchangeRecord(bytes.data(), length)) return TeamFile::Unsound;
    auto team = std::make_unique<CTeam>();
    DecodeRecord(*team, bytes.data(), CTeam::kSize);
    if (!ChangesOnlyWhatItsScreensMay(*team)) return TeamFile::Damaged;
    // Without a check of its whole, a block of it lost to zeros shows only
    // where the record disagrees with itself.
    if (!unchecked) return TeamFile::Sound;
    return TeamRecordAgrees(*team) ? TeamFile::Sound : TeamFile::Damaged;
}

// The boxes that refuse a team file: as damaged, or as no team file.
void SayRefusedTeamFile(TeamFile read, const CString& path) {
    if (read == TeamFile::Damaged) {
        ShowPathMessage("This file is damaged :", "", path);
        ShowMessage("It is not as its copy wrote it : copy", "the file from that copy again !");
        return;
    }
    if (read == TeamFile::NextSeason) {
        // As a game file of that copy is told.
        ShowPathMessage("This file is of the next season :", "", path);
        ShowMessage("Its copy moved on to " + IntToText(g_league->m_year + 1) + " : this copy",
                    "takes that copy's league folder, then plays on.");
        return;
    }
    ShowPathMessage("Not a valid team file :", "", path);
}

}  // namespace

bool CTeam::Import() {
    const CString path = ExchangeFilePath();
    if (!FileExists(path)) {
        ShowPathMessage("Could not open :", "", path);
        return true;
    }
    // The file comes from another copy of the league: it must be exactly one
    // team record whose players all exist here, or the team stays as it was.
    std::vector<unsigned char> bytes;
    const TeamFile read = ReadTeamExchangeFile(path, bytes);
    if (read != TeamFile::Sound) {
        SayRefusedTeamFile(read, path);
        return true;
    }
    // A file of another team, renamed or copied by hand, would make this
    // team save itself under that team's number, over that team's record,
    // with both organisations holding the same players.
    auto incoming = std::make_unique<CTeam>();
    DecodeRecord(*incoming, bytes.data(), kSize);
    if (incoming->m_number != m_number) {
        ShowPathMessage("The file holds another team :", "", path);
        return true;
    }
    // A trade of the other copy: the file's organisation holds a player whom
    // another team holds here. That team's own file, lying beside this one,
    // comes in with it when it has let him go; without it the player would
    // be in two organisations, and the file is refused.
    std::vector<std::unique_ptr<CTeam>> partners;
    std::vector<const CTeam*> together = {incoming.get()};
    for (;;) {
        const COrganisationClash clash = FindOrganisationClash(together, false);
        if (clash.playerId == 0) break;
        auto partner = std::make_unique<CTeam>();
        partner->m_number = static_cast<uint8_t>(clash.team);
        std::vector<unsigned char> partnerBytes;
        bool inFile = false;
        for (const CTeam* team : together) inFile = inFile || team->m_number == clash.team;
        const TeamFile partnerRead = !inFile && FileExists(partner->ExchangeFilePath())
                                         ? ReadTeamExchangeFile(partner->ExchangeFilePath(), partnerBytes)
                                         : TeamFile::Unsound;
        // A partner's file that came to harm is said as such: its advice
        // (bring it) is followed already.
        if (partnerRead == TeamFile::Damaged || partnerRead == TeamFile::NextSeason) {
            SayRefusedTeamFile(partnerRead, partner->ExchangeFilePath());
            return true;
        }
        const bool comes = partnerRead == TeamFile::Sound;
        if (comes) DecodeRecord(*partner, partnerBytes.data(), kSize);
        if (!comes || partner->m_number != clash.team) {
            ShowPathMessage("A player is with another team here :", "", path);
            ShowMessage(ClashPlayerLine(clash), inFile ? ClashTeamLine(clash, "The file of ", " holds him too !")
                                                       : ClashTeamLine(clash, "The file of ", " must come too !"));
            return true;
        }
        together.push_back(partner.get());
        partners.push_back(std::move(partner));
    }
    const std::vector<unsigned char> before = EncodeRecord(*this, kSize);
    DecodeRecord(*this, bytes.data(), kSize);
    // The teams of a trade are one save, so that Teams.dat never holds one
    // side of it alone. When it fails and is undone, the team in memory goes
    // back to what is stored: its screen writes it back as it closes. When
    // the save is kept for later, the team holds the trade the files will.
    // The save is the layer's own, not a screen's one save (ui/OneSave.h),
    // which lies above the league's records: the import needs the failed
    // save's fate to know whether the team goes back, and its screen says
    // the failure.
    if (!partners.empty()) {
        BeginSaveUnit(g_appFolder + g_leagueFolder);
        for (const auto& partner : partners) partner->Save(partner->m_number);
        Save(m_number);
        const FailedSaveFate fate = EndSaveUnit() ? FailedSaveFate::Landed : SettleFailedLeagueSave();
        if (fate == FailedSaveFate::Undone) DecodeRecord(*this, before.data(), kSize);
        if (fate != FailedSaveFate::Landed) return false;
    }
    ShowPathMessage("Import done !", "", path);
    for (const auto& partner : partners) ShowPathMessage("Imported with it :", "", partner->ExchangeFilePath());
    return true;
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
    name.Format("NEWS\\%s%d.txt", stem, number);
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

CString GetTeamName(int teamNumber) {
    CTeam* team = new CTeam;
    team->Load(teamNumber);
    CString name(team->m_city, static_cast<int>(strnlen(team->m_city, sizeof team->m_city)));
    delete team;
    return name;
}
