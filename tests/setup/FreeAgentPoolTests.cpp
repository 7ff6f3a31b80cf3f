#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/MainMenu.h"
#include "platform/crt/Convert.h"
#include "platform/crt/Random.h"
#include "players/NameLists.h"
#include "setup/FreeAgentPoolScreen.h"
#include "tests/season/SeasonFixture.h"
#include "ui/Comparators.h"
#include "ui/PlayerList.h"
#include "ui/PlayerListColumns.h"

namespace {

// Screen spots of the editor.
constexpr int kBottomY = 585;
constexpr int kSignX = 50, kDeleteX = 150, kDeleteAllX = 250, kImportX = 500, kBackX = 700;
constexpr int kReverseX = 235, kSeasonX = 500, kToggleY = 135;
constexpr int kHomeRunHeaderX = 277, kHeaderY = 160;  // "HR" of Batting Stats

class FreeAgentPool : public SeasonTest {
protected:
    void SetUp() override {
        SeasonTest::SetUp();
        LoadSmallLeague();
        g_league->m_financesOn = 0;
        // One amateur of the draft pool: a free agent the editor never lists.
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            CPlayer* p = g_allPlayers[i];
            if (!p->m_isFreeAgent || p->m_retired) continue;
            if (!m_amateur) {
                m_amateur = p;
                p->m_experience = 0;
            } else if (p->m_experience > 0) {
                m_pool.push_back(p);
            }
        }
        ASSERT_GE(m_pool.size(), 3u);
    }

    // The pool in the order the editor first shows it.
    static std::vector<CPlayer*> ShownPool() {
        CPlayerList list(100, 150, 700, 567, 9, nullptr, 0, 0);
        std::vector<CPlayer*> rows;
        for (int i = 0; i < list.m_rows.GetSize(); ++i) rows.push_back(list.m_rows[i]);
        return rows;
    }

    static int FirstTeamOfChooser() {
        const CSubLeague& sub = g_league->m_subLeagues[0];
        return sub.m_teamNumbers[sub.m_divisionCount - 1][0];
    }

    static bool InOrganization(const CTeam& team, int id) {
        return std::find(std::begin(team.m_organization), std::end(team.m_organization), id) !=
               std::end(team.m_organization);
    }

    static std::vector<int> HomeRunColumn(const CPlayerList& list, bool reference) {
        int count = 0;
        const PlayerListColumn* columns = PlayerListColumns(1, &count);
        const PlayerListColumn* hr = std::find_if(columns, columns + count, [](const PlayerListColumn& c) { return c.id == 28; });
        std::vector<int> values;
        for (int i = 0; i < list.m_rows.GetSize(); ++i)
            values.push_back(CrtAtoi(PlayerListColumnText(*list.m_rows[i], *hr, reference)));
        return values;
    }

    CPlayer* m_amateur = nullptr;
    std::vector<CPlayer*> m_pool;
};

// From the main menu: League Setup, Edit Free Agents, the first listed free
// agent signed to the first team of the chooser, without finances.
TEST_F(FreeAgentPool, FreeAgentSignedToATeamFromTheMainMenu) {
    CPlayer* signee = ShownPool().front();
    const int number = FirstTeamOfChooser();
    backend.Key(VK_DOWN).Key(VK_DOWN).Key(VK_DOWN).Key(VK_RETURN);  // League Setup
    backend.Click(700, 566);                                          // Edit Free Agents
    backend.Click(kSignX, kBottomY).Key(VK_RETURN);                   // Sign Player, the first row
    backend.Key(VK_DOWN).Key(VK_RETURN);                              // the chooser's first team (from Back)
    backend.Key(VK_RETURN);                                           // Yes
    backend.Click(kBackX, kBottomY);                                  // Back
    backend.Click(700, 590);                                          // Back
    backend.Key(VK_ESCAPE);                                           // Quit
    RunMainMenu();
    EXPECT_EQ(signee->m_isFreeAgent, 0);
    auto team = Team(number);
    EXPECT_TRUE(InOrganization(*team, signee->m_id)) << "the club's record is written";
    EXPECT_NE(team->GetPlayerLevel(signee->m_id), 0);
    EXPECT_EQ(signee->m_contract.m_bigLeague, 0) << "no contract without finances";
}

// No to a signing leaves the club's record and the player alone; No to a
// deletion deletes nobody; Yes deletes the picked one; Delete All takes the
// listed pool and keeps the draft pool's amateur.
TEST_F(FreeAgentPool, AnswersDecideAndDeleteAllKeepsTheDraftPool) {
    const std::vector<CPlayer*> shown = ShownPool();
    const int number = FirstTeamOfChooser();
    const auto before = Team(number);
    CFreeAgentPoolScreen screen;
    Screenshot("free_agent_pool");
    EXPECT_EQ(screen.m_list->m_rows.GetSize(), static_cast<int>(m_pool.size()));
    backend.Click(kSignX, kBottomY).Key(VK_RETURN).Key(VK_DOWN).Key(VK_RETURN).Key(VK_ESCAPE);  // Sign, row 1, team, No
    backend.Click(kDeleteX, kBottomY).Key(VK_DOWN).Key(VK_RETURN).Key(VK_ESCAPE);  // Delete, row 2, No
    backend.Click(kDeleteX, kBottomY).Key(VK_ESCAPE);                               // Delete, nobody picked
    backend.Click(kDeleteX, kBottomY).Key(VK_RETURN).Key(VK_LEFT).Key(VK_RETURN);   // Delete, row 2 still, Yes
    backend.Click(kBackX, kBottomY);
    screen.Run();
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(g_pressedCommand, 0);
    EXPECT_EQ(shown[0]->m_isFreeAgent, 1);
    EXPECT_EQ(shown[0]->m_retired, 0);
    EXPECT_EQ(shown[1]->m_isFreeAgent, 0);
    EXPECT_EQ(shown[1]->m_retired, 1);
    const auto after = Team(number);
    EXPECT_TRUE(std::equal(std::begin(before->m_organization), std::end(before->m_organization),
                           std::begin(after->m_organization)));
    EXPECT_EQ(screen.m_list->m_rows.GetSize(), static_cast<int>(m_pool.size()) - 1);

    backend.Click(kDeleteAllX, kBottomY).Key(VK_ESCAPE);  // No
    backend.Click(kBackX, kBottomY);
    screen.Run();
    EXPECT_EQ(screen.m_list->m_rows.GetSize(), static_cast<int>(m_pool.size()) - 1);
    backend.Click(kDeleteAllX, kBottomY).Key(VK_LEFT).Key(VK_RETURN);  // Yes (Left from No)
    backend.Click(kBackX, kBottomY);
    screen.Run();
    EXPECT_EQ(screen.m_list->m_rows.GetSize(), 0);
    for (CPlayer* p : m_pool) EXPECT_EQ(p->m_retired, 1);
    EXPECT_EQ(m_amateur->m_isFreeAgent, 1) << "the draft pool stays";
    EXPECT_EQ(m_amateur->m_retired, 0);
    // An empty list: Sign and Delete pick nobody.
    backend.Click(kSignX, kBottomY).Click(kDeleteX, kBottomY).Click(kBackX, kBottomY);
    screen.Run();
    EXPECT_TRUE(backend.ScriptDone());
}

// A header click sorts greatest first and is this editor's own last column:
// the team screens' column is left alone, and Reverse Order uses it even in
// the next opening, after the list was rebuilt. With the season toggle set
// the reference season's figures decide.
TEST_F(FreeAgentPool, ColumnSortsAreTheEditorsOwnAndFollowTheSeasonShown) {
    for (size_t i = 0; i < m_pool.size(); ++i) {
        m_pool[i]->m_seasonBatting.m_homeRuns = static_cast<int>((i * 7) % 11);
        m_pool[i]->m_referenceBatting.m_homeRuns = static_cast<int>(40 - i);
    }
    g_lastSortColumn = 77;
    {
        CFreeAgentPoolScreen screen;
        backend.Click(kHomeRunHeaderX, kHeaderY).Click(kBackX, kBottomY);
        screen.Run();
        const std::vector<int> hr = HomeRunColumn(*screen.m_list, false);
        EXPECT_TRUE(std::is_sorted(hr.rbegin(), hr.rend()));
        EXPECT_EQ(g_freeAgentPoolSortColumn, 28);
        EXPECT_EQ(g_lastSortColumn, 77);
        backend.Click(kReverseX, kToggleY).Click(kBackX, kBottomY);
        screen.Run();
        const std::vector<int> reversed = HomeRunColumn(*screen.m_list, false);
        EXPECT_TRUE(std::is_sorted(reversed.begin(), reversed.end()));
    }
    {
        CFreeAgentPoolScreen screen;
        EXPECT_EQ(g_sortDescending, 0) << "a new list sorts by position, smaller first";
        backend.Click(kSeasonX, kToggleY).Click(kReverseX, kToggleY).Click(kBackX, kBottomY);
        screen.Run();
        EXPECT_EQ(screen.m_list->m_referenceSeason, 1);
        const std::vector<int> hr = HomeRunColumn(*screen.m_list, true);
        EXPECT_TRUE(std::is_sorted(hr.rbegin(), hr.rend())) << "the column kept from the last opening";
        EXPECT_EQ(g_lastSortColumn, 77);
    }
}

// "Import Player from DAD" brings one real player of a statistics database
// into the pool, and the list shows him at once.
TEST_F(FreeAgentPool, ImportedPlayerJoinsTheList) {
    const int before = g_allPlayers.GetSize();
    CFreeAgentPoolScreen screen;
    backend.Click(kImportX, kBottomY);
    for (const char* answer : {TREBANE_SOURCE_DIR "/tests/fixtures/statsdb1961", "kellmar01", "1961", "1961"})
        backend.Type(answer).Key(VK_RETURN);
    backend.Click(kBackX, kBottomY);
    screen.Run();
    EXPECT_TRUE(backend.ScriptDone());
    ASSERT_EQ(g_allPlayers.GetSize(), before + 1);
    CPlayer* imported = g_allPlayers[before];
    EXPECT_EQ(imported->LastName(), CString("Kellner"));
    bool listed = false;
    for (int i = 0; i < screen.m_list->m_rows.GetSize(); ++i) listed |= screen.m_list->m_rows[i] == imported;
    EXPECT_TRUE(listed);
}

// With the finances on a Yes opens the contract talks; leaving them without
// a contract keeps the player in the pool and the club as it was.
TEST_F(FreeAgentPool, WithFinancesTheSigningIsTheNegotiations) {
    g_league->m_financesOn = 1;
    CPlayer* first = ShownPool().front();
    const int number = FirstTeamOfChooser();
    const auto before = Team(number);
    CFreeAgentPoolScreen screen;
    backend.Click(kSignX, kBottomY).Key(VK_RETURN).Key(VK_RETURN).Key(VK_RETURN);  // Sign, row 1, team, Yes
    backend.Key(VK_ESCAPE);                                                          // the talks left
    backend.Click(kBackX, kBottomY);
    screen.Run();
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(first->m_isFreeAgent, 1);
    const auto after = Team(number);
    EXPECT_FALSE(InOrganization(*after, first->m_id));
    EXPECT_TRUE(std::equal(std::begin(before->m_organization), std::end(before->m_organization),
                           std::begin(after->m_organization)));
}

// "Create Player" with No to the youngster question: an established player
// at the chosen position joins the pool and the list.
TEST_F(FreeAgentPool, CreatedPlayerJoinsThePool) {
    std::ofstream(m_league->ProgramFolder() + "/names.dat") << "BAKER 3\nFISHER 2\n#\n";
    std::ofstream(m_league->ProgramFolder() + "/fnames.dat") << "TOM 1\nJIM 1\n#\n";
    CrtSrand(11);
    const int before = g_allPlayers.GetSize();
    CFreeAgentPoolScreen screen;
    backend.Click(350, kBottomY).Click(450, 360);  // Create Player, No: an established one
    backend.Click(476, 365);                      // CF
    backend.Key(VK_ESCAPE);                       // not for the rookie draft
    backend.Key(VK_RETURN);                       // "Created : "
    backend.Click(kBackX, kBottomY);
    screen.Run();
    EXPECT_TRUE(backend.ScriptDone());
    ASSERT_EQ(g_allPlayers.GetSize(), before + 1);
    CPlayer* created = g_allPlayers[before];
    EXPECT_EQ(created->m_isFreeAgent, 1);
    EXPECT_EQ(created->m_position, 8);
    bool listed = false;
    for (int i = 0; i < screen.m_list->m_rows.GetSize(); ++i) listed |= screen.m_list->m_rows[i] == created;
    EXPECT_TRUE(listed);
    g_lastNames.DeleteAll();
    g_firstNames.DeleteAll();
}

}  // namespace
