#pragma once

#include <cstdint>
#include <vector>

#include "platform/text/CString.h"
#include "records/RecordBook.h"

// A man of the season who qualifies for one of the rate records (batting
// average, rookie average, ERA) of his team and, through it, his sub-league.
struct SeasonRateMark {
    int index = REC_BATTING_AVERAGE;  // REC_BATTING_AVERAGE, REC_ROOKIE_AVERAGE or REC_ERA
    double value = 0;
    CString holder, team;  // "first last", the team's city
    int teamNumber = 0, subLeague = 0;
    int32_t holderId = 0;
};

// The season's qualified men, team by team, in the order the book takes
// them (best average first, then lowest ERA first). A batter qualifies with
// more at-bats than 3.1 a game, a pitcher with an inning a game: of the
// season's scheduled games, or with `byGamesPlayed` of the games his team
// has played so far, the share of the season behind it, as the leader lists
// qualify men during a season.
std::vector<SeasonRateMark> SeasonRateMarks(bool byGamesPlayed);

// Enters the marks into the book: the team's entry first, the sub-league's
// only when the team's was taken; an equal average takes the record, an
// equal ERA does not.
void EnterSeasonRateMarks(CRecordBook& book, const std::vector<SeasonRateMark>& marks, int year);

// While the regular season is under way the book keeps the rate records of
// finished seasons only (the season's end enters its own): the marks its
// games so far have set, to be shown beside the book as the count records
// are (EnterSeasonRateMarks on a copy of the book: shown, never stored).
// None before the season's first game and from its last on.
std::vector<SeasonRateMark> SeasonRateMarksSoFar();

