#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "data/RecordChecks.h"
#include "team/RosterLevels.h"
#include "tests/contracts/OrganisationFixture.h"

namespace {

struct Composition {
    int catchers = 0, infielders = 0, outfielders = 0, designated = 0, starters = 0, relievers = 0;
};

Composition Count(const std::vector<CPlayer*>& players) {
    Composition c;
    for (const CPlayer* p : players) {
        if (p->m_isPitcher)
            (p->m_pitcherRole == 1 ? c.starters : c.relievers)++;
        else if (p->m_position == 2)
            ++c.catchers;
        else if (p->m_position <= 6)
            ++c.infielders;
        else if (p->m_position <= 9)
            ++c.outfielders;
        else
            ++c.designated;
    }
    return c;
}

using RosterLevels = OrganisationTest;

TEST_F(RosterLevels, ActiveRosterCompositionByLimitAndDesignatedHitter) {
    struct Case {
        int limit;
        bool dh;
        int injured;  // injured infielders left off the disabled list
        Composition active;
    };
    // 9 positions (2 catchers) + 3 infield and 2 outfield bench + 5 + 6; with
    // the DH at 40: 10 positions + 3 infield and 9 outfield bench + 5 + 13;
    // two injured cut the bench to 2 infielders and 1 outfielder; four
    // injured leave one bench place and the roster stays at 25.
    const Case cases[] = {
        {25, false, 0, {2, 7, 5, 0, 5, 6}},
        {40, true, 0, {2, 7, 12, 1, 5, 13}},
        {25, false, 2, {2, 8, 4, 0, 5, 6}},
        {25, false, 4, {2, 9, 3, 0, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit * 10 + c.injured);
        StartAfresh();
        m_league.m_activeRosterLimit = static_cast<int16_t>(c.limit);
        m_team.m_useDh = c.dh;
        StandardOrganisation(5, 8, 16);
        P(41)->m_value = 999;  // the designated hitter is the best left for his place
        // The weakest infielders (1B to SS of the last depth) are hurt.
        for (int i = 0; i < c.injured; ++i) P(34 + i)->m_gameStatus = CPlayer::STATUS_INJURED;
        m_team.AutoAssignLevels();
        const auto active = Level(LEVEL_ACTIVE);
        EXPECT_EQ(static_cast<int>(active.size()), c.limit);
        const Composition got = Count(active);
        EXPECT_EQ(got.catchers, c.active.catchers);
        EXPECT_EQ(got.infielders, c.active.infielders);
        EXPECT_EQ(got.outfielders, c.active.outfielders);
        EXPECT_EQ(got.designated, c.active.designated);
        EXPECT_EQ(got.starters, c.active.starters);
        EXPECT_EQ(got.relievers, c.active.relievers);
    }
}

TEST_F(RosterLevels, MinorLevelBarsAndQuotas) {
    struct Bar {
        int level, role, value;
        bool qualifies;
    };
    const Bar bars[] = {
        {2, 2, 170, true},  {2, 2, 168, false}, {3, 2, 168, true},  {3, 2, 147, false}, {2, 1, 281, true},
        {2, 1, 280, false}, {3, 1, 246, true},  {3, 1, 245, false}, {2, 0, 261, true},  {2, 0, 260, false},
        {3, 0, 231, true},  {3, 0, 230, false}, {2, 3, 197, true},  {2, 3, 196, false}, {4, 0, 1, true},
        {5, 0, 999, false},
    };
    for (const Bar& b : bars) {
        CPlayer p;
        p.m_isPitcher = b.role != 0;
        p.m_pitcherRole = static_cast<uint8_t>(b.role);
        p.m_value = static_cast<uint16_t>(b.value);
        EXPECT_EQ(QualifiesForLevel(b.level, p), b.qualifies) << b.level << " " << b.role << " " << b.value;
    }

    // AAA with 19 players, two of them catchers: a third catcher is refused,
    // a designated hitter taken; 20 to 29 take anybody; 30 nobody.
    for (int i = 0; i < 2; ++i) m_team.m_aaaRoster[i] = static_cast<uint16_t>(Batter(2, 300)->m_id);
    for (int i = 2; i < 19; ++i) m_team.m_aaaRoster[i] = static_cast<uint16_t>(Batter(10, 300)->m_id);
    CPlayer* catcher = Batter(2, 300);
    CPlayer* dh = Batter(10, 300);
    EXPECT_TRUE(MinorLevelFull(catcher, &m_team, LEVEL_AAA));
    EXPECT_FALSE(MinorLevelFull(dh, &m_team, LEVEL_AAA));
    m_team.m_aaaRoster[19] = static_cast<uint16_t>(Batter(10, 300)->m_id);
    EXPECT_FALSE(MinorLevelFull(catcher, &m_team, LEVEL_AAA));
    for (int i = 20; i < 30; ++i) m_team.m_aaaRoster[i] = static_cast<uint16_t>(Batter(10, 300)->m_id);
    EXPECT_TRUE(MinorLevelFull(dh, &m_team, LEVEL_AAA));
}

TEST_F(RosterLevels, MovesAreNewsAndActivePlayersGetAMinimalContract) {
    StandardOrganisation(3, 6, 8);
    CPlayer* aaStar = P(1);  // the best catcher, sent to AA before the pass
    CPlayer* activeScrub = P(m_next - 3);  // a weak reliever, active before the pass
    CPlayer* disabled = P(2);
    m_team.m_aaRoster[0] = static_cast<uint16_t>(aaStar->m_id);
    m_team.m_activeRoster[0] = static_cast<uint16_t>(activeScrub->m_id);
    m_team.m_disabledList[0] = static_cast<uint16_t>(disabled->m_id);
    activeScrub->m_value = 1;
    for (int v = 0; v < CPlayer::VALUE_RATINGS; ++v) activeScrub->m_valueRatings[v] = 1;
    activeScrub->m_realLifeRegular = 1;
    P(5)->m_contract = {0, 1, {}, 4, 900000, 0};
    m_team.AutoAssignLevels();

    EXPECT_EQ(m_team.GetPlayerLevel(aaStar->m_id), LEVEL_ACTIVE);
    EXPECT_EQ(m_team.GetPlayerLevel(disabled->m_id), LEVEL_DISABLED);
    const std::string news = Read("NEWS/ttrans3.txt");
    EXPECT_NE(news.find("1    First Last was promoted from AA Akron to the active roster.\n"), std::string::npos);
    EXPECT_EQ(news.find("was sent down from the active roster to AAA Toledo."), std::string::npos);  // too weak for AAA
    EXPECT_NE(news.find("was sent down from the active roster to A Erie.\n"), std::string::npos);
    for (CPlayer* p : Level(LEVEL_ACTIVE)) {
        if (p == P(5)) {
            EXPECT_EQ(p->m_contract.m_salary, 900000);  // a contract in force stays
            continue;
        }
        EXPECT_EQ(p->m_contract.m_bigLeague, 1);
        EXPECT_EQ(p->m_contract.m_years, 1);
        EXPECT_EQ(p->m_contract.m_salary, 100000);
    }
    for (int level = LEVEL_AAA; level <= LEVEL_A; ++level)
        for (CPlayer* p : Level(level)) EXPECT_EQ(p->m_contract.m_bigLeague, 0);

    // A second pass run as the bulk pass moves nobody into the news.
    const size_t length = Read("NEWS/ttrans3.txt").size();
    m_league.m_bulkRosterPass = 1;
    m_team.m_aaRoster[5] = m_team.m_activeRoster[0];
    m_team.m_activeRoster[0] = 0;
    m_team.AutoAssignLevels();
    m_league.m_bulkRosterPass = 0;
    EXPECT_EQ(Read("NEWS/ttrans3.txt").size(), length);
}

// Organisations whose only player at a position is hurt, with a healthy
// player rated there further down, in the minors: the levels bring him up
// and every order starts him there. With nobody rated in the whole
// organisation the club still fields nine healthy players.
TEST_F(RosterLevels, AHealthyRatedPlayerIsBroughtUpForAnOpenPosition) {
    struct Extra {
        int position, value;
        std::vector<std::pair<int, int>> ratings;  // other positions he is rated at
    };
    struct Case {
        const char* name;
        std::vector<int> injured, disabled;  // ids of the standard organisation
        std::vector<Extra> extras;
        std::vector<int> open;                // positions that must get a rated fielder
        std::vector<int> unrated;             // positions nobody healthy is rated at
    };
    // The standard organisation one deep has the catcher as player 1, then
    // first base 2, second base 3, third base 4, shortstop 5, left 6, centre
    // 7 and right field 8; a second man at first, third, left and right
    // follows the pitchers, and the case's extras come last, weaker than
    // every fielder before them.
    const Case cases[] = {
        {"the only shortstop hurt and kept up", {5}, {}, {{4, 150, {{6, 2}}}}, {6}, {}},
        {"the only shortstop on the disabled list", {}, {5}, {{5, 140, {{6, 1}}}}, {6}, {}},
        {"the only catcher hurt and kept up", {1}, {}, {{3, 150, {{2, 1}}}}, {2}, {}},
        {"the only catcher on the disabled list", {}, {1}, {{10, 150, {{2, 2}}}}, {2}, {}},
        {"catcher and shortstop open at once", {5}, {1}, {{4, 150, {{6, 2}}}, {3, 145, {{2, 1}}}}, {2, 6}, {}},
        {"second base and shortstop open, one utility rated at both",
         {3},
         {5},
         {{4, 150, {{6, 2}}}, {5, 145, {{4, 2}}}},
         {4, 6},
         {}},
        {"centre field open with nobody rated there", {}, {7}, {{7, 150, {}}}, {}, {8}},
        {"catcher and centre field open, nobody rated anywhere", {1}, {7}, {}, {}, {2, 8}},
    };
    for (const Case& c : cases) {
        for (unsigned seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE(testing::Message() << c.name << ", seed " << seed);
            CrtSrand(seed);
            StartAfresh();
            m_league.m_activeRosterLimit = 25;
            m_team.m_useDh = 1;
            StandardOrganisation(1, 5, 6);
            for (int position : {3, 5, 7, 9}) Batter(position, 160);
            for (const Extra& e : c.extras) {
                CPlayer* p = Batter(e.position, e.value);
                for (const auto& [position, rating] : e.ratings)
                    p->m_positionRatings[position] = static_cast<uint8_t>(rating);
            }
            for (int id : c.injured) {
                P(id)->m_gameStatus = CPlayer::STATUS_INJURED;
                P(id)->m_injuryDays = 5;
            }
            for (size_t i = 0; i < c.disabled.size(); ++i) {
                P(c.disabled[i])->m_gameStatus = CPlayer::STATUS_INJURED;
                P(c.disabled[i])->m_injuryDays = 30;
                m_team.m_disabledList[i] = static_cast<uint16_t>(c.disabled[i]);
            }
            m_team.RunComputerManager();

            const auto active = Level(LEVEL_ACTIVE);
            auto isActive = [&](const CPlayer* p) {
                return std::find(active.begin(), active.end(), p) != active.end();
            };
            for (int situation = 0; situation < 4; ++situation) {
                SCOPED_TRACE(testing::Message() << "situation " << situation);
                const bool dh = situation == SITUATION_VS_RIGHT_DH || situation == SITUATION_VS_LEFT_DH;
                std::map<int, const CPlayer*> at;
                for (const CLineupEntry& e : m_team.m_lineups[situation]) {
                    if (e.m_playerId == 0) continue;
                    const CPlayer* p = P(e.m_playerId);
                    EXPECT_TRUE(at.emplace(e.m_position, p).second) << "position " << int(e.m_position) << " twice";
                    EXPECT_FALSE(p->m_isPitcher);
                    EXPECT_NE(p->m_gameStatus, CPlayer::STATUS_INJURED) << "player " << p->m_id;
                    EXPECT_TRUE(isActive(p)) << "player " << p->m_id;
                }
                EXPECT_EQ(static_cast<int>(at.size()), dh ? 9 : 8);
                for (int position = 2; position <= (dh ? 10 : 9); ++position)
                    EXPECT_TRUE(at.count(position)) << position;
                for (int position : c.open) {
                    if (at.count(position)) {
                        EXPECT_GT(at[position]->m_positionRatings[position], 0)
                            << "position " << position << ": player " << at[position]->m_id;
                    }
                }
                for (int position = 2; position <= 9; ++position) {
                    if (!at.count(position) || at[position]->m_positionRatings[position] > 0) continue;
                    EXPECT_TRUE(std::find(c.unrated.begin(), c.unrated.end(), position) != c.unrated.end())
                        << "player " << at[position]->m_id << " unrated at " << position;
                }
            }
        }
    }
}

}  // namespace

// The four orders made together skip preparing again a starter the order
// with the designated hitter already prepared against the same side; made
// one by one they prepare every starter; made for one kind of game only,
// the other kind's orders are left alone. Every way must give the same
// orders it makes and leave every player with the same matchup lines.
TEST_F(RosterLevels, FourOrdersTogetherMatchTheOrdersMadeOneByOne) {
    struct Outcome {
        CLineupEntry lineups[4][9];
        std::vector<std::vector<double>> lines;
    };
    auto outcome = [&]() {
        Outcome o;
        std::copy(&m_team.m_lineups[0][0], &m_team.m_lineups[0][0] + 36, &o.lineups[0][0]);
        for (int i = 1; i <= m_next; ++i) {
            const CPlayer* p = P(i);
            o.lines.push_back({p->m_batting.m_average, p->m_batting.m_onBasePct, p->m_batting.m_sluggingPct,
                               static_cast<double>(p->m_batting.m_hits), static_cast<double>(p->m_batting.m_homeRuns),
                               p->m_pitching.m_averageAgainst, static_cast<double>(p->m_gamePosition)});
        }
        return o;
    };
    for (unsigned seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        CrtSrand(seed);
        m_league.m_activeRosterLimit = 25;
        m_team.m_useDh = 1;
        StandardOrganisation(2, 5, 6);
        for (int i = 1; i <= m_next; ++i) {
            CPlayer* p = P(i);
            p->m_bats = "LRS"[RandomInt(3) - 1];
            for (int side : {CPlayer::RATINGS_VS_LEFT, CPlayer::RATINGS_VS_RIGHT}) {
                CBattingLine& block = p->m_battingRatings[side];
                block.m_average = 0.2 + RandomInt(100) / 1000.0;
                block.m_homeRuns = static_cast<uint16_t>(RandomInt(40));
                block.m_doubles = static_cast<uint16_t>(RandomInt(40));
                block.m_walks = static_cast<uint16_t>(RandomInt(90));
            }
            for (int v = 1; v < CPlayer::VALUE_RATINGS; ++v) p->m_valueRatings[v] = static_cast<uint16_t>(RandomInt(500));
        }
        m_team.RunComputerManager();
        std::vector<CPlayer> before;
        for (int i = 1; i <= m_next; ++i) before.push_back(*P(i));

        m_team.AutoBattingOrders(true);
        const Outcome together = outcome();

        auto startAgain = [&]() {
            for (int i = 1; i <= m_next; ++i) *P(i) = before[i - 1];
            for (auto& order : m_team.m_lineups)
                for (CLineupEntry& e : order) e = CLineupEntry{};
        };
        auto expectOrders = [&](const Outcome& o, bool withDh, bool withoutDh) {
            for (int s = 0; s < 4; ++s) {
                const bool made = (s == SITUATION_VS_RIGHT_DH || s == SITUATION_VS_LEFT_DH) ? withDh : withoutDh;
                for (int spot = 0; spot < 9; ++spot) {
                    EXPECT_EQ(o.lineups[s][spot].m_playerId, made ? together.lineups[s][spot].m_playerId : 0) << s << "/" << spot;
                    EXPECT_EQ(o.lineups[s][spot].m_position, made ? together.lineups[s][spot].m_position : 0) << s << "/" << spot;
                }
            }
            EXPECT_EQ(o.lines, together.lines);
        };

        startAgain();
        for (bool againstLeft : {true, false})
            for (bool withDh : {true, false}) EXPECT_TRUE(m_team.AutoBattingOrder(againstLeft, withDh, true));
        expectOrders(outcome(), true, true);

        for (bool withDh : {true, false}) {
            SCOPED_TRACE(withDh ? "with the designated hitter" : "without him");
            startAgain();
            m_team.LoadActiveRoster();
            AutoBattingOrdersFor(&m_team, withDh);
            m_team.m_roster.RemoveAll();
            expectOrders(outcome(), withDh, !withDh);
        }

        for (uint16_t& id : m_team.m_organization) id = 0;
        for (int i = 1; i <= m_next; ++i) {
            const int16_t id = P(i)->m_id;
            *P(i) = CPlayer();
            P(i)->m_id = id;
        }
        m_next = 0;
    }
}

// An organisation of more men than its levels take: 25 go up, none is good
// enough for AAA or AA, and the A level's forty leave five over. The
// computer lets the five least valued go whose contracts allow it, so that
// every man it keeps is on a level, and the team reads back as it wrote it.
TEST_F(RosterLevels, TheSurplusOfTheALevelIsReleasedAsTheContractsAllow) {
    StartAfresh();
    m_league.m_activeRosterLimit = 25;
    std::vector<CPlayer*> made;
    for (int i = 0; i < 70; ++i)
        made.push_back(i % 3 == 0 ? Pitcher(2, 146 - i) : Batter(2 + i % 8, 146 - i));
    // The two least valued cannot be let go: a big-league contract with years
    // to run, and an extension agreed.
    CPlayer* underContract = made[69];
    underContract->m_contract.m_bigLeague = 1;
    underContract->m_contract.m_years = 3;
    underContract->m_contract.m_salary = 900000;
    CPlayer* extended = made[68];
    extended->m_extension.m_years = 2;
    extended->m_extension.m_salary = 500000;
    m_team.RunComputerManager();

    std::set<int> onLevels;
    for (int level = LEVEL_ACTIVE; level <= LEVEL_DISABLED; ++level)
        for (CPlayer* p : Level(level)) onLevels.insert(p->m_id);
    std::set<int> members;
    for (uint16_t id : m_team.m_organization)
        if (id) members.insert(id);
    EXPECT_EQ(members, onLevels);
    EXPECT_EQ(members.size(), 65u);
    EXPECT_EQ(Level(LEVEL_A).size(), 40u);
    EXPECT_TRUE(TeamRecordAgrees(m_team));
    EXPECT_TRUE(members.count(underContract->m_id));
    EXPECT_TRUE(members.count(extended->m_id));
    for (int i = 63; i <= 67; ++i) {
        EXPECT_FALSE(members.count(made[i]->m_id)) << "man " << i;
        EXPECT_EQ(made[i]->m_isFreeAgent, 1) << "man " << i;
    }
}

// A club whose catchers are all hurt on the disabled list, with fewer than
// two in its minors to call up, signs a free-agent catcher at the day's end
// and brings him up: the best healthy one it can pay for, else the one who
// asks least (30 % of a year's 3.800.000 and 1.300.000 in the season). A
// better free agent who cannot catch and a hurt catcher are passed over; with
// two healthy catchers in its minors, in the postseason, or for the human's
// club, nobody is signed. The catchers of its minors come up.
TEST_F(RosterLevels, AClubWithFewerThanTwoHealthyCatchersSignsOne) {
    enum Signed { kNobody, kBest, kCheapest };
    struct Case {
        const char* name;
        int cash;
        int minorCatchers;
        bool postseason, human;
        Signed expected;
    };
    const Case cases[] = {
        {"rich", 50000000, 0, false, false, kBest},
        {"in debt", -10000000, 0, false, false, kCheapest},
        {"a catcher in the minors", 50000000, 1, false, false, kBest},
        {"two catchers in the minors", 50000000, 2, false, false, kNobody},
        {"in the postseason", 50000000, 0, true, false, kNobody},
        {"the human's club", 50000000, 0, false, true, kNobody},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAClubThatSignsAndTrades(c.cash);
        std::vector<CPlayer*> minorCatchers;
        for (int i = 0; i < c.minorCatchers; ++i) minorCatchers.push_back(Batter(2, 90 - i));
        m_team.RunComputerManager();
        ASSERT_EQ(Level(LEVEL_ACTIVE).size(), 25u);
        for (CPlayer* p : Level(LEVEL_ACTIVE)) {
            if (p->m_isPitcher || p->m_position != 2) continue;
            p->m_gameStatus = CPlayer::STATUS_INJURED;
            p->m_injuryDays = 21;
        }
        m_team.LoadActiveRoster();
        m_team.AutoHandleInjuries();
        ASSERT_EQ(Level(LEVEL_DISABLED).size(), 2u);
        // The free agents: the catchers, and a better shortstop.
        CPlayer* shortstop = Veteran(6, 495);
        CPlayer* hurt = Veteran(2, 480);
        hurt->m_gameStatus = CPlayer::STATUS_INJURED;
        hurt->m_injuryDays = 30;
        CPlayer* best = Veteran(2, 380);
        CPlayer* cheapest = Veteran(2, 300);
        m_league.m_inPostseason = c.postseason ? 1 : 0;
        m_team.m_isHuman = c.human ? 1 : 0;
        m_team.ActivateHealedPlayers();
        CPlayer* expected = c.expected == kBest ? best : c.expected == kCheapest ? cheapest : nullptr;
        for (CPlayer* p : {shortstop, hurt, best, cheapest}) {
            EXPECT_EQ(p->m_isFreeAgent == 0, p == expected) << p->m_value;
            EXPECT_EQ(m_team.GetPlayerLevel(p->m_id) == LEVEL_ACTIVE, p == expected) << p->m_value;
        }
        if (expected) {
            EXPECT_EQ(expected->m_contract.m_years, 1);
            EXPECT_EQ(expected->m_contract.m_salary, expected == best ? 1140000 : 390000);
        }
        for (CPlayer* p : minorCatchers) EXPECT_EQ(m_team.GetPlayerLevel(p->m_id), LEVEL_ACTIVE) << p->m_value;
        EXPECT_TRUE(TeamRecordAgrees(m_team));
    }
}

// A club with its two catchers fit but no third to call up takes one on at
// the day's end: a free agent it can pay for, never one it cannot; with none
// in free agency it trades for the least valued fit catcher off the active
// roster of the computer club that holds the most, five or more, giving the
// man of its minors who cannot catch and comes nearest him in value. A club
// of four catchers, or a human's, gives none away; a club of three takes
// nobody.
TEST_F(RosterLevels, AClubWithNoThirdCatcherTakesOneOn) {
    enum Got { kNothing, kFreeAgent, kTrade };
    struct Case {
        const char* name;
        int cash;
        bool freeAgent;        // a free-agent catcher asking 1.140.000
        int partnerCatchers;   // men who can catch in club 5's organisation
        bool partnerHuman;
        int ownThird;          // a third catcher of the club's own: 0 none, 1 fit
        Got expected;
    };
    const Case cases[] = {
        {"a free agent it can pay for", 50000000, true, 6, false, 0, kFreeAgent},
        {"a free agent it cannot pay for, a club of four", -10000000, true, 4, false, 0, kNothing},
        {"no free agent, a club of six", 50000000, false, 6, false, 0, kTrade},
        {"a free agent it cannot pay for, a club of five", -10000000, true, 5, false, 0, kTrade},
        {"no free agent, a human's club of six", 50000000, false, 6, true, 0, kNothing},
        {"a third catcher of its own", 50000000, true, 6, false, 1, kNothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAClubThatSignsAndTrades(c.cash);
        m_league.m_teamCount = 5;
        CPlayer* near = Batter(10, 262);
        CPlayer* far = Batter(10, 100);
        if (c.ownThird) Batter(2, 90);
        m_team.RunComputerManager();
        ASSERT_EQ(Level(LEVEL_ACTIVE).size(), 25u);
        ASSERT_NE(m_team.GetPlayerLevel(near->m_id), LEVEL_ACTIVE);
        ASSERT_NE(m_team.GetPlayerLevel(far->m_id), LEVEL_ACTIVE);

        CPlayer* freeAgent = c.freeAgent ? Veteran(2, 380) : nullptr;
        // Club 5: its best two catchers up, the rest in its minors, the
        // least valued of them hurt.
        CTeam partner;
        partner.m_number = 5;
        partner.m_isHuman = c.partnerHuman ? 1 : 0;
        std::vector<CPlayer*> partnerCatchers;
        for (int i = 0; i < c.partnerCatchers; ++i) {
            CPlayer* p = Veteran(2, i < 2 ? 420 - i : 300 - 25 * (i - 2));
            p->m_isFreeAgent = 0;
            partner.m_organization[i] = static_cast<uint16_t>(p->m_id);
            (i < 2 ? partner.m_activeRoster[i] : partner.m_aRoster[i - 2]) = static_cast<uint16_t>(p->m_id);
            partnerCatchers.push_back(p);
        }
        CPlayer* hurt = partnerCatchers.back();
        hurt->m_gameStatus = CPlayer::STATUS_INJURED;
        hurt->m_injuryDays = 30;
        CPlayer* spare = partnerCatchers[partnerCatchers.size() - 2];
        for (int number = 1; number <= 5; ++number) {
            if (number == 3) continue;
            CTeam blank;
            blank.m_number = static_cast<uint8_t>(number);
            (number == 5 ? partner : blank).Save(number);
        }

        m_team.ActivateHealedPlayers();
        CTeam after;
        after.Load(5);
        auto inOrganisation = [](const CTeam& team, const CPlayer* p) {
            return std::find(std::begin(team.m_organization), std::end(team.m_organization), p->m_id) !=
                   std::end(team.m_organization);
        };
        if (freeAgent) {
            EXPECT_EQ(freeAgent->m_isFreeAgent == 0, c.expected == kFreeAgent);
        }
        if (c.expected == kFreeAgent) {
            EXPECT_NE(m_team.GetPlayerLevel(freeAgent->m_id), LEVEL_NONE);
        }
        for (CPlayer* p : partnerCatchers) {
            const bool traded = c.expected == kTrade && p == spare;
            EXPECT_EQ(inOrganisation(m_team, p), traded) << p->m_value;
            EXPECT_EQ(inOrganisation(after, p), !traded) << p->m_value;
        }
        EXPECT_EQ(inOrganisation(after, near), c.expected == kTrade);
        EXPECT_EQ(inOrganisation(m_team, near), c.expected != kTrade);
        EXPECT_TRUE(inOrganisation(m_team, far));
        EXPECT_TRUE(TeamRecordAgrees(m_team));
    }
}

// In the postseason the rosters stand when a man goes to the disabled list,
// but not when the club is left with no healthy man up who can catch: then
// the catcher waiting in its minors comes up. After a game the pass sees the
// whole organisation; the minors' catcher, who cannot play, does not count
// as the club's catcher.
TEST_F(RosterLevels, APostseasonClubLeftWithoutACatcherCallsOneUp) {
    struct Case {
        const char* name;
        std::vector<int> hurt;  // primary positions of the active men hurt for three weeks
        bool catcherUp;          // the minors' catcher is up afterwards
        int activeAfter;
        bool organisation;       // the pass sees the whole organisation, as after a game
    };
    const Case cases[] = {
        {"both catchers hurt", {2, 2}, true, 25, false},
        {"a shortstop hurt", {6}, false, 24, false},
        {"both catchers hurt, after a game", {2, 2}, true, 25, true},
        {"a shortstop hurt, after a game", {6}, false, 24, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAfresh();
        m_league.m_activeRosterLimit = 25;
        m_league.m_inPostseason = 0;
        StandardOrganisation(2, 6, 8);
        CPlayer* minorCatcher = Batter(2, 90);
        m_team.RunComputerManager();
        ASSERT_EQ(Level(LEVEL_ACTIVE).size(), 25u);
        ASSERT_NE(m_team.GetPlayerLevel(minorCatcher->m_id), LEVEL_ACTIVE);
        m_league.m_inPostseason = 1;
        std::vector<int> hurt = c.hurt;
        for (CPlayer* p : Level(LEVEL_ACTIVE)) {
            auto it = std::find(hurt.begin(), hurt.end(), p->m_isPitcher ? 1 : p->m_position);
            if (it == hurt.end()) continue;
            hurt.erase(it);
            p->m_gameStatus = CPlayer::STATUS_INJURED;
            p->m_injuryDays = 21;
        }
        ASSERT_TRUE(hurt.empty());
        if (c.organisation)
            m_team.LoadOrganization();
        else
            m_team.LoadActiveRoster();
        m_team.AutoHandleInjuries();
        EXPECT_EQ(Level(LEVEL_DISABLED).size(), c.hurt.size());
        EXPECT_EQ(m_team.GetPlayerLevel(minorCatcher->m_id) == LEVEL_ACTIVE, c.catcherUp);
        EXPECT_EQ(static_cast<int>(Level(LEVEL_ACTIVE).size()), c.activeAfter);
        bool catcher = false;
        for (CPlayer* p : Level(LEVEL_ACTIVE))
            catcher = catcher || (!p->m_isPitcher && p->m_positionRatings[2] > 0 && p->m_gameStatus != CPlayer::STATUS_INJURED);
        EXPECT_TRUE(catcher);
    }
}

// The organisation's other catcher is out for three weeks and two more men
// are hurt. After the game the catcher left, day to day, stays up however
// many are hurt, and on the next day a catcher held on the disabled list
// comes off it as soon as he can play, before his days there are up: else a
// man who cannot catch would catch. A fit catcher in the minors, or a longer
// injury, lets the list be used as for anyone.
TEST_F(RosterLevels, TheLastCatcherWhoCanPlayIsKeptOffTheDisabledList) {
    enum When { kAfterTheGame, kTheNextDay };
    struct Case {
        const char* name;
        When when;
        int days;             // days left of the last catcher's injury
        bool minorCatcher;    // a fit catcher waits in the minors
        bool up;              // the last catcher is on the active roster afterwards
    };
    const Case cases[] = {
        {"day to day, after the game", kAfterTheGame, 3, false, true},
        {"day to day, a catcher in the minors", kAfterTheGame, 3, true, false},
        {"day to day for two weeks", kAfterTheGame, 14, false, false},
        {"healed on the list", kTheNextDay, 0, false, true},
        {"day to day on the list", kTheNextDay, 3, false, true},
        {"healed on the list, a catcher in the minors", kTheNextDay, 0, true, false},
        {"day to day for two weeks on the list", kTheNextDay, 14, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAfresh();
        m_league.m_activeRosterLimit = 25;
        m_league.m_inPostseason = 0;
        m_league.m_financesOn = 0;
        StandardOrganisation(2, 6, 8);
        if (c.minorCatcher) Batter(2, 90);
        m_team.RunComputerManager();
        ASSERT_EQ(Level(LEVEL_ACTIVE).size(), 25u);
        std::vector<CPlayer*> catchers, others;
        for (CPlayer* p : Level(LEVEL_ACTIVE)) {
            if (p->m_isPitcher) continue;
            (p->m_position == 2 ? catchers : others).push_back(p);
        }
        ASSERT_EQ(catchers.size(), 2u);
        ASSERT_GE(others.size(), 2u);
        CPlayer* out = catchers[0];
        CPlayer* last = catchers[1];
        for (CPlayer* p : {out, others[0], others[1]}) {
            p->m_gameStatus = CPlayer::STATUS_INJURED;
            p->m_injuryDays = 21;
        }
        last->m_gameStatus = c.days ? CPlayer::STATUS_DAY_TO_DAY : CPlayer::STATUS_AVAILABLE;
        last->m_dayToDay = c.days ? 1 : 0;
        last->m_injuryDays = static_cast<int16_t>(c.days);
        if (c.when == kTheNextDay) {
            m_team.LoadOrganization();
            for (CPlayer* p : {out, others[0], others[1], last}) m_team.PutOnDisabledList(p->m_id);
            m_team.RunComputerManager();
            ASSERT_EQ(m_team.GetPlayerLevel(last->m_id), LEVEL_DISABLED);
            last->m_dlDays = 9;
            m_team.ActivateHealedPlayers();
        } else {
            m_team.LoadOrganization();
            m_team.AutoHandleInjuries();
            ASSERT_EQ(m_team.GetPlayerLevel(out->m_id), LEVEL_DISABLED);
        }
        EXPECT_EQ(m_team.GetPlayerLevel(last->m_id) == LEVEL_ACTIVE, c.up);
        EXPECT_EQ(m_team.GetPlayerLevel(last->m_id) == LEVEL_DISABLED, !c.up);
        EXPECT_EQ(m_team.GetPlayerLevel(out->m_id), LEVEL_DISABLED);
        EXPECT_TRUE(TeamRecordAgrees(m_team));
    }
}

// A computer club's rotation is four men in a year of the four-man rotation
// and five from 1980, its fifth starter the spot starter while four take the
// turns; a replay club's is its real one whatever the year.
TEST_F(RosterLevels, AComputerClubsRotationTakesTheTurnsOfItsYear) {
    struct Case {
        const char* name;
        int year;
        bool replay;
        int rotation;
        int spotStarter;  // of the six starters, the best first; -1 for none
    };
    const Case cases[] = {
        {"career, 1975", 1975, false, 4, 4},
        {"career, 1979", 1979, false, 4, 4},
        {"career, 1980", 1980, false, 5, 5},
        {"career, 2000", 2000, false, 5, 5},
        {"replay, 1975, five men of real starts", 1975, true, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAClubOfFielders(c.replay);
        m_league.m_year = static_cast<int16_t>(c.year);
        CPlayer* starters[6];
        for (int i = 0; i < 6; ++i) {
            starters[i] = Pitcher(1, 350 - i, 5);
            CSeasonPitching& real = starters[i]->m_referencePitching;
            real.m_games = real.m_gamesStarted = static_cast<uint8_t>(i < 5 ? 35 - i : 0);
        }
        for (int i = 0; i < 5; ++i) Pitcher(2, 300 - i, 0);
        m_team.RunComputerManager();
        EXPECT_EQ(m_team.m_rotationSize, c.rotation);
        for (int slot = 0; slot < CTeam::kRotationSlots; ++slot) {
            const int expected = slot < c.rotation ? starters[slot]->m_id : 0;
            EXPECT_EQ(m_team.m_pitchingStaff[slot], expected) << slot;
        }
        if (!c.replay) {
            EXPECT_EQ(m_team.m_pitchingStaff[18], c.spotStarter < 0 ? 0 : starters[c.spotStarter]->m_id);
        }
    }
}
