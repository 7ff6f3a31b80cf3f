#pragma once

#include <utility>
#include <vector>

#include "game/GameExport.h"
#include "platform/text/CString.h"
#include "ui/objects/ObjectArray.h"

// The lines of the game being imported: element 0 the away team's, element 1
// the home team's, in the file's order. Filled by the import, read by the
// highlights and the record checks, emptied by the pitching checks and at the
// start of every import.
extern CObjectArray g_importedGameLines[2];

// Imports the exchange file of game gameId (EXPIMP\GAME<id>.EXP of the league
// folder) into schedule day displayedDay: both teams' and all their players'
// records are replaced, the result enters the day, the game's news and record
// checks run, and the league's day ends when the import completed it. The
// closing "Import complete !" box shows only with showMessage. The box score
// and log pages of the game say that the copy which played it keeps them. A
// missing or unsound file, and a file of another league or of another game
// (its teams not the slot's of displayedDay, or a player not this league's
// man of his id), and a file whose organisations would put a player in two
// organisations or in none, are refused with a message naming the file and
// what differs, and change nothing. So are a file of another season, a file
// of a game this copy holds already, a file written on another day than this
// copy's (before a day's end it has passed, or after one it has not), a file
// whose men lack a game this copy holds (it would take that game back) and a
// file whose men hold a game this copy does not yet hold (its file comes in
// first), each game named as the schedule shows it.
// The game is one save, with the end of day it completes; a save that fails
// is said as every failed save is, without "Import complete !", and false is
// returned (a refused or missing file is said and returns true).
bool ImportGameResult(int gameId, bool showMessage, int displayedDay);

// The checks the import makes of a file's bytes before it writes anything.
bool IsSoundGameExchangeFile(const std::vector<unsigned char>& bytes);
// All the import's checks of the bytes of game gameId's file shown on day
// displayedDay: nullptr when it takes them, else the first line of the
// message that refuses them.
const char* GameFileRefusal(const std::vector<unsigned char>& bytes, int gameId, int displayedDay);
// The message boxes of that refusal, each as its two lines: the reason and
// the file's name, then the boxes that say what differs (the player whose
// name or birthday is not this league's, as the file and this copy have him;
// the player a file's organisations would put in two organisations or in
// none, and the team whose file must come in first). None when it is taken.
std::vector<std::pair<CString, CString>> GameFileRefusalBoxes(const std::vector<unsigned char>& bytes, int gameId,
                                                              int displayedDay);

// Import All of the schedule screen: every unplayed game of displayedDay as
// the day record stood before the first import, each its own save; it stops
// at the first save that fails.
void ImportAllGameResults(int displayedDay);

// The date of the game being imported, which the records and great-games
// lines it takes carry: the league's, or that of the game's own day when it
// is imported ahead of it, as the copy that played it ahead dated it.
int ImportedGameMonth();
int ImportedGameDayOfMonth();
// The place of the game being imported among the games of its year
// (GameOrder), by which the records it ties are settled.
int ImportedGameOrder();
// The sub-league entries the news of the game being imported is told
// against, where they are not the ones this copy's day found: the game was
// played on a day this copy has ended since, and its file carries the
// entries as that day found them. Null elsewhere.
const CRecordAsTheDayFoundIt* ImportedToldEntries(const CRecordsAsTheDayFoundThem& own);

// The three passes over the imported lines, in the order the import runs them.
void WriteImportedGameHighlights(CExchangeTrailer trailer, int awayTeam, int homeTeam);
void CheckImportedBattingRecords(CExchangeTrailer trailer, int awayTeam, int homeTeam);
void CheckImportedPitchingRecords(CExchangeTrailer trailer, int awayTeam, int homeTeam);

// A day's end in an internet league that leaves the copy on a day whose
// games it has all played ahead: nothing else ends that day (a day ends with
// its last game), and a copy whose only way on is Sim Day is told so, in
// each copy alike.
void SayWhenTheDayWasPlayedAhead();

// The exchange file's name for a game id.
CString GameExchangeFilePath(int gameId);

// At the end of endedDay in an internet league, the day already moved on:
// the files of games this copy holds of later days (played ahead of their
// day) are written again with their clubs and men as the day's end left
// them, dated the new day, for the copies that ended the day without them.
// A game that a file of one of the ended day's games counts is left as it
// was written: every copy has imported it before that file, on that day.
void RewriteFilesOfGamesAhead(int endedDay);
