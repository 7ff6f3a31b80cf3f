#pragma once

class CTeam;

// The finance block of one team: this season and, in parentheses, last year.
void WriteTeamFinancialReport(CTeam* team);
// The League Financial Report: the finance block of every team by number.
void WriteLeagueFinancialReport();
