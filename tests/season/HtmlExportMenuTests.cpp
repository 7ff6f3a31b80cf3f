#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/files/Path.h"
#include "season/LeagueScreen.h"
#include "tests/season/SeasonFixture.h"

namespace {

constexpr int kHtmlReport = 9;  // MASTER HTML REPORT of the league reports

void SetHtmlFolder(const std::string& folder) {
    std::memset(g_league->m_htmlFolder, 0, sizeof g_league->m_htmlFolder);
    std::memcpy(g_league->m_htmlFolder, folder.data(), std::min(folder.size(), sizeof g_league->m_htmlFolder - 1));
}

}  // namespace

// The master HTML report from the league's reports: Continue on its options,
// then either one message of success or one of failure, never both.
TEST_F(SeasonTest, MasterHtmlReportSaysCompleteOnlyWhenTheSiteWasWritten) {
    LoadSmallLeague();
    SetHtmlFolder("site\\2001");
    backend.Click(275, 500).Key(VK_RETURN);
    ShowLeagueReport(nullptr, kHtmlReport);
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_TRUE(std::filesystem::is_regular_file(ResolvePath(g_appFolder + "site\\2001\\league.htm")));

    { std::ofstream blocker(ResolvePath(g_appFolder + "blocker")); }
    SetHtmlFolder("blocker\\site");
    // The failure's message is closed; an "Export complete" after it would
    // wait for a key that is not there.
    backend.Click(275, 500).Key(VK_RETURN);
    ShowLeagueReport(nullptr, kHtmlReport);
    EXPECT_TRUE(backend.ScriptDone());
}
