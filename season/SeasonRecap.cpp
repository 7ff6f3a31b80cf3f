// The close of a season: its rate records entered in the record book, and
// its standings, playoffs and leaders written into the league history.

#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "records/RecordBook.h"
#include "records/SeasonRateRecords.h"
#include "reports/ReportFile.h"
#include "season/SeasonEvents.h"
#include "ui/Comparators.h"
#include "ui/helpers/Helpers.h"

namespace {

// Games behind as the standings column shows them: "--" for none, one
// decimal otherwise without a trailing ".0", and no 0 before the point.
CString GamesBehindColumn(double gamesBehind) {
    // The test is for exactly 0, so a leader shows "--". 3.0 is formatted "3.0" and loses its last
    // two characters to become "3", while 2.5 stays as it is.
    if (gamesBehind == 0) return "--";
    CString text = FormatFixed(gamesBehind, 1);
    if (text.Right(2) == ".0") text = text.Left(text.GetLength() - 2);
    return text;
}

// The teams of the season just played, from the first empty history row;
// a player whose rows are all filled has none to show.
template <class Row, int N>
CString TeamsOfSeason(const Row (&rows)[N]) {
    // The search stops at the first row that counts as empty and reads only its team text, so a
    // row can be empty of figures and still name the season's teams. Once the season's figures
    // fill that row, the search would pass on to the next one.
    for (const Row& row : rows)
        if (row.IsEmpty()) return BoundedField(row.m_teams, Row::TEAMS_SIZE);
    return "";
}

// Sorts the caller's list in place and writes at most five lines under the heading; a shorter list
// gives fewer lines, an empty one the heading alone. The value function supplies the figure shown,
// and pitching chooses which history the team names come from.
void WriteTopFive(const char* heading, CPlayerArray& list, int (*less)(CPlayer*, CPlayer*), int descending,
                  CString (*value)(const CPlayer&), bool pitching) {
    // The sort direction is a global that outlives this call, so it has to be set before each
    // sort: 1 puts the highest figure first, 0 the lowest, as for ERA.
    g_sortDescending = descending;
    list.Sort(less);
    g_league->AppendHistory("");
    g_league->AppendHistory(heading);
    for (int i = 0; i < list.GetSize() && i < 5; ++i) {
        CPlayer& p = *list[i];
        const CString teams = pitching ? TeamsOfSeason(p.m_pitchingHistory) : TeamsOfSeason(p.m_battingHistory);
        g_league->AppendHistory("3   " + value(p) + "  " + p.FirstName() + " " + p.LastName() + "(" + teams + ")");
    }
}

}  // namespace

// The marks are entered under m_year, so this has to run before the league moves to its next year.
// The book is loaded first so that saving writes the earlier marks back along with the new ones.
void CLeague::UpdateSeasonRecordBook() {
    CRecordBook* book = new CRecordBook;
    book->Load();
    EnterSeasonRateMarks(*book, SeasonRateMarks(false), m_year);
    book->Save();
    g_sortDescending = 1;
    delete book;
}

// Reads the team records, the series tables and the players' season lines as they stand at the
// season's end. ResetSeason clears all of these, so the recap has to be written before it, and
// while m_year is still the year just played.
void CLeague::WriteSeasonRecap() {
    // 1. Standings, and each team's final record in its own history.
    for (int s = 0; s < m_subLeagueCount && s < 2; ++s) {
        const CSubLeague& sub = m_subLeagues[s];
        AppendHistory("");
        AppendHistory("6  " + BoundedField(sub.m_name, 25) + " Standings :");
        AppendHistory("3  (Name              W  L   PCT    GB   AVG  ERA)");
        AppendHistory("");
        for (int d = 0; d < sub.m_divisionCount && d < 4; ++d) {
            // The teams are fresh copies loaded for this division and owned by the array, hence
            // the DeleteAll once their lines are written.
            CTeamArray division;
            for (uint8_t number : sub.m_divisionTeams[d]) {
                if (number == 0) continue;
                CTeam* team = new CTeam;
                team->Load(number);
                division.Add(team);
            }
            g_sortDescending = 1;
            // Rows follow the winning percentage, but games behind and position come from the
            // team's record and may disagree when teams have played unequal numbers of games. At
            // 3-1 and 10-5 the first team is listed on top with .750, yet ComputeDivisionStandings
            // puts it 1.5 games behind the second.
            division.Sort(LessByTeamWinPct);
            AppendHistory("6   " + BoundedField(sub.m_divisionNames[d], 25));
            for (int i = 0; i < division.GetSize(); ++i) {
                CTeam* team = division[i];
                CString name = TeamCity(*team);
                PadRight(name, 20);
                AppendHistory("3   " + name + PadLeft(IntToText(team->m_wins), 3) + " " + PadLeft(IntToText(team->m_losses), 3) +
                              " " + PadLeft(FormatFixed(team->m_winPct, 3), 4) + "  " +
                              PadLeft(GamesBehindColumn(team->m_gamesBehind), 4) + "  " +
                              PadLeft(FormatFixed(team->m_battingTotals.m_average, 3), 4) + " " +
                              PadLeft(FormatFixed(team->m_era, 2), 5) + " ");
                team->AppendHistory("");
                team->AppendHistory("6  Final Record : ");
                CString line = "1       Wins : " + IntToText(team->m_wins) + ", Losses : " + IntToText(team->m_losses) +
                               ", Pct. : " + FormatFixed(team->m_winPct, 3) +
                               ", Position in Division : " + IntToText(team->m_divisionPosition);
                // Teams level at the top all hold position 1, so none of them gets the
                // games-behind clause. Here a whole number keeps its decimal, "3.0", unlike in the
                // standings column.
                if (team->m_divisionPosition > 1)
                    line += ", " + FormatFixed(team->m_gamesBehind, 1) + " games behind leader.";
                else
                    line += ".";
                team->AppendHistory(line);
                team->AppendHistory("");
            }
            division.DeleteAll();
        }
    }
    AppendHistory("");

    // 2. The playoffs.
    if (m_subLeagueCount == 2) {
        AppendHistory("6  Playoffs :");
        // Rounds count from 1 and the table columns from 0. Each row is one series: columns 0 to 3
        // hold its first team by round, columns 4 to 7 the opponent, so round 2 reads columns 1
        // and 5. The wins use the same layout.
        for (int r = 1; r <= m_playoffRoundCount && r <= 4; ++r) {
            AppendHistory("");
            AppendHistory("6   " + BoundedField(m_roundNames[r - 1], 40) + " :");
            AppendHistory("");
            for (int i = 0; i < 4; ++i) {
                const int first = m_seriesTeams[i][r - 1];
                // A 0 marks a row with no series in this round.
                if (first == 0) continue;
                const int second = m_seriesTeams[i][4 + r - 1];
                AppendHistory("1       " + GetTeamName(first) + " (" + IntToText(m_seriesWins[i][r - 1]) + ") against " +
                              GetTeamName(second) + " (" + IntToText(m_seriesWins[i][4 + r - 1]) + ")");
            }
        }
    }
    AppendHistory("");
    AppendHistory("");

    // 3. The league's leaders.
    CPlayerArray list;
    // The bar grows with the schedule: 162 games give 3.1 * 162 = 502.2, so 502 at bats. The same
    // list serves home runs and RBI, so a hitter below the bar appears in none of the three
    // tables.
    const int atBatsNeeded = RoundHalfUp(3.1 * m_gamesPerSeason);
    for (int i = 0; i < g_allPlayers.GetSize(); ++i)
        if (g_allPlayers[i] && g_allPlayers[i]->m_seasonBatting.m_atBats >= atBatsNeeded) list.Add(g_allPlayers[i]);
    WriteTopFive("6  TOP 5 in BATTING AVG :", list, LessByBattingAverage, 1,
                 [](const CPlayer& p) { return FormatFixed(p.m_seasonBatting.m_average, 3); }, false);
    WriteTopFive("6  TOP 5 in HOMERUNS :", list, LessByHomeRuns, 1,
                 [](const CPlayer& p) { return IntToText(p.m_seasonBatting.m_homeRuns); }, false);
    WriteTopFive("6  TOP 5 in RBI :", list, LessByRbi, 1, [](const CPlayer& p) { return IntToText(p.m_seasonBatting.m_rbi); },
                 false);
    // RemoveAll empties the list without deleting the players, who belong to g_allPlayers and are
    // gone through again below.
    list.RemoveAll();
    // One inning per scheduled game qualifies a pitcher, for the wins table as well as for ERA.
    for (int i = 0; i < g_allPlayers.GetSize(); ++i)
        if (g_allPlayers[i] && g_allPlayers[i]->m_seasonPitching.m_innings >= m_gamesPerSeason) list.Add(g_allPlayers[i]);
    WriteTopFive("6  TOP 5 in ERA :", list, LessByEra, 0, [](const CPlayer& p) { return FormatFixed(p.m_seasonPitching.m_era, 2); },
                 true);
    WriteTopFive("6  TOP 5 in WINS :", list, LessByWins, 1, [](const CPlayer& p) { return IntToText(p.m_seasonPitching.m_wins); },
                 true);
    list.RemoveAll();
    for (int i = 0; i < g_allPlayers.GetSize(); ++i)
        if (g_allPlayers[i] && g_allPlayers[i]->m_seasonPitching.m_saves >= 1) list.Add(g_allPlayers[i]);
    // With at least one save required, a league without saves shows only the heading.
    WriteTopFive("6  TOP 5 in SAVES :", list, LessBySaves, 1, [](const CPlayer& p) { return IntToText(p.m_seasonPitching.m_saves); },
                 true);
    list.RemoveAll();
    g_sortDescending = 1;

    // 4. The heading of the coming season's block.
    AppendHistory("");
    AppendHistory("~");
    // The year has not moved on yet, hence the + 1: closing 1998 opens the block "1999 RECAP",
    // under which later entries fall.
    AppendHistory("6 " + IntToText(m_year + 1) + " RECAP :");
    AppendHistory("");
}
