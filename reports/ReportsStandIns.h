#pragma once

#include <cstdint>

// What the reports need of areas not finished yet. Each does the least the
// reports ask of it.

class CTeam;
class CPlayer;

// The yearly salaries of the organisation's players under contract. It
// changes nothing (the team's working list included).
int GetPayroll(const CTeam& team);

// The level bars are the roster part's; the injury wording is the game's.
#include "game/InjuryText.h"
#include "team/PositionGroups.h"
#include "team/RosterLevels.h"
