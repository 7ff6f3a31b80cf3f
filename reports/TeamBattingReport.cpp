/*
 * Writes a team's batting report as a run of tables over its active roster: season counts, further
 * counts, rates, and then splits by pitcher's hand, week, month and situation. Two row writers
 * walk the roster, one for the season block and one for a chosen split, and join the player cell
 * to text from a column builder. The roster has to be loaded before any table is written, and the
 * organization is loaded again at the end.
 */
#include "reports/TeamBattingReport.h"

#include <cstdio>

#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "reports/ReportFile.h"
#include "reports/ReportTeams.h"
#include "ui/helpers/Helpers.h"

namespace {

// Both headings belong to CountColumns: this one for rows with the games column, the next for rows
// without it. A mismatch shifts the figures under the wrong titles.
const char* const kHeaderA = "6   Name            G  AB   H 2B 3B HR RBI   R  BB   K  AVG  OBP  SLG\n";
const char* const kHeaderB = "6   Name           AB   H 2B 3B HR RBI   R  BB   K  AVG  OBP  SLG\n";
// Includes the link opening. With ids of up to five digits that takes 11 characters, and the
// blanks, initial and closing mark take 6 more, so a last name of over 12 letters pushes its row
// to the right.
constexpr int kCellWidth = 29;

// The columns of table 1 from any batting line (season block or split line);
// withGames false leaves the G column out.
template <class Line>
CString CountColumns(const Line& b, bool withGames) {
    // Works for both record types because they name these fields alike; a field added here has to
    // exist in both.
    CString text;
    if (withGames) text += ColumnText(IntToText(b.m_games), 3);
    return text + ColumnText(IntToText(b.m_atBats), 3) + ColumnText(IntToText(b.m_hits), 3) +
           ColumnText(IntToText(b.m_doubles), 2) + ColumnText(IntToText(b.m_triples), 2) +
           ColumnText(IntToText(b.m_homeRuns), 2) + ColumnText(IntToText(b.m_rbi), 3) + ColumnText(IntToText(b.m_runs), 3) +
           ColumnText(IntToText(b.m_walks), 3) + ColumnText(IntToText(b.m_strikeouts), 3) +
           ColumnText(FormatFixed(b.m_average, 3), 4) + ColumnText(FormatFixed(b.m_onBasePct, 3), 4) +
           ColumnText(FormatFixed(b.m_sluggingPct, 3), 4);
}

// Column order and widths follow the "GS  PA HP" heading in WriteTeamBattingReport.
CString MoreCountColumns(const CSeasonBatting& b) {
    return ColumnText(IntToText(b.m_gamesStarted), 3) + ColumnText(IntToText(b.m_plateAppearances), 3) +
           ColumnText(IntToText(b.m_hitByPitch), 2) + ColumnText(IntToText(b.m_intentionalWalks), 2) +
           ColumnText(IntToText(b.m_catcherInterference), 2) + ColumnText(IntToText(b.m_groundedIntoDoublePlays), 3) +
           ColumnText(IntToText(b.m_gameWinningHits), 2) + ColumnText(IntToText(b.m_sacrificeHits), 2) +
           ColumnText(IntToText(b.m_sacrificeFlies), 2) + ColumnText(IntToText(b.m_totalBases), 3) +
           ColumnText(IntToText(b.m_extraBaseHits), 3) + ColumnText(IntToText(b.m_stolenBases), 2) +
           ColumnText(IntToText(b.m_caughtStealing), 2) + ColumnText(FormatFixed(b.m_stolenBasePct, 1), 4);
}

CString RateColumns(const CSeasonBatting& b) {
    return ColumnText(FormatFixed(b.m_runsCreated, 1), 5) + ColumnText(FormatFixed(b.m_runsCreatedPer27, 1), 6) +
           ColumnText(FormatFixed(b.m_totalAverage, 3), 5) + ColumnText(FormatFixed(b.m_isolatedPower, 3), 5) +
           ColumnText(FormatFixed(b.m_average, 3), 5) + ColumnText(FormatFixed(b.m_onBasePct, 3), 5) +
           ColumnText(FormatFixed(b.m_sluggingPct, 3), 5);
}

// The splits by pitcher's hand are separate fields of the player, so -1 and -2 stand for versus
// left and versus right. Any other value indexes m_battingSplits directly and has to be one of the
// SPLIT_ constants.
void WriteSplitRows(FILE* file, const CTeam& team, int split, bool withGames) {
    for (int i = 0; i < team.m_roster.GetSize(); ++i) {
        const CPlayer& p = *team.m_roster.GetAt(i);
        const CBattingLine& line = split == -1   ? p.m_battingVsLeft
                                   : split == -2 ? p.m_battingVsRight
                                                 : p.m_battingSplits[split];
        // Players without a plate appearance in this split get no row, even if they appeared in
        // games.
        if (line.m_plateAppearances == 0) continue;
        fputs(PlayerCellText(p, kCellWidth) + CountColumns(line, withGames) + "\n", file);
    }
}

// Takes the column builder as a function pointer, so the three season tables share one loop and
// list the same players in the same order.
void WriteSeasonRows(FILE* file, const CTeam& team, CString (*columns)(const CSeasonBatting&)) {
    for (int i = 0; i < team.m_roster.GetSize(); ++i) {
        const CPlayer& p = *team.m_roster.GetAt(i);
        if (p.m_seasonBatting.m_plateAppearances == 0) continue;
        fputs(PlayerCellText(p, kCellWidth) + columns(p.m_seasonBatting) + "\n", file);
    }
}

// Gives CountColumns the one-argument form that WriteSeasonRows expects.
CString SeasonCounts(const CSeasonBatting& b) {
    return CountColumns(b, true);
}

struct MonthSection {
    const char* title;
    int split;
};
// Has to stay in calendar order from April, because the report steps through it in parallel with
// the month number.
const MonthSection kMonths[] = {
    {"6   April/March :\n", CPlayer::SPLIT_MAR_APR},     {"6   May :\n", CPlayer::SPLIT_MAY},
    {"6   June :\n", CPlayer::SPLIT_JUNE},               {"6   July :\n", CPlayer::SPLIT_JULY},
    {"6   August :\n", CPlayer::SPLIT_AUGUST},           {"6   September/October :\n", CPlayer::SPLIT_SEP_OCT},
};

// The withGames flag picks both the heading and the columns, which keeps the two in agreement.
struct SituationSection {
    const char* title;
    int split;
    bool withGames;
};
const SituationSection kSituations[] = {
    {"6   At Home :\n", CPlayer::SPLIT_HOME, true},
    {"6   Away :\n", CPlayer::SPLIT_AWAY, true},
    {"6   Close/Late :\n", CPlayer::SPLIT_CLOSE_LATE, false},
    {"6   Runners in Scoring Position :\n", CPlayer::SPLIT_SCORING_POSITION, false},
    {"6   Pinch Hitting :\n", CPlayer::SPLIT_PINCH_HITTING, false},
};

}  // namespace

void WriteTeamBattingReport(CTeam* team) {
    FILE* file = OpenReportFile();
    if (!file) return;
    // Fills the roster that the row writers walk. It comes after the file check, so a failed open
    // leaves the team's list unchanged.
    team->LoadActiveRoster();
    fputs("\n", file);
    fputs("6  " + FieldText(team->m_city) + " Batting Report :\n", file);
    fputs("\n", file);
    fputs(kHeaderA, file);
    WriteSeasonRows(file, *team, SeasonCounts);
    fputs("\n6   Name           GS  PA HP IW CI GDP GW SH SF  TB EBH SB CS  SB%\n", file);
    WriteSeasonRows(file, *team, MoreCountColumns);
    fputs("\n6   Name             RC  RC/27  TAVG   ISO   AVG   OBP   SLG\n", file);
    WriteSeasonRows(file, *team, RateColumns);
    fputs("\n~\n6  Batting Splits :\n", file);
    fputs("\n6   Versus LHP :\n", file);
    fputs(kHeaderA, file);
    WriteSplitRows(file, *team, -1, true);
    fputs("\n6   Versus RHP :\n", file);
    fputs(kHeaderA, file);
    WriteSplitRows(file, *team, -2, true);
    fputs("\n", file);
    fputs("~\n6   This Week :\n", file);
    fputs(kHeaderA, file);
    WriteSplitRows(file, *team, CPlayer::SPLIT_THIS_WEEK, true);
    fputs("~\n6   Last Week :\n", file);
    fputs(kHeaderA, file);
    WriteSplitRows(file, *team, CPlayer::SPLIT_LAST_WEEK, true);
    fputs("\n", file);
    // Only the months already over: the current month's line is still growing.
    for (int month = 4, k = 0; month < g_league->m_month && month < 10; ++month, ++k) {
        fputs("~\n", file);
        // In July, month 7, the loop runs for 4, 5 and 6 and k picks the first three sections.
        // From October on it stops after 9, so k ends at 5, the last entry. Up to April nothing is
        // printed.
        fputs(kMonths[k].title, file);
        fputs(kHeaderA, file);
        WriteSplitRows(file, *team, kMonths[k].split, true);
    }
    fputs("\n", file);
    for (const SituationSection& s : kSituations) {
        fputs("~\n", file);
        fputs(s.title, file);
        fputs(s.withGames ? kHeaderA : kHeaderB, file);
        WriteSplitRows(file, *team, s.split, s.withGames);
    }
    fclose(file);
    // Replaces the active roster loaded above, so the caller does not go on with the shorter list;
    // it has to follow the last table.
    team->LoadOrganization();
}
