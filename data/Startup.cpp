#include "data/Startup.h"

#include "data/Injury.h"
#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "platform/crt/Clock.h"
#include "platform/crt/Random.h"
#include "platform/files/Path.h"
#include "ui/helpers/Helpers.h"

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

void ChooseLeagueFolder() {
    LoadSetup();
    // The name comes from a file: one that would lead out of the program
    // folder ("..\\OUTSIDE.LG") counts as a league that is not there.
    const bool inside = g_leagueFolder.IsEmpty() || IsPlainName(g_leagueFolder);
    if (!inside || !FolderExists(g_appFolder + g_leagueFolder)) g_leagueFolder = "zod2000.lg";
    g_leagueFolder.MakeUpper();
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

void ReadLeague() {
    delete g_league;
    g_league = new CLeague;
    g_league->Load();
    LoadInjuryTypes();
    ReadLeaguePlayers();
}

void ReadLeaguePlayers() {
    const int highest = HighestOrganizationId();
    if (ReadPlayerCount() < highest) WritePlayerCount(highest);
    // A damaged count must not make the program build millions of players: ids
    // are 16-bit signed in the record, so no valid league holds more than this.
    int count = ReadPlayerCount();
    if (count > kMostPlayers) count = kMostPlayers;
    for (int id = 1; id <= count; ++id) {
        CPlayer* player = new CPlayer;
        player->Load(id);
        g_allPlayers.Add(player);
    }
}

void WriteLeague() {
    if (g_league) {
        g_league->Save();
        delete g_league;
        g_league = nullptr;
    }
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) g_allPlayers[i]->Save(i + 1);
    g_allPlayers.DeleteAll();
    g_injuryTypes.DeleteAll();
}
