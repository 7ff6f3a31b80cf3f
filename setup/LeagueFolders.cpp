#include "setup/LeagueFolders.h"

#include <cstdio>
#include <cstring>

#include "data/League.h"
#include "data/Player.h"
#include "platform/files/File.h"
#include "platform/files/Folder.h"
#include "platform/files/Path.h"
#include "setup/LeagueLoading.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/PathMessage.h"

bool IsSafeLeagueName(const CString& name) {
    const int length = name.GetLength();
    if (length == 0 || length > kLeagueNameWidth) return false;
    if (strstr(name, "..")) return false;
    for (int i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != ' ' && c != '-' && c != '_' && c != '.') return false;
    }
    return true;
}

CString AskLeagueName() {
    for (;;) {
        const CString name = InputBox("Enter League Name :", "");
        if (name.IsEmpty() || IsSafeLeagueName(name)) return name;
        ShowMessage("Use letters, digits, blanks, - _ .", "at most 25 characters !");
    }
}

bool CheckTemplate(const CLeagueTemplate& source) {
    for (const char* file : source.files) {
        const CString path = g_appFolder + "create\\" + source.year + "\\" + file;
        if (!IsFile(path)) {
            ShowPathMessage("Template league incomplete :", "", path);
            return false;
        }
    }
    return true;
}

namespace {

bool WriteInfoFile(const CString& path) {
    FILE* file = FileOpen(path, "wt");
    if (!file) return false;
    const bool written = fputs("INFO\n", file) >= 0;
    return fclose(file) == 0 && written;
}

}  // namespace

bool MakeLeagueFolder(const CString& folder, const CLeagueTemplate& source, const CString& folderFailure) {
    const CString target = g_appFolder + folder;
    // A case-insensitive twin counts as the same league: never write into it.
    if (IsFolder(target) || IsFile(target) || !CreateFolder(target)) {
        ShowPathMessage(folderFailure, "", target);
        return false;
    }
    bool complete = true;
    for (const char* file : source.files)
        if (complete) complete = CopyFileTo(g_appFolder + "create\\" + source.year + "\\" + file, target + "\\" + file, false);
    for (const char* sub : {"NEWS", "BOX", "EXPIMP"})
        if (complete) complete = CreateFolder(target + "\\" + sub) && WriteInfoFile(target + "\\" + sub + "\\info.txt");
    if (!complete) ShowPathMessage("Could not write the new league :", "", target);
    return complete;
}

bool SwitchToNewLeague(const CString& folder, const CString& name) {
    if (!SwitchToLeague(folder)) return false;
    CopyToField(name, g_league->m_name, kLeagueNameWidth);
    return true;
}

CNewLeagueBuild::CNewLeagueBuild(const CString& folder) : m_openFolder(g_leagueFolder), m_openLeague(g_league) {
    // The open league's players are set aside: a build whose save is undone
    // reads the league in memory again from the new folder, and would read
    // them from there.
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) m_openPlayers.push_back(g_allPlayers[i]);
    g_allPlayers.RemoveAll();
    g_leagueFolder = folder;
    g_league = new CLeague;
    g_league->Load();
}

CNewLeagueBuild::~CNewLeagueBuild() {
    delete g_league;
    g_league = m_openLeague;
    g_leagueFolder = m_openFolder;
    g_allPlayers.DeleteAll();
    for (CPlayer* player : m_openPlayers) g_allPlayers.Add(player);
}
