// Matchup ratings, grades, levels and value numbers on small hand-computed
// rating blocks.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "data/Park.h"
#include "data/Player.h"
#include "data/RecordCodec.h"

namespace {

// Both rating arrays, batting and pitching, take these same three indices, so one set of short
// names serves for either.
enum { OVERALL = CPlayer::RATINGS_OVERALL, LEFT = CPlayer::RATINGS_VS_LEFT, RIGHT = CPlayer::RATINGS_VS_RIGHT };

// Leaves at-bats, hits and plate appearances unset, because PrepareMatchupRatings derives them
// from the average over 550 at-bats: .300 gives 165 hits.
void SetBatting(CBattingLine& b, double avg, int doubles, int triples, int homeRuns, int strikeouts, int walks, int hbp) {
    b.m_average = avg;
    b.m_doubles = doubles;
    b.m_triples = triples;
    b.m_homeRuns = homeRuns;
    b.m_strikeouts = strikeouts;
    b.m_walks = walks;
    b.m_hitByPitch = hbp;
}

// Takes its arguments in the same order as SetBatting, which lets the level tests feed one row of
// numbers to both.
void SetPitching(CPitchingLine& p, double avg, int doubles, int triples, int homeRuns, int strikeouts, int walks, int hbp) {
    p.m_averageAgainst = avg;
    p.m_doubles = doubles;
    p.m_triples = triples;
    p.m_homeRuns = homeRuns;
    p.m_strikeouts = strikeouts;
    p.m_walks = walks;
    p.m_hitBatsmen = hbp;
}

// A batter: .240 against left-handers, .300 against right-handers.
std::unique_ptr<CPlayer> Batter() {
    auto p = std::make_unique<CPlayer>();
    p->m_position = 6;
    // Only the two splits are filled. The overall block stays at its defaults, so whatever a test
    // finds there was worked out by the code under test.
    SetBatting(p->m_battingRatings[LEFT], 0.240, 20, 2, 10, 100, 40, 4);
    SetBatting(p->m_battingRatings[RIGHT], 0.300, 30, 5, 25, 80, 60, 8);
    return p;
}

// A pitcher: .200 against left-handed batters, .300 against right-handed.
std::unique_ptr<CPlayer> Pitcher(char throws, int role) {
    // Role 1 is a starter, 2 a middle reliever and 3 a closer, as the tests below use them. The
    // throwing hand matters because it sets how the two splits are weighed into the overall block.
    auto p = std::make_unique<CPlayer>();
    p->m_isPitcher = 1;
    p->m_position = 1;
    p->m_throws = throws;
    p->m_pitcherRole = static_cast<uint8_t>(role);
    SetPitching(p->m_pitchingRatings[LEFT], 0.200, 20, 4, 12, 100, 50, 5);
    SetPitching(p->m_pitchingRatings[RIGHT], 0.300, 30, 6, 20, 80, 40, 3);
    // This count goes into the overall batters faced: 550 at-bats + 45 walks + 4 = 599 for the
    // right-hander below.
    p->m_pitchingRatings[OVERALL].m_hitBatsmen = 4;
    return p;
}

}  // namespace

// Each overall number is (left + 2 x right) / 3, rounded for the counts: the average is (.240 + 2
// x .300) / 3 = .280. The derived fields then follow from the rounded counts, so the order of the
// steps shows in the results.
TEST(MatchupRatings, BattingOverallWeighsRightHandersTwice) {
    auto p = Batter();
    // The arguments are: against the left side, use the overall block, and the park. A null park
    // means no park scaling.
    p->PrepareMatchupRatings(false, false, nullptr);
    const CBattingLine& o = p->m_battingRatings[OVERALL];
    EXPECT_NEAR(o.m_average, 0.28, 1e-12);
    EXPECT_EQ(o.m_doubles, 27);     // (20 + 60) / 3 = 26.67
    EXPECT_EQ(o.m_triples, 4);      // 12 / 3
    EXPECT_EQ(o.m_homeRuns, 20);
    EXPECT_EQ(o.m_strikeouts, 87);  // 260 / 3 = 86.67
    EXPECT_EQ(o.m_walks, 53);       // 160 / 3 = 53.33
    EXPECT_EQ(o.m_hitByPitch, 4);   // copied from the block against left-handers
    // .280 x 550 = 154. Plate appearances are 550 + 53 + 4 = 607, leaving out sacrifices, which
    // these blocks do not carry.
    EXPECT_EQ(o.m_hits, 154);
    EXPECT_EQ(o.m_plateAppearances, 607);
    EXPECT_DOUBLE_EQ(o.m_onBasePct, 211.0 / 607);
    // Total bases are 154 hits + 27 doubles + 2 x 4 triples + 3 x 20 home runs = 249.
    EXPECT_DOUBLE_EQ(o.m_sluggingPct, 249.0 / 550);
    for (const CBattingLine& b : p->m_battingRatings) EXPECT_EQ(b.m_atBats, 550);

    const CBattingLine& l = p->m_battingRatings[LEFT];
    EXPECT_EQ(l.m_hits, 132);
    // 550 at-bats + 40 walks + 4 hit by pitch. The 132 hits with those same 44 give the 176 times
    // on base below.
    EXPECT_EQ(l.m_plateAppearances, 594);
    EXPECT_DOUBLE_EQ(l.m_onBasePct, 176.0 / 594);
    EXPECT_DOUBLE_EQ(l.m_sluggingPct, 186.0 / 550);

    // In effect: the block against right-handed pitchers.
    EXPECT_EQ(p->m_batting.m_hits, 165);
    // 550 + 60 + 8, with 165 + 60 + 8 = 233 times on base. All three blocks are completed on each
    // call, and the flags only choose which one becomes the line in effect.
    EXPECT_EQ(p->m_batting.m_plateAppearances, 618);
    EXPECT_DOUBLE_EQ(p->m_batting.m_onBasePct, 233.0 / 618);
    p->PrepareMatchupRatings(true, false, nullptr);
    EXPECT_EQ(p->m_batting.m_hits, 132);
    // With both flags set the overall flag wins: 154 hits, not the 132 of the block against
    // left-handers.
    p->PrepareMatchupRatings(true, true, nullptr);
    EXPECT_EQ(p->m_batting.m_hits, 154);
}

TEST(MatchupRatings, OverallAverageCappedAndZeroHitsBecomeThirty) {
    auto p = Batter();
    // Weighed overall, this gives (.300 + 2 x .600) / 3 = .500, which is above the limit of .450.
    p->m_battingRatings[RIGHT].m_average = 0.600;
    p->m_battingRatings[LEFT].m_average = 0.300;
    p->PrepareMatchupRatings(false, false, nullptr);
    EXPECT_DOUBLE_EQ(p->m_battingRatings[OVERALL].m_average, 0.45);
    EXPECT_DOUBLE_EQ(p->m_battingRatings[RIGHT].m_average, 0.600);  // the splits are not limited
    EXPECT_EQ(p->m_battingRatings[RIGHT].m_hits, 330);

    p->m_battingRatings[LEFT].m_average = 0.0;
    p->PrepareMatchupRatings(true, false, nullptr);
    // An average of 0 would mean no hits in 550 at-bats; 30 are put in instead. The rates below
    // are built on those 30, while the rest of the block keeps its own doubles, triples and home
    // runs.
    EXPECT_EQ(p->m_battingRatings[LEFT].m_hits, 30);
    EXPECT_DOUBLE_EQ(p->m_batting.m_onBasePct, (30.0 + 4 + 40) / 594);
    EXPECT_DOUBLE_EQ(p->m_batting.m_sluggingPct, (30.0 + 20 + 4 + 30) / 550);
}

// A right-hander's overall block is the plain mean of the two splits. A left-hander's counts
// right-handed batters twice. Both hands use the same splits here, so the differing results come
// from the weights alone.
TEST(MatchupRatings, PitchingOverallByThrowingHand) {
    auto righty = Pitcher('R', 1);
    righty->PrepareMatchupRatings(false, false, nullptr);
    const CPitchingLine& r = righty->m_pitchingRatings[OVERALL];
    EXPECT_EQ(righty->m_pitchingRatings[LEFT].m_hits, 110);
    EXPECT_EQ(righty->m_pitchingRatings[RIGHT].m_hits, 165);
    EXPECT_EQ(r.m_hits, 138);  // (165 + 110) / 2 = 137.5
    // The overall average is taken back from the rounded hits, so it is 138 / 550 = .2509 and not
    // the .250 that the two split averages would give.
    EXPECT_DOUBLE_EQ(r.m_averageAgainst, 138.0 / 550);
    EXPECT_EQ(r.m_doubles, 25);
    EXPECT_EQ(r.m_triples, 5);
    EXPECT_EQ(r.m_homeRuns, 16);
    EXPECT_EQ(r.m_strikeouts, 90);
    EXPECT_EQ(r.m_walks, 45);
    EXPECT_EQ(r.m_battersFaced, 599);
    EXPECT_EQ(r.m_innings, 141);  // (560 - 138) / 3 = 140.67
    // ((122 x 1.255 + 4 x 16) x 0.89 + 49 x 0.475) x 187 / 599 x 9 / 141 - 0.56. Here 122 is hits
    // less home runs, 49 is walks plus hit batsmen, and 187 is hits, walks and hit batsmen
    // together.
    EXPECT_NEAR(r.m_era, 3.7542161368, 1e-9);
    for (const CPitchingLine& b : righty->m_pitchingRatings) EXPECT_EQ(b.m_atBatsAgainst, 550);
    EXPECT_EQ(righty->m_pitchingRatings[LEFT].m_battersFaced, 605);

    auto lefty = Pitcher('L', 1);
    lefty->PrepareMatchupRatings(false, false, nullptr);
    const CPitchingLine& l = lefty->m_pitchingRatings[OVERALL];
    // The other counts follow the same weights: doubles (60 + 20) / 3 = 26.67 become 27, and home
    // runs (40 + 12) / 3 = 17.33 become 17.
    EXPECT_EQ(l.m_hits, 147);  // (2 x 165 + 110) / 3 = 146.67
    EXPECT_EQ(l.m_doubles, 27);
    EXPECT_EQ(l.m_triples, 5);
    EXPECT_EQ(l.m_homeRuns, 17);
    EXPECT_EQ(l.m_strikeouts, 87);
    EXPECT_EQ(l.m_walks, 43);
    // (560 - 147) / 3 = 137.67, rounded up.
    EXPECT_EQ(l.m_innings, 138);
    EXPECT_NEAR(l.m_era, 4.2730138737, 1e-9);

    // Only pitchers get the estimated ERA.
    auto batter = Pitcher('R', 1);
    batter->m_isPitcher = 0;
    // A value the formula would not give here, so finding it again proves the field was not
    // written.
    batter->m_pitchingRatings[OVERALL].m_era = 9.99;
    batter->PrepareMatchupRatings(false, false, nullptr);
    EXPECT_DOUBLE_EQ(batter->m_pitchingRatings[OVERALL].m_era, 9.99);
}

// The closer's scaling is average x 0.9, home runs and walks x 0.95 and strikeouts x 1.05. Doubles
// keep their count, and halves round up.
TEST(MatchupRatings, CloserScaledAgainstBothHandsOthersNot) {
    for (bool left : {false, true}) {
        auto closer = Pitcher('R', 3);
        // The block under test gets the same numbers for either hand, so one set of expected
        // values covers both passes.
        SetPitching(closer->m_pitchingRatings[left ? LEFT : RIGHT], 0.300, 30, 6, 10, 90, 30, 3);
        closer->PrepareMatchupRatings(left, false, nullptr);
        EXPECT_NEAR(closer->m_pitching.m_averageAgainst, 0.27, 1e-12);
        EXPECT_EQ(closer->m_pitching.m_homeRuns, 10);    // 9.5
        EXPECT_EQ(closer->m_pitching.m_strikeouts, 95);  // 94.5
        EXPECT_EQ(closer->m_pitching.m_walks, 29);       // 28.5
        EXPECT_EQ(closer->m_pitching.m_doubles, 30);
        // The block itself stays as it was.
        EXPECT_EQ(closer->m_pitchingRatings[left ? LEFT : RIGHT].m_homeRuns, 10);
    }
    // Starters and middle relievers take the numbers of the block into effect unscaled.
    for (int role : {1, 2}) {
        auto p = Pitcher('R', role);
        p->PrepareMatchupRatings(false, false, nullptr);
        EXPECT_DOUBLE_EQ(p->m_pitching.m_averageAgainst, 0.300);
        EXPECT_EQ(p->m_pitching.m_homeRuns, 20);
        EXPECT_EQ(p->m_pitching.m_strikeouts, 80);
    }
}

// A factor f multiplies by (1 + f / 100) / 2, so 0 gives x 0.5, 150 gives x 1.25 and 200 gives x
// 1.5. The general AVG and HR factors of 50 would give x 0.75. None of the results below show
// that, because against one hand the factors for that hand apply.
TEST(MatchupRatings, ParkFactorsAtHalfStrength) {
    CPark park;
    // AVG, HR, AVG vs R, 2B, 3B, HR vs R, AVG vs L, HR vs L
    const int16_t factors[8] = {50, 50, 0, 200, 100, 200, 150, 0};
    for (int i = 0; i < 8; ++i) park.m_factors[i] = factors[i];

    auto batter = Batter();
    batter->PrepareMatchupRatings(false, false, &park);
    EXPECT_DOUBLE_EQ(batter->m_batting.m_average, 0.15);  // factor 0 halves
    EXPECT_EQ(batter->m_batting.m_doubles, 45);           // factor 200: x 1.5
    EXPECT_EQ(batter->m_batting.m_triples, 5);            // factor 100: unchanged
    EXPECT_EQ(batter->m_batting.m_homeRuns, 38);          // 37.5
    // Against left-handers the AVG and HR factors are the ones for that hand, while doubles and
    // triples have a single factor each: 20 x 1.5 = 30 and 2 x 1 = 2.
    batter->PrepareMatchupRatings(true, false, &park);
    EXPECT_DOUBLE_EQ(batter->m_batting.m_average, 0.30);  // .240 x 1.25
    EXPECT_EQ(batter->m_batting.m_doubles, 30);
    EXPECT_EQ(batter->m_batting.m_triples, 2);
    EXPECT_EQ(batter->m_batting.m_homeRuns, 5);
    EXPECT_EQ(batter->m_pitching.m_homeRuns, 0);  // a batter's pitching line is not scaled

    auto pitcher = Pitcher('R', 1);
    // The scaling works on the pitcher's allowed numbers just as on a batter's: .300 x 0.5,
    // doubles 30 x 1.5 and home runs 20 x 1.5.
    pitcher->PrepareMatchupRatings(false, false, &park);
    EXPECT_DOUBLE_EQ(pitcher->m_pitching.m_averageAgainst, 0.15);
    EXPECT_EQ(pitcher->m_pitching.m_doubles, 45);
    EXPECT_EQ(pitcher->m_pitching.m_triples, 6);
    EXPECT_EQ(pitcher->m_pitching.m_homeRuns, 30);
    pitcher->PrepareMatchupRatings(true, false, &park);
    EXPECT_DOUBLE_EQ(pitcher->m_pitching.m_averageAgainst, 0.25);
    EXPECT_EQ(pitcher->m_pitching.m_homeRuns, 6);  // 12 x 0.5

    // With 100 in every place the multiplier is 1, so the line in effect must equal the block
    // against right-handers.
    CPark neutral;
    for (int16_t& f : neutral.m_factors) f = 100;
    auto plain = Batter();
    plain->PrepareMatchupRatings(false, false, &neutral);
    EXPECT_DOUBLE_EQ(plain->m_batting.m_average, 0.300);
    EXPECT_EQ(plain->m_batting.m_homeRuns, 25);
    EXPECT_EQ(plain->m_batting.m_doubles, 30);
}

// The averages, counts and expected grades are picked so that the scaled values fall on or near a
// rounding edge or a limit. Halves round up: 2.5 becomes 3 and 0.5 becomes 1.
TEST(RatingGrades, BandEdgesAndGroupPlaces) {
    auto p = Pitcher('R', 1);
    SetBatting(p->m_battingRatings[LEFT], 0.250, 14, 25, 20, 0, 6, 0);
    SetBatting(p->m_battingRatings[RIGHT], 0.250, 14, 25, 10, 0, 6, 0);
    SetPitching(p->m_pitchingRatings[LEFT], 0.150, 14, 25, 2, 380, 6, 0);
    SetPitching(p->m_pitchingRatings[RIGHT], 0.150, 14, 25, 2, 190, 6, 0);
    // A marker in place 0, which belongs to the ERA grade; it has to survive the call.
    p->m_pitchingGrades[0] = 77;
    // PrepareMatchupRatings is not called first. The overall grades below, such as 13 home runs
    // from (20 + 2 x 10) / 3, show that this call works out the overall block itself.
    p->ComputeRatingGrades();

    // Batting: AVG 40 -> 4; 2B 2.5 -> 3; 3B 25 limited to 20; K 0 -> 10; BB 0.5 -> 1.
    const int kCommon[6] = {4, 3, 20, -1, 10, 1};
    // A -1 in the expected rows marks a grade that differs between the groups. It is skipped here
    // and checked on its own below.
    for (int group = 0; group < 3; ++group)
        for (int g = 0; g < 6; ++g)
            if (kCommon[g] >= 0) {
                EXPECT_EQ(p->m_battingGrades[group][g], kCommon[g]) << group << " " << g;
            }
    EXPECT_EQ(p->m_battingGrades[CPlayer::GRADES_VS_LEFT][3], 5);   // 20 HR
    EXPECT_EQ(p->m_battingGrades[CPlayer::GRADES_VS_RIGHT][3], 3);  // 10 HR: 2.5
    EXPECT_EQ(p->m_battingGrades[CPlayer::GRADES_OVERALL][3], 3);   // 13 HR: 3.25

    // Pitching: AVG .150 -> 10; 2B 7.5 -> 8; 3B -15 -> 0; HR 9.5 -> 10; BB 9.5 -> 10.
    const int kPitching[6] = {10, 8, 0, 10, -1, 10};
    // The pitching grades share one flat array: place 0 is ERA, then six places each start at 1
    // for overall, 7 for right-handed and 14 for left-handed batters.
    for (int base : {1, 7, 14})
        for (int g = 0; g < 6; ++g)
            if (kPitching[g] >= 0) {
                EXPECT_EQ(p->m_pitchingGrades[base + g], kPitching[g]) << base << " " << g;
            }
    EXPECT_EQ(p->m_pitchingGrades[14 + 4], 20);  // 380 K against left-handers, no upper limit
    EXPECT_EQ(p->m_pitchingGrades[7 + 4], 10);   // 190 K
    // The pitcher throws right-handed, so overall strikeouts are (380 + 190) / 2 = 285, and 285 /
    // 19 = 15.
    EXPECT_EQ(p->m_pitchingGrades[1 + 4], 15);   // 285 K overall
    EXPECT_EQ(p->m_pitchingGrades[0], 77);       // the ERA grade is not set here

    SetBatting(p->m_battingRatings[LEFT], 0.400, 28, 21, 6, 190, 5, 0);
    SetBatting(p->m_battingRatings[RIGHT], 0.400, 28, 21, 6, 190, 5, 0);
    SetPitching(p->m_pitchingRatings[LEFT], 0.400, 0, 0, 0, 190, 0, 0);
    SetPitching(p->m_pitchingRatings[RIGHT], 0.400, 0, 0, 0, 190, 0, 0);
    p->ComputeRatingGrades();
    // Home runs 6 x 0.25 = 1.5 round up to 2, 21 triples stop at 20, and 190 strikeouts are just
    // enough to bring that grade down to 0.
    const int kHigh[6] = {10, 5, 20, 2, 0, 0};
    for (int g = 0; g < 6; ++g) EXPECT_EQ(p->m_battingGrades[CPlayer::GRADES_VS_LEFT][g], kHigh[g]) << g;
    EXPECT_EQ(p->m_pitchingGrades[14], 0);      // .400 against
    EXPECT_EQ(p->m_pitchingGrades[14 + 4], 10);

    SetBatting(p->m_battingRatings[LEFT], 0.100, 0, 0, 0, 200, 0, 0);
    SetBatting(p->m_battingRatings[RIGHT], 0.100, 0, 0, 0, 19, 0, 0);
    p->ComputeRatingGrades();
    EXPECT_EQ(p->m_battingGrades[CPlayer::GRADES_VS_LEFT][0], 0);  // below .150: 0
    EXPECT_EQ(p->m_battingGrades[CPlayer::GRADES_VS_LEFT][4], 0);  // 200 K: below 0, stored 0
    // One grade point goes for every 19 strikeouts: 10 - 19 / 19 = 9.
    EXPECT_EQ(p->m_battingGrades[CPlayer::GRADES_VS_RIGHT][4], 9);
}

// The grade is read from the ERA of the line in effect, m_pitching. A band includes its lower
// edge, so 2.0 is already a 9 while 1.99 is a 10. From 6.8 up the grade stays at 0, and a negative
// ERA still gives 10.
TEST(RatingGrades, EraGradeBands) {
    const struct {
        double era;
        int grade;
    } kCases[] = {{1.99, 10}, {2.0, 9},  {2.49, 9}, {2.5, 8},  {2.9, 7}, {3.5, 6}, {4.1, 5}, {4.7, 4},
                  {5.0, 3},   {5.59, 3}, {5.6, 2},  {6.2, 1},  {6.79, 1}, {6.8, 0}, {12.0, 0}, {-0.5, 10}};
    CPlayer p;
    for (const auto& c : kCases) {
        p.m_pitching.m_era = c.era;
        p.ComputeEraGrade();
        EXPECT_EQ(p.m_pitchingGrades[0], c.grade) << c.era;
    }
}

// Rows sit on a band edge or one step below it; the edge itself belongs to the higher band. For a
// batter high numbers mean a high level, except strikeouts, which run the other way. The pitcher's
// level is 6 minus the batter's for the same number.
TEST(RatingLevels, BandEdges) {
    struct Case {
        double avg;
        int doubles, triples, homeRuns, strikeouts, walks;
        int batting[6];
        int pitching[6];
    };
    const Case kCases[] = {
        {0.35, 44, 8, 32, 160, 96, {5, 5, 5, 5, 1, 5}, {1, 1, 1, 1, 5, 1}},
        {0.3499, 43, 7, 31, 159, 95, {4, 4, 4, 4, 2, 4}, {2, 2, 2, 2, 4, 2}},
        {0.30, 33, 6, 24, 120, 72, {4, 4, 4, 4, 2, 4}, {2, 2, 2, 2, 4, 2}},
        {0.25, 22, 4, 16, 80, 48, {3, 3, 3, 3, 3, 3}, {3, 3, 3, 3, 3, 3}},
        {0.20, 11, 2, 8, 40, 24, {2, 2, 2, 2, 4, 2}, {4, 4, 4, 4, 2, 4}},
        {0.1999, 10, 1, 7, 39, 23, {1, 1, 1, 1, 5, 1}, {5, 5, 5, 5, 1, 5}},
    };
    for (const Case& c : kCases) {
        CPlayer p;
        // Levels are read from the overall block as it stands, so the test fills that block
        // directly and does not prepare the splits.
        SetBatting(p.m_battingRatings[OVERALL], c.avg, c.doubles, c.triples, c.homeRuns, c.strikeouts, c.walks, 0);
        SetPitching(p.m_pitchingRatings[OVERALL], c.avg, c.doubles, c.triples, c.homeRuns, c.strikeouts, c.walks, 0);
        p.ComputeRatingLevels();
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(p.m_battingLevels[i], c.batting[i]) << c.avg << " batting " << i;
            EXPECT_EQ(p.m_pitchingLevels[i], c.pitching[i]) << c.avg << " pitching " << i;
        }
    }
}

namespace {
// The right-handed pitcher of the matchup tests with grades and levels given.
std::unique_ptr<CPlayer> RatedPitcher(int role, int age, int startsLastSeason) {
    auto p = Pitcher('R', role);
    p->m_age = static_cast<int16_t>(age);
    // The value numbers for places 9 to 11 depend on last season's starts and innings, which is
    // why the caller picks the starts and the innings begin at a full 200.
    p->m_referencePitching.m_gamesStarted = static_cast<uint8_t>(startsLastSeason);
    p->m_referencePitching.m_innings = 200;
    const uint8_t overall[6] = {5, 5, 5, 5, 6, 7};   // K 6, BB 7
    const uint8_t vsRight[6] = {6, 4, 9, 5, 8, 6};
    const uint8_t vsLeft[6] = {8, 5, 9, 6, 7, 4};
    for (int i = 0; i < 6; ++i) {
        // Follows the layout of the grade array: overall from 1, against right-handers from 7,
        // against left-handers from 14. Place 0 is left for ComputeValueRatings to fill.
        p->m_pitchingGrades[1 + i] = overall[i];
        p->m_pitchingGrades[7 + i] = vsRight[i];
        p->m_pitchingGrades[14 + i] = vsLeft[i];
    }
    const uint8_t levels[6] = {4, 3, 2, 3, 4, 2};
    for (int i = 0; i < 6; ++i) p->m_pitchingLevels[i] = levels[i];
    // Markers 1003 to 1006 in the places that hold batters' numbers, to show that valuing a
    // pitcher leaves them alone.
    for (int i = 3; i <= 6; ++i) p->m_valueRatings[i] = static_cast<uint16_t>(1000 + i);
    return p;
}
}  // namespace

TEST(ValueRatings, StarterMiddleRelieverAndCloser) {
    // Overall ERA 3.754: 11 / 3.754 x 50 + 3 x 7 + 2 x 6 = 179.5 -> 180, + 180.
    auto starter = RatedPitcher(1, 28, 30);
    // Uses the grades already stored, apart from the ERA grade, which it sets itself. Grades must
    // therefore be computed before the value numbers.
    starter->ComputeValueRatings();
    const uint16_t* v = starter->m_valueRatings;
    EXPECT_EQ(v[0], 360);
    // Taken from the grades against left-handed batters, and place 2 from those against
    // right-handed ones. The grade for triples is not counted: its 9 appears in neither sum.
    EXPECT_EQ(v[1], 188);  // 15 x 8 + 2 x 5 + 4 x 6 + 5 x 4 + 2 x 7
    EXPECT_EQ(v[2], 164);  // 15 x 6 + 2 x 4 + 4 x 5 + 5 x 6 + 2 x 8
    for (int i = 3; i <= 6; ++i) EXPECT_EQ(v[i], 1000 + i);  // batters' numbers are left alone
    EXPECT_EQ(v[7], 295);  // 164 x 2 = 328, x 0.9 at 28
    EXPECT_EQ(v[8], 360 + 295);
    EXPECT_EQ(v[9], 360);  // 30 starts and 200 innings: no discount
    EXPECT_EQ(v[10], 164);
    EXPECT_EQ(v[11], 188);
    EXPECT_EQ(starter->m_pitchingGrades[0], 6);  // ERA 3.754

    auto middle = RatedPitcher(2, 28, 0);
    middle->ComputeValueRatings();
    v = middle->m_valueRatings;
    EXPECT_EQ(v[0], 216);  // 360 x 0.6
    EXPECT_EQ(v[1], 188);
    EXPECT_EQ(v[2], 164);
    EXPECT_EQ(v[7], 207);  // 164 x 0.7 = 115, x 2 = 230, x 0.9
    // 216 x 0.8 = 172.8. The same discount turns 164 into 131 and 188 into 150, while places 0 to
    // 2 keep the full numbers.
    EXPECT_EQ(v[9], 173);  // few starts last season: x 0.8
    EXPECT_EQ(v[10], 131);
    EXPECT_EQ(v[11], 150);

    auto closer = RatedPitcher(3, 28, 30);
    // The 30 starts alone would avoid the discount, so 24 innings is what brings it on here.
    closer->m_referencePitching.m_innings = 24;
    closer->ComputeValueRatings();
    v = closer->m_valueRatings;
    EXPECT_EQ(v[0], 252);  // 360 x 0.7; the closer's scaling leaves the ERA alone
    EXPECT_EQ(v[7], 236);  // 164 x 0.8 = 131, x 2 = 262, x 0.9
    EXPECT_EQ(v[9], 202);  // under 25 innings: x 0.8
}

TEST(ValueRatings, PitcherAgeFactorsRoundAtEachStep) {
    auto old = RatedPitcher(1, 39, 30);
    old->ComputeValueRatings();
    // 328 x 0.9 = 295.2 -> 295, x 0.85 = 250.75 -> 251, x 0.7 = 175.7 -> 176, x 0.5 = 88.
    EXPECT_EQ(old->m_valueRatings[7], 88);
    // At 25 no age factor applies yet, and the doubled 164 stays whole.
    auto young = RatedPitcher(1, 25, 30);
    young->ComputeValueRatings();
    EXPECT_EQ(young->m_valueRatings[7], 328);
}

// Age 39 runs through every age step, and the expected numbers trace a batter's hitting, running
// and fielding into his totals.
TEST(ValueRatings, OldShortstop) {
    auto p = Batter();
    p->m_age = 39;
    p->m_speed = 5;
    p->m_stealing = 3;
    p->m_positionRatings[6] = 4;
    p->m_realLifeRegular = 0;
    const uint8_t levels[6] = {3, 4, 2, 3, 3, 4};
    for (int i = 0; i < 6; ++i) p->m_battingLevels[i] = levels[i];
    p->ComputeValueRatings();
    const uint16_t* v = p->m_valueRatings;
    EXPECT_EQ(v[3], 308);  // ((154 + 27 + 60) / 550 x 1.5 + 154 / 550 x 0.4) x 400 = 307.7
    // Against left-handers: ((132 + 20 + 30) / 550 x 1.5 + 132 / 550 x 0.4) x 400 = 236.9. Against
    // right-handers the same sum gives 342.5, rounded up to 343. Triples do not enter.
    EXPECT_EQ(v[4], 237);
    EXPECT_EQ(v[5], 343);
    EXPECT_EQ(v[6], 21);   // 5 x 3 + 3 x 2
    EXPECT_EQ(v[0], 371);  // (308 + 4 x 10 + 10 + 6) x 1.02 = 371.3
    // Places 1 and 2 add the same 56 for fielding and running: (237 + 56) x 1.02 = 298.9 and (343
    // + 56) x 1.02 = 407.
    EXPECT_EQ(v[1], 299);
    EXPECT_EQ(v[2], 407);
    EXPECT_EQ(v[9], 297);  // not a real-life regular: x 0.8
    // Unlike a pitcher's, a batter's places 10 and 11 carry no discount: they equal places 2 and
    // 1.
    EXPECT_EQ(v[10], 407);
    EXPECT_EQ(v[11], 299);
    // 179 x 1.04 = 186, x 2 = 372, then 335, 285, 200, 100.
    EXPECT_EQ(v[7], 100);
    EXPECT_EQ(v[8], 471);

    p->m_realLifeRegular = 1;
    p->ComputeValueRatings();
    EXPECT_EQ(p->m_valueRatings[9], 371);
}

TEST(ValueRatings, DivisionsByZeroTakeTheirSmallestCount) {
    // No hits, walks or hit batsmen: the estimated ERA stops at 0 rather
    // than the formula's -0.56 (a negative ERA is refused when the league is
    // read), and the value counts it as 0.5, the smallest ERA the formula is
    // meant for.
    auto perfect = std::make_unique<CPlayer>();
    perfect->m_isPitcher = 1;
    perfect->m_throws = 'R';
    perfect->m_pitcherRole = 1;
    perfect->ComputeValueRatings();
    EXPECT_DOUBLE_EQ(perfect->m_pitching.m_era, 0.0);
    // The grades are all still 0, so walks and strikeouts add nothing: 1100 from the ERA term plus
    // 180.
    EXPECT_EQ(perfect->m_valueRatings[0], 11 / 0.5 * 50 + 180);
    EXPECT_EQ(perfect->m_pitchingGrades[0], 10);

    // 561 hits per 550 at-bats leave no innings: the ERA is taken over one.
    auto hopeless = std::make_unique<CPlayer>();
    hopeless->m_isPitcher = 1;
    hopeless->m_throws = 'R';
    SetPitching(hopeless->m_pitchingRatings[LEFT], 1.02, 0, 0, 0, 0, 0, 0);
    SetPitching(hopeless->m_pitchingRatings[RIGHT], 1.02, 0, 0, 0, 0, 0, 0);
    hopeless->PrepareMatchupRatings(false, false, nullptr);
    const CPitchingLine& o = hopeless->m_pitchingRatings[OVERALL];
    EXPECT_EQ(o.m_hits, 561);
    // (560 - 561) / 3 is slightly below zero and ends as 0 innings. The ERA formula then divides
    // by 1.
    EXPECT_EQ(o.m_innings, 0);
    EXPECT_TRUE(std::isfinite(o.m_era));
    EXPECT_NEAR(o.m_era, 561 * 1.255 * 0.89 * 561 / 550 * 9 - 0.56, 1e-9);
}

// The game prepares a pitcher once for the checks of a pitch that all want
// him against left-handers: preparing again must change nothing, whatever
// state the blocks were in, the player or the park.
TEST(MatchupRatings, PreparingAgainChangesNothing) {
    CPark park;
    const int16_t factors[8] = {50, 50, 0, 200, 100, 200, 150, 0};
    for (int i = 0; i < 8; ++i) park.m_factors[i] = factors[i];
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing. Each call builds
        // a fresh player, so no case starts from the state another left behind.
        std::unique_ptr<CPlayer> (*make)();
    };
    const Case cases[] = {
        {"batter", [] { return Batter(); }},
        {"right-handed starter", [] { return Pitcher('R', 1); }},
        {"left-handed closer", [] { return Pitcher('L', 3); }},
        {"batter with odd averages", [] {
             auto p = Batter();
             p->m_battingRatings[LEFT].m_average = 0.2337;
             p->m_battingRatings[RIGHT].m_average = 0.7;  // overall capped
             p->m_pitchingRatings[RIGHT].m_averageAgainst = 0.2719;
             return p;
         }},
    };
    // Joins the encoded player record with both lines in effect, so one comparison covers the
    // rating blocks and the numbers derived from them.
    auto lines = [](const CPlayer& p) {
        std::vector<unsigned char> bytes = EncodeRecord(p, CPlayer::RECORD_SIZE);
        std::vector<unsigned char> batting = EncodeRecord(p.m_batting, CBattingLine::SIZE);
        std::vector<unsigned char> pitching = EncodeRecord(p.m_pitching, CPitchingLine::SIZE);
        bytes.insert(bytes.end(), batting.begin(), batting.end());
        bytes.insert(bytes.end(), pitching.begin(), pitching.end());
        return bytes;
    };
    for (const Case& c : cases) {
        // The casts give both list entries one type, which the compiler needs to deduce the list.
        for (const CPark* where : {static_cast<const CPark*>(nullptr), static_cast<const CPark*>(&park)}) {
            // Form 0 is against right-handers, 1 against left-handers and 2 overall.
            for (int form = 0; form < 3; ++form) {
                SCOPED_TRACE(std::string(c.name) + (where ? " in the park" : "") + ", form " + std::to_string(form));
                const bool left = form == 1;
                const bool overall = form == 2;
                auto player = c.make();
                player->PrepareMatchupRatings(left, overall, where);
                const std::vector<unsigned char> once = lines(*player);
                player->PrepareMatchupRatings(left, overall, where);
                // Scaling must start from the block each time. Applied to the previous result, the
                // batter's 38 home runs in this park would become 57.
                EXPECT_EQ(lines(*player), once);
            }
        }
    }
}
