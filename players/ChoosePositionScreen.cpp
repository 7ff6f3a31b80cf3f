/*
 * Shows a popup of position buttons and blocks until one is chosen. The constructor draws it and
 * fills the button array, which Run then polls with the mouse and keyboard. The outcome arrives
 * through the global g_pressedCommand, where 0 means that nothing has been pressed yet.
 */
#include "players/ChoosePositionScreen.h"

#include <memory>

#include "platform/input/InputSource.h"
#include "players/PlayerGeneration.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

namespace {

struct PositionButton {
    const char* caption;
    int command;
    int left;
    int right;
};

// Commands must stay nonzero and differ from ID_BACK, or Run could not tell them from no press or
// from Back.
const PositionButton kButtons[] = {
    {"P", 1, 261, 290},   {"C", 2, 291, 320},   {"1B", 3, 321, 350}, {"2B", 4, 351, 381},
    {"3B", 5, 381, 410},  {"SS", 6, 411, 440},  {"LF", 7, 441, 470}, {"CF", 8, 471, 500},
    {"RF", 9, 501, 530},  {"Random", 10, 531, 590},
};

}  // namespace

CChoosePositionScreen::CChoosePositionScreen() { Draw(); }

CChoosePositionScreen::~CChoosePositionScreen() { m_buttons.DeleteAll(); }

void CChoosePositionScreen::Draw() {
    HideMouse();
    g_colorIndex = 1;
    FillRectangle(250, 270, 600, 310);
    g_colorIndex = 5;
    FillRectangle(250, 310, 600, 425);
    g_colorIndex = 100;
    DrawFrame(250, 270, 600, 425);
    SetTextColorIndex(6);
    SelectFontIndex(3);
    SetTextAlignment(0);
    DrawShadowText(260, 280, "Choose Position :");
    // Draw creates every button anew, so a second call must first free the old ones.
    m_buttons.DeleteAll();
    for (const PositionButton& b : kButtons)
        m_buttons.Add(new CButton(b.left, 355, b.right, 375, b.command, 0, b.caption));
    // The way back, where the focus starts: Enter pressed once too often
    // makes nobody.
    m_buttons.Add(new CButton(385, 392, 465, 415, ID_BACK, 0, "Back"));
    // Back was added last: after the ten position buttons its index is 10.
    m_focus = m_buttons.GetSize() - 1;
    m_buttons[m_focus]->ShowFocus();
    ShowMouse();
}

int CChoosePositionScreen::Run() {
    CWaitingScreen waiting("CChoosePositionScreen");
    for (;;) {
        // Cleared on each pass, so a command left by an earlier screen can't end this one.
        g_pressedCommand = 0;
        PollMouse();
        if (g_mouseCursor.IsLeftDown()) CheckClick();
        HandleButtonKey(TakeKeyDown(), m_buttons, m_focus);
        // Tested first because ID_BACK would otherwise be returned as a position.
        if (g_pressedCommand == ID_BACK) return 0;
        if (g_pressedCommand != 0) return g_pressedCommand;
    }
}

void CChoosePositionScreen::FocusNext() { FocusNextButton(m_buttons, m_focus); }
void CChoosePositionScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focus); }
void CChoosePositionScreen::PressFocused() { PressFocusedButton(m_buttons, m_focus); }
void CChoosePositionScreen::CheckClick() { CheckClickButtons(m_buttons); }

int ChoosePosition() {
    auto screen = std::make_unique<CChoosePositionScreen>();
    return screen->Run();
}
