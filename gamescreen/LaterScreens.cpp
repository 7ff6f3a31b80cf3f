// Stand-ins for screens of other parts of the program that the game screens
// open: the park chooser and the team chooser. Each does the least the game
// screens need.

#include "gamescreen/LaterScreens.h"

#include <memory>

#include "data/League.h"
#include "data/Park.h"
#include "data/Player.h"
#include "data/Team.h"
#include "gamescreen/GameScreen.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

namespace {

// A full screen of buttons under a title; the pressed id, or 0 after Esc
// when Esc is allowed.
int RunChooser(const char* title, CButtonArray& buttons, bool escapable) {
    // The buttons go also when a request to end the program leaves the loop.
    struct CDeleteButtons {
        CButtonArray& buttons;
        ~CDeleteButtons() { buttons.DeleteAll(); }
    } owner{buttons};
    int focus = 0;
    if (buttons.GetSize() > 0) buttons[0]->ShowFocus();
    ShowMouse();
    for (;;) {
        g_pressedCommand = 0;
        PollMouse();
        if (MouseButtonDown()) CheckClickButtons(buttons);
        HandleButtonKey(TakeKeyDown(), buttons, focus);
        if (g_pressedCommand == ID_BACK) {
            if (escapable) break;
            continue;
        }
        if (g_pressedCommand != 0) break;
    }
    const int chosen = g_pressedCommand == ID_BACK ? 0 : g_pressedCommand;
    (void)title;
    g_pressedCommand = 0;
    return chosen;
}

void BeginChooserScreen(const char* title) {
    HideMouse();
    BeginOffscreen();
    g_colorIndex = 0;
    DrawGameTitleBlock(title);
}

}  // namespace

int ChoosePark() {
    BeginChooserScreen("CHOOSE PARK");
    CButtonArray buttons;
    PresentBackBuffer();
    for (int n = 1; n <= 35; ++n) {
        CPark park;
        park.Load(n);
        CString name = FieldString(park.m_name, sizeof(park.m_name));
        if (name.IsEmpty()) name = "Park " + IntToText(n);
        const int column = (n - 1) / 12;
        const int row = (n - 1) % 12;
        const int left = 20 + 260 * column;
        const int top = 70 + 40 * row;
        buttons.Add(new CButton(left, top, left + 250, top + 35, n, 0, name));
    }
    return RunChooser("CHOOSE PARK", buttons, false);
}

int ChooseTeam(const CString& title) {
    // Without teams there is nothing to choose and no way to leave.
    if (!g_league || g_league->m_teamCount <= 0) return 0;
    BeginChooserScreen(title);
    CButtonArray buttons;
    PresentBackBuffer();
    const int count = g_league ? g_league->m_teamCount : 0;
    for (int n = 1; n <= count && n <= 40; ++n) {
        auto team = std::make_unique<CTeam>();
        team->Load(n);
        CString city = FieldString(team->m_city, sizeof(team->m_city));
        const int column = (n - 1) / 14;
        const int row = (n - 1) % 14;
        const int left = 20 + 260 * column;
        const int top = 65 + 37 * row;
        buttons.Add(new CButton(left, top, left + 250, top + 32, n, 0, city));
    }
    return RunChooser(title, buttons, false);
}
