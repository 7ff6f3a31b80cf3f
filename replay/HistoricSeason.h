#pragma once

#include <vector>

#include "replay/Import.h"

// The shape of the real season a historic league replays: how many games its
// clubs played, whether it had an all-star game, and whether, and how long,
// its postseason was. A replay plays the year as it was, not as the
// template league's modern season.

// The games a club was scheduled to play in year (1900-1998): 140 to 1903,
// 154 to 1960, 162 from 1961 (the year's larger league; the National League
// still played 154), shorter in the years of war and of strikes. Other
// years give 162.
int HistoricScheduledGames(int year);

// The year had an all-star game: from 1933, but for 1945.
bool HistoricAllStarGame(int year);

// The year had a postseason: from 1903, but for 1904 and 1994.
bool HistoricPostseason(int year);

// The games a club played in year by the loaded database lines: the median
// of the clubs' games (each club's games counted by its pitchers' starts of
// the year), rounded to an even number the schedule generator can make; a
// median within a few games of the year's scheduled length (ties replayed,
// rained-out games never made up) gives that length. 0 when no club has a
// start.
int ClubGamesOfLines(int year, const std::vector<CImportClub>& clubs);

// Gives the open league, a historic league of year just made from a
// database whose clubs played games (ClubGamesOfLines), its year's shape: the
// games kept for the schedule generator to offer, the year's postseason (none
// in a year without one; series of the year's lengths), and the computer's
// trades off, so that nobody leaves the club he really played for.
void SetHistoricSeasonShape(int year, int games);

// What the schedule generator offers the open league.
struct CScheduleOffer {
    int games = 162;
    bool allStarBreak = true;
    bool evenOpponents = false;  // each club meets every other of its sub-league as often
};
// A replayed historic league (replay mode, a year of 1900-1998) is offered
// its year's games (as kept when it was made, else the year's scheduled
// length), an all-star break only in a year that had an all-star game, and
// its year's opponents: each club meets every other club of its sub-league
// as often as the games allow, and no club of the other, as the real lines
// were made. Any other league 162 games, a break and the drawn pairings.
CScheduleOffer OfferedSchedule();
