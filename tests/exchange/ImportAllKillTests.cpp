// Import All of a day's fifteen game files in a copy of an internet league,
// killed at every stage: each game is its own save, and the last one ends
// the day. The next start has the league as it stood before one of the
// files or after it, never between two.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "data/Globals.h"
#include "data/Injury.h"
#include "data/Startup.h"
#include "exchange/GameImport.h"
#include "season/ScheduleScreen.h"
#include "tests/season/SeasonFixture.h"
#include "tests/support/CallerSave.h"
#include "tests/support/FolderBytes.h"
#include "tests/support/KillAfterChanges.h"
#include "ui/OneSave.h"

namespace {

namespace fs = std::filesystem;

// Every file under folder by its path within it, each as a hash of its
// bytes: a league folder of thirty clubs, sixteen times over.
using FolderHashes = std::map<std::string, size_t>;

FolderHashes HashFolder(const std::string& folder) {
    FolderHashes files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] = std::hash<std::string>()(FileBytes(entry.path()));
    return files;
}

// Reads the league as a start does, the journal a kill left replayed or dropped.
void StartAgain() {
    g_allPlayers.DeleteAll();
    g_injuryTypes.DeleteAll();
    ReadLeague();
}

class ImportAllKill : public SeasonTest {};

// The kills, spread over every change Import All makes, in groups that run
// side by side: group g takes kills g, g + kKillGroups, ...
constexpr int kKills = 16;
constexpr int kKillGroups = 4;
class ImportAllKills : public ImportAllKill, public ::testing::WithParamInterface<int> {};

}  // namespace

TEST_P(ImportAllKills, AKilledImportAllLeavesTheLeagueBeforeOrAfterEachFile) {
    CLeaguePlan plan;
    plan.scheduleGames = 162;
    LoadLeague(plan);
    g_league->m_internetLeague = 1;
    g_league->m_injuriesOn = 0;
    InCallerSave([] { g_league->Save(); });
    const int today = g_league->m_currentDay;
    std::vector<int> games;
    for (const CScheduledGame& game : Day(today).m_games)
        if (game.m_gameId > 0) games.push_back(game.m_gameId);
    ASSERT_EQ(games.size(), 15u);
    const std::string folder = fs::path(m_league->PathOf("league.dat")).parent_path().string();
    const auto kept = FolderBytes(folder);

    // The copy that plays the day, exporting every game.
    CrtSrand(17);
    {
        for (size_t i = 0; i < 2 * games.size(); ++i) backend.Key(VK_RETURN);  // Yes; "Results saved to"
        CLeagueCalendarScreen screen;
        screen.SimulateDay();
        ClearGameNotes();
        backend.DropScript();
    }
    ASSERT_EQ(g_league->m_currentDay, today + 1);
    std::map<std::string, std::string> files;
    for (int id : games) {
        const std::string name = "EXPIMP/GAME" + std::to_string(id) + ".EXP";
        files[name] = FileBytes(folder + "/" + name);
        ASSERT_FALSE(files[name].empty()) << name;
    }

    // The copy that imports them, as it stands before the first.
    auto base = kept;
    base.insert(files.begin(), files.end());
    PutFolderBack(folder, base);
    StartAgain();
    // The league after each file, one by one in the order Import All takes them.
    std::vector<FolderHashes> stages = {HashFolder(folder)};
    CrtSrand(23);
    for (int id : games) {
        ASSERT_TRUE(ImportGameResult(id, false, today));
        stages.push_back(HashFolder(folder));
    }
    EXPECT_EQ(g_league->m_currentDay, today + 1) << "the last file did not end the day";
    ASSERT_TRUE(backend.ScriptDone());

    auto importAll = [&] {
        CrtSrand(23);
        backend.Key(VK_RETURN);  // "All found games have been imported !"
        ImportAllGameResults(today);
    };
    PutFolderBack(folder, base);
    StartAgain();
    const int total = RunInChildKilledAfter(folder, -1, importAll);
    ASSERT_GT(total, 0);
    StartAgain();
    EXPECT_TRUE(HashFolder(folder) == stages.back()) << "Import All left the league otherwise than the files one by one";

    // Kills spread over every change it makes.
    std::map<int, int> reached;  // files in, after the kill: how often
    for (int kill = GetParam(); kill < kKills; kill += kKillGroups) {
        PutFolderBack(folder, base);
        StartAgain();
        const int at = 1 + static_cast<int>(static_cast<long long>(total - 1) * kill / (kKills - 1));
        ASSERT_GE(RunInChildKilledAfter(folder, at, importAll), 0) << "kill " << kill;
        StartAgain();
        const FolderHashes after = HashFolder(folder);
        int stage = -1;
        for (size_t k = 0; k < stages.size() && stage < 0; ++k)
            if (after == stages[k]) stage = static_cast<int>(k);
        if (stage < 0) {
            std::string differing;
            for (const auto& [name, hash] : after)
                if (!stages.front().count(name) || stages.front().at(name) != hash) differing += " " + name;
            ADD_FAILURE() << "killed after " << at << " of " << total
                          << " changes, the league is at no file's border; changed from before:" << differing;
            continue;
        }
        ++reached[stage];
    }
    PutFolderBack(folder, base);
    StartAgain();
    std::string tally;
    for (const auto& [stage, count] : reached) tally += " " + std::to_string(stage) + ":" + std::to_string(count);
    std::printf("%d kills after 1 to %d changes, files in (stage:kills):%s\n", kKills / kKillGroups, total, tally.c_str());
    EXPECT_GE(reached.size(), static_cast<size_t>(kKills / kKillGroups / 2)) << "the kills fell at too few stages";
}

INSTANTIATE_TEST_SUITE_P(Groups, ImportAllKills, ::testing::Range(0, kKillGroups));

// The file that completes a week's last day ends the week in the copy that
// imports it: every man's week of lines moves on, the free agents rest and
// the clubs that rested count their day. That import is the day's one save:
// killed right after it, the copy starts again holding the whole of the
// week's end, as the copy that plays on holds it, and never a league whose
// men stand before the week's end while its calendar is past it. (The small
// league, its one game of the day played by the other copy, here itself
// before its folder is put back.)
TEST_F(ImportAllKill, AKillAfterTheImportThatEndsAWeekLeavesTheWholeWeeksEnd) {
    LoadSmallLeague();
    g_league->m_internetLeague = 1;
    g_league->m_injuriesOn = 0;
    g_league->m_weekday = 7;
    InCallerSave([] { g_league->Save(); });
    const int today = g_league->m_currentDay;
    {
        CScheduleDay day;
        day.Load(today);
        for (CScheduledGame& game : day.m_games) game = CScheduledGame();
        day.m_games[0].m_gameId = 1;
        day.m_games[0].m_homeTeam = 1;
        day.m_games[0].m_visitorTeam = 2;
        InCallerSave([&] { day.Save(today); });
    }
    const std::string folder = fs::path(m_league->PathOf("league.dat")).parent_path().string();
    const auto kept = FolderBytes(folder);
    CrtSrand(17);
    {
        backend.Key(VK_RETURN).Key(VK_RETURN);  // "Export the results to a file ?": Yes; "Results saved to"
        CLeagueCalendarScreen screen;
        screen.m_shownDay = today;
        screen.PlayGame(0, 1);
        ClearGameNotes();
        ASSERT_TRUE(backend.ScriptDone());
    }
    ASSERT_EQ(g_league->m_currentDay, today + 1);
    auto base = kept;
    base["EXPIMP/GAME1.EXP"] = FileBytes(folder + "/EXPIMP/GAME1.EXP");
    ASSERT_FALSE(base["EXPIMP/GAME1.EXP"].empty());

    // The importing copy killed as soon as the import is done.
    PutFolderBack(folder, base);
    StartAgain();
    ASSERT_GE(RunInChildKilledAfter(folder, -1, [&] { ImportGameResult(1, false, today); }), 0);
    StartAgain();
    EXPECT_EQ(g_league->m_currentDay, today + 1) << "the import did not end the day";
    const FolderHashes killed = HashFolder(folder);

    // The copy that plays on: the same import, then all it holds written.
    PutFolderBack(folder, base);
    StartAgain();
    ASSERT_TRUE(ImportGameResult(1, false, today));
    const std::string before = FileBytes(folder + "/players.dat");
    ASSERT_TRUE(RunAsOneSave([] { SaveAllPlayers(); }));
    const std::string held = FileBytes(folder + "/players.dat");
    EXPECT_TRUE(before == held) << "the import left men of the week's end in memory only:"
                                << [&] {
                                       std::string ids;
                                       for (size_t at = 0; at < held.size(); at += CPlayer::RECORD_SIZE)
                                           if (before.compare(at, CPlayer::RECORD_SIZE, held, at, CPlayer::RECORD_SIZE) != 0)
                                               ids += " " + std::to_string(at / CPlayer::RECORD_SIZE + 1);
                                       return ids;
                                   }();
    EXPECT_TRUE(killed == HashFolder(folder)) << "the killed copy is not the copy that plays on";
    PutFolderBack(folder, base);
    StartAgain();
}
