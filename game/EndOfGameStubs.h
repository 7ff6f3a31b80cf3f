#pragma once

class CGame;

// Stand-ins for what the end of a game calls in parts of the program that do
// not exist yet. Each does the least the end of a game needs.

// The minor-league engine: the games of the two clubs' affiliates at levels
// 1 to 3. Plays nothing yet.
void PlayMinorLeagueGames(int homeTeam, int awayTeam);

// The statistics of a finished game: the box score (archived as
// box\box<n>.txt or as box\box0.txt), the team results and the post-game
// highlights. The box score prints the game notes and empties them; until it
// exists the notes are only emptied.
void WriteGameBoxScore(CGame& game, bool archive);
void UpdateGameTeamResults(CGame& game);
void WriteGamePostGameHighlights(CGame& game);
