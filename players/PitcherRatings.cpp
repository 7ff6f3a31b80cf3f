/*
 * Rolls a pitcher's ratings at random into g_generatedPlayer, which the makers and scalers here
 * share in place of a parameter. MakePitcher fills the overall pitching line, MakePitchingSplits
 * derives the lines against left- and right-handed batters from it, and the two scaling functions
 * then multiply those split lines in place. That order matters, since each step reads what the one
 * before it wrote. The scalers leave the overall line alone and serve position players as well as
 * pitchers.
 */
#include "players/PlayerGeneration.h"
#include "players/RatingMakers.h"

using namespace ratingmakers;

void MakePlayerAtPosition(int code) {
    // Rolled before the switch, so every position uses up this draw; moving it into the pitcher's
    // case would shift all later draws.
    int d = R(120);
    switch (code) {
    // Of 120 rolls, 55 give role 1, 50 give role 2 and 15 give role 3.
    case 1: MakePitcher(d <= 55 ? 1 : (d <= 105 ? 2 : 3)); break;
    case 2: MakeCatcher(); break;
    case 3: MakeFirstBaseman(); break;
    case 4: MakeSecondBaseman(); break;
    case 5: MakeThirdBaseman(); break;
    case 6: MakeShortstop(); break;
    case 7: MakeLeftFielder(); break;
    case 8: MakeCenterFielder(); break;
    case 9: MakeRightFielder(); break;
    case 10: MakeFirstBaseman(); break;  // a designated hitter is stored as a first baseman
    default: break;
    }
}

// The left-hander's bounds sit lower, so the same roll can earn him a higher grade: a 20 gives 3
// to a left-hander and 2 to a right-hander.
int HoldRunnersOn(int d, char throws) {
    if (throws == 'L') return Ladder(d, {{4, 1}, {16, 2}, {53, 3}, {83, 4}}, 5);
    return Ladder(d, {{12, 1}, {36, 2}, {74, 3}, {90, 4}}, 5);
}

void MakePitcher(int role) {
    CPlayer* p = g_generatedPlayer;
    CPitchingLine& overall = p->m_pitchingRatings[CPlayer::RATINGS_OVERALL];
    const bool youngster = g_generateYoungster != 0;
    p->m_position = 1;
    p->m_isPitcher = 1;
    p->m_groundballPct = Byte(R(40) + 30);

    // Role 3 is a star half the time and role 1 one time in sixty; role 2 never is, so at most one
    // of the three flags below is set.
    bool star = false;
    if (role == 3) star = CoinFlip();
    else if (role == 1) star = R(60) == 1;
    const bool starCloser = star && role == 3;
    const bool starStarter = star && role == 1;
    const bool plainCloser = !star && role == 3;

    p->m_throws = R(100) <= 40 ? 'L' : 'R';
    int h = R(100);
    if (p->m_throws == 'L') p->m_bats = h <= 4 ? 'S' : 'L';
    else p->m_bats = h <= 9 ? 'L' : (h <= 24 ? 'S' : 'R');

    // Opponents' average.
    int r = R(1000);
    // A low roll is the good end of the ladder below, so a smaller die confines a star to the
    // better bands. A roll of 80 becomes d = 79 and lands in the R(20) + 220 band, an average in
    // the .220s or so.
    if (starCloser) r = R(80);
    if (plainCloser && CoinFlip()) r = R(250);
    if (starStarter) r = R(400);
    // A youngster's roll replaces whatever was drawn above, star or not, and keeps him in the last
    // two bands.
    int d = youngster ? R(300) + 700 : r - 1;
    int average = d < 3 ? R(70) + 130
                : d < 20 ? R(20) + 200
                : d < 100 ? R(20) + 220
                : d < 150 ? R(20) + 240
                : d < 220 ? R(10) + 247
                : d < 850 ? R(30) + 248
                : R(50) + 280;
    // Only the average is stored in the overall line; the split lines get their hit counts from it
    // later.
    overall.m_averageAgainst = average / 1000.0;

    d = R(1000) - 1;
    overall.m_doubles = Byte(d < 3 ? R(3) + 7 : d < 20 ? R(10) + 9 : d < 170 ? R(5) + 12 : d < 850 ? R(20) + 16 : R(10) + 31);

    overall.m_triples = Byte(R(5));

    r = R(1000);
    if (starCloser) r = R(80);
    if (plainCloser && CoinFlip()) r = R(250);
    if (starStarter) r = R(200);
    d = youngster ? R(300) + 700 : r - 1;
    overall.m_homeRuns = Byte(d < 3 ? R(5) + 3 : d < 20 ? R(5) + 5 : d < 120 ? R(5) + 9 : d < 750 ? R(10) + 10 : R(10) + 14);

    // Strikeouts run the other way in value, with the low rolls giving the most. Youth plays no
    // part here, and a plain closer gets his smaller die without a coin flip.
    r = R(1000);
    if (starCloser) r = R(10);
    if (plainCloser) r = R(100);
    d = r - 1;
    overall.m_strikeouts = Word(d < 3 ? R(20) + 180
                              : d < 25 ? R(20) + 160
                              : d < 180 ? R(50) + 110
                              : d < 300 ? R(30) + 100
                              : d < 850 ? R(30) + 85
                              : R(20) + 60);

    r = R(1000);
    if (plainCloser && CoinFlip()) r = R(250);
    // The added 5 keeps a star starter out of the d < 3 band, the one with the fewest walks.
    if (starStarter) r = R(200) + 5;
    d = youngster ? R(300) + 700 : r - 1;
    overall.m_walks = Byte(d < 3 ? R(10) + 9 : d < 20 ? R(15) + 14 : d < 120 ? R(15) + 24 : d < 850 ? R(20) + 39 : R(10) + 49);

    p->m_pitcherRole = Byte(role);

    p->m_holdRunners = Byte(HoldRunnersOn(R(100), p->m_throws));

    if (role == 1) {
        // A star's die stops at 30, which keeps his stamina at 3 or better.
        p->m_starterStamina = Byte(Ladder(star ? R(30) : R(100), {{4, 5}, {24, 4}, {69, 3}, {89, 2}}, 1));
        p->m_relieverStamina = Byte(R(10) == 1 ? R(3) : 0);
        p->m_sacrificeBunt = Byte(R(4) + 1);
    } else {
        p->m_relieverStamina = Byte(Ladder(R(100), {{4, 5}, {19, 4}, {69, 3}, {89, 2}}, 1));
        p->m_starterStamina = Byte(R(10) == 1 ? 1 : 0);
        p->m_sacrificeBunt = Byte(R(3));
    }
    p->m_buntForHit = 1;
    p->m_speed = 1;
    p->m_stealing = 1;

    int x = R(100);
    overall.m_hitBatsmen = Byte(x <= 19 ? R(3) - 1 : x <= 69 ? R(3) + 2 : x <= 94 ? R(5) + 4 : R(10) + 9);
    x = R(100);
    overall.m_wildPitches = Byte(x <= 19 ? R(3) - 1 : x <= 67 ? R(3) + 2 : x <= 94 ? R(5) + 4 : R(10) + 9);
    x = R(100);
    overall.m_balks = Byte(x <= 14 ? 0 : x <= 44 ? R(2) - 1 : x <= 84 ? 1 : R(5));

    MakeFieldingPct(1, (R(100) + 900) / 1000.0);
    p->m_positionRatings[1] = Byte(R(5));
}

// Needs the throwing hand, the role and the overall line already set by MakePitcher.
void MakePitchingSplits() {
    CPlayer* p = g_generatedPlayer;
    double vsLeft = 1.05;
    double vsRight = 0.975;
    if (p->m_throws == 'L') {
        vsLeft = 0.9;
        vsRight = 1.05;
    }
    // One shift moves the two sides in opposite directions, so their sum holds. For a right-hander
    // e = 20 gives 0.995 against right and 1.03 against left.
    int e = R(100) - 50;
    vsRight += e / 1000.0;
    vsLeft -= e / 1000.0;
    const CPitchingLine& overall = p->m_pitchingRatings[CPlayer::RATINGS_OVERALL];
    // Indexed by the ratings block number, so the left and right blocks must stay 1 and 2; the
    // first entry is only a filler.
    const double factors[3] = {0, vsLeft, vsRight};
    for (int b = CPlayer::RATINGS_VS_LEFT; b <= CPlayer::RATINGS_VS_RIGHT; ++b) {
        CPitchingLine& split = p->m_pitchingRatings[b];
        double f = factors[b];
        split.m_averageAgainst = overall.m_averageAgainst * f;
        split.m_doubles = Byte(RoundHalfUp(overall.m_doubles * f));
        split.m_triples = Byte(RoundHalfUp(overall.m_triples * f));
        split.m_homeRuns = Byte(RoundHalfUp(overall.m_homeRuns * f));
        split.m_walks = Byte(RoundHalfUp(overall.m_walks * f));
        split.m_strikeouts = Word(RoundHalfUp(overall.m_strikeouts * f));
        // Hits per 550 at-bats: .250 overall with a factor of 1.05 is .2625, or 144 hits.
        split.m_hits = Word(RoundHalfUp(split.m_averageAgainst * 550));
        split.m_hitBatsmen = overall.m_hitBatsmen;
        split.m_balks = overall.m_balks;
        split.m_wildPitches = overall.m_wildPitches;
    }
    // The pitcher at the plate.
    double average = R(50) / 1000.0 + 0.05;
    if (p->m_pitcherRole == 1 && CoinFlip()) average += R(100) / 1000.0;
    int doubles = R(10) + 10;
    int walks = R(10) + 20;
    int strikeouts = R(50) + 150;
    // The rolls are made before the loop, so all his batting blocks, overall and splits, come out
    // the same.
    for (CBattingLine& block : p->m_battingRatings) {
        block.m_average = average;
        block.m_doubles = Byte(doubles);
        block.m_triples = 1;
        block.m_homeRuns = 2;
        block.m_walks = Byte(walks);
        block.m_strikeouts = Word(strikeouts);
    }
}

namespace {

// The multipliers of one rating, applied to the value one after the other
// (value x f1 x f2 x f3), then rounded half up.
struct Factors {
    double f1 = 1.0, f2 = 1.0, f3 = 1.0;
};

// Rounding once at the end matters: 5 x 0.5 x 1.5 is 3.75 and gives 4, while rounding after each
// step would give 5.
int Scaled(int value, const Factors& f) { return RoundHalfUp(value * f.f1 * f.f2 * f.f3); }

// Factors of one scaling of the split blocks.
struct ScaleFactors {
    // The callers fill these by position, so reordering the fields would silently swap factors. A
    // pitcher's triples have no factor and stay as they are.
    Factors pitcherHits, pitcherDoubles, pitcherHomeRuns, pitcherWalks, pitcherStrikeouts;
    Factors hits, doubles, triples, homeRuns, walks, strikeouts;
};

// Hits are taken afresh from the average, scaled and rounded, and the average is then rewritten
// from them so that the two agree.
void ScaleSplits(const ScaleFactors& f) {
    CPlayer* p = g_generatedPlayer;
    const int splits[2] = {CPlayer::RATINGS_VS_LEFT, CPlayer::RATINGS_VS_RIGHT};
    if (p->m_isPitcher) {
        for (int b : splits) {
            CPitchingLine& s = p->m_pitchingRatings[b];
            int hits = RoundHalfUp(s.m_averageAgainst * 550);
            s.m_hits = Word(Scaled(hits, f.pitcherHits));
            s.m_averageAgainst = s.m_hits / 550.0;
        }
        // A pitcher still hard to hit after the cut loses some more.
        if (p->m_pitchingRatings[CPlayer::RATINGS_VS_RIGHT].m_averageAgainst < 0.28) {
            // The test reads the right-handed side alone, after the first loop has scaled it, but
            // both sides pay. 150 hits there is .273, under .280, so they become 180 and .327.
            for (int b : splits) {
                CPitchingLine& s = p->m_pitchingRatings[b];
                s.m_hits = Word(Scaled(s.m_hits, {1.2}));
                s.m_averageAgainst = s.m_hits / 550.0;
            }
        }
        for (int b : splits) {
            CPitchingLine& s = p->m_pitchingRatings[b];
            s.m_doubles = Byte(Scaled(s.m_doubles, f.pitcherDoubles));
            s.m_homeRuns = Byte(Scaled(s.m_homeRuns, f.pitcherHomeRuns));
            s.m_walks = Byte(Scaled(s.m_walks, f.pitcherWalks));
            s.m_strikeouts = Word(Scaled(s.m_strikeouts, f.pitcherStrikeouts));
        }
    } else {
        for (int b : splits) {
            CBattingLine& s = p->m_battingRatings[b];
            int hits = RoundHalfUp(s.m_average * 550);
            s.m_hits = Word(Scaled(hits, f.hits));
            s.m_average = s.m_hits / 550.0;
            s.m_doubles = Byte(Scaled(s.m_doubles, f.doubles));
            s.m_triples = Byte(Scaled(s.m_triples, f.triples));
            s.m_homeRuns = Byte(Scaled(s.m_homeRuns, f.homeRuns));
            s.m_walks = Byte(Scaled(s.m_walks, f.walks));
            s.m_strikeouts = Word(Scaled(s.m_strikeouts, f.strikeouts));
        }
    }
}

}  // namespace

// Worsens both kinds of player: a .250 batter has 138 hits, keeps 69 and drops to .125. The result
// is written back in place, so a second call would cut again.
void ScaleYoungsterRatings() {
    ScaleSplits({{1.5}, {1.5}, {1.7}, {1.5}, {0.7}, {0.5}, {0.5}, {0.6}, {0.35}, {0.5}, {1.3}});
}

void ScaleRatingsByQuality(int tier) {
    double b = 1.0;
    double p = 1.0;
    if (tier == 1) {
        b = 1.9;
        p = 0.7;
    } else if (tier == 2) {
        b = 1.5;
        p = 0.85;
    }
    ScaleSplits({{1.5, p}, {1.5, p}, {1.7, p}, {1.5, p}, {0.7}, {0.5, b}, {0.5, b}, {0.6, b}, {0.35, b, 1.5}, {0.5, b}, {1.3}});
}
