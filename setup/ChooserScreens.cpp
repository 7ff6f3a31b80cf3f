/*
 * Draws the modal choosers as lists of buttons and waits for one of them to be pressed. Each
 * constructor shown here draws its screen at once: BeginDraw paints the frame and empties the
 * button list, the loop of the class adds a button per choice, and EndDraw appends Back and shows
 * the result. Run comes after that and polls mouse and keyboard until g_pressedCommand is set. The
 * choice travels as the button's command id, so no choice may have the id 0, which stands for
 * nothing pressed.
 */
#include "setup/ChooserScreens.h"

#include <memory>

#include "data/League.h"
#include "data/Park.h"
#include "data/Globals.h"
#include "gamescreen/GameScreen.h"
#include "platform/files/Folder.h"
#include "ui/toolkit/CornerTitle.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

CChooserScreen::~CChooserScreen() { m_buttons.DeleteAll(); }

void DrawSetupFrame(const CString& title, int titleY) {
    // The mouse stays hidden and the drawing stays on the back buffer when this returns; the
    // caller presents the buffer and shows the mouse again, as EndDraw does.
    HideMouse();
    BeginOffscreen();
    g_colorIndex = 0;
    BlitSurface(g_backgroundSurface, 0, 0, 800, 600, 1000);
    BlitSurface(g_bmpEcke, 0, 0, 300, 50, 0);
    BlitSurface(g_bmpEcke2, 301, 0, 499, 50, 1000);
    g_colorIndex = 100;
    DrawLine(0, 50, 800, 50);
    DrawLine(300, 0, 300, 50);
    // A long league name in the title is drawn smaller rather than past the
    // corner's border.
    SelectFontIndex(2);
    if (TextWidthOf(title) <= kCornerTitleRoom) {
        CChooserScreen::DrawHeading(150, titleY, title);
    } else {
        SetTextColorIndex(6);
        DrawCornerTitle(titleY, title);
    }
}

void CChooserScreen::BeginDraw(const CString& title) {
    DrawSetupFrame(title, 15);
    // Emptied before the new buttons are added, so a repeated Draw does not list each choice
    // twice.
    m_buttons.DeleteAll();
}

void CChooserScreen::DrawHeading(int x, int y, const CString& text) {
    SetTextAlignment(6);
    SelectFontIndex(2);
    SetTextColorIndex(6);
    DrawShadowText(x, y, text);
}

void CChooserScreen::EndDraw() {
    // Bottom right, where the league and hall of fame screens have theirs,
    // below every column of choices.
    m_buttons.Add(new CButton(700, 570, 800, 600, ID_BACK, 0, "Back"));
    PresentBackBuffer();
    // Back was added last, so it has the highest index; code that adds buttons after it would move
    // the focus off Back.
    m_focusIndex = m_buttons.GetSize() - 1;
    m_buttons[m_focusIndex]->ShowFocus();
    ShowMouse();
}

int CChooserScreen::Run() {
    // Only Back to press: there is nothing to choose.
    if (m_buttons.GetSize() <= 1) return 0;
    for (;;) {
        // The command is global and is cleared on each pass, so that a value left by an earlier
        // screen is not taken for a press here.
        g_pressedCommand = 0;
        PollMouse();
        if (MouseButtonDown()) CheckClick();
        HandleButtonKey(TakeKeyDown(), m_buttons, m_focusIndex);
        // Back is turned into 0, and the global is cleared so that it does not stay behind for the
        // screen that opened the chooser.
        if (g_pressedCommand == ID_BACK) {
            g_pressedCommand = 0;
            return 0;
        }
        if (g_pressedCommand != 0) return g_pressedCommand;
    }
}

void CChooserScreen::FocusNext() { FocusNextButton(m_buttons, m_focusIndex); }
void CChooserScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focusIndex); }
void CChooserScreen::PressFocused() { PressFocusedButton(m_buttons, m_focusIndex); }
void CChooserScreen::CheckClick() { CheckClickButtons(m_buttons); }

// ---------------------------------------------------------------------------

CChooseParkScreen::CChooseParkScreen() { Draw(); }

void CChooseParkScreen::Draw() {
    BeginDraw("CHOOSE PARK");
    int x = 20;
    int y = 100;
    for (int n = 1; n <= 35; ++n) {
        CPark park;
        park.Load(n);
        // The park number is the command id, so Run returns it unchanged.
        m_buttons.Add(new CButton(x, y, x + 230, y + 25, n, 0, FieldString(park.m_name, sizeof park.m_name)));
        y += 27;
        // Columns start at x 20, 260 and 500 and hold parks 1-15, 16-30 and 31-35.
        if (n == 15 || n == 30) {
            y = 100;
            x += 240;
        }
    }
    EndDraw();
}

// ---------------------------------------------------------------------------


CChooseTeamScreen::CChooseTeamScreen(const CString& title) : m_title(title) { Draw(); }

CChooseTeamScreen::~CChooseTeamScreen() { m_teams.DeleteAll(); }

void CChooseTeamScreen::Draw() {
    BeginDraw(m_title);
    // y is the walker's own variable, passed by reference: each team moves it down 21, and the
    // next division starts 30 below the last team. The first division has y = 120, its heading at
    // 110 and its teams at 141, 162 and so on.
    WalkDivisionColumns([this](int, const CSubLeague& sub, int d, int x, int& y) {
        DrawHeading(x + 175, y - 10, FieldString(sub.m_divisionNames[d], 25));
        LoadDivisionTeams(sub, d, m_teams);
        for (int k = 0; k < m_teams.GetSize(); ++k) {
            CTeam* team = m_teams[k];
            y += 21;
            m_buttons.Add(new CButton(x, y, x + 340, y + 20, team->m_number, 0,
                                      FieldString(team->m_city, sizeof team->m_city) + " " +
                                          FieldString(team->m_nickname, sizeof team->m_nickname)));
        }
        // LoadDivisionTeams appends, so without this the next division would show these teams
        // again.
        m_teams.DeleteAll();
    });
    EndDraw();
}

// ---------------------------------------------------------------------------

CChooseDivisionScreen::CChooseDivisionScreen(const CString& title) : m_title(title) { Draw(); }

void CChooseDivisionScreen::Draw() {
    BeginDraw(m_title);
    WalkDivisionColumns([this](int i, const CSubLeague& sub, int d, int x, int& y) {
        // The added 10 keeps the first division of the first sub-league from having the id 0;
        // sub-league 1, division 2 gets 22.
        m_buttons.Add(new CButton(x, y, x + 340, y + 20, 10 * i + d + 10, 0, FieldString(sub.m_divisionNames[d], 25)));
        y += 25;
    });
    EndDraw();
}

int CChooseDivisionScreen::Run() {
    // A league without divisions offers nothing to choose; Back chooses none.
    const int id = CChooserScreen::Run();
    // Takes the 10 off again, so 22 becomes 12. The result 0 is a real division here, which is why
    // Back needs -1.
    return id == 0 ? -1 : id - 10;
}

// ---------------------------------------------------------------------------

CChooseLeagueScreen::CChooseLeagueScreen(const CString& title) : m_title(title) {
    // The list must be filled before Draw, which makes its buttons from it.
    for (const CFolderEntry& entry : ListFolder(g_appFolder + "*.lg")) m_leagueFolders.push_back(entry.name);
    Draw();
}

CChooseLeagueScreen::~CChooseLeagueScreen() { m_leagueFolders.clear(); }

void CChooseLeagueScreen::Draw() {
    BeginDraw(m_title);
    int x = 25;
    int y = 80;
    for (size_t i = 0; i < m_leagueFolders.size(); ++i) {
        // The id is the index plus 1, so a returned id stands for m_leagueFolders[id - 1].
        m_buttons.Add(new CButton(x, y, x + 300, y + 30, static_cast<int>(i) + 1, 0, m_leagueFolders[i]));
        y += 35;
        // Rows run from y = 80 to 500, which gives 13 folders a column.
        if (y > 500) {
            y = 80;
            x += 310;
        }
    }
    EndDraw();
}

// ---------------------------------------------------------------------------

int ChoosePark() {
    auto screen = std::make_unique<CChooseParkScreen>();
    return screen->Run();
}

void LoadDivisionTeams(const CSubLeague& sub, int division, CTeamArray& teams) {
    for (int slot = 0; slot < 10; ++slot) {
        // An empty slot is skipped and does not end the list, so teams after a gap are still
        // loaded.
        if (sub.m_teamNumbers[division][slot] == 0) continue;
        CTeam* team = new CTeam;
        team->Load(sub.m_teamNumbers[division][slot]);
        teams.Add(team);
    }
}

int ChooseTeam(const CString& title) {
    auto screen = std::make_unique<CChooseTeamScreen>(title);
    return screen->Run();
}

int ChooseDivision(const CString& title) {
    auto screen = std::make_unique<CChooseDivisionScreen>(title);
    return screen->Run();
}
