// A seeded month of the default league, kept for comparing the league folder
// a build leaves against another build's: run by hand with
//   TREBANE_MONTH_COPY=/some/folder speed_tests --gtest_also_run_disabled_tests --gtest_filter='*SeededMonth*'
// then compare the copies with `diff -r`.

#include <cstdlib>
#include <filesystem>

#include "season/ScheduleScreen.h"
#include "tests/season/SeasonFixture.h"

TEST_F(SeasonTest, DISABLED_SeededMonthLeavesTheLeagueFolder) {
    const char* copy = std::getenv("TREBANE_MONTH_COPY");
    ASSERT_NE(copy, nullptr) << "name the folder for the copy in TREBANE_MONTH_COPY";
    CLeaguePlan plan;
    LoadLeague(plan);
    Generate(162, 3, false);
    CrtSrand(2000);
    backend.SetIdleLimit(1000000);
    CLeagueCalendarScreen screen;
    // A month of a multi-day simulation, then two days simulated one by one
    // and a game played from the schedule: each saves in its own way.
    screen.SimulateMonth();
    screen.SimulateMonth();
    screen.SimulateDay();
    screen.SimulateDay();
    screen.m_shownDay = g_league->m_currentDay;
    screen.PlayGame(0, 1);
    m_league->Save();
    namespace fs = std::filesystem;
    fs::remove_all(copy);
    fs::copy(m_league->PathOf(""), copy, fs::copy_options::recursive);
}
