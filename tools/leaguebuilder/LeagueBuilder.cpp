#include "tools/leaguebuilder/LeagueBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "data/Contracts.h"
#include "data/League.h"
#include "data/Park.h"
#include "data/Player.h"
#include "data/Schedule.h"
#include "data/Team.h"
#include "platform/crt/Random.h"
#include "platform/crt/SmallRandom.h"
#include "platform/files/Folder.h"
#include "players/Development.h"
#include "players/NameLists.h"
#include "players/PastSeasons.h"
#include "players/PlayerGeneration.h"
#include "records/RecordBook.h"
#include "season/ScheduleGenerator.h"
#include "team/NewClubFinances.h"
#include "ui/helpers/Helpers.h"

namespace {

// The builder's own generator, so that building a league never moves the
// game's random sequence and a seed always gives the same league.
class CBuilderRandom : public CSmallRandom {
public:
    explicit CBuilderRandom(unsigned seed) : CSmallRandom(seed, 0x9E3779B9u) {}
    double Real(double lo, double hi) { return lo + (hi - lo) * (Next() % 1000001) / 1000000.0; }
    bool Chance(int percent) { return Range(1, 100) <= percent; }
};

const char* const kFirstNames[] = {
    "Aaron", "Alan", "Andy", "Ben", "Bill", "Bobby", "Brad", "Brian", "Carl", "Chris", "Cliff", "Dale",
    "Dan", "Darren", "Dave", "Dennis", "Don", "Doug", "Ed", "Eric", "Frank", "Gary", "Glen", "Greg",
    "Hal", "Jack", "Jake", "Jason", "Jeff", "Jim", "Joe", "John", "Juan", "Keith", "Ken", "Kevin",
    "Larry", "Luis", "Mark", "Matt", "Mike", "Nate", "Neil", "Pat", "Paul", "Pedro", "Pete", "Phil",
    "Ramon", "Ray", "Rich", "Rick", "Rob", "Roger", "Ron", "Ryan", "Sam", "Scott", "Sean", "Steve",
    "Ted", "Terry", "Tim", "Todd", "Tom", "Tony", "Travis", "Troy", "Vic", "Wade", "Walt", "Wes",
};

const char* const kLastNames[] = {
    "Abbott", "Acosta", "Ainsley", "Baines", "Barlow", "Bennett", "Booker", "Brandt", "Burke", "Calder",
    "Carver", "Castro", "Chandler", "Colby", "Crane", "Dalton", "Decker", "Delgado", "Dorsey", "Drake",
    "Dunlap", "Ellis", "Emery", "Farrell", "Fenton", "Fischer", "Fowler", "Garland", "Gentry", "Gibbs",
    "Gomez", "Granger", "Hadley", "Harmon", "Hayes", "Hendricks", "Holt", "Hughes", "Ingram", "Jarvis",
    "Keller", "Kendall", "Kirby", "Lambert", "Landry", "Lowell", "Maddox", "Marsh", "Mercer", "Molina",
    "Morrow", "Nash", "Nolan", "Norris", "Ochoa", "Oakes", "Padilla", "Parker", "Pruitt", "Quinlan",
    "Ramsey", "Reyes", "Rhodes", "Rollins", "Russo", "Salinas", "Sawyer", "Shelton", "Slater", "Stroud",
    "Tate", "Thorne", "Tillman", "Underwood", "Vance", "Vega", "Wade", "Walsh", "Webber", "Whitaker",
    "Winslow", "Yates", "York", "Zamora",
};

struct CCityName {
    const char* city;
    const char* nickname;
    const char* abbreviation;
};

const CCityName kCities[] = {
    {"Ashford", "Foxes", "ASH"},      {"Bayport", "Mariners", "BAY"},  {"Brookfield", "Barons", "BRK"},
    {"Cedar Falls", "Rivermen", "CDR"}, {"Clearwater", "Herons", "CLW"}, {"Crestview", "Eagles", "CRV"},
    {"Dunmore", "Miners", "DUN"},     {"Eastport", "Clippers", "EPT"}, {"Fairhaven", "Pilots", "FHV"},
    {"Glenwood", "Stags", "GLW"},     {"Granite City", "Quarrymen", "GRC"}, {"Harbor City", "Sailors", "HBC"},
    {"Highland", "Scots", "HIG"},     {"Ironton", "Forgers", "IRN"},   {"Kingsbridge", "Royals", "KNG"},
    {"Lakeshore", "Waves", "LKS"},    {"Maple Grove", "Lumberjacks", "MPG"}, {"Millbrook", "Millers", "MIL"},
    {"New Bristol", "Admirals", "NBR"}, {"Northfield", "Blizzard", "NFD"}, {"Oakdale", "Acorns", "OAK"},
    {"Pine Bluff", "Rangers", "PNB"}, {"Port Haven", "Anchors", "PTH"}, {"Redstone", "Rockets", "RED"},
    {"Riverton", "Rapids", "RIV"},    {"Rock Springs", "Stallions", "RKS"}, {"Silver Lake", "Comets", "SLV"},
    {"Southport", "Pelicans", "SPT"}, {"Stonebridge", "Knights", "STB"}, {"Summit", "Peaks", "SUM"},
    {"Thornton", "Thunder", "THR"},   {"Union City", "Unions", "UNC"}, {"Valley Forge", "Patriots", "VFG"},
    {"Westfield", "Wranglers", "WFD"}, {"Whitehall", "Monarchs", "WHL"}, {"Willow Creek", "Owls", "WCK"},
    {"Windham", "Gales", "WIN"},      {"Yorkton", "Yeomen", "YRK"},
};

const char* const kMinorTowns[] = {
    "Alder", "Birch Hill", "Camden", "Dover", "Elk River", "Fulton", "Gates", "Hartley", "Ivy Bend",
    "Jasper", "Kent", "Linden", "Marion", "Newton", "Orville", "Preston", "Quincy", "Rutland",
    "Selby", "Trent", "Upton", "Vernon", "Wexford", "Yardley",
};

const char* const kManagers[] = {
    "Hank Broderick", "Lou Castellano", "Mel Harrigan", "Sal Benedetti", "Gus Whitfield", "Red Maloney",
    "Dutch Ostrander", "Buck Larrabee", "Walt Kessler", "Joe Ferrante", "Skip Donnelly", "Al Pemberton",
};

const char* const kParkWords[] = {"Field", "Park", "Stadium", "Grounds", "Ballpark"};

template <class T, size_t N>
constexpr int Count(const T (&)[N]) {
    return static_cast<int>(N);
}

const int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kOpeningDay = 93;  // early April

void DayToDate(int dayOfSeason, int& month, int& day) {
    month = 1;
    day = dayOfSeason;
    while (month < 12 && day > kMonthDays[month - 1]) day -= kMonthDays[month++ - 1];
}

uint8_t Byte(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }
uint16_t Word(int value) { return static_cast<uint16_t>(std::clamp(value, 0, 65535)); }

// Quality of a player by where he plays: 0 poor .. 1 star.
enum { LEVEL_REGULAR, LEVEL_BENCH, LEVEL_AAA, LEVEL_AA, LEVEL_A, LEVEL_FREE_AGENT };

double QualityFor(CBuilderRandom& rng, int level) {
    switch (level) {
        case LEVEL_REGULAR: return rng.Real(0.40, 1.0);
        case LEVEL_BENCH: return rng.Real(0.20, 0.65);
        case LEVEL_AAA: return rng.Real(0.20, 0.70);
        case LEVEL_AA: return rng.Real(0.10, 0.60);
        case LEVEL_A: return rng.Real(0.05, 0.50);
        default: return rng.Real(0.10, 0.55);
    }
}

// The ages a league keeps once its own drafts, development and retirements
// have run for years: the minors hold the men who wait on a call as well as
// the young ones (fewer of them among the pitchers, who reach the majors
// sooner), so that a new league does not grow older season by season.
int AgeFor(CBuilderRandom& rng, int level, bool pitcher) {
    switch (level) {
        case LEVEL_REGULAR: return rng.Range(22, 37);
        case LEVEL_BENCH: return rng.Range(23, 38);
        case LEVEL_AAA: return rng.Range(22, 36);
        case LEVEL_AA: return pitcher ? rng.Range(20, 32) : rng.Range(21, 35);
        case LEVEL_A: return pitcher ? rng.Range(18, 31) : rng.Range(19, 33);
        default: return rng.Range(25, 36);
    }
}

void FinishBattingLine(CBattingLine& line) {
    line.m_plateAppearances = Word(line.m_atBats + line.m_walks + line.m_hitByPitch);
    int singles = line.m_hits - line.m_doubles - line.m_triples - line.m_homeRuns;
    line.m_totalBases = Word(singles + 2 * line.m_doubles + 3 * line.m_triples + 4 * line.m_homeRuns);
    line.m_average = line.m_atBats ? double(line.m_hits) / line.m_atBats : 0;
    line.m_onBasePct = line.m_plateAppearances
                           ? double(line.m_hits + line.m_walks + line.m_hitByPitch) / line.m_plateAppearances
                           : 0;
    line.m_sluggingPct = line.m_atBats ? double(line.m_totalBases) / line.m_atBats : 0;
}

CBattingLine SplitLine(const CBattingLine& overall, double averageShift, double powerShift) {
    CBattingLine line = overall;
    line.m_hits = Word(overall.m_hits + static_cast<int>(std::lround(averageShift * 550)));
    line.m_homeRuns = Byte(static_cast<int>(std::lround(overall.m_homeRuns * (1 + powerShift))));
    if (line.m_doubles + line.m_triples + line.m_homeRuns > line.m_hits) line.m_homeRuns = Byte(line.m_hits / 10);
    FinishBattingLine(line);
    return line;
}

// A name by weight from the program's name lists when they are there, else
// from the builder's own short lists; one draw of the builder's generator either way.
template <size_t N>
CString BuilderName(CBuilderRandom& rng, const CNameEntryArray& list, int total, const char* const (&fallback)[N]) {
    if (total > 0) return NameAtDraw(list, rng.Range(1, total));
    return fallback[rng.Range(0, Count(fallback) - 1)];
}

void SetIdentity(CBuilderRandom& rng, CPlayer& p, int year, int age) {
    CopyToField(BuilderName(rng, g_firstNames, g_firstNameWeightTotal, kFirstNames), p.m_firstName, CPlayer::NAME_SIZE);
    CopyToField(BuilderName(rng, g_lastNames, g_lastNameWeightTotal, kLastNames), p.m_lastName, CPlayer::NAME_SIZE);
    p.m_age = static_cast<int16_t>(age);
    p.m_birthMonth = static_cast<int16_t>(rng.Range(1, 12));
    p.m_birthDay = static_cast<int16_t>(rng.Range(1, 28));
    // The age is the one on the opening date: a birthday still to come then
    // puts the birth a year further back.
    int openingMonth = 0, openingDay = 0;
    DayToDate(kOpeningDay, openingMonth, openingDay);
    const bool birthdayToCome = p.m_birthMonth > openingMonth || (p.m_birthMonth == openingMonth && p.m_birthDay > openingDay);
    p.m_birthYear = static_cast<int16_t>(year - age - (birthdayToCome ? 1 : 0));
    int roll = rng.Range(1, 100);
    p.m_injuryProneness = static_cast<int16_t>(roll <= 20 ? 0 : (roll <= 85 ? 1 : 2));
    p.m_realLifeRegular = 1;
}

// The length of a contract in force, and a minor leaguer's minor-league
// deal (which no payroll counts). A big leaguer's salary is the one he asks
// (SetEstablishedSalary), set once his value is known.
void SetContract(CBuilderRandom& rng, CPlayer& p, int level) {
    const bool bigLeague = level == LEVEL_REGULAR || level == LEVEL_BENCH;
    p.m_contract.m_bigLeague = bigLeague ? 1 : 0;
    p.m_contract.m_years = rng.Range(1, bigLeague ? 5 : 3);
    p.m_contract.m_salary = bigLeague ? 0 : rng.Range(50, 150) * 1000;
    p.m_experience = static_cast<int16_t>(bigLeague ? std::max(1, p.m_age - 22) : std::max(0, p.m_age - 24));
}

// What an established player is paid: his demand as a free agent of the
// first signing round (g_league holds that round while the builder makes
// players), the terms the game gives every player it makes for a new
// league. A player who asks the least signs for one year.
void SetEstablishedSalary(CPlayer& p) {
    const CContractTerms demand = GetContractDemand(p, false);
    p.m_contract.m_salary = demand.m_salary;
    if (demand.m_years == 1) p.m_contract.m_years = 1;
}

// What the builder aims its players at: the major leagues of 2000, per 550
// at-bats (pitchers batting included). The engine normalises every matchup
// by the league totals, which are summed from the players' reference lines;
// the pitchers are made around the same figures so that an average pitcher
// holds an average hitter to the league's own rates.
struct CLeagueRates {
    // A shade below .270: the draw counts sacrifices among its chances of a
    // hit, and fielders short of range let balls fall in.
    double average = 0.267;
    double doubles = 29;
    double triples = 3.1;
    double homeRuns = 18.8;
    double walks = 53;
    double strikeouts = 104;
    double hitByPitch = 6.3;
};
const CLeagueRates kYear2000;

// A ladder of chances in percent for the values 1..5.
int FromLadder(CBuilderRandom& rng, const int (&percent)[5]) {
    int roll = rng.Range(1, 100);
    for (int value = 1; value <= 5; ++value) {
        roll -= percent[value - 1];
        if (roll <= 0) return value;
    }
    return 5;
}

// Range at the primary position: mostly average, a few that cost their
// pitchers hits and a few that take hits away.
const int kRangeLadder[5] = {3, 21, 45, 21, 10};

// A league is one draw of its men: the thirty regulars of a position, each
// drawn on his own, may leave the whole league slower or faster than the
// men the generator makes (the default league's regulars once ran a fifth
// of a step slower), and its steals then move season by season as the
// drafted men take their places. So the draws of 1..100 that set speed and
// stealing on the generator's ladders are dealt to each level's men of a
// position: the range is cut into one band a club, each man's draw falls in
// a band no other man of his level and position holds, and the league's men
// hold the generator's ladders as nearly as their number allows.
class CRunningDeal {
public:
    CRunningDeal(unsigned seed, int clubs) : m_rng(seed), m_clubs(std::max(1, clubs)) {}
    // The draw for the next man of the level and position on the ladder of
    // his speed (0) or of his stealing (1).
    int Next(int level, int position, int ladder) {
        std::vector<int>& bands = m_bands[level][position][ladder];
        if (bands.empty()) {
            for (int band = 0; band < m_clubs; ++band) bands.push_back(band);
            for (int i = m_clubs - 1; i > 0; --i) std::swap(bands[i], bands[m_rng.Range(0, i)]);
        }
        const int band = bands.back();
        bands.pop_back();
        return 1 + (band * 100 + m_rng.Range(0, 99)) / m_clubs;
    }
    // Any other draw of his running, 1..n.
    int Draw(int n) { return m_rng.Range(1, n); }

private:
    CBuilderRandom m_rng;
    int m_clubs;
    std::vector<int> m_bands[LEVEL_FREE_AGENT][11][2];  // by level, position (10 the designated hitter), ladder
};

// Speed and stealing as the game's own generator makes a man of the
// position, so that a new league runs as the men its drafts bring in; the
// fielding percentage at his position drawn with them. A club's man runs on
// the deal's draws, the ladders' (the generator's first two) dealt; his own
// are made all the same and give his fielding, so that every other man of
// the seed stays as he was.
double MakeHitterRunning(CBuilderRandom& rng, CPlayer& p, int position, int level, CRunningDeal* deal) {
    CRunningAndFielding made = DrawRunningAndFielding(position, [&rng](int n) { return rng.Range(1, n); });
    if (deal) {
        int ladder = 0;
        const double fieldingPct = made.fieldingPct;
        made = DrawRunningAndFielding(position, [&](int n) { return ladder < 2 ? deal->Next(level, position, ladder++) : deal->Draw(n); });
        made.fieldingPct = fieldingPct;
    }
    p.m_speed = Byte(made.speed);
    p.m_stealing = Byte(made.stealing);
    p.m_buntForHit = Byte(std::clamp(p.m_speed + rng.Range(-2, 0), 1, 5));
    p.m_sacrificeBunt = Byte(rng.Range(1, 4));
    return made.fieldingPct;
}

// Where the league's own years put the men of each level. A new league's
// men are soon replaced by those its drafts bring in, who grow into the
// talent levels the generator gave them and keep them; built men drawn
// elsewhere leave a league that drifts, season by season, until the drafted
// men hold every place. Each rating the builder draws is therefore carried
// from where its draws stand at the level (drawn: the mean and spread of the
// builder's own formulas in the default league) to where the drafted men of
// that level stand once a league has played on for years (kept: the default
// league's drafted men after nine seasons, three seeds): its big leaguers,
// AAA, AA and A. The league totals settle between the batters' and the
// pitchers' big-league means, so both are set there and the minors moved
// with them, and a first season plays as the later ones do; strikeouts play
// as the builder's always did. Ratings per 550 at-bats, the average as a rate.
struct CSpread {
    double mean, sd;
};
struct CKeptRating {
    CSpread drawn, kept;
    // The rating carried from the builder's draws to the kept league's.
    double From(double value) const { return kept.mean + (value - drawn.mean) * kept.sd / drawn.sd; }
};
enum { KEPT_AVERAGE, KEPT_DOUBLES, KEPT_HOME_RUNS, KEPT_STRIKEOUTS, KEPT_WALKS, KEPT_RATINGS };
// A man's walks stand apart from his quality. The game's managers choose
// their lineups by a value of hits, doubles and home runs that reads no
// walks, and the generator draws a drafted man's walks apart from his other
// ratings, so the drafted men who come to play walk as the men of their
// level do. Built walks that rose with quality put a league's best walkers
// in its lineups and lost them season by season as the drafted men took
// their places (its regulars walked a seventh more than theirs, its pitchers
// a tenth less); so each man's walks are one even draw of -k..k about the
// league's, carried to his level's as every rating is.
constexpr int kWalkDraw = 20;
CSpread EvenDraw(double mean, int k) { return {mean, std::sqrt(k * (k + 1) / 3.0)}; }
const CSpread kDrawnWalks = EvenDraw(kYear2000.walks - 3, kWalkDraw);
const CSpread kDrawnWalksAllowed = EvenDraw(kYear2000.walks, kWalkDraw);

// By level (the big leagues, AAA, AA, A), then rating.
const CKeptRating kKeptBatting[4][KEPT_RATINGS] = {
    {{{0.2670, 0.0341}, {0.2621, 0.0370}}, {{28.99, 5.08}, {28.14, 6.61}}, {{18.69, 8.26}, {18.39, 7.87}}, {{99.99, 18.20}, {95.99, 20.70}}, {kDrawnWalks, {50.22, 15.25}}},  // MLB
    {{{0.2431, 0.0286}, {0.2480, 0.0234}}, {{26.22, 4.42}, {26.57, 5.68}}, {{15.58, 6.21}, {15.84, 6.12}}, {{100.90, 16.20}, {94.21, 21.45}}, {kDrawnWalks, {46.33, 14.70}}},  // AAA
    {{{0.2288, 0.0276}, {0.2306, 0.0250}}, {{23.90, 4.34}, {24.14, 5.55}}, {{13.73, 5.84}, {12.51, 5.36}}, {{98.86, 16.70}, {97.68, 20.10}}, {kDrawnWalks, {45.12, 15.60}}},  // AA
    {{{0.2192, 0.0233}, {0.2103, 0.0314}}, {{22.56, 4.06}, {22.75, 5.88}}, {{12.82, 5.37}, {10.23, 5.04}}, {{99.97, 16.10}, {99.14, 17.65}}, {kDrawnWalks, {43.52, 15.50}}},  // A
};
const CKeptRating kKeptPitching[4][KEPT_RATINGS] = {
    {{{0.2653, 0.0260}, {0.2621, 0.0312}}, {{28.84, 3.78}, {28.14, 8.09}}, {{18.92, 3.31}, {18.39, 5.00}}, {{106.10, 18.10}, {101.86, 30.75}}, {kDrawnWalksAllowed, {50.22, 12.95}}},  // MLB
    {{{0.2975, 0.0206}, {0.2859, 0.0161}}, {{29.09, 3.64}, {28.42, 8.54}}, {{21.67, 2.96}, {20.75, 4.33}}, {{84.70, 15.70}, {84.64, 24.00}}, {kDrawnWalksAllowed, {56.81, 11.00}}},  // AAA
    {{{0.3080, 0.0202}, {0.3205, 0.0299}}, {{29.22, 3.85}, {29.85, 9.04}}, {{23.19, 3.12}, {23.14, 5.07}}, {{75.58, 15.40}, {80.89, 26.85}}, {kDrawnWalksAllowed, {62.80, 9.48}}},  // AA
    {{{0.3189, 0.0162}, {0.3426, 0.0444}}, {{29.00, 3.80}, {30.28, 9.29}}, {{24.15, 2.97}, {24.42, 5.91}}, {{69.80, 15.00}, {77.68, 24.80}}, {kDrawnWalksAllowed, {64.85, 9.54}}},  // A
};

// The row of a level; none for a free agent, whose draws stand as they are.
template <class Table>
const CKeptRating* KeptRatings(const Table& table, int level) {
    switch (level) {
        case LEVEL_REGULAR: case LEVEL_BENCH: return table[0];
        case LEVEL_AAA: return table[1];
        case LEVEL_AA: return table[2];
        case LEVEL_A: return table[3];
        default: return nullptr;
    }
}

// A block's counts carried to where the kept league stands, each within
// bounds; the average is carried by the caller's rate and returned.
template <class Line>
double KeepRatings(const CKeptRating* kept, Line& line, double average, const int (&low)[KEPT_RATINGS], const int (&high)[KEPT_RATINGS]) {
    auto carry = [&](int k, double value) { return std::clamp(static_cast<int>(std::lround(kept[k].From(value))), low[k], high[k]); };
    const double keptAverage = std::clamp(kept[KEPT_AVERAGE].From(average), low[KEPT_AVERAGE] / 1000.0, high[KEPT_AVERAGE] / 1000.0);
    line.m_hits = Word(static_cast<int>(std::lround(keptAverage * 550)));
    line.m_doubles = Byte(carry(KEPT_DOUBLES, line.m_doubles));
    line.m_homeRuns = Byte(carry(KEPT_HOME_RUNS, line.m_homeRuns));
    line.m_strikeouts = Word(carry(KEPT_STRIKEOUTS, line.m_strikeouts));
    line.m_walks = Byte(carry(KEPT_WALKS, line.m_walks));
    return keptAverage;
}

// The arm of a catcher or outfielder, and the hold on runners of a pitcher of
// his hand, as the game's generator gives them, on one draw of the builder's:
// the men the drafts bring in later throw and hold as these do.
int BuilderArm(CBuilderRandom& rng, int position) { return ArmAt(position, rng.Range(1, 100)); }
int BuilderHold(CBuilderRandom& rng, char throws) { return HoldRunnersOn(rng.Range(1, 100), throws); }

// A club's manager tendency (steal, hit and run, ...: -1 less often, 0, 1
// more often) on one draw. Runners who run, hold and throw as the game's
// generator makes its men steal well beyond the year's level when clubs send
// them as often as not, so no club is made to send them more often than that.
constexpr int kStealTendency = 0;
int BuilderTendency(CBuilderRandom& rng, int tendency) {
    const int drawn = rng.Range(-1, 1);
    return tendency == kStealTendency ? std::min(drawn, 0) : drawn;
}

// A drafted man plays his first season at about this age; the weeks of
// development a season has (the regular season's and the postseason's).
constexpr int kFirstSeasonAge = 21;
constexpr int kDevelopmentWeeksPerSeason = 28;

// A hitter's speed and stealing drawn as the generator makes a man, moved as
// development has moved them over the seasons of his age since he would have
// been drafted: an older man of a new league runs as a drafted man of his
// age will, so that the league's running game stays as it starts. On draws
// of their own, which leave every other rating of the league's men alone.
void GrowRunning(CBuilderRandom& growth, CPlayer& p) {
    if (p.m_isPitcher) return;
    GrowRunningThroughSeasons(p, kFirstSeasonAge, p.m_age, kDevelopmentWeeksPerSeason,
                              [&growth](int n) { return growth.Range(1, n); });
}

// Home runs per 550 at-bats of an average regular at each position (C .. DH).
const int kPositionPower[11] = {0, 2, 13, 25, 10, 21, 9, 22, 16, 22, 27};
// Batting average of an average regular at each position, against the league's.
const double kPositionAverage[11] = {0, 0, -0.012, 0.006, -0.003, 0.0, -0.008, 0.003, 0.002, 0.004, 0.006};

// The overall batting block of a position player of quality q.
void MakeHitterBatting(CBuilderRandom& rng, CPlayer& p, int position, int level, double q) {
    const CLeagueRates& lg = kYear2000;
    const double t = q - 0.6;  // an average regular is 0.7, an average reserve about 0.45
    CBattingLine& overall = p.m_battingRatings[CPlayer::RATINGS_OVERALL];
    overall.m_atBats = 550;
    const double average = lg.average + kPositionAverage[position] + t * 0.15 + rng.Real(-0.024, 0.024);
    overall.m_hits = Word(static_cast<int>(std::lround(average * 550)));
    overall.m_homeRuns = Byte(std::clamp(static_cast<int>(std::lround(kPositionPower[position] * (0.45 + q))) + rng.Range(-4, 4), 0, 60));
    overall.m_doubles = Byte(static_cast<int>(std::lround(lg.doubles + t * 20)) + rng.Range(-5, 5));
    overall.m_triples = Byte(std::max(0, static_cast<int>(std::lround(p.m_speed * 1.45)) + rng.Range(-1, 1)));
    overall.m_walks = Byte(static_cast<int>(std::lround(lg.walks - 3)) + rng.Range(-kWalkDraw, kWalkDraw));
    overall.m_strikeouts = Word(std::clamp(static_cast<int>(std::lround(70 + overall.m_homeRuns * 1.6 - t * 30)) + rng.Range(-25, 25), 35, 185));
    // Average (in thousandths), doubles, home runs, strikeouts, walks; none
    // past the top of the average and the doubles that development holds
    // its men to (.350 and 41), where no real hitter stood.
    static const int low[KEPT_RATINGS] = {150, 5, 0, 30, 10}, high[KEPT_RATINGS] = {350, 41, 60, 190, 140};
    if (const CKeptRating* kept = KeptRatings(kKeptBatting, level)) KeepRatings(kept, overall, overall.m_hits / 550.0, low, high);
    overall.m_hitByPitch = Byte(rng.Range(3, 10));
    // Stolen bases by speed, caught stealing by the runner's success rate.
    static const int steals[6] = {0, 2, 9, 18, 32, 48};
    static const double success[6] = {0, 0.45, 0.55, 0.65, 0.75, 0.85};
    overall.m_stolenBases = Byte(std::max(0, steals[p.m_speed] + rng.Range(-2, 3)));
    overall.m_caughtStealing = Byte(static_cast<int>(std::lround(overall.m_stolenBases * (1 - success[p.m_stealing]) / success[p.m_stealing])));
    overall.m_games = 150;
    FinishBattingLine(overall);
    double vsLeft = p.m_bats == 'L' ? -0.020 : (p.m_bats == 'R' ? 0.012 : 0.0);
    double vsRight = p.m_bats == 'L' ? 0.007 : (p.m_bats == 'R' ? -0.004 : 0.0);
    p.m_battingRatings[CPlayer::RATINGS_VS_LEFT] = SplitLine(overall, vsLeft, vsLeft * 4);
    p.m_battingRatings[CPlayer::RATINGS_VS_RIGHT] = SplitLine(overall, vsRight, vsRight * 4);
}

// At-bats of the reference season: a regular plays every day, a reserve
// part of the time; a minor leaguer has had a look in the majors at most,
// so that the league totals stand for the major leagues alone.
int ReferenceAtBats(CBuilderRandom& rng, int level) {
    switch (level) {
        case LEVEL_REGULAR: return rng.Range(470, 620);
        case LEVEL_BENCH: return rng.Range(120, 380);
        case LEVEL_AAA: return rng.Chance(40) ? rng.Range(5, 80) : 0;
        case LEVEL_FREE_AGENT: return rng.Range(40, 250);
        default: return 0;
    }
}

// strength: how much better (or worse) than the league his club is.
// deal: where a club's men take their running from; none for a free agent.
CPlayer* MakeHitter(CBuilderRandom& rng, int position, int level, int year, double strength = 0, CRunningDeal* deal = nullptr) {
    CPlayer* p = new CPlayer;
    const int age = AgeFor(rng, level, false);
    SetIdentity(rng, *p, year, age);
    const double q = QualityFor(rng, level) + strength;
    p->m_position = static_cast<int16_t>(position);

    int roll = rng.Range(1, 100);
    p->m_bats = roll <= 58 ? 'R' : (roll <= 88 ? 'L' : 'S');
    const bool mustThrowRight = position == 2 || position == 4 || position == 5 || position == 6;
    p->m_throws = (!mustThrowRight && p->m_bats == 'L' && rng.Chance(60)) ? 'L' : 'R';

    const double primaryPct = MakeHitterRunning(rng, *p, position, level, deal);
    MakeHitterBatting(rng, *p, position, level, q);
    RatePositionPlayerPitching(*p);

    // Defence: the primary position and the positions next to it.
    static const double pctLow[10] = {0, 0.940, 0.984, 0.988, 0.975, 0.945, 0.958, 0.975, 0.980, 0.975};
    auto rate = [&](int pos, int rating) {
        if (pos < 1 || pos > 9) return;
        p->m_positionRatings[pos] = Byte(std::clamp(rating, 1, 5));
        p->m_positionFieldingPct[pos] = pctLow[pos] + (0.997 - pctLow[pos]) * (0.14 * std::clamp(rating, 1, 5) + rng.Real(0.0, 0.3));
    };
    const int primary = position == 10 ? 3 : position;
    const int best = position == 10 ? rng.Range(1, 2) : FromLadder(rng, kRangeLadder);
    rate(primary, best);
    p->m_positionFieldingPct[primary] = std::max(primaryPct, 0.941);  // no big-league glove below .940
    switch (position) {
        case 4: rate(6, best - 2); rate(5, best - 1); break;
        case 5: rate(3, best - 1); rate(4, best - 2); break;
        case 6: rate(4, best - 1); rate(5, best - 1); break;
        case 7: rate(9, best - 1); rate(3, 1); break;
        case 8: rate(7, best); rate(9, best - 1); break;
        case 9: rate(7, best - 1); break;
        case 3: rate(7, best - 3); break;
        default: break;
    }
    if (position == 2) {
        p->m_catcherArm = Byte(BuilderArm(rng, position));
        p->m_passedBalls = Byte(rng.Range(3, 13));
    }
    if (position >= 7 && position <= 9) p->m_outfieldArm = Byte(BuilderArm(rng, position));

    const int atBats = ReferenceAtBats(rng, level);
    SeasonBattingFromRatings(p->m_referenceBatting, p->m_battingRatings[CPlayer::RATINGS_OVERALL], atBats,
                             atBats > 0 ? std::min(162, atBats / 3 + 10) : 0);
    SetContract(rng, *p, level);
    return p;
}

// Starters mostly last five to seven innings, relievers an inning or two.
void MakePitcherStamina(CBuilderRandom& rng, CPlayer& p, int role) {
    static const int starter[5] = {0, 32, 45, 18, 5};
    static const int reliever[5] = {10, 35, 35, 15, 5};
    p.m_starterStamina = Byte(role == 1 ? FromLadder(rng, starter) : rng.Range(0, 1));
    p.m_relieverStamina = Byte(role == 1 ? rng.Range(1, 2) : FromLadder(rng, reliever));
}

// The three pitching blocks of a pitcher of quality q, per 550 at-bats
// against, around the league's rates (an average regular is 0.7).
void MakePitcherRatings(CBuilderRandom& rng, CPlayer& p, int role, int level, double q) {
    const CLeagueRates& lg = kYear2000;
    const double u = q - 0.7;
    CPitchingLine& overall = p.m_pitchingRatings[CPlayer::RATINGS_OVERALL];
    double against = std::clamp(lg.average - u * 0.13 + rng.Real(-0.021, 0.021), 0.202, 0.335);
    overall.m_atBatsAgainst = 550;
    overall.m_hits = Word(static_cast<int>(std::lround(against * 550)));
    overall.m_doubles = Byte(static_cast<int>(std::lround(lg.doubles)) + rng.Range(-6, 6));
    overall.m_triples = Byte(rng.Range(1, 5));
    overall.m_homeRuns = Byte(std::clamp(static_cast<int>(std::lround(lg.homeRuns - u * 12)) + rng.Range(-4, 4), 5, 40));
    overall.m_walks = Byte(static_cast<int>(std::lround(lg.walks)) + rng.Range(-kWalkDraw, kWalkDraw));
    overall.m_strikeouts = Word(std::clamp(static_cast<int>(std::lround(lg.strikeouts + u * 80)) + (role == 3 ? 20 : 0) + rng.Range(-18, 18), 45, 240));
    // Within the big-league terms a built pitcher of any level keeps.
    static const int low[KEPT_RATINGS] = {202, 5, 5, 45, 20}, high[KEPT_RATINGS] = {335, 60, 40, 240, 110};
    if (const CKeptRating* kept = KeptRatings(kKeptPitching, level)) against = KeepRatings(kept, overall, against, low, high);
    overall.m_hitBatsmen = Byte(rng.Range(3, 9));
    overall.m_wildPitches = Byte(rng.Range(2, 10));
    overall.m_balks = Byte(rng.Range(0, 2));
    overall.m_battersFaced = Word(550 + overall.m_walks + overall.m_hitBatsmen);
    overall.m_innings = Word((550 - overall.m_hits + overall.m_strikeouts / 10) / 3);
    overall.m_averageAgainst = against;
    overall.m_onBasePctAgainst = double(overall.m_hits + overall.m_walks + overall.m_hitBatsmen) / overall.m_battersFaced;
    int totalBases = overall.m_hits + overall.m_doubles + 2 * overall.m_triples + 3 * overall.m_homeRuns;
    overall.m_sluggingAgainst = totalBases / 550.0;
    overall.m_era = std::clamp(1.9 + (against - 0.220) * 28 + (overall.m_walks - 40) * 0.02 + (overall.m_homeRuns - 15) * 0.06, 1.6, 7.5);
    CPitchingLine vsLeft = overall;
    CPitchingLine vsRight = overall;
    // Hits per 550 against batters of his own side and of the other side.
    const int sameSide = -6, otherSide = 4;
    CPitchingLine& same = p.m_throws == 'L' ? vsLeft : vsRight;
    CPitchingLine& other = p.m_throws == 'L' ? vsRight : vsLeft;
    same.m_hits = Word(overall.m_hits + sameSide);
    other.m_hits = Word(overall.m_hits + otherSide);
    for (CPitchingLine* line : {&vsLeft, &vsRight}) line->m_averageAgainst = line->m_hits / 550.0;
    p.m_pitchingRatings[CPlayer::RATINGS_VS_LEFT] = vsLeft;
    p.m_pitchingRatings[CPlayer::RATINGS_VS_RIGHT] = vsRight;
}

CPlayer* MakePitcher(CBuilderRandom& rng, int role, int level, int year, double strength = 0) {
    CPlayer* p = new CPlayer;
    const int age = AgeFor(rng, level, true);
    SetIdentity(rng, *p, year, age);
    const double q = QualityFor(rng, level) + strength;
    p->m_position = 1;
    p->m_isPitcher = 1;
    p->m_pitcherRole = Byte(role);
    p->m_throws = rng.Chance(28) ? 'L' : 'R';
    p->m_bats = p->m_throws == 'L' ? 'L' : (rng.Chance(85) ? 'R' : 'S');
    p->m_speed = Byte(rng.Range(1, 2));
    p->m_stealing = 1;
    p->m_buntForHit = 1;
    p->m_sacrificeBunt = Byte(rng.Range(2, 5));
    MakePitcherStamina(rng, *p, role);
    p->m_groundballPct = Byte(rng.Range(35, 65));
    p->m_holdRunners = Byte(BuilderHold(rng, p->m_throws));
    p->m_positionRatings[1] = Byte(rng.Range(1, 5));
    p->m_positionFieldingPct[1] = rng.Range(901, 1000) / 1000.0;  // as the game's generator makes pitchers

    MakePitcherRatings(rng, *p, role, level, q);

    // A pitcher's own batting.
    CBattingLine& batting = p->m_battingRatings[CPlayer::RATINGS_OVERALL];
    batting.m_atBats = 550;
    batting.m_hits = Word(rng.Range(60, 95));
    batting.m_doubles = Byte(rng.Range(4, 12));
    batting.m_triples = Byte(rng.Range(0, 1));
    batting.m_homeRuns = Byte(rng.Range(0, 3));
    batting.m_walks = Byte(rng.Range(5, 15));
    batting.m_strikeouts = Word(rng.Range(150, 220));
    batting.m_hitByPitch = Byte(rng.Range(0, 2));
    FinishBattingLine(batting);
    p->m_battingRatings[CPlayer::RATINGS_VS_LEFT] = batting;
    p->m_battingRatings[CPlayer::RATINGS_VS_RIGHT] = batting;

    // Last season.
    const CPitchingLine& overall = p->m_pitchingRatings[CPlayer::RATINGS_OVERALL];
    CSeasonPitching& season = p->m_referencePitching;
    const int innings = role == 1 ? (level == LEVEL_REGULAR ? rng.Range(150, 225) : rng.Range(60, 140)) : rng.Range(40, 85);
    SeasonPitchingFromRatings(season, overall, innings);
    season.m_starterInnings = Word(role == 1 ? innings : 0);
    season.m_runs = Byte(season.m_earnedRuns + rng.Range(0, 8));
    season.m_games = Byte(role == 1 ? innings / 6 : rng.Range(45, 70));
    season.m_gamesStarted = Byte(role == 1 ? season.m_games : 0);
    season.m_wins = Byte(role == 1 ? rng.Range(5, 18) : rng.Range(1, 7));
    season.m_losses = Byte(role == 1 ? rng.Range(5, 14) : rng.Range(1, 6));
    season.m_saves = Byte(role == 3 ? rng.Range(15, 42) : 0);
    // Pitchers bat a little in the league without the designated hitter; a
    // minor leaguer's at-bats were not in the major leagues.
    const int atBats = role == 1 ? rng.Range(20, 60) : rng.Range(0, 5);
    SeasonBattingFromRatings(p->m_referenceBatting, batting, level == LEVEL_REGULAR ? atBats : 0, season.m_games);
    SetContract(rng, *p, level);
    return p;
}

// Uniform numbers as a club hands them out: by position, from the ranges
// tried in turn, each number once in an organisation. Big leaguers have the
// low numbers, pitchers the thirties to fifties; the minor leaguers take
// what is left above them.
struct CNumberRange {
    int lo, hi;
};
const CNumberRange kActiveNumbers[11][3] = {
    {},
    {{30, 59}, {60, 69}, {11, 29}},  // P
    {{2, 15}, {20, 29}, {1, 35}},    // C
    {{10, 35}, {1, 45}, {1, 59}},    // 1B
    {{1, 19}, {1, 29}, {1, 59}},     // 2B
    {{5, 29}, {1, 35}, {1, 59}},     // 3B
    {{1, 19}, {1, 29}, {1, 59}},     // SS
    {{7, 35}, {1, 45}, {1, 59}},     // LF
    {{1, 35}, {1, 45}, {1, 59}},     // CF
    {{7, 35}, {1, 45}, {1, 59}},     // RF
    {{10, 35}, {1, 45}, {1, 59}},    // DH
};
const CNumberRange kMinorPitcherNumbers[3] = {{60, 99}, {36, 99}, {1, 99}};
const CNumberRange kMinorHitterNumbers[3] = {{36, 99}, {20, 99}, {1, 99}};

// A free number of the first range that has one, drawn at random; 0 when
// the organisation has used every number.
int UniformNumber(CBuilderRandom& rng, bool (&taken)[100], const CNumberRange (&ranges)[3]) {
    for (const CNumberRange& range : ranges) {
        int free = 0;
        for (int n = range.lo; n <= range.hi; ++n) free += taken[n] ? 0 : 1;
        if (free == 0) continue;
        int pick = rng.Range(0, free - 1);
        for (int n = range.lo; n <= range.hi; ++n) {
            if (taken[n]) continue;
            if (pick-- == 0) {
                taken[n] = true;
                return n;
            }
        }
    }
    return 0;
}


struct CBuiltPlayer {
    CPlayer* player;
    int level;
};

class CLeagueWriter {
public:
    explicit CLeagueWriter(const CLeaguePlan& plan)
        : m_plan(plan), m_rng(plan.seed), m_numberRng(plan.seed ^ 0x4E554D42u), m_growthRng(plan.seed ^ 0x47524F57u),
          m_runningDeal(plan.seed ^ 0x4445414Cu, plan.teamCount) {}

    void Write() {
        CLeague* league = new CLeague;
        WriteLeagueRecord(*league);
        WriteParks();
        WriteSchedule();
        SpreadTeamStrengths();
        if (m_plan.scheduleGames > 0) GenerateSeason(league);
        // The players' demands are those of the first round of a signing period.
        CLeague* const saved = g_league;
        CLeague* signing = new CLeague;
        signing->m_freeAgencyOpen = 1;
        signing->m_freeAgencyRound = 1;
        g_league = signing;
        for (int t = 1; t <= m_plan.teamCount; ++t) WriteTeam(*league, t);
        SetClubFinances(*league);
        WriteAllStarTeams(*league);
        for (int i = 0; i < m_plan.freeAgents; ++i) {
            bool pitcher = i % 2 == 0;
            CPlayer* p = pitcher ? MakePitcher(m_rng, m_rng.Chance(40) ? 1 : 2, LEVEL_FREE_AGENT, m_plan.year)
                                 : MakeHitter(m_rng, m_rng.Range(2, 9), LEVEL_FREE_AGENT, m_plan.year);
            p->m_isFreeAgent = 1;
            p->m_contract.Clear();
            p->m_uniformNumber = static_cast<int16_t>(m_numberRng.Range(1, 99));
            WritePastSeasons(*p, m_plan.year, "", PastSeed(), PastClubs());
            AddPlayer(p);
        }
        g_league = saved;
        delete signing;
        WritePlayerCount(m_nextId - 1);
        WriteLeagueTotals(*league);
        league->Save();
        delete league;
    }

private:
    // Clubs differ as a whole, not only player by player: the strengths are
    // spread evenly from the weakest club to the strongest, in a drawn order,
    // so that a league of its year has its contenders and its cellar. A
    // season's wins then spread about 11 of 162 from club to club, as the
    // real seasons' do; the men's own draws alone leave the clubs closer
    // than in any real season.
    void SpreadTeamStrengths() {
        const int n = m_plan.teamCount;
        std::vector<int> order(n);
        for (int i = 0; i < n; ++i) order[i] = i;
        for (int i = n - 1; i > 0; --i) std::swap(order[i], order[m_rng.Range(0, i)]);
        for (int t = 1; t <= n; ++t) m_strength[t] = kStrengthSpread * (2.0 * order[t - 1] / (n - 1) - 1);
    }

    // Each club's money, once every organisation is made. A club's revenues
    // are those of an organisation of the league in play, not of its own
    // roster: a club built weak is no poorer for good, nor a strong one
    // richer. In play an organisation pays beyond its active roster the
    // big-league contracts of the men it has sent down or signed for depth,
    // about a quarter as much again in the default league's seasons, so the
    // revenues are sized for the league's mean payroll and that quarter.
    void SetClubFinances(const CLeague& league) {
        const int clubs = m_plan.teamCount;
        long long sum = 0;
        for (int t = 1; t <= clubs; ++t) sum += m_clubPayroll[t];
        const long long inPlay = std::llround(static_cast<double>(sum) / clubs * kInPlayPayrollShare);
        for (int t = 1; t <= clubs; ++t) {
            CTeam* team = new CTeam;
            team->Load(t);
            SetNewClubFinances(*team, league.m_gamesPerSeason, m_capacity[std::clamp<int>(team->m_homePark, 1, kBuiltParks)],
                               m_clubPayroll[t], m_clubDraws[t], inPlay);
            team->Save(t);
            delete team;
        }
    }

    // The past seasons of the man about to be added: their own draws, so
    // that they leave the men a seed gives alone.
    unsigned PastSeed() const { return m_plan.seed * 7919u + static_cast<unsigned>(m_nextId); }

    // The league's clubs, any of which a man may have played for before.
    CPastClubs PastClubs() {
        if (m_clubs.empty())
            for (int t = 1; t <= m_plan.teamCount; ++t) m_clubs.push_back(kCities[(t - 1) % Count(kCities)].abbreviation);
        return {m_clubs.data(), static_cast<int>(m_clubs.size())};
    }

    int AddPlayer(CPlayer* p) {
        GrowRunning(m_growthRng, *p);
        // Talent levels, grades and values as the game derives them.
        p->ComputeRatingLevels();
        p->ComputeRatingGrades();
        p->ComputeValueRatings();
        if (p->m_contract.m_bigLeague) {
            SetEstablishedSalary(*p);
            m_payroll += p->m_contract.m_salary;
        }
        const int id = m_nextId++;
        p->m_id = static_cast<int16_t>(id);
        m_totals.m_atBats += p->m_referenceBatting.m_atBats;
        m_totals.m_hits += p->m_referenceBatting.m_hits;
        m_totals.m_doubles += p->m_referenceBatting.m_doubles;
        m_totals.m_triples += p->m_referenceBatting.m_triples;
        m_totals.m_homeRuns += p->m_referenceBatting.m_homeRuns;
        m_totals.m_walks += p->m_referenceBatting.m_walks;
        m_totals.m_strikeouts += p->m_referenceBatting.m_strikeouts;
        m_totals.m_hitByPitch += p->m_referenceBatting.m_hitByPitch;
        p->Save(id);
        delete p;
        return id;
    }

    void WriteLeagueRecord(CLeague& league) {
        CopyToField(m_plan.name, league.m_name, 25);
        league.m_year = static_cast<int16_t>(m_plan.year);
        league.m_gamesPerSeason = 162;
        league.m_openingDay = kOpeningDay;
        league.m_currentDay = league.m_openingDay;
        int month = 0, day = 0;
        DayToDate(league.m_currentDay, month, day);
        league.m_month = static_cast<int16_t>(month);
        league.m_dayOfMonth = static_cast<int16_t>(day);
        league.m_weekday = static_cast<int16_t>(Weekday(m_plan.year, month, day));
        league.m_nextGameId = 1;
        league.m_teamCount = static_cast<int16_t>(m_plan.teamCount);
        league.m_subLeagueCount = static_cast<int16_t>(m_plan.subLeagueCount);
        league.m_activeRosterLimit = 25;
        league.m_financesOn = 1;
        league.m_replayMode = m_plan.replayMode ? 1 : 0;
        league.m_seriesLength[0] = 5;
        league.m_seriesLength[1] = 7;
        league.m_seriesLength[2] = 7;
        league.m_playoffRoundCount = 3;
        CopyToField("Division Series", league.m_roundNames[0], 40);
        CopyToField("Pennant Series", league.m_roundNames[1], 40);
        CopyToField("Championship Series", league.m_roundNames[2], 40);
        CopyToField("Ace of the Year", league.m_pitcherAwardName, 50);
        CopyToField("Slugger of the Year", league.m_batterAwardName, 50);
        // No "Jump into Games" stops: a season is simulated unattended.
        for (uint8_t& option : league.m_jumpInOptions) option = 0;
        league.m_noticeInjuries = 1;
        league.m_noticeTradeOffers = 1;
        league.m_writeGameLogs = 1;
        // The Hall of Fame takes the careers a real one does, about as rare a
        // one among a season's retired men, its marks standing where this
        // league's whole careers reach them about as seldom as real careers
        // reached the real game's: 3,000 hits, 2,700 hits at .320 and 450
        // saves as they were; 625 home runs, which its men reach as often as
        // real men did 550 (at 550 its men of careers played in it went in
        // by home runs alone four times as often as the real men who retired
        // in 1971-1991); 250 wins, which its starters reach as often as real
        // ones did 300 (none came to 300); and 220 wins at 3.25, its earned
        // runs standing a fifth over those of the real years (at 240 wins at
        // 3.00 none of its men of careers played in it passed).
        const int rules[6] = {3000, 625, 2700, 250, 450, 220};
        std::copy(rules, rules + 6, league.m_hallOfFameRules);
        league.m_hallOfFameMinAverage = 0.320;
        league.m_hallOfFameMaxEra = 3.25;
        league.m_allStarDay = 0;  // the schedule's all-star break sets it
        league.m_freeAgencyRound = 6;
        league.m_simMinors = 1;
        league.m_cashMaximum = 60000000;

        static const char* const names[2][2] = {{"Atlantic League", "ATL"}, {"Pacific League", "PAC"}};
        static const char* const divisions[4] = {"East", "Central", "West", "North"};
        int team = 1;
        for (int s = 0; s < m_plan.subLeagueCount; ++s) {
            CSubLeague& sub = league.m_subLeagues[s];
            CopyToField(names[s][0], sub.m_name, 25);
            CopyToField(names[s][1], sub.m_abbreviation, 3);
            sub.m_useDh = s == 0 ? 1 : 0;
            sub.m_divisionCount = Byte(m_plan.divisionsPerSubLeague);
            const int teams = m_plan.teamCount / m_plan.subLeagueCount + (s < m_plan.teamCount % m_plan.subLeagueCount ? 1 : 0);
            sub.m_firstTeam = Byte(team);
            sub.m_lastTeam = Byte(team + teams - 1);
            for (int d = 0; d < m_plan.divisionsPerSubLeague; ++d) {
                CopyToField(divisions[d], sub.m_divisionNames[d], 25);
                const int inDivision = teams / m_plan.divisionsPerSubLeague + (d < teams % m_plan.divisionsPerSubLeague ? 1 : 0);
                for (int k = 0; k < inDivision; ++k) {
                    sub.m_divisionTeams[d][k] = Byte(team);
                    m_subLeagueOf[team] = s;
                    ++team;
                }
            }
        }
        league.m_injuriesOn = 1;
        league.m_computerTradesOn = 1;
    }

    void WriteLeagueTotals(CLeague& league) {
        m_totals.m_plateAppearances = m_totals.m_atBats + m_totals.m_walks + m_totals.m_hitByPitch;
        m_totals.m_average = m_totals.m_atBats ? double(m_totals.m_hits) / m_totals.m_atBats : 0;
        league.m_leagueTotals = m_totals;
    }

    void WriteParks() {
        for (int n = 1; n <= kBuiltParks; ++n) {
            CPark park;
            const CCityName& city = kCities[(n - 1) % Count(kCities)];
            CString name = CString(city.city) + " " + kParkWords[m_rng.Range(0, Count(kParkWords) - 1)];
            CopyToField(name, park.m_name, 40);
            CString picture;
            // The game screen shows the same ballpark around its field diagram.
            picture.Format("park%02d.bmp", n);
            CopyToField(picture, park.m_picture, 20);
            CopyToField(picture, park.m_gamePicture, 20);
            const int lines = m_rng.Range(315, 345);
            const int center = m_rng.Range(395, 420);
            const int gaps = m_rng.Range(365, 390);
            const int fences[7] = {lines, m_rng.Range(lines + 10, gaps - 5), gaps, center, gaps + m_rng.Range(-8, 8),
                                   m_rng.Range(lines + 10, gaps - 5), lines + m_rng.Range(-10, 10)};
            for (int z = 0; z < 7; ++z) {
                park.m_fenceDistances[z] = static_cast<int16_t>(fences[z]);
                park.m_wallHeights[z] = static_cast<int16_t>(m_rng.Chance(10) ? m_rng.Range(14, 37) : m_rng.Range(8, 12));
            }
            // Short fences help home runs, deep ones hurt them.
            // 387 feet is the average of the three deep fences: an average park is neutral.
            const int hr = std::clamp(100 + (387 - (fences[2] + fences[3] + fences[4]) / 3) + m_rng.Range(-5, 5), 82, 118);
            const int avg = 100 + m_rng.Range(-5, 5);
            park.m_avgFactor = static_cast<int16_t>(avg);
            park.m_hrFactor = static_cast<int16_t>(hr);
            park.m_avgVsRightFactor = static_cast<int16_t>(avg + m_rng.Range(-2, 2));
            park.m_doublesFactor = static_cast<int16_t>(100 + m_rng.Range(-8, 8));
            park.m_triplesFactor = static_cast<int16_t>(100 + (center - 405) + m_rng.Range(-10, 10));
            park.m_hrVsRightFactor = static_cast<int16_t>(hr + m_rng.Range(-3, 3));
            park.m_avgVsLeftFactor = static_cast<int16_t>(avg + m_rng.Range(-2, 2));
            park.m_hrVsLeftFactor = static_cast<int16_t>(hr + m_rng.Range(-3, 3));
            // Roof and surface as the park's picture shows them: three domes
            // and three open parks with artificial turf.
            const bool dome = n == 9 || n == 22 || n == 33;
            const bool openTurf = n == 5 || n == 16 || n == 27;
            park.m_type = static_cast<int16_t>(dome ? 1 : 0);
            park.m_surface = static_cast<int16_t>(dome || openTurf ? 1 : 0);
            park.m_capacity = m_rng.Range(38, 56) * 1000 + m_rng.Range(0, 9) * 100;
            m_capacity[n] = park.m_capacity;
            park.Save(n);
        }
    }

    void WriteSchedule() {
        for (int n = 1; n <= 365; ++n) {
            CScheduleDay day;
            int month = 0, dayOfMonth = 0;
            DayToDate(n, month, dayOfMonth);
            day.m_month = month;
            day.m_dayOfMonth = dayOfMonth;
            day.m_year = m_plan.year;
            day.m_weekday = Weekday(m_plan.year, month, dayOfMonth);
            day.m_dayNumber = n;
            day.Save(n);
        }
    }

    // The season as the schedule editor's generator writes it, from the
    // plan's seed so that the same plan gives the same schedule (a plan with
    // a season therefore leaves the game's generator seeded by it).
    void GenerateSeason(CLeague* league) {
        CLeague* saved = g_league;
        g_league = league;
        CrtSrand(m_plan.seed);
        CScheduleGenerator* generator = new CScheduleGenerator(false);
        generator->m_numberOfGames = m_plan.scheduleGames;
        generator->m_allStarBreak = m_plan.allStarBreak ? 1 : 0;
        generator->WriteSeason();
        delete generator;
        g_league = saved;
    }

    // The player's season in progress names his club, as signing him does.
    static void StampCurrentTeam(CPlayer* p, const char* abbreviation) {
        if (p->m_isPitcher)
            CopyToField(abbreviation, p->CurrentPitchingHistoryRow().m_teams, CPitchingHistoryRow::TEAMS_SIZE);
        CopyToField(abbreviation, p->CurrentBattingHistoryRow().m_teams, CBattingHistoryRow::TEAMS_SIZE);
    }

    void WriteTeam(const CLeague& league, int number) {
        CTeam* team = new CTeam;
        const CCityName& city = kCities[(number - 1) % Count(kCities)];
        CopyToField(city.city, team->m_city, 50);
        CopyToField(city.nickname, team->m_nickname, 50);
        CopyToField(city.abbreviation, team->m_abbreviation, 5);
        CopyToField(kManagers[m_rng.Range(0, Count(kManagers) - 1)], team->m_manager, 50);
        const char* town = kMinorTowns[(number * 3) % Count(kMinorTowns)];
        CopyToField(CString(kMinorTowns[(number * 3 + 1) % Count(kMinorTowns)]) + " " + city.nickname, team->m_aaaAffiliate, 50);
        CopyToField(CString(kMinorTowns[(number * 3 + 2) % Count(kMinorTowns)]) + " Cubs", team->m_aaAffiliate, 50);
        CopyToField(CString(town) + " Colts", team->m_aAffiliate, 50);
        team->m_number = Byte(number);
        team->m_subLeague = Byte(m_subLeagueOf[number]);
        TakeTheDhRuleOf(*team, league.m_subLeagues[team->m_subLeague]);
        team->m_homePark = Byte((number - 1) % kBuiltParks + 1);
        team->m_market = Byte(m_rng.Range(CTeam::kMarkets.low, CTeam::kMarkets.high));
        team->m_fanLoyalty = Byte(m_rng.Range(2, 6));
        for (int i = 0; i < Count(team->m_strategy); ++i) team->m_strategy[i] = static_cast<int8_t>(BuilderTendency(m_rng, i));
        team->m_magicNumber = 1000;
        team->m_divisionPosition = 1;
        CNewClubDraws draws;
        draws.fill = m_rng.Range(1, 10);
        draws.broadcasting = m_rng.Range(1, 100000);
        draws.merchandising = m_rng.Range(1, 10000);

        int orgSlot = 0;
        m_payroll = 0;
        bool taken[100] = {};
        auto add = [&](CPlayer* p, uint16_t* list, int& slot) {
            WritePastSeasons(*p, m_plan.year, team->m_abbreviation, PastSeed(), PastClubs());
            StampCurrentTeam(p, team->m_abbreviation);
            if (list == team->m_activeRoster)
                p->m_uniformNumber = static_cast<int16_t>(UniformNumber(m_numberRng, taken, kActiveNumbers[p->m_position]));
            else
                p->m_uniformNumber = static_cast<int16_t>(
                    UniformNumber(m_numberRng, taken, p->m_isPitcher ? kMinorPitcherNumbers : kMinorHitterNumbers));
            const int id = AddPlayer(p);
            team->m_organization[orgSlot++] = static_cast<uint16_t>(id);
            list[slot++] = static_cast<uint16_t>(id);
            return id;
        };

        // The active roster: five starters, seven relievers and thirteen hitters.
        int active = 0;
        int staff[kBuiltActivePitchers];
        for (int i = 0; i < kBuiltActivePitchers; ++i) {
            int role = i < 5 ? 1 : (i == kBuiltActivePitchers - 1 ? 3 : 2);
            staff[i] = add(MakePitcher(m_rng, role, LEVEL_REGULAR, m_plan.year, m_strength[number]), team->m_activeRoster, active);
        }
        // C, 1B, 2B, 3B, SS, LF, CF, RF, DH, then the bench.
        static const int regulars[9] = {2, 3, 4, 5, 6, 7, 8, 9, 10};
        static const int bench[4] = {2, 6, 8, 3};
        int starters[11] = {};  // by position 2..10
        int backups[11] = {};
        for (int position : regulars)
            starters[position] = add(MakeHitter(m_rng, position, LEVEL_REGULAR, m_plan.year, m_strength[number], &m_runningDeal), team->m_activeRoster, active);
        for (int position : bench)
            backups[position] = add(MakeHitter(m_rng, position, LEVEL_BENCH, m_plan.year, m_strength[number], &m_runningDeal), team->m_activeRoster, active);

        // The pitching staff: rotation, long, middle and setup relief, closer, spot starter.
        for (int i = 0; i < 5; ++i) team->m_pitchingStaff[i] = static_cast<uint16_t>(staff[i]);
        team->m_pitchingStaff[5] = static_cast<uint16_t>(staff[5]);
        team->m_pitchingStaff[6] = static_cast<uint16_t>(staff[6]);
        team->m_pitchingStaff[8] = static_cast<uint16_t>(staff[7]);
        team->m_pitchingStaff[9] = static_cast<uint16_t>(staff[8]);
        team->m_pitchingStaff[12] = static_cast<uint16_t>(staff[9]);
        team->m_pitchingStaff[13] = static_cast<uint16_t>(staff[10]);
        team->m_pitchingStaff[16] = static_cast<uint16_t>(staff[11]);
        team->m_pitchingStaff[18] = static_cast<uint16_t>(staff[5]);
        team->m_spotStarterChance = 10;
        team->m_rotationSize = CTeam::kRotationSlots;
        team->m_nextStarter = 1;

        // Backups by position: the utility infielder covers the middle and
        // third, the fourth outfielder the corners, the reserve first baseman first.
        const int backupFor[10] = {0, 0, backups[2], backups[3], backups[6], backups[6], backups[6], backups[8], backups[8], backups[8]};
        for (int s = 0; s < 4; ++s) {
            const bool dh = s == SITUATION_VS_RIGHT_DH || s == SITUATION_VS_LEFT_DH;
            for (int position = 2; position <= 10; ++position) {
                if (position == 10 && !dh) continue;
                CDepthChartEntry* row = team->m_depthCharts[s][position];
                row[0] = {static_cast<uint16_t>(starters[position]), 90, 0};
                if (position <= 9) {
                    row[1] = {static_cast<uint16_t>(backupFor[position]), 0, 0};
                    row[2] = {static_cast<uint16_t>(backupFor[position]), 10, 0};
                } else {
                    row[2] = {static_cast<uint16_t>(backups[3]), 10, 0};
                }
            }
            // Batting order: speed first, power in the middle.
            static const int orderDh[9] = {8, 4, 9, 3, 10, 7, 5, 2, 6};
            static const int orderNoDh[9] = {8, 4, 9, 3, 7, 5, 2, 6, 1};
            const int* order = dh ? orderDh : orderNoDh;
            for (int spot = 0; spot < 9; ++spot) {
                CLineupEntry& entry = team->m_lineups[s][spot];
                entry.m_position = static_cast<uint16_t>(order[spot]);
                entry.m_playerId = order[spot] == 1 ? 0 : static_cast<uint16_t>(starters[order[spot]]);
            }
        }

        // Three minor levels.
        uint16_t* levels[3] = {team->m_aaaRoster, team->m_aaRoster, team->m_aRoster};
        const int levelCodes[3] = {LEVEL_AAA, LEVEL_AA, LEVEL_A};
        for (int l = 0; l < 3; ++l) {
            int slot = 0;
            for (int i = 0; i < kBuiltMinorPitchers; ++i)
                add(MakePitcher(m_rng, i < 4 ? 1 : 2, levelCodes[l], m_plan.year), levels[l], slot);
            for (int position = 2; position < 2 + kBuiltMinorHitters; ++position)
                add(MakeHitter(m_rng, position, levelCodes[l], m_plan.year, 0, &m_runningDeal), levels[l], slot);
        }

        m_clubPayroll[number] = m_payroll;
        m_clubDraws[number] = draws;
        team->Save(number);
        delete team;
    }

    void WriteAllStarTeams(const CLeague& league) {
        for (int k = 1; k <= 2; ++k) {
            CTeam* team = new CTeam;
            const int s = std::min(k - 1, m_plan.subLeagueCount - 1);
            CopyToField(league.m_subLeagues[s].m_name, team->m_city, 50);
            CopyToField("All-Stars", team->m_nickname, 50);
            CopyToField(league.m_subLeagues[s].m_abbreviation, team->m_abbreviation, 3);
            team->m_number = Byte(m_plan.teamCount + k);
            team->m_subLeague = Byte(s);
            team->m_useDh = 1;
            team->m_homePark = 1;
            team->m_magicNumber = 1000;
            team->m_rotationSize = CTeam::kRotationSlots;
            team->m_nextStarter = 1;
            team->Save(m_plan.teamCount + k);
            delete team;
        }
    }

    const CLeaguePlan& m_plan;
    CBuilderRandom m_rng;
    CBuilderRandom m_numberRng;  // uniform numbers only, so that they leave the players a seed gives alone
    CBuilderRandom m_growthRng;  // the hitters' running grown through their years, likewise
    CRunningDeal m_runningDeal;  // the club men's speed and stealing
    int m_nextId = 1;
    long long m_payroll = 0;  // of the organisation being built
    long long m_clubPayroll[41] = {};
    CNewClubDraws m_clubDraws[41];
    static constexpr double kInPlayPayrollShare = 1.25;
    int m_capacity[kBuiltParks + 1] = {};
    int m_subLeagueOf[41] = {};
    static constexpr double kStrengthSpread = 0.105;  // in player quality, either way
    double m_strength[41] = {};
    CLeagueTotals m_totals;
    std::vector<const char*> m_clubs;
};

bool MakeFolders(const CString& folder) {
    // Each component in turn, so that "create\2000" makes "create" first.
    CString path = g_appFolder;
    CString rest = folder;
    while (!rest.IsEmpty()) {
        int cut = rest.Find('\\');
        CString part = cut >= 0 ? rest.Left(cut) : rest;
        rest = cut >= 0 ? rest.Mid(cut + 1) : CString();
        path += part;
        if (!IsFolder(path)) CreateFolder(path);
        path += "\\";
    }
    return IsFolder(g_appFolder + folder);
}

}  // namespace

bool BuildLeague(const CLeaguePlan& plan) {
    if (plan.teamCount < 2 || plan.teamCount > 38 || plan.subLeagueCount < 1 || plan.subLeagueCount > 2 ||
        plan.divisionsPerSubLeague < 1 || plan.divisionsPerSubLeague > 4 ||
        plan.teamCount > plan.subLeagueCount * plan.divisionsPerSubLeague * 10)
        return false;
    if (!MakeFolders(plan.folder)) return false;
    for (const char* sub : {"NEWS", "BOX", "EXPIMP"}) MakeFolders(plan.folder + "\\" + sub);
    const CString saved = g_leagueFolder;
    g_leagueFolder = plan.folder;
    LoadLastNames();
    LoadFirstNames();
    CLeagueWriter(plan).Write();
    g_lastNames.DeleteAll();
    g_firstNames.DeleteAll();
    g_leagueFolder = saved;
    return true;
}

bool BuildTemplateLeague(const CLeaguePlan& plan) {
    if (!BuildLeague(plan)) return false;
    const CString saved = g_leagueFolder;
    g_leagueFolder = plan.folder;
    CRecordBook().Save();
    g_leagueFolder = saved;
    return IsFile(g_appFolder + plan.folder + "\\records.dat");
}

int StageProgramLeagues(const char* programFolder) {
    const CString savedApp = g_appFolder;
    g_appFolder = programFolder;
    if (g_appFolder.IsEmpty() || (g_appFolder[g_appFolder.GetLength() - 1] != '\\' && g_appFolder[g_appFolder.GetLength() - 1] != '/'))
        g_appFolder += "\\";
    int written = 0;
    struct {
        const char* folder;
        int year;
        unsigned seed;
    } const leagues[] = {{"ZOD2000.LG", 2000, 2000}, {"create\\2000", 2000, 20001}, {"create\\1999", 1999, 1999}};
    // Each comes with a full season, so that a new install plays one at once.
    for (const auto& l : leagues) {
        if (IsFolder(g_appFolder + l.folder)) continue;
        CLeaguePlan plan;
        plan.folder = l.folder;
        plan.year = l.year;
        plan.seed = l.seed;
        plan.scheduleGames = 162;
        const bool isTemplate = CString(l.folder).Left(7) == "create\\";
        plan.replayMode = l.year == 1999;
        if (isTemplate ? BuildTemplateLeague(plan) : BuildLeague(plan)) ++written;
    }
    if (!IsFile(g_appFolder + "setup.dat")) {
        const CString savedLeague = g_leagueFolder;
        g_leagueFolder = "ZOD2000.LG";
        SaveSetup();
        g_leagueFolder = savedLeague;
        ++written;
    }
    g_appFolder = savedApp;
    return written;
}
