#pragma once

#include <string>

// The example statistics database of the README: the eighteen major-league
// clubs of 1961 (ten of league "A", eight of league "N"), each with 25
// invented players (fourteen batters, five starting pitchers and six
// relievers) and their season of 1961, some with a season of 1960 too. The
// four files (master.csv, batting.csv, pitching.csv, fielding.csv) are
// written into folder, which must exist; the same files every time.
bool WriteExampleDatabase(const std::string& folder);

// The players each club of the example has.
constexpr int kExamplePlayersPerClub = 25;
