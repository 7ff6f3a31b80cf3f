/*
 * Posts relative mouse events and checks the position, the buttons and the pixels that the pointer
 * covers and gives back. Posted events wait in a queue until PollMouse reads them, so the number
 * of polls matters as much as the events. Some tests use the backend's script instead, which has
 * to reach exact positions in spite of the speed-up applied to movement. The last one covers the
 * key queue.
 */
#include "tests/support/HeadlessScreen.h"

namespace {

class Pointer : public ToolkitTest {
protected:
    // The pointer drawn at (x, y), as after a pass of a screen loop.
    void Start(int x, int y) {
        // Set directly, so the speed-up of movement does not apply and tests start at exact
        // coordinates.
        g_mouseCursor.SetX(x);
        g_mouseCursor.SetY(y);
        g_mouseCursor.Draw(g_primarySurface);
    }
};

TEST_F(Pointer, MovementCountsTwoPointTwoTimesWithTheAddedPartRoundedHalfUp) {
    // A movement d counts as d plus 1.2 d, with the added part rounded when positive but cut
    // toward zero when negative. So 3 gives 3 + 4 = 7 while -3 gives -3 - 3 = -6, and going there
    // and back does not end at the start.
    struct Case {
        int dx, dy, x, y;
    } cases[] = {
        {10, 0, 122, 300},   // 10 + 12
        {-3, 0, 94, 300},    // 3 + 3 (3.6 cut toward zero)
        {0, 5, 100, 311},    // 5 + 6
        {1, -1, 102, 298},   // 1 + 1 (1.2 rounds to 1), -1 - 1
        {2, 0, 104, 300},    // 2.4 rounds to 2
        {3, 0, 107, 300},    // 3.6 rounds to 4
    };
    for (const Case& c : cases) {
        Start(100, 300);
        PostMouseMotion(c.dx, c.dy);
        PollMouse();
        EXPECT_EQ(MouseX(), c.x) << c.dx << "," << c.dy;
        EXPECT_EQ(MouseY(), c.y) << c.dx << "," << c.dy;
    }
}

TEST_F(Pointer, EdgesLimitThePositionAndClipThePointer) {
    // The drawn size is what is left of 16 before the edge. From 780 a movement of 5 counts 5 + 6
    // = 11, giving x 791 and a width of 800 - 791 = 9.
    struct Case {
        int startX, startY, dx, dy, x, y, w, h;
    } cases[] = {
        {790, 590, 10, 10, 799, 599, 1, 1},
        {780, 100, 5, 0, 791, 100, 9, 16},
        {100, 580, 0, 4, 100, 589, 16, 11},
        {5, 5, -50, -50, 0, 0, 16, 16},
    };
    for (const Case& c : cases) {
        Start(c.startX, c.startY);
        PostMouseMotion(c.dx, c.dy);
        PollMouse();
        EXPECT_EQ(MouseX(), c.x);
        EXPECT_EQ(MouseY(), c.y);
        EXPECT_EQ(g_mouseCursor.DrawnWidth(), c.w);
        EXPECT_EQ(g_mouseCursor.DrawnHeight(), c.h);
        HideMouse();
    }
}

TEST_F(Pointer, MovingRestoresTheOldSpotAndHidingLeavesNoPointerPixel) {
    // Palette red under the pointer: a keyed restore would leave the pointer
    // on pixels of this value.
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) g_primarySurface->SetPixel(x, y, 51200);
    Start(200, 200);
    EXPECT_EQ(Pixel(200, 205), 0xFFFF);  // pointer drawn
    EXPECT_EQ(Pixel(210, 200), 51200);   // its transparent part shows the screen
    // Counts 20 + 24 = 44, so the new spot at x 244 does not overlap the old one and both can be
    // checked.
    PostMouseMotion(20, 0);
    PollMouse();
    EXPECT_EQ(Pixel(200, 205), 51200);   // old spot restored
    EXPECT_EQ(Pixel(MouseX(), MouseY() + 5), 0xFFFF);
    HideMouse();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(Pixel(MouseX() + x, MouseY() + y), 51200);
}

TEST_F(Pointer, PressAndReleaseInOneReadAreBothSeen) {
    Start(50, 50);
    // Both events are queued before the first poll, yet it must report the button down, with the
    // release seen at the second. A loop that looks once per poll would otherwise miss a quick
    // click.
    PostMouseButton(0, true);
    PostMouseButton(0, false);
    PollMouse();
    EXPECT_TRUE(MouseButtonDown());
    PollMouse();
    EXPECT_FALSE(MouseButtonDown());
}

TEST_F(Pointer, RightButtonAndMovementBehindAButtonEventWaitForTheNextRead) {
    Start(50, 50);
    // The first poll stops at the button event; the movement of 10 + 12 = 22 is applied by the
    // second, from 50 to 72.
    PostMouseButton(1, true);
    PostMouseMotion(10, 0);
    PollMouse();
    EXPECT_TRUE(g_mouseCursor.IsRightDown());
    EXPECT_EQ(MouseX(), 50);
    PollMouse();
    EXPECT_EQ(MouseX(), 72);
}

TEST_F(Pointer, LostDeviceIsAcquiredAgainOnTheNextReadWithEvents) {
    Start(50, 50);
    LoseMouseDevice();
    // Posted after the loss, and a single poll must both regain the device and apply the movement.
    PostMouseMotion(10, 0);
    PollMouse();
    EXPECT_EQ(MouseX(), 72);
}

TEST_F(Pointer, AnOverflowedReadIsIgnoredWhole) {
    Start(50, 50);
    PostMouseMotion(10, 0);
    // Together with the movement these are 17 events, too many for one read. The movement came
    // first but is dropped with the rest, so x stays 50.
    for (int i = 0; i < 16; ++i) PostMouseButton(0, i % 2 == 0);
    PollMouse();
    EXPECT_EQ(MouseX(), 50);
    EXPECT_FALSE(MouseButtonDown());
}

TEST_F(Pointer, WaitMouseReleaseReturnsOnceTheButtonIsUp) {
    Start(50, 50);
    backend.MouseDown().MoveTo(300, 200).MouseUp();
    // Limited to three polls, so a press that never arrives fails the assertion instead of
    // hanging.
    for (int i = 0; i < 3 && !MouseButtonDown(); ++i) PollMouse();
    ASSERT_TRUE(MouseButtonDown());
    WaitMouseRelease();
    EXPECT_FALSE(MouseButtonDown());
    // The pointer follows movement during the wait for the release.
    EXPECT_EQ(MouseX(), 300);
    EXPECT_TRUE(backend.ScriptDone());
}

TEST_F(Pointer, ScriptedMovesLandExactlyOnTheirTarget) {
    Start(0, 0);
    // One count moves 2 pixels, so a step of one, as from 401 to 402, takes several movements: 3
    // and then -3 give 7 - 6 = 1.
    const int targets[][2] = {{401, 303}, {402, 303}, {403, 304}, {0, 0},   {799, 599},
                              {798, 1},   {1, 598},   {400, 300}, {399, 301}, {555, 12}};
    for (const auto& t : targets) {
        backend.MoveTo(t[0], t[1]);
        while (!backend.ScriptDone()) PollMouse();
        PollMouse();
        EXPECT_EQ(MouseX(), t[0]);
        EXPECT_EQ(MouseY(), t[1]);
    }
}

TEST_F(Pointer, KeyReleaseWaitDropsEverythingUpToTheKeyUp) {
    PostKeyDown(VK_RETURN, 13, true);
    PostChar('x');
    PostKeyUp(VK_RETURN);
    PostKeyDown('A', 'a');
    WaitKeyRelease();
    // The key-down, the character and the key-up are gone; the A behind them stays for the next
    // reader.
    EXPECT_EQ(QueuedMessageCount(), 1);
}

}  // namespace
