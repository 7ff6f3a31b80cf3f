/*
 * Writes the standings report and the league's home page, which share the title lines and the
 * division tables. Teams are loaded division by division into one array that owns them, and each
 * load discards the teams before it. Division tables print the games behind stored with each team,
 * while the wild-card table first recomputes them across divisions. The home page goes on with
 * playoff series and with groups of links, several of which depend on the league's page options.
 */
#include "reports/Standings.h"

#include <cstdio>
#include <cstring>

#include "data/League.h"
#include "data/Team.h"
#include "reports/ReportFile.h"
#include "reports/ReportTeams.h"
#include "ui/Comparators.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"

namespace {

CString TeamLink(const CTeam& team, int linkWidth, int nameWidth) {
    return TeamLinkText(team, linkWidth, nameWidth);
}

void LoadDivision(CTeamArray& teams, const CSubLeague& sub, int division) {
    LoadDivisionTeams(teams, sub, division);
}

// A magic number of 1000 prints as "-" and 0 as "*"; other values print as they are.
CString MagicText(int magic) {
    CString text = IntToText(magic);
    if (text == "1000") text = "-";
    else if (text == "0") text = "*";
    return text;
}

// The fields follow the expanded heading in WriteStandingsReport: overall record and percentage,
// then four pairs of wins and losses, then the magic number. Column order and widths have to
// change in both places.
CString ExpandedLine(const CTeam& t) {
    return TeamLink(t, 11, 32) + PadLeft(IntToText(t.m_wins), 3) + " " + PadLeft(IntToText(t.m_losses), 3) + " " +
           PadLeft(FormatFixed(t.m_winPct, 3), 5) + "  " + PadLeft(IntToText(t.m_homeWins), 2) + " " +
           PadLeft(IntToText(t.m_homeLosses), 2) + "  " + PadLeft(IntToText(t.m_awayWins), 2) + " " +
           PadLeft(IntToText(t.m_awayLosses), 2) + "  " + PadLeft(IntToText(t.m_extraInningWins), 2) + " " +
           PadLeft(IntToText(t.m_extraInningLosses), 2) + "  " + PadLeft(IntToText(t.m_oneRunWins), 2) + " " +
           PadLeft(IntToText(t.m_oneRunLosses), 2) + "  " + PadLeft(MagicText(t.m_magicNumber), 5) + "  \n";
}

// The caller keeps the division below 4. The size is passed along because a name may fill its
// field without a terminator.
CString DivisionName(const CSubLeague& sub, int division) {
    return FieldText(sub.m_divisionNames[division], sizeof sub.m_divisionNames[division]);
}

// The standings tables of every sub-league, divisions from the last to the first.
void WriteStandingsTables(FILE* file, CTeamArray& teams, const char* header, int linkWidth, int nameWidth) {
    for (int s = 0; s < g_league->m_subLeagueCount && s < 2; ++s) {
        const CSubLeague& sub = g_league->m_subLeagues[s];
        fputs("\n", file);
        fputs("6  " + FieldText(sub.m_name, sizeof sub.m_name) + " Standings :\n", file);
        fputs(header, file);
        // The cast keeps the arithmetic signed, so a count of 0 starts at -1 and prints no
        // division.
        for (int d = static_cast<int>(sub.m_divisionCount) - 1; d >= 0; --d) {
            // Only divisions 0 to 3 are read, whatever the count says: with a count of 6, d runs
            // through 5 and 4 without output and then prints 3 to 0.
            if (d >= 4) continue;
            // Replaces the teams of the division before. Those of the last one stay in the array
            // until the caller deletes them.
            LoadDivision(teams, sub, d);
            fputs("6   " + DivisionName(sub, d) + "\n", file);
            for (int i = 0; i < teams.GetSize(); ++i) fputs(StandingsLine(*teams.GetAt(i), linkWidth, nameWidth), file);
        }
    }
}

}  // namespace

CString ReportGamesBehindText(double gamesBehind) {
    if (gamesBehind == 0) return "--";
    CString text = FormatFixed(gamesBehind, 1);
    // Cuts the point and the zero: "12.0" has four characters and keeps two, giving "12", while
    // "2.5" stays whole.
    if (text.Right(1) == "0") text = text.Left(text.GetLength() - 2);
    return text;
}

// Prints the games behind that the team object holds at that moment, so one line serves both the
// division tables and the wild card, where the value has been recomputed first.
CString StandingsLine(const CTeam& t, int linkWidth, int nameWidth) {
    return TeamLink(t, linkWidth, nameWidth) + PadLeft(IntToText(t.m_wins), 3) + " " + PadLeft(IntToText(t.m_losses), 3) +
           " " + PadLeft(FormatFixed(t.m_winPct, 3), 5) + "  " + PadLeft(ReportGamesBehindText(t.m_gamesBehind), 4) + "  " +
           PadLeft(FormatFixed(t.m_battingTotals.m_average, 3), 4) + " " + PadLeft(FormatFixed(t.m_era, 2), 5) + " \n";
}

CString LeagueTitleLines() {
    return "2  LEAGUE " + FieldText(g_league->m_name, sizeof g_league->m_name) + "\n\n6  Current Date : " +
           WeekdayName(g_league->m_weekday) + ", " + IntToText(g_league->m_month) + "/" +
           IntToText(g_league->m_dayOfMonth) + "/" + IntToText(g_league->m_year) + "\n~\n";
}

// Measures every team against the one with the best winning percentage, then sorts by the result
// and shifts it so that the first team stands at 0. An empty list is left alone, which the later
// access to element 0 relies on.
void ComputeReportGamesBehind(CTeamArray& teams) {
    if (teams.GetSize() == 0) return;
    teams.Sort(LessByTeamWinPct);
    const CTeam* reference = teams.GetAt(0);
    for (int i = 0; i < teams.GetSize(); ++i) {
        CTeam* t = teams.GetAt(i);
        if (t == reference) {
            t->m_gamesBehind = 0;
            continue;
        }
        // Equals half the sum of the win and loss differences. Against a reference of 90-60, a
        // team at 88-63 has (90 - 88) + (151 - 150) * 0.5 = 2.5. The casts keep the differences
        // signed.
        t->m_gamesBehind = (static_cast<int>(reference->m_wins) - static_cast<int>(t->m_wins)) +
                           (static_cast<int>(t->m_gamesPlayed) - static_cast<int>(reference->m_gamesPlayed)) * 0.5;
    }
    g_sortDescending = 0;
    teams.Sort(LessByGamesBehind);
    // The best percentage need not mean the fewest games behind. With a reference of 10-5, a 13-7
    // team gets -3 + 5 * 0.5 = -0.5 and sorts first; adding 0.5 to all puts it at 0 and the
    // reference at 0.5.
    const double first = teams.GetAt(0)->m_gamesBehind;
    if (first < 0)
        for (int i = 0; i < teams.GetSize(); ++i) teams.GetAt(i)->m_gamesBehind -= first;
}

// Three sections use the same array in turn: division standings, expanded standings and the wild
// card. If the file cannot be opened, nothing is loaded.
void WriteStandingsReport() {
    FILE* file = OpenReportFile();
    if (!file) return;
    CTeamArray teams;
    fputs(LeagueTitleLines(), file);
    WriteStandingsTables(file, teams, "3  (Name              W   L   PCT    GB   AVG   ERA)\n", 11, 32);
    fputs("\n~\n", file);
    for (int s = 0; s < g_league->m_subLeagueCount && s < 2; ++s) {
        const CSubLeague& sub = g_league->m_subLeagues[s];
        fputs("\n", file);
        fputs("6  " + FieldText(sub.m_name, sizeof sub.m_name) + " Expanded Standings :\n", file);
        fputs("3  (Name              W   L   PCT  HW HL  AW AL  XW XL  1W 1L  Magic)\n", file);
        for (int d = static_cast<int>(sub.m_divisionCount) - 1; d >= 0; --d) {
            if (d >= 4) continue;
            LoadDivision(teams, sub, d);
            fputs("6   " + DivisionName(sub, d) + "\n", file);
            for (int i = 0; i < teams.GetSize(); ++i) fputs(ExpandedLine(*teams.GetAt(i)), file);
        }
    }
    fputs("\n~\n", file);
    for (int s = 0; s < g_league->m_subLeagueCount && s < 2; ++s) {
        const CSubLeague& sub = g_league->m_subLeagues[s];
        // Discards the teams left by the section or sub-league before, so that the candidates of
        // one sub-league are never mixed with others.
        teams.DeleteAll();
        fputs("\n", file);
        fputs("6  " + FieldText(sub.m_name, sizeof sub.m_name) + " Wild Card :\n", file);
        fputs("3  (Name              W   L   PCT    GB   AVG   ERA)\n", file);
        for (int d = static_cast<int>(sub.m_divisionCount) - 1; d >= 0; --d) {
            if (d >= 4) continue;
            for (int slot = 0; slot < 10; ++slot) {
                const int number = sub.m_divisionTeams[d][slot];
                if (number == 0) continue;
                CTeam* team = new CTeam;
                team->Load(number);
                // Division leaders are not wild-card candidates. A leader is deleted here because
                // it never enters the array that would release it.
                if (team->m_divisionPosition == 1)
                    delete team;
                else
                    teams.Add(team);
            }
        }
        // The stored games behind belong to each team's own division, so they are replaced by
        // values that compare candidates across divisions. Only these loaded copies change.
        ComputeReportGamesBehind(teams);
        g_sortDescending = 0;
        teams.Sort(LessByGamesBehind);
        for (int i = 0; i < teams.GetSize(); ++i) fputs(StandingsLine(*teams.GetAt(i), 11, 32), file);
    }
    teams.DeleteAll();
    fclose(file);
}

namespace {

// The text has to bring its own leading blanks and closing mark, since WriteLink adds only the
// opening and the line end.
struct HomeLink {
    const char* target;
    const char* text;
};

const HomeLink kReportLinks[] = {
    {"leagueb.htm", "   League Batting\xA7"},
    {"leaguep.htm", "   League Pitching\xA7"},
    {"leaguef.htm", "   League Fielding\xA7"},
    {"lfin.htm", "   League Financial Report\xA7"},
    {"standr.htm", "   League Standings Report\xA7"},
    {"agents.htm", "   Free Agents\xA7"},
};
// Kept apart from the other report links because it appears only while the rookie draft is
// pending.
const HomeLink kRookiesLink = {"rookies.htm", "   Avialable Rookies\xA7"};
const HomeLink kScheduleLinks[] = {
    {"box.htm", "   BOX SCORES\xA7"},
    {"next10.htm", "   UPCOMING SCHEDULE\xA7"},
};
const HomeLink kNewsLinks[] = {
    {"lnews.htm", "   General News\xA7"},
    {"linj.htm", "   Injury News\xA7"},
    {"ltrans.htm", "   Transactions News\xA7"},
};
const HomeLink kHistoryLinks[] = {
    {"lhistory.htm", "   General History\xA7"}, {"l3hr.htm", "   3+ HR's in a Game\xA7"},
    {"l6h.htm", "   6+ Hits in a Game\xA7"},    {"l15k.htm", "   15+ K's in a Game\xA7"},
    {"lnohit.htm", "   No-Hitters\xA7"},        {"l50hr.htm", "   50+ HR's in a Season\xA7"},
    {"l20w.htm", "   20+ Wins in a Season\xA7"},
};
const HomeLink kRecordBookLink = {"records.htm", "   Record Book\xA7"};

// Pads short targets only: "box.htm" with its mark is 8 characters and gets two blanks, while
// "leagueb.htm" already exceeds 10 and stays as it is.
void WriteLink(FILE* file, const HomeLink& link) {
    fputs(LinkOpening(link.target, 10) + link.text + "\n", file);
}

// The values are indexes into the league's m_htmlInclude, so reordering them would make the
// options switch the wrong parts of the page.
enum HomeOption { kLeadersOption = 0, kNewsOption = 1, kRecordBookOption = 2, kHistoryOption = 3, kReportsOption = 4 };

bool Included(int option) {
    return g_league->m_htmlInclude[option] != 0;
}

}  // namespace

void WriteLeagueHomePage() {
    FILE* file = OpenReportFile();
    if (!file) return;
    CTeamArray teams;
    fputs(LeagueTitleLines(), file);
    // The links are padded as in the standings report: a team number of one
    // digit and one of two then leave the same text once the page hides the
    // link's opening part, and every row stands in the same columns.
    WriteStandingsTables(file, teams, "3  (Name              W   L   PCT    GB   AVG  ERA)\n", 11, 32);
    // The rest of the page works from team numbers, so the loaded teams can go.
    teams.DeleteAll();
    if (g_league->m_inPostseason) {
        fputs("\n", file);
        if (g_league->m_subLeagueCount == 2) {
            fputs("6  Playoffs :\n", file);
            // Each row of the series tables holds first teams in columns 0 to 3 and their
            // opponents in columns 4 to 7, so more than four rounds would run into the opponents'
            // half. In round 1 the pair is columns 1 and 5.
            const int rounds = g_league->m_playoffRoundCount < 4 ? g_league->m_playoffRoundCount : 4;
            for (int r = 0; r < rounds; ++r) {
                fputs("\n6   " + FieldText(g_league->m_roundNames[r], sizeof g_league->m_roundNames[r]) + " :\n\n", file);
                for (int i = 0; i < 4; ++i) {
                    const int teamA = g_league->m_seriesTeams[i][r];
                    // A first team of 0 marks a series slot without a pairing.
                    if (teamA == 0) continue;
                    const int teamB = g_league->m_seriesTeams[i][4 + r];
                    fputs("1       " + GetTeamName(teamA) + " (" + IntToText(g_league->m_seriesWins[i][r]) + ") against " +
                              GetTeamName(teamB) + " (" + IntToText(g_league->m_seriesWins[i][4 + r]) + ")\n",
                          file);
                }
            }
        }
    }
    if (Included(kReportsOption)) {
        fputs("~\n6 AVAILABLE REPORTS :\n", file);
        for (const HomeLink& link : kReportLinks) WriteLink(file, link);
        if (g_league->m_rookieDraftPending) WriteLink(file, kRookiesLink);
    }
    // These links depend on no option, so they also appear when the reports group above is
    // switched off.
    for (const HomeLink& link : kScheduleLinks) WriteLink(file, link);
    // The heading is written ahead of the leader links, which stand between it and the news links;
    // that is why the news option is tested twice.
    if (Included(kNewsOption)) fputs("~\n6 LEAGUE NEWS :\n", file);
    if (Included(kLeadersOption)) {
        for (int s = 0; s < g_league->m_subLeagueCount && s < 2; ++s) {
            const CSubLeague& sub = g_league->m_subLeagues[s];
            fputs(LinkOpening("lead" + IntToText(s) + ".htm", 10) + "   " + FieldText(sub.m_name, sizeof sub.m_name) +
                      " League Leaders\xA7\n",
                  file);
        }
    }
    if (Included(kNewsOption))
        for (const HomeLink& link : kNewsLinks) WriteLink(file, link);
    if (Included(kHistoryOption)) {
        fputs("~\n6 LEAGUE HISTORY :\n", file);
        for (const HomeLink& link : kHistoryLinks) WriteLink(file, link);
    }
    if (Included(kRecordBookOption)) WriteLink(file, kRecordBookLink);
    fclose(file);
}
