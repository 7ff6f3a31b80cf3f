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

// The choices of a computer-managed club's manager that its league's kind
// decides. The game and the team management ask them of ClubManager()
// (team/ClubManager.h), which is the career manager in a career league and
// the replay's manager (replay/Manager.h) in a replay league, where each man
// is used by his real season with the club he is placed with. The career
// manager answers no, nothing or the usual order to every question here, and
// the game manages as ever; the replay's answers, and what each means, are
// those of replay/Usage.h, of the same names.
class CClubManager {
public:
    virtual ~CClubManager() = default;

    // Whether its men are used by their real seasons (a replay league).
    virtual bool PlaysTheRealSeason() const = 0;

    // Who is a regular and how the lists are ordered.
    virtual bool CountsAsRegular(const CPlayer* player) const = 0;
    virtual PlayerLess ValueOrder(int purpose) const = 0;
    virtual void OrderByRealShare(CPlayerArray& list, bool pitchers) const = 0;
    virtual void OrderByRealRelief(CPlayerArray& list) const = 0;
    virtual void OrderBySeasonLeft(CPlayerArray& list) const = 0;
    virtual void OrderByRealTimesUp(std::vector<CPlayer*>& men) const = 0;

    // The roster pass: its call-ups and depth charts.
    virtual bool NeedsFreshArms(const CTeam* team) const = 0;
    virtual bool NeedsFreshBats(const CTeam* team) const = 0;
    virtual bool PastHisYearsAtBats(const CPlayer* player, const CTeam* team) const = 0;
    virtual std::array<bool, 11> SpentPositions(const CTeam* team) const = 0;
    virtual void RealPositionWeights(const CPlayer* batter, double weights[11]) const = 0;
    virtual void RealPositionShares(const CPlayer* const men[], int count, bool withDh,
                                    CPositionShares shares[]) const = 0;
    virtual void ChooseStartersByRealShares(CPlayer* const men[], int count, const CPositionShares shares[],
                                            bool withDh, bool seasonSoFar, const CTeam* team,
                                            CPlayer* at[11]) const = 0;
    virtual void SpellingChances(const double shares[], int count, int chances[]) const = 0;
    virtual std::vector<CPlayer*> RealRotation(const CPlayerArray& pitchers) const = 0;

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
    virtual bool PlayedHisGamesThrough(const CPlayer* player) const = 0;
    virtual void KeepTheLeastUsedHitters(CPlayerArray& list, const CTeam* team, bool forThePitcher) const = 0;
    virtual int RealStealChance(const CPlayer* runner) const = 0;
    virtual int RealStealSuccess(const CPlayer* runner, int arm) const = 0;
    virtual double HomeRunPace(const CPlayer* batter, const CTeam* team) const = 0;
};
