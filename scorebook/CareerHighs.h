#pragma once

#include <cstdint>

#include "data/Player.h"

// The career highs of one game kept in the player record, and the run-time
// flags that let each be noted once per game.
enum CareerHighKind {
    HIGH_RUNS,
    HIGH_HITS,
    HIGH_RBI,
    HIGH_HOME_RUNS,
    HIGH_WALKS_ALLOWED,
    HIGH_STRIKEOUTS,
    HIGH_HITS_ALLOWED,
};

uint8_t& CareerHigh(CPlayer* player, CareerHighKind kind);
uint8_t& CareerHighNoted(CPlayer* player, CareerHighKind kind);

// Raises the career high to the game value when it passes it; notes it in the
// game notes once per game when the game value is above noteFrom.
void CheckCareerHigh(CPlayer* player, CareerHighKind kind, int gameValue, int noteFrom, const char* noteText);
