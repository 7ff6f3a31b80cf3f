/*
 * Checks the park, team, division and league choosers by comparing button positions, then running
 * each screen on keys queued beforehand and comparing what it returns. Keys go into backend first
 * and the screen consumes them when it runs, so a script has to end with a key that leaves the
 * screen or answers its last message. The league tests build a second league, OTHER.LG, next to
 * the fixture's TEST.LG and move between them. A successful load must replace g_leagueFolder,
 * g_league and g_allPlayers together, while a refused or abandoned one must leave the open
 * league's values in place.
 */
#include <cstring>

#include "app/MainMenu.h"
#include "data/Park.h"
#include "gamescreen/GameScreen.h"
#include "setup/ChooserScreens.h"
#include "setup/LeagueLoading.h"
#include "tests/season/SeasonFixture.h"
#include "tools/leaguebuilder/LeagueBuilder.h"

namespace {

// Right and bottom are edges, not sizes: {12, 25, 120, 365, 140} is a button 340 wide and 20 high.
struct Rect {
    int id, left, top, right, bottom;
};

// Compares in array order, so the expected list must follow the order in which the screen adds its
// buttons. The size is asserted first because the loop indexes buttons by the expected list. That
// assertion returns from this helper only, and the calling test carries on.
void ExpectButtons(const CButtonArray& buttons, std::initializer_list<Rect> expected) {
    ASSERT_EQ(buttons.GetSize(), static_cast<int>(expected.size()));
    int i = 0;
    for (const Rect& r : expected) {
        const CButton* b = buttons[i++];
        // The index has already moved on here, so the number in a failure message counts buttons
        // from 1.
        EXPECT_EQ(b->CommandId(), r.id) << i;
        EXPECT_EQ(b->Left(), r.left) << i;
        EXPECT_EQ(b->Top(), r.top) << i;
        EXPECT_EQ(b->Right(), r.right) << i;
        EXPECT_EQ(b->Bottom(), r.bottom) << i;
    }
}

using Choosers = SeasonTest;

TEST_F(Choosers, ParkChooserLaysOutThirtyFiveParksInThreeColumnsAndIsLeftWithBackOrEsc) {
    LoadSmallLeague();
    CChooseParkScreen screen;
    Screenshot("choose_park");
    ASSERT_EQ(screen.m_buttons.GetSize(), 36);
    // Each probe is id, left, top, taken at the ends of the columns. Fifteen rows stand 27 apart,
    // so park 15 is at 100 + 14 * 27 = 478, and park 35, fifth in the last column, is at 100 + 4 *
    // 27 = 208.
    const int probes[][3] = {{1, 20, 100}, {15, 20, 478}, {16, 260, 100}, {30, 260, 478}, {31, 500, 100}, {35, 500, 208}};
    for (const auto& p : probes) {
        const CButton* b = screen.m_buttons[p[0] - 1];
        EXPECT_EQ(b->CommandId(), p[0]);
        EXPECT_EQ(b->Left(), p[1]);
        EXPECT_EQ(b->Top(), p[2]);
        EXPECT_EQ(b->Right(), p[1] + 230);
        EXPECT_EQ(b->Bottom(), p[2] + 25);
    }
    CPark park;
    park.Load(31);
    EXPECT_EQ(screen.m_buttons[30]->Caption(), FieldString(park.m_name, sizeof park.m_name));
    // Back, bottom right, where the focus starts: Enter and Esc choose
    // nothing; two right arrows and Enter pick park 2.
    const CButton* back = screen.m_buttons[35];
    EXPECT_EQ(back->CommandId(), ID_BACK);
    EXPECT_EQ(back->Left(), 700);
    EXPECT_EQ(back->Top(), 570);
    EXPECT_TRUE(back->IsFocused());
    EXPECT_FALSE(screen.m_buttons[0]->IsFocused());
    backend.KeyDown(VK_ESCAPE);
    // Park numbers start at 1, which leaves 0 free to mean that nothing was chosen.
    EXPECT_EQ(screen.Run(), 0);
    backend.Key(VK_RETURN);
    EXPECT_EQ(screen.Run(), 0);
    // Back is the last button, so the first Right wraps round to park 1 and the second reaches
    // park 2. This relies on the focus still being on Back after the two runs above.
    backend.Key(VK_RIGHT).Key(VK_RIGHT).Key(VK_RETURN);
    EXPECT_EQ(screen.Run(), 2);
    EXPECT_TRUE(backend.ScriptDone());
}

TEST_F(Choosers, TeamAndDivisionChoosersShowTheLastDivisionFirst) {
    CLeaguePlan plan = CBuiltLeague::SmallPlan();
    plan.teamCount = 12;
    plan.divisionsPerSubLeague = 3;
    LoadLeague(plan);
    // An empty division keeps its heading and its division button.
    CSubLeague& second = g_league->m_subLeagues[1];
    std::memset(second.m_teamNumbers[2], 0, 10);
    {
        CChooseTeamScreen screen("PICK A TEAM");
        Screenshot("choose_team");
        // Sub-league 1: division 3 (teams 5, 6) at the top, then 2, then 1.
        const int ids[] = {g_league->m_subLeagues[0].m_teamNumbers[2][0], g_league->m_subLeagues[0].m_teamNumbers[2][1]};
        // Twelve teams in six divisions make two each. With one division emptied, ten team buttons
        // remain, and Back is the eleventh at index 10.
        ASSERT_EQ(screen.m_buttons.GetSize(), 11);
        EXPECT_EQ(screen.m_buttons[0]->CommandId(), ids[0]);
        EXPECT_EQ(screen.m_buttons[0]->Top(), 141);
        EXPECT_EQ(screen.m_buttons[1]->Top(), 162);
        EXPECT_EQ(screen.m_buttons[2]->Top(), 213);  // 162 + 30 + 21
        EXPECT_EQ(screen.m_buttons[6]->Left(), 425);
        // A team row takes 21 and the step to the next division adds 30. With no rows in the top
        // division only the step counts: 141 + 30 = 171, where two teams would have given 213.
        EXPECT_EQ(screen.m_buttons[6]->Top(), 171) << "the empty division still moves the next one down";
        auto team = Team(ids[0]);
        EXPECT_EQ(screen.m_buttons[0]->Caption(),
                  FieldString(team->m_city, 50) + " " + FieldString(team->m_nickname, 50));
        EXPECT_FALSE(screen.m_buttons[0]->IsFocused());
        EXPECT_TRUE(screen.m_buttons[10]->IsFocused());
        EXPECT_EQ(screen.m_teams.GetSize(), 0);
        // Enter before any arrow presses Back, as Esc does: no team; the
        // first arrow down reaches the first team.
        backend.Key(VK_RETURN);
        EXPECT_EQ(screen.Run(), 0);
        backend.KeyDown(VK_ESCAPE);
        EXPECT_EQ(screen.Run(), 0);
        backend.Key(VK_DOWN).Key(VK_RETURN);
        EXPECT_EQ(screen.Run(), ids[0]);
    }
    CChooseDivisionScreen divisions("PICK A DIVISION");
    Screenshot("choose_division");
    // An id is ten times the sub-league, counted from 1, plus the division, counted from 0. So 12
    // is the third division of sub-league 1, and the emptied division still has its button, 22.
    ExpectButtons(divisions.m_buttons, {{12, 25, 120, 365, 140},
                                        {11, 25, 175, 365, 195},
                                        {10, 25, 230, 365, 250},
                                        {22, 425, 120, 765, 140},
                                        {21, 425, 175, 765, 195},
                                        {20, 425, 230, 765, 250},
                                        {ID_BACK, 700, 570, 800, 600}});
    // From Back, where the focus starts.
    const struct {
        // The result is the button id less 10: one Down reaches id 12 and gives 2, four reach id
        // 22 and give 12. Since 0 is a real answer, the first division of sub-league 1, Back has
        // to return -1.
        int downs, result;
    } picks[] = {{0, -1}, {1, 2}, {3, 0}, {4, 12}, {6, 10}};
    for (const auto& p : picks) {
        for (int i = 0; i < p.downs; ++i) backend.Key(VK_DOWN);
        backend.Key(VK_RETURN);
        EXPECT_EQ(ChooseDivision("PICK A DIVISION"), p.result);
    }
}

class LeagueLoading : public SeasonTest {
protected:
    // The plan is taken by value, so the folder, name and seed set here do not reach the caller's
    // copy. A test may call this again to build the same folder anew.
    void BuildOther(CLeaguePlan plan) {
        plan.folder = "OTHER.LG";
        plan.name = "Other League";
        plan.seed = 99;
        ASSERT_TRUE(BuildLeague(plan));
    }
    // Load League from the main menu, the league chooser's button n, Quit.
    void LoadFromMenu(int button) {
        // Only queues keys. The caller still has to add the Escape that quits the main menu and
        // then call RunMainMenu.
        backend.Key(VK_DOWN).Key(VK_RETURN);
        // From the chooser's Back, where its focus starts.
        for (int i = 0; i < button; ++i) backend.Key(VK_DOWN);
        backend.Key(VK_RETURN);
    }
};

TEST_F(LeagueLoading, AnotherLeagueAndBackThroughTheMainMenu) {
    LoadSmallLeague();
    CLeaguePlan other = CBuiltLeague::SmallPlan();
    other.teamCount = 6;
    BuildOther(other);
    const int ownPlayers = g_allPlayers.GetSize();
    // Something changed in memory is saved on the way out.
    g_allPlayers[0]->m_age = 41;
    std::strcpy(g_league->m_batterAwardName, "Changed Award");

    CChooseLeagueScreen chooser("CHOOSE LEAGUE");
    Screenshot("choose_league");
    ASSERT_EQ(chooser.m_leagueFolders.size(), 2u);
    // OTHER.LG is listed ahead of TEST.LG, so LoadFromMenu(1) opens the other league and
    // LoadFromMenu(2) the fixture's own.
    EXPECT_EQ(chooser.m_leagueFolders[0], CString("OTHER.LG"));
    ExpectButtons(chooser.m_buttons, {{1, 25, 80, 325, 110}, {2, 25, 115, 325, 145}, {ID_BACK, 700, 570, 800, 600}});

    LoadFromMenu(1);
    backend.Key(VK_ESCAPE);
    RunMainMenu();
    EXPECT_EQ(g_leagueFolder, CString("OTHER.LG"));
    EXPECT_EQ(FieldString(g_league->m_name, 25), CString("Other League"));
    EXPECT_EQ(g_league->m_teamCount, 6);
    EXPECT_EQ(g_allPlayers.GetSize(), ReadPlayerCount());
    // The two leagues must differ in size, or the player counts compared after each switch would
    // prove nothing.
    EXPECT_NE(g_allPlayers.GetSize(), ownPlayers);

    // A player made in memory since the count was written comes back too.
    const int otherPlayers = g_allPlayers.GetSize();
    auto* made = new CPlayer(*g_allPlayers[0]);
    // A player's id is his position in g_allPlayers plus 1, so the one appended at index
    // otherPlayers takes otherPlayers + 1.
    made->m_id = otherPlayers + 1;
    made->m_age = 19;
    g_allPlayers.Add(made);
    // OTHER.LG is already open here, so this loads the same league over itself.
    LoadFromMenu(1);
    backend.Key(VK_ESCAPE);
    RunMainMenu();
    ASSERT_EQ(g_allPlayers.GetSize(), otherPlayers + 1);
    EXPECT_EQ(g_allPlayers[otherPlayers]->m_age, 19);

    LoadFromMenu(2);
    backend.Key(VK_ESCAPE);
    RunMainMenu();
    EXPECT_EQ(g_leagueFolder, CString("TEST.LG"));
    EXPECT_EQ(g_allPlayers.GetSize(), ownPlayers);
    EXPECT_EQ(g_allPlayers[0]->m_age, 41);
    EXPECT_EQ(FieldString(g_league->m_batterAwardName, 50), CString("Changed Award"));
}

// Esc leaves Load League's chooser as a Back would: the main menu again,
// the open league as it was.
TEST_F(LeagueLoading, EscLeavesTheLeagueChooserAndKeepsTheOpenLeague) {
    LoadSmallLeague();
    BuildOther(CBuiltLeague::SmallPlan());
    const int players = g_allPlayers.GetSize();
    g_allPlayers[0]->m_age = 41;  // changed in memory only
    backend.Key(VK_DOWN).Key(VK_RETURN).Key(VK_ESCAPE);  // Load League, Esc
    backend.KeyDown(VK_ESCAPE);                          // Quit from the main menu
    RunMainMenu();
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(g_leagueFolder, CString("TEST.LG"));
    ASSERT_EQ(g_allPlayers.GetSize(), players);
    EXPECT_EQ(g_allPlayers[0]->m_age, 41);
}

TEST_F(LeagueLoading, ADamagedLeagueIsRefusedAndTheOpenOneStaysOpen) {
    LoadSmallLeague();
    BuildOther(CBuiltLeague::SmallPlan());
    const int ownPlayers = g_allPlayers.GetSize();
    // Each damage in turn, on a fresh copy of the other league's league.dat.
    const struct {
        // Each entry spoils one field, so a failure points to a single check, and this text names
        // it in the message.
        const char* what;
        void (*damage)(CLeague&);
    } damages[] = {
        {"team count", [](CLeague& l) { l.m_teamCount = 99; }},
        {"sub-league count", [](CLeague& l) { l.m_subLeagueCount = 3; }},
        {"division team", [](CLeague& l) { l.m_subLeagues[1].m_teamNumbers[0][0] = 7; }},
        {"division count", [](CLeague& l) { l.m_subLeagues[0].m_divisionCount = 5; }},
        {"first team", [](CLeague& l) { l.m_subLeagues[1].m_firstTeam = static_cast<uint8_t>(l.m_teamCount + 2); }},
    };
    BuildOther(CBuiltLeague::SmallPlan());
    // Load and Save work on the folder named in g_leagueFolder. It is pointed at OTHER.LG just for
    // the file work and must be TEST.LG again before the chooser runs, because it also says which
    // league is open.
    g_leagueFolder = "OTHER.LG";
    CLeague pristine;
    pristine.Load();
    for (const auto& d : damages) {
        g_leagueFolder = "OTHER.LG";
        CLeague league(pristine);
        d.damage(league);
        league.Save();
        g_leagueFolder = "TEST.LG";
        EXPECT_FALSE(LeagueFolderProblem("OTHER.LG").IsEmpty()) << d.what;
        backend.Key(VK_DOWN).Key(VK_RETURN).Key(VK_RETURN);  // the first league (from Back), then the message
        ChooseAndLoadLeague();
        // The last Enter is there for the message, so a refusal that showed none would leave it
        // unused in the script.
        EXPECT_TRUE(backend.ScriptDone());
        EXPECT_EQ(g_leagueFolder, CString("TEST.LG")) << d.what;
        EXPECT_EQ(g_allPlayers.GetSize(), ownPlayers);
        EXPECT_EQ(FieldString(g_league->m_name, 25), CString("Fixture League"));
    }
    // A team holding a player id that no league can have.
    g_leagueFolder = "OTHER.LG";
    // Puts the sound league.dat back, so the team record changed below is the only damage left.
    pristine.Save();
    EXPECT_TRUE(LeagueFolderProblem("OTHER.LG").IsEmpty());
    auto team = Team(2);
    // 40000 fits the 16-bit slot, so it is stored unchanged and has to be caught as an id, not as
    // a number too large for the field.
    team->m_organization[3] = 40000;
    team->Save(2);
    g_leagueFolder = "TEST.LG";
    // Found by the start-up's reading, after the open league was saved: it is
    // read back.
    g_allPlayers[0]->m_age = 39;
    backend.Key(VK_DOWN).Key(VK_RETURN).Key(VK_RETURN);  // the first league (from Back), then the message
    ChooseAndLoadLeague();
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(g_leagueFolder, CString("TEST.LG"));
    ASSERT_EQ(g_allPlayers.GetSize(), ownPlayers);
    // The test sets 39 in memory only, so reading the league back would lose it unless the save
    // had come first.
    EXPECT_EQ(g_allPlayers[0]->m_age, 39);
    EXPECT_EQ(FieldString(g_league->m_name, 25), CString("Fixture League"));
    EXPECT_TRUE(LeagueFolderProblem("TEST.LG").IsEmpty());
    EXPECT_FALSE(LeagueFolderProblem("MISSING.LG").IsEmpty());
}

TEST_F(LeagueLoading, WithoutAnyLeagueFolderTheChooserSaysSoAndReturns) {
    LoadSmallLeague();
    // The league stays open in memory while its folder loses the .LG ending, which leaves the
    // chooser nothing to list.
    std::filesystem::rename(m_league->ProgramFolder() + "/TEST.LG", m_league->ProgramFolder() + "/TEST.OLD");
    // Answers the message, the only thing that waits for a key here.
    backend.Key(VK_RETURN);
    ChooseAndLoadLeague();
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(g_leagueFolder, CString("TEST.LG"));
    // Gives the folder its name back, so the fixture's league is again where g_leagueFolder says.
    std::filesystem::rename(m_league->ProgramFolder() + "/TEST.OLD", m_league->ProgramFolder() + "/TEST.LG");
}

}  // namespace
