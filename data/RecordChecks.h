#pragma once

class CPlayer;
class CTeam;

// Value checks of records that come from files: each value the game relies
// on lies in the range its record gives it. Ids and counts are checked by the
// readers against the league they are read into.

// A player record of players.dat or of an exchange file. A free slot (a
// retired or deleted player) holds nothing the game reads.
bool IsSoundPlayerRecord(const CPlayer& player);

// A team record of Teams.dat or of a team or game exchange file.
bool IsSoundTeamRecord(const CTeam& team);
