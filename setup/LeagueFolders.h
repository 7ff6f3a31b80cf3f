#pragma once

#include <vector>

#include "platform/text/CString.h"

class CLeague;
class CPlayer;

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
CString AskLeagueName();

// The template's files that the new league takes, in the order they are
// copied. A template lacking any of them is refused before anything is made.
struct CLeagueTemplate {
    const char* year;  // "2000" or "1999", a folder of create
    std::vector<const char*> files;
};

// True when every file of the template is there; otherwise says which is
// missing.
bool CheckTemplate(const CLeagueTemplate& source);

// Makes folder (under the program folder), copies the template's files into
// it and adds NEWS, BOX and EXPIMP with their info.txt. False, with the
// message said, when the folder cannot be made or a copy fails; a folder that
// exists already is never touched.
bool MakeLeagueFolder(const CString& folder, const CLeagueTemplate& source, const CString& folderFailure);

// Writes back the open league, opens the league in folder, players and all,
// and names it. False (the save failure said) when the open league could not
// be saved; the open league then stays loaded.
bool SwitchToNewLeague(const CString& folder, const CString& name);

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

private:
    CString m_openFolder;
    CLeague* m_openLeague;
    std::vector<CPlayer*> m_openPlayers;
};
