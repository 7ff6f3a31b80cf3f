#include "data/Schedule.h"

#include "data/League.h"

void CScheduleDay::Save(int n) {
    SaveRecordAt(LeagueFilePath("schedule.dat"), static_cast<long long>(n) * kSize, *this, kSize);
}

void CScheduleDay::Load(int n) {
    LoadRecordAt(LeagueFilePath("schedule.dat"), static_cast<long long>(n) * kSize, *this, kSize);
}
