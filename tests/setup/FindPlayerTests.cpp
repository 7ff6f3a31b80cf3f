/*
 * Searches for players by name and checks which buttons come back: one per match, then a closing
 * OK. The tests rename players of the loaded league in memory through Name, and queue the answer
 * to the search prompt before a CFindPlayerScreen is built, because its constructor already asks
 * for the text and fills m_buttons. One test goes the whole way from the main menu to the player
 * screen; the others read the buttons directly.
 */
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/MainMenu.h"
#include "gamescreen/GameScreen.h"
#include "setup/FindPlayer.h"
#include "tests/season/SeasonFixture.h"

namespace {

class FindPlayer : public SeasonTest {
protected:
    void SetUp() override {
        SeasonTest::SetUp();
        LoadSmallLeague();
    }
    // A player of the last team's organisation, and his team.
    CPlayer* TeamPlayer(CString* abbreviation) {
        auto team = Team(g_league->m_teamCount);
        team->LoadOrganization();
        *abbreviation = FieldString(team->m_abbreviation, sizeof team->m_abbreviation);
        return team->m_roster[team->m_roster.GetSize() - 1];
    }
    // Clears both fields first so that a shorter name leaves no tail of the old one. No terminator
    // is added and no length is checked, so a name may fill its field but must not exceed it.
    static void Name(CPlayer* p, const char* first, const char* last) {
        std::memset(p->m_firstName, 0, sizeof p->m_firstName);
        std::memset(p->m_lastName, 0, sizeof p->m_lastName);
        std::memcpy(p->m_firstName, first, std::strlen(first));
        std::memcpy(p->m_lastName, last, std::strlen(last));
    }
    std::vector<CPlayer*> FreeAgents() {
        std::vector<CPlayer*> agents;
        for (int i = 0; i < g_allPlayers.GetSize(); ++i)
            if (g_allPlayers[i]->m_isFreeAgent && !g_allPlayers[i]->m_retired) agents.push_back(g_allPlayers[i]);
        return agents;
    }
    std::vector<std::string> Captions(const CFindPlayerScreen& screen) {
        std::vector<std::string> captions;
        for (int i = 0; i < screen.m_buttons.GetSize(); ++i) captions.push_back(screen.m_buttons[i]->Caption().c_str());
        return captions;
    }
    std::unique_ptr<CFindPlayerScreen> Search(const char* text) {
        if (*text) backend.Type(text);
        backend.Key(VK_RETURN);
        auto screen = std::make_unique<CFindPlayerScreen>();
        // Discards input the prompt did not read, so that it cannot answer the next screen.
        backend.DropScript();
        return screen;
    }
};

TEST_F(FindPlayer, AFifteenCharacterNameIsFoundFromTheMainMenuAndItsScreenOpens) {
    CString abbreviation;
    CPlayer* player = TeamPlayer(&abbreviation);
    // Both names fill their fields with no terminator; only the copy in
    // memory has them until the player screen writes the record back.
    Name(player, "Bartholomewsson", "Featherstonehau");
    backend.Key(VK_DOWN).Key(VK_DOWN).Key(VK_DOWN).Key(VK_RETURN);  // League Setup
    backend.Click(665, 525).Type("wsson feath").Key(VK_RETURN);       // Find Player, a text over both names
    backend.Click(275, 230);                                          // the one match
    backend.Key(VK_ESCAPE);                                           // leaves the player screen
    backend.Key(VK_ESCAPE);                                           // closes the panel
    backend.Click(700, 590).KeyDown(VK_ESCAPE);                       // Back, Quit
    RunMainMenu();
    EXPECT_TRUE(backend.ScriptDone());
    CPlayer stored;
    // The name was set in memory only, so reading it back from the file shows that the player
    // screen opened and saved the record.
    stored.Load(player->m_id);
    EXPECT_EQ(std::string(stored.m_firstName, 15), "Bartholomewsson") << "the player screen did not open";

    backend.KeyUp(VK_ESCAPE);
    g_pressedCommand = 0;  // the main menu's Quit
    auto screen = Search("bartholomewsson featherstonehau");
    EXPECT_EQ(std::string(screen->m_searchText.c_str()), "BARTHOLOMEWSSON FEATHERSTONEHAU");
    ASSERT_EQ(screen->m_buttons.GetSize(), 2);
    EXPECT_EQ(Captions(*screen)[0], "B. Featherstonehau, " + std::string(abbreviation.c_str()));
    EXPECT_EQ(screen->m_buttons[0]->CommandId(), player->m_id + 100);
    Screenshot("find_player_fifteen");
}

TEST_F(FindPlayer, MatchesIgnoreCaseSpanBothNamesAndSkipRetiredFreeAgents) {
    std::vector<CPlayer*> agents = FreeAgents();
    ASSERT_GE(agents.size(), 3u);
    Name(agents[0], "John", "Smith");
    Name(agents[1], "Anna", "Blacksmith");
    Name(agents[2], "Walter", "Smithers");
    // He stays flagged as a free agent, so only the retired flag can keep him out of "smi" and
    // "smithers".
    agents[2]->m_retired = 1;
    CString abbreviation;
    CPlayer* teamPlayer = TeamPlayer(&abbreviation);
    Name(teamPlayer, "Mary", "Smithfield");
    const std::string suffix = ", " + std::string(abbreviation.c_str());

    struct Case {
        const char* text;
        std::vector<std::string> captions;
    };
    // "n sm" runs from the end of John over the space into Smith, while an empty text lists nobody
    // rather than everybody.
    const Case cases[] = {
        {"smi", {"J. Smith", "A. Blacksmith", "M. Smithfield" + suffix, "OK"}},
        {"n sm", {"J. Smith", "OK"}},
        {"smithers", {"OK"}},
        {"", {"OK"}},
        {"zzz", {"OK"}},
    };
    for (const Case& c : cases) {
        auto screen = Search(c.text);
        EXPECT_EQ(Captions(*screen), c.captions) << c.text;
        EXPECT_TRUE(screen->m_buttons[0]->IsFocused()) << c.text;
        EXPECT_EQ(screen->m_buttons[screen->m_buttons.GetSize() - 1]->CommandId(), ID_BACK);
    }
    // Esc on the prompt lists nobody.
    backend.Type("smi").Key(VK_ESCAPE);
    CFindPlayerScreen escaped;
    backend.DropScript();
    EXPECT_EQ(Captions(escaped), std::vector<std::string>{"OK"});
}

TEST_F(FindPlayer, TwentySevenFreeAgentsFillThePanelAndADrawingRebuildsIt) {
    int named = 0;
    // Names up to 30 players, three more than the panel holds, so the surplus must be dropped.
    for (int i = 0; i < g_allPlayers.GetSize() && named < 30; ++i) {
        CPlayer* p = g_allPlayers[i];
        if (p->m_retired) continue;
        p->m_isFreeAgent = 1;
        Name(p, "Sam", "Common");
        ++named;
    }
    auto screen = Search("common");
    ASSERT_EQ(screen->m_buttons.GetSize(), 28);
    for (int k = 0; k < 27; ++k) EXPECT_EQ(Captions(*screen)[k], "S. Common") << k;
    const CButton* last = screen->m_buttons[26];
    // Matches fill columns of nine from the top, so index 26 is column 2, row 8, counted from 0.
    // Index 9 heads column 1 at 345, 220; with columns 135 apart and rows 25 apart that gives 345
    // + 135 = 480 and 220 + 8 * 25 = 420.
    EXPECT_EQ(last->Left(), 480);
    EXPECT_EQ(last->Top(), 420);
    EXPECT_EQ(last->Right(), 610);
    EXPECT_EQ(screen->m_buttons[9]->Left(), 345);
    EXPECT_EQ(screen->m_buttons[9]->Top(), 220);
    backend.Key(VK_DOWN);
    // Moves the focus off the first button, so that index 0 after Draw comes from the rebuild. The
    // count of 28 then shows that the old buttons are replaced, not added to.
    screen->FocusNext();
    screen->Draw();
    EXPECT_EQ(screen->m_buttons.GetSize(), 28);
    EXPECT_EQ(screen->m_focusIndex, 0);
    EXPECT_TRUE(screen->m_buttons[0]->IsFocused());
}

}  // namespace
