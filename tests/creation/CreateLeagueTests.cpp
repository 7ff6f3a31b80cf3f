#include <cstring>
#include <fstream>
#include <sstream>

#include "app/MainMenu.h"
#include "data/Player.h"
#include "platform/files/Folder.h"
#include "season/ScheduleScreen.h"
#include "season/Standings.h"
#include "setup/CreateLeagueScreen.h"
#include "setup/LeagueFolders.h"
#include "tests/season/SeasonFixture.h"
#include "ui/helpers/Helpers.h"

namespace {

// The open league is a small built one; the two templates lie beside it in
// create\2000 and create\1999, as the staging writes them.
class CreateLeagueTest : public SeasonTest {
protected:
    void SetUp() override {
        SeasonTest::SetUp();
        LoadSmallLeague();
        for (const auto& [folder, year] : {std::pair{"create\\2000", 2000}, std::pair{"create\\1999", 1999}}) {
            CLeaguePlan plan = CBuiltLeague::SmallPlan(year);
            plan.folder = folder;
            plan.year = year;
            plan.scheduleGames = 20;
            plan.replayMode = year == 1999;
            ASSERT_TRUE(BuildTemplateLeague(plan));
        }
        m_templatePlayers = TemplatePlayerCount();
        m_openFolder = g_leagueFolder;
    }

    int TemplatePlayerCount() {
        const CString saved = g_leagueFolder;
        g_leagueFolder = "create\\2000";
        const int count = ReadPlayerCount();
        g_leagueFolder = saved;
        return count;
    }

    std::string FileText(const std::string& relative) {
        std::ifstream in(m_league->ProgramFolder() + "/" + relative, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static CString LeagueName() { return CString(g_league->m_name, static_cast<int>(strnlen(g_league->m_name, 25))); }

    int m_templatePlayers = 0;
    CString m_openFolder;
};

TEST(LeagueNames, OnlyNamesThatStayOnePlainFolderAreTaken) {
    struct Case {
        const char* name;
        bool safe;
    } const cases[] = {
        {"Zod League", true},          {"My-League_2.0", true},   {"", false},       {"../x", false},
        {"a/b", false},                {"a\\b", false},           {"..", false},     {"x..y", false},
        {"abcdefghijklmnopqrstuvwxy", true}, {"abcdefghijklmnopqrstuvwxyz", false}, {"C:League", false},
        {"Star*", false},              {"Caf\xE9", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsSafeLeagueName(c.name), c.safe) << "\"" << c.name << "\"";
}

TEST_F(CreateLeagueTest, StandardLeaguesFromTheMainMenuToAWeekOfGames) {
    struct Case {
        int buttonX;
        const char* name;
        int year;
        int replay;
    } const cases[] = {{200, "Career One", 2000, 0}, {575, "Replay One", 1999, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Create League, the standard button, a refused name and then a good
        // one, no draft; then Continue League and back, and Quit.
        backend.Click(100, 240).Click(c.buttonX, 285);
        backend.Type("../x").Key(VK_RETURN).Key(VK_RETURN);
        backend.Type(c.name).Key(VK_RETURN).Key(VK_ESCAPE);
        backend.Key(VK_RETURN).Key(VK_ESCAPE).KeyDown(VK_ESCAPE);
        RunMainMenu();
        EXPECT_TRUE(backend.ScriptDone());
        EXPECT_EQ(g_leagueFolder, CString(c.name) + ".lg");
        EXPECT_EQ(LeagueName(), CString(c.name));
        EXPECT_EQ(g_league->m_year, c.year);
        EXPECT_EQ(g_league->m_replayMode, c.replay);
        EXPECT_EQ(g_allPlayers.GetSize(), m_templatePlayers);
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) EXPECT_EQ(g_allPlayers[i]->m_id, i + 1);
        for (const char* sub : {"NEWS", "BOX", "EXPIMP"})
            EXPECT_EQ(FileText(std::string(c.name) + ".lg/" + sub + "/info.txt"), "INFO\n");
        EXPECT_FALSE(IsFolder(g_appFolder + "../x.lg"));
        SimulateAWeek();
    }
}

TEST_F(CreateLeagueTest, AnExistingLeagueIsNeverOverwrittenAndTheOpenLeagueStays) {
    const CString open = g_leagueFolder;
    ASSERT_TRUE(CreateFolder(g_appFolder + "Taken.lg"));
    // Create League, career, the name in use: the message, then Cancel.
    backend.Click(100, 240).Click(200, 285).Type("TAKEN").Key(VK_RETURN).Key(VK_RETURN).KeyDown(VK_ESCAPE);
    RunMainMenu();
    EXPECT_EQ(g_leagueFolder, open);
    EXPECT_FALSE(IsFile(g_appFolder + "Taken.lg\\league.dat"));
}

TEST_F(CreateLeagueTest, AnIncompleteTemplateIsRefusedBeforeAFolderIsMade) {
    const CString open = g_leagueFolder;
    std::remove((m_league->ProgramFolder() + "/create/1999/records.dat").c_str());
    CCreateLeagueScreen screen;
    backend.Type("Broken").Key(VK_RETURN).Key(VK_RETURN);
    screen.CreateStandardLeague(2);
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(g_leagueFolder, open);
    EXPECT_FALSE(IsFolder(g_appFolder + "Broken.lg"));
}

}  // namespace

namespace {

TEST_F(CreateLeagueTest, DialogPanelsAndTheirSettings) {
    CCreateLeagueScreen screen;
    Screenshot("create_league_choice");
    ASSERT_EQ(screen.Buttons().GetSize(), 5);
    EXPECT_EQ(CString(screen.Buttons()[3]->Caption()), "Historic League");
    // Custom League; one league; 15 teams in division 1 (kept at 10), letters
    // in division 2 (0); three divisions; fictional players; Cancel.
    backend.Click(200, 365).Click(200, 115);
    backend.Click(200, 155).Type("15").Key(VK_RETURN).Click(200, 185).Type("ab").Key(VK_RETURN);
    backend.Click(500, 115).Click(200, 315);
    backend.KeyDown(VK_ESCAPE);
    screen.Run();
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(screen.m_customShown, 1);
    EXPECT_EQ(screen.m_leagueCount, 1);
    EXPECT_EQ(screen.m_teamsPerDivision[0][0], 10);
    EXPECT_EQ(screen.m_teamsPerDivision[0][1], 0);
    EXPECT_EQ(screen.m_divisionCount, 3);
    EXPECT_EQ(screen.m_playersChoice, 1);
    screen.Draw();
    Screenshot("create_league_custom");
    // One league: three division buttons, the other settings, CONTINUE, Cancel.
    EXPECT_EQ(screen.Buttons().GetSize(), 2 + 3 + 3 + 2);
}

}  // namespace

namespace {

TEST_F(CreateLeagueTest, CustomLeagueOfGenericTeamsWithoutPlayers) {
    CCreateLeagueScreen screen;
    screen.m_leagueCount = 1;
    screen.m_divisionCount = 1;
    screen.m_teamsPerDivision[0][0] = 4;
    screen.m_playersChoice = 2;
    screen.m_blankRecordBook = 1;
    screen.m_startingYear = 2001;
    backend.Type("Small Custom").Key(VK_RETURN);
    // Made whole, the league says once that its schedule is still to be made.
    EXPECT_THROW(screen.CreateCustomLeague(), CScriptExhausted);
    EXPECT_TRUE(MessageBoxShows(kNoGamesFirstLine, kNoGamesSecondLine));
    backend.Key(VK_RETURN);
    EXPECT_FALSE(AnyGameLeftToPlay());
    EXPECT_EQ(g_leagueFolder, CString("Small Custom.lg"));
    EXPECT_EQ(g_league->m_teamCount, 4);
    EXPECT_EQ(g_league->m_subLeagueCount, 1);
    EXPECT_EQ(g_league->m_currentDay, 91);
    EXPECT_EQ(g_league->m_year, 2001);
    EXPECT_EQ(g_league->m_weekday, 7) << "April 1, 2001 was a Sunday";
    EXPECT_EQ(g_league->m_playoffRoundCount, 0);
    EXPECT_EQ(g_league->m_replayMode, 0);
    EXPECT_EQ(CString(g_league->m_subLeagues[0].m_name), "League 1");
    EXPECT_EQ(g_league->m_subLeagues[0].m_firstTeam, 1);
    EXPECT_EQ(g_league->m_subLeagues[0].m_lastTeam, 4);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(CString(Team(n)->m_city), "Team " + IntToText(n));
        EXPECT_EQ(CString(Team(n)->m_abbreviation), "T" + IntToText(n));
        EXPECT_EQ(Team(n)->m_homePark, 31);
        EXPECT_EQ(g_league->m_subLeagues[0].m_teamNumbers[0][n - 1], n);
    }
    EXPECT_EQ(ReadPlayerCount(), 0);
    EXPECT_EQ(g_allPlayers.GetSize(), 0);
    EXPECT_FALSE(IsFile(g_appFolder + "Small Custom.lg\\records.dat")) << "a blank record book";
    for (int d = 1; d <= 365; ++d)
        for (const CScheduledGame& g : Day(d).m_games) ASSERT_EQ(g.m_gameId, 0);
}

// The template's calendar is its own year's; a league of another year, whose
// draft resets the season to the opening day, shows that year's weekdays.
TEST_F(CreateLeagueTest, ACustomLeagueKeepsTheWeekdaysOfItsOwnYear) {
    struct Case {
        int year;
        int openingWeekday;  // 1 Monday .. 7 Sunday
    } const cases[] = {{1985, 1}, {2001, 7}, {1996, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        CCreateLeagueScreen screen;
        screen.m_leagueCount = 1;
        screen.m_divisionCount = 1;
        screen.m_teamsPerDivision[0][0] = 4;
        screen.m_startingYear = c.year;
        backend.Type(("Days " + std::to_string(c.year)).c_str()).Key(VK_RETURN);
        backend.Key(VK_RETURN);  // the schedule is still to be made
        screen.CreateCustomLeague();
        EXPECT_TRUE(backend.ScriptDone());
        ASSERT_EQ(g_leagueFolder, CString(("Days " + std::to_string(c.year) + ".lg").c_str()));
        EXPECT_EQ(g_league->m_weekday, c.openingWeekday);
        for (int n = 1; n <= 365; ++n) {
            const CScheduleDay day = Day(n);
            ASSERT_EQ(day.m_weekday, Weekday(c.year, day.m_month, day.m_dayOfMonth)) << "day " << n;
        }
    }
}

TEST_F(CreateLeagueTest, ContinueRefusesStructuresThatCannotBeBuilt) {
    struct Case {
        int leagues, divisions;
        int teams[2][3];
        int messages;
    } const cases[] = {
        {1, 2, {{5, 4, 0}, {0, 0, 0}}, 1},          // odd league
        {2, 3, {{10, 10, 10}, {10, 10, 10}}, 1},    // 60 teams
        {2, 3, {{10, 10, 9}, {10, 10, 10}}, 2},     // odd and too many
        {1, 1, {{0, 0, 0}, {0, 0, 0}}, 1},          // no teams
        {1, 2, {{-2, 4, 0}, {0, 0, 0}}, 1},         // a negative count
    };
    for (const Case& c : cases) {
        CCreateLeagueScreen screen;
        screen.m_customShown = 1;
        screen.m_leagueCount = c.leagues;
        screen.m_divisionCount = c.divisions;
        std::memcpy(screen.m_teamsPerDivision, c.teams, sizeof c.teams);
        screen.Draw();
        // CONTINUE, each message closed, then Cancel.
        backend.Click(400, 475);
        for (int m = 0; m < c.messages; ++m) backend.Key(VK_RETURN);
        backend.Click(400, 510);
        screen.Run();
        EXPECT_TRUE(backend.ScriptDone()) << c.teams[0][0];
        EXPECT_EQ(g_leagueFolder, CString(m_openFolder));
    }
}

}  // namespace
