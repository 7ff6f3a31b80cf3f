#pragma once

#include "platform/text/CString.h"

class CGame;
class CTeam;

// The rating number in the colour of its band: red below 3, yellow 3..5,
// light green 6..8, light blue from 9.
void DrawRatingValue(int x, int y, int value);

// The name the game screens give a club: its nickname, or its city when it
// has none.
CString GameTeamName(const CTeam* team);


// A fixed-length text field of a record, up to its first zero.
CString FieldString(const char* field, int width);

// The title block of the full screens of a watched game: background, the two
// corner pictures, the black rules and the title in yellow with a shadow.
void DrawGameTitleBlock(const char* title);
