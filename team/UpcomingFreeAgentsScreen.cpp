/*
 * Shows a panel of the club's players whose contracts run out after this season, one button each,
 * and opens a player's screen when his button is pressed. The constructor draws at once, and Run
 * then loops until OK. Draw filters the team's working list and stores each player's id in his
 * button, from which Run finds him again, so the two must agree on the offset of 100.
 */
#include "team/UpcomingFreeAgentsScreen.h"

#include "data/Player.h"
#include "data/Team.h"
#include "platform/input/InputSource.h"
#include "playerscreen/PlayerScreen.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

// An experience of exactly 4 is enough, and an extension counts as pending as soon as its salary
// is not 0.
bool IsUpcomingFreeAgent(const CPlayer& p) {
    return p.m_contract.m_years == 1 && p.m_experience >= 4 && p.m_extension.m_salary == 0;
}

CUpcomingFreeAgentsScreen::CUpcomingFreeAgentsScreen(CTeam* team) : m_team(team) { Draw(); }

CUpcomingFreeAgentsScreen::~CUpcomingFreeAgentsScreen() { m_buttons.DeleteAll(); }

void CUpcomingFreeAgentsScreen::Draw() {
    HideMouse();
    g_colorIndex = 1;
    FillRectangle(200, 170, 620, 210);
    g_colorIndex = 5;
    FillRectangle(200, 210, 620, 470);
    g_colorIndex = 100;
    DrawFrame(200, 170, 620, 470);
    SelectFontIndex(3);
    SetTextColorIndex(7);
    SetTextAlignment(6);
    DrawShadowText(410, 180, "Free Agents after this Season");
    m_buttons.DeleteAll();
    int x = 210, y = 220;
    // Columns start at x 210, 345 and 480 with nine rows each, from y 220 to 420, so at most 27
    // players are shown; the next column would start at 615 and ends the loop.
    for (int i = 0; i < m_team->m_roster.GetSize() && x <= 480; ++i) {
        const CPlayer* p = m_team->m_roster[i];
        if (!IsUpcomingFreeAgent(*p)) continue;
        const CString first = p->FirstName();
        m_buttons.Add(new CButton(x, y, x + 130, y + 20, p->m_id + 100, 0, first.Left(1) + ". " + p->LastName()));
        y += 25;
        if (y > 420) {
            y = 220;
            x += 135;
        }
    }
    m_buttons.Add(new CButton(325, 445, 500, 465, ID_BACK, 0, "OK"));
    // OK is added last, so button 0 exists even when no player qualifies; otherwise the first
    // player has the focus.
    m_buttons[0]->ShowFocus();
    m_focus = 0;
    ShowMouse();
}

void CUpcomingFreeAgentsScreen::FocusNext() { FocusNextButton(m_buttons, m_focus); }
void CUpcomingFreeAgentsScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focus); }
void CUpcomingFreeAgentsScreen::PressFocused() { PressFocusedButton(m_buttons, m_focus); }
void CUpcomingFreeAgentsScreen::CheckClick() { CheckClickButtons(m_buttons); }

void CUpcomingFreeAgentsScreen::Run() {
    CWaitingScreen waiting("CUpcomingFreeAgentsScreen");
    for (;;) {
        g_pressedCommand = 0;
        PollMouse();
        if (g_mouseCursor.IsLeftDown()) CheckClick();
        HandleButtonKey(TakeKeyDown(), m_buttons, m_focus);
        const int command = g_pressedCommand;
        if (command == ID_BACK) {
            g_pressedCommand = 0;
            return;
        }
        // Player buttons carry 100 + the id; nothing else in that range.
        const int id = command - 100;
        // Ids count from 1 and the array from 0: command 112 is id 12, at index 11. The strict
        // lower bound keeps id 0 from giving index -1.
        if (command > 100 && id <= g_allPlayers.GetSize()) {
            ShowPlayerScreen(g_allPlayers[id - 1], m_team);
            g_pressedCommand = 0;
            Draw();
        }
    }
}
