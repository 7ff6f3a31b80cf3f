#include <gtest/gtest.h>

#include "data/League.h"
#include "data/Player.h"
#include "tests/fixtures/LeagueFixture.h"

// A built league's ages are those on its current date: a player whose
// birthday is still to come this year has not yet reached the year's
// difference.
TEST(BuiltLeagueAges, EveryAgeIsTheAgeOnTheLeaguesDate) {
    CBuiltLeague league;
    ASSERT_TRUE(league.Built());
    league.Load();
    int birthdaysToCome = 0;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer* p = g_allPlayers[i];
        const bool toCome = p->m_birthMonth > g_league->m_month ||
                            (p->m_birthMonth == g_league->m_month && p->m_birthDay > g_league->m_dayOfMonth);
        birthdaysToCome += toCome;
        EXPECT_EQ(p->m_age, g_league->m_year - p->m_birthYear - (toCome ? 1 : 0)) << p->m_id;
    }
    EXPECT_GT(birthdaysToCome, 0);
}
