/*
 * Shows a window of the club's warming pitchers, each a name button with his state beside it, and
 * opens a player's screen when his button is pressed. Draw rebuilds the button array from the
 * roster, so Run calls it again after a player screen closes. Presses reach Run through the shared
 * g_pressedCommand, which it clears before each poll and again on leaving.
 */
#include "gamescreen/BullpenPanel.h"

#include "data/Globals.h"
#include "data/Team.h"
#include "setup/ChooserScreens.h"
#include "playerscreen/PlayerScreen.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

CBullpenPanel::CBullpenPanel(CTeam* team) : m_team(team) { Draw(); }

CBullpenPanel::~CBullpenPanel() { m_buttons.DeleteAll(); }

void CBullpenPanel::Draw() {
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
    DrawShadowText(410, 180, "BULLPEN");
    m_buttons.DeleteAll();
    int x = 210;
    int y = 220;
    for (int i = 0; m_team && i < m_team->m_roster.GetSize() && x <= 480; ++i) {
        CPlayer* p = m_team->m_roster[i];
        if (!p || !p->m_warmingUp) continue;
        // The command carries the player: m_id 7 gives command 107, and Run then takes index 107 -
        // 101 = 6 of g_allPlayers.
        m_buttons.Add(new CButton(x, y, x + 130, y + 20, 100 + p->m_id, 0, p->FirstName().Left(1) + ". " + p->LastName()));
        SetTextColorIndex(6);
        SetTextAlignment(0);
        SelectFontIndex(3);
        DrawShadowText(x + 140, y, p->m_warm ? "WARM" : (p->m_bullpenPitches < 10 ? "COLD" : "TIRED"));
        y += 25;
        // A column holds nine rows, y 220 to 420. Columns start at x 210, 345 and 480, and the
        // loop stops once x reaches 615.
        if (y > 420) {
            y = 220;
            x += 135;
        }
    }
    m_buttons.Add(new CButton(325, 445, 500, 465, ID_BACK, 0, "OK"));
    // OK is added even without a team or a warming pitcher, so index 0 exists.
    m_buttons[0]->ShowFocus();
    m_focusIndex = 0;
    ShowMouse();
}

int CBullpenPanel::Run() {
    do {
        g_pressedCommand = 0;
        PollMouse();
        if (MouseButtonDown()) CheckClick();
        HandleButtonKey(TakeKeyDown(), m_buttons, m_focusIndex);
        const int command = g_pressedCommand;
        if (command > 100 && command != ID_BACK) {
            const int index = command - 101;
            CPlayer* p = (index >= 0 && index < g_allPlayers.GetSize()) ? g_allPlayers.GetAt(index) : nullptr;
            if (p) ShowPlayerScreen(p, m_team);
            g_pressedCommand = 0;
            Draw();
        }
    } while (g_pressedCommand != ID_BACK);
    g_pressedCommand = 0;
    return 0;
}

void CBullpenPanel::FocusNext() { FocusNextButton(m_buttons, m_focusIndex); }
void CBullpenPanel::FocusPrev() { FocusPrevButton(m_buttons, m_focusIndex); }
void CBullpenPanel::PressFocused() { PressFocusedButton(m_buttons, m_focusIndex); }
void CBullpenPanel::CheckClick() { CheckClickButtons(m_buttons); }
