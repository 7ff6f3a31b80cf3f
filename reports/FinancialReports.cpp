/*
 * Writes a team's attendance and money figures as text, this season beside last year in
 * parentheses. Both public functions open the report file, send each team through
 * WriteFinanceBlock and close the file again; if it cannot be opened they return without writing.
 * One prints the team it is handed, the other loads each team of the league by number. The
 * league's settings are read through g_league, which must be set beforehand.
 */
#include "reports/FinancialReports.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "data/League.h"
#include "data/Team.h"
#include "reports/ReportFile.h"
#include "reports/ReportTeams.h"
#include "game/InjuryText.h"
#include "team/PositionGroups.h"
#include "team/RosterLevels.h"
#include "ui/helpers/Helpers.h"

namespace {

const char* const kRule = "3    ---------------------------------------------- \n";

CString TwoFigures(const char* label, int now, int lastYear) {
    return CString(label) + FormatThousands(now) + " (" + FormatThousands(lastYear) + ")\n";
}

// Home games played so far are wins plus losses at home. Before the first one the result is 0,
// which avoids a division by zero; 1000000 over 40 games gives 25000.
int PerHomeGame(int amount, const CTeam& team) {
    const int homeGames = team.m_homeWins + team.m_homeLosses;
    return homeGames > 0 ? RoundHalfUp(static_cast<double>(amount) / homeGames) : 0;
}

// Last year's home games are taken as half of this league's season; a league
// without games per season has no per-game figure to give.
int PerLastYearGame(int amount) {
    if (g_league->m_gamesPerSeason <= 0) return 0;
    // Dividing by 2.0 keeps the half game of an odd season length: 162 games give 81, 163 give
    // 81.5.
    return RoundHalfUp(amount / (g_league->m_gamesPerSeason / 2.0));
}

void WriteFinanceBlock(FILE* file, const CTeam& t) {
    fputs("6   " + FieldText(t.m_city) + " This Season (Last Year):\n", file);
    fputs(TwoFigures("3    Attendance            : ", t.m_attendance, t.m_lastYearAttendance), file);
    fputs(TwoFigures("3    Attendance/Game       : ", PerHomeGame(t.m_attendance, t),
                     PerLastYearGame(t.m_lastYearAttendance)),
          file);
    fputs(kRule, file);
    fputs(TwoFigures("3    Attendance Revenue    : $ ", t.m_attendanceRevenue, t.m_lastYearAttendanceRevenue), file);
    fputs(TwoFigures("3    Revenue/Game          : $ ", PerHomeGame(t.m_attendanceRevenue, t),
                     PerLastYearGame(t.m_lastYearAttendanceRevenue)),
          file);
    fputs(TwoFigures("3    Broadcast Revenue     : $ ", t.m_broadcastRevenue, t.m_lastYearBroadcastRevenue), file);
    fputs(TwoFigures("3    Merchandising Revenue : $ ", t.m_merchandisingRevenue, t.m_lastYearMerchandisingRevenue),
          file);
    fputs(TwoFigures("3    Play-Offs Revenue     : $ ", t.m_playoffRevenue, t.m_lastYearPlayoffRevenue), file);
    fputs(kRule, file);
    // Play-offs money stays out of the totals, in both columns.
    const int revenue = t.m_attendanceRevenue + t.m_broadcastRevenue + t.m_merchandisingRevenue;
    const int lastRevenue =
        t.m_lastYearAttendanceRevenue + t.m_lastYearBroadcastRevenue + t.m_lastYearMerchandisingRevenue;
    fputs(TwoFigures("3    Total Revenue         : $ ", revenue, lastRevenue), file);
    // The payroll is capped at INT32_MAX before the cast because TwoFigures takes an int: a
    // payroll of 3000000000 is printed as 2147483647 instead of wrapping.
    fputs(TwoFigures("3    Payroll               : $ ", static_cast<int>(std::min<long long>(t.GetPayroll(), INT32_MAX)), t.m_lastYearPayroll), file);
    // This season's balance takes off m_playerExpenses, not the payroll printed above it, while
    // last year's takes off the payroll shown.
    fputs(TwoFigures("3    Total + / -           : $ ", revenue - t.m_playerExpenses, lastRevenue - t.m_lastYearPayroll),
          file);
    fputs(kRule, file);
    fputs("3    Cash                  : $ " + FormatThousands(t.m_cash) + "\n", file);
    fputs("3    Ticket Price          : $ " + FormatThousands(t.m_ticketPrice) + "\n", file);
}

}  // namespace

void WriteTeamFinancialReport(CTeam* team) {
    FILE* file = OpenReportFile();
    if (!file) return;
    fputs("\n", file);
    WriteFinanceBlock(file, *team);
    fputs("\n", file);
    fclose(file);
}

void WriteLeagueFinancialReport() {
    FILE* file = OpenReportFile();
    if (!file) return;
    fputs("\n6  League Financial Report : \n\n\n", file);
    for (int n = 1; n <= g_league->m_teamCount; ++n) {
        // Team numbers start at 1 and run through m_teamCount. Each team is freed before the next
        // is loaded, so one at a time is held here.
        CTeam* team = new CTeam;
        team->Load(n);
        WriteFinanceBlock(file, *team);
        fputs("\n", file);
        delete team;
        fputs("\n", file);
    }
    fclose(file);
}
