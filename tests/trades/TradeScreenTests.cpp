#include <algorithm>

#include "platform/input/Messages.h"
#include "season/LeagueScreen.h"
#include "team/TeamSubScreens.h"
#include "team/TradeOffers.h"
#include "team/TradeScreen.h"
#include "team/TransactionsScreen.h"
#include "tests/trades/TradeFixture.h"
#include "ui/PlayerList.h"

namespace {

// Where the screens are clicked.
constexpr int kReleaseX = 450, kTradeX = 665, kBackX = 750, kBottomY = 585;
constexpr int kActiveRowX = 80, kFirstRowY = 182;  // first row of the compact active list

// The team as the team screen hands it over: loaded, with its organisation
// in the working list.
std::unique_ptr<CTeam> OpenedTeam(int n) {
    auto team = std::make_unique<CTeam>();
    team->Load(n);
    team->LoadOrganization();
    return team;
}

// The id the first row of a new list of that kind shows.
int FirstRowId(CTeam* team, int kind) {
    CPlayerList list(10, 150, 165, 567, kind, team, 1, 0);
    return list.m_rows.GetSize() ? list.m_rows[0]->m_id : 0;
}

// A point of the league screen that opens the team.
std::pair<int, int> TeamSpot(CLeagueScreen& screen, int team) {
    for (int py = 60; py < 560; py += 5)
        for (int px = 20; px < 780; px += 20) {
            HideMouse();
            g_mouseCursor.SetX(px);
            g_mouseCursor.SetY(py);
            ShowMouse();
            if (screen.TeamAtMouse() == team) return {px, py};
        }
    ADD_FAILURE() << "team " << team << " is not on the league screen";
    return {0, 0};
}

bool InAnyList(const CTeam& team, int id) {
    for (uint16_t slot : team.m_organization)
        if (slot == id) return true;
    for (int level = 1; level <= 5; ++level)
        if (team.GetPlayerLevel(id) != 0) return true;
    return false;
}

}  // namespace

// A player released on the Transactions screen stays released when the
// user then opens the trade screen and leaves: the team record is written
// before the trade screen reads it back. The charge is his yearly salary
// whether or not his contract flag is set (a player sent down keeps the
// salary he is paid).
TEST_F(TradeTest, ReleaseThenTradeThenLeaveKeepsThePlayerReleased) {
    g_league->m_financesOn = 1;
    g_league->m_gamesPerSeason = 162;
    for (const uint8_t contractFlag : {1, 0}) {
        SCOPED_TRACE(contractFlag);
        auto team = OpenedTeam(1);
        team->m_gamesPlayed = 62;
        team->m_playerExpenses = 5000;
        InCallerSave([&] { team->Save(1); });
        const int id = FirstRowId(team.get(), 0);
        ASSERT_NE(id, 0);
        P(id)->m_contract.m_bigLeague = contractFlag;
        P(id)->m_contract.m_salary = 1000000;
        P(id)->m_contract.m_years = 2;

        backend.Click(kReleaseX, kBottomY).Click(kActiveRowX, kFirstRowY);
        backend.Key(VK_LEFT).Key(VK_RETURN);  // "Do you want to release ... ?": Yes (Left from No)
        backend.Key(VK_LEFT).Key(VK_RETURN);  // the charge: Yes
        backend.Click(kTradeX, kBottomY).Key(VK_ESCAPE);
        backend.Click(kBackX, kBottomY);
        RunTransactionsScreen(team.get());
        EXPECT_TRUE(backend.ScriptDone());

        auto saved = Team(1);
        EXPECT_FALSE(InAnyList(*saved, id));
        EXPECT_FALSE(InAnyList(*team, id));
        EXPECT_EQ(team->FindPlayer(id), nullptr);
        EXPECT_EQ(P(id)->m_isFreeAgent, 1);
        EXPECT_EQ(P(id)->m_contract.m_salary, 0);
        // 100 games of 162 left at 1000000 a year, and the second year.
        EXPECT_EQ(saved->m_playerExpenses, 5000 + 617284 + 1000000);
        const auto news = Lines("news\\tnews1.txt");
        ASSERT_FALSE(news.empty());
        EXPECT_EQ(news.back(),
                  "1    " + std::string(P(id)->FirstName()) + " " + std::string(P(id)->LastName()) + " has been released.");
    }
}

TEST(ReleaseCharge, RestOfTheSeasonAndEveryFurtherYearInSixtyFourBits) {
    CTeam team;
    team.m_gamesPlayed = 62;
    EXPECT_EQ(ReleaseCharge(team, 162, 1000000, 2), 617284 + 1000000);
    EXPECT_EQ(ReleaseCharge(team, 162, 20000000, 3), 12345679LL + 40000000LL);
    EXPECT_EQ(ReleaseCharge(team, 162, 1000000, 0), 617284) << "no negative years";
    EXPECT_EQ(ReleaseCharge(team, 0, 1000000, 1), 0) << "a league without games";
}

// The whole user trade, walked from the league screen through the team
// screen and its Transactions: the receiving team, a player a side, the
// verdict and "Make Trade".
TEST_F(TradeTest, UserTradeFromTheLeagueScreenThroughTheTeamScreen) {
    g_league->m_financesOn = 0;
    auto b = Team(2);
    b->m_isHuman = 1;  // a human team agrees to anything
    InCallerSave([&] { b->Save(2); });
    auto aTeam = OpenedTeam(1);
    auto bTeam = OpenedTeam(2);
    const int ours = FirstRowId(aTeam.get(), 5), theirs = FirstRowId(bTeam.get(), 5);
    ASSERT_NE(ours, 0);
    ASSERT_NE(theirs, 0);

    CLeagueScreen league;
    const auto [x, y] = TeamSpot(league, 1);
    backend.Click(x, y);                        // team 1: the team screen
    backend.Click(350, 585);                    // Transactions
    backend.Click(kTradeX, kBottomY);
    backend.Click(483, 93).Click(100, 171);    // Receiving Team : -> team 2
    backend.Click(155, 240);                   // Add Player (offering side)
    backend.Click(275, 575).Click(300, 182);   // Choose Player, the first row
    backend.Click(485, 240);                   // Add Player (receiving side)
    backend.Click(275, 575).Click(300, 182);
    backend.Click(400, 510);                   // Make Trade
    backend.Click(kBackX, kBottomY);           // Transactions: Back
    backend.Click(535, 585).Click(700, 585);   // Schedule and back
    backend.Click(620, 585).Click(700, 585);   // Front Office and back
    backend.Key(VK_ESCAPE);                    // the team screen
    backend.Key(VK_ESCAPE);                    // the league screen
    league.Run();

    const auto owner = OwnerOfEveryPlayer();
    EXPECT_EQ(owner[ours], 2);
    EXPECT_EQ(owner[theirs], 1);
    const auto news = Lines("news\\ltrans.txt");
    ASSERT_GE(news.size(), 6u);
    EXPECT_NE(std::find(news.begin(), news.end(), "1  Trade between " + std::string(Team(1)->m_city) + " and " +
                                                      std::string(Team(2)->m_city) + " :"),
              news.end());
}

TEST_F(TradeTest, TradeScreenShowsTheReceivingTeamsComments) {
    g_league->m_financesOn = 0;
    auto team = OpenedTeam(1);
    CTradeScreen screen(team.get());
    screen.m_proposal->m_givenByA[0] = ActiveId(1, 0);
    screen.m_proposal->m_givenByA[2] = ActiveId(1, 1);
    screen.m_receivingTeam = new CTeam;
    screen.m_receivingTeam->Load(2);
    screen.m_proposal->m_teamB = 2;
    screen.m_proposal->m_givenByB[0] = ActiveId(2, 0);
    screen.Draw();
    Screenshot("trade_screen");
    // Rows keep their slot numbers; Clear of slot 3 carries 12.
    bool clearThird = false;
    for (int i = 0; i < screen.m_buttons.GetSize(); ++i)
        if (screen.m_buttons[i]->CommandId() == 12) clearThird = screen.m_buttons[i]->Top() == 132;
    EXPECT_TRUE(clearThird);
}

// A stored offer answered "Check Later Again" stays open; accepted after one
// of its players was released, it lapses with a message and nobody moves.
TEST_F(TradeTest, StoredOfferLapsesWhenAPlayerHasMoved) {
    auto human = Team(1);
    human->m_isHuman = 1;
    InCallerSave([&] { human->Save(1); });
    CTradeProposal offer;
    offer.m_teamA = 2;
    offer.m_teamB = 1;
    offer.m_day = g_league->m_currentDay;
    offer.m_givenByA[0] = ActiveId(2, 0);
    offer.m_givenByB[0] = ActiveId(1, 0);
    offer.m_givenByB[1] = ActiveId(1, 1);
    InCallerSave([&] { AppendTradeOffer(offer); });

    DrawBackgroundScreen();
    backend.Click(400, 455);  // Check Later Again
    EXPECT_EQ(ShowTradeOffers(1), 1);
    CTradeProposal stored;
    stored.Load(1);
    EXPECT_EQ(stored.m_closed, 0);

    // The user releases one of the players asked for.
    auto team = Team(1);
    InCallerSave([&] {  // as the team's screen releases him
        team->RemovePlayer(offer.m_givenByB[1], true);
        team->Save(1);
    });
    const auto before = OwnerOfEveryPlayer();

    backend.Click(400, 405);   // Accept Offer
    backend.Key(VK_RETURN);    // the offer cannot be carried out
    EXPECT_EQ(ShowTradeOffers(1), 1);
    EXPECT_TRUE(backend.ScriptDone());
    stored.Load(1);
    EXPECT_EQ(stored.m_closed, 1);
    EXPECT_EQ(OwnerOfEveryPlayer(), before);
    EXPECT_EQ(P(offer.m_givenByB[1])->m_isFreeAgent, 1);
}

TEST_F(TradeTest, OfferBoxPlacesThePlayersOfAOneForOneOffer) {
    CTradeProposal offer;
    offer.m_teamA = 2;
    offer.m_teamB = 1;
    offer.m_givenByA[0] = ActiveId(2, 0);
    offer.m_givenByB[0] = ActiveId(1, 0);
    DrawBackgroundScreen();
    CTradeOfferScreen screen(&offer);
    Screenshot("trade_offer");
    ASSERT_EQ(screen.m_buttons.GetSize(), 5);
    EXPECT_EQ(screen.m_buttons[0]->Top(), 235);
    EXPECT_EQ(screen.m_buttons[0]->CommandId(), 100 + offer.m_givenByA[0]);
    EXPECT_EQ(screen.m_buttons[1]->Top(), 279);
    EXPECT_EQ(screen.m_buttons[4]->CommandId(), ID_BACK);
}

// Opening a team on the league screen first shows the offers made to it.
TEST_F(TradeTest, LeagueScreenShowsTheOffersOfTheTeamOpened) {
    auto human = Team(1);
    human->m_isHuman = 1;
    InCallerSave([&] { human->Save(1); });
    CTradeProposal offer;
    offer.m_teamA = 2;
    offer.m_teamB = 1;
    offer.m_day = g_league->m_currentDay;
    offer.m_givenByA[0] = ActiveId(2, 0);
    offer.m_givenByB[0] = ActiveId(1, 0);
    InCallerSave([&] { AppendTradeOffer(offer); });

    CLeagueScreen screen;
    const auto [x, y] = TeamSpot(screen, 1);
    backend.Click(x, y);
    backend.Click(400, 405);  // Accept Offer
    backend.Key(VK_ESCAPE);   // leaves what opens for the team
    backend.Key(VK_ESCAPE);   // and the league screen
    screen.Run();
    const auto owner = OwnerOfEveryPlayer();
    EXPECT_EQ(owner[offer.m_givenByA[0]], 1);
    EXPECT_EQ(owner[offer.m_givenByB[0]], 2);
    CTradeProposal stored;
    stored.Load(1);
    EXPECT_EQ(stored.m_closed, 1);
}

// An offer to a human team, with the option to notice it on, stops a
// running simulation with a message naming both teams.
TEST_F(TradeTest, ComputerOfferToAHumanTeamIsStoredAndNoticed) {
    g_league->m_computerTradesOn = 1;
    g_league->m_noticeTradeOffers = 1;
    g_league->m_month = 7;
    g_league->m_dayOfMonth = 28;
    g_league->m_stopSimulation = 0;
    for (int t = 1; t <= 3; ++t) {
        auto team = Team(t);
        team->m_isHuman = t != 1;  // one computer team proposes, the others only receive
        InCallerSave([&] { team->Save(t); });
    }
    DrawBackgroundScreen();
    for (int i = 0; i < 40; ++i) backend.Key(VK_RETURN);
    for (unsigned seed = 1; seed <= 10 && ReadTradeOfferCount() == 0; ++seed) {
        CrtSrand(seed);
        InCallerSave([] { RunComputerTrades(); });  // in the save of the day's end
    }
    backend.DropScript();
    ASSERT_GT(ReadTradeOfferCount(), 0);
    CTradeProposal stored;
    stored.Load(1);
    EXPECT_EQ(stored.m_teamA, 1);
    EXPECT_NE(stored.m_teamB, 1);
    EXPECT_EQ(stored.m_closed, 0);
    EXPECT_EQ(stored.m_day, g_league->m_currentDay);
    EXPECT_EQ(g_league->m_stopSimulation, 1);
}
