#include <fstream>
#include <sstream>

#include "season/ScheduleEditor.h"
#include "season/Standings.h"
#include "tests/season/SeasonFixture.h"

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
    day.Save(300);
    backend.KeyDown(VK_ESCAPE);
    editor.WriteScheduleReport();
    const std::string report = ReadFile(m_league->PathOf("NEWS/schedule.txt"));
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
