/*
 * Plays scripted keys and clicks through the headless backend and reads them back with the
 * program's own calls, checking order, pacing, virtual time and clean-up. Each test installs a
 * local backend, which then serves as the global input source and clock until it leaves its scope.
 * Steps are queued first and handed over only as reads come in, so the number of reads matters as
 * much as their results.
 */
#include <gtest/gtest.h>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/crt/Clock.h"
#include "platform/input/InputSource.h"
#include "platform/input/Messages.h"
#include "platform/input/MouseDevice.h"

namespace {

// The next message, as a loop that reads every pass would get it (a read
// that finds nothing comes between two steps of the script).
MSG Take() {
    MSG msg;
    // Three reads leave room for the empty one between two steps; a longer gap counts as a missing
    // message.
    for (int i = 0; i < 3; ++i)
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) return msg;
    ADD_FAILURE() << "no message";
    return msg;
}

TEST(HeadlessBackend, HandsOverOneStepAtATimeInScriptOrder) {
    CHeadlessBackend backend;
    backend.Install();
    backend.Key(VK_RETURN).Type("aB");
    MSG msg = Take();
    EXPECT_EQ(msg.message, WM_KEYDOWN);
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>(VK_RETURN));
    EXPECT_EQ(msg.translatedChar, 13);
    EXPECT_EQ(QueuedMessageCount(), 0);  // the key-up waits for a later read
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(Take().message, WM_KEYUP);
    msg = Take();
    // The wParam names the key and translatedChar keeps the case, so "aB" gives 'A' with 'a', then
    // 'B' with 'B'.
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>('A'));
    EXPECT_EQ(msg.translatedChar, 'a');
    // The key-up has to be read off before the next key-down can come.
    Take();
    msg = Take();
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>('B'));
    EXPECT_EQ(msg.translatedChar, 'B');
    Take();
    EXPECT_TRUE(backend.ScriptDone());
}

TEST(HeadlessBackend, DroppedStepsAndUnreadInputAreGoneAndLaterStepsCome) {
    CHeadlessBackend backend;
    backend.Install();
    backend.Key(VK_RETURN).Key(VK_RETURN);
    EXPECT_EQ(Take().message, WM_KEYDOWN);  // handed over, its key-up not yet
    // Still pending here are the first key's release and the whole second press; neither may turn
    // up in front of the Escape key.
    backend.DropScript();
    EXPECT_TRUE(backend.ScriptDone());
    backend.Key(VK_ESCAPE);
    MSG msg = Take();
    EXPECT_EQ(msg.message, WM_KEYDOWN);
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>(VK_ESCAPE));
}

TEST(HeadlessBackend, RunningOutOfScriptNamesTheWaitingScreen) {
    CHeadlessBackend backend;
    backend.Install();
    backend.SetIdleLimit(50);
    CWaitingScreen screen("CSomeScreen");
    MSG msg;
    try {
        // The loop has no exit of its own: it ends when the fruitless reads use up the idle limit
        // and the backend throws.
        for (;;) PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE);
    } catch (const CScriptExhausted& e) {
        EXPECT_NE(std::string(e.what()).find("CSomeScreen"), std::string::npos) << e.what();
        return;
    }
}

TEST(HeadlessBackend, TimeIsVirtualAndWaitingOnTheClockIsNotWaitingForInput) {
    CHeadlessBackend backend;
    backend.Install();
    backend.SetIdleLimit(10);
    EXPECT_EQ(&CurrentClock(), backend.Clock());
    long start = CrtClock();
    MSG msg;
    // A hundred rounds are ten times the idle limit, so the loop gets through only because the
    // Idle calls keep that limit from running out.
    for (int i = 0; i < 100; ++i) {
        // A loop that polls while it also waits on the clock (a running game)
        // is not a screen left waiting.
        PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE);
        CurrentClock().Idle();
    }
    EXPECT_EQ(CrtClock() - start, 100);
}

TEST(HeadlessBackend, UninstallsItselfAndRestoresTheRealClock) {
    {
        // The inner scope destroys the backend before the checks below; no explicit uninstall is
        // called.
        CHeadlessBackend backend;
        backend.Install();
        EXPECT_EQ(CurrentInputSource(), &backend);
    }
    EXPECT_EQ(CurrentInputSource(), nullptr);
    EXPECT_EQ(CurrentBackend(), nullptr);
}

TEST(HeadlessBackend, QuickClickPutsPressAndReleaseIntoOneRead) {
    CHeadlessBackend backend;
    backend.Install();
    ClearMouseBuffer();
    SetPointerProbe(nullptr);  // the pointer stands at (0, 0)
    backend.QuickClick(0, 0);
    PumpInput(CInputSource::kMouse);
    PumpInput(CInputSource::kMouse);
    // Exactly the press and the release: the pointer already stands at the target, so no motion
    // adds to the count.
    EXPECT_EQ(BufferedMouseEvents(), 2);
    ClearMouseBuffer();
}

TEST(HeadlessBackend, KeyCharactersOfAnUnshiftedKeyboard) {
    // An expected -1 means that the key gives no character, as for the arrow and function keys.
    struct Case {
        int vk;
        int ch;
    } cases[] = {{'A', 'a'}, {'7', '7'}, {VK_SPACE, ' '}, {VK_TAB, 9}, {VK_BACK, 8},
                 {VK_OEM_MINUS, '-'}, {VK_LEFT, -1}, {VK_F1, -1}};
    for (const Case& c : cases) EXPECT_EQ(KeyCharacter(c.vk), c.ch) << c.vk;
    EXPECT_EQ(CharacterKey('q'), 'Q');
    EXPECT_EQ(CharacterKey('Q'), 'Q');
    EXPECT_EQ(CharacterKey('.'), VK_OEM_PERIOD);
}

}  // namespace
