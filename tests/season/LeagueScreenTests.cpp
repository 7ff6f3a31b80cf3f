#include "season/LeagueScreen.h"
#include "tests/support/FolderBytes.h"
#include "season/SimulationOptionsScreen.h"
#include "season/Standings.h"
#include "ui/Comparators.h"
#include "tests/season/SeasonFixture.h"
#include "tests/support/CallerSave.h"

namespace {

void SetRecord(int number, int wins, int losses, int streak) {
    auto team = std::make_unique<CTeam>();
    team->Load(number);
    team->m_wins = static_cast<uint8_t>(wins);
    team->m_losses = static_cast<uint8_t>(losses);
    team->m_gamesPlayed = static_cast<uint8_t>(wins + losses);
    team->m_winPct = team->m_gamesPlayed ? static_cast<double>(wins) / team->m_gamesPlayed : 0;
    team->m_streak = static_cast<int16_t>(streak);
    InCallerSave([&] { team->Save(number); });
}

const CButton* ButtonWithId(const CButtonArray& buttons, int id) {
    for (int i = 0; i < buttons.GetSize(); ++i)
        if (buttons[i]->CommandId() == id) return buttons[i];
    return nullptr;
}

}  // namespace

TEST_F(SeasonTest, LeagueScreenShowsItsViewsAndRanksTheDivisions) {
    CLeaguePlan plan = CBuiltLeague::SmallPlan();
    plan.teamCount = 12;
    plan.divisionsPerSubLeague = 3;
    LoadLeague(plan);
    const int wins[13] = {0, 70, 90, 85, 61, 80, 50, 88, 40, 86, 41, 84, 42};
    for (int t = 1; t <= 12; ++t) SetRecord(t, wins[t], 130 - wins[t], t % 2 ? 3 : -2);
    // The day's end ranks and stores the divisions; the screen draws them.
    InCallerSave([&] { UpdateAllStandings(); });
    CLeagueScreen screen;
    Screenshot("league_standard");
    // The bottom row and the view buttons.
    EXPECT_EQ(screen.m_buttons[0]->CommandId(), 1);
    EXPECT_EQ(CString(screen.m_buttons[0]->Caption()), "Schedule");
    ASSERT_NE(ButtonWithId(screen.m_buttons, 12), nullptr);
    EXPECT_EQ(CString(ButtonWithId(screen.m_buttons, 11)->Caption()), "Expanded ATL");
    EXPECT_EQ(ButtonWithId(screen.m_buttons, 7), nullptr) << "the season goes on";
    // The places stored at the day's end.
    EXPECT_EQ(Team(2)->m_divisionPosition, 1);
    EXPECT_EQ(Team(1)->m_divisionPosition, 2);
    EXPECT_DOUBLE_EQ(Team(1)->m_gamesBehind, 20);
    // The first division drawn is the last one (teams 5 and 6) at the top:
    // its leader's row lies at y 80 + 40 + 21.
    PlacePointer(60, 151);
    EXPECT_EQ(screen.TeamAtMouse(), 5);
    PlacePointer(60, 172);
    EXPECT_EQ(screen.TeamAtMouse(), 6);
    PlacePointer(460, 151);
    EXPECT_EQ(screen.TeamAtMouse(), 11);
    PlacePointer(300, 151);
    EXPECT_EQ(screen.TeamAtMouse(), 0) << "beyond 250 pixels of the strip";
    screen.m_view = 1;
    screen.Draw();
    Screenshot("league_expanded");
    screen.m_view = 3;
    screen.Draw();
    Screenshot("league_wildcard");
    // Wild card of the first sub-league: teams 1, 4, 6 (non-leaders), best first.
    PlacePointer(60, 141);
    EXPECT_EQ(screen.TeamAtMouse(), 1);
}

// Teams level in games behind and in winning percentage stand in one order
// at every drawing, whichever way the last sort of the program went: a click
// opens the team of the row that was read.
TEST_F(SeasonTest, TiedTeamsKeepTheirRowsFromOneDrawingToTheNext) {
    CLeaguePlan plan = CBuiltLeague::SmallPlan();
    plan.teamCount = 10;  // a division of five teams in each sub-league
    LoadLeague(plan);
    const CSubLeague& sub = g_league->m_subLeagues[0];
    ASSERT_EQ(sub.m_divisionCount, 1);
    int slotTeams[5];
    for (int k = 0; k < 5; ++k) slotTeams[k] = sub.m_teamNumbers[0][k];
    // Three teams at .500, one game behind the leader, one behind them.
    const int records[5][2] = {{5, 5}, {5, 5}, {5, 5}, {6, 4}, {4, 6}};
    for (int k = 0; k < 5; ++k) SetRecord(slotTeams[k], records[k][0], records[k][1], 0);
    const int expected[5] = {slotTeams[3], slotTeams[0], slotTeams[1], slotTeams[2], slotTeams[4]};
    for (int direction : {1, 0}) {
        SCOPED_TRACE(direction);
        g_sortDescending = direction;
        CLeagueScreen screen;
        // Row r shows the team of place r + 1, as the day's end stores it.
        InCallerSave([&] { UpdateAllStandings(); });
        for (int row = 0; row < 5; ++row) {
            PlacePointer(60, 146 + 21 * row);
            const int team = screen.TeamAtMouse();
            EXPECT_EQ(team, expected[row]) << "row " << row;
            EXPECT_EQ(Team(team)->m_divisionPosition, row == 0 ? 1 : row + 1) << "row " << row;
        }
    }
}

// A screen that only shows writes nothing: a fresh league's clubs keep the
// marks they were made with, whatever view is drawn, until a day's end.
TEST_F(SeasonTest, DrawingTheLeagueScreenWritesNothing) {
    CLeaguePlan plan = CBuiltLeague::SmallPlan();
    plan.teamCount = 12;
    plan.divisionsPerSubLeague = 3;
    LoadLeague(plan);
    const std::string folder = m_league->PathOf("");
    for (const bool played : {false, true}) {
        SCOPED_TRACE(played ? "a club ahead" : "fresh");
        if (played) SetRecord(3, 5, 2, 1);
        const auto before = FolderBytes(folder);
        for (int view : {0, 1, 2, 3}) {
            CLeagueScreen screen;
            screen.m_view = view;
            screen.Draw();
            PlacePointer(60, 151);
            screen.TeamAtMouse();
        }
        EXPECT_TRUE(FolderBytes(folder) == before);
    }
}

TEST_F(SeasonTest, LeagueScreenShowsTheBracketAndTheChampion) {
    LoadSmallLeague();
    g_league->m_inPostseason = 1;
    g_league->m_seasonOver = 1;
    g_league->m_playoffRound = 1;
    g_league->m_playoffRoundCount = 1;
    g_league->m_seriesLength[0] = 7;
    CopyToField("World Championship", g_league->m_roundNames[0], 40);
    g_league->m_seriesTeams[0][0] = 3;
    g_league->m_seriesTeams[0][4] = 1;
    g_league->m_seriesWins[0][0] = 2;
    g_league->m_seriesWins[0][4] = 4;
    g_league->m_championTeam = 1;
    CLeagueScreen screen;
    Screenshot("league_bracket");
    EXPECT_NE(ButtonWithId(screen.m_buttons, 7), nullptr) << "Proceed to Next Season";
    PlacePointer(40, 160);
    EXPECT_EQ(screen.TeamAtMouse(), 3);
    PlacePointer(40, 195);
    EXPECT_EQ(screen.TeamAtMouse(), 1);
    PlacePointer(230, 145);
    EXPECT_EQ(screen.TeamAtMouse(), 1) << "the champion's strip";
}

TEST_F(SeasonTest, LeagueScreenLeadsToTheScheduleAndBack) {
    LoadSmallLeague();
    Generate(20, 3, false);
    // Schedule (focused first), Back from it, the reports chooser left with
    // Esc, then Back from the league screen.
    backend.Key(VK_RETURN).KeyDown(VK_ESCAPE).KeyUp(VK_ESCAPE);
    backend.Key(VK_RIGHT).Key(VK_RIGHT).Key(VK_RETURN).KeyDown(VK_ESCAPE).KeyUp(VK_ESCAPE);
    backend.KeyDown(VK_ESCAPE);
    EnterLeague();
    EXPECT_TRUE(backend.ScriptDone());
}

TEST_F(SeasonTest, ReportsChooserNamesItsChoices) {
    LoadSmallLeague();
    DrawBackgroundScreen();
    {
        CLeagueReportsScreen chooser;
        Screenshot("league_reports");
        EXPECT_EQ(chooser.m_buttons.GetSize(), 10);
        EXPECT_EQ(CString(chooser.m_buttons[8]->Caption()), "MASTER HTML REPORT");
        EXPECT_EQ(CString(chooser.m_buttons[9]->Caption()), "Back");
    }
    backend.KeyDown(VK_ESCAPE);
    EXPECT_EQ(ChooseLeagueReport(), 0);
    // From Back, where the focus starts, Down goes round to the first.
    backend.KeyUp(VK_ESCAPE).Key(VK_DOWN).Key(VK_DOWN).Key(VK_RETURN);
    EXPECT_EQ(ChooseLeagueReport(), 2);
}

TEST_F(SeasonTest, SimulationOptionsFlipTheirSwitches) {
    LoadSmallLeague();
    DrawBackgroundScreen();
    g_league->m_writeGameLogs = 7;  // any value but 0 reads YES
    g_league->m_delayBetweenGames = 0;
    CSimulationOptionsScreen options;
    Screenshot("simulation_options");
    EXPECT_EQ(options.m_buttons.GetSize(), 12);
    // The first switch, set to 7, becomes 0; the second flips twice; the
    // focus returns to the first button after each redraw.
    backend.Key(VK_RETURN).Key(VK_DOWN).Key(VK_RETURN).Key(VK_DOWN).Key(VK_RETURN);
    backend.Key(VK_DOWN).Key(VK_DOWN).Key(VK_DOWN).Key(VK_DOWN).Key(VK_DOWN).Key(VK_RETURN);
    backend.KeyDown(VK_ESCAPE);
    options.Run();
    EXPECT_EQ(g_league->m_writeGameLogs, 0);
    EXPECT_EQ(g_league->m_delayBetweenGames, 0);
    EXPECT_EQ(g_league->m_jumpInOptions[3], 1) << "the fifth button is the 18 strikeouts, byte 3";
    EXPECT_TRUE(backend.ScriptDone());
}
