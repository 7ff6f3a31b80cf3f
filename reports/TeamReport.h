#pragma once

class CTeam;

// A one-page profile of the team: manager, record, splits, active roster and
// disabled list. Leaves the working list holding the organisation and
// g_sortDescending at 1.
void WriteTeamReport(CTeam* team);
// The team's page of the site: the team report with season figures, the
// lineups, the pitching staff and the links to the team's other pages.
// Leaves the working list holding the active roster and g_sortDescending at 1.
void WriteTeamPage(CTeam* team);
