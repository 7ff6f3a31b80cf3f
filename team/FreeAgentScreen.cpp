/*
 * Runs the screen on which a club signs free agents and the pool itself is edited. Run polls mouse
 * and keys, reads the pressed command from a global variable and carries it out; after a command
 * it handles, the whole screen is drawn again. The actions change flags on the players themselves,
 * so the list has to be rebuilt before the pool it shows is up to date. The free functions work on
 * the list they are given and leave that rebuilding to their caller.
 */
#include "team/FreeAgentScreen.h"

#include <memory>

#include "data/Globals.h"
#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "platform/input/InputSource.h"
#include "players/PlayerGeneration.h"
#include "playerscreen/PlayerScreen.h"
#include "reports/PlayerPoolReport.h"
#include "setup/PlayerImport.h"
#include "team/NegotiateContractScreen.h"
#include "team/TeamScreenCommon.h"
#include "ui/ReportViewer.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

namespace {

// The id is both the button's id and the case Run switches on, so the two must be changed
// together.
struct Command {
    int id;
    const char* caption;
    int left, top, right, bottom;
};
// The first entry becomes button 0, which takes the focus on each draw.
const Command kCommands[] = {
    {1, "Sign Player", 1, 570, 100, 600},
    {2, "Delete Player", 101, 570, 200, 600},
    {3, "Delete All", 201, 570, 300, 600},
    {4, "Create Player", 301, 570, 400, 600},
    {5, "Import Player from DAD", 401, 570, 600, 600},
    {ID_BACK, "Back", 601, 570, 800, 600},
    {6, "Free Agents Report", 250, 540, 500, 565},
};

CString Name(const CPlayer& p) { return p.FirstName() + " " + p.LastName(); }

}  // namespace

// The buttons are made anew each time, so the caller's focus index is set back to 0 to match. The
// list must already exist.
void DrawFreeAgentScreen(const CString& title, CButtonArray& buttons, CPlayerList& list, int& focus) {
    DrawTeamScreenFrame(title);
    buttons.DeleteAll();
    for (const Command& c : kCommands) buttons.Add(new CButton(c.left, c.top, c.right, c.bottom, c.id, 0, c.caption));
    AddPlayerListViewButtons(buttons, list);
    buttons[0]->ShowFocus();
    focus = 0;
    ShowMouse();
    list.Draw();
    RedrawListHeaders(buttons, list);
    PresentBackBuffer();
}

// Player ids count from 1 and the array from 0, so id 1 is element 0. An id outside the array
// gives null, which the callers take as nothing picked.
CPlayer* PickFreeAgent(CPlayerList& list) {
    DrawPromptLine("Select a player from the list.");
    const int id = list.PickPlayer();
    return id >= 1 && id <= g_allPlayers.GetSize() ? g_allPlayers[id - 1] : nullptr;
}

// The player is not removed from g_allPlayers, where ids serve as positions; he only leaves the
// pool and is marked retired. Returns true only if that was done, so the caller knows whether to
// rebuild its list.
bool DeletePickedFreeAgent(CPlayerList& list) {
    CPlayer* p = PickFreeAgent(list);
    if (!p || !AskYesNo("Delete " + Name(*p) + " ?", "", FirstFocus::No)) return false;
    p->m_isFreeAgent = 0;
    p->m_retired = 1;
    return true;
}

void DeleteShownFreeAgents(CPlayerList& list) {
    if (!AskYesNo("Are you sure ?", "(Every free agent listed is deleted)", FirstFocus::No)) return;
    // Only the pool the list shows: the amateurs of the draft pool
    // (experience 0) are free agents too and must stay.
    for (int i = 0; i < list.m_rows.GetSize(); ++i) {
        // The rows point at the players themselves, so the flags reach the league's data directly.
        CPlayer* p = list.m_rows[i];
        p->m_isFreeAgent = 0;
        p->m_retired = 1;
    }
}

void CreateFreeAgent() {
    // Yes and No each make a man; Esc makes none.
    const int answer = AskYesNoOrEscape("Generate a youngster ?", "(Established Player otherwise)", FirstFocus::Yes);
    if (answer == 0) return;
    // An answer of 1 asks for a youngster, any other answer left here for an established player.
    // If no player comes back, the pool stays as it is and no message is shown.
    CPlayer* p = GenerateChosenPlayer(answer == 1);
    if (!p) return;
    p->m_isFreeAgent = 1;
    ShowMessage("Created : ", Name(*p));
}

void ShowFreeAgentsReport() {
    // The report is written first, since the viewer then opens it from disk.
    WritePlayerPoolReport(0);
    auto viewer = std::make_unique<CReportViewer>(ShownFilePath("report.txt"), "Free Agents");
    viewer->Run();
}

CFreeAgentScreen::CFreeAgentScreen(CTeam* team) : m_team(team) {
    RebuildList();
    Draw();
}

CFreeAgentScreen::~CFreeAgentScreen() {
    m_buttons.DeleteAll();
    delete m_playerList;
}

// Called after signing, deleting, creating and importing, because the old list was made from the
// pool as it was before.
void CFreeAgentScreen::RebuildList() {
    delete m_playerList;
    m_playerList = new CPlayerList(100, 150, 700, 567, 9, m_team, 0, 0);
}

void CFreeAgentScreen::Draw() { DrawFreeAgentScreen("Sign Free Agent", m_buttons, *m_playerList, m_focus); }

void CFreeAgentScreen::FocusNext() { FocusNextButton(m_buttons, m_focus); }
void CFreeAgentScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focus); }
void CFreeAgentScreen::PressFocused() { PressFocusedButton(m_buttons, m_focus); }
void CFreeAgentScreen::CheckClick() { CheckClickButtons(m_buttons); }

void CFreeAgentScreen::ShowPlayer(int id) {
    if (id < 1 || id > g_allPlayers.GetSize()) return;
    ShowPlayerScreen(g_allPlayers[id - 1], nullptr);
    Draw();
}

void CFreeAgentScreen::SortByColumn(int columnId) { HandlePlayerListViewCommand(columnId, *m_playerList, m_buttons); }

// Ends early, without rebuilding the list, when no player is picked or the plain question is
// answered with No.
void CFreeAgentScreen::Sign() {
    CPlayer* p = PickFreeAgent(*m_playerList);
    if (!p) return;
    const int id = p->m_id;
    // Only with finances on and more than four years of experience is there a negotiation: a man
    // with 5 negotiates, one with 4 gets the plain question. With finances off, everyone gets the
    // plain question.
    if (g_league->m_financesOn && p->m_experience > 4) {
        RunNegotiateContractScreen(m_team, p, false);
    } else {
        // A young player joins on a minor-league contract: his salary stays
        // out of the payroll, whatever the answer.
        if (g_league->m_financesOn) p->m_contract.m_bigLeague = 0;
        if (!AskYesNo("Sign " + Name(*p) + " ?", "", FirstFocus::Yes)) return;
        // The player and his new club are one save: neither is stored with
        // the other still as before.
        ChangeTeamAsOneSave(m_team, [&] {
            p->m_isFreeAgent = 0;
            p->m_seasonsUnsigned = 0;
            m_team->AddPlayer(id);
        });
    }
    // Also reached after a negotiation, whose outcome is not looked at here; the new list shows
    // whether the player is still in the pool.
    RebuildList();
}

void CFreeAgentScreen::DeleteOne() {
    if (DeletePickedFreeAgent(*m_playerList)) RebuildList();
}

void CFreeAgentScreen::DeleteAll() {
    DeleteShownFreeAgents(*m_playerList);
    RebuildList();
}

void CFreeAgentScreen::Create() {
    CreateFreeAgent();
    RebuildList();
}

void CFreeAgentScreen::Run() {
    CWaitingScreen waiting("CFreeAgentScreen");
    for (;;) {
        // Cleared on each pass so that a command already carried out is not repeated.
        g_pressedCommand = 0;
        PollMouse();
        if (g_mouseCursor.IsLeftDown()) {
            CheckClick();
            // A click that pressed a button is not passed on to the list as well.
            if (g_pressedCommand == 0)
                if (const int id = m_playerList->HandleClick()) ShowPlayer(id);
        }
        HandleListScreenKey(TakeKeyDown(), *m_playerList, m_buttons, m_focus);
        // Read after both mouse and keys have been handled, so that a command from either counts
        // in this pass.
        const int command = g_pressedCommand;
        switch (command) {
        // The variable is global, so it is cleared on the way out and the caller does not find
        // this Back in it.
        case ID_BACK: g_pressedCommand = 0; return;
        case 1: Sign(); break;
        case 2: DeleteOne(); break;
        case 3: DeleteAll(); break;
        case 4: Create(); break;
        case 5:
            // The same one-player import as the league setup's free-agent
            // editor: the player joins the pool this list shows.
            ImportPlayerFromDatabase();
            RebuildList();
            break;
        case 6: ShowFreeAgentsReport(); break;
        default:
            // Passes without any command come here too. The continue belongs to the outer loop and
            // skips the Draw below, so the full redraw happens only when the handler answers 2.
            if (HandlePlayerListViewCommand(command, *m_playerList, m_buttons) != 2) continue;
            break;
        }
        Draw();
    }
}
