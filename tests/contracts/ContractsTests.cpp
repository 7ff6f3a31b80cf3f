#include <gtest/gtest.h>

#include "data/Contracts.h"
#include "data/League.h"

namespace {

class Contracts : public ::testing::Test {
protected:
    void SetUp() override { g_league = &m_league; }
    void TearDown() override { g_league = nullptr; }

    void Period(bool open, int round = 1) {
        m_league.m_freeAgencyOpen = open;
        m_league.m_freeAgencyRound = round;
    }

    static CPlayer Player(int kind, int value, int experience, int age) {
        CPlayer p;
        p.m_isPitcher = kind != 0;
        p.m_pitcherRole = static_cast<uint8_t>(kind);
        p.m_position = kind ? 1 : 6;
        p.m_value = static_cast<uint16_t>(value);
        p.m_experience = static_cast<int16_t>(experience);
        p.m_age = static_cast<int16_t>(age);
        return p;
    }
    static CContractTerms Terms(int years, int salary) {
        CContractTerms t;
        t.m_bigLeague = 1;
        t.m_years = years;
        t.m_salary = salary;
        return t;
    }

    CLeague m_league;
};

// kind 0 batter, 1 starter, 2 middle reliever, 3 closer.
TEST_F(Contracts, DemandFromTheValueTablesAndTheSigningPeriod) {
    struct Case {
        int kind, value, experience, age;
        bool extension;
        bool open;
        int round;
        int years, salary;
    };
    const Case cases[] = {
        {0, 400, 6, 28, false, true, 2, 3, 2800000},    // 4.000.000 x 0.7 in round 2
        {0, 491, 6, 28, true, false, 0, 3, 10000000},   // the first step of the batters
        {0, 490, 6, 28, true, false, 0, 3, 9000000},
        {1, 501, 6, 28, true, false, 0, 3, 10000000},
        {1, 500, 6, 28, true, false, 0, 3, 9000000},
        {3, 364, 6, 28, true, false, 0, 3, 5000000},    // 520 x 0.7 is just under 364
        {2, 286, 6, 28, true, false, 0, 3, 2820000},    // 520 x 0.55 is just over 286: 4.700.000 x 0.6
        {2, 287, 6, 28, true, false, 0, 3, 3000000},    // 5.000.000 x 0.6
        {0, 300, 0, 25, true, false, 0, 2, 650000},     // 1.300.000 x 0.5
        {0, 200, 0, 25, true, false, 0, 1, 100000},     // 160.000 x 0.5 held at the minimum: 1 year
        {0, 400, 15, 37, true, false, 0, 2, 3360000},   // x 1.2, then x 0.7 for his age
        {0, 400, 15, 35, true, false, 0, 4, 4800000},   // four years at 34 to 36
        {0, 370, 6, 28, false, false, 0, 1, 960000},    // out of the period: 30 percent for a year
        {0, 400, 6, 28, false, false, 0, 3, 1200000},   // ... and a star his years at 30 percent
        {0, 400, 15, 35, false, false, 0, 4, 1440000},
        {0, 200, 6, 28, false, false, 0, 1, 100000},    // never under 100.000
        {0, 370, 6, 28, false, true, 3, 1, 1600000},    // 3.200.000 x 0.5 for a year
        {0, 370, 6, 28, false, true, 4, 1, 1600000},    // value 350 or more: half
        {0, 340, 6, 28, false, true, 5, 1, 500000},     // under 350: a fifth
        {0, 400, 6, 28, false, true, 0, 3, 4000000},    // an open period without a round changes nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.value << " " << c.experience << " " << c.age);
        Period(c.open, c.round);
        const CContractTerms d = GetContractDemand(Player(c.kind, c.value, c.experience, c.age), c.extension);
        EXPECT_EQ(d.m_bigLeague, 1);
        EXPECT_EQ(d.m_years, c.years);
        EXPECT_EQ(d.m_salary, c.salary);
    }

    // An extension keeps his salary as a floor until he is 36.
    Period(false);
    CPlayer earner = Player(0, 356, 6, 30);  // 3.000.000 by the table
    earner.m_contract = Terms(1, 5000000);
    EXPECT_EQ(GetContractDemand(earner, true).m_salary, 5000000);
    earner.m_age = 36;
    EXPECT_EQ(GetContractDemand(earner, true).m_salary, 2100000);  // 3.000.000 x 0.7 for his age
}

// A man the clubs would not pay asks less for every season he waited
// unsigned (40 percent of it each, three seasons at most), in every round of
// the signing period and out of it; a star keeps asking for his years when
// the later rounds and the season hold everyone else to one, and takes them.
TEST_F(Contracts, TheAskingFallsWithTheSeasonsWaitedAndAStarKeepsHisYears) {
    struct Case {
        int value, seasonsUnsigned;
        bool open;
        int round;
        int years, salary;
    };
    // Batter of 6 years' experience: value 370 asks 3 years at 3.200.000,
    // value 495 (a star) 3 years at 10.000.000.
    const Case cases[] = {
        {370, 0, true, 1, 3, 3200000},   {370, 1, true, 1, 3, 1280000},
        {370, 2, true, 1, 3, 512000},    {370, 3, true, 1, 3, 204800},
        {370, 5, true, 1, 3, 204800},    // three seasons at most
        {370, 1, true, 2, 3, 896000},    // 3.200.000 x 0.4 x 0.7
        {370, 1, true, 4, 1, 640000},    // x 0.4 x 0.5, one year
        {370, 1, false, 0, 1, 384000},   // out of the period: x 0.4 x 0.3
        {300, 2, false, 0, 1, 100000},   // never under 100.000
        {400, 0, true, 3, 3, 2000000},   // a star (above 380): his years at half
        {495, 0, true, 3, 3, 5000000},
        {495, 0, true, 4, 3, 5000000},
        {495, 0, true, 5, 3, 5000000},
        {495, 1, true, 5, 3, 2000000},
        {495, 0, false, 0, 3, 3000000},  // out of the period too, at 30 percent
        {495, 1, false, 0, 3, 1200000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " unsigned " << c.seasonsUnsigned << " round " << c.round);
        Period(c.open, c.round);
        CPlayer p = Player(0, c.value, 6, 28);
        p.m_seasonsUnsigned = static_cast<int16_t>(c.seasonsUnsigned);
        const CContractTerms d = GetContractDemand(p, false);
        EXPECT_EQ(d.m_years, c.years);
        EXPECT_EQ(d.m_salary, c.salary);
        // His years at his asking he takes; a year more than he asks only
        // for big money, from round 2.
        EXPECT_EQ(EvaluateContractOffer(p, Terms(c.years, c.salary), false), OFFER_ACCEPTED);
        if (!c.open || c.round >= 2) {
            EXPECT_EQ(EvaluateContractOffer(p, Terms(c.years + 1, c.salary), false), OFFER_TOO_MANY_YEARS);
        }
    }
    // What he asked for an extension is no free agent's asking.
    Period(false);
    CPlayer waited = Player(0, 370, 6, 28);
    waited.m_seasonsUnsigned = 2;
    EXPECT_EQ(GetContractDemand(waited, true).m_salary, 3200000);
}

TEST_F(Contracts, AnswersToOffers) {
    struct Case {
        bool open;
        int round;
        bool extension;
        int value, experience, age;
        int years, salary;  // the offer; the demand is worked out from the player
        int answer;
    };
    // Batter of value 400 (a star), 6 years' experience: out of the period
    // his extension demand is 3 years at 4.000.000, his contract demand 3
    // years at 1.200.000 (one of value 370: 1 year at 960.000); in round 2 he
    // asks 3 years at 2.800.000.
    const Case cases[] = {
        {true, 2, false, 400, 6, 28, 4, 5999999, 2},     // more years than asked in round 2
        {true, 2, false, 400, 6, 28, 4, 6000000, 0},     // ... unless the money is big
        {true, 3, false, 370, 6, 28, 2, 3000000, 2},     // one year only from round 3, short of a star
        {false, 0, false, 370, 6, 28, 2, 9000000, 2},    // a contract out of the period is for one year
        {false, 0, false, 400, 6, 28, 4, 5999999, 2},    // ... a star's for his years
        {false, 0, false, 400, 6, 28, 3, 1200000, 0},
        {false, 0, true, 400, 6, 40, 2, 9000000, 3},     // 40 + 2 = 42
        {false, 0, true, 400, 6, 25, 10, 36000001, 0},   // 10 years at 9 x S: more than 8 x S
        {false, 0, true, 400, 6, 25, 10, 12000000, 2},   // 10 years at 3 x S
        {false, 0, true, 381, 7, 30, 3, 11400000, 5},    // 381 mod 4 = 1, up to 3 x S (S 3.800.000)
        {false, 0, true, 381, 7, 30, 3, 11400001, 0},
        {false, 0, true, 400, 3, 28, 4, 5599999, 2},     // two more years than asked (2 at 2.800.000), experience 3
        {false, 0, true, 400, 6, 24, 5, 7999999, 2},     // under 25, more than 4 years, under 2 x S
        {false, 0, true, 400, 6, 28, 3, 4000000, 0},
        {false, 0, true, 400, 6, 28, 3, 3999999, 1},
        {false, 0, true, 400, 6, 28, 4, 3200000, 0},     // one more year at 0.8
        {false, 0, true, 400, 6, 28, 4, 3199999, 1},
        {false, 0, true, 400, 6, 28, 5, 3000000, 0},     // two more at 0.75
        {false, 0, true, 400, 6, 28, 2, 4800000, 0},     // one fewer at 1.2
        {false, 0, true, 400, 6, 28, 2, 4799999, 1},
        {false, 0, true, 400, 6, 28, 1, 5600000, 0},     // two fewer at 1.4
        {false, 0, true, 400, 15, 35, 1, 5000000, 4},    // asks 4 years: 1 is too short
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.years << " years at " << c.salary << " age " << c.age);
        Period(c.open, c.round);
        EXPECT_EQ(EvaluateContractOffer(Player(0, c.value, c.experience, c.age), Terms(c.years, c.salary), c.extension),
                  c.answer);
    }
}

TEST_F(Contracts, StandingOfferIsReplacedOnlyByABetterOne) {
    // A free agent who accepts almost anything: value 200 asks 1 year at
    // 100.000 in round 1 with 6 years' experience.
    Period(true, 1);
    struct Case {
        int years, salary;
        bool replaces;
    };
    const Case cases[] = {
        {4, 1300000, true},   // 0.8 of it, to hundreds, is above 1.000.000
        {4, 1250000, false},
        {2, 833400, true},    // 1.2-fold reaches 1.000.000
        {2, 833200, false},
        {3, 1000000, false},  // the same terms
        {3, 1000100, true},
        {1, 1500000, true},   // half as much again, whatever the years
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.years << " years at " << c.salary);
        CPlayer p = Player(0, 200, 6, 28);
        p.m_freeAgentOffer = Terms(3, 1000000);
        p.m_freeAgentOffer.m_team = 4;
        SubmitFreeAgentOffer(p, Terms(c.years, c.salary), 7);
        EXPECT_EQ(p.m_freeAgentOffer.m_team, c.replaces ? 7 : 4);
        EXPECT_EQ(p.m_freeAgentOffer.m_salary, c.replaces ? c.salary : 1000000);
    }
    // An offer he turns down changes nothing, even with no offer held.
    CPlayer old = Player(0, 200, 6, 40);
    SubmitFreeAgentOffer(old, Terms(3, 5000000), 7);
    EXPECT_EQ(old.m_freeAgentOffer.m_salary, 0);
}

}  // namespace
