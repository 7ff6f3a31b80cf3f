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
