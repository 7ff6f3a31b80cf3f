#pragma once

#include <functional>

#include "platform/text/CString.h"

// The main menu's "Load League": the league chooser, then the open league
// saved and the chosen one read in its place. A damaged league is refused
// with a message and the open league stays open; without any league folder
// the chooser is not shown.
void ChooseAndLoadLeague();

// Why the league folder (a name under the program folder) cannot be opened,
// or an empty text when it can: league.dat and Teams.dat whole, the counts of
// teams, sub-leagues, divisions and players within their bounds, and every
// team number and player id within them.
CString LeagueFolderProblem(const CString& folder);

// Saves the open league and its players (what changed since the last save),
// then makes the folder the open league: g_leagueFolder, g_league and
// g_allPlayers belong to it afterwards. A failed save is said and leaves the
// open league open, as a failed save of any change does; a league that the
// start-up reading refuses is named in a message and the open league is read
// back; either way false comes back. With moveIn,
// it runs between the save and the reading (a new league's folder put in
// place, once the open league is safe); when it returns false (having said
// why) the open league is read back and false comes back.
bool SwitchToLeague(const CString& folder, const std::function<bool()>& moveIn = nullptr);
