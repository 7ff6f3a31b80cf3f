#include "gamescreen/GameLineupScreen.h"
#include "tests/gamescreen/GameScreenFixture.h"

namespace {

using NoDesignatedHitterScreens = GameScreenTest;

// A human manager at a park without the designated hitter finds his starter
// in the empty ninth spot and starts the game without moving anyone.
TEST_F(NoDesignatedHitterScreens, AHumanSideStartsWithItsPitcherBattingNinth) {
    // Options: home substitutions to the human, then Continue; the starter's
    // screen and the lineup screen are left with Continue as they stand.
    backend.Click(330, 295).Click(400, 527);
    backend.Click(600, 585);
    backend.Click(720, 585);
    backend.Key(VK_RETURN);  // PLAY BALL !
    for (int i = 0; i < 3; ++i) backend.Key(VK_ESCAPE);
    CCallerSave day;  // the save of the day the game is played on
    CGame game(4, 3, false, true, 0);
    ASSERT_TRUE(game.m_readyToPlay);
    ASSERT_EQ(game.m_useDH, 0);
    ASSERT_EQ(game.m_humanSubstitutions[1], 1);
    CTeam* home = game.m_teams[1];
    ASSERT_NE(home->m_fielders[0], nullptr);
    EXPECT_EQ(game.m_pitcherSpot[1], 8);
    EXPECT_EQ(home->m_battingOrder[8].m_playerId, home->m_fielders[0]->m_id);
    EXPECT_EQ(home->m_battingOrder[8].m_position, POS_P);
    EXPECT_TRUE(game.IsLineupComplete(home, true));
    backend.DropScript();

    // The pitcher listed in his spot on the card being set.
    game.m_lineupSetup = 1;
    CGameLineupScreen screen(home, &game, 0);
    Screenshot("lineup_no_dh");
    game.m_lineupSetup = 0;
}

}  // namespace
