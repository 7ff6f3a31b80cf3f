#pragma once

class CTeam;

// This season's pitching of the team's active roster with its splits. Leaves
// the team's working list holding the active roster.
void WriteTeamPitchingReport(CTeam* team);
