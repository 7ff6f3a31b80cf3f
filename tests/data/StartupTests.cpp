#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/Globals.h"
#include "data/Injury.h"
#include "data/League.h"
#include "data/Park.h"
#include "data/Player.h"
#include "data/Schedule.h"
#include "data/Startup.h"
#include "data/Team.h"
#include "tests/support/TempFolder.h"
#include "ui/helpers/Helpers.h"

namespace {

class StartupFolder : public ::testing::Test {
protected:
    void SetUp() override {
        g_appFolder = "";
        g_leagueFolder = "";
    }
    void TearDown() override {
        g_allPlayers.DeleteAll();
        g_injuryTypes.DeleteAll();
        delete g_league;
        g_league = nullptr;
        g_appFolder = "";
        g_leagueFolder = "";
    }
    std::string Read(const std::string& name) {
        std::ifstream in(m_temp.Path() + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    TempFolder m_temp;
};

int CountAt0(const std::string& file) {
    return static_cast<unsigned char>(file[0]) | static_cast<unsigned char>(file[1]) << 8;
}

}  // namespace

TEST(ProgramFolder, BackslashAddedOnce) {
    EXPECT_STREQ(ProgramFolderFrom("/home/game"), "/home/game\\");
    EXPECT_STREQ(ProgramFolderFrom("C:\\"), "C:\\");
    EXPECT_STREQ(ProgramFolderFrom("/"), "/");
}

TEST_F(StartupFolder, LeagueFolderFromSetupWithFallbackAndUpperCase) {
    SetProgramFolder();
    EXPECT_EQ(std::string(g_appFolder.c_str()), m_temp.Path() + "\\");

    // No setup.dat: the name stays empty, the program folder itself passes.
    ChooseLeagueFolder();
    EXPECT_STREQ(g_leagueFolder, "");

    // A folder named in setup.dat in another case is used upper-cased.
    std::filesystem::create_directory(m_temp.Path() + "/mine.lg");
    g_leagueFolder = "Mine.lg";
    SaveSetup();
    g_leagueFolder = "";
    ChooseLeagueFolder();
    EXPECT_STREQ(g_leagueFolder, "MINE.LG");

    // A folder that is not there gives the default league.
    g_leagueFolder = "GONE.LG";
    SaveSetup();
    ChooseLeagueFolder();
    EXPECT_STREQ(g_leagueFolder, "ZOD2000.LG");
}

// setup.dat naming a league folder beside the program folder: the name is
// not followed, even to a league that is there.
TEST_F(StartupFolder, LeagueFolderOutsideTheProgramFolderGivesTheDefaultLeague) {
    std::filesystem::create_directories(m_temp.Path() + "/program/mine.lg");
    std::filesystem::create_directories(m_temp.Path() + "/OUTSIDE.LG");
    g_appFolder = CString((m_temp.Path() + "/program").c_str()) + "\\";
    for (const char* outside : {"..\\OUTSIDE.LG", "../OUTSIDE.LG", "mine.lg\\..\\..\\OUTSIDE.LG", ".."}) {
        g_leagueFolder = outside;
        SaveSetup();
        g_leagueFolder = "";
        ChooseLeagueFolder();
        EXPECT_STREQ(g_leagueFolder, "ZOD2000.LG") << outside;
    }
}

namespace {

// Park n of Park.dat: an ordinary park, changed by the test.
void WritePark(int n, const std::function<void(CPark&)>& change) {
    CPark park;
    for (int16_t& factor : park.m_factors) factor = 100;
    for (int zone = 0; zone < 7; ++zone) {
        park.m_fenceDistances[zone] = 380;
        park.m_wallHeights[zone] = 10;
    }
    park.m_capacity = 40000;
    change(park);
    park.Save(n);
}

// A league of two teams and the players 1..players on file, every record
// sound; team 1's organisation names player 3, team 2's players 2 and last.
// The teams play at home in parks 1 and 2, the minor leagues in theirs, and
// the schedule's 365 days are still empty.
void WriteSmallLeague(int players, int last, int count) {
    CLeague league;
    league.m_teamCount = 2;
    g_league = &league;
    league.Save();
    CTeam team;
    team.m_market = 5;
    team.m_fanLoyalty = 4;
    team.m_homePark = 1;
    team.m_organization[0] = 3;
    team.m_organization[10] = 0;  // an empty slot is no player
    team.Save(1);
    team.m_homePark = 2;
    team.m_organization[0] = 2;
    team.m_organization[249] = static_cast<uint16_t>(last);
    team.Save(2);
    for (int id = 1; id <= players; ++id) {
        CPlayer player;
        player.m_id = static_cast<int16_t>(id);
        player.m_bats = 'R';
        player.m_throws = 'L';
        player.m_position = 2;
        if (id == 2) CopyToField("Marsh", player.m_lastName, 15);
        player.Save(id);
    }
    WritePlayerCount(count);
    for (int n : {1, 2, CPark::kMinorLeaguePark}) WritePark(n, [](CPark&) {});
    const std::vector<unsigned char> days(366 * CScheduleDay::kSize, 0);
    WriteRecordBytes(LeagueFilePath("schedule.dat"), 0, days.data(), static_cast<int>(days.size()));
    g_league = nullptr;
}

// Day n of schedule.dat (the league of WriteSmallLeague is on day 0): team 2
// at team 1, changed by the test.
void WriteGame(int n, const std::function<void(CScheduledGame&)>& change) {
    CScheduleDay day;
    day.m_dayNumber = n;
    day.m_games[0].m_gameId = 1;
    day.m_games[0].m_homeTeam = 1;
    day.m_games[0].m_visitorTeam = 2;
    change(day.m_games[0]);
    day.Save(n);
}

}  // namespace

TEST_F(StartupFolder, PlayerCountRaisedToTheHighestOrganisationId) {
    SetProgramFolder();
    g_leagueFolder = "L.LG";
    std::filesystem::create_directory(m_temp.Path() + "/L.LG");
    WriteSmallLeague(6, 6, 2);

    EXPECT_STREQ(ReadLeagueData(), "");
    ASSERT_NE(g_league, nullptr);
    EXPECT_EQ(g_league->m_teamCount, 2);
    EXPECT_EQ(ReadPlayerCount(), 6);
    ASSERT_EQ(g_allPlayers.GetSize(), 6);
    EXPECT_STREQ(g_allPlayers[1]->m_lastName, "Marsh");

    // Shut-down writes every player and the league; record 0 holds the count.
    g_league->m_year = 2003;
    WriteLeague();
    EXPECT_EQ(g_league, nullptr);
    EXPECT_EQ(g_allPlayers.GetSize(), 0);
    std::string players = Read("L.LG/players.dat");
    ASSERT_EQ(players.size(), 7u * 11736);
    EXPECT_EQ(CountAt0(players), 6);
    CLeague back;
    g_league = &back;
    back.Load();
    EXPECT_EQ(back.m_year, 2003);
    g_league = nullptr;
}

// A damaged league is refused with the path of the file, before anything is
// written: every file stays as it was and nothing of it stays loaded.
TEST_F(StartupFolder, DamagedLeaguesAreRefusedAndLeftAsTheyWere) {
    SetProgramFolder();
    g_leagueFolder = "L.LG";
    const std::string folder = m_temp.Path() + "/L.LG";
    auto patch = [&](const char* name, long long at, std::initializer_list<unsigned char> bytes) {
        std::fstream file(folder + "/" + name, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(at);
        for (unsigned char b : bytes) file.put(static_cast<char>(b));
    };
    // A new file of the league folder: zeros, with the bytes at their place.
    auto make = [&](const char* name, long long size, long long at, std::initializer_list<unsigned char> bytes) {
        std::ofstream(folder + "/" + name, std::ios::binary) << std::string(static_cast<size_t>(size), '\0');
        patch(name, at, bytes);
    };
    struct Case {
        const char* name;
        std::function<void()> damage;
        const char* file;
    };
    const Case cases[] = {
        {"players.dat cut to its count", [&] { std::filesystem::resize_file(folder + "/players.dat", 4); }, "players.dat"},
        {"a count beyond the records", [&] { WritePlayerCount(32767); }, "players.dat"},
        {"an organisation id beyond the records", [&] { WriteSmallLeague(6, 9, 6); }, "players.dat"},
        {"a pitcher's rating out of range", [&] { patch("players.dat", 4 * 11736 + 3152 + 8 + 7, {0x7F}); }, "players.dat"},
        {"a player not at his record", [&] { patch("players.dat", 4 * 11736 + 1958, {9, 0}); }, "players.dat"},
        {"a team count of 1000", [&] { patch("league.dat", 42, {0xE8, 0x03}); }, "league.dat"},
        {"a ticket price of 1179660", [&] { patch("Teams.dat", 3000 + 2022, {0x12}); }, "Teams.dat"},
        {"Teams.dat without team 2", [&] { std::filesystem::resize_file(folder + "/Teams.dat", 2 * 3000); }, "Teams.dat"},
        {"a retired count beyond the records", [&] { make("retired.dat", 11736 * 2, 0, {2}); }, "retired.dat"},
        {"a retired player's bats", [&] { make("retired.dat", 11736 * 2, 0, {1}); }, "retired.dat"},
        {"a record below 0", [&] { make("records.dat", 96, 3, {0x80}); }, "records.dat"},
        {"a record's average not a number", [&] { make("records.dat", 96 * 30, 96 * 29 + 8, {0, 0, 0, 0, 0, 0, 0xF8, 0x7F}); },
         "records.dat"},
        {"a team record's holder beyond the ids", [&] { make("records.dat", 143424, 9024 + 88, {0, 0, 1}); }, "records.dat"},
        {"a record's month 13", [&] { make("records.dat", 200, 96 + 80, {13}); }, "records.dat"},
        {"a park's home-run factor of 10000", [&] { WritePark(2, [](CPark& p) { p.m_hrVsRightFactor = 10000; }); },
         "Park.dat"},
        {"a park factor of -100", [&] { WritePark(35, [](CPark& p) { p.m_avgVsLeftFactor = -100; }); }, "Park.dat"},
        {"a park's surface 2", [&] { WritePark(1, [](CPark& p) { p.m_surface = 2; }); }, "Park.dat"},
        {"a game id below 0", [&] { WriteGame(3, [](CScheduledGame& g) { g.m_gameId = -1; }); }, "schedule.dat"},
        {"a team playing itself", [&] { WriteGame(3, [](CScheduledGame& g) { g.m_visitorTeam = 1; }); }, "schedule.dat"},
        {"a later day's result",
         [&] {
             WriteGame(3, [](CScheduledGame& g) {
                 g.m_played = 1;
                 g.m_homeRuns = 200;
             });
         },
         "schedule.dat"},
        {"Teams.dat removed", [&] { std::filesystem::remove(folder + "/Teams.dat"); }, "Teams.dat"},
        {"Park.dat removed", [&] { std::filesystem::remove(folder + "/Park.dat"); }, "Park.dat"},
        {"Park.dat emptied", [&] { std::filesystem::resize_file(folder + "/Park.dat", 0); }, "Park.dat"},
        {"Park.dat cut before team 2's park", [&] { std::filesystem::resize_file(folder + "/Park.dat", 2 * 140); },
         "Park.dat"},
        {"Park.dat cut before the minor leagues' park",
         [&] { std::filesystem::resize_file(folder + "/Park.dat", 31 * 140); }, "Park.dat"},
        {"a home park at an empty place", [&] { patch("Teams.dat", 3000 + 2036, {5}); }, "Park.dat"},
        {"a home park at place 0", [&] { patch("Teams.dat", 2 * 3000 + 2036, {0}); }, "Park.dat"},
        {"schedule.dat removed", [&] { std::filesystem::remove(folder + "/schedule.dat"); }, "schedule.dat"},
        {"schedule.dat emptied", [&] { std::filesystem::resize_file(folder + "/schedule.dat", 0); }, "schedule.dat"},
        {"schedule.dat cut at day 200",
         [&] { std::filesystem::resize_file(folder + "/schedule.dat", 200 * 504); }, "schedule.dat"},
        {"schedule.dat cut within its last day",
         [&] { std::filesystem::resize_file(folder + "/schedule.dat", 366 * 504 - 1); }, "schedule.dat"},
        {"the all-star game's id between two teams",
         [&] { WriteGame(3, [](CScheduledGame& g) { g.m_gameId = 5000; }); }, "schedule.dat"},
        {"the all-star game's id between an all-star team and a team",
         [&] { WriteGame(3, [](CScheduledGame& g) { g.m_gameId = 5000, g.m_homeTeam = 3; }); }, "schedule.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        WriteSmallLeague(6, 6, 6);
        c.damage();
        const char* files[] = {"players.dat", "league.dat", "Teams.dat", "retired.dat", "records.dat", "Park.dat",
                               "schedule.dat"};
        std::vector<std::string> before;
        for (const char* f : files) before.push_back(Read((std::string("L.LG/") + f).c_str()));
        const CString refused = ReadLeagueData();
        EXPECT_NE(std::string(refused.c_str()).find(c.file), std::string::npos) << refused.c_str();
        EXPECT_EQ(g_league, nullptr);
        EXPECT_EQ(g_allPlayers.GetSize(), 0);
        WriteLeague();  // a shut-down after a refusal has nothing to write
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_TRUE(Read((std::string("L.LG/") + files[i]).c_str()) == before[i]) << files[i];
    }
}

TEST_F(StartupFolder, AFolderWithoutLeagueFilesReadsEmpty) {
    SetProgramFolder();
    g_leagueFolder = "L.LG";
    std::filesystem::create_directory(m_temp.Path() + "/L.LG");
    EXPECT_STREQ(ReadLeagueData(), "");
    EXPECT_EQ(g_allPlayers.GetSize(), 0);
    EXPECT_EQ(g_injuryTypes.GetSize(), 0);  // no injury.txt
}
