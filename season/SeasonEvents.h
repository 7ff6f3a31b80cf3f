#pragma once

// The season's events around the games: the awards, the all-star teams, the
// move to the next year and the small services they share.

#include "data/Player.h"
#include "data/Team.h"
#include "platform/text/CString.h"

// A fixed-length text field as a text, read with its bound.
CString BoundedField(const char* field, int size);
// The club's name as its record holds it.
CString TeamCity(const CTeam& team);
// The innings of a line as the news write them: whole innings, and "." and
// the thirds when there are any.
CString InningsPitchedText(int innings, int thirds);
// An ERA in a score formula: exactly 0 counts as 0.1.
double ScoringEra(double era);

// Awards.
void AnnouncePlayerOfTheWeek(CPlayer* player, int team, int subLeague);
void AnnouncePlayersOfTheMonth(CPlayer* pitcher, int pitcherTeam, CPlayer* batter, int batterTeam, int subLeague,
                               int month);
void AnnouncePlayersOfTheYear(CPlayer* pitcher, int pitcherTeam, CPlayer* batter, int batterTeam, int subLeague);

// All-star teams.
bool IsNotOnTeam(const CTeam& team, int id);

// The rollover.
int BirthdayDayOfYear(int day, int month);
bool IsHallOfFamer(const CPlayer& player);
