#pragma once

// Stand-ins for the parts of a game that other parts of the program build:
// the screens of a watched game, the narration, the game log writer and the
// sorts of the computer manager. Each does the least a game needs to go on.

class CGame;
class CPlayerArray;

void LoadGamePicture(CGame* game);
void RunGameOptionsScreen(CGame* game);
void ComputeHotColdStreaks(CGame* game);
void RunPregameShow(CGame* game);

// Sorts a list best first by one entry of the players' value numbers
// (0 overall, 1 against left-handers, 2 against right-handers, 4 and 5 the
// batting values against left- and right-handed pitchers, 6 running).
void SortPlayersByValue(CPlayerArray& list, int valueEntry);
