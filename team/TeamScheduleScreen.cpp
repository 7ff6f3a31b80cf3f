/*
 * Shows one month of a team's games as a calendar page and lets the user change the month or open
 * a box score. Draw reads the schedule day by day, picks out the team's games and places them by
 * weekday, adding a button for each played one. Run polls mouse and keys, which leave the id of
 * the pressed button in g_pressedCommand, and turns that id into a month change, a box score or
 * the way out. The two meet in m_month: Run changes it, and Draw makes the page and its buttons
 * again from it.
 */
#include "team/TeamScheduleScreen.h"

#include <memory>

#include "data/League.h"
#include "data/Schedule.h"
#include "data/Team.h"
#include "gamescreen/BoxScoreViewer.h"
#include "platform/input/InputSource.h"
#include "team/TeamScreenCommon.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

namespace {

void Text(int x, int y, const CString& text, int color) {
    SetTextColorIndex(color);
    DrawTextAt(x, y, text);
}

// Entry 0 is a filler, so that months 1 to 12 index the table directly.
const int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

}  // namespace

int DaysInMonth(int month) { return month >= 1 && month <= 12 ? kDays[month] : 0; }

// Adds the lengths of the earlier months to the day: 1 March gives 1 + 31 + 28 = 60. The check has
// to come first because kDays is indexed by the month; 29 February fails it and gives 1.
int DayOfYear(int dayOfMonth, int month) {
    if (month < 1 || month > 12 || dayOfMonth < 1 || dayOfMonth > kDays[month]) return 1;
    int day = dayOfMonth;
    for (int m = 1; m < month; ++m) day += kDays[m];
    return day;
}

int WeekdayColumnX(int weekday) { return (weekday == 7 ? 0 : weekday) * 100 + 50; }

CTeamScheduleScreen::CTeamScheduleScreen(CTeam* team) : m_team(team) {
    // Set before Draw, which reads it; the league must be loaded by now.
    m_month = g_league->m_month;
    Draw();
}

CTeamScheduleScreen::~CTeamScheduleScreen() { m_buttons.DeleteAll(); }

void CTeamScheduleScreen::Draw() {
    DrawTeamScreenFrame(TeamText(m_team->m_city, 50) + " Schedule");
    SetTextAlignment(0);
    DrawShadowText(310, 10, "Displayed Month :" + MonthName(m_month));
    // The three fixed buttons go in first and the box score buttons after them, so m_buttons[0]
    // exists even in a month without games.
    m_buttons.DeleteAll();
    m_buttons.Add(new CButton(1, 570, 300, 600, 1, 0, "Show Next Month"));
    m_buttons.Add(new CButton(300, 570, 600, 600, 2, 0, "Show Previous Month"));
    m_buttons.Add(new CButton(600, 570, 799, 600, ID_BACK, 0, "Back"));

    g_colorIndex = 1;
    DrawFrame(50, 100, 750, 520);
    for (int y = 100; y <= 450; y += 70) DrawLine(50, y, 750, y);
    for (int x = 50; x <= 750; x += 100) DrawLine(x, 100, x, 520);
    static const char* const kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    for (int column = 0; column < 7; ++column) {
        BlitSurface(g_bmpSback1, column * 100 + 52, 70, 95, 20, 0);
        SelectFontIndex(3);
        SetTextColorIndex(6);
        SetTextAlignment(6);
        DrawShadowText(column * 100 + 100, 70, kWeekdays[column]);
    }

    const int team = m_team->m_number;
    auto day = std::make_unique<CScheduleDay>();
    int y = 100;
    for (int d = 1; d <= DaysInMonth(m_month); ++d) {
        // A day that cannot be read shows empty, not the day before it.
        *day = CScheduleDay();
        day->Load(DayOfYear(d, m_month));
        const int x = WeekdayColumnX(day->m_weekday);
        BlitSurface(g_bmpSchedb1, x + 1, y + 1, 99, 69, 0);
        SelectFontIndex(6);
        SetTextAlignment(0);
        Text(x + 3, y + 2, IntToText(d), 0);
        SelectFontIndex(1);
        for (const CScheduledGame& game : day->m_games) {
            const bool home = game.m_homeTeam == team;
            if (!home && game.m_visitorTeam != team) continue;
            auto opponent = std::make_unique<CTeam>();
            opponent->Load(home ? game.m_visitorTeam : game.m_homeTeam);
            Text(x + 5, y + 17, CString(home ? "vs" : "at") + " " + TeamText(opponent->m_abbreviation, 5), 0);
            if (game.m_played) {
                const int ours = home ? game.m_homeRuns : game.m_visitorRuns;
                const int theirs = home ? game.m_visitorRuns : game.m_homeRuns;
                CString line = CString(ours > theirs ? "Win " : "Loss ") + IntToText(ours) + "-" + IntToText(theirs);
                // Innings are named only past the ninth: a 5 to 4 win in eleven reads "Win 5-4
                // (11)".
                if (game.m_innings > 9) line += " (" + IntToText(game.m_innings) + ")";
                Text(x + 5, y + 32, line, ours > theirs ? 3 : 2);
                // The offset of 1000 keeps game ids apart from the month commands 1 and 2. Run
                // takes it off again and accepts 1000 to 8999, so game ids 0 to 7999 can be
                // opened.
                m_buttons.Add(new CButton(x + 5, y + 50, x + 95, y + 68, game.m_gameId + 1000, 0, "Box Scores"));
            }
        }
        // Weekday 6 is Saturday, the last column, so the next day starts a row 70 lower. The grid
        // has six rows, enough for 31 days that begin on a Saturday.
        if (day->m_weekday == 6) y += 70;
    }
    PresentBackBuffer();
    m_buttons[0]->ShowFocus();
    m_focus = 0;
    ShowMouse();
}

void CTeamScheduleScreen::FocusNext() { FocusNextButton(m_buttons, m_focus); }
void CTeamScheduleScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focus); }
void CTeamScheduleScreen::PressFocused() { PressFocusedButton(m_buttons, m_focus); }
void CTeamScheduleScreen::CheckClick() { CheckClickButtons(m_buttons); }

void CTeamScheduleScreen::Run() {
    CWaitingScreen waiting("CTeamScheduleScreen");
    WaitMouseRelease();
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
        if (command == 1 || command == 2) {
            // The month stops at December and January instead of wrapping into another year.
            if (command == 1 && m_month < 12) ++m_month;
            if (command == 2 && m_month > 1) --m_month;
            Draw();
        } else if (command >= 1000 && command <= 8999) {
            auto viewer = std::make_unique<CBoxScoreViewer>(command - 1000, true, "");
            viewer->Run();
            viewer.reset();
            Draw();
        }
    }
}
