#pragma once

#include "data/Schedule.h"
#include "data/Team.h"

// The teams entering the round being seeded, one list per sub-league; empty
// between rounds.
extern CTeamArray g_playoffQualifiers[2];

// One tie-breaker game on the league's current day: the first team visiting.
void ScheduleTieBreakerGame(int first, int second);
bool TeamNotInList(const CTeamArray& teams, const CTeam* team);
void SchedulePlayoffSeries(int teamA, int teamB, int length);
void AddPlayoffGameToDay(int visitor, int home, CScheduleDay* day);
void DropRemainingSeriesGames(int team);
