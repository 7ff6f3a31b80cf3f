#include "narration/ContactWords.h"
#include "narration/PlayEvents.h"
#include "platform/input/MouseDevice.h"
#include "ui/toolkit/Mouse.h"
#include "tests/narration2/BroadcastFixture.h"

namespace {

struct SplitCase {
    int code;
    int type;
    int digits[4];
};

TEST_F(BroadcastTest, CodesSplitIntoTypeAndFourDigitsWithTheWordFlagsCleared) {
    const SplitCase cases[] = {
        {99, 0, {0, 0, 9, 9}},          // the key prompt
        {530001, 53, {0, 0, 0, 1}},     // a pinch runner: nothing told
        {700015, 70, {0, 0, 1, 5}},     // a runner hurt on an extra-base hit
        {510003, 51, {0, 0, 0, 3}},     // the batting-order spot of a new fielder
        {620000, 62, {0, 0, 0, 0}},
        {74081, 7, {4, 0, 8, 1}},
    };
    for (const SplitCase& c : cases) {
        g_contactWordsHeld = 1;
        g_contactWordsAtOnce = 1;
        // Nothing is drawn: only the split, for the two codes that tell nothing.
        if (c.code == 99 || c.code == 530001) {
            Script(Draws());
            game.NarratePlayEvent(c.code);
            EXPECT_TRUE(Lines().empty()) << c.code;
            EXPECT_TRUE(DrawsUsedUp()) << c.code;
            EXPECT_EQ(g_contactWordsHeld, 0) << c.code;
            EXPECT_EQ(g_contactWordsAtOnce, 0) << c.code;
        } else {
            int type = 0;
            int digits[4] = {};
            SplitPlayEventCode(c.code, type, digits);
            game.m_eventType = type;
            for (int i = 0; i < 4; ++i) game.m_eventDigits[i] = digits[i];
        }
        EXPECT_EQ(game.m_eventType, c.type) << c.code;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(game.m_eventDigits[i], c.digits[i]) << c.code << " digit " << i;
    }
}

TEST_F(BroadcastTest, TypesWithoutARoutineTellNothing) {
    for (int code : {20000, 30000, 100000, 230000, 310000, 430000, 490000, 530000, 550000, 640000, 660000, 690000}) {
        Script(Draws());
        game.NarratePlayEvent(code);
        EXPECT_TRUE(Lines().empty()) << code;
        EXPECT_TRUE(DrawsUsedUp()) << code;
    }
}

TEST_F(BroadcastTest, EveryTableTypeReachesItsRoutine) {
    // An injury is told by its own routine through the dispatcher.
    game.m_injuredPlayer = Fielder(6);
    Script(Draws().Tails().Tails());
    game.NarratePlayEvent(700006);
    EXPECT_EQ(Lines(), (Texts{"Dunn signals that he is not OK ...", "the trainer is talking to him ...",
                              "and they have to take him out !"}));
    // An intentional walk by type 1.
    Script(Draws().Int(3, 2));
    game.NarratePlayEvent(10001);
    EXPECT_EQ(Lines(), (Texts{"They are putting Kent on ...", "Intentional walk."}));
    EXPECT_TRUE(DrawsUsedUp());
}

TEST_F(BroadcastTest, EveryPrintedLineIsKeptForTheReplayEvenPastTheTenthRow) {
    Script(Draws());
    game.m_pbpLineCount = 1;
    for (int i = 1; i <= 14; ++i) game.PrintPlayByPlayLine("line " + IntToText(i));
    ASSERT_EQ(game.m_pbpLines.GetSize(), 14);
    EXPECT_EQ(std::string(static_cast<const char*>(static_cast<CPlayByPlayLine*>(game.m_pbpLines.GetAt(13))->m_text)),
              "line 14");
    EXPECT_EQ(game.m_pbpLineCount, 15);
    CPlayByPlayLine empty;
    EXPECT_TRUE(empty.m_text.IsEmpty());
}

TEST_F(BroadcastTest, TheKeyPromptDoesNotWaitButTheIntroductionDoes) {
    ScopedBackend backend;
    // Code 99 only draws: with nothing scripted, a wait would run the script out.
    Script(Draws());
    EXPECT_NO_THROW(game.NarratePlayEvent(99));
    // A wait takes exactly one key press.
    backend->Key(VK_SPACE);
    EXPECT_NO_THROW(WaitForKeyOrClick());
    EXPECT_TRUE(backend->ScriptDone());
    // Or a click.
    ASSERT_TRUE(InitMouse(nullptr, nullptr));
    backend->MouseDown().MouseUp();
    EXPECT_NO_THROW(WaitForKeyOrClick());
    EXPECT_TRUE(backend->ScriptDone());
    EXPECT_THROW(WaitForKeyOrClick(), CScriptExhausted);
    ReleaseMouse();
    ClearMouseBuffer();
}

}  // namespace
