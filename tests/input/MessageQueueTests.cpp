/*
 * Posts key messages straight into the global message queue, without installing a backend, and
 * reads them back to check order, filtering, translation and the repeat bit. A key-down carries
 * its character along with its key code, and TranslateMessage turns that character into a separate
 * WM_CHAR message.
 */
#include <gtest/gtest.h>

#include "platform/input/Messages.h"

namespace {

// The queue outlives a single test, so it is emptied on both sides: leftovers would shift the
// order and the counts that the tests check.
class MessageQueue : public ::testing::Test {
protected:
    void SetUp() override { ClearMessageQueue(); }
    void TearDown() override { ClearMessageQueue(); }
};

TEST_F(MessageQueue, KeyMessagesComeOutInOrderAndPeekWithoutRemovalKeepsThem) {
    PostKeyDown(VK_RETURN, 13);
    PostKeyUp(VK_RETURN);
    MSG msg;
    // Reading with PM_NOREMOVE leaves the key-down in front, so the next read returns it again.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, WM_KEYDOWN);
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_KEYDOWN);
    EXPECT_EQ(msg.wParam, 13u);
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_KEYUP);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueue, TranslatedCharacterIsTheNextMessageEvenWithLaterKeysQueued) {
    PostKeyDown('A', 'a');
    PostKeyUp('A');
    PostKeyDown('B', 'b');
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    // The new WM_CHAR goes in front of the two messages already waiting, so the reads give down
    // 'A', char 'a', up 'A'.
    EXPECT_TRUE(TranslateMessage(&msg));
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_CHAR);
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>('a'));
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_KEYUP);
}

TEST_F(MessageQueue, KeysWithoutCharacterAndOtherMessagesAreNotTranslated) {
    // No character is set here, so the refusal rests on the default value of translatedChar.
    MSG left;
    left.message = WM_KEYDOWN;
    left.wParam = VK_LEFT;
    EXPECT_FALSE(TranslateMessage(&left));
    MSG up;
    // A character alone is not enough: a key-up is refused even when it has one.
    up.message = WM_KEYUP;
    up.translatedChar = 'x';
    EXPECT_FALSE(TranslateMessage(&up));
    EXPECT_EQ(QueuedMessageCount(), 0);
}

TEST_F(MessageQueue, RepeatedKeyDownsCarryTheRepeatBit) {
    PostKeyDown(VK_RETURN, 13);
    PostKeyDown(VK_RETURN, 13, true);
    MSG first, second;
    PeekMessageA(&first, nullptr, 0, 0, PM_REMOVE);
    PeekMessageA(&second, nullptr, 0, 0, PM_REMOVE);
    // Bit 30 is the Win32 flag for a key that was already down before this message.
    EXPECT_EQ(first.lParam & (LPARAM(1) << 30), 0);
    EXPECT_NE(second.lParam & (LPARAM(1) << 30), 0);
}

TEST_F(MessageQueue, TextInputJoinsTheKeyDownItBelongsTo) {
    // Here -1 marks a key-down still without a character; it can be filled in once.
    PostKeyDown('A', -1);
    EXPECT_TRUE(AttachCharToLastKeyDown('A'));
    EXPECT_FALSE(AttachCharToLastKeyDown('B'));  // already has its character
    MSG msg;
    PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE);
    EXPECT_EQ(msg.translatedChar, 'A');
}

TEST_F(MessageQueue, FilterRangeTakesOnlyMatchingMessages) {
    PostKeyDown('A', 'a');
    PostKeyUp('A');
    MSG msg;
    // With WM_KEYUP at both ends of the range, the read passes over the older key-down, which
    // stays queued.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_KEYUP, WM_KEYUP, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_KEYUP);
    EXPECT_EQ(QueuedMessageCount(), 1);
}

}  // namespace
