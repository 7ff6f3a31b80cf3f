// The process-wide league state: the league of the run and the two folder
// names every league path is built from.
#include "data/Globals.h"

#include "data/League.h"

CLeague* g_league = nullptr;
// g_appFolder is the display's (ui/toolkit/Display.cpp): the toolkit below needs it too.
CString g_leagueFolder;
bool g_multiDaySim = false;

CString LeagueFilePath(const char* name) { return g_appFolder + g_leagueFolder + "\\" + name; }

CString ShownFilePath(const char* name) { return g_appFolder + name; }
