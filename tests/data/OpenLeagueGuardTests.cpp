#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "data/Globals.h"
#include "data/League.h"
#include "data/Player.h"
#include "data/Startup.h"
#include "data/Team.h"
#include "platform/files/File.h"
#include "platform/files/Path.h"
#include "platform/files/SaveUnit.h"
#include "platform/files/WriteGuard.h"
#include "tests/fixtures/LeagueFixture.h"
#include "tests/support/FolderBytes.h"

namespace {

std::vector<std::string> g_reported;
void Collect(const std::string& realPath, const char*) {
    std::string lower = realPath;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    g_reported.push_back(lower);
}

}  // namespace

// The league the start reads is the guarded one: a record of it written
// outside a save is refused and reported, with its file, and the file keeps
// what it held; inside a save it is written, and once the league is saved
// and closed its folder is free again.
TEST(OpenLeagueGuard, TheLeagueReadIsGuardedUntilItIsClosed) {
    CBuiltLeague league(CBuiltLeague::SmallPlan());
    ASSERT_TRUE(league.Built());
    const WriteOutsideSaveReport previous = SetWriteOutsideSaveReport(Collect);
    g_reported.clear();
    league.Load();
    ASSERT_TRUE(g_league);
    EXPECT_TRUE(g_reported.empty()) << g_reported.front();

    const auto before = FolderBytes(ResolvePath(g_appFolder + g_leagueFolder));
    ++g_league->m_year;
    g_league->Save();
    CTeam team;
    team.Load(1);
    team.Save(1);
    EXPECT_EQ(FolderBytes(ResolvePath(g_appFolder + g_leagueFolder)), before);
    ASSERT_EQ(g_reported.size(), 2u);
    EXPECT_NE(g_reported[0].find("league.dat"), std::string::npos) << g_reported[0];
    EXPECT_NE(g_reported[1].find("teams.dat"), std::string::npos) << g_reported[1];

    g_reported.clear();
    BeginSaveUnit(g_appFolder + g_leagueFolder);
    g_league->Save();
    team.Save(1);
    EXPECT_TRUE(EndSaveUnit());
    EXPECT_TRUE(g_reported.empty());

    league.Save();
    team.Save(1);
    EXPECT_TRUE(g_reported.empty());
    SetWriteOutsideSaveReport(previous);
}

namespace {

// A part of the program that forgets the rule: it writes a record of the
// open league with the plain file calls, from no screen.
void WritePlayersPlainly() {
    if (FILE* file = FileOpen(LeagueFilePath("players.dat"), "r+b")) {
        std::fputs("spoilt", file);
        std::fclose(file);
    }
}

}  // namespace

// Such a write fails the test that makes it, whoever makes it, outside a
// save and inside one, and the file keeps what it held.
TEST(OpenLeagueGuard, APlainWriteFailsItsTestInsideASaveAndOutside) {
    CBuiltLeague league(CBuiltLeague::SmallPlan());
    ASSERT_TRUE(league.Built());
    league.Load();
    ASSERT_TRUE(g_league);
    const auto before = FolderBytes(ResolvePath(g_appFolder + g_leagueFolder));
    EXPECT_NONFATAL_FAILURE(WritePlayersPlainly(), "not written outside a save");
    BeginSaveUnit(g_appFolder + g_leagueFolder);
    EXPECT_NONFATAL_FAILURE(WritePlayersPlainly(), "not written outside a save");
    EXPECT_TRUE(EndSaveUnit());
    EXPECT_EQ(FolderBytes(ResolvePath(g_appFolder + g_leagueFolder)), before);
}
