// Matchup ratings, grades, levels and value numbers: the arithmetic on a
// player's rating blocks (counts per 550 at-bats).
#include <algorithm>
#include <cmath>

#include "data/Park.h"
#include "data/Player.h"
#include "ui/helpers/Helpers.h"

namespace {

// Rating blocks in m_battingRatings and m_pitchingRatings.
constexpr int kOverall = 0;
constexpr int kVsLeft = 1;
constexpr int kVsRight = 2;

// Groups of m_battingGrades.
constexpr int kBattingGradesVsRight = 0;
constexpr int kBattingGradesOverall = 1;
constexpr int kBattingGradesVsLeft = 2;

// Offsets of the groups in m_pitchingGrades (byte 0 is the ERA grade and
// byte 13 is spare).
constexpr int kEraGrade = 0;
constexpr int kPitchingGradesOverall = 1;
constexpr int kPitchingGradesVsRight = 7;
constexpr int kPitchingGradesVsLeft = 14;

// Order of the six grades and levels in each group.
constexpr int kAvg = 0;
constexpr int kDoubles = 1;
constexpr int kTriples = 2;
constexpr int kHomeRuns = 3;
constexpr int kStrikeouts = 4;
constexpr int kWalks = 5;

// Park factors of CPark::m_factors used by the matchup.
constexpr int kParkAvgVsRight = 2;
constexpr int kParkDoubles = 3;
constexpr int kParkTriples = 4;
constexpr int kParkHomeRunsVsRight = 5;
constexpr int kParkAvgVsLeft = 6;
constexpr int kParkHomeRunsVsLeft = 7;

constexpr int kBlockAtBats = 550;

// A grade is a byte; negatives are stored as 0.
uint8_t GradeByte(int grade) { return static_cast<uint8_t>(std::clamp(grade, 0, 255)); }

int LimitGrade(int grade, int upper) { return std::min(grade, upper); }

// Park factors work at half strength around 100.
double HalfStrength(int factor) { return (factor + 100) / 200.0; }

// The ERA estimate of the rating blocks and of the component ERA.
double EstimatedEra(int hits, int homeRuns, int walks, int hitBatsmen, int battersFaced, int innings) {
    // A block that has no innings or batters would divide by zero: it takes the
    // value the formula gives at the smallest count there is, one.
    if (battersFaced == 0) battersFaced = 1;
    if (innings == 0) innings = 1;
    // The formula's constant takes more than a block of very few hits and
    // walks gives; no pitcher allows fewer than no runs.
    const double era = (((hits - homeRuns) * 1.255 + 4 * homeRuns) * 0.89 + (walks + hitBatsmen) * 0.475) *
                           (hits + walks + hitBatsmen) / battersFaced * 9 / innings -
                       0.56;
    return std::max(era, 0.0);
}

void BattingGrades(const CBattingLine& line, uint8_t* grades) {
    int g = std::clamp(RoundHalfUp((line.m_average * 1000 - 150) / 2.5), 0, 100);
    grades[kAvg] = GradeByte(RoundHalfUp(g / 10.0));
    grades[kDoubles] = GradeByte(RoundHalfUp(line.m_doubles / 28.0 * 50 / 10));
    grades[kTriples] = GradeByte(LimitGrade(RoundHalfUp(line.m_triples / 5.0 * 50 / 10), 20));
    grades[kHomeRuns] = GradeByte(RoundHalfUp(line.m_homeRuns / 20.0 * 50 / 10));
    grades[kStrikeouts] = GradeByte(LimitGrade(RoundHalfUp((100 - line.m_strikeouts / 95.0 * 50) / 10), 20));
    grades[kWalks] = GradeByte(RoundHalfUp(line.m_walks / 60.0 * 50 / 10));
}

void PitchingGrades(const CPitchingLine& line, uint8_t* grades) {
    int g = std::clamp(RoundHalfUp(100 - (line.m_averageAgainst * 1000 - 150) / 2.5), 0, 100);
    grades[kAvg] = GradeByte(RoundHalfUp(g / 10.0));
    grades[kDoubles] = GradeByte(RoundHalfUp((100 - line.m_doubles / 28.0 * 50) / 10));
    grades[kTriples] = GradeByte(RoundHalfUp((100 - line.m_triples / 5.0 * 50) / 10));
    grades[kHomeRuns] = GradeByte(RoundHalfUp((100 - line.m_homeRuns / 20.0 * 50) / 10));
    grades[kStrikeouts] = GradeByte(RoundHalfUp(line.m_strikeouts / 95.0 * 50 / 10));
    grades[kWalks] = GradeByte(RoundHalfUp((100 - line.m_walks / 60.0 * 50) / 10));
}

// Level 5 at or above the first threshold, down to 1 below the last.
template <class V>
int LevelAtLeast(V value, V t5, V t4, V t3, V t2) {
    if (value >= t5) return 5;
    if (value >= t4) return 4;
    if (value >= t3) return 3;
    if (value >= t2) return 2;
    return 1;
}
int LevelAbove(int value, int t5, int t4, int t3, int t2) {
    if (value > t5) return 5;
    if (value > t4) return 4;
    if (value > t3) return 3;
    if (value > t2) return 2;
    return 1;
}

// Age discounts of the talent value, each rounded in turn.
int AgeDiscounted(int talent, int age) {
    if (age > 25) talent = RoundHalfUp(talent * 0.9);
    if (age > 30) talent = RoundHalfUp(talent * 0.85);
    if (age > 35) talent = RoundHalfUp(talent * 0.7);
    if (age >= 39) talent = RoundHalfUp(talent * 0.5);
    return talent;
}

// By primary position 1..10: the value of a point of defensive rating at
// that position, the value factor and the talent factor.
struct PositionWeights {
    int ratingBonus;
    double valueFactor;
    double talentFactor;
};
const PositionWeights kPositionWeights[11] = {
    {0, 1.0, 1.0},     // none
    {0, 1.0, 1.0},     // pitcher
    {8, 1.01, 1.02},   // catcher
    {4, 0.99, 0.98},   // first base
    {10, 1.01, 1.03},  // second base
    {8, 0.99, 0.99},   // third base
    {10, 1.02, 1.04},  // shortstop
    {5, 0.99, 0.98},   // left field
    {10, 1.01, 1.02},  // centre field
    {5, 0.99, 0.98},   // right field
    {0, 0.98, 0.98},   // designated hitter
};
const PositionWeights& WeightsOf(int position) {
    return kPositionWeights[(position >= 1 && position <= 10) ? position : 0];
}

uint16_t Value16(int value) { return static_cast<uint16_t>(value); }

}  // namespace

void CPlayer::PrepareMatchupRatings(bool opponentLeft, bool useOverall, const CPark* park, bool closerLift) {
    CBattingLine& batOverall = m_battingRatings[kOverall];
    CBattingLine& batLeft = m_battingRatings[kVsLeft];
    CBattingLine& batRight = m_battingRatings[kVsRight];
    CPitchingLine& pitOverall = m_pitchingRatings[kOverall];
    CPitchingLine& pitLeft = m_pitchingRatings[kVsLeft];
    CPitchingLine& pitRight = m_pitchingRatings[kVsRight];

    for (CBattingLine& block : m_battingRatings) block.m_atBats = kBlockAtBats;
    for (CPitchingLine& block : m_pitchingRatings) block.m_atBatsAgainst = kBlockAtBats;

    batOverall.m_average = std::min((2 * batRight.m_average + batLeft.m_average) / 3, 0.45);
    auto leftTwiceRight = [](int left, int right) { return RoundHalfUp((left + 2 * right) / 3.0); };
    batOverall.m_doubles = leftTwiceRight(batLeft.m_doubles, batRight.m_doubles);
    batOverall.m_triples = leftTwiceRight(batLeft.m_triples, batRight.m_triples);
    batOverall.m_homeRuns = leftTwiceRight(batLeft.m_homeRuns, batRight.m_homeRuns);
    batOverall.m_strikeouts = leftTwiceRight(batLeft.m_strikeouts, batRight.m_strikeouts);
    batOverall.m_walks = leftTwiceRight(batLeft.m_walks, batRight.m_walks);
    batOverall.m_hitByPitch = batLeft.m_hitByPitch;

    for (CPitchingLine& block : m_pitchingRatings) block.m_hits = RoundHalfUp(block.m_averageAgainst * kBlockAtBats);
    // A right-hander meets both sides about equally often; anyone else sees
    // right-handed batters about twice as often.
    const bool throwsRight = m_throws == 'R';
    auto byHand = [throwsRight](int right, int left) {
        return throwsRight ? RoundHalfUp((right + left) / 2.0) : RoundHalfUp((2 * right + left) / 3.0);
    };
    pitOverall.m_hits = byHand(pitRight.m_hits, pitLeft.m_hits);
    pitOverall.m_averageAgainst = pitOverall.m_hits / static_cast<double>(kBlockAtBats);
    pitOverall.m_doubles = byHand(pitRight.m_doubles, pitLeft.m_doubles);
    pitOverall.m_triples = byHand(pitRight.m_triples, pitLeft.m_triples);
    pitOverall.m_homeRuns = byHand(pitRight.m_homeRuns, pitLeft.m_homeRuns);
    pitOverall.m_strikeouts = byHand(pitRight.m_strikeouts, pitLeft.m_strikeouts);
    pitOverall.m_walks = byHand(pitRight.m_walks, pitLeft.m_walks);

    for (CBattingLine& block : m_battingRatings) {
        int hits = RoundHalfUp(block.m_average * kBlockAtBats);
        // Never zero hits: on-base and slugging must not rest on nothing.
        block.m_hits = hits == 0 ? 30 : hits;
        block.m_plateAppearances = block.m_walks + block.m_hitByPitch + kBlockAtBats;
        block.m_onBasePct = static_cast<double>(block.m_hits + block.m_hitByPitch + block.m_walks) / block.m_plateAppearances;
        block.m_sluggingPct =
            static_cast<double>(block.m_hits + block.m_doubles + 2 * block.m_triples + 3 * block.m_homeRuns) / kBlockAtBats;
    }
    for (CPitchingLine& block : m_pitchingRatings) block.m_battersFaced = block.m_walks + block.m_hitBatsmen + kBlockAtBats;
    pitOverall.m_innings =
        RoundHalfUp((pitOverall.m_battersFaced - pitOverall.m_hitBatsmen - pitOverall.m_walks - pitOverall.m_hits + 10) / 3.0);
    if (m_isPitcher) {
        pitOverall.m_era = EstimatedEra(pitOverall.m_hits, pitOverall.m_homeRuns, pitOverall.m_walks, pitOverall.m_hitBatsmen,
                                        pitOverall.m_battersFaced, pitOverall.m_innings);
    }

    if (useOverall) {
        m_pitching = pitOverall;
        m_batting = batOverall;
    } else if (opponentLeft) {
        m_pitching = pitLeft;
        m_batting = batLeft;
    } else {
        m_pitching = pitRight;
        m_batting = batRight;
    }

    if (m_pitcherRole == 3 && closerLift) {
        m_pitching.m_averageAgainst *= 0.9;
        m_pitching.m_homeRuns = RoundHalfUp(m_pitching.m_homeRuns * 0.95);
        m_pitching.m_strikeouts = RoundHalfUp(m_pitching.m_strikeouts * 1.05);
        m_pitching.m_walks = RoundHalfUp(m_pitching.m_walks * 0.95);
    }

    if (park) {
        const int avgFactor = park->m_factors[opponentLeft ? kParkAvgVsLeft : kParkAvgVsRight];
        const int homeRunFactor = park->m_factors[opponentLeft ? kParkHomeRunsVsLeft : kParkHomeRunsVsRight];
        auto scaled = [](int count, int factor) { return RoundHalfUp(count * HalfStrength(factor)); };
        if (m_isPitcher) {
            m_pitching.m_averageAgainst *= HalfStrength(avgFactor);
            m_pitching.m_doubles = scaled(m_pitching.m_doubles, park->m_factors[kParkDoubles]);
            m_pitching.m_triples = scaled(m_pitching.m_triples, park->m_factors[kParkTriples]);
            m_pitching.m_homeRuns = scaled(m_pitching.m_homeRuns, homeRunFactor);
        } else {
            m_batting.m_average *= HalfStrength(avgFactor);
            m_batting.m_doubles = scaled(m_batting.m_doubles, park->m_factors[kParkDoubles]);
            m_batting.m_triples = scaled(m_batting.m_triples, park->m_factors[kParkTriples]);
            m_batting.m_homeRuns = scaled(m_batting.m_homeRuns, homeRunFactor);
        }
    }
}

void CPlayer::ComputeRatingGrades() {
    // One preparation completes every rating block, and preparing again
    // would change none of them: the line against left-handers is that
    // block as it stands, and the player is left prepared against
    // right-handers as before.
    PrepareMatchupRatings(false, false, nullptr);
    BattingGrades(m_battingRatings[kVsLeft], m_battingGrades[kBattingGradesVsLeft]);
    BattingGrades(m_batting, m_battingGrades[kBattingGradesVsRight]);
    BattingGrades(m_battingRatings[kOverall], m_battingGrades[kBattingGradesOverall]);

    // The pitching grades read the rating blocks themselves.
    PitchingGrades(m_pitchingRatings[kVsLeft], m_pitchingGrades + kPitchingGradesVsLeft);
    PitchingGrades(m_pitchingRatings[kVsRight], m_pitchingGrades + kPitchingGradesVsRight);
    PitchingGrades(m_pitchingRatings[kOverall], m_pitchingGrades + kPitchingGradesOverall);
}

void CPlayer::ComputeEraGrade() {
    static const double kBelow[] = {2.0, 2.5, 2.9, 3.5, 4.1, 4.7, 5.0, 5.6, 6.2, 6.8};
    int grade = 0;
    for (int i = 0; i < 10; ++i) {
        if (m_pitching.m_era < kBelow[i]) {
            grade = 10 - i;
            break;
        }
    }
    m_pitchingGrades[kEraGrade] = static_cast<uint8_t>(grade);
}

void CPlayer::ComputeRatingLevels() {
    const CBattingLine& bat = m_battingRatings[kOverall];
    m_battingLevels[kAvg] = LevelAtLeast(bat.m_average, 0.35, 0.30, 0.25, 0.20);
    m_battingLevels[kDoubles] = LevelAbove(bat.m_doubles, 43, 32, 21, 10);
    m_battingLevels[kTriples] = LevelAbove(bat.m_triples, 7, 5, 3, 1);
    m_battingLevels[kHomeRuns] = LevelAbove(bat.m_homeRuns, 31, 23, 15, 7);
    m_battingLevels[kStrikeouts] = 6 - LevelAbove(bat.m_strikeouts, 159, 119, 79, 39);
    m_battingLevels[kWalks] = LevelAbove(bat.m_walks, 95, 71, 47, 23);

    // Pitchers: the fewer the batters make of it, the higher the level;
    // strikeouts the other way round.
    const CPitchingLine& pit = m_pitchingRatings[kOverall];
    m_pitchingLevels[kAvg] = 6 - LevelAtLeast(pit.m_averageAgainst, 0.35, 0.30, 0.25, 0.20);
    m_pitchingLevels[kDoubles] = 6 - LevelAbove(pit.m_doubles, 43, 32, 21, 10);
    m_pitchingLevels[kTriples] = 6 - LevelAbove(pit.m_triples, 7, 5, 3, 1);
    m_pitchingLevels[kHomeRuns] = 6 - LevelAbove(pit.m_homeRuns, 31, 23, 15, 7);
    m_pitchingLevels[kStrikeouts] = LevelAbove(pit.m_strikeouts, 159, 119, 79, 39);
    m_pitchingLevels[kWalks] = 6 - LevelAbove(pit.m_walks, 95, 71, 47, 23);
}

namespace {

// Rates per 550 at-bats kept in a byte each, plus one; 0 for none (below 0).
void KeepRates(uint8_t (&kept)[6], const double (&rates)[6]) {
    for (int k = 0; k < 6; ++k)
        kept[k] = rates[k] < 0 ? 0 : static_cast<uint8_t>(std::min<long>(std::lround(rates[k]) + 1, 255));
}

int KeptRate(const uint8_t (&kept)[6], int entry) {
    if (entry < 0 || entry >= 6) return -1;
    return kept[entry] == 0 ? -1 : kept[entry] - 1;
}

}  // namespace

void CPlayer::KeepCareerAims(bool pitching, const double (&rates)[6]) {
    KeepRates(pitching ? m_careerPitching : m_careerBatting, rates);
}

int CPlayer::CareerAim(bool pitching, int entry) const {
    return KeptRate(pitching ? m_careerPitching : m_careerBatting, entry);
}

void CPlayer::KeepPeakRates(const double (&rates)[6]) { KeepRates(m_peakRates, rates); }

int CPlayer::PeakRate(int entry) const { return KeptRate(m_peakRates, entry); }

void CPlayer::ComputeValueRatings() {
    if (m_isPitcher) {
        PrepareMatchupRatings(true, true, nullptr);
        // The formula divides by the ERA; an ERA of 0.5 or lower is valued as
        // 0.5, where the formula still holds.
        const double era = std::max(m_pitching.m_era, 0.5);
        const uint8_t* overall = m_pitchingGrades + kPitchingGradesOverall;
        int value = RoundHalfUp(11 / era * 50 + 3 * overall[kWalks] + 2 * overall[kStrikeouts]) + 180;
        ComputeEraGrade();
        if (m_pitcherRole == 2) value = RoundHalfUp(value * 0.6);
        if (m_pitcherRole == 3) value = RoundHalfUp(value * 0.7);

        auto handValue = [](const uint8_t* g) {
            return 15 * g[kAvg] + 2 * g[kDoubles] + 4 * g[kHomeRuns] + 5 * g[kWalks] + 2 * g[kStrikeouts];
        };
        const int valueVsLeft = handValue(m_pitchingGrades + kPitchingGradesVsLeft);
        const int valueVsRight = handValue(m_pitchingGrades + kPitchingGradesVsRight);
        m_valueRatings[0] = Value16(value);
        m_valueRatings[1] = Value16(valueVsLeft);
        m_valueRatings[2] = Value16(valueVsRight);

        // Little real-life work last season makes the numbers less certain.
        const bool littleWork = m_referencePitching.m_gamesStarted < 10 || m_referencePitching.m_innings < 25;
        auto adjusted = [littleWork](int source) { return littleWork ? RoundHalfUp(0.8 * source) : source; };
        m_valueRatings[9] = Value16(adjusted(value));
        m_valueRatings[10] = Value16(adjusted(valueVsRight));
        m_valueRatings[11] = Value16(adjusted(valueVsLeft));

        const uint8_t* lv = m_pitchingLevels;
        int talent = 22 * lv[kAvg] + 4 * lv[kDoubles] + 8 * lv[kHomeRuns] + 10 * lv[kWalks] + 5 * lv[kStrikeouts];
        if (m_pitcherRole == 2) talent = RoundHalfUp(talent * 0.7);
        if (m_pitcherRole == 3) talent = RoundHalfUp(talent * 0.8);
        talent = AgeDiscounted(2 * talent, m_age);
        m_valueRatings[7] = Value16(talent);
        m_valueRatings[8] = Value16(value + talent);
        return;
    }

    m_valueRatings[6] = Value16(m_speed * 3 + m_stealing * 2);
    const PositionWeights& weights = WeightsOf(m_position);
    const int positionRating = (m_position >= 1 && m_position <= 9) ? m_positionRatings[m_position] : 0;
    struct Matchup {
        bool left, overall;
        int battingSlot, valueSlot;
    };
    const Matchup kMatchups[3] = {{true, true, 3, 0}, {true, false, 4, 1}, {false, false, 5, 2}};
    int values[3] = {0, 0, 0};
    for (const Matchup& m : kMatchups) {
        PrepareMatchupRatings(m.left, m.overall, nullptr);
        const int h = m_batting.m_hits;
        const int bb = m_batting.m_walks;
        // q is an integer quotient: 1 only for a block of 550 hits.
        const int q = (h + bb) / (bb + kBlockAtBats);
        const int batting =
            RoundHalfUp(((h + m_batting.m_doubles + 3 * m_batting.m_homeRuns) / 550.0 * 1.5 + q * 0.7 + h / 550.0 * 0.4) * 400);
        m_valueRatings[m.battingSlot] = Value16(batting);
        const int raised = batting + positionRating * weights.ratingBonus + m_speed * 2 + m_stealing * 2;
        values[m.valueSlot] = RoundHalfUp(raised * weights.valueFactor);
        m_valueRatings[m.valueSlot] = Value16(values[m.valueSlot]);
    }
    m_valueRatings[9] = Value16(m_realLifeRegular ? values[0] : RoundHalfUp(values[0] * 0.8));
    m_valueRatings[10] = Value16(values[2]);
    m_valueRatings[11] = Value16(values[1]);

    const uint8_t* lv = m_battingLevels;
    int talent = 20 * lv[kAvg] + 5 * lv[kDoubles] + lv[kTriples] + 16 * lv[kHomeRuns] + 10 * lv[kWalks] + 3 * lv[kStrikeouts];
    talent = RoundHalfUp(talent * weights.talentFactor);
    talent = AgeDiscounted(2 * talent, m_age);
    m_valueRatings[7] = Value16(talent);
    m_valueRatings[8] = Value16(values[0] + talent);
}
