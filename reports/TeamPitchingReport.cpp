/*
 * Prints the pitching of the active roster: four season tables, one table against right-handed and
 * one against left-handed batters, then a table for each split the season has reached. Each season
 * table pairs a heading with a function that builds a row's cells; WriteSeasonTable walks
 * m_roster, writes the name cell and calls that function. WriteTeamPitchingReport must load the
 * active roster first, as the tables read m_roster as it stands. A heading and the cell widths
 * that go under it are set in different places and have to be changed together.
 */
#include "reports/TeamPitchingReport.h"

#include <cstdio>

#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "reports/ReportFile.h"
#include "reports/ReportTeams.h"
#include "ui/helpers/Helpers.h"

namespace {

const char* const kTable1Header = "6   Name            ERA  W  L  S   G  GS    IP  HA   R  ER  BB   K\n";
const char* const kHandHeader = "6   Name             AB   H 2B 3B HR RBI  BB   K   AVG   OBP   SLG\n";

CString Count(int value, int width) {
    return ColumnText(IntToText(value), width);
}
CString Rate(double value, int decimals, int width) {
    return ColumnText(FormatFixed(value, decimals), width);
}

// The cells of season table 1, from the season block or a split line.
template <class Line>
CString Table1Cells(const Line& p) {
    // The template needs the same field names in CSeasonPitching and CPitchingLine. Innings are
    // joined from whole innings and thirds, so 52 and 1 print as 52.1.
    return Rate(p.m_era, 2, 5) + Count(p.m_wins, 2) + Count(p.m_losses, 2) + Count(p.m_saves, 2) + Count(p.m_games, 3) +
           Count(p.m_gamesStarted, 3) + ColumnText(IntToText(p.m_innings) + "." + IntToText(p.m_thirds), 5) +
           Count(p.m_hits, 3) + Count(p.m_runs, 3) + Count(p.m_earnedRuns, 3) + Count(p.m_walks, 3) +
           Count(p.m_strikeouts, 3);
}

// The season block keeps no RBI of its own: they are counted against right-
// and left-handed batters.
int SeasonRbiAgainst(const CPlayer& player) {
    return player.m_pitchingVsRight.m_rbiAgainst + player.m_pitchingVsLeft.m_rbiAgainst;
}

CString Table2Cells(const CPlayer& player) {
    const CSeasonPitching& p = player.m_seasonPitching;
    return Count(p.m_battersFaced, 4) + Count(p.m_atBatsAgainst, 4) + Count(p.m_hits, 3) + Count(p.m_doubles, 2) +
           Count(p.m_triples, 2) + Count(p.m_homeRuns, 2) + Count(SeasonRbiAgainst(player), 3) + Count(p.m_hitBatsmen, 2) +
           Count(p.m_stolenBasesAllowed, 2) + Count(p.m_caughtStealing, 2) + Count(p.m_wildPitches, 2) +
           Count(p.m_balks, 2) + Count(p.m_doublePlaysInduced, 2);
}

CString Table3Cells(const CPlayer& player) {
    const CSeasonPitching& p = player.m_seasonPitching;
    // The save percentage is multiplied by 100 here, so .8 prints as 80.0, while the complete-game
    // and quality-start percentages are printed as stored.
    return Count(p.m_completeGames, 2) + Rate(p.m_completeGamePct, 1, 5) + Count(p.m_shutouts, 3) +
           Count(p.m_qualityStarts, 2) + Rate(p.m_qualityStartPct, 1, 4) + Count(p.m_saveOpportunities, 3) +
           Count(p.m_blownSaves, 2) + Rate(p.m_savePct * 100, 1, 5) + Count(p.m_reliefAppearances, 3) +
           Count(p.m_gamesFinished, 2) + Rate(p.m_componentEra, 2, 5);
}

CString Table4Cells(const CPlayer& player) {
    const CSeasonPitching& p = player.m_seasonPitching;
    return Rate(p.m_baserunnersPer9, 1, 4) + Rate(p.m_hitsPer9, 1, 4) + Rate(p.m_strikeoutsPer9, 1, 4) +
           Rate(p.m_walksPer9, 1, 4) + Count(p.m_runnersLeft, 3) + Count(p.m_runnersLeftScored, 3) +
           Rate(p.m_runnersLeftScoredPct, 1, 5) + Count(p.m_inheritedRunners, 3) + Count(p.m_inheritedRunnersScored, 3) +
           Rate(p.m_inheritedRunnersScoredPct, 1, 5);
}

CString HandCells(const CPitchingLine& p) {
    return Count(p.m_atBatsAgainst, 3) + Count(p.m_hits, 3) + Count(p.m_doubles, 2) + Count(p.m_triples, 2) +
           Count(p.m_homeRuns, 2) + Count(p.m_rbiAgainst, 3) + Count(p.m_walks, 3) + Count(p.m_strikeouts, 3) +
           Rate(p.m_averageAgainst, 3, 5) + Rate(p.m_onBasePctAgainst, 3, 5) + Rate(p.m_sluggingAgainst, 3, 5);
}

// Gives Table1Cells the signature WriteSeasonTable asks for: a function that takes a player, where
// the template takes one of his pitching lines.
CString SeasonTable1(const CPlayer& player) {
    return Table1Cells(player.m_seasonPitching);
}

// cells is called only for pitchers who have faced a batter, so the cell functions need no test
// for an empty season. cellWidth is the width of the name cell and differs by table, from 29 to
// 32, so each call must pass the one that fits its heading.
void WriteSeasonTable(FILE* file, const CTeam& team, const char* header, int cellWidth,
                      CString (*cells)(const CPlayer&)) {
    fputs(header, file);
    for (int i = 0; i < team.m_roster.GetSize(); ++i) {
        const CPlayer& p = *team.m_roster.GetAt(i);
        if (p.m_seasonPitching.m_battersFaced == 0) continue;
        fputs(PlayerCellText(p, cellWidth) + cells(p) + "\n", file);
    }
}

void WriteHandTable(FILE* file, const CTeam& team, bool versusRight) {
    fputs(kHandHeader, file);
    for (int i = 0; i < team.m_roster.GetSize(); ++i) {
        const CPlayer& p = *team.m_roster.GetAt(i);
        const CPitchingLine& line = versusRight ? p.m_pitchingVsRight : p.m_pitchingVsLeft;
        // Rows are chosen by at-bats here, where the other tables go by batters faced.
        if (line.m_atBatsAgainst == 0) continue;
        fputs(PlayerCellText(p, 32) + HandCells(line) + "\n", file);
    }
}

struct SplitSection {
    const char* title;
    int split;
};
// The order is a rule: from row 4 on, the row number is the month, 4 for March/April up to 9 for
// September/October, and the loop in WriteTeamPitchingReport counts on that. The first four rows
// are not tied to a month.
const SplitSection kSplits[] = {
    {"6   At Home :\n", CPlayer::SPLIT_PITCHING_HOME}, {"6   Away :\n", CPlayer::SPLIT_PITCHING_AWAY},
    {"6   This Week :\n", CPlayer::SPLIT_THIS_WEEK},    {"6   Last Week :\n", CPlayer::SPLIT_LAST_WEEK},
    {"6   March/April :\n", CPlayer::SPLIT_MAR_APR},    {"6   May :\n", CPlayer::SPLIT_MAY},
    {"6   June :\n", CPlayer::SPLIT_JUNE},              {"6   July :\n", CPlayer::SPLIT_JULY},
    {"6   August :\n", CPlayer::SPLIT_AUGUST},          {"6   September/October :\n", CPlayer::SPLIT_SEP_OCT},
};

}  // namespace

void WriteTeamPitchingReport(CTeam* team) {
    FILE* file = OpenReportFile();
    if (!file) return;
    team->LoadActiveRoster();
    fputs("\n", file);
    fputs("6  " + FieldText(team->m_city) + " Pitching Report :\n", file);
    fputs("\n", file);
    WriteSeasonTable(file, *team, kTable1Header, 29, SeasonTable1);
    fputs("\n", file);
    WriteSeasonTable(file, *team, "6   Name             BF   AB  HA 2B 3B HR RBI HP SB CS WP BK GDP\n", 30, Table2Cells);
    fputs("\n", file);
    WriteSeasonTable(file, *team, "6   Name             CG   CG% SHO QS  QS% SVO BS   SV%  RA GF   ERC\n", 32, Table3Cells);
    fputs("\n", file);
    WriteSeasonTable(file, *team, "6   Name              R/9  H/9  K/9 BB/9  RL RLS  RLS%  IR IRS  IRS%\n", 32, Table4Cells);
    fputs("~\n", file);
    fputs("6  VS RHB :\n\n", file);
    WriteHandTable(file, *team, true);
    fputs("6  VS LHB :\n\n", file);
    WriteHandTable(file, *team, false);
    // last is the highest row of kSplits to print. In June, month 6, rows 0 to 6 give home, away,
    // both weeks, March/April, May and June; from September on it stays at 9, the last row.
    const int last = g_league->m_month < 9 ? g_league->m_month : 9;
    for (int k = 0; k <= last && k < 10; ++k) {
        fputs("\n~\n", file);
        fputs(kSplits[k].title, file);
        fputs("\n", file);
        fputs(kTable1Header, file);
        for (int i = 0; i < team->m_roster.GetSize(); ++i) {
            const CPlayer& p = *team->m_roster.GetAt(i);
            // The split number is looked up in kSplits, so the order of the headings need not be
            // the order of m_pitchingSplits.
            const CPitchingLine& line = p.m_pitchingSplits[kSplits[k].split];
            if (line.m_battersFaced == 0) continue;
            fputs(PlayerCellText(p, 29) + Table1Cells(line) + "\n", file);
        }
    }
    fclose(file);
}
