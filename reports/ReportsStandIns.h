#pragma once

#include <cstdint>

class CSeasonPitching;

// What the reports need of the statistics records that those records do not
// name yet. Each does the least the reports ask of it.

// The runs batted in against a pitcher this season. The season block keeps
// them in the byte it leaves unnamed between games started and wins.
int SeasonRbiAgainst(const CSeasonPitching& pitching);

class CTeam;
class CPlayer;

// The yearly salaries of the organisation's players under contract. It
// changes nothing (the team's working list included).
int GetPayroll(const CTeam& team);

// Whether the player is good enough for the level (1 active, 2 AAA, 3 AA, 4 A)
// by his overall value.
bool QualifiesForLevel(int level, const CPlayer& player);

#include "platform/text/CString.h"

// A time out of play in words: "full season", "career over", "5 days",
// "one week", "1-2 weeks", "3 weeks".
CString InjuryDurationText(int days);
