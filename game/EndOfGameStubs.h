#pragma once

class CGame;

// Stand-ins for what the end of a game calls in parts of the program that do
// not exist yet. Each does the least the end of a game needs.

// The minor-league engine: the games of the two clubs' affiliates at levels
// 1 to 3. Plays nothing yet.
void PlayMinorLeagueGames(int homeTeam, int awayTeam);
