#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/InitApp.h"
#include "app/MainMenu.h"
#include "data/Globals.h"
#include "data/League.h"
#include "data/Team.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/files/File.h"
#include "platform/files/Folder.h"
#include "platform/input/InputSource.h"
#include "tests/app/BitmapFile.h"
#include "tests/support/TempFolder.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Mouse.h"

namespace {

namespace fs = std::filesystem;

// A 16 x 16 pointer: a white arrow on black.
void WriteCursorBitmap(const char* path) {
    WriteBitmapFile(path, 16, 16, [](int x, int y) { return (x <= y / 2 && y < 12) ? 0xFFFFFFu : 0u; });
}

// A program folder with the fonts, the pointer's picture and a league folder
// whose league.dat is yet to be written.
class Startup : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories("graphics");
        const fs::path fonts = "/usr/share/fonts/truetype/liberation2";
        fs::copy_file(fonts / "LiberationSerif-Regular.ttf", "graphics/timesm.ttf");
        fs::copy_file(fonts / "LiberationSans-Regular.ttf", "graphics/arialm.ttf");
        fs::copy_file(fonts / "LiberationMono-Regular.ttf", "graphics/courm.ttf");
        WriteCursorBitmap("graphics/Mouse.bmp");
        fs::create_directories("ZOD2000.LG");
        g_mouseCursor.Reset();
        backend.Install();
    }
    void TearDown() override {
        g_mouseCursor.Reset();
        g_leagueFolder = "";
    }

    TempFolder folder;
    CHeadlessBackend backend;
};

TEST_F(Startup, EscOnTheMainMenuQuitsAndTheLeagueIsSaved) {
    {
        std::ofstream setup("setup.dat", std::ios::binary);
        char name[100] = "zod2000.lg";
        setup.write(name, 100);
    }
    backend.Key(VK_ESCAPE);
    EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, 0), 0);
    EXPECT_TRUE(fs::exists("ZOD2000.LG/league.dat"));
    std::ifstream setup("setup.dat", std::ios::binary);
    char name[100] = {};
    setup.read(name, 100);
    EXPECT_STREQ(name, "ZOD2000.LG");
    EXPECT_TRUE(backend.WindowOpen());
    EXPECT_FALSE(backend.SystemCursorShown());
    EXPECT_EQ(g_primarySurface, nullptr);  // everything released
    EXPECT_TRUE(backend.SystemMessages().empty());
}

// Closing the window (or a termination signal) ends the program the way the
// main menu's Quit does, saving the league and the setup.
TEST_F(Startup, ClosingTheWindowQuitsAndTheLeagueIsSaved) {
    {
        std::ofstream setup("setup.dat", std::ios::binary);
        char name[100] = "zod2000.lg";
        setup.write(name, 100);
    }
    backend.Key(VK_DOWN).CloseWindowStep();
    EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, 0), 0);
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_TRUE(fs::exists("ZOD2000.LG/league.dat"));
    EXPECT_EQ(g_primarySurface, nullptr);
    EXPECT_FALSE(QuitRequested());
}

// A second copy on the same program folder would write the same league files:
// it says so and stops before touching anything.
TEST_F(Startup, ASecondCopyOnTheSameFolderSaysSoAndStops) {
    ASSERT_TRUE(TakeFolderLock("trebane.lck"));  // the first copy
    EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, 0), -7);
    ASSERT_EQ(backend.SystemMessages().size(), 1u);
    EXPECT_EQ(backend.SystemMessages()[0], "TREBANE: TREBANE is already running in this folder.");
    EXPECT_FALSE(fs::exists("setup.dat"));
    EXPECT_FALSE(fs::exists("ZOD2000.LG/league.dat"));
}

TEST_F(Startup, NoWindowEndsTheStartWithItsMessageAndWritesNothing) {
    backend.FailWindow(true);
    EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, 0), -1);
    ASSERT_EQ(backend.SystemMessages().size(), 1u);
    EXPECT_EQ(backend.SystemMessages()[0], "InitApp: Error  Init Windows");
    EXPECT_FALSE(fs::exists("setup.dat"));
    EXPECT_FALSE(fs::exists("ZOD2000.LG/league.dat"));
}

TEST_F(Startup, NoMouseWithoutAnInputSourceGivesMinusThree) {
    // The display comes up, the mouse cannot: its step's box, then InitApp's.
    backend.Install();
    SetInputSource(nullptr);
    g_appFolder = CString(fs::current_path().c_str()) + "\\";
    EXPECT_EQ(InitApp(nullptr, 0), -3);
    ShutdownGraphics();
    ASSERT_EQ(backend.SystemMessages().size(), 2u);
    EXPECT_EQ(backend.SystemMessages()[0], "DirectInputCreate: Unknown Error !");
    EXPECT_EQ(backend.SystemMessages()[1], "InitApp: Error InitMouse");
}

TEST_F(Startup, MissingPointerPictureGivesMinusSixWithoutABox) {
    fs::remove("graphics/Mouse.bmp");
    EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, 0), -6);
    EXPECT_TRUE(backend.SystemMessages().empty());
    EXPECT_FALSE(fs::exists("setup.dat"));
    EXPECT_EQ(g_primarySurface, nullptr);
}

}  // namespace

namespace {

// A league whose only team has no market: Teams.dat is refused.
void WriteDamagedLeague(const char* folder) {
    fs::create_directories(folder);
    g_leagueFolder = folder;
    CLeague league;
    league.m_subLeagueCount = 1;
    league.m_teamCount = 1;
    league.Save();
    CTeam team;
    team.m_number = 1;
    team.Save(1);
}

// A league without teams, sound.
void WriteEmptyLeague(const char* folder) {
    fs::create_directories(folder);
    g_leagueFolder = folder;
    CLeague league;
    league.m_subLeagueCount = 1;
    std::strcpy(league.m_name, "Other League");
    league.Save();
}

std::string Bytes(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteSetup(const char* folder) {
    std::ofstream setup("setup.dat", std::ios::binary);
    char name[100] = {};
    std::strcpy(name, folder);
    setup.write(name, 100);
}

}  // namespace

// A refused league still opens the main menu: Continue League, League Setup
// and Exhibition Game say why no league is open, and Load League opens
// another one, which is the one saved at the end. The refused league's files
// stay exactly as they were.
TEST_F(Startup, ARefusedLeagueReachesTheMainMenuAndAnotherLeagueCanBeLoaded) {
    g_appFolder = CString(fs::current_path().c_str()) + "\\";
    WriteDamagedLeague("ZOD2000.LG");
    WriteEmptyLeague("OTHER.LG");
    g_leagueFolder = "";
    WriteSetup("ZOD2000.LG");
    const std::string league = Bytes("ZOD2000.LG/league.dat");
    const std::string teams = Bytes("ZOD2000.LG/Teams.dat");

    backend.Key(VK_RETURN);                          // "The league is damaged :"
    backend.Click(100, 80).Key(VK_RETURN);           // Continue League: the same
    backend.Click(100, 320).Key(VK_RETURN);          // League Setup: the same
    backend.Click(100, 400).Key(VK_RETURN);          // Exhibition Game: the same
    backend.Click(100, 160).Key(VK_DOWN).Key(VK_RETURN);  // Load League, the first: OTHER.LG (from Back)
    backend.KeyDown(VK_ESCAPE);                      // Quit
    EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, 0), 0);
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(Bytes("ZOD2000.LG/league.dat"), league);
    EXPECT_EQ(Bytes("ZOD2000.LG/Teams.dat"), teams);
    EXPECT_EQ(Bytes("setup.dat").substr(0, 9), std::string("OTHER.LG\0", 9));
    EXPECT_EQ(g_league, nullptr);
    EXPECT_EQ(g_primarySurface, nullptr);
}

// setup.dat naming a folder outside the program folder is said at start-up;
// the default league is opened in its place.
TEST_F(Startup, ASetupNamingAFolderOutsideIsSaidAndTheDefaultLeagueOpens) {
    WriteSetup("..\\OUTSIDE.LG");
    backend.Key(VK_RETURN);   // "The league is damaged :" naming setup.dat
    backend.KeyDown(VK_ESCAPE);  // Quit from the main menu
    EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, 0), 0);
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_TRUE(fs::exists("ZOD2000.LG/league.dat"));
    EXPECT_EQ(Bytes("setup.dat").substr(0, 11), std::string("ZOD2000.LG\0", 11));
}

// What a make of a league folder cut short left aside goes when the program
// starts; a league folder stays, whatever it holds.
TEST_F(Startup, WhatACutMakeLeftAsideGoesAtTheStart) {
    fs::create_directories("~New.lg.making/NEWS");
    std::ofstream("~New.lg.making/league.dat") << "cut";
    fs::create_directories("Other.lg");
    std::ofstream("Other.lg/league.dat") << "other";
    backend.Key(VK_ESCAPE);
    EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, 0), 0);
    EXPECT_FALSE(fs::exists("~New.lg.making"));
    EXPECT_TRUE(fs::exists("Other.lg/league.dat"));
}

// A second copy leaves it: the copy running there may be making it.
TEST_F(Startup, ASecondCopyLeavesWhatAMakeHasAside) {
    fs::create_directories("~New.lg.making");
    std::ofstream("~New.lg.making/league.dat") << "being made";
    ASSERT_TRUE(TakeFolderLock("trebane.lck"));  // the first copy
    EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, 0), -7);
    EXPECT_TRUE(fs::exists("~New.lg.making/league.dat"));
}
