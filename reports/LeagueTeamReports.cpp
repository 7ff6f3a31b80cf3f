/*
 * Writes the league-wide batting, pitching and fielding tables, one line a team. The three public
 * functions differ only in heading, header line and column function, which they hand to
 * WriteLeagueTeamReport. That routine walks sub-leagues, divisions and teams and calls the column
 * function for each team.
 */
#include "reports/LeagueTeamReports.h"

#include <cstdio>

#include "data/League.h"
#include "data/Team.h"
#include "reports/ReportFile.h"
#include "reports/ReportTeams.h"
#include "ui/helpers/Helpers.h"

namespace {

// Takes one character more than the width given, so a width of 3 fills 4. The widths must agree
// with the header lines at the end of the file.
CString Column(const CString& value, int width) {
    return PadLeft(value, width) + " ";
}

CString BattingColumns(const CTeam& t) {
    const CTeamBattingTotals& b = t.m_battingTotals;
    return Column(FormatFixed(b.m_average, 3), 4) + Column(IntToText(b.m_homeRuns), 3) + Column(IntToText(b.m_runs), 4) +
           Column(IntToText(b.m_atBats), 4) + Column(IntToText(b.m_hits), 4) + Column(IntToText(b.m_doubles), 3) +
           Column(IntToText(b.m_triples), 3) + Column(IntToText(b.m_walks), 3) + Column(IntToText(b.m_strikeouts), 4) +
           Column(FormatFixed(b.m_onBasePct, 3), 4) + Column(FormatFixed(b.m_sluggingPct, 3), 4);
}

CString PitchingColumns(const CTeam& t) {
    const CTeamPitchingTotals& p = t.m_pitchingTotals;
    // ERA and average against come from the team itself, the rest from its pitching totals.
    // Innings print as whole innings, a point and the thirds: 1450 and two thirds is 1450.2.
    return Column(FormatFixed(t.m_era, 2), 4) + Column(IntToText(p.m_wins), 3) + Column(IntToText(p.m_losses), 3) +
           Column(IntToText(p.m_saves), 2) + Column(IntToText(p.m_innings) + "." + IntToText(p.m_thirds), 7) +
           Column(IntToText(p.m_hits), 4) + Column(IntToText(p.m_earnedRuns), 4) + Column(IntToText(p.m_walks), 3) +
           Column(IntToText(p.m_strikeouts), 4) + Column(FormatFixed(t.m_avgAgainst, 3), 4);
}

CString FieldingColumns(const CTeam& t) {
    const CTeamFieldingTotals& f = t.m_fieldingTotals;
    return Column(FormatFixed(f.m_fieldingPct, 3), 4) + Column(IntToText(f.m_putouts), 5) +
           Column(IntToText(f.m_assists), 5) + Column(IntToText(f.m_totalChances), 5) + Column(IntToText(f.m_errors), 3) +
           Column(IntToText(f.m_doublePlays), 3);
}

void WriteLeagueTeamReport(const char* sectionWords, const char* header, CString (*columns)(const CTeam&)) {
    FILE* file = OpenReportFile();
    if (!file) return;
    CTeamArray teams;
    for (int s = 0; s < g_league->m_subLeagueCount && s < 2; ++s) {
        const CSubLeague& sub = g_league->m_subLeagues[s];
        fputs("\n", file);
        fputs("6  " + FieldText(sub.m_name) + sectionWords + "\n", file);
        fputs(header, file);
        // Divisions run from last to first, so three of them print as 2, 1, 0. The count becomes
        // an int so that the countdown can pass below zero and stop.
        for (int d = static_cast<int>(sub.m_divisionCount) - 1; d >= 0; --d) {
            // Only indexes 0 to 3 are printed; with five divisions, index 4 is passed over.
            if (d >= 4) continue;
            // One array is reused for all divisions, and DeleteAll after the loops frees the teams
            // still in it.
            LoadDivisionTeams(teams, sub, d);
            fputs("6   " + FieldText(sub.m_divisionNames[d]) + "\n", file);
            for (int i = 0; i < teams.GetSize(); ++i) {
                const CTeam& team = *teams.GetAt(i);
                fputs(TeamLinkText(team, 11, 31) + columns(team) + "\n", file);
            }
        }
    }
    teams.DeleteAll();
    fclose(file);
}

}  // namespace

// The section words begin with a space because they are joined directly to the sub-league's name.
void WriteLeagueBattingReport() {
    WriteLeagueTeamReport(" League Batting :",
                          "3  (Name            AVG  HR  R     AB    H  2B  3B  BB    K  OBP  SLG)\n", BattingColumns);
}

void WriteLeaguePitchingReport() {
    WriteLeagueTeamReport(" League Pitching :", "3  (Name            ERA   W   L  S      IP   HA   ER  BB    K  AVG)\n",
                          PitchingColumns);
}

void WriteLeagueFieldingReport() {
    WriteLeagueTeamReport(" League Fielding :", "3  (Name            PCT    PO     A    TC   E  DP)\n", FieldingColumns);
}
