#pragma once

// Stand-ins for what the trades and the transactions screens need of parts
// that are being built elsewhere: the computer general manager's yardsticks,
// the budget test, the league's group strengths and the roster level
// chooser. Each does the least the trades ask of it. The yardsticks and the
// chooser carry their real names and signatures and are defined weak, so that
// the real definitions take their place as soon as they are linked in.

#include "platform/text/CString.h"

class CTeam;

// A player of the group worth more than 380 on the active roster; reloads the
// working list with the active roster. Pitching groups never have a star.
bool GroupHasStar(int group, CTeam* team);
// Fewer players of the group in the working list, other than the excluded
// id, signed beyond this season and worth more than 325, than it needs.
bool GroupLacksSignedPlayers(int group, const CTeam* team, int excludedId);
// The organisation already holds enough players of the group.
bool OrganisationGroupFull(const CTeam& team, int group);

// The roster level chooser: a box with one button per level whose flag is
// set; returns the level chosen, 1 active to 4 A. It cannot be cancelled.
int ChooseRosterLevel(const CString& title, bool active, bool aaa, bool aa, bool a);

// Stands in for CTeam::CanAfford: the budget income (last year's revenues
// and the cash) plus 1000000 covers the committed salaries plus the new one.
bool TeamCanAffordStandIn(const CTeam& team, long long salary, bool nextSeason);

// Stands in for CLeague::ComputeGroupStrengths: the league's average
// strength per position group over all teams, in g_league->m_groupStrength.
void ComputeLeagueGroupStrengthsStandIn();
