/*
 * Runs the whole HTML export into a folder on disk and checks which pages appear, what they
 * contain and how the destination folder is treated. The fixture loads a league, prepares the
 * screen and puts the destination into g_league->m_htmlFolder, which ExportHtmlSite reads and may
 * extend with a backslash. Where a message is expected, the key that closes it must be queued
 * before the export starts; ScriptDone afterwards shows that the queued keys were used up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "data/Player.h"
#include "data/Team.h"
#include "platform/files/Path.h"
#include "reports/HtmlSite.h"
#include "reports/Standings.h"
#include "tests/reports/ReportsTestSupport.h"
#include "tests/support/FolderBytes.h"
#include "tests/support/HeadlessScreen.h"
#include "tests/support/CallerSave.h"

namespace {

class SiteExport : public HeadlessScreenTest {
protected:
    ReportsLeague league;
    std::string site;

    // The league member is built before SetUp runs, so the folder and colours go into a league
    // that is already loaded. They are set in memory only.
    void SetUp() override {
        HeadlessScreenTest::SetUp();
        DrawBackgroundScreen();
        site = league.ProgramFolder() + "/site";
        std::filesystem::create_directories(site);
        SetFolder(site);
        std::strcpy(g_league->m_htmlColors[0], "#000000");
        std::strcpy(g_league->m_htmlColors[1], "#EFEFDF");
        std::strcpy(g_league->m_htmlColors[2], "#0000FF");
    }
    // Needs one byte of the field left over for the ending zero. A failed ASSERT leaves only this
    // helper, not the test that called it, and the field has then already been cleared.
    void SetFolder(const std::string& folder) {
        std::memset(g_league->m_htmlFolder, 0, sizeof g_league->m_htmlFolder);
        ASSERT_LT(folder.size(), sizeof g_league->m_htmlFolder);
        std::memcpy(g_league->m_htmlFolder, folder.data(), folder.size());
    }
    // Returns a set because directory_iterator gives names in no fixed order.
    std::set<std::string> Pages() const {
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(site)) names.insert(e.path().filename().string());
        return names;
    }
};

// Compares the full set of names, so one page too many fails as surely as a missing one.
TEST_F(SiteExport, EveryGroupOffWritesTheHomePageAndTheTeamPagesOnly) {
    std::memset(g_league->m_htmlInclude, 0, sizeof g_league->m_htmlInclude);
    g_league->m_htmlBoxScoreDays = 0;
    ExportHtmlSite();
    std::set<std::string> expected = {"league.htm"};
    for (int n = 1; n <= g_league->m_teamCount; ++n) expected.insert("team" + std::to_string(n) + ".htm");
    EXPECT_EQ(Pages(), expected);
    EXPECT_EQ(std::string(g_league->m_htmlFolder), site + "\\");
    // Used again with its backslash, the folder stays as it is.
    ExportHtmlSite();
    EXPECT_EQ(std::string(g_league->m_htmlFolder), site + "\\");
}

// The include flags are not set here; they stay as the loaded league has them. Pages are looked up
// by name instead of comparing the whole set, since player pages named by id are written too.
TEST_F(SiteExport, EveryGroupOnWritesEveryPageWithEscapedTextAndLinks) {
    {
        CTeam t;
        t.Load(1);
        // Clearing first keeps the tail of a longer old name from staying in the stored field.
        std::memset(t.m_city, 0, sizeof t.m_city);
        std::strcpy(t.m_city, "A&B <x>");
        InCallerSave([&] { t.Save(1); });
    }
    g_allPlayers[1]->m_retired = 1;
    g_league->m_htmlBoxScoreDays = 7;
    g_league->m_currentDay = 10;
    // With no draft pending the home page must not link to rookies.htm, although the page itself
    // is still written.
    g_league->m_rookieDraftPending = 0;
    ExportHtmlSite();
    const auto pages = Pages();
    for (const char* name : {"league.htm", "lfin.htm", "leagueb.htm", "leaguep.htm", "leaguef.htm", "standr.htm",
                             "next10.htm", "agents.htm", "rookies.htm", "box.htm", "lnews.htm", "linj.htm", "ltrans.htm",
                             "lhistory.htm", "lnohit.htm", "l3hr.htm", "l6h.htm", "l15k.htm", "l50hr.htm", "l20w.htm",
                             "records.htm", "lead0.htm", "lead1.htm"})
        EXPECT_TRUE(pages.count(name)) << name;
    for (int n = 1; n <= g_league->m_teamCount; ++n)
        for (const char* form : {"team%d.htm", "team%db.htm", "team%df.htm", "team%dp.htm", "team%dm.htm", "team%dfi.htm",
                                 "tnews%d.htm", "tdev%d.htm", "tinj%d.htm", "ttrans%d.htm", "this%d.htm"}) {
            char name[32];
            std::snprintf(name, sizeof name, form, n);
            EXPECT_TRUE(pages.count(name)) << name;
        }
    EXPECT_TRUE(pages.count(std::to_string(g_allPlayers[0]->m_id) + ".htm"));
    // Player 1 was retired above and gets no page, while players 0 and 2 around him do.
    EXPECT_FALSE(pages.count(std::to_string(g_allPlayers[1]->m_id) + ".htm"));
    EXPECT_TRUE(pages.count(std::to_string(g_allPlayers[2]->m_id) + ".htm"));
    // A team name with markup characters shows as text on every page.
    for (const char* page : {"/team1.htm", "/league.htm", "/standr.htm", "/leagueb.htm"}) {
        const std::string html = FileText(site + page);
        EXPECT_NE(html.find("A&amp;B &lt;x&gt;"), std::string::npos) << page;
        EXPECT_EQ(html.find("<x>"), std::string::npos) << page;
    }
    const std::string home = FileText(site + "/league.htm");
    // The searched text stops before the closing quote, so whatever the page puts between the name
    // and the quote does not matter.
    for (const char* target : {"href=\"team1.htm", "href=\"leagueb.htm", "href=\"box.htm", "href=\"next10.htm",
                               "href=\"lead0.htm", "href=\"lead1.htm", "href=\"records.htm", "href=\"lnews.htm"})
        EXPECT_NE(home.find(target), std::string::npos) << target;
    EXPECT_EQ(home.find("href=\"rookies.htm"), std::string::npos);
    const std::string teamPage = FileText(site + "/team2.htm");
    for (const char* target : {"href=\"team2b.htm", "href=\"team2p.htm", "href=\"team2f.htm", "href=\"team2m.htm",
                               "href=\"team2fi.htm", "href=\"tnews2.htm", "href=\"this2.htm"})
        EXPECT_NE(teamPage.find(target), std::string::npos) << target;
}

TEST_F(SiteExport, AMissingFolderIsMadeWithTheFoldersAboveIt) {
    SetFolder(league.ProgramFolder() + "/web/site");
    EXPECT_TRUE(ExportHtmlSite());
    EXPECT_TRUE(backend.ScriptDone());  // no message
    EXPECT_TRUE(std::filesystem::is_regular_file(league.ProgramFolder() + "/web/site/league.htm"));
}

TEST_F(SiteExport, AFolderThatCannotBeMadeIsReportedAndNothingIsWritten) {
    { std::ofstream blocker(league.ProgramFolder() + "/blocker"); }
    // A folder cannot be made below a plain file, so the export has to fail here. The ofstream
    // above is closed by its own block before this.
    SetFolder(league.ProgramFolder() + "/blocker/site");
    backend.Key(VK_RETURN);
    EXPECT_FALSE(ExportHtmlSite());
    EXPECT_TRUE(backend.ScriptDone());  // one message, closed
    EXPECT_TRUE(std::filesystem::is_regular_file(league.ProgramFolder() + "/blocker"));
    Screenshot("html_export_folder_not_made");
}

// Pages written into a league's folder would land there outside its saves:
// a destination in a league's folder, however it is spelled, is refused with
// a message, and nothing is written.
TEST_F(SiteExport, ADestinationInALeagueFolderIsRefused) {
    const std::string leagueFolder = g_leagueFolder.c_str();
    std::string lower = leagueFolder;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Taken once before the loop, so each refused spelling is measured against the same untouched
    // state.
    const auto before = FolderBytes(league.ProgramFolder());
    // The spellings are the folder itself, a lower-case path to a folder inside it, and a path
    // that enters site and comes back out through "..".
    for (const std::string& folder : {leagueFolder, lower + "\\news\\site", "site\\..\\" + leagueFolder + "\\web"}) {
        SCOPED_TRACE(folder);
        SetFolder(folder);
        backend.Key(VK_RETURN);
        EXPECT_FALSE(ExportHtmlSite());
        EXPECT_TRUE(backend.ScriptDone());  // one message, closed
        EXPECT_TRUE(FolderBytes(league.ProgramFolder()) == before);
    }
    EXPECT_FALSE(std::filesystem::exists(league.PathOf("web")));
    EXPECT_FALSE(std::filesystem::exists(league.PathOf("news/site")));
}

// A destination is kept whole, up to the field's full width: the pages go
// into the folder it names, never beside it in the folder above, and the
// field keeps the backslash the export adds only where there is room for it.
TEST_F(SiteExport, ADestinationOfTheFieldsFullWidthIsKeptWhole) {
    // The field holds 40 characters. A name of 39 leaves room for the backslash, which then takes
    // the last byte; with "y" added the name fills the field and no backslash is stored.
    const std::string name = "SITE" + std::string(35, 'x');  // 39 characters
    struct Case {
        std::string field;   // the destination as the field holds it
        std::string folder;  // where the pages go, in the program folder
        std::string after;   // the field after the export
    } const cases[] = {
        {name, name, name + "\\"},
        {name + "\\", name, name + "\\"},
        {name + "y", name + "y", name + "y"},
    };
    std::string program = static_cast<const char*>(g_appFolder);
    std::replace(program.begin(), program.end(), '\\', '/');
    // Counts pages lying directly in the program folder. If the separator were lost, a page would
    // land there under the folder's name joined to its own.
    auto pagesBeside = [&] {
        int pages = 0;
        for (const auto& e : std::filesystem::directory_iterator(program)) pages += e.path().extension() == ".htm";
        return pages;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        ASSERT_LE(c.field.size(), sizeof g_league->m_htmlFolder);
        // SetFolder refuses a value of the full 40 characters, so the field is filled directly,
        // without an ending zero in that case.
        std::memset(g_league->m_htmlFolder, 0, sizeof g_league->m_htmlFolder);
        std::memcpy(g_league->m_htmlFolder, c.field.data(), c.field.size());
        EXPECT_TRUE(ExportHtmlSite());
        EXPECT_TRUE(backend.ScriptDone());  // no message
        EXPECT_TRUE(std::filesystem::is_regular_file(program + c.folder + "/league.htm"));
        EXPECT_EQ(pagesBeside(), 0);
        // strnlen stops at the field's end, because a full field has no zero to stop at.
        EXPECT_EQ(std::string(g_league->m_htmlFolder, strnlen(g_league->m_htmlFolder, sizeof g_league->m_htmlFolder)), c.after);
        // The first two cases name the same folder; removing it makes the second one create its
        // pages anew.
        std::filesystem::remove_all(program + c.folder);
    }
}

// The folder a league starts with needs no drive: it is made in the program
// folder.
TEST_F(SiteExport, TheDefaultFolderLiesInTheProgramFolder) {
    // Loading again replaces the destination that SetUp put in with the one stored for the league.
    g_league->Load();
    EXPECT_TRUE(ExportHtmlSite());
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_TRUE(std::filesystem::is_regular_file(ResolvePath(g_appFolder + "TREBANESITE\\league.htm")));
}

}  // namespace
