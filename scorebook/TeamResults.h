#pragma once

#include "data/Team.h"

// What a finished, counted regular-season game adds to its clubs' records:
// the game played here books it so, and the import of a game played in
// another copy holds the file's clubs to it.

// The winner's and the loser's standings take the game: a win and a loss, at
// home or away (awayWon), against each other, in extra innings, by one run,
// against the other's starter's hand (a left-hander's where a club had no
// starter), the last ten games, the streaks and the winning shares.
void BookGameResult(CTeamStandings& winner, CTeamStandings& loser, int winnerNumber, int loserNumber, bool awayWon,
                    bool extraInnings, bool oneRun, bool loserStarterRight, bool winnerStarterRight);

// A club's season totals take a man's line of the game, their rates counted
// again from their counts.
void BookBattingLine(CTeamBattingTotals& totals, const CBattingLine& game);
void BookPitchingLine(CTeamPitchingTotals& totals, const CPitchingLine& game);
