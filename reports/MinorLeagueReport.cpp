/*
 * Reports on a team's three minor league levels. For each level it loads that level's roster and
 * prints the players with a readiness comment, then loads the whole organisation and prints the
 * batting and pitching lines earned at that level. Both loads fill the same m_roster, so their
 * order decides what each table shows. The level table in WriteMinorLeagueReport ties loader,
 * affiliate name, heading and split together.
 */
#include "reports/MinorLeagueReport.h"

#include <cstdio>

#include "data/Player.h"
#include "data/Team.h"
#include "reports/ReportFile.h"
#include "reports/ReportTeams.h"
#include "game/InjuryText.h"
#include "team/PositionGroups.h"
#include "team/RosterLevels.h"
#include "ui/Comparators.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"

namespace {

// These values index the levels table and drive the loop, so they must match the table's order.
enum { kAaa = 0, kAa = 1, kA = 2 };

CString Comment(int level, const CPlayer& p) {
    // QualifiesForLevel numbers AAA as 2 and AA as 3, unlike the enum above.
    const bool aaa = QualifiesForLevel(2, p);
    const bool aa = QualifiesForLevel(3, p);
    CString comment;
    if (level == kAaa) {
        // A player who belongs at AAA gets an empty comment.
        if (!aaa) comment += "NOT ready for AAA !";
    } else if (level == kAa) {
        // A player fit for AA but not yet for AAA passes both tests without a word.
        if (!aa) comment += "NOT ready for AA !";
        if (aaa) comment += "Ready for AAA.";
    } else {
        // The higher level is tested first, so a player fit for both is only called ready for AAA.
        // One fit for neither gets no comment.
        if (aaa)
            comment += "Ready for AAA.";
        else if (aa)
            comment += "Ready for AA.";
    }
    return comment;
}

// The cells follow the order of the BATTING header line, so a change to one needs the same change
// in the other.
CString BattingCells(const CBattingLine& b) {
    return ColumnText(IntToText(b.m_games), 3) + ColumnText(IntToText(b.m_atBats), 3) + ColumnText(IntToText(b.m_hits), 3) +
           ColumnText(IntToText(b.m_doubles), 2) + ColumnText(IntToText(b.m_triples), 2) +
           ColumnText(IntToText(b.m_homeRuns), 2) + ColumnText(IntToText(b.m_rbi), 3) + ColumnText(IntToText(b.m_runs), 3) +
           ColumnText(IntToText(b.m_walks), 3) + ColumnText(IntToText(b.m_strikeouts), 3) +
           ColumnText(FormatFixed(b.m_average, 3), 4) + ColumnText(FormatFixed(b.m_onBasePct, 3), 4) +
           ColumnText(FormatFixed(b.m_sluggingPct, 3), 4);
}

// Innings and thirds share one cell: 45 innings and one third print as 45.1.
CString PitchingCells(const CPitchingLine& p) {
    return ColumnText(IntToText(p.m_games), 3) + ColumnText(IntToText(p.m_gamesStarted), 2) +
           ColumnText(IntToText(p.m_wins), 2) + ColumnText(IntToText(p.m_losses), 2) + ColumnText(IntToText(p.m_saves), 2) +
           ColumnText(FormatFixed(p.m_era, 2), 5) + ColumnText(IntToText(p.m_innings) + "." + IntToText(p.m_thirds), 5) +
           ColumnText(IntToText(p.m_hits), 3) + ColumnText(IntToText(p.m_runs), 3) +
           ColumnText(IntToText(p.m_earnedRuns), 3) + ColumnText(IntToText(p.m_walks), 3) +
           ColumnText(IntToText(p.m_strikeouts), 3);
}

}  // namespace

void WriteMinorLeagueReport(CTeam* team) {
    FILE* file = OpenReportFile();
    if (!file) return;
    fputs("6   " + FieldText(team->m_city) + " MINOR LEAGUE REPORT :\n", file);
    struct {
        // A pointer to the CTeam method that fills m_roster with this level's players.
        void (CTeam::*load)();
        CString affiliate;
        const char* titleText;
        // Selects the level's line in both the batting and the pitching splits.
        int split;
    } const levels[] = {
        {&CTeam::LoadAaaRoster, FieldText(team->m_aaaAffiliate), " AAA Minor League Roster:\n", CPlayer::SPLIT_MINOR_AAA},
        {&CTeam::LoadAaRoster, FieldText(team->m_aaAffiliate), " AA Minor League :\n", CPlayer::SPLIT_MINOR_AA},
        {&CTeam::LoadARoster, FieldText(team->m_aAffiliate), " A Minor League :\n", CPlayer::SPLIT_MINOR_A},
    };
    for (int level = kAaa; level <= kA; ++level) {
        const auto& l = levels[level];
        (team->*l.load)();
        // Set before the sort so that the oldest players come first. The organisation loaded
        // further down is not sorted here.
        g_sortDescending = 1;
        team->m_roster.Sort(LessByAge);
        fputs("\n6   -----------------------------------------------------------------\n", file);
        fputs("6  " + l.affiliate + l.titleText, file);
        fputs("\n6   Name           Pos  Age    Comment\n\n", file);
        for (int i = 0; i < team->m_roster.GetSize(); ++i) {
            const CPlayer& p = *team->m_roster.GetAt(i);
            fputs(PlayerCellText(p, 31) + PadLeft(PositionAbbrev(p.m_position), 2) + " " + PadLeft(IntToText(p.m_age), 4) +
                      "    " + Comment(level, p) + "\n",
                  file);
        }
        // The tables below take the whole organisation, because a player with a line at this level
        // may be on another roster by now.
        team->LoadOrganization();
        fputs("\n6   BATTING :\n", file);
        fputs("6   Name            G  AB   H 2B 3B HR RBI   R  BB   K  AVG  OBP  SLG\n", file);
        for (int i = 0; i < team->m_roster.GetSize(); ++i) {
            const CPlayer& p = *team->m_roster.GetAt(i);
            const CBattingLine& b = p.m_battingSplits[l.split];
            // Plate appearances are tested, not at-bats, so a batter who only walked still gets
            // his line.
            if (b.m_plateAppearances == 0) continue;
            fputs(PlayerCellText(p, 29) + BattingCells(b) + "\n", file);
        }
        fputs("\n6   PITCHING :\n", file);
        fputs("6   Name            G GS  W  L  S   ERA    IP  HA   R  ER  BB   K\n", file);
        for (int i = 0; i < team->m_roster.GetSize(); ++i) {
            const CPlayer& p = *team->m_roster.GetAt(i);
            const CPitchingLine& line = p.m_pitchingSplits[l.split];
            // Batters faced are tested, not innings, so a pitcher who got nobody out is still
            // listed.
            if (line.m_battersFaced == 0) continue;
            fputs(PlayerCellText(p, 29) + PitchingCells(line) + "\n", file);
        }
    }
    // Makes the list the caller gets back independent of what the loop loaded last. If the report
    // file does not open, the list is left untouched.
    team->LoadOrganization();
    fclose(file);
}
