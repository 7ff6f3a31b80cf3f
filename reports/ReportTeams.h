#pragma once

#include <cstddef>

#include "platform/text/CString.h"

class CTeam;
class CTeamArray;
struct CSubLeague;

// A zero-padded text field of a record, read with its bound.
CString FieldText(const char* field, size_t size);
template <size_t N>
CString FieldText(const char (&field)[N]) {
    return FieldText(field, N);
}

// The link to a team's page that opens every team line of the league tables:
// "\xA7team{N}.htm" padded to linkWidth, "$", three blanks, the city and the
// closing mark, all padded to nameWidth.
CString TeamLinkText(const CTeam& team, int linkWidth, int nameWidth);

// Empties the array and fills it with the teams of one division in standings
// order (fewest games behind first); leaves g_sortDescending at 0.
void LoadDivisionTeams(CTeamArray& teams, const CSubLeague& sub, int division);

class CPlayer;
// The player cell that opens a row of the team tables: "\xA7{id}.htm" padded
// to 10, "$", three blanks, the first initial, a blank, the last name and the
// closing mark, all padded to the width.
CString PlayerCellText(const CPlayer& player, int width);
// A value right-justified in its column, followed by one blank.
CString ColumnText(const CString& value, int width);
