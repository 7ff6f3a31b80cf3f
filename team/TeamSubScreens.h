#pragma once

class CTeam;

// The team screen's roster-management screens: each creates its screen on the
// team, runs it and deletes it. The team belongs to the caller.
void RunTransactionsScreen(CTeam* team);
void RunTeamScheduleScreen(CTeam* team);
void RunFrontOfficeScreen(CTeam* team);
