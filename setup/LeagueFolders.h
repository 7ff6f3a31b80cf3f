#pragma once

#include <functional>
#include <vector>

#include "data/Player.h"
#include "platform/text/CString.h"

class CLeague;

// What every way of making a new league shares: the name the user types, the
// folder made from it and seeded from a template, and the switch to it.

// The widest league name the league record holds.
constexpr int kLeagueNameWidth = 25;

// A typed league name becomes a folder name under the program folder, so only
// names that stay one plain, portable entry there are taken: letters, digits,
// blanks, '-', '_' and '.', not empty, no "..", at most the record's width.
bool IsSafeLeagueName(const CString& name);

// Asks for the league name until a safe one is typed; an empty answer (Esc)
// gives up and returns an empty text.
CString AskLeagueName(const std::function<void()>& redraw = {});

// The template's files that the new league takes, in the order they are
// copied. A template lacking any of them is refused before anything is made.
struct CLeagueTemplate {
    const char* year;  // "2000" or "1999", a folder of create
    std::vector<const char*> files;
};

// True when every file of the template is there; otherwise says which is
// missing.
bool CheckTemplate(const CLeagueTemplate& source);

// True when no folder or file takes the name folder in the program folder;
// otherwise says folderFailure with its path.
bool IsLeagueFolderFree(const CString& folder, const CString& folderFailure);

// Makes folder (under the program folder) from the template's files, with
// NEWS, BOX and EXPIMP and their info.txt, and then, with build, runs build on
// it as the open league (see CNewLeagueBuild). All of it is done aside, under
// a name no league takes, and moved to folder at once when complete: a
// program stopped halfway leaves no folder of that name, and what it left
// aside goes at the next start or make (RemoveUnfinishedLeagueFolders).
// False, with the message said and nothing left, when the folder cannot be
// made, a copy fails or build returns false; a folder that exists already is
// never touched.
bool MakeLeagueFolder(const CString& folder, const CLeagueTemplate& source, const CString& folderFailure,
                      const std::function<bool()>& build = nullptr);

// Makes folder as MakeLeagueFolder does, build included, and switches to it
// as one change: the open league is saved as a quit saves it, then the new
// folder is moved in whole and read as a start reads a league. False, with
// the failure said, when any step fails: then no folder of that name is
// left, and the open league is open as it was.
bool MakeLeagueAndSwitch(const CString& folder, const CLeagueTemplate& source, const CString& folderFailure,
                         const std::function<bool()>& build);

// Removes what makes of league folders that were cut short left aside in the
// program folder. Only folders of the names those makes use go, never
// through a link, and never the open league's folder; a league folder's name
// is never one of them.
void RemoveUnfinishedLeagueFolders();

// While a new league's records are built in its folder, before the program
// switches to it: the folder and a league object read from its league.dat
// stand in for the open league, and no players for its players; the open
// league is put back untouched at the end.
class CNewLeagueBuild {
public:
    explicit CNewLeagueBuild(const CString& folder);
    ~CNewLeagueBuild();
    CNewLeagueBuild(const CNewLeagueBuild&) = delete;
    CNewLeagueBuild& operator=(const CNewLeagueBuild&) = delete;

    // The new league's players as its folder holds them so far (the
    // template's, or those generated into it) in memory, for the work that
    // changes them in the build.
    static void ReadPlayers();
    // Writes the new league's record, its players in memory and their count.
    static void SaveLeagueAndPlayers();
    // Runs the build's work as one save of the new league's folder. When the
    // save fails, the folder is thrown away with all it holds, nothing of
    // the save is kept for later, and "Could not write the new league :"
    // with the league's folder is said: false comes back.
    static bool SaveAsOne(const std::function<void()>& work);

private:
    CString m_openFolder;
    CLeague* m_openLeague;
    // The open league's players are set aside: the build has none of its
    // own in memory, and a failed save of it, undone, must not read the new
    // league's records into the open league's players.
    std::vector<CPlayer*> m_openPlayers;
    // And what the saves know of their file: the switch's save of the open
    // league writes only what changed, as any other save does.
    CSavedPlayersAside m_openSaved;
};
