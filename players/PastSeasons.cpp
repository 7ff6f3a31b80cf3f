#include "players/PastSeasons.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "data/Player.h"
#include "platform/crt/SmallRandom.h"
#include "ui/helpers/Helpers.h"

namespace {

uint8_t Byte(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }
uint16_t Word(int value) { return static_cast<uint16_t>(std::clamp(value, 0, 65535)); }
int Round(double value) { return static_cast<int>(std::lround(value)); }

// The seasons' own small generator: writing a past never moves the game's.
class CPastRandom : public CSmallRandom {
public:
    explicit CPastRandom(unsigned seed) : CSmallRandom(seed, 0x7F4A7C15u) {}
    // Strictly between 0 and 1.
    double Unit() { return ((Next() >> 8) + 0.5) / 16777216.0; }
    // A standard normal draw.
    double Normal() {
        const double radius = std::sqrt(-2 * std::log(Unit()));
        return radius * std::cos(6.283185307179586 * Unit());
    }
    // How many times a thing of the given mean happens in a season.
    int Count(double mean) { return mean <= 0 ? 0 : std::max(0, Round(mean + std::sqrt(mean) * Normal())); }
    // How many of so many chances come off, each at the given rate.
    int Successes(int chances, double rate) {
        if (chances <= 0) return 0;
        rate = std::clamp(rate, 0.0, 1.0);
        const double mean = chances * rate;
        return std::clamp(Round(mean + std::sqrt(mean * (1 - rate)) * Normal()), 0, chances);
    }
};

// ---- A career's shape ------------------------------------------------------
// How far a man's level at an age stands from his best, as a share of it:
// hitters rise to about 26, hold to 29 and fall faster through their
// thirties (about 3 % of their average at 22 and 4 % at 35); power rises and
// falls twice as steeply, speed fades from 26 on, walks come with the years
// and strikeouts with the years either side of the best. Pitchers peak a
// little later and fall a little faster.
double HittingAge(int age) {
    if (age < 26) return -0.002 * (26 - age) * (26 - age);
    if (age > 29) return -0.004 * (age - 29) - 0.0005 * (age - 29) * (age - 29);
    return 0;
}
double SpeedAge(int age) { return age > 26 ? std::max(-0.6, -0.035 * (age - 26)) : 0; }
double EyeAge(int age) { return std::clamp(0.012 * (age - 27), -0.08, 0.12); }
double PitchingAge(int age) {
    if (age < 27) return -0.003 * (27 - age) * (27 - age);
    if (age > 30) return -0.006 * (age - 30) - 0.0008 * (age - 30) * (age - 30);
    return 0;
}

// A rate at an age against the rate his ratings give now, at his present age.
double AtAge(double (*curve)(int), int age, int now, double steepness = 1) {
    return std::max(0.2, 1 + steepness * curve(age)) / std::max(0.2, 1 + steepness * curve(now));
}

// At-bats a game by the at-bats of a season: an everyday player's four, a
// reserve's two or so (men of 400 at-bats or more play a median 146 games).
int GamesForAtBats(CPastRandom& rng, int atBats) {
    if (atBats <= 0) return 0;
    const double perGame = (2.0 + 0.0031 * std::min(atBats, 550) + 0.005 * std::clamp(atBats - 550, 0, 150)) * (1 + 0.05 * rng.Normal());
    return std::clamp(Round(atBats / std::max(1.0, perGame)), 1, 162);
}

// Playing time of an earlier season against that of his last: a first
// season of three or more was a part-time one, and a second of five or more
// often still short of a full one; the others near his last.
int EarlierShare(CPastRandom& rng, int k, int seasons, int usual) {
    const int percent = k == 0 && seasons >= 3 ? rng.Range(15, 50) : k == 1 && seasons >= 5 ? rng.Range(40, 100) : rng.Range(70, 110);
    return std::max(1, usual * percent / 100);
}

// ---- Batting ---------------------------------------------------------------
// Singles, total bases, runs and runs batted in, games and the rates of a
// season whose counts are set.
void FinishSeasonBatting(CSeasonBatting& season, int games) {
    const int atBats = season.m_atBats;
    int extra = season.m_doubles + season.m_triples + season.m_homeRuns;
    if (extra > season.m_hits) season.m_hits = Word(extra);
    season.m_singles = Byte(season.m_hits - extra);
    season.m_extraBaseHits = Byte(extra);
    season.m_totalBases = Word(season.m_hits + season.m_doubles + 2 * season.m_triples + 3 * season.m_homeRuns);
    season.m_runs = Byte(static_cast<int>(season.m_hits * 0.38 + season.m_walks * 0.3 + season.m_homeRuns * 0.6));
    season.m_rbi = Byte(static_cast<int>(season.m_hits * 0.3 + season.m_homeRuns * 1.6));
    season.m_plateAppearances = Word(season.m_atBats + season.m_walks + season.m_hitByPitch);
    season.m_games = Byte(games);
    season.m_gamesStarted = Byte(std::min(games, atBats / 4));
    if (atBats > 0) {
        season.m_average = double(season.m_hits) / atBats;
        season.m_sluggingPct = double(season.m_totalBases) / atBats;
        season.m_isolatedPower = season.m_sluggingPct - season.m_average;
    }
    if (season.m_plateAppearances > 0)
        season.m_onBasePct = double(season.m_hits + season.m_walks + season.m_hitByPitch) / season.m_plateAppearances;
    season.m_ops = season.m_onBasePct + season.m_sluggingPct;
    if (season.m_stolenBases + season.m_caughtStealing > 0)
        season.m_stolenBasePct = 100.0 * season.m_stolenBases / (season.m_stolenBases + season.m_caughtStealing);
}

// A season at bat of a man at an age, from his rating line of now: his level
// that year (his age's and a year's own ups and downs), then each count as
// the season's chances fall.
void DrawSeasonBatting(CPastRandom& rng, CSeasonBatting& season, const CBattingLine& rating, int age, int now,
                       int atBats, int games) {
    const double form = 1 + 0.02 * rng.Normal();
    const double per = atBats / 550.0;
    const double hitting = AtAge(HittingAge, age, now) * form;
    const double power = AtAge(HittingAge, age, now, 2) * form;
    const double speed = AtAge(SpeedAge, age, now);
    season.m_atBats = Word(atBats);
    // A line the game's generator made keeps its average and no count of hits.
    const double average = rating.m_hits > 0 ? rating.m_hits / 550.0 : rating.m_average;
    season.m_hits = Word(rng.Successes(atBats, average * hitting));
    season.m_doubles = Byte(rng.Count(rating.m_doubles * per * hitting));
    season.m_triples = Byte(rng.Count(rating.m_triples * per * speed));
    season.m_homeRuns = Byte(rng.Count(rating.m_homeRuns * per * power));
    season.m_walks = Byte(rng.Count(rating.m_walks * per * AtAge(EyeAge, age, now)));
    season.m_strikeouts = Word(rng.Count(rating.m_strikeouts * per * (2 - hitting)));
    season.m_hitByPitch = Byte(rng.Count(rating.m_hitByPitch * per));
    season.m_stolenBases = Byte(rng.Count(rating.m_stolenBases * per * speed));
    season.m_caughtStealing = Byte(rng.Count(rating.m_caughtStealing * per * std::sqrt(speed)));
    FinishSeasonBatting(season, games);
}

// The at-bats a club gives a man of such a season: a bat short of a
// regular's sits or goes down as the season shows it, so that a man who hit
// .190 did not keep his place (of the real regulars of 1975-1992, 0.7 % of
// the seasons of 300 at-bats or more stood under .200, and those mostly of
// power). The share of the time it had in mind that the season kept.
double BattingTimeKept(const CSeasonBatting& season) {
    if (season.m_atBats <= 0) return 1;
    return std::clamp((season.m_onBasePct + season.m_sluggingPct - 0.50) / 0.20, 0.25, 1.0);
}

// A season's batting of the given at-bats whose counts are those of a line
// (a rating per 550, or a season) each scaled as given.
template <class Line, class Scale>
void ScaledBatting(CSeasonBatting& season, const Line& from, int atBats, Scale scale, int games) {
    season.m_atBats = Word(atBats);
    season.m_hits = Word(scale(from.m_hits));
    season.m_doubles = Byte(scale(from.m_doubles));
    season.m_triples = Byte(scale(from.m_triples));
    season.m_homeRuns = Byte(scale(from.m_homeRuns));
    season.m_walks = Byte(scale(from.m_walks));
    season.m_strikeouts = Word(scale(from.m_strikeouts));
    season.m_hitByPitch = Byte(scale(from.m_hitByPitch));
    season.m_stolenBases = Byte(scale(from.m_stolenBases));
    season.m_caughtStealing = Byte(scale(from.m_caughtStealing));
    FinishSeasonBatting(season, games);
}

// The season cut to a share of its at-bats, its rates kept: what he did
// until he lost his place.
void CutSeasonBatting(CSeasonBatting& season, double share, int games) {
    auto cut = [&](int count) { return Round(count * share); };
    const CSeasonBatting whole = season;
    ScaledBatting(season, whole, std::max(1, cut(whole.m_atBats)), cut, games);
}

// ---- Pitching --------------------------------------------------------------
// Runs a line of hits, walks and home runs is worth, by the weights of a
// plate appearance's outcomes.
double RunValue(double hits, double doubles, double triples, double homeRuns, double walks) {
    return 0.47 * (hits - homeRuns) + 0.3 * doubles + 0.6 * triples + 1.4 * homeRuns + 0.33 * walks;
}

// The ERA a rating line is worth in play: earned runs come to a little over
// half the runs its hits, walks and home runs are worth by the weights. The
// ERA a generated line carries stands about a run under what its counts give
// in the league's games (its best men under 2.00), so a past drawn from it
// reads as a league of aces; the counts say where he stands.
double LevelEra(const CPitchingLine& rating) {
    const double hits = rating.m_hits > 0 ? rating.m_hits : rating.m_averageAgainst * 550;
    const double innings = rating.m_innings > 0 ? rating.m_innings : (550 - hits) / 3;
    const double runs = RunValue(hits, rating.m_doubles, rating.m_triples, rating.m_homeRuns, rating.m_walks + rating.m_hitBatsmen);
    return 9 * 0.55 * runs / std::max(1.0, innings);
}

// A season on the mound of a man at an age over the given innings, from his
// rating line of now: his level that year, the counts against him as the
// season's chances fall, and his earned runs by what they were worth and the
// order they came in.
void DrawSeasonPitching(CPastRandom& rng, CSeasonPitching& season, const CPitchingLine& rating, int age, int now,
                        int innings) {
    const double form = 1 + 0.08 * rng.Normal();
    const double quality = AtAge(PitchingAge, age, now) * form;
    // A line the game's generator made keeps its average against and no
    // count of hits, innings or ERA: its innings are the outs of its at-bats
    // that were no hits.
    const double hitsPer550 = rating.m_hits > 0 ? rating.m_hits : rating.m_averageAgainst * 550;
    const double ratingInnings = rating.m_innings > 0 ? rating.m_innings : (550 - hitsPer550) / 3;
    const double perAtBat = innings / std::max(1.0, ratingInnings);
    const int atBats = Round(550 * perAtBat);
    const double hitRate = hitsPer550 / 550.0 / std::sqrt(quality);
    season.m_innings = Word(innings);
    season.m_atBatsAgainst = Word(atBats);
    season.m_hits = Word(rng.Successes(atBats, hitRate));
    season.m_doubles = Byte(rng.Count(rating.m_doubles * perAtBat / std::sqrt(quality)));
    season.m_triples = Byte(rng.Count(rating.m_triples * perAtBat));
    season.m_homeRuns = Byte(rng.Count(rating.m_homeRuns * perAtBat / quality));
    season.m_walks = Word(rng.Count(rating.m_walks * perAtBat / quality));
    season.m_strikeouts = Word(rng.Count(rating.m_strikeouts * perAtBat * quality));
    season.m_hitBatsmen = Byte(rng.Count(rating.m_hitBatsmen * perAtBat));
    season.m_battersFaced = Word(season.m_atBatsAgainst + season.m_walks + season.m_hitBatsmen);
    const int extra = season.m_doubles + season.m_triples + season.m_homeRuns;
    if (extra > season.m_hits) season.m_hits = Word(extra);
    season.m_singles = Byte(season.m_hits - extra);
    season.m_totalBases = Word(season.m_hits + season.m_doubles + 2 * season.m_triples + 3 * season.m_homeRuns);
    const double expected = RunValue(hitsPer550 * perAtBat, rating.m_doubles * perAtBat, rating.m_triples * perAtBat,
                                     rating.m_homeRuns * perAtBat, (rating.m_walks + rating.m_hitBatsmen) * perAtBat);
    const double allowed = RunValue(season.m_hits, season.m_doubles, season.m_triples, season.m_homeRuns,
                                    season.m_walks + season.m_hitBatsmen);
    const double sequence = 2.2 / std::sqrt(std::max(1, innings));
    const double ratingEra = LevelEra(rating);
    const double era = ratingEra * (expected > 0 ? allowed / expected : 1) * std::exp(sequence * rng.Normal() - sequence * sequence / 2);
    season.m_earnedRuns = Byte(Round(era * innings / 9));
    season.m_era = innings > 0 ? season.m_earnedRuns * 9.0 / innings : 0;
    season.m_runs = Byte(season.m_earnedRuns + rng.Count(season.m_earnedRuns * 0.08));
    season.m_averageAgainst = atBats > 0 ? double(season.m_hits) / atBats : 0;
}

// The innings a club gives a pitcher of such a season: one hit hard goes to
// the bullpen's back or down to the minors (of the real men of 150 innings
// or more, hardly one in ten had an ERA over 5.00).
double PitchingTimeKept(const CSeasonPitching& season) {
    return season.m_innings > 0 ? std::clamp((6.2 - season.m_era) / 2.0, 0.3, 1.0) : 1;
}

// A season's counts against a pitcher over the given innings and at-bats,
// those of a line (a rating per 550, or a season) each scaled as given.
template <class Line, class Scale>
void ScaledPitching(CSeasonPitching& season, const Line& from, int innings, int atBats, Scale scale) {
    season.m_innings = Word(innings);
    season.m_atBatsAgainst = Word(atBats);
    season.m_hits = Word(scale(from.m_hits));
    season.m_doubles = Byte(scale(from.m_doubles));
    season.m_triples = Byte(scale(from.m_triples));
    season.m_homeRuns = Byte(scale(from.m_homeRuns));
    season.m_walks = Word(scale(from.m_walks));
    season.m_strikeouts = Word(scale(from.m_strikeouts));
    season.m_hitBatsmen = Byte(scale(from.m_hitBatsmen));
    season.m_battersFaced = Word(season.m_atBatsAgainst + season.m_walks + season.m_hitBatsmen);
}

// The season cut to a share of its innings, its rates kept.
void CutSeasonPitching(CSeasonPitching& season, double share) {
    auto cut = [&](int count) { return Round(count * share); };
    const CSeasonPitching whole = season;
    const int innings = std::max(1, cut(whole.m_innings));
    ScaledPitching(season, whole, innings, cut(whole.m_atBatsAgainst), cut);
    const int extra = season.m_doubles + season.m_triples + season.m_homeRuns;
    if (extra > season.m_hits) season.m_hits = Word(extra);
    season.m_singles = Byte(season.m_hits - extra);
    season.m_totalBases = Word(season.m_hits + season.m_doubles + 2 * season.m_triples + 3 * season.m_homeRuns);
    season.m_earnedRuns = Byte(cut(whole.m_earnedRuns));
    season.m_runs = Byte(std::max<int>(season.m_earnedRuns, cut(whole.m_runs)));
    season.m_era = season.m_earnedRuns * 9.0 / innings;
    season.m_averageAgainst = season.m_atBatsAgainst > 0 ? double(season.m_hits) / season.m_atBatsAgainst : 0;
}

// His games and starts over a season's innings: a starter goes five to
// seven innings a start as his stamina allows and now and then relieves, a
// closer an inning a game, another reliever one to two, a long man who can
// go longer starting now and then.
void DrawPitcherGames(CPastRandom& rng, CSeasonPitching& season, const CPlayer& p) {
    const int innings = season.m_innings;
    if (p.m_pitcherRole == 1) {
        const double perStart = std::clamp(5.0 + 0.3 * p.m_starterStamina + 0.3 * rng.Normal(), 4.0, 8.0);
        const int starts = std::clamp(Round(innings / perStart), 1, 36);
        const int relief = rng.Range(1, 8) == 1 ? rng.Range(1, 4) : 0;
        season.m_gamesStarted = Byte(starts);
        season.m_games = Byte(starts + relief);
        season.m_starterInnings = Word(std::max(innings - relief, starts));
        return;
    }
    const double perGame = p.m_pitcherRole == 3 ? 1.05 + 0.1 * rng.Normal() : 1.0 + 0.12 * p.m_relieverStamina + 0.15 * rng.Normal();
    const int games = std::clamp(Round(innings / std::clamp(perGame, 0.7, 2.5)), 1, 90);
    const int starts = p.m_pitcherRole == 2 && p.m_relieverStamina >= 3 ? rng.Successes(games, 0.05) : 0;
    season.m_games = Byte(games);
    season.m_gamesStarted = Byte(starts);
    season.m_starterInnings = Word(std::min(innings, starts * 5));
}

// Wins, losses, saves and complete games within his games: a start ends in
// a decision three times in four, a relief appearance about once in eight;
// the better his ERA, the more of them won; a closer saves most of the
// games he finishes without a decision; a starter of stamina finishes a few.
// No game gives a man two of a win, a loss and a save.
void DrawDecisions(CPastRandom& rng, CSeasonPitching& season, const CPlayer& p) {
    const int games = season.m_games;
    const int starts = std::min<int>(season.m_gamesStarted, games);
    const int relief = games - starts;
    const double era = season.m_era;
    const int reliefDecisions = rng.Successes(relief, 0.13);
    const int decisions = rng.Successes(starts, 0.76) + reliefDecisions;
    season.m_wins = Byte(rng.Successes(decisions, std::clamp(0.5 + 0.07 * (4.6 - era), 0.2, 0.8)));
    season.m_losses = Byte(decisions - season.m_wins);
    const double saveRate = p.m_pitcherRole == 3 ? std::clamp(0.55 + 0.05 * (4.5 - era), 0.25, 0.75)
                            : p.m_pitcherRole == 2 ? 0.03
                                                   : 0.0;
    season.m_saves = Byte(rng.Successes(relief - reliefDecisions, saveRate));
    const double finishRate = p.m_pitcherRole == 1 ? std::clamp(0.015 * p.m_starterStamina + 0.02 * (4.5 - era), 0.005, 0.3) : 0.0;
    season.m_completeGames = Byte(rng.Successes(starts, finishRate));
    season.m_shutouts = Byte(rng.Successes(season.m_completeGames, 0.3));
}

// ---- Fielding --------------------------------------------------------------
// By position (P .. RF): chances a nine innings, the share of them assists,
// double plays a nine innings.
struct CPositionPlay {
    double chances, assists, doublePlays;
};
const CPositionPlay kPositionPlay[10] = {
    {0, 0, 0},          {2.0, 0.65, 0.09}, {7.4, 0.08, 0.08}, {9.4, 0.07, 0.95}, {5.1, 0.58, 0.75},
    {2.9, 0.68, 0.26},  {4.6, 0.64, 0.72}, {2.0, 0.03, 0.01}, {2.6, 0.02, 0.01}, {2.1, 0.04, 0.01},
};

// One position's line over his games there, started ones whole, the others
// an inning or two; errors as his fielding percentage there has them.
void FieldPosition(CPastRandom& rng, CPlayer& p, int position, int games, int starts) {
    if (games <= 0) return;
    CFieldingLine& line = p.m_referenceFielding[position];
    const CPositionPlay& play = kPositionPlay[position];
    const int outs = position == 1 ? -1 : Round(starts * 8.6 * 3 + (games - starts) * 2.0 * 3);
    if (outs >= 0) {
        line.m_innings = Word(outs / 3);
        line.m_thirds = Word(outs % 3);
    } else {
        line.m_innings = p.m_referencePitching.m_innings;
        line.m_thirds = p.m_referencePitching.m_thirds;
    }
    const double nines = (line.m_innings + line.m_thirds / 3.0) / 9;
    const double pct = p.m_positionFieldingPct[position] > 0.5 ? p.m_positionFieldingPct[position] : 0.975;
    const int chances = rng.Count(nines * play.chances);
    const int errors = rng.Successes(chances, 1 - pct);
    const int assists = rng.Successes(chances - errors, play.assists);
    line.m_games = Byte(games);
    line.m_gamesStarted = Byte(starts);
    line.m_totalChances = Word(chances);
    line.m_errors = Byte(errors);
    line.m_assists = Word(assists);
    line.m_putouts = Word(chances - errors - assists);
    line.m_doublePlays = Byte(rng.Count(nines * play.doublePlays));
    line.m_fieldingPct = chances > 0 ? double(chances - errors) / chances : 0;
    if (position == 2) {
        const int attempts = rng.Count(nines * 0.85);
        const int thrownOut = rng.Successes(attempts, std::clamp(0.15 + 0.04 * p.m_catcherArm, 0.1, 0.45));
        line.m_stealAttempts = Word(attempts);
        line.m_runnersThrownOut = Word(thrownOut);
        line.m_caughtStealingPct = attempts > 0 ? double(thrownOut) / attempts : 0;
        line.m_passedBalls = Byte(rng.Count(p.m_passedBalls * games / 162.0));
    }
}

// His last season in the field: a pitcher on the mound in his games there; a
// position player at his own position in most of his games and now and then
// at another he can play; a designated hitter at first base now and then.
void FieldLastSeason(CPastRandom& rng, CPlayer& p) {
    for (CFieldingLine& line : p.m_referenceFielding) line.Clear();
    if (p.m_isPitcher) {
        FieldPosition(rng, p, 1, p.m_referencePitching.m_games, p.m_referencePitching.m_gamesStarted);
        return;
    }
    const CSeasonBatting& batting = p.m_referenceBatting;
    const int games = batting.m_games;
    if (games <= 0) return;
    const double startShare = double(std::min<int>(batting.m_gamesStarted, games)) / games;
    auto field = [&](int position, int at) { FieldPosition(rng, p, position, at, Round(at * startShare)); };
    const int own = p.m_position >= 2 && p.m_position <= 9 ? p.m_position : 0;
    if (own == 0) {
        int best = 3;
        for (int position = 2; position <= 9; ++position)
            if (p.m_positionRatings[position] > p.m_positionRatings[best]) best = position;
        if (p.m_positionRatings[best] > 0) field(best, rng.Successes(games, 0.15));
        return;
    }
    int elsewhere = 0;
    for (int position = 2; position <= 9; ++position) {
        if (position == own || p.m_positionRatings[position] == 0 || rng.Range(1, 2) == 1) continue;
        const int at = std::min(rng.Successes(games, 0.08), games / 3 - elsewhere);
        if (at <= 0) continue;
        field(position, at);
        elsewhere += at;
    }
    field(own, std::max(1, games - elsewhere));
}

// ---- Clubs -----------------------------------------------------------------
const char* OtherClub(CPastRandom& rng, const CPastClubs& clubs, const CString& than) {
    for (;;) {
        const char* club = clubs.abbreviations[rng.Range(0, clubs.count - 1)];
        if (than != club) return club;
    }
}

// The club text of each season, oldest first: the last with his present
// club unless he came to it since, and before it a move every few years,
// now and then in the middle of a season (the text then names both clubs).
std::vector<CString> SeasonClubs(CPastRandom& rng, const char* team, const CPastClubs& clubs, int seasons) {
    std::vector<CString> texts(std::max(0, seasons), CString(team));
    if (clubs.count < 2 || seasons <= 0) return texts;
    CString club = team[0] ? CString(team) : CString(clubs.abbreviations[rng.Range(0, clubs.count - 1)]);
    if (team[0] && rng.Range(1, 100) <= 22) club = OtherClub(rng, clubs, club);
    for (int k = seasons - 1; k >= 0; --k) {
        texts[k] = club;
        if (rng.Range(1, 100) <= 6) {
            const CString before = OtherClub(rng, clubs, club);
            texts[k] = before + " " + club;
            club = before;
        }
        if (rng.Range(1, 100) <= 20) club = OtherClub(rng, clubs, club);
    }
    return texts;
}

// His last season, as whoever made him drew it from his ratings, made to read
// as a real one.
void CompleteLastSeason(CPastRandom& rng, CPlayer& p) {
    if (p.m_isPitcher) {
        DrawDecisions(rng, p.m_referencePitching, p);
        p.m_referencePitching.m_runs = std::max(p.m_referencePitching.m_runs, p.m_referencePitching.m_earnedRuns);
        p.m_referenceBatting.m_games = p.m_referencePitching.m_games;
    } else {
        CSeasonBatting& batting = p.m_referenceBatting;
        const int games = GamesForAtBats(rng, batting.m_atBats);
        batting.m_games = Byte(games);
        batting.m_gamesStarted = Byte(std::min(games, batting.m_atBats / 4));
    }
    FieldLastSeason(rng, p);
    p.UpdateBattingRates();
    p.UpdateRealLifePitchingRates();
}

}  // namespace

void SeasonBattingFromRatings(CSeasonBatting& season, const CBattingLine& rating, int atBats, int games) {
    auto scale = [&](int count) { return static_cast<int>(std::lround(count * atBats / 550.0)); };
    ScaledBatting(season, rating, atBats, scale, games);
}

void SeasonPitchingFromRatings(CSeasonPitching& season, const CPitchingLine& overall, int innings) {
    const double perInning = 550.0 / std::max(1, static_cast<int>(overall.m_innings));
    auto scale = [&](int count) { return static_cast<int>(std::lround(count * innings * perInning / 550.0)); };
    ScaledPitching(season, overall, innings, scale(550), scale);
    season.m_earnedRuns = Byte(static_cast<int>(std::lround(LevelEra(overall) * innings / 9)));
    season.m_era = innings > 0 ? season.m_earnedRuns * 9.0 / innings : 0;
    season.m_averageAgainst = season.m_atBatsAgainst ? double(season.m_hits) / season.m_atBatsAgainst : 0;
}

void WritePastSeasons(CPlayer& p, int year, const char* team, unsigned seed, const CPastClubs& clubs) {
    CPastRandom rng(seed);
    const bool pitcher = p.m_isPitcher != 0;
    const CSeasonBatting& lastBatting = p.m_referenceBatting;
    const CSeasonPitching& lastPitching = p.m_referencePitching;
    const bool playedLast = pitcher ? lastPitching.m_games > 0 : lastBatting.m_games > 0;
    // One row stays free for the season to come.
    const int seasons = std::clamp<int>(p.m_experience, 0, CPlayer::HISTORY_ROWS - 1);
    // The playing time of a usual season: his last one's, or for a man who
    // did not play in it (or was never given one) what his kind plays.
    const int starter = p.m_pitcherRole == 1;
    const int usualInnings = lastPitching.m_innings > 0 ? lastPitching.m_innings
                             : starter                  ? rng.Range(90, 200)
                                                        : rng.Range(35, 80);
    const int usualAtBats = lastBatting.m_atBats > 0 ? lastBatting.m_atBats : (pitcher ? 0 : rng.Range(150, 550));
    const int first = year - seasons - (playedLast ? 0 : 1);
    if (playedLast) CompleteLastSeason(rng, p);
    const std::vector<CString> clubTexts = SeasonClubs(rng, team, clubs, seasons);
    const CBattingLine& battingRating = p.m_battingRatings[CPlayer::RATINGS_OVERALL];
    for (int k = 0; k < seasons; ++k) {
        const int season = first + k;
        const int age = p.m_age - (year - season);
        const bool last = playedLast && k == seasons - 1;
        CSeasonBatting batting;
        CSeasonPitching pitching;
        if (last) {
            batting = lastBatting;
            pitching = lastPitching;
        } else if (pitcher) {
            DrawSeasonPitching(rng, pitching, p.m_pitchingRatings[CPlayer::RATINGS_OVERALL], age, p.m_age,
                               EarlierShare(rng, k, seasons, usualInnings));
            if (const double kept = PitchingTimeKept(pitching); kept < 1) CutSeasonPitching(pitching, kept);
            DrawPitcherGames(rng, pitching, p);
            DrawDecisions(rng, pitching, p);
            const int atBats = usualAtBats > 0 ? EarlierShare(rng, k, seasons, usualAtBats) : 0;
            DrawSeasonBatting(rng, batting, battingRating, age, p.m_age, atBats, pitching.m_games);
        } else {
            const int atBats = EarlierShare(rng, k, seasons, usualAtBats);
            DrawSeasonBatting(rng, batting, battingRating, age, p.m_age, atBats, GamesForAtBats(rng, atBats));
            if (const double kept = BattingTimeKept(batting); kept < 1)
                CutSeasonBatting(batting, kept, GamesForAtBats(rng, std::max(1, Round(atBats * kept))));
        }
        CBattingHistoryRow& battingRow = p.CurrentBattingHistoryRow();
        CopyToField(clubTexts[k], battingRow.m_teams, CBattingHistoryRow::TEAMS_SIZE);
        battingRow.FillFromSeason(batting, pitching, pitcher, season);
        if (pitcher) {
            CPitchingHistoryRow& pitchingRow = p.CurrentPitchingHistoryRow();
            CopyToField(clubTexts[k], pitchingRow.m_teams, CPitchingHistoryRow::TEAMS_SIZE);
            pitchingRow.FillFromSeason(pitching, season);
        }
    }
}
