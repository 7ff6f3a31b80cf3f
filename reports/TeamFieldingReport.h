#pragma once

class CTeam;

// This season's fielding of the team's whole organisation, position by
// position. Leaves the team's working list holding the organisation.
void WriteTeamFieldingReport(CTeam* team);
