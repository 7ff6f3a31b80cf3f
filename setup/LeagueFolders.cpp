#include "setup/LeagueFolders.h"

#include <cstdio>
#include <cstring>

#include "data/League.h"
#include "data/Player.h"
#include "data/Startup.h"
#include "platform/files/File.h"
#include "platform/files/Folder.h"
#include "platform/files/Path.h"
#include "platform/files/SaveUnit.h"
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

CString AskLeagueName(const std::function<void()>& redraw) {
    for (;;) {
        const CString name = InputBox("Enter League Name :", "");
        if (name.IsEmpty() || IsSafeLeagueName(name)) return name;
        ShowMessage("Use letters, digits, blanks, - _ .", "at most 25 characters !");
        // The message box is larger than the name's: the screen is drawn
        // again so that nothing of it stays around the next question.
        if (redraw) redraw();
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

namespace {

// The name a league folder is made under before it is complete: "~" never
// begins a league's name (IsSafeLeagueName), and the end is not ".lg", so no
// league is ever listed, loaded or made under it.
const char* const kUnfinishedPrefix = "~";
const char* const kUnfinishedSuffix = ".making";

CString UnfinishedFolderName(const CString& folder) { return kUnfinishedPrefix + folder + kUnfinishedSuffix; }

// The league folder a folder made aside becomes (itself when it is none).
CString FinishedFolderName(const CString& name) {
    const int prefix = static_cast<int>(strlen(kUnfinishedPrefix));
    const int suffix = static_cast<int>(strlen(kUnfinishedSuffix));
    const int length = name.GetLength() - prefix - suffix;
    if (length <= 0 || name.Left(prefix) != kUnfinishedPrefix || name.Right(suffix) != kUnfinishedSuffix) return name;
    return name.Mid(prefix, length);
}

bool CopyTemplate(const CString& aside, const CLeagueTemplate& source) {
    for (const char* file : source.files)
        if (!CopyFileTo(g_appFolder + "create\\" + source.year + "\\" + file, aside + "\\" + file, false)) return false;
    for (const char* sub : {"NEWS", "BOX", "EXPIMP"})
        if (!CreateFolder(aside + "\\" + sub) || !WriteInfoFile(aside + "\\" + sub + "\\info.txt")) return false;
    return true;
}

}  // namespace

void RemoveUnfinishedLeagueFolders() {
    for (const CFolderEntry& entry : ListFolder(g_appFolder + kUnfinishedPrefix + "*" + kUnfinishedSuffix)) {
        if (!entry.isFolder || SameNameNoCase(entry.name.str(), g_leagueFolder.str())) continue;
        RemoveFolderTree(g_appFolder + entry.name);
    }
}

bool IsLeagueFolderFree(const CString& folder, const CString& folderFailure) {
    const CString target = g_appFolder + folder;
    // A case-insensitive twin counts as the same league: never write into it.
    if (!IsFolder(target) && !IsFile(target)) return true;
    ShowPathMessage(folderFailure, "", target);
    return false;
}

namespace {

// Makes the folder aside from the template and runs build in it; the path of
// the folder aside, or an empty text with the failure said and nothing left.
CString MakeAside(const CString& folder, const CLeagueTemplate& source, const CString& folderFailure,
                  const std::function<bool()>& build) {
    const CString target = g_appFolder + folder;
    if (!IsLeagueFolderFree(folder, folderFailure)) return CString();
    RemoveUnfinishedLeagueFolders();
    const CString name = UnfinishedFolderName(folder);
    const CString aside = g_appFolder + name;
    if (!CreateFolder(aside)) {
        ShowPathMessage(folderFailure, "", target);
        return CString();
    }
    bool complete = CopyTemplate(aside, source);
    if (complete && build) {
        CNewLeagueBuild building(name);
        // A build that fails has said why.
        if (!build()) {
            RemoveFolderTree(aside);
            return CString();
        }
    }
    if (complete) return aside;
    RemoveFolderTree(aside);
    ShowPathMessage("Could not write the new league :", "", target);
    return CString();
}

// Moves the folder made aside in as folder, whole; false with the failure
// said and nothing left.
bool MoveIn(const CString& aside, const CString& folder) {
    const CString target = g_appFolder + folder;
    if (MoveFolderInWhole(aside, target)) return true;
    RemoveFolderTree(aside);
    ShowPathMessage("Could not write the new league :", "", target);
    return false;
}

}  // namespace

bool MakeLeagueFolder(const CString& folder, const CLeagueTemplate& source, const CString& folderFailure,
                      const std::function<bool()>& build) {
    const CString aside = MakeAside(folder, source, folderFailure, build);
    return !aside.IsEmpty() && MoveIn(aside, folder);
}

bool MakeLeagueAndSwitch(const CString& folder, const CLeagueTemplate& source, const CString& folderFailure,
                         const std::function<bool()>& build) {
    const CString aside = MakeAside(folder, source, folderFailure, build);
    if (aside.IsEmpty()) return false;
    // The open league is saved before the new one is moved in: a save that
    // fails leaves no new league behind, only the open one, still open.
    if (SwitchToLeague(folder, [&] { return MoveIn(aside, folder); })) return true;
    // Still aside: the open league's save failed, and said why; the league
    // made, perhaps over minutes, goes, and the user is told it does.
    if (IsFolder(aside)) {
        RemoveFolderTree(aside);
        ShowMessage("Could not write the new league :", "the open league could not be saved !");
    }
    return false;
}

CNewLeagueBuild::CNewLeagueBuild(const CString& folder) : m_openFolder(g_leagueFolder), m_openLeague(g_league) {
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) m_openPlayers.push_back(g_allPlayers[i]);
    g_allPlayers.RemoveAll();
    g_leagueFolder = folder;
    g_league = new CLeague;
    g_league->Load();
}

void CNewLeagueBuild::ReadPlayers() {
    g_allPlayers.DeleteAll();
    // As a start reads them: a count short of the organisations' players
    // takes them in.
    const int highest = HighestOrganizationId();
    const int count = ReadPlayerCount() < highest ? highest : ReadPlayerCount();
    for (int id = 1; id <= count; ++id) {
        CPlayer* player = new CPlayer;
        player->Load(id);
        g_allPlayers.Add(player);
    }
}

void CNewLeagueBuild::SaveLeagueAndPlayers() {
    g_league->Save();
    SaveAllPlayers();
    WritePlayerCount(g_allPlayers.GetSize());
}

bool CNewLeagueBuild::SaveAsOne(const std::function<void()>& work) {
    BeginSaveUnit(g_appFolder + g_leagueFolder);
    work();
    if (EndSaveUnit()) return true;
    // The folder made aside is thrown away, and what its save wrote with it:
    // nothing of the save waits for a later one (which would land it in the
    // next league made under the same name), and what is said is that the
    // league could not be made, not the fate of a save in a folder the user
    // never sees.
    RemoveFolderTree(g_appFolder + g_leagueFolder);
    SettleFailedSave();
    ShowPathMessage("Could not write the new league :", "", g_appFolder + FinishedFolderName(g_leagueFolder));
    return false;
}

CNewLeagueBuild::~CNewLeagueBuild() {
    delete g_league;
    g_league = m_openLeague;
    g_leagueFolder = m_openFolder;
    g_allPlayers.DeleteAll();
    for (CPlayer* player : m_openPlayers) g_allPlayers.Add(player);
}
