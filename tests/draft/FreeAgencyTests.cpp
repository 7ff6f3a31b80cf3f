#include <gtest/gtest.h>

#include "draft/DraftServices.h"
#include "draft/FreeAgency.h"
#include "tests/draft/DraftTestSupport.h"
#include "tests/support/HeadlessScreen.h"
#include "tests/support/CallerSave.h"
#include "ui/Comparators.h"
#include "ui/helpers/Helpers.h"

namespace {

class FreeAgency : public HeadlessScreenTest {
protected:
    DraftLeague league;

    void SetUp() override {
        HeadlessScreenTest::SetUp();
        PaintPanel(g_bmpEcke, 0x0010, 0xFFE0);
        PaintPanel(g_bmpEcke2, 0x18C6, 0x8410);
        league.SetCity(1, "Rivertown");
        league.SetCity(2, "Bolton");
        league.SetCity(3, "Capston");
        league.SetCity(4, "Dunmore");
        g_league->m_freeAgencyOpen = 1;
        g_league->m_freeAgencyRound = 1;
    }
    void TearDown() override {
        g_freeAgentPool.RemoveAll();
        HeadlessScreenTest::TearDown();
    }

    static CContractTerms Offer(int years, int salary, int team) {
        CContractTerms t;
        t.m_bigLeague = 1;
        t.m_years = years;
        t.m_salary = salary;
        t.m_team = team;
        return t;
    }

    static void SetAllHuman(bool human) {
        for (int t = 1; t <= g_league->m_teamCount; ++t) {
            CTeam team;
            team.Load(t);
            team.m_isHuman = human;
            InCallerSave([&] { team.Save(t); });
        }
    }
};

TEST_F(FreeAgency, PoolHoldsExperiencedFreeAgentsBestFirstWithTheirOffersErased) {
    CPlayer* amateur = league.FreeAgent("Al", "Amateur", 6, 900);
    CPlayer* low = league.FreeAgent("Lo", "Value", 2, 200, 4);
    CPlayer* high = league.FreeAgent("Hi", "Value", 3, 700, 4);
    CPlayer* retired = league.FreeAgent("Old", "Timer", 4, 800, 12);
    retired->m_retired = 1;
    low->m_freeAgentOffer = Offer(2, 500000, 3);
    amateur->m_freeAgentOffer = Offer(1, 100000, 2);
    g_sortDescending = 0;
    BuildFreeAgentPool();
    ASSERT_EQ(g_freeAgentPool.GetSize(), 2);
    EXPECT_EQ(g_freeAgentPool[0], high);
    EXPECT_EQ(g_freeAgentPool[1], low);
    EXPECT_EQ(low->m_freeAgentOffer.m_team, 0);
    EXPECT_EQ(low->m_freeAgentOffer.m_salary, 0);
    EXPECT_EQ(amateur->m_freeAgentOffer.m_team, 2);  // outside the pool: kept
}

TEST_F(FreeAgency, SigningLineEndsInYearOrYears) {
    CPlayer* p = league.FreeAgent("Al", "Amateur", 6, 500, 3);
    CTeam team;
    team.Load(1);
    struct Case {
        int years, salary;
        const char* line;
    } cases[] = {
        {1, 2500000, "1     Rivertown : SS Al Amateur, for 2.500.000 per year, over 1 year."},
        {0, 150000, "1     Rivertown : SS Al Amateur, for 150.000 per year, over 0 year."},
        {3, 12000000, "1     Rivertown : SS Al Amateur, for 12.000.000 per year, over 3 years."},
    };
    for (const Case& c : cases) {
        p->m_contract = Offer(c.years, c.salary, 0);
        EXPECT_EQ(std::string(FreeAgentSigningLine(team, *p)), c.line);
    }
    CPlayer* pitcher = league.FreeAgent("Cy", "Arm", 1, 500, 3, 1);
    pitcher->m_contract = Offer(2, 400000, 0);
    InCallerSave([&] { LogFreeAgentSigning(team, *pitcher); });
    EXPECT_EQ(league.File("news\\agentlog.txt"), "1     Rivertown : P  Cy Arm, for 400.000 per year, over 2 years.\n");
}

TEST_F(FreeAgency, OfferingsReportListsStandingOffersByLastName) {
    CPlayer* b = league.FreeAgent("Bob", "Baker", 6, 300, 3);
    league.FreeAgent("Nat", "Nooffer", 2, 800, 3);
    CPlayer* a = league.FreeAgent("Al", "Adams", 1, 500, 3, 3);
    CPlayer* lower = league.FreeAgent("Ed", "deVries", 3, 400, 3);
    BuildFreeAgentPool();
    b->m_freeAgentOffer = Offer(3, 2500000, 2);
    a->m_freeAgentOffer = Offer(1, 150000, 4);
    lower->m_freeAgentOffer = Offer(2, 12345678, 1);
    g_sortDescending = 0;
    WriteOfferingsReport();
    // Shown from the program folder: the league's own folder keeps no copy.
    EXPECT_EQ(league.File("news\\creport.txt"), "");
    EXPECT_EQ(league.ShownFile("creport.txt"),
              "\n6   Offerings Report :\n\n6   Name                     Salary   Years    Offering Team\n\n"
              "3   P  A Adams      $         150.000     1            Dunmore\n"
              "3   SS B Baker      $       2.500.000     3             Bolton\n"
              "3   1B E deVries    $      12.345.678     2          Rivertown\n");
    EXPECT_EQ(g_sortDescending, 1);
    EXPECT_EQ(g_freeAgentPool[0]->m_value, 800);
    EXPECT_EQ(g_freeAgentPool[3]->m_value, 300);
}

TEST_F(FreeAgency, AffordabilityByMoneyAndMarket) {
    CTeam team;
    team.Load(1);
    team.m_isHuman = 0;
    team.m_lastYearMerchandising = 0;
    team.m_lastYearBroadcasting = 0;
    team.m_lastYearAttendanceRevenue = 0;
    team.m_lastYearPlayoffRevenue = 0;
    team.m_cash = 0;
    for (uint16_t& id : team.m_organization) id = 0;
    team.m_market = 1;
    EXPECT_TRUE(CanAffordFreeAgentSalary(300000, team));  // always
    EXPECT_FALSE(CanAffordFreeAgentSalary(300100, team));  // no money
    team.m_cash = 50000000;
    EXPECT_TRUE(CanAffordFreeAgentSalary(2500000, team));
    EXPECT_FALSE(CanAffordFreeAgentSalary(2500100, team));  // over the market cap
    team.m_market = 8;
    EXPECT_TRUE(CanAffordFreeAgentSalary(20000000, team));  // no cap from level 8 on
    team.m_isHuman = 1;
    team.m_market = 1;
    EXPECT_TRUE(CanAffordFreeAgentSalary(20000000, team));  // only the computer keeps to the cap
    // Offers standing in this round count as payroll.
    team.m_isHuman = 0;
    team.m_market = 8;
    CPlayer* p = league.FreeAgent("Al", "Amateur", 6, 500, 3);
    BuildFreeAgentPool();
    p->m_freeAgentOffer = Offer(2, 45000000, 1);
    EXPECT_FALSE(CanAffordFreeAgentSalary(6000000, team));
    EXPECT_TRUE(CanAffordFreeAgentSalary(5000000, team));
    EXPECT_EQ(FreeAgentMarketCap(1, 12), 1500000);
    EXPECT_EQ(FreeAgentMarketCap(6, 13), 5950000);
    EXPECT_EQ(FreeAgentMarketCap(10, 11), 10000000);
}

TEST_F(FreeAgency, GroupStrengthsOfAnOrganisation) {
    CTeam team;
    team.Load(1);
    for (uint16_t& id : team.m_organization) id = 0;
    int k = 0;
    for (int i = 0; i < 4; ++i) team.m_organization[k++] = league.FreeAgent("M", "Rel", 1, 400, 3, 2)->m_id;
    team.m_organization[k++] = league.FreeAgent("S", "Start", 1, 500, 3, 1)->m_id;
    team.m_organization[k++] = league.FreeAgent("C", "Close", 1, 333, 3, 3)->m_id;
    team.m_organization[k++] = league.FreeAgent("C", "One", 2, 250, 3)->m_id;
    team.m_organization[k++] = league.FreeAgent("C", "Two", 2, 350, 3)->m_id;
    ComputeFreeAgentGroupStrengths(team);
    EXPECT_EQ(g_freeAgentGroupStrength[12], 320);  // 1600 / 5
    EXPECT_EQ(g_freeAgentGroupStrength[11], 0);    // fewer than five starters
    EXPECT_EQ(g_freeAgentGroupStrength[13], 333);
    EXPECT_EQ(g_freeAgentGroupStrength[2], 350);   // the best catcher
    EXPECT_EQ(g_freeAgentGroupStrength[3], 0);
}

TEST_F(FreeAgency, RoundEndSignsStandingOffersAndMovesOn) {
    SetAllHuman(true);
    CPlayer* p = league.FreeAgent("Al", "Amateur", 6, 500, 3);
    CPlayer* other = league.FreeAgent("Bo", "Unsigned", 2, 300, 3);
    CFreeAgentRoundScreen screen;
    BuildFreeAgentPool();
    p->m_freeAgentOffer = Offer(1, 2500000, 2);

    backend.Key(VK_RETURN);
    screen.NextRound();  // the computer has not offered yet
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(g_league->m_freeAgencyRound, 1);
    EXPECT_EQ(p->m_freeAgentOffer.m_team, 2);

    screen.MakeComputerOffers();  // every team human: only the flag
    EXPECT_EQ(screen.m_computerOffersMade, 1);
    screen.NextRound();
    EXPECT_EQ(p->m_isFreeAgent, 0);
    EXPECT_EQ(p->m_contract.m_years, 1);
    EXPECT_EQ(p->m_contract.m_salary, 2500000);
    EXPECT_EQ(p->m_contract.m_bigLeague, 1);
    EXPECT_EQ(p->m_contract.m_team, 0);
    EXPECT_EQ(g_league->m_freeAgencyRound, 2);
    EXPECT_EQ(screen.m_computerOffersMade, 0);
    ASSERT_EQ(g_freeAgentPool.GetSize(), 1);
    EXPECT_EQ(g_freeAgentPool[0], other);
    CTeam bolton;
    bolton.Load(2);
    bool signedUp = false;
    for (uint16_t id : bolton.m_organization) signedUp |= id == p->m_id;
    EXPECT_TRUE(signedUp);
    EXPECT_EQ(league.File("news\\agentlog.txt"),
              "1     Bolton : SS Al Amateur, for 2.500.000 per year, over 1 year.\n\n6  Round 2 :\n");
    const auto leagueNews = league.Lines("news\\ltrans.txt");
    ASSERT_GE(leagueNews.size(), 2u);
    EXPECT_EQ(leagueNews[leagueNews.size() - 2],
              "1   Bolton: Free agent SS Al Amateur has been signed to a contract of");
    EXPECT_EQ(leagueNews.back(), "1     $2.500.000 per year, for 1 years.");
    const auto teamNews = league.Lines("news\\ttrans2.txt");
    ASSERT_GE(teamNews.size(), 2u);
    EXPECT_EQ(teamNews[teamNews.size() - 2], "1     Free agent SS Al Amateur has been signed to a contract of");
    EXPECT_EQ(teamNews.back(), "1     $2.500.000 per year, for 1 years.");
}

TEST_F(FreeAgency, FinishAllRoundsClosesThePeriodAfterRoundFive) {
    SetAllHuman(true);
    league.FreeAgent("Bo", "Unsigned", 2, 300, 3);
    g_league->m_freeAgencyRound = 3;
    CFreeAgentRoundScreen screen;
    BuildFreeAgentPool();
    screen.FinishAllRounds();
    EXPECT_EQ(g_league->m_freeAgencyOpen, 0);
    EXPECT_EQ(g_league->m_freeAgencyRound, 6);
    EXPECT_EQ(league.File("news\\agentlog.txt"), "\n6  Round 4 :\n\n6  Round 5 :\n");
    backend.Key(VK_RETURN);
    screen.MakeComputerOffers();  // "Free agent peroid is over !"
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(screen.m_computerOffersMade, 0);
}

TEST_F(FreeAgency, ComputerTeamBidsForAStarterItLacks) {
    SetAllHuman(true);
    CTeam team;
    team.Load(1);
    team.m_isHuman = 0;
    team.m_market = 8;
    team.m_cash = 90000000;
    for (uint16_t& id : team.m_organization) id = 0;
    InCallerSave([&] { team.Save(1); });
    CPlayer* starter = league.FreeAgent("Sam", "Starter", 1, 300, 5, 1);
    CFreeAgentRoundScreen screen;
    BuildFreeAgentPool();
    screen.MakeComputerOffers();
    EXPECT_EQ(starter->m_freeAgentOffer.m_team, 1);
    EXPECT_GE(starter->m_freeAgentOffer.m_salary, GetContractDemand(*starter, false).m_salary);
    EXPECT_EQ(screen.m_team->m_number, 1);
}

// A computer club whose first base stands at the league's bids for a free
// agent valued as a star and plainly better than the man he would put out of
// its lineup: its first baseman, or its designated hitter (the best batter
// not the best at his position) where it plays with one. It bids within the
// salary that came off its books (last season's payroll over its contracts
// and offers now), no more of it than its revenue and its cash to commit
// pay. The star asks 5 M; the club holds no contract.
TEST_F(FreeAgency, AClubBidsForAStarPlainlyBetterThanTheManHeWouldReplaceWithTheSalaryItFreed) {
    struct Case {
        const char* name;
        bool dh;
        int first, second, star;  // values; second 0 for none
        long long payroll, revenue, cash;  // last season's payroll and revenue, cash now
        bool bids;
    };
    const long long M = 1000000;
    const Case cases[] = {
        {"plainly better than its first baseman", false, 320, 0, 420, 40 * M, 50 * M, 0, true},
        {"only a little better", false, 400, 0, 420, 40 * M, 50 * M, 0, false},
        {"plainly better, but no star", false, 300, 0, 360, 40 * M, 50 * M, 0, false},
        {"plainly better than its designated hitter", true, 430, 300, 420, 40 * M, 50 * M, 0, true},
        {"no designated hitter bats", false, 430, 300, 420, 40 * M, 50 * M, 0, false},
        {"its books freed his asking", false, 320, 0, 420, 5 * M, 50 * M, 0, true},
        {"its books freed short of his asking", false, 320, 0, 420, 5 * M - 100000, 50 * M, 90 * M, false},
        {"its revenue short of his asking", false, 320, 0, 420, 40 * M, 5 * M - 100000, 0, false},
        {"in debt", false, 320, 0, 420, 40 * M, 50 * M, -40 * M, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetAllHuman(true);
        CPlayer* star = league.FreeAgent("Star", "Slugger", 3, c.star, 8);
        star->m_age = 28;
        ASSERT_EQ(GetContractDemand(*star, false).m_salary, c.star == 420 ? 5 * M : 3 * M);
        CTeam team;
        team.Load(1);
        team.m_isHuman = 0;
        team.m_useDh = c.dh;
        team.m_market = 8;
        team.m_lastYearPayroll = static_cast<int32_t>(c.payroll);
        team.m_lastYearMerchandising = team.m_lastYearBroadcasting = team.m_lastYearPlayoffRevenue = 0;
        team.m_lastYearAttendanceRevenue = static_cast<int32_t>(c.revenue);
        team.m_cash = static_cast<int32_t>(c.cash);
        for (uint16_t& id : team.m_organization) id = 0;
        int k = 0;
        for (int value : {c.first, c.second}) {
            if (value == 0) continue;
            CPlayer* own = league.FreeAgent("Own", "First", 3, value, 6);
            own->m_isFreeAgent = 0;
            team.m_organization[k++] = own->m_id;
        }
        InCallerSave([&] { team.Save(1); });
        g_league->m_groupStrength[3] = 300;  // the club stands at the league at first base
        CFreeAgentRoundScreen screen;
        BuildFreeAgentPool();
        screen.MakeComputerOffers();
        EXPECT_EQ(star->m_freeAgentOffer.m_team, c.bids ? 1 : 0);
        star->m_isFreeAgent = 0;  // out of the next case's pool
        star->m_retired = 1;
    }
}

// A star keeps asking for his years in the late rounds, where every other
// man asks for one: a club that bids for him then gives him his years, a
// year more where the draw gives one and he takes it, and never the offer
// he would turn down for its years. The star of 420 and eight seasons asks
// 3 years at 5 M from the table, half that from round 3.
TEST_F(FreeAgency, AStarSignedLateInTheSigningPeriodIsSignedForHisYears) {
    struct Case {
        int round, yearDraw;  // the draw of 1 in 3 for a year more
        int years;
    };
    const Case cases[] = {
        {1, 2, 3}, {1, 1, 4},  // early: the year more he takes
        {3, 2, 3}, {3, 1, 3},  // late: four years at 2.5 M he turns down
        {5, 2, 3}, {5, 1, 3},
    };
    const long long M = 1000000;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "round " << c.round << " draw " << c.yearDraw);
        g_league->m_freeAgencyRound = c.round;
        CPlayer* star = league.FreeAgent("Star", "Slugger", 3, 420, 8);
        star->m_age = 28;
        CTeam team;
        team.Load(1);
        team.m_isHuman = 0;
        team.m_useDh = 0;
        team.m_market = 7;  // no draw for the biggest markets' bonus
        team.m_lastYearPayroll = static_cast<int32_t>(40 * M);
        team.m_lastYearMerchandising = team.m_lastYearBroadcasting = team.m_lastYearPlayoffRevenue = 0;
        team.m_lastYearAttendanceRevenue = static_cast<int32_t>(50 * M);
        team.m_cash = 0;
        for (uint16_t& id : team.m_organization) id = 0;
        CPlayer* own = league.FreeAgent("Own", "First", 3, 320, 6);
        own->m_isFreeAgent = 0;
        team.m_organization[0] = own->m_id;
        InCallerSave([&] { team.Save(1); });
        BuildFreeAgentPool();
        ScriptRandomValues({RFor(10, 1), RFor(3, c.yearDraw)});
        ASSERT_TRUE(OfferToAStarPlainlyBetter(3, team));
        ClearRandomScript();
        EXPECT_EQ(star->m_freeAgentOffer.m_team, 1);
        EXPECT_EQ(star->m_freeAgentOffer.m_years, c.years);
        EXPECT_GE(star->m_freeAgentOffer.m_salary, GetContractDemand(*star, false).m_salary);
        star->m_isFreeAgent = 0;  // out of the next case's pool
        star->m_retired = 1;
        own->m_retired = 1;
    }
}

// In season no star waits unsigned while a club that would play him can pay
// him: each week the first club from a drawn one on that can pay what is
// left of his year (he asks 1.5 M for it: 5 M x 0.3) and stands to gain by
// him (his 420 plainly above its first baseman) signs him, whichever clubs
// the week's other passes asked. Clubs 1 and 2 are the computer's; the
// others the human's, who sign nobody by this.
TEST_F(FreeAgency, InSeasonAStarIsSignedByAClubThatWouldPlayHimAndCanPay) {
    struct Case {
        const char* name;
        int first[2];        // the first basemen's values of clubs 1 and 2
        long long cash[2];   // their cash; neither holds a contract or earned
        int signedBy;        // 0 for nobody
    };
    const long long M = 1000000;
    const Case cases[] = {
        {"either club, the drawn one first", {320, 320}, {10 * M, 10 * M}, -1},
        {"the club that can pay", {320, 320}, {-10 * M, 10 * M}, 2},
        {"the club he stands plainly above", {320, 400}, {10 * M, 10 * M}, 1},
        {"nobody he stands plainly above", {400, 400}, {10 * M, 10 * M}, 0},
        {"nobody who can pay", {320, 320}, {-10 * M, 0}, 0},
    };
    g_league->m_freeAgencyOpen = 0;
    g_league->m_freeAgencyRound = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayer* star = league.FreeAgent("Star", "Slugger", 3, 420, 8);
        star->m_age = 28;
        for (int t = 1; t <= g_league->m_teamCount; ++t) {
            CTeam team;
            team.Load(t);
            team.m_isHuman = t > 2;
            team.m_useDh = 0;
            team.m_market = 8;
            team.m_gamesPlayed = 0;
            team.m_lastYearMerchandising = team.m_lastYearBroadcasting = team.m_lastYearPlayoffRevenue = 0;
            team.m_lastYearAttendanceRevenue = 0;
            team.m_cash = t <= 2 ? static_cast<int32_t>(c.cash[t - 1]) : 0;
            for (uint16_t& id : team.m_organization) id = 0;
            if (t <= 2) {
                CPlayer* own = league.FreeAgent("Own", "First", 3, c.first[t - 1], 6);
                own->m_isFreeAgent = 0;
                team.m_organization[0] = own->m_id;
            }
            InCallerSave([&] { team.Save(t); });
        }
        InCallerSave([&] { g_league->SignWaitingStars(); });
        int club = 0;
        for (int t = 1; t <= 2; ++t) {
            CTeam team;
            team.Load(t);
            for (uint16_t id : team.m_organization) club = id == star->m_id ? t : club;
        }
        if (c.signedBy < 0) {
            EXPECT_NE(club, 0);
        } else {
            EXPECT_EQ(club, c.signedBy);
        }
        EXPECT_EQ(star->m_isFreeAgent == 0, club != 0);
        if (club != 0) {
            EXPECT_EQ(star->m_contract.m_salary, 1500000);
            // His years, not a season's: he is not back on the market at his
            // full price the next winter.
            EXPECT_EQ(star->m_contract.m_years, 3);
        }
        star->m_isFreeAgent = 0;  // out of the next case's market
        star->m_retired = 1;
    }
}

TEST_F(FreeAgency, OfferRaisesTheDemandByTheScriptedDraws) {
    CTeam team;
    team.Load(1);
    team.m_isHuman = 0;
    team.m_market = 1;
    team.m_cash = 90000000;
    for (uint16_t& id : team.m_organization) id = 0;  // no starters: the roster need is 11
    CPlayer* starter = league.FreeAgent("Sam", "Starter", 1, 300, 5, 1);  // asks 800.000 for 3 years
    BuildFreeAgentPool();
    const CContractTerms demand = GetContractDemand(*starter, false);
    ASSERT_EQ(RosterGroupNeed(team), 11);
    // One candidate: a raise of 5 percent, ten percent more for the need, one year more,
    // over what a club of 90 M, far beyond its reserve, bids: 40 percent over the asking.
    ScriptRandomValues({RFor(10, 5), RFor(3, 1)});
    MakeFreeAgentOffer(11, team);
    EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
    const int bid = RoundToHundred(demand.m_salary * 1.4);
    int s = bid + RoundToHundred(bid * 5 / 100.0);
    s += RoundToHundred(s * 10 / 100.0);
    EXPECT_EQ(starter->m_freeAgentOffer.m_salary, s);
    EXPECT_EQ(starter->m_freeAgentOffer.m_years, demand.m_years + 1);
    EXPECT_EQ(starter->m_freeAgentOffer.m_team, 1);
    EXPECT_EQ(starter->m_freeAgentOffer.m_bigLeague, 1);
    ClearRandomScript();
}

}  // namespace
