/*
 * Runs the modal boxes on scripted input and checks what each call returns and what it paints:
 * messages, yes/no questions, text input and the waiting banner. The calls return only once they
 * are answered, so the keys and clicks are queued before the call, and one call uses up its
 * script. Tests that only look at the drawing build the box or field directly and never run it.
 */
#include "tests/support/HeadlessScreen.h"
#include "ui/toolkit/InputField.h"
#include "ui/toolkit/MessageBox.h"

namespace {

class Dialogs : public ToolkitTest {
protected:
    // The base sets up the display that the rest draws on. The background comes before the
    // pointer, which keeps the pixels beneath it to restore them later.
    void SetUp() override {
        ToolkitTest::SetUp();
        DrawBackgroundScreen();
        ShowMouse();
    }
};

TEST_F(Dialogs, ShowMessageGivesOneForOkAndZeroForEsc) {
    backend.Key(VK_RETURN);
    EXPECT_EQ(ShowMessage("Saved.", ""), 1);
    backend.Key(VK_ESCAPE);
    EXPECT_EQ(ShowMessage("Saved.", ""), 0);
    backend.Click(400, 360);
    EXPECT_EQ(ShowMessage("Saved.", ""), 1);
}

TEST_F(Dialogs, AskYesNoStartsOnTheFocusAskedAndOnlyYesIsTrue) {
    // Every script is played twice, once for each starting focus. Right then Enter answers No when
    // starting on Yes, but wraps round to Yes when starting on No; Esc is No from either, and
    // clicks do not depend on the focus.
    struct Case {
        const char* name;
        std::function<void(CHeadlessBackend&)> script;
        bool answer;       // when the focus starts on Yes
        bool answerOnNo;   // when it starts on No
    } cases[] = {
        {"Enter", [](CHeadlessBackend& b) { b.Key(VK_RETURN); }, true, false},
        {"Right Enter", [](CHeadlessBackend& b) { b.Key(VK_RIGHT).Key(VK_RETURN); }, false, true},
        {"Down Up Enter", [](CHeadlessBackend& b) { b.Key(VK_DOWN).Key(VK_UP).Key(VK_RETURN); }, true, false},
        {"Left Enter", [](CHeadlessBackend& b) { b.Key(VK_LEFT).Key(VK_RETURN); }, false, true},
        {"Esc", [](CHeadlessBackend& b) { b.Key(VK_ESCAPE); }, false, false},
        {"click No", [](CHeadlessBackend& b) { b.Click(450, 360); }, false, false},
        {"click Yes", [](CHeadlessBackend& b) { b.Click(320, 345); }, true, true},
    };
    for (const Case& c : cases) {
        c.script(backend);
        EXPECT_EQ(AskYesNo("Really quit?", "The league is saved first.", FirstFocus::Yes), c.answer) << c.name;
        // Queued again, because the first question has used the script up.
        c.script(backend);
        EXPECT_EQ(AskYesNo("Reset the league ?", "(The season starts again)", FirstFocus::No), c.answerOnNo)
            << c.name << ", focus on No";
    }
}

TEST_F(Dialogs, MessageBoxDrawsItsPanelAndButtonsInPlace) {
    CMessageBox box("Line one", "Line two", true);
    EXPECT_EQ(Pixel(300, 280), CSurface::Rgb(0, 0, 100));    // title bar
    EXPECT_EQ(Pixel(260, 370), CSurface::Rgb(100, 100, 100));  // body
    EXPECT_EQ(Pixel(250, 300), 0xFFFF);                       // frame
    // One pixel left of the frame, compared with a pixel of the same row far from the box.
    EXPECT_EQ(Pixel(249, 300), Pixel(100, 300));              // nothing outside touched
    EXPECT_EQ(Pixel(320, 345), CSurface::Rgb(200, 0, 0));     // focus on Yes
    EXPECT_NE(Pixel(420, 345), CSurface::Rgb(200, 0, 0));
    // Drawn over the first box, so the red frame on Yes must be painted away as well as the one on
    // No drawn.
    CMessageBox onNo("Line one", "Line two", true, FirstFocus::No);
    EXPECT_NE(Pixel(320, 345), CSurface::Rgb(200, 0, 0));
    EXPECT_EQ(Pixel(420, 345), CSurface::Rgb(200, 0, 0));     // focus on No
}

TEST_F(Dialogs, InputBoxTakesTypedTextWithBackspace) {
    // The backspace takes the c, and d follows: "abc", "ab", "abd".
    backend.Type("abc").Key(VK_BACK).Type("d").Key(VK_RETURN);
    EXPECT_EQ(InputBox("Enter file name :", ""), CString("abd"));
}

TEST_F(Dialogs, InputBoxGivesEmptyTextOnEscWhateverWasTyped) {
    backend.Type("league").Key(VK_ESCAPE);
    EXPECT_EQ(InputBox("Enter file name :", ""), CString(""));
}

TEST_F(Dialogs, InputFieldAppendsEveryCharacterControlCharactersIncluded) {
    // Tab and Space add their characters. Left has none and does not move the caret either, so the
    // z goes to the end.
    backend.Type("A1").Key(VK_TAB).Key(VK_SPACE).Key(VK_LEFT).Type("z").Key(VK_RETURN);
    CString text = InputBox("Name", "");
    EXPECT_EQ(text, CString("A1\t z"));
}

TEST_F(Dialogs, KeysThatMakeNoCharacterLoseNoKeyQueuedBehindThem) {
    // Shift and the capital arrive together, as from a fast typist.
    PostKeyDown(VK_SHIFT, -1);
    // The second argument is the key's character, -1 for none. If handling Shift also took the
    // message behind it, the C or the T would be lost.
    PostKeyDown('C', 'C');
    PostKeyDown('a', 'a');
    PostKeyDown(VK_SHIFT, -1);
    PostKeyDown('T', 'T');
    // A key whose character comes after it as a message of its own.
    PostKeyDown('1', -1);
    // The key-down of 1 adds nothing by itself and this message brings the digit, so it must
    // appear exactly once.
    PostChar('1');
    backend.Key(VK_RETURN);
    EXPECT_EQ(InputBox("Name", ""), CString("CaT1"));
}

TEST_F(Dialogs, BackspaceOnAnEmptyFieldChangesNothing) {
    // Two backspaces with nothing to delete must neither fail nor eat the x that follows.
    backend.Key(VK_BACK).Key(VK_BACK).Type("x").Key(VK_RETURN);
    EXPECT_EQ(InputBox("Name", ""), CString("x"));
}

TEST_F(Dialogs, InputFieldDrawsTheTextWithItsCaret) {
    CInputField field(260, 330);
    field.Draw();
    EXPECT_EQ(Pixel(400, 340), 0xFFFF);
    // The field holds no text, so dark pixels near its left end can only come from the caret.
    int black = 0;
    for (int y = 332; y < 350; ++y)
        for (int x = 262; x < 290; ++x) black += Pixel(x, y) == 0;
    EXPECT_GT(black, 3);  // the caret
}

TEST_F(Dialogs, PleaseWaitReplacesTheWholeScreenWithBackgroundAndBanner) {
    // Filled with a colour that differs from the background and the banner, so that a spot left
    // unpainted would show in the checks at the corners.
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) g_primarySurface->SetPixel(x, y, 0xF800);
    ShowPleaseWait("READING LEAGUE");
    EXPECT_EQ(Pixel(5, 5), g_backgroundSurface->GetPixel(5, 5));
    EXPECT_EQ(Pixel(799, 599), g_backgroundSurface->GetPixel(799, 599));
    EXPECT_EQ(Pixel(310, 272), CSurface::Rgb(0, 0, 100));
    EXPECT_EQ(Pixel(540, 335), CSurface::Rgb(100, 100, 100));
    EXPECT_EQ(g_drawingOnPrimary, 1);
}

TEST_F(Dialogs, AnInputFieldLeftWaitingNamesItself) {
    // With no script the field would wait for ever; the limit ends it with the exception checked
    // below.
    backend.SetIdleLimit(100);
    try {
        InputBox("Name", "");
        FAIL();
    } catch (const CScriptExhausted& e) {
        EXPECT_NE(std::string(e.what()).find("CInputField"), std::string::npos) << e.what();
    }
}

TEST_F(Dialogs, Screenshots) {
    CMessageBox ok("The league has been saved.", "Press OK to go on.", false);
    Screenshot("message_box");
    // The background is drawn afresh so that the earlier box does not show in the next picture.
    DrawBackgroundScreen();
    CMessageBox yesNo("Do you really want to quit ?", "", true);
    Screenshot("yes_no_box");
    DrawBackgroundScreen();
    backend.Type("My League").Key(VK_RETURN);
    // The picture is taken after the call has returned and shows what the box leaves on the
    // screen.
    InputBox("Enter the name of the league :", "(up to 20 characters)");
    Screenshot("input_box");
    ShowPleaseWait("READING LEAGUE");
    Screenshot("please_wait");
}

}  // namespace
