#pragma once

// The team name that the record book, the draft, the reports and the
// exchange use is the league data's own now.
#include "data/Team.h"
