#pragma once

#include "data/Player.h"
#include "team/RosterStandIns.h"

class CTeam;

// Stand-ins for the rosters and contracts operations that the generator and
// the weekly development call, until the subsystem that owns them is here.
// Each does the least its callers need; see PlayersStandIns.cpp.

// A player's contract demand (not an extension when the flag is false).
CContract ContractDemandFor(const CPlayer* player, bool extension);
