#pragma once

// FREE AGENTS (0) or ROOKIES (any other value): the players without a team,
// batters then pitchers, best first. Leaves g_sortDescending at 1.
void WritePlayerPoolReport(unsigned char rookies);
