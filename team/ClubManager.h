#pragma once

#include "data/ClubManager.h"

// The manager of the open league's computer clubs, whose choices the game
// and the team management ask: the replay's in a replay league, each man
// used by his real season with his club, else the career league's, which
// manages as ever. The one place either is picked.
const CClubManager& ClubManager();
