#pragma once

#include "platform/text/CString.h"

// The program folder (with a trailing backslash) and the open league's folder
// name. A file of the league folder is g_appFolder + g_leagueFolder + "\" + name.
extern CString g_appFolder;
extern CString g_leagueFolder;

// The path of a file of the open league's folder.
CString LeagueFilePath(const char* name);

// The path of a file a screen writes only to show it (a report, the leaders,
// a player's game log): in the program folder, made again each time it is
// shown and read by nothing else. A screen that only shows changes nothing
// of the league's folder.
CString ShownFilePath(const char* name);

// A week, month or season is being simulated: players are saved once at its
// end instead of after every game.
extern bool g_multiDaySim;
