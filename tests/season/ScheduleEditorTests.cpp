#include <filesystem>
#include <fstream>
#include <sstream>

#include "season/ScheduleEditor.h"
#include "season/Standings.h"
#include "tests/season/SeasonFixture.h"
#include "tests/support/CallerSave.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST_F(SeasonTest, EditorSetsTheOpeningDayAndRefusesImpossibleDates) {
    LoadSmallLeague();
    CScheduleEditorScreen editor;
    Screenshot("schedule_editor");
    // "Starting Date :" is the first button: 5/1, then 2/30 refused.
    backend.Key(VK_RETURN).Type("5/1").Key(VK_RETURN);
    backend.Key(VK_RETURN).Type("2/30").Key(VK_RETURN).Key(VK_RETURN);
    backend.KeyDown(VK_ESCAPE);
    editor.Run();
    EXPECT_EQ(g_league->m_openingDay, 121);
    EXPECT_EQ(g_league->m_currentDay, 121);
    EXPECT_EQ(g_league->m_month, 5);
    EXPECT_EQ(g_league->m_dayOfMonth, 1);
    EXPECT_EQ(DayOfYear(3, 4), 93);
    EXPECT_EQ(DayOfYear(30, 2), 1);
    CLeague stored;
    stored.Load();
    EXPECT_EQ(stored.m_openingDay, 121);
}

TEST_F(SeasonTest, EditorAllStarDateMovesTheGameAndAnEmptyAnswerRemovesIt) {
    LoadSmallLeague();
    CScheduleEditorScreen editor;
    backend.Type("7/15").Key(VK_RETURN);
    editor.EnterDate(true);
    EXPECT_EQ(g_league->m_allStarDay, 196);
    EXPECT_EQ(Day(196).m_games[0].m_gameId, CScheduledGame::kAllStarGameId);
    backend.Key(VK_RETURN);
    editor.EnterDate(true);
    EXPECT_EQ(g_league->m_allStarDay, 0);
    EXPECT_EQ(Day(196).m_games[0].m_gameId, 0);
    editor.Draw();
    Screenshot("schedule_editor_no_allstar");
}

TEST_F(SeasonTest, EditorWeekdaysCycleAndTheReportCountsEveryTeam) {
    LoadSmallLeague();
    Generate(20, 3, false);
    CScheduleEditorScreen editor;
    const int start = Day(1).m_weekday;
    for (int i = 0; i < 7; ++i) editor.CycleYearStartWeekday();
    EXPECT_EQ(Day(1).m_weekday, start);
    EXPECT_EQ(Day(8).m_weekday, start);
    editor.CycleYearStartWeekday();
    EXPECT_EQ(Day(1).m_weekday, start % 7 + 1);
    // A game of a team against itself counts twice for it.
    editor.m_displayedDay = 300;
    editor.DeleteScheduledGame(0);
    CScheduleDay day = Day(300);
    day.m_games[0].m_gameId = 999;
    day.m_games[0].m_homeTeam = day.m_games[0].m_visitorTeam = 1;
    InCallerSave([&] { day.Save(300); });
    backend.KeyDown(VK_ESCAPE);
    editor.WriteScheduleReport();
    const std::string report = ReadFile(m_league->ProgramFolder() + "/schedule.txt");
    EXPECT_NE(report.find("\n6 SCHEDULE REPORT\n\n\n6  Number of total games :\n1     41\n"), std::string::npos) << report;
    auto team1 = Team(1);
    const std::string city = FieldText(team1->m_city, 50).c_str();
    int home = 0, away = 0;
    for (int n = 1; n <= 365; ++n)
        for (const CScheduledGame& g : Day(n).m_games) {
            if (g.m_gameId == 0) continue;
            home += g.m_homeTeam == 1;
            away += g.m_visitorTeam == 1;
        }
    EXPECT_EQ(home + away, 22);
    EXPECT_NE(report.find("1     " + city + " : 22 (Home : " + std::to_string(home) + ", Away :" + std::to_string(away) + ") \n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("6  " + city + " games by opponents:\n1     " + city + " : 2 \n"), std::string::npos) << report;
    // Deleting an unplayed game empties its slot.
    editor.DeleteScheduledGame(0);
    EXPECT_EQ(Day(300).m_games[0].m_gameId, 0);
}

// What the editor adds passes the checks the league is loaded with: a game
// needs two different teams, a series ends with the schedule's last day
// whatever number was typed, and the opening day cannot go back before a day
// whose games have been played.
TEST_F(SeasonTest, EditorWritesOnlyWhatTheLoadChecksTake) {
    LoadSmallLeague();
    CScheduleEditorScreen editor;
    editor.m_displayedDay = 360;
    backend.Click(145, 150).Click(145, 150).Key(VK_RETURN);  // team 1 at team 1, the refusal
    editor.ChooseGameTeams();
    EXPECT_TRUE(backend.ScriptDone()) << "the refusal was said";
    for (const CScheduledGame& g : Day(360).m_games) EXPECT_EQ(g.m_gameId, 0);

    backend.Click(145, 150).Click(145, 171).Type("100000").KeyDown(VK_RETURN);  // team 1 at team 2
    editor.AddSeries();
    EXPECT_TRUE(backend.ScriptDone());
    for (int n = 360; n <= 365; ++n) {
        const CScheduledGame g = Day(n).m_games[0];
        EXPECT_GT(g.m_gameId, 0) << n;
        EXPECT_EQ(g.m_homeTeam, 2);
        EXPECT_EQ(g.m_visitorTeam, 1);
    }
    EXPECT_LE(std::filesystem::file_size(m_league->PathOf("schedule.dat")), 366u * CScheduleDay::kSize);
    EXPECT_TRUE(IsScheduleFileSound(*g_league));

    // A result on day 200: the opening day may be that day or later, not before.
    CScheduleDay day = Day(200);
    day.m_games[0].m_gameId = 77;
    day.m_games[0].m_homeTeam = 3;
    day.m_games[0].m_visitorTeam = 4;
    day.m_games[0].m_played = 1;
    InCallerSave([&] { day.Save(200); });
    g_league->m_currentDay = 200;
    backend.Type("5/1").Key(VK_RETURN).Key(VK_RETURN);
    editor.EnterDate(false);
    EXPECT_TRUE(backend.ScriptDone()) << "the refusal was said";
    EXPECT_EQ(g_league->m_currentDay, 200);
    backend.Type("7/19").Key(VK_RETURN);
    editor.EnterDate(false);
    EXPECT_EQ(g_league->m_currentDay, 200);
    EXPECT_TRUE(IsScheduleFileSound(*g_league));
}

// The league's 16-bit counter of game ids never gives 0, a negative id or
// the all-star game's id to a game.
TEST(GameIds, TheCounterSkipsTheAllStarGameAndStartsAgainAtOne) {
    CLeague league;
    const struct {
        int next, id, after;
    } cases[] = {{1, 1, 2}, {4999, 4999, 5000}, {5000, 5001, 5002}, {32767, 32767, 1}, {0, 1, 2}, {-32768, 1, 2}};
    for (const auto& c : cases) {
        league.m_nextGameId = static_cast<int16_t>(c.next);
        EXPECT_EQ(TakeGameId(league), c.id) << c.next;
        EXPECT_EQ(league.m_nextGameId, c.after) << c.next;
    }
}
