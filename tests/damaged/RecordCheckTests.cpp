#include <gtest/gtest.h>

#include <string>

#include "data/League.h"
#include "data/Player.h"
#include "data/RecordChecks.h"
#include "data/Team.h"
#include "tests/fixtures/LeagueFixture.h"

namespace {

// Every record of a league the builder writes passes the value checks: the
// checks refuse damage, never a league the program made.
void ExpectEveryRecordSound(const CLeaguePlan& plan) {
    CBuiltLeague league(plan);
    ASSERT_TRUE(league.Built());
    league.Load();
    ASSERT_GT(g_allPlayers.GetSize(), 0);
    for (int i = 0; i < g_allPlayers.GetSize(); ++i)
        EXPECT_TRUE(IsSoundPlayerRecord(*g_allPlayers[i])) << plan.folder.c_str() << " player " << i + 1;
    for (int n = 1; n <= g_league->m_teamCount; ++n) {
        CTeam team;
        team.Load(n);
        EXPECT_TRUE(IsSoundTeamRecord(team)) << plan.folder.c_str() << " team " << n;
    }
}

}  // namespace

TEST(RecordChecks, BuiltLeaguesPass) {
    ExpectEveryRecordSound(CBuiltLeague::SmallPlan());
    ExpectEveryRecordSound(CLeaguePlan());
}

#ifndef NDEBUG
// In checked builds a record written into a league that was read, with a
// value the next reading would refuse, stops the program where it is
// written; damage written on purpose goes through under CUncheckedRecordWrites.
TEST(RecordChecksDeathTest, AWriterOfARefusedValueStopsWhereItWrites) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    CBuiltLeague league;
    ASSERT_TRUE(league.Built());
    league.Load();
    CTeam team;
    team.Load(1);
    team.m_market = 0;
    EXPECT_DEATH(team.Save(1), "Teams.dat record 1 is written with a value its reader refuses");
    CPlayer player = *g_allPlayers[0];
    player.m_age = -243;
    EXPECT_DEATH(player.Save(1), "players.dat record 1 is written with a value its reader refuses");
    {
        CUncheckedRecordWrites onPurpose;
        team.Save(1);
    }
    CTeam written;
    written.Load(1);
    EXPECT_EQ(written.m_market, 0);
}
#endif
