#pragma once

#include "platform/text/CString.h"

// Stand-ins for the two halves of SwitchToLeague, which the custom league needs
// apart: its folder is rebuilt between closing the open league and reading
// the new one.

// Saves the open league and frees it. False when the save failed: the last
// complete save is read back, so the open league stays loaded.
bool CloseOpenLeagueStandIn();

// Makes folder the current league and reads it as start-up does.
void OpenLeagueFolderStandIn(const CString& folder);
