/*
 * Checks the makers that fill a generated player's batting, pitching and fielding ratings. The
 * makers take no player: they write to the one g_generatedPlayer points at, and
 * g_generateYoungster changes the draws they make, so both must be set before a call. Some tests
 * script the random draws in the exact order the maker asks for them and compare the result with a
 * value worked out by hand. Others run many seeds and check only ranges. Splits and scalers work
 * on ratings already present, so they come after a maker or after values set by the test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "data/Player.h"
#include "players/PlayerGeneration.h"
#include "tests/players/PlayersTestSupport.h"

namespace {

// Owns the player under test and lends it to the makers through the global pointer. A test that
// replaces the player must set g_generatedPlayer again at once, or the makers would write into the
// deleted one.
class RatingMakerTest : public ::testing::Test {
protected:
    void SetUp() override {
        player = std::make_unique<CPlayer>();
        g_generatedPlayer = player.get();
        g_generateYoungster = 0;
    }
    void TearDown() override {
        ClearRandomScript();
        g_generatedPlayer = nullptr;
        g_generateYoungster = 0;
    }
    // Block 0 holds the overall ratings; blocks 1 and 2 hold those against left-handers and
    // right-handers.
    CBattingLine& Overall() { return player->m_battingRatings[0]; }
    std::unique_ptr<CPlayer> player;
};

// The bands of the average maker with the draws that lead into them.
TEST_F(RatingMakerTest, AverageBandsOverrideInTheirOrder) {
    // One path through the bands: the script lists the draws in order, and thousandths is the
    // average they must end in. In the middle band a draw of 1 with offset -5 gives 250 + 1 - 5 =
    // 246. A youngster's first draw is out of 300 and counts from 701, so 1 lands in that same
    // band, where 40 gives 290.
    struct Case {
        const char* what;
        int offset;
        bool youngster;
        std::vector<int> script;
        int thousandths;
    } const cases[] = {
        {"rare star", 11, false, {RawFor(1000, 1), HEADS, HEADS, RawFor(50, 50)}, 400},
        {"rare star of a catcher is overridden", -16, false, {RawFor(1000, 1), HEADS, HEADS, RawFor(50, 50), RawFor(30, 30)}, 320},
        {"no rare star on one tail", 11, false, {RawFor(1000, 1), HEADS, TAILS, RawFor(10, 1)}, 341},
        {"middle band carries the offset", -5, false, {RawFor(1000, 500), RawFor(40, 1)}, 246},
        {"youngster starts at 701", 0, true, {RawFor(300, 1), RawFor(40, 40)}, 290},
        {"youngster's weakest band", 0, true, {RawFor(300, 300), RawFor(20, 1)}, 211},
    };
    for (const Case& c : cases) {
        g_generateYoungster = c.youngster;
        ScriptRandomValues(c.script);
        MakeAverageRating(c.offset);
        // A value left over would mean that the maker took a shorter path than the case describes.
        EXPECT_EQ(ScriptedRandomValuesLeft(), 0) << c.what;
        EXPECT_DOUBLE_EQ(Overall().m_average, c.thousandths / 1000.0) << c.what;
        EXPECT_EQ(Overall().m_atBats, 550) << c.what;
        // Hits follow from the average over 550 at-bats: .246 gives 135.3, stored as 135.
        EXPECT_EQ(Overall().m_hits, RoundHalfUp(c.thousandths / 1000.0 * 550)) << c.what;
    }
}

TEST_F(RatingMakerTest, DoublesTriplesAndHomeRunEdges) {
    // A youngster's doubles come from above 700: 701 lies in a + 80 < r <= 850.
    g_generateYoungster = 1;
    ScriptRandomValues({RawFor(300, 1), RawFor(10, 10)});
    MakeDoublesRating(0);
    EXPECT_EQ(Overall().m_doubles, 37 - 1);
    g_generateYoungster = 0;
    // A first baseman's triples: the band 1 < r <= -25 is empty and -25 < r <= 115 overrides r = 1.
    ScriptRandomValues({RawFor(1000, 1), RawFor(3, 3), RawFor(3, 1)});
    MakeTriplesRating(-7);
    EXPECT_EQ(Overall().m_triples, 5);
    // Both draws out of 3 are used up, although only the later band's value stays.
    EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
    ScriptRandomValues({RawFor(1000, 1000)});
    MakeTriplesRating(0);
    // The 5 from the call before must be overwritten: a draw above the bands has to store 0, not
    // leave the field alone.
    EXPECT_EQ(Overall().m_triples, 0);
    // A second baseman's rare slugger is overridden by R(10) + 30; then a
    // tail: no bonus.
    ScriptRandomValues({RawFor(1000, 1), HEADS, RawFor(5, 5), RawFor(10, 10), TAILS});
    MakeHomeRunRating(-6);
    EXPECT_EQ(Overall().m_homeRuns, 40);
    EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
    // The bonus of half the offset, rounded half up: 3 / 2 gives 2.
    ScriptRandomValues({RawFor(1000, 500), RawFor(10, 1), HEADS, HEADS});
    MakeHomeRunRating(3);
    EXPECT_EQ(Overall().m_homeRuns, 12 + 2);
}

TEST_F(RatingMakerTest, WalksGiveHitByPitchToAllThreeBlocksAndStrikeoutsTheOffset) {
    // The first two draws settle the walks, the last two the hit-by-pitch figure.
    ScriptRandomValues({RawFor(1000, 10), RawFor(20, 5), RawFor(100, 95), RawFor(20, 20)});
    MakeWalkRating(0);
    EXPECT_EQ(Overall().m_walks, 136);
    for (const CBattingLine& b : player->m_battingRatings) EXPECT_EQ(b.m_hitByPitch, 30);
    ScriptRandomValues({RawFor(1000, 500), RawFor(30, 10), HEADS});
    MakeStrikeoutRating(-4);
    // The offset is subtracted, so a weaker hitter's -4 adds four strikeouts to the 95.
    EXPECT_EQ(Overall().m_strikeouts, 95 + 4);
}

TEST_F(RatingMakerTest, BattingSplitsOfARightHandedBatter) {
    player->m_bats = 'R';
    Overall().m_average = 0.300;
    Overall().m_doubles = 30;
    Overall().m_homeRuns = 20;
    Overall().m_strikeouts = 100;
    ScriptRandomValues({RawFor(100, 50)});  // e = 0
    MakeBattingSplits();
    const CBattingLine& left = player->m_battingRatings[1];
    const CBattingLine& right = player->m_battingRatings[2];
    // Against left-handers a right-handed batter gains 5 percent; against right-handers he loses
    // half as much, so 30 doubles become 30 x 0.975 = 29.25. Strikeouts against left-handers rise
    // by the same 5 percent, although he hits better there.
    EXPECT_DOUBLE_EQ(left.m_average, 0.300 * 1.05);
    EXPECT_EQ(left.m_hits, 173);     // 0.315 x 550 = 173.25
    EXPECT_EQ(left.m_doubles, 32);   // 31.5
    EXPECT_EQ(right.m_doubles, 29);  // 29.25
    EXPECT_EQ(left.m_strikeouts, 105);
    // The batting splits also give a batter a fixed pitching line, the same in all three blocks.
    for (const CPitchingLine& p : player->m_pitchingRatings) {
        EXPECT_DOUBLE_EQ(p.m_averageAgainst, 0.4);
        EXPECT_EQ(p.m_doubles, 50);
        EXPECT_EQ(p.m_triples, 10);
        EXPECT_EQ(p.m_homeRuns, 40);
        EXPECT_EQ(p.m_walks, 130);
        EXPECT_EQ(p.m_strikeouts, 20);
        EXPECT_EQ(p.m_hitBatsmen, 20);
        EXPECT_EQ(p.m_balks, 10);
        EXPECT_EQ(p.m_wildPitches, 15);
    }
}

// Every position maker under many seeds: the bands hold.
TEST_F(RatingMakerTest, PositionMakersStayInTheirBands) {
    // The order matters: the maker at index i must be the one for position i + 2.
    void (*const makers[])() = {MakeCatcher, MakeFirstBaseman, MakeSecondBaseman, MakeThirdBaseman,
                                MakeShortstop, MakeLeftFielder, MakeCenterFielder, MakeRightFielder};
    for (unsigned seed = 1; seed <= 300; ++seed) {
        CrtSrand(seed);
        for (int i = 0; i < 8; ++i) {
            // A fresh player each time, so that values from the previous maker cannot hide a field
            // this one fails to set.
            player = std::make_unique<CPlayer>();
            g_generatedPlayer = player.get();
            // Odd seeds make youngsters, even seeds established men.
            g_generateYoungster = seed % 2;
            makers[i]();
            MakeBattingSplits();
            const int position = i + 2;
            ASSERT_EQ(player->m_position, position);
            int own = player->m_positionRatings[position];
            ASSERT_TRUE(own >= 1 && own <= 5);
            for (int p = 1; p <= 9; ++p) {
                ASSERT_LE(player->m_positionRatings[p], 5);
                // Every position gets a percentage, even one he is not rated for.
                ASSERT_GT(player->m_positionFieldingPct[p], 0.9);
                ASSERT_LE(player->m_positionFieldingPct[p], 1.0);
            }
            ASSERT_EQ(player->m_positionRatings[1], 0);
            ASSERT_TRUE(player->m_speed >= 1 && player->m_speed <= 5);
            ASSERT_TRUE(player->m_stealing >= 1 && player->m_stealing <= 5);
            ASSERT_TRUE(player->m_buntForHit >= 1 && player->m_buntForHit <= 5);
            ASSERT_TRUE(player->m_sacrificeBunt >= 1 && player->m_sacrificeBunt <= 5);
            ASSERT_EQ(player->m_catcherArm != 0, position == 2);
            ASSERT_EQ(player->m_outfieldArm != 0, position >= 7);
            if (g_generateYoungster) {
                // The limit is 290 plus an allowance for the position's offset: 301 for a first
                // baseman (i == 1) and 292 for the others. The 0.001 absorbs floating-point error.
                ASSERT_LE(Overall().m_average * 1000, 290 + (i == 1 ? 11 : 2) + 0.001);
            }
            ASSERT_TRUE(player->m_bats == 'R' || player->m_bats == 'L' || player->m_bats == 'S');
        }
    }
}

TEST_F(RatingMakerTest, RoleDrawOfThePitcherDispatcher) {
    // The draws on both sides of each edge: out of 120, 1 to 55 make a starter, 56 to 105 a middle
    // reliever and 106 to 120 a closer.
    struct Case {
        int draw;
        int role;
    } const cases[] = {{55, 1}, {56, 2}, {105, 2}, {106, 3}, {120, 3}};
    for (const Case& c : cases) {
        player = std::make_unique<CPlayer>();
        g_generatedPlayer = player.get();
        ScriptRandomValues({RawFor(120, c.draw)});
        MakePlayerAtPosition(1);
        EXPECT_EQ(player->m_pitcherRole, c.role) << c.draw;
        EXPECT_EQ(player->m_position, 1);
    }
    player = std::make_unique<CPlayer>();
    g_generatedPlayer = player.get();
    MakePlayerAtPosition(10);
    EXPECT_EQ(player->m_position, 3);  // a designated hitter is made a first baseman
    player = std::make_unique<CPlayer>();
    g_generatedPlayer = player.get();
    // Code 11 means a starter to GenerateTeamPlayer, but here it is no position, and the player
    // stays as constructed.
    MakePlayerAtPosition(11);
    EXPECT_EQ(player->m_position, 0);
    EXPECT_EQ(Overall().m_hits, 0);
}

TEST_F(RatingMakerTest, YoungsterPitcherAverageComesFromTheLastBands) {
    // Middle reliever: groundball, throws, bats, the plain draw, then the youngster's d.
    g_generateYoungster = 1;
    // The plain draw is still made for a youngster, so it needs its place in the script even
    // though his own draw decides. 149 and 150 lie on either side of a band edge: the first leads
    // to the top of one band, .278, the second to the bottom of the next, .281.
    ScriptRandomValues({ANY, ANY, ANY, ANY, RawFor(300, 149), RawFor(30, 30)});
    MakePitcher(2);
    EXPECT_DOUBLE_EQ(player->m_pitchingRatings[0].m_averageAgainst, 0.278);
    player = std::make_unique<CPlayer>();
    g_generatedPlayer = player.get();
    ScriptRandomValues({ANY, ANY, ANY, ANY, RawFor(300, 150), RawFor(50, 1)});
    MakePitcher(2);
    EXPECT_DOUBLE_EQ(player->m_pitchingRatings[0].m_averageAgainst, 0.281);
}

TEST_F(RatingMakerTest, PitchersUnderManySeeds) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        CrtSrand(seed);
        for (int role = 1; role <= 3; ++role) {
            player = std::make_unique<CPlayer>();
            g_generatedPlayer = player.get();
            g_generateYoungster = 0;
            MakePitcher(role);
            MakePitchingSplits();
            ASSERT_EQ(player->m_isPitcher, 1);
            ASSERT_EQ(player->m_pitcherRole, role);
            ASSERT_EQ(player->m_speed, 1);
            ASSERT_EQ(player->m_stealing, 1);
            ASSERT_EQ(player->m_buntForHit, 1);
            ASSERT_TRUE(player->m_groundballPct >= 31 && player->m_groundballPct <= 70);
            double average = player->m_battingRatings[0].m_average;
            ASSERT_GE(average, 0.051 - 1e-9);
            // Only starters may bat up to .200; relievers stop at .100.
            ASSERT_LE(average, (role == 1 ? 0.200 : 0.100) + 1e-9);
            ASSERT_TRUE(player->m_positionRatings[1] >= 1 && player->m_positionRatings[1] <= 5);
            for (int p = 2; p <= 9; ++p) ASSERT_EQ(player->m_positionRatings[p], 0);
            const CPitchingLine& o = player->m_pitchingRatings[0];
            // Hit batsmen and balks pass into the splits unchanged.
            ASSERT_EQ(player->m_pitchingRatings[1].m_hitBatsmen, o.m_hitBatsmen);
            ASSERT_EQ(player->m_pitchingRatings[2].m_balks, o.m_balks);
            ASSERT_GE(o.m_averageAgainst, 0.131 - 1e-9);
            ASSERT_LE(o.m_averageAgainst, 0.330 + 1e-9);
            ASSERT_TRUE(o.m_strikeouts >= 61 && o.m_strikeouts <= 200);
        }
    }
}

TEST_F(RatingMakerTest, ScalersCutOnlyTheSplitBlocks) {
    // All three blocks start alike, so any difference afterwards is the scaler's work. Hits are
    // left unset because the scaler derives them from the average: .300 x 550 = 165. Each call
    // destroys the previous player, so references into it must not be used afterwards.
    auto fill = [this] {
        player = std::make_unique<CPlayer>();
        g_generatedPlayer = player.get();
        for (CBattingLine& b : player->m_battingRatings) {
            b.m_average = 0.300;
            b.m_doubles = 30;
            b.m_triples = 5;
            b.m_homeRuns = 20;
            b.m_walks = 60;
            b.m_strikeouts = 100;
        }
    };
    fill();
    ScaleYoungsterRatings();
    const CBattingLine& s = player->m_battingRatings[1];
    EXPECT_EQ(s.m_hits, 83);  // 165 x 0.5 = 82.5
    // The average is worked out again from the rounded hits, so it is 83 / 550, about .151, and
    // not exactly half of .300.
    EXPECT_DOUBLE_EQ(s.m_average, 83 / 550.0);
    EXPECT_EQ(s.m_doubles, 15);
    EXPECT_EQ(s.m_triples, 3);
    EXPECT_EQ(s.m_homeRuns, 7);
    EXPECT_EQ(s.m_walks, 30);
    // Strikeouts go up while everything else goes down.
    EXPECT_EQ(s.m_strikeouts, 130);
    EXPECT_DOUBLE_EQ(Overall().m_average, 0.300);
    EXPECT_EQ(Overall().m_doubles, 30);
    fill();
    ScaleRatingsByQuality(3);
    EXPECT_EQ(player->m_battingRatings[2].m_homeRuns, 11);  // 20 x 0.525 = 10.5
    EXPECT_EQ(player->m_battingRatings[2].m_hits, 83);
    fill();
    // A larger number cuts deeper: 3 brings 165 hits down to 83, 1 only to 157.
    ScaleRatingsByQuality(1);
    EXPECT_EQ(player->m_battingRatings[2].m_hits, 157);  // 165 x 0.95 = 156.75
    EXPECT_EQ(player->m_battingRatings[2].m_walks, 57);

    // A pitcher: the second cut only while he stays below .280 against right-handers.
    for (double start : {0.250, 0.180}) {
        player = std::make_unique<CPlayer>();
        g_generatedPlayer = player.get();
        player->m_isPitcher = 1;
        for (CPitchingLine& p : player->m_pitchingRatings) {
            p.m_averageAgainst = start;
            p.m_doubles = 20;
            p.m_homeRuns = 10;
            p.m_walks = 40;
            p.m_strikeouts = 100;
        }
        ScaleYoungsterRatings();
        const CPitchingLine& r = player->m_pitchingRatings[2];
        // From .250, 138 hits become 207, or .376, and the second step is skipped. From .180, 99
        // become 149, or .271, which is below .280, so they grow again to 179.
        int hits = RoundHalfUp(RoundHalfUp(start * 550) * 1.5);
        if (hits / 550.0 < 0.28) hits = RoundHalfUp(hits * 1.2);
        EXPECT_EQ(r.m_hits, hits) << start;
        // For a pitcher the scaling runs the other way: what he allows rises and his strikeouts
        // fall. These figures are the same for both starts, so the second step leaves them alone.
        EXPECT_EQ(r.m_doubles, 30);
        EXPECT_EQ(r.m_homeRuns, 17);
        EXPECT_EQ(r.m_walks, 60);
        EXPECT_EQ(r.m_strikeouts, 70);
        EXPECT_DOUBLE_EQ(player->m_pitchingRatings[0].m_averageAgainst, start);
    }
}

TEST_F(RatingMakerTest, FieldingPercentageDefaults) {
    // The given percentage goes to position 6 alone; the other positions take their defaults.
    MakeFieldingPct(6, 0.971);
    const double expected[10] = {0, 0.96, 0.98, 0.99, 0.96, 0.94, 0.971, 0.975, 0.975, 0.975};
    for (int p = 1; p <= 9; ++p) EXPECT_DOUBLE_EQ(player->m_positionFieldingPct[p], expected[p]) << p;
}

}  // namespace
