#pragma once

class CTeam;

// The site's page of one sub-league's leaders: the ten best in nine batting
// and eight pitching categories. Leaves g_sortDescending at 1.
void WriteLeadersPage(int subLeague);
// The team's games played this season.
int TeamGamesPlayed(CTeam* team);
// The at-bats a batter needs for the batting average list: 3.1 a team game.
int QualifyingPlateAppearances(CTeam* team);
