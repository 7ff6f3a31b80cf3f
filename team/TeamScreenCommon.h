#pragma once

#include <cstdint>
#include <functional>

#include "platform/text/CString.h"

class CTeam;

// What the team-management screens of this folder share.

// The common frame on the back buffer (cursor hidden): the park picture, the
// two corner panels, their white lines, and the title centred at (150,10) in
// font 2, yellow, with a shadow.
void DrawTeamScreenFrame(const CString& title);

// A fixed-length text field of a record (a team's city, an affiliate's
// name), read with its bound.
CString TeamText(const char* field, int size);

// Waits for the left mouse button to go down and up again: the click that
// answers a "Click on a player ..." prompt.
void WaitForLeftClick();

// The team's id list of a level 1..5, or null for any other number.
uint16_t* TeamLevelList(CTeam* team, int level);

class CButtonArray;
class CPlayerList;

// The view buttons of the free-agent and choose-player lists: the five
// display modes (10..14), "Reverse Order" (8), the season toggle (9), then
// the column headers of the list's mode.
void AddPlayerListViewButtons(CButtonArray& buttons, const CPlayerList& list);

// The list's header buttons drawn again over the list's picture.
void RedrawListHeaders(CButtonArray& buttons, const CPlayerList& list);

// A view command of those buttons carried out on the list: 0 when the
// command is none of them, 1 when it is done (a sort redraws the list
// itself), 2 when the screen must be drawn again.
int HandlePlayerListViewCommand(int command, CPlayerList& list, CButtonArray& buttons);

// The keys of a list screen: Up and Down scroll the list one row; Enter,
// Esc, Left and Right as on every screen.
void HandleListScreenKey(int virtualKey, CPlayerList& list, CButtonArray& buttons, int& focus);

// A change of the team's players and of the team itself (a signing, a
// release), then the team's record, as one save (ui/OneSave.h). When the
// save fails the team is read again from what the files hold now, so that
// the screen never writes back a change that was not saved. Returns whether
// the save succeeded.
bool ChangeTeamAsOneSave(CTeam* team, const std::function<void()>& change);
