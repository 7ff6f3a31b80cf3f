#pragma once

#include "platform/text/CString.h"

// The real major-league clubs that a historic league takes its teams from.
// Slots count from 1 in the order of a historic league's team numbers: the
// divisions of league A, then those of league N.

// The city of team slot in year; years before 1900 take the row of 1900,
// whose one league is the National League's eight clubs. A year after
// 1998, slot 0 or a slot past the year's last give "".
CString HistoricTeamCity(int slot, int year);

// The team code of a city text ("Kansas City" gives "KC"), matched exactly,
// case included; any other text gives "". Same-named cities of the two
// leagues share a code: the league code tells them apart.
CString CityAbbreviation(const CString& city);

// The home park of a historic league's clubs (Park.dat place park of the
// open league) made neutral: every factor 100. The rest of the park stays.
void MakeHistoricHomeParkNeutral(int park);
