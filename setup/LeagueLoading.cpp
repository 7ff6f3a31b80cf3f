#include "setup/LeagueLoading.h"

#include <memory>

#include "data/Globals.h"
#include "data/League.h"
#include "data/Player.h"
#include "data/Startup.h"
#include "data/Team.h"
#include "platform/files/File.h"
#include "setup/ChooserScreens.h"
#include "platform/files/SaveUnit.h"
#include "ui/SaveFailure.h"
#include "ui/toolkit/MessageBox.h"

namespace {

constexpr int kMostTeams = 40;

long long FileLength(const CString& path) {
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) return -1;
    return file.GetLength();
}

// Reads the league and team records of another folder; the open league's
// folder is put back whatever happens.
struct CFolderSwitch {
    CString saved = g_leagueFolder;
    explicit CFolderSwitch(const CString& folder) { g_leagueFolder = folder; }
    ~CFolderSwitch() { g_leagueFolder = saved; }
};

// What the start-up reading does not look at: the sub-league blocks.
CString CheckStructure(const CString& folder) {
    CFolderSwitch inFolder(folder);
    if (FileLength(LeagueFilePath("league.dat")) < CLeagueRecord::kSize) return "league.dat is missing or too short.";
    auto league = std::make_unique<CLeague>();
    league->Load();
    // The structure editor may leave a league without teams, a sub-league
    // without teams (its first team one past its last) or without divisions:
    // such a league is sound and loads.
    const int teams = league->m_teamCount;
    if (teams < 0 || teams > kMostTeams) return "The team count is out of range.";
    if (league->m_subLeagueCount < 1 || league->m_subLeagueCount > 2) return "The sub-league count is out of range.";
    for (int s = 0; s < league->m_subLeagueCount; ++s) {
        const CSubLeague& sub = league->m_subLeagues[s];
        if (sub.m_divisionCount > 4) return "A division count is out of range.";
        if (sub.m_firstTeam > teams + 1 || sub.m_lastTeam > teams) return "A sub-league names a team that is not there.";
        for (int d = 0; d < 4; ++d)
            for (int slot = 0; slot < 10; ++slot)
                if (sub.m_teamNumbers[d][slot] > teams) return "A division names a team that is not there.";
    }
    return CString();
}

// Reads the league of the current folder back after a refused switch.
void ReopenLeague(const CString& folder) {
    g_leagueFolder = folder;
    const CString damaged = ReadLeagueData();
    if (!damaged.IsEmpty()) SayLeagueRefused(damaged);
}

}  // namespace

CString LeagueFolderProblem(const CString& folder) {
    if (folder.IsEmpty()) return "No league folder was chosen.";
    return CheckStructure(folder);
}

bool SwitchToLeague(const CString& folder, const std::function<bool()>& moveIn) {
    const CString open = g_leagueFolder;
    // The open league is saved as any change is, while it stays open: the
    // save writes what changed since the last one, and one that fails has
    // said so and leaves the league open and usable, with every change it
    // holds in memory for the next save (a save that could not even start
    // its journal drops none of them). Only a saved league is closed. A refused league (none
    // open) is not touched: even an empty save would clear its folder's
    // journal.
    if (g_league) {
        BeginSaveUnit(g_appFolder + g_leagueFolder);
        g_league->Save();
        SaveAllPlayers();
        WritePlayerCount(g_allPlayers.GetSize());
        if (!EndSaveOfMemoryOrSay()) return false;
        CloseLeague();
    }
    if (moveIn && !moveIn()) {
        ReopenLeague(open);
        return false;
    }
    g_leagueFolder = folder;
    const CString damaged = ReadLeagueData();
    if (damaged.IsEmpty()) return true;
    SayLeagueRefused(damaged);
    ReopenLeague(open);
    return false;
}

void ChooseAndLoadLeague() {
    auto screen = std::make_unique<CChooseLeagueScreen>("CHOOSE LEAGUE");
    if (screen->m_leagueFolders.empty()) {
        ShowMessage("No league found in the program folder !", "");
        return;
    }
    const int chosen = screen->Run();
    if (chosen < 1 || chosen > static_cast<int>(screen->m_leagueFolders.size())) return;
    const CString folder = screen->m_leagueFolders[chosen - 1];
    screen.reset();
    const CString problem = LeagueFolderProblem(folder);
    if (!problem.IsEmpty()) {
        ShowMessage("Cannot load " + folder + " !", problem);
        return;
    }
    ShowPleaseWait("LOADING LEAGUE");
    SwitchToLeague(folder);
}
