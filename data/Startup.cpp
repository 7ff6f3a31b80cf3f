#include "data/Startup.h"

#include "data/Injury.h"
#include "data/League.h"
#include "data/Park.h"
#include "data/Player.h"
#include "data/RecordChecks.h"
#include "data/RecordCodec.h"
#include "data/Schedule.h"
#include "data/Team.h"
#include "platform/crt/Clock.h"
#include "platform/crt/Random.h"
#include "platform/files/File.h"
#include "platform/files/Path.h"
#include "platform/files/SaveUnit.h"
#include "platform/files/WriteGuard.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/PathMessage.h"
#include "records/RecordBook.h"

#include <memory>
#include <vector>

const int kMostPlayers = 32767;

void SeedRandomFromClock() { CrtSrand(static_cast<unsigned>(CrtTime())); }

CString ProgramFolderFrom(const CString& currentFolder) {
    CString folder = currentFolder;
    const int length = folder.GetLength();
    // The root folder of this file system already ends in its own separator.
    if (length == 0 || (folder[length - 1] != '\\' && folder[length - 1] != '/')) folder += "\\";
    return folder;
}

void SetProgramFolder() { g_appFolder = ProgramFolderFrom(CurrentFolder()); }

namespace {
// Why the league named at start-up, or the last one asked for, is not open.
CString g_refusedFile;
}  // namespace

void SayLeagueRefused(const CString& path) {
    g_refusedFile = path;
    SayNoLeagueOpen();
}

void SayNoLeagueOpen() { ShowPathMessage("The league is damaged :", "", g_refusedFile); }

CString ChooseLeagueFolder() {
    LoadSetup();
    // The name comes from a file: one that would lead out of the program
    // folder ("..\\OUTSIDE.LG") counts as a league that is not there.
    const bool inside = g_leagueFolder.IsEmpty() || IsPlainName(g_leagueFolder);
    if (!inside || !FolderExists(g_appFolder + g_leagueFolder)) g_leagueFolder = "zod2000.lg";
    g_leagueFolder.MakeUpper();
    return inside ? CString() : g_appFolder + "setup.dat";
}

int HighestOrganizationId() {
    int highest = 0;
    // A league has at most 40 teams; a damaged count must not read thousands.
    const int teams = g_league->m_teamCount < 40 ? g_league->m_teamCount : 40;
    for (int t = 1; t <= teams; ++t) {
        CTeam* team = new CTeam;
        team->Load(t);
        for (uint16_t id : team->m_organization)
            if (id > highest) highest = id;
        delete team;
    }
    return highest;
}

namespace {

// The length of a league file, or -1 when it is not there.
long long LeagueFileLength(const char* name) {
    CFile file;
    if (!file.Open(LeagueFilePath(name), CFile::modeRead | CFile::typeBinary)) return -1;
    const long long length = file.GetLength();
    file.Close();
    return length;
}

// The name of the first damaged file of the league folder's fixed part, or
// an empty text. Only reads: a damaged league is left exactly as it is.
CString FindLeagueDamage() {
    const long long leagueLength = LeagueFileLength("league.dat");
    if (leagueLength >= 0) {
        if (!InRange(g_league->m_teamCount, -1, 40) || !InRange(g_league->m_currentDay, -1, 365))
            return "league.dat";
    }
    const int teams = g_league->m_teamCount;
    const long long teamsLength = LeagueFileLength("Teams.dat");
    // A league of teams holds every one of them, a missing file none.
    if (teams > 0) {
        if (teamsLength < static_cast<long long>(teams + 1) * CTeam::kSize) return "Teams.dat";
        for (int n = 1; n <= teams; ++n) {
            CTeam team;
            team.Load(n);
            if (!IsSoundTeamRecord(team)) return "Teams.dat";
        }
    }
    if (!IsParkFileSound(*g_league)) return "Park.dat";
    if (!IsHtmlOptionsFileSound()) return "html.dat";
    if (!IsScheduleFileSound(*g_league)) return "schedule.dat";
    // Slot 0 of players.dat holds the count: every player the count or an
    // organisation names must have his record in the file.
    // A file of the count alone (a league without players) holds no record.
    const long long playersLength = LeagueFileLength("players.dat");
    const long long held = playersLength < CPlayer::RECORD_SIZE ? 0 : playersLength / CPlayer::RECORD_SIZE - 1;
    const int highest = HighestOrganizationId();
    if (playersLength < 0 && highest == 0) return CString();
    if (ReadPlayerCount() > held || highest > held || ReadPlayerCount() > kMostPlayers) return "players.dat";
    if (!IsRetiredFileSound()) return "retired.dat";
    // The record book: a missing or short file reads as an empty book (or the
    // empty rest of one).
    std::vector<unsigned char> bytes(RECORD_BOOK_SIZE, 0);
    if (ReadFileBytes(LeagueFilePath("records.dat"), 0, bytes.data(), RECORD_BOOK_SIZE) > 0) {
        auto book = std::make_unique<CRecordBook>();
        DecodeRecord(*book, bytes.data(), RECORD_BOOK_SIZE);
        if (!IsSoundRecordBook(*book)) return "records.dat";
    }
    return CString();
}

}  // namespace

CString ReadLeagueData() {
    // A save cut short by a kill or a crash is finished, or forgotten, first.
    // One that cannot be finished (a file not writable) refuses the league,
    // with that file named, until a start at which it can.
    ForgetSavedPlayers();
    delete g_league;
    g_league = nullptr;
    // The league read here is the open one: its files change inside saves
    // only, and a writer that forgets is reported.
    SetGuardedFolder(nullptr);
    if (RecoverJournal(g_appFolder + g_leagueFolder) == JournalRecovery::Failed) {
        g_allPlayers.DeleteAll();
        g_injuryTypes.DeleteAll();
        return LastFailedSave().empty() ? LeagueFilePath(kJournalName) : CString(LastFailedSave().c_str());
    }
    g_league = new CLeague;
    g_league->Load();
    CString damaged = FindLeagueDamage();
    if (damaged.IsEmpty()) {
        LoadInjuryTypes();
        const int highest = HighestOrganizationId();
        if (ReadPlayerCount() < highest) {
            // The count mended is a save of its own: a start cut short reads
            // the old count and mends it again.
            BeginSaveUnit(g_appFolder + g_leagueFolder);
            WritePlayerCount(highest);
            EndSaveUnit();
        }
        const int count = ReadPlayerCount();
        for (int id = 1; id <= count && damaged.IsEmpty(); ++id) {
            CPlayer* player = new CPlayer;
            player->Load(id);
            g_allPlayers.Add(player);
            MendEarlierBuildsFieldingPcts(*player);
            // A free slot keeps whatever id it had; a player is his record number.
            if (!IsSoundPlayerRecord(*player) || (!player->m_retired && player->m_id != id)) damaged = "players.dat";
        }
    }
    if (damaged.IsEmpty()) {
        CheckWrittenLeagueRecords(g_league);
        SetGuardedFolder(g_appFolder + g_leagueFolder);
        return CString();
    }
    // Nothing of a refused league stays in memory, so nothing of it can be
    // written back.
    g_allPlayers.DeleteAll();
    g_injuryTypes.DeleteAll();
    delete g_league;
    g_league = nullptr;
    return LeagueFilePath(damaged);
}

bool ReadLeague() {
    const CString damaged = ReadLeagueData();
    if (damaged.IsEmpty()) return true;
    SayLeagueRefused(damaged);
    return false;
}

namespace {

// Frees the league, its players and the injury table.
void FreeLeague() {
    delete g_league;
    g_league = nullptr;
    CheckWrittenLeagueRecords(nullptr);
    g_allPlayers.DeleteAll();
    g_injuryTypes.DeleteAll();
}

}  // namespace

bool WriteLeague() {
    // The quit save calls the save layer itself rather than run as one save
    // of a screen (ui/OneSave.h): the league's records lie below the screens,
    // and the quit says a failure in its own way, once.
    BeginSaveUnit(g_appFolder + g_leagueFolder);
    const bool hadLeague = g_league != nullptr;
    if (g_league) g_league->Save();
    SaveAllPlayers();
    // Players made since the count was last written are counted with them; a
    // refused league (none in memory) leaves the count alone.
    if (hadLeague) WritePlayerCount(g_allPlayers.GetSize());
    FreeLeague();
    const bool saved = EndSaveUnit();
    // Closed; what a failed save keeps is landed or forgotten by the save
    // layer, which needs no guard.
    SetGuardedFolder(nullptr);
    return saved;
}

void CloseLeague() {
    FreeLeague();
    SetGuardedFolder(nullptr);
}

namespace {
long long g_undoneLeagueSaves = 0;
}  // namespace

long long UndoneLeagueSaves() { return g_undoneLeagueSaves; }

const char* FailedSaveFateLine(FailedSaveFate fate) {
    switch (fate) {
    case FailedSaveFate::Undone:
        // Undone but for a file it wrote anew that the disk had no room to
        // put back: the journal keeps what it held until it can.
        return FileNotPutBack().empty() ? "Could not save, so it is undone :" : "Could not save, not yet put back :";
    case FailedSaveFate::Kept: return "Could not save yet, kept for later :";
    case FailedSaveFate::Landed: break;
    }
    return nullptr;
}

FailedSaveFate SettleFailedLeagueSave() {
    const bool unsettled = FailedSaveUnsettled();
    const FailedSaveFate fate = SettleFailedSave();
    if (!unsettled || fate != FailedSaveFate::Undone || !g_league) return fate;
    ++g_undoneLeagueSaves;
    ForgetSavedPlayers();
    g_league->Load();
    // The players the undone work made lie past the count the files hold:
    // they go, or the next save would write them and count them. A retired
    // player's slot it took holds him again when his record is read.
    const int count = ReadPlayerCount();
    for (int i = g_allPlayers.GetSize() - 1; i >= count && i >= 0; --i) {
        delete g_allPlayers[i];
        g_allPlayers.RemoveAt(i);
    }
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) g_allPlayers[i]->Load(i + 1);
    return fate;
}
