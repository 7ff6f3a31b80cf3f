#include "data/Park.h"
#include "draft/FreeAgency.h"
#include "team/GeneralManager.h"
#include "team/PositionGroups.h"
#include "tests/contracts/OrganisationFixture.h"

namespace {

class Money : public OrganisationTest {
protected:
    CPlayer* UnderContract(int years, int salary, int extension = 0) {
        CPlayer* p = Batter(6, 300);
        p->m_contract.m_bigLeague = 1;
        p->m_contract.m_years = years;
        p->m_contract.m_salary = salary;
        p->m_extension.m_salary = extension;
        return p;
    }
};

TEST_F(Money, PayrollBudgetAndAffordability) {
    UnderContract(3, 2000000);
    CPlayer* lastYear = UnderContract(1, 1500000);
    UnderContract(0, 900000);  // no years left: in the payroll, committed to nothing
    m_team.m_lastYearMerchandising = 1000000;
    m_team.m_lastYearBroadcasting = 1000000;
    m_team.m_lastYearAttendanceRevenue = 1000000;
    m_team.m_lastYearPlayoffRevenue = 200000;
    m_team.m_cash = 300000;  // income 3.500.000
    EXPECT_EQ(m_team.GetPayroll(), 4400000);
    EXPECT_EQ(m_team.RemainingBudget(false), 0);   // 3.500.000 against 3.500.000
    EXPECT_TRUE(m_team.CanAfford(1000000, false));
    EXPECT_FALSE(m_team.CanAfford(1000001, false));
    // Next season his last year counts by his extension, none here.
    EXPECT_EQ(m_team.RemainingBudget(true), 1500000);
    lastYear->m_extension.m_salary = 2000000;
    EXPECT_EQ(m_team.RemainingBudget(true), 0);
    EXPECT_TRUE(m_team.CanAfford(500000, true));

    // During the signing period this team's standing offers to experienced
    // free agents count; one to an amateur does not.
    m_league.m_freeAgencyOpen = 1;
    CPlayer* veteran = P(100);
    veteran->m_experience = 3;
    veteran->m_freeAgentOffer.m_team = m_team.m_number;
    veteran->m_freeAgentOffer.m_salary = 1500000;
    CPlayer* amateur = P(101);
    amateur->m_freeAgentOffer.m_team = m_team.m_number;
    amateur->m_freeAgentOffer.m_salary = 1500000;
    EXPECT_EQ(m_team.RemainingBudget(false), 0);
    EXPECT_TRUE(m_team.CanAfford(0, false) == false);  // 3.500.000 + 1.000.000 < 5.000.000
    veteran->m_freeAgentOffer.m_salary = 1000000;
    EXPECT_TRUE(m_team.CanAfford(0, false));
}

// A club the computer runs keeps a reserve of 15 % of last season's
// revenue: it commits salaries against its revenue and only the cash above
// the reserve, and a club in debt against its revenue less its debt and as
// much again of the reserve, the whole reserve once it owes that. The human's club, and the budget a negotiation reads, count all
// its cash. Revenue 50.000.000 (reserve 7.500.000), 50.000.000 committed:
// the largest new salary each rule still takes.
TEST_F(Money, TheComputerKeepsAReserveAndPaysItsDebtBeforeItSpends) {
    UnderContract(3, 50000000);
    m_team.m_lastYearMerchandising = 20000000;
    m_team.m_lastYearBroadcasting = 20000000;
    m_team.m_lastYearAttendanceRevenue = 10000000;
    m_team.m_market = 10;  // no market's cap on a free agent's salary
    struct Case {
        const char* name;
        int cash;
        bool human;
        long long commit;     // CanCommit: with the million of slack
        long long freeAgent;  // a free agent's bid: without it
        long long afford;     // CanAfford: all the cash
    };
    const Case cases[] = {
        {"rich", 20000000, false, 13500000, 12500000, 21000000},
        {"within the reserve", 3000000, false, 1000000, 0, 4000000},
        {"a tenth of the revenue, within the reserve", 6000000, false, 1000000, 0, 7000000},
        {"at the reserve", 7500000, false, 1000000, 0, 8500000},
        {"a little in debt", -100000, false, 800000, -200000, 900000},
        {"in debt", -2000000, false, -3000000, -4000000, -1000000},
        {"in debt by the reserve", -7500000, false, -14000000, -15000000, -6500000},
        {"deep in debt", -10000000, false, -16500000, -17500000, -9000000},
        {"the human's club", 20000000, true, 21000000, 20000000, 21000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_team.m_cash = c.cash;
        m_team.m_isHuman = c.human;
        for (const bool nextSeason : {false, true}) {
            if (c.commit >= 0) {
                EXPECT_TRUE(m_team.CanCommit(c.commit, nextSeason));
            }
            EXPECT_FALSE(m_team.CanCommit(std::max(0LL, c.commit + 1), nextSeason));
            EXPECT_TRUE(m_team.CanAfford(c.afford, nextSeason));
            EXPECT_FALSE(m_team.CanAfford(c.afford + 1, nextSeason));
        }
        // Bids above the league's least salaries only.
        const long long bid = 400000;
        EXPECT_EQ(CanAffordFreeAgentSalary(static_cast<int>(bid), m_team), bid <= c.freeAgent);
        if (c.freeAgent > bid) {
            EXPECT_TRUE(CanAffordFreeAgentSalary(static_cast<int>(c.freeAgent), m_team));
            EXPECT_FALSE(CanAffordFreeAgentSalary(static_cast<int>(c.freeAgent + 1), m_team));
        }
    }
}

// What a club the computer runs may commit falls with its cash and never
// by more than twice a fall of its cash: no step where it slips into debt.
// Revenue 40.000.000 (reserve 6.000.000), cash from 12.000.000 of debt to
// 12.000.000 in hand.
TEST_F(Money, TheRoomToSpendFallsWithTheCashWithoutAStep) {
    m_team.m_lastYearMerchandising = 15000000;
    m_team.m_lastYearBroadcasting = 15000000;
    m_team.m_lastYearAttendanceRevenue = 10000000;
    const int step = 100000;
    m_team.m_cash = -12000000;
    long long before = m_team.CashToCommit();
    for (int cash = -12000000 + step; cash <= 12000000; cash += step) {
        SCOPED_TRACE(cash);
        m_team.m_cash = cash;
        const long long now = m_team.CashToCommit();
        EXPECT_GE(now, before);
        EXPECT_LE(now - before, 2 * step);
        before = now;
    }
    EXPECT_EQ(before, 6000000);  // 12.000.000 less the reserve
}

TEST_F(Money, FanLoyaltyFromTheFillAndMarketFromRevenues) {
    CPark park;
    park.m_capacity = 20000;
    park.Save(1);
    m_team.m_homePark = 1;
    m_league.m_financesOn = 1;
    struct Case {
        int attendance;  // last season, 81 home games
        int loyalty;
    };
    const Case cases[] = {{18000 * 81, 6}, {18001 * 81, 6}, {18200 * 81, 7}, {6000 * 81, 1}, {6100 * 81, 2}};
    for (const Case& c : cases) {
        m_team.m_fanLoyalty = 4;
        m_team.m_market = 5;
        m_team.m_lastYearAttendance = c.attendance;
        // The coin comes up, the market draws miss.
        ScriptRandomValues({RFor(2, 1), RFor(5, 2), RFor(5, 2)});
        m_team.UpdateFanLoyaltyAndMarket();
        EXPECT_EQ(m_team.m_fanLoyalty, c.loyalty) << c.attendance;
        ClearRandomScript();
    }
    // An unchanged level draws no coin and writes nothing.
    const std::string news = Read("NEWS/tnews3.txt");
    m_team.m_lastYearAttendance = 6100 * 81;
    ScriptRandomValues({RFor(5, 2), RFor(5, 2)});
    m_team.UpdateFanLoyaltyAndMarket();
    EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
    EXPECT_EQ(Read("NEWS/tnews3.txt"), news);
    EXPECT_NE(news.find("1     Fan loyalty drops to Extremely Poor ...\n"), std::string::npos);
    EXPECT_NE(Read("NEWS/lnews.txt").find("1     TOL: Fan loyalty increases to Very Good !!\n"), std::string::npos);

    // Revenues of 51.000.000 are level 9, one dollar more level 10.
    m_team.m_lastYearMerchandising = 17000000;
    m_team.m_lastYearBroadcasting = 17000000;
    m_team.m_lastYearAttendanceRevenue = 17000000;
    m_team.m_market = 9;
    EXPECT_FALSE(m_team.MarketShouldGrow());
    EXPECT_FALSE(m_team.MarketShouldShrink());
    m_team.m_lastYearAttendanceRevenue = 17000001;
    EXPECT_TRUE(m_team.MarketShouldGrow());
    CopyToField("Toledo", m_team.m_city, 50);
    ScriptRandomValues({RFor(5, 1), RFor(5, 1)});
    m_team.UpdateFanLoyaltyAndMarket();
    EXPECT_EQ(m_team.m_market, 10);  // one level a season, never back down
    EXPECT_NE(Read("NEWS/tnews3.txt").find("1     Team market grows to HUGE !!\n"), std::string::npos);
    EXPECT_NE(Read("NEWS/this3.txt").find("1     Team market grows to HUGE !!\n\n\n"), std::string::npos);
    EXPECT_NE(Read("NEWS/lnews.txt").find("1     Toledo : Team market grows to HUGE !!\n"), std::string::npos);
}

TEST_F(Money, MarketCapAndGroupTests) {
    m_team.m_market = 5;
    EXPECT_TRUE(WithinMarketSalaryCap(&m_team, 7500000));
    EXPECT_FALSE(WithinMarketSalaryCap(&m_team, 7500001));
    m_team.m_market = 8;
    EXPECT_TRUE(WithinMarketSalaryCap(&m_team, 2000000000));

    // Signed beyond this season and worth more than 325 after weighing.
    CPlayer* closer = Pitcher(3, 466);
    closer->m_contract = {0, 1, {}, 2, 1, 0};
    m_team.LoadOrganization();
    EXPECT_FALSE(GroupLacksSignedPlayers(13, &m_team, 0));
    closer->m_value = 464;
    EXPECT_TRUE(GroupLacksSignedPlayers(13, &m_team, 0));
    closer->m_value = 466;
    closer->m_contract.m_years = 1;  // his last year counts only with an extension
    EXPECT_TRUE(GroupLacksSignedPlayers(13, &m_team, 0));
    closer->m_extension.m_salary = 1;
    EXPECT_FALSE(GroupLacksSignedPlayers(13, &m_team, 0));

    // Stars stand on the active roster; relievers are never stars.
    CPlayer* shortstop = Batter(6, 381);
    CPlayer* reliever = Pitcher(2, 500);
    m_team.m_activeRoster[0] = static_cast<uint16_t>(shortstop->m_id);
    m_team.m_activeRoster[1] = static_cast<uint16_t>(reliever->m_id);
    EXPECT_TRUE(GroupHasStar(6, &m_team));
    EXPECT_FALSE(GroupHasStar(12, &m_team));
    shortstop->m_value = 380;
    EXPECT_FALSE(GroupHasStar(6, &m_team));

    // The most urgent need: five healthy starters, two at every position but
    // second base, no closer: second base. A catcher out 60 days or more
    // does not count.
    for (uint16_t& id : m_team.m_organization) id = 0;
    for (int i = 0; i < 5; ++i) Pitcher(1, 300);
    CPlayer* firstCatcher = nullptr;
    for (int position = 2; position <= 9; ++position)
        for (int i = 0; i < (position == 4 ? 1 : 2); ++i) {
            CPlayer* p = Batter(position, 300);
            if (!firstCatcher) firstCatcher = p;
        }
    for (int i = 0; i < 5; ++i) Pitcher(2, 300);
    EXPECT_EQ(MostUrgentNeed(&m_team), 4);
    Batter(4, 300);
    EXPECT_EQ(MostUrgentNeed(&m_team), 13);
    firstCatcher->m_injuryDays = 60;
    EXPECT_EQ(MostUrgentNeed(&m_team), 2);
    for (int i = 0; i < 12; ++i) Batter(10, 100);
    EXPECT_FALSE(OrganisationGroupFull(m_team, 10));
}

}  // namespace
