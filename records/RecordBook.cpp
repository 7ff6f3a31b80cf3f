/*
 * Keeps a league's record book in memory and in records.dat, with a second part that an internet
 * league writes behind it. Load decodes the file into a scratch book, takes it over only when it
 * passes the checks, and then moves the day part on to the league's current day; Save writes the
 * parts back. TakeDayBest collects the best value per entry and day, DayBest looks it up, and
 * FindTheDay folds the bests of past days into the entries. They share m_bests, which stays sorted
 * by slot, year and day with no place held twice.
 */
#include "records/RecordBook.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "data/League.h"
#include "data/Player.h"
#include "data/RecordChecks.h"

#include "data/RecordCodec.h"
#include "platform/files/File.h"
#include "platform/files/SaveUnit.h"
#include "platform/text/CString.h"
#include "ui/helpers/Helpers.h"

// The folder globals of the league data model.
extern CString g_appFolder;
extern CString g_leagueFolder;

// Built afresh on each call from the two globals, so it follows a change of the league folder.
static CString RecordBookPath() { return g_appFolder + g_leagueFolder + "\\records.dat"; }

// Both go through the save unit: a simulated day reads the book from memory
// after its first game and writes it once, at the day's end.
bool CRecordBook::Load() {
    // The buffer starts as the image of the book in memory, so past the end of a short file the
    // decoded book keeps its present values.
    std::vector<unsigned char> bytes = EncodeRecord(*this, RECORD_BOOK_SIZE);
    if (ReadFileBytes(RecordBookPath(), 0, bytes.data(), RECORD_BOOK_SIZE) <= 0) {
        FindTheLeaguesDay();
        return true;
    }
    // Decoding goes into a second book, so a file that fails the check leaves this one untouched.
    auto read = std::make_unique<CRecordBook>();
    DecodeRecord(*read, bytes.data(), RECORD_BOOK_SIZE);
    if (!IsSoundRecordBook(*read)) return false;
    std::copy(std::begin(read->m_leagueRecords), std::end(read->m_leagueRecords), std::begin(m_leagueRecords));
    std::copy(std::begin(read->m_teamRecords), std::end(read->m_teamRecords), std::begin(m_teamRecords));
    // After the book, an internet league's entries as their day found them;
    // a book without them (or with a damaged part) finds them as it holds
    // them.
    m_asTheDayFoundThem = CRecordsAsTheDayFoundThem();
    // The day part counts only when all 15804 bytes are there; otherwise the reset part stays, and
    // its day order of 0 makes FindTheDay start from the book's own entries.
    std::vector<unsigned char> found(DAY_FOUND_SIZE);
    if (ReadFileBytes(RecordBookPath(), RECORD_BOOK_SIZE, found.data(), DAY_FOUND_SIZE) == DAY_FOUND_SIZE) {
        auto days = std::make_unique<CRecordsAsTheDayFoundThem>();
        DecodeRecord(*days, found.data(), DAY_FOUND_SIZE);
        // The check has to come first: FindTheDay uses m_slot as an array index and m_bestCount as
        // a loop bound without testing them.
        if (IsSound(*days)) m_asTheDayFoundThem = *days;
    }
    // Runs after the league records are copied, since a part without a day takes its entries from
    // them.
    FindTheLeaguesDay();
    return true;
}

void CRecordBook::FindTheLeaguesDay() {
    if (g_league && g_league->m_internetLeague)
        FindTheDay(g_league->m_year, DayOrder(g_league->m_month, g_league->m_dayOfMonth));
}

void CRecordBook::Save() {
    std::vector<unsigned char> bytes = EncodeRecord(*this, RECORD_BOOK_SIZE);
    WriteFileBytes(RecordBookPath(), 0, bytes.data(), RECORD_BOOK_SIZE);
    if (g_league && g_league->m_internetLeague) {
        const std::vector<unsigned char> found = EncodeRecord(m_asTheDayFoundThem, DAY_FOUND_SIZE);
        WriteFileBytes(RecordBookPath(), RECORD_BOOK_SIZE, found.data(), DAY_FOUND_SIZE);
    }
}

namespace {

// Year and day without the game number: GameOrder(4, 10, 3) has the day 4 * 32 + 10 = 138, as has
// every other game of that date, so games of one day compare equal.
std::pair<int32_t, int32_t> DayOf(const CRecordDayBest& best) {
    return {best.m_year, GameOrderDay(best.m_gameOrder)};
}
// The sort key of m_bests and also its identity: one slot has at most one best for a day.
std::tuple<int32_t, int32_t, int32_t> PlaceOf(const CRecordDayBest& best) {
    return {best.m_slot, best.m_year, GameOrderDay(best.m_gameOrder)};
}

}  // namespace

bool IsSoundDayFoundEntry(const CRecordAsTheDayFoundIt& entry) {
    return entry.m_value >= 0 && entry.m_holderId >= 0 && entry.m_holderId <= MAX_PLAYER_ID;
}

bool CRecordBook::IsSound(const CRecordsAsTheDayFoundThem& days) {
    if (days.m_bestCount < 0 || days.m_bestCount > DAY_BESTS || days.m_year < 0 || days.m_dayOrder < 0) return false;
    for (const CRecordAsTheDayFoundIt& entry : days.m_entries)
        if (!IsSoundDayFoundEntry(entry)) return false;
    for (int i = 0; i < days.m_bestCount; ++i) {
        const CRecordDayBest& best = days.m_bests[i];
        if (best.m_slot < 0 || best.m_slot >= DAY_FOUND_ENTRIES || !IsSoundDayFoundEntry({best.m_value, best.m_holderId}))
            return false;
        // Strictly rising places rule out duplicates as well as disorder; the binary search in
        // TakeDayBest needs the order.
        if (i > 0 && !(PlaceOf(days.m_bests[i - 1]) < PlaceOf(best))) return false;
    }
    return true;
}

void CRecordBook::FindTheDay(int year, int32_t dayOrder) {
    CRecordsAsTheDayFoundThem& days = m_asTheDayFoundThem;
    // A day order of 0 means no day has been set yet, so the entries start from the book's
    // records; sub-league 1, index 12 lands in slot 47 + 12 = 59.
    if (days.m_dayOrder == 0) {
        for (int sub = 0; sub < 2; ++sub)
            for (int index = 0; index < LEAGUE_RECORD_COUNT; ++index) {
                CRecordAsTheDayFoundIt& found = days.m_entries[sub * LEAGUE_RECORD_COUNT + index];
                found.m_value = m_leagueRecords[sub][index].m_value;
                found.m_holderId = m_leagueRecords[sub][index].m_holderId;
            }
    } else if (std::pair(days.m_year, GameOrderDay(days.m_dayOrder)) >= std::pair(year, GameOrderDay(dayOrder))) {
        // The same day again, or an earlier one, changes nothing, so loading twice within a day
        // folds nothing twice.
        return;
    }
    days.m_year = year;
    days.m_dayOrder = dayOrder;
    // The bests of the days before it, in the days' order (a later game
    // takes a tie); those of its day and later ones that still pass the
    // entries stay.
    std::vector<CRecordDayBest> before, after;
    for (int i = 0; i < days.m_bestCount; ++i)
        (DayOf(days.m_bests[i]) < std::pair(year, GameOrderDay(dayOrder)) ? before : after).push_back(days.m_bests[i]);
    std::stable_sort(before.begin(), before.end(),
                     [](const CRecordDayBest& a, const CRecordDayBest& b) { return DayOf(a) < DayOf(b); });
    // With an entry at 40 and earlier days' bests of 42, 41 and 42, the first sets 42, the second
    // is skipped and the third takes the tie, so its holder ends up in the entry.
    for (const CRecordDayBest& best : before) {
        CRecordAsTheDayFoundIt& found = days.m_entries[best.m_slot];
        if (best.m_value < found.m_value) continue;
        found.m_value = best.m_value;
        found.m_holderId = best.m_holderId;
    }
    // Both lists are copies, so the array can be emptied and refilled. The remaining bests kept
    // their sorted order when they were split off, and go back in that order.
    std::fill(std::begin(days.m_bests), std::end(days.m_bests), CRecordDayBest());
    days.m_bestCount = 0;
    for (const CRecordDayBest& best : after)
        if (best.m_value >= days.m_entries[best.m_slot].m_value) days.m_bests[days.m_bestCount++] = best;
}

// Only value and holder are kept per entry, so the names and the date of the returned entry stay
// at their defaults.
CRecordEntry CRecordBook::AsTheDayFoundIt(int subLeague, int index) const {
    const CRecordAsTheDayFoundIt& found = m_asTheDayFoundThem.m_entries[subLeague * LEAGUE_RECORD_COUNT + index];
    CRecordEntry entry;
    entry.m_value = found.m_value;
    entry.m_holderId = found.m_holderId;
    return entry;
}

CRecordEntry CRecordBook::DayBest(int subLeague, int index, int year, int32_t order) const {
    const CRecordsAsTheDayFoundThem& days = m_asTheDayFoundThem;
    for (int i = 0; i < days.m_bestCount; ++i) {
        const CRecordDayBest& best = days.m_bests[i];
        if (best.m_slot != subLeague * LEAGUE_RECORD_COUNT + index || best.m_year != year ||
            GameOrderDay(best.m_gameOrder) != GameOrderDay(order))
            continue;
        CRecordEntry entry;
        entry.m_value = best.m_value;
        entry.m_holderId = best.m_holderId;
        entry.m_year = best.m_year;
        entry.m_gameOrder = best.m_gameOrder;
        return entry;
    }
    return AsTheDayFoundIt(subLeague, index);
}

// Values are not compared here: the caller must have found that this one passes DayBest, because a
// best already held for that day is overwritten whatever its value.
void CRecordBook::TakeDayBest(int subLeague, int index, int year, int32_t order, int value, int32_t holderId) {
    CRecordsAsTheDayFoundThem& days = m_asTheDayFoundThem;
    CRecordDayBest taken;
    taken.m_slot = subLeague * LEAGUE_RECORD_COUNT + index;
    taken.m_year = year;
    taken.m_gameOrder = order;
    taken.m_value = value;
    taken.m_holderId = holderId;
    CRecordDayBest* const end = days.m_bests + days.m_bestCount;
    CRecordDayBest* at = std::lower_bound(days.m_bests, end, taken, [](const CRecordDayBest& a, const CRecordDayBest& b) {
        return PlaceOf(a) < PlaceOf(b);
    });
    // Replacing needs no room, so a full array still takes a new value for a place it already has.
    if (at != end && PlaceOf(*at) == PlaceOf(taken)) {
        *at = taken;
        return;
    }
    // Room for eight days' bests of every entry: beyond it a day's best is
    // not kept, and the next day finds the entry without it.
    if (days.m_bestCount == DAY_BESTS) return;
    // Shifts the tail up by one, last element first because the ranges overlap. The array is not
    // full at this point, so end is still inside it.
    std::copy_backward(at, end, end + 1);
    *at = taken;
    ++days.m_bestCount;
}

void SaveTheBookAsTheDayFindsIt() {
    if (!g_league || !g_league->m_internetLeague || !FileExists(RecordBookPath())) return;
    // Load does the folding with the league's date as it stands, so that date must already be the
    // new day. When Load refuses a damaged file, nothing is written over it.
    auto book = std::make_unique<CRecordBook>();
    if (book->Load()) book->Save();
}

// Team numbers count from 1, so team 40 has block 39. The pointer leads into this book and must
// not outlive it.
CTeamRecords* CRecordBook::TeamBlock(int teamNumber) {
    if (teamNumber < 1 || teamNumber > RECORD_BOOK_TEAMS) return nullptr;
    return &m_teamRecords[teamNumber - 1];
}

// Sub-leagues count from 0, unlike teams.
CLeagueRecords* CRecordBook::SubLeagueBlock(int subLeague) {
    if (subLeague < 0 || subLeague > 1) return nullptr;
    return &m_leagueRecords[subLeague];
}
