#pragma once

class CLeague;
class CPark;
class CPlayer;
class CRecordBook;
class CScheduleDay;
class CTeam;

// Value checks of records that come from files: each value the game relies
// on lies in the range its record gives it. Ids and counts are checked by the
// readers against the league they are read into.

// A player record of players.dat or of an exchange file. A free slot (a
// retired or deleted player) holds nothing the game reads.
bool IsSoundPlayerRecord(const CPlayer& player);
// Earlier builds let a drop of range take a few thousandths off a fielding
// percentage of nothing, at a position the man had none at: a league read
// takes it as none, as the game keeps it now, and the man as sound.
void MendEarlierBuildsFieldingPcts(CPlayer& player);

// A team record of Teams.dat or of a team or game exchange file.
bool IsSoundTeamRecord(const CTeam& team);

// What a team record holds twice agrees with itself, as in every record the
// league writes: its texts are zero-padded; its organisation holds each man
// once, and every man of its rosters, its disabled list, its staff, its
// lineups and its depth charts; each of its men is on one roster or on its
// disabled list; its standings add up. A file that carries no check of its
// whole is held to it: a run of zeros, the commonest harm a file meets,
// passes the checks of single values.
bool TeamRecordAgrees(const CTeam& team);
// Its rosters alone: its organisation holds each man once, and each of its
// men is on one roster or on its disabled list, and no other man is.
bool RostersAgree(const CTeam& team);

// The same of a player record: his names are zero-padded, his season lines
// against left- and right-handers make his season line, and every game his
// logs hold has its date and opponent (and his place in the order).
bool PlayerRecordAgrees(const CPlayer& player);

// A record of retired.dat: a retired player's record, which the hall of fame
// shows and writes back whole, whatever its free-slot flag says.
bool IsSoundRetiredRecord(const CPlayer& player);

// The record book of records.dat: counts never below 0, rates finite, dates
// within the calendar, holders within the player ids.
bool IsSoundRecordBook(const CRecordBook& book);

// A park record of Park.dat: every value within what the park editor lets
// the commissioner type (CPark::kMinFactor and the others). A place that was
// never written (all zero: place 0, or a gap before a park written further
// on) holds no park and passes.
bool IsSoundParkRecord(const CPark& park);

// Day dayNumber (1..365) of schedule.dat, for the league it belongs to: the
// date within the calendar; every game slot with a game id the league's
// 16-bit counter can give, two different teams of the league (the all-star
// game's slot none, or the two all-star teams that follow the league's),
// flags of 0 or 1, pitchers within the player ids, and no result on a day the
// league has not reached (an internet league plays games of later days, and
// League Setup keeps the mode on while it holds such a result).
bool IsSoundScheduleDay(const CScheduleDay& day, int dayNumber, const CLeague& league);

// Checked builds look at every team and player record the program writes
// into a league it read and found sound, with the rules above: a writer that
// makes a value the next reading would refuse stops where it writes (with
// the file and record on stderr), not at the next start. The reading names
// the league (nullptr when it is written back and freed); code that writes
// damage on purpose holds a CUncheckedRecordWrites while it does.
void CheckWrittenLeagueRecords(const CLeague* league);
void CheckWrittenTeam(const CTeam& team, int n);
void CheckWrittenPlayer(const CPlayer& player, int n);

class CUncheckedRecordWrites {
public:
    CUncheckedRecordWrites();
    ~CUncheckedRecordWrites();
    CUncheckedRecordWrites(const CUncheckedRecordWrites&) = delete;
    CUncheckedRecordWrites& operator=(const CUncheckedRecordWrites&) = delete;
};
