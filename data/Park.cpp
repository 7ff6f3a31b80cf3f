#include "data/Park.h"

#include <memory>
#include <vector>

#include "data/League.h"
#include "data/RecordChecks.h"
#include "data/Team.h"

void CPark::Save(int n) { SaveRecordAt(LeagueFilePath("Park.dat"), static_cast<long long>(n) * kSize, *this, kSize); }

void CPark::Load(int n) { LoadRecordAt(LeagueFilePath("Park.dat"), static_cast<long long>(n) * kSize, *this, kSize); }

bool CPark::IsEmptyPlace() const {
    for (unsigned char b : EncodeRecord(*this, kSize))
        if (b != 0) return false;
    return true;
}

bool IsParkFileSound(const CLeague& league) {
    std::vector<unsigned char> bytes(static_cast<size_t>(CPark::kPlaces) * CPark::kSize, 0);
    ReadRecordBytes(LeagueFilePath("Park.dat"), 0, bytes.data(), static_cast<int>(bytes.size()));
    bool holdsPark[CPark::kPlaces] = {};
    for (int n = 0; n < CPark::kPlaces; ++n) {
        CPark park;
        DecodeRecord(park, bytes.data() + static_cast<size_t>(n) * CPark::kSize, CPark::kSize);
        if (!IsSoundParkRecord(park)) return false;
        holdsPark[n] = !park.IsEmptyPlace();
    }
    const int teams = league.m_teamCount;
    if (teams <= 0) return true;
    // An empty place (a file removed, emptied or cut short) would be played
    // in as a park of zeros, where hardly a ball is hit.
    if (!holdsPark[CPark::kMinorLeaguePark]) return false;
    std::vector<unsigned char> records(static_cast<size_t>(teams) * CTeam::kSize, 0);
    ReadRecordBytes(LeagueFilePath("Teams.dat"), CTeam::kSize, records.data(), static_cast<int>(records.size()));
    auto team = std::make_unique<CTeam>();
    for (int n = 1; n <= teams; ++n) {
        DecodeRecord(*team, records.data() + static_cast<size_t>(n - 1) * CTeam::kSize, CTeam::kSize);
        // Place 0 holds no park, whatever its bytes.
        if (team->m_homePark == 0 || !holdsPark[team->m_homePark]) return false;
    }
    return true;
}
