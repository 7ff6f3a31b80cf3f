/*
 * Exercises the arithmetic of the statistics structures: counters that stop at their limits, outs
 * carried into innings, and history rows built from a season's figures. Each test makes its own
 * objects, sets the fields it needs and compares the results. Fields that are left unset are
 * expected to start at zero, and several checks depend on that.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "data/StatisticsLines.h"

TEST(StatisticsLinesTest, CountersSaturateInsteadOfWrapping) {
    struct Case {
        int start;
        int add;
        int expected;
    };
    // The negative case covers the lower limit: 3 - 5 must give 0 and not the 254 that an unsigned
    // byte would wrap to.
    const Case byteCases[] = {{254, 1, 255}, {255, 1, 255}, {250, 10, 255}, {3, -5, 0}, {10, 4, 14}};
    for (const Case& c : byteCases) {
        uint8_t counter = static_cast<uint8_t>(c.start);
        AddSaturating(counter, c.add);
        EXPECT_EQ(counter, c.expected) << c.start << " + " << c.add;
    }
    uint16_t wide = 65534;
    AddSaturating(wide, 3);
    EXPECT_EQ(wide, 65535);

    // A season block's byte-wide count stops at its maximum.
    CSeasonBatting season;
    season.m_homeRuns = 255;
    AddSaturating(season.m_homeRuns, 1);
    EXPECT_EQ(season.m_homeRuns, 255);
}

TEST(StatisticsLinesTest, ThreeThirdsMakeAnInning) {
    struct Case {
        int innings, thirds, outs, expectInnings, expectThirds;
    };
    // The carry works on the total of thirds. In {0, 1, 7}, 1 + 7 = 8 thirds make 2 innings with 2
    // left over, so one call may carry more than one inning.
    const Case cases[] = {
        {5, 2, 1, 6, 0},  // 2 thirds plus 1 out
        {5, 1, 1, 5, 2},
        {0, 1, 7, 2, 2},
        {4, 0, 3, 5, 0},
        {4, 2, 0, 4, 2},
    };
    for (const Case& c : cases) {
        CSeasonPitching season;
        season.m_innings = static_cast<uint16_t>(c.innings);
        season.m_thirds = static_cast<uint16_t>(c.thirds);
        season.AddOuts(c.outs);
        EXPECT_EQ(season.m_innings, c.expectInnings);
        EXPECT_EQ(season.m_thirds, c.expectThirds);

        // The cases are repeated for each type because m_thirds is one byte wide here and two in
        // the other two types.
        CPitchingLine line;
        line.m_innings = static_cast<uint16_t>(c.innings);
        line.m_thirds = static_cast<uint8_t>(c.thirds);
        line.AddOuts(c.outs);
        EXPECT_EQ(line.m_innings, c.expectInnings);
        EXPECT_EQ(line.m_thirds, c.expectThirds);

        CFieldingLine fielding;
        fielding.m_innings = static_cast<uint16_t>(c.innings);
        fielding.m_thirds = static_cast<uint16_t>(c.thirds);
        fielding.AddOuts(c.outs);
        EXPECT_EQ(fielding.m_innings, c.expectInnings);
        EXPECT_EQ(fielding.m_thirds, c.expectThirds);
    }
}

TEST(StatisticsLinesTest, BattingHistoryRowFromTheSeason) {
    CSeasonBatting batting;
    batting.m_games = 150;
    batting.m_atBats = 500;
    batting.m_hits = 150;
    batting.m_doubles = 30;
    batting.m_triples = 5;
    batting.m_homeRuns = 20;
    batting.m_walks = 50;
    batting.m_hitByPitch = 9;      // not in the row's on-base percentage
    batting.m_sacrificeFlies = 6;  // nor these
    batting.m_totalBases = 1;      // recomputed, not copied
    batting.m_runs = 80;
    batting.m_rbi = 90;
    batting.m_stolenBases = 12;
    batting.m_caughtStealing = 4;
    batting.m_strikeouts = 100;
    CSeasonPitching pitching;
    pitching.m_games = 33;

    CBattingHistoryRow row;
    // Only three letters are copied, without a terminator, so the string check below needs the
    // rest of a new row to be zero.
    std::memcpy(row.m_teams, "NYA", 3);
    row.m_wonYearAward = 1;
    row.FillFromSeason(batting, pitching, false, 2001);
    EXPECT_EQ(row.m_year, 2001);
    EXPECT_EQ(row.m_games, 150);
    // Each hit counts one base, and the extra bases are 30 x 1, 5 x 2 and 20 x 3, which gives 250.
    EXPECT_EQ(row.m_totalBases, 150 + 30 + 10 + 60);
    EXPECT_DOUBLE_EQ(row.m_average, 0.3);
    EXPECT_DOUBLE_EQ(row.m_sluggingPct, 250.0 / 500);
    // This is hits plus walks over at-bats plus walks. With the 9 and the 6 counted it would be
    // 209 / 565.
    EXPECT_DOUBLE_EQ(row.m_onBasePct, 200.0 / 550);
    EXPECT_EQ(row.m_runs, 80);
    EXPECT_EQ(row.m_rbi, 90);
    EXPECT_EQ(row.m_strikeouts, 100);
    EXPECT_EQ(row.m_caughtStealing, 4);
    EXPECT_STREQ(row.m_teams, "NYA");
    EXPECT_EQ(row.m_wonYearAward, 1);

    // A pitcher who also batted: the games column takes his games pitched.
    CBattingHistoryRow pitcherRow;
    pitcherRow.FillFromSeason(batting, pitching, true, 2001);
    EXPECT_EQ(pitcherRow.m_games, 33);

    // Without at-bats or walks the rates stay as they were.
    CSeasonBatting empty;
    empty.m_games = 2;
    CBattingHistoryRow quiet;
    quiet.FillFromSeason(empty, pitching, false, 2002);
    EXPECT_EQ(quiet.m_average, 0.0);
    EXPECT_EQ(quiet.m_onBasePct, 0.0);
    EXPECT_EQ(quiet.m_year, 2002);
}

TEST(StatisticsLinesTest, PitchingHistoryRowFromTheSeason) {
    CSeasonPitching pitching;
    pitching.m_games = 32;
    pitching.m_innings = 200;
    pitching.m_thirds = 2;
    pitching.m_hits = 180;
    pitching.m_earnedRuns = 70;
    pitching.m_walks = 300;  // more than the row's byte holds
    pitching.m_strikeouts = 210;
    pitching.m_wins = 15;
    pitching.m_losses = 9;
    pitching.m_saves = 1;
    pitching.m_completeGames = 4;
    pitching.m_shutouts = 2;
    pitching.m_homeRuns = 25;

    CPitchingHistoryRow row;
    row.FillFromSeason(pitching, 1999);
    EXPECT_EQ(row.m_year, 1999);
    EXPECT_EQ(row.m_innings, 200);
    EXPECT_EQ(row.m_thirds, 2);
    // The factor must be 0.33333, as an exact third would differ by more than EXPECT_DOUBLE_EQ
    // allows.
    EXPECT_DOUBLE_EQ(row.m_era, 70 * 9.0 / (200 + 2 * 0.33333));
    EXPECT_EQ(row.m_walks, 255);
    EXPECT_EQ(row.m_homeRuns, 0);  // only the statistics import writes it
    EXPECT_EQ(row.m_wins, 15);
    EXPECT_EQ(row.m_shutouts, 2);

    CSeasonPitching thirdsOnly;
    // Whole innings alone decide whether an ERA is worked out, so two thirds with 3 earned runs
    // leave it at 0.
    thirdsOnly.m_thirds = 2;
    thirdsOnly.m_earnedRuns = 3;
    CPitchingHistoryRow noInnings;
    noInnings.FillFromSeason(thirdsOnly, 1999);
    EXPECT_EQ(noInnings.m_era, 0.0);
}
