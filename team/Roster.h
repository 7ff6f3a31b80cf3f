#pragma once

#include "platform/text/CString.h"

class CTeam;

// Roster levels: 1 active roster, 2 AAA, 3 AA, 4 A, 5 disabled list.
enum {
    LEVEL_NONE = 0,
    LEVEL_ACTIVE = 1,
    LEVEL_AAA = 2,
    LEVEL_AA = 3,
    LEVEL_A = 4,
    LEVEL_DISABLED = 5,
};

// True when the id stands in no slot of that level's list; any level number
// outside 1..5 has no list, so nobody stands on it.
bool IsNotOnLevel(int id, int level, const CTeam* team);

// The level as news lines name it ("the active roster", "AAA Toledo", ...);
// empty for the disabled list and for no level.
CString LevelName(int level, const CTeam* team);
