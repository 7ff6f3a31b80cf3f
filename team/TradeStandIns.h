#pragma once

// Stand-ins for what the trades and the team-management screens need of
// parts that are being built elsewhere: the league's group strengths, the
// roster level chooser and the team's payroll and budget test
// (CTeam::GetPayroll and CTeam::CanAfford, declared with the team). Each
// does the least the trades ask of it. Those that carry their real names are
// defined weak, so that the real definitions take their place as soon as
// they are linked in.

#include "platform/text/CString.h"

// The roster level chooser: a box with one button per level whose flag is
// set; returns the level chosen, 1 active to 4 A. It cannot be cancelled.
int ChooseRosterLevel(const CString& title, bool active, bool aaa, bool aa, bool a);

// Stands in for CLeague::ComputeGroupStrengths: the league's average
// strength per position group over all teams, in g_league->m_groupStrength.
void ComputeLeagueGroupStrengthsStandIn();
