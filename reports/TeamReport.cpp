/*
 * Writes a team's profile in two forms, a short report and a fuller page for the site, both
 * through WriteProfile, whose page flag adds season figures to the roster rows. WriteProfile
 * reloads m_roster as it goes, from active roster to disabled list, so each caller loads the list
 * it needs afterwards. WriteTeamPage then adds the lineups, the pitching staff and links to other
 * pages, which depend on the league's include flags. The sorts take their direction from the
 * global g_sortDescending, which has to be set before each Sort and is left at 1.
 */
#include "reports/TeamReport.h"

#include <cstdio>

#include "data/Injury.h"
#include "data/League.h"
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

// Chooses the figures that follow the fixed part of a roster row; WriteProfile uses kPlainRow for
// the report and the other three for the page.
enum RowKind { kPlainRow, kBatterRow, kStarterRow, kBullpenRow };

CString RosterRow(const CPlayer& p, RowKind kind) {
    // The link opening counts toward the 38 characters, and the mark at the end closes the link
    // text before the padding starts, so the blanks stay outside the link.
    CString row = LinkOpening(IntToText(p.m_id) + ".htm", 10) + "  " + PadLeft(IntToText(p.m_uniformNumber), 2) + " " +
                  FieldText(p.m_firstName) + " " + FieldText(p.m_lastName) + "\xA7";
    PadRight(row, 38);
    row += PadLeft(PositionAbbrev(p.m_position), 3) + " ";
    row += " " +
           PadLeft(IntToText(p.m_birthMonth) + "/" + IntToText(p.m_birthDay) + "/" + IntToText(p.m_birthYear), 10) +
           " ";
    row += PadLeft(HandName(p.m_bats), 6) + " " + PadLeft(HandName(p.m_throws), 6) + " ";
    const CSeasonBatting& b = p.m_seasonBatting;
    const CSeasonPitching& s = p.m_seasonPitching;
    switch (kind) {
        case kBatterRow:
            row += ColumnText(FormatFixed(b.m_average, 3), 5) + ColumnText(IntToText(b.m_homeRuns), 3) +
                   ColumnText(IntToText(b.m_rbi), 3) + ColumnText(IntToText(b.m_stolenBases), 2);
            break;
        case kStarterRow:
        case kBullpenRow:
            row += ColumnText(FormatFixed(s.m_era, 2), 5) + ColumnText(IntToText(s.m_wins), 2) +
                   ColumnText(IntToText(s.m_losses), 2) + ColumnText(IntToText(s.m_saves), 2);
            if (kind == kStarterRow)
                row += ColumnText(IntToText(s.m_completeGames), 2) + ColumnText(IntToText(s.m_shutouts), 3);
            break;
        case kPlainRow:
            break;
    }
    return row + "\n";
}

// The name of the player's injury kind; a kind the table does not hold has
// no name to show.
CString InjuryName(const CPlayer& p) {
    // Injury kinds count from 1 and the table from 0, so kind 1 reads entry 0, and kind 0 gives
    // -1, which the next test turns into an empty name.
    const int index = p.m_injuryKind - 1;
    if (index < 0 || index >= g_injuryTypes.GetSize() || !g_injuryTypes.GetAt(index)) return "";
    return FieldText(g_injuryTypes.GetAt(index)->m_name);
}

CString WinsLosses(const char* label, int wins, int losses) {
    return CString(label) + IntToText(wins) + " Wins, " + IntToText(losses) + " Losses\n";
}

// Steps shared by the report and the page, up to the disabled list.
void WriteProfile(FILE* file, CTeam& team, bool page) {
    team.LoadActiveRoster();
    // Positions are wanted in rising order, so the flag goes to 0 for this sort and back to 1
    // straight after it.
    g_sortDescending = 0;
    team.m_roster.Sort(LessByPosition);
    g_sortDescending = 1;
    fputs("2  " + FieldText(team.m_city) + " " + FieldText(team.m_nickname) + (page ? " Pages :\n" : " Report :\n"), file);
    fputs("\n~\n", file);
    if (team.m_isHuman)
        fputs("6  MANAGER  : " + FieldText(team.m_manager) + "\n", file);
    else
        fputs("6  MANAGER  : Computer Manager\n", file);
    fputs("6  RECORD   : " + IntToText(team.m_wins) + " Wins, " + IntToText(team.m_losses) + " Losses, " +
              FormatFixed(team.m_winPct, 3) + " Winning Pct.\n",
          file);
    CString position = "6  POSITION : " + IntToText(team.m_divisionPosition) + OrdinalSuffix(team.m_divisionPosition) +
                       " in Division";
    if (team.m_divisionPosition > 1) position += ", " + FormatFixed(team.m_gamesBehind, 1) + " Games behind Leader";
    fputs(position + "\n", file);
    fputs("\n", file);
    fputs(WinsLosses("3  HOME RECORD        : ", team.m_homeWins, team.m_homeLosses), file);
    fputs(WinsLosses("3  AWAY RECORD        : ", team.m_awayWins, team.m_awayLosses), file);
    fputs(WinsLosses("3  1-RUN GAMES RECORD : ", team.m_oneRunWins, team.m_oneRunLosses), file);
    fputs(WinsLosses("3  X-INNINGS RECORD   : ", team.m_extraInningWins, team.m_extraInningLosses), file);
    fputs(WinsLosses("3  RECORD VS RHP      : ", team.m_winsVsRight, team.m_lossesVsRight), file);
    fputs(WinsLosses("3  RECORD VS LHP      : ", team.m_winsVsLeft, team.m_lossesVsLeft), file);
    fputs("\n3  TEAM BATTING AVG   : " + FormatFixed(team.m_battingTotals.m_average, 3) + "\n", file);
    fputs("3  TEAM ERA           : " + FormatFixed(team.m_era, 2) + "\n", file);
    fputs("~\n6  ACTIVE ROSTER\n\n6  BATTERS:\n", file);
    fputs(page ? "3  No Name                 Pos   Birthdate   Bats Throws   AVG  HR RBI SB\n"
               : "3  No Name                 Pos   Birthdate   Bats Throws\n",
          file);
    // Both ends are included. Position 1 falls in no group, and the outfield group takes every
    // position from 7 up. Rows keep the order of the position sort, so the infield runs from 3 to
    // 6.
    struct Group {
        const char* heading;
        int from, to;
    } const groups[] = {{"6  CATCHER\n", 2, 2}, {"6  INFIELD\n", 3, 6}, {"6  OUTFIELD\n", 7, 32767}};
    for (const Group& g : groups) {
        fputs(g.heading, file);
        for (int i = 0; i < team.m_roster.GetSize(); ++i) {
            const CPlayer& p = *team.m_roster.GetAt(i);
            if (p.m_position >= g.from && p.m_position <= g.to) fputs(RosterRow(p, page ? kBatterRow : kPlainRow), file);
        }
    }
    fputs("\n6  PITCHERS:\n", file);
    fputs(page ? "3  No Name                 Pos   Birthdate   Bats Throws   ERA  W  L  S CG SHO\n"
               : "3  No Name                 Pos   Birthdate   Bats Throws\n",
          file);
    fputs("6  STARTERS\n", file);
    // The position order is given up here, so the batters must be written before this sort;
    // starters and bullpen below both follow the value order.
    g_sortDescending = 1;
    team.m_roster.Sort(LessByValue);
    for (int i = 0; i < team.m_roster.GetSize(); ++i) {
        const CPlayer& p = *team.m_roster.GetAt(i);
        // Pitchers are picked by role and not by position: role 1 is a starter, anything higher is
        // bullpen, and a player with role 0 appears in neither list.
        if (p.m_pitcherRole == 1) fputs(RosterRow(p, page ? kStarterRow : kPlainRow), file);
    }
    fputs("6  BULLPEN\n", file);
    for (int i = 0; i < team.m_roster.GetSize(); ++i) {
        const CPlayer& p = *team.m_roster.GetAt(i);
        if (p.m_pitcherRole > 1) fputs(RosterRow(p, page ? kBullpenRow : kPlainRow), file);
    }
    // This replaces the active roster in m_roster, so nothing after it may count on that list. An
    // empty disabled list leaves out the whole section, heading included.
    team.LoadDisabledList();
    if (team.m_roster.GetSize() > 0) {
        fputs("~\n6  DISABLED LIST :\n\n6  Player                    Recovery Time       Days on DL left \n", file);
        for (int i = 0; i < team.m_roster.GetSize(); ++i) {
            const CPlayer& p = *team.m_roster.GetAt(i);
            CString row = LinkOpening(IntToText(p.m_id) + ".htm", 10) + "  " + FieldText(p.m_firstName) + " " +
                          FieldText(p.m_lastName) + "\xA7";
            PadRight(row, 38);
            row += PadLeft(InjuryDurationText(p.m_injuryDays), 15) + " " + PadLeft(IntToText(p.m_dlDays) + " days", 15) +
                   " \n";
            fputs(row, file);
            fputs("3  Diagnosis : " + InjuryName(p) + " \n", file);
        }
    }
}

// n is the number shown before the name, and hand the single character printed between them: n 3
// and hand R put 3) and R before the name.
CString PlayerLink(const CPlayer& p, int n, char hand) {
    return LinkOpening(IntToText(p.m_id) + ".htm", 10) + "  " + IntToText(n) + ")  " + CString(hand, 1) + " " +
           FieldText(p.m_firstName) + " " + FieldText(p.m_lastName) + "\xA7";
}

void WriteLink(FILE* file, const CString& target, const char* text) {
    fputs(LinkOpening(target, 10) + text + "\xA7\n", file);
}

}  // namespace

void WriteTeamReport(CTeam* team) {
    FILE* file = OpenReportFile();
    if (!file) return;
    WriteProfile(file, *team, false);
    // WriteProfile leaves m_roster without the organisation; loading it here gives the state the
    // header promises.
    team->LoadOrganization();
    fclose(file);
}

void WriteTeamPage(CTeam* team) {
    FILE* file = OpenReportFile();
    if (!file) return;
    WriteProfile(file, *team, true);
    fputs("~\n", file);
    // WriteProfile may have left the disabled list in m_roster, so the active roster is loaded
    // again before the lineups are written.
    team->LoadActiveRoster();
    // The headings follow the first index of m_lineups, so their order cannot change alone.
    const char* const lineupHeadings[4] = {"6  LINEUP VS RHP :\n", "6  LINEUP VS RHP+DH :\n", "6  LINEUP VS LHP :\n",
                                           "6  LINEUP VS LHP+DH :\n"};
    for (int s = 0; s < 4; ++s) {
        fputs(lineupHeadings[s], file);
        for (int n = 1; n <= 9; ++n) {
            const CLineupEntry& entry = team->m_lineups[s][n - 1];
            // An id of 0 marks an empty place. An empty place, or a player FindPlayer does not
            // return, still prints its number and position, with the name left blank.
            const CPlayer* p = entry.m_playerId ? team->FindPlayer(entry.m_playerId) : nullptr;
            CString line = p ? PlayerLink(*p, n, p->m_bats) : "  " + IntToText(n) + ") ";
            PadRight(line, 38);
            fputs(line + "  " + PositionName(entry.m_position) + "\n", file);
        }
        fputs("\n", file);
    }
    fputs("\n", file);
    // first and last are slots of m_pitchingStaff, both included. showEmpty keeps blank numbered
    // lines for the rotation, while the other sections leave out slots without a player.
    struct Section {
        const char* heading;
        int first, last;
        bool showEmpty;
    } const sections[] = {
        {"6  STARTING ROTATION :\n", 0, 4, true}, {"6  MOPUP RELIEVER :\n", 5, 7, false},
        {"6  MIDDLE RELIEVER :\n", 8, 11, false}, {"6  SETUP MEN :\n", 12, 14, false},
        {"6  CLOSER :\n", 16, 17, false},
    };
    for (const Section& s : sections) {
        fputs(s.heading, file);
        for (int slot = s.first; slot <= s.last; ++slot) {
            // Numbers restart at 1 in each section but count slots, not printed lines: with slot 5
            // empty and slot 6 filled, the mopup section starts at 2).
            const int n = slot - s.first + 1;
            const int id = team->m_pitchingStaff[slot];
            const CPlayer* p = id ? team->FindPlayer(id) : nullptr;
            if (!p && !s.showEmpty) continue;
            CString line = p ? PlayerLink(*p, n, p->m_throws) : "  " + IntToText(n) + ") ";
            PadRight(line, 38);
            fputs(line + "\n", file);
        }
        fputs("\n", file);
    }
    // The team number is part of each page's file name, so team 7 links to team7b.htm, team7p.htm
    // and so on; the pages must be written under the same names.
    const CString n = IntToText(team->m_number);
    const uint8_t* include = g_league->m_htmlInclude;
    fputs("~\n6 AVAILABLE REPORTS :\n", file);
    if (include[12]) WriteLink(file, "team" + n + "b.htm", "   Batting Stats");
    if (include[13]) WriteLink(file, "team" + n + "p.htm", "   Pitching Stats");
    if (include[14]) WriteLink(file, "team" + n + "f.htm", "   Fielding Stats");
    if (include[15]) {
        WriteLink(file, "team" + n + "m.htm", "   Minor League Report");
        WriteLink(file, "team" + n + "fi.htm", "   Team Financial Report");
    }
    if (include[5]) {
        fputs("~\n6 TEAM NEWS :\n", file);
        WriteLink(file, "tnews" + n + ".htm", "   General News");
        WriteLink(file, "tinj" + n + ".htm", "   Injury News");
        WriteLink(file, "ttrans" + n + ".htm", "   Transactions News");
        WriteLink(file, "tdev" + n + ".htm", "   Player Development");
    }
    if (include[16]) WriteLink(file, "this" + n + ".htm", "   Team History");
    fclose(file);
}
