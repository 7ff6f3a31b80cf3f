#pragma once

#include <cstdint>

class CSeasonPitching;

// What the reports need of the statistics records that those records do not
// name yet. Each does the least the reports ask of it.

// The runs batted in against a pitcher this season. The season block keeps
// them in the byte it leaves unnamed between games started and wins.
int SeasonRbiAgainst(const CSeasonPitching& pitching);

// The level bars are the roster part's; the injury wording is the game's.
#include "game/InjuryText.h"
#include "team/PositionGroups.h"
#include "team/RosterLevels.h"
