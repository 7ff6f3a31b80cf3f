// An internet league played as its participants play it: two copies of the
// default league, each playing its own games of the day and importing the
// other's, day after day. The copies must stay one league.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <fstream>
#include <string>
#include <vector>

#include "data/Globals.h"
#include "data/Injury.h"
#include "data/League.h"
#include "data/Player.h"
#include "data/Schedule.h"
#include "data/Startup.h"
#include "data/Team.h"
#include "exchange/GameImport.h"
#include "platform/crt/Random.h"
#include "platform/files/Path.h"
#include "scorebook/GameNotes.h"
#include "season/ScheduleScreen.h"
#include "tests/fixtures/LeagueFixture.h"
#include "tests/exchange/ExchangeFixture.h"
#include "tests/support/HeadlessScreen.h"

namespace fs = std::filesystem;

namespace {

constexpr int kDays = 14;

struct Compared {
    const char* name;
    int recordSize;
};
const Compared kCompared[] = {{"players.dat", CPlayer::RECORD_SIZE},
                              {"Teams.dat", CTeam::kSize},
                              {"schedule.dat", CScheduleDay::kSize},
                              {"records.dat", 1 << 30},
                              {"league.dat", 1 << 30}};

// The default league of the program folder, with its season.
CLeaguePlan DefaultLeague() {
    CLeaguePlan plan;
    plan.scheduleGames = 162;
    return plan;
}

// Read whole: the copies' player files are large, and are read every day.
std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::string();
    std::string bytes(static_cast<size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

class InternetLeague : public HeadlessScreenTest {
protected:
    // One copy, as its own running program holds it: its folder, its league
    // and its players.
    struct Copy {
        CString folder;
        CLeague* league = nullptr;
        std::vector<CPlayer*> players;
        unsigned randomState = 0;  // its generator while the other runs
    };
    CBuiltLeague m_built{DefaultLeague()};
    Copy m_copies[2];
    int m_open = -1;

    void SetUp() override {
        HeadlessScreenTest::SetUp();
        ASSERT_TRUE(m_built.Built());
        fs::copy_file(fs::path(TREBANE_SOURCE_DIR) / "assets" / "injury.txt", ResolvePath(g_appFolder + "injury.txt"),
                      fs::copy_options::overwrite_existing);
        // Made an internet league; nothing else of its settings changes.
        {
            CLeague league;
            league.Load();
            league.m_internetLeague = 1;
            league.Save();
        }
        const fs::path folder = ResolvePath(g_appFolder + g_leagueFolder);
        fs::copy(folder, folder.parent_path() / "COPYB.LG", fs::copy_options::recursive);
        m_copies[0].folder = g_leagueFolder;
        m_copies[1].folder = "COPYB.LG";
        for (int c = 0; c < 2; ++c) {
            g_leagueFolder = m_copies[c].folder;
            ASSERT_TRUE(ReadLeagueData().IsEmpty());
            Keep(c);
        }
        // Each copy's program was started at its own time.
        m_copies[0].randomState = 20001;
        m_copies[1].randomState = 20002;
    }
    void TearDown() override {
        ClearGameNotes();
        ClearRandomScript();
        for (Copy& copy : m_copies) {
            for (CPlayer* player : copy.players) delete player;
            delete copy.league;
        }
        g_allPlayers.RemoveAll();
        g_injuryTypes.DeleteAll();
        g_league = nullptr;
        g_leagueFolder = m_copies[0].folder;
        HeadlessScreenTest::TearDown();
    }

    // The running program of copy c takes its league back from memory.
    void Keep(int c) {
        Copy& copy = m_copies[c];
        copy.league = g_league;
        copy.players.clear();
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) copy.players.push_back(g_allPlayers[i]);
        g_allPlayers.RemoveAll();
        g_league = nullptr;
    }
    void Open(int c) {
        if (m_open == c) return;
        if (m_open >= 0) {
            m_copies[m_open].randomState = CrtRandState();
            Keep(m_open);
        }
        Copy& copy = m_copies[c];
        g_league = copy.league;
        for (CPlayer* player : copy.players) g_allPlayers.Add(player);
        g_leagueFolder = copy.folder;
        CrtSrand(copy.randomState);
        m_open = c;
    }
    static CScheduledGame Slot(int day, int slot) {
        CScheduleDay record;
        record.Load(day);
        return record.m_games[slot];
    }
    fs::path Folder(int c) const { return ResolvePath(g_appFolder + m_copies[c].folder); }

    // The other copy's file of game id, as it wrote it.
    std::string ExportOf(int c, int gameId) const {
        return FileBytes(Folder(c) / "EXPIMP" / ("GAME" + std::to_string(gameId) + ".EXP"));
    }

    void ExpectCopiesTheSame(const std::string& when) const {
        for (const Compared& file : kCompared) {
            std::string bytes[2];
            for (int c = 0; c < 2; ++c) {
                bytes[c] = FileBytes(Folder(c) / file.name);
                if (std::string(file.name) == "Teams.dat")
                    for (size_t at = 0; at + kNewsMemosEnd <= bytes[c].size(); at += CTeam::kSize)
                        for (int i = kNewsMemosAt; i < kNewsMemosEnd; ++i) bytes[c][at + static_cast<size_t>(i)] = 0;
            }
            EXPECT_TRUE(bytes[0] == bytes[1])
                << when << ": " << file.name << " differs:" << RecordDifferences(bytes[0], bytes[1], file.recordSize);
        }
    }
};

// Two weeks of the season, with their week's ends and days on which some
// clubs rest, the computer trading as the league's settings let it. Each day
// the copies share the day's games between them, each playing its own and
// then importing the other's files, one in the order of the schedule, the
// other the other way round; the next day the other copy plays each game.
// After every day the copies hold the same league.
TEST_F(InternetLeague, TwoCopiesPlayingTheirOwnGamesStayOneLeagueForTwoWeeks) {
    Open(0);
    ASSERT_EQ(g_league->m_computerTradesOn, 1);
    const int first = g_league->m_currentDay;
    int weekEnds = 0, restingClubs = 0, games = 0;
    for (int d = 0; d < kDays; ++d) {
        const int day = g_league->m_currentDay;
        ASSERT_EQ(day, first + d);
        const int weekday = g_league->m_weekday;
        CScheduleDay schedule;
        schedule.Load(day);
        // The copy of each game, and the order in which the other meets it.
        std::vector<int> slots[2];
        int playing = 0;
        for (int slot = 0; slot < CScheduleDay::kSlots; ++slot) {
            if (schedule.m_games[slot].m_gameId <= 0) continue;
            slots[(slot + d) % 2].push_back(slot);
            playing += 2;
        }
        games += playing / 2;
        restingClubs += g_league->m_teamCount - playing;
        // Copy 1 plays its games; copy 0 plays its own, then imports copy
        // 1's files; copy 1 imports copy 0's. Each meets its own games first.
        const struct {
            int copy;
            bool plays, imports;
        } steps[] = {{1, true, false}, {0, true, true}, {1, false, true}};
        for (const auto& step : steps) {
            const int c = step.copy;
            SCOPED_TRACE("day " + std::to_string(day) + ", copy " + std::to_string(c));
            Open(c);
            CLeagueCalendarScreen screen;
            screen.m_shownDay = day;
            for (int slot : step.plays ? slots[c] : std::vector<int>()) {
                backend.Key(VK_RETURN).Key(VK_RETURN);  // "Export the results to a file ?": Yes; "Results saved to"
                screen.PlayGame(slot, 1);
                ClearGameNotes();
                ASSERT_TRUE(backend.ScriptDone());
                ASSERT_EQ(Slot(day, slot).m_played, 1);
            }
            if (!step.imports) continue;
            std::vector<int> others = slots[1 - c];
            if ((c + d) % 2) std::reverse(others.begin(), others.end());
            for (int slot : others) {
                const int id = schedule.m_games[slot].m_gameId;
                const std::string bytes = ExportOf(1 - c, id);
                ASSERT_FALSE(bytes.empty());
                std::ofstream(ResolvePath(GameExchangeFilePath(id)), std::ios::binary | std::ios::trunc) << bytes;
                ImportGameResult(id, false, day);
                ASSERT_TRUE(backend.ScriptDone()) << "game " << id << " was refused";
                ASSERT_EQ(Slot(day, slot).m_played, 1);
            }
            // A day without games moves on from the schedule screen.
            if (playing == 0) screen.SimulateDay();
            ASSERT_EQ(g_league->m_currentDay, day + 1) << "the day did not end";
        }
        if (weekday == 7) ++weekEnds;
        ExpectCopiesTheSame("after day " + std::to_string(day));
        if (HasFailure()) return;
    }
    EXPECT_EQ(weekEnds, 2);
    EXPECT_GT(restingClubs, 0);
    EXPECT_GT(games, 150);
}

}  // namespace
