#pragma once

#include <vector>

class CPlayer;
class CPlayerArray;
class CTeam;

// A replay club's field in a game: its men are rated only where they really
// played, so its manager keeps each to positions he played. The replay's
// manager (Manager.cpp) answers the game's questions of a club's field with
// these. The club's spots are its batting order as it stands
// (team->m_battingOrder, each spot's man and position), its bench the fit
// men of its roster.

// The positions of the club's field (the designated hitter's among them
// when it uses one) that nobody holds and that neither the men of the spots
// still to place nor the fit men of its bench can take, one man each, where
// he is rated: the man of each spot as given, with its position or none (0,
// a pinch hitter's or runner's); the pitcher's spot is left to the pitchers.
// FieldOf gives the club's spots as they stand.
struct FieldSpots {
    const CPlayer* men[9];
    int codes[9];
};
FieldSpots FieldOf(CTeam* team);
int PositionsLeftUncovered(CTeam* team, const FieldSpots& field, int pitcherSpot, bool usesDh);

// Takes off a list of bench men those whose coming in to bat or run in the
// spot would leave the field more positions that only a man who never
// played there could take: the real manager sent up nobody whose place in
// the field he could not fill.
void KeepTheMenWhoLeaveTheFieldCovered(CPlayerArray& list, CTeam* team, int spot, int pitcherSpot, bool usesDh);

// The open position the man of a spot still to place takes: of those he can
// play, the one that leaves the fewest positions the men on hand cannot fill
// (PositionsLeftUncovered), the first of them on a tie; 0 when he can play
// none (the game then gives him the first open one). The first open one may
// be the bench's to fill, and the man who comes in for him would leave him a
// position he never played.
int OpenPositionToTake(CTeam* team, int spot, int pitcherSpot, bool usesDh);

// The man of a spot left without a position (catcher to right field) that
// nobody on the bench can take: a fielder in the game who can play it goes
// there, and the man takes that fielder's place, where he can play. When he
// can play no such fielder's place, the fewest fielders move round instead:
// each takes the place of the next, the last the open position, and the man
// the first one's. The spots of the fielders who move, in that order, the
// last the one rated best at the open position of those who can end so
// short a round; none when no round ends there, and the man takes the
// position as he is.
std::vector<int> SpotsToTradePlacesWith(CTeam* team, int spot, int pitcherSpot, int position);
