#pragma once

class CPlayer;
class CRecordBook;
class CTeam;

// Value checks of records that come from files: each value the game relies
// on lies in the range its record gives it. Ids and counts are checked by the
// readers against the league they are read into.

// A player record of players.dat or of an exchange file. A free slot (a
// retired or deleted player) holds nothing the game reads.
bool IsSoundPlayerRecord(const CPlayer& player);

// A team record of Teams.dat or of a team or game exchange file.
bool IsSoundTeamRecord(const CTeam& team);

// A record of retired.dat: a retired player's record, which the hall of fame
// shows and writes back whole, whatever its free-slot flag says.
bool IsSoundRetiredRecord(const CPlayer& player);

// The record book of records.dat: counts never below 0, rates finite, dates
// within the calendar, holders within the player ids.
bool IsSoundRecordBook(const CRecordBook& book);
