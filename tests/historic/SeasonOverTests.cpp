#include "data/Startup.h"
#include "season/ScheduleScreen.h"
#include "tests/historic/DeadBallLeague.h"

// A historic league's season played to its end, as a user makes and plays
// it: each of Sim Day, Sim Week, Sim Month and Sim Season then says that the
// season is over and how to go on, a replayed season by the league mode and
// a career league's by the league screen's move to the next season, also
// after the league is read again; and the calendar stays.
TEST_F(DeadBallLeagueTest, OnceTheSeasonIsOverEverySimulationSaysHowToGoOn) {
    CreateDeadBallLeague(3);
    Generate(6, 3, false);
    for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
    g_league->m_noticeInjuries = 0;
    {
        CLeagueCalendarScreen screen;
        screen.SimulateToEnd(false);
    }
    ASSERT_TRUE(g_league->m_seasonOver);
    ASSERT_TRUE(g_league->m_replayMode);
    const struct {
        bool replay;
        const char *first, *second;
    } leagues[] = {{true, kReplayOverFirstLine, kReplayOverSecondLine},
                   {false, kSeasonOverFirstLine, kSeasonOverSecondLine}};
    for (const auto& league : leagues)
        for (const bool readAgain : {false, true}) {
            SCOPED_TRACE(std::string(league.replay ? "replay" : "career") + (readAgain ? ", read again" : ""));
            g_league->m_replayMode = league.replay;
            if (readAgain) {
                ASSERT_TRUE(WriteLeague());
                ClearGameNotes();
                ASSERT_TRUE(ReadLeague());
            }
            ASSERT_TRUE(g_league->m_seasonOver);
            ASSERT_EQ(g_league->m_replayMode != 0, league.replay);
            CLeagueCalendarScreen screen;
            ExpectEverySimulationSays(screen, league.first, league.second);
            if (!league.replay && readAgain) Screenshot("schedule_season_over_career");
        }
}
