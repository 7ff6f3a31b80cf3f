#pragma once

class CTeam;

// The organisation's AAA, AA and A rosters with readiness comments and the
// season's lines at each level. Leaves the working list holding the
// organisation and g_sortDescending at 1.
void WriteMinorLeagueReport(CTeam* team);
