/*
 * Draws a small panel over the current screen and waits until an inning or "End" is picked. Each
 * button's command is its inning number, with 10 for "End", so Run can hand the command back
 * almost unchanged. The constructor draws, so the buttons exist before Run starts.
 */
#include "gamescreen/SimUntilScreen.h"

#include "platform/input/Messages.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

CSimUntilScreen::CSimUntilScreen(int inning) : m_inning(inning) { Draw(); }

CSimUntilScreen::~CSimUntilScreen() { m_buttons.DeleteAll(); }

void CSimUntilScreen::Draw() {
    HideMouse();
    g_colorIndex = 1;
    FillRectangle(250, 270, 570, 310);
    g_colorIndex = 5;
    FillRectangle(250, 310, 570, 360);
    g_colorIndex = 100;
    DrawFrame(250, 270, 570, 360);
    SelectFontIndex(3);
    SetTextColorIndex(6);
    SetTextAlignment(0);
    DrawShadowText(260, 280, "Sim until :");
    m_buttons.DeleteAll();
    int x = 260;
    // From the 9th inning on the loop adds nothing and "End" is the only button, so index 0 below
    // always exists. In the 1st inning eight buttons start at 260 to 484 and "End" spans 516 to
    // 551, inside the panel's edge at 570.
    for (int i = m_inning + 1; i <= 9; ++i) {
        m_buttons.Add(new CButton(x, 325, x + 30, 345, i, 0, IntToText(i) + OrdinalSuffix(i)));
        x += 32;
    }
    m_buttons.Add(new CButton(x, 325, x + 35, 345, 10, 0, "End"));
    m_focusIndex = 0;
    m_buttons[0]->ShowFocus();
    ShowMouse();
}

int CSimUntilScreen::Run() {
    for (;;) {
        g_pressedCommand = 0;
        PollMouse();
        if (MouseButtonDown()) CheckClick();
        switch (TakeKeyDown()) {
        case VK_RETURN: PressFocused(); break;
        case VK_LEFT:
        case VK_UP: FocusPrev(); break;
        case VK_RIGHT:
        case VK_DOWN: FocusNext(); break;
        default: break;
        }
        if (g_pressedCommand == 10) return 0;
        if (g_pressedCommand >= 1 && g_pressedCommand <= 9) return g_pressedCommand;
    }
}

void CSimUntilScreen::FocusNext() { FocusNextButton(m_buttons, m_focusIndex); }
void CSimUntilScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focusIndex); }
void CSimUntilScreen::PressFocused() { PressFocusedButton(m_buttons, m_focusIndex); }
void CSimUntilScreen::CheckClick() { CheckClickButtons(m_buttons); }
