/*
 * Checks how training moves a player's ratings within the band of his talent level, and when a
 * blocked step moves the talent itself. The random values are scripted in advance, so a test fixes
 * both the amount of a step and the chance of a talent change, and the number of values left over
 * shows how many draws were made. Draw order is thus part of what is tested: adding or dropping a
 * draw in the rating code shifts the values after it. News lines are compared as one whole text,
 * so an unwanted line fails too.
 */
#include <gtest/gtest.h>

#include "players/TalentBounds.h"
#include "tests/players/PlayersTestSupport.h"

namespace {

class TalentTest : public PlayerInLeagueTest {
protected:
    // A batter of talent 3 everywhere with ratings inside every band.
    void SetUp() override {
        // The base part runs first, so the levels and ratings set below have the last word.
        PlayerInLeagueTest::SetUp();
        for (uint8_t& level : player.m_battingLevels) level = 3;
        for (uint8_t& level : player.m_pitchingLevels) level = 3;
        SetBatting(151, 27, 4, 20, 60, 100);
    }
    // Writes the same line to all rating blocks, overall and both splits, so a test can tell which
    // blocks a step changed. The average is derived from 550 at bats: 151 hits give about 0.2745.
    // Doubles, triples, homers and walks are stored in 8 bits and must stay below 256.
    void SetBatting(int hits, int doubles, int triples, int homeRuns, int walks, int strikeouts) {
        for (CBattingLine& b : player.m_battingRatings) {
            b.m_hits = static_cast<uint16_t>(hits);
            b.m_average = hits / 550.0;
            b.m_doubles = static_cast<uint8_t>(doubles);
            b.m_triples = static_cast<uint8_t>(triples);
            b.m_homeRuns = static_cast<uint8_t>(homeRuns);
            b.m_walks = static_cast<uint8_t>(walks);
            b.m_strikeouts = static_cast<uint16_t>(strikeouts);
        }
    }
    const CBattingLine& Left() const { return player.m_battingRatings[1]; }
    const CBattingLine& Right() const { return player.m_battingRatings[2]; }
};

// The first argument is the rating, 1 to 6, the second the level, 1 to 5. Outside these ranges the
// functions return 0, as for rating 0, rating 7 or level 6.
TEST_F(TalentTest, BoundTablesAtTheirCorners) {
    EXPECT_DOUBLE_EQ(BatterRatingMax(1, 5), 0.35);
    EXPECT_DOUBLE_EQ(BatterRatingMax(3, 5), 15);
    EXPECT_DOUBLE_EQ(BatterRatingMin(6, 1), 150);
    EXPECT_DOUBLE_EQ(PitcherRatingMax(3, 1), 20);
    EXPECT_DOUBLE_EQ(PitcherRatingMin(6, 5), 160);
    EXPECT_DOUBLE_EQ(BatterRatingMax(0, 3), 0);
    EXPECT_DOUBLE_EQ(PitcherRatingMin(7, 3), 0);
    EXPECT_DOUBLE_EQ(BatterRatingMin(2, 6), 0);
}

TEST_F(TalentTest, AverageStepPassesUpToTheBandAndThenRaisesTheTalent) {
    player.m_battingLevels[0] = 2;  // Max 0.25: 137.5 hits
    // 136 hits plus 1 make 137, still below 137.5, so the step is stored in the splits without
    // touching the talent.
    SetBatting(136, 27, 4, 20, 60, 100);
    ScriptRandomValues({RawFor(2, 1)});  // amount 1 + 0
    ImproveBatterRating(1, 1, &player, team);
    EXPECT_EQ(Left().m_hits, 137);
    EXPECT_DOUBLE_EQ(Right().m_average, 137 / 550.0);
    EXPECT_EQ(player.m_battingRatings[0].m_hits, 136);  // the overall block waits for the grades

    // Now 137 plus 1 would pass 137.5. The hits stay as they are, and the second draw, 1 out of
    // 12, raises the talent from 2 to 3 instead.
    SetBatting(137, 27, 4, 20, 60, 100);
    ScriptRandomValues({RawFor(2, 1), RawFor(12, 1)});
    ImproveBatterRating(1, 1, &player, team);
    EXPECT_EQ(Left().m_hits, 137);
    EXPECT_EQ(player.m_battingLevels[0], 3);
    EXPECT_EQ(NewsLines(), "1   Joe Smith increases his talent in hitting for average to Average !\n");

    // At 24 a blocked improvement never raises the talent.
    player.m_age = 24;
    // The level has to go back to 2, since the step above raised it. The same two draws that
    // worked there now change nothing.
    player.m_battingLevels[0] = 2;
    ScriptRandomValues({RawFor(2, 1), RawFor(12, 1)});
    ImproveBatterRating(1, 1, &player, team);
    EXPECT_EQ(player.m_battingLevels[0], 2);
}

TEST_F(TalentTest, TriplesNeedRoomBelowTheirMaximum) {
    // The step would take 4 triples to 5. Level 3 refuses it and level 4 allows it, so the same
    // draws end in 4 or 5.
    for (int level : {3, 4}) {
        player.m_battingLevels[2] = static_cast<uint8_t>(level);
        SetBatting(151, 27, 4, 20, 60, 100);
        ScriptRandomValues({RawFor(2, 1), RawFor(200, 2)});
        ImproveBatterRating(3, 1, &player, team);
        EXPECT_EQ(Left().m_triples, level == 3 ? 4 : 5) << level;
    }
}

TEST_F(TalentTest, WorseningStopsAtTheMinimum) {
    SetBatting(151, 23, 4, 20, 49, 100);
    // The first value makes the step 1. Since that step is refused, the other two decide on the
    // talent, and a 2 out of 12 followed by tails leaves it at 3.
    ScriptRandomValues({RawFor(2, 1), RawFor(12, 2), TAILS});
    WorsenBatterRating(2, 1, &player, team);
    EXPECT_EQ(Left().m_doubles, 23);  // 22 is not above 22
    EXPECT_EQ(player.m_battingLevels[1], 3);
    EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
    // Walks may land on their bound, unlike doubles: 49 less 1 is 48, the lowest walk count inside
    // the band of level 3, and both splits take it.
    WorsenBatterRating(5, 1, &player, team);
    EXPECT_EQ(Left().m_walks, 48);
    EXPECT_EQ(Right().m_walks, 48);
}

// Fewer strikeouts are better for a batter, so improving subtracts. The draw of 3 counts as 3 - 1
// = 2, which takes 100 down to 98 even though the amount passed in is 0.
TEST_F(TalentTest, AmountZeroCanStillMoveStrikeouts) {
    ScriptRandomValues({HEADS, RawFor(3, 3)});  // amount 0 + 2
    ImproveBatterRating(6, 0, &player, team);
    EXPECT_EQ(Left().m_strikeouts, 98);
}

// Both calls take their random value before leaving the triples alone, so the script ends up empty
// while the 5 triples and the talent of 3 remain.
TEST_F(TalentTest, PitcherTriplesNeverMoveButStillDraw) {
    player.m_isPitcher = 1;
    for (CPitchingLine& b : player.m_pitchingRatings) b.m_triples = 5;
    ScriptRandomValues({RawFor(2, 1), RawFor(2, 2)});
    ImprovePitcherRating(3, 2, &player, team);
    WorsenPitcherRating(3, 2, &player, team);
    EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
    for (const CPitchingLine& b : player.m_pitchingRatings) EXPECT_EQ(b.m_triples, 5);
    EXPECT_EQ(player.m_pitchingLevels[2], 3);
}

TEST_F(TalentTest, BlockedWorseningOfAVeteranLowersTheTalent) {
    SetBatting(151, 27, 4, 20, 60, 120);  // strikeouts at Max 120
    // A 1 out of 12 lowers the talent at once. Otherwise a coin is tossed, and heads counts only
    // above age 36. The coin is drawn at 36 as well, which the empty script proves, so the age
    // test must not come before the draw.
    struct Case {
        int age;
        std::vector<int> script;
        int level;
    } const cases[] = {
        {37, {HEADS, RawFor(3, 2), RawFor(12, 2), HEADS}, 2},  // coin and age above 36
        {36, {HEADS, RawFor(3, 2), RawFor(12, 2), HEADS}, 3},
        {36, {HEADS, RawFor(3, 2), RawFor(12, 1)}, 2},
    };
    for (const Case& c : cases) {
        player.m_age = static_cast<int16_t>(c.age);
        // Strikeouts are rating 6 but their talent is at index 4; walks are rating 5 with their
        // talent at index 5. Ratings 1 to 4 sit one below their number.
        player.m_battingLevels[4] = 3;
        ScriptRandomValues(c.script);
        WorsenBatterRating(6, 1, &player, team);
        EXPECT_EQ(player.m_battingLevels[4], c.level) << c.age;
        EXPECT_EQ(ScriptedRandomValuesLeft(), 0) << c.age;
    }
}

TEST_F(TalentTest, TalentLevelsMoveByOneWithTheirNewsLines) {
    player.m_battingLevels[3] = 3;
    LowerTalentLevel(&player, 4, team);
    player.m_isPitcher = 1;
    player.m_pitchingLevels[5] = 4;
    RaiseTalentLevel(&player, 5, team);
    player.m_pitchingLevels[2] = 4;
    LowerTalentLevel(&player, 3, team);  // a pitcher's triples talent stays
    EXPECT_EQ(player.m_pitchingLevels[2], 4);
    // Level 5 cannot rise, level 1 cannot fall, and 7 is no rating. None of these calls may add a
    // news line, so only the two from the real changes are expected.
    player.m_pitchingLevels[0] = 5;
    RaiseTalentLevel(&player, 1, team);
    player.m_pitchingLevels[4] = 1;
    LowerTalentLevel(&player, 6, team);
    RaiseTalentLevel(&player, 7, team);
    EXPECT_EQ(NewsLines(),
              "1   Joe Smith's talent in hitting homers drops toFair ...\n"
              "1   Joe Smith increases his talent in avoiding walks to Brilliant !\n");
}

TEST_F(TalentTest, YoungPlayersSeldomLoseTalent) {
    // At 21 and 22 a draw out of 4 decides, and only the 4 lowers the talent. At 20 and 24 the
    // level drops without a draw, so the scripted value is still there afterwards.
    struct Case {
        int age;
        int draw;  // of RandomInt(4), when there is one
        int level;
        int left;
    } const cases[] = {{22, 4, 2, 0}, {22, 3, 3, 0}, {21, 4, 2, 0}, {20, 1, 2, 1}, {24, 1, 2, 1}};
    for (const Case& c : cases) {
        player.m_age = static_cast<int16_t>(c.age);
        player.m_battingLevels[0] = 3;
        ScriptRandomValues({RawFor(4, c.draw)});
        LowerTalentLevel(&player, 1, team);
        EXPECT_EQ(player.m_battingLevels[0], c.level) << c.age;
        EXPECT_EQ(ScriptedRandomValuesLeft(), c.left) << c.age;
        // Some rows leave their value unused, and it must not stay behind for a later draw.
        ClearRandomScript();
    }
}

TEST_F(TalentTest, BandTestsCountTheBoundsAsInside) {
    // With talent 3 the band is 48 to 72 walks and 80 to 120 strikeouts, ends included. One step
    // outside counts, in opposite directions: 47 walks are worse, but 79 strikeouts are better.
    struct Case {
        int walks, strikeouts;
        bool worse5, better5, worse6, better6;
    } const cases[] = {
        {48, 80, false, false, false, false}, {72, 120, false, false, false, false},
        {47, 121, true, false, true, false},  {73, 79, false, true, false, true},
    };
    for (const Case& c : cases) {
        SetBatting(151, 27, 4, 20, c.walks, c.strikeouts);
        EXPECT_EQ(IsWorseThanTalent(&player, 5), c.worse5) << c.walks;
        EXPECT_EQ(IsBetterThanTalent(&player, 5), c.better5) << c.walks;
        EXPECT_EQ(IsWorseThanTalent(&player, 6), c.worse6) << c.strikeouts;
        EXPECT_EQ(IsBetterThanTalent(&player, 6), c.better6) << c.strikeouts;
    }
    player.m_isPitcher = 1;
    // For a pitcher a higher average against him is worse. Changing the overall block alone is
    // enough to turn the answer.
    player.m_pitchingRatings[0].m_averageAgainst = 0.301;
    EXPECT_TRUE(IsWorseThanTalent(&player, 1));
    player.m_pitchingRatings[0].m_averageAgainst = 0.249;
    EXPECT_TRUE(IsBetterThanTalent(&player, 1));
    EXPECT_FALSE(IsBetterThanTalent(&player, 0));
}

TEST_F(TalentTest, RandomRisesSkipABatterWhoseHomeRunTalentIsHigh) {
    player.m_battingLevels[0] = 4;
    player.m_battingLevels[3] = 4;
    // Heads on the first two coins would favour a rise, yet both batting levels stay at 4. The
    // pitcher below has his homer talent at 4 as well, and a single heads takes it to 5.
    ScriptRandomValues({HEADS, HEADS, TAILS, TAILS});
    RandomTalentRises(&player, team);
    EXPECT_EQ(player.m_battingLevels[0], 4);
    EXPECT_EQ(player.m_battingLevels[3], 4);
    player.m_isPitcher = 1;
    player.m_pitchingLevels[3] = 4;
    ScriptRandomValues({TAILS, HEADS, TAILS, TAILS});
    RandomTalentRises(&player, team);
    EXPECT_EQ(player.m_pitchingLevels[3], 5);
}

}  // namespace
