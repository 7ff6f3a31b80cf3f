#pragma once

// The main menu's exhibition game: away team, home team, then a watched game
// that counts nowhere (game number 0).
void RunExhibitionGame();
