#include "data/Park.h"

#include "data/League.h"

void CPark::Save(int n) { SaveRecordAt(LeagueFilePath("Park.dat"), static_cast<long long>(n) * kSize, *this, kSize); }

void CPark::Load(int n) { LoadRecordAt(LeagueFilePath("Park.dat"), static_cast<long long>(n) * kSize, *this, kSize); }
