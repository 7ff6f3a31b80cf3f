/*
 * Writes a page of top ten lists, batting first and then pitching. FillCandidates gathers players
 * from the sub-league's teams, and WriteList sorts that array and prints its head. Batting average
 * and ERA have a playing time limit, so each gets its own filling, after which the array is filled
 * again without a limit for the counting categories. The sort direction travels through the global
 * g_sortDescending, which must be set before each sort.
 */
#include "reports/LeadersPage.h"

#include <cstdio>

#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "reports/ReportFile.h"
#include "reports/ReportTeams.h"
#include "ui/Comparators.h"
#include "ui/helpers/Helpers.h"

namespace {

// Names the playing time test a filling applies; kAllPlayers applies none.
enum Filling { kAllPlayers, kBattingAverage, kEra };

// Every player of the sub-league's organisations that passes the filling's
// test, teams in number order, each organisation in slot order.
void FillCandidates(CPlayerArray& candidates, const CSubLeague& sub, Filling filling) {
    // The same array serves four fillings, so the previous one has to go first.
    candidates.RemoveAll();
    for (int number = sub.m_firstTeam; number <= sub.m_lastTeam; ++number) {
        CTeam* team = new CTeam;
        team->Load(number);
        team->LoadOrganization();
        for (int i = 0; i < team->m_roster.GetSize(); ++i) {
            CPlayer* p = team->m_roster.GetAt(i);
            // After 10 team games the limit is 31, so 30 at-bats miss the list. Before the first
            // game the limit is 0 and nobody is left out.
            if (filling == kBattingAverage && p->m_seasonBatting.m_atBats < QualifyingPlateAppearances(team)) continue;
            // One inning for each team game. Only whole innings count: 49 innings and two thirds
            // fall short after 50 games.
            if (filling == kEra && p->m_seasonPitching.m_innings < TeamGamesPlayed(team)) continue;
            candidates.Add(p);
        }
        // The candidates keep pointers to these players, so the roster lets go of them before the
        // team is deleted.
        team->m_roster.RemoveAll();
        delete team;
    }
}

// The teams text of the season in progress: the first history row without a
// year. A player whose rows all hold seasons shows an empty text.
template <class Row>
CString CurrentTeams(const Row (&rows)[CPlayer::HISTORY_ROWS]) {
    // The first row with year 0 wins. This is a template because batting and pitching histories
    // are passed with their own row types.
    for (const Row& row : rows)
        if (row.m_year == 0) return FieldText(row.m_teams);
    return "";
}

using Comparator = int (*)(CPlayer*, CPlayer*);

// One category: its heading, how to sort it, and how to print a player's figure. The sort and the
// printed value must use the same statistic.
struct LeaderList {
    const char* title;
    Comparator comparator;
    int descending;
    CString (*value)(const CPlayer&);
};

void WriteList(FILE* file, CPlayerArray& candidates, const LeaderList& list, bool pitching) {
    // The comparators take no direction argument, so the direction has to be in place before Sort
    // runs.
    g_sortDescending = list.descending;
    candidates.Sort(list.comparator);
    fputs("\n", file);
    fputs(list.title, file);
    // With fewer than ten candidates the list is simply shorter.
    for (int i = 0; i < candidates.GetSize() && i < 10; ++i) {
        const CPlayer& p = *candidates.GetAt(i);
        const CString teams = pitching ? CurrentTeams(p.m_pitchingHistory) : CurrentTeams(p.m_battingHistory);
        fputs("3   " + list.value(p) + "  " + FieldText(p.m_firstName) + " " + FieldText(p.m_lastName) +
                  (pitching ? " (" : "(") + teams + ")\n",
              file);
    }
}

// These lambdas capture nothing, which is what lets them convert to the plain function pointer in
// LeaderList.
#define BATTING_COUNT(member) [](const CPlayer& p) { return IntToText(p.m_seasonBatting.member); }
#define PITCHING_COUNT(member) [](const CPlayer& p) { return IntToText(p.m_seasonPitching.member); }

// Kept out of kBattingLists because it needs the candidates that passed the at-bats limit.
const LeaderList kAverageList = {"6  TOP 10 in BATTING AVG :\n", LessByBattingAverage, 1,
                                 [](const CPlayer& p) { return FormatFixed(p.m_seasonBatting.m_average, 3); }};
// The order here is the order on the page.
const LeaderList kBattingLists[] = {
    {"6  TOP 10 in HOMERUNS :\n", LessByHomeRuns, 1, BATTING_COUNT(m_homeRuns)},
    {"6  TOP 10 in RBI :\n", LessByRbi, 1, BATTING_COUNT(m_rbi)},
    {"6  TOP 10 in Doubles :\n", LessByDoubles, 1, BATTING_COUNT(m_doubles)},
    {"6  TOP 10 in Triples :\n", LessByTriples, 1, BATTING_COUNT(m_triples)},
    {"6  TOP 10 in Runs :\n", LessByRuns, 1, BATTING_COUNT(m_runs)},
    {"6  TOP 10 in Stolen Bases :\n", LessByStolenBases, 1, BATTING_COUNT(m_stolenBases)},
    {"6  TOP 10 in BB's :\n", LessByWalks, 1, BATTING_COUNT(m_walks)},
    {"6  TOP 10 in Strikeouts :\n", LessByStrikeouts, 1, BATTING_COUNT(m_strikeouts)},
};
// Ascending, so the lowest ERA comes first.
const LeaderList kEraList = {"6  TOP 10 in ERA :\n", LessByEra, 0,
                             [](const CPlayer& p) { return FormatFixed(p.m_seasonPitching.m_era, 2); }};
const LeaderList kPitchingLists[] = {
    {"6  TOP 10 in WINS :\n", LessByWins, 1, PITCHING_COUNT(m_wins)},
    {"6  TOP 10 in LOSSES :\n", LessByLosses, 1, PITCHING_COUNT(m_losses)},
    {"6  TOP 10 in SAVES :\n", LessBySaves, 1, PITCHING_COUNT(m_saves)},
    {"6  TOP 10 in COMPLETE GAMES :\n", LessByCompleteGames, 1, PITCHING_COUNT(m_completeGames)},
    {"6  TOP 10 in SHUTOUTS :\n", LessByShutouts, 1, PITCHING_COUNT(m_shutouts)},
    {"6  TOP 10 in K's :\n", LessByPitchingStrikeouts, 1, PITCHING_COUNT(m_strikeouts)},
    {"6  TOP 10 in BB's :\n", LessByWalksAllowed, 1, PITCHING_COUNT(m_walks)},
};

}  // namespace

int TeamGamesPlayed(CTeam* team) {
    return team->m_gamesPlayed;
}

int QualifyingPlateAppearances(CTeam* team) {
    // 162 games give 502.2, which becomes 502.
    return RoundHalfUp(TeamGamesPlayed(team) * 3.1);
}

void WriteLeadersPage(int subLeague) {
    FILE* file = OpenReportFile();
    if (!file) return;
    // Any value other than 1 selects the first sub-league, so the index stays in range.
    const CSubLeague& sub = g_league->m_subLeagues[subLeague == 1 ? 1 : 0];
    CPlayerArray candidates;
    fputs("2  LEAGUE LEADERS\n\n~\n6  BATTING LEADERS\n", file);
    FillCandidates(candidates, sub, kBattingAverage);
    WriteList(file, candidates, kAverageList, false);
    // Filled again because the average list's candidates lack the players below the limit, who may
    // still lead in homeruns or steals.
    FillCandidates(candidates, sub, kAllPlayers);
    for (const LeaderList& list : kBattingLists) WriteList(file, candidates, list, false);
    fputs("\n~\n6  PITCHING LEADERS\n", file);
    FillCandidates(candidates, sub, kEra);
    WriteList(file, candidates, kEraList, true);
    FillCandidates(candidates, sub, kAllPlayers);
    for (const LeaderList& list : kPitchingLists) WriteList(file, candidates, list, true);
    // Keeps the promised value even if a list sorted the other way is ever put last.
    g_sortDescending = 1;
    // The list only borrows the players.
    candidates.RemoveAll();
    fclose(file);
}
