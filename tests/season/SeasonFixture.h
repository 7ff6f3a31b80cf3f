#pragma once

#include <memory>
#include <set>
#include <vector>

#include "data/League.h"
#include "data/Player.h"
#include "data/Schedule.h"
#include "data/Team.h"
#include "platform/crt/Random.h"
#include "scorebook/GameNotes.h"
#include "season/ScheduleGenerator.h"
#include "season/ScheduleScreen.h"
#include "tests/fixtures/LeagueFixture.h"
#include "tests/support/HeadlessScreen.h"

// A headless display with a built league loaded in its own program folder.
class SeasonTest : public HeadlessScreenTest {
protected:
    void LoadLeague(const CLeaguePlan& plan) {
        m_league = std::make_unique<CBuiltLeague>(plan);
        ASSERT_TRUE(m_league->Built());
        m_league->Load();
        // No milestone of a simulated game may wait for an answer.
        for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
        g_league->m_noticeInjuries = 0;
    }
    void LoadSmallLeague() { LoadLeague(CBuiltLeague::SmallPlan()); }

    void TearDown() override {
        // The box score that prints and empties a game's notes comes with
        // the end of the game; what a test game left is dropped here.
        ClearGameNotes();
        m_league.reset();
        HeadlessScreenTest::TearDown();
    }

    // Each of Sim Day, Sim Week, Sim Month and Sim Season pressed on the
    // screen shows the message of these two lines and leaves the current day
    // where it was; with a name, each message's screenshot named after it.
    void ExpectEverySimulationSays(CLeagueCalendarScreen& screen, const char* first, const char* second,
                                   const std::string& shots = "") {
        const int day = g_league->m_currentDay;
        const struct {
            const char* button;
            int x;
        } buttons[] = {{"Sim Day", 280}, {"Sim Week", 360}, {"Sim Month", 440}, {"Sim Season", 540}};
        for (const auto& b : buttons) {
            SCOPED_TRACE(b.button);
            backend.Click(b.x, 585);
            EXPECT_THROW(screen.Run(), CScriptExhausted);  // waiting on the message
            if (!shots.empty()) Screenshot(shots + "_" + std::to_string(b.x));
            EXPECT_TRUE(MessageBoxShows(first, second));
            backend.DropScript();
            EXPECT_EQ(g_league->m_currentDay, day);
        }
    }

    static void Generate(int games, int seriesLength = 3, bool allStarBreak = true, unsigned seed = 5) {
        CrtSrand(seed);
        CScheduleGenerator generator(false);
        generator.m_numberOfGames = games;
        generator.m_typicalSeriesLength = seriesLength;
        generator.m_allStarBreak = allStarBreak ? 1 : 0;
        generator.GenerateSchedule();
    }

    // A week of the open league from its schedule screen: games are played.
    static void SimulateAWeek() {
        // No milestone of a simulated game may wait for an answer.
        for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
        g_league->m_noticeInjuries = 0;
        const int first = g_league->m_currentDay;
        CLeagueCalendarScreen screen;
        screen.SimulateWeek();
        EXPECT_GT(g_league->m_currentDay, first);
        int played = 0;
        for (int d = first; d < g_league->m_currentDay; ++d)
            for (const CScheduledGame& g : Day(d).m_games) played += g.m_played;
        EXPECT_GT(played, 0);
    }

    static CScheduleDay Day(int n) {
        CScheduleDay day;
        day.Load(n);
        return day;
    }

    static std::unique_ptr<CTeam> Team(int n) {
        auto team = std::make_unique<CTeam>();
        team->Load(n);
        return team;
    }

    std::unique_ptr<CBuiltLeague> m_league;
};
