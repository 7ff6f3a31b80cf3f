#pragma once

// What every reader's fuzz target shares: a program folder of its own, made
// the current directory, with the league folder F.LG; a league of four teams
// and 300 players for the readers that check ids.

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/Globals.h"
#include "data/League.h"
#include "data/Player.h"

inline void FuzzFolder() {
    static const bool made = [] {
        char pattern[] = "/tmp/trebane-fuzz-XXXXXX";
        const char* folder = ::mkdtemp(pattern);
        if (!folder) ::abort();
        std::filesystem::current_path(folder);
        std::filesystem::create_directories("F.LG/EXPIMP");
        static const std::string path = folder;
        ::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        });
        g_appFolder = CString(folder) + "\\";
        g_leagueFolder = "F.LG";
        return true;
    }();
    (void)made;
}

inline void FuzzLeague() {
    FuzzFolder();
    static const bool made = [] {
        g_league = new CLeague;
        g_league->m_teamCount = 30;
        for (int id = 1; id <= 2000; ++id) {
            CPlayer* player = new CPlayer;
            player->m_id = static_cast<int16_t>(id);
            g_allPlayers.Add(player);
        }
        // Freed before the arrays themselves go at exit.
        ::atexit([] {
            g_allPlayers.DeleteAll();
            delete g_league;
            g_league = nullptr;
        });
        return true;
    }();
    (void)made;
}

// Writes the input as a file of the program folder ("F.LG/draft.dat").
inline void WriteFuzzFile(const char* path, const uint8_t* data, size_t size) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}
