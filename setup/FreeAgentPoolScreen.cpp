/*
 * Runs a command loop over a list of the free agents: mouse and keys leave a number in
 * g_pressedCommand, and Run carries it out. Commands that can change the pool throw the list away
 * and build a new one, then the whole screen is drawn. Sorting works on the existing list and
 * draws just the list and its headers; its direction is in the shared g_sortDescending, its column
 * in this editor's own variable.
 */
#include "setup/FreeAgentPoolScreen.h"

#include <memory>

#include "data/Globals.h"
#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "platform/input/InputSource.h"
#include "playerscreen/PlayerScreen.h"
#include "setup/ChooserScreens.h"
#include "setup/PlayerImport.h"
#include "team/FreeAgentScreen.h"
#include "team/NegotiateContractScreen.h"
#include "team/TeamScreenCommon.h"
#include "ui/Comparators.h"
#include "ui/PlayerList.h"
#include "ui/PlayerListColumns.h"
#include "ui/OneSave.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

// 20 is the lowest column command Run accepts, so Reverse Order has a column to sort by before a
// header was ever pressed.
int g_freeAgentPoolSortColumn = 20;

namespace {

CString FullName(const CPlayer& p) { return p.FirstName() + " " + p.LastName(); }

// List ids count from 1, so id 1 is element 0; 0 and ids past the end give null.
CPlayer* PlayerOfListId(int id) { return id >= 1 && id <= g_allPlayers.GetSize() ? g_allPlayers[id - 1] : nullptr; }

}  // namespace

CFreeAgentPoolScreen::CFreeAgentPoolScreen() {
    // Draw dereferences m_list, so the list has to exist first.
    RebuildList();
    Draw();
}

CFreeAgentPoolScreen::~CFreeAgentPoolScreen() {
    m_buttons.DeleteAll();
    delete m_list;
}

// Nothing of the old list is carried over here, so a sort order, scroll position or mode set on it
// is lost.
void CFreeAgentPoolScreen::RebuildList() {
    delete m_list;
    m_list = new CPlayerList(100, 150, 700, 567, 9, nullptr, 0, 0);
}

void CFreeAgentPoolScreen::Draw() { DrawFreeAgentScreen("Free Agents", m_buttons, *m_list, m_focusIndex); }

void CFreeAgentPoolScreen::SortByColumn(int columnId) {
    // This editor keeps its own last column: the team screens' Reverse Order
    // is not moved by a sort here.
    g_freeAgentPoolSortColumn = columnId;
    CPlayerArray::Comparator less = ColumnComparator(columnId, m_list->m_referenceSeason != 0);
    if (!less) return;
    m_list->m_rows.Sort(less);
    m_list->m_topRow = 0;
    m_list->Draw();
    RedrawListHeaders(m_buttons, *m_list);
}

void CFreeAgentPoolScreen::ShowPlayer(int playerId) {
    CPlayer* player = PlayerOfListId(playerId);
    if (!player) return;
    ShowPlayerScreen(player, nullptr);
    Draw();
}

// Giving up at the choice of player or team, or answering no, signs nobody and saves nothing.
// m_team is set from the choice of the team until the end.
void CFreeAgentPoolScreen::Sign() {
    CPlayer* player = PickFreeAgent(*m_list);
    if (!player) return;
    const int number = ChooseTeam("Select Team");
    // A league without teams offers none to choose, and record 0 is no team.
    if (number < 1 || number > g_league->m_teamCount) return;
    m_team = new CTeam();
    m_team->Load(number);
    if (AskYesNo("Sign " + FullName(*player) + " ?", "", FirstFocus::Yes)) {
        // The player's record and the club's are written together or not at all.
        RunAsOneSave([&] {
            // With the finances on, the signing is the negotiation's: it may
            // end in a contract, in an offer only, or in nothing.
            if (g_league->m_financesOn) RunNegotiateContractScreen(m_team, player, false);
            else m_team->AddPlayer(player->m_id);
            RebuildList();
            // Saved last, so that the record holds what the signing did to m_team.
            m_team->Save(number);
        });
    }
    delete m_team;
    m_team = nullptr;
}

void CFreeAgentPoolScreen::Run() {
    CWaitingScreen waiting("CFreeAgentPoolScreen");
    for (;;) {
        g_pressedCommand = 0;
        PollMouse();
        if (g_mouseCursor.IsLeftDown()) {
            CheckClick();
            // The buttons get the click first; the list is asked just when none of them set a
            // command.
            if (g_pressedCommand == 0)
                if (const int id = m_list->HandleClick()) ShowPlayer(id);
        }
        HandleListScreenKey(TakeKeyDown(), *m_list, m_buttons, m_focusIndex);
        const int command = g_pressedCommand;
        // A break leads to the full Draw below the switch, a continue skips it.
        switch (command) {
        case 0: continue;
        case ID_BACK: g_pressedCommand = 0; return;
        case 1: Sign(); break;
        case 2:
            if (DeletePickedFreeAgent(*m_list)) RebuildList();
            break;
        case 3:
            // The draft pool's amateurs are not listed here and stay.
            DeleteShownFreeAgents(*m_list);
            RebuildList();
            break;
        case 4:
            CreateFreeAgent();
            RebuildList();
            break;
        case 5:
            ImportPlayerFromDatabase();
            RebuildList();
            break;
        case 6: ShowFreeAgentsReport(); break;
        case 8:
            g_sortDescending = g_sortDescending == 0 ? 1 : 0;
            SortByColumn(g_freeAgentPoolSortColumn);
            continue;
        case 9: TogglePlayerListSeason(*m_list); break;
        default:
            if (command >= 10 && command <= 14) {
                static const int kModes[] = {1, 5, 3, 6, 7};
                // Command 11, for example, is element 1 and sets mode 5.
                m_list->m_mode = kModes[command - 10];
                break;
            }
            if (command >= 20 && command <= 109) {
                // Columns 20 to 23 start ascending, those from 24 on descending. The flag is set
                // before SortByColumn fetches the comparator.
                g_sortDescending = command > 23 ? 1 : 0;
                SortByColumn(command);
            }
            continue;
        }
        Draw();
    }
}

void CFreeAgentPoolScreen::FocusNext() { FocusNextButton(m_buttons, m_focusIndex); }
void CFreeAgentPoolScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focusIndex); }
void CFreeAgentPoolScreen::PressFocused() { PressFocusedButton(m_buttons, m_focusIndex); }
void CFreeAgentPoolScreen::CheckClick() { CheckClickButtons(m_buttons); }

void OpenFreeAgentPoolEditor() {
    auto screen = std::make_unique<CFreeAgentPoolScreen>();
    screen->Run();
}
