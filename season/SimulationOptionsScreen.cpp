// The simulation options dialog.

#include "season/SimulationOptionsScreen.h"

#include <cstdint>

#include "data/League.h"
#include "platform/input/InputSource.h"
#include "season/Standings.h"
#include "ui/OneSave.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

namespace {

// One row of the dialog. The command is both what the button reports when pressed and the key
// SwitchByte looks up, so the two must agree.
struct Switch {
    int command;
    const char* caption;
    int top;
};

// In the order the dialog shows them.
const Switch kSwitches[] = {
    {11, "Generate Game Logs :", 170},
    {1, "Delay between Games :", 200},
    {2, "Notice Injuries on Human-Controlled Teams :", 230},
    {3, "Notice Trade Offers for Human-Controlled Teams :", 260},
    {4, "Pitcher has pitched 8 hitless innings :", 310},
    {5, "Pitcher has struck out 18 batters :", 340},
    {6, "Batter has already 3 homers :", 370},
    {7, "Batter has already 5 hits :", 400},
    {8, "Batter has already 9 RBI :", 430},
    {9, "Batter has the chance for his 3000th hit :", 460},
    {10, "Batter has the chance for his 500th homerun :", 490},
};

// Commands 4 to 10 do not follow the order of m_jumpInOptions: 5 goes to entry 3 and 6 to entry 1.
// The null result for other commands is how Run tells a switch from no press or OK, so ID_BACK
// must stay outside 1 to 11.
uint8_t* SwitchByte(int command) {
    CLeague& league = *g_league;
    switch (command) {
    case 11: return &league.m_writeGameLogs;
    case 1: return &league.m_delayBetweenGames;
    case 2: return &league.m_noticeInjuries;
    case 3: return &league.m_noticeTradeOffers;
    case 4: return &league.m_jumpInOptions[0];
    case 5: return &league.m_jumpInOptions[3];
    case 6: return &league.m_jumpInOptions[1];
    case 7: return &league.m_jumpInOptions[2];
    case 8: return &league.m_jumpInOptions[4];
    case 9: return &league.m_jumpInOptions[5];
    case 10: return &league.m_jumpInOptions[6];
    default: return nullptr;
    }
}

}  // namespace

CSimulationOptionsScreen::CSimulationOptionsScreen() { Draw(); }

CSimulationOptionsScreen::~CSimulationOptionsScreen() { m_buttons.DeleteAll(); }

// Runs again after each flip, so it deletes the old buttons before making new ones, and the focus
// returns to the first switch.
void CSimulationOptionsScreen::Draw() {
    HideMouse();
    g_colorIndex = 1;
    FillRectangle(200, 120, 600, 160);
    g_colorIndex = 5;
    FillRectangle(200, 160, 600, 545);
    g_colorIndex = kWhite;
    DrawFrame(200, 120, 600, 545);
    SelectFontIndex(3);
    SetTextAlignment(6);
    SetTextColorIndex(6);
    DrawTextAt(400, 130, "Simulation Options");

    m_buttons.DeleteAll();
    for (const Switch& s : kSwitches) {
        // The heading belongs in the gap before the first jump-in switch, between the rows at 260
        // and 310.
        if (s.command == 4) {
            SelectFontIndex(5);
            SetTextAlignment(6);
            SetTextColorIndex(kWhite);
            DrawTextAt(400, 285, "Jump into Games if ...");
        }
        m_buttons.Add(new CButton(210, s.top, 550, s.top + 20, s.command, 0, s.caption));
    }
    m_buttons.Add(new CButton(310, 520, 450, 540, ID_BACK, 0, " OK "));
    SelectFontIndex(5);
    SetTextAlignment(0);
    SetTextColorIndex(kWhite);
    for (const Switch& s : kSwitches) DrawTextAt(555, s.top + 2, *SwitchByte(s.command) ? "YES" : "NO");
    m_focus = 0;
    m_buttons[0]->ShowFocus();
    ShowMouse();
}

int CSimulationOptionsScreen::Run() {
    // Keeps the click that opened the dialog from also pressing a button in it.
    WaitMouseRelease();
    CWaitingScreen waiting("CSimulationOptionsScreen");
    do {
        // Cleared on every pass; a command left standing would flip its switch again and again.
        g_pressedCommand = 0;
        PollMouse();
        if (g_mouseCursor.IsLeftDown()) CheckClick();
        HandleButtonKey(TakeKeyDown(), m_buttons, m_focus);
        if (uint8_t* value = SwitchByte(g_pressedCommand)) {
            // Each switch is kept at once, a save of its own.
            ChangeLeagueRecordAsOneSave([&] { *value = *value ? 0 : 1; });
            // A full redraw brings the YES or NO up to date.
            Draw();
        }
    } while (g_pressedCommand != ID_BACK);
    // The result is 0 however the switches were left: OK only closes the dialog, since each flip
    // is already stored.
    return 0;
}

// Focus moves in the order Draw added the buttons: the switches from top to bottom, then OK.
void CSimulationOptionsScreen::FocusNext() { FocusNextButton(m_buttons, m_focus); }
void CSimulationOptionsScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focus); }
void CSimulationOptionsScreen::PressFocused() { PressFocusedButton(m_buttons, m_focus); }
void CSimulationOptionsScreen::CheckClick() { CheckClickButtons(m_buttons); }
