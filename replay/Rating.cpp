#include "replay/Rating.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/Player.h"
#include "platform/crt/Random.h"
#include "ui/helpers/Helpers.h"

int g_nextOutfieldPosition = 7;
CLeagueSeason g_importLeagueSeason;

namespace {

constexpr double kInningsOfAFinishedStart = 9;

// A count of the league's fielding lines at a position: the three outfield
// spots and the general outfield are one.
long long AtPosition(const long long (&counts)[10], int position) {
    if (position < 7) return counts[position];
    return counts[7] + counts[8] + counts[9];
}

}  // namespace

bool RelievedMost(int games, int starts) { return games > 0 && static_cast<double>(starts) / games <= 0.4; }

double CLeagueSeason::FieldingPct(int position) const {
    if (position < 1 || position > 9) return 0;
    const long long tried = AtPosition(chances, position);
    return tried > 0 ? static_cast<double>(tried - AtPosition(errors, position)) / tried : 0;
}

double CLeagueSeason::InningsPerStart(int games, int starts, int complete, double innings) const {
    if (starts <= 0) return 0;
    const int relief = std::max(0, games - starts);
    if (unfinishedStartInnings <= 0 || reliefInnings <= 0) return (innings - relief) / starts;
    const int finished = std::clamp(complete, 0, starts), unfinished = starts - finished;
    const double beyond = innings - kInningsOfAFinishedStart * finished;
    const double weight = unfinishedStartInnings * unfinished + reliefInnings * relief;
    // Finished starts of fewer innings (games called early) leave nothing
    // for the rest.
    if (beyond <= 0 || weight <= 0) return innings / starts;
    const double share = beyond / weight;
    return (kInningsOfAFinishedStart * finished + unfinishedStartInnings * share * unfinished) / starts;
}

double CLeagueSeason::SeasonChances(int position) const {
    if (position < 1 || position > 9) return 0;
    const long long played = AtPosition(games, position);
    const int most = position < 7 ? mostGames[position] : std::max({mostGames[7], mostGames[8], mostGames[9]});
    return played > 0 ? static_cast<double>(AtPosition(chances, position)) / played * most : 0;
}

// A regular's plate appearances in a game, as a season's at-bats are
// counted: a man of as many at-bats as a regular of the most games had his
// whole season measured.
constexpr double kRegularAtBatsPerGame = 3.1;

double CLeagueSeason::SeasonAtBats() const { return kRegularAtBatsPerGame * mostBattingGames; }

constexpr double kFewestAtBatsAnOutOrHit = 0.9;

// A league's outs and hits count more than its at-bats: its sacrifices, and
// the runners put out on the bases, are outs too. Its at-bats are 93 to 96
// in a hundred of its pitchers' outs and hits in the replayed years, so that
// outs and hits alone rate every pitcher's hits and walks a chance low, and
// the years play their averages 3 to 5 in a hundred under the real ones.
// Half the sacrifices stay in the count. With all of them in, the years
// whose batters lay down their real sacrifices (RealSacrificesAChance) play
// their averages 2 in a hundred under the real ones and 1912 its runs 4
// under; with none, their runs come 3 to 4 in a hundred over (1902, 1908,
// 1912), as the replayed years' runs, ERA and walks did up to a tenth over
// when no sacrifice was laid down as the lines had them.
constexpr double kSacrificesInAtBatsAgainst = 0.5;
//
// A whole league's at-bats and sacrifices are never more than its outs and
// hits, and no league of 1871 to 1992 has fewer than 96 in a hundred of
// them. Lines that hold part of a league (a few clubs' men, or the early
// years' short of some innings) can give any share: one over 1 or under 9
// in 10 is no league's, and his outs and hits stand.
long long CLeagueSeason::AtBatsAgainst(long long outs, long long hits) const {
    const long long leagueOutsAndHits = outsPitched + hitsAllowed;
    if (atBats <= 0 || leagueOutsAndHits <= 0) return outs + hits;
    const double share = (atBats + kSacrificesInAtBatsAgainst * sacrifices) / static_cast<double>(leagueOutsAndHits);
    if (share > 1 || share < kFewestAtBatsAnOutOrHit) return outs + hits;
    return std::llround(static_cast<double>(outs + hits) * share);
}

// A percentage measured on part of a season stands for the whole of one
// only in its part: a shortstop of forty games at .885, played every day,
// makes his own errors and, on the chances he never had, his league's, not
// seventy. So the league's percentage is moved toward his by the share of a
// season his chances are; a whole season's chances are his alone.
double FieldingPctRating(const CFieldingLine& line, int position) {
    const double league = g_importLeagueSeason.FieldingPct(position);
    if (league <= 0) return line.m_fieldingPct;
    const double season = g_importLeagueSeason.SeasonChances(position);
    const double share = line.m_totalChances >= season ? 1.0 : line.m_totalChances / season;
    return league + share * (line.m_fieldingPct - league);
}

namespace {

template <class T>
void Store(T& field, int value) {
    const int maximum = std::numeric_limits<T>::max();
    field = static_cast<T>(value < 0 ? 0 : value > maximum ? maximum : value);
}

// count per 550 at-bats, rounded. Doubles, walks and strikeouts are worked
// out as a rate first, triples and home runs as a count times 550: the two
// orders round apart on an exact half (7 triples in 220 at-bats make 17.5).
int Per550(int count, int atBats) { return RoundHalfUp(static_cast<double>(count) / atBats * 550); }
int Times550Per(int count, int atBats) { return RoundHalfUp(static_cast<double>(count) * 550 / atBats); }

// The overall block's share of two splits: a third against left-handers,
// two thirds against right-handers.
int OverallOf(int vsLeft, int vsRight) { return RoundHalfUp((vsLeft + 2.0 * vsRight) / 3); }

double RandomAverage(int spread, int base) { return (RandomInt(spread) + base) / 1000.0; }

// How much of his rates a line of so many at-bats (against, for a pitcher)
// stands for: the share of a season they are, all of it when the league is
// not known or the year is replayed. A real rookie of a league played on
// weighs his one season against his league's as much as a season of the
// league's: a whole one is halfway between them. A season of one man's
// rates holds about as much luck as the men's talents differ, and the
// league keeps every man who ever came up, a dozen a club a year, each
// rated by his first year alone: the luckiest of them, taken whole, would
// make its regulars better season by season than the men it was made of.
double ShareOfASeason(double atBats) {
    const CLeagueSeason& league = g_importLeagueSeason;
    const double season = league.SeasonAtBats();
    if (!league.IsKnown() || season <= 0 || league.replayed) return 1;
    return league.rookies ? atBats / (atBats + season) : std::min(1.0, atBats / season);
}

// A batter's rates measured on part of a season stand for a whole one only
// in their part, as his fielding percentages do: a man of 67 at-bats and ten
// home runs, played every day, hits his own home runs in his 67 and his
// league's in the rest, not eighty. The share of a season his at-bats are;
// all of it for a pitcher, whose batting is no league's.
double MeasuredShare(const CPlayer* p) { return p->m_isPitcher ? 1 : ShareOfASeason(p->m_referenceBatting.m_atBats); }

// The league's rate, moved toward what he measures by his share of a season.
double TowardLeague(double measured, double league, double share) { return league + share * (measured - league); }

// A pitcher's rates against stand for a whole season only in their part, as
// a batter's do, by the at-bats they were measured on: twenty innings of
// .150 against are a lucky month, not the best pitcher of the league.
double PitchedShare(const CPlayer* p) { return ShareOfASeason(p->m_referencePitching.m_atBatsAgainst); }

// In a replayed year, a batter (not a pitcher, whose batting is no league's)
// short of a qualifier's times at the plate, whose rates are held to the
// best the qualifiers reached.
bool HeldToTheQualifiers(const CPlayer* p) {
    const CLeagueSeason& league = g_importLeagueSeason;
    const CSeasonBatting& s = p->m_referenceBatting;
    return league.replayed && league.IsKnown() && !p->m_isPitcher && league.bestBatting.average > 0 &&
           s.m_atBats + s.m_walks + s.m_hitByPitch < league.QualifyingPlateAppearances();
}

// A replayed pitcher is held against the qualifiers of his work: a
// reliever's a third of an inning a game, and the bests of the relievers
// and the starters who qualified; a starter's an inning a game, and the
// bests of those who pitched that.
bool RatedAsReliever(const CPlayer* p) {
    const CSeasonPitching& s = p->m_referencePitching;
    return RelievedMost(s.m_games, s.m_gamesStarted);
}

// In a replayed year, a pitcher short of a qualifier's innings, held so.
bool PitchingHeldToTheQualifiers(const CPlayer* p) {
    const CLeagueSeason& league = g_importLeagueSeason;
    const CSeasonPitching& s = p->m_referencePitching;
    const bool reliever = RatedAsReliever(p);
    const double best = reliever ? league.bestRelief.average : league.bestPitching.average;
    return league.replayed && league.IsKnown() && best > 0 &&
           3.0 * s.m_innings + s.m_thirds < (reliever ? league.QualifyingReliefOuts() : league.QualifyingOuts());
}

// A pitcher so held whose earned runs an out are fewer than every
// qualifier's: a few lucky innings that would lead the league.
bool HeldToTheLeader(const CPlayer* p) {
    const CSeasonPitching& s = p->m_referencePitching;
    const int outs = 3 * s.m_innings + s.m_thirds;
    const CLeagueSeason& league = g_importLeagueSeason;
    const double fewest = RatedAsReliever(p) ? league.fewestEarnedRunsAnOutInRelief : league.fewestEarnedRunsAnOut;
    return PitchingHeldToTheQualifiers(p) && outs > 0 && static_cast<double>(s.m_earnedRuns) / outs < fewest;
}

// The rates a pitcher so held is held to.
const CLeagueSeason::CBestRates& BestRatesOfHisWork(const CPlayer* p) {
    const CLeagueSeason& league = g_importLeagueSeason;
    if (RatedAsReliever(p)) return HeldToTheLeader(p) ? league.leadingReliever : league.bestRelief;
    return HeldToTheLeader(p) ? league.leadingPitcher : league.bestPitching;
}

// A count per 550 at-bats no higher (most true) or no lower than a
// qualifier's best rate per at-bat gives.
int NoBetterThan(int count, double bestPerAtBat, bool most) {
    const int best = RoundHalfUp(bestPerAtBat * 550);
    return most ? std::min(count, best) : std::max(count, best);
}

// A count per 550 at-bats so moved: the league's count of the year per 550.
int CountTowardLeague(int measured, long long leagueCount, double share) {
    if (share >= 1) return measured;
    const double league = static_cast<double>(leagueCount) / static_cast<double>(g_importLeagueSeason.atBats) * 550;
    return RoundHalfUp(TowardLeague(measured, league, share));
}

double AverageTowardLeague(double measured, double share) {
    if (share >= 1) return measured;
    const CLeagueSeason& league = g_importLeagueSeason;
    return TowardLeague(measured, static_cast<double>(league.hits) / static_cast<double>(league.atBats), share);
}

// ---- The league of the year ---------------------------------------------

// The major leagues of the late 1990s (1998: AVG .266; per at-bat .0303 home
// runs, .100 walks, .193 strikeouts), which the fixed pitching bands were
// drawn for.
constexpr double kBandAverage = .266;
constexpr double kBandHomeRunsPerAtBat = .0303;
constexpr double kBandWalksPerAtBat = .100;
constexpr double kBandStrikeoutsPerAtBat = .193;

double PerAtBat(long long count) {
    return static_cast<double>(count) / static_cast<double>(g_importLeagueSeason.atBats);
}
double PerHit(long long count) { return static_cast<double>(count) / static_cast<double>(g_importLeagueSeason.hits); }

// A band's count per 550 moved from the late 1990s to the year's league: in
// proportion to the league's rate per at-bat.
int InLeague(int bandCount, long long leagueCount, double bandPerAtBat) {
    return RoundHalfUp(bandCount * PerAtBat(leagueCount) / bandPerAtBat);
}

// A count of home runs per 550 at-bats that stands for the late 1990s (a
// floor, a fixed band) in the year's league; as it is when the league is not
// known. In a league of a home run in 400 at-bats, the late 1990s' floor of
// one a season would give a man who hit none about a league's share.
int HomeRunsOfTheLeague(int bandCount) {
    const CLeagueSeason& league = g_importLeagueSeason;
    return league.IsKnown() ? InLeague(bandCount, league.homeRuns, kBandHomeRunsPerAtBat) : bandCount;
}

// Of hits allowed at an average against, per 550 at-bats, the share the
// league's hits had of a count (doubles, triples).
double OfHitsAllowed(double averageAgainst, long long leagueCount) { return averageAgainst * 550 * PerHit(leagueCount); }

// The runs a line of hits, doubles, triples, home runs, walks and outs
// makes: its runners (hits and walks, less the home runs, who score
// themselves) score as often as its bases advance them against its outs.
double RunsOfALine(double hits, double doubles, double triples, double homeRuns, double walks, double outs) {
    const double runners = hits + walks - homeRuns;
    const double bases = hits + doubles + 2 * triples + 3 * homeRuns;
    const double advance = 1.02 * (1.4 * bases - 0.6 * hits - 3 * homeRuns + 0.1 * walks);
    return advance + outs > 0 ? runners * advance / (advance + outs) + homeRuns : homeRuns;
}

// The fewest and the most of the league's doubles and triples a hit a
// pitcher is rated to allow: a quarter and three times its share. His
// earned runs hold more than his extra bases (his fielders' double plays,
// the order his hits and walks fell in), which no rating of his stands for:
// taken whole into his extra bases, a few would allow none at all and a few
// most of their hits for two bases or more. Extra bases are few a hit,
// though, and move runs little: held to a half and twice the league's, a
// fifth to a third of most years' innings stood at the fewest and a tenth
// at the most, so that the staffs that let in fewest runs on their
// baserunners were rated to let in more and the worst fewer (the 1912
// Giants a fifth of a run a game more), and the replayed clubs' runs
// allowed followed their real ones at a slope of 0.82 (1912).
constexpr double kFewestExtraBases = 0.25, kMostExtraBases = 3;

}  // namespace

// A pitching line keeps no doubles or triples: what it tells of how hard
// his hits were is his earned runs. His hits, walks and home runs, with the
// league's doubles and triples a hit, make so many runs, and the league's
// lines make so many for their earned runs; a pitcher whose earned runs
// stand higher against his hits and walks than the league's gave up more
// extra bases on them, one whose stand lower fewer. The share of the
// league's doubles and triples a hit that makes his line's runs his earned
// runs, as the league's make its own, held between kFewestExtraBases and
// kMostExtraBases.
double CLeagueSeason::ExtraBaseShareOf(double hits, double homeRuns, double walks, double outs, double runs) const {
    if (!IsKnown() || earnedRuns <= 0 || hitsAllowed <= 0 || hits <= 0 || outs <= 0) return 1;
    const double doublesAHit = static_cast<double>(doubles) / static_cast<double>(this->hits);
    const double triplesAHit = static_cast<double>(triples) / static_cast<double>(this->hits);
    const double leagueHits = static_cast<double>(hitsAllowed);
    const double leagueRuns =
        RunsOfALine(leagueHits, doublesAHit * leagueHits, triplesAHit * leagueHits, static_cast<double>(homeRunsAllowed),
                    static_cast<double>(walksAllowed), static_cast<double>(outsPitched));
    if (leagueRuns <= 0) return 1;
    const double made = runs * leagueRuns / static_cast<double>(earnedRuns);
    auto runsAt = [&](double share) {
        return RunsOfALine(hits, share * doublesAHit * hits, share * triplesAHit * hits, homeRuns, walks, outs);
    };
    double low = kFewestExtraBases, high = kMostExtraBases;
    if (runsAt(low) >= made) return low;
    if (runsAt(high) <= made) return high;
    for (int step = 0; step < 40; ++step) {
        const double middle = (low + high) / 2;
        (runsAt(middle) < made ? low : high) = middle;
    }
    return (low + high) / 2;
}

namespace {

// A replayed pitcher's share of his league's doubles and triples a hit,
// moved by as much as the mean of the year's men's stands off 1: the shares
// are held unevenly at the fewest and the most (in most years more men at
// the fewest), and their mean stands a few hundredths off 1, which would
// have the league allow as many more or fewer doubles and triples than it
// hit. Moved, not scaled, so that the staffs stand as far apart in extra
// bases as their earned runs tell. 1 where the year is not replayed.
double ExtraBaseShare(const CSeasonPitching& s) {
    const CLeagueSeason& league = g_importLeagueSeason;
    if (!league.replayed || league.meanExtraBaseShare <= 0) return 1;
    return std::max(0.0, league.ExtraBaseShareOf(s.m_hits, s.m_homeRuns, s.m_walks, 3.0 * s.m_innings + s.m_thirds,
                                                 s.m_earnedRuns) - league.meanExtraBaseShare + 1);
}

// ---- Batting blocks ---------------------------------------------------------

// A season too small to measure: averages from steps of the real ones, the
// rest from bands (fixed low values for a pitcher).
void SmallSeasonBatting(CPlayer* p) {
    const bool pitcher = p->m_isPitcher != 0;
    const double left = p->m_referenceBattingVsLeft.m_average;
    const double right = p->m_referenceBattingVsRight.m_average;
    const double share = MeasuredShare(p);
    const double avgLeft =
        AverageTowardLeague(left > .300 ? .300 : left > .270 ? .270 : left > .230 ? .240 : pitcher ? .080 : .200, share);
    const double avgRight = AverageTowardLeague(right > .300 ? .300 : right > .270 ? .270 : pitcher ? .050 : .200, share);
    CBattingLine* blocks = p->m_battingRatings;
    blocks[CPlayer::RATINGS_VS_LEFT].m_average = avgLeft;
    blocks[CPlayer::RATINGS_VS_RIGHT].m_average = avgRight;
    blocks[CPlayer::RATINGS_OVERALL].m_average = (2 * avgRight + avgLeft) / 3;
    // The bands are drawn all the same, so that the numbers drawn after them
    // stay as they were.
    const CLeagueSeason& league = g_importLeagueSeason;
    const int doubles = pitcher ? 10 : CountTowardLeague(RandomInt(19) + 10, league.doubles, share);
    const int triples = pitcher ? 1 : CountTowardLeague(RandomInt(3) + 1, league.triples, share);
    const int homeRuns = pitcher ? HomeRunsOfTheLeague(2) : CountTowardLeague(RandomInt(14) + 2, league.homeRuns, share);
    const int walks = pitcher ? 10 : CountTowardLeague(RandomInt(40) + 10, league.walks, share);
    const int strikeouts = pitcher ? 220 : CountTowardLeague(RandomInt(30) + 90, league.strikeouts, share);
    for (int b = 0; b < 3; ++b) {
        Store(blocks[b].m_doubles, doubles);
        Store(blocks[b].m_triples, triples);
        Store(blocks[b].m_homeRuns, homeRuns);
        Store(blocks[b].m_walks, walks);
        Store(blocks[b].m_strikeouts, strikeouts);
    }
}

// A split of at most so many at-bats measures nothing: its average is drawn
// again, its counts floored. In a replayed year a split is his season's
// own line shared out (the databases keep no splits), and the man bats
// about the at-bats he had: a bench man of 45 at-bats and .133 was rated
// .231 on splits drawn again in bands of .200 and up, and the doubles of
// his split of 15 at-bats were the floor's.
bool SplitMeasures(const CBattingLine& split, int fewest) {
    return split.m_atBats > fewest || (g_importLeagueSeason.replayed && split.m_atBats > 0);
}

// A batter's split average measured on fewer than 40 at-bats is drawn again
// in a band by its size.
double RedrawAverage(double average, double middleStep) {
    if (average > .300) return RandomAverage(20, 280);
    if (average > middleStep) return RandomAverage(20, 250);
    return RandomAverage(40, 200);
}

// A batter's split average, drawn again under 40 at-bats where the split
// measures nothing. A replayed year's band is drawn all the same, so that
// the numbers drawn after it stay as they were.
double SplitAverage(const CBattingLine& split, double middleStep) {
    if (split.m_atBats >= 40) return split.m_average;
    const double drawn = RedrawAverage(split.m_average, middleStep);
    return SplitMeasures(split, 39) ? split.m_average : drawn;
}

// One of 2B, 3B, HR and SO for both splits and the overall block.
// The databases keep no splits: the import shares each count of a season
// out to its splits, a whole count to each. The split holds his season's
// rate, not its rounded count's: a man's one home run of a season falls
// whole to the side of two thirds of his at-bats, which would hit half again
// his rate there and none on the other side. A split whose count is not
// that share (one made otherwise) is measured as it stands.
template <class Count, class SeasonCount>
int SplitRate(const Count& split, int splitAtBats, const SeasonCount& season, int seasonAtBats,
              int (*per550)(int, int)) {
    const bool sharedOut = seasonAtBats > 0 &&
                           split == RoundHalfUp(static_cast<double>(season) / seasonAtBats * splitAtBats);
    return sharedOut ? per550(season, seasonAtBats) : per550(split, splitAtBats);
}

template <class F, class G>
void MeasuredRating(CPlayer* p, F CBattingLine::*field, G CSeasonBatting::*seasonField,
                    long long CLeagueSeason::*leagueCount, double CLeagueSeason::CBestRates::*best, bool most, int cap,
                    int floor, int (*per550)(int, int)) {
    const CBattingLine* reference[2] = {&p->m_referenceBattingVsLeft, &p->m_referenceBattingVsRight};
    const CSeasonBatting& season = p->m_referenceBatting;
    const double share = MeasuredShare(p);
    int values[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const CBattingLine& split = *reference[i];
        if (SplitMeasures(split, 20))
            values[i] = SplitRate(split.*field, split.m_atBats, season.*seasonField, season.m_atBats, per550);
        if (values[i] > cap) values[i] = cap;
        if (values[i] == 0) values[i] = floor;
        values[i] = CountTowardLeague(values[i], g_importLeagueSeason.*leagueCount, share);
        if (HeldToTheQualifiers(p)) values[i] = NoBetterThan(values[i], g_importLeagueSeason.bestBatting.*best, most);
    }
    Store(p->m_battingRatings[CPlayer::RATINGS_VS_LEFT].*field, values[0]);
    Store(p->m_battingRatings[CPlayer::RATINGS_VS_RIGHT].*field, values[1]);
    Store(p->m_battingRatings[CPlayer::RATINGS_OVERALL].*field, OverallOf(values[0], values[1]));
}

void MeasuredSeasonBatting(CPlayer* p) {
    const bool pitcher = p->m_isPitcher != 0;
    const CSeasonBatting& season = p->m_referenceBatting;
    const CBattingLine& refLeft = p->m_referenceBattingVsLeft;
    const CBattingLine& refRight = p->m_referenceBattingVsRight;
    double avgRight = refRight.m_average;
    double avgLeft = refLeft.m_average;
    if (!pitcher) avgRight = SplitAverage(refRight, .260);
    if (!pitcher) avgLeft = SplitAverage(refLeft, .250);
    if (avgRight > .450) avgRight = .450;
    if (avgLeft > .450) avgLeft = .450;
    const double share = MeasuredShare(p);
    avgRight = AverageTowardLeague(avgRight, share);
    avgLeft = AverageTowardLeague(avgLeft, share);
    const bool held = HeldToTheQualifiers(p);
    const CLeagueSeason::CBestRates& best = g_importLeagueSeason.bestBatting;
    if (held) avgRight = std::min(avgRight, best.average), avgLeft = std::min(avgLeft, best.average);
    double overall = (2 * avgRight + avgLeft) / 3;
    if (overall > .450) overall = .450;
    // A pitcher's lucky season at bat is not kept in the splits; the overall
    // block keeps the mix of what he really hit.
    if (pitcher && avgRight > .300) avgRight = .270;
    if (pitcher && avgLeft > .300) avgLeft = .270;
    CBattingLine* blocks = p->m_battingRatings;
    blocks[CPlayer::RATINGS_OVERALL].m_average = overall;
    blocks[CPlayer::RATINGS_VS_LEFT].m_average = avgLeft;
    blocks[CPlayer::RATINGS_VS_RIGHT].m_average = avgRight;

    MeasuredRating(p, &CBattingLine::m_doubles, &CSeasonBatting::m_doubles, &CLeagueSeason::doubles,
                  &CLeagueSeason::CBestRates::doubles, true, 50, 10, Per550);
    MeasuredRating(p, &CBattingLine::m_triples, &CSeasonBatting::m_triples, &CLeagueSeason::triples,
                  &CLeagueSeason::CBestRates::triples, true, 20, 1,
                   Times550Per);
    MeasuredRating(p, &CBattingLine::m_homeRuns, &CSeasonBatting::m_homeRuns, &CLeagueSeason::homeRuns,
                  &CLeagueSeason::CBestRates::homeRuns, true, 90,
                   HomeRunsOfTheLeague(1), Times550Per);
    MeasuredRating(p, &CBattingLine::m_strikeouts, &CSeasonBatting::m_strikeouts, &CLeagueSeason::strikeouts,
                  &CLeagueSeason::CBestRates::strikeouts, false, 160,
                   100, Per550);

    // Walks without the intentional ones, which say more about the hitters
    // behind him. A split can have fewer walks than the season's intentional
    // ones: that is no walks, not a negative count.
    const CBattingLine* reference[2] = {&refLeft, &refRight};
    int walks[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const CBattingLine& split = *reference[i];
        if (SplitMeasures(split, 20) && split.m_walks > 0)
            walks[i] = RoundHalfUp(static_cast<double>(split.m_walks) / split.m_atBats * 550 -
                                   static_cast<double>(season.m_intentionalWalks) / season.m_atBats * 550);
        if (walks[i] < 0) walks[i] = 0;
        if (walks[i] > 180) walks[i] = 180;
        if (walks[i] == 0) walks[i] = 30;
        walks[i] = CountTowardLeague(walks[i], g_importLeagueSeason.walks, share);
        if (held) walks[i] = NoBetterThan(walks[i], best.walks, true);
    }
    Store(blocks[CPlayer::RATINGS_VS_LEFT].m_walks, walks[0]);
    Store(blocks[CPlayer::RATINGS_VS_RIGHT].m_walks, walks[1]);
    Store(blocks[CPlayer::RATINGS_OVERALL].m_walks, OverallOf(walks[0], walks[1]));

    int hitByPitch = Per550(season.m_hitByPitch, season.m_atBats);
    if (hitByPitch > 20) hitByPitch = 30;
    if (hitByPitch == 0) hitByPitch = 1;
    for (int b = 0; b < 3; ++b) Store(blocks[b].m_hitByPitch, hitByPitch);
}

// ---- Pitching blocks --------------------------------------------------------

void SetPitchingBlocks(CPlayer* p, double average, int doubles, int triples, int homeRuns, int walks, int strikeouts) {
    for (CPitchingLine& block : p->m_pitchingRatings) {
        block.m_averageAgainst = average;
        Store(block.m_doubles, doubles);
        Store(block.m_triples, triples);
        Store(block.m_homeRuns, homeRuns);
        Store(block.m_walks, walks);
        Store(block.m_strikeouts, strikeouts);
    }
}

void SmallSeasonPitching(CPlayer* p) {
    double average = RandomAverage(100, 280);
    int homeRuns = RandomInt(10) + 20;
    int walks = RandomInt(20) + 50;
    int strikeouts = RandomInt(40) + 50;
    int doubles = 30;
    int triples = 10;
    const CLeagueSeason& league = g_importLeagueSeason;
    if (league.IsKnown()) {
        // As much worse than his league as the band is than its own: a
        // dead-ball pitcher of a few innings gives up dead-ball home runs.
        average = RoundHalfUp(average * PerAtBat(league.hits) / kBandAverage * 1000) / 1000.0;
        if (average > .450) average = .450;
        if (average < .100) average = .100;
        homeRuns = InLeague(homeRuns, league.homeRuns, kBandHomeRunsPerAtBat);
        walks = InLeague(walks, league.walks, kBandWalksPerAtBat);
        strikeouts = InLeague(strikeouts, league.strikeouts, kBandStrikeoutsPerAtBat);
        doubles = RoundHalfUp(OfHitsAllowed(average, league.doubles));
        triples = RoundHalfUp(OfHitsAllowed(average, league.triples));
    }
    SetPitchingBlocks(p, average, doubles, triples, homeRuns, walks, strikeouts);
}

// A year whose batting lines count the intentional walks has pitching lines
// that hold them among the rest: the databases keep no count of a
// pitcher's. Its replay's managers walk men on purpose on top of what a
// pitcher's rating gives (by the batter's real ones, where first base is
// open with a man on second or third), and the matchup plays his rating at
// the level of the league's other walks, the batters' ratings leaving their
// intentional ones out. Kept whole, a pitcher's walks stood as far from the
// league's as his line's at the level of the other walks alone, and the
// intentional ones came about alike to every staff on top (one walk in
// nine in a National League of 1961 or 1987): the clubs' walks allowed
// followed their real ones at a slope of 0.88 (1961 at 162 games, 40
// seeds). His rating leaves out the intentional walks his runners would
// have brought at the league's rate a runner (hits and walks) and is taken
// onto the level of the other walks, so that his league's pitchers
// together keep their walks and each stands as far from it as his line
// did. A year that kept no count, and a league not replayed, keep his
// walks as they were.
double WalksLeavingOutIntentional(double walks, double runners) {
    const CLeagueSeason& league = g_importLeagueSeason;
    const double intentional = static_cast<double>(league.intentionalWalks), all = static_cast<double>(league.walks);
    if (!league.replayed || intentional <= 0 || all <= intentional || league.hits <= 0) return walks;
    const double aRunner = intentional / (static_cast<double>(league.hits) + all);
    return std::max(0.0, walks - runners * aRunner) * all / (all - intentional);
}

void MeasuredSplitPitching(CPlayer* p, const CPitchingLine& split, CPitchingLine& block) {
    const CSeasonPitching& season = p->m_referencePitching;
    const int innings = season.m_innings;
    const int atBats = split.m_atBatsAgainst;
    double average = split.m_averageAgainst;
    if (average > .450) average = .450;
    if (average < .100) average = .100;
    const double share = PitchedShare(p);
    average = AverageTowardLeague(average, share);
    const bool held = PitchingHeldToTheQualifiers(p);
    const CLeagueSeason::CBestRates& best = BestRatesOfHisWork(p);
    if (held) average = std::max(average, best.average);
    block.m_averageAgainst = average;
    // The doubles and triples of his hits are his league's, as many more or
    // fewer as his earned runs tell (ExtraBaseShare); the triples keep the
    // band's spread of two thirds to four thirds of their count.
    const CLeagueSeason& league = g_importLeagueSeason;
    const double extraBases = ExtraBaseShare(season);
    if (block.m_doubles == 0)
        Store(block.m_doubles, league.IsKnown() ? RoundHalfUp(OfHitsAllowed(average, league.doubles) * extraBases) : 26);
    if (block.m_triples == 0) {
        const int band = RandomInt(3) + 1;
        Store(block.m_triples,
              league.IsKnown() ? RoundHalfUp(OfHitsAllowed(average, league.triples) * band / 3 * extraBases) : band);
    }
    int homeRuns = block.m_homeRuns;
    int strikeouts = block.m_strikeouts;
    int walks = block.m_walks;
    if (atBats > 20) {
        homeRuns = SplitRate(split.m_homeRuns, atBats, season.m_homeRuns, season.m_atBatsAgainst, Times550Per);
        strikeouts = Per550(split.m_strikeouts, atBats);
        walks = RoundHalfUp(static_cast<double>(split.m_walks) / atBats * 550 -
                            static_cast<double>(season.m_intentionalWalks) / season.m_atBatsAgainst * 550);
        if (season.m_intentionalWalks == 0) {
            const double runners = static_cast<double>(split.m_hits + split.m_walks) / atBats * 550;
            walks = RoundHalfUp(WalksLeavingOutIntentional(static_cast<double>(split.m_walks) / atBats * 550, runners));
        }
    }
    // A replayed man's split of none measured is none, not the stand-in of
    // a split without a count: a walk in forty innings falls whole to one
    // side, which would make the other as wild as the league's wildest.
    const bool measured = league.replayed && atBats > 20;
    if (homeRuns > 70) homeRuns = 70;
    // Too few innings to say he allows none: the stand-in, a third of the
    // late 1990s' rate, moves with the year's league.
    if (homeRuns == 0 && innings < 50) homeRuns = league.IsKnown() ? InLeague(10, league.homeRuns, kBandHomeRunsPerAtBat) : 10;
    if (strikeouts == 0 && !measured) strikeouts = 100;
    if (walks < 0) walks = 0;
    if (walks == 0 && !measured) walks = 80;
    homeRuns = CountTowardLeague(homeRuns, league.homeRuns, share);
    strikeouts = CountTowardLeague(strikeouts, league.strikeouts, share);
    walks = CountTowardLeague(walks, league.walks, share);
    if (held) {
        homeRuns = NoBetterThan(homeRuns, best.homeRuns, false);
        strikeouts = NoBetterThan(strikeouts, best.strikeouts, true);
        walks = NoBetterThan(walks, best.walks, false);
    }
    Store(block.m_homeRuns, homeRuns);
    Store(block.m_strikeouts, strikeouts);
    Store(block.m_walks, walks);
}

void MeasuredSeasonPitching(CPlayer* p) {
    CPitchingLine& overall = p->m_pitchingRatings[CPlayer::RATINGS_OVERALL];
    CPitchingLine& left = p->m_pitchingRatings[CPlayer::RATINGS_VS_LEFT];
    CPitchingLine& right = p->m_pitchingRatings[CPlayer::RATINGS_VS_RIGHT];
    MeasuredSplitPitching(p, p->m_referencePitchingVsLeft, left);
    MeasuredSplitPitching(p, p->m_referencePitchingVsRight, right);
    if (left.m_hitBatsmen == 0) left.m_hitBatsmen = 4;
    if (left.m_wildPitches == 0) left.m_wildPitches = 4;
    if (left.m_balks == 0) left.m_balks = 1;
    for (CPitchingLine* block : {&overall, &right}) {
        block->m_hitBatsmen = left.m_hitBatsmen;
        block->m_wildPitches = left.m_wildPitches;
        block->m_balks = left.m_balks;
    }
    // The overall block is what his levels and grades are read from: a
    // pitcher imported without one would rate as the best there is. Unless
    // the rookie import set it from his career, it is the splits' mix.
    if (overall.m_averageAgainst == 0.0) {
        overall.m_averageAgainst = (left.m_averageAgainst + 2 * right.m_averageAgainst) / 3;
        Store(overall.m_doubles, OverallOf(left.m_doubles, right.m_doubles));
        Store(overall.m_triples, OverallOf(left.m_triples, right.m_triples));
        Store(overall.m_homeRuns, OverallOf(left.m_homeRuns, right.m_homeRuns));
        Store(overall.m_walks, OverallOf(left.m_walks, right.m_walks));
        Store(overall.m_strikeouts, OverallOf(left.m_strikeouts, right.m_strikeouts));
    }
}

// ---- Secondary ratings ------------------------------------------------------

namespace {

// A starter's stamina by his innings a start, and three in relief where he
// also relieved.
void RateStarterStamina(CPlayer* p, int games, int starts, double perStart) {
    if (games - starts > 0) p->m_relieverStamina = 3;
    p->m_starterStamina = perStart < 5.0 ? 1 : perStart <= 5.5 ? 2 : perStart < 6.5 ? 3 : perStart < 7.3 ? 4 : 5;
}

}  // namespace

void PitcherSecondaryRatings(CPlayer* p) {
    const CSeasonPitching& s = p->m_referencePitching;
    const int games = s.m_games;
    const int starts = s.m_gamesStarted;
    const int innings = s.m_innings;
    p->m_mostWalksAllowedInGame = static_cast<uint8_t>(RandomInt(3) + 5);
    p->m_mostHitsInGame = 2;
    p->m_mostRunsInGame = 2;
    p->m_mostHomeRunsInGame = 1;
    p->m_mostRbiInGame = 2;
    p->m_careerLongestHittingStreak = 5;
    p->m_careerLongestWinningStreak = static_cast<uint8_t>(RandomInt(2) + 5);
    p->m_careerLongestLosingStreak = static_cast<uint8_t>(RandomInt(2) + 5);
    p->m_position = 1;

    if (games > 0)
        p->m_pitcherRole = !RelievedMost(games, starts) ? 1 : s.m_saves > 10 ? 3 : 2;
    else
        p->m_pitcherRole = 2;
    const bool starter = p->m_pitcherRole == 1;
    if ((starter && starts > 9) || (!starter && innings > 24)) p->m_realLifeRegular = 1;

    p->m_mostStrikeoutsInGame = static_cast<uint8_t>(starter ? RandomInt(4) + 7 : RandomInt(2) + 3);
    p->m_mostHitsAllowedInGame = static_cast<uint8_t>(RandomInt(3) + 10);
    p->TakeRolloverSnapshots();

    p->m_groundballPct = 57;
    p->m_holdRunners = 3;
    if (p->m_throws == 'L' && CoinFlip()) ++p->m_holdRunners;
    if (p->m_throws == 'R' && CoinFlip()) ++p->m_holdRunners;

    // His relief games take the innings of his line his starts did not.
    const double perStart =
        g_importLeagueSeason.InningsPerStart(games, starts, s.m_completeGames, innings + s.m_thirds / 3.0);
    p->m_referencePitching.m_inningsPerStart = perStart;
    if (starter) {
        RateStarterStamina(p, games, starts, perStart);
    } else {
        p->m_relieverStamina = 2;
        if (innings > 0) {
            // Innings without a game counted count as a long outing.
            const double perGame = games > 0 ? static_cast<double>(innings) / games : 1e9;
            p->m_relieverStamina = perGame < 0.8 ? 1 : perGame < 1.0 ? 2 : perGame < 1.3 ? 3 : perGame < 1.8 ? 4 : 5;
        }
        if (starts > 0) p->m_starterStamina = 1;
    }

    p->m_speed = 1;
    p->m_stealing = 1;
    p->m_buntForHit = 1;
    const int sacrifices = p->m_referenceBatting.m_sacrificeHits;
    p->m_sacrificeBunt = sacrifices > 10 ? 5 : sacrifices > 6 ? 4 : sacrifices > 3 ? 3 : 2;
}

// The share of his tries to steal that a runner of the speed scale below
// makes good on: four in five. At that the leagues of the years that counted
// the runners caught and of those that did not steal within a tenth of their
// lines.
constexpr double kScaleSuccess = .8;

// The steps of a time on first his tries to steal are kept in (one byte, 0
// for a man not rated by them).
constexpr double kStealTriesSteps = 200;

// The tries at his league's share of them that a runner's own are taken
// with.
constexpr double kStealSuccessTries = 5;

// In a league that kept no count of the caught, the share of his tries a
// runner made good on, read off his pace: his steals a time on first against
// his league's. In the leagues that did count them (1912-1960, 3,928 men who
// stole) the runners who went most often made good most often: the log-odds
// of a runner's share stood kStealShareAtPace off his league's at the
// league's pace, and kStealSharePerDoubling higher for each doubling of it
// (in a league of 57 %: 45 % at half its pace, 55 % at it, 64 % at twice).
// The league's share is the nearest counted year's (eraCaughtShare), as
// every runner's was taken to be before; without a pace to read it stands.
constexpr double kStealShareAtPace = -.09;
constexpr double kStealSharePerDoubling = .38;
// The doublings of the pace counted either way.
constexpr double kStealPaceDoublings = 4;

double ShareOfTriesByPace(int steals, int timesOnFirst, const CLeagueSeason& league) {
    const double eraShare = 1 - league.eraCaughtShare;
    const long long leagueTimesOnFirst =
        league.hits - league.doubles - league.triples - league.homeRuns + league.walks + league.hitByPitch;
    if (steals <= 0 || league.stolenBases <= 0 || leagueTimesOnFirst <= 0 || eraShare <= 0 || eraShare >= 1)
        return eraShare;
    const double leaguePace = static_cast<double>(league.stolenBases) / leagueTimesOnFirst;
    const double doublings = timesOnFirst > 0 ? std::log2(steals / (leaguePace * timesOnFirst)) : kStealPaceDoublings;
    const double logOdds = std::log(eraShare / (1 - eraShare)) + kStealShareAtPace +
                           kStealSharePerDoubling * std::clamp(doublings, -kStealPaceDoublings, kStealPaceDoublings);
    return 1 / (1 + std::exp(-logOdds));
}

// A runner's tries to steal on a line and the share of them he made good
// on, by which his speed and stealing are rated (RateRunning).
struct RunningOfLine {
    int timesOnFirst = 0;
    double success = 0, tries = 0;
    bool caughtCounted = true;
};

RunningOfLine RateRunning(CPlayer* p, const CSeasonBatting& s) {
    // His speed sets how often he runs, his stealing how often he makes it.
    // The speed scale counts the steals of a runner who makes good on
    // kScaleSuccess of his tries, so a man is rated for the steals his tries
    // (his steals and the times he was caught) would make at that: one
    // caught as often as the runners of 1912's American League (43 % of
    // their tries) ran more often than his steals say. A league that kept no
    // count of the caught (its lines hold none) leaves his tries unknown: he
    // made good on the share a runner of his pace made good on in the
    // nearest year that counted them (ShareOfTriesByPace), so his steals
    // were that share of his tries, and he ran and was caught as often as
    // such a runner, not as a perfect thief of no runner caught.
    const CLeagueSeason& league = g_importLeagueSeason;
    const bool caughtCounted = !league.IsKnown() || league.caughtStealing > 0;
    // His times on first on his own (a single, a walk, a pitch that hit
    // him), the chances to steal second his tries are counted against.
    const int timesOnFirst = s.m_hits - s.m_doubles - s.m_triples - s.m_homeRuns + s.m_walks + s.m_hitByPitch;
    const double success = caughtCounted || league.eraCaughtShare <= 0
                               ? kScaleSuccess
                               : ShareOfTriesByPace(s.m_stolenBases, timesOnFirst, league);
    const double tries = caughtCounted ? s.m_stolenBases + s.m_caughtStealing : s.m_stolenBases / success;
    const double made = kScaleSuccess * tries;
    // Steals per 550 at-bats; steals without an at-bat (a pinch runner) are
    // the fastest there is.
    const double steals = s.m_atBats > 0 ? made * 550 / s.m_atBats : made > 0 ? 1e9 : 0;
    p->m_speed = steals > 40 ? 5 : steals > 25 ? 4 : steals > 12 ? 3 : steals > 5 ? 2 : 1;
    p->m_stealing = 1;
    if (s.m_stolenBases > 2) {
        const double rate = caughtCounted ? s.m_stolenBases / tries : success;
        p->m_stealing = rate > 0.85 ? 5 : rate > 0.7 ? 4 : rate > 0.6 ? 3 : rate >= 0.5 ? 2 : 1;
    }
    return {timesOnFirst, success, tries, caughtCounted};
}

namespace {

// His tries to steal a time on first, kept in its byte; tries without such a
// time (a pinch runner's) are the most there are.
void KeepStealTries(CPlayer* p, double timesOnFirst, double tries) {
    const double perTime = timesOnFirst > 0 ? tries / timesOnFirst : tries > 0 ? 1e9 : 0;
    p->m_realStealTries = static_cast<uint8_t>(1 + std::min(254.0, std::round(kStealTriesSteps * perTime)));
}

}  // namespace

void BatterSecondaryRatings(CPlayer* p) {
    const CSeasonBatting& s = p->m_referenceBatting;
    const double average = p->m_battingRatings[CPlayer::RATINGS_OVERALL].m_average;
    const int age = p->m_age;
    if (average > .310 && age > 23)
        p->m_mostHitsInGame = static_cast<uint8_t>(RandomInt(2) + 3);
    else if (average > .270 && age > 25)
        p->m_mostHitsInGame = 4;
    else
        p->m_mostHitsInGame = 3;
    int rbi = RandomInt(2) + 2;
    if (s.m_rbi > 80) rbi = RandomInt(2) + 3;
    if (s.m_rbi > 100) rbi = RandomInt(2) + 4;
    if (s.m_rbi > 110) rbi = RandomInt(4) + 4;
    p->m_mostRbiInGame = static_cast<uint8_t>(rbi);
    int homeRuns = 1;
    if (s.m_homeRuns > 20) homeRuns = 2;
    if (s.m_homeRuns > 30) homeRuns = RandomInt(2) + 1;
    if (s.m_homeRuns > 40) homeRuns = 3;
    p->m_mostHomeRunsInGame = static_cast<uint8_t>(homeRuns);
    p->m_mostStrikeoutsInGame = 3;
    p->m_mostRunsInGame = static_cast<uint8_t>(RandomInt(2) + 2);
    p->m_careerLongestHittingStreak = static_cast<uint8_t>(RandomInt(4) + 8);
    p->TakeRolloverSnapshots();

    if (p->m_position == 2) {
        p->m_catcherArm = kReplayedCatcherArm;
        p->m_passedBalls = 4;
    } else if (p->m_position > 6) {
        p->m_outfieldArm = static_cast<uint8_t>(RandomInt(5));
    }
    if (s.m_plateAppearances >= 300) p->m_realLifeRegular = 1;
    p->m_sacrificeBunt = s.m_sacrificeHits > 10 ? 5 : s.m_sacrificeHits > 6 ? 4 : 3;

    const CLeagueSeason& league = g_importLeagueSeason;
    const auto [timesOnFirst, success, tries, caughtCounted] = RateRunning(p, s);
    // His tries a time he reached first on his own, by which a replay
    // club's manager sends him: the speed scale stops at five, below the
    // runners who tried on most of their times on first. Tries without such
    // a time (a pinch runner's) are the most there are.
    KeepStealTries(p, timesOnFirst, tries);
    // The share of his tries he made good on, by which a replay's steal
    // plays out: his stealing grade stands for a band of shares and plays
    // its low end (a runner of 84 % made good on 72 % of his tries), which
    // left its fastest clubs a tenth of their steals short. A few tries say
    // little, so his share is taken with kStealSuccessTries more at the
    // league's; in a league that kept no count of the caught it is the
    // share of a runner of his pace.
    p->m_realStealSuccess = 0;
    if (league.IsKnown() && league.stolenBases > 0 && tries > 0) {
        double share = success;
        if (caughtCounted) {
            const double leagueShare =
                static_cast<double>(league.stolenBases) / (league.stolenBases + league.caughtStealing);
            share = (s.m_stolenBases + kStealSuccessTries * leagueShare) / (tries + kStealSuccessTries);
        }
        if (caughtCounted || league.eraCaughtShare > 0)
            p->m_realStealSuccess = static_cast<uint8_t>(1 + std::clamp(RoundHalfUp(100 * share), 0, 100));
    }
    p->m_buntForHit = 1;
    if (p->m_speed > 3) p->m_buntForHit = static_cast<uint8_t>(CoinFlip() ? RandomInt(2) + 3 : RandomInt(2) + 1);
}

// A position's fielding percentage from his line there; a line of no
// chances in a year whose fielding is not known measures nothing, and the
// percentage the fielding lines gave him (the default of a man with none)
// stands.
void SetFieldingPct(CPlayer* p, int position, double rating) {
    if (rating > 0) p->m_positionFieldingPct[position] = rating;
}

// The line of his year that stands for a fielding position 2..9: his own
// there; at an outfield spot without one, a line of centre field where he
// has none of left or right, which a database that keeps one line for the
// whole outfield fills.
const CFieldingLine* StandingLine(const CPlayer* p, int position) {
    const CFieldingLine* lines = p->m_referenceFielding;
    if (lines[position].m_games > 0) return &lines[position];
    const bool wholeOutfield = position >= 7 && lines[7].m_games == 0 && lines[9].m_games == 0 && lines[8].m_games > 0;
    return wholeOutfield ? &lines[8] : nullptr;
}

// A replayed man's range wherever he played is the average one, which turns
// no hit into an out and no out into a hit: the balls his club's fielders
// reached in his year are in its pitchers' real lines already, and a range
// drawn at random gave each club a defence of chance on top of them (in a
// 1908 replay Pittsburgh's staff, rated to allow .225, allowed .256). The
// draw is still made, so that every later draw of the import is as it was.
constexpr uint8_t kAverageRange = 3;
uint8_t ReplayedRange() {
    RandomInt(5);
    return kAverageRange;
}

// A replayed man's outfield arm is his line's: the grade at which the game's
// throws give his outfield assists a game. The game's outfielders throw out
// about 0.019 runners more an outfield game for each grade of arm, in the
// dead-ball years as in the late ones (1902 and 1987 replayed with every arm
// at one and at five), and a line of few games is taken with
// kArmGamesAtTheMiddle more at the middle grade's. Drawn at random, the arms
// stood at the middle grade in every year: the dead-ball outfielders, whose
// lines threw out 0.13 runners a game, threw out under half of them, and
// their runners scored more than the real ones. His assists are taken over
// the runners his club's pitchers let on base against the league's
// (CLeagueSeason::clubRunners): a club of a weak staff gave its outfielders
// more runners to throw out, and the game gives them as many again in play;
// read a game alone, their arms stood the stronger for it, and the clubs'
// runs allowed flattened against their staffs' lines (1961, twenty seeds:
// slope 0.95 to 0.88). A man of no outfield line keeps the arm he has.
constexpr double kOutfieldAssistsAGrade = .019;
constexpr double kArmGamesAtTheMiddle = 20;
constexpr int kMiddleArm = 3;
void RateOutfieldArm(CPlayer* p) {
    double games = 0, assists = 0;
    for (int position = 7; position <= 9; ++position) {
        games += p->m_referenceFielding[position].m_games;
        assists += p->m_referenceFielding[position].m_assists;
    }
    if (games <= 0) return;
    const double runners = g_importLeagueSeason.clubRunners;
    if (runners > 0) assists /= runners;
    const double aGame = (assists + kArmGamesAtTheMiddle * kMiddleArm * kOutfieldAssistsAGrade) / (games + kArmGamesAtTheMiddle);
    p->m_outfieldArm = static_cast<uint8_t>(std::clamp(RoundHalfUp(aGame / kOutfieldAssistsAGrade), 1, 5));
}

// A man is rated wherever he really played, not at his own position alone:
// a man of 61 games at second base and 73 at third can spell at second. Each
// position of a line of his year is rated by the rules of his own: the
// average range where he is not yet rated, and the fielding percentage of
// that line.
void RateWhereHeAlsoPlayed(CPlayer* p) {
    for (int position = 2; position <= 9; ++position) {
        const CFieldingLine* line = StandingLine(p, position);
        if (!line || position == p->m_position) continue;
        if (p->m_positionRatings[position] == 0) p->m_positionRatings[position] = ReplayedRange();
        SetFieldingPct(p, position, FieldingPctRating(*line, position));
    }
}

// The game's managers walk men intentionally on top of what a pitcher's
// rating gives: the rating is meant to hold his other walks, and the lines
// of a year that counts its intentional walks give them apart. A year that
// kept no count (the lines of its whole league hold none) counts every walk
// of his; the share a league gave intentionally in the years that count
// them (a tenth, 7 to 11 % from 1955 to 1992) is taken out of them.
constexpr double kIntentionalShare = .09;

// A replay of such a year keeps them all, and marks the man so: its
// managers walk nobody intentionally while he pitches (MayWalkIntentionally),
// as his line holds every walk he gave. Taken out of the pitchers alone, as
// the league's count, the intentional walks the managers gave on top went
// about as many to every club, and the clubs that walked least walked a
// tenth to a fifth more than their lines (1908), the most a few in a
// hundred. A league made before the mark keeps its ratings that leave them
// out, and its managers give them.
void LeaveOutUncountedIntentionalWalks(CPlayer* p) {
    const CLeagueSeason& league = g_importLeagueSeason;
    if (!league.IsKnown() || league.walks <= 0 || league.intentionalWalks > 0) return;
    if (league.replayed) {
        p->m_walksAllCounted = 1;
        return;
    }
    for (CPitchingLine& block : p->m_pitchingRatings)
        Store(block.m_walks, RoundHalfUp(block.m_walks * (1 - kIntentionalShare)));
}

}  // namespace

void DeriveRatingsFromStats(CPlayer* p) {
    p->m_walksAllCounted = 0;
    if (p->m_referenceBatting.m_atBats < 30)
        SmallSeasonBatting(p);
    else
        MeasuredSeasonBatting(p);

    if (!p->m_isPitcher) {
        SetPitchingBlocks(p, .400, 50, 10, 40, 130, 20);
    } else {
        if (p->m_referencePitching.m_innings < kFewestMeasuredInnings)
            SmallSeasonPitching(p);
        else
            MeasuredSeasonPitching(p);
        LeaveOutUncountedIntentionalWalks(p);
    }
}

CLeagueRates RatesPerAtBat(const CLeagueSeason& league) {
    if (league.atBats <= 0) return {};
    const double atBats = static_cast<double>(league.atBats);
    return {league.hits / atBats,    league.doubles / atBats, league.triples / atBats,
            league.homeRuns / atBats, league.walks / atBats,   league.strikeouts / atBats};
}

namespace {

// The factor a rate of one league (own) is moved by toward another's (to):
// by the square root, where the men of both sides move, or whole.
double Toward(double own, double to, bool whole) {
    if (own <= 0 || to <= 0) return 1;
    return whole ? to / own : std::sqrt(to / own);
}

// A whole count per 550 at-bats moved by a factor near one: rounded, a
// count of 0 to 7 would never move by 0.94, and a league of few home runs
// would keep its batters' real rate instead of its share of all the clubs'.
// The fraction is kept in a draw instead: the count goes up by one on that
// share of the men, so that a league's counts move by the factor on the
// whole.
// A factor of one (a year of one league) moves nothing and draws nothing.
int MovedCount(int count, double factor) {
    constexpr double kNothing = 1e-9;
    const double moved = count * factor;
    const int whole = static_cast<int>(moved + kNothing);
    const double fraction = moved - whole;
    if (fraction <= kNothing) return whole;
    return CrtRand() < fraction * (CRT_RAND_MAX + 1.0) ? whole + 1 : whole;
}

template <class Block, class Average>
void MoveBlock(Block& block, Average Block::*average, const CLeagueRates& own, const CLeagueRates& to, bool whole) {
    block.*average *= Toward(own.hits, to.hits, whole);
    Store(block.m_doubles, MovedCount(block.m_doubles, Toward(own.doubles, to.doubles, whole)));
    Store(block.m_triples, MovedCount(block.m_triples, Toward(own.triples, to.triples, whole)));
    Store(block.m_homeRuns, MovedCount(block.m_homeRuns, Toward(own.homeRuns, to.homeRuns, whole)));
    Store(block.m_walks, MovedCount(block.m_walks, Toward(own.walks, to.walks, whole)));
    Store(block.m_strikeouts, MovedCount(block.m_strikeouts, Toward(own.strikeouts, to.strikeouts, whole)));
}

void MoveRatings(CPlayer* p, const CLeagueRates& battedIn, const CLeagueRates& pitchedIn, const CLeagueRates& to,
                 bool whole) {
    for (CBattingLine& block : p->m_battingRatings) MoveBlock(block, &CBattingLine::m_average, battedIn, to, whole);
    // A batter's pitching blocks are a stand-in of no league.
    if (p->m_isPitcher)
        for (CPitchingLine& block : p->m_pitchingRatings)
            MoveBlock(block, &CPitchingLine::m_averageAgainst, pitchedIn, to, whole);
}

}  // namespace

void RateAmongAllClubs(CPlayer* p, const CLeagueRates& battedIn, const CLeagueRates& pitchedIn,
                       const CLeagueRates& all) {
    MoveRatings(p, battedIn, pitchedIn, all, false);
}

void RateAtTheLeaguesLevel(CPlayer* p, const CLeagueRates& year, const CLeagueRates& level) {
    MoveRatings(p, year, year, level, true);
}

namespace {

// The at-bats of a career that tell a man's running: a season's.
constexpr int kRunningAtBats = 600;

}  // namespace

void ForgetRunningOfAShortCareer(CPlayer* p, int year) {
    long long atBats = 0;
    for (const CBattingHistoryRow& row : p->m_battingHistory)
        if (!row.IsEmpty() && row.m_year <= year) atBats += row.m_atBats;
    if (atBats < kRunningAtBats) p->m_realStealTries = 0;
}

void RateRunningByCareer(CPlayer* p) {
    if (p->m_isPitcher) return;
    long long atBats = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, walks = 0, steals = 0, caught = 0;
    for (const CBattingHistoryRow& row : p->m_battingHistory) {
        if (row.IsEmpty()) continue;
        atBats += row.m_atBats, hits += row.m_hits, doubles += row.m_doubles, triples += row.m_triples;
        homeRuns += row.m_homeRuns, walks += row.m_walks, steals += row.m_stolenBases, caught += row.m_caughtStealing;
    }
    if (atBats <= 0) return;
    // The career's counts over a season's at-bats.
    constexpr int kAtBats = kRunningAtBats;
    const double scale = static_cast<double>(kAtBats) / atBats;
    auto count = [scale](long long c) { return static_cast<uint8_t>(std::min<long long>(255, std::llround(c * scale))); };
    CSeasonBatting line;
    line.m_atBats = kAtBats;
    line.m_hits = static_cast<uint16_t>(std::min<long long>(kAtBats, std::llround(hits * scale)));
    line.m_doubles = count(doubles), line.m_triples = count(triples), line.m_homeRuns = count(homeRuns);
    line.m_walks = count(walks), line.m_stolenBases = count(steals), line.m_caughtStealing = count(caught);
    const RunningOfLine running = RateRunning(p, line);
    // And his tries a time on first are his career's, by which a league
    // played on sends him past his grades (RunningPastHisGrades), not those
    // of his first season, often a few weeks (6 at-bats and 3 tries); a
    // career shorter than a season's at-bats tells too little of them.
    p->m_realStealTries = 0;
    if (atBats >= kAtBats) KeepStealTries(p, running.timesOnFirst, running.tries);
}

void RateStaminaByCareer(CPlayer* p, int starts) {
    if (!p->m_isPitcher) return;
    int games = 0, complete = 0;
    double innings = 0;
    for (const CPitchingHistoryRow& row : p->m_pitchingHistory) {
        if (row.IsEmpty()) continue;
        games += row.m_games, complete += row.m_completeGames;
        innings += row.m_innings + row.m_thirds / 3.0;
    }
    // A starter is a man of starts in more than two of five of his games,
    // as a season's line is read.
    if (games <= 0 || starts * 5 <= games * 2) return;
    p->m_pitcherRole = 1;
    RateStarterStamina(p, games, starts, g_importLeagueSeason.InningsPerStart(games, starts, complete, innings));
}

void DeriveSecondaryRatingsFromStats(CPlayer* p, uint8_t spreadOutfielders) {
    p->m_injuryProneness = 1;
    p->m_realLifeRegular = 0;
    p->m_realStealTries = 0;
    p->m_realStealSuccess = 0;
    if (p->m_isPitcher)
        PitcherSecondaryRatings(p);
    else
        BatterSecondaryRatings(p);
    RateOutfieldArm(p);

    const int position = p->m_position;
    if (position >= 0 && position < 7) {
        p->m_positionRatings[position] = ReplayedRange();
        SetFieldingPct(p, position, FieldingPctRating(p->m_referenceFielding[position], position));
    }
    if (position >= 7 && position <= 9) {
        // Every outfielder is rated at all three outfield spots, whether the
        // batting file names his own (left or right field) or only the
        // general outfield: a man rated nowhere in the outfield would be
        // started there as the worst fielder there is. Databases mostly keep
        // one fielding line for the whole outfield, which stands in for a
        // spot of his own that has none.
        const CFieldingLine& own = p->m_referenceFielding[position];
        const CFieldingLine& fielded = own.m_totalChances > 0 ? own : p->m_referenceFielding[8];
        int playsAt = position;
        if (spreadOutfielders == 1 && position == 8) {
            playsAt = g_nextOutfieldPosition >= 7 && g_nextOutfieldPosition <= 9 ? g_nextOutfieldPosition : 7;
            p->m_position = static_cast<int16_t>(playsAt);
            g_nextOutfieldPosition = playsAt == 9 ? 7 : playsAt + 1;
        }
        SetFieldingPct(p, playsAt, FieldingPctRating(fielded, playsAt));
        for (int outfield = 7; outfield <= 9; ++outfield) p->m_positionRatings[outfield] = ReplayedRange();
    }
    RateWhereHeAlsoPlayed(p);
    p->m_uniformNumber = static_cast<int16_t>(RandomInt(99));
}

double RealStealTriesATimeOnFirst(const CPlayer* p) {
    return p->m_realStealTries > 0 ? (p->m_realStealTries - 1) / kStealTriesSteps : -1;
}

int RealStealSuccessPct(const CPlayer* p) {
    // A byte past 101 is no share the import keeps (a damaged file): none.
    return p->m_realStealSuccess > 0 && p->m_realStealSuccess <= 101 ? p->m_realStealSuccess - 1 : -1;
}

bool RealSeasonMadeARegular(const CPlayer& p) {
    return p.m_referenceBatting.m_plateAppearances > 300 ||
           (p.m_pitcherRole == 1 && p.m_referencePitching.m_gamesStarted >= 10) ||
           (p.m_pitcherRole > 1 && p.m_referencePitching.m_innings > 24);
}
