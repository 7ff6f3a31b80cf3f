// A built league's money and uniform numbers: every club can pay its
// players and still sign the cheapest one more, its ticket price is one the
// front office and the crowds work with, and each organisation gives every
// player his own number.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/League.h"
#include "data/Park.h"
#include "data/Player.h"
#include "data/Team.h"
#include "tests/fixtures/LeagueFixture.h"

namespace {

// The least any player asks for a season.
constexpr int kMinimumSalary = 100000;

struct CMoneyCase {
    const char* name;
    CLeaguePlan plan;
};

CLeaguePlan DefaultPlan(unsigned seed, int year) {
    CLeaguePlan plan;  // 30 teams, two sub-leagues of three divisions
    plan.folder = "MONEY.LG";
    plan.seed = seed;
    plan.year = year;
    return plan;
}

// The default league and the two templates as the program stages them (their
// schedules aside, which touch no money), and a small league.
const CMoneyCase kCases[] = {
    {"default league", DefaultPlan(2000, 2000)},
    {"template 2000", DefaultPlan(20001, 2000)},
    {"template 1999", DefaultPlan(1999, 1999)},
    {"small league", CBuiltLeague::SmallPlan(7)},
};

long long Budget(const CTeam& team) {
    return static_cast<long long>(team.m_lastYearMerchandising) + team.m_lastYearBroadcasting +
           team.m_lastYearAttendanceRevenue + team.m_lastYearPlayoffRevenue + team.m_cash;
}

}  // namespace

TEST(BuiltLeagueMoney, EveryClubPaysItsPayrollAndCanSignAMinimumContract) {
    for (const CMoneyCase& c : kCases) {
        SCOPED_TRACE(c.name);
        CBuiltLeague built(c.plan);
        ASSERT_TRUE(built.Built());
        built.Load();
        // Its seasons are simulated without stopping to jump into a game.
        for (uint8_t option : g_league->m_jumpInOptions) EXPECT_EQ(option, 0);
        for (int t = 1; t <= g_league->m_teamCount; ++t) {
            SCOPED_TRACE("team " + std::to_string(t));
            CTeam team;
            team.Load(t);
            const long long payroll = team.GetPayroll();
            EXPECT_GT(payroll, 0);
            EXPECT_LE(payroll, Budget(team));
            EXPECT_EQ(team.m_lastYearPayroll, payroll);
            // This season and, for a player in his last year, the next.
            EXPECT_TRUE(team.CanAfford(kMinimumSalary, false));
            EXPECT_TRUE(team.CanAfford(kMinimumSalary, true));
            EXPECT_GT(team.RemainingBudget(false), 0);
            EXPECT_GE(team.m_ticketPrice, 4);
            EXPECT_LE(team.m_ticketPrice, 10);
            EXPECT_LE(team.m_cash, 5000000);
            // Market and loyalty as the yearly update would leave them.
            EXPECT_FALSE(team.MarketShouldGrow());
            EXPECT_FALSE(team.MarketShouldShrink());
            EXPECT_GE(team.m_fanLoyalty, 1);
            EXPECT_LE(team.m_fanLoyalty, 7);
            CPark park;
            park.Load(team.m_homePark);
            const int homeGames = g_league->m_gamesPerSeason / 2;
            EXPECT_GT(team.m_lastYearAttendance, 0);
            EXPECT_LE(team.m_lastYearAttendance, park.m_capacity * homeGames);
            // Every big-league contract is one a player would sign.
            for (uint16_t id : team.m_organization) {
                if (id == 0) continue;
                const CPlayer* p = g_allPlayers[id - 1];
                if (!p->m_contract.m_bigLeague) continue;
                EXPECT_GE(p->m_contract.m_salary, kMinimumSalary) << "player " << id;
                EXPECT_LE(p->m_contract.m_salary, 10000000) << "player " << id;
                EXPECT_GE(p->m_contract.m_years, 1) << "player " << id;
            }
        }
    }
}

TEST(BuiltLeagueMoney, AClubBuiltWeakEarnsWhatTheLeaguesOrganisationsPay) {
    // Revenues carry over from season to season: a club that starts with
    // less than the league's clubs pay their men is short every year after.
    for (const CMoneyCase& c : kCases) {
        SCOPED_TRACE(c.name);
        CBuiltLeague built(c.plan);
        ASSERT_TRUE(built.Built());
        built.Load();
        const int clubs = g_league->m_teamCount;
        long long payrolls = 0;
        for (int t = 1; t <= clubs; ++t) {
            CTeam team;
            team.Load(t);
            payrolls += team.GetPayroll();
        }
        const long long meanPayroll = payrolls / clubs;
        for (int t = 1; t <= clubs; ++t) {
            SCOPED_TRACE("team " + std::to_string(t));
            CTeam team;
            team.Load(t);
            const long long revenue = static_cast<long long>(team.m_lastYearMerchandising) + team.m_lastYearBroadcasting +
                                      team.m_lastYearAttendanceRevenue;
            EXPECT_GE(revenue, meanPayroll) << "payroll " << team.GetPayroll();
        }
    }
}

TEST(BuiltLeagueMoney, EachOrganisationNumbersItsPlayersOnceAndByPosition) {
    for (const CMoneyCase& c : kCases) {
        SCOPED_TRACE(c.name);
        CBuiltLeague built(c.plan);
        ASSERT_TRUE(built.Built());
        built.Load();
        for (int t = 1; t <= g_league->m_teamCount; ++t) {
            SCOPED_TRACE("team " + std::to_string(t));
            CTeam team;
            team.Load(t);
            std::set<int> numbers;
            for (uint16_t id : team.m_organization) {
                if (id == 0) continue;
                const int number = g_allPlayers[id - 1]->m_uniformNumber;
                EXPECT_GE(number, 1) << "player " << id;
                EXPECT_LE(number, 99) << "player " << id;
                EXPECT_TRUE(numbers.insert(number).second) << "number " << number << " twice";
            }
            // The big leaguers wear the low numbers, the pitchers among them
            // none of the single digits.
            for (uint16_t id : team.m_activeRoster) {
                if (id == 0) continue;
                const CPlayer* p = g_allPlayers[id - 1];
                EXPECT_LE(p->m_uniformNumber, p->m_isPitcher ? 69 : 59) << "player " << id;
                if (p->m_isPitcher) {
                    EXPECT_GE(p->m_uniformNumber, 11) << "player " << id;
                }
            }
        }
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            const CPlayer* p = g_allPlayers[i];
            if (!p->m_isFreeAgent) continue;
            EXPECT_GE(p->m_uniformNumber, 1) << "free agent " << p->m_id;
            EXPECT_LE(p->m_uniformNumber, 99) << "free agent " << p->m_id;
        }
    }
}
