/*
 * Runs three small modal dialogs that share one way of drawing and one input loop. A constructor
 * calls Draw, which paints the box, builds a button for each choice on offer and adds Back last
 * with the focus on it. Run then polls mouse and keys until a button's id lands in the global
 * g_pressedCommand, and returns that id, or 0 for Back. The button ids are the answers themselves
 * (position code, report id, roster level), so none may be 0 or equal ID_BACK. The Choose
 * functions wrap construction, Run and deletion in one call.
 */
#include "team/TeamChoosers.h"

#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

namespace {

// Screen coordinates in pixels: the title band runs from top to bandBottom and the body from there
// to bottom, so the choice buttons have to lie below bandBottom.
struct Box {
    int left, top, right, bandBottom, bottom;
    int titleX, titleY;
};
// Each box keeps a row at its bottom for its Back button.
const Box kSmallBox = {250, 270, 570, 310, 395, 260, 280};
const Box kReportBox = {300, 170, 500, 210, 505, 320, 180};

// The dialog's box on the current target: dark blue title band, grey body,
// white frame, the title in yellow.
void DrawChooserBox(const Box& box, const CString& title, bool shadow) {
    // The mouse stays hidden until FinishChooserDraw shows it again, so each Draw must call both,
    // with its own buttons in between.
    HideMouse();
    g_colorIndex = 1;
    FillRectangle(box.left, box.top, box.right, box.bandBottom);
    g_colorIndex = 5;
    FillRectangle(box.left, box.bandBottom, box.right, box.bottom);
    g_colorIndex = 100;
    DrawFrame(box.left, box.top, box.right, box.bottom);
    SelectFontIndex(3);
    SetTextColorIndex(6);
    SetTextAlignment(0);
    if (shadow) DrawShadowText(box.titleX, box.titleY, title);
    else DrawTextAt(box.titleX, box.titleY, title);
}

// The Back button centred in the box's bottom row, the focus on it: Enter
// pressed once too often chooses nothing.
void FinishChooserDraw(const Box& box, CButtonArray& buttons, int& focus) {
    // For kSmallBox the middle is (250 + 570) / 2 = 410, which puts Back at x 370..450 and y
    // 362..385.
    const int middle = (box.left + box.right) / 2;
    buttons.Add(new CButton(middle - 40, box.bottom - 33, middle + 40, box.bottom - 10, ID_BACK, 0, "Back"));
    // Back must be added after the choices, as the focus goes to whichever button is last.
    focus = buttons.GetSize() - 1;
    buttons[focus]->ShowFocus();
    ShowMouse();
}

// The choosers' loop: a click presses a button; Enter presses the focused
// one, Left and Up go back, Right and Down forward. Back and Esc leave with 0.
int RunChooserLoop(CButtonArray& buttons, int& focus) {
    // A level chooser without any level would have nothing to press.
    if (buttons.GetSize() <= 1) return 0;
    for (;;) {
        // Cleared on each pass, so that a command left by the opener, such as the click that
        // brought up this box, does not end the loop at once.
        g_pressedCommand = 0;
        PollMouse();
        if (MouseButtonDown()) CheckClickButtons(buttons);
        HandleButtonKey(TakeKeyDown(), buttons, focus);
        if (g_pressedCommand != 0) break;
    }
    const int chosen = g_pressedCommand == ID_BACK ? 0 : g_pressedCommand;
    // The choice leaves only as the return value; left in the global it could be taken for a
    // command by the opener's own loop.
    g_pressedCommand = 0;
    return chosen;
}

// The id is what ChooseTeamReport returns, while the order in the table sets only the place on the
// screen; rows can be moved without changing what a caller gets.
struct ReportButton {
    int id;
    const char* caption;
};
// Team History sits below the minor-league report.
const ReportButton kReports[] = {
    {1, "Team News"},       {2, "Injury News"},     {3, "Transactions"},    {4, "Player Development"},
    {5, "Batting Report"},  {6, "Pitching Report"}, {7, "Fielding Report"}, {8, "Roster Report"},
    {10, "Minor League Report"}, {9, "Team History"},
};

// Indexed by level - 1, so the order must stay that of levels 1 to 4.
const char* const kLevelCaptions[] = {"Active", "AAA", "AA", "A"};

}  // namespace

// ---------------------------------------------------------------------------
// Position chooser

CPlayerPositionScreen::CPlayerPositionScreen(const CString& playerName, bool allowPitcher, bool allowDh)
    : m_playerName(playerName), m_allowPitcher(allowPitcher ? 1 : 0), m_allowDh(allowDh ? 1 : 0) {
    // Has to come after the initialisers, since Draw reads the name and both flags; Run relies on
    // the buttons made here.
    Draw();
}

// The chooser owns its buttons, which Draw creates with new. It cannot be copied, because two
// copies would delete the same buttons.
CPlayerPositionScreen::~CPlayerPositionScreen() { m_buttons.DeleteAll(); }

void CPlayerPositionScreen::Draw() {
    DrawChooserBox(kSmallBox, "Position for " + m_playerName + " :", true);
    // Makes a second Draw possible: the old buttons go before new ones are added, and the focus
    // returns to Back.
    m_buttons.DeleteAll();
    // x of each code 1..10; 2B stands one pixel wider than the rest.
    static const int kLeft[11] = {0, 261, 291, 321, 351, 381, 411, 441, 471, 501, 531};
    static const int kRight[11] = {0, 290, 320, 350, 381, 410, 440, 470, 500, 530, 560};
    static const char* const kCaption[11] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
    for (int code = 1; code <= 10; ++code) {
        // A position not offered leaves a gap, because each code has its own fixed x; the others
        // do not move up.
        if ((code == 1 && !m_allowPitcher) || (code == 10 && !m_allowDh)) continue;
        m_buttons.Add(new CButton(kLeft[code], 325, kRight[code], 345, code, 0, kCaption[code]));
    }
    FinishChooserDraw(kSmallBox, m_buttons, m_focusIndex);
}

int CPlayerPositionScreen::Run() { return RunChooserLoop(m_buttons, m_focusIndex); }
void CPlayerPositionScreen::FocusNext() { FocusNextButton(m_buttons, m_focusIndex); }
void CPlayerPositionScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focusIndex); }
void CPlayerPositionScreen::PressFocused() { PressFocusedButton(m_buttons, m_focusIndex); }
void CPlayerPositionScreen::CheckClick() { CheckClickButtons(m_buttons); }

int ChoosePlayerPosition(const CString& playerName, bool allowPitcher, bool allowDh) {
    CPlayerPositionScreen* chooser = new CPlayerPositionScreen(playerName, allowPitcher, allowDh);
    const int code = chooser->Run();
    delete chooser;
    return code;
}

// ---------------------------------------------------------------------------
// Report chooser

CTeamReportsScreen::CTeamReportsScreen() { Draw(); }

CTeamReportsScreen::~CTeamReportsScreen() { m_buttons.DeleteAll(); }

void CTeamReportsScreen::Draw() {
    DrawChooserBox(kReportBox, "Choose a Report:", false);
    m_buttons.DeleteAll();
    // Rows are 25 apart: the first button takes y 220..240 and the tenth 445..465, just above Back
    // at 472. An eleventh would run into Back unless kReportBox grows.
    int top = 220;
    for (const ReportButton& r : kReports) {
        m_buttons.Add(new CButton(325, top, 475, top + 20, r.id, 0, r.caption));
        top += 25;
    }
    FinishChooserDraw(kReportBox, m_buttons, m_focusIndex);
}

int CTeamReportsScreen::Run() { return RunChooserLoop(m_buttons, m_focusIndex); }
void CTeamReportsScreen::FocusNext() { FocusNextButton(m_buttons, m_focusIndex); }
void CTeamReportsScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focusIndex); }
void CTeamReportsScreen::PressFocused() { PressFocusedButton(m_buttons, m_focusIndex); }
void CTeamReportsScreen::CheckClick() { CheckClickButtons(m_buttons); }

int ChooseTeamReport() {
    CTeamReportsScreen* chooser = new CTeamReportsScreen;
    const int report = chooser->Run();
    delete chooser;
    return report;
}

// ---------------------------------------------------------------------------
// Roster level chooser

CChooseLevelScreen::CChooseLevelScreen(const CString& title, bool allowActive, bool allowAaa, bool allowAa, bool allowA)
    : m_title(title), m_allowActive(allowActive ? 1 : 0), m_allowAaa(allowAaa ? 1 : 0), m_allowAa(allowAa ? 1 : 0),
      m_allowA(allowA ? 1 : 0) {
    Draw();
}

CChooseLevelScreen::~CChooseLevelScreen() { m_buttons.DeleteAll(); }

void CChooseLevelScreen::Draw() {
    DrawChooserBox(kSmallBox, m_title, false);
    m_buttons.DeleteAll();
    // In level order, so that allowed[level - 1] belongs to the level; it must match
    // kLevelCaptions.
    const unsigned char allowed[4] = {m_allowActive, m_allowAaa, m_allowAa, m_allowA};
    int x = 260;
    for (int level = 1; level <= 4; ++level) {
        if (!allowed[level - 1]) continue;
        m_buttons.Add(new CButton(x, 325, x + 50, 350, level, 0, kLevelCaptions[level - 1]));
        // Moves on only after a button is made, so the levels offered close up to the left: with
        // only AAA and A allowed they stand at x 260..310 and 320..370, with ids 2 and 4.
        x += 60;
    }
    FinishChooserDraw(kSmallBox, m_buttons, m_focusIndex);
}

int CChooseLevelScreen::Run() { return RunChooserLoop(m_buttons, m_focusIndex); }
void CChooseLevelScreen::FocusNext() { FocusNextButton(m_buttons, m_focusIndex); }
void CChooseLevelScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focusIndex); }
void CChooseLevelScreen::PressFocused() { PressFocusedButton(m_buttons, m_focusIndex); }
void CChooseLevelScreen::CheckClick() { CheckClickButtons(m_buttons); }

int ChooseRosterLevel(const CString& title, bool allowActive, bool allowAaa, bool allowAa, bool allowA) {
    CChooseLevelScreen* chooser = new CChooseLevelScreen(title, allowActive, allowAaa, allowAa, allowA);
    const int level = chooser->Run();
    delete chooser;
    return level;
}
