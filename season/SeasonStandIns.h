#pragma once

// What the league hub calls of parts of the program that are not here yet:
// the computer general managers' moves and the rollover's neighbours. Each
// does the least the hub needs and is replaced by the real routine when its
// part lands.

#include "platform/text/CString.h"

class CPlayer;
class CTeam;

// The rollover's neighbour: the real rookies' import (league creation).
void ImportRealRookies();

