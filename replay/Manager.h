#pragma once

#include "data/ClubManager.h"

// The manager of a replay league's computer clubs: each man used by his real
// season with the club he is placed with (the rules of Usage.h, which answer
// each of its questions). Null in a career league. The game and the team
// management ask it through ClubManager() (team/ClubManager.h) alone.
const CClubManager* ReplayManager();
