/*
 * Shows message, question and text-entry boxes on the current target and waits for the user's
 * answer. Messages and questions build a CMessageBox, whose constructor draws it and whose Run
 * polls mouse and keyboard until g_pressedCommand is set. The input calls draw a frame and run a
 * CInputField in it; they differ in whether Esc is told from an empty answer and whether the text
 * becomes a number. ShowPleaseWait only composes a banner off screen, presents it and returns.
 */
#include "ui/toolkit/MessageBox.h"

#include <memory>

#include "platform/crt/Convert.h"
#include "platform/input/InputSource.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/InputField.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

int ShowMessage(const CString& firstLine, const CString& secondLine) {
    auto box = std::make_unique<CMessageBox>(firstLine, secondLine, false);
    return box->Run();
}

int AskYesNoOrEscape(const CString& firstLine, const CString& secondLine, FirstFocus focus) {
    auto box = std::make_unique<CMessageBox>(firstLine, secondLine, true, focus);
    return box->Run();
}

// Esc (0) and No (2) both come out as false.
bool AskYesNo(const CString& firstLine, const CString& secondLine, FirstFocus focus) {
    return AskYesNoOrEscape(firstLine, secondLine, focus) == 1;
}

// The opening focus is an index into m_buttons: 1 is No. A box with only OK uses 0 whatever focus
// was asked for, as it has no second button.
CMessageBox::CMessageBox(const CString& firstLine, const CString& secondLine, bool yesNo, FirstFocus focus)
    : m_firstLine(firstLine),
      m_secondLine(secondLine),
      m_yesNo(yesNo ? 1 : 0),
      m_firstFocus(yesNo && focus == FirstFocus::No ? 1 : 0) {
    Draw();
}

CMessageBox::~CMessageBox() { m_buttons.DeleteAll(); }

void CMessageBox::Draw() {
    // The pointer is erased before painting and drawn again after it, so the pixels it saves are
    // the box's; otherwise a later erase would stamp the old screen over the box.
    HideMouse();
    g_colorIndex = 1;
    FillRectangle(250, 270, 550, 290);
    g_colorIndex = 5;
    FillRectangle(250, 290, 550, 380);
    g_colorIndex = 100;
    DrawFrame(250, 270, 550, 380);

    SetTextColorIndex(6);
    SelectFontIndex(1);
    SetTextAlignment(6);
    DrawShadowText(400, 270, "Information");
    SetTextColorIndex(100);
    DrawShadowText(400, 300, m_firstLine);
    DrawShadowText(400, 320, m_secondLine);

    // A repeated Draw must not pile up buttons, so the old ones go first; the focus returns to its
    // opening place.
    m_buttons.DeleteAll();
    if (m_yesNo) {
        m_buttons.Add(new CButton(320, 345, 380, 375, 1, 0, "Yes"));
        m_buttons.Add(new CButton(420, 345, 480, 375, 2, 0, "No"));
    } else {
        m_buttons.Add(new CButton(350, 345, 450, 375, 1, 0, "OK"));
    }
    m_focus = m_firstFocus;
    m_buttons[m_focus]->ShowFocus();
    ShowMouse();
}

int CMessageBox::Run() {
    CWaitingScreen waiting("CMessageBox");
    for (;;) {
        // Cleared on each pass so that a command left from an earlier screen cannot end the box.
        g_pressedCommand = 0;
        PollMouse();
        if (g_mouseCursor.IsLeftDown()) CheckClick();
        switch (TakeKeyDown()) {
        case VK_RETURN: PressFocused(); break;
        case VK_ESCAPE: g_pressedCommand = ID_BACK; break;
        case VK_LEFT:
        case VK_UP: FocusPrev(); break;
        case VK_RIGHT:
        case VK_DOWN: FocusNext(); break;
        default: break;
        }
        if (g_pressedCommand == ID_BACK) return 0;
        if (g_pressedCommand != 0) return g_pressedCommand;
    }
}

void CMessageBox::FocusNext() { FocusNextButton(m_buttons, m_focus); }
void CMessageBox::FocusPrev() { FocusPrevButton(m_buttons, m_focus); }
void CMessageBox::PressFocused() { PressFocusedButton(m_buttons, m_focus); }
void CMessageBox::CheckClick() { CheckClickButtons(m_buttons); }

namespace {
void DrawInputFrame(const CString& firstLine, const CString& secondLine) {
    g_colorIndex = 1;
    FillRectangle(250, 270, 550, 310);
    g_colorIndex = 5;
    FillRectangle(250, 310, 550, 360);
    g_colorIndex = 100;
    DrawFrame(250, 270, 550, 360);

    SetTextColorIndex(100);
    SelectFontIndex(3);
    SetTextAlignment(0);
    DrawShadowText(260, 275, firstLine);
    DrawShadowText(260, 290, secondLine);
}
}  // namespace

CString InputBox(const CString& firstLine, const CString& secondLine) {
    DrawInputFrame(firstLine, secondLine);
    // The field's constructor sets black text and a white fill, so it comes after the frame is
    // drawn. Run redraws only when the text changes, hence the first Draw here.
    auto field = std::make_unique<CInputField>(260, 330);
    field->Draw();
    return field->Run();
}

bool InputAnswer(const CString& firstLine, const CString& secondLine, CString& answer) {
    const CString typed = InputBox(firstLine, secondLine);
    if (typed.IsEmpty()) return false;
    answer = typed;
    return true;
}

bool InputWhole(const CString& firstLine, const CString& secondLine, int& value) {
    CString answer;
    if (!InputAnswer(firstLine, secondLine, answer)) return false;
    value = CrtAtoi(answer);
    return true;
}

bool InputWholeWithin(const CString& firstLine, const CString& secondLine, int lo, int hi, int& value) {
    // A local takes the number so that a rejected one leaves value alone: with the range 1 to 10,
    // typing 12 shows "(1-10)" and returns false.
    int typed = 0;
    if (!InputWhole(firstLine, secondLine, typed)) return false;
    if (typed < lo || typed > hi) {
        ShowMessage("Out of range !", CString("(" + CrtItoa(lo) + "-" + CrtItoa(hi) + ")"));
        return false;
    }
    value = typed;
    return true;
}

bool InputReal(const CString& firstLine, const CString& secondLine, double& value) {
    CString answer;
    if (!InputAnswer(firstLine, secondLine, answer)) return false;
    value = CrtAtof(answer);
    return true;
}

namespace {
bool InputUnlessEscaped(const CString& firstLine, const CString& secondLine, bool masked, CString& text) {
    DrawInputFrame(firstLine, secondLine);
    auto field = std::make_unique<CInputField>(260, 330);
    field->SetMasked(masked);
    field->Draw();
    // Esc overwrites text as well, with an empty one; only the return value tells it from Enter on
    // an empty field.
    text = field->Run();
    return !field->Escaped();
}
}  // namespace

bool InputSecret(const CString& firstLine, const CString& secondLine, CString& text) {
    return InputUnlessEscaped(firstLine, secondLine, true, text);
}

bool InputOrEscape(const CString& firstLine, const CString& secondLine, CString& text) {
    return InputUnlessEscaped(firstLine, secondLine, false, text);
}

void ShowPleaseWait(const CString& text) {
    HideMouse();
    BeginOffscreen();
    BlitSurface(g_backgroundSurface, 0, 0, 800, 600, 1000);

    g_colorIndex = 1;
    FillRectangle(300, 270, 550, 300);
    g_colorIndex = 5;
    FillRectangle(300, 300, 550, 340);
    g_colorIndex = 100;
    DrawFrame(300, 270, 550, 340);

    // Set after BlitSurface, which resets font, colour and alignment.
    SetTextColorIndex(6);
    SelectFontIndex(6);
    SetTextAlignment(6);
    DrawShadowText(425, 275, "Please Wait ...");
    SetTextColorIndex(100);
    DrawShadowText(425, 310, text);

    PresentBackBuffer();
    // Comes after the present, when the screen is the target again, so the pointer saves the
    // banner's pixels from there.
    ShowMouse();
}
