/*
 * Checks the position picker by building its screen directly to inspect layout and focus, and by
 * running ChoosePosition against scripted input. Each script is queued before the call that
 * consumes it, and the result is a button's command id, or 0 when nothing is chosen.
 */
#include <gtest/gtest.h>

#include "platform/input/Messages.h"
#include "players/ChoosePositionScreen.h"
#include "players/PlayerGeneration.h"
#include "tests/support/HeadlessScreen.h"

namespace {

using ChoosePositionTest = HeadlessScreenTest;

TEST_F(ChoosePositionTest, DrawsTheTitleTenButtonsAndBack) {
    DrawBackgroundScreen();
    CChoosePositionScreen screen;
    ASSERT_EQ(screen.m_buttons.GetSize(), 11);
    const char* captions[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "Random"};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(std::string(screen.m_buttons[i]->Caption()), captions[i]);
        // Ids run one above the index, which leaves 0 free to mean no choice.
        EXPECT_EQ(screen.m_buttons[i]->CommandId(), i + 1);
        EXPECT_EQ(screen.m_buttons[i]->Top(), 355);
        EXPECT_EQ(screen.m_buttons[i]->Bottom(), 375);
    }
    EXPECT_EQ(screen.m_buttons[3]->Right(), 381);
    EXPECT_EQ(screen.m_buttons[9]->Left(), 531);
    // Back below them, where the focus starts.
    EXPECT_EQ(screen.m_buttons[10]->CommandId(), ID_BACK);
    EXPECT_GT(screen.m_buttons[10]->Top(), 375);
    EXPECT_EQ(screen.m_focus, 10);
    EXPECT_TRUE(screen.m_buttons[10]->IsFocused());
    EXPECT_FALSE(screen.m_buttons[0]->IsFocused());
    EXPECT_EQ(Pixel(255, 300), CSurface::FromColorRef(PaletteColor(1)));
    EXPECT_EQ(Pixel(255, 380), CSurface::FromColorRef(PaletteColor(5)));
    Screenshot("choose_position");
}

TEST_F(ChoosePositionTest, ClickOnTheSharedEdgePressesTheFirstButton) {
    DrawBackgroundScreen();
    backend.Click(381, 365);
    // Button 3 ends at x = 381 and carries id 4, so the lower index wins the shared pixel.
    EXPECT_EQ(ChoosePosition(), 4);
}

TEST_F(ChoosePositionTest, ArrowsWrapAndEscapeOrBackChoosesNothing) {
    DrawBackgroundScreen();
    backend.KeyDown(VK_ESCAPE);
    EXPECT_EQ(ChoosePosition(), 0);
    // Return alone presses Back, because the focus starts there.
    backend.Key(VK_RETURN);
    EXPECT_EQ(ChoosePosition(), 0);
    backend.Click(425, 403);
    EXPECT_EQ(ChoosePosition(), 0);
    // From Back: right wraps to P, up goes back to Random.
    backend.Key(VK_LEFT).Key(VK_RIGHT).Key(VK_RIGHT).Key(VK_RETURN);
    // Left goes from Back (10) to Random (9), the first right returns to Back, and the second
    // wraps to index 0, id 1.
    EXPECT_EQ(ChoosePosition(), 1);
    backend.Key(VK_UP).Key(VK_RETURN);
    EXPECT_EQ(ChoosePosition(), 10);
    EXPECT_TRUE(backend.ScriptDone());
}

}  // namespace
