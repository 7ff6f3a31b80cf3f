#pragma once

#include <functional>

#include "data/Player.h"
#include "platform/text/CString.h"
#include "ui/toolkit/Button.h"

class CPlayerList;
class CTeam;

// What the team's list screens (pitching staff, lineups, depth charts) share:
// the top of the screen, the header row over the list and its sort, and the
// spot chooser of the panel at the right.

// Hides the mouse and starts a full drawing on the back buffer: the
// background, the title corner, a plain dark blue bar with the row colour
// legend in it, the white lines and the team's city in the corner.
void DrawTeamListScreenTop(const CTeam* team);

// A button that switches the list's display mode.
struct ListViewButton {
    int id;
    const char* caption;
    int left, top, right, bottom;
    int mode;
};
void AddListViewButtons(CButtonArray& buttons, const ListViewButton* views, int count);
// The views of the lists of position players (lineups, depth charts).
extern const ListViewButton kBatterListViews[];
extern const int kBatterListViewCount;

// One pass of a list screen's loop: a click presses a button or else gives
// the player of the list row, or of the panel spot under the pointer (when
// the screen has one); then the keys of the screen pattern. Returns the
// player id a click gave, 0 for none; the command is in g_pressedCommand.
int ReadListScreenPass(CButtonArray& buttons, int& focus, CPlayerList& list,
                       const std::function<int()>& spotPlayerAtMouse);
// The commands every list screen shares: Reverse Order (8), the season
// toggle (9), a view button, a column header (20..lastColumn). False when
// the command is none of these.
bool HandleListCommand(int command, CPlayerList& list, const ListViewButton* views, int viewCount, int lastColumn,
                       const std::function<void(int)>& sortByColumn, const std::function<void()>& draw);
// "Insert Player": a player picked from the list and written into the spot
// the user then chooses. True when a player was picked.
bool InsertFromList(CPlayerList& list, const std::function<int()>& chooseSpot,
                    const std::function<void(int spot, int playerId)>& assign);

// The command loop of the screens that edit the team's spots (pitching
// staff, lineups, depth charts): a click on a player opens his screen, Back
// ends the loop, Insert Player (1) and Remove Player (2) work on the spots,
// and every other command goes to the screen's own handler, which returns
// whether it changed the team. Closed on the screen, or on Back after a
// change, "Save changes ?" is asked.
struct SpotEditing {
    std::function<int()> spotPlayerAtMouse;
    std::function<int()> chooseSpot;
    std::function<void(int spot, int playerId)> insert;
    std::function<void(int spot)> clear;
    std::function<bool(int command)> command;
    std::function<void(int playerId)> showPlayer;
    std::function<void()> draw;
};
void RunSpotEditing(CTeam* team, CButtonArray& buttons, int& focus, CPlayerList& list, const SpotEditing& screen);

// The player screen for a player of the team's working list, run and
// deleted; false when he is not there.
bool RunPlayerScreenFor(CTeam* team, int playerId);
// On leaving after a change: Yes writes the team record, No reads it back,
// and so does a write that fails: the team screen that holds the record
// writes it again later, which must not bring back a change said undone.
void AskToSaveTeam(CTeam* team, bool changed);

// The header row on the list's top edge: "Role" (95) over a list of
// pitchers, else "Pos" (20), then "Name" (21) and the columns of the list's
// display mode. Pitching Stats 2 numbers its columns from 110.
void AddTeamListHeaders(CButtonArray& buttons, const CPlayerList& list);
// The list's picture covers its top edge; the headers are drawn again over it.
void RedrawTeamListHeaders(CButtonArray& buttons, const CPlayerList& list);

// The comparator of a column id on each screen, or null where that screen
// sorts nothing by it.
CPlayerArray::Comparator TeamScreenComparator(int id, bool reference);
CPlayerArray::Comparator PitchingStaffComparator(int id, bool reference);
CPlayerArray::Comparator LineupComparator(int id, bool reference);

// Sorts the list by the comparator when there is one (from the first row,
// drawn at once) and records the id as the last sorted column either way.
void SortTeamList(CPlayerList& list, int id, CPlayerArray::Comparator less);
// The direction a header click sets: Pos, Name, B and T ascending, the
// rest greatest first.
void SetSortDirectionForColumn(int id);
// Reverse Order's direction: flipped.
void FlipSortDirection();

// The shared name forms of the panels: "J. Smith".
CString ShortPlayerName(const CPlayer* player);
CString HandLetter(char hand);

// The spots of a panel at x 605..795, each 20 high from the top that the
// screen's table gives (0 for no such spot).
using SpotTopFunction = std::function<int(int spot)>;
// The spot whose row holds the pointer, 1..count, or 0.
int SpotAtPointer(const SpotTopFunction& top, int count);
// The chooser's highlight: two red frames, or the panel's own colours again.
void DrawSpotHighlight(int top, bool on);
// The modal spot choice: highlight on spot 1, Up and Down move it within
// 1..count, Enter takes it, Esc gives 0, a click takes the spot under the
// pointer (0 off the spots) once the button is up.
int ChoosePanelSpot(const SpotTopFunction& top, int count, int& cursor);
// The highlight moved to spot `to` when it lies within 1..count.
void MoveSpotHighlight(const SpotTopFunction& top, int count, int& cursor, int to);
