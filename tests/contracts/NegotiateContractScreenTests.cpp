#include "app/MainMenu.h"
#include "platform/input/Messages.h"
#include "data/Contracts.h"
#include "team/Roster.h"
#include "team/NegotiateContractScreen.h"
#include "tests/season/SeasonFixture.h"

namespace {

class NegotiateScreen : public SeasonTest {
protected:
    void SetUp() override {
        SeasonTest::SetUp();
        LoadSmallLeague();
        g_league->m_freeAgencyOpen = 0;
        m_team.Load(1);
        m_team.m_cash = 50000000;
        CopyToField("Toledo", m_team.m_city, 50);
        // A free agent of value 400 (a star) with 6 years' experience, aged
        // 28: out of the period he asks 1.200.000 a year over his 3 years.
        m_player = g_allPlayers[g_allPlayers.GetSize() - 1];
        m_player->m_isFreeAgent = 1;
        m_player->m_isPitcher = 0;
        m_player->m_pitcherRole = 0;
        m_player->m_position = 6;
        m_player->m_value = 400;
        m_player->m_experience = 6;
        m_player->m_age = 28;
        m_player->m_contract.Clear();
        for (CBattingHistoryRow& row : m_player->m_battingHistory) row = CBattingHistoryRow();
    }
    // The salary typed, then the years.
    void Offer(const char* salary, const char* years) {
        backend.Click(300, 335).Type(salary).Key(VK_RETURN);
        backend.Click(300, 360).Type(years).Key(VK_RETURN);
    }
    CTeam m_team;
    CPlayer* m_player = nullptr;
};

TEST_F(NegotiateScreen, DemandThenAnswerThenSignedContract) {
    CNegotiateContractScreen screen(&m_team, m_player, false);
    EXPECT_EQ(screen.m_words, CString("I would like $1.200.000 per year, over 3 years."));
    EXPECT_EQ(screen.m_buttons.GetSize(), 3);  // Cancel, salary, years: no deal yet

    // A salary under the minimum, or no number, is refused and changes nothing.
    backend.Click(300, 335).Type("99999").Key(VK_RETURN).Key(VK_RETURN);
    backend.Click(300, 335).Type("abc").Key(VK_RETURN).Key(VK_RETURN);
    backend.Click(300, 360).Type("0").Key(VK_RETURN).Key(VK_RETURN);
    // Entering only the salary leaves the demand on show; with dotted
    // thousands as the screen writes them.
    backend.Click(300, 335).Type("1.300.000").Key(VK_RETURN);
    backend.KeyDown(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(screen.m_offer.m_salary, 1300000);
    EXPECT_EQ(screen.m_offer.m_years, 0);
    EXPECT_FALSE(screen.m_offerMade);

    backend.KeyUp(VK_ESCAPE);
    backend.Click(300, 360).Type("3").Key(VK_RETURN);
    backend.KeyDown(VK_ESCAPE);
    screen.Run();
    EXPECT_TRUE(screen.m_accepted);
    ASSERT_EQ(screen.m_buttons.GetSize(), 4);
    EXPECT_EQ(screen.m_buttons[3]->Caption(), CString("SIGN CONTRACT"));
    Screenshot("negotiate_contract_accepted");

    // Sign, sure: the contract is in force and the team has him.
    backend.KeyUp(VK_ESCAPE);
    backend.Click(400, 525).Key(VK_RETURN);
    screen.Run();
    EXPECT_EQ(m_player->m_isFreeAgent, 0);
    EXPECT_EQ(m_player->m_contract.m_salary, 1300000);
    EXPECT_EQ(m_player->m_contract.m_years, 3);
    EXPECT_NE(m_team.GetPlayerLevel(m_player->m_id), LEVEL_NONE);
    CTeam saved;
    saved.Load(1);
    bool member = false;
    for (uint16_t id : saved.m_organization) member = member || id == m_player->m_id;
    EXPECT_TRUE(member);
    EXPECT_TRUE(backend.ScriptDone());
}

TEST_F(NegotiateScreen, ReleasedPlayerWillNotSignAgainAndPoorTeamsCannotPay) {
    CopyToField(" TOL", m_player->m_battingHistory[0].m_teams, 15);
    CopyToField("tol", m_team.m_abbreviation, 5);
    {
        CNegotiateContractScreen screen(&m_team, m_player, false);
        Offer("9.000.000", "1");
        backend.KeyDown(VK_ESCAPE);
        screen.Run();
        EXPECT_EQ(screen.m_words, CString("I won't sign with your team again."));
        EXPECT_FALSE(screen.m_accepted);
        backend.KeyUp(VK_ESCAPE);
    }
    CopyToField("ABC", m_team.m_abbreviation, 5);
    m_team.m_cash = 0;  // and no income last year
    m_team.m_lastYearMerchandising = m_team.m_lastYearBroadcasting = 0;
    m_team.m_lastYearAttendanceRevenue = m_team.m_lastYearPlayoffRevenue = 0;
    for (uint16_t& id : m_team.m_organization) id = 0;
    CNegotiateContractScreen screen(&m_team, m_player, false);
    EXPECT_EQ(m_team.RemainingBudget(false), 0);  // "Available Money :" shows NONE
    Screenshot("negotiate_contract_no_money");
    Offer("1.300.000", "3");
    backend.Click(400, 525).Key(VK_RETURN).Key(VK_RETURN);  // sure; the message
    screen.Run();
    EXPECT_EQ(m_player->m_isFreeAgent, 1);
    EXPECT_EQ(m_player->m_contract.m_salary, 0);
    EXPECT_TRUE(backend.ScriptDone());
}

// From the main menu into the league, its free-agent round, an offer to the
// first free agent of the list, and back out.
TEST_F(NegotiateScreen, ReachedFromTheMainMenuThroughTheFreeAgentRound) {
    g_league->m_freeAgencyOpen = 1;
    g_league->m_freeAgencyRound = 1;
    CMainMenuScreen menu;
    backend.Key(VK_RETURN);          // Continue League
    backend.Key(VK_RETURN);          // Free Agents Draft (focused first)
    backend.Key(VK_RETURN);          // Make Offer
    backend.Key(VK_RETURN);          // the first free agent of the list
    Offer("1.000.000", "2");
    backend.Key(VK_ESCAPE);          // leave the talks
    backend.Key(VK_ESCAPE).Key(VK_ESCAPE).KeyDown(VK_ESCAPE);  // round, league, menu
    menu.Run();
    EXPECT_TRUE(backend.ScriptDone());
}

TEST_F(NegotiateScreen, OfferDuringTheSigningPeriodIsSubmitted) {
    g_league->m_freeAgencyOpen = 1;
    g_league->m_freeAgencyRound = 2;
    CNegotiateContractScreen screen(&m_team, m_player, false);
    Offer("3.000.000", "3");
    backend.KeyDown(VK_ESCAPE);
    screen.Run();
    // The player keeps stating his demand; the offer can be submitted.
    EXPECT_EQ(screen.m_words, CString("I would like $2.800.000 per year, over 3 years."));
    ASSERT_EQ(screen.m_buttons.GetSize(), 4);
    EXPECT_EQ(screen.m_buttons[3]->Caption(), CString("SUBMIT OFFER"));
    Screenshot("negotiate_contract_offer");
    backend.KeyUp(VK_ESCAPE);
    backend.Click(400, 525).Key(VK_RETURN).Key(VK_RETURN);  // sure; "submitted"
    screen.Run();
    EXPECT_EQ(m_player->m_freeAgentOffer.m_team, 1);
    EXPECT_EQ(m_player->m_freeAgentOffer.m_salary, 3000000);
    EXPECT_EQ(m_player->m_isFreeAgent, 1);
}

}  // namespace
