/*
 * Turns random draws into the ratings of a man at positions 2 to 9. A constant plan for each
 * position holds the odds and offsets, and one shared routine walks through it, writing hands,
 * hitting, ranges, arm and running into the player that g_generatedPlayer points at. The hitting
 * makers fill only his overall batting line, save that hit-by-pitch goes to every block.
 * MakeBattingSplits must run later, since it derives the lines against left and right from the
 * finished overall line and his batting hand. Changing the number or order of draws changes every
 * later result of the same random sequence.
 */
#include "players/PlayerGeneration.h"
#include "players/RatingMakers.h"

using namespace ratingmakers;

// The makers use this pointer untested, so a player must be begun before any of them is called.
CPlayer* g_generatedPlayer = nullptr;
// Each entry point sets this before the makers run, as it keeps its value from one player to the
// next. Here it steers the average, doubles and home run draws; triples, walks and strikeouts
// ignore it.
uint8_t g_generateYoungster = 0;

namespace {

CBattingLine& Overall() { return g_generatedPlayer->m_battingRatings[CPlayer::RATINGS_OVERALL]; }

// What sets one position apart in the generator.
struct PositionPlan {
    int position;
    // Chance in 100 that he throws left: 30 at first base, 5 at shortstop.
    int throwsLeftBound;
    bool catcherBats;  // the catcher's own handedness ladder
    // Depending on the rating, an offset moves the band limits, the value drawn, or both, so its
    // sign does not mean the same for all six.
    int offsets[6];    // average, doubles, triples, home runs, walks, strikeouts
    int range[4];
    int arm[4];        // all 0: no arm rating
    Rung speed[4];  // rungs with bound 0 are unused
    int speedOtherwise;
    Rung stealing[4];
    int stealingOtherwise;
    // The percentage is (1..fieldingDraw + fieldingBase) in thousandths: a catcher's 20 and 970
    // give .971 to .990.
    int fieldingDraw;
    int fieldingBase;
};

const PositionPlan kCatcher = {2, 5, true, {-16, -1, -6, -3, -4, -1}, {2, 29, 78, 92}, {2, 26, 83, 97},
                               {{2, 4}, {20, 3}, {35, 2}}, 1, {{4, 4}, {20, 3}, {35, 2}}, 1, 20, 970};
const PositionPlan kFirstBase = {3, 30, false, {11, 2, -7, 8, 11, -6}, {12, 36, 82, 97}, {0, 0, 0, 0},
                                 {{50, 1}, {80, 2}, {98, 3}}, 4, {{19, 1}, {49, 2}, {79, 3}, {89, 4}}, 5, 15, 984};
const PositionPlan kSecondBase = {4, 5, false, {-5, -2, 7, -6, -6, 8}, {6, 28, 73, 95}, {0, 0, 0, 0},
                                  {{18, 1}, {38, 2}, {75, 3}, {93, 4}}, 5, {{15, 1}, {30, 2}, {60, 3}, {85, 4}}, 5, 20, 975};
const PositionPlan kThirdBase = {5, 5, false, {-5, 0, -3, 0, 1, -2}, {10, 29, 72, 90}, {0, 0, 0, 0},
                                 {{30, 1}, {70, 2}, {95, 3}, {99, 4}}, 5, {{30, 1}, {60, 2}, {80, 3}, {95, 4}}, 5, 40, 935};
const PositionPlan kShortstop = {6, 5, false, {-9, -2, 7, -3, -11, 8}, {4, 31, 74, 92}, {0, 0, 0, 0},
                                 {{15, 1}, {45, 2}, {78, 3}, {92, 4}}, 5, {{14, 1}, {44, 2}, {69, 3}, {89, 4}}, 5, 30, 955};
const PositionPlan kLeftField = {7, 40, false, {-5, 0, 2, 3, 3, -4}, {5, 30, 75, 96}, {4, 34, 74, 89},
                                 {{20, 1}, {50, 2}, {75, 3}, {90, 4}}, 5, {{19, 1}, {39, 2}, {67, 3}, {88, 4}}, 5, 20, 973};
const PositionPlan kCenterField = {8, 40, false, {2, -2, 7, 1, 4, -3}, {5, 25, 75, 91}, {5, 45, 80, 95},
                                   {{2, 1}, {25, 2}, {48, 3}, {85, 4}}, 5, {{4, 1}, {20, 2}, {60, 3}, {85, 4}}, 5, 20, 977};
// The right fielder's stealing ladder has no rung of its own for 3: a 3 comes
// only from the speed rule after it.
const PositionPlan kRightField = {9, 40, false, {2, 0, 2, 3, 3, -5}, {5, 21, 78, 95}, {5, 30, 60, 90},
                                  {{20, 1}, {50, 2}, {80, 3}, {95, 4}}, 5, {{15, 1}, {70, 2}, {93, 4}}, 5, 20, 970};

// The first rung that reaches d wins, so the bounds must ascend. With the catcher's speed rungs a
// d of 2 gives 4, 15 gives 3, 30 gives 2, and 60 falls through to 1.
int LadderOf(int d, const Rung (&rungs)[4], int otherwise) {
    for (const Rung& rung : rungs)
        if (rung.bound > 0 && d <= rung.bound) return rung.value;
    return otherwise;
}

// Ranges at the neighbouring positions, which rest on the range just drawn.
void NeighbourRanges(int position, int own) {
    // Only the slots a draw hits are written; the others keep what the player already had. Where
    // own > 2 is asked, own - R(2) cannot fall below 1: a 3 becomes 2 or 1.
    uint8_t* range = g_generatedPlayer->m_positionRatings;
    switch (position) {
    case 2:
        if (R(100) <= 10 && own > 2) range[3] = Byte(own - R(2));
        if (R(100) <= 10 && own > 2) range[5] = Byte(own - R(2));
        break;
    case 3: {
        // One draw decides both cases, so a first baseman gets either the catcher's range or the
        // two corner outfield ranges, never both.
        int d = R(100);
        if (d <= 5 && own > 2) range[2] = Byte(own - R(2) + 1);
        if (d >= 6 && d <= 10 && own > 2) {
            range[7] = Byte(own - R(2));
            range[9] = Byte(own - R(2));
        }
        break;
    }
    case 4: {
        if (R(100) <= 9 && own > 2) range[6] = Byte(own - R(2));
        int d = R(100);
        // R(3) - 1 takes off 0 to 2, so an own range of 3 gives 1 to 3 here.
        if (d >= 10 && d <= 19 && own > 2) range[5] = Byte(own - R(3) + 1);
        break;
    }
    case 5:
        if (R(100) <= 10 && own > 2) range[6] = Byte(own - R(2));
        if (R(100) <= 10) range[3] = Byte(own - R(2));  // below 0 becomes 0
        break;
    case 6:
        if (R(100) <= 10) range[4] = Byte(own - R(2) + 1);
        if (R(100) <= 10) range[5] = Byte(own - R(2) + 1);
        break;
    case 7:
        if (CoinFlip()) range[9] = Byte(own - R(2) + 1);
        if (R(100) <= 9 && own > 2) range[8] = Byte(own - R(2));
        break;
    case 8: {
        // The two tests share one draw and cannot both hold: 1 to 29 opens right field, 71 to 100
        // left field, and 30 to 70 neither.
        int d = R(100);
        if (d <= 29) range[9] = Byte(own - R(2) + 1);
        if (d >= 71) range[7] = Byte(own - R(2) + 1);
        break;
    }
    case 9:
        if (CoinFlip()) range[7] = Byte(own - R(2) + 1);
        if (R(100) <= 9 && own > 2) range[8] = Byte(own - R(2));
        break;
    default: break;
    }
}

// Speed, stealing and the fielding percentage at his position, in this
// order of draws; draw(n) is a number 1..n.
template <class Draw>
CRunningAndFielding RunningAndFieldingOf(const PositionPlan& plan, Draw&& draw) {
    CRunningAndFielding made;
    made.speed = LadderOf(draw(100), plan.speed, plan.speedOtherwise);
    made.stealing = LadderOf(draw(100), plan.stealing, plan.stealingOtherwise);
    // A non-catcher with speed 4 or 5 has his stealing replaced by 3 to 5 half the time. The extra
    // draws are made only when the earlier tests hold, so the number of draws differs from man to
    // man.
    if (plan.position != 2 && made.speed > 3 && draw(2) == 1) made.stealing = draw(3) + 2;
    made.fieldingPct = (draw(plan.fieldingDraw) + plan.fieldingBase) / 1000.0;
    return made;
}

void MakePositionPlayer(const PositionPlan& plan) {
    CPlayer* p = g_generatedPlayer;
    p->m_position = static_cast<int16_t>(plan.position);
    p->m_throws = R(100) <= plan.throwsLeftBound ? 'L' : 'R';
    int d = R(100);
    if (p->m_throws == 'L') {
        // A left-handed thrower bats left or switches, never right.
        p->m_bats = d <= (plan.catcherBats ? 5 : 4) ? 'S' : 'L';
    } else if (plan.catcherBats) {
        p->m_bats = d <= 10 ? 'L' : (d <= 25 ? 'S' : 'R');
    } else {
        p->m_bats = d <= 9 ? 'L' : (d <= 24 ? 'S' : 'R');
    }
    MakeAverageRating(plan.offsets[0]);
    MakeDoublesRating(plan.offsets[1]);
    MakeTriplesRating(plan.offsets[2]);
    MakeHomeRunRating(plan.offsets[3]);
    MakeWalkRating(plan.offsets[4]);
    MakeStrikeoutRating(plan.offsets[5]);

    int own = FiveStep(R(100), plan.range);
    p->m_positionRatings[plan.position] = Byte(own);
    NeighbourRanges(plan.position, own);

    // The arm goes into a different field for catchers and outfielders; infielders draw none,
    // which is why their plans hold zeros.
    if (plan.position == 2) p->m_catcherArm = Byte(FiveStep(R(100), plan.arm));
    if (plan.position >= 7) p->m_outfieldArm = Byte(FiveStep(R(100), plan.arm));

    const CRunningAndFielding running = RunningAndFieldingOf(plan, R);
    p->m_speed = Byte(running.speed);
    p->m_stealing = Byte(running.stealing);
    MakeFieldingPct(plan.position, running.fieldingPct);
    if (plan.position == 2) {
        int b = R(100);
        // A draw of 1 to 4 gives 0, 5 to 25 gives 1, 26 to 35 gives 2 to 6, and the rest 2 or 3.
        p->m_passedBalls = Byte(b <= 4 ? 0 : (b <= 25 ? 1 : (b <= 35 ? R(5) + 1 : R(2) + 1)));
    }
    // Comes last because it reads the speed and home runs set above.
    MakeRunningRatings();
}

}  // namespace

void MakeCatcher() { MakePositionPlayer(kCatcher); }
void MakeFirstBaseman() { MakePositionPlayer(kFirstBase); }
void MakeSecondBaseman() { MakePositionPlayer(kSecondBase); }
void MakeThirdBaseman() { MakePositionPlayer(kThirdBase); }
void MakeShortstop() { MakePositionPlayer(kShortstop); }
void MakeLeftFielder() { MakePositionPlayer(kLeftField); }
void MakeCenterFielder() { MakePositionPlayer(kCenterField); }
void MakeRightFielder() { MakePositionPlayer(kRightField); }

namespace {

const PositionPlan& PlanOf(int position) {
    // Indexed by position; the range test below keeps the two null entries from being
    // dereferenced.
    static const PositionPlan* const plans[10] = {nullptr,     nullptr,     &kCatcher,   &kFirstBase,   &kSecondBase,
                                                  &kThirdBase, &kShortstop, &kLeftField, &kCenterField, &kRightField};
    return position >= 2 && position <= 9 ? *plans[position] : kFirstBase;
}

}  // namespace

CRunningAndFielding DrawRunningAndFielding(int position, const std::function<int(int)>& draw) {
    // Uses the same ladders as a generated man but only the caller's draws, and leaves
    // g_generatedPlayer alone.
    return RunningAndFieldingOf(PlanOf(position), draw);
}

int ArmAt(int position, int d) { return position == 2 || position >= 7 ? FiveStep(d, PlanOf(position).arm) : 0; }

// The bands below are tested one after the other and each band that holds
// overwrites what an earlier one gave: with the offsets some bands overlap.

void MakeAverageRating(int a) {
    // A youngster draws 701 to 1000, which shuts him out of the high bands below 700.
    int r = g_generateYoungster ? R(300) + 700 : R(1000);
    int average = 0;
    bool rare = false;
    if (r == 1 && CoinFlip() && CoinFlip()) {
        average = R(50) + 350;
        rare = true;
    }
    // The offset widens or narrows the top bands. For a first baseman (11) this one ends at 21, so
    // a draw of 15 gives .341 to .350; for a second baseman (-5) it ends at 5.
    if (!rare && InRange(r, 0, a + 10)) average = R(10) + 340;
    if (InRange(r, a + 10, a + 15)) average = R(20) + 330;
    if (InRange(r, a + 15, 100)) average = R(30) + 290;
    // Here the offset also moves the value: .262 to .301 for a first baseman, .242 to .281 for a
    // shortstop (-9).
    if (InRange(r, 100, 800)) average = R(40) + a + 250;
    if (InRange(r, 800, 950)) average = R(15) + 230;
    if (InRange(r, 950, 1000)) average = R(20) + 210;
    CBattingLine& overall = Overall();
    overall.m_average = average / 1000.0;
    // Hits are counted over a fixed 550 at-bats, so a .280 average becomes 154 hits.
    overall.m_atBats = 550;
    overall.m_hits = Word(RoundHalfUp(overall.m_average * 550));
}

// A drafted man grows from the bottom of his talent's band and stands about
// four doubles below where he was drawn: the middle bands are drawn that much
// higher, so that the drafts' grown men stand where the men a league is built
// with stand and the league hits its doubles still as they take their places.
// None is drawn past 46; development takes the few past the top band's 41
// back to it.
void MakeDoublesRating(int a) {
    int r = g_generateYoungster ? R(300) + 700 : R(1000);
    int value = 0;
    if (r == 1) value = R(3) + 43;
    if (InRange(r, 1, 20)) value = R(6) + 40;
    if (InRange(r, 20, a + 80)) value = R(10) + 35;
    if (InRange(r, a + 80, 850)) value = R(10) + 27;
    if (InRange(r, 850, 950)) value = R(10) + 21;
    if (InRange(r, 950, 1000)) value = R(10) + 19;
    // The offset lowers the result while it widens the 36 to 45 band: a first baseman (2) who
    // draws 50 lands in that band and ends with 33 to 42.
    Overall().m_doubles = Byte(value - (a + 1));
}

void MakeTriplesRating(int a) {
    int r = R(1000);
    int value = 0;
    if (r == 1) value = R(3) + 14;
    // Five times the offset moves these limits. On a draw of 30 a shortstop (7) is still below 45
    // and gets 8 to 12, while a first baseman (-7) is already in the next band with 5 to 7.
    if (InRange(r, 1, 5 * a + 10)) value = R(5) + 7;
    if (InRange(r, 5 * a + 10, 5 * a + 150)) value = R(3) + 4;
    if (InRange(r, 5 * a + 150, 850)) value = R(3) + 1;
    if (InRange(r, 850, 950)) value = R(2);
    if (InRange(r, 950, 1000)) value = 0;
    Overall().m_triples = Byte(value);
}

void MakeHomeRunRating(int a) {
    // A youngster draws 301 to 1000. The bands above 21 home runs end at 2 * a + 150, at most 166
    // with the plans here, so he cannot reach them.
    int r = g_generateYoungster ? R(700) + 300 : R(1000);
    int value = 0;
    bool rare = false;
    if (r == 1 && CoinFlip()) {
        value = R(5) + 50;
        rare = true;
    }
    if (!rare && InRange(r, 0, 2 * a + 9)) value = R(10) + 38;
    if (InRange(r, 2 * a + 9, 3 * a + 65)) value = R(10) + 30;
    if (InRange(r, 3 * a + 65, 2 * a + 150)) value = R(10) + 20;
    if (InRange(r, 2 * a + 150, 5 * a + 750)) value = R(10) + 11;
    if (InRange(r, 5 * a + 750, 3 * a + 900)) value = R(10) + 6;
    if (InRange(r, 3 * a + 900, 1000)) value = R(7);
    // Two coin flips let half the offset through. The test on value + a keeps a negative offset
    // from using up a small value: at -6 a 7 becomes 4, but a 6 stays.
    if (CoinFlip() && CoinFlip() && value + a > 0 && value < 45) value += RoundHalfUp(a / 2.0);
    Overall().m_homeRuns = Byte(value);
}

void MakeWalkRating(int a) {
    int r = R(1000);
    int value = 0;
    if (r <= 20) value = R(20) + 131;
    // A draw of 80 shows the offset's weight: a first baseman (11) is below 85 and gets 112 to 131
    // walks, a third baseman (1) is past 35 and gets 56 to 85.
    if (InRange(r, 20, 5 * a + 30)) value = R(20) + 111;
    if (InRange(r, 5 * a + 30, 5 * a + 100)) value = R(30) + 55;
    if (InRange(r, 5 * a + 100, 950)) value = R(20) + 42;
    if (InRange(r, 950, 995)) value = R(10) + 31;
    if (r > 995) value = R(20) + 15;
    Overall().m_walks = Byte(value);
    int h = R(100);
    int hitByPitch = h <= 19 ? R(3) : (h <= 69 ? R(3) + 3 : (h <= 94 ? R(5) + 5 : R(20) + 10));
    // Every block gets the same number here, because MakeBattingSplits does not scale this field.
    for (CBattingLine& block : g_generatedPlayer->m_battingRatings) block.m_hitByPitch = Byte(hitByPitch);
}

void MakeStrikeoutRating(int a) {
    int r = R(1000);
    int value = 0;
    if (r <= 3) value = R(10) + 20;
    if (InRange(r, 3, 50)) value = R(20) + 41;
    if (InRange(r, 50, 2 * a + 80)) value = R(25) + 60;
    if (InRange(r, 2 * a + 80, 2 * a + 970)) value = R(30) + 85;
    if (r > 2 * a + 970) value = R(30) + 100;
    // Half the time the offset comes off the value as well, so a second baseman (8) strikes out 8
    // times less and a first baseman (-6) 6 times more.
    if (CoinFlip()) value -= a;
    Overall().m_strikeouts = Word(value);
}

double DefaultFieldingPct(int position) {
    static const double kDefaults[10] = {0, 0.96, 0.98, 0.99, 0.96, 0.94, 0.955, 0.975, 0.975, 0.975};
    return position >= 1 && position <= 9 ? kDefaults[position] : 0;
}

void MakeFieldingPct(int position, double value) {
    // All nine positions are reset first, so his own value must be written after the loop.
    for (int i = 1; i <= 9; ++i) g_generatedPlayer->m_positionFieldingPct[i] = DefaultFieldingPct(i);
    if (position >= 1 && position <= 9) g_generatedPlayer->m_positionFieldingPct[position] = value;
}

void MakeRunningRatings() {
    CPlayer* p = g_generatedPlayer;
    // A fast man who fails the flips falls to the common draw of 1 or 2 below; only the flips give
    // 3 to 5.
    if (p->m_speed > 3 && CoinFlip() && CoinFlip()) p->m_buntForHit = Byte(R(3) + 2);
    else p->m_buntForHit = R(5) == 1 ? 2 : 1;
    // Power is tested first: past 25 home runs the sacrifice rating is 1 even for a man who bunts
    // well for hits.
    if (Overall().m_homeRuns > 25) p->m_sacrificeBunt = 1;
    else if (p->m_buntForHit > 2) p->m_sacrificeBunt = Byte(R(3) + 2);
    else p->m_sacrificeBunt = Byte(R(5));
}

void MakeBattingSplits() {
    CPlayer* p = g_generatedPlayer;
    double vsLeft = 0.9;
    double vsRight = 1.05;
    // Right-handed batters do better against left-handers. A switch hitter takes either pattern on
    // a coin flip.
    if (p->m_bats == 'R' || (p->m_bats == 'S' && CoinFlip())) {
        vsLeft = 1.05;
        vsRight = 0.975;
    }
    // Shifts the two factors by up to .05 in opposite directions. For a right-handed batter an e
    // of 50 turns 1.05 and .975 into 1.0 against left and 1.025 against right.
    int e = R(100) - 50;
    vsRight += e / 1000.0;
    vsLeft -= e / 1000.0;
    const CBattingLine& overall = p->m_battingRatings[CPlayer::RATINGS_OVERALL];
    // Indexed by block number, so the left and right blocks must stay numbers 1 and 2; entry 0 is
    // never read.
    const double factors[3] = {0, vsLeft, vsRight};
    for (int b = CPlayer::RATINGS_VS_LEFT; b <= CPlayer::RATINGS_VS_RIGHT; ++b) {
        CBattingLine& split = p->m_battingRatings[b];
        double f = factors[b];
        split.m_average = overall.m_average * f;
        split.m_doubles = Byte(RoundHalfUp(overall.m_doubles * f));
        split.m_triples = Byte(RoundHalfUp(overall.m_triples * f));
        split.m_homeRuns = Byte(RoundHalfUp(overall.m_homeRuns * f));
        split.m_walks = Byte(RoundHalfUp(overall.m_walks * f));
        split.m_strikeouts = Word(RoundHalfUp(overall.m_strikeouts * f));
        // Taken from the split's own average over 550 at-bats, so hits and average agree within
        // the block.
        split.m_hits = Word(RoundHalfUp(split.m_average * 550));
    }
    RatePositionPlayerPitching(*p);
}

void RatePositionPlayerPitching(CPlayer& p) {
    // Fixed values without a draw, for whichever player is passed in, so calling this does not
    // disturb the random sequence.
    for (CPitchingLine& block : p.m_pitchingRatings) {
        block.m_averageAgainst = 0.4;
        block.m_doubles = 50;
        block.m_triples = 10;
        block.m_homeRuns = 40;
        block.m_walks = 130;
        block.m_strikeouts = 20;
        block.m_hitBatsmen = 20;
        block.m_balks = 10;
        block.m_wildPitches = 15;
    }
}
