/*
 * Draws the main menu and runs its loop until the user quits. Each pass polls the mouse and one
 * key, and both report a choice through the shared g_pressedCommand, which Run then hands to
 * RunCommand. RunCommand opens the chosen screen, waits for it to return, and redraws the menu.
 */
#include "app/MainMenu.h"

#include <cstring>
#include <memory>

#include "data/League.h"
#include "data/Startup.h"
#include "gamescreen/ExhibitionGame.h"
#include "platform/input/InputSource.h"
#include "season/LeagueScreen.h"
#include "setup/CreateLeagueScreen.h"
#include "setup/LeagueLoading.h"
#include "setup/LeagueSetupScreen.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

namespace {

struct MenuButton {
    int id;
    const char* caption;
    int left, top, right, bottom;
};

// The ids tie this table to Run, which passes on only 1 to 5, and to the cases in RunCommand; a
// new entry needs both extended. ID_BACK ends the loop instead.
const MenuButton kMenuButtons[] = {
    {1, "Continue League", 30, 50, 320, 115},
    {2, "Load League", 30, 130, 320, 195},
    {3, "Create League", 30, 210, 320, 275},
    {4, "League Setup", 30, 290, 320, 355},
    {5, "Exhibition Game", 30, 370, 320, 435},
    {ID_BACK, "Quit TREBANE", 30, 480, 320, 545},
};

CString LeagueName() {
    if (!g_league) return CString();
    // The name may fill its array with no terminator, so strnlen stops at the array's size.
    return CString(g_league->m_name, static_cast<int>(strnlen(g_league->m_name, sizeof g_league->m_name)));
}

}  // namespace

CMainMenuScreen::CMainMenuScreen() { Draw(); }

CMainMenuScreen::~CMainMenuScreen() { m_buttons.DeleteAll(); }

void CMainMenuScreen::Draw() {
    BeginOffscreen();
    ResetColorIndex();
    BlitSurface(g_backgroundSurface, 0, 0, 800, 600, 1000);
    BlitSurface(g_bmpLogo, 410, 50, 300, 200, 0);

    // Draw runs again after a command, so the old buttons go first; otherwise each redraw would
    // add six more.
    m_buttons.DeleteAll();
    for (const MenuButton& b : kMenuButtons)
        m_buttons.Add(new CButton(b.left, b.top, b.right, b.bottom, b.id, 1, b.caption));

    BlitSurface(g_bmpSback1, 435, 490, 250, 25, 0);
    BlitSurface(g_bmpSback1, 435, 520, 250, 25, 0);
    SetTextAlignment(6);
    SetTextColorIndex(6);
    DrawShadowText(560, 493, "Active League : " + LeagueName());

    PresentBackBuffer();
    // Every redraw puts the focus back on the first button, and m_focus must agree with the one
    // shown.
    m_buttons[0]->ShowFocus();
    m_focus = 0;
    ShowMouse();
}

void CMainMenuScreen::Run() {
    CWaitingScreen waiting("CMainMenuScreen");
    do {
        // Cleared on each pass so that a choice acts once.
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
        if (g_pressedCommand >= 1 && g_pressedCommand <= 5) RunCommand(g_pressedCommand);
    } while (g_pressedCommand != ID_BACK);
}

void CMainMenuScreen::RunCommand(int command) {
    // A league refused at start-up (or since) leaves none open: only another
    // league can be loaded or made, and the rest says why.
    const bool needsLeague = command == 1 || command == 4 || command == 5;
    if (needsLeague && !g_league) {
        SayNoLeagueOpen();
        // Command 0 opens nothing but still reaches the reset and redraw below, while the default
        // case returns before them.
        command = 0;
    }
    switch (command) {
    case 1: EnterLeague(); break;
    case 2: ChooseAndLoadLeague(); break;
    case 3: OpenCreateLeague(); break;
    case 4: OpenLeagueSetup(); break;
    case 5: RunExhibitionGame(); break;
    case 0: break;
    default: return;
    }
    // The inner screen's loop may have ended with ID_BACK; it must not end
    // this one too. The redraw shows the league that is open now.
    g_pressedCommand = 0;
    Draw();
}

void CMainMenuScreen::FocusNext() { FocusNextButton(m_buttons, m_focus); }
void CMainMenuScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focus); }
void CMainMenuScreen::PressFocused() { PressFocusedButton(m_buttons, m_focus); }
void CMainMenuScreen::CheckClick() { CheckClickButtons(m_buttons); }

void RunMainMenu() {
    // If a CQuitRequest leaves Run, the unique_ptr still deletes the screen before WinMain catches
    // it.
    auto screen = std::make_unique<CMainMenuScreen>();
    screen->Run();
}
