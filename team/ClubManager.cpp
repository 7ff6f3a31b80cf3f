/*
 * Supplies the answers that leave the computer club's builders to their own rules, and picks which
 * manager is asked. The career manager holds no state, and nearly all its answers are constants: a
 * false, an empty result or an untouched list sends the caller down its ordinary path, while true
 * stands where the question is whether the ordinary habit applies. The staff, depth chart and
 * batting order builders call ClubManager() at each decision, so they need no branch of their own
 * for the kind of league.
 */
#include "team/ClubManager.h"

#include <algorithm>

#include "data/Player.h"
#include "replay/Manager.h"
#include "replay/Rating.h"
#include "team/ComputerManager.h"
#include "ui/Comparators.h"

namespace {

// A career league's manager: nobody is used by a real season, so every
// answer of one is no, nothing, none or the usual order, and he keeps the
// game's own habits.
class CCareerManager final : public CClubManager {
public:
    // With everybody a first pick, the first two passes of AutoPitchingStaff accept the same
    // pitchers, and the second adds nobody.
    bool FirstPickForAJob(const CPlayer*) const override { return true; }
    bool TakesARotationTurn(const CPlayer*, int) const override { return true; }
    // The caller clamps this to 1 up to kRotationSlots, and the year is 0 when no league is open.
    int RotationTurns(int year) const override { return RotationOfTheYear(year); }
    PlayerLess ValueOrder(int purpose) const override {
        // The order must match the Purpose enum in ComputerManager.cpp: overall, against right,
        // against left.
        static constexpr PlayerLess kOrders[3] = {LessByValue, LessByValueVsRight, LessByValueVsLeft};
        // A purpose out of range takes the nearest entry instead of reading past the table: -1
        // gives LessByValue, 7 gives LessByValueVsLeft.
        return kOrders[std::clamp(purpose, 0, 2)];
    }
    // The list stays in the order by value that AutoPitchingStaff has just given it, and middle
    // relief and mop-up are filled from that.
    void OrderByRealRelief(CPlayerArray&) const override {}
    // The entries must stay untouched when the answer is false: BuildBattingOrder goes on with the
    // same array and passes over anybody already named in it.
    bool BatsInHisOwnOrder(CPlayerArray&, CLineupEntry[9]) const override { return false; }
    bool NeedsFreshArms(const CTeam*) const override { return false; }
    bool NeedsFreshBats(const CTeam*) const override { return false; }
    // The empty braces set all eleven flags to false.
    std::array<bool, 11> SpentPositions(const CTeam*) const override { return {}; }
    bool CallUpBatters(const CTeam*, CPlayerArray&, int, const std::array<bool, 11>&, CCallUpHands&) const override {
        return false;
    }
    bool CallUpPitchers(CPlayerArray&, int, CCallUpHands&) const override { return false; }
    bool MakesHisDepthChart(CPlayer* const[], int, bool, CPlayer* [11], CDepthChartEntry[13][5],
                            CDepthChartHands&) const override {
        // False sends AutoDepthCharts on to fill the slots, backups and shares by rating; true
        // would keep whatever the slots and the chart then held.
        return false;
    }
    // An empty rotation keeps the one the passes have built. Any other would replace it whole and
    // set its size.
    std::vector<CPlayer*> RealRotation(const CPlayerArray&) const override { return {}; }
    bool SignsACatcherWhenShort() const override { return true; }
    CPlayer* RealShareStarter(CTeam*) const override { return nullptr; }
    bool ChooseRealStarters(CTeam*, bool) const override { return false; }
    int ClubStarts(const CPlayer*) const override { return 0; }
    bool LeftToFinish(const CPlayer*) const override { return false; }
    int PitchesForHisInnings(const CPlayer*) const override { return 0; }
    int PitchesForExtraInnings(const CPlayer*, const CTeam*, int) const override { return 0; }
    bool HasPitchedHisUnfinishedStart(const CPlayer*, const CTeam*, int) const override { return false; }
    bool BullpenHasHadItsWork(const CTeam*) const override { return false; }
    bool RestsRelieversByTheirRecentWork() const override { return true; }
    bool HasHadHisWork(const CPlayer*, const CTeam*) const override { return false; }
    bool HasPitchedTheYearsMostGames(const CPlayer*) const override { return false; }
    bool MayRelieveBetweenStarts(const CPlayer*, const CTeam*) const override { return false; }
    void KeepTheLeastWorked(CPlayerArray&, const CTeam*) const override {}
    void AddRestedStartersForASpentBullpen(CPlayerArray&, const CTeam*) const override {}
    void AddRelieversShortOfTheirReliefs(CPlayerArray&, const CTeam*) const override {}
    void KeepTheRelieversWhoseOutingsFit(CPlayerArray&, CTeam*, int) const override {}
    bool KeptInForHisBullpen(const CPlayer*, const CTeam*) const override { return false; }
    bool KeepsItsRelieverAtBat(const CTeam*) const override { return false; }
    int PitchesToFinishTheGame(const CTeam*, int) const override { return 0; }
    bool StaysForHisRelief(const CPlayer*) const override { return false; }
    bool HasPitchedHisRelief(const CPlayer*, const CTeam*) const override { return false; }
    int InningsLeftInHisRelief(const CPlayer*) const override { return 0; }
    int PitchesForHisRelief(const CPlayer*) const override { return 0; }
    bool HasBattedAsOftenAsHisYear(const CPlayer*) const override { return false; }
    bool KeepsTheLastBenchCatcher() const override { return true; }
    void KeepTheMenWhoLeaveTheFieldCovered(CPlayerArray&, CTeam*, int, int, bool) const override {}
    int OpenPositionToTake(CTeam*, int, int, bool) const override { return 0; }
    std::vector<int> SpotsToTradePlacesWith(CTeam*, int, int, int) const override { return {}; }
    bool PlayedHisGamesThrough(const CPlayer*) const override { return false; }
    void KeepTheLeastUsedHitters(CPlayerArray&, const CTeam*, bool) const override {}
    bool KeepsTheLeaguesSteals() const override { return true; }
    // No real chance is negative, so -1 cannot be mistaken for a runner who has a chance of 0.
    int RealStealChance(const CPlayer*) const override { return -1; }
    double RealStealTries(const CPlayer* runner) const override {
        // Unlike its neighbours this answer depends on the player: a batter's figure is worked
        // out, and a pitcher or no runner gives -1. The null test must come first, as the next one
        // reads the player.
        return runner && !runner->m_isPitcher ? RealStealTriesATimeOnFirst(runner) : -1;
    }
    int RealStealSuccess(const CPlayer*, int) const override { return -1; }
    int RealSacrificesAChance(const CPlayer*) const override { return -1; }
    double IntentionalWalkChances(const CTeam*) const override { return 0; }
    int RealIntentionalWalksAChance(const CPlayer*, double) const override { return -1; }
    // The pointer is empty, so a caller has to test it before use.
    std::shared_ptr<const CHomeRunPaces> HomeRunPaces() const override { return nullptr; }
    bool LiftsTheCloser() const override { return true; }
    bool KeepsHitsAnAtBat() const override { return false; }
    // Both entries are overwritten with a default CRatesMet, so nothing the caller's array held
    // before survives.
    void LearnRatesMet(const CTeam* const[2], CRatesMet met[2]) const override { met[0] = met[1] = CRatesMet(); }
    std::shared_ptr<CFieldingJudge> FieldingJudge() const override { return nullptr; }
};

}  // namespace

const CClubManager& ClubManager() {
    // Built on the first call and shared from then on, which works because it is const and has no
    // fields.
    static const CCareerManager career;
    // Asked anew on each call, so a change of league shows at the next question. Call
    // ClubManager() again rather than keep the reference.
    if (const CClubManager* replay = ReplayManager()) return *replay;
    return career;
}
