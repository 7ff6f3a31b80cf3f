// Whole seasons of the default league without a display: the seconds of a
// regular season and of one simulated day, on the road the league screen
// takes (the schedule screen's simulation, the postseason, the next-season
// command, the free-agent rounds and the rookie draft).
//
//   season_bench [seasons [seed]]      (defaults: 3 seasons, seed 2000)
//
// Builds the default league with its generated 162-game schedule in a fresh
// folder under /tmp, reads it as start-up does and plays the seasons. Prints
// one line per season and the median and spread (min..max) of the seconds
// per regular season (wall clock and processor time) and per simulated day
// of the regular season, and the bytes written and the largest journal of
// each season (regular season and postseason), and the seconds of each move
// to the next season.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/Globals.h"
#include "data/Injury.h"
#include "data/League.h"
#include "data/Player.h"
#include "data/RecordChecks.h"
#include "data/Startup.h"
#include "data/Team.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/crt/Random.h"
#include "platform/files/SaveUnit.h"
#include "platform/input/MouseDevice.h"
#include "scorebook/GameNotes.h"
#include "season/SeasonDriver.h"
#include "team/Roster.h"
#include "tools/leaguebuilder/LeagueBuilder.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/Mouse.h"

namespace {

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void Summary(const char* what, const std::vector<double>& values) {
    if (values.empty()) return;
    std::printf("%s: median %.4f  spread %.4f..%.4f  (n=%zu)\n", what, Median(values),
                *std::min_element(values.begin(), values.end()), *std::max_element(values.begin(), values.end()),
                values.size());
}

// What this process has written so far: the bytes it handed to the system
// (wchar) and the bytes that went, or are to go, to the disk (write_bytes less
// cancelled_write_bytes).
struct WrittenBytes {
    double handed = 0, toDisk = 0;
};

WrittenBytes ReadWrittenBytes() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    WrittenBytes written;
    while (io >> key >> value) {
        if (key == "wchar:") written.handed = static_cast<double>(value);
        if (key == "write_bytes:") written.toDisk += static_cast<double>(value);
        if (key == "cancelled_write_bytes:") written.toDisk -= static_cast<double>(value);
    }
    return written;
}

// The seconds this process has waited for a processor while ready to run:
// what is left of the wall clock beyond that and the processor time is
// waiting for the disk (or sleeping).
double ReadyWaitSeconds() {
    std::ifstream stat("/proc/self/schedstat");
    double running = 0, waiting = 0;
    stat >> running >> waiting;
    return waiting / 1e9;
}

bool OpenHeadlessDisplay(CHeadlessBackend& backend) {
    namespace fs = std::filesystem;
    fs::create_directories("graphics");
    const fs::path fonts = "/usr/share/fonts/truetype/liberation2";
    std::error_code ignored;
    fs::copy_file(fonts / "LiberationSerif-Regular.ttf", "graphics/timesm.ttf", ignored);
    fs::copy_file(fonts / "LiberationSans-Regular.ttf", "graphics/arialm.ttf", ignored);
    fs::copy_file(fonts / "LiberationMono-Regular.ttf", "graphics/courm.ttf", ignored);
    backend.Install();
    if (!InitDirectDraw(nullptr) || !InitMouse(nullptr, nullptr)) return false;
    InitGdiObjects();
    GetPrimaryDC();
    SetTransparentText();
    ResetColorIndex();
    return true;
}

// The clubs' organisations against their rosters, and the games caught by
// men rated 0 at catcher this season: what a long run lets go astray.
void PrintRosterCounts(int season, const char* when) {
    int men = 0, onNoLevel = 0, largest = 0, disagreeing = 0;
    for (int number = 1; number <= g_league->m_teamCount; ++number) {
        CTeam team;
        team.Load(number);
        int size = 0;
        for (uint16_t id : team.m_organization) {
            if (id == 0) continue;
            ++size;
            if (team.GetPlayerLevel(id) == LEVEL_NONE) ++onNoLevel;
        }
        men += size;
        largest = std::max(largest, size);
        if (!TeamRecordAgrees(team)) ++disagreeing;
    }
    int unratedCatchers = 0, unratedGames = 0;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer* p = g_allPlayers[i];
        if (p->m_retired || p->m_positionRatings[2] != 0 || p->m_seasonFielding[2].m_games == 0) continue;
        ++unratedCatchers;
        unratedGames += p->m_seasonFielding[2].m_games;
    }
    std::printf("season %d %s: organisations %d men (largest %d), %d on no roster, %d clubs disagreeing; "
                "%d games caught by %d men rated 0 at catcher\n",
                season, when, men, largest, onNoLevel, disagreeing, unratedGames, unratedCatchers);
}

}  // namespace

int main(int argc, char** argv) {
    const int seasons = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 2000u;

    char pattern[] = "/tmp/trebane-season-bench-XXXXXX";
    const char* made = ::mkdtemp(pattern);
    if (!made) return 1;
    const std::string folder = made;
    std::filesystem::current_path(folder);
    g_appFolder = CString(folder.c_str()) + "\\";

    CHeadlessBackend backend;
    if (!OpenHeadlessDisplay(backend)) {
        std::fprintf(stderr, "season_bench: no headless display\n");
        return 1;
    }
    CLeaguePlan plan;  // the default league, ZOD2000.LG, as the program stages it
    plan.scheduleGames = 162;
    if (!BuildLeague(plan)) return 1;
    g_leagueFolder = plan.folder;
    ReadLeague();
    for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
    g_league->m_noticeInjuries = 0;
    g_league->m_noticeTradeOffers = 0;
    CrtSrand(seed);

    std::vector<double> perSeason, perDay, cpuPerSeason, writtenPerSeason, toDiskPerSeason, journalPeaks,
        readyPerSeason, movePerSeason, moveCpuPerSeason;
    CSeasonDriver driver;
    for (int s = 1; s <= seasons; ++s) {
        const int players = g_allPlayers.GetSize();
        TakeJournalSizes();
        const WrittenBytes writtenBefore = ReadWrittenBytes();
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        const double readyStart = ReadyWaitSeconds();
        const bool regular = driver.PlayRegularSeason();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        const double ready = ReadyWaitSeconds() - readyStart;
        const int days = driver.m_daysSimulated;
        ClearGameNotes();
        const bool post = regular && driver.PlayPostseason();
        // The season's writes and largest journal: the regular season and
        // the postseason, as Sim Season makes them.
        const WrittenBytes writtenAfter = ReadWrittenBytes();
        const double written = (writtenAfter.handed - writtenBefore.handed) / 1e6;
        const double toDisk = (writtenAfter.toDisk - writtenBefore.toDisk) / 1e6;
        const double journal = static_cast<double>(TakeJournalSizes().journal) / 1e6;
        std::printf("season %d (%d): regular season %.3f s (%.3f s of processor time) over %d days (%.4f s a day), champion %d, %d players%s\n",
                    s, g_league->m_year, seconds, cpu, days, days ? seconds / days : 0.0, g_league->m_championTeam,
                    players, post ? "" : "  [did not finish]");
        std::printf("season %d: %.1f MB written (%.1f MB of it to the disk), largest journal %.2f MB, %.3f s waiting for a processor\n",
                    s, written, toDisk, journal, ready);
        readyPerSeason.push_back(ready);
        writtenPerSeason.push_back(written);
        toDiskPerSeason.push_back(toDisk);
        journalPeaks.push_back(journal);
        PrintRosterCounts(s, "after the postseason");
        std::fflush(stdout);
        perSeason.push_back(seconds);
        cpuPerSeason.push_back(cpu);
        if (days > 0) perDay.push_back(seconds / days);
        if (!post) break;
        if (s < seasons) {
            const auto moveStart = std::chrono::steady_clock::now();
            const std::clock_t moveCpuStart = std::clock();
            driver.ProceedToNextSeason();
            movePerSeason.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - moveStart).count());
            moveCpuPerSeason.push_back(static_cast<double>(std::clock() - moveCpuStart) / CLOCKS_PER_SEC);
            std::printf("season %d: the move to the next season %.3f s (%.3f s of processor time)\n", s,
                        movePerSeason.back(), moveCpuPerSeason.back());
            driver.RunFreeAgency();
            driver.RunRookieDraft();
            PrintRosterCounts(s, "after the draft");
        }
    }
    Summary("seconds per regular season", perSeason);
    Summary("seconds per simulated day", perDay);
    Summary("processor seconds per regular season", cpuPerSeason);
    Summary("seconds waiting for a processor per regular season", readyPerSeason);
    Summary("seconds per move to the next season", movePerSeason);
    Summary("processor seconds per move to the next season", moveCpuPerSeason);
    Summary("MB written per season", writtenPerSeason);
    Summary("MB to the disk per season", toDiskPerSeason);
    Summary("largest journal per season (MB)", journalPeaks);

    {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("VmHWM:", 0) == 0) std::printf("peak resident memory: %.1f MB\n", std::atof(line.c_str() + 6) / 1024.0);
    }
    g_allPlayers.DeleteAll();
    g_injuryTypes.DeleteAll();
    delete g_league;
    g_league = nullptr;
    std::error_code ignored;
    std::filesystem::current_path("/tmp");
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
