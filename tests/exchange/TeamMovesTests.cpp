// A club's moves across the copies of an internet league: its team file, as
// a copy exports it and the others take it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/WriteGuard.h"
#include "tests/exchange/ExchangeFixture.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> g_outsideASave;
void CollectOutsideASave(const std::string& realPath, const char* what) {
    g_outsideASave.push_back(realPath + " " + what);
}

// A league made by hand may lack its exchange folder. A club's export makes
// it inside the export's own save, as every change of the league is made,
// and writes nothing of the league outside a save.
TEST_F(ExchangeTest, AClubsExportMakesAMissingExchangeFolderInsideItsSave) {
    const fs::path folder = fs::path(ResolvePath(g_appFolder + g_leagueFolder)) / "EXPIMP";
    fs::remove_all(folder);
    g_outsideASave.clear();
    const WriteOutsideSaveReport previous = SetWriteOutsideSaveReport(CollectOutsideASave);
    CTeam team;
    team.Load(1);
    backend.Key(VK_RETURN);  // "Export done :"
    team.Export();
    SetWriteOutsideSaveReport(previous);
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_TRUE(g_outsideASave.empty()) << g_outsideASave.front();
    EXPECT_TRUE(fs::exists(folder / "TEAM1.EXP"));
}

}  // namespace
