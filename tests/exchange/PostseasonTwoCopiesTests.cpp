// Two copies of an internet league through a whole postseason. A season's
// last days leave men whose season rates their last plays did not set
// again (a run charged to a pitcher gone from the game, a base stolen after
// a man's last time at bat); a playoff game sets them again from the same
// counts as it credits its plays to the postseason's lines, and the copy
// that imports its file must take that as the game's doing.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/exchange/InternetLeagueFixture.h"
#include "ui/OneSave.h"

namespace {

using namespace internet_league;

class PostseasonOfTwoCopies : public InternetLeague {
protected:
    // Copy 0 plays the season's first days alone, then its schedule ends
    // with the next day: the day's end in each copy begins the postseason.
    void ToTheSeasonsLastDay(int daysPlayed) {
        PlayAlone(daysPlayed, [] {});
        if (HasFatalFailure()) return;
        for (int c = 0; c < 2; ++c) {
            Open(c);
            const int last = g_league->m_currentDay;
            InCallerSave([&] {
                for (int day = last + 1; day <= 365; ++day) {
                    CScheduleDay record;
                    record.Load(day);
                    bool any = false;
                    for (CScheduledGame& game : record.m_games) {
                        any = any || game.m_gameId != 0;
                        game = CScheduledGame();
                    }
                    if (any) record.Save(day);
                }
            });
        }
        ExpectCopiesTheSame("at the season's last day");
    }
};

class PostseasonArrivalOrders : public PostseasonOfTwoCopies, public ::testing::WithParamInterface<int> {};

// The season's last day and the postseason to its champion, each day's
// games shared between the copies, each playing its own and taking the
// other's files as they come: the copy that plays first alternates with
// the parameter, so that each copy meets the other's files before and after
// its own games. After every day the copies hold one league, and both
// crown the same champion.
TEST_P(PostseasonArrivalOrders, TwoCopiesPlayThePostseasonToOneChampion) {
    m_firstToPlay = GetParam();
    SCOPED_TRACE("copy " + std::to_string(m_firstToPlay) + " plays first");
    ToTheSeasonsLastDay(3);
    if (HasFatalFailure()) return;
    int days = 0, games = 0;
    for (;;) {
        Open(0);
        if (g_league->m_seasonOver) break;
        ASSERT_LT(++days, 40) << "the postseason never ended";
        CDayPlan plan;
        PlayDay(plan);
        if (HasFatalFailure() || HasFailure()) return;
        games += plan.games;
    }
    int champion[2] = {};
    for (int c = 0; c < 2; ++c) {
        Open(c);
        EXPECT_EQ(g_league->m_seasonOver, 1) << "copy " << c;
        champion[c] = g_league->m_championTeam;
    }
    EXPECT_GT(champion[0], 0);
    EXPECT_EQ(champion[0], champion[1]);
    std::printf("[ tally    ] %d days, %d games, champion %d\n", days, games, champion[0]);
    EXPECT_EQ(ExpectCopiesTheSame("after the postseason"), 0);
}

INSTANTIATE_TEST_SUITE_P(ArrivalOrders, PostseasonArrivalOrders, ::testing::Values(0, 1));

}  // namespace
