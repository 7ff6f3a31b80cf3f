#include "players/TalentBounds.h"

#include <algorithm>
#include <utility>

#include "data/Player.h"
#include "data/Team.h"
#include "players/RatingMakers.h"
#include "ui/helpers/NameTables.h"

using ratingmakers::Byte;
using ratingmakers::Word;

namespace {

// The top of the average and of the doubles ends where the best real
// hitters stood against their leagues (an average of .350, 41 doubles a 550
// at-bats where the league hits 29): a few of the best men of a league of
// thirty clubs stand near it, and its leaders stand past it by a season's
// luck as the real ones did. The top level ended at .360 and 46, and the
// level below at .350 and 44, so that each season had men rated where no
// real man stood: its doubles leaders passed the record of 67 in one season
// of sixteen (seasons of 80, three seeds and one of 40), and .400 came once
// in forty.
const double kBatterMax[6][5] = {
    {0.20, 0.25, 0.30, 0.34, 0.35}, {11, 22, 33, 39, 41}, {1, 3, 5, 7, 15},
    {8, 16, 24, 32, 70},            {24, 48, 72, 96, 140}, {180, 150, 120, 80, 40},
};
const double kBatterMin[6][5] = {
    {0.15, 0.20, 0.25, 0.30, 0.34}, {6, 11, 22, 33, 39}, {0, 2, 4, 6, 8},
    {1, 8, 16, 24, 32},             {10, 24, 48, 72, 96}, {150, 120, 80, 40, 15},
};
const double kPitcherMax[6][5] = {
    {0.40, 0.35, 0.30, 0.25, 0.20}, {55, 44, 33, 22, 11}, {20, 7, 5, 3, 1},
    {60, 32, 24, 16, 8},            {120, 96, 72, 48, 24}, {40, 80, 120, 160, 200},
};
const double kPitcherMin[6][5] = {
    {0.35, 0.30, 0.25, 0.20, 0.15}, {44, 33, 22, 11, 6}, {8, 6, 4, 2, 0},
    {32, 24, 16, 8, 1},             {96, 72, 48, 24, 10}, {20, 40, 80, 120, 160},
};

double Table(const double (&table)[6][5], int type, int level) {
    if (type < 1 || type > 6 || level < 1 || level > 5) return 0;
    return table[type - 1][level - 1];
}

// A real league's regulars' talent for the average spreads about .019 about
// their mean, most of them within the middle level (.250-.300); a few stand
// above it, and its leaders stand past them by a season's luck. Two rules
// keep a league's men so, where its regulars' rated averages spread .024 as
// built and .028 after twenty seasons, and its average leaders hit .36-.37
// most seasons:
// - A batter's rare week of a sudden drop or rise in talent moves his
//   average's level toward the middle one and never away from it. Drawn
//   either way, such weeks (a third of the men have one in fifteen seasons,
//   half of them moving the average) spread the men a level (.050) at a time.
//   Growth and decline still carry a man across the middle level's ends.
// - The level above the middle holds a man of no known career (every man a
//   league's builder and drafts make) to .300-.320, and his growth takes him
//   no higher: that level ran to .340, and a fifth of a league's regulars
//   stood spread over .300-.340. A real man's known career keeps the whole
//   band, and his level follows his career (MoveTalentLevelTowardAim).
constexpr int kMiddleAverageLevel = 3;
constexpr int kAboveMiddleAverageLevel = kMiddleAverageLevel + 1;
constexpr double kAboveMiddleAverageTop = 0.32;

bool HasCareerAverage(const CPlayer* p) { return p->CareerAim(false, TalentIndex(1)) >= 0; }

double BatterMaxFor(const CPlayer* p, int type, int level) {
    const double most = BatterRatingMax(type, level);
    if (type == 1 && level == kAboveMiddleAverageLevel && !HasCareerAverage(p)) return std::min(most, kAboveMiddleAverageTop);
    return most;
}

enum StepKind { IMPROVE_BATTER, WORSEN_BATTER, IMPROVE_PITCHER, WORSEN_PITCHER };

// The count of a type in a block (type 1 the hits).
int BatterCount(const CBattingLine& b, int type) {
    switch (type) {
    case 1: return b.m_hits;
    case 2: return b.m_doubles;
    case 3: return b.m_triples;
    case 4: return b.m_homeRuns;
    case 5: return b.m_walks;
    case 6: return b.m_strikeouts;
    default: return 0;
    }
}

int PitcherCount(const CPitchingLine& b, int type) {
    switch (type) {
    case 1: return b.m_hits;
    case 2: return b.m_doubles;
    case 3: return b.m_triples;
    case 4: return b.m_homeRuns;
    case 5: return b.m_walks;
    case 6: return b.m_strikeouts;
    default: return 0;
    }
}

void SetBatterCount(CBattingLine& b, int type, int value) {
    switch (type) {
    case 1:
        b.m_hits = Word(value);
        b.m_average = b.m_hits / 550.0;
        break;
    case 2: b.m_doubles = Byte(value); break;
    case 3: b.m_triples = Byte(value); break;
    case 4: b.m_homeRuns = Byte(value); break;
    case 5: b.m_walks = Byte(value); break;
    case 6: b.m_strikeouts = Word(value); break;
    default: break;
    }
}

void SetPitcherCount(CPitchingLine& b, int type, int value) {
    switch (type) {
    case 1:
        b.m_hits = Word(value);
        b.m_averageAgainst = b.m_hits / 550.0;
        break;
    case 2: b.m_doubles = Byte(value); break;
    case 3: b.m_triples = Byte(value); break;
    case 4: b.m_homeRuns = Byte(value); break;
    case 5: b.m_walks = Byte(value); break;
    case 6: b.m_strikeouts = Word(value); break;
    default: break;
    }
}

int OverallCount(const CPlayer* p, bool pitcher, int type) {
    return pitcher ? PitcherCount(p->m_pitchingRatings[CPlayer::RATINGS_OVERALL], type)
                   : BatterCount(p->m_battingRatings[CPlayer::RATINGS_OVERALL], type);
}

int Level(const CPlayer* p, bool pitcher, int type) {
    int index = TalentIndex(type);
    if (index < 0) return 0;
    return pitcher ? p->m_pitchingLevels[index] : p->m_battingLevels[index];
}

// Moves both split blocks by delta. Guarded: a block that would fall below 0
// is left alone; guarded above 0: a block is changed only to a value above 0.
// A move that is not guarded stops at 0 rather than wrap around the field.
enum Guard { UNGUARDED, GUARDED, GUARDED_ABOVE_ZERO };

void MoveSplits(CPlayer* p, bool pitcher, int type, double delta, Guard guard) {
    for (int b = CPlayer::RATINGS_VS_LEFT; b <= CPlayer::RATINGS_VS_RIGHT; ++b) {
        int value = pitcher ? PitcherCount(p->m_pitchingRatings[b], type) : BatterCount(p->m_battingRatings[b], type);
        double moved = value + delta;
        if (guard == GUARDED && moved < 0) continue;
        if (guard == GUARDED_ABOVE_ZERO && !(moved > 0)) continue;
        int result = RoundHalfUp(moved < 0 ? 0 : moved);
        if (pitcher) SetPitcherCount(p->m_pitchingRatings[b], type, result);
        else SetBatterCount(p->m_battingRatings[b], type, result);
    }
}

CString NewsName(const CPlayer* p) { return "1   " + p->FirstName() + " " + p->LastName(); }

void Step(StepKind kind, int type, double amount, CPlayer* p, CTeam* team) {
    if (type < 1 || type > 6 || !p) return;
    const bool pitcher = kind == IMPROVE_PITCHER || kind == WORSEN_PITCHER;
    const int age = p->m_age;

    // 1. The amount.
    if (type == 1) amount += RandomInt(2) - 1;
    if (type == 4 && RandomInt(7) <= 5) amount = 0;
    if (kind == IMPROVE_BATTER || kind == WORSEN_PITCHER) {
        if ((type == 3 && OverallCount(p, pitcher, 3) > 15) || (type == 2 && OverallCount(p, pitcher, 2) > 50)) amount = 0;
    }
    switch (type) {
    case 2: amount -= RandomInt(2) - 1; break;
    case 3:
        if (amount > 0) amount -= RandomInt(2) - 1;
        break;
    case 4:
        if (kind == IMPROVE_BATTER) {
            if (p->m_battingLevels[CPlayer::RATING_HR] == 5 && age < 26 && RandomInt(12) == 1 &&
                OverallCount(p, false, 4) < 52)
                amount = RandomInt(2) + 1;
        } else if (kind == WORSEN_BATTER) {
            amount -= RandomInt(2) - 1;
        }
        break;
    case 6:
        if (CoinFlip()) amount += RandomInt(3) - 1;
        else amount += 1;
        break;
    default: break;
    }
    if (amount < 0) amount = 0;

    // A pitcher's triples allowed are never moved by a step.
    if (pitcher && type == 3) return;

    // 2. and 3. The bound test of the overall rating and the move.
    const int level = Level(p, pitcher, type);
    const double overall = OverallCount(p, pitcher, type);
    const double scale = type == 1 ? 550.0 : 1.0;
    bool passes = false;
    switch (kind) {
    case IMPROVE_BATTER:
        if (type == 3) passes = overall + amount < BatterRatingMax(type, level);
        else if (type == 6) passes = overall - amount >= BatterRatingMin(type, level);
        else passes = overall + amount <= BatterMaxFor(p, type, level) * scale;
        if (passes) MoveSplits(p, false, type, type == 6 ? -amount : amount, UNGUARDED);
        break;
    case WORSEN_BATTER:
        if (type == 1) passes = overall - amount >= BatterRatingMin(type, level) * scale;
        else if (type == 2) passes = overall - amount > BatterRatingMin(type, level);
        else if (type == 3 || type == 4) passes = overall > 0 && overall - amount >= BatterRatingMin(type, level);
        else if (type == 5) passes = overall - amount >= BatterRatingMin(type, level);
        else passes = overall + amount <= BatterRatingMax(type, level);
        if (passes) MoveSplits(p, false, type, type == 6 ? amount : -amount, type == 1 || type == 6 ? UNGUARDED : GUARDED);
        break;
    case IMPROVE_PITCHER:
        if (type == 4) passes = overall > 0 && overall - amount >= PitcherRatingMin(type, level);
        else if (type == 6) passes = overall + amount <= PitcherRatingMax(type, level);
        else passes = overall - amount >= PitcherRatingMin(type, level) * scale;
        if (passes) MoveSplits(p, true, type, type == 6 ? amount : -amount, type == 4 ? GUARDED : UNGUARDED);
        break;
    case WORSEN_PITCHER:
        if (type == 6) passes = overall - amount >= PitcherRatingMin(type, level);
        else passes = overall + amount <= PitcherRatingMax(type, level) * scale;
        if (passes) MoveSplits(p, true, type, type == 6 ? -amount : amount, type == 6 ? GUARDED_ABOVE_ZERO : UNGUARDED);
        break;
    }
    if (passes) return;

    // 4. A blocked step may move the talent level.
    switch (kind) {
    case IMPROVE_BATTER:
        if ((type == 3 ? RandomInt(200) : RandomInt(12)) == 1 && age > 24 &&
            !(type == 1 && level >= kAboveMiddleAverageLevel && !HasCareerAverage(p)))
            RaiseTalentLevel(p, type, team);
        break;
    case IMPROVE_PITCHER:
        if (type == 2) {
            if (RandomInt(12) == 1) RaiseTalentLevel(p, type, team);
        } else if (RandomInt(12) == 1 && age > 24) {
            RaiseTalentLevel(p, type, team);
        }
        break;
    case WORSEN_BATTER:
        if ((type == 3 ? RandomInt(200) : RandomInt(12)) == 1) LowerTalentLevel(p, type, team);
        else if (CoinFlip() && age > 36) LowerTalentLevel(p, type, team);
        break;
    case WORSEN_PITCHER:
        if (RandomInt(12) == 1) LowerTalentLevel(p, type, team);
        else if (CoinFlip() && age > 36) LowerTalentLevel(p, type, team);
        break;
    }
}

const char* const kPitcherRise[6] = {
    " increases his talent in avoiding hits to ",    " increases his talent in avoiding doubles to ",
    " increases his talent in avoiding triples to ", " increases his talent in avoiding homers to ",
    " increases his talent in avoiding walks to ",   " increases his talent in getting strikeouts to ",
};
const char* const kBatterRise[6] = {
    " increases his talent in hitting for average to ", " increases his talent in hitting doubles to ",
    " increases his talent in hitting triples to ",     " increases his talent in hitting homers to ",
    " increases his talent in taking walks to ",        " increases his talent in avoiding strikeouts to ",
};
const char* const kPitcherDrop[6] = {
    "'s talent in avoiding hits drops to ",   "'s talent in avoiding doubles drops to ", nullptr,
    "'s talent in avoiding homers drops to ", "'s talent in avoiding walks drops to ",
    "'s talent in getting strikeouts drops to ",
};
// The home-run line has no blank before the level's word.
const char* const kBatterDrop[6] = {
    "'s talent in hitting for average drops to ", "'s talent in hitting doubles drops to ",
    "'s talent in hitting triples drops to ",     "'s talent in hitting homers drops to",
    "'s talent in taking walks drops to ",        "'s talent in avoiding strikeouts drops to ",
};

}  // namespace

int TalentIndex(int type) {
    static const int kIndex[7] = {-1, 0, 1, 2, 3, 5, 4};
    return type >= 1 && type <= 6 ? kIndex[type] : -1;
}

double BatterRatingMax(int type, int level) { return Table(kBatterMax, type, level); }
double BatterRatingMin(int type, int level) { return Table(kBatterMin, type, level); }
double PitcherRatingMax(int type, int level) { return Table(kPitcherMax, type, level); }
double PitcherRatingMin(int type, int level) { return Table(kPitcherMin, type, level); }

void ImproveBatterRating(int type, double amount, CPlayer* player, CTeam* team) { Step(IMPROVE_BATTER, type, amount, player, team); }
void WorsenBatterRating(int type, double amount, CPlayer* player, CTeam* team) { Step(WORSEN_BATTER, type, amount, player, team); }
void ImprovePitcherRating(int type, double amount, CPlayer* player, CTeam* team) { Step(IMPROVE_PITCHER, type, amount, player, team); }
void WorsenPitcherRating(int type, double amount, CPlayer* player, CTeam* team) { Step(WORSEN_PITCHER, type, amount, player, team); }

void RaiseTalentLevel(CPlayer* player, int type, CTeam* team) {
    int index = TalentIndex(type);
    if (index < 0) return;
    const bool pitcher = player->m_isPitcher != 0;
    uint8_t& level = pitcher ? player->m_pitchingLevels[index] : player->m_battingLevels[index];
    if (level >= 5) return;
    ++level;
    if (team)
        team->AppendDevelopmentNews(NewsName(player) + (pitcher ? kPitcherRise : kBatterRise)[type - 1] + QualityWord(level) + " !");
}

void LowerTalentLevel(CPlayer* player, int type, CTeam* team) {
    // Young players seldom lose talent.
    if (player->m_age >= 21 && player->m_age <= 23 && RandomInt(4) != 4) return;
    int index = TalentIndex(type);
    if (index < 0) return;
    const bool pitcher = player->m_isPitcher != 0;
    if (pitcher && type == 3) return;
    uint8_t& level = pitcher ? player->m_pitchingLevels[index] : player->m_battingLevels[index];
    if (level <= 1) return;
    --level;
    if (team)
        team->AppendDevelopmentNews(NewsName(player) + (pitcher ? kPitcherDrop : kBatterDrop)[type - 1] + QualityWord(level) + " ...");
}

bool IsWorseThanTalent(const CPlayer* player, int type) {
    if (type < 1 || type > 6) return false;
    const bool pitcher = player->m_isPitcher != 0;
    const int level = Level(player, pitcher, type);
    if (pitcher) {
        const CPitchingLine& o = player->m_pitchingRatings[CPlayer::RATINGS_OVERALL];
        if (type == 1) return o.m_averageAgainst > PitcherRatingMax(1, level);
        if (type == 6) return o.m_strikeouts < PitcherRatingMin(6, level);
        return PitcherCount(o, type) > PitcherRatingMax(type, level);
    }
    const CBattingLine& o = player->m_battingRatings[CPlayer::RATINGS_OVERALL];
    if (type == 1) return o.m_average < BatterRatingMin(1, level);
    if (type == 6) return o.m_strikeouts > BatterRatingMax(6, level);
    return BatterCount(o, type) < BatterRatingMin(type, level);
}

bool IsBetterThanTalent(const CPlayer* player, int type) {
    if (type < 1 || type > 6) return false;
    const bool pitcher = player->m_isPitcher != 0;
    const int level = Level(player, pitcher, type);
    if (pitcher) {
        const CPitchingLine& o = player->m_pitchingRatings[CPlayer::RATINGS_OVERALL];
        if (type == 1) return o.m_averageAgainst < PitcherRatingMin(1, level);
        if (type == 6) return o.m_strikeouts > PitcherRatingMax(6, level);
        return PitcherCount(o, type) < PitcherRatingMin(type, level);
    }
    const CBattingLine& o = player->m_battingRatings[CPlayer::RATINGS_OVERALL];
    if (type == 1) return o.m_average > BatterMaxFor(player, 1, level);
    if (type == 6) return o.m_strikeouts < BatterRatingMin(6, level);
    return BatterCount(o, type) > BatterRatingMax(type, level);
}

namespace {

// From this age a man's weeks may bring his decline (Development.cpp), and
// his career's rate no longer holds him up: the decline years are in it.
constexpr int kAimedUntilAge = 35;

// How far a man may stand past his career's rate before his development pulls
// him back to it: a unit (a hit a 550 at-bats, a home run, a strikeout), about
// what a week's step moves him.
constexpr double kAimStep = 1;

// The ages a man stands at the rate of his best full seasons, where those
// are known: the real leaders hit past their careers' rates in these years.
constexpr int kPeakFrom = 26;
constexpr int kPeakTo = 31;

// The share of the way from a man's career rate to his best seasons' rate
// that his aim stands at an age: all of it at his peak ages, a third at a
// year either side, then below his career's rate (the way back, a third of it
// a year) down to as far below as his peak stands above, so that over a
// career of his early twenties to his middle thirties his aims average about
// his career's rate, as his real seasons did.
double PeakShare(int age) {
    const int off = age < kPeakFrom ? kPeakFrom - age : age > kPeakTo ? age - kPeakTo : 0;
    return std::max(-1.0, 1.0 - 2.0 * off / 3);
}

// The aim of a type kept for the side he develops, on the scale of his
// overall rating (hits per 550 at-bats for the average): his career's rate
// held within the band of his level, shaped by his age toward the rate of
// his best seasons where that is known, which may stand as far as the top
// level's band; -1 where no career is kept, or none holds at his age or level.
double CareerAimInBand(const CPlayer* p, bool pitcher, int type) {
    const int level = Level(p, pitcher, type);
    const int career = p->CareerAim(pitcher, TalentIndex(type));
    if (career < 0 || p->m_age >= kAimedUntilAge || level < 1 || level > 5) return -1;
    const double scale = type == 1 ? 550.0 : 1.0;
    auto least = [&](int l) { return (pitcher ? PitcherRatingMin(type, l) : BatterRatingMin(type, l)) * scale; };
    auto most = [&](int l) { return (pitcher ? PitcherRatingMax(type, l) : BatterRatingMax(type, l)) * scale; };
    const int peak = p->PeakRate(TalentIndex(type));
    if (peak < 0) return std::clamp<double>(career, least(level), most(level));
    // Shaped by his age, his aim may stand in any level's band, and his
    // level follows it (MoveTalentLevelTowardAim).
    const double low = std::min(least(1), least(5)), high = std::max(most(1), most(5));
    const double held = std::clamp<double>(career, low, high), best = std::clamp<double>(peak, low, high);
    // A best that stands on the worse side of his career lifts nothing.
    const bool fewerIsBetter = pitcher ? type != 6 : type == 6;
    if (fewerIsBetter ? best >= held : best <= held) return held;
    return std::clamp(held + (best - held) * PeakShare(p->m_age), low, high);
}

// The better and the worse end of the band of a man's level of a type, on
// his overall rating's scale.
std::pair<double, double> BandEnds(const CPlayer* p, bool pitcher, int type) {
    const int level = Level(p, pitcher, type);
    const double scale = type == 1 ? 550.0 : 1.0;
    const double least = (pitcher ? PitcherRatingMin(type, level) : BatterRatingMin(type, level)) * scale;
    const double most = (pitcher ? PitcherRatingMax(type, level) : BatterRatingMax(type, level)) * scale;
    const bool fewerIsBetter = pitcher ? type != 6 : type == 6;
    return fewerIsBetter ? std::pair{least, most} : std::pair{most, least};
}

// How far a rating stands on the good side of a man's career aim (below it
// where short), on the aim's scale.
double PastAim(const CPlayer* player, bool pitcher, int type, double aim) {
    if (pitcher) {
        const CPitchingLine& o = player->m_pitchingRatings[CPlayer::RATINGS_OVERALL];
        if (type == 1) return aim - o.m_averageAgainst * 550;
        if (type == 6) return o.m_strikeouts - aim;
        return aim - PitcherCount(o, type);
    }
    const CBattingLine& o = player->m_battingRatings[CPlayer::RATINGS_OVERALL];
    if (type == 1) return o.m_average * 550 - aim;
    if (type == 6) return aim - o.m_strikeouts;
    return BatterCount(o, type) - aim;
}

}  // namespace

bool IsShortOfAim(const CPlayer* player, int type) {
    if (type < 1 || type > 6) return false;
    const bool pitcher = player->m_isPitcher != 0;
    const double aim = CareerAimInBand(player, pitcher, type);
    if (aim < 0) return IsWorseThanTalent(player, type);
    return PastAim(player, pitcher, type, aim) < 0;
}

bool IsHeldAtAim(const CPlayer* player, int type) {
    if (type < 1 || type > 6) return false;
    return CareerAimInBand(player, player->m_isPitcher != 0, type) >= 0;
}

bool IsPastAim(const CPlayer* player, int type) {
    if (type < 1 || type > 6) return false;
    const bool pitcher = player->m_isPitcher != 0;
    const double aim = CareerAimInBand(player, pitcher, type);
    return aim >= 0 && PastAim(player, pitcher, type, aim) > kAimStep;
}

void MoveTalentLevelTowardAim(CPlayer* player, int type, CTeam* team) {
    if (type < 1 || type > 6) return;
    const bool pitcher = player->m_isPitcher != 0;
    const double aim = CareerAimInBand(player, pitcher, type);
    if (aim < 0) return;
    const auto [better, worse] = BandEnds(player, pitcher, type);
    // How far the rating and the aim stand on the good side of a band's end.
    if (PastAim(player, pitcher, type, aim) < 0 && PastAim(player, pitcher, type, better) >= -kAimStep &&
        PastAim(player, pitcher, type, aim) < PastAim(player, pitcher, type, better))
        RaiseTalentLevel(player, type, team);
    else if (PastAim(player, pitcher, type, aim) > kAimStep && PastAim(player, pitcher, type, worse) <= kAimStep &&
             PastAim(player, pitcher, type, aim) > PastAim(player, pitcher, type, worse))
        LowerTalentLevel(player, type, team);
}

void RandomTalentDrops(CPlayer* player, CTeam* team) {
    const bool pitcher = player->m_isPitcher != 0;
    for (int type : {1, 4, 5, 6})
        if (CoinFlip() && (pitcher || type != 1 || player->m_battingLevels[CPlayer::RATING_AVG] > kMiddleAverageLevel))
            LowerTalentLevel(player, type, team);
    player->ComputeRatingGrades();
    player->ComputeValueRatings();
}

void RandomTalentRises(CPlayer* player, CTeam* team) {
    const bool pitcher = player->m_isPitcher != 0;
    if (CoinFlip() && (pitcher ? player->m_pitchingLevels[0] < 4 : player->m_battingLevels[CPlayer::RATING_AVG] < kMiddleAverageLevel))
        RaiseTalentLevel(player, 1, team);
    if (CoinFlip() && (pitcher || player->m_battingLevels[CPlayer::RATING_HR] < 4)) RaiseTalentLevel(player, 4, team);
    if (CoinFlip()) RaiseTalentLevel(player, 5, team);
    if (CoinFlip()) RaiseTalentLevel(player, 6, team);
    player->ComputeRatingGrades();
    player->ComputeValueRatings();
}
