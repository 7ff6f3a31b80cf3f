/*
 * Checks the ERA that UpdateSeasonPitchingRates works out from earned runs, innings and thirds,
 * including the case of no outs at all.
 */
#include <gtest/gtest.h>

#include "data/Player.h"
#include "scorebook/SeasonRates.h"

// A pitcher charged with earned runs before he got anyone out has the worst
// ERA the columns show, not a perfect 0.00.
TEST(SeasonRates, EarnedRunsWithoutAnOutGiveTheHighestEra) {
    struct Case {
        int earnedRuns, innings, thirds;
        double era;
    };
    // Two earned runs in 9 innings give 2 * 9 / 9 = 2.00. A third counts as 0.333 of an inning, so
    // one run in one third gives about 27.03, well below the 99.99 used when there is no out to
    // divide by.
    const Case cases[] = {
        {1, 0, 0, 99.99},
        {0, 0, 0, 0.0},
        {2, 9, 0, 2.0},
        {1, 0, 1, 9 / 0.333},
    };
    for (const Case& c : cases) {
        CPlayer p;
        p.m_seasonPitching.m_earnedRuns = static_cast<decltype(p.m_seasonPitching.m_earnedRuns)>(c.earnedRuns);
        p.m_seasonPitching.m_innings = static_cast<decltype(p.m_seasonPitching.m_innings)>(c.innings);
        p.m_seasonPitching.m_thirds = static_cast<decltype(p.m_seasonPitching.m_thirds)>(c.thirds);
        // Split 0 gets the same figures because one call has to update both the season line and
        // this split.
        p.m_pitchingSplits[0].m_earnedRuns = p.m_seasonPitching.m_earnedRuns;
        p.m_pitchingSplits[0].m_innings = p.m_seasonPitching.m_innings;
        p.m_pitchingSplits[0].m_thirds = p.m_seasonPitching.m_thirds;
        UpdateSeasonPitchingRates(&p, true);
        EXPECT_DOUBLE_EQ(p.m_seasonPitching.m_era, c.era) << c.earnedRuns << " in " << c.innings << "." << c.thirds;
        EXPECT_DOUBLE_EQ(p.m_pitchingSplits[0].m_era, c.era) << c.earnedRuns << " in " << c.innings << "." << c.thirds;
    }
}
