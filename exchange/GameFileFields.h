#pragma once

#include <set>
#include <vector>

#include "data/ExchangeDate.h"
#include "game/GameExport.h"

// What a game's file may change of the records it carries. A game changes
// its two clubs' results (standings, season totals, the gate and the money
// of the game, the next starter, the days of their news, and around a man
// hurt in it a computer club's rosters), the records of the men who played
// in it (their lines, splits, fielding, game logs, streaks and bests) and
// the day's status of every man of the clubs (rest, an injury counted down,
// a position learned). Every other field of every record the file carries
// (names, ratings, history, contracts, value, lineups, staff, affiliates,
// the front office) is this copy's: a file that differs there came to harm
// on its way, whether it carries its check or not (a check made anew over a
// changed file passes), and is refused.

// Where a side of a game file lies: its club's record, its men's records and
// their lines of the game (which say who was hurt in it).
struct CGameFileFieldsSide {
    long long teamAt = 0;
    int players = 0;
    long long playersAt = 0;
    long long linesAt = 0;
    // The file was made to carry moves of the club that this copy holds
    // (KeepMovesHeldHere): its men's contracts are this copy's, not those
    // its game was played with.
    bool movesHeldHere = false;
};

// The first record of the file that differs from this copy's beyond what
// its game changes, named with what differs; no reason when there is none.
// The file carries the moves of its clubs this copy holds (KeepMovesHeldHere)
// and brings those of its own that this copy lacks. A club's next starter
// is one of its rotation, and a computer club's rosters, staff, lineups and
// depth charts as here unless its manager made them again around a man hurt
// in the game or a trade, its rosters then holding each man of its
// organisation once. Its standings, totals and this year's money are judged
// with the result (ChangedBeyondItsResult).
CExchangeRefusal ChangedBeyondItsGame(const std::vector<unsigned char>& bytes, const CGameFileFieldsSide sides[2],
                                      const CExchangeTrailer& result);

// The same with the game's result (run after the men's lines are judged):
// in the season a club's standings are this copy's with the result booked,
// its totals with its men's lines and fielding of the game; the money of
// the game is what its finances book (its merchandise and broadcasts drawn
// about a game's share of last year's, the home club's crowd within its
// park and its gate at the ticket's price, the salaries of its men's
// big-league contracts; in the postseason a playoff share and gate), where
// neither copy holds moves of the club the other lacks. A file its copy
// wrote anew at a day's end keeps the file's.
CExchangeRefusal ChangedBeyondItsResult(const std::vector<unsigned char>& bytes, const CGameFileFieldsSide sides[2],
                                        const CExchangeTrailer& result);

// What the game itself changed of the men the file carries, judged from
// their lines of the game (run after the men's logs showed that the file
// holds this game beyond this copy's and no other): his season's line (or
// his postseason's) is this copy's with the game's counts added; each line
// by hand, each split, each position's fielding grows by no more than the
// game gave; his logs are this copy's with the game's row added, on the
// game's date (month, dayOfMonth) against the other club, as his line has
// it; his streaks grow by a game at most and his bests only rise; a rate
// moves only where its line's counts moved. A man without a line of the
// game keeps all of it as here. The first man that differs is named.
// farmed holds the men on the two clubs' farm rosters as the file came, before
// this copy's moves (which may since have called one up): their clubs' farm
// teams played beside the game.
// writtenAnew: the file was written anew at a day's end (its men have been
// through that day's end with the game).
// farmGames: the lines of the farm teams' games as the file carries them
// (none in files written before they carried them): each man's split of a
// level is then this copy's with his line of that level's game, exactly, or
// as here without one.
CExchangeRefusal ChangedBeyondItsLines(const std::vector<unsigned char>& bytes, const CGameFileFieldsSide sides[2],
                                       int month, int dayOfMonth, int inningsPlayed, bool writtenAnew,
                                       const std::set<int>& farmed, const std::vector<CFarmGameLine>* farmGames);

// The men on the farm rosters of the file's two clubs as it carries them.
std::set<int> MenOnTheFarms(const std::vector<unsigned char>& bytes, const CGameFileFieldsSide sides[2]);
