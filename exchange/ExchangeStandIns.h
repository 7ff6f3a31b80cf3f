#pragma once

class CScheduleDay;

// What the import needs of the league's day driver, built elsewhere. Each is
// weak and does the least the import asks; the day driver's own definitions
// take their place at link time.

// True when no slot of the day holds an unplayed game.
bool AreAllGamesPlayed(const CScheduleDay& day);
// The end of the league's current day.
void AdvanceLeagueDay();
// A win for team teamNumber in its series of the current playoff round.
void RecordPlayoffWin(int teamNumber);
