/*
 * Shows one player's record as a set of tabs and lets the user page through it, edit it and leave.
 * ShowPlayerScreen builds the screen, which draws itself once, and then stays in Run until Back.
 * Run turns keys and clicks into a number in g_pressedCommand and acts on its range: tabs,
 * sub-tabs, pager buttons or field edits. Most commands change m_tab, m_subTab or the player and
 * then call Draw, which rebuilds the buttons from nothing. Edits go straight into the player's
 * record in memory, and WriteBack saves it when the loop ends.
 */
#include "playerscreen/PlayerScreen.h"

#include <memory>

#include "data/CommissionerPassword.h"
#include "data/Globals.h"
#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "players/Scouting.h"
#include "playerscreen/PlayerScreenText.h"
#include "team/NegotiateContractScreen.h"
#include "ui/OneSave.h"
#include "ui/TextPage.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

namespace {

struct TabButton {
    int id;
    const char* caption;
    int left;
    int right;
};

// The order matters: the button for tab n stands at index n - 1, and Draw uses that to frame the
// current tab.
const TabButton kTabButtons[] = {
    {1, "General", 1, 70},
    {2, "Batting stats", 71, 180},
    {3, "Pitching stats", 181, 290},
    {4, "Fielding stats", 291, 400},
    {5, "Batting ratings", 401, 510},
    {6, "Pitching ratings", 511, 620},
    {7, "Contract", 621, 740},
    {ID_BACK, "Back", 741, 800},
};

struct SubTabButton {
    int id;
    const char* caption;
    int left, top, right, bottom;
};

// The ids matter here, not the order: Run takes 20 off to get m_subTab, so 23 becomes 3, the game
// log.
const SubTabButton kSubTabButtons[] = {
    {21, "Overall", 125, 510, 225, 530},      {22, "Situational", 275, 510, 375, 530},
    {23, "Game by Game", 425, 510, 530, 530}, {24, "Postseason", 575, 510, 675, 530},
    {28, "Minors", 125, 535, 225, 555},       {25, "Career", 275, 535, 375, 555},
    {26, "Streaks", 425, 535, 530, 555},      {27, "Records", 575, 535, 675, 555},
};

// Compares pointers and not ids, because a retired man's id may equal that of an active player.
// Only the very object held in g_retiredPlayers counts as retired.
bool IsRetiredRecord(const CPlayer* player) {
    for (int i = 0; i < g_retiredPlayers.GetSize(); ++i)
        if (g_retiredPlayers[i] == player) return true;
    return false;
}

}  // namespace

// One text pane is made for the life of the screen and loaded anew for each game log or scouting
// report.
CPlayerScreen::CPlayerScreen(CPlayer* player, CTeam* team) : m_player(player), m_team(team) {
    Draw();
    m_textPane = new CTextPage(25, 20, 100);
}

// The screen owns both the buttons made in AddButton and the text pane.
CPlayerScreen::~CPlayerScreen() {
    m_buttons.DeleteAll();
    delete m_textPane;
}

// Blocks until the user leaves the screen; without a player nothing is shown.
void ShowPlayerScreen(CPlayer* player, CTeam* team) {
    if (!player) return;
    // Owned so that the screen goes even when a scripted run is cut short.
    std::unique_ptr<CPlayerScreen> screen(new CPlayerScreen(player, team));
    screen->Run();
}

// The new button belongs to m_buttons, which lets it go at the next DeleteAll, so no pointer to a
// button should be kept across a redraw.
void CPlayerScreen::AddButton(int left, int top, int right, int bottom, int id, const char* caption) {
    m_buttons.Add(new CButton(left, top, right, bottom, id, 0, caption));
}

// Opens the drawing that Draw completes: the mouse hidden and the offscreen begun here are matched
// by PresentBackBuffer and ShowMouse at the end of Draw.
void CPlayerScreen::DrawFrame() {
    HideMouse();
    BeginOffscreen();
    g_colorIndex = 0;
    BlitSurface(g_backgroundSurface, 0, 0, 800, 600, 1000);
    BlitSurface(g_bmpEcke, 0, 0, 300, 50, 0);
    g_colorIndex = 4;
    FillRectangle(301, 0, 800, 50);
    g_colorIndex = 100;
    DrawLine(0, 50, 800, 50);
    DrawLine(300, 0, 300, 50);

    TextStyle(6, 2, TA_CENTER);
    const CString first = m_player->FirstName();
    ScreenShadowText(150, 10, (first.IsEmpty() ? CString() : first.Left(1)) + ". " + m_player->LastName());

    // The old buttons go first, or each redraw would add another set. The tab buttons are added
    // before all others, which gives them the lowest indexes.
    m_buttons.DeleteAll();
    for (const TabButton& b : kTabButtons) AddButton(b.left, 570, b.right, 600, b.id, b.caption);

    g_colorIndex = 100;
    // Only the tabs with editable fields carry the editor switch. The :: before DrawFrame picks
    // the free function that draws a rectangle; without it the name would mean this method.
    if (m_tab == TAB_GENERAL || m_tab == TAB_BATTING_RATINGS || m_tab == TAB_PITCHING_RATINGS) {
        ::DrawFrame(595, 10, 720, 40);
        AddButton(600, 15, 670, 35, ID_EDITOR, "Editor :");
        SetTextColorIndex(m_editorOn ? 1 : 2);
        ScreenText(690, 17, m_editorOn ? "ON" : "OFF");
    }
}

void CPlayerScreen::DrawSubTabBar() {
    g_colorIndex = 2;
    DrawLine(1, 505, 800, 505);
    for (const SubTabButton& b : kSubTabButtons) AddButton(b.left, b.top, b.right, b.bottom, b.id, b.caption);
    g_colorIndex = 2;
    DrawLine(1, 560, 800, 560);
}

void CPlayerScreen::Draw() {
    // Emptied before the tab is drawn, so that nothing from the tab shown before stays in the
    // list.
    g_playerScreenTexts.clear();
    DrawFrame();
    switch (m_tab) {
    case TAB_GENERAL: DrawGeneralTab(); break;
    case TAB_BATTING_STATS: DrawBattingStatsTab(); break;
    case TAB_PITCHING_STATS: DrawPitchingStatsTab(); break;
    case TAB_FIELDING_STATS: DrawFieldingStatsTab(); break;
    case TAB_BATTING_RATINGS: DrawBattingRatingsTab(); break;
    case TAB_PITCHING_RATINGS: DrawPitchingRatingsTab(); break;
    case TAB_CONTRACT: DrawContractTab(); break;
    case TAB_SCOUTING: AddPagerButtons(); break;
    default: break;
    }
    if (m_tab == TAB_BATTING_STATS || m_tab == TAB_PITCHING_STATS) DrawSubTabBar();

    PresentBackBuffer();
    // Index of the tab's own button, as the tab bar is always added first.
    int framed = m_tab - 1;
    // The scouting report has no button in the tab bar, so its Page Up button is looked up by id
    // and framed instead.
    if (m_tab == TAB_SCOUTING) {
        for (int i = 0; i < m_buttons.GetSize(); ++i)
            if (m_buttons[i]->CommandId() == ID_PAGE_UP) {
                framed = i;
                break;
            }
    }
    if (framed >= 0 && framed < m_buttons.GetSize()) m_buttons[framed]->ShowFocus();
    // The buttons have just been rebuilt, so an older focus index could point at a different
    // button or past the end.
    m_focus = 0;
    ShowMouse();
}

void CPlayerScreen::AddPagerButtons() {
    if (m_textPane) m_textPane->Draw();
    AddButton(725, 100, 795, 120, ID_PAGE_UP, "Pg Up");
    AddButton(725, 122, 795, 142, ID_LINE_UP, "Up");
    AddButton(725, 150, 795, 170, ID_LINE_DOWN, "Down");
    AddButton(725, 172, 795, 192, ID_PAGE_DOWN, "Pg Down");
    AddButton(725, 470, 795, 490, ID_HTML_EXPORT, "HTML Ex.");
}

void CPlayerScreen::FocusNext() { FocusNextButton(m_buttons, m_focus); }
void CPlayerScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focus); }
void CPlayerScreen::PressFocused() { PressFocusedButton(m_buttons, m_focus); }
void CPlayerScreen::CheckClick() { CheckClickButtons(m_buttons); }

// A password is asked only for switching on, and only in an internet league that has one. A failed
// answer leaves the editor off. Switching off needs no password, but switching on again asks anew.
void CPlayerScreen::SwitchEditor() {
    if (!m_editorOn && g_league && g_league->m_internetLeague && HasCommissionerPassword(g_league->m_password)) {
        if (AskCommissionerPassword()) m_editorOn = 1;
        return;
    }
    m_editorOn = m_editorOn ? 0 : 1;
}

void CPlayerScreen::WriteBack() {
    // A retired player's id numbers his record in retired.dat, not in
    // players.dat: writing him there would overwrite an active player. The
    // hall of fame screens write the retired records back themselves.
    if (IsRetiredRecord(m_player)) return;
    // A record without a positive id has no place of its own in the file, so it is not written.
    if (m_player->m_id <= 0) return;
    // The blocks of his record that changed land together.
    RunAsOneSave([&] { m_player->Save(m_player->m_id); });
}

void CPlayerScreen::Run() {
    for (;;) {
        // Starts each pass with no command, so that whatever is set below comes from this pass's
        // click or key.
        g_pressedCommand = 0;
        PollMouse();
        if (MouseButtonDown()) CheckClick();
        // In the game log the up, down and page keys scroll the text. Elsewhere up and down move
        // the button focus, and the page keys do nothing.
        const bool paneKeys = m_subTab == 3 && m_textPane;
        // The numbers are the Windows key codes: 13 Enter, 27 Esc, 33 and 34 Page Up and Page
        // Down, 37 to 40 left, up, right and down.
        switch (TakeKeyDown()) {
        case 13: PressFocused(); break;
        case 27: g_pressedCommand = ID_BACK; break;
        case 33:
            if (paneKeys) m_textPane->PageUp();
            break;
        case 34:
            if (paneKeys) m_textPane->PageDown();
            break;
        case 37: FocusPrev(); break;
        case 39: FocusNext(); break;
        case 38:
            if (paneKeys)
                m_textPane->LineUp();
            else
                FocusPrev();
            break;
        case 40:
            if (paneKeys)
                m_textPane->LineDown();
            else
                FocusNext();
            break;
        default: break;
        }

        const int command = g_pressedCommand;
        if (command >= 1 && command <= 7) {
            m_tab = command;
            // A newly chosen tab opens on its first sub-tab, so a game log left open does not
            // carry over.
            m_subTab = 1;
            g_pressedCommand = 0;
            Draw();
        } else if (command == ID_EDITOR) {
            SwitchEditor();
            g_pressedCommand = 0;
            Draw();
        } else if (command == ID_OFFER_EXTENSION) {
            RunNegotiateContractScreen(m_team, m_player, true);
            // Drops any command the contract screen left behind, which the tests further down
            // could otherwise take for one of this screen's own.
            g_pressedCommand = 0;
            Draw();
        } else if (command == ID_SCOUTING_REPORT) {
            m_tab = TAB_SCOUTING;
            m_subTab = 1;
            // The report has to be written before the pane loads it from the same file.
            WriteScoutingReport(m_player);
            if (m_textPane) m_textPane->LoadFile(ShownFilePath("scouting.txt"));
            g_pressedCommand = 0;
            Draw();
        } else if (command >= ID_PAGE_UP && command <= ID_PAGE_DOWN) {
            // The range test relies on the four pager ids being numbered together, from ID_PAGE_UP
            // as the lowest to ID_PAGE_DOWN as the highest.
            g_pressedCommand = 0;
            if (m_textPane) {
                if (command == ID_PAGE_UP) m_textPane->PageUp();
                if (command == ID_LINE_UP) m_textPane->LineUp();
                if (command == ID_LINE_DOWN) m_textPane->LineDown();
                if (command == ID_PAGE_DOWN) m_textPane->PageDown();
            }
        } else if (command == ID_HTML_EXPORT) {
            g_pressedCommand = 0;
            if (m_textPane) m_textPane->ExportHtml();
            Draw();
        }

        // Reads g_pressedCommand again, since the branches above set it to 0 once they have dealt
        // with it. One press therefore does not run two actions.
        if (g_pressedCommand > 20 && g_pressedCommand < 30) {
            m_subTab = g_pressedCommand - 20;
            g_pressedCommand = 0;
            if (m_subTab == 3) {
                // Both logs use the same file, so it is written anew for the current tab before
                // the pane loads it.
                if (m_tab == TAB_BATTING_STATS)
                    WriteBattingGameLog(m_player);
                else
                    WritePitchingGameLog(m_player);
                if (m_textPane) m_textPane->LoadFile(ShownFilePath("glog.txt"));
            }
            Draw();
        }
        // Field buttons carry the edit code plus 100: command 142 is code 42, the batting average
        // talent.
        if (g_pressedCommand >= 100 && g_pressedCommand < 200) {
            EditField(g_pressedCommand - 100, m_player);
            g_pressedCommand = 0;
            Draw();
        }
        if (g_pressedCommand == ID_BACK) break;
    }
    // Cleared so that the screen underneath does not take the same Back for itself. The save comes
    // after the loop, so a whole session of edits is written once.
    g_pressedCommand = 0;
    WriteBack();
}
