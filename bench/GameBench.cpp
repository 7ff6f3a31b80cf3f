// Computer-managed games between two clubs of the default league, without a
// display: the time of one major-league game, of the three minor-league games
// it brings, and the memory the loaded league takes.
//
//   game_bench [--benchmark_...]
//
// Builds the default league in a fresh folder under /tmp, reads it as
// start-up does, then plays game after game. Reported counters: the median
// time of a major-league game and of a 9-inning one, and of the three
// minor-league games after it, in milliseconds; the resident memory after the
// league was read and at its highest.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/Globals.h"
#include "data/Injury.h"
#include "data/League.h"
#include "data/Player.h"
#include "data/Startup.h"
#include "game/Game.h"
#include "game/MinorGame.h"
#include "platform/crt/Random.h"
#include "scorebook/GameNotes.h"
#include "tools/leaguebuilder/LeagueBuilder.h"

namespace {

double ResidentMegabytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) return std::atof(line.c_str() + std::string(field).size()) / 1024.0;
    }
    return 0;
}

struct DefaultLeague {
    std::string folder;
    double residentAfterLoad = 0;

    DefaultLeague() {
        char pattern[] = "/tmp/trebane-bench-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        folder = made ? made : "/tmp";
        std::filesystem::current_path(folder);
        g_appFolder = CString(folder.c_str()) + "\\";
        CLeaguePlan plan;  // the default league, ZOD2000.LG
        BuildLeague(plan);
        g_leagueFolder = plan.folder;
        ReadLeague();
        residentAfterLoad = ResidentMegabytes("VmRSS:");
        for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
        // A season simulation writes the players once at its end.
        g_multiDaySim = true;
    }
    ~DefaultLeague() {
        g_allPlayers.DeleteAll();
        g_injuryTypes.DeleteAll();
        delete g_league;
        g_league = nullptr;
        std::error_code ignored;
        std::filesystem::current_path("/tmp");
        std::filesystem::remove_all(folder, ignored);
    }
};

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The major-league game (construction, play and the end of the game, box
// score and game log included) and the three minor-league games that a
// counted game brings, timed apart.
void BM_ComputerGame(benchmark::State& state) {
    static DefaultLeague league;
    CrtSrand(2000);
    const int teams = g_league->m_teamCount;
    const uint8_t simMinors = g_league->m_simMinors;
    std::vector<double> all, nineInnings, minors;
    int game = 0;
    for (auto _ : state) {
        const int home = 1 + game % teams;
        const int away = 1 + (game + 1 + game / teams) % teams;
        ++game;
        if (home == away) continue;
        // Game number 5000 is the all-star game, which takes its players from
        // the whole league: a long run numbers its games past it.
        const int number = game >= ALL_STAR_GAME ? game + 1 : game;
        g_league->m_simMinors = 0;
        const auto start = std::chrono::steady_clock::now();
        int innings = 0;
        bool over = false;
        {
            CGame g(home, away, true, false, number);
            if (g.m_readyToPlay) g.PlayGame();
            innings = g.m_innings;
            over = g.m_readyToPlay && g.m_gameOver;
        }
        const auto majorEnd = std::chrono::steady_clock::now();
        g_league->m_simMinors = simMinors;
        if (simMinors && over) {
            PlayMinorLeagueGames(home, away, true, true, true);
            minors.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - majorEnd).count());
        }
        const double ms = std::chrono::duration<double, std::milli>(majorEnd - start).count();
        all.push_back(ms);
        if (innings == 9) nineInnings.push_back(ms);
        ClearGameNotes();
    }
    state.counters["major_median_ms"] = Median(all);
    state.counters["major_median_9inn_ms"] = Median(nineInnings);
    state.counters["minors_median_ms"] = Median(minors);
    state.counters["rss_loaded_MB"] = league.residentAfterLoad;
    state.counters["rss_peak_MB"] = ResidentMegabytes("VmHWM:");
}

}  // namespace

BENCHMARK(BM_ComputerGame)->Unit(benchmark::kMillisecond)->Iterations(2000);

BENCHMARK_MAIN();
