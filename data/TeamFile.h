#pragma once

#include <memory>
#include <vector>

#include "data/ExchangeDate.h"
#include "data/MoveNews.h"
#include "data/Player.h"
#include "data/Team.h"
#include "platform/files/SaveUnit.h"

// A club's team exchange file, as a copy of an internet league exports it:
// the club's record as that copy holds it, the records of the men of its
// organisation (a signing's contract, a release, a trade go with them), and
// when it was written:
//   the record (3000 bytes), the count of men (int32), each man's record
//   (11736 bytes), the day written (uint16), the low byte of the year, and
//   a byte that says what follows: in an internet league the club's games
//   of the season its copy's schedule held played (uint16), then the lines
//   of its moves of the season, each with the day of its move (3); the lines
//   alone (2, or 1 without their days); or nothing (0).
// A file of the record alone was written before team files carried more, one
// whose last byte is zero before they carried their moves' news, one of 1
// before the lines carried their days, one of 2 before the file carried its
// club's games.
constexpr int kTeamFileDateBytes = 4;
constexpr int kTeamFileGamesBytes = 2;
constexpr long long kLongestMoveNews = 4 + static_cast<long long>(kMostMoveNewsLines) * (10 + kLongestMoveNewsLine);
constexpr long long kLongestTeamFile = CTeam::kSize + 4 +
                                       static_cast<long long>(CTeam::kOrganizationSlots) * CPlayer::RECORD_SIZE +
                                       kTeamFileDateBytes + kTeamFileGamesBytes + kLongestMoveNews;

// The file of the club as this copy holds it, dated today (its check not yet
// in place).
std::vector<unsigned char> TeamFileBytes(const CTeam& club);

// What follows the record.
struct CTeamFileTail {
    bool present = false;  // false: a file of the record alone
    std::vector<std::unique_ptr<CPlayer>> men;
    CExchangeDate written;
    std::vector<CMoveNewsLine> news;  // the lines of the club's moves
    int games = -1;                   // the club's games played when written; -1 in files that do not say
};

// The games of a club of the season (the postseason's among them) that this
// copy's schedule holds played.
int ClubGamesPlayed(int club);

// The men and date of a whole file (its record first): false when what
// follows the record is not laid out as a team file lays it out. The men are
// read, not yet judged.
bool ReadTeamFileTail(const std::vector<unsigned char>& bytes, CTeamFileTail& tail);

// Whether the men of a file are men of this league in the club's organisation
// as the file's record has it, each once, their records sound; the first who
// is not another league's man of his id, or none.
bool TeamFileMenAreSound(const CTeamFileTail& tail, const CTeam& sent, const CPlayer** otherLeaguesMan);

// The same man: a player of a copy of this league keeps his name and his
// birth date; the rest of his record is his copy's to change.
bool IsSamePerson(const CPlayer& sent, const CPlayer& own);

// How a refusal names a man: his id and birthday on the first line of a box
// (where: "in the file", "here"), his name on the second.
std::pair<CString, CString> PlayerBox(const CPlayer& player, const char* where);

// Why a team file cannot come in for when it was written: in another season
// (of the next, from a copy that moved on to it), on a later day (it waits),
// or before a day's end here (this copy ended the day without its moves: its
// copy writes it anew at an ordinary day's end, and that file comes in; after
// an end that weighs every club together the copies have parted, and one
// takes the other's folder). No reason for a file of today, or one that does
// not say.
CExchangeRefusal TeamFileDateRefusal(const CTeamFileTail& tail);

// Whether a file refused by its date (TeamFileDateRefusal) was written
// before a day's end here by a copy whose moves of the club this copy holds
// already, the club's game file having brought them, and lines of them this
// copy lacks: those are all it lacks here (TakeTeamFileNews).
bool HoldsItsMovesBeforeADaysEnd(const CTeam& sent, const CTeamFileTail& tail);

// Takes the lines of a file's moves that this copy has not written (those
// of HoldsItsMovesBeforeADaysEnd), each under its move's day, as one save:
// club holds the file's club; the save's fate is returned (undone: the
// caller puts its club back).
FailedSaveFate TakeTeamFileNews(CTeam& club, const CTeamFileTail& tail);

// At the ordinary end of endedDay in an internet league (one that weighs no
// club against another), the day already moved on: the team file of each
// club written on that day, still in the exchange folder, is written again
// with the club and its men as the day's end left them, dated the new day.
// A copy that ended the day before the club's moves came takes them from
// that file: on a day without games nothing else holds a copy back from its
// day's end until the other copy's moves have come.
void RewriteTeamFilesOfTheDay(int endedDay);

// The boxes of a refusal of the exchange file at path.
void SayExchangeRefusal(const CExchangeRefusal& refusal, const CString& path);

// Says why a team file whose record is sound cannot come in, and returns
// true: carrying men that are not the club's, or another league's; or with
// fewer of the club's moves than this copy holds (a later file of it came in,
// or the club moved here since).
bool SaidTeamFileCannotCome(const CTeam& sent, const CTeamFileTail& tail, const CString& path);

// A club taken from its team file: the object that holds it (the club of
// the screen that imports the file, or one read from the league), its record
// in the file and what follows the record.
struct CTakenTeamFile {
    CTeam* club;
    const CTeam* sent;
    const CTeamFileTail* tail;
};

// Takes the files of one import together as one save: each club takes the
// moves of its file over what its games have made of it here (ClubMoves.h),
// each man of the files takes what the moves changed of him, and a man the
// clubs let go whom no club holds now is released here as he was there. The
// clubs are written; the save's fate is returned (undone: the league is read
// again, and the caller puts its club back).
FailedSaveFate TakeTeamFiles(const std::vector<CTakenTeamFile>& files);
