#pragma once

#include "platform/text/CString.h"

// Builds a complete, playable league folder from code and a seed: league.dat,
// Teams.dat (the league's teams and the two all-star teams after them),
// players.dat with every organisation's players and a few free agents,
// Park.dat with parks 1..35, 365 dated days (with the generator's season when
// the plan asks for one), and the
// folders NEWS, BOX and EXPIMP. Every club's payroll is within its budget,
// its ticket costs $7, and each player of an organisation wears his own
// number. The same plan and seed always give the same bytes. The folder is
// made under g_appFolder.
struct CLeaguePlan {
    CString folder = "ZOD2000.LG";  // under the program folder; may be nested ("create\\2000")
    CString name = "Trebane League";
    int teamCount = 30;            // 2..38: the all-star teams take the next two numbers
    int subLeagueCount = 2;        // 1 or 2
    int divisionsPerSubLeague = 3; // 1..4
    int year = 2000;
    unsigned seed = 2000;
    int freeAgents = 40;
    // Games a team of the season written by the schedule generator; 0 leaves
    // the 365 days empty (a league whose schedule is made by hand or by a test).
    int scheduleGames = 0;
    bool allStarBreak = true;
    bool replayMode = false;  // the real season replayed (the 1999 template)
};

// Per organisation: the active roster and three minor levels.
constexpr int kBuiltActivePitchers = 12;
constexpr int kBuiltActiveHitters = 13;
constexpr int kBuiltMinorPitchers = 7;
constexpr int kBuiltMinorHitters = 8;
constexpr int kBuiltParks = 35;

// Writes the league; false when the folder could not be made. g_leagueFolder
// is kept as it was.
bool BuildLeague(const CLeaguePlan& plan);

// A template league for creating new ones: the league, and an empty record
// book, since a new league copies every file of its template.
bool BuildTemplateLeague(const CLeaguePlan& plan);

// Stages the leagues that come with the program into the program folder:
// the default league ZOD2000.LG, the templates create\2000 and create\1999,
// and setup.dat naming the default league. Nothing that already exists is
// touched, so a saved league survives every build. Returns the number of
// things written.
int StageProgramLeagues(const char* programFolder);
