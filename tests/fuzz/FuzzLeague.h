#pragma once

// The targets that play games after reading a league file: the default league
// as the build stages it (the same plan, so the staged files are seeds that
// fit it), built once in the fuzz folder and read as at start-up.

#include <stdlib.h>

#include "data/Injury.h"
#include "data/Startup.h"
#include "game/Game.h"
#include "platform/crt/Random.h"
#include "scorebook/GameNotes.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tools/leaguebuilder/LeagueBuilder.h"

inline void FuzzPlayableLeague() {
    FuzzFolder();
    static const bool made = [] {
        CLeaguePlan plan;
        plan.folder = "ZOD2000.LG";
        plan.scheduleGames = 162;
        if (!BuildLeague(plan)) ::abort();
        g_leagueFolder = plan.folder;
        if (!ReadLeagueData().IsEmpty()) ::abort();
        // No milestone of a game may wait for an answer.
        for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
        ::atexit([] {
            g_allPlayers.DeleteAll();
            g_injuryTypes.DeleteAll();
            delete g_league;
            g_league = nullptr;
        });
        return true;
    }();
    (void)made;
}

// A simulated game that does not count: the players get back what they had,
// nothing is written but the game's log, so every input finds the league as
// the last one did. The park, when given, replaces the home team's.
inline void PlayUncountedGame(int home, int visitor, int gameId, int park) {
    CrtSrand(1);
    CGame* game = new CGame(home, visitor, true, true, gameId);
    if (game->m_readyToPlay) {
        if (park >= 0) game->m_park->Load(park);
        game->PlayGame();
    }
    delete game;
    // The notes of a game go with its box score, which an uncounted game
    // that nobody watched does not write.
    ClearGameNotes();
}
