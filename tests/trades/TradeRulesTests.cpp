#include <algorithm>

#include "team/PositionGroups.h"
#include "ui/helpers/NameTables.h"
#include "tests/trades/TradeFixture.h"

namespace {

// Sets the fields the trade measures read on player id.
CPlayer* Shape(int id, int position, int role, int value, int future = 0, int injury = 0) {
    CPlayer* p = g_allPlayers[id - 1];
    p->m_position = static_cast<int16_t>(position);
    p->m_isPitcher = position == 1;
    p->m_pitcherRole = static_cast<uint8_t>(role);
    p->m_value = static_cast<uint16_t>(value);
    p->m_valueRatings[CPlayer::VALUE_TALENT] = static_cast<uint16_t>(future);
    p->m_valueRatings[CPlayer::VALUE_PLUS_TALENT] = static_cast<uint16_t>(value + future);
    p->m_injuryDays = static_cast<int16_t>(injury);
    p->m_age = 28;
    return p;
}

std::string PlayerLine(const CPlayer* p) {
    return std::string("1     ") + std::string(PositionAbbrev(p->m_position)) + " " + std::string(p->FirstName()) + " " +
           std::string(p->LastName());
}

}  // namespace

// The team's value: the best five starters or none, four middle relievers, a
// closer and the best player of each position; out-for-good players count
// for nothing.
TEST_F(TradeTest, TeamValueCountsFiveStartersOrNoneAndOnlyHealthyPlayers) {
    struct Case {
        int fifthStarterInjury;
        int shortstopInjury;
        int expected;
    };
    const Case cases[] = {
        {0, 0, 1400 + 400 + 50 + 200},
        {253, 0, 1400 + 400 + 50 + 200},
        {254, 0, 400 + 50 + 200},        // four starters add nothing at all
        {255, 0, 400 + 50 + 200},
        {0, 254, 1400 + 400 + 50 + 150}, // the second shortstop takes his place
    };
    for (const Case& c : cases) {
        CTeam team;
        const int starters[] = {300, 290, 280, 270, 260};
        for (int i = 0; i < 5; ++i)
            team.m_roster.Add(Shape(1 + i, 1, 1, starters[i], 0, i == 4 ? c.fifthStarterInjury : 0));
        for (int i = 0; i < 5; ++i) team.m_roster.Add(Shape(6 + i, 1, 2, 100));  // the fifth reliever does not count
        team.m_roster.Add(Shape(11, 1, 3, 50));
        team.m_roster.Add(Shape(12, 1, 3, 40));
        team.m_roster.Add(Shape(13, 6, 0, 150));
        team.m_roster.Add(Shape(14, 6, 0, 200, 0, c.shortstopInjury));
        EXPECT_EQ(TeamTradeValue(&team), c.expected) << c.fifthStarterInjury << " " << c.shortstopInjury;
        EXPECT_EQ(team.m_scratchList.GetSize(), 0);
        team.m_roster.RemoveAll();
    }
}

// After the trade: what B gives leaves, unless he leaves anyway (four years,
// no extension, a demand B cannot afford); what A gives comes in whatever his
// injury.
TEST_F(TradeTest, TeamValueAfterKeepsPlayersWhoLeaveAnywayAndCountsInjuredNewcomers) {
    auto b = Team(2);
    b->m_cash = 0;
    b->m_lastYearMerchandising = b->m_lastYearBroadcasting = b->m_lastYearAttendanceRevenue = 0;
    b->m_lastYearPlayoffRevenue = 0;
    for (uint16_t& id : b->m_organization) id = 0;
    b->m_roster.RemoveAll();
    CPlayer* star = Shape(20, 2, 0, 500);
    star->m_experience = 4;
    star->m_extension = CContractTerms{};
    b->m_roster.Add(star);
    b->m_roster.Add(Shape(21, 3, 0, 200));
    CPlayer* incoming = Shape(30, 4, 0, 100, 0, 255);

    CTradeProposal proposal;
    proposal.m_givenByA[0] = incoming->m_id;
    proposal.m_givenByB[0] = star->m_id;
    EXPECT_EQ(TeamTradeValue(b.get()), 700);
    EXPECT_EQ(TeamTradeValueAfter(b.get(), proposal), 800) << "the catcher leaves anyway; the injured second baseman counts";

    star->m_experience = 5;
    EXPECT_EQ(TeamTradeValueAfter(b.get(), proposal), 300);
    star->m_experience = 4;
    star->m_extension.m_salary = 100000;
    EXPECT_EQ(TeamTradeValueAfter(b.get(), proposal), 300) << "a pending extension keeps him";
    b->m_roster.RemoveAll();
}

TEST_F(TradeTest, GroupStrengthsAverageTheBestOfEachGroup) {
    auto team = Team(1);
    for (uint16_t& id : team->m_organization) id = 0;
    const int relievers[] = {300, 300, 300, 300};
    for (int i = 0; i < 4; ++i) team->m_organization[i] = static_cast<uint16_t>(Shape(1 + i, 1, 2, relievers[i])->m_id);
    team->m_organization[4] = static_cast<uint16_t>(Shape(5, 6, 0, 333)->m_id);
    ComputeTradeGroupStrengths(team.get());
    EXPECT_EQ(g_tradeGroupStrength[12], 240) << "four relievers over five";
    EXPECT_EQ(g_tradeGroupStrength[13], 0) << "no closer";
    EXPECT_EQ(g_tradeGroupStrength[11], 0) << "fewer than five starters";
    EXPECT_EQ(g_tradeGroupStrength[6], 333);
    EXPECT_EQ(g_tradeGroupStrength[10], 1000);
}

TEST_F(TradeTest, GroupStrengthsTakeTheBestOfLargerGroupsInAnyOrder) {
    // One organisation in the league, its players in no order of value:
    // the trade strengths and the league's take the best of each group.
    for (int t = 2; t <= g_league->m_teamCount; ++t) {
        auto other = Team(t);
        for (uint16_t& id : other->m_organization) id = 0;
        InCallerSave([&] { other->Save(t); });
    }
    auto team = Team(1);
    for (uint16_t& id : team->m_organization) id = 0;
    const struct { int position, role, value; } players[] = {
        {1, 1, 100}, {1, 1, 400}, {1, 1, 300}, {1, 1, 350}, {1, 1, 250}, {1, 1, 200}, {1, 1, 380},  // starters
        {1, 2, 50},  {1, 2, 200}, {1, 2, 210}, {1, 2, 190}, {1, 2, 220}, {1, 2, 100},               // relievers
        {1, 3, 150}, {1, 3, 260},                                                                   // closers
        {6, 0, 280}, {6, 0, 310}, {6, 0, 310},                                                      // shortstops
    };
    int slot = 0;
    for (const auto& p : players) {
        team->m_organization[slot] = static_cast<uint16_t>(Shape(slot + 1, p.position, p.role, p.value)->m_id);
        ++slot;
    }
    InCallerSave([&] { team->Save(1); });
    ComputeTradeGroupStrengths(team.get());
    EXPECT_EQ(g_tradeGroupStrength[11], 336) << "the five best starters";
    EXPECT_EQ(g_tradeGroupStrength[12], 164) << "the four best relievers over five";
    EXPECT_EQ(g_tradeGroupStrength[13], 260);
    EXPECT_EQ(g_tradeGroupStrength[6], 310);
    EXPECT_EQ(g_tradeGroupStrength[2], 0);

    g_league->ComputeGroupStrengths();
    EXPECT_EQ(g_league->m_groupStrength[11], 336);
    EXPECT_EQ(g_league->m_groupStrength[12], 184) << "the five best relievers";
    EXPECT_EQ(g_league->m_groupStrength[13], 260);
    EXPECT_EQ(g_league->m_groupStrength[6], 310);
    EXPECT_EQ(g_league->m_groupStrength[2], 0) << "no catcher anywhere";
}

// The verdict of a human team is always yes; a computer team names its
// reasons; an impossible proposal is never carried out.
TEST_F(TradeTest, VerdictsNameTheirReasons) {
    const int a1 = ActiveId(1, 0), b1 = ActiveId(2, 0);
    CTradeProposal proposal;
    proposal.m_teamA = 1;
    proposal.m_teamB = 2;
    proposal.m_givenByA[0] = a1;
    proposal.m_givenByB[0] = b1;
    g_league->m_financesOn = 0;
    // Team B gives a young talent for a player worth little: reason 2.
    Shape(a1, P(a1)->m_position, P(a1)->m_pitcherRole, 150);
    CPlayer* young = P(b1);
    young->m_valueRatings[CPlayer::VALUE_TALENT] = 331;
    young->m_age = 23;
    CTradeVerdict verdict = EvaluateTrade(proposal);
    EXPECT_EQ(verdict.m_accepted, 0);
    EXPECT_EQ(verdict.m_reasons[5], 2);
    EXPECT_EQ(verdict.m_code, 1);

    g_league->m_financesOn = 1;
    auto b = Team(2);
    b->m_cash = -100000000;
    InCallerSave([&] { b->Save(2); });
    verdict = EvaluateTrade(proposal);
    EXPECT_EQ(verdict.m_code, 2) << "B cannot afford the contracts";

    b->m_isHuman = 1;
    InCallerSave([&] { b->Save(2); });
    verdict = EvaluateTrade(proposal);
    EXPECT_EQ(verdict.m_accepted, 1);
    EXPECT_EQ(verdict.m_code, 0);
    EXPECT_EQ(verdict.m_reasons[5], 2) << "the reasons stay";
}

TEST_F(TradeTest, ExecutionWritesOneNewsBlockPerFileInOrder) {
    const int pitcher = ActiveId(1, 0), other = ActiveId(2, 0);
    Shape(pitcher, 1, 1, 300);
    Shape(other, 6, 0, 300);
    CTradeProposal proposal;
    proposal.m_teamA = 1;
    proposal.m_teamB = 2;
    proposal.m_givenByA[2] = pitcher;  // empty slots may stand anywhere
    proposal.m_givenByB[0] = other;
    const std::string cityA(Team(1)->m_city), cityB(Team(2)->m_city);
    ExecuteTrade(proposal);

    const std::string p = PlayerLine(P(pitcher)), o = PlayerLine(P(other));
    EXPECT_EQ(p.substr(0, 9), "1     P  ") << "a pitcher's line has two blanks before his name";
    // The block from its heading on; the computer manager's own moves of
    // the computer teams follow it.
    auto block = [](const std::vector<std::string>& lines, const std::string& heading) {
        auto at = std::find(lines.begin(), lines.end(), heading);
        if (lines.end() - at < 6) return std::vector<std::string>();
        return std::vector<std::string>(at, at + 6);
    };
    const std::vector<std::string> league = {"1  Trade between " + cityA + " and " + cityB + " :", "1   " + cityB + " gets :", p,
                                             "1   " + cityA + " gets :", o, " "};
    const std::vector<std::string> newsA = {"1  Trade with " + cityB + " :", "1   " + cityB + " gets :", p, "1   We get :", o, " "};
    const std::vector<std::string> newsB = {"1  Trade with " + cityA + " :", "1   We get :", p, "1   " + cityA + " gets :", o, " "};
    EXPECT_EQ(block(Lines("news\\ltrans.txt"), league[0]), league);
    EXPECT_EQ(block(Lines("news\\ttrans1.txt"), newsA[0]), newsA);
    EXPECT_EQ(block(Lines("news\\ttrans2.txt"), newsB[0]), newsB);

    auto owner = OwnerOfEveryPlayer();
    EXPECT_EQ(owner[pitcher], 2);
    EXPECT_EQ(owner[other], 1);
    EXPECT_EQ(P(pitcher)->m_isFreeAgent, 0);
}

TEST_F(TradeTest, ImpossibleProposalsAreNotCarriedOut) {
    const int a1 = ActiveId(1, 0), b1 = ActiveId(2, 0), c1 = ActiveId(3, 0);
    struct Case {
        const char* what;
        int teamA, teamB, givenA, givenB;
    };
    const Case cases[] = {
        {"team 0", 0, 2, a1, b1},       {"with itself", 1, 1, a1, ActiveId(1, 1)}, {"empty side", 1, 2, a1, 0},
        {"not his team", 1, 2, a1, c1}, {"no such player", 1, 2, a1, 30000},       {"no such team", 1, 99, a1, b1},
    };
    const std::string before = File("news\\ltrans.txt");
    for (const Case& c : cases) {
        CTradeProposal proposal;
        proposal.m_teamA = c.teamA;
        proposal.m_teamB = c.teamB;
        proposal.m_givenByA[0] = c.givenA;
        proposal.m_givenByB[0] = c.givenB;
        EXPECT_FALSE(IsTradeStillPossible(proposal)) << c.what;
        ExecuteTrade(proposal);
        EXPECT_EQ(File("news\\ltrans.txt"), before) << c.what;
    }
    auto owner = OwnerOfEveryPlayer();
    EXPECT_EQ(owner[a1], 1);
    EXPECT_EQ(owner[c1], 3);
}

// Computer trades under many seeds: nobody is lost or found twice and no
// level is over its limit.
TEST_F(TradeTest, ComputerTradesKeepEveryOrganisationSound) {
    g_league->m_computerTradesOn = 1;
    g_league->m_noticeTradeOffers = 0;
    g_league->m_month = 7;
    auto human = Team(4);
    human->m_isHuman = 1;
    InCallerSave([&] { human->Save(4); });
    const std::vector<int> before = OwnerOfEveryPlayer();
    const int members = static_cast<int>(std::count_if(before.begin(), before.end(), [](int t) { return t != 0; }));
    int traded = 0;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        CrtSrand(seed);
        // Mostly ordinary days, on which a team tries one time in 70; now
        // and then one of July's last days, on which every team tries four
        // times.
        g_league->m_dayOfMonth = seed % 20 == 0 ? 28 : 10;
        InCallerSave([] { RunComputerTrades(); });  // in the save of the day's end
        const std::vector<int> owner = OwnerOfEveryPlayer();
        EXPECT_EQ(static_cast<int>(std::count_if(owner.begin(), owner.end(), [](int t) { return t != 0; })), members);
        for (size_t id = 1; id < owner.size(); ++id) traded += owner[id] != before[id];
        for (int t = 1; t <= g_league->m_teamCount; ++t) {
            auto team = Team(t);
            EXPECT_LE(team->CountActive(), g_league->m_activeRosterLimit);
            EXPECT_LE(team->CountAaa(), CTeam::kRosterSlots);
            for (uint16_t id : team->m_organization)
                if (id) { EXPECT_NE(team->GetPlayerLevel(id), 0) << "player " << id << " of team " << t << " on no level"; }
        }
        if (HasFailure()) break;
    }
    EXPECT_GT(traded, 0) << "the computer teams made trades";
    // The human team only received offers, each of its open ones naming
    // players of the two teams.
    for (int n = 1; n <= ReadTradeOfferCount(); ++n) {
        CTradeProposal offer;
        offer.Load(n);
        EXPECT_EQ(offer.m_teamB, 4);
        EXPECT_NE(offer.m_teamA, 4);
    }
}
