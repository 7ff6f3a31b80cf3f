#pragma once

#include <array>
#include <vector>

class CPlayer;
class CPlayerArray;
class CTeam;

// The order of value a computer manager sorts its lists by.
using PlayerLess = int (*)(CPlayer*, CPlayer*);

// A man's shares of a replay club's games, by position 0..10 (0 and 1 unused).
struct CPositionShares {
    double at[11] = {};
};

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

    // Who is a regular and how the lists are ordered.
    virtual bool CountsAsRegular(const CPlayer* player) const = 0;
    virtual PlayerLess ValueOrder(int purpose) const = 0;
    virtual void OrderByRealShare(CPlayerArray& list, bool pitchers) const = 0;
    virtual void OrderByRealRelief(CPlayerArray& list) const = 0;
    virtual void OrderBySeasonLeft(CPlayerArray& list) const = 0;
    // Whether the manager bats the club's starters in an order of his own
    // (OrderByRealTimesUp), not the game's usual order by their batting.
    virtual bool KeepsHisOwnBattingOrder() const = 0;
    virtual void OrderByRealTimesUp(std::vector<CPlayer*>& men) const = 0;

    // The roster pass: its call-ups and depth charts.
    virtual bool NeedsFreshArms(const CTeam* team) const = 0;
    virtual bool NeedsFreshBats(const CTeam* team) const = 0;
    virtual bool PastHisYearsAtBats(const CPlayer* player, const CTeam* team) const = 0;
    virtual std::array<bool, 11> SpentPositions(const CTeam* team) const = 0;
    virtual void RealPositionWeights(const CPlayer* batter, double weights[11]) const = 0;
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
    // Whether the manager places the men at the positions and spells their
    // starters by their shares of the club's games there
    // (RealPositionShares), not by their ratings.
    virtual bool PlacesMenByTheirShares() const = 0;
    virtual void RealPositionShares(const CPlayer* const men[], int count, bool withDh,
                                    CPositionShares shares[]) const = 0;
    virtual void ChooseStartersByRealShares(CPlayer* const men[], int count, const CPositionShares shares[],
                                            bool withDh, bool seasonSoFar, const CTeam* team,
                                            CPlayer* at[11]) const = 0;
    virtual void SpellingChances(const double shares[], int count, int chances[]) const = 0;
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
    virtual int PitchesToFinishTheGame(const CTeam* team, int inning) const = 0;
    virtual bool StaysForHisRelief(const CPlayer* pitcher) const = 0;
    virtual bool HasPitchedHisRelief(const CPlayer* pitcher, const CTeam* team) const = 0;
    virtual int InningsLeftInHisRelief(const CPlayer* pitcher) const = 0;
    virtual int PitchesForHisRelief(const CPlayer* pitcher) const = 0;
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
    // Whether the manager keeps each man to positions he played: his men
    // are rated only there (a replay club's, by their real seasons), so he
    // bats for nobody whose leaving strands a position, a man left without
    // one takes the open position he played that leaves the most covered,
    // and fielders trade places so that he plays where he did. Otherwise a
    // man takes the first open position as he is.
    virtual bool KeepsMenWhereTheyPlayed() const = 0;
    virtual bool PlayedHisGamesThrough(const CPlayer* player) const = 0;
    virtual void KeepTheLeastUsedHitters(CPlayerArray& list, const CTeam* team, bool forThePitcher) const = 0;
    // Whether the steal sign is given as often as the league's men are
    // rated to steal against its first season (a replay's runners run as
    // their real seasons have them, RealStealChance).
    virtual bool KeepsTheLeaguesSteals() const = 0;
    virtual int RealStealChance(const CPlayer* runner) const = 0;
    virtual int RealStealSuccess(const CPlayer* runner, int arm) const = 0;
    virtual double HomeRunPace(const CPlayer* batter, const CTeam* team) const = 0;
    // Whether an error is judged by each fielder's line of the real year he
    // plays (a replay), not by his rating as the league's error share
    // scales it, and the runners hold on an infielder's fumble as a real
    // year's did.
    virtual bool JudgesFieldingByTheYearsLines() const = 0;
};
