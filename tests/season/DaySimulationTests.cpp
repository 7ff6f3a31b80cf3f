#include <unistd.h>

#include <chrono>

#include "data/Park.h"
#include "season/Playoffs.h"
#include "season/ScheduleScreen.h"
#include "season/Standings.h"
#include "tests/season/SeasonFixture.h"
#include "tests/support/CallerSave.h"

namespace {

struct SeasonFigures {
    int scheduled = 0;
    int played = 0;
    int playedTwice = 0;
    int ties = 0;
    std::vector<int> wins, losses;
};

SeasonFigures CountResults(int firstDay, int lastDay) {
    SeasonFigures f;
    f.wins.assign(g_league->m_teamCount + 1, 0);
    f.losses = f.wins;
    for (int d = firstDay; d <= lastDay; ++d) {
        CScheduleDay day;
        day.Load(d);
        for (const CScheduledGame& g : day.m_games) {
            if (g.m_gameId == 0) continue;
            ++f.scheduled;
            if (!g.m_played) continue;
            ++f.played;
            if (g.m_timesPlayed != 1) ++f.playedTwice;
            if (g.m_homeRuns == g.m_visitorRuns) ++f.ties;
            if (g.m_homeTeam > g_league->m_teamCount || g.m_visitorTeam > g_league->m_teamCount) continue;
            const bool homeWon = g.m_homeRuns > g.m_visitorRuns;
            ++f.wins[homeWon ? g.m_homeTeam : g.m_visitorTeam];
            ++f.losses[homeWon ? g.m_visitorTeam : g.m_homeTeam];
        }
    }
    return f;
}

}  // namespace

// A week of the small league with the real engine: every game of the days
// passed is played once, with a winner and pitchers of record.
TEST_F(SeasonTest, SimulatedWeekPlaysEveryGameOfItsDaysOnce) {
    LoadSmallLeague();
    Generate(40, 3, false);
    const int first = g_league->m_currentDay;
    CrtSrand(21);
    CLeagueCalendarScreen screen;
    Screenshot("schedule_screen");
    const int weekday = g_league->m_weekday;
    screen.SimulateWeek();
    Screenshot("simulate_progress");
    EXPECT_EQ(g_league->m_weekday, 1);
    EXPECT_EQ(g_league->m_currentDay, first + (weekday == 1 ? 7 : 8 - weekday));
    EXPECT_EQ(screen.m_shownDay, g_league->m_currentDay);
    EXPECT_EQ(g_multiDaySim, false);
    const SeasonFigures f = CountResults(first, g_league->m_currentDay - 1);
    EXPECT_GT(f.scheduled, 0);
    EXPECT_EQ(f.played, f.scheduled);
    EXPECT_EQ(f.playedTwice, 0);
    EXPECT_EQ(f.ties, 0);
    // The days ahead are untouched.
    EXPECT_EQ(CountResults(g_league->m_currentDay, 365).played, 0);
    for (int d = first; d < g_league->m_currentDay; ++d) {
        CScheduleDay day = Day(d);
        for (const CScheduledGame& g : day.m_games) {
            if (g.m_gameId == 0) continue;
            EXPECT_NE(g.m_winningPitcher, 0);
            EXPECT_NE(g.m_losingPitcher, 0);
            EXPECT_GE(g.m_innings, 9);
        }
    }
    screen.Draw();
    Screenshot("schedule_screen_played");
}

// The whole season of the small league: it ends without a hang, every game
// scheduled before the postseason is played once, and the standings the
// game end books agree with the results in the schedule.
TEST_F(SeasonTest, SimulatedSeasonPlaysEveryScheduledGameOnce) {
    LoadSmallLeague();
    // The all-star game needs the all-star teams that the season events
    // prepare; this season goes without the break.
    Generate(24, 3, false);
    const int first = g_league->m_currentDay;
    int lastScheduled = first;
    for (int d = first; d <= 365; ++d)
        if (CountResults(d, d).scheduled > 0) lastScheduled = d;
    CrtSrand(33);
    CLeagueCalendarScreen screen;
    // Day by day up to the postseason: the regular season and any
    // tie-breaker count in the standings, the postseason series do not.
    while (!g_league->m_inPostseason && g_league->m_currentDay <= 365) screen.SimulateDay();
    const int lastBooked = g_league->m_currentDay - 1;
    screen.SimulateToEnd(true);
    const SeasonFigures regular = CountResults(first, lastScheduled);
    EXPECT_EQ(regular.scheduled, 4 * 24 / 2);
    EXPECT_EQ(regular.played, regular.scheduled);
    const SeasonFigures f = CountResults(first, lastBooked);
    EXPECT_EQ(f.played, f.scheduled);
    EXPECT_EQ(f.playedTwice, 0);
    EXPECT_EQ(f.ties, 0);
    int wins = 0, losses = 0, booked = 0;
    for (int t = 1; t <= 4; ++t) {
        wins += f.wins[t];
        losses += f.losses[t];
        auto team = Team(t);
        booked += team->m_gamesPlayed;
        // The game end books each counted game into both teams' standings.
        if (team->m_gamesPlayed > 0) {
            EXPECT_EQ(team->m_wins, f.wins[t]) << "team " << t;
            EXPECT_EQ(team->m_losses, f.losses[t]) << "team " << t;
        }
    }
    EXPECT_EQ(wins, losses);
    EXPECT_EQ(wins, f.played);
    if (booked > 0) {
        EXPECT_TRUE(g_league->m_inPostseason);
    }
    // Every result, tie-breaker and postseason game the season wrote passes
    // the checks the league is loaded with.
    EXPECT_TRUE(IsScheduleFileSound(*g_league));
    EXPECT_TRUE(IsParkFileSound(*g_league));
    Screenshot("simulate_season_end");
}

// A day whose game cannot be played or counted does not end: a longer
// simulation stops on it instead of simulating it again for ever. The slot
// is written past the load checks, as a damaged file read before them was.
TEST_F(SeasonTest, ADayThatCannotEndStopsEveryLongerSimulation) {
    LoadSmallLeague();
    Generate(20, 3, false);
    const int today = g_league->m_currentDay;
    CScheduleDay day = Day(today);
    for (CScheduledGame& slot : day.m_games) {
        if (slot.m_gameId != 0) continue;
        slot.m_gameId = -7;
        slot.m_homeTeam = 1;
        slot.m_visitorTeam = 2;
        break;
    }
    InCallerSave([&] { day.Save(today); });
    // Without the bound the simulation never returns: the watchdog ends the
    // test binary instead of letting it hang.
    alarm(120);
    CrtSrand(9);
    CLeagueCalendarScreen screen;
    screen.SimulateMonth();
    EXPECT_EQ(g_league->m_currentDay, today);
    screen.SimulateToEnd(false);
    EXPECT_EQ(g_league->m_currentDay, today);
    alarm(0);
    // The day's own games were played once.
    const SeasonFigures f = CountResults(today, today);
    EXPECT_EQ(f.played, f.scheduled - 1);
    EXPECT_EQ(f.playedTwice, 0);
}

TEST_F(SeasonTest, SimDayOnAnotherDayIsRefusedAndOptionsFlip) {
    LoadSmallLeague();
    Generate(20);
    CLeagueCalendarScreen screen;
    // Next Day, then Sim Day: refused with the message, OK; Options: first
    // switch twice, OK; Back.
    backend.Key(VK_RETURN);                      // Next Day (focused first)
    backend.Key(VK_RIGHT).Key(VK_RIGHT).Key(VK_RETURN);  // Sim Day
    backend.Key(VK_RETURN);                      // OK of the message
    backend.KeyDown(VK_ESCAPE);
    const int day = g_league->m_currentDay;
    screen.Run();
    EXPECT_EQ(g_league->m_currentDay, day);
    EXPECT_EQ(screen.m_shownDay, day + 1);
    EXPECT_TRUE(backend.ScriptDone());
}

// The measure of a whole season of the default league (30 teams, 162
// games); run by hand: --gtest_also_run_disabled_tests.
TEST_F(SeasonTest, DISABLED_DefaultLeagueWholeSeasonTiming) {
    CLeaguePlan plan;
    LoadLeague(plan);
    Generate(162, 3, false);
    const int first = g_league->m_currentDay;
    CrtSrand(2000);
    backend.SetIdleLimit(1000000);
    CLeagueCalendarScreen screen;
    const auto start = std::chrono::steady_clock::now();
    screen.SimulateToEnd(false);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const SeasonFigures f = CountResults(first, g_league->m_currentDay - 1);
    printf("default league season: %d of %d games played in %.1f s\n", f.played, f.scheduled, seconds);
    EXPECT_EQ(f.played, 30 * 162 / 2);
}

TEST_F(SeasonTest, AKeyStopsASimulationAtItsNextCheck) {
    LoadSmallLeague();
    Generate(20, 3, false);
    const int day = g_league->m_currentDay;
    CrtSrand(8);
    CLeagueCalendarScreen screen;
    // The key is read at the first check that finds it: after a game or
    // after the day.
    backend.KeyDown(VK_SPACE);
    screen.SimulateMonth();
    EXPECT_EQ(screen.m_interrupt, 1);
    EXPECT_LE(g_league->m_currentDay, day + 1) << "the month was not simulated";
    EXPECT_EQ(screen.m_shownDay, g_league->m_currentDay);
    const SeasonFigures before = CountResults(day, g_league->m_currentDay - 1);
    EXPECT_EQ(before.played, before.scheduled);
    // Sim Day finishes the current day and the end of day moves the calendar.
    backend.KeyUp(VK_SPACE);
    const int current = g_league->m_currentDay;
    screen.SimulateDay();
    const SeasonFigures today = CountResults(current, current);
    EXPECT_EQ(today.played, today.scheduled);
    EXPECT_EQ(g_league->m_currentDay, current + 1);
}

TEST_F(SeasonTest, APostseasonGameCreditsItsSeries) {
    LoadSmallLeague();
    g_league->m_inPostseason = 1;
    g_league->m_playoffRound = 1;
    g_league->m_seriesLength[0] = 7;
    g_league->m_seriesTeams[0][0] = 3;
    g_league->m_seriesTeams[0][4] = 1;
    g_league->m_currentDay = 280;
    // The series starts two days after the current day in round 1.
    InCallerSave([&] { SchedulePlayoffSeries(3, 1, 7); });
    g_league->m_currentDay = 282;
    CrtSrand(4);
    CLeagueCalendarScreen screen;
    screen.PlayGame(0, 1);
    const CScheduledGame game = Day(282).m_games[0];
    ASSERT_EQ(game.m_played, 1);
    const bool homeWon = game.m_homeRuns > game.m_visitorRuns;
    EXPECT_EQ(g_league->m_seriesWins[0][homeWon ? 4 : 0], 1);
    EXPECT_EQ(g_league->m_seriesWins[0][homeWon ? 0 : 4], 0);
    EXPECT_EQ(g_league->m_currentDay, 283) << "the day was complete";
}

TEST_F(SeasonTest, GameLogsSwitchedOffAreSaidToBeSo) {
    LoadSmallLeague();
    Generate(20, 3, false);
    CrtSrand(6);
    CLeagueCalendarScreen screen;
    screen.SimulateDay();
    g_league->m_writeGameLogs = 0;
    screen.m_shownDay = g_league->m_currentDay - 1;
    screen.Draw();
    Screenshot("schedule_day_played");
    // The first played card's "Log" button, then OK of the message, Back.
    const CButton* log = nullptr;
    for (int i = 0; i < screen.m_buttons.GetSize(); ++i)
        if (screen.m_buttons[i]->CommandId() >= 30000) log = screen.m_buttons[i];
    ASSERT_NE(log, nullptr);
    backend.Click(log->Left() + 5, log->Top() + 5).Key(VK_RETURN).KeyDown(VK_ESCAPE);
    screen.Run();
    EXPECT_TRUE(backend.ScriptDone());
}

// A simulation looks for a stopping key after every game without waiting
// for one: however many games it plays, the headless backend does not take
// it for a screen left waiting on a script that has run out.
TEST_F(SeasonTest, ALongSimulationIsNoScreenWaitingForInput) {
    LoadSmallLeague();
    Generate(24, 3, false);
    CrtSrand(33);
    backend.SetIdleLimit(10);
    CLeagueCalendarScreen screen;
    const int first = g_league->m_currentDay;
    EXPECT_NO_THROW(screen.SimulateToEnd(true));
    EXPECT_GT(CountResults(first, g_league->m_currentDay - 1).played, 10);
    EXPECT_TRUE(g_league->m_inPostseason || g_league->m_seasonOver);
}
