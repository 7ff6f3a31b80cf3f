#pragma once

#include "platform/text/CString.h"

// The program folder (with a trailing backslash) and the open league's folder
// name. A file of the league folder is g_appFolder + g_leagueFolder + "\" + name.
extern CString g_appFolder;
extern CString g_leagueFolder;

// The path of a file of the open league's folder.
CString LeagueFilePath(const char* name);
