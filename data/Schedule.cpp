#include "data/Schedule.h"

#include "data/League.h"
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
