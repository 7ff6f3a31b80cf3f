#pragma once

// The league saves the save layer's tests play: a league read again as a
// start reads it, last season's pages under the numbers of the day's games,
// and an exhibition between two computer-managed clubs.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "data/Globals.h"
#include "data/Injury.h"
#include "data/Player.h"
#include "data/Startup.h"
#include "game/Game.h"
#include "platform/crt/Random.h"
#include "tests/fixtures/LeagueFixture.h"
#include "tests/season/SeasonFixture.h"
#include "tests/support/CallerSave.h"
#include "ui/OneSave.h"

// Reads the league again as a new start would.
inline void ReadLeagueAgain() {
    g_allPlayers.DeleteAll();
    g_injuryTypes.DeleteAll();
    ReadLeague();
}

inline std::string LeagueFolderOf(const CBuiltLeague& league) {
    return std::filesystem::path(league.PathOf("league.dat")).parent_path().string();
}

// The pages a league's earlier games left under the numbers the games of the
// open league's current day (and the days after it, to make days) take, as
// last season's games of those numbers leave them: each day of a second
// season writes its box scores and logs over them.
// With a length, each page is of about that many bytes, as a real season's
// box scores and logs are.
inline void PutLastSeasonsPagesOfTheDay(const CBuiltLeague& league, size_t length = 0, int days = 1) {
    int pages = 0;
    for (int d = 0; d < days; ++d) {
        CScheduleDay day;
        day.Load(g_league->m_currentDay + d);
        for (const CScheduledGame& g : day.m_games) {
            if (g.m_gameId <= 0) continue;
            for (const char* stem : {"box", "log"}) {
                const std::string name = stem + std::to_string(g.m_gameId) + ".txt";
                std::string page = "last season's " + name + "\n";
                while (page.size() < length) page += "Line " + std::to_string(page.size()) + " of last season's " + name + "\n";
                std::ofstream(league.PathOf(("BOX/" + name).c_str()), std::ios::binary) << page;
                ++pages;
            }
        }
    }
    ASSERT_GT(pages, 0);
}

// The clubs of the exhibitions below, managed by the computer.
inline void MakeTheFirstTwoClubsComputerManaged() {
    for (int n = 1; n <= 2; ++n) {
        auto team = std::make_unique<CTeam>();
        team->Load(n);
        team->m_isHuman = 0;
        InCallerSave([&] { team->Save(n); });  // as the team's screen saves it
    }
}

// An exhibition between two computer-managed clubs, simulated, as the main
// menu's exhibition plays it: one save, which writes the game's log over the
// last exhibition's.
inline void PlayAnExhibition(unsigned seed) {
    CrtSrand(seed);
    RunAsOneSave([] {
        CGame* game = new CGame(2, 1, true, true, 0);
        if (game->m_readyToPlay) game->PlayGame();
        delete game;
    });
}

