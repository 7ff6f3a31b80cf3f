#pragma once

#include "game/Game.h"

// The counting words of the plays: "the batter PA and AB", "the pitcher PA,
// AB and an out", and the like, each one crediting call.

// The batter: one plate appearance and one at-bat.
inline void CreditBatterOut(CGame& game) { game.CreditBattingStats(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0); }

// The batter grounded into a double (or triple) play.
inline void CreditBatterDoublePlay(CGame& game) {
    game.CreditBattingStats(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0);
}

// The pitcher on the mound: batters faced, at-bats and outs of one event.
inline void CreditPitcherOut(CGame& game, int bf, int ab, int outs) {
    game.CreditPitchingStats(bf, ab, outs, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, game.m_pitcher);
}

// The batter safe on an error: PA and AB for him and for the pitcher.
inline void CreditBatterReachedOnError(CGame& game) {
    CreditBatterOut(game);
    CreditPitcherOut(game, 1, 1, 0);
}
