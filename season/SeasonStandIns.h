#pragma once

// What the league hub calls of parts of the program that are not here yet:
// season events (awards, all-star game, contracts), the team screen,
// history and hall of fame. Each does the least the hub needs and is replaced
// by the real routine when its part lands.

#include "platform/text/CString.h"

class CPlayer;
class CTeam;

// The rollover's neighbour: the real rookies' import (league creation).
void ImportRealRookies();

// Screens of other parts, opened from the league screen.
void RunTeamScreen(CTeam* team);

