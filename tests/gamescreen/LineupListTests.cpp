#include "gamescreen/GameLineupScreen.h"
#include "tests/gamescreen/GameScreenFixture.h"
#include "ui/PlayerList.h"

namespace {

using LineupList = GameScreenTest;

// Thirteen hitters and twelve rows: the arrow keys scroll the list so the
// thirteenth can be reached, and a player picked with the mouse gets the red
// frame, not the first row.
TEST_F(LineupList, ArrowsScrollTheListAndAPickedRowTakesTheFrame) {
    auto game = ShownGame();
    SetHuman(*game, 0, true);
    CGameLineupScreen screen(game->m_teams[0], game.get(), 0);
    ASSERT_GT(screen.m_playerList->m_rows.GetSize(), 12);
    const int hidden = screen.m_playerList->m_rows.GetSize() - 12;
    for (int i = 0; i <= hidden; ++i) backend.Key(VK_DOWN);  // one more than there is to show
    EXPECT_THROW(screen.Run(), CScriptExhausted);
    EXPECT_EQ(screen.m_playerList->m_firstRow, hidden);
    Screenshot("lineup_list_scrolled_to_the_end");
    backend.DropScript();
    backend.Key(VK_UP);
    EXPECT_THROW(screen.Run(), CScriptExhausted);
    EXPECT_EQ(screen.m_playerList->m_firstRow, hidden - 1);
    EXPECT_EQ(screen.m_focusIndex, 0);  // the arrows did not move the focus
    backend.DropScript();

    // Insert Player, then the third row by the mouse: the frame moves there.
    backend.Click(150, 585).Click(200, 120 + 20 + 31 * 2 + 12);
    EXPECT_THROW(screen.Run(), CScriptExhausted);
    EXPECT_EQ(screen.m_playerList->m_cursorRow, 2);
    Screenshot("lineup_list_picked_third_row");
}

}  // namespace
