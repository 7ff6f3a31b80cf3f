#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "data/Globals.h"
#include "data/League.h"
#include "data/Player.h"
#include "data/Startup.h"
#include "data/Team.h"
#include "platform/files/SaveUnit.h"
#include "platform/files/WriteGuard.h"
#include "tests/fixtures/LeagueFixture.h"

namespace {

std::vector<std::string> g_reported;
void Collect(const std::string& realPath, const char*) {
    std::string lower = realPath;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    g_reported.push_back(lower);
}

}  // namespace

// The league the start reads is the guarded one: a record of it written
// outside a save is reported, with its file; inside a save it is not, and
// once the league is saved and closed its folder is free again.
TEST(OpenLeagueGuard, TheLeagueReadIsGuardedUntilItIsClosed) {
    CBuiltLeague league(CBuiltLeague::SmallPlan());
    ASSERT_TRUE(league.Built());
    const WriteOutsideSaveReport previous = SetWriteOutsideSaveReport(Collect);
    g_reported.clear();
    league.Load();
    ASSERT_TRUE(g_league);
    EXPECT_TRUE(g_reported.empty()) << g_reported.front();

    g_league->Save();
    CTeam team;
    team.Load(1);
    team.Save(1);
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
