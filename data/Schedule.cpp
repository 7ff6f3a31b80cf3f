#include "data/Schedule.h"

#include <vector>

#include "data/League.h"
#include "data/RecordChecks.h"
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

bool IsScheduleFileSound(const CLeague& league) {
    constexpr int kDays = 365;
    std::vector<unsigned char> bytes(static_cast<size_t>(kDays) * CScheduleDay::kSize, 0);
    ReadRecordBytes(LeagueFilePath("schedule.dat"), CScheduleDay::kSize, bytes.data(), static_cast<int>(bytes.size()));
    CScheduleDay day;
    for (int n = 1; n <= kDays; ++n) {
        DecodeRecord(day, bytes.data() + static_cast<size_t>(n - 1) * CScheduleDay::kSize, CScheduleDay::kSize);
        if (!IsSoundScheduleDay(day, n, league)) return false;
    }
    return true;
}

int TakeGameId(CLeague& league) {
    if (league.m_nextGameId < 1) league.m_nextGameId = 1;
    if (league.m_nextGameId == CScheduledGame::kAllStarGameId) ++league.m_nextGameId;
    const int id = league.m_nextGameId;
    league.m_nextGameId = static_cast<int16_t>(id >= CScheduledGame::kMostGameId ? 1 : id + 1);
    return id;
}
