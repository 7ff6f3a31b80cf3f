#include "season/ScheduleScreen.h"
#include "tests/season/SeasonFixture.h"
#include "tests/support/CallerSave.h"

// Sim Day twice in a row: the screen follows the date it moved to, so the
// second press is not refused, and the keyboard focus stays on Sim Day.
TEST_F(SeasonTest, SimDayTwiceShowsTheNewCurrentDayAndKeepsTheFocus) {
    LoadSmallLeague();
    Generate(20, 3, false);
    const int day = g_league->m_currentDay;
    CrtSrand(6);
    CLeagueCalendarScreen screen;
    backend.Key(VK_RIGHT).Key(VK_RIGHT);  // the focus on Sim Day
    backend.Click(280, 585).Click(280, 585);
    EXPECT_THROW(screen.Run(), CScriptExhausted);  // waiting after the second day
    EXPECT_EQ(g_league->m_currentDay, day + 2);
    EXPECT_EQ(screen.m_shownDay, g_league->m_currentDay);
    EXPECT_EQ(screen.m_focusIndex, 2);
    EXPECT_TRUE(screen.m_buttons[2]->IsFocused());
    EXPECT_FALSE(screen.m_buttons[0]->IsFocused());
    Screenshot("schedule_after_two_sim_days");
}

// A league whose schedule has not been made (a new custom or historic league)
// has nothing to simulate: each of Sim Day, Sim Week, Sim Month and Sim Season
// says so and where the schedule is made, and the calendar stays.
TEST_F(SeasonTest, WithoutScheduledGamesEverySimulationSaysSoAndMovesNothing) {
    LoadSmallLeague();
    const int day = g_league->m_currentDay, month = g_league->m_month, year = g_league->m_year;
    CLeagueCalendarScreen screen;
    ExpectEverySimulationSays(screen, kNoGamesFirstLine, kNoGamesSecondLine, "schedule_no_games");
    EXPECT_EQ(g_league->m_currentDay, day);
    EXPECT_EQ(g_league->m_month, month);
    EXPECT_EQ(g_league->m_year, year);
}

// The calendar ends with the schedule's last day: the end of that day does
// not run it on into the next year.
TEST_F(SeasonTest, TheCalendarNeverLeavesTheSeasonsYear) {
    LoadSmallLeague();
    const int year = g_league->m_year;
    CLeagueCalendarScreen screen;
    screen.SimulateToEnd(false);
    EXPECT_EQ(g_league->m_currentDay, 365);
    for (int again = 0; again < 2; ++again) screen.SimulateDay();
    EXPECT_EQ(g_league->m_currentDay, 365);
    EXPECT_EQ(g_league->m_month, 12);
    EXPECT_EQ(g_league->m_dayOfMonth, 31);
    EXPECT_EQ(g_league->m_year, year);
    screen.Draw();
    Screenshot("schedule_last_day");
}

// A replay league plays its one season: once it is over, Sim Day, Sim Week,
// Sim Month and Sim Season say how to go on, as the league screen does, also
// after the league is read again, and the calendar stays.
TEST_F(SeasonTest, OnceAReplayedSeasonIsOverEachSimulationSaysHowToGoOn) {
    LoadSmallLeague();
    Generate(20, 3, false);
    g_league->m_replayMode = 1;
    g_league->m_seasonOver = 1;
    for (const bool readAgain : {false, true}) {
        SCOPED_TRACE(readAgain ? "read again" : "as it stands");
        if (readAgain) {
            InCallerSave([&] { m_league->Save(); });
            m_league->Load();
        }
        ASSERT_TRUE(g_league->m_replayMode && g_league->m_seasonOver);
        CLeagueCalendarScreen screen;
        ExpectEverySimulationSays(screen, kReplayOverFirstLine, kReplayOverSecondLine, "schedule_replay_over");
    }
}
