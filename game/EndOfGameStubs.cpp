#include "game/EndOfGameStubs.h"

#include "game/Game.h"
#include "scorebook/GameNotes.h"

void PlayMinorLeagueGames(int, int) {}

void WriteGameBoxScore(CGame&, bool) { ClearGameNotes(); }

void UpdateGameTeamResults(CGame&) {}

void WriteGamePostGameHighlights(CGame&) {}
