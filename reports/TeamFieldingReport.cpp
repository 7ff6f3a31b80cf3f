/*
 * Prints one table for each fielding position 1 to 9, listing the players of the organisation who
 * have fielded there this season. WriteTeamFieldingReport opens the report, fills m_roster through
 * LoadOrganization and runs through the same list once for each position, so a player who fielded
 * at three positions has a row in three tables.
 */
#include "reports/TeamFieldingReport.h"

#include <cstdio>

#include "data/Player.h"
#include "data/Team.h"
#include "reports/ReportFile.h"
#include "reports/ReportTeams.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"

void WriteTeamFieldingReport(CTeam* team) {
    FILE* file = OpenReportFile();
    // Returning here comes before LoadOrganization, so a report that cannot be opened leaves
    // m_roster as it was.
    if (!file) return;
    team->LoadOrganization();
    fputs("\n", file);
    fputs("6  " + FieldText(team->m_city) + " Fielding Report :\n", file);
    fputs("\n", file);
    for (int position = 1; position <= 9; ++position) {
        fputs("~\n", file);
        fputs("6   " + PositionName(position) + "\n", file);
        fputs(CString("6   Name              G  GS   PO   A   TC  DP  E   PCT") +
                  (position == 2 ? " PB SBA TO  PCT" : " Def.Inn.") + "\n",
              file);
        for (int i = 0; i < team->m_roster.GetSize(); ++i) {
            const CPlayer& p = *team->m_roster.GetAt(i);
            // The fielding lines are indexed by the position number itself, so entry 0 is not read
            // here.
            const CFieldingLine& f = p.m_seasonFielding[position];
            if (f.m_games == 0) continue;
            CString row = PlayerCellText(p, 31) + ColumnText(IntToText(f.m_games), 3) +
                          ColumnText(IntToText(f.m_gamesStarted), 3) + ColumnText(IntToText(f.m_putouts), 4) +
                          ColumnText(IntToText(f.m_assists), 3) + ColumnText(IntToText(f.m_totalChances), 4) +
                          ColumnText(IntToText(f.m_doublePlays), 3) + ColumnText(IntToText(f.m_errors), 2) +
                          ColumnText(FormatFixed(f.m_fieldingPct, 3), 5);
            // This test must match the one in the heading. Position 2 gets four columns in place
            // of innings; elsewhere 45 innings and 2 thirds print as 45.2.
            if (position == 2)
                row += ColumnText(IntToText(f.m_passedBalls), 2) + ColumnText(IntToText(f.m_stealAttempts), 3) +
                       ColumnText(IntToText(f.m_runnersThrownOut), 2) +
                       ColumnText(FormatFixed(f.m_caughtStealingPct * 100, 1), 4);
            else
                row += ColumnText(IntToText(f.m_innings) + "." + IntToText(f.m_thirds), 6);
            fputs(row + "\n", file);
        }
    }
    fclose(file);
}
