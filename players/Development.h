#pragma once

class CPlayer;
class CTeam;

// One week of development of a player of the team's organisation.
void DevelopBatter(CPlayer* player, CTeam* team);
void DevelopPitcher(CPlayer* player, CTeam* team);

// The rare events, each with its line in the team's development news.
void LowerSpeedOrStealing(CPlayer* player, CTeam* team);
void RaiseSpeedOrStealing(CPlayer* player, CTeam* team);
void LowerPitcherDuration(CPlayer* player, CTeam* team);
void RaisePitcherDuration(CPlayer* player, CTeam* team);
void LowerRangeRatings(CPlayer* player, CTeam* team);
void RaiseRangeRatings(CPlayer* player, CTeam* team);

// The weekly pass of a career league over every organisation: each player
// develops, and unless a multi-day simulation runs (which writes every player
// when it ends) each team's players are written. Does nothing in a replay league.
void RunWeeklyDevelopment(bool multiDaySim);
