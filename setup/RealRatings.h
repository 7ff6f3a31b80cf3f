#pragma once

#include <cstdint>

class CPlayer;

// Ratings of an imported player from his reference season, right after the
// parsers: the batting and pitching rating blocks, then everything else
// (durations, role, running, arms, range, bests, uniform number).

// The position (7, 8 or 9) the next spread outfielder gets; a league-wide
// import sets it to 7 before its first player.
extern int g_nextOutfieldPosition;

void DeriveRatingsFromStats(CPlayer* player);
// spreadOutfielders 1: a player whose position is the general outfield (8)
// is given left, center and right field in turn.
void DeriveSecondaryRatingsFromStats(CPlayer* player, uint8_t spreadOutfielders);
