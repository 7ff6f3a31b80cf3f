#include "records/RecordBookStandIns.h"

#include <cstring>

#include "data/League.h"
#include "data/Team.h"
#include "platform/input/InputSource.h"
#include "platform/input/Messages.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

// Both are weak: the season part and the league setup part bring the real
// ones, and theirs win at link time.

__attribute__((weak)) CString GetTeamName(int teamNumber) {
    CTeam* team = new CTeam;
    team->Load(teamNumber);
    CString name(team->m_city, static_cast<int>(strnlen(team->m_city, sizeof team->m_city)));
    delete team;
    return name;
}

// A plain grid of one button per team number, in number order, four
// columns; Enter or a click picks. Esc is not taken.
__attribute__((weak)) int ChooseTeam(const CString& title) {
    const int teams = g_league ? g_league->m_teamCount : 0;
    if (teams <= 0) return 0;
    CButtonArray buttons;
    int focus = 0;
    BeginOffscreen();
    ResetColorIndex();
    BlitSurface(g_backgroundSurface, 0, 0, 800, 600, 1000);
    DrawPromptLine(title);
    for (int n = 1; n <= teams; ++n) {
        const int column = (n - 1) % 4;
        const int row = (n - 1) / 4;
        buttons.Add(new CButton(20 + 195 * column, 60 + 26 * row, 200 + 195 * column, 82 + 26 * row, n, 0,
                                GetTeamName(n)));
    }
    PresentBackBuffer();
    buttons[0]->ShowFocus();
    ShowMouse();
    CWaitingScreen waiting("ChooseTeam");
    int chosen = 0;
    while (chosen == 0) {
        g_pressedCommand = 0;
        PollMouse();
        if (g_mouseCursor.IsLeftDown()) CheckClickButtons(buttons);
        const int key = TakeKeyDown();
        if (key != VK_ESCAPE) HandleButtonKey(key, buttons, focus);
        if (g_pressedCommand >= 1 && g_pressedCommand <= teams) chosen = g_pressedCommand;
    }
    g_pressedCommand = 0;
    buttons.DeleteAll();
    return chosen;
}
