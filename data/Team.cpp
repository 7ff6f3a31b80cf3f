#include "data/Team.h"

#include "data/Startup.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <utility>

#include <vector>

#include "data/ClubMoves.h"
#include "data/ExchangeSeal.h"
#include "data/League.h"
#include "data/News.h"
#include "data/Organisations.h"
#include "data/RecordChecks.h"
#include "data/Schedule.h"
#include "data/TeamFile.h"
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

namespace {

// The games played (the standings block's first byte) and the organisation
// of a team record, at their places from the standings block on.
struct CGamesPlayedAndOrganization {
    uint8_t gamesPlayed = 0;
    uint16_t organization[CTeam::kOrganizationSlots] = {};

    static constexpr int kSize = CTeam::kOrganizationOffset + 2 * CTeam::kOrganizationSlots - CTeam::kStandingsOffset;
    template <class V>
    void Layout(V& v) {
        v.Field(0, gamesPlayed);
        v.Array(CTeam::kOrganizationOffset - CTeam::kStandingsOffset, 2, organization);
    }
};

}  // namespace

void CTeam::LoadGamesPlayedAndOrganization(int n) {
    CGamesPlayedAndOrganization part;
    part.gamesPlayed = m_gamesPlayed;
    std::copy(std::begin(m_organization), std::end(m_organization), part.organization);
    LoadRecordAt(LeagueFilePath("Teams.dat"), static_cast<long long>(n) * kSize + kStandingsOffset, part,
                 CGamesPlayedAndOrganization::kSize);
    m_gamesPlayed = part.gamesPlayed;
    std::copy(std::begin(part.organization), std::end(part.organization), m_organization);
}

void TakeTheDhRuleOf(CTeam& team, const CSubLeague& sub) { team.m_useDh = sub.m_useDh; }

bool PlaysWithDh(const CTeam& team) { return team.m_useDh != 0; }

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
    const bool written = WriteExchangeFile(path, TeamFileBytes(*this));
    // The message names what failed: the file, or else the save, with its
    // fate. A failed save the journal landed after all holds the file, and
    // one kept for later holds it too, though the league's files wait for the
    // next save.
    const FailedSaveFate fate = EndSaveUnit() ? FailedSaveFate::Landed : SettleFailedLeagueSave();
    if (!written) {
        ShowPathMessage("Could not create file :", "", path);
    } else if (fate == FailedSaveFate::Landed) {
        ShowPathMessage("Export done :", "", path);
    } else {
        ShowPathMessage(FailedSaveFateLine(fate), "", LastFailedSave().c_str());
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

// What a team exchange file holds: one sound team record (the check's bytes
// cleared, as the league keeps them) with what a team file carries after it,
// a file changed or cut on its way, one written in another season or on
// another day than this copy's (told before its fields are judged: they
// stand as on that day, and the men of the next season's may be rookies of
// that copy's draft, whom this copy has never numbered), or anything else.
// A file written before a day's end here whose moves this copy holds
// already (the club's game file brought them) lacks only their lines here:
// those come in alone.
enum class TeamFile { Sound, Damaged, Unsound, Dated, NewsAlone };

// Whether the club has a game on today's schedule.
bool PlaysToday(int number) {
    auto today = std::make_unique<CScheduleDay>();
    today->Load(g_league->m_currentDay);
    return std::any_of(std::begin(today->m_games), std::end(today->m_games), [number](const CScheduledGame& game) {
        return game.m_gameId > 0 && (game.m_homeTeam == number || game.m_visitorTeam == number);
    });
}

// A team file carries what its club's own screens changed in the other
// copy, each field as those screens may leave it (data/ClubMoves.h). A
// club's past (its standings and results, its season's totals, its books of
// gate and broadcasts) comes in only by the files of its games: a team file
// may have been written before a game of the club of the day that this copy
// holds, or after one it does not yet hold; otherwise it holds it as here.
// What the league sets for it (its number, sub-league, affiliates,
// designated hitter) comes in by no file. Whatever the file's check says,
// one that changes anything else is damaged.
// Its men likewise: what the moves change of a man, each as a move leaves
// it (data/ClubMoves.h). The club's charges of its moves grow only with the
// men it let go.
bool HeldToItsScreens(const CTeam& sent, const CTeamFileTail& tail) {
    // Without an open league there is no club of this copy to hold it to:
    // only the record's own soundness judges it.
    if (!g_league) return true;
    if (sent.m_number < 1 || sent.m_number > g_league->m_teamCount) return true;  // "holds another team"
    auto here = std::make_unique<CTeam>();
    here->Load(sent.m_number);
    if (!ChangesOnlyWhatItsScreensMay(sent, *here, PlaysToday(sent.m_number))) return false;
    if (!ChargesOnlyItsReleases(sent, *here)) return false;
    for (const auto& man : tail.men) {
        const int id = man->m_id;
        if (id < 1 || id > g_allPlayers.GetSize() || !g_allPlayers[id - 1]) continue;  // judged with the men
        if (!ChangesOnlyWhatMovesMay(*man, *g_allPlayers[id - 1])) return false;
    }
    return true;
}

// The file's bytes are its record, what follows the record going to tail.
TeamFile ReadTeamExchangeFile(const CString& path, std::vector<unsigned char>& bytes, CTeamFileTail& tail) {
    CFile file;
    long long length = -1;
    bytes.clear();
    if (file.Open(path, CFile::modeRead | CFile::typeBinary)) {
        length = file.GetLength();
        // A file longer than any team file is read no further.
        if (length >= 0 && length <= kLongestTeamFile) {
            bytes.assign(static_cast<size_t>(length), 0);
            if (length > 0 && file.Read(bytes.data(), static_cast<unsigned>(length)) != static_cast<unsigned>(length))
                length = -1;
        }
        file.Close();
    }
    if (ReadExchangeSeal(bytes) == ExchangeSeal::Damaged) return TeamFile::Damaged;
    if (length < CTeam::kSize || !ReadTeamFileTail(bytes, tail)) return TeamFile::Unsound;
    const bool unchecked = ReadExchangeSeal(bytes) == ExchangeSeal::None;
    // Team files have carried their check since before they carried their
    // men: one with men and no check lost its check to damage.
    if (unchecked && tail.present) return TeamFile::Damaged;
    bytes.resize(CTeam::kSize);
    const bool dated = g_league && TeamFileDateRefusal(tail).reason;
    ClearExchangeSeal(bytes.data());
    if (!CTeam::IsSoundExchangeRecord(bytes.data(), CTeam::kSize)) return dated ? TeamFile::Dated : TeamFile::Unsound;
    auto team = std::make_unique<CTeam>();
    DecodeRecord(*team, bytes.data(), CTeam::kSize);
    if (dated) return HoldsItsMovesBeforeADaysEnd(*team, tail) ? TeamFile::NewsAlone : TeamFile::Dated;
    if (!HeldToItsScreens(*team, tail)) return TeamFile::Damaged;
    // Its copy's screens leave every man of the club on one list of it, and
    // its lineups, staff and charts to its own men: a record that disagrees
    // with itself lost a block to zeros, or was changed by hand with its
    // check made anew.
    return TeamRecordAgrees(*team) ? TeamFile::Sound : TeamFile::Damaged;
}

// The boxes that refuse a team file: as damaged, as of another season or
// day (as a game file of that copy is told), or as no team file.
void SayRefusedTeamFile(TeamFile read, const CString& path, const CTeamFileTail& tail) {
    if (read == TeamFile::Damaged) {
        ShowPathMessage("This file is damaged :", "", path);
        ShowMessage("It is not as its copy wrote it : copy", "the file from that copy again !");
        return;
    }
    if (read == TeamFile::Dated || read == TeamFile::NewsAlone) {
        SayExchangeRefusal(TeamFileDateRefusal(tail), path);
        return;
    }
    ShowPathMessage("Not a valid team file :", "", path);
}

}  // namespace

void RewriteTeamFilesOfTheDay(int endedDay) {
    if (!g_league || !g_league->m_internetLeague) return;
    auto club = std::make_unique<CTeam>();
    for (int number = 1; number <= g_league->m_teamCount; ++number) {
        club->Load(number);
        const CString path = club->ExchangeFilePath();
        if (!FileExists(path)) continue;
        // Read as the other copies read it: the file of the ended day only.
        std::vector<unsigned char> bytes;
        CTeamFileTail tail;
        CFile file;
        if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) continue;
        const long long length = file.GetLength();
        bool read = length >= CTeam::kSize && length <= kLongestTeamFile;
        if (read) {
            bytes.assign(static_cast<size_t>(length), 0);
            read = file.Read(bytes.data(), static_cast<unsigned>(length)) == static_cast<unsigned>(length);
        }
        file.Close();
        if (!read || ReadExchangeSeal(bytes) != ExchangeSeal::Sound || !ReadTeamFileTail(bytes, tail) || !tail.present)
            continue;
        if (tail.written.day != endedDay || tail.written.year != (g_league->m_year & 0xFF)) continue;
        // Written with the day's save, as the game files written anew are.
        WriteExchangeFile(path, TeamFileBytes(*club));
    }
}

bool CTeam::Import() {
    const CString path = ExchangeFilePath();
    if (!FileExists(path)) {
        ShowPathMessage("Could not open :", "", path);
        return true;
    }
    // The file comes from another copy of the league: it must be one team
    // record whose players all exist here, with what a team file carries
    // after it, or the team stays as it was.
    std::vector<unsigned char> bytes;
    CTeamFileTail tail;
    const TeamFile read = ReadTeamExchangeFile(path, bytes, tail);
    if (read != TeamFile::Sound && read != TeamFile::NewsAlone) {
        SayRefusedTeamFile(read, path, tail);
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
    if (read == TeamFile::NewsAlone) {
        const std::vector<unsigned char> before = EncodeRecord(*this, kSize);
        const FailedSaveFate fate = TakeTeamFileNews(*this, tail);
        if (fate == FailedSaveFate::Undone) DecodeRecord(*this, before.data(), kSize);
        if (fate != FailedSaveFate::Landed) return false;
        ShowPathMessage("Import done !", "", path);
        return true;
    }
    if (SaidTeamFileCannotCome(*incoming, tail, path)) return true;
    // A trade of the other copy: the file's organisation holds a player whom
    // another team holds here. That team's own file, lying beside this one,
    // comes in with it when it has let him go; without it the player would
    // be in two organisations, and the file is refused.
    struct CPartner {
        std::unique_ptr<CTeam> sent = std::make_unique<CTeam>();
        std::unique_ptr<CTeam> club = std::make_unique<CTeam>();
        CTeamFileTail tail;
    };
    std::vector<std::unique_ptr<CPartner>> partners;
    std::vector<const CTeam*> together = {incoming.get()};
    for (;;) {
        const COrganisationClash clash = FindOrganisationClash(together, false);
        if (clash.playerId == 0) break;
        auto partner = std::make_unique<CPartner>();
        partner->sent->m_number = static_cast<uint8_t>(clash.team);
        const CString partnerPath = partner->sent->ExchangeFilePath();
        std::vector<unsigned char> partnerBytes;
        bool inFile = false;
        for (const CTeam* team : together) inFile = inFile || team->m_number == clash.team;
        const TeamFile partnerRead = !inFile && FileExists(partnerPath)
                                         ? ReadTeamExchangeFile(partnerPath, partnerBytes, partner->tail)
                                         : TeamFile::Unsound;
        // A partner's file that came to harm is said as such: its advice
        // (bring it) is followed already.
        if (partnerRead == TeamFile::Damaged || partnerRead == TeamFile::Dated || partnerRead == TeamFile::NewsAlone) {
            SayRefusedTeamFile(partnerRead, partnerPath, partner->tail);
            return true;
        }
        const bool comes = partnerRead == TeamFile::Sound;
        if (comes) DecodeRecord(*partner->sent, partnerBytes.data(), kSize);
        if (!comes || partner->sent->m_number != clash.team) {
            ShowPathMessage("A player is with another team here :", "", path);
            ShowMessage(ClashPlayerLine(clash), inFile ? ClashTeamLine(clash, "The file of ", " holds him too !")
                                                       : ClashTeamLine(clash, "The file of ", " must come too !"));
            return true;
        }
        if (SaidTeamFileCannotCome(*partner->sent, partner->tail, partnerPath)) return true;
        partner->club->Load(clash.team);
        together.push_back(partner->sent.get());
        partners.push_back(std::move(partner));
    }
    const std::vector<unsigned char> before = EncodeRecord(*this, kSize);
    // The teams of a trade are one save, so that Teams.dat never holds one
    // side of it alone, and so are the men the files carry. When it fails and
    // is undone, the team in memory goes back to what is stored: its screen
    // writes it back as it closes. When the save is kept for later, the team
    // holds the trade the files will. The save is the layer's own, not a
    // screen's one save (ui/OneSave.h), which lies above the league's
    // records: the import needs the failed save's fate to know whether the
    // team goes back, and its screen says the failure.
    std::vector<CTakenTeamFile> taken = {{this, incoming.get(), &tail}};
    for (const auto& partner : partners) taken.push_back({partner->club.get(), partner->sent.get(), &partner->tail});
    const FailedSaveFate fate = TakeTeamFiles(taken);
    if (fate == FailedSaveFate::Undone) DecodeRecord(*this, before.data(), kSize);
    if (fate != FailedSaveFate::Landed) return false;
    ShowPathMessage("Import done !", "", path);
    for (const auto& partner : partners) ShowPathMessage("Imported with it :", "", partner->sent->ExchangeFilePath());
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
