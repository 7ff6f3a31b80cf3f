/*
 * Answers the questions put to a computer club's manager by handing nearly all of them to free
 * functions, most of them from Usage.h, and settles the rest with constants. The manager object
 * has no data of its own, so one static instance serves every club, and what a rule needs to know
 * comes through the arguments or from outside the class. ReplayManager gives out that instance
 * only while ReplayLeague() holds. The exception is home runs: each HomeRunPaces call makes a
 * separate object that carries levels from one Pace call to the next.
 */
#include "replay/Manager.h"

#include <memory>

#include "data/Team.h"
#include "replay/DepthCharts.h"
#include "replay/Field.h"
#include "replay/FieldingJudge.h"
#include "replay/Usage.h"

namespace {

// A game's paces: each batter and pitcher kept to his own line, the
// pitchers' on their sub-leagues' levels as the league stood at its start.
class CReplayHomeRunPaces final : public CHomeRunPaces {
public:
    // The two paces multiply, so a batter at 1.2 against a pitcher at 0.5 gives 0.6, and a pace of
    // 1 on either side leaves the other as it is.
    double Pace(const CPlayer* batter, const CTeam* team, const CPlayer* pitcher) const override {
        return ::HomeRunPace(batter, team) * ::HomeRunsAllowedPace(pitcher, team, m_levels);
    }

private:
    // Mutable because Pace is const and the object is handed out as a pointer to const, yet
    // HomeRunsAllowedPace works with these levels from call to call. They last as long as the
    // object, so a new one starts with fresh levels.
    mutable CHomeRunsAllowedLevels m_levels;
};

// Each answer is the rule of the same name in Usage.h, or the replay's
// choice said where it is asked (data/ClubManager.h): its men are used by
// their real seasons, rated only where they played, and its bench, bullpen,
// runners and fielders are judged by the year's lines.
class CReplayManager final : public CClubManager {
public:
    bool FirstPickForAJob(const CPlayer* player) const override { return CountsAsRegular(player); }
    bool TakesARotationTurn(const CPlayer* pitcher, int turnsTaken) const override {
        // The leading :: is needed here and in the forwards below: inside the class the bare name
        // finds the member first, which would call itself without end.
        return ::TakesARotationTurn(pitcher, turnsTaken);
    }
    // The argument is left unnamed because the answer does not depend on it: the rotation has
    // kRotationSlots turns for every club.
    int RotationTurns(int) const override { return CTeam::kRotationSlots; }
    PlayerLess ValueOrder(int purpose) const override { return ::ValueOrder(purpose); }
    void OrderByRealRelief(CPlayerArray& list) const override { ::OrderByRealRelief(list); }
    // Returns true unconditionally, so a caller cannot learn from the result whether
    // BatInRealOrder filled all nine entries.
    bool BatsInHisOwnOrder(CPlayerArray& starters, CLineupEntry entries[9]) const override {
        BatInRealOrder(starters, entries);
        return true;
    }
    bool NeedsFreshArms(const CTeam* team) const override { return ::NeedsFreshArms(team); }
    bool NeedsFreshBats(const CTeam* team) const override { return ::NeedsFreshBats(team); }
    std::array<bool, 11> SpentPositions(const CTeam* team) const override { return ::SpentPositions(team); }
    // The spent flags have the same type and size as the result of SpentPositions, eleven entries,
    // so the two must change together. The men and hands are passed by reference, and changes to
    // them reach the caller.
    bool CallUpBatters(const CTeam* team, CPlayerArray& men, int bench, const std::array<bool, 11>& spent,
                       CCallUpHands& hands) const override {
        return ::CallUpBatters(team, men, bench, spent, hands);
    }
    bool CallUpPitchers(CPlayerArray& men, int arms, CCallUpHands& hands) const override {
        return ::CallUpPitchers(men, arms, hands);
    }
    // The array parameters are really pointers, so the chart is written straight into the caller's
    // storage. The compiler does not check the 11 of at or the 13 of chart: the caller must supply
    // at least that much room.
    bool MakesHisDepthChart(CPlayer* const men[], int count, bool withDh, CPlayer* at[11],
                            CDepthChartEntry chart[13][5], CDepthChartHands& hands) const override {
        MakeRealDepthChart(men, count, withDh, at, chart, hands);
        return true;
    }
    std::vector<CPlayer*> RealRotation(const CPlayerArray& pitchers) const override { return ::RealRotation(pitchers); }
    bool SignsACatcherWhenShort() const override { return false; }
    CPlayer* RealShareStarter(CTeam* team) const override { return ::RealShareStarter(team); }
    bool ChooseRealStarters(CTeam* team, bool withDh) const override { return ::ChooseRealStarters(team, withDh); }
    int ClubStarts(const CPlayer* pitcher) const override { return ::ClubStarts(pitcher); }
    bool LeftToFinish(const CPlayer* pitcher) const override { return ::LeftToFinish(pitcher); }
    int PitchesForHisInnings(const CPlayer* pitcher) const override { return ::PitchesForHisInnings(pitcher); }
    int PitchesForExtraInnings(const CPlayer* pitcher, const CTeam* team, int inning) const override {
        return ::PitchesForExtraInnings(pitcher, team, inning);
    }
    bool HasPitchedHisUnfinishedStart(const CPlayer* pitcher, const CTeam* team, int inning) const override {
        return ::HasPitchedHisUnfinishedStart(pitcher, team, inning);
    }
    bool BullpenHasHadItsWork(const CTeam* team) const override { return ::BullpenHasHadItsWork(team); }
    bool RestsRelieversByTheirRecentWork() const override { return false; }
    bool HasHadHisWork(const CPlayer* pitcher, const CTeam* team) const override {
        return ::HasHadHisWork(pitcher, team);
    }
    bool HasPitchedTheYearsMostGames(const CPlayer* pitcher) const override {
        return ::HasPitchedTheYearsMostGames(pitcher);
    }
    bool MayRelieveBetweenStarts(const CPlayer* pitcher, const CTeam* team) const override {
        return ::MayRelieveBetweenStarts(pitcher, team);
    }
    // As with the other list rules here, the list is the caller's own, passed by reference: the
    // result is what stands in it after the call, not a return value.
    void KeepTheLeastWorked(CPlayerArray& list, const CTeam* team) const override { ::KeepTheLeastWorked(list, team); }
    void AddRestedStartersForASpentBullpen(CPlayerArray& list, const CTeam* team) const override {
        ::AddRestedStartersForASpentBullpen(list, team);
    }
    void AddRelieversShortOfTheirReliefs(CPlayerArray& list, const CTeam* team) const override {
        ::AddRelieversShortOfTheirReliefs(list, team);
    }
    void KeepTheRelieversWhoseOutingsFit(CPlayerArray& list, CTeam* team, int inningsLeft) const override {
        ::KeepTheRelieversWhoseOutingsFit(list, team, inningsLeft);
    }
    bool KeptInForHisBullpen(const CPlayer* pitcher, const CTeam* team) const override {
        return ::KeptInForHisBullpen(pitcher, team);
    }
    bool KeepsItsRelieverAtBat(const CTeam* team) const override { return ::KeepsItsRelieverAtBat(team); }
    int PitchesToFinishTheGame(const CTeam* team, int inning) const override {
        return ::PitchesToFinishTheGame(team, inning);
    }
    bool StaysForHisRelief(const CPlayer* pitcher) const override { return ::StaysForHisRelief(pitcher); }
    bool HasPitchedHisRelief(const CPlayer* pitcher, const CTeam* team) const override {
        return ::HasPitchedHisRelief(pitcher, team);
    }
    int InningsLeftInHisRelief(const CPlayer* pitcher) const override { return ::InningsLeftInHisRelief(pitcher); }
    int PitchesForHisRelief(const CPlayer* pitcher) const override { return ::PitchesForHisRelief(pitcher); }
    bool HasBattedAsOftenAsHisYear(const CPlayer* pitcher) const override { return ::HasBattedAsOftenAsHisYear(pitcher); }
    bool KeepsTheLastBenchCatcher() const override { return false; }
    void KeepTheMenWhoLeaveTheFieldCovered(CPlayerArray& list, CTeam* team, int spot, int pitcherSpot,
                                           bool usesDh) const override {
        ::KeepTheMenWhoLeaveTheFieldCovered(list, team, spot, pitcherSpot, usesDh);
    }
    int OpenPositionToTake(CTeam* team, int spot, int pitcherSpot, bool usesDh) const override {
        return ::OpenPositionToTake(team, spot, pitcherSpot, usesDh);
    }
    std::vector<int> SpotsToTradePlacesWith(CTeam* team, int spot, int pitcherSpot, int position) const override {
        return ::SpotsToTradePlacesWith(team, spot, pitcherSpot, position);
    }
    bool PlayedHisGamesThrough(const CPlayer* player) const override { return ::PlayedHisGamesThrough(player); }
    void KeepTheLeastUsedHitters(CPlayerArray& list, const CTeam* team, bool forThePitcher) const override {
        ::KeepTheLeastUsedHitters(list, team, forThePitcher);
    }
    bool KeepsTheLeaguesSteals() const override { return false; }
    int RealStealChance(const CPlayer* runner) const override { return ::RealStealChance(runner); }
    // No figure for any runner. A count of tries cannot be negative, and
    // RealStealTriesATimeOnFirst likewise gives -1 for a man with no tries kept; a change to 0
    // would read as a man who never runs.
    double RealStealTries(const CPlayer*) const override { return -1; }
    int RealStealSuccess(const CPlayer* runner, int arm) const override { return ::RealStealSuccess(runner, arm); }
    int RealSacrificesAChance(const CPlayer* batter) const override { return ::RealSacrificesAChance(batter); }
    double IntentionalWalkChances(const CTeam* club) const override { return ::IntentionalWalkChancesATimeUp(club); }
    // The club's figure is taken as an argument and not worked out here, so the caller must pass
    // the one that belongs to this batter's club.
    int RealIntentionalWalksAChance(const CPlayer* batter, double clubChances) const override {
        return ::RealIntentionalWalksAChance(batter, clubChances);
    }
    // Each call makes a new object with levels of its own, so a caller should ask once and hold
    // the pointer for as long as the same levels are to count. The last holder's release destroys
    // it.
    std::shared_ptr<const CHomeRunPaces> HomeRunPaces() const override {
        return std::make_shared<const CReplayHomeRunPaces>();
    }
    bool LiftsTheCloser() const override { return false; }
    bool KeepsHitsAnAtBat() const override { return true; }
    // The results go into the caller's two elements of met, one for each of the two teams.
    void LearnRatesMet(const CTeam* const teams[2], CRatesMet met[2]) const override { ::LearnRatesMet(teams, met); }
    std::shared_ptr<CFieldingJudge> FieldingJudge() const override { return MakeYearsFieldingJudge(); }
};

}  // namespace

// The instance is built on the first call and lives until the program ends, so callers must not
// delete it. ReplayLeague() is asked again at every call: a pointer kept while another league is
// loaded would not turn null by itself, so ask afresh and test for null.
const CClubManager* ReplayManager() {
    static const CReplayManager manager;
    return ReplayLeague() ? &manager : nullptr;
}
