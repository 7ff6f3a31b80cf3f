#pragma once

// Prints the record book as records.dat holds it into the report file
// (ShownFilePath, data/Globals.h): each sub-league's season, pitching and single-game records,
// then each team's batting and pitching records, with the rate records the
// season's games so far have set (SeasonRateMarksSoFar). Never writes records.dat.
void WriteRecordBookReport();
