#pragma once

#include "platform/text/CString.h"

// What the record book, the draft, the reports and the exchange need of the
// league's team names before the part that owns them is built. It does the
// least they ask of it.

// The name of team n as Teams.dat holds it (the first field of its record);
// empty when the file or the record is missing.
CString GetTeamName(int teamNumber);
