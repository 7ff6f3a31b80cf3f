#include <algorithm>
#include <cmath>

#include "game/Game.h"
#include "team/ClubManager.h"
#include "ui/helpers/Helpers.h"

namespace {

// A rating block always holds hits, at-bats and plate appearances; should one
// be empty all the same, the division takes the same floor the batters' hits
// get (30 per 550) instead of dividing by zero.
double Per(double count, double base) { return base > 0 ? count / base : 0.0; }
double HitsOrFloor(int hits) { return hits > 0 ? hits : 30; }

// The warm-up penalty of a reliever who comes in cold while he is within his
// limit: as if he were ten pitches over it.
constexpr int COLD_RELIEVER_PITCHES = 10;

// How far a batter's home runs follow a year's home runs away from the
// level the men were rated at, by his rating against the men's mean: the
// square root of the mean over his rating. In the real years a league's
// swing fell on the batters so: from 1976 to 1977 the leagues' home runs
// rose half again, those of the regulars of a career of 5 a 550 at-bats
// 1.8 times, of 15 to 25 1.44 times and the sluggers' hardly at all; from
// 1968 to 1969 (1.29 times) 1.85, 1.30, 1.21 and 1.21 (men of 400 at-bats in
// both years, by the rate of their careers' other years). Drawn at the
// year's rate alike, a low year took the sluggers' home runs as far down as
// every other man's, and a league played on from a year of many home runs
// lost its leaders in the years of few.
double HomeRunFollowing(double rating, double menMean) {
    constexpr double kLeastRating = 1, kLeast = 0.25, kMost = 2.5;
    return std::clamp(std::sqrt(menMean / std::max(rating, kLeastRating)), kLeast, kMost);
}

// Of the balls hit in the air with a runner on third and fewer than two
// out, the share he scores from after the catch: an outfielder's catch,
// deep enough or shallow and sent, and the runner safe at home. Played out
// on the game's air balls, 0.52 for a batter of many home runs and of few.
constexpr double kSacrificeFliesAnAirBall = 0.52;

}  // namespace

double CGame::AtBatsKeptOfTheDraw(double hits, double strikeouts) const {
    if (!m_runnerOnThird || m_outs >= 2 || !ClubManager().KeepsHitsAnAtBat()) return 1;
    // The draw's times up that are not walks are at-bats and sacrifice
    // flies: of its balls in play, s are flies the runner scores on. Drawn
    // at k of their rates, hits and strikeouts are h k and o k of the times
    // up and the at-bats 1 - s (1 - k (h + o)) of them; at their rates of
    // those, k = (1 - s) / (1 - s (h + o)).
    const double airBalls = std::clamp(1 - (GroundBallMark() - 1) / 100.0, 0.0, 1.0);
    const double s = kSacrificeFliesAnAirBall * airBalls;
    const double drawn = std::clamp(hits + strikeouts, 0.0, 1.0);
    return (1 - s) / (1 - s * drawn);
}

void CGame::TakeTheYearsHomeRuns() {
    m_yearsHomeRuns = YearsHomeRuns();
    const CLeagueTotals& totals = g_league->m_leagueTotals;
    const CLeagueTotals& made = g_league->m_madeFromTotals;
    if (!totals.m_playsRealYear || totals.m_atBats <= 0 || totals.m_homeRuns <= 0 || made.m_atBats <= 0 ||
        made.m_homeRuns <= 0)
        return;
    // The men as often as their last season's lines say they played.
    double batted = 0, atBats = 0, pitched = 0, atBatsAgainst = 0;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer* p = g_allPlayers[i];
        if (!p || p->m_retired) continue;
        batted += p->m_referenceBatting.m_atBats * double(p->m_battingRatings[CPlayer::RATINGS_OVERALL].m_homeRuns);
        atBats += p->m_referenceBatting.m_atBats;
        if (!p->m_isPitcher) continue;
        pitched += p->m_referencePitching.m_atBatsAgainst * double(p->m_pitchingRatings[CPlayer::RATINGS_OVERALL].m_homeRuns);
        atBatsAgainst += p->m_referencePitching.m_atBatsAgainst;
    }
    if (atBats <= 0 || atBatsAgainst <= 0 || batted <= 0 || pitched <= 0) return;
    // The men play b * p / l: their means against the totals give the year's
    // rate, set against the rate of the men the league was made with.
    const double men = batted / atBats, pitchers = pitched / atBatsAgainst;
    const double league = 550.0 * totals.m_homeRuns / totals.m_atBats, level = 550.0 * made.m_homeRuns / made.m_atBats;
    const double year = men * pitchers / league / level;
    if (!std::isfinite(year) || year <= 0) return;
    // The year's home runs stay the league's: each man's moved by his share,
    // all of them weighed as they hit them.
    double rated = 0, moved = 0;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer* p = g_allPlayers[i];
        if (!p || p->m_retired) continue;
        const double rating = p->m_battingRatings[CPlayer::RATINGS_OVERALL].m_homeRuns;
        const double hit = p->m_referenceBatting.m_atBats * rating;
        rated += hit;
        moved += hit * std::pow(year, HomeRunFollowing(rating, men) - 1);
    }
    if (rated <= 0 || moved <= 0) return;
    m_yearsHomeRuns = {year, men, moved / rated};
}

double CGame::HomeRunsOfTheYear(const CPlayer* batter) const {
    const YearsHomeRuns& y = m_yearsHomeRuns;
    if (y.year == 1 || y.menMean <= 0 || y.whole <= 0) return 1;
    const double rating = batter->m_battingRatings[CPlayer::RATINGS_OVERALL].m_homeRuns;
    return std::pow(y.year, HomeRunFollowing(rating, y.menMean) - 1) / y.whole;
}

double CGame::HomeRunPace(const CPlayer* batter, const CPlayer* pitcher) {
    if (!m_homeRunPacesLearnt) {
        m_homeRunPaces = ClubManager().HomeRunPaces();
        m_homeRunPacesLearnt = true;
    }
    return m_homeRunPaces ? m_homeRunPaces->Pace(batter, m_teams[m_battingSide], pitcher) : 1;
}

const CRatesMet& CGame::RatesMetBy(int side) {
    if (!m_ratesMetLearnt) {
        ClubManager().LearnRatesMet(m_teams, m_ratesMet);
        m_ratesMetLearnt = true;
    }
    return m_ratesMet[side];
}

double CGame::IntentionalWalkChancesOf(int side) {
    if (!m_walkChancesLearnt) {
        for (int s = 0; s < 2; ++s) m_walkChances[s] = ClubManager().IntentionalWalkChances(m_teams[s]);
        m_walkChancesLearnt = true;
    }
    return m_walkChances[side];
}

int CGame::DrawPlateAppearanceOutcome() {
    CPlayer* batter = m_batter;
    CPlayer* pitcher = m_pitcher;
    m_noRbi = 0;
    m_runnersInScoringPosition = (m_runnerOnSecond || m_runnerOnThird) ? 1 : 0;
    m_closeAndLate = (m_inning >= 7 && (IsTied() || RunsAhead(1) == 1 || RunsBehind(1) == 1)) ? 1 : 0;
    if (!batter || !pitcher) return OUTCOME_BALL_IN_PLAY;
    batter->m_pitcherOfRecord = pitcher;

    batter->PrepareMatchupRatings(pitcher->m_throws == 'L', false, m_park);
    bool pitcherVersusLeft;
    if (batter->m_bats == 'L') {
        pitcherVersusLeft = true;
        m_batsRight = 0;
    } else if (batter->m_bats == 'S') {
        pitcherVersusLeft = pitcher->m_throws == 'R';
        m_batsRight = pitcherVersusLeft ? 0 : 1;
    } else {
        pitcherVersusLeft = false;
        m_batsRight = 1;
    }
    pitcher->PrepareMatchupRatings(pitcherVersusLeft, false, m_park, ClubManager().LiftsTheCloser());

    const CBattingLine& b = batter->m_batting;
    const CPitchingLine& p = pitcher->m_pitching;
    const CLeagueTotals& league = g_league->m_leagueTotals;

    double bAvg = b.m_average;
    double pAvg = p.m_averageAgainst;
    if (pitcher->m_dayToDay) pAvg += 0.0015 * pitcher->m_injuryPenalty;
    if (batter->m_dayToDay) bAvg -= 0.0015 * batter->m_injuryPenalty;

    const double bH = HitsOrFloor(b.m_hits);
    const double pH = HitsOrFloor(p.m_hits);
    const double lH = league.m_hits;
    const double b1 = bH - b.m_doubles - b.m_triples - b.m_homeRuns;
    const double p1 = pH - p.m_doubles - p.m_triples - p.m_homeRuns;
    const double lDoubles = Per(league.m_doubles, lH);
    const double lTriples = Per(league.m_triples, lH);
    const double lHomeRuns = Per(league.m_homeRuns, lH);
    const double singleBase = 1 - lDoubles - lTriples - lHomeRuns;

    int hitRate = RoundHalfUp(Per(bAvg * pAvg, league.m_average) * 300000);
    int singleWeight = RoundHalfUp(Per(Per(p1, pH) * Per(b1, bH), singleBase) * 300000);
    int doubleWeight = RoundHalfUp(Per(Per(p.m_doubles, pH) * Per(b.m_doubles, bH), lDoubles) * 300000);
    int tripleWeight = RoundHalfUp(Per(Per(p.m_triples, pH) * Per(b.m_triples, bH), lTriples) * 300000);
    int homeRunWeight = RoundHalfUp(Per(Per(p.m_homeRuns, pH) * Per(b.m_homeRuns, bH), lHomeRuns) * 300000);
    // A replayed batter's home runs, and his pitcher's allowed, keep to
    // their own lines.
    if (const double pace = HomeRunPace(batter, pitcher); pace != 1) homeRunWeight = RoundHalfUp(homeRunWeight * pace);
    // A year of a league played on moves its sluggers' home runs less than
    // the league's, its light hitters' more.
    if (const double share = HomeRunsOfTheYear(batter); share != 1) homeRunWeight = RoundHalfUp(homeRunWeight * share);
    int strikeoutRate = RoundHalfUp(Per(Per(p.m_strikeouts, p.m_atBatsAgainst) * Per(b.m_strikeouts, b.m_atBats),
                                        Per(league.m_strikeouts, league.m_atBats)) *
                                    300000);
    int walkRate = RoundHalfUp(Per(Per(p.m_walks, p.m_battersFaced) * Per(b.m_walks, b.m_plateAppearances),
                                   Per(league.m_walks, league.m_plateAppearances)) *
                               300000);
    int hitByPitchRate =
        RoundHalfUp(Per(Per(p.m_hitBatsmen, p.m_battersFaced) * Per(b.m_hitByPitch, b.m_plateAppearances),
                        Per(league.m_hitByPitch, league.m_plateAppearances)) *
                    300000);

    // Each side's ratings over the rates their lines met: a replayed
    // batter's line was made against the staffs his club met, not the
    // league's whole.
    const double* staffsMet = RatesMetBy(m_battingSide).pitching;
    const double* battersMet = RatesMetBy(1 - m_battingSide).batting;
    const auto overMet = [&](int& weight, int rate) {
        if (const double met = staffsMet[rate] * battersMet[rate]; met != 1 && met > 0)
            weight = RoundHalfUp(weight / met);
    };
    overMet(hitRate, CRatesMet::AVERAGE);
    overMet(singleWeight, CRatesMet::SINGLES);
    overMet(doubleWeight, CRatesMet::DOUBLES);
    overMet(tripleWeight, CRatesMet::TRIPLES);
    overMet(homeRunWeight, CRatesMet::HOME_RUNS);
    overMet(strikeoutRate, CRatesMet::STRIKEOUTS);
    overMet(walkRate, CRatesMet::WALKS);
    overMet(hitByPitchRate, CRatesMet::HIT_BY_PITCH);

    if (RandomInt(58666) < 10) return OUTCOME_INTERFERENCE;

    if (m_pitcherOption == OPT_PITCH_AROUND) {
        walkRate = RoundHalfUp(walkRate * 1.4);
        hitRate = RoundHalfUp(hitRate * 0.9);
    }
    if (m_pitcherOption == OPT_HOLD_RUNNER) {
        walkRate = RoundHalfUp(walkRate * 1.2);
        hitRate = RoundHalfUp(hitRate * 0.9);
    }
    if (m_offenseOption == OPT_HIT_AND_RUN) walkRate = 0;

    int overLimit = 0;
    if (pitcher->m_pitchCount > pitcher->m_pitchLimit && pitcher->m_pitchLimit != 0) {
        pitcher->m_gameStatus = STATUS_TIRED;
        overLimit = pitcher->m_pitchCount - pitcher->m_pitchLimit;
        if (overLimit > 20) overLimit = 20;
        walkRate += RoundHalfUp(walkRate * overLimit / 40.0);
        hitRate += RoundHalfUp(hitRate * overLimit / 40.0);
    }
    if (m_warmupRule && m_humanSubstitutions[m_fieldingSide] && !pitcher->m_warm) {
        int k = overLimit > 0 ? overLimit : COLD_RELIEVER_PITCHES;
        walkRate += RoundHalfUp(walkRate * k / 40.0);
        hitRate += RoundHalfUp(hitRate * k / 40.0);
    }

    int outcome;
    int r1 = RandomInt(300000);
    if (r1 <= hitByPitchRate) {
        outcome = OUTCOME_HIT_BY_PITCH;
    } else if (r1 <= hitByPitchRate + walkRate) {
        outcome = OUTCOME_WALK;
    } else {
        if (m_offenseOption == OPT_HIT_AND_RUN) {
            int single = singleWeight + RoundHalfUp(doubleWeight / 2.0) + RoundHalfUp(homeRunWeight / 2.0);
            int homeRun = RoundHalfUp(homeRunWeight / 2.0);
            int dbl = RoundHalfUp(doubleWeight / 2.0);
            singleWeight = single;
            homeRunWeight = homeRun;
            doubleWeight = dbl;
        }
        if (m_stealPitch[0] == 2) hitRate = RoundHalfUp(hitRate * 0.6);
        int r2 = RandomInt(300000);
        if (m_offenseOption == OPT_HIT_AND_RUN) strikeoutRate = 0;
        if (const double kept = AtBatsKeptOfTheDraw(hitRate / 300000.0, strikeoutRate / 300000.0); kept != 1) {
            hitRate = RoundHalfUp(hitRate * kept);
            strikeoutRate = RoundHalfUp(strikeoutRate * kept);
        }
        if (r2 <= hitRate) {
            int total = singleWeight + doubleWeight + tripleWeight + homeRunWeight;
            int n = RandomInt(total > 0 ? total : 1);
            if (n <= singleWeight)
                outcome = OUTCOME_SINGLE;
            else if (n <= singleWeight + doubleWeight)
                outcome = OUTCOME_DOUBLE;
            else if (n <= singleWeight + doubleWeight + tripleWeight)
                outcome = OUTCOME_TRIPLE;
            else
                outcome = OUTCOME_HOME_RUN;
        } else if (r2 <= hitRate + strikeoutRate) {
            outcome = OUTCOME_STRIKEOUT;
        } else {
            outcome = OUTCOME_BALL_IN_PLAY;
        }
    }
    if (m_pitcherOption == OPT_INTENTIONAL_WALK) outcome = OUTCOME_WALK;
    if (m_inning >= 9 && m_battingSide == 1 && IsTied() && (m_runnerOnSecond || m_runnerOnThird) &&
        (outcome == OUTCOME_DOUBLE || outcome == OUTCOME_TRIPLE))
        outcome = OUTCOME_SINGLE;
    return outcome;
}
