// Globals of the league data model live beside the records that use them.
#include "data/Globals.h"

CString g_appFolder;
CString g_leagueFolder;

CString LeagueFilePath(const char* name) { return g_appFolder + g_leagueFolder + "\\" + name; }
