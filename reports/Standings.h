#pragma once

#include "platform/text/CString.h"

class CTeam;
class CTeamArray;

// The league's standings, expanded standings and wild-card tables.
void WriteStandingsReport();
// Games behind over a list that spans divisions (the wild-card candidates):
// reorders the array and overwrites each team object's games behind.
void ComputeReportGamesBehind(CTeamArray& teams);
// The text of the site's home page: title, date, standings, playoffs, links.
void WriteLeagueHomePage();

// The standings line of a team: its link (target padded to linkWidth before
// "$", the link padded to nameWidth), W, L, PCT, GB, AVG and ERA.
CString StandingsLine(const CTeam& team, int linkWidth, int nameWidth);
// Games behind as the tables print them: "--" for none, 3 for 3.0, .5 for 0.5.
CString ReportGamesBehindText(double gamesBehind);
// The report title, the empty line, the date line and the rule.
CString LeagueTitleLines();
