#pragma once

#include <cstdint>

class CFieldingLine;
class CPlayer;

// Ratings of an imported player from his reference season, right after the
// parsers: the batting and pitching rating blocks, then everything else
// (durations, role, running, arms, range, bests, uniform number).

// What the major leagues of one year hit, summed from the year's batting
// lines of the database, and how they fielded, from its fielding lines. A
// pitcher's season too small to measure is rated as far from this league as
// the fixed band is from the late 1990s it was drawn for, and every pitcher
// allows the doubles and triples of its hits. With no hits known the fixed
// bands stand as they are. A fielder's chances at a position weigh his
// measure against how the league fielded there, and a batter's at-bats his
// rates against how the league hit.
struct CLeagueSeason {
    long long atBats = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, walks = 0, strikeouts = 0;
    // Of the walks, the intentional ones: none in the lines of a year that
    // kept no count of them (before 1955).
    long long intentionalWalks = 0;
    // Of the runners' tries to steal, those caught: none in the lines of a
    // league that kept no count of them (most before 1920).
    long long caughtStealing = 0;
    // The runners' steals.
    long long stolenBases = 0;
    // The batters hit by a pitch: with the singles and walks, the times
    // the league's men reached first on their own.
    long long hitByPitch = 0;
    // Where the lines keep no count of the caught, the share of their tries
    // the runners of the nearest year that does were caught on (1912's
    // American League for the years before it, about two in five; its share
    // where no year of the database counts them): what the runners of this
    // one are taken to have been. 0 where the caught are counted.
    double eraCaughtShare = 0;
    // The most games of one batting line.
    int mostBattingGames = 0;
    // The batters' sacrifice hits, and the outs and hits of all pitching
    // lines.
    long long sacrifices = 0, outsPitched = 0, hitsAllowed = 0;
    // The pitching lines' earned runs, home runs and walks.
    long long earnedRuns = 0, homeRunsAllowed = 0, walksAllowed = 0;
    // The share of the league's doubles and triples a hit that a pitcher's
    // earned runs tell he allowed, by his hits, home runs, walks and outs
    // (Rating.cpp); 1 where the lines do not tell. And the mean of the
    // year's men's shares by their hits, by whose distance from 1 a
    // replayed man's is moved, so that the league allows its own doubles
    // and triples.
    double ExtraBaseShareOf(double hits, double homeRuns, double walks, double outs, double runs) const;
    double meanExtraBaseShare = 1;
    // By fielding position, 0 the codes of none: the chances, errors and
    // games of all lines there, and the most games of one line.
    long long chances[10] = {}, errors[10] = {}, games[10] = {};
    int mostGames[10] = {};
    // The import replays the year: each man plays about his real work there,
    // so the rates he measured over it stand for it, and a rate is moved
    // toward the league only for work beyond his real (none, as the replay
    // holds each man to his year). A man short of a qualifier's work (a
    // batter's 3.1 times at the plate a game of the most games one man
    // played, a starter's inning a game, a reliever's third of one) is held
    // to the best rates of those who qualified for his work, so that a lucky
    // few innings do not lead the league.
    // The real rookies of a league played on are rated by the share of a
    // season their lines were measured on, as every other import is.
    bool replayed = false;
    // The import takes the real rookies of a league played on: their lines
    // of a season weigh only as much as a season of the league's.
    bool rookies = false;
    // The runners the pitchers of the club a man is placed with let on base
    // a game (hits but home runs, and walks), over the league's: an
    // outfielder's assists come of them (RateOutfieldArm). 1 where not known.
    double clubRunners = 1;
    // The best rates of the men of a qualifier's work, per at-bat (per
    // at-bat against for pitchers); 0 where nobody qualified: each rate's
    // leader (at bat the most of each, strikeouts the fewest; on the mound
    // the fewest of each, strikeouts the most). A pitcher of fewer innings
    // is held to each, and one of fewer earned runs an out than every
    // qualifier, who would lead the league, to the line of the qualifier of
    // the fewest, taken whole: no better than he in any of it.
    struct CBestRates {
        double average = 0, doubles = 0, triples = 0, homeRuns = 0, walks = 0, strikeouts = 0;
    };
    CBestRates bestBatting;
    CBestRates bestPitching;
    CBestRates leadingPitcher;
    double fewestEarnedRunsAnOut = 0;
    // The same over the men who qualified as relievers (RelievedMost, a
    // third of an inning a game) and those who qualified on an inning a
    // game: what a reliever short of a reliever's work is held to. A year's
    // best closers, an inning an outing, allowed a tenth fewer hits than
    // any starter over a season of starts; held to the starters' best (or
    // the earned-run leader's line), the closers of 60 to 150 innings were
    // rated 1 to 3 in a hundred over their lines' hits (1987, 1961).
    CBestRates bestRelief;
    CBestRates leadingReliever;
    double fewestEarnedRunsAnOutInRelief = 0;
    // How the league's pitchers' innings fell between their starts and
    // their games in relief, fitted to its pitching lines: a finished start
    // is nine innings, and the innings beyond a line's finished starts are
    // so many an unfinished start and so many a game in relief (least
    // squares over the lines). 0 when the lines do not tell them apart.
    double unfinishedStartInnings = 0, reliefInnings = 0;
    // A man's real innings a start by his line of games, starts, finished
    // starts and innings: the innings beyond his finished starts' nine
    // shared between his unfinished starts and his games in relief as the
    // league's were. Where the league did not tell them apart, his games in
    // relief count an inning each. 0 for a man of no starts.
    double InningsPerStart(int games, int starts, int complete, double innings) const;
    bool IsKnown() const { return atBats > 0 && hits > 0; }
    // The work of a qualifier: a batter's times at the plate, a pitcher's
    // outs. 0 when not known.
    double QualifyingPlateAppearances() const { return 3.1 * mostBattingGames; }
    double QualifyingOuts() const { return 3.0 * mostBattingGames; }
    double QualifyingReliefOuts() const { return mostBattingGames; }
    // The league's fielding percentage at a position (the three outfield
    // spots and the general outfield as one); 0 when it fielded no chance
    // there.
    double FieldingPct(int position) const;
    // The chances of a whole season at a position: the league's chances
    // there in a game, over the most games one man played there. 0 when
    // nobody played there.
    double SeasonChances(int position) const;
    // The at-bats of a whole season at bat: a regular's plate appearances,
    // 3.1 a game, over the most games one man played. 0 when not known.
    double SeasonAtBats() const;
    // A pitcher's at-bats against, which his line does not keep, from his
    // outs and hits allowed, as the league's at-bats and half its sacrifices stand to
    // its pitchers' outs and hits; his outs and hits themselves when the
    // league's lines do not tell.
    long long AtBatsAgainst(long long outs, long long hits) const;
};

// Whether a pitcher of so many games and starts is a reliever: he started
// no more than two in five of his games.
bool RelievedMost(int games, int starts);

// The league season of the import under way: the importers set it from the
// loaded lines before their first player and empty it after their last.
extern CLeagueSeason g_importLeagueSeason;

// The position (7, 8 or 9) the next spread outfielder gets; a league-wide
// import sets it to 7 before its first player.
extern int g_nextOutfieldPosition;

// The fielding percentage rating a fielding line gives at its position: what
// the import's league fielded there, moved toward what the line measures by
// its share of a season's chances there, all the way on a whole season's;
// what it measures when the league is not known.
double FieldingPctRating(const CFieldingLine& line, int position);

// A pitcher's season of fewer innings measures nothing: his ratings are
// drawn in bands.
constexpr int kFewestMeasuredInnings = 20;

void DeriveRatingsFromStats(CPlayer* player);

// What a league hit, per at-bat.
struct CLeagueRates {
    double hits = 0, doubles = 0, triples = 0, homeRuns = 0, walks = 0, strikeouts = 0;
};
CLeagueRates RatesPerAtBat(const CLeagueSeason& league);

// A game sets a batter's rate against a pitcher's over the rate of the
// league of all the year's clubs (all). Rates measured in a
// league of their own (battedIn for his batting, pitchedIn for his
// pitching) are moved to that: each by the square root of the whole
// league's rate over his own league's, so that two men of one league meet as
// their league did. Nothing moves where his league is the whole league or
// either rate is not known.
void RateAmongAllClubs(CPlayer* player, const CLeagueRates& battedIn, const CLeagueRates& pitchedIn,
                       const CLeagueRates& all);

// A real rookie's rates were measured in the real league of his year (year);
// the men he joins were rated at the rates of the year the league was made
// from (level), and the league's totals make every season play its real
// year's. His rates are moved whole from the one to the other, so that he
// stands among them as he stood among the men of his year: a rookie of a
// year of few runs is no better a pitcher, nor a worse hitter, than the
// league's men for it. Nothing moves where either rate is not known.
void RateAtTheLeaguesLevel(CPlayer* player, const CLeagueRates& year, const CLeagueRates& level);

// spreadOutfielders 1: a player whose position is the general outfield (8)
// is given left, center and right field in turn.
void DeriveSecondaryRatingsFromStats(CPlayer* player, uint8_t spreadOutfielders);
// A real rookie's speed and stealing from his career's running (his batting
// history rows, his real career from his first season on): a first season
// of a few weeks, with a steal or none, rated the league's fastest men as
// slow as any, and his speed moves but rarely as he plays. A pitcher's, and
// a man of no at-bats', stay as they are.
void RateRunningByCareer(CPlayer* player);
// A man of a league played on whose real career up to `year` holds fewer
// at-bats than a season's keeps no real running (RealStealTriesATimeOnFirst):
// a few times on first tell nothing of it (one try in one time, and he went
// on every look of his new seasons), and he runs by his grades.
void ForgetRunningOfAShortCareer(CPlayer* player, int year);
// A real rookie pitcher's role and stamina from his career's games, starts
// (starts, which the history rows do not keep), complete games and innings:
// a first season of a few games in relief, or a few short starts, rated the
// starters who became their leagues' aces (300 innings a season) as spent
// after five innings, and stamina moves but rarely as he pitches. A man who
// started in no more than two of five of his games keeps his season's.
void RateStaminaByCareer(CPlayer* player, int starts);

// A man's real tries to steal a time he reached first on his own (a single,
// a walk, a pitch that hit him), as the ratings above keep them: his steals
// and the times he was caught, or where his league kept no count of the
// caught, his steals at its era's share of them. -1 for a man they did not
// rate from a real line.
double RealStealTriesATimeOnFirst(const CPlayer* player);

// The arm every replayed catcher is rated with: the lines keep no count of
// the runners a catcher threw out.
constexpr int kReplayedCatcherArm = 3;

// The hundredths of his tries to steal that a man made good on, with a few
// tries at his league's share (the ratings above keep it), or in a league
// that kept no count of the caught the share of a runner of his pace; -1 for
// a man not rated from a real line or of no tries.
int RealStealSuccessPct(const CPlayer* player);

// Whether a man's real season (his reference lines) made a regular of him,
// as a league switched to replay marks its men (CPlayer::m_realLifeRegular):
// more than 300 plate appearances, a starter's ten starts or a reliever's
// more than 24 innings.
bool RealSeasonMadeARegular(const CPlayer& player);
