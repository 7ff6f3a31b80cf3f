/*
 * Holds the tables behind the record screen's pages and maps a button's command id back to the
 * page that owns it. A panel row ties a caption to an entry index, and a page wraps one table with
 * its first command id and the flags that tell the screen which block to use and whether to ask
 * for a date. A panel owns four ids in a row, so the screen gets the panel from (command - base) /
 * 4 and the field from the remainder. Moving a row therefore moves its ids too.
 */
#include "records/RecordBookScreenPages.h"

#include <initializer_list>

#include "records/RecordBook.h"

namespace {

// Sixteen panels use ids 10 to 73. Id 30 gives (30 - 10) / 4 = 5, remainder 0: the value of
// HOMERUNS. EditField picks between m_average and m_value by entry index, not by the decimals
// here, so a new rate row needs its index added there too.
const RecordPanel kSubLeagueBatting[] = {
    {"BATTING AVERAGE", REC_BATTING_AVERAGE, 3}, {"AT BATS", REC_AT_BATS, 0},
    {"HITS", REC_HITS, 0},                       {"DOUBLES", REC_DOUBLES, 0},
    {"TRIPLES", REC_TRIPLES, 0},                 {"HOMERUNS", REC_HOMERUNS, 0},
    {"RBI", REC_RBI, 0},                         {"RUNS", REC_RUNS, 0},
    {"WALKS", REC_WALKS, 0},                     {"STRIKEOUTS", REC_STRIKEOUTS, 0},
    {"STOLEN BASES", REC_STOLEN_BASES, 0},       {"HITTING STREAK", REC_HITTING_STREAK, 0},
    {"ROOKIE AVG", REC_ROOKIE_AVERAGE, 3},       {"ROOKIE HITS", REC_ROOKIE_HITS, 0},
    {"ROOKIE HR", REC_ROOKIE_HOMERUNS, 0},       {"ROOKIE RBI", REC_ROOKIE_RBI, 0},
};

const RecordPanel kSubLeaguePitching[] = {
    {"EARNED RUN AVERAGE", REC_ERA, 2},
    {"GAMES", REC_GAMES, 0},
    {"GAMES STARTED", REC_GAMES_STARTED, 0},
    {"WINS", REC_WINS, 0},
    {"LOSSES", REC_LOSSES, 0},
    {"SAVES", REC_SAVES, 0},
    {"BASES ON BALLS", REC_PITCHER_WALKS, 0},
    {"STRIKEOUTS", REC_PITCHER_STRIKEOUTS, 0},
    {"ROOKIE WINS", REC_ROOKIE_WINS, 0},
    {"ROOKIE SAVES", REC_ROOKIE_SAVES, 0},
    {"ROOKIE STRIKEOUTS", REC_ROOKIE_STRIKEOUTS, 0},
};

// STRIKEOUTS and BASES ON BALLS each stand here twice, first the batter's, then the pitcher's;
// only the entry index tells them apart.
const RecordPanel kSubLeagueGame[] = {
    {"AT BATS 9 INNINGS", REC_GAME_AT_BATS, 0},
    {"AT BATS X INNINGS", REC_GAME_AT_BATS_EXTRA, 0},
    {"HITS 9 INNINGS", REC_GAME_HITS, 0},
    {"HITS X INNINGS", REC_GAME_HITS_EXTRA, 0},
    {"DOUBLES", REC_GAME_DOUBLES, 0},
    {"TRIPLES", REC_GAME_TRIPLES, 0},
    {"HOMERUNS", REC_GAME_HOMERUNS, 0},
    {"RBI", REC_GAME_RBI, 0},
    {"RUNS", REC_GAME_RUNS, 0},
    {"STOLEN BASES", REC_GAME_STOLEN_BASES, 0},
    {"BASES ON BALLS", REC_GAME_WALKS, 0},
    {"STRIKEOUTS", REC_GAME_STRIKEOUTS, 0},
    {"STRIKEOUTS", REC_GAME_PITCHER_STRIKEOUTS, 0},
    {"BASES ON BALLS", REC_GAME_PITCHER_WALKS, 0},
};

// A team keeps no rookie average, hits or RBI of its own: the rookie home
// runs move up to the top of the fourth column.
const RecordPanel kTeamBatting[] = {
    {"BATTING AVERAGE", REC_BATTING_AVERAGE, 3}, {"AT BATS", REC_AT_BATS, 0},
    {"HITS", REC_HITS, 0},                       {"DOUBLES", REC_DOUBLES, 0},
    {"TRIPLES", REC_TRIPLES, 0},                 {"HOMERUNS", REC_HOMERUNS, 0},
    {"RBI", REC_RBI, 0},                         {"RUNS", REC_RUNS, 0},
    {"WALKS", REC_WALKS, 0},                     {"STRIKEOUTS", REC_STRIKEOUTS, 0},
    {"STOLEN BASES", REC_STOLEN_BASES, 0},       {"HITTING STREAK", REC_HITTING_STREAK, 0},
    {"ROOKIE HR", REC_ROOKIE_HOMERUNS, 0},
};

// The team's one single-game record stands on its pitching page, with its
// year only.
const RecordPanel kTeamPitching[] = {
    {"EARNED RUN AVERAGE", REC_ERA, 2},
    {"GAMES", REC_GAMES, 0},
    {"WINS", REC_WINS, 0},
    {"LOSSES", REC_LOSSES, 0},
    {"SAVES", REC_SAVES, 0},
    {"BASES ON BALLS", REC_PITCHER_WALKS, 0},
    {"STRIKEOUTS", REC_PITCHER_STRIKEOUTS, 0},
    {"K's IN ONE GAME", REC_GAME_PITCHER_STRIKEOUTS, 0},
};

// N comes from the array itself, so a page's count follows its table when rows are added or
// removed.
template <int N>
constexpr RecordPage MakePage(const RecordPanel (&panels)[N], int base, bool dated, bool teamBlock) {
    // The page keeps a pointer to the table, not a copy, so the table must have static lifetime.
    return RecordPage{panels, N, base, dated, teamBlock};
}

}  // namespace

// The id ranges must not meet: 10-73, 100-143, 200-255, 310-361 and 400-431. They must also stay
// clear of 1-9 and 500, which RunCommand handles itself, and below 500, the highest id Run passes
// on.
const RecordPage kSubLeagueBattingPage = MakePage(kSubLeagueBatting, 10, false, false);
const RecordPage kSubLeaguePitchingPage = MakePage(kSubLeaguePitching, 100, false, false);
const RecordPage kSubLeagueGamePage = MakePage(kSubLeagueGame, 200, true, false);
const RecordPage kTeamBattingPage = MakePage(kTeamBatting, 310, false, true);
const RecordPage kTeamPitchingPage = MakePage(kTeamPitching, 400, false, true);

const RecordPage* PageOfCommand(int command) {
    for (const RecordPage* page : {&kSubLeagueBattingPage, &kSubLeaguePitchingPage, &kSubLeagueGamePage,
                                   &kTeamBattingPage, &kTeamPitchingPage}) {
        // The end is exclusive: with base 10 and 16 panels, 73 belongs to the page and 74 does
        // not.
        if (command >= page->base && command < page->base + 4 * page->count) return page;
    }
    // RunCommand tests for this null before it calls EditField, which uses the page without a
    // check of its own.
    return nullptr;
}
