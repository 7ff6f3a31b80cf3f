#pragma once

class CPlayer;
class CTeam;

// The position group is the roster part's, in team/RosterStandIns.h.
#include "team/RosterStandIns.h"

// Stand-ins for the computer manager's passes that the minor-league game needs
// before that part exists. Each does the least the minor-league game asks of
// it; the real ones replace them.

// The computer's pitching staff, depth charts and batting lineups of a team,
// built from its working list (reload 0: the list is used as it is).
void AutoPitchingStaff(CTeam* team, int reload);
void AutoDepthCharts(CTeam* team, int reload);
void AutoBattingOrders(CTeam* team, int reload);
