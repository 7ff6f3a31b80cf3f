#pragma once

#include "data/Player.h"
#include "data/Team.h"

// A club's spots in the batting order of the game in progress
// (team->m_battingOrder), as the game's and the managers' substitutions read
// them: the man of a spot (none outside 0..8 or where it holds nobody), its
// position code, and whether a man holds a position.

inline CPlayer* PlayerInSpot(CTeam* team, int spot) {
    if (spot < 0 || spot > 8) return nullptr;
    const int id = team->m_battingOrder[spot].m_playerId;
    return id ? team->FindPlayer(id) : nullptr;
}

inline int CodeOf(CTeam* team, int spot) { return team->m_battingOrder[spot].m_position; }

inline bool PositionHeld(CTeam* team, int position) {
    for (int spot = 0; spot < 9; ++spot)
        if (CodeOf(team, spot) == position && team->m_battingOrder[spot].m_playerId != 0) return true;
    return false;
}
