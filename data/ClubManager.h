#pragma once

#include <array>
#include <memory>
#include <vector>

class CFieldingJudge;
class CHomeRunPaces;
class CPlayer;
class CPlayerArray;
class CTeam;
struct CDepthChartEntry;
struct CLineupEntry;

// The order of value a computer manager sorts its lists by.
using PlayerLess = int (*)(CPlayer*, CPlayer*);

// What a club's roster pass lends its manager's call-ups: whether a man is
// not up yet, the pass's own man at a position (the organisation's best
// there), and the call-up itself, which a full roster takes nobody more by.
class CCallUpHands {
public:
    virtual bool NotUpYet(const CPlayer* player) const = 0;
    virtual CPlayer* BestFor(int position) const = 0;
    virtual void CallUp(CPlayer* player) = 0;

protected:
    ~CCallUpHands() = default;
};

// What the roster pass's depth-chart builder lends a manager who makes a
// chart himself: its fill by rating of the positions he left open (null),
// which moves none of his men and writes the starters into the chart's first
// entries (false when a position stays open and the builder gives the chart
// up), and its backups by rating, of the men who start nowhere.
class CDepthChartHands {
public:
    virtual bool FillOpenPositions() = 0;
    virtual void SetBackupsByRating() = 0;

protected:
    ~CDepthChartHands() = default;
};

// What a time up's home run weight (of the batter's and pitcher's ratings)
// is multiplied by in one game, batter of team against pitcher
// (CClubManager::HomeRunPaces).
class CHomeRunPaces {
public:
    virtual ~CHomeRunPaces() = default;
    virtual double Pace(const CPlayer* batter, const CTeam* team, const CPlayer* pitcher) const = 0;
};

// The rates of the men a club's batters and its pitchers met over the
// season its men are rated on, each over the rates of all its sub-league's
// men (CClubManager::LearnRatesMet): one where its men's ratings met the
// league whole. A time up's rates, of the batter's and the pitcher's
// ratings over the league's, are divided by the batter's club's pitching
// met and the pitcher's club's batting met.
struct CRatesMet {
    enum { AVERAGE, SINGLES, DOUBLES, TRIPLES, HOME_RUNS, STRIKEOUTS, WALKS, HIT_BY_PITCH, RATES };
    double pitching[RATES] = {1, 1, 1, 1, 1, 1, 1, 1};  // of the staffs its batters met, the rates a hit's kind of the hits
    double batting[RATES] = {1, 1, 1, 1, 1, 1, 1, 1};   // of the batters its pitchers met
};

// The choices of a computer-managed club's manager that its league's kind
// decides. The game and the team management ask them of ClubManager()
// (team/ClubManager.h), which is the career manager in a career league and
// the replay's manager (replay/Manager.h) in a replay league, where each man
// is used by his real season with the club he is placed with. The career
// manager answers no, nothing or the usual order to the questions of a man's
// real season and keeps the game's own habits (the bench catcher, the rested
// reliever, the league's steals), and the game manages as ever; the replay's
// answers, and what each means, are those of replay/Usage.h, of the same
// names, or replay/Manager.cpp's.
class CClubManager {
public:
    virtual ~CClubManager() = default;

    // Whom the manager picks first for a job and how the lists are ordered.
    // A man first picked for a job of the club: its closer and setup men are
    // such men, and its rotation's turns, its middle relievers and a
    // position's man on the roster and in the depth charts are given to them
    // before any other. The career manager picks every man so; the replay's,
    // the men whose real seasons made regulars of them.
    virtual bool FirstPickForAJob(const CPlayer* player) const = 0;
    // Whether a pitcher takes a turn of the rotation the computer manager's
    // search fills (its men of a starter's role, then of a starter's
    // stamina), so many turns taken before his: the career manager gives it
    // to any man the search reaches.
    virtual bool TakesARotationTurn(const CPlayer* pitcher, int turnsTaken) const = 0;
    // How many turns the rotation the search fills has in a year of the
    // league: the career manager's by the era, the replay's every slot (its
    // real rotation is taken after the search).
    virtual int RotationTurns(int year) const = 0;
    virtual PlayerLess ValueOrder(int purpose) const = 0;
    virtual void OrderByRealRelief(CPlayerArray& list) const = 0;
    // The batting order of one situation, set by the manager into entries
    // out of the club's starters (each at his m_gamePosition): false, and
    // entries untouched, where the game bats them by their batting, running
    // and slugging against the pitcher's side.
    virtual bool BatsInHisOwnOrder(CPlayerArray& starters, CLineupEntry entries[9]) const = 0;

    // The roster pass: its call-ups and depth charts.
    virtual bool NeedsFreshArms(const CTeam* team) const = 0;
    virtual bool NeedsFreshBats(const CTeam* team) const = 0;
    virtual std::array<bool, 11> SpentPositions(const CTeam* team) const = 0;
    // The batters the manager calls up himself, and bench of them, out of
    // the organisation's healthy men (in any order; left in the manager's),
    // the spent positions as the roster stood: true when he called them, false
    // where the roster pass fills every position with its best man there and
    // draws the bench.
    virtual bool CallUpBatters(const CTeam* team, CPlayerArray& men, int bench, const std::array<bool, 11>& spent,
                               CCallUpHands& hands) const = 0;
    // The arms the manager calls up himself, as many as given, out of the
    // organisation's pitchers: false where the pass takes five starters and
    // the relievers by their roles.
    virtual bool CallUpPitchers(CPlayerArray& men, int arms, CCallUpHands& hands) const = 0;
    // One situation's depth chart, made by the manager out of the men on
    // hand in their order of value (count of them) into the builder's slots
    // at[2..10] and its chart (cleared), with what the builder lends him:
    // false, and nothing touched, where the builder places every man by
    // rating, moves them round for the better defence and has the best rated
    // of the men who start nowhere spell the starters, each a few games.
    virtual bool MakesHisDepthChart(CPlayer* const men[], int count, bool withDh, CPlayer* at[11],
                                    CDepthChartEntry chart[13][5], CDepthChartHands& hands) const = 0;
    virtual std::vector<CPlayer*> RealRotation(const CPlayerArray& pitchers) const = 0;

    // Whether the manager signs a free-agent catcher when his organisation
    // is short of them (a replay club keeps the men of its real season).
    virtual bool SignsACatcherWhenShort() const = 0;

    // Each game's starters.
    virtual CPlayer* RealShareStarter(CTeam* team) const = 0;
    virtual bool ChooseRealStarters(CTeam* team, bool withDh) const = 0;

    // A starter's limit and when he comes out.
    virtual int ClubStarts(const CPlayer* pitcher) const = 0;
    virtual bool LeftToFinish(const CPlayer* pitcher) const = 0;
    virtual int PitchesForHisInnings(const CPlayer* pitcher) const = 0;
    virtual int PitchesForExtraInnings(const CPlayer* pitcher, const CTeam* team, int inning) const = 0;
    virtual bool HasPitchedHisUnfinishedStart(const CPlayer* pitcher, const CTeam* team, int inning) const = 0;
    virtual bool BullpenHasHadItsWork(const CTeam* team) const = 0;

    // Who comes in from the bullpen, and how long he stays.
    // Whether the manager rests a reliever who wants a day off, or keeps the
    // man who pitched the day before for the close games, and sends in the
    // freshest when the roles are spent: a replay club's bullpen goes by its
    // real season's work instead.
    virtual bool RestsRelieversByTheirRecentWork() const = 0;
    virtual bool HasHadHisWork(const CPlayer* pitcher, const CTeam* team) const = 0;
    virtual bool HasPitchedTheYearsMostGames(const CPlayer* pitcher) const = 0;
    virtual bool MayRelieveBetweenStarts(const CPlayer* pitcher, const CTeam* team) const = 0;
    virtual void KeepTheLeastWorked(CPlayerArray& list, const CTeam* team) const = 0;
    virtual void AddRestedStartersForASpentBullpen(CPlayerArray& list, const CTeam* team) const = 0;
    virtual void AddRelieversShortOfTheirReliefs(CPlayerArray& list, const CTeam* team) const = 0;
    virtual void KeepTheRelieversWhoseOutingsFit(CPlayerArray& list, CTeam* team, int inningsLeft) const = 0;
    virtual bool KeptInForHisBullpen(const CPlayer* pitcher, const CTeam* team) const = 0;
    virtual bool KeepsItsRelieverAtBat(const CTeam* team) const = 0;
    virtual int PitchesToFinishTheGame(const CTeam* team, int inning) const = 0;
    virtual bool StaysForHisRelief(const CPlayer* pitcher) const = 0;
    virtual bool HasPitchedHisRelief(const CPlayer* pitcher, const CTeam* team) const = 0;
    virtual int InningsLeftInHisRelief(const CPlayer* pitcher) const = 0;
    virtual int PitchesForHisRelief(const CPlayer* pitcher) const = 0;
    // Whether the pitcher has come to bat as often as his real season had
    // him for his innings: the manager then bats for him in relief.
    virtual bool HasBattedAsOftenAsHisYear(const CPlayer* pitcher) const = 0;
    // Whether the manager of the club in the field may walk a man
    // intentionally with this pitcher on the mound: not with a pitcher rated
    // on every walk of a year that kept no count of intentional ones, whose
    // rating already holds them. A replay marks such a man, and he keeps the
    // mark when the league plays on as a career league: both managers ask it.
    bool MayWalkIntentionally(const CPlayer* pitcher) const;

    // The batters: who is batted for, who stays in, and how they run and hit.
    // Whether the manager keeps his last catcher on the bench for the
    // catcher: a replay club's bench is used as its real season used it.
    virtual bool KeepsTheLastBenchCatcher() const = 0;
    // How the manager keeps each man to positions he played, where his men
    // are rated only there (a replay club's, by their real seasons); the
    // club's field is its batting order as it stands, its pitcher's spot
    // and whether it uses the designated hitter. He takes off a list of
    // bench men those whose batting or running for the man of the spot
    // would strand a position; picks the open position the man of a spot
    // still to place takes (0: none of his picking, the game gives him the
    // first open one); and names the spots of the fielders who trade places
    // so that a man left without a position (catcher to right field) plays
    // where he did (none: he takes it as he is). The career manager keeps
    // nobody so: the list as it is, 0 and none.
    virtual void KeepTheMenWhoLeaveTheFieldCovered(CPlayerArray& list, CTeam* team, int spot, int pitcherSpot,
                                                   bool usesDh) const = 0;
    virtual int OpenPositionToTake(CTeam* team, int spot, int pitcherSpot, bool usesDh) const = 0;
    virtual std::vector<int> SpotsToTradePlacesWith(CTeam* team, int spot, int pitcherSpot, int position) const = 0;
    virtual bool PlayedHisGamesThrough(const CPlayer* player) const = 0;
    virtual void KeepTheLeastUsedHitters(CPlayerArray& list, const CTeam* team, bool forThePitcher) const = 0;
    // Whether the steal sign is given as often as the league's men are
    // rated to steal against its first season (a replay's runners run as
    // their real seasons have them, RealStealChance).
    virtual bool KeepsTheLeaguesSteals() const = 0;
    virtual int RealStealChance(const CPlayer* runner) const = 0;
    // A real man's tries to steal a time on first in a career league
    // played on from a real year, as his real running had them (his career,
    // or the season he was rated from), beside which the steal sign of his
    // grades is weighed: the grades stop at five, below the real runners
    // who went on half their times on first. -1 for a man of no such
    // running, and in a replay, whose runners go by RealStealChance.
    virtual double RealStealTries(const CPlayer* runner) const = 0;
    virtual int RealStealSuccess(const CPlayer* runner, int arm) const = 0;
    // The sacrifices in a thousand of the batter's chances to make one (a
    // replay's batters as many as their real seasons made), which the game
    // orders bunts for as its bunts get down and move the runners; -1
    // leaves it to the game's usual choice.
    virtual int RealSacrificesAChance(const CPlayer* batter) const = 0;
    // The share of a club's times up that give its batters a chance to be
    // walked on purpose, the game learning it once for each club (its men
    // stand for the game); 0 where its men's real walks on purpose are not
    // followed (a career league, a year that kept no count).
    virtual double IntentionalWalkChances(const CTeam* club) const = 0;
    // The intentional walks in a thousand of the batter's chances to draw
    // one (first base open, a runner in scoring position), of his club's
    // chances a time up (IntentionalWalkChances; a replay's batters as many
    // as their real seasons drew); -1 leaves it to the game's usual choice.
    virtual int RealIntentionalWalksAChance(const CPlayer* batter, double clubChances) const = 0;
    // The paces a game's times up weigh their home runs by, made anew for
    // each game from the league as it stands at the game's start (a
    // replay's keep each batter and pitcher to his own line): none where the
    // men's ratings alone weigh them, as in a career league.
    virtual std::shared_ptr<const CHomeRunPaces> HomeRunPaces() const = 0;
    // Whether a closer's rates are lifted when he pitches (fewer hits, home
    // runs and walks, more strikeouts). A replay's closer pitches at his
    // line, which his real season made in the role: lifted again, he and his
    // club would beat it, a club that led late more the more.
    virtual bool LiftsTheCloser() const = 0;
    // Whether a time up's hits and strikeouts are drawn so that they stay
    // the batter's an at-bat where a caught fly may score a runner from
    // third, no at-bat (AtBatsKeptOfTheDraw): a replay's men are rated on
    // their real lines' hits and strikeouts an at-bat. A career league's
    // draw takes them over the times up that are not walks, as its level
    // was set with.
    virtual bool KeepsHitsAnAtBat() const = 0;
    // The rates the lines of each of a game's two clubs (teams, away and
    // home) met, learnt for the game into met: a replay's men are rated on
    // their real lines, made against their sub-league's other clubs and
    // never against their own, so that a club of a strong staff batted
    // against weaker ones than the league's, and played against the league
    // at its lines it would meet the weaker staffs again. A career league's
    // ratings are the men's own (all ones).
    virtual void LearnRatesMet(const CTeam* const teams[2], CRatesMet met[2]) const = 0;
    // The judge of the league's fielders a game's error check reads them
    // by, made anew for each game (a replay's judges each man by his line of
    // the year he plays, and its runners hold on an infielder's fumble as a
    // real year's did): none where the check reads each man's percentage,
    // as the league's error share scales it.
    virtual std::shared_ptr<CFieldingJudge> FieldingJudge() const = 0;
};
