#pragma once

#include "data/Player.h"

class CTeam;

// Stand-ins for the rosters and contracts operations that the generator and
// the weekly development call, until the subsystem that owns them is here.
// Each does the least its callers need; see PlayersStandIns.cpp.

// The roster level of an id: 1 active, 2 AAA, 3 AA, 4 A, 5 disabled, 0 none.
int TeamPlayerLevel(const CTeam* team, int id);
// Whether a player is good enough for a level (values by role and level).
bool PlayerQualifiesForLevel(int level, const CPlayer* player);
// The position group: 11 starters, 12 middle relievers, 13 closers, else the position.
int PlayerPositionGroup(const CPlayer* player);
// Makes the player a member of the team and puts him on a level list.
void AddPlayerToTeam(CTeam* team, int id);
// The computer manager's pass over a computer team's levels and lineups.
void RunTeamComputerManager(CTeam* team);
// A player's contract demand (not an extension when the flag is false).
CContract ContractDemandFor(const CPlayer* player, bool extension);
