/*
 * Keeps a player's best single-game figures and writes a game note when a running total passes
 * one. Both lookups return references into the player record, so the check writes through them
 * directly.
 */
#include "scorebook/CareerHighs.h"

#include "scorebook/GameNotes.h"
#include "scorebook/RecordCheck.h"

uint8_t& CareerHigh(CPlayer* player, CareerHighKind kind) {
    switch (kind) {
        case HIGH_RUNS: return player->m_mostRunsInGame;
        case HIGH_HITS: return player->m_mostHitsInGame;
        case HIGH_RBI: return player->m_mostRbiInGame;
        case HIGH_HOME_RUNS: return player->m_mostHomeRunsInGame;
        case HIGH_WALKS_ALLOWED: return player->m_mostWalksAllowedInGame;
        case HIGH_STRIKEOUTS: return player->m_mostStrikeoutsInGame;
        case HIGH_HITS_ALLOWED: break;
    }
    return player->m_mostHitsAllowedInGame;
}

uint8_t& CareerHighNoted(CPlayer* player, CareerHighKind kind) {
    // Flags in order: home runs, hits, RBI, walks allowed, strikeouts, runs,
    // hits allowed.
    static const int flags[] = {5, 1, 2, 0, 3, 4, 6};
    // The table is indexed by CareerHighKind and must follow its order: HIGH_RUNS is 0 and gives
    // flag 5, HIGH_HOME_RUNS is 3 and gives flag 0.
    return player->m_gameNoteFlags[flags[kind]];
}

void CheckCareerHigh(CPlayer* player, CareerHighKind kind, int gameValue, int noteFrom, const char* noteText) {
    uint8_t& high = CareerHigh(player, kind);
    if (high < gameValue) {
        // The field is one byte, so larger totals are held at 255 instead of wrapping.
        high = static_cast<uint8_t>(gameValue > 255 ? 255 : gameValue);
        uint8_t& noted = CareerHighNoted(player, kind);
        if (gameValue > noteFrom && noted == 0) AddGameNote(PlayerFullName(player) + noteText);
        noted = 1;
    }
}
