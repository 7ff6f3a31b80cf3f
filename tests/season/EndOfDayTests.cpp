/*
 * Runs a small league through AdvanceDay and checks what the end of a day changes: the calendar,
 * the roster limit, the weekly player splits, the division places and the stored league record.
 * Tests put the state they need straight into g_league and its players, or save it into a team's
 * record, then advance inside InCallerSave. The checks read the objects in memory, except where
 * the point is that something was stored.
 */
#include "season/Standings.h"
#include "tests/season/SeasonFixture.h"
#include "tests/support/CallerSave.h"

namespace {

// The four fields are set independently and nothing checks that they agree, so callers pass
// matching values: day 243 is August 31 when February has 28 days.
void SetDate(int day, int month, int dayOfMonth, int weekday) {
    g_league->m_currentDay = static_cast<int16_t>(day);
    g_league->m_month = static_cast<int16_t>(month);
    g_league->m_dayOfMonth = static_cast<int16_t>(dayOfMonth);
    g_league->m_weekday = static_cast<int16_t>(weekday);
}

}  // namespace

TEST_F(SeasonTest, EndOfDayMovesTheCalendarWithItsMonthAndYearEvents) {
    LoadSmallLeague();
    // August 31 to September 1: the roster limit rises outside the postseason.
    SetDate(243, 8, 31, 3);
    InCallerSave([&] { g_league->AdvanceDay(); });
    EXPECT_EQ(g_league->m_currentDay, 244);
    EXPECT_EQ(g_league->m_month, 9);
    EXPECT_EQ(g_league->m_dayOfMonth, 1);
    EXPECT_EQ(g_league->m_weekday, 4);
    EXPECT_EQ(g_league->m_activeRosterLimit, 40);
    // February has 28 days.
    SetDate(59, 2, 28, 1);
    InCallerSave([&] { g_league->AdvanceDay(); });
    EXPECT_EQ(g_league->m_month, 3);
    EXPECT_EQ(g_league->m_dayOfMonth, 1);
    // December 31 to January 1 of the next year.
    const int year = g_league->m_year;
    SetDate(365, 12, 31, 2);
    InCallerSave([&] { g_league->AdvanceDay(); });
    EXPECT_EQ(g_league->m_month, 1);
    EXPECT_EQ(g_league->m_dayOfMonth, 1);
    EXPECT_EQ(g_league->m_year, year + 1);
    // In the postseason September changes nothing of the roster limit.
    g_league->m_activeRosterLimit = 25;
    // The first advance left the limit at 40; only with 25 put back can the check below show that
    // September 1 did not raise it.
    g_league->m_inPostseason = 1;
    g_league->m_seasonOver = 1;
    SetDate(243, 8, 31, 3);
    InCallerSave([&] { g_league->AdvanceDay(); });
    EXPECT_EQ(g_league->m_activeRosterLimit, 25);
    // The league record is written at the end of every day.
    CLeague stored;
    stored.Load();
    EXPECT_EQ(stored.m_currentDay, 244);
}

TEST_F(SeasonTest, WeekEndMovesThisWeekIntoLastWeek) {
    LoadSmallLeague();
    CPlayer* player = g_allPlayers[0];
    // Unequal marks tell the outcomes apart: 9 means moved, 4 untouched, 13 added together.
    player->m_battingSplits[CPlayer::SPLIT_THIS_WEEK].m_hits = 9;
    player->m_battingSplits[CPlayer::SPLIT_LAST_WEEK].m_hits = 4;
    player->m_pitchingSplits[CPlayer::SPLIT_THIS_WEEK].m_strikeouts = 7;
    // Weekday 6 makes the first advance stop at 7, inside the week; only the second wraps to 1.
    SetDate(150, 5, 30, 6);
    InCallerSave([&] { g_league->AdvanceDay(); });
    EXPECT_EQ(player->m_battingSplits[CPlayer::SPLIT_LAST_WEEK].m_hits, 4) << "the week goes on";
    InCallerSave([&] { g_league->AdvanceDay(); });  // weekday 7 to 1
    EXPECT_EQ(g_league->m_weekday, 1);
    EXPECT_EQ(player->m_battingSplits[CPlayer::SPLIT_LAST_WEEK].m_hits, 9);
    EXPECT_EQ(player->m_pitchingSplits[CPlayer::SPLIT_LAST_WEEK].m_strikeouts, 7);
    EXPECT_EQ(player->m_battingSplits[CPlayer::SPLIT_THIS_WEEK].m_hits, 0);
    EXPECT_EQ(player->m_pitchingSplits[CPlayer::SPLIT_THIS_WEEK].m_strikeouts, 0);
}

TEST_F(SeasonTest, EndOfDayRanksTheDivisionsAndWritesTheTeams) {
    LoadSmallLeague();
    auto team = Team(2);
    team->m_wins = 5;
    team->m_gamesPlayed = 5;
    team->m_winPct = 1.0;
    InCallerSave([&] { team->Save(2); });
    auto other = Team(1);
    other->m_losses = 5;
    other->m_gamesPlayed = 5;
    InCallerSave([&] { other->Save(1); });
    InCallerSave([&] { g_league->AdvanceDay(); });
    EXPECT_EQ(Team(2)->m_divisionPosition, 1);
    EXPECT_EQ(Team(1)->m_divisionPosition, 2);
    // Five wins fewer and five losses more: (5 + 5) / 2 = 5 games.
    EXPECT_DOUBLE_EQ(Team(1)->m_gamesBehind, 5);
    EXPECT_EQ(g_league->m_inPostseason, 0) << "no schedule: the season is not complete";
}
