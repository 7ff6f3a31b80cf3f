// The league at start-up: league.dat (the first 1048 bytes of the input) and
// Teams.dat (the rest); players.dat has its own target. Beside them lie a
// Park.dat with a park at every place a team can name and a schedule of 365
// empty days, so that the reading goes on past them.
#include <algorithm>
#include <vector>

#include "data/Injury.h"
#include "data/Park.h"
#include "data/Schedule.h"
#include "data/Startup.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

void WriteParksAndSchedule() {
    static const bool written = [] {
        CPark park;
        for (int16_t& factor : park.m_factors) factor = 100;
        park.m_capacity = 40000;
        const std::vector<unsigned char> record = EncodeRecord(park, CPark::kSize);
        std::vector<unsigned char> parks(static_cast<size_t>(CPark::kPlaces) * CPark::kSize, 0);
        for (int n = 1; n < CPark::kPlaces; ++n) std::copy(record.begin(), record.end(), parks.begin() + n * CPark::kSize);
        WriteFuzzFile("F.LG/Park.dat", parks.data(), parks.size());
        const std::vector<unsigned char> days(366 * CScheduleDay::kSize, 0);
        WriteFuzzFile("F.LG/schedule.dat", days.data(), days.size());
        return true;
    }();
    (void)written;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzFolder();
    WriteParksAndSchedule();
    const size_t league = size < CLeague::kSize ? size : CLeague::kSize;
    WriteFuzzFile("F.LG/league.dat", data, league);
    WriteFuzzFile("F.LG/Teams.dat", data + league, size - league);
    ReadLeagueData();
    g_allPlayers.DeleteAll();
    g_injuryTypes.DeleteAll();
    delete g_league;
    g_league = nullptr;
    return 0;
}
