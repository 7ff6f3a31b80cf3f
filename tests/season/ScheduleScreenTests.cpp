#include "season/ScheduleScreen.h"
#include "tests/season/SeasonFixture.h"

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
