#pragma once

#include <cstdint>
#include <vector>

class CGameExchangeLine;
struct CRecordAsTheDayFoundIt;
class CRecordBook;
class CTeam;

// The record checks of a game as its exchange file shows it: each man's line
// of the game and his season after it, held against the record book as it
// stood before the game. The copies of an internet league that import the
// game take its records and write their news so; the copy that plays it
// writes its news of records so too (its book it keeps by the plays), so that
// every copy tells of the same records with the same figures.
struct CExchangedRecordChecks {
    CRecordBook* book;   // taken into as the lines are checked
    int32_t gameOrder;   // the game's GameOrder in an internet league, by which ties of a day are settled
    int month;           // the game's own date, for the single-game records
    int dayOfMonth;
    // In an internet league, the sub-league entries the news is told
    // against where they are not those the book's day found (DAY_FOUND_ENTRIES).
    const CRecordAsTheDayFoundIt* toldFrom = nullptr;
};

// The men's lines of each side (0 the away team's, 1 the home team's), in the
// exchange file's order; teams as the file has them, whose news the
// announcements go to with the league's.
using CExchangedSideLines = std::vector<const CGameExchangeLine*>;

void CheckExchangedBattingLines(const CExchangedRecordChecks& checks, CTeam* const teams[2],
                                const CExchangedSideLines lines[2], int innings);
void CheckExchangedPitchingLines(const CExchangedRecordChecks& checks, CTeam* const teams[2],
                                 const CExchangedSideLines lines[2]);
