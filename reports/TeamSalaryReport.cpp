/*
 * Prints a team's contracts in three lists: the current ones, the signed extensions, and the
 * players whose contract ends this season with nothing to follow. The organisation is loaded and
 * sorted once by salary, and all three passes read that one order, so the sort must come before
 * them and m_roster must not be reloaded in between.
 */
#include "reports/TeamSalaryReport.h"

#include <cstdio>

#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "reports/ReportFile.h"
#include "reports/ReportTeams.h"
#include "ui/Comparators.h"
#include "ui/helpers/Helpers.h"

namespace {

CString NameCell(const CPlayer& p) {
    CString cell = "3   " + FieldText(p.m_firstName).Left(1) + " " + FieldText(p.m_lastName);
    PadRight(cell, 18);
    return cell;
}

CString Money(int amount) {
    return "$ " + FormatThousands(amount);
}

bool UnderContract(const CPlayer& p) {
    return p.m_contract.m_bigLeague != 0;
}

}  // namespace

void WriteTeamSalaryReport(CTeam* team) {
    FILE* file = OpenReportFile();
    if (!file) return;
    team->LoadOrganization();
    g_sortDescending = 1;
    team->m_roster.Sort(LessBySalary);
    const CPlayerArray& list = team->m_roster;
    fputs("\n", file);
    fputs("6  " + FieldText(team->m_city) + " Salary Report :\n", file);
    fputs("\n6   Name                   Salary   Through       Left\n\n", file);
    for (int i = 0; i < list.GetSize(); ++i) {
        const CPlayer& p = *list.GetAt(i);
        if (!UnderContract(p)) continue;
        const int years = p.m_contract.m_years;
        CString left;
        // A contract in its last year reads Automatic below 4 years of experience and NONE from 4
        // up. Longer ones show the years after this one, so 3 years print as 2 year(s).
        if (years == 1 && p.m_experience < 4)
            left = "Automatic";
        else if (years == 1)
            left = "NONE";
        else
            left = IntToText(years - 1) + " year(s)";
        // The current season counts as the first contract year: 3 years in season 2000 run through
        // 3 + 2000 - 1, or 2002.
        fputs(NameCell(p) + PadLeft(Money(p.m_contract.m_salary), 15) + "      " +
                  PadLeft(IntToText(years + g_league->m_year - 1), 4) + " " + PadLeft(left, 10) + "\n",
              file);
    }
    fputs("\n6  Extensions Signed :\n\n6   Name                   Salary     Years\n\n", file);
    for (int i = 0; i < list.GetSize(); ++i) {
        const CPlayer& p = *list.GetAt(i);
        if (p.m_extension.m_salary <= 0) continue;
        fputs(NameCell(p) + PadLeft(Money(p.m_extension.m_salary), 15) + "      " +
                  PadLeft(IntToText(p.m_extension.m_years), 4) + " \n",
              file);
    }
    fputs("\n6  Free Agents after this season :\n\n6   Name\n\n", file);
    for (int i = 0; i < list.GetSize(); ++i) {
        const CPlayer& p = *list.GetAt(i);
        // These are the rows marked NONE above, less the players who have signed an extension.
        if (UnderContract(p) && p.m_contract.m_years == 1 && p.m_experience >= 4 && p.m_extension.m_salary == 0)
            fputs(NameCell(p) + "\n", file);
    }
    fclose(file);
}
