#pragma once

class CTeam;

// This season's batting of the team's active roster with its splits. Leaves
// the team's working list holding the whole organisation.
void WriteTeamBattingReport(CTeam* team);
