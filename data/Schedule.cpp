#include "data/Schedule.h"

#include <vector>

#include "data/League.h"
#include "data/RecordChecks.h"
#include "platform/files/Folder.h"
#include "platform/files/SaveUnit.h"
#include "ui/helpers/Helpers.h"

void CScheduleDay::Save(int n) {
    SaveRecordAt(LeagueFilePath("schedule.dat"), static_cast<long long>(n) * kSize, *this, kSize);
}

void CScheduleDay::Load(int n) {
    LoadRecordAt(LeagueFilePath("schedule.dat"), static_cast<long long>(n) * kSize, *this, kSize);
}

void CScheduleDay::SetYear(int year) {
    m_year = year;
    if (m_month < 1 || m_month > 12 || m_dayOfMonth < 1 || m_dayOfMonth > 31) return;
    m_weekday = Weekday(year, m_month, m_dayOfMonth);
}

namespace {

constexpr int kDays = 365;

// Days 1..365 of schedule.dat as they lie in the file; false when the file
// does not hold them all.
bool ReadScheduleDays(std::vector<unsigned char>& bytes) {
    bytes.assign(static_cast<size_t>(kDays) * CScheduleDay::kSize, 0);
    const int size = static_cast<int>(bytes.size());
    return ReadFileBytes(LeagueFilePath("schedule.dat"), CScheduleDay::kSize, bytes.data(), size) == size;
}

}  // namespace

bool IsScheduleFileSound(const CLeague& league) {
    // A folder without league files holds no teams and needs no schedule.
    if (league.m_teamCount <= 0 && !IsFile(LeagueFilePath("schedule.dat"))) return true;
    // Every writer of the schedule leaves all 365 days in place, a league
    // whose games are still to be made with 365 empty days: a file that is
    // missing or ends before the last day has lost games.
    std::vector<unsigned char> bytes;
    if (!ReadScheduleDays(bytes)) return false;
    CScheduleDay day;
    for (int n = 1; n <= kDays; ++n) {
        DecodeRecord(day, bytes.data() + static_cast<size_t>(n - 1) * CScheduleDay::kSize, CScheduleDay::kSize);
        if (!IsSoundScheduleDay(day, n, league)) return false;
    }
    return true;
}

void VisitScheduleDays(int first, const std::function<bool(int n, const CScheduleDay& day)>& visit) {
    std::vector<unsigned char> bytes;
    ReadScheduleDays(bytes);
    CScheduleDay day;
    for (int n = first < 1 ? 1 : first; n <= kDays; ++n) {
        DecodeRecord(day, bytes.data() + static_cast<size_t>(n - 1) * CScheduleDay::kSize, CScheduleDay::kSize);
        if (!visit(n, day)) return;
    }
}

bool HasResultAfter(int dayNumber) {
    bool found = false;
    VisitScheduleDays(dayNumber < 0 ? 1 : dayNumber + 1, [&found](int, const CScheduleDay& day) {
        for (const CScheduledGame& slot : day.m_games)
            if (slot.m_gameId != 0 && slot.m_played) found = true;
        return !found;
    });
    return found;
}

int TakeGameId(CLeague& league) {
    if (league.m_nextGameId < 1) league.m_nextGameId = 1;
    if (league.m_nextGameId == CScheduledGame::kAllStarGameId) ++league.m_nextGameId;
    const int id = league.m_nextGameId;
    league.m_nextGameId = static_cast<int16_t>(id >= CScheduledGame::kMostGameId ? 1 : id + 1);
    return id;
}
