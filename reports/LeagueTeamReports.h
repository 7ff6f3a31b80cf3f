#pragma once

// One line per team with its season totals, by sub-league and division.
void WriteLeagueBattingReport();
void WriteLeaguePitchingReport();
void WriteLeagueFieldingReport();
