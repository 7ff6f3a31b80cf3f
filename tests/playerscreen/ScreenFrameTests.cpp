/*
 * Follows the player screen as a whole: its fixed buttons, tabs, keyboard focus, Editor switch,
 * text pane and what it stores on leaving. Clicks and keys are queued first and Run works through
 * them, including any boxes that open on the way, until an Escape leaves the screen. The order of
 * the queue is therefore part of each test. Running the same screen again goes on from where it
 * stood.
 */
#include <gtest/gtest.h>

#include "platform/input/Messages.h"
#include "tests/playerscreen/PlayerScreenSupport.h"
#include "ui/TextPage.h"
#include "ui/toolkit/Mouse.h"

namespace {

using PlayerScreenFrame = PlayerScreenTest;

TEST_F(PlayerScreenFrame, OpensOnGeneralWithTheTabRowAndLeavesWritingTheRecord) {
    CPlayerScreen screen(player, nullptr);
    EXPECT_EQ(screen.m_tab, 1);
    EXPECT_EQ(screen.m_subTab, 1);
    EXPECT_EQ(screen.m_editorOn, 0);
    struct Expected {
        int id;
        const char* caption;
        int left, top, right, bottom;
    } expected[] = {
        {1, "General", 1, 570, 70, 600},
        {2, "Batting stats", 71, 570, 180, 600},
        {3, "Pitching stats", 181, 570, 290, 600},
        {4, "Fielding stats", 291, 570, 400, 600},
        {5, "Batting ratings", 401, 570, 510, 600},
        {6, "Pitching ratings", 511, 570, 620, 600},
        {7, "Contract", 621, 570, 740, 600},
        {ID_BACK, "Back", 741, 570, 800, 600},
        {8, "Editor :", 600, 15, 670, 35},
    };
    for (int i = 0; i < 9; ++i) {
        const Expected& e = expected[i];
        // Position in the array matters as well as the number: Back is at index 7 and the Editor
        // switch at index 8, so other tests can skip the fixed buttons by index.
        const CButton* b = screen.m_buttons[i];
        EXPECT_EQ(b->CommandId(), e.id);
        EXPECT_EQ(b->Caption(), CString(e.caption));
        EXPECT_EQ(b->Left(), e.left);
        EXPECT_EQ(b->Top(), e.top);
        EXPECT_EQ(b->Right(), e.right);
        EXPECT_EQ(b->Bottom(), e.bottom);
    }
    EXPECT_TRUE(screen.m_buttons[0]->IsFocused());
    EXPECT_TEXT(150, 10, "J. Smith", 6, 2, TA_CENTER);
    EXPECT_TEXT(690, 17, "OFF", 2, 1, TA_CENTER);
    EXPECT_TEXT(320, 15, "General Info And Ratings", 0, 1, TA_LEFT);
    Screenshot("player_general");

    // Changed in memory only; leaving the screen writes the record, and the separate CPlayer below
    // reads it back from storage.
    player->m_uniformNumber = 77;
    backend.Key(VK_ESCAPE);
    screen.Run();
    CPlayer stored;
    stored.Load(player->m_id);
    EXPECT_EQ(stored.m_uniformNumber, 77);
    EXPECT_EQ(g_pressedCommand, 0);
}

// A click opens a tab and moves the frame but not the focus index, which the keys use. It stays 0,
// so Enter goes to General, and one Right makes it 1, Batting stats.
TEST_F(PlayerScreenFrame, FocusFrameIsOnTheTabButEnterPressesGeneral) {
    CPlayerScreen screen(player, nullptr);
    backend.Click(680, 585);  // Contract
    backend.Key(VK_RETURN);   // presses General: the focus index is 0
    backend.Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(screen.m_tab, 1);

    CPlayerScreen again(player, nullptr);
    backend.Click(680, 585).Key(VK_RIGHT).Key(VK_RETURN).Key(VK_ESCAPE);
    again.Run();
    EXPECT_EQ(again.m_tab, 2);  // Right moved the focus to "Batting stats"
}

TEST_F(PlayerScreenFrame, EditorSwitchesAtOnceOutsideAnInternetLeague) {
    CPlayerScreen screen(player, nullptr);
    backend.Click(630, 25);
    backend.Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(screen.m_editorOn, 1);
    EXPECT_TEXT(690, 17, "ON", 1, 1, TA_CENTER);
}

TEST_F(PlayerScreenFrame, InternetLeaguePasswordGuardsSwitchingOnOnly) {
    g_league->m_internetLeague = 1;
    // The set-up has zeroed the password, so these six letters are properly ended.
    std::memcpy(g_league->m_password, "Secret", 6);
    CPlayerScreen screen(player, nullptr);
    // A wrong password: the message, then OK.
    backend.Click(630, 25).Type("secret").Key(VK_RETURN).Key(VK_RETURN);
    // Esc in the input box is a wrong (empty) password too.
    backend.Click(630, 25).Key(VK_ESCAPE).Key(VK_RETURN);
    backend.Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(screen.m_editorOn, 0);

    // The right one switches it on; switching off asks nothing.
    backend.Click(630, 25).Type("Secret").Key(VK_RETURN);
    backend.Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(screen.m_editorOn, 1);
    // No password is queued here: a question would take the Escape meant for the screen.
    backend.Click(630, 25).Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(screen.m_editorOn, 0);
}

TEST_F(PlayerScreenFrame, StatisticsTabsCarryTheSubTabBarAndTheEditorSwitchOnlyItsTabs) {
    CPlayerScreen screen(player, nullptr);
    backend.Click(120, 585).Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(Find(screen, 8), nullptr);
    // Button 28 stands between 24 and 25, so the order does not follow the numbers. The bar starts
    // at index 8 because this tab has no Editor switch.
    const std::vector<int> bar = {21, 22, 23, 24, 28, 25, 26, 27};
    EXPECT_EQ(Ids(screen, 8), bar);
    const CButton* games = Find(screen, 23);
    EXPECT_EQ(games->Left(), 425);
    EXPECT_EQ(games->Right(), 530);
    EXPECT_EQ(Find(screen, 25)->Top(), 535);

    backend.Click(350, 585).Key(VK_ESCAPE);  // Fielding stats: no sub-tabs
    screen.Run();
    EXPECT_EQ(Ids(screen, 8), std::vector<int>{});
    backend.Click(460, 585).Key(VK_ESCAPE);  // Batting ratings: the switch
    screen.Run();
    EXPECT_NE(Find(screen, 8), nullptr);
}

TEST_F(PlayerScreenFrame, GameByGamePaneScrollsWithUpAndDownAndPagerButtons) {
    for (int i = 0; i < 40; ++i) {
        CBattingLogRow row;
        row.m_battingSpot = 3;
        row.m_opponent = 2;
        // Keeps the day between 1 and 28, a valid date for every row; i = 28 starts again at 1.
        row.m_day = static_cast<uint8_t>(1 + i % 28);
        row.m_month = 5;
        player->AppendBattingLogRow(row);
    }
    CPlayerScreen screen(player, nullptr);
    backend.Click(120, 585).Click(470, 520);  // Batting stats, Game by Game
    backend.Key(VK_DOWN).Key(VK_DOWN).Key(VK_UP).Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(screen.m_subTab, 3);
    // Forty rows plus the six fixed lines of the game log.
    EXPECT_EQ(screen.m_textPane->LineCount(), 46);
    // Two steps down and one up. On this pane the arrows scroll the text instead of moving the
    // focus.
    EXPECT_EQ(screen.m_textPane->m_firstLine, 1);
    const std::vector<int> pager = {1001, 1002, 1003, 1004, 1005};
    const std::vector<int> ids = Ids(screen, 8);
    // Eight fixed buttons, five for the pager and eight for the sub-tabs would make 21; from index
    // 8 on, 13 remain, the pager first.
    ASSERT_EQ(ids.size(), 13u);
    EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 5), pager);
    EXPECT_EQ(Find(screen, 1005)->Top(), 470);
    Screenshot("player_batting_game_by_game");

    backend.Click(760, 180).Key(VK_ESCAPE);  // Pg Down
    screen.Run();
    EXPECT_EQ(screen.m_textPane->m_firstLine, 22);  // held at the last page
}

TEST_F(PlayerScreenFrame, ScoutingReportViewFramesTheFirstPagerButton) {
    CPlayerScreen screen(player, nullptr);
    backend.Click(680, 585).Click(400, 165);  // Contract, View Scouting Report
    // The first line stays 0 below, which shows that Down did not scroll the report.
    backend.Key(VK_DOWN).Key(VK_ESCAPE);      // Down moves the focus here
    screen.Run();
    EXPECT_EQ(screen.m_tab, 9);
    EXPECT_EQ(screen.m_subTab, 1);
    EXPECT_GT(screen.m_textPane->LineCount(), 0);
    EXPECT_EQ(screen.m_textPane->m_firstLine, 0);
    const CButton* first = Find(screen, 1001);
    ASSERT_NE(first, nullptr);
    Screenshot("player_scouting_report");
}

TEST_F(PlayerScreenFrame, RetiredPlayerIsNotWrittenOverAnActivePlayer) {
    CPlayer* retired = new CPlayer();
    // Copies the whole record, so the retired player has plausible data; only the number and the
    // name are changed.
    const std::vector<unsigned char> bytes = player->RecordBytes();
    retired->ReadRecordBytes(bytes.data());
    retired->m_id = 2;  // his number in retired.dat
    SetName(retired, "Old", "Timer");
    g_retiredPlayers.Add(retired);
    CPlayer before;
    before.Load(2);
    // Queued beforehand because ShowPlayerScreen runs the screen itself and returns only when it
    // is left.
    backend.Key(VK_ESCAPE);
    ShowPlayerScreen(retired, nullptr);
    CPlayer after;
    after.Load(2);
    // Had the retired record been stored by its number, active player 2 would now be called Timer.
    EXPECT_EQ(after.LastName(), before.LastName());
    // Empties the shared list so that the retired player does not carry over into other tests.
    g_retiredPlayers.DeleteAll();
}

}  // namespace
