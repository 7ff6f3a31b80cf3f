/*
 * Drives the team screen and its choosers on the headless display. A test queues clicks and keys
 * in backend, and Run then plays them until an Esc leaves the screen, after which the test reads
 * the screen's lists, buttons and captions. A screen object keeps its level, views and sort orders
 * from one Run to the next, so later steps in a test build on earlier ones. The sort globals, the
 * league and the loaded team are shared with the fixture, which sets them up before each test.
 */
#include "app/MainMenu.h"
#include "reports/ReportFile.h"
#include "season/LeagueScreen.h"
#include "team/TeamChoosers.h"
#include "team/TeamScreen.h"
#include "tests/teamscreens/TeamScreensFixture.h"
#include "ui/PlayerList.h"

namespace {

// The parts of a header button that the view test compares: its command id and its horizontal
// edges. The vertical place is already settled by Headers.
struct Header {
    int id;
    int left, right;
};

// Picks header buttons by place, not by id: the top edge must equal top and the height must be
// exactly 20. With top 150 only buttons spanning 150 to 170 count, which leaves out view and level
// buttons elsewhere on the screen.
std::vector<Header> Headers(const CButtonArray& buttons, int top) {
    std::vector<Header> headers;
    for (int i = 0; i < buttons.GetSize(); ++i)
        if (buttons[i]->Top() == top && buttons[i]->Bottom() == top + 20)
            headers.push_back({buttons[i]->CommandId(), buttons[i]->Left(), buttons[i]->Right()});
    return headers;
}

// Looks for a neighbouring pair that stands the wrong way round, so players sharing a last name do
// not fail it in either direction. A list of no rows or one row counts as sorted.
bool SortedByName(const CPlayerList& list, bool descending) {
    for (int i = 1; i < list.m_rows.GetSize(); ++i) {
        const CString a = list.m_rows[i - 1]->LastName();
        const CString b = list.m_rows[i]->LastName();
        if (descending ? TextLess(a, b) : TextLess(b, a)) return false;
    }
    return true;
}

}  // namespace

TEST_F(TeamScreensTest, MainMenuLeadsThroughTheLeagueScreenToTheTeamScreenAndBackWritesNothing) {
    // Where the league screen shows team 1.
    int x = 0, y = 0;
    {
        CLeagueScreen probe;
        // y doubles as the "found" flag: it starts at 0 and the scan starts at 60, so any nonzero
        // y ends both loops with the first point that hits team 1. Rows are tried one pixel apart,
        // columns 20 apart.
        for (int py = 60; py < 560 && !y; ++py)
            for (int px = 10; px < 790 && !y; px += 20) {
                PlacePointer(px, py);
                if (probe.TeamAtMouse() == 1) x = px, y = py;
            }
    }
    // Without a hit the script below would click at 0, 0 and never open the team.
    ASSERT_NE(y, 0);
    // Encoded from a freshly loaded team, as at the end of the test, so stored data is compared
    // with stored data and not with what a screen holds in memory.
    const std::vector<unsigned char> before = EncodeRecord(*LoadTeam(1), CTeam::kSize);
    // From the main menu's "Continue League" open team 1, sort its roster
    // by name, reverse it, look at AAA, then Back to the menu and quit.
    backend.Click(175, 82).Click(x, y);
    backend.Click(180, 160).Click(200, 135).Click(475, 70);
    // One Esc for each open screen: the team screen, the league screen and the main menu.
    backend.Key(VK_ESCAPE).Key(VK_ESCAPE).KeyDown(VK_ESCAPE);
    RunMainMenu();
    // Input left over would mean that a screen closed earlier than the script expects.
    EXPECT_TRUE(backend.ScriptDone());
    // 21 is the id of the "Name" header, which spans 130 to 230 and so takes the click at x 180.
    // The fixture starts this global at 20, so the value shows that the click arrived.
    EXPECT_EQ(g_lastSortColumn, 21);
    EXPECT_EQ(EncodeRecord(*LoadTeam(1), CTeam::kSize), before) << "Back writes nothing";
}

TEST_F(TeamScreensTest, HeadersSortTheShownLevelOnlyAndReverseOrderFlipsIt) {
    CTeamScreen screen(team.get());
    Screenshot("team_screen_active");
    EXPECT_EQ(screen.m_rosterLevel, 0);
    // "Name" sorts A to Z, Reverse Order Z to A.
    backend.Click(180, 160).KeyDown(VK_ESCAPE);
    screen.Run();
    EXPECT_TRUE(SortedByName(*screen.m_rosterLists[0], false));
    backend.Click(200, 135).KeyDown(VK_ESCAPE);
    screen.Run();
    EXPECT_TRUE(SortedByName(*screen.m_rosterLists[0], true));
    EXPECT_EQ(g_sortDescending, 1);
    // "HR" puts the most home runs first.
    int hr = 0;
    // Stepping by 7 modulo 23 gives 0, 7, 14, 21, 5 and so on, so the roster does not start out in
    // home run order. Values repeat after 23 players, which is why the check below allows equal
    // neighbours.
    for (int i = 0; i < team->m_roster.GetSize(); ++i) team->m_roster[i]->m_seasonBatting.m_homeRuns = (i * 7) % 23;
    backend.Click(277, 160).KeyDown(VK_ESCAPE);
    screen.Run();
    const CPlayerList& active = *screen.m_rosterLists[0];
    hr = active.m_rows[0]->m_seasonBatting.m_homeRuns;
    // hr carries the value of the row above, so each neighbouring pair is compared and not just
    // each row with the first.
    for (int i = 1; i < active.m_rows.GetSize(); ++i) {
        EXPECT_LE(active.m_rows[i]->m_seasonBatting.m_homeRuns, hr);
        hr = active.m_rows[i]->m_seasonBatting.m_homeRuns;
    }
    // AAA keeps its own (position) order and view; back on Active the HR
    // order is still there.
    const CPlayer* firstAaa = screen.m_rosterLists[1]->m_rows[0];
    backend.Click(475, 70).Click(375, 105).KeyDown(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(screen.m_rosterLevel, 1);
    // Each level's list has its own view: the click at 375, 105 came after the switch to AAA, so
    // only that list goes to mode 3 and Active stays in mode 1.
    EXPECT_EQ(screen.m_rosterLists[1]->m_mode, 3);
    EXPECT_EQ(screen.m_rosterLists[0]->m_mode, 1);
    EXPECT_EQ(screen.m_rosterLists[1]->m_rows[0], firstAaa);
    Screenshot("team_screen_aaa_pitching");
    backend.Click(425, 70).KeyDown(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(screen.m_rosterLists[0]->m_rows[0]->m_seasonBatting.m_homeRuns, active.m_rows[0]->m_seasonBatting.m_homeRuns);
}

TEST_F(TeamScreensTest, HeaderIdsAndPlacesFollowTheView) {
    struct Case {
        int button;  // the view button
        std::vector<Header> expected;  // a sample of the row
    };
    // The same header id can sit elsewhere in another view: 22 starts at 602 under view button 10,
    // at 600 under 12 and at 230 under 11. An id alone therefore proves nothing, and both edges
    // are listed too.
    const Case cases[] = {
        {10, {{20, 100, 130}, {21, 130, 230}, {30, 230, 262}, {28, 262, 292}, {35, 562, 602}, {22, 602, 625}, {23, 625, 648}}},
        {12, {{54, 230, 260}, {55, 380, 420}, {59, 510, 555}, {60, 555, 600}, {22, 600, 623}, {23, 623, 646}}},
        {11, {{22, 230, 253}, {23, 253, 276}, {70, 276, 306}, {76, 456, 501}, {79, 591, 646}}},
        {13, {{80, 276, 306}, {86, 456, 501}, {87, 501, 546}, {89, 591, 646}}},
        {14, {{90, 276, 306}, {95, 426, 459}, {96, 459, 486}, {97, 486, 516}, {100, 530, 541}, {108, 618, 629}}},
    };
    CTeamScreen screen(team.get());
    for (const Case& c : cases) {
        // Looked up again for each case, because the button array also holds the headers, which
        // change with the view.
        const CButton* view = Find(screen.m_buttons, c.button);
        ASSERT_NE(view, nullptr);
        backend.Click(view->Left() + 5, view->Top() + 5).KeyDown(VK_ESCAPE);
        screen.Run();
        const std::vector<Header> row = Headers(screen.m_buttons, 150);
        for (const Header& want : c.expected) {
            bool found = false;
            // Id and both edges must match on one and the same header.
            for (const Header& h : row) found = found || (h.id == want.id && h.left == want.left && h.right == want.right);
            EXPECT_TRUE(found) << "view button " << c.button << " header " << want.id << " at " << want.left;
        }
    }
    Screenshot("team_screen_general_info");
}

TEST_F(TeamScreensTest, RecordLineAndRosterTitles) {
    struct Case {
        int wins, losses;
        const char* text;
    };
    // 50 of 90 is 0.5556, shown as ".556" without the leading zero, while a perfect record keeps
    // its digit as "1.000".
    const Case cases[] = {{50, 40, " Record : 50-40, .556 pct."}, {10, 0, " Record : 10-0, 1.000 pct."}};
    for (const Case& c : cases) {
        team->m_wins = static_cast<uint8_t>(c.wins);
        team->m_losses = static_cast<uint8_t>(c.losses);
        // The cast has to come before the division: in whole numbers 50 / 90 would be 0.
        team->m_winPct = static_cast<double>(c.wins) / (c.wins + c.losses);
        CTeamScreen screen(team.get());
        EXPECT_NE(screen.RecordLine().Find(c.text), -1) << (const char*)screen.RecordLine();
    }
    // One active slot emptied: 24 of 25.
    for (uint16_t& id : team->m_activeRoster)
        if (id) {
            // Zero marks an empty slot. Only the first filled slot is cleared, which takes the
            // count from 25 to 24; the 25 after the slash is the limit set by the fixture.
            id = 0;
            break;
        }
    CTeamScreen screen(team.get());
    EXPECT_EQ(CString(screen.RosterTitle()), "Active Roster (24/25)");
    // Level 4 is the whole organisation: its title counts m_roster, which the emptied active slot
    // did not shorten, and shows no limit.
    screen.m_rosterLevel = 4;
    EXPECT_EQ(CString(screen.RosterTitle()), "Full Roster (" + IntToText(team->m_roster.GetSize()) + ")");
}

TEST_F(TeamScreensTest, StatsToggleNamesTheOtherSeason) {
    CTeamScreen screen(team.get());
    // The caption names what a click would bring up, not what is shown. The league year is 2001,
    // so the screen starts on 2001 and offers 2000.
    EXPECT_EQ(CString(Find(screen.m_buttons, 9)->Caption()), "Display 2000 Stats");
    backend.Click(500, 135).KeyDown(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(CString(Find(screen.m_buttons, 9)->Caption()), "Display 2001 Stats");
    // The second click returns to the first state, where the caption would again be "Display 2000
    // Stats"; replay mode changes the wording to real life.
    g_league->m_replayMode = 1;
    backend.Click(500, 135).KeyDown(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(CString(Find(screen.m_buttons, 9)->Caption()), "Display Real Life Stats");
}

TEST_F(TeamScreensTest, ReportsShowInTheViewerAndTheListsAreRebuilt) {
    CTeamScreen screen(team.get());
    const int organisation = screen.m_rosterLists[4]->m_rows.GetSize();
    // Leaves the sort descending, so that the 0 expected after the reports can only come from the
    // rebuild.
    backend.Click(277, 160).Key(VK_ESCAPE);  // "HR": descending
    screen.Run();
    ASSERT_EQ(g_sortDescending, 1);
    // The pitching report through the chooser, then OK; Esc on the chooser
    // shows nothing but still rebuilds.
    backend.Click(450, 585).Click(400, 355);
    backend.KeyDown(VK_ESCAPE);
    // Second visit to the chooser: this Esc closes it without a report, and the next one leaves
    // the team screen.
    backend.Click(450, 585).KeyDown(VK_ESCAPE);
    backend.KeyDown(VK_ESCAPE);
    screen.Run();
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(g_sortDescending, 0) << "rebuilt lists sort ascending";
    EXPECT_EQ(screen.m_rosterLists[4]->m_rows.GetSize(), organisation) << "the whole organisation after a report";
    EXPECT_GT(screen.m_rosterLists[1]->m_rows.GetSize(), 0);
    EXPECT_TRUE(FileExists(ReportFilePath()));
}

TEST_F(TeamScreensTest, ChoosersOfferTheirButtons) {
    DrawBackgroundScreen();
    {
        CChooseLevelScreen levels("Demote him to :", false, true, true, true);
        Screenshot("chooser_level");
        // The first flag is false, so one level is left out: three level buttons and Back.
        ASSERT_EQ(levels.m_buttons.GetSize(), 4);
        EXPECT_EQ(levels.m_buttons[3]->CommandId(), ID_BACK);
        EXPECT_EQ(levels.m_buttons[0]->Left(), 260);
        EXPECT_EQ(levels.m_buttons[1]->Left(), 320);
        EXPECT_EQ(levels.m_buttons[2]->Left(), 380);
        EXPECT_EQ(CString(levels.m_buttons[1]->Caption()), "AA");
        backend.Click(340, 335);
        // The click at x 340 lies between the left edges 320 and 380, on "AA", for which Run
        // returns 3.
        EXPECT_EQ(levels.Run(), 3);
    }
    {
        CTeamReportsScreen reports;
        Screenshot("chooser_reports");
        ASSERT_EQ(reports.m_buttons.GetSize(), 11);
        EXPECT_EQ(reports.m_buttons[10]->CommandId(), ID_BACK);
        // Place and id differ here: the button at index 8 carries 10 and the one at index 9
        // carries 9, so code must go by the id.
        EXPECT_EQ(reports.m_buttons[8]->CommandId(), 10);
        EXPECT_EQ(reports.m_buttons[9]->CommandId(), 9);
        EXPECT_EQ(CString(reports.m_buttons[9]->Caption()), "Team History");
    }
    backend.KeyDown(VK_ESCAPE);
    EXPECT_EQ(ChooseTeamReport(), 0);
    {
        CPlayerPositionScreen positions("J. Smith", false, false);
        Screenshot("chooser_position");
        ASSERT_EQ(positions.m_buttons.GetSize(), 9);
        EXPECT_EQ(positions.m_buttons[8]->CommandId(), ID_BACK);
        EXPECT_EQ(CString(positions.m_buttons[0]->Caption()), "C");
        EXPECT_EQ(CString(positions.m_buttons[7]->Caption()), "RF");
    }
    // Esc and Enter on Back, where the focus starts, choose nothing; Right
    // wraps from Back to the first, "C"; Up and Left go back from Back to the
    // last position.
    backend.KeyDown(VK_ESCAPE);
    EXPECT_EQ(ChoosePlayerPosition("J. Smith", false, false), 0);
    backend.Key(VK_RETURN);
    EXPECT_EQ(ChoosePlayerPosition("J. Smith", false, false), 0);
    backend.Key(VK_RIGHT).Key(VK_RETURN);
    // Without the two flags the result is the button index plus 2: "C" at index 0 gives 2 and "RF"
    // at index 7 gives 9. Zero stays free for "nothing chosen".
    EXPECT_EQ(ChoosePlayerPosition("J. Smith", false, false), 2);
    backend.Key(VK_UP).Key(VK_RETURN);
    // With both flags set the last position returns 10, one beyond "RF".
    EXPECT_EQ(ChoosePlayerPosition("J. Smith", true, true), 10);
    backend.Key(VK_LEFT).Key(VK_RETURN);
    EXPECT_EQ(ChoosePlayerPosition("J. Smith", false, false), 9);
    EXPECT_TRUE(backend.ScriptDone());
}
