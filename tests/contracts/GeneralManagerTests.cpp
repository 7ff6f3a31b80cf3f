#include "team/GeneralManager.h"
#include "team/PositionGroups.h"
#include "tests/contracts/OrganisationFixture.h"

namespace {

class GeneralManager : public OrganisationTest {
protected:
    void SetUp() override {
        OrganisationTest::SetUp();
        CopyToField("Toledo", m_team.m_city, 50);
        m_team.m_market = 8;
        m_team.m_cash = 100000000;
    }
    static void Contract(CPlayer* p, int years, int salary) {
        p->m_contract.m_bigLeague = 1;
        p->m_contract.m_years = years;
        p->m_contract.m_salary = salary;
    }
};

TEST_F(GeneralManager, ExtensionGatesAndNews) {
    // Six starters signed for years: the starters lack nobody, so an older
    // starter in his last year is kept only from a value of 310 on.
    for (int i = 0; i < 6; ++i) {
        CPlayer* s = Pitcher(1, 400);
        s->m_age = 30;
        Contract(s, 3, 3000000);
    }
    CPlayer* veteran = Pitcher(1, 309);
    struct Case {
        int value, experience;
        bool extended;
    };
    const Case cases[] = {{309, 5, false}, {310, 5, true}, {310, 3, false}, {310, 4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " " << c.experience);
        veteran->m_value = static_cast<uint16_t>(c.value);
        veteran->m_experience = static_cast<int16_t>(c.experience);
        veteran->m_age = 31;
        Contract(veteran, 1, 500000);
        veteran->m_extension.Clear();
        ScriptRandomValues({RFor(3, 1), RFor(4, 2)});
        m_team.OfferContractExtensions();
        ClearRandomScript();
        EXPECT_EQ(veteran->m_extension.m_salary != 0, c.extended);
    }
    // The last demand: 1.000.000 (a starter above 305) x 0.7 for 4 years'
    // experience, above his salary of 500.000: 700.000 for 3 years.
    EXPECT_NE(Read("NEWS/ttrans3.txt").find("1    First Last has been signed to a contract extension,\n"
                                            "1     $700.000 per year, for 3 years.\n\n"),
              std::string::npos) << Read("NEWS/ttrans3.txt");
    EXPECT_NE(Read("NEWS/ltrans.txt").find("1    Toledo : First Last has been signed to a contract extension,\n"
                                           "1       $700.000 per year, for 3 years.\n\n"),
              std::string::npos) << Read("NEWS/ltrans.txt");
}

// A club the computer runs that earns more than it pays bids up for its men
// by the money it holds beyond its reserve (15 % of last season's revenue):
// half the share that money stands of its revenue, at most 40 %. Its payroll
// so follows what it earns; a club short of its reserve pays what is asked.
TEST_F(GeneralManager, AClubThatEarnsMoreThanItPaysBidsUpForItsMen) {
    for (int i = 0; i < 6; ++i) {
        CPlayer* s = Pitcher(1, 400);
        s->m_age = 30;
        Contract(s, 3, 3000000);
    }
    CPlayer* veteran = Pitcher(1, 310);
    veteran->m_experience = 5;
    veteran->m_age = 31;
    m_team.m_lastYearMerchandising = 10000000;
    m_team.m_lastYearBroadcasting = 20000000;
    m_team.m_lastYearAttendanceRevenue = 20000000;  // a revenue of 50 M, a reserve of 7.5 M
    struct Case {
        int cash, salary;  // he asks 1.000.000 (a starter above 305 of five years)
    };
    const Case cases[] = {{5000000, 1000000}, {7500000, 1000000}, {27500000, 1200000}, {200000000, 1400000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cash);
        m_team.m_cash = c.cash;
        Contract(veteran, 1, 500000);
        veteran->m_extension.Clear();
        ScriptRandomValues({RFor(3, 1), RFor(4, 2)});
        m_team.OfferContractExtensions();
        ClearRandomScript();
        EXPECT_EQ(veteran->m_extension.m_salary, c.salary);
    }
}

TEST_F(GeneralManager, ReleaseGatesChargeAndNews) {
    StandardOrganisation(3, 6, 8);  // 41 players
    CPlayer* old = P(5);            // a shortstop
    struct Case {
        int gamesPlayed, members, games, level;
        bool released;
    };
    const Case cases[] = {
        {49, 41, 0, LEVEL_AAA, false},
        {112, 40, 0, LEVEL_AAA, false},
        {112, 41, 1, LEVEL_AAA, false},
        {112, 41, 0, LEVEL_ACTIVE, false},
        {112, 41, 0, LEVEL_AAA, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gamesPlayed << " " << c.members << " " << c.games << " " << c.level);
        for (int i = 0; i < 250; ++i) m_team.m_organization[i] = static_cast<uint16_t>(i < 41 ? i + 1 : 0);
        if (c.members == 40) m_team.m_organization[40] = 0;
        for (uint16_t& id : m_team.m_activeRoster) id = 0;
        for (uint16_t& id : m_team.m_aaaRoster) id = 0;
        (c.level == LEVEL_AAA ? m_team.m_aaaRoster : m_team.m_activeRoster)[0] = static_cast<uint16_t>(old->m_id);
        old->m_age = 30;
        old->m_seasonBatting.m_games = static_cast<uint8_t>(c.games);
        old->m_isFreeAgent = 0;
        Contract(old, 1, 500000);
        m_team.m_gamesPlayed = static_cast<uint8_t>(c.gamesPlayed);
        m_team.m_playerExpenses = 1000;
        ScriptRandomValues({RFor(2, 2), RFor(4, 1)});
        m_team.ReleasePlayers();
        ClearRandomScript();
        EXPECT_EQ(old->m_isFreeAgent == 1, c.released);
        if (!c.released) continue;
        EXPECT_EQ(m_team.m_playerExpenses, 1000 + RoundHalfUp(50 * 500000.0 / 162));
        EXPECT_EQ(old->m_contract.m_salary, 0);
        EXPECT_EQ(m_team.GetPlayerLevel(old->m_id), LEVEL_NONE);
        EXPECT_NE(Read("NEWS/ttrans3.txt").find("1     Released SS First Last.\n\n"), std::string::npos) << Read("NEWS/ttrans3.txt");
        EXPECT_NE(Read("NEWS/ltrans.txt").find("1   Toledo: Released SS First Last.\n\n"), std::string::npos) << Read("NEWS/ltrans.txt");
    }
    // Nobody is charged for a player under no contract.
    old->m_contract.Clear();
    EXPECT_EQ(ReleaseCharge(old, &m_team), 0);
}

TEST_F(GeneralManager, InSeasonSigningForTheMostUrgentNeedPaysTheRestOfTheSeason) {
    m_team.m_gamesPlayed = 81;
    CPlayer* starter = P(100);
    starter->m_isPitcher = 1;
    starter->m_position = 1;
    starter->m_pitcherRole = 1;
    starter->m_value = 400;
    starter->m_experience = 5;
    CPlayer* amateur = P(101);  // better, but amateurs come through the draft
    amateur->m_isPitcher = 1;
    amateur->m_position = 1;
    amateur->m_pitcherRole = 1;
    amateur->m_value = 450;
    // 3.800.000 x 0.3 = 1.140.000 a year over his 3 years (a star keeps
    // them); after 81 of 162 games 570.000 is still to pay this season, just
    // within this budget.
    m_team.m_cash = -430000;
    ScriptRandomValues({RFor(5, 1), RFor(5, 1)});
    m_team.SignFreeAgentForNeed();
    ClearRandomScript();
    EXPECT_EQ(starter->m_isFreeAgent, 0);
    EXPECT_EQ(amateur->m_isFreeAgent, 1);
    EXPECT_EQ(starter->m_contract.m_years, 3);
    EXPECT_EQ(starter->m_contract.m_salary, 1140000);
    EXPECT_NE(Read("NEWS/ltrans.txt").find("1   Toledo: Free agent P  First Last has been signed to a contract of\n"
                                           "1     $1.140.000 per year, for 3 year.\n\n"),
              std::string::npos) << Read("NEWS/ltrans.txt");
    EXPECT_NE(Read("NEWS/ttrans3.txt").find("1     Free agent P  First Last has been signed to a contract of\n"
                                            "1     $1.140.000 per year, for 3 year.\n\n"),
              std::string::npos) << Read("NEWS/ttrans3.txt");
    EXPECT_TRUE(m_team.m_roster.GetSize() == 0 && m_team.m_scratchList.GetSize() == 0);
}

// In season a club with a star at a free agent's position looks no further
// for it, unless he stands plainly above the man he would replace (30 points
// of value above its best there, the club playing with no designated
// hitter): its first baseman of 479 is a star.
TEST_F(GeneralManager, InSeasonAClubWithAStarSignsOnlyAFreeAgentPlainlyBetterThanHim) {
    struct Case {
        int value;
        bool signed_;
    };
    const Case cases[] = {{508, false}, {509, true}, {560, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        StartAClubThatSignsAndTrades(100000000);
        m_team.m_useDh = 0;
        m_team.RunComputerManager();
        ASSERT_TRUE(GroupHasStar(3, &m_team));
        CPlayer* freeAgent = Veteran(3, c.value);
        ScriptRandomValues({RFor(3, 1)});  // not a day for relievers only
        m_team.SignBestFreeAgent();
        ClearRandomScript();
        EXPECT_EQ(freeAgent->m_isFreeAgent == 0, c.signed_);
    }
}

// A star the clubs would not pay asks less for each season he waited
// unsigned (40 percent of it), and in season a club pays what is left of his
// year: one valued 520 of five seasons asks 10.000.000, 3.000.000 for a year
// out of the signing period; after 81 of 162 games the club of no revenue
// pays half of that, within its cash over its payroll and a million.
TEST_F(GeneralManager, InSeasonAStarWhoWaitedUnsignedAsksWhatAClubCanPay) {
    struct Case {
        int seasonsUnsigned, cashOverPayroll;
        bool signed_;
    };
    const Case cases[] = {
        {0, 0, false},            // 1.500.000 to pay, 1.000.000 at hand
        {0, 600000, true},
        {1, 0, true},             // 600.000 to pay
        {1, -500000, false},
        {2, -700000, true},       // 240.000 to pay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seasonsUnsigned << " seasons, cash over payroll " << c.cashOverPayroll);
        StartAClubThatSignsAndTrades(0);
        m_team.m_useDh = 0;
        m_team.m_lastYearMerchandising = m_team.m_lastYearBroadcasting = 0;
        m_team.m_lastYearAttendanceRevenue = m_team.m_lastYearPlayoffRevenue = 0;
        m_team.RunComputerManager();
        m_team.m_gamesPlayed = 81;
        m_team.m_cash = static_cast<int32_t>(m_team.GetPayroll() + c.cashOverPayroll);
        CPlayer* star = Veteran(3, 520);  // plainly above the first baseman of 479
        star->m_seasonsUnsigned = static_cast<int16_t>(c.seasonsUnsigned);
        ScriptRandomValues({RFor(3, 1)});  // not a day for relievers only
        m_team.SignBestFreeAgent();
        ClearRandomScript();
        EXPECT_EQ(star->m_isFreeAgent == 0, c.signed_);
    }
}

}  // namespace
