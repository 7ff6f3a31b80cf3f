#pragma once

// What a game calls outside the CGame class: the park picture behind a watched
// game (game/Game.cpp), the game options screen and the pregame show
// (gamescreen/), and the sort of players by value (game/Ranks.cpp).

class CGame;
class CPlayer;
class CPlayerArray;
class CTeam;

void LoadGamePicture(CGame* game);
void RunGameOptionsScreen(CGame* game);
void RunPregameShow(CGame* game);

// Sorts a list best first by one entry of the players' value numbers
// (0 overall, 1 against left-handers, 2 against right-handers, 4 and 5 the
// batting values against left- and right-handed pitchers, 6 running).
void SortPlayersByValue(CPlayerArray& list, int valueEntry);

// Puts the pitcher into the batting order of a game without the designated
// hitter and returns his spot 0..8: the lowest spot left open for him (no
// position, or the pitcher's row of a stored lineup), else the designated
// hitter's spot of a lineup made for the DH, else the ninth.
int PlacePitcherInOrder(CTeam* team, CPlayer* pitcher);
