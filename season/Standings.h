#pragma once

#include "data/League.h"
#include "data/Schedule.h"
#include "data/Team.h"
#include "scorebook/RecordCheck.h"  // FieldText

// Orders a list of teams of one group (a division, or a sub-league's
// non-leaders) and sets each team's games behind; with rankAndSave also its
// magic number and division rank, and writes every team to Teams.dat.
// Leaves g_sortDescending at 0.
void ComputeDivisionStandings(CTeamArray& teams, bool rankAndSave);

// Ranks and writes every division of the league.
void UpdateAllStandings();

// True when every team has played every game the schedule holds for it
// (and the schedule holds at least one for each).
bool IsRegularSeasonComplete();

// True when every slot of the day that holds a game has been played; a day
// without games is complete.
bool AreAllGamesPlayed(const CScheduleDay& day);

// True when a day from the league's current day to the schedule's last one
// holds a game not played yet: false for a league whose schedule has not been
// made (a new custom or historic league).
bool AnyGameLeftToPlay();

// True for a day whose end may move the calendar on: any day but the
// schedule's last (365), after which the next year has no schedule yet.
inline bool EndsBeforeTheLastDay(int day) { return day < 365; }

// The batting of the reference lines of every man still playing (at the
// move, the season just played); with `drawnWalks`, their walks less the
// intentional ones.
CLeagueTotals TotalsOfReferenceLines(bool drawnWalks = false);

// Loads the teams of one division (slot order) into the list.
void LoadDivisionTeams(CTeamArray& teams, int subLeague, int division);

// The working list of one standings group on the league and simulation
// screens; empty between groups.
extern CTeamArray g_standingsView;

// Ranks g_standingsView as ComputeDivisionStandings does, in memory only
// (with rank, each one's place and magic number too); a list of one team
// keeps its magic number.
void ComputeStandingsView(bool rank);

// The name a team goes by on the schedule: its nickname, or its city when
// the nickname is empty.
CString TeamShortName(const CTeam* team);
// Games behind as the standings show them: "-" for 0, "3" for 3.0, "3.5".
CString GamesBehindText(double gamesBehind);
// "W4", "L2", or a blank.
CString StreakText(int streak);

// Palette indices of the hub's screens outside the sixteen colours draw white.
constexpr int kWhite = 19;
