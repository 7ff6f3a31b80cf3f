/*
 * Checks the main menu screen on a headless display: its layout, its league line, its keyboard and
 * mouse control and the way it ends. The fixture supplies the open league; the tests then build a
 * menu and inspect it, or queue input in the backend and let the menu's own loop consume it. Input
 * has to be queued before the loop starts, since the call comes back only once the menu has ended.
 */
#include <cstring>

#include "app/MainMenu.h"
#include "data/League.h"
#include "tests/support/HeadlessScreen.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/Screen.h"

namespace {

class MainMenu : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        g_league = new CLeague;
        std::strcpy(g_league->m_name, "Zod League");
    }
    void TearDown() override {
        delete g_league;
        g_league = nullptr;
        ToolkitTest::TearDown();
    }
};

TEST_F(MainMenu, SixLargeButtonsWithTheirCommandsAndRectangles) {
    CMainMenuScreen menu;
    struct Expected {
        int id;
        const char* caption;
        int left, top, right, bottom;
    } expected[] = {
        {1, "Continue League", 30, 50, 320, 115},   {2, "Load League", 30, 130, 320, 195},
        {3, "Create League", 30, 210, 320, 275},    {4, "League Setup", 30, 290, 320, 355},
        {5, "Exhibition Game", 30, 370, 320, 435},  {99999, "Quit TREBANE", 30, 480, 320, 545},
    };
    ASSERT_EQ(menu.Buttons().GetSize(), 6);
    for (int i = 0; i < 6; ++i) {
        const CButton* b = menu.Buttons()[i];
        EXPECT_EQ(b->CommandId(), expected[i].id);
        EXPECT_EQ(b->Caption(), CString(expected[i].caption));
        EXPECT_EQ(b->Left(), expected[i].left);
        EXPECT_EQ(b->Top(), expected[i].top);
        EXPECT_EQ(b->Right(), expected[i].right);
        EXPECT_EQ(b->Bottom(), expected[i].bottom);
        EXPECT_NE(b->Style(), 0);
    }
    EXPECT_EQ(menu.Focus(), 0);
    EXPECT_TRUE(menu.Buttons()[0]->IsFocused());
}

TEST_F(MainMenu, LeagueLineShowsTheOpenLeaguesName) {
    CMainMenuScreen menu;
    // The same line drawn by hand on the back buffer must give the same pixels.
    BeginOffscreen();
    BlitSurface(g_backgroundSurface, 0, 0, 800, 600, 1000);
    BlitSurface(g_bmpSback1, 435, 490, 250, 25, 0);
    BlitSurface(g_bmpSback1, 435, 520, 250, 25, 0);
    SetTextAlignment(6);
    SetTextColorIndex(6);
    DrawShadowText(560, 493, "Active League : Zod League");
    // Two equally blank surfaces would also pass the comparison, so yellow pixels are counted too:
    // more than 30 show that text was really drawn in this region.
    int yellow = 0;
    for (int y = 488; y < 548; ++y) {
        for (int x = 330; x < 790; ++x) {
            ASSERT_EQ(g_primarySurface->GetPixel(x, y), g_backBuffer->GetPixel(x, y)) << x << "," << y;
            yellow += g_primarySurface->GetPixel(x, y) == CSurface::Rgb(255, 255, 0);
        }
    }
    EXPECT_GT(yellow, 30);
    GetPrimaryDC();
}

TEST_F(MainMenu, EscQuitsAtOnce) {
    backend.Key(VK_ESCAPE);
    RunMainMenu();
    EXPECT_EQ(g_pressedCommand, ID_BACK);
}

TEST_F(MainMenu, QuitButtonByMouseAndByKeys) {
    // The point (100, 500) lies inside the Quit rectangle, 30 to 320 across and 480 to 545 down.
    backend.Click(100, 500);
    RunMainMenu();
    EXPECT_EQ(g_pressedCommand, ID_BACK);
    // Focus starts on button 0, so a single Up has to wrap round to the last button for Return to
    // quit.
    backend.Key(VK_UP).Key(VK_RETURN);
    RunMainMenu();
    EXPECT_EQ(g_pressedCommand, ID_BACK);
}

TEST_F(MainMenu, AFeatureNotBuiltYetSaysSoAndTheMenuComesBackFocusedOnContinue) {
    CMainMenuScreen menu;
    // Create League by keys, the message closed with Esc (which must not end
    // the menu), then Quit by mouse.
    backend.Key(VK_DOWN).Key(VK_DOWN).Key(VK_RETURN).Key(VK_ESCAPE).Click(40, 540);
    menu.Run();
    EXPECT_EQ(menu.Focus(), 0);
    // An Esc that ended the menu would leave the click unread, so an emptied script shows that the
    // message alone took it.
    EXPECT_TRUE(backend.ScriptDone());
}

TEST_F(MainMenu, Screenshot) {
    CMainMenuScreen menu;
    Screenshot("main_menu");
    CMessageBox box("The league screen is not built yet.", "", false);
    Screenshot("main_menu_message");
}

}  // namespace
