#include <cstring>
#include <fstream>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "app/MainMenu.h"
#include "data/Park.h"
#include "data/Player.h"
#include "data/RecordChecks.h"
#include "data/RecordCodec.h"
#include "data/Startup.h"
#include "platform/files/Folder.h"
#include "platform/files/Path.h"
#include "platform/files/SaveUnit.h"
#include "season/ScheduleScreen.h"
#include "season/SeasonDriver.h"
#include "season/Standings.h"
#include "setup/CreateLeagueScreen.h"
#include "setup/FreeAgentPoolScreen.h"
#include "setup/LeagueFolders.h"
#include "setup/LeagueLoading.h"
#include "setup/ParkEditorScreen.h"
#include "setup/PlayerImport.h"
#include "setup/StructureEditor.h"
#include "team/FreeAgentScreen.h"
#include "team/TransactionsScreen.h"
#include "team/Trades.h"
#include "tests/season/SeasonFixture.h"
#include "tests/support/CallerSave.h"
#include "ui/OneSave.h"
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
        // What the creation and the week wrote passes the load checks.
        EXPECT_TRUE(IsParkFileSound(*g_league));
        EXPECT_TRUE(IsScheduleFileSound(*g_league));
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

// A new league's build whose save is undone reads the league in memory again
// from the new folder: the open league's players, set aside meanwhile, are
// neither read from there nor dropped, and the save that closes the open
// league leaves its folder as it was.
TEST_F(CreateLeagueTest, AnUndoneBuildLeavesTheOpenLeaguesPlayersAlone) {
    namespace fs = std::filesystem;
    const fs::path open = fs::path(m_league->PathOf("league.dat")).parent_path();
    auto openFiles = [&] {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(open))
            if (entry.is_regular_file()) files[entry.path().string()] = FileText(fs::relative(entry.path(), m_league->ProgramFolder()).string());
        return files;
    };
    ASSERT_TRUE(ChangeLeagueAsOneSave([] {}));  // the league in memory is its files
    std::vector<std::vector<unsigned char>> players;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) players.push_back(EncodeRecord(*g_allPlayers[i], CPlayer::RECORD_SIZE));
    const auto before = openFiles();
    const CString folder = "Undone.lg";
    ASSERT_TRUE(MakeLeagueFolder(folder, {"2000", {"league.dat", "players.dat", "teams.dat", "park.dat"}}, "x"));
    ASSERT_TRUE(fs::create_directory(m_league->ProgramFolder() + "/Undone.lg/journal.dat"));
    backend.Key(VK_RETURN);  // OK of the failure
    {
        CNewLeagueBuild build(folder);
        EXPECT_FALSE(RunAsOneSave([] {
            g_league->m_financesOn = 0;
            g_league->Save();
        }));
    }
    EXPECT_TRUE(backend.ScriptDone()) << "the failure was not said";
    ASSERT_EQ(g_allPlayers.GetSize(), static_cast<int>(players.size()));
    for (int i = 0; i < g_allPlayers.GetSize(); ++i)
        ASSERT_TRUE(EncodeRecord(*g_allPlayers[i], CPlayer::RECORD_SIZE) == players[i]) << "player " << i + 1 << " changed";
    EXPECT_TRUE(WriteLeague());
    std::vector<std::string> changed;
    for (const auto& [path, bytes] : openFiles())
        if (!before.count(path) || before.at(path) != bytes) changed.push_back(path);
    EXPECT_EQ(changed, std::vector<std::string>());
}

// A name refused is said in a box larger than the name's own: the screen is
// drawn again before the name is asked once more, so that nothing of the box
// stays around the question.
TEST_F(CreateLeagueTest, ARefusedNameLeavesNothingOfItsMessageAroundTheNextQuestion) {
    CCreateLeagueScreen screen;
    const CSurface clean = *g_primarySurface;
    backend.Type("../x").Key(VK_RETURN).Key(VK_RETURN).KeyDown(VK_ESCAPE);
    screen.CreateStandardLeague(2);
    ASSERT_TRUE(backend.ScriptDone());
    EXPECT_EQ(g_leagueFolder, m_openFolder);
    // The second question's box stands where the first did; everything
    // around it is the screen as it was.
    int changed = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            const bool inQuestion = x >= 250 && x <= 550 && y >= 270 && y <= 360;
            if (!inQuestion) changed += clean.GetPixel(x, y) != g_primarySurface->GetPixel(x, y);
        }
    EXPECT_EQ(changed, 0) << "pixels left of the message box around the question";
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
    EXPECT_TRUE(IsParkFileSound(*g_league));
    EXPECT_TRUE(IsScheduleFileSound(*g_league));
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

// A custom league has no games until Generate Schedule makes them; from there
// it takes the road of every league: a season, a champion, the next year with
// its own schedule, free agency and the draft, and a second season.
TEST_F(CreateLeagueTest, ACustomLeagueAfterGenerateScheduleReachesAChampionAndItsNextSeason) {
    CCreateLeagueScreen screen;
    screen.m_leagueCount = 2;
    screen.m_divisionCount = 1;
    screen.m_teamsPerDivision[0][0] = 4;
    screen.m_teamsPerDivision[1][0] = 4;
    screen.m_playersChoice = 1;
    screen.m_startingYear = 2000;
    backend.Type("Road Custom").Key(VK_RETURN);
    backend.Key(VK_RETURN);  // the schedule is still to be made
    screen.CreateCustomLeague();
    ASSERT_EQ(g_leagueFolder, CString("Road Custom.lg"));
    CSeasonDriver driver;
    driver.RunRookieDraft();
    EXPECT_FALSE(AnyGameLeftToPlay());
    constexpr int kGames = 24;
    Generate(kGames);
    ASSERT_TRUE(AnyGameLeftToPlay());
    for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
    for (int season = 1; season <= 2; ++season) {
        SCOPED_TRACE("season " + std::to_string(season));
        const int year = g_league->m_year;
        ASSERT_TRUE(driver.PlayRegularSeason());
        EXPECT_EQ(g_league->m_year, year) << "the calendar stays in its year";
        for (int t = 1; t <= g_league->m_teamCount; ++t) EXPECT_GE(Team(t)->m_gamesPlayed, kGames) << "team " << t;
        ASSERT_TRUE(driver.PlayPostseason());
        EXPECT_GE(g_league->m_championTeam, 1);
        EXPECT_LE(g_league->m_championTeam, g_league->m_teamCount);
        driver.ProceedToNextSeason();
        EXPECT_EQ(g_league->m_year, year + 1);
        EXPECT_FALSE(g_league->m_seasonOver);
        EXPECT_TRUE(AnyGameLeftToPlay()) << "the new year has its schedule";
        driver.RunFreeAgency();
        driver.RunRookieDraft();
        EXPECT_TRUE(IsScheduleFileSound(*g_league));
        EXPECT_TRUE(ReadLeagueData().IsEmpty()) << "the league loads again";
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

// ---------------------------------------------------------------------------
// Every path that writes team, player or league records leaves a league that
// Load League and start-up read again.

namespace {

const char* const kDatabase = TREBANE_SOURCE_DIR "/tests/fixtures/statsdb1961";

class WrittenLeagueTest : public CreateLeagueTest {
protected:
    // Team n with its organisation in the working list, as a team screen
    // opens it.
    static std::unique_ptr<CTeam> OpenTeam(int n) {
        auto team = std::make_unique<CTeam>();
        team->Load(n);
        team->LoadOrganization();
        return team;
    }
    static int FirstOfOrganisation(int n) {
        const auto team = Team(n);
        for (uint16_t id : team->m_organization)
            if (id != 0) return id;
        return 0;
    }

    // The open league written as the shut-down writes it, then read as Load
    // League and start-up read a league: nothing may be refused, no player
    // stands in two organisations and none of them has retired.
    void ExpectItLoadsAgain(const std::string& what) {
        SCOPED_TRACE(what);
        ASSERT_NE(g_league, nullptr);
        const CString folder = g_leagueFolder;
        ASSERT_TRUE(WriteLeague());
        EXPECT_EQ(LeagueFolderProblem(folder), CString(""));
        EXPECT_EQ(ReadLeagueData(), CString(""));
        ASSERT_NE(g_league, nullptr);
        std::set<int> members;
        for (int t = 1; t <= g_league->m_teamCount; ++t) {
            const auto team = Team(t);
            for (uint16_t id : team->m_organization) {
                if (id == 0) continue;
                EXPECT_TRUE(members.insert(id).second) << "player " << id << " in two organisations";
                ASSERT_LE(id, g_allPlayers.GetSize());
                EXPECT_EQ(g_allPlayers[id - 1]->m_retired, 0) << "retired player " << id << " with team " << t;
            }
        }
        for (int i = 0; i < g_allPlayers.GetSize(); ++i)
            EXPECT_TRUE(IsSoundPlayerRecord(*g_allPlayers[i])) << "player " << i + 1;
    }
};

TEST_F(WrittenLeagueTest, EveryWriterLeavesALeagueThatLoadsAgain) {
    std::ofstream(m_league->ProgramFolder() + "/names.dat") << "BAKER 3\nFISHER 2\n#\n";
    std::ofstream(m_league->ProgramFolder() + "/fnames.dat") << "TOM 1\nJIM 1\n#\n";
    CrtSrand(29);
    struct Row {
        const char* what;
        std::function<void()> write;
    };
    const Row rows[] = {
        {"the park editor", [&] {
             CParkEditorScreen editor(2);
             backend.Click(60, 75).Type("Trebane Field").Key(VK_RETURN).Click(420, 515);
             editor.Run();
         }},
        {"the free-agent editor: Create Player", [&] {
             backend.Click(450, 360).Click(476, 365).Key(VK_ESCAPE).Key(VK_RETURN);  // No: established; CF
             CreateFreeAgent();
         }},
        {"the free-agent editor: Sign, Delete Player", [&] {
             g_league->m_financesOn = 0;
             CFreeAgentPoolScreen screen;
             // Sign, row 1, the first team (Down from Back), Yes.
             backend.Click(50, 585).Key(VK_RETURN).Key(VK_DOWN).Key(VK_RETURN).Key(VK_RETURN);
             backend.Click(150, 585).Key(VK_RETURN).Key(VK_LEFT).Key(VK_RETURN);  // Delete, row 1, Yes (Left from No)
             backend.Click(700, 585);
             screen.Run();
         }},
        {"the one-player import", [&] {
             backend.Type(kDatabase).Key(VK_RETURN).Type("orrja01").Key(VK_RETURN);
             backend.Type("1961").Key(VK_RETURN).Type("1961").KeyDown(VK_RETURN);
             ImportPlayerFromDatabase();
         }},
        {"the team import", [&] {
             auto team = OpenTeam(1);
             backend.Key(VK_RETURN).Key(VK_RETURN);
             team->Export();
             team->Import();
             InCallerSave([&] { team->Save(1); });  // as its screen saves it
         }},
        {"signing a free agent", [&] {
             g_league->m_financesOn = 0;
             auto team = OpenTeam(2);
             CFreeAgentScreen screen(team.get());
             backend.Click(50, 585).Key(VK_RETURN).Key(VK_RETURN).Click(700, 585);  // Sign, row 1, Yes, Back
             screen.Run();
             InCallerSave([&] { team->Save(2); });  // as its screen saves it
         }},
        {"releasing a player", [&] {
             auto team = OpenTeam(2);
             CTransactionsScreen screen(team.get());
             backend.Key(VK_LEFT).Key(VK_RETURN);  // Yes (Left from No)
             screen.Release(FirstOfOrganisation(2));
             InCallerSave([&] { team->Save(2); });  // as its screen saves it
         }},
        {"a trade", [&] {
             CTradeProposal proposal;
             proposal.m_teamA = 1;
             proposal.m_teamB = 3;
             proposal.m_givenByA[0] = FirstOfOrganisation(1);
             proposal.m_givenByB[0] = FirstOfOrganisation(3);
             ExecuteTrade(proposal);
         }},
        {"the structure editor: Add Team", [&] {
             CLeagueStructureScreen editor;
             editor.AddTeam(0, 0);
         }},
        {"the structure editor: Exchange Teams", [&] {
             CLeagueStructureScreen editor;
             backend.Key(VK_RETURN);
             editor.ExchangeTeams(1, 3);
         }},
        {"the structure editor: Add Division, Add Team there", [&] {
             CLeagueStructureScreen editor;
             backend.Type("2").KeyDown(VK_RETURN);
             editor.AddDivision();
             editor.AddTeam(1, 1);
         }},
        {"the structure editor: Delete Team", [&] {
             CLeagueStructureScreen editor;
             backend.Key(VK_LEFT).Key(VK_RETURN).Key(VK_RETURN);  // Yes (Left from No), the players dumped
             editor.DeleteTeam(2);
         }},
        {"the structure editor: Delete Division", [&] {
             CLeagueStructureScreen editor;
             backend.Key(VK_LEFT).Key(VK_RETURN).Key(VK_RETURN);  // Yes (Left from No), the players dumped
             editor.DeleteDivision(1, 1);
         }},
        {"the rollover, free agency and the rookie draft, every amateur retiring", [&] {
             for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
                 CPlayer* p = g_allPlayers[i];
                 if (p->m_isFreeAgent && p->m_experience == 0) p->m_seasonsUnsigned = 4;
             }
             CSeasonDriver driver;
             driver.ProceedToNextSeason();
             driver.RunFreeAgency();
             driver.RunRookieDraft();
         }},
        {"a standard career league", [&] {
             CCreateLeagueScreen screen;
             backend.Type("Written Career").Key(VK_RETURN).Click(450, 358);  // no draft
             screen.CreateStandardLeague(1);
         }},
        {"a standard replay league with the draft", [&] {
             CCreateLeagueScreen screen;
             backend.Type("Written Replay").Key(VK_RETURN).Click(350, 358);  // a draft
             screen.CreateStandardLeague(2);
             CSeasonDriver().RunRookieDraft();
         }},
        {"a custom league of generated players with the draft", [&] {
             CCreateLeagueScreen screen;
             screen.m_leagueCount = 2;
             screen.m_divisionCount = 1;
             screen.m_teamsPerDivision[0][0] = 2;
             screen.m_teamsPerDivision[1][0] = 2;
             screen.m_playersChoice = 1;
             screen.m_startingYear = 2001;
             backend.Type("Written Custom").KeyDown(VK_RETURN);
             backend.Key(VK_RETURN);  // the schedule is still to be made
             screen.CreateCustomLeague();
             CSeasonDriver().RunRookieDraft();
         }},
        {"a custom league of the template's players", [&] {
             CCreateLeagueScreen screen;
             screen.m_leagueCount = 1;
             screen.m_divisionCount = 1;
             screen.m_teamsPerDivision[0][0] = 4;
             screen.m_playersChoice = 0;
             screen.m_startingYear = 2000;
             backend.Type("Written Real").KeyDown(VK_RETURN);
             backend.Key(VK_RETURN);  // the schedule is still to be made
             screen.CreateCustomLeague();
             CSeasonDriver().RunRookieDraft();
         }},
        {"a historic league", [&] {
             CCreateLeagueScreen screen;
             screen.m_startingYear = 1961;
             backend.Type("Written 1961").Key(VK_RETURN).Type(kDatabase).KeyDown(VK_RETURN);
             backend.Key(VK_RETURN);  // the schedule is still to be made
             screen.CreateHistoricLeague();
         }},
        {"every division deleted, then the free-agent editor's Sign", [&] {
             CLeagueStructureScreen editor;
             for (int s = g_league->m_subLeagueCount - 1; s >= 0; --s)
                 for (int d = g_league->m_subLeagues[s].m_divisionCount - 1; d >= 0; --d) {
                     backend.Key(VK_LEFT).Key(VK_RETURN).Key(VK_RETURN);  // Yes, then the message
                     editor.DeleteDivision(s, d);
                 }
             ASSERT_EQ(g_league->m_teamCount, 0);
             CFreeAgentPoolScreen screen;
             ASSERT_GT(screen.m_list->m_rows.GetSize(), 0);
             CPlayer* first = screen.m_list->m_rows[0];
             backend.Click(50, 585).Key(VK_RETURN).Click(700, 585);  // Sign, row 1: no team to choose
             screen.Run();
             EXPECT_EQ(first->m_isFreeAgent, 1);
         }},
    };
    for (const Row& row : rows) {
        try {
            row.write();
        } catch (const std::exception& e) {
            ADD_FAILURE() << row.what << ": " << e.what();
            return;
        }
        EXPECT_TRUE(backend.ScriptDone()) << row.what;
        backend.DropScript();
        ExpectItLoadsAgain(row.what);
        if (HasFatalFailure()) return;
    }
}


// A league without players, however it came to have none, is written by the
// quit save as the count alone and read again by the next start: a custom
// league of no players, a historic league made without a database, and a
// league of no players whose one import of a real player was undone.
TEST_F(WrittenLeagueTest, ALeagueWithoutPlayersOpensAgain) {
    auto customOfNoPlayers = [&](const char* name) {
        CCreateLeagueScreen screen;
        screen.m_leagueCount = 1;
        screen.m_divisionCount = 1;
        screen.m_teamsPerDivision[0][0] = 4;
        screen.m_playersChoice = 2;
        backend.Type(name).KeyDown(VK_RETURN);
        backend.Key(VK_RETURN);  // the schedule is still to be made
        screen.CreateCustomLeague();
    };
    struct Row {
        const char* what;
        std::function<void()> make;
    };
    const Row rows[] = {
        {"a custom league of no players", [&] { customOfNoPlayers("No Players"); }},
        {"a historic league made without a database", [&] {
             CCreateLeagueScreen screen;
             screen.m_startingYear = 1961;
             backend.Type("No Database").Key(VK_RETURN).KeyDown(VK_RETURN);  // no path
             backend.Key(VK_RETURN);  // the schedule is still to be made
             screen.CreateHistoricLeague();
         }},
        {"a league of no players whose import was undone", [&] {
             customOfNoPlayers("Undone Import");
             ASSERT_EQ(g_leagueFolder, CString("Undone Import.lg"));
             const std::string journal = ResolvePath(LeagueFilePath(kJournalName));
             ASSERT_TRUE(std::filesystem::create_directory(journal));
             backend.Type(kDatabase).Key(VK_RETURN).Type("orrja01").Key(VK_RETURN);
             backend.Type("1961").Key(VK_RETURN).Type("1961").KeyDown(VK_RETURN);
             backend.Key(VK_RETURN);  // the failed save
             ImportPlayerFromDatabase();
             std::filesystem::remove(journal);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.make();
        EXPECT_TRUE(backend.ScriptDone());
        backend.DropScript();
        ASSERT_NE(g_leagueFolder, m_openFolder) << "no league was made";
        EXPECT_EQ(g_allPlayers.GetSize(), 0);
        ExpectItLoadsAgain(row.what);
        EXPECT_EQ(ReadPlayerCount(), 0);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
