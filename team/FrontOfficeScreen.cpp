/*
 * Paints one club's money page and lets the user change its figures in place. Draw rebuilds the
 * whole page, buttons and values together, from the CTeam the opener passed in. Run polls mouse
 * and keyboard, takes the command left in g_pressedCommand, hands a known one to DoCommand and
 * then draws again, so a changed figure and the totals built on it show at once. The edits go
 * straight into that CTeam, and nothing here saves it. The two revenue-per-game functions stand
 * outside the class and need no screen.
 */
#include "team/FrontOfficeScreen.h"

#include <climits>
#include <memory>

#include "data/Globals.h"
#include "data/League.h"
#include "data/Team.h"
#include "platform/crt/Convert.h"
#include "platform/input/InputSource.h"
#include "reports/FinancialReports.h"
#include "reports/TeamSalaryReport.h"
#include "team/TeamScreenCommon.h"
#include "team/UpcomingFreeAgentsScreen.h"
#include "ui/ReportViewer.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

namespace {

constexpr int kFixed = 5;  // the caption of a figure the game keeps

// The totals of four 32-bit fields can pass 32 bits; they are shown held to
// the range of the number the report writes.
CString Thousands(long long amount) {
    // Both limits are tested while the amount is still 64 bits wide, because the cast below could
    // not hold it. An income of 2,400,000,000 is shown as 2,147,483,647.
    if (amount > INT_MAX) amount = INT_MAX;
    if (amount < INT_MIN) amount = INT_MIN;
    return FormatThousands(static_cast<int>(amount));
}
CString Money(long long amount) { return "$ " + Thousands(amount); }

// Sets font, colour and alignment on every call, since these are drawing state shared with
// Heading, which uses another alignment. Calls to the two can therefore be mixed in any order.
void Value(int x, int y, const CString& text) {
    SelectFontIndex(5);
    SetTextColorIndex(1);
    SetTextAlignment(2);
    DrawTextAt(x, y, text);
}

void Heading(int x, int y, const CString& text) {
    SelectFontIndex(5);
    SetTextColorIndex(1);
    SetTextAlignment(0);
    DrawTextAt(x, y, text);
}

// The line colour goes through g_colorIndex and stays at 2 afterwards.
void Rule(int x1, int x2, int y) {
    g_colorIndex = 2;
    DrawLine(x1, y, x2, y);
}

// The typed figures: the command, its prompt and the field it sets.
struct TypedFigure {
    int command;
    const char* prompt;
    int32_t& (*field)(CTeam& team);
};
// Each row returns a reference to the team's own field, so DoCommand can pass it on to be filled
// without a case per figure. A new row also needs a button with the same id in Draw and that id in
// Run's kCommands, or the command never gets here.
const TypedFigure kTyped[] = {
    {28, "Enter Cash Amount :", [](CTeam& t) -> int32_t& { return t.m_cash; }},
    {30, "Enter Attendance :", [](CTeam& t) -> int32_t& { return t.m_lastYearAttendance; }},
    {31, "Enter Attendance Rev. :", [](CTeam& t) -> int32_t& { return t.m_lastYearAttendanceRevenue; }},
    {32, "Enter Broadcast Rev. :", [](CTeam& t) -> int32_t& { return t.m_lastYearBroadcasting; }},
    {33, "Enter Merchandising Rev. :", [](CTeam& t) -> int32_t& { return t.m_lastYearMerchandising; }},
    {34, "Enter Payroll :", [](CTeam& t) -> int32_t& { return t.m_lastYearPayroll; }},
    {35, "Enter Play-Off Revenue :", [](CTeam& t) -> int32_t& { return t.m_lastYearPlayoffRevenue; }},
};

// Both report commands show the same file name, so the report has to be written before this is
// called.
void ShowReport(const CString& title) {
    auto viewer = std::make_unique<CReportViewer>(ShownFilePath("report.txt"), title);
    viewer->Run();
}

}  // namespace

long long RevenuePerHomeGame(const CTeam& team) {
    // Only home games count, as wins plus losses at home. With 30 wins, 20 losses and 5,000,000 of
    // gate revenue the result is 100,000; with no home game yet the division is skipped.
    const int games = team.m_homeWins + team.m_homeLosses;
    if (games <= 0) return team.m_attendanceRevenue;
    return RoundHalfUp(static_cast<double>(team.m_attendanceRevenue) / games);
}

long long LastYearRevenuePerHomeGame(const CTeam& team, int gamesPerSeason) {
    if (gamesPerSeason <= 0) return team.m_lastYearAttendanceRevenue;
    // Dividing by 2.0 keeps the half game of an odd schedule. For 162 games the divisor is 81, so
    // 8,100,000 gives 100,000.
    return RoundHalfUp(team.m_lastYearAttendanceRevenue / (gamesPerSeason / 2.0));
}

// The first painting happens here, because Run draws only after it has carried out a command.
CFrontOfficeScreen::CFrontOfficeScreen(CTeam* team) : m_team(team) { Draw(); }

CFrontOfficeScreen::~CFrontOfficeScreen() { m_buttons.DeleteAll(); }

void CFrontOfficeScreen::Draw() {
    DrawTeamScreenFrame("Front Office");
    // Draw runs again after each command and adds a full set of buttons, so the previous set has
    // to go first. Otherwise the old buttons would pile up in the array.
    m_buttons.DeleteAll();
    auto button = [&](int id, const char* caption, int x1, int y1, int x2, int y2) {
        m_buttons.Add(new CButton(x1, y1, x2, y2, id, 0, caption));
    };
    button(1, "Player Salaries", 1, 570, 200, 600);
    button(2, "Financial Report", 200, 570, 400, 600);
    button(3, "Possible Free Agents", 400, 570, 600, 600);
    button(ID_BACK, "Back", 600, 570, 800, 600);

    BlitSurface(g_bmpSchedb1, 250, 80, 300, 55, 0);
    button(10, "Team Market :", 260, 85, 380, 105);
    button(11, "Fan Loyalty :", 260, 110, 380, 130);
    Heading(390, 87, SizeWord(m_team->m_market));
    Heading(390, 112, RatingWord(m_team->m_fanLoyalty));

    const CTeam& t = *m_team;
    BlitSurface(g_bmpSchedb1, 50, 150, 340, 280, 0);
    Heading(60, 153, IntToText(g_league->m_year) + " Finances :");
    // The cast on the first field makes the whole sum 64 bits wide. Casting only the finished sum
    // would come too late to prevent an overflow.
    const long long income = static_cast<long long>(t.m_attendanceRevenue) + t.m_merchandisingRevenue +
                             t.m_playoffRevenue + t.m_broadcastingRevenue;
    button(kFixed, "Total Attendance :", 60, 175, 220, 195);
    Value(360, 178, Thousands(t.m_attendance));
    button(kFixed, "Attendance Revenue:", 60, 200, 220, 220);
    Value(360, 203, Money(t.m_attendanceRevenue));
    button(kFixed, "Att. Revenue/Game :", 60, 225, 220, 245);
    Value(360, 228, Money(RevenuePerHomeGame(t)));
    button(kFixed, "Broadcasting Revenue :", 60, 250, 220, 270);
    Value(360, 253, Money(t.m_broadcastingRevenue));
    button(kFixed, "Merchandising Revenue :", 60, 275, 220, 295);
    Value(360, 278, Money(t.m_merchandisingRevenue));
    button(kFixed, "Play-Offs Revenue :", 60, 300, 220, 325);
    Value(360, 303, Money(t.m_playoffRevenue));
    Rule(55, 385, 330);
    button(kFixed, "Total Income :", 60, 335, 220, 355);
    Value(360, 338, Money(income));
    button(kFixed, "Payroll :", 60, 356, 220, 375);
    Value(360, 358, Money(t.GetPayroll()));
    button(kFixed, "Player Expenses so far :", 60, 376, 220, 395);
    Value(360, 378, Money(t.m_playerExpenses));
    Rule(55, 385, 400);
    button(28, "Cash :", 60, 405, 220, 425);
    Value(360, 408, Money(t.m_cash));

    BlitSurface(g_bmpSchedb1, 410, 150, 340, 280, 0);
    Heading(420, 153, "Last Year Finances :");
    const long long lastIncome = static_cast<long long>(t.m_lastYearAttendanceRevenue) + t.m_lastYearMerchandising +
                                 t.m_lastYearBroadcasting + t.m_lastYearPlayoffRevenue;
    button(30, "Total Attendance :", 420, 175, 580, 195);
    Value(730, 178, Thousands(t.m_lastYearAttendance));
    button(31, "Attendance Revenue:", 420, 200, 580, 220);
    Value(730, 203, Money(t.m_lastYearAttendanceRevenue));
    button(kFixed, "Att. Revenue/Game :", 420, 225, 580, 245);
    Value(730, 228, Money(LastYearRevenuePerHomeGame(t, g_league->m_gamesPerSeason)));
    button(32, "Broadcasting Revenue :", 420, 250, 580, 270);
    Value(730, 253, Money(t.m_lastYearBroadcasting));
    button(33, "Merchandising Revenue :", 420, 275, 580, 295);
    Value(730, 278, Money(t.m_lastYearMerchandising));
    button(35, "Play-Offs Revenue :", 420, 300, 580, 320);
    Value(730, 303, Money(t.m_lastYearPlayoffRevenue));
    Rule(415, 745, 330);
    button(kFixed, "Total Income :", 420, 335, 580, 355);
    Value(730, 338, Money(lastIncome));
    button(34, "Payroll :", 420, 356, 580, 375);
    Value(730, 358, Money(t.m_lastYearPayroll));
    Rule(415, 745, 380);
    button(kFixed, "Revenue +/- :", 420, 385, 580, 405);
    // This is the one figure on the page worked out by subtraction, so it drops below zero when
    // last year's payroll exceeds the income: 50,000,000 against 60,000,000 gives -10,000,000.
    Value(730, 388, Money(lastIncome - t.m_lastYearPayroll));

    BlitSurface(g_bmpSchedb1, 300, 450, 200, 30, 0);
    Value(480, 458, "$ " + IntToText(t.m_ticketPrice));
    button(36, "Ticket Price :", 310, 455, 430, 475);

    // The focus is an index into m_buttons, so it is set back to the first button, "Player
    // Salaries", each time the array is rebuilt.
    m_buttons[0]->ShowFocus();
    m_focus = 0;
    ShowMouse();
    PresentBackBuffer();
}

void CFrontOfficeScreen::FocusNext() { FocusNextButton(m_buttons, m_focus); }
void CFrontOfficeScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focus); }
void CFrontOfficeScreen::PressFocused() { PressFocusedButton(m_buttons, m_focus); }
void CFrontOfficeScreen::CheckClick() { CheckClickButtons(m_buttons); }

// Reports and the free-agents popup run to their end inside this call. The steps for market,
// loyalty and ticket price write the next value of their table back to the team. Typed figures
// fall through the switch to the table below.
void CFrontOfficeScreen::DoCommand(int command) {
    switch (command) {
    case 1:
        WriteTeamSalaryReport(m_team);
        ShowReport(TeamText(m_team->m_city, 50) + " Salaries");
        return;
    case 2:
        WriteTeamFinancialReport(m_team);
        ShowReport(TeamText(m_team->m_city, 50) + " Financials");
        return;
    case 3: {
        auto popup = std::make_unique<CUpcomingFreeAgentsScreen>(m_team);
        popup->Run();
        return;
    }
    case kFixed: ShowMessage("This cannot be edited !", ""); return;
    case 10: m_team->m_market = static_cast<uint8_t>(CTeam::kMarkets.Next(m_team->m_market)); return;
    case 11: m_team->m_fanLoyalty = static_cast<uint8_t>(CTeam::kFanLoyalties.Next(m_team->m_fanLoyalty)); return;
    case 36: m_team->m_ticketPrice = CTeam::kTicketPrices.Next(m_team->m_ticketPrice); return;
    default: break;
    }
    for (const TypedFigure& figure : kTyped) {
        if (figure.command != command) continue;
        // The field itself is passed by reference, so the entry lands directly in the team and
        // there is no copy to write back.
        InputWhole(figure.prompt, "", figure.field(*m_team));
    }
}

void CFrontOfficeScreen::Run() {
    CWaitingScreen waiting("CFrontOfficeScreen");
    for (;;) {
        // Cleared on every round so that a command from an earlier round is not carried out twice.
        g_pressedCommand = 0;
        PollMouse();
        if (g_mouseCursor.IsLeftDown()) CheckClick();
        HandleButtonKey(TakeKeyDown(), m_buttons, m_focus);
        const int command = g_pressedCommand;
        if (command == ID_BACK) {
            // Cleared before leaving so that the screen underneath does not find this Back and
            // close as well.
            g_pressedCommand = 0;
            return;
        }
        // Only the ids listed here reach DoCommand; any other value is ignored and the loop goes
        // on polling.
        static const int kCommands[] = {1, 2, 3, kFixed, 10, 11, 28, 30, 31, 32, 33, 34, 35, 36};
        for (int c : kCommands) {
            if (c == command) {
                DoCommand(command);
                g_pressedCommand = 0;
                // The command may have painted over the page or changed a figure, so everything is
                // drawn afresh. This also moves the focus back to the first button.
                Draw();
                break;
            }
        }
    }
}
