#pragma once

class CTeam;

// One row of the standings: the strip, the city, wins, losses, winning
// percentage, games behind and streak, from left edge x.
void DrawStandingsRow(const CTeam* team, int x, int y);

// The postseason bracket, one column per round played so far, with the
// champion after the last round once the season is over. With a hit test
// (x, y of the pointer) nothing is drawn and the team number of the row
// under the pointer is returned (0 for none).
struct CBracketHit {
    int x;
    int y;
};
// The champion goes by his city on the league screen, by his nickname (or
// city) on the SIMULATE screen.
int DrawPlayoffBracket(const CBracketHit* hit, bool championByNickname = false);
