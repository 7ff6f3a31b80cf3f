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

// Background, title corner, the dark blue bar with the row colour legend and
// the team's city in the corner, on the current target.
void DrawTeamListScreenTop(const CTeam* team);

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
