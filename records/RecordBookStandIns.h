#pragma once

#include "platform/text/CString.h"

// What the record book needs of parts of the program that are built
// elsewhere. Each does the least the record book asks of it; a real
// definition of the same function elsewhere in the program takes its place.

// The name of team n as Teams.dat holds it (the first field of its record);
// empty when the file or the record is missing.
CString GetTeamName(int teamNumber);

// The modal chooser of the league's teams under a title; the chosen team's
// number. There is no way out without a choice.
int ChooseTeam(const CString& title);
