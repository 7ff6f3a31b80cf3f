/*
 * Runs a modal screen that lists a team's players and gives back the id of the one clicked. The
 * constructor loads the organization, builds the list and draws, in that order, because Draw reads
 * the list. Run then polls mouse and keys, and the buttons report through the global
 * g_pressedCommand, which it clears at the top of each turn. A new filter means a new list
 * followed by a full redraw, as the buttons and the frame round the active filter are made afresh
 * in Draw.
 */
#include "team/ChoosePlayerScreen.h"

#include "data/Team.h"
#include "platform/input/InputSource.h"
#include "platform/input/Messages.h"
#include "playerscreen/PlayerScreen.h"
#include "team/TeamScreenCommon.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

CChoosePlayerScreen::CChoosePlayerScreen(CTeam* team) : m_team(team) {
    m_team->LoadOrganization();
    m_positionFilter = 0;
    RebuildPlayerList();
    Draw();
}

CChoosePlayerScreen::~CChoosePlayerScreen() {
    m_buttons.DeleteAll();
    delete m_list;
}

void CChoosePlayerScreen::RebuildPlayerList() {
    // On the first call the pointer is still null from its initializer, so the delete does
    // nothing.
    delete m_list;
    m_list = new CPlayerList(100, 150, 700, 567, 5, m_team, 0, m_positionFilter);
}

void CChoosePlayerScreen::Draw() {
    DrawTeamScreenFrame(TeamText(m_team->m_city, 50) + " Players");
    m_buttons.DeleteAll();
    m_buttons.Add(new CButton(200, 560, 350, 590, 1, 0, "Choose Player"));
    m_buttons.Add(new CButton(450, 560, 600, 590, ID_BACK, 0, "Cancel"));
    AddPlayerListViewButtons(m_buttons, *m_list);
    static const char* const kFilters[] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "SP", "MR", "CL"};
    auto addFilter = [&](int id, const char* caption, int x) {
        m_buttons.Add(new CButton(x, 60, x + 40, 80, id, 0, caption));
        // A button's id is 300 plus its filter: "All" is 300 for 0, "C" is 302 for 2 and "CL" 313
        // for 13. No button stands for 1.
        if (id - 300 == m_positionFilter) {
            g_colorIndex = 9;
            DrawFrame(x - 1, 60, x + 39, 80);
            DrawFrame(x - 2, 59, x + 40, 81);
        }
    };
    addFilter(300, "All", 100);
    for (int i = 0; i < 12; ++i) addFilter(302 + i, kFilters[i], 143 + 43 * i);
    m_buttons[0]->ShowFocus();
    // Must name the same button that was just given the focus.
    m_focus = 0;
    ShowMouse();
    m_list->Draw();
    RedrawListHeaders(m_buttons, *m_list);
    PresentBackBuffer();
}

void CChoosePlayerScreen::ShowPlayer(int id) {
    CPlayer* player = m_team->FindPlayer(id);
    if (!player) return;
    ShowPlayerScreen(player, m_team);
    Draw();
}

void CChoosePlayerScreen::SortByColumn(int columnId) { HandlePlayerListViewCommand(columnId, *m_list, m_buttons); }

int CChoosePlayerScreen::Run() {
    CWaitingScreen waiting("CChoosePlayerScreen");
    for (;;) {
        g_pressedCommand = 0;
        PollMouse();
        if (g_mouseCursor.IsLeftDown()) {
            CheckClickButtons(m_buttons);
            // A click that pressed a button is not offered to the list as well.
            if (g_pressedCommand == 0)
                if (const int id = m_list->HandleClick()) ShowPlayer(id);
        }
        HandleListScreenKey(TakeKeyDown(), *m_list, m_buttons, m_focus);
        const int command = g_pressedCommand;
        if (command == ID_BACK) {
            g_pressedCommand = 0;
            return 0;
        }
        if (command == 1) {
            DrawPromptLine("Click on a player ...");
            WaitForLeftClick();
            if (const int id = m_list->HandleClick()) {
                // Cleared so that the "Choose Player" command does not linger for the caller's own
                // loop.
                g_pressedCommand = 0;
                return id;
            }
            // A click on no player gives 0: the redraw follows and the loop goes on.
            Draw();
        } else if (command >= 300 && command <= 319) {
            m_positionFilter = command - 300;
            RebuildPlayerList();
            Draw();
        } else if (HandlePlayerListViewCommand(command, *m_list, m_buttons) == 2) {
            Draw();
        }
    }
}
