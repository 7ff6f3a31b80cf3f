#pragma once

class CTeam;

// The contracts of the team's organisation, its extensions and the players
// who become free agents after this season. Leaves the working list sorted by
// salary, highest first, and g_sortDescending at 1.
void WriteTeamSalaryReport(CTeam* team);
