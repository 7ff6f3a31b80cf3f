#pragma once

#include <cstdint>

#include "platform/text/CObject.h"

// Indexes of the record book's entries. Sub-league blocks hold all 47, team
// blocks the first 35; 7, 9, 11, 14, 15 and 28 hold no record.
enum RecordIndex {
    REC_BATTING_AVERAGE = 0,
    REC_ROOKIE_AVERAGE = 1,
    REC_AT_BATS = 2,
    REC_RUNS = 3,
    REC_HITS = 4,
    REC_ROOKIE_HITS = 5,
    REC_HITTING_STREAK = 6,
    REC_DOUBLES = 8,
    REC_TRIPLES = 10,
    REC_HOMERUNS = 12,
    REC_ROOKIE_HOMERUNS = 13,
    REC_RBI = 16,
    REC_ROOKIE_RBI = 17,
    REC_WALKS = 18,
    REC_STRIKEOUTS = 19,
    REC_STOLEN_BASES = 20,
    REC_GAMES_STARTED = 21,
    REC_GAMES = 22,
    REC_WINS = 23,
    REC_ROOKIE_WINS = 24,
    REC_SAVES = 25,
    REC_ROOKIE_SAVES = 26,
    REC_LOSSES = 27,
    REC_ERA = 29,
    REC_PITCHER_WALKS = 30,
    REC_PITCHER_STRIKEOUTS = 31,
    REC_ROOKIE_STRIKEOUTS = 32,
    REC_GAME_PITCHER_STRIKEOUTS = 33,
    REC_GAME_PITCHER_WALKS = 34,
    REC_GAME_AT_BATS_EXTRA = 35,
    REC_GAME_AT_BATS = 36,
    REC_GAME_RUNS = 37,
    REC_GAME_HITS_EXTRA = 38,
    REC_GAME_HITS = 39,
    REC_GAME_DOUBLES = 40,
    REC_GAME_TRIPLES = 41,
    REC_GAME_HOMERUNS = 42,
    REC_GAME_WALKS = 43,
    REC_GAME_STRIKEOUTS = 44,
    REC_GAME_RBI = 45,
    REC_GAME_STOLEN_BASES = 46,
};

constexpr int LEAGUE_RECORD_COUNT = 47;
constexpr int TEAM_RECORD_COUNT = 35;
constexpr int RECORD_BOOK_TEAMS = 40;
constexpr int RECORD_ENTRY_SIZE = 96;
constexpr int LEAGUE_RECORDS_SIZE = LEAGUE_RECORD_COUNT * RECORD_ENTRY_SIZE;  // 4512
constexpr int TEAM_RECORDS_SIZE = TEAM_RECORD_COUNT * RECORD_ENTRY_SIZE;      // 3360
constexpr int RECORD_BOOK_SIZE = 2 * LEAGUE_RECORDS_SIZE + RECORD_BOOK_TEAMS * TEAM_RECORDS_SIZE;  // 143424

// One record: the value (a count, or a rate for the averages and the ERA),
// who holds it, for which team, and when.
struct CRecordEntry {
    int32_t m_value = 0;
    int32_t m_reserved1 = 0;
    double m_average = 0.0;
    char m_holderName[40] = {};
    char m_teamName[20] = {};
    int32_t m_day = 0;
    int32_t m_month = 0;
    int32_t m_year = 0;
    int32_t m_holderId = 0;
    // In an internet league, the game of its year that took the entry, as
    // GameOrder places it; 0 for a record taken elsewhere.
    int32_t m_gameOrder = 0;

    template <class V>
    void Layout(V& v) {
        v.Field(0, m_value);
        v.Field(4, m_reserved1);
        v.Field(8, m_average);
        v.Text(16, m_holderName, 40);
        v.Text(56, m_teamName, 20);
        v.Field(76, m_day);
        v.Field(80, m_month);
        v.Field(84, m_year);
        v.Field(88, m_holderId);
        v.Field(92, m_gameOrder);
    }
};

// The place of a game among the games of its year, by its day's date and its
// number. The copies of an internet league meet the games of one day in
// different orders; a record two games of one day reach alike goes to the
// later of them, as if every copy had met them in this order.
constexpr int32_t GameOrder(int month, int dayOfMonth, int gameNumber) {
    return ((month * 32 + dayOfMonth) << 16) + (gameNumber & 0xFFFF);
}
// Whether a value equal to the entry's leaves it with its holder: a game that
// comes after the game of the value (order, of year) took it.
inline bool HeldByALaterGame(const CRecordEntry& entry, int year, int32_t order) {
    return order != 0 && entry.m_gameOrder > order && entry.m_year == year;
}

// The day of a game's order, and the order of a day's first game.
constexpr int32_t GameOrderDay(int32_t order) { return order >> 16; }
constexpr int32_t DayOrder(int month, int dayOfMonth) { return GameOrder(month, dayOfMonth, 0); }

// In an internet league, the sub-league records as the copy's day found them.
// The copies meet a day's games in their own orders (and a game of a later
// day played ahead among them), and two games of a day may reach one
// sub-league record; the news of a game's records is told against the book
// as the games of the days before the copy's day left it, which every copy
// that takes the game holds alike, whatever order the games came in. A
// club's own records are reached by its one game of the day.
//
// Beside the entries as the day found them, the best value each day's games
// reached of an entry, where it passes them: at the end of a day, the day's
// best is the entry as the next day finds it.
struct CRecordAsTheDayFoundIt {
    int32_t m_value = 0;
    int32_t m_holderId = 0;

    template <class V>
    void Layout(V& v) {
        v.Field(0, m_value);
        v.Field(4, m_holderId);
    }
};

// A value and holder its writer can have written.
bool IsSoundDayFoundEntry(const CRecordAsTheDayFoundIt& entry);

struct CRecordDayBest {
    int32_t m_slot = 0;  // the sub-league times LEAGUE_RECORD_COUNT, plus the entry's index
    int32_t m_year = 0;
    int32_t m_gameOrder = 0;  // of the game that reached it
    int32_t m_value = 0;
    int32_t m_holderId = 0;

    template <class V>
    void Layout(V& v) {
        v.Field(0, m_slot);
        v.Field(4, m_year);
        v.Field(8, m_gameOrder);
        v.Field(12, m_value);
        v.Field(16, m_holderId);
    }
};

constexpr int DAY_FOUND_ENTRIES = 2 * LEAGUE_RECORD_COUNT;
constexpr int DAY_BESTS = 8 * DAY_FOUND_ENTRIES;
constexpr int DAY_FOUND_ENTRY_SIZE = 8;
constexpr int DAY_BEST_SIZE = 20;
constexpr int DAY_FOUND_SIZE = 12 + DAY_FOUND_ENTRIES * DAY_FOUND_ENTRY_SIZE + DAY_BESTS * DAY_BEST_SIZE;  // 15804

// Kept in records.dat after the book, by an internet league alone.
struct CRecordsAsTheDayFoundThem {
    int32_t m_year = 0;      // the day the entries are as found on
    int32_t m_dayOrder = 0;  // DayOrder of that day
    int32_t m_bestCount = 0;
    CRecordAsTheDayFoundIt m_entries[DAY_FOUND_ENTRIES];
    CRecordDayBest m_bests[DAY_BESTS];  // the first m_bestCount, by slot, year and order

    template <class V>
    void Layout(V& v) {
        v.Field(0, m_year);
        v.Field(4, m_dayOrder);
        v.Field(8, m_bestCount);
        v.Array(12, DAY_FOUND_ENTRY_SIZE, m_entries);
        v.Array(12 + DAY_FOUND_ENTRIES * DAY_FOUND_ENTRY_SIZE, DAY_BEST_SIZE, m_bests);
    }
};

struct CLeagueRecords {
    CRecordEntry m_entries[LEAGUE_RECORD_COUNT];
    CRecordEntry& operator[](int index) { return m_entries[index]; }
    const CRecordEntry& operator[](int index) const { return m_entries[index]; }
    template <class V>
    void Layout(V& v) { v.Array(0, RECORD_ENTRY_SIZE, m_entries); }
};

struct CTeamRecords {
    CRecordEntry m_entries[TEAM_RECORD_COUNT];
    CRecordEntry& operator[](int index) { return m_entries[index]; }
    const CRecordEntry& operator[](int index) const { return m_entries[index]; }
    template <class V>
    void Layout(V& v) { v.Array(0, RECORD_ENTRY_SIZE, m_entries); }
};

// The league's record book: the image of records.dat, always read and written
// whole. Every user builds its own book, loads it, works on it and saves it.
class CRecordBook : public CObject {
public:
    CRecordBook() = default;
    ~CRecordBook() override = default;

    // Reads records.dat of the league folder; a missing file leaves the book
    // as it was, a short file fills only its start. A damaged file (a value
    // out of its range) leaves the book as it was too, and false comes back.
    bool Load();
    // Writes the whole book to records.dat. The image is built completely
    // before the file is opened, so a failed open leaves the old file whole.
    void Save();

    // A team's own block, or null for a team number outside 1..40 (such a
    // team keeps no team records).
    CTeamRecords* TeamBlock(int teamNumber);
    CLeagueRecords* SubLeagueBlock(int subLeague);

    // In an internet league: the entries as the day of year and dayOrder
    // finds them, the days before it folded in. A book that holds none
    // finds them as it holds them.
    void FindTheDay(int year, int32_t dayOrder);
    // The same for the league's own day.
    void FindTheLeaguesDay();
    // The sub-league entry as the book's day found it (its game order 0).
    CRecordEntry AsTheDayFoundIt(int subLeague, int index) const;
    // The best value a game of the day of order reached of the sub-league
    // entry, as an entry (its year and game order the game's), or the entry
    // as the day found it where no game of that day passed it.
    CRecordEntry DayBest(int subLeague, int index, int year, int32_t order) const;
    // A man of the game of order passed the day's best: he holds it now.
    void TakeDayBest(int subLeague, int index, int year, int32_t order, int value, int32_t holderId);
    // Whether a part read from the file holds what its writer writes.
    static bool IsSound(const CRecordsAsTheDayFoundThem& days);

    CLeagueRecords m_leagueRecords[2];
    CTeamRecords m_teamRecords[RECORD_BOOK_TEAMS];
    CRecordsAsTheDayFoundThem m_asTheDayFoundThem;

    template <class V>
    void Layout(V& v) {
        v.Array(0, LEAGUE_RECORDS_SIZE, m_leagueRecords);
        v.Array(2 * LEAGUE_RECORDS_SIZE, TEAM_RECORDS_SIZE, m_teamRecords);
    }
};

// In an internet league, at the end of a day: records.dat holds the entries as
// the new day finds them, as every copy's does when it has ended that day.
void SaveTheBookAsTheDayFindsIt();
