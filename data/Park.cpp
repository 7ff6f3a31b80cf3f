#include "data/Park.h"

#include <vector>

#include "data/League.h"
#include "data/RecordChecks.h"

void CPark::Save(int n) { SaveRecordAt(LeagueFilePath("Park.dat"), static_cast<long long>(n) * kSize, *this, kSize); }

void CPark::Load(int n) { LoadRecordAt(LeagueFilePath("Park.dat"), static_cast<long long>(n) * kSize, *this, kSize); }

bool CPark::IsEmptyPlace() const {
    for (unsigned char b : EncodeRecord(*this, kSize))
        if (b != 0) return false;
    return true;
}

bool IsParkFileSound() {
    std::vector<unsigned char> bytes(static_cast<size_t>(CPark::kPlaces) * CPark::kSize, 0);
    ReadRecordBytes(LeagueFilePath("Park.dat"), 0, bytes.data(), static_cast<int>(bytes.size()));
    for (int n = 0; n < CPark::kPlaces; ++n) {
        CPark park;
        DecodeRecord(park, bytes.data() + static_cast<size_t>(n) * CPark::kSize, CPark::kSize);
        if (!IsSoundParkRecord(park)) return false;
    }
    return true;
}
