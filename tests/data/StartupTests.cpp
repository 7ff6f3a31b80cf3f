#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "data/Injury.h"
#include "data/League.h"
#include "data/Player.h"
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

TEST_F(StartupFolder, PlayerCountRaisedToTheHighestOrganisationId) {
    SetProgramFolder();
    g_leagueFolder = "L.LG";
    std::filesystem::create_directory(m_temp.Path() + "/L.LG");
    CLeague league;
    league.m_teamCount = 2;
    g_league = &league;
    league.Save();
    CTeam team;
    team.m_organization[0] = 3;
    team.m_organization[10] = 0;  // an empty slot is no player
    team.Save(1);
    team.m_organization[0] = 2;
    team.m_organization[249] = 6;
    team.Save(2);
    CPlayer player;
    player.m_id = 2;
    CopyToField("Marsh", player.m_lastName, 15);
    player.Save(2);
    WritePlayerCount(2);
    g_league = nullptr;

    ReadLeague();
    ASSERT_NE(g_league, nullptr);
    EXPECT_EQ(g_league->m_teamCount, 2);
    EXPECT_EQ(ReadPlayerCount(), 6);
    ASSERT_EQ(g_allPlayers.GetSize(), 6);
    EXPECT_STREQ(g_allPlayers[1]->m_lastName, "Marsh");
    EXPECT_EQ(g_allPlayers[5]->m_id, 0);  // beyond the end of the file: as constructed

    // Shut-down writes every player and the league; record 0 holds the count.
    g_allPlayers[5]->m_id = 6;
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

TEST_F(StartupFolder, CountAboveTheOrganisationsIsKept) {
    SetProgramFolder();
    g_leagueFolder = "L.LG";
    std::filesystem::create_directory(m_temp.Path() + "/L.LG");
    WritePlayerCount(4);
    ReadLeague();  // no league.dat: no teams, the count stands
    EXPECT_EQ(g_allPlayers.GetSize(), 4);
    EXPECT_EQ(g_injuryTypes.GetSize(), 0);  // no injury.txt
}

TEST_F(StartupFolder, DamagedCountReadsNoMoreThanTheLargestId) {
    SetProgramFolder();
    g_leagueFolder = "L.LG";
    std::filesystem::create_directory(m_temp.Path() + "/L.LG");
    WritePlayerCount(2000000000);
    ReadLeague();
    EXPECT_EQ(g_allPlayers.GetSize(), kMostPlayers);
    g_allPlayers.DeleteAll();
    WritePlayerCount(-5);
    ReadLeague();
    EXPECT_EQ(g_allPlayers.GetSize(), 0);
}

TEST_F(StartupFolder, OnlyTheFortyPossibleTeamsAreScanned) {
    SetProgramFolder();
    g_leagueFolder = "L.LG";
    std::filesystem::create_directory(m_temp.Path() + "/L.LG");
    CLeague league;
    league.m_teamCount = 1000;  // damaged
    g_league = &league;
    league.Save();
    CTeam team;
    team.m_organization[0] = 5;
    team.Save(40);
    team.m_organization[0] = 900;
    team.Save(41);
    g_league = nullptr;
    ReadLeague();
    EXPECT_EQ(g_allPlayers.GetSize(), 5);
}
