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

    CLeagueRecords m_leagueRecords[2];
    CTeamRecords m_teamRecords[RECORD_BOOK_TEAMS];

    template <class V>
    void Layout(V& v) {
        v.Array(0, LEAGUE_RECORDS_SIZE, m_leagueRecords);
        v.Array(2 * LEAGUE_RECORDS_SIZE, TEAM_RECORDS_SIZE, m_teamRecords);
    }
};
