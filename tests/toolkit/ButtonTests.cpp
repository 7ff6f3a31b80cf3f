/*
 * Runs button arrays in a small waiting loop of its own, feeds it scripted clicks and keys, and
 * checks which command ids come out, where the focus lands and which pixels are drawn. A test
 * queues its input on the backend first; the loop then takes it pass by pass until the back
 * command ends it, which is why the scripts run through it finish with Esc. The later tests leave
 * loops waiting on purpose and look for the screen's name in the exception thrown when the script
 * runs out.
 */
#include "tests/support/HeadlessScreen.h"
#include "ui/toolkit/Screen.h"

namespace {

// A screen of the plainest kind, built on the protocol's pieces: its loop
// counts the commands it receives until ID_BACK.
class TestScreen {
public:
    // The buttons are handed over to the array and go with it in the destructor, so tests pass
    // them straight from new. The list must not be empty, since the first button gets the focus
    // frame to match m_focus starting at 0.
    explicit TestScreen(std::initializer_list<CButton*> buttons) {
        for (CButton* b : buttons) m_buttons.Add(b);
        m_buttons[0]->ShowFocus();
        ShowMouse();
    }
    ~TestScreen() { m_buttons.DeleteAll(); }

    void Run() {
        // Gives the loop the name that the exhausted script's exception reports.
        CWaitingScreen waiting("TestScreen");
        do {
            // Cleared on every pass, so that one press is recorded once and a command from an
            // earlier run cannot end this one.
            g_pressedCommand = 0;
            PollMouse();
            if (g_mouseCursor.IsLeftDown()) CheckClickButtons(m_buttons);
            HandleButtonKey(TakeKeyDown(), m_buttons, m_focus);
            // The back command only ends the loop and is never recorded, so a run of Esc alone
            // leaves the list empty.
            if (g_pressedCommand != 0 && g_pressedCommand != ID_BACK) commands.push_back(g_pressedCommand);
        } while (g_pressedCommand != ID_BACK);
    }

    CButtonArray m_buttons;
    // Index into m_buttons; HandleButtonKey moves it.
    int m_focus = 0;
    std::vector<int> commands;
};

using Buttons = ToolkitTest;

TEST_F(Buttons, HitTestIncludesEveryEdge) {
    CButton button(100, 200, 300, 260, 7, 0, "Edge");
    // Right and bottom belong to the button: x 300 and y 260 hit, 301 and 261 miss.
    struct Case {
        int x, y;
        bool hit;
    } cases[] = {{100, 200, true}, {300, 260, true}, {300, 230, true}, {200, 260, true},
                 {99, 230, false}, {301, 230, false}, {200, 199, false}, {200, 261, false}};
    for (const Case& c : cases) EXPECT_EQ(button.HitTest(c.x, c.y), c.hit) << c.x << "," << c.y;
}

TEST_F(Buttons, AClickOnTheRightAndBottomEdgePressesTheButton) {
    TestScreen screen({new CButton(100, 100, 200, 150, 5, 0, "Edge")});
    backend.Click(200, 150).Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(screen.commands, std::vector<int>{5});
}

TEST_F(Buttons, OfTwoOverlappingButtonsTheEarlierInTheArrayWins) {
    // The rectangles share x 200 to 300 and y 150 to 200. The click at (250, 175) falls in both
    // and must give 1; (350, 225) is in the second alone and gives 2.
    TestScreen screen({new CButton(100, 100, 300, 200, 1, 1, "First"), new CButton(200, 150, 400, 250, 2, 1, "Second")});
    backend.Click(250, 175).Click(350, 225).Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(screen.commands, (std::vector<int>{1, 2}));
}

TEST_F(Buttons, HoldingEnterPressesOnceAndTheRepeatsAreSwallowed) {
    TestScreen screen({new CButton(100, 100, 300, 200, 3, 1, "Hold")});
    // Six key-downs of one held key must give a single command.
    backend.HoldKey(VK_RETURN, 6).Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(screen.commands, std::vector<int>{3});
}

TEST_F(Buttons, EscEndsTheLoopWithoutThePressedLook) {
    // The button carries the back command itself, so Esc has a button it could show as pressed;
    // its face must still be the plain one afterwards.
    TestScreen screen({new CButton(100, 100, 300, 200, ID_BACK, 1, "Back")});
    backend.Key(VK_ESCAPE);
    screen.Run();
    EXPECT_TRUE(screen.commands.empty());
    EXPECT_EQ(Pixel(150, 120), kButtonPixel);
}

TEST_F(Buttons, FocusMovesAndWrapsBothWays) {
    TestScreen screen({new CButton(0, 0, 100, 50, 1, 0, "A"), new CButton(0, 60, 100, 110, 2, 0, "B"),
                       new CButton(0, 120, 100, 170, 3, 0, "C")});
    // From A, Left wraps to C and Enter gives 3; Down wraps to A and gives 1; Right goes to B, Up
    // to A, Up again wraps to C and gives 3.
    backend.Key(VK_LEFT).Key(VK_RETURN).Key(VK_DOWN).Key(VK_RETURN).Key(VK_RIGHT).Key(VK_UP).Key(VK_UP).Key(VK_RETURN)
        .Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(screen.commands, (std::vector<int>{3, 1, 3}));
}

TEST_F(Buttons, OneButtonKeepsTheFocusFrameWhenTheFocusMoves) {
    // With one button each move leads back to the same index, so taking the frame off the old
    // button must not come after drawing it on the new one.
    TestScreen screen({new CButton(100, 100, 200, 150, 1, 0, "Only")});
    const uint16_t red = Pixel(100, 100);
    EXPECT_EQ(red, CSurface::Rgb(200, 0, 0));
    backend.Key(VK_RIGHT).Key(VK_LEFT).Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(screen.m_focus, 0);
    EXPECT_TRUE(screen.m_buttons[0]->IsFocused());
    EXPECT_EQ(Pixel(100, 100), red);
    EXPECT_EQ(Pixel(101, 101), red);
}

TEST_F(Buttons, PressedLookLastsWhileTheMouseButtonIsHeld) {
    DrawBackgroundScreen();
    CButton button(100, 100, 300, 200, 4, 1, "Press");
    backend.MoveTo(150, 180).MouseDown();
    while (!backend.ScriptDone()) PollMouse();
    // The script being done does not show that its last event has been read, hence one more poll
    // before the check.
    PollMouse();
    ASSERT_TRUE(MouseButtonDown());
    // The release comes only after the pressed look has been checked.
    backend.MouseUp();
    // The pointer stands at (150, 180), inside the button. It is taken off while the face changes,
    // as it would later restore the pixels saved from the old face.
    HideMouse();
    button.DrawPressed();
    EXPECT_EQ(Pixel(120, 120), kPressedPixel);
    ShowMouse();
    button.PressByMouse();
    EXPECT_EQ(g_pressedCommand, 4);
    EXPECT_EQ(Pixel(120, 120), kButtonPixel);
}

TEST_F(Buttons, CaptionIsDrawnWhiteAndCentred) {
    DrawBackgroundScreen();
    CButton button(30, 50, 320, 115, 1, 1, "Continue League");
    // The limits start at the opposite ends of the screen so that the first white pixel sets both.
    // The middle of 30 to 320 is 175, with 4 pixels allowed for uneven letter edges.
    int white = 0, left = 800, right = 0;
    for (int y = 50; y < 115; ++y)
        for (int x = 30; x < 320; ++x)
            if (Pixel(x, y) == 0xFFFF) {
                ++white;
                left = std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_GT(white, 100);
    EXPECT_NEAR((left + right) / 2, 175, 4);
}

TEST_F(Buttons, DrawPromptLineClearsTheTitleBoxAndWritesInBlack) {
    DrawBackgroundScreen();
    DrawPromptLine("Select a player from the list.");
    EXPECT_EQ(Pixel(700, 45), 0xFFFF);
    EXPECT_EQ(Pixel(301, 0), 0x0000);  // the black outline
    int black = 0;
    // The scan starts inside the box, clear of its black outline, so that only the text is
    // counted.
    for (int y = 12; y < 40; ++y)
        for (int x = 310; x < 600; ++x) black += Pixel(x, y) == 0;
    EXPECT_GT(black, 50);
    EXPECT_EQ(g_colorIndex, 100);
}

TEST_F(Buttons, AScriptThatRunsOutNamesTheWaitingScreen) {
    TestScreen screen({new CButton(0, 0, 100, 50, 1, 0, "A")});
    // Nothing is scripted, so the idle limit is what turns the endless wait into an exception.
    backend.SetIdleLimit(200);
    try {
        screen.Run();
        FAIL() << "the loop returned";
    } catch (const CScriptExhausted& e) {
        EXPECT_NE(std::string(e.what()).find("TestScreen"), std::string::npos) << e.what();
    }
}

}  // namespace

// A screen that does not name itself is found on the stack by its Run (a
// screen class of the program, with external linkage). A screen's Run is
// built in its own file and keeps a frame of its own; this one, called from
// the test beside it, would be folded into the test or cloned under a
// local name by the optimiser.
class CUnnamedScreen {
public:
    // No command is ever made from the input here, so the loop is left only by the exception. It
    // must not be given a CWaitingScreen, or the search of the stack would no longer be tested.
    [[gnu::noipa]] void Run() {
        do {
            g_pressedCommand = 0;
            PollMouse();
            TakeKeyDown();
        } while (g_pressedCommand != ID_BACK);
    }
};

namespace {

TEST_F(Buttons, AScreenThatDidNotNameItselfIsFoundByItsLoop) {
    backend.SetIdleLimit(200);
    CUnnamedScreen screen;
    try {
        screen.Run();
        FAIL() << "the loop returned";
    } catch (const CScriptExhausted& e) {
        EXPECT_NE(std::string(e.what()).find("CUnnamedScreen"), std::string::npos) << e.what();
    }
}

}  // namespace
