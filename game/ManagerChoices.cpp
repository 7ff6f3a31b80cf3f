#include <algorithm>
#include <cmath>

#include "data/Globals.h"
#include "data/League.h"
#include "game/Game.h"
#include "game/GameServices.h"
#include "team/ClubManager.h"
#include "ui/helpers/Helpers.h"

namespace {

// A batter who makes his sacrifices at most chances still swings away at
// one in ten of them.
constexpr int kMostSacrificeBuntOrders = 900;

// The share of a league's times up that come with first base open, a runner
// on second or third and a weaker man on deck, where a league played on from
// a real year walks men on purpose: a base of them, and more as the year's
// runners steal, each steal leaving a runner on second with first open
// (0.056 to 0.065 of the times up in the 1960s, at 0.04 to 0.05 steals a
// time on first; 0.076 in 1977, at 0.08). Where the year's running is not
// known, a 1960s year's.
constexpr double kYearsWalkChancesATimeUp = 0.046;
constexpr double kYearsWalkChancesASteal = 0.33;
constexpr double kSixtiesStealsATimeOnFirst = 0.045;

double YearsWalkChancesATimeUp() {
    const double steals = g_league->m_realStealRate;
    const bool known = std::isfinite(steals) && steals > 0 && steals < 1;
    return kYearsWalkChancesATimeUp + kYearsWalkChancesASteal * (known ? steals : kSixtiesStealsATimeOnFirst);
}

// The intentional walks in a thousand of those chances that give a league
// played on from a real year the year's intentional walks a time up; -1 in
// any other league, and in one whose year counted none.
int YearsIntentionalWalksAChance() {
    if (!g_league || !g_league->m_leagueTotals.m_playsRealYear || g_league->m_realIntentionalWalks == 0) return -1;
    return std::min(1000, RoundHalfUp(g_league->m_realIntentionalWalks / 10.0 / YearsWalkChancesATimeUp()));
}

// The chance that a runner on first goes for second on one look at his
// manager's sign, against a pitcher's hold and a catcher's arm: the sign of a
// club of no tendency and the jump, as the manager's choice and the steal of
// second draw them.
double TriesOnOneLook(int speed, int stealing, double hold, double arm) {
    const double sign = std::clamp((15 * stealing + 400 - 10 * arm) / 1000, 0.0, 1.0);
    const double jump = std::clamp((15 * speed + 4 - 5 * hold) / 100, 0.0, 1.0);
    return sign * jump;
}

// A league played on from a real year weighs its managers' sign as so many
// more or fewer looks (WeighedAsLooks).
bool WeighsTheSignAsLooks() {
    return g_league && g_league->m_leagueTotals.m_playsRealYear && std::isfinite(g_league->m_realStealRate) &&
           g_league->m_realStealRate > 0;
}

// The least and most the league's weighing of the sign stands at: half and
// twice, read from a league file; a quarter and four times as looks, as the
// real years' running from 1961 to 1980 rose two and a half times.
struct LeagueWeighings {
    double least, most;
};
LeagueWeighings LeastAndMostWeighing() {
    return WeighsTheSignAsLooks() ? LeagueWeighings{0.25, 4} : LeagueWeighings{0.5, 2};
}

// A sign of this share of the looks, weighed by the league as so many more
// or fewer looks: one sent on most of his looks can be sent on few more.
double WeighedAsLooks(double share, double weighing) {
    return 1 - std::pow(1 - std::clamp(share, 0.0, 1.0), weighing);
}

// The same, made good on: the throw. His sign weighed by his own running and
// by the league's weighing, as play weighs them: a sign past every look goes
// on every look.
double StealOnOneLook(int speed, int stealing, double hold, double arm, double running, double weighing) {
    const double own = (15 * stealing + 400 - 10 * arm) / 1000;
    const double sign = WeighsTheSignAsLooks() ? WeighedAsLooks(own * running, weighing)
                                               : std::clamp(own * (running * weighing), 0.0, 1.0);
    const double jump = std::clamp((15 * speed + 4 - 5 * hold) / 100, 0.0, 1.0);
    const double safe = std::clamp((10 * stealing + 47 - 5 * arm) / 100, 0.0, 1.0);
    return sign * jump * safe;
}

// How far a real man's own running weighs his steal sign, at most so far
// either way.
constexpr double kFewestRunning = 0.25, kMostRunning = 4;
// The hold and arm of the middle of their scales.
constexpr double kMiddleHoldAndArm = 3;


// A sign weighed by the runner's own running; one of none stays as it is.
int Weighed(int chance, double running) {
    return running == 1 ? chance : static_cast<int>(std::lround(chance * running));
}

}  // namespace

double RunningPastHisGrades(const CPlayer* runner) {
    const double real = runner ? ClubManager().RealStealTries(runner) : -1;
    if (real < 0) return 1;
    const double graded = TriesOnOneLook(runner->m_speed, runner->m_stealing, kMiddleHoldAndArm, kMiddleHoldAndArm);
    return graded > 0 ? std::clamp(real / graded, kFewestRunning, kMostRunning) : kMostRunning;
}

// The computer manager's chance out of 1000 of giving the steal sign, as
// much more often as the league's men are rated to steal less than they were
// after its first season. A league's few fastest regulars make most of its
// steals, and the drafts bring in men drawn each on his own: as they take the
// places of the men a league began with, one league is left a few fast men
// short and steals a tenth less than the next, where its hitting moves by a
// percent. Its managers send the men it has, and it steals as it began; a
// replay league's runners run as their real seasons have them.
// Ratings of a league file that are no ratings (damaged bytes) leave the
// sign as it is, and the two, read from the file, at most halve or double it.
double KeptSignWeighing() {
    if (!g_league || !ClubManager().KeepsTheLeaguesSteals()) return 1;
    const double now = g_league->m_ratedSteals, kept = g_league->m_ratedStealsKept;
    if (!std::isfinite(now) || !std::isfinite(kept) || now <= 0 || kept <= 0) return 1;
    const auto [least, most] = LeastAndMostWeighing();
    return std::clamp(kept / now, least, most);
}

int KeptStealSign(int chance) {
    const double weighing = KeptSignWeighing();
    if (weighing == 1) return chance;
    // A league played on from a real year sends its men as if on so many
    // more looks: the fastest real men go on most of theirs already, and a
    // straight weighing sent them past their real running by half again.
    if (WeighsTheSignAsLooks()) return static_cast<int>(std::lround(1000 * WeighedAsLooks(chance / 1000.0, weighing)));
    return static_cast<int>(std::lround(chance * weighing));
}

namespace {

// A league that has batted a tenth of its last season's at-bats weighs its
// men as they bat in this one.
constexpr double kShareOfASeasonThatTells = 0.1;

}  // namespace

double RatedStealsOfMen(double weighing) {
    // Who bats, pitches and catches: the men of this season once it has
    // batted enough to tell, else the last season's. The clubs' lineups are
    // not their last season's: the first season of a league played on from a
    // replayed year gave its real regulars their real at-bats, its managers
    // then played others, and its fast men batted a tenth less.
    double seasonAtBats = 0, lastAtBats = 0;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer* p = g_allPlayers[i];
        if (!p || p->m_retired || p->m_isPitcher) continue;
        seasonAtBats += p->m_seasonBatting.m_atBats;
        lastAtBats += p->m_referenceBatting.m_atBats;
    }
    const bool thisSeason = seasonAtBats > 0 && seasonAtBats >= kShareOfASeasonThatTells * lastAtBats;
    auto batting = [thisSeason](const CPlayer* p) -> const CSeasonBatting& {
        return thisSeason ? p->m_seasonBatting : p->m_referenceBatting;
    };
    double holds = 0, faced = 0, arms = 0, caught = 0;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer* p = g_allPlayers[i];
        if (!p || p->m_retired) continue;
        if (p->m_isPitcher) {
            const double batters = (thisSeason ? p->m_seasonPitching : p->m_referencePitching).m_battersFaced;
            holds += batters * double(p->m_holdRunners);
            faced += batters;
        }
        const double innings = (thisSeason ? p->m_seasonFielding : p->m_referenceFielding)[POS_C].m_innings;
        arms += innings * double(p->m_catcherArm);
        caught += innings;
    }
    const double hold = faced > 0 ? holds / faced : 3, arm = caught > 0 ? arms / caught : 3;
    double steals = 0, atBats = 0;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer* p = g_allPlayers[i];
        if (!p || p->m_retired || p->m_isPitcher) continue;
        const double his = batting(p).m_atBats;
        steals += his * StealOnOneLook(p->m_speed, p->m_stealing, hold, arm, RunningPastHisGrades(p), weighing);
        atBats += his;
    }
    return atBats > 0 ? steals / atBats : 0;
}

namespace {

// The weighing of the sign at which the league's men make `kept` steals,
// within the least and most the sign is weighed (KeptSignWeighing); the
// kept steals over the men's where their steals grow straight with it.
double SignWeighingToSteal(double kept, double rated) {
    const double straight = kept / rated;
    const auto [least, most] = LeastAndMostWeighing();
    const double at = std::clamp(straight, least, most);
    if (std::abs(RatedStealsOfMen(at) - at * rated) <= 1e-12 * at * rated) return straight;
    // Some of them go on every look, or the sign is weighed as looks: the
    // steals grow with the weighing, so it is halved down to a part in a
    // thousand.
    double low = least, high = most;
    if (RatedStealsOfMen(high) <= kept) return high;
    if (RatedStealsOfMen(low) >= kept) return low;
    while (high - low > 1e-3) {
        const double middle = (low + high) / 2;
        (RatedStealsOfMen(middle) < kept ? low : high) = middle;
    }
    return (low + high) / 2;
}

// The league's men of a real year's running send the fastest of them on
// every look, and the sign can send them no more: its weighing is the one
// at which the men make the kept steals all the same, the rest sent the
// more, and their rated steals stand at the kept ones over it (past the
// most it is weighed, the sign stands at the most all the same).
void WeighTheLooksToKeptSteals(CLeague& league) {
    const double rated = league.m_ratedSteals, kept = league.m_ratedStealsKept;
    if (!std::isfinite(rated) || !std::isfinite(kept) || rated <= 0 || kept <= 0) return;
    const double weighing = SignWeighingToSteal(kept, rated), straight = kept / rated;
    const auto [least, most] = LeastAndMostWeighing();
    const bool pastTheMost = (straight >= most && weighing == most) || (straight <= least && weighing == least);
    if (weighing != straight && !pastTheMost) league.m_ratedSteals = kept / weighing;
}

}  // namespace

void KeepLeagueSteals(CLeague& league) {
    const double rated = RatedStealsOfMen();
    if (rated <= 0) return;
    league.m_ratedSteals = rated;
    if (!std::isfinite(league.m_ratedStealsKept) || league.m_ratedStealsKept <= 0) league.m_ratedStealsKept = rated;
}

void KeepLeagueStealsAsItsMenBat(CLeague& league) {
    if (!ClubManager().KeepsTheLeaguesSteals()) return;
    const double kept = league.m_ratedStealsKept;
    if (!std::isfinite(kept) || kept <= 0) return;
    KeepLeagueSteals(league);
    if (WeighsTheSignAsLooks()) WeighTheLooksToKeptSteals(league);
}

void FollowRealYearSteals(CLeague& league, double yearRate) {
    if (!league.m_leagueTotals.m_playsRealYear || !std::isfinite(yearRate) || yearRate <= 0) return;
    const double was = league.m_realStealRate, kept = league.m_ratedStealsKept;
    if (std::isfinite(was) && was > 0 && std::isfinite(kept) && kept > 0) league.m_ratedStealsKept = kept * yearRate / was;
    league.m_realStealRate = yearRate;
    WeighTheLooksToKeptSteals(league);
}

namespace {

// The chance, of a thousand, of each of `draws` draws for a steal sign
// that gives the runners as many signs on the chances a bunt order left
// them (all but `buntTaken` of a thousand) as draws of `chance` give on
// all of them.
int NotBunted(int chance, int buntTaken, int draws) {
    if (buntTaken <= 0 || chance <= 0) return chance;
    const double stays = std::pow(1 - std::min(chance, 1000) / 1000.0, draws);
    const double goes = std::min(1.0, (1 - stays) * 1000 / (1000 - buntTaken));
    return RoundHalfUp(1000 * (1 - std::pow(1 - goes, 1.0 / draws)));
}

}  // namespace

int CGame::SacrificeBuntOrders(int sacrifices) {
    if (sacrifices <= 0) return sacrifices;
    const double share = SacrificeShareOfABunt();
    return share > 0 ? std::min(kMostSacrificeBuntOrders, RoundHalfUp(sacrifices / share)) : kMostSacrificeBuntOrders;
}

void CGame::MakeComputerDecision(int kind) {
    if (kind == 1 && !m_humanDefense[m_fieldingSide]) ChoosePitcherOption();
    if (kind == 2 && !m_humanDefense[m_fieldingSide]) ChooseAlignment();
    if (kind == 3 && !m_humanOffense[m_battingSide]) ChooseOffenseOption();
}

void CGame::ChoosePitcherOption() {
    const int F = m_fieldingSide;
    const int B = m_battingSide;
    const int s = m_battingSpot[B];
    m_pitcherOption = OPT_PITCH;
    if ((LeadsByOneToThree(B) || IsTied()) && OnDeckBatterIsWeaker() && m_inning >= 6 - m_pitchAroundTendency[F] &&
        m_outs != 2 && RunnerInScoringPositionFirstOpen() && (CoinFlip() || m_pitchAroundTendency[F] > 0))
        m_pitcherOption = OPT_PITCH_AROUND;
    // A replayed batter is walked on purpose as often as his real season
    // had him walked, decided once, before the first pitch.
    const int walkChance = ClubManager().RealIntentionalWalksAChance(m_batter, IntentionalWalkChancesOf(B));
    const int yearChance = walkChance < 0 ? YearsIntentionalWalksAChance() : -1;
    if (walkChance >= 0) {
        if (m_balls == 0 && m_strikes == 0 && RunnerInScoringPositionFirstOpen() && RandomInt(1000) <= walkChance)
            m_pitcherOption = OPT_INTENTIONAL_WALK;
    } else if (yearChance >= 0) {
        // A league played on from a real year walks as many men on purpose
        // as the year did, the man ahead of a weaker one, in any inning and
        // at any score, before the first pitch. It is drawn once a time up,
        // where the chance first comes: the chances are counted a time up,
        // and a steal tried or a wild pitch he stays up through brings no
        // second draw of it.
        if (!m_yearWalkDrawn && ClubManager().MayWalkIntentionally(m_currentPitchers[F]) && m_balls == 0 &&
            m_strikes == 0 && RunnerInScoringPositionFirstOpen() && OnDeckBatterIsWeaker()) {
            m_yearWalkDrawn = 1;
            if (RandomInt(1000) <= yearChance) m_pitcherOption = OPT_INTENTIONAL_WALK;
        }
    } else if (ClubManager().MayWalkIntentionally(m_currentPitchers[F]) && IsCloseGame() && OnDeckBatterIsWeaker() &&
        m_inning >= 7 - m_walkTendency[F] && RunnerInScoringPositionFirstOpen() &&
        (CoinFlip() || m_outs != 2 || m_walkTendency[F] > 0) && s >= 2 && s <= 5)
        m_pitcherOption = OPT_INTENTIONAL_WALK;
}

void CGame::ChooseAlignment() {
    const int F = m_fieldingSide;
    CPlayer* batter = m_batter;
    m_alignment = OPT_NORMAL_ALIGNMENT;
    if (!batter) return;
    if (((BasesEmpty() && m_inning >= 4) || (m_outs == 2 && !BasesLoaded() && m_inning >= 6)) &&
        batter->m_buntForHit > 3 && m_balls < 2)
        m_alignment = OPT_CORNERS_IN;
    if (batter->m_isPitcher && (m_runnerOnFirst || m_runnerOnSecond) && !BasesLoaded() && m_outs != 2 && m_balls < 2)
        m_alignment = OPT_CORNERS_IN;
    if (m_runnerOnSecond && m_inning >= 8 && (LeadsByOneToThree(F) || IsTied())) m_alignment = OPT_GUARD_LINES;
    if (m_inning >= 9 && m_runnerOnThird && m_outs != 2 && IsTied()) m_alignment = OPT_OUTFIELD_IN;
    if ((TrailsByOneToThree(F) || LeadsByOneToThree(F) || IsTied()) && m_inning >= 8 && m_outs != 2 && m_runnerOnThird)
        m_alignment = OPT_INFIELD_IN;
}

void CGame::ChooseOffenseOption() {
    const int B = m_battingSide;
    const int s = m_battingSpot[B];
    const int t = m_hitAndRunChance[B];
    const int b = m_buntTendency[B];
    CPlayer* batter = m_batter;
    m_offenseOption = OPT_SWING_AWAY;
    if (m_strikes == 2 || !batter) return;
    const auto& grades = batter->m_battingGrades[CPlayer::GRADES_OVERALL];
    const int g = grades[CPlayer::RATING_K] + grades[CPlayer::RATING_AVG];
    const bool firstOnly = m_runnerOnFirst && !m_runnerOnSecond && !m_runnerOnThird;
    const bool secondOnly = !m_runnerOnFirst && m_runnerOnSecond && !m_runnerOnThird;

    if (g > 10 - t / 5 && firstOnly && (!IsCloseGame() || (t == 10 && CoinFlip())) && m_outs != 2 && s != 3 &&
        s != 4 && RandomInt(25) - 1 < t)
        m_offenseOption = OPT_HIT_AND_RUN;
    if (g > 10 && secondOnly && m_outs != 2 && s != 3 && s != 4 && RandomInt(25) - 1 < t - 1 && !IsCloseGame())
        m_offenseOption = OPT_HIT_AND_RUN;
    if (grades[CPlayer::RATING_HR] > 5) m_offenseOption = OPT_SWING_AWAY;
    // A replayed batter sacrifices as often as his real season did, in any
    // inning (RealSacrificesAChance).
    const int sacrificeChance = ClubManager().RealSacrificesAChance(batter);
    if (sacrificeChance < 0 && batter->m_isPitcher && (m_runnerOnFirst || m_runnerOnSecond) && !BasesLoaded() &&
        m_outs != 2) {
        int n = 11 - b;
        if (RandomInt(n > 0 ? n : 1) - 1 <= 10) m_offenseOption = OPT_BUNT;
    }
    const bool sacrificeOpen = (m_runnerOnFirst || m_runnerOnSecond) && !m_runnerOnThird && m_outs != 2;
    // Of a thousand of the runners' chances to go, those a replayed club's
    // bunt order takes.
    int buntTaken = 0;
    if (sacrificeChance >= 0) {
        // The bunt is ordered as much more often than the sacrifices wanted
        // as its bunts, fouled off, beaten out, fumbled or forcing the lead
        // runner, fall short of them.
        // It is drawn once a time up, at its first decision: the chances
        // are counted a time up, and a steal tried or a wild pitch, after
        // which he stays up, gives none again (drawn at each, the dead-ball
        // years, whose runners went twice a club game, sacrificed 10 to
        // 18 % more than their lines).
        const bool firstDecision = !m_buntDrawn;
        m_buntDrawn = 1;
        const int orders = sacrificeOpen && firstDecision ? SacrificeBuntOrders(sacrificeChance) : 0;
        if (orders > 0 && RandomInt(1000) <= orders) m_offenseOption = OPT_BUNT;
        // The order, once given, stands: the runners wait for the bunt, and
        // no steal sign takes its place (one did in eight bunts ordered in
        // 1912, and the dead-ball years' sacrifices fell a tenth short). The
        // runners go as much more often when no bunt is ordered, so that
        // they go on as many of their chances as before.
        if (m_offenseOption == OPT_BUNT) return;
        buntTaken = std::clamp(orders, 0, 900);
    } else if (IsCloseGame() && m_inning >= b + 6 && (s < 3 || s > 6) && (m_runnerOnFirst || m_runnerOnSecond) &&
               !BasesLoaded() && !OnDeckBatterIsWeaker() && batter->m_sacrificeBunt > 2 && m_outs != 2 &&
               !m_runnerOnThird && (m_inning < 8 || RunsBehind(B) <= 1))
        m_offenseOption = OPT_BUNT;
    if (BasesEmpty() && (m_alignment != OPT_CORNERS_IN || RandomInt(10) == 1)) {
        int n = 5 - b;
        if (RandomInt(n > 0 ? n : 1) == 1 && batter->m_buntForHit > 3) m_offenseOption = OPT_BUNT;
    }
    CPlayer* catcher = GetFielder(POS_C);
    const int arm = catcher ? catcher->m_catcherArm : 0;
    // A replayed runner goes as often as he really did (RealStealChance).
    const int realChance = ClubManager().RealStealChance(m_runnerOnFirst);
    // Two on, the man on second is given two draws to go: alone, and with
    // the man behind him.
    const int draws = m_runnerOnFirst && m_runnerOnSecond ? 2 : 1;
    // A real man of a league played on goes as much more or less often
    // than his grades send him as his real running did
    // (RunningPastHisGrades).
    if (m_runnerOnFirst && !m_runnerOnSecond && !m_stealAttempted &&
        RandomInt(1000) <= (realChance >= 0 ? NotBunted(realChance, buntTaken, draws)
                                            : KeptStealSign(Weighed(15 * m_runnerOnFirst->m_stealing + 400 - 10 * arm +
                                                                        150 * m_stealTendency[B],
                                                                    RunningPastHisGrades(m_runnerOnFirst)))))
        m_offenseOption = OPT_STEAL_SECOND;
    auto thirdTest = [&]() {
        CPlayer* runner = m_runnerOnSecond;
        return RandomInt(1000) <= NotBunted(KeptStealSign(Weighed(15 * runner->m_stealing + 130 - 10 * arm +
                                                                      30 * m_stealTendency[B],
                                                                  RunningPastHisGrades(runner))),
                                            buntTaken, draws) &&
               (runner->m_speed > 3 || runner->m_stealing > 4);
    };
    if (m_runnerOnSecond && !m_runnerOnThird && !m_stealAttempted && thirdTest()) m_offenseOption = OPT_STEAL_THIRD;
    if (m_runnerOnFirst && m_runnerOnSecond && !m_runnerOnThird && !m_stealAttempted && thirdTest())
        m_offenseOption = OPT_DOUBLE_STEAL;
}

int FirstHeavyPitchingDay(CPlayer* pitcher) {
    for (int day = 2; day <= 4; ++day)
        if (pitcher->m_recentPitchCounts[day] > 20) return day;
    return 0;
}

bool CGame::SetPitchLimit(CPlayer* pitcher) {
    int d = 0;
    for (int day = 1; day <= 4; ++day) d += pitcher->m_recentPitchCounts[day];
    int a, c;
    // A replay club's man of real starts who starts today, in its rotation
    // or not, is its starter.
    const bool startsToday =
        m_currentTeam && pitcher == m_currentTeam->m_fielders[0] && ClubManager().ClubStarts(pitcher) > 0;
    bool reliever = !m_currentTeam || (CTeam::IsNotInRotation(m_currentTeam, pitcher->m_id) && !startsToday);
    if (reliever) {
        static const int A[6] = {65, 30, 35, 45, 55, 70};
        static const int C[6] = {155, 55, 65, 75, 85, 105};
        int stamina = pitcher->m_relieverStamina > 5 ? 5 : pitcher->m_relieverStamina;
        // A replay league's reliever lasts his real outing.
        const int longer = std::max(0, ClubManager().PitchesForHisRelief(pitcher) - A[stamina]);
        a = RandomInt(10) + A[stamina] + longer;
        c = RandomInt(10) + C[stamina] + longer - d;
        // Nor do his last days' pitches cut it short of his outing.
        if (const int outing = ClubManager().PitchesForHisRelief(pitcher); outing > 0) c = std::max(c, outing);
    } else {
        static const int A[6] = {75, 85, 90, 105, 115, 125};
        static const int C[6] = {115, 155, 175, 195, 215, 235};
        int stamina = pitcher->m_starterStamina > 5 ? 5 : pitcher->m_starterStamina;
        // A replay league's starter left to finish went out again on his
        // third or fourth day, his last start behind him, and lasted the
        // whole game.
        const bool left = ClubManager().LeftToFinish(pitcher);
        if (left) d -= pitcher->m_recentPitchCounts[1] + pitcher->m_recentPitchCounts[2];
        int heavy = FirstHeavyPitchingDay(pitcher);
        if (left && heavy == 2) heavy = 0;
        // A bullpen that has had its innings leaves him his whole duration.
        int longer = ClubManager().PitchesForHisInnings(pitcher);
        if (longer < 0 && m_currentTeam && ClubManager().BullpenHasHadItsWork(m_currentTeam)) longer = 0;
        a = RandomInt(10) + A[stamina] + longer;
        c = RandomInt(10) + C[stamina] + longer - d - 20 * heavy;
    }
    int limit = a < c ? a : c;
    if (limit <= 0) limit = 15;
    pitcher->m_pitchLimit = static_cast<uint16_t>(limit);
    return true;
}
