/*
 * Gives the minor-league step an empty body: calling it changes nothing.
 */
#include "game/EndOfGameStubs.h"

void PlayMinorLeagueGames(int, int) {}
