/*
 * Writes one player's page: identity and contract, then defence, then either the pitching or the
 * batting half. WritePlayerPage opens the report file, passes it through the section writers in
 * page order and closes it. The row helpers turn a statistics line into fixed-width cells that
 * must line up with the header line printed above them. The league's current month decides how
 * many of the monthly rows appear.
 */
#include "reports/PlayerPage.h"

#include <algorithm>
#include <cstdio>

#include "data/League.h"
#include "data/Player.h"
#include "reports/ReportFile.h"
#include "reports/ReportTeams.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"

namespace {

// Indexes of the pitching grades: the ERA grade, then the overall, the
// against-right-handed and (after a spare) the against-left-handed rows.
constexpr int kPitchingOverall = 1;
// The pitching grades lie in one flat array, so a base is added to a CPlayer::RATING_ entry: an
// entry of 2 is found at 3 overall, 9 against right-handers and 16 against left-handers.
constexpr int kPitchingVsRight = 7;
constexpr int kPitchingVsLeft = 14;

// Pads a row's name to 17 characters so that the figures start in the same column on every row.
// PadRight works in place, hence the local copy.
CString Label(const char* label) {
    CString text = label;
    PadRight(text, 17);
    return text;
}

// A template, so the season line and the split lines can share it; any type passed in needs
// members of these names.
template <class Line>
CString PitchingRow(const char* label, const Line& p) {
    // The order is that of the header in WritePitcher. Innings and thirds join in one cell, 45 and
    // one third as 45.1.
    return Label(label) + ColumnText(FormatFixed(p.m_era, 2), 5) + ColumnText(IntToText(p.m_wins), 2) +
           ColumnText(IntToText(p.m_losses), 2) + ColumnText(IntToText(p.m_saves), 2) +
           ColumnText(IntToText(p.m_games), 3) + ColumnText(IntToText(p.m_gamesStarted), 2) +
           ColumnText(IntToText(p.m_innings) + "." + IntToText(p.m_thirds), 5) + ColumnText(IntToText(p.m_hits), 3) +
           ColumnText(IntToText(p.m_runs), 3) + ColumnText(IntToText(p.m_earnedRuns), 3) +
           ColumnText(IntToText(p.m_walks), 3) + ColumnText(IntToText(p.m_strikeouts), 3) + "\n";
}

// The batting counterpart of PitchingRow, with its cells in the order of the header in
// WriteBatter.
template <class Line>
CString BattingRow(const char* label, const Line& b) {
    return Label(label) + ColumnText(FormatFixed(b.m_average, 3), 4) + ColumnText(IntToText(b.m_homeRuns), 2) +
           ColumnText(IntToText(b.m_rbi), 3) + ColumnText(IntToText(b.m_atBats), 3) + ColumnText(IntToText(b.m_hits), 3) +
           ColumnText(IntToText(b.m_doubles), 2) + ColumnText(IntToText(b.m_triples), 2) +
           ColumnText(IntToText(b.m_runs), 3) + ColumnText(IntToText(b.m_stolenBases), 2) +
           ColumnText(IntToText(b.m_caughtStealing), 2) + ColumnText(IntToText(b.m_walks), 3) +
           ColumnText(IntToText(b.m_strikeouts), 3) + ColumnText(FormatFixed(b.m_onBasePct, 3), 4) +
           ColumnText(FormatFixed(b.m_sluggingPct, 3), 4) + "\n";
}

// The text in vsRight has to bring the opening parenthesis that is closed here. Grades of 60, 55
// and 65 read as 60  (VS. RHB : 55, VS. LHB : 65, followed by the talent word for the level.
CString GradeLine(const char* label, int overall, const char* vsRight, int right, const char* vsLeft, int left,
                  int level) {
    // Starting from a CString makes each plus a joining of texts; two plain character pointers
    // could not be added.
    return CString(label) + IntToText(overall) + vsRight + IntToText(right) + vsLeft + IntToText(left) + ", Talent " +
           QualityWord(level) + ")\n";
}

// Pairs a row's label with an index. The index is a rating in the grade tables and a split in the
// pitching statistics.
struct GradeEntry {
    const char* label;
    int entry;
};

void WriteIdentity(FILE* file, const CPlayer& p) {
    fputs("6  NAME     : " + FieldText(p.m_firstName) + " " + FieldText(p.m_lastName) + "\n", file);
    fputs("6  BIRTHDAY : " + IntToText(p.m_birthMonth) + "/" + IntToText(p.m_birthDay) + "/" + IntToText(p.m_birthYear) +
              "\n",
          file);
    fputs("6  AGE      : " + IntToText(p.m_age) + "\n", file);
    fputs("6  POSITION : " + PositionName(p.m_position) + "\n", file);
    // Role 0 means there is no role to show, and the line is left out.
    if (p.m_pitcherRole != 0) fputs("6  ROLE     : " + PitcherRoleName(p.m_pitcherRole) + "\n", file);
    fputs("6  BATS     : " + HandName(p.m_bats) + "\n", file);
    fputs("6  THROWS   : " + HandName(p.m_throws) + "\n", file);
    // Without a big league contract the page has no contract line at all.
    if (p.m_contract.m_bigLeague) {
        // The current season counts as the first contract year: 3 years in league year 2000 run
        // through 2002, and a single year ends in 2000.
        CString contract = "6  CONTRACT : $" + FormatThousands(p.m_contract.m_salary) + " through " +
                           IntToText(p.m_contract.m_years + g_league->m_year - 1);
        // An extension salary of 0 means there is no extension.
        if (p.m_extension.m_salary != 0)
            contract += " (Extension : $" + FormatThousands(p.m_extension.m_salary) + ", " +
                        IntToText(p.m_extension.m_years) + " years.";
        fputs(contract + "\n", file);
    }
}

void WriteDefence(FILE* file, const CPlayer& p) {
    fputs("~\n6  DEFENSIVE RATINGS :\n\n", file);
    // Positions index the ratings directly from 1 to 9, so element 0 is not read.
    for (int position = 1; position <= 9; ++position) {
        // A rating of 0 marks a position the player has no rating for, and it gets no line.
        if (p.m_positionRatings[position] == 0) continue;
        CString line = "3  Range at " + PositionName(position) + " : ";
        // Position names differ in length, so the text is padded to 25 to bring the grades into
        // one column.
        PadRight(line, 25);
        fputs(line + GradeLetter(p.m_positionRatings[position]) + "  (Fielding Pct. : " +
                  FormatFixed(p.m_positionFieldingPct[position], 3) + ")\n",
              file);
    }
    // The arm ratings are printed only above 0, so a player without one gets no line for it.
    if (p.m_outfieldArm > 0) fputs("3  Outfield Arm : " + GradeLetter(p.m_outfieldArm) + "\n", file);
    if (p.m_catcherArm > 0) fputs("3  Catcher Arm  : " + GradeLetter(p.m_catcherArm) + "\n", file);
}

void WritePitcher(FILE* file, const CPlayer& p) {
    fputs("~\n6  PITCHING RATINGS :\n\n", file);
    fputs("3  Duration as Starter  : " + GradeLetter(p.m_starterStamina) + "\n", file);
    fputs("3  Duration as Reliever : " + GradeLetter(p.m_relieverStamina) + "\n", file);
    fputs("3  Holding Runners      : " + GradeLetter(p.m_holdRunners) + "\n", file);
    fputs("3  Groundball Pct.      : " + IntToText(p.m_groundballPct) + "\n", file);
    fputs("\n", file);
    // Element 0 stands apart from the three groups of grades, so this line has no figures by
    // batter's hand and no talent word.
    fputs("3  Avoiding Runs        : " + IntToText(p.m_pitchingGrades[0]) + "\n", file);
    const GradeEntry grades[] = {
        {"3  Avoiding Hits        : ", CPlayer::RATING_AVG}, {"3  Avoiding Doubles     : ", CPlayer::RATING_2B},
        {"3  Avoiding Homeruns    : ", CPlayer::RATING_HR},  {"3  Avoiding BB's        : ", CPlayer::RATING_BB},
        {"3  Getting Strikeouts   : ", CPlayer::RATING_K},
    };
    // One entry picks the same skill from all three groups and from the talent levels, so the four
    // values on a line belong together.
    for (const GradeEntry& g : grades)
        fputs(GradeLine(g.label, p.m_pitchingGrades[kPitchingOverall + g.entry], "  (VS. RHB : ",
                        p.m_pitchingGrades[kPitchingVsRight + g.entry], ", VS. LHB : ",
                        p.m_pitchingGrades[kPitchingVsLeft + g.entry], p.m_pitchingLevels[g.entry]),
              file);
    fputs("~\n6  PITCHING STATS :\n\n", file);
    fputs("3  Category        ERA  W  L  S   G GS    IP  HA   R  ER  BB   K\n", file);
    fputs(PitchingRow("3  Overall", p.m_seasonPitching), file);
    // The order matters, because only the first rows are printed: the four that do not depend on
    // the month lead, and the months follow in calendar order.
    const GradeEntry splits[] = {
        {"3  At Home", CPlayer::SPLIT_PITCHING_HOME}, {"3  Away", CPlayer::SPLIT_PITCHING_AWAY},
        {"3  Last Week", CPlayer::SPLIT_LAST_WEEK},   {"3  This Week", CPlayer::SPLIT_THIS_WEEK},
        {"3  Apr/Mar", CPlayer::SPLIT_MAR_APR},       {"3  May", CPlayer::SPLIT_MAY},
        {"3  June", CPlayer::SPLIT_JUNE},             {"3  July", CPlayer::SPLIT_JULY},
        {"3  August", CPlayer::SPLIT_AUGUST},         {"3  Sep/Oct", CPlayer::SPLIT_SEP_OCT},
    };
    // Month 5 gives 6 rows, the last being May. From month 9 on all ten are shown, and the upper
    // limit keeps a later month from reading past the table.
    const int rows = std::clamp(g_league->m_month + 1, 0, 10);
    for (int i = 0; i < rows; ++i) fputs(PitchingRow(splits[i].label, p.m_pitchingSplits[splits[i].entry]), file);
}

void WriteBatter(FILE* file, const CPlayer& p) {
    fputs("~\n6  OFFENSIVE RATINGS :\n\n", file);
    fputs("3  Speed            : " + GradeLetter(p.m_speed) + "\n", file);
    fputs("3  Stealing Ability : " + GradeLetter(p.m_stealing) + "\n", file);
    fputs("3  Sacrifice Bunt   : " + GradeLetter(p.m_sacrificeBunt) + "\n", file);
    fputs("3  Bunt for Hit     : " + GradeLetter(p.m_buntForHit) + "\n", file);
    fputs("\n", file);
    // The batting grades have a row for each kind, so the entry is used without the bases that the
    // pitching grades need.
    const GradeEntry grades[] = {
        {"3  Getting Hits         : ", CPlayer::RATING_AVG}, {"3  Hitting Doubles      : ", CPlayer::RATING_2B},
        {"3  Hitting Homeruns     : ", CPlayer::RATING_HR},  {"3  Getting BB's         : ", CPlayer::RATING_BB},
        {"3  Avoiding Strikeouts  : ", CPlayer::RATING_K},
    };
    for (const GradeEntry& g : grades)
        fputs(GradeLine(g.label, p.m_battingGrades[CPlayer::GRADES_OVERALL][g.entry], "  (VS. RHP : ",
                        p.m_battingGrades[CPlayer::GRADES_VS_RIGHT][g.entry], ", VS. LHP : ",
                        p.m_battingGrades[CPlayer::GRADES_VS_LEFT][g.entry], p.m_battingLevels[g.entry]),
              file);
    fputs("~\n6  BATTING STATS :\n\n", file);
    fputs("3  Category       AVG HR RBI  AB   H 2B 3B   R SB CS  BB   K  OBP  SLG\n", file);
    fputs(BattingRow("3  Overall", p.m_seasonBatting), file);
    // Holds pointers to lines, not split numbers, because the lines against right- and
    // left-handers are members of their own outside m_battingSplits. They point into the player,
    // so nothing is copied.
    struct Split {
        const char* label;
        const CBattingLine* line;
    } const splits[] = {
        {"3  vs RHP", &p.m_battingVsRight},
        {"3  vs LHP", &p.m_battingVsLeft},
        {"3  At Home", &p.m_battingSplits[CPlayer::SPLIT_HOME]},
        {"3  Away", &p.m_battingSplits[CPlayer::SPLIT_AWAY]},
        {"3  R.I.S.P.", &p.m_battingSplits[CPlayer::SPLIT_SCORING_POSITION]},
        {"3  Pinch Hitting", &p.m_battingSplits[CPlayer::SPLIT_PINCH_HITTING]},
        {"3  Close/Late", &p.m_battingSplits[CPlayer::SPLIT_CLOSE_LATE]},
        {"3  This Week", &p.m_battingSplits[CPlayer::SPLIT_THIS_WEEK]},
        {"3  Last Week", &p.m_battingSplits[CPlayer::SPLIT_LAST_WEEK]},
        {"3  Apr/Mar", &p.m_battingSplits[CPlayer::SPLIT_MAR_APR]},
        {"3  May", &p.m_battingSplits[CPlayer::SPLIT_MAY]},
        {"3  June", &p.m_battingSplits[CPlayer::SPLIT_JUNE]},
        {"3  July", &p.m_battingSplits[CPlayer::SPLIT_JULY]},
        {"3  August", &p.m_battingSplits[CPlayer::SPLIT_AUGUST]},
        {"3  Sep/Oct", &p.m_battingSplits[CPlayer::SPLIT_SEP_OCT]},
    };
    // Nine rows come before the months here, so month 5 gives 11 rows, again ending with May. The
    // limit of 15 is the size of the table and must grow with it.
    const int rows = std::clamp(g_league->m_month + 6, 0, 15);
    for (int i = 0; i < rows; ++i) fputs(BattingRow(splits[i].label, *splits[i].line), file);
}

}  // namespace

// The player must not be null, as it is used without a test; ExportHtmlSite passes over empty
// slots before calling. If the report file does not open, nothing is written.
void WritePlayerPage(CPlayer* player) {
    FILE* file = OpenReportFile();
    if (!file) return;
    WriteIdentity(file, *player);
    WriteDefence(file, *player);
    // The flag alone decides which half is written, so a pitcher's page carries no batting
    // statistics and a batter's no pitching ones.
    if (player->m_isPitcher)
        WritePitcher(file, *player);
    else
        WriteBatter(file, *player);
    // Closing writes out what is still buffered, which has to happen before the export reads the
    // file to make the page.
    fclose(file);
}
