#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/Game.h"
#include "gamescreen/GameOptionsScreen.h"
#include "gamescreen/PregameShow.h"
#include "players/ChoosePositionScreen.h"
#include "season/LeagueScreen.h"
#include "setup/ChooserScreens.h"
#include "team/TeamChoosers.h"
#include "tests/inputboxes/ScreenTable.h"
#include "tests/support/CallerSave.h"
#include "tests/support/ShippedPictures.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/MessageBox.h"

namespace {

// Every chooser and step with a way back, over the pictures the program
// ships, written as PNG files to be looked at: its Back button lies on the
// screen (inside its box, for a box) and covers no other button, and the
// question that opens on No shows its focus there.
class ChooserLook : public ScreenTableTest {
protected:
    void SetUp() override {
        ScreenTableTest::SetUp();
        ASSERT_TRUE(InstallShippedPictures(InterfacePictureFiles(), 7));
    }

    // The Back button of the buttons: once, on the screen, over no other
    // button, and inside the box given (the whole screen when none).
    static void ExpectAWayBack(const CButtonArray& buttons, int left = 0, int top = 0, int right = 800, int bottom = 600) {
        const CButton* back = nullptr;
        for (int i = 0; i < buttons.GetSize(); ++i)
            if (buttons[i]->CommandId() == ID_BACK) {
                EXPECT_EQ(back, nullptr) << "two Back buttons";
                back = buttons[i];
            }
        ASSERT_NE(back, nullptr) << "no Back button";
        EXPECT_GE(back->Left(), left);
        EXPECT_GE(back->Top(), top);
        EXPECT_LE(back->Right(), right);
        EXPECT_LE(back->Bottom(), bottom);
        for (int i = 0; i < buttons.GetSize(); ++i) {
            const CButton* other = buttons[i];
            if (other == back) continue;
            const bool apart = other->Right() <= back->Left() || back->Right() <= other->Left() ||
                               other->Bottom() <= back->Top() || back->Bottom() <= other->Top();
            EXPECT_TRUE(apart) << "Back covers " << other->CommandId();
        }
    }
};

TEST_F(ChooserLook, EveryBackButtonIsOnItsScreenAndCoversNothing) {
    {
        CChooseParkScreen screen;
        Screenshot("back_park_chooser");
        ExpectAWayBack(screen.m_buttons);
    }
    {
        CChooseTeamScreen screen("CHOOSE AWAY TEAM");
        Screenshot("back_team_chooser");
        ExpectAWayBack(screen.m_buttons);
    }
    {
        CChooseDivisionScreen screen("Choose Division");
        Screenshot("back_division_chooser");
        ExpectAWayBack(screen.m_buttons);
    }
    {
        CChooseLeagueScreen screen("CHOOSE LEAGUE");
        Screenshot("back_league_chooser");
        ExpectAWayBack(screen.m_buttons);
    }
    // The small choosers over a screen, inside their boxes.
    BlitSurface(g_backgroundSurface, 0, 0, 800, 600, 1000);
    {
        CPlayerPositionScreen screen("J. Sample", true, true);
        Screenshot("back_position_chooser");
        ExpectAWayBack(screen.m_buttons, 250, 310, 570, 395);
    }
    {
        CChooseLevelScreen screen("Demote him to :", false, true, true, true);
        Screenshot("back_level_chooser");
        ExpectAWayBack(screen.m_buttons, 250, 310, 570, 395);
    }
    {
        CTeamReportsScreen screen;
        Screenshot("back_report_chooser");
        ExpectAWayBack(screen.m_buttons, 300, 210, 500, 505);
    }
    {
        CLeagueReportsScreen screen;
        Screenshot("back_league_report_chooser");
        ExpectAWayBack(screen.m_buttons, 300, 210, 500, 485);
    }
    {
        CChoosePositionScreen screen;
        Screenshot("back_new_player_position");
        ExpectAWayBack(screen.m_buttons, 250, 310, 600, 425);
    }
    {
        CMessageBox question("Reset the league ?", "(The season starts again)", true, FirstFocus::No);
        Screenshot("back_question_on_no");
    }
    // The longest of the questions that say what goes, to be looked at: its
    // lines inside the box.
    {
        CMessageBox question("Play on as a CAREER league ?", "(The replay ends; money and trades start)", true,
                             FirstFocus::No);
        Screenshot("back_question_league_mode");
        SelectFontIndex(1);
        EXPECT_LE(TextWidthOf("(The replay ends; money and trades start)"), 290);
    }
    // The steps of a watched game before its first pitch, inside the save
    // its day opens in the program.
    CCallerSave day;
    auto game = std::make_unique<CGame>(2, 1, true, true, 0);
    ASSERT_TRUE(game->m_readyToPlay);
    game->m_simulating = 0;
    {
        CGameOptionsScreen screen(game.get());
        Screenshot("back_game_options");
        ExpectAWayBack(screen.m_buttons);
    }
    {
        CPregameShowScreen screen(game.get());
        Screenshot("back_pregame_show");
        ExpectAWayBack(screen.m_buttons);
    }
}

}  // namespace
